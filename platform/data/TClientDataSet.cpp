/*
 * Keeps a provider's rows as records, each with an id unique for the data set's life, plus a
 * cursor and a state that decides what may be done. Opening fetches a data packet through the
 * connection's application server or takes one directly, rebuilds fields and records, sorts by the
 * current index and moves to the first record. Navigation and searches need browse state. Edit and
 * Append fill a single buffer that field reads and writes use until Post writes it back and
 * re-sorts, or Cancel drops it.
 */
#include "TClientDataSet.h"

#include "EDatabaseError.h"
#include "TSocketConnection.h"

#include <algorithm>

namespace ravlinc {

namespace {

// Index order: numbers by value, everything else by its text.
int compareValues(const Variant &a, const Variant &b)
{
    // Two numbers compare by value, so 9 sorts before 10; if either is not a number both compare
    // as text, where "9" sorts after "10". Callers use only the sign, since QString::compare may
    // return any negative or positive number.
    if (a.isNumber() && b.isNumber())
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    return a.toString().compare(b.toString());
}

bool sameValue(const Variant &a, const Variant &b)
{
    return compareValues(a, b) == 0;
}

} // namespace

TClientDataSet::TClientDataSet(QObject *owner) : QObject(owner) {}

TClientDataSet::~TClientDataSet() = default;

void TClientDataSet::raise(const QString &reason) const
{
    const QString who = objectName().isEmpty() ? QStringLiteral("client data set") : objectName();
    throw EDatabaseError(QStringLiteral("%1: %2").arg(who, reason).toStdString());
}

void TClientDataSet::requireActive(const char *what) const
{
    if (!Active())
        raise(QStringLiteral("cannot %1 on a closed data set").arg(QLatin1String(what)));
}

void TClientDataSet::requireBrowsing(const char *what) const
{
    // Checked first, so a closed data set reports being closed rather than being edited.
    requireActive(what);
    if (m_state != State::dsBrowse)
        raise(QStringLiteral("cannot %1 while a record is being edited").arg(QLatin1String(what)));
}

void TClientDataSet::AddIndexDef(const QString &name, const QString &fields)
{
    // Names are case-folded, so "ByName" and "byname" are one index, and adding a name again
    // replaces its fields. The fields are checked only when the index is used.
    m_indexDefs.insert(name.toCaseFolded(), fields);
}

void TClientDataSet::SetIndexName(const QString &name)
{
    // An empty name drops the index; the records then keep their present order, since sortByIndex
    // does nothing.
    if (!name.isEmpty() && !m_indexDefs.contains(name.toCaseFolded()))
        raise(QStringLiteral("there is no index \"%1\"").arg(name));
    m_indexName = name;
    if (Active()) {
        // The current record is found again by id after sorting; with no records the id is 0,
        // which no record has because ids start at 1.
        const quint64 current = m_records.isEmpty() ? 0 : m_records[m_cursor].id;
        sortByIndex();
        moveTo(current);
    }
}

void TClientDataSet::SetActive(bool active)
{
    if (active == Active())
        return;
    // Closing keeps the fields and index definitions, so a later open reuses the fields with their
    // labels and handlers.
    if (!active) {
        m_records.clear();
        m_state = State::dsInactive;
        m_eof = true;
        return;
    }
    if (!m_remoteServer || !m_remoteServer->appServerObject())
        raise(QStringLiteral("there is no application server to fetch \"%1\" from").arg(m_providerName));
    // An error raised by the call itself passes through unchanged; only a packet that fails to
    // convert becomes EDatabaseError.
    const Variant packet = m_remoteServer->appServerObject()->call(QStringLiteral("AS_GetRecords"), {m_providerName});
    try {
        OpenWith(wire::DataPacket::fromVariant(packet));
    } catch (const VariantError &e) {
        raise(QStringLiteral("the provider's rows are malformed: %1").arg(QString::fromUtf8(e.what())));
    }
}

void TClientDataSet::OpenWith(const wire::DataPacket &packet)
{
    // Fields keep their labels and handlers when the same name comes again.
    std::vector<std::unique_ptr<TField>> fields;
    for (const wire::PacketField &f : packet.fields) {
        // A field moved out earlier leaves a null pointer, hence the null check, so a name given
        // twice in one packet gets a new field the second time. A reused field keeps its earlier
        // type.
        auto existing = std::find_if(m_fields.begin(), m_fields.end(),
                                     [&](const auto &field) { return field && field->FieldName().compare(f.name, Qt::CaseInsensitive) == 0; });
        fields.push_back(existing != m_fields.end() ? std::move(*existing)
                                                    : std::make_unique<TField>(*this, f.name, fieldTypeOf(f.type)));
    }
    // Old fields the packet does not name are destroyed here, together with any TField pointer
    // handed out for them.
    m_fields = std::move(fields);
    m_records.clear();
    for (const QVector<Variant> &row : packet.rows)
        m_records.append({m_nextId++, row});
    // Must come before First, which raises in any state but browse.
    m_state = State::dsBrowse;
    sortByIndex();
    First();
}

void TClientDataSet::sortByIndex()
{
    if (m_indexName.isEmpty())
        return;
    // An index naming a missing field raises here, at open, post or index change, not when it was
    // added.
    const QVector<int> columns = fieldIndexes(m_indexDefs.value(m_indexName.toCaseFolded()));
    // Stable, so records equal on every index column keep their earlier relative order; the first
    // column that differs decides.
    std::stable_sort(m_records.begin(), m_records.end(), [&](const Record &a, const Record &b) {
        for (int c : columns) {
            if (const int order = compareValues(a.values[c], b.values[c]))
                return order < 0;
        }
        return false;
    });
}

void TClientDataSet::moveTo(quint64 recordId)
{
    const auto it = std::find_if(m_records.cbegin(), m_records.cend(), [&](const Record &r) { return r.id == recordId; });
    // An id no record has puts the cursor at 0; Eof is set only when there are no records.
    m_cursor = it == m_records.cend() ? 0 : int(it - m_records.cbegin());
    m_eof = m_records.isEmpty();
}

void TClientDataSet::First()
{
    requireBrowsing("move");
    m_cursor = 0;
    m_eof = m_records.isEmpty();
}

void TClientDataSet::Last()
{
    requireBrowsing("move");
    m_cursor = std::max(0, int(m_records.size()) - 1);
    m_eof = true;
}

void TClientDataSet::Next()
{
    requireBrowsing("move");
    // On the last record Next stays put and only sets Eof.
    if (m_cursor + 1 < m_records.size())
        ++m_cursor;
    else
        m_eof = true;
}

void TClientDataSet::Prior()
{
    requireBrowsing("move");
    // Eof is cleared even on the first record, where the cursor does not move.
    m_eof = false;
    if (m_cursor > 0)
        --m_cursor;
}

QList<TField *> TClientDataSet::Fields() const
{
    QList<TField *> fields;
    for (const auto &f : m_fields)
        fields.append(f.get());
    return fields;
}

int TClientDataSet::fieldIndex(const QString &name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Case-insensitive and the first match wins, so a later field with the same name cannot be
        // reached by name.
        if (m_fields[i]->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVector<int> TClientDataSet::fieldIndexes(const QString &fields) const
{
    QVector<int> columns;
    // "Name; City;" gives two columns: empty parts are skipped and names trimmed; any unknown name
    // raises.
    for (const QString &name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int c = fieldIndex(name.trimmed());
        if (c < 0)
            raise(QStringLiteral("there is no field \"%1\"").arg(name.trimmed()));
        columns.append(c);
    }
    return columns;
}

TField *TClientDataSet::FindField(const QString &name) const
{
    const int c = fieldIndex(name);
    return c < 0 ? nullptr : m_fields[size_t(c)].get();
}

TField *TClientDataSet::FieldByName(const QString &name) const
{
    TField *field = FindField(name);
    if (!field)
        raise(QStringLiteral("there is no field \"%1\"").arg(name));
    return field;
}

bool TClientDataSet::moveToMatch(const QVector<int> &columns, const VariantList &values)
{
    requireBrowsing("search");
    // Fewer values than columns match on the leading columns only; an empty list matches the first
    // record, if there is one.
    if (values.size() > columns.size())
        raise(QStringLiteral("%1 key values for %2 fields").arg(values.size()).arg(columns.size()));
    // Scans in current order, so with an index set the first match is the first in index order;
    // without a match cursor and Eof stay as they were.
    for (int r = 0; r < m_records.size(); ++r) {
        bool match = true;
        for (int k = 0; k < values.size() && match; ++k)
            match = sameValue(m_records[r].values[columns[k]], values[k]);
        if (match) {
            m_cursor = r;
            m_eof = false;
            return true;
        }
    }
    return false;
}

bool TClientDataSet::FindKey(const VariantList &values)
{
    if (m_indexName.isEmpty())
        raise(QStringLiteral("FindKey needs an index"));
    return moveToMatch(fieldIndexes(m_indexDefs.value(m_indexName.toCaseFolded())), values);
}

bool TClientDataSet::Locate(const QString &fields, const VariantList &values)
{
    return moveToMatch(fieldIndexes(fields), values);
}

void TClientDataSet::Edit()
{
    requireBrowsing("edit");
    if (m_records.isEmpty())
        raise(QStringLiteral("there is no record to edit"));
    m_buffer = m_records[m_cursor];
    m_state = State::dsEdit;
}

void TClientDataSet::Append()
{
    requireBrowsing("append");
    // The id is taken now, so a cancelled append still uses one up; each value starts as an empty
    // Variant.
    m_buffer = {m_nextId++, QVector<Variant>(qsizetype(m_fields.size()))};
    m_state = State::dsInsert;
}

void TClientDataSet::Post()
{
    if (m_state == State::dsEdit)
        m_records[m_cursor] = m_buffer;
    else if (m_state == State::dsInsert)
        m_records.append(m_buffer);
    else
        raise(QStringLiteral("there is nothing to post"));
    m_state = State::dsBrowse;
    // After re-sorting, the cursor follows the posted record by its id, wherever the sort put it.
    sortByIndex();
    moveTo(m_buffer.id);
}

void TClientDataSet::Cancel()
{
    if (m_state == State::dsEdit || m_state == State::dsInsert)
        m_state = State::dsBrowse;
}

void TClientDataSet::Delete()
{
    requireBrowsing("delete");
    if (m_records.isEmpty())
        raise(QStringLiteral("there is no record to delete"));
    m_records.removeAt(m_cursor);
    // The cursor keeps its position unless it was on the last record; with three records and the
    // cursor at 2, deleting leaves two and the cursor at 1.
    m_cursor = std::min(m_cursor, std::max(0, int(m_records.size()) - 1));
    m_eof = m_records.isEmpty();
}

Variant TClientDataSet::fieldValue(const QString &name) const
{
    requireActive("read a field");
    const int c = fieldIndex(name);
    if (c < 0)
        raise(QStringLiteral("there is no field \"%1\"").arg(name));
    // While editing or inserting, reads see the buffer, so a value set but not posted already
    // shows.
    if (m_state == State::dsEdit || m_state == State::dsInsert)
        return m_buffer.values[c];
    return m_records.isEmpty() ? Variant() : m_records[m_cursor].values[c];
}

void TClientDataSet::setFieldValue(const QString &name, const Variant &value)
{
    if (m_state != State::dsEdit && m_state != State::dsInsert)
        raise(QStringLiteral("field \"%1\" can be set only while editing or inserting").arg(name));
    const int c = fieldIndex(name);
    if (c < 0)
        raise(QStringLiteral("there is no field \"%1\"").arg(name));
    m_buffer.values[c] = value;
}

} // namespace ravlinc
