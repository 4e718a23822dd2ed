/*
 * Registers the class name and suppresses OnChange by detaching its handler and putting it back
 * later.
 */
#include "controls/MirelMaskEdit.h"

namespace ravlinc {

const ClassInfo &TMirelMaskEdit::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TMirelMaskEdit"), &TMaskEdit::staticClassInfo());
    return info;
}

void TMirelMaskEdit::SetChangeSuppressed(bool suppressed)
{
    // A repeated call is ignored, so the held handler is never overwritten by the empty one.
    if (suppressed == m_suppressed)
        return;
    m_suppressed = suppressed;
    if (suppressed) {
        m_heldChange = eventHandler(u"OnChange");
        setEventHandler(u"OnChange", Event());
    } else {
        setEventHandler(u"OnChange", m_heldChange);
        m_heldChange = Event();
    }
}

} // namespace ravlinc
