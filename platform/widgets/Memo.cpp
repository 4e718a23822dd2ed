/*
 * Builds the memo on a plain text edit: Lines is a string list read and written through the text,
 * split and joined on line breaks; scroll bars follow ScrollBars; and OnChange fires only for
 * changes made while the memo has the focus.
 */
#include "platform/widgets/Memo.h"

namespace ravlinc {

const ClassInfo &TMemo::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomMemo"), &TControl::editAncestorInfo());
    static const ClassInfo info(
        QStringLiteral("TMemo"), &custom,
        {TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty(),
         prop::string(QStringLiteral("ImeName"), &TMemo::ImeName, &TMemo::SetImeName),
         prop::object(QStringLiteral("Lines"), &TMemo::Lines),
         prop::boolean(QStringLiteral("ReadOnly"), &TMemo::ReadOnly, &TMemo::SetReadOnly),
         prop::enumeration<TScrollStyle>(QStringLiteral("ScrollBars"), &TMemo::ScrollBars, &TMemo::SetScrollBars),
         prop::string(QStringLiteral("Text"), &TMemo::Text, &TMemo::SetText),
         prop::boolean(QStringLiteral("WordWrap"), &TMemo::WordWrap, &TMemo::SetWordWrap),
         prop::event(QStringLiteral("OnChange"))});
    return info;
}

TMemo::TMemo(TComponent *owner)
    : TControl(owner),
      m_lines([this] { return toPlainText().isEmpty() ? QStringList() : toPlainText().split(QLatin1Char('\n')); },
              [this](const QStringList &lines) { setPlainText(lines.join(QLatin1Char('\n'))); })
{
    initControl(true);
    // Tab moves the focus instead of entering a tab character.
    setTabChangesFocus(true);
    resize(185, 89);
    SetScrollBars(ssNone);
    // Text set from code while another control holds the focus fires no OnChange.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (hasFocus())
            fire(u"OnChange");
    });
}

void TMemo::SetScrollBars(int style)
{
    m_scrollBars = style;
    const bool horizontal = style == ssHorizontal || style == ssBoth;
    const bool vertical = style == ssVertical || style == ssBoth;
    // ssNone turns both bars off entirely, even when the text overflows.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace ravlinc
