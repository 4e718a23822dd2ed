#pragma once
// SIGTERM and SIGINT turned into a Qt signal on the event loop (the handler only writes a
// byte to a pipe).

#include <QObject>

class QSocketNotifier;

namespace ravlinc::appserver {

class ShutdownSignal : public QObject {
    Q_OBJECT
public:
    ShutdownSignal();
    ~ShutdownSignal() override;

signals:
    void requested();

private:
    static void handle(int signal);
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace ravlinc::appserver
