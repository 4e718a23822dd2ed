/*
 * Builds the one-line edit shared by the edit classes. It publishes its properties for the
 * component layer, raises OnChange on user edits, and keeps typed and assigned text in the chosen
 * character case. Setters forward to QLineEdit and store only what QLineEdit cannot hold.
 */
#include "platform/widgets/CustomEdit.h"

#include <QKeyEvent>

namespace ravlinc {

const ClassInfo &TCustomEdit::staticClassInfo()
{
    // Built once on first call, with TCustomEdit's own properties listed under the
    // windowed-control info it inherits from.
    static const ClassInfo info(
        QStringLiteral("TCustomEdit"), &TControl::winControlInfo(),
        {prop::enumeration<TEditCharCase>(QStringLiteral("CharCase"), &TCustomEdit::CharCase, &TCustomEdit::SetCharCase),
         TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty(),
         prop::string(QStringLiteral("ImeName"), &TCustomEdit::ImeName, &TCustomEdit::SetImeName),
         prop::integer(QStringLiteral("MaxLength"), &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength),
         prop::character(QStringLiteral("PasswordChar"), &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar),
         prop::boolean(QStringLiteral("ReadOnly"), &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly),
         prop::string(QStringLiteral("Text"), &TCustomEdit::Text, &TCustomEdit::SetText),
         prop::event(QStringLiteral("OnChange")), prop::event(QStringLiteral("OnDblClick"))});
    return info;
}

TCustomEdit::TCustomEdit(TComponent *owner) : TControl(owner)
{
    initControl(true);
    resize(121, 21);
    // textEdited is emitted only for user edits, not for setText, so SetText and SetCharCase raise
    // no OnChange.
    connect(this, &QLineEdit::textEdited, this, [this] { fire(u"OnChange"); });
}

void TCustomEdit::SetText(const QString &text)
{
    setText(text);
}

void TCustomEdit::SetPasswordChar(QChar c)
{
    m_passwordChar = c;
    // A null character turns masking off; any other character switches to Password echo, while the
    // character itself is kept in m_passwordChar for the getter.
    setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TCustomEdit::SetCharCase(int charCase)
{
    m_charCase = charCase;
    // Existing text is converted once here and keyPressEvent keeps later typing in the same case;
    // ecNormal leaves the current text untouched.
    if (charCase == ecUpperCase)
        setText(text().toUpper());
    else if (charCase == ecLowerCase)
        setText(text().toLower());
}

void TCustomEdit::keyPressEvent(QKeyEvent *event)
{
    // Keys that produce no text, such as arrows, pass through unchanged.
    if (m_charCase == ecNormal || event->text().isEmpty())
        return QLineEdit::keyPressEvent(event);
    const QString text = m_charCase == ecUpperCase ? event->text().toUpper() : event->text().toLower();
    // A new event carries the converted text, because a QKeyEvent's text cannot be changed in
    // place.
    QKeyEvent cased(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat());
    QLineEdit::keyPressEvent(&cased);
}

} // namespace ravlinc
