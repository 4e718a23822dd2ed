#pragma once
// The --log file: one JSON object a line for every notification, host-service call and
// message dialog of the session. Without a file nothing is written.

#include <QFile>
#include <QJsonObject>

namespace ravlinc::host {

class SessionLog {
public:
    // False with the reason when the file cannot be written.
    bool open(const QString &path, QString *error);
    bool isOpen() const { return m_file.isOpen(); }
    void write(const QJsonObject &entry);

private:
    QFile m_file;
};

} // namespace ravlinc::host
