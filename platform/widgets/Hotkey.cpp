#include "platform/widgets/Hotkey.h"

namespace ravlinc {

namespace {

// The length of a hotkey in brackets, "(&S)", at `at`; 0 when there is none there. The key is
// one character (a surrogate pair counts as one), neither "&" nor ")".
qsizetype bracketedHotkeyAt(QStringView text, qsizetype at)
{
    if (!text.mid(at).startsWith(u"(&"))
        return 0;
    const qsizetype key = at + 2;
    if (key >= text.size() || text[key] == u'&' || text[key] == u')')
        return 0;
    const qsizetype keyLength = text[key].isHighSurrogate() && key + 1 < text.size() && text[key + 1].isLowSurrogate() ? 2 : 1;
    const qsizetype close = key + keyLength;
    return close < text.size() && text[close] == u')' ? close + 1 - at : 0;
}

// Without the bracketed hotkeys and the white space before each.
QString withoutBracketedHotkeys(QStringView caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size();) {
        if (const qsizetype length = bracketedHotkeyAt(caption, i)) {
            while (!text.isEmpty() && text.back().isSpace())
                text.chop(1);
            i += length;
        } else {
            text += caption[i++];
        }
    }
    return text;
}

// Each "&" marks the character after it, which stays ("&&" leaves one "&"); a line break is
// never marked.
QString withoutMarks(QStringView caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const bool marks = caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u'\n';
        text += caption[marks ? ++i : i];
    }
    return text;
}

} // namespace

QString Hotkey::stripped(const QString &caption)
{
    // A hotkey in brackets after the text, as Chinese captions give it, goes with its brackets.
    // Scanned by hand: tool buttons strip their captions for every tooltip they show.
    if (!caption.contains(u'&'))
        return caption;
    return withoutMarks(withoutBracketedHotkeys(caption));
}

} // namespace ravlinc
