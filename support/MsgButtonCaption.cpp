/*
 * Maps standard message-dialog button names to their captions from a fixed table.
 */
#include "MsgButtonCaption.h"

#include "Edition.h"

namespace ravlinc {

namespace {

struct ButtonCaption {
    const char16_t *name;
    const char16_t *caption;
};

constexpr ButtonCaption buttonCaptions[] = {
    {u"Yes", u"是(&Y)"},
    {u"No", u"否(&N)"},
    {u"OK", u"确定"},
    {u"Cancel", u"取消"},
    {u"Abort", u"中断(&A)"},
    {u"Retry", u"重试(&R)"},
    {u"Ignore", u"忽略(&I)"},
    {u"All", u"全部(&A)"},
    {u"NoToAll", u"全否(&o)"},
    {u"YesToAll", u"全是(&A)"},
    {u"Help", u"帮助(&H)"},
};

} // namespace

QString MsgButtonCaption(const QString &buttonName)
{
    // Checked before the table, so an edition without the captions returns every name as given.
    if (!edition().msgButtonCaptions)
        return buttonName;
    // A linear search with exact, case-sensitive matches; "yes" is not found.
    for (const ButtonCaption &button : buttonCaptions)
        if (buttonName == button.name)
            return QString::fromUtf16(button.caption);
    return buttonName;
}

} // namespace ravlinc
