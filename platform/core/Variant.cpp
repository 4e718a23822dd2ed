/*
 * Implements a tagged value type for automation calls. It holds integers, doubles, booleans,
 * day-count date-times, Unicode and byte texts, shared objects and multi-dimensional arrays. Array
 * storage is shared between copies and detached on the first write through item, items or redim.
 * The conversion methods fall back to a caller-given default when a value cannot be read as the
 * requested type.
 */
#include <ravlinc/Variant.h>

#include <QLocale>

#include <cmath>

namespace ravlinc {

Variant::Variant(int v) : m_type(Type::Int), m_int(v) {}
Variant::Variant(qint64 v) : m_type(Type::Int), m_int(v) {}
Variant::Variant(double v) : m_type(Type::Double), m_double(v) {}
// Booleans share m_int as 1 or 0, which is why toInt and toBool read Int and Bool through one
// case.
Variant::Variant(bool v) : m_type(Type::Bool), m_int(v ? 1 : 0) {}
Variant::Variant(const QString &v) : m_type(Type::String), m_string(v) {}
Variant::Variant(const char *utf8) : m_type(Type::String), m_string(QString::fromUtf8(utf8)) {}
// A null object pointer gives Empty rather than a Dispatch without an object.
Variant::Variant(std::shared_ptr<AutomationObject> object)
    : m_type(object ? Type::Dispatch : Type::Empty), m_object(std::move(object)) {}

Variant Variant::null()
{
    // Null is a type of its own and compares unequal to Empty.
    Variant v;
    v.m_type = Type::Null;
    return v;
}

Variant Variant::dateTime(double days)
{
    Variant v;
    v.m_type = Type::DateTime;
    v.m_double = days;
    return v;
}

namespace {
constexpr qint64 kMsPerDay = 86400000;
// Day number zero is 1899-12-30; whole days count from it and the fraction is the time of day.
const qint64 kDayZeroJulian = QDate(1899, 12, 30).toJulianDay();
} // namespace

Variant Variant::dateTime(const QDateTime &moment)
{
    // Example: 1900-01-01 12:00 is two days after day zero, plus 43200000 ms, giving 2.5. Time
    // zone is ignored; only the date and time fields are used.
    const qint64 days = moment.date().toJulianDay() - kDayZeroJulian;
    return dateTime(double(days * kMsPerDay + moment.time().msecsSinceStartOfDay()) / double(kMsPerDay));
}

QDateTime Variant::moment() const
{
    const double days = dateValue();
    // Values that are not finite, or more than three million days from day zero, give an invalid
    // QDateTime.
    if (!std::isfinite(days) || std::abs(days) > 3e6)
        return {};
    const qint64 ms = std::llround(days * double(kMsPerDay));
    // Division truncates toward zero, so a negative remainder steps back one day: -0.25 days is
    // -21600000 ms, giving day -1 (1899-12-29) and time 64800000 ms, which is 18:00.
    const qint64 day = ms / kMsPerDay - (ms % kMsPerDay < 0 ? 1 : 0);  // rounded down
    const QDate date = QDate::fromJulianDay(kDayZeroJulian + day);
    if (date.year() < 1 || date.year() > 9999)
        return {};
    // Time of day is the non-negative remainder, and the moment is always returned in UTC.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms - day * kMsPerDay)), Qt::UTC);
}

Variant Variant::ansi(const QByteArray &bytes, int codePage)
{
    Variant v;
    v.m_type = Type::AnsiString;
    // The bytes stay undecoded together with their code page; toString alone reads them as
    // Latin-1.
    v.m_bytes = bytes;
    v.m_codePage = codePage;
    return v;
}

Variant Variant::array(int low, int high)
{
    // The count is high - low + 1, clamped at zero: array(0, 4) has 5 items and array(1, 0) has
    // none.
    return array(QVector<ArrayBound>{{low, std::max(0, high - low + 1)}});
}

Variant Variant::array(const QVector<ArrayBound> &bounds)
{
    auto data = std::make_shared<ArrayData>();
    data->bounds = bounds;
    // Item count is the product of all counts, and zero when there are no dimensions: bounds with
    // counts 3 and 2 give 6 default-constructed items.
    qsizetype total = bounds.isEmpty() ? 0 : 1;
    for (const ArrayBound &b : bounds) {
        if (b.count < 0)
            throw VariantError("array bound with a negative count");
        total *= b.count;
    }
    data->items.resize(total);
    Variant v;
    v.m_type = Type::Array;
    v.m_array = std::move(data);
    return v;
}

Variant Variant::list(std::initializer_list<Variant> items)
{
    return list(QVector<Variant>(items));
}

Variant Variant::list(const QVector<Variant> &items)
{
    auto data = std::make_shared<ArrayData>();
    // A list is a one-dimensional array starting at index 0 with one item per element.
    data->bounds = {{0, int(items.size())}};
    data->items = items;
    Variant v;
    v.m_type = Type::Array;
    v.m_array = std::move(data);
    return v;
}

const char *Variant::typeName() const
{
    // Indexed by the type's number, so this list has to follow the order of Variant::Type.
    static const char *const names[] = {"empty", "null", "integer", "double", "boolean",
                                        "date-time", "text", "byte text", "array", "object"};
    return names[int(m_type)];
}

QString Variant::toString() const
{
    switch (m_type) {
    case Type::Empty:
    case Type::Null:
    case Type::Array:
    case Type::Dispatch:
        return {};
    case Type::Int:
        return QString::number(m_int);
    case Type::Double:
    case Type::DateTime:
        // C locale with 15 significant digits, so 2.5 always prints as "2.5" whatever the system
        // locale; a date-time prints its day number, not a date.
        return QLocale::c().toString(m_double, 'g', 15);
    case Type::Bool:
        return m_int ? QStringLiteral("True") : QStringLiteral("False");
    case Type::String:
        return m_string;
    case Type::AnsiString:
        // Byte texts are decoded by the code-page layer; here only their ASCII survives unchanged.
        return QString::fromLatin1(m_bytes);
    }
    return {};
}

qint64 Variant::toInt(qint64 def) const
{
    switch (m_type) {
    case Type::Int:
    case Type::Bool:
        return m_int;
    case Type::Double:
    case Type::DateTime:
        // Magnitudes past 9.2e18 would overflow qint64, so they and NaN or infinity give def;
        // other doubles round half away from zero, 2.5 to 3 and -2.5 to -3.
        if (!std::isfinite(m_double) || std::fabs(m_double) > 9.2e18)
            return def;
        return qint64(std::llround(m_double));
    case Type::String:
    case Type::AnsiString: {
        bool ok = false;
        // Only a whole trimmed integer parses: " 42 " gives 42, while "4.2" gives def.
        const qint64 n = toString().trimmed().toLongLong(&ok);
        return ok ? n : def;
    }
    default:
        return def;
    }
}

double Variant::toDouble(double def) const
{
    switch (m_type) {
    case Type::Int:
    case Type::Bool:
        return double(m_int);
    case Type::Double:
    case Type::DateTime:
        return m_double;
    case Type::String:
    case Type::AnsiString: {
        bool ok = false;
        // Parsed in the C locale, so "1.5" reads but "1,5" gives def.
        const double d = QLocale::c().toDouble(toString().trimmed(), &ok);
        return ok ? d : def;
    }
    default:
        return def;
    }
}

bool Variant::toBool(bool def) const
{
    switch (m_type) {
    case Type::Int:
    case Type::Bool:
        return m_int != 0;
    case Type::Double:
        return m_double != 0;
    case Type::String:
    case Type::AnsiString: {
        // "TRUE" and "false" in any case are read by name, and any other integer text is true when
        // non-zero; "yes" and date-times give def.
        const QString s = toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        return ok ? n != 0 : def;
    }
    default:
        return def;
    }
}

void Variant::requireArray(const char *what) const
{
    if (m_type != Type::Array)
        throw VariantError(QStringLiteral("%1 of a value that is not an array (%2)")
                               .arg(QLatin1String(what), QLatin1String(typeName()))
                               .toStdString());
}

int Variant::dimensions() const
{
    return m_type == Type::Array ? int(m_array->bounds.size()) : 0;
}

QVector<ArrayBound> Variant::bounds() const
{
    return m_type == Type::Array ? m_array->bounds : QVector<ArrayBound>{};
}

static const ArrayBound &boundOf(const QVector<ArrayBound> &bounds, int dimension)
{
    // Dimensions are numbered from 1, as the low, high and count accessors expect.
    if (dimension < 1 || dimension > bounds.size())
        throw VariantError(QStringLiteral("dimension %1 of an array of %2 dimension(s)")
                               .arg(dimension)
                               .arg(bounds.size())
                               .toStdString());
    return bounds[dimension - 1];
}

int Variant::low(int dimension) const
{
    requireArray("low bound");
    return boundOf(m_array->bounds, dimension).low;
}

int Variant::high(int dimension) const
{
    requireArray("high bound");
    return boundOf(m_array->bounds, dimension).high();
}

int Variant::count(int dimension) const
{
    requireArray("item count");
    return boundOf(m_array->bounds, dimension).count;
}

int Variant::flatIndex(const QVector<int> &indexes) const
{
    requireArray("item");
    const QVector<ArrayBound> &bounds = m_array->bounds;
    if (indexes.size() != bounds.size())
        throw VariantError(QStringLiteral("item with %1 index(es) of an array of %2 dimension(s)")
                               .arg(indexes.size())
                               .arg(bounds.size())
                               .toStdString());
    // The first dimension varies fastest. With counts 3 (low 0) and 2 (low 1), indexes (2, 2) give
    // 2*1 + 1*3 = 5, the last of six items.
    int flat = 0;
    int stride = 1;
    for (int d = 0; d < bounds.size(); ++d) {
        const ArrayBound &b = bounds[d];
        const int i = indexes[d];
        if (i < b.low || i > b.high())
            throw VariantError(QStringLiteral("item %1 of dimension %2 outside the bounds %3..%4")
                                   .arg(i)
                                   .arg(d + 1)
                                   .arg(b.low)
                                   .arg(b.high())
                                   .toStdString());
        flat += (i - b.low) * stride;
        stride *= b.count;
    }
    return flat;
}

const Variant &Variant::at(int index) const
{
    // Reads the shared items without detaching; flatIndex has already rejected non-arrays and
    // out-of-range indexes.
    return m_array->items[flatIndex({index})];
}

const Variant &Variant::at(int i, int j) const
{
    return m_array->items[flatIndex({i, j})];
}

const Variant &Variant::at(const QVector<int> &indexes) const
{
    return m_array->items[flatIndex(indexes)];
}

Variant::ArrayData &Variant::detachedArray()
{
    // Copy-on-write: when another Variant shares the data, this one takes a private copy so the
    // write does not show through the others.
    if (m_array.use_count() > 1)
        m_array = std::make_shared<ArrayData>(*m_array);
    return const_cast<ArrayData &>(*m_array);
}

Variant &Variant::item(int index)
{
    // The index is checked before detaching, so an out-of-range index throws without copying the
    // array.
    const int flat = flatIndex({index});
    return detachedArray().items[flat];
}

Variant &Variant::item(int i, int j)
{
    const int flat = flatIndex({i, j});
    return detachedArray().items[flat];
}

Variant &Variant::item(const QVector<int> &indexes)
{
    const int flat = flatIndex(indexes);
    return detachedArray().items[flat];
}

void Variant::redim(int high)
{
    requireArray("resize");
    ArrayData &data = detachedArray();
    ArrayBound &last = data.bounds.last();
    // Only the last dimension changes. Because the first dimension varies fastest, its slices sit
    // at the end of items, and resizing keeps the existing items in place: counts 2 and 4 redimmed
    // to high 4 keep the first 8 of 10 items. A high below low empties the array.
    const int newCount = std::max(0, high - last.low + 1);
    qsizetype slice = 1;
    for (int d = 0; d + 1 < data.bounds.size(); ++d)
        slice *= data.bounds[d].count;
    last.count = newCount;
    data.items.resize(slice * newCount);
}

const QVector<Variant> &Variant::items() const
{
    requireArray("items");
    return m_array->items;
}

QVector<Variant> &Variant::items()
{
    requireArray("items");
    // Mutable access detaches first, so changes never reach other copies.
    return detachedArray().items;
}

bool Variant::operator==(const Variant &other) const
{
    // Types must match exactly: Int 1 differs from Double 1.0, and Bool true from Int 1.
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Empty:
    case Type::Null:
        return true;
    case Type::Int:
    case Type::Bool:
        return m_int == other.m_int;
    case Type::Double:
    case Type::DateTime:
        return m_double == other.m_double;
    case Type::String:
        return m_string == other.m_string;
    case Type::AnsiString:
        return m_bytes == other.m_bytes && m_codePage == other.m_codePage;
    case Type::Array:
        // Arrays sharing one storage are equal at once; otherwise their bounds and every item are
        // compared.
        return m_array == other.m_array
            || (m_array->bounds == other.m_array->bounds && m_array->items == other.m_array->items);
    case Type::Dispatch:
        // Objects compare by identity, not by content.
        return m_object == other.m_object;
    }
    return false;
}

QString Variant::debugText() const
{
    switch (m_type) {
    case Type::Empty:
        return QStringLiteral("empty");
    case Type::Null:
        return QStringLiteral("null");
    case Type::String:
        return QLatin1Char('"') + m_string + QLatin1Char('"');
    case Type::AnsiString:
        return QStringLiteral("bytes(%1):%2").arg(m_codePage).arg(QLatin1String(m_bytes.toHex()));
    case Type::DateTime:
        return QStringLiteral("date(%1)").arg(toString());
    case Type::Dispatch:
        return QStringLiteral("object");
    case Type::Array: {
        // An array shows its bounds as low..high per dimension, then its items in storage order,
        // each in its own debug form.
        QStringList parts;
        for (const ArrayBound &b : m_array->bounds)
            parts << QStringLiteral("%1..%2").arg(b.low).arg(b.high());
        QStringList items;
        for (const Variant &v : m_array->items)
            items << v.debugText();
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QStringLiteral(": ")
            + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default:
        return toString();
    }
}

} // namespace ravlinc
