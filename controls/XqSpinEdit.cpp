/*
 * Drops every "+" or "-" after the first character of the text while it is typed: the constructor
 * wires the line edit's textChanged to textChanged, which rewrites the text through
 * withoutMisplacedSigns only when that removed something.
 */
#include "controls/XqSpinEdit.h"

namespace ravlinc {

const ClassInfo &TXqSpinEdit::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TXqSpinEdit"), &TSpinEdit::staticClassInfo());
    return info;
}

TXqSpinEdit::TXqSpinEdit(TComponent *owner) : TSpinEdit(owner)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &TXqSpinEdit::textChanged);
}

QString TXqSpinEdit::withoutMisplacedSigns(const QString &text)
{
    QString kept = text.left(1);
    for (QChar c : QStringView(text).mid(1))
        if (c != u'+' && c != u'-')
            kept += c;
    return kept;
}

void TXqSpinEdit::textChanged(const QString &text)
{
    const QString kept = withoutMisplacedSigns(text);
    if (kept != text) {
        const int cursor = lineEdit()->cursorPosition();
        lineEdit()->setText(kept);
        // The cursor is clamped to the shorter text. For example "1-2" becomes "12". The setText
        // call raises textChanged again, but that pass finds nothing to strip and stops.
        lineEdit()->setCursorPosition(qMin(cursor, int(kept.size())));
    }
}

} // namespace ravlinc
