/*
 * Writes log entries to a file as compact JSON, one object a line; before a successful open,
 * writes are dropped.
 */
#include "host/SessionLog.h"

#include <QJsonDocument>

namespace ravlinc::host {

bool SessionLog::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return true;
    *error = QStringLiteral("cannot write the log %1: %2").arg(path, m_file.errorString());
    return false;
}

void SessionLog::write(const QJsonObject &entry)
{
    if (!m_file.isOpen())
        return;
    m_file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
    // Flushed per entry so the file holds every line written so far.
    m_file.flush();
}

} // namespace ravlinc::host
