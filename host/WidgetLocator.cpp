/*
 * Resolves step names to objects. An item of the open popup menu is tried first, matched against
 * the whole path. Otherwise the path is split on dots and searched from the active window, each
 * part looked for below the object the part before it found.
 */
#include "host/WidgetLocator.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>

namespace ravlinc::host {

namespace {

// The first object below root, nearest first, with the name.
QObject *descendantNamed(QObject *root, const QString &name)
{
    // Breadth-first, one level of children at a time, so a shallower match wins over a deeper one.
    QList<QObject *> level = root->children();
    while (!level.isEmpty()) {
        QList<QObject *> next;
        for (QObject *child : level) {
            if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return child;
            next += child->children();
        }
        level = next;
    }
    return nullptr;
}

// An item of the open popup menu, by its component's name (the menu item owns its action).
QAction *openMenuItem(const QString &name)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        // An action without a name is matched by its parent's name.
        const QObject *item = action->objectName().isEmpty() ? action->parent() : action;
        if (item && item->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

} // namespace

QWidget *WidgetLocator::activeWindow() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_pluginWindow;
}

QObject *WidgetLocator::find(const QString &path, QString *error) const
{
    if (QAction *item = openMenuItem(path))
        return item;
    QWidget *window = activeWindow();
    if (!window) {
        *error = QStringLiteral("no window is open to find \"%1\" in").arg(path);
        return nullptr;
    }
    QObject *found = window;
    for (const QString &part : path.split(QLatin1Char('.'))) {
        // A first part naming the window itself is skipped, so "Form.Edit1" and "Edit1" find the
        // same control.
        const bool isWindowItself = found == window && window->objectName().compare(part, Qt::CaseInsensitive) == 0;
        if (!isWindowItself)
            found = descendantNamed(found, part);
        if (!found) {
            *error = QStringLiteral("no control \"%1\" in window \"%2\"").arg(path, window->objectName());
            return nullptr;
        }
    }
    return found;
}

QString WidgetLocator::className(const QObject *object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // For example, "ravlinc::TEdit" gives "TEdit"; a name without a colon gives -1 + 1 = 0 and
    // stays whole.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QTabWidget *WidgetLocator::tabWidgetOfPage(const QWidget *page, int *index)
{
    // Relies on QTabWidget holding its pages in a QStackedWidget child.
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (tabs)
        *index = tabs->indexOf(const_cast<QWidget *>(page));
    return tabs;
}

} // namespace ravlinc::host
