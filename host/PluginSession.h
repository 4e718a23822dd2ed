#pragma once
// One plug-in driven through the controller protocol as a host does: loaded by path, a
// controller from GetController, the host object and the notification callback stored, Open
// with the parameter array, the window shown, and what the controller reports at the end.

#include "host/SessionLog.h"

#include <ravlinc/Controller.h>

#include <QJsonObject>
#include <QObject>
#include <QVector>

#include <memory>

class QWidget;

namespace ravlinc {
class Library;
}

namespace ravlinc::host {

class PluginSession : public QObject {
    Q_OBJECT
public:
    explicit PluginSession(SessionLog &log, QObject *parent = nullptr);
    ~PluginSession() override;

    // False with the reason (naming the path) when the module does not load, has no
    // GetController or GetController raises.
    bool load(const QString &path, QString *error);
    void setHostServices(const Variant &host);

    // Calls Open; true when it answered 0.
    bool open(const Variant &params);
    bool windowOpen() const;
    // The plug-in's window, or nullptr.
    QWidget *window() const;
    void show();
    // CloseWindow, as the host.
    void closeByHost();

    // Open, ExitCode, ExitData, Notifications, ClosedBy.
    QJsonObject result() const;

    // The parameter array from its fields: the fourth (the window handle) as an integer.
    static Variant parameterArray(const QStringList &fields);

signals:
    void notified(int code);
    // The window is gone (notification 304), delivered from the event loop.
    void closed();

private:
    static void onNotify(void *data, std::int32_t code, TDLLBaseController *sender);

    SessionLog &m_log;
    Library *m_library = nullptr;
    std::unique_ptr<TDLLBaseController> m_controller;
    QJsonValue m_openResult;
    QVector<int> m_codes;
    QString m_closedBy;
};

} // namespace ravlinc::host
