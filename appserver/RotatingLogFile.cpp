/*
 * Appends to the file; when a write would take it past the bound, the file is moved to PATH.1 and
 * a new one is truncated before the lines go in. Each write is flushed at once.
 */
#include "RotatingLogFile.h"

#include <utility>

namespace ravlinc::appserver {

RotatingLogFile::RotatingLogFile(QString path, qint64 maxBytes) : m_path(std::move(path)), m_maxBytes(maxBytes), m_file(m_path) {}

bool RotatingLogFile::open(QString *error)
{
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    *error = QStringLiteral("cannot open the log %1: %2").arg(m_path, m_file.errorString());
    return false;
}

bool RotatingLogFile::rotate()
{
    m_file.close();
    const QString previous = m_path + QStringLiteral(".1");
    // QFile::rename does not replace an existing file, so the old one goes first; failures of both
    // are ignored, and only the reopen decides the result.
    QFile::remove(previous);
    QFile::rename(m_path, previous);
    m_file.setFileName(m_path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool RotatingLogFile::write(const QByteArray &lines)
{
    // A file that holds nothing yet takes the lines whatever their size: rotating would not help.
    if (m_file.size() > 0 && m_file.size() + lines.size() > m_maxBytes && !rotate())
        return false;
    return m_file.write(lines) == lines.size() && m_file.flush();
}

} // namespace ravlinc::appserver
