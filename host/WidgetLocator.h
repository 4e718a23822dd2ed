#pragma once
// Finds what a script step names: the active window (a modal window of the host or the
// plug-in, else the plug-in's window) and a control in it by name, "owner.child" for a child
// of a composite control, or an item of the open popup menu. Names compare without regard
// to case.

#include <QPointer>
#include <QString>
#include <QWidget>

class QTabWidget;

namespace ravlinc::host {

class WidgetLocator {
public:
    void setPluginWindow(QWidget *window) { m_pluginWindow = window; }
    QWidget *pluginWindow() const { return m_pluginWindow; }

    // The window steps act on; nullptr when none is open.
    QWidget *activeWindow() const;
    // A control or menu item of the active window; nullptr with the reason when there is none.
    QObject *find(const QString &path, QString *error) const;

    // The class a component reports: the name without a C++ namespace ("TEdit").
    static QString className(const QObject *object);
    // The tab widget whose page this is, with the page's index; nullptr for any other widget.
    static QTabWidget *tabWidgetOfPage(const QWidget *page, int *index);

private:
    QPointer<QWidget> m_pluginWindow;
};

} // namespace ravlinc::host
