/*
 * Declares the line edit behind the plain and mask edits, exposing its published properties as
 * methods over QLineEdit state plus three values kept alongside it.
 */
#pragma once
// The one-line edit that plain edits and mask edits share.

#include "platform/widgets/Control.h"

#include <QLineEdit>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace CustomEditTypes {
// Q_NAMESPACE and Q_ENUM_NS register the enumeration with Qt's meta-object system, so its key
// names can be looked up by value.
Q_NAMESPACE

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
Q_ENUM_NS(TEditCharCase)

} // namespace CustomEditTypes
using namespace CustomEditTypes;

class TCustomEdit : public QLineEdit, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TCustomEdit(TComponent *owner = nullptr);

    // Virtual so a derived edit can change how its Text is read and written.
    virtual QString Text() const { return text(); }
    virtual void SetText(const QString &text);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    // 0 means no limit: QLineEdit's default maximum of 32767 reads back as 0, and SetMaxLength
    // stores 0 or any negative length as 32767.
    int MaxLength() const { return maxLength() == 32767 ? 0 : maxLength(); }
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
    QChar PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(QChar c);
    int CharCase() const { return m_charCase; }
    void SetCharCase(int charCase);
    QString ImeName() const { return m_imeName; }
    void SetImeName(const QString &name) { m_imeName = name; }
    void SelectAll() { selectAll(); }

protected:
    TColor defaultColor() const override { return colors::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void keyPressEvent(QKeyEvent *event) override;

private:
    QChar m_passwordChar;
    // Holds a TEditCharCase value as an int to match the int getter and setter the property uses.
    int m_charCase = ecNormal;
    // Only stored and returned; nothing else here reads it.
    QString m_imeName;
};

} // namespace ravlinc
