#pragma once
// The value that crosses every boundary of the plug-in: host calls, server calls, job records.
// Value semantics; arrays are copied on write.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace ravlinc {

class AutomationObject;

// Raised for misuse of a value: an index outside an array's bounds, an item of a non-array.
class VariantError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArrayBound {
    int low = 0;
    int count = 0;
    int high() const { return low + count - 1; }
    bool operator==(const ArrayBound &) const = default;
};

class Variant {
public:
    enum class Type { Empty, Null, Int, Double, Bool, DateTime, String, AnsiString, Array, Dispatch };

    Variant() = default;
    Variant(int v);
    Variant(qint64 v);
    Variant(double v);
    Variant(bool v);
    Variant(const QString &v);
    Variant(const char *utf8);
    Variant(std::shared_ptr<AutomationObject> object);

    static Variant null();
    // Days since 1899-12-30; the fraction is the time of day.
    static Variant dateTime(double days);
    // A wall-clock moment as a date-time value: its date and time of day count, its zone does not.
    static Variant dateTime(const QDateTime &moment);
    // A byte text in the given code page (936, 950, 437, 1252, ...).
    static Variant ansi(const QByteArray &bytes, int codePage);
    // One dimension of `count` empty items, from `low`.
    static Variant array(int low, int high);
    // Any number of dimensions, every item empty.
    static Variant array(const QVector<ArrayBound> &bounds);
    // A one-dimensional array with base 0 holding the given items.
    static Variant list(std::initializer_list<Variant> items);
    static Variant list(const QVector<Variant> &items);

    Type type() const { return m_type; }
    const char *typeName() const;
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNull() const { return m_type == Type::Null; }
    // Empty or null.
    bool isBlank() const { return isEmpty() || isNull(); }
    bool isArray() const { return m_type == Type::Array; }
    bool isText() const { return m_type == Type::String || m_type == Type::AnsiString; }
    bool isNumber() const { return m_type == Type::Int || m_type == Type::Double; }

    // Readings. Each converts what it sensibly can and answers the default otherwise; none throws.
    QString toString() const;
    qint64 toInt(qint64 def = 0) const;
    double toDouble(double def = 0) const;
    bool toBool(bool def = false) const;
    double dateValue() const { return m_type == Type::DateTime ? m_double : toDouble(); }
    // The wall-clock moment of dateValue(), in UTC so that no zone's daylight-saving gap moves it;
    // invalid beyond the years 1..9999 or for a value that is not a number.
    QDateTime moment() const;
    QByteArray ansiBytes() const { return m_bytes; }
    int codePage() const { return m_codePage; }
    std::shared_ptr<AutomationObject> object() const { return m_object; }

    // Arrays. Every access checks its bounds and throws VariantError naming what was asked.
    int dimensions() const;
    QVector<ArrayBound> bounds() const;
    int low(int dimension = 1) const;
    int high(int dimension = 1) const;
    int count(int dimension = 1) const;
    const Variant &at(int index) const;
    const Variant &at(int i, int j) const;
    const Variant &at(const QVector<int> &indexes) const;
    Variant &item(int index);
    Variant &item(int i, int j);
    Variant &item(const QVector<int> &indexes);
    // Grows or shrinks the last dimension, keeping the items that remain (VarArrayRedim).
    void redim(int high);
    // Items in storage order (for a two-dimensional array the first index varies fastest).
    const QVector<Variant> &items() const;
    QVector<Variant> &items();

    // Same type and same content; arrays compare item by item, objects by identity.
    bool operator==(const Variant &other) const;
    bool operator!=(const Variant &other) const { return !(*this == other); }

    // Readable form for logs and diagnostics: {1, "a", [2..3: x, y]}.
    QString debugText() const;

private:
    struct ArrayData {
        QVector<ArrayBound> bounds;
        QVector<Variant> items;
    };
    int flatIndex(const QVector<int> &indexes) const;
    ArrayData &detachedArray();
    void requireArray(const char *what) const;

    Type m_type = Type::Empty;
    qint64 m_int = 0;
    double m_double = 0;
    QString m_string;
    QByteArray m_bytes;
    int m_codePage = 0;
    std::shared_ptr<const ArrayData> m_array;
    std::shared_ptr<AutomationObject> m_object;
};

using VariantList = QVector<Variant>;

} // namespace ravlinc
