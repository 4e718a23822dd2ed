/*
 * Converts property values to and from the text forms the header describes, choosing the form by
 * the property's kind. toText and fromText each switch on PropertyInfo::kind and hand the work to
 * small helpers. The parsing helpers give nothing when the text is not a value of that kind.
 * Integers, characters written as #code, set bit masks and enumeration ordinals all go through
 * parseInteger, so its hexadecimal and 32-bit rules apply to each of them.
 */
#include "platform/widgets/PropertyText.h"

namespace ravlinc {

namespace {

std::optional<QVariant> integerVariant(std::optional<qint64> value)
{
    // Integer results are stored as qint64 variants, which is what toText reads back with
    // toLongLong.
    return value ? std::optional<QVariant>(QVariant(*value)) : std::nullopt;
}

// A linear search without regard to case: the first match wins if names repeat, and -1 means the
// name is absent.
int indexOfName(const QStringList &names, QStringView name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString setText(const QStringList &elements, qint64 bits)
{
    QStringList present;
    // Bit i of the mask stands for element i, and bits past the element count are dropped.
    // Example: elements {a,b,c} with bits 5 give "[a,c]"; bits 0 give "[]".
    for (int i = 0; i < elements.size(); ++i)
        if (bits & (qint64(1) << i))
            present << elements[i];
    return QLatin1Char('[') + present.join(QLatin1Char(',')) + QLatin1Char(']');
}

std::optional<QVariant> parseSet(const QStringList &elements, const QString &text)
{
    QString inner = text.trimmed();
    // Text without the brackets is read as a raw bit-mask number.
    if (!inner.startsWith(QLatin1Char('[')) || !inner.endsWith(QLatin1Char(']')))
        return integerVariant(PropertyText::parseInteger(text));
    qint64 bits = 0;
    // SkipEmptyParts lets "[]" and "[a,,b]" parse. One unknown name rejects the whole set instead
    // of being ignored.
    for (const QString &part : inner.mid(1, inner.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int bit = indexOfName(elements, part.trimmed());
        if (bit < 0)
            return std::nullopt;
        bits |= qint64(1) << bit;
    }
    return QVariant(bits);
}

std::optional<QVariant> parseEnumeration(const QStringList &names, const QString &text)
{
    // A name is tried first, then an ordinal. For names {x,y}, "y" and "1" both give 1, while "2"
    // gives nothing.
    const int index = indexOfName(names, text.trimmed());
    if (index >= 0)
        return QVariant(qint64(index));
    const auto number = PropertyText::parseInteger(text);
    if (number && *number >= 0 && *number < names.size())
        return QVariant(*number);
    return std::nullopt;
}

std::optional<QVariant> parseChar(const QString &text)
{
    // "#65" is read as a character code, and a text of exactly one character gives that
    // character's code. Anything else fails, including empty text and padded text such as " A".
    if (text.size() > 1 && text.startsWith(QLatin1Char('#')))
        return integerVariant(PropertyText::parseInteger(text.mid(1)));
    if (text.size() == 1)
        return QVariant(qint64(text.at(0).unicode()));
    return std::nullopt;
}

std::optional<QVariant> parseNamedInteger(const PropertyInfo &info, const QString &text)
{
    // A named identifier, as toText writes it, is tried before the number.
    if (info.idents)
        if (const auto value = info.idents->toValue(text.trimmed()))
            return QVariant(*value);
    return integerVariant(PropertyText::parseInteger(text));
}

std::optional<QVariant> parseFloat(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<QVariant>(value) : std::nullopt;
}

} // namespace

std::optional<qint64> PropertyText::parseInteger(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    // The "$" and "0x" prefixes are read as unsigned hexadecimal, and anything else as signed
    // decimal. Values out of range fail through ok.
    if (t.startsWith(QLatin1Char('$')))
        value = qint64(t.mid(1).toULongLong(&ok, 16));
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = qint64(t.mid(2).toULongLong(&ok, 16));
    else
        value = t.toLongLong(&ok);
    // After parsing, values from 0x80000000 to 0xFFFFFFFF fold to negative 32-bit numbers:
    // $80000005 (2147483653) becomes -2147483643, and decimal 4294967295 becomes -1.
    if (!ok)
        return std::nullopt;
    // Hexadecimal colours such as $80000005 are 32-bit values.
    if (value > 0x7FFFFFFF && value <= 0xFFFFFFFF)
        value = qint32(quint32(value));
    return value;
}

QString PropertyText::toText(const PropertyInfo &info, const QVariant &value)
{
    switch (info.kind) {
    case PropertyKind::Enumeration:
        // An index with no name falls back to the number as text.
        return info.valueNames.value(int(value.toLongLong()), value.toString());
    case PropertyKind::Set:
        return setText(info.valueNames, value.toLongLong());
    case PropertyKind::Char:
        // Code 0 gives an empty text, which parseChar in turn rejects.
        return value.toLongLong() ? QString(QChar(char16_t(value.toLongLong()))) : QString();
    case PropertyKind::Integer:
        // Without an identifier name for the value, the value is written in decimal.
        if (info.idents)
            if (const QString name = info.idents->toName(value.toLongLong()); !name.isEmpty())
                return name;
        return QString::number(value.toLongLong());
    case PropertyKind::Float:
        // With 15 significant digits in 'g' form, ordinary values stay short, and very large or
        // very small values switch to exponent form.
        return QString::number(value.toDouble(), 'g', 15);
    case PropertyKind::String:
        return value.toString();
    case PropertyKind::Method:
        return value.value<Event>().code();
    case PropertyKind::Object:
        return {};
    }
    return {};
}

std::optional<QVariant> PropertyText::fromText(const PropertyInfo &info, const QString &text)
{
    switch (info.kind) {
    case PropertyKind::Integer:
        return parseNamedInteger(info, text);
    case PropertyKind::Char:
        return parseChar(text);
    case PropertyKind::Enumeration:
        return parseEnumeration(info.valueNames, text);
    case PropertyKind::Set:
        return parseSet(info.valueNames, text);
    case PropertyKind::Float:
        return parseFloat(text);
    case PropertyKind::String:
        return QVariant(text);
    case PropertyKind::Method:
    case PropertyKind::Object:
        // Methods and objects cannot be assigned from text.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace ravlinc
