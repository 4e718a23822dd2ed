/*
 * ASCII names are lowered into the inline buffer with no allocation; any non-ASCII character makes
 * it lower the whole name through QString instead.
 */
#include "platform/widgets/LowerCaseKey.h"

namespace ravlinc {

LowerCaseKey::LowerCaseKey(QStringView name)
{
    m_chars.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            m_text = name.toString().toLower();
            return;
        }
        m_chars.append(c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c);
    }
    m_text = QString::fromRawData(m_chars.constData(), m_chars.size());
}

} // namespace ravlinc
