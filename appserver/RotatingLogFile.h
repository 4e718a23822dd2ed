#pragma once
// A log file that never grows past its bound: when the next lines would take it over, it is
// renamed to FILE.1 (replacing the one before) and a new FILE begins. Lines are never split
// between the two.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ravlinc::appserver {

class RotatingLogFile {
public:
    RotatingLogFile(QString path, qint64 maxBytes);

    // Opens for appending; false with the reason.
    bool open(QString *error);
    // Whole lines; false when they could not be written.
    bool write(const QByteArray &lines);

private:
    bool rotate();

    QString m_path;
    qint64 m_maxBytes;
    QFile m_file;
};

} // namespace ravlinc::appserver
