#pragma once
// The in-memory client data set the windows read a provider's rows with: fields with
// display labels and text handlers, records with a cursor, named indexes with FindKey, and
// local edits (Edit, Append, Post, Cancel, Delete) that never go back to the server.
// Filled on Open from the provider ProviderName of the RemoteServer's application server.

#include "TField.h"
#include "TSocketConnection.h"

#include "platform/wire/DataPacket.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

namespace ravlinc {

class TClientDataSet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ProviderName READ ProviderName WRITE SetProviderName)
    Q_PROPERTY(QString IndexName READ IndexName WRITE SetIndexName)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
public:
    enum class State { dsInactive, dsBrowse, dsEdit, dsInsert };

    explicit TClientDataSet(QObject *owner = nullptr);
    ~TClientDataSet() override;

    TSocketConnection *RemoteServer() const { return m_remoteServer; }
    void SetRemoteServer(TSocketConnection *connection) { m_remoteServer = connection; }
    QString ProviderName() const { return m_providerName; }
    void SetProviderName(const QString &name) { m_providerName = name; }

    // IndexDefs.Add: an index on fields separated by ";".
    void AddIndexDef(const QString &name, const QString &fields);
    QString IndexName() const { return m_indexName; }
    // Raises EDatabaseError for an index that was not defined.
    void SetIndexName(const QString &name);

    bool Active() const { return m_state != State::dsInactive; }
    void SetActive(bool active);
    // Fetches the provider's rows; raises when there is no server or the call fails.
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    // Opens on the given rows instead of fetching them.
    void OpenWith(const wire::DataPacket &packet);
    State state() const { return m_state; }

    int RecordCount() const { return int(m_records.size()); }
    // 1-based; 0 when there is no record.
    int RecNo() const { return m_records.isEmpty() ? 0 : m_cursor + 1; }
    bool Eof() const { return m_eof; }
    void First();
    void Last();
    void Next();
    void Prior();

    QList<TField *> Fields() const;
    TField *FindField(const QString &name) const;
    // Raises EDatabaseError naming the field when there is none.
    TField *FieldByName(const QString &name) const;

    // Moves to the first record whose leading index fields equal `values`.
    bool FindKey(const VariantList &values);
    // Moves to the first record whose fields (separated by ";") equal `values`.
    bool Locate(const QString &fields, const VariantList &values);

    void Edit();
    void Append();
    void Post();
    void Cancel();
    void Delete();

    // The current record's value of a field (the edit buffer while editing), for TField.
    Variant fieldValue(const QString &name) const;
    void setFieldValue(const QString &name, const Variant &value);

private:
    struct Record {
        quint64 id = 0;
        QVector<Variant> values;
    };

    int fieldIndex(const QString &name) const;
    QVector<int> fieldIndexes(const QString &fields) const;
    bool moveToMatch(const QVector<int> &columns, const VariantList &values);
    void sortByIndex();
    void moveTo(quint64 recordId);
    void requireActive(const char *what) const;
    void requireBrowsing(const char *what) const;
    [[noreturn]] void raise(const QString &reason) const;

    QPointer<TSocketConnection> m_remoteServer;
    QString m_providerName;
    QHash<QString, QString> m_indexDefs;  // case-folded name -> fields
    QString m_indexName;
    std::vector<std::unique_ptr<TField>> m_fields;
    QVector<Record> m_records;
    Record m_buffer;
    quint64 m_nextId = 1;
    int m_cursor = 0;
    bool m_eof = true;
    State m_state = State::dsInactive;
};

} // namespace ravlinc
