/*
 * Keeps a mask edit's shown text in step with its edit mask. Text and SetText convert between the
 * saved form and the shown form through the mask, and SetEditMask reads the text before swapping
 * masks so the text survives the change. While masked and writable, key presses are handled here:
 * printable text and pastes go through type(), Backspace and Delete go through blankOut(), and
 * both end in showEditText, which fires OnChange only when the shown text really changes.
 */
#include "platform/widgets/MaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace ravlinc {

const ClassInfo &TMaskEdit::staticClassInfo()
{
    static const ClassInfo custom(
        QStringLiteral("TCustomMaskEdit"), &TCustomEdit::staticClassInfo(),
        {prop::string(QStringLiteral("EditMask"), &TMaskEdit::EditMaskText, &TMaskEdit::SetEditMask),
         prop::string(QStringLiteral("EditText"), &TMaskEdit::EditText, &TMaskEdit::SetEditText)});
    static const ClassInfo info(QStringLiteral("TMaskEdit"), &custom);
    return info;
}

void TMaskEdit::SetEditMask(const QString &mask)
{
    // Read through the old mask; SetText then lays it out under the new one.
    const QString kept = Text();
    m_maskText = mask;
    m_mask = EditMask(mask);
    SetText(kept);
}

QString TMaskEdit::Text() const
{
    return IsMasked() ? m_mask.textOf(text()) : text();
}

void TMaskEdit::SetText(const QString &value)
{
    setText(IsMasked() ? m_mask.editTextFor(value) : value);
}

void TMaskEdit::SetEditText(const QString &value)
{
    if (!IsMasked())
        return setText(value);
    // Starts from the all-blank layout so literals stay in place; characters the mask refuses
    // leave their blank.
    QString shown = m_mask.emptyEditText();
    for (int pos = 0; pos < shown.size() && pos < value.size(); ++pos)
        if (!m_mask.isLiteral(pos) && !m_mask.accept(pos, value[pos]).isNull())
            shown[pos] = m_mask.accept(pos, value[pos]);
    setText(shown);
}

void TMaskEdit::showEditText(const QString &shown, int cursor)
{
    if (shown != text()) {
        setText(shown);
        fire(u"OnChange");
    }
    setCursorPosition(cursor);
}

void TMaskEdit::type(const QString &typed)
{
    // Typing over a selection first blanks it, and typing resumes at its start.
    if (hasSelectedText())
        blankOut(selectionStart(), selectionStart() + int(selectedText().size()));
    QString shown = text();
    int pos = cursorPosition();
    for (const QChar c : typed) {
        // Each character lands on the next input position, skipping literals; a refused character
        // or the end of the mask stops the rest.
        pos = m_mask.nextInput(pos);
        if (pos >= m_mask.length())
            break;
        const QChar stored = m_mask.accept(pos, c);
        if (stored.isNull())
            break;
        shown[pos] = stored;
        pos = m_mask.nextInput(pos + 1);
    }
    showEditText(shown, pos);
}

void TMaskEdit::blankOut(int from, int to)
{
    QString shown = text();
    for (int pos = from; pos < to && pos < shown.size(); ++pos)
        if (!m_mask.isLiteral(pos))
            shown[pos] = m_mask.blank();
    showEditText(shown, from);
}

void TMaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (!IsMasked() || isReadOnly())
        return TCustomEdit::keyPressEvent(event);
    if (event->matches(QKeySequence::Paste))
        return type(QApplication::clipboard()->text());
    const int pos = cursorPosition();
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (hasSelectedText())
            return blankOut(selectionStart(), selectionStart() + int(selectedText().size()));
        // Blanks the nearest input position left of the cursor; at the start nothing changes.
        if (const int previous = m_mask.previousInput(pos - 1); previous >= 0)
            blankOut(previous, previous + 1);
        return;
    case Qt::Key_Delete:
        if (hasSelectedText())
            return blankOut(selectionStart(), selectionStart() + int(selectedText().size()));
        blankOut(m_mask.nextInput(pos), m_mask.nextInput(pos) + 1);
        // blankOut moved the cursor to the blanked place; Delete puts it back where it was.
        setCursorPosition(pos);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier))
        return TCustomEdit::keyPressEvent(event);
    type(typed);
}

} // namespace ravlinc
