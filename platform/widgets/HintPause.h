#pragma once
// Hints of the plug-in's windows show after the plug-in's own hint pause (PlatformSettings),
// whatever the host's tooltip delay is.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ravlinc {

class HintPause : public QObject {
    Q_OBJECT
public:
    // Installs the hook once per application.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HintPause();
    void showHint();

    QTimer m_timer;
    QPointer<QWidget> m_widget;
};

} // namespace ravlinc
