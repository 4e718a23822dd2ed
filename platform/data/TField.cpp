/*
 * Maps data packet type names to field types and lets a field read and write its value by name
 * through its data set, passing text through the optional OnGetText and OnSetText handlers.
 */
#include "TField.h"

#include "TClientDataSet.h"

#include <array>
#include <utility>

namespace ravlinc {

namespace {
const std::array<std::pair<QLatin1StringView, TFieldType>, 6> kPacketTypes{{
    {QLatin1StringView("string"), TFieldType::ftString},
    {QLatin1StringView("memo"), TFieldType::ftMemo},
    {QLatin1StringView("integer"), TFieldType::ftInteger},
    {QLatin1StringView("float"), TFieldType::ftFloat},
    {QLatin1StringView("boolean"), TFieldType::ftBoolean},
    {QLatin1StringView("datetime"), TFieldType::ftDateTime},
}};
}

TFieldType fieldTypeOf(const QString &packetType)
{
    // Names match without regard to case, so "Integer" gives ftInteger; a name not in the table
    // gives ftUnknown.
    for (const auto &[name, type] : kPacketTypes) {
        if (packetType.compare(name, Qt::CaseInsensitive) == 0)
            return type;
    }
    return TFieldType::ftUnknown;
}

TField::TField(TClientDataSet &dataSet, QString name, TFieldType type)
    : m_dataSet(dataSet), m_name(std::move(name)), m_type(type)
{
}

Variant TField::Value() const
{
    return m_dataSet.fieldValue(m_name);
}

void TField::SetValue(const Variant &value)
{
    m_dataSet.setFieldValue(m_name, value);
}

QString TField::text(bool displayText) const
{
    QString shown = Value().toString();
    if (OnGetText)
        OnGetText(const_cast<TField &>(*this), shown, displayText);
    return shown;
}

QString TField::AsString() const
{
    return text(false);
}

QString TField::DisplayText() const
{
    return text(true);
}

void TField::SetAsString(const QString &text)
{
    // A handler replaces the default entirely, so the value changes only if the handler calls
    // SetValue itself.
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetValue(Variant(text));
}

} // namespace ravlinc
