#pragma once
// A list of texts as the original publishes it (Items, Lines): its own storage, or a view on a
// control's items through a reader and a writer.

#include "platform/widgets/Persistent.h"

#include <QStringList>

namespace ravlinc {

class TStrings : public TPersistent {
    RAVLINC_CLASS
public:
    using Reader = std::function<QStringList()>;
    using Writer = std::function<void(const QStringList &)>;

    TStrings() = default;
    TStrings(Reader reader, Writer writer) : m_reader(std::move(reader)), m_writer(std::move(writer)) {}

    QStringList list() const { return m_reader ? m_reader() : m_own; }
    void setList(const QStringList &lines);

    int Count() const { return int(list().size()); }
    QString Strings(int index) const;
    void SetStrings(int index, const QString &text);
    int Add(const QString &text);
    void Insert(int index, const QString &text);
    void Delete(int index);
    void Clear() { setList({}); }
    int IndexOf(const QString &text) const;  // without regard to case, as the original

    // Lines joined by CR LF, with a final CR LF; assigning splits at CR LF, LF or CR.
    QString Text() const;
    void SetText(const QString &text);
    QString CommaText() const;
    void SetCommaText(const QString &text);

private:
    Reader m_reader;
    Writer m_writer;
    QStringList m_own;
};

} // namespace ravlinc
