#pragma once
// One field of a client data set: its name, type and display label, and the handlers that
// turn its value into the text shown (OnGetText) and a typed text back into its value
// (OnSetText). The value read and written is the data set's current record.

#include <ravlinc/Variant.h>

#include <QString>

#include <functional>

namespace ravlinc {

class TClientDataSet;

enum class TFieldType { ftString, ftMemo, ftInteger, ftFloat, ftBoolean, ftDateTime, ftUnknown };

// "string", "memo", ... as a data packet names them.
TFieldType fieldTypeOf(const QString &packetType);

class TField {
public:
    // Sets `text` to what the field shows; `displayText` is true for display, false for editing.
    using GetTextHandler = std::function<void(TField &sender, QString &text, bool displayText)>;
    // Stores `text` into the field, usually through SetValue after converting it.
    using SetTextHandler = std::function<void(TField &sender, const QString &text)>;

    TField(TClientDataSet &dataSet, QString name, TFieldType type);

    QString FieldName() const { return m_name; }
    TFieldType DataType() const { return m_type; }
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void SetDisplayLabel(const QString &label) { m_displayLabel = label; }

    GetTextHandler OnGetText;
    SetTextHandler OnSetText;

    Variant Value() const;
    // Raises EDatabaseError unless the data set is editing or inserting.
    void SetValue(const Variant &value);
    // The text through OnGetText when assigned, else the value as text.
    QString AsString() const;
    QString DisplayText() const;
    // Through OnSetText when assigned, else the text as the value.
    void SetAsString(const QString &text);

private:
    QString text(bool displayText) const;

    TClientDataSet &m_dataSet;
    QString m_name;
    TFieldType m_type;
    QString m_displayLabel;
};

} // namespace ravlinc
