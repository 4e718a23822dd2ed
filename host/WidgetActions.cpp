/*
 * Performs script actions through synthetic QTest key and mouse events, so controls react as they
 * would to a user. Shared helpers check the kind of target and that it is visible and enabled, and
 * fill in the error text when it is not. click splits into menu actions, tab pages and plain
 * widgets. chooseText finds the index and hands over to chooseIndex.
 */
#include "host/WidgetActions.h"

#include "host/WidgetLocator.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace ravlinc::host {

namespace {

QWidget *widgetOf(QObject *target, const char *action, QString *error)
{
    auto *widget = qobject_cast<QWidget *>(target);
    if (!widget)
        *error = QStringLiteral("\"%1\" is not a control to %2").arg(target->objectName(), QLatin1String(action));
    return widget;
}

bool clickTab(QTabWidget *tabs, int index, QString *error)
{
    QTabBar *bar = tabs->tabBar();
    // Clicking selects the page by its tab, and a hidden tab has no place to click.
    if (!bar->isTabVisible(index)) {
        *error = QStringLiteral("the tab of page %1 is hidden").arg(index);
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    return true;
}

bool checkUsable(QWidget *widget, QString *error)
{
    if (widget->isVisible() && widget->isEnabled())
        return true;
    *error = QStringLiteral("\"%1\" is %2").arg(widget->objectName(),
                                               widget->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
    return false;
}

QComboBox *comboOf(QObject *target, QString *error)
{
    auto *combo = qobject_cast<QComboBox *>(target);
    if (!combo)
        *error = QStringLiteral("\"%1\" is not a combo box").arg(target->objectName());
    return combo;
}

// The open menu showing the action, or nullptr.
QMenu *openMenuOf(QAction *action)
{
    for (QObject *shown : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(shown); menu && menu->isVisible())
            return menu;
    return nullptr;
}

bool clickMenuItem(QAction *action, QString *error)
{
    if (!action->isEnabled()) {
        *error = QStringLiteral("\"%1\" is disabled").arg(action->text());
        return false;
    }
    // An open menu gets a real click on the item's area, so it closes as it would for a user; an
    // action with no open menu is triggered directly.
    if (QMenu *menu = openMenuOf(action))
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    else
        action->trigger();
    return true;
}

} // namespace

bool WidgetActions::focus(QObject *target, QString *error)
{
    QWidget *widget = widgetOf(target, "focus", error);
    if (!widget || !checkUsable(widget, error))
        return false;
    // Activating the window lets the control become the application's focus widget, the one that
    // key steps send to.
    widget->window()->activateWindow();
    widget->setFocus(Qt::MouseFocusReason);
    return true;
}

bool WidgetActions::type(QWidget *into, const QString &text)
{
    QTest::keyClicks(into, text);
    return true;
}

bool WidgetActions::key(QWidget *window, const QString &sequence, QString *error)
{
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::PortableText);
    // An empty sequence, or one whose first key is Qt::Key_unknown, is taken as text that names no
    // key.
    if (keys.isEmpty() || keys[0] == QKeyCombination(Qt::Key_unknown)) {
        *error = QStringLiteral("\"%1\" is not a key").arg(sequence);
        return false;
    }
    QWidget *focused = QApplication::focusWidget();
    // Keys go to the focused control only when it lies in the given window, and otherwise to the
    // window itself, so a step never types into another window.
    QTest::keySequence(focused && focused->window() == window ? focused : window, keys);
    return true;
}

bool WidgetActions::click(QObject *target, QString *error)
{
    if (auto *action = qobject_cast<QAction *>(target))
        return clickMenuItem(action, error);
    QWidget *widget = widgetOf(target, "click", error);
    if (!widget)
        return false;
    int page = -1;
    // A tab page is reached through its tab before the usable check, since pages not shown are
    // hidden and would fail that check.
    if (QTabWidget *tabs = WidgetLocator::tabWidgetOfPage(widget, &page))
        return clickTab(tabs, page, error);
    if (!checkUsable(widget, error))
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

bool WidgetActions::chooseIndex(QObject *target, int index, QString *error)
{
    QComboBox *combo = comboOf(target, error);
    if (!combo || !checkUsable(combo, error))
        return false;
    // For example, with 3 items, index 3 fails with "has 3 items, no item 3".
    if (index >= combo->count()) {
        *error = QStringLiteral("\"%1\" has %2 items, no item %3").arg(combo->objectName()).arg(combo->count()).arg(index);
        return false;
    }
    // As a user does: open the list, move to the item, take it with Return.
    combo->setFocus(Qt::MouseFocusReason);
    // Opening the popup and pressing Return in its view makes the combo take the item as a user's
    // choice.
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
    return true;
}

bool WidgetActions::chooseText(QObject *target, const QString &text, QString *error)
{
    QComboBox *combo = comboOf(target, error);
    if (!combo)
        return false;
    // Qt::MatchFixedString matches the whole text without regard to case; chooseIndex then checks
    // that the box is usable.
    const int index = combo->findText(text, Qt::MatchFixedString);
    if (index < 0) {
        *error = QStringLiteral("\"%1\" has no item \"%2\"").arg(combo->objectName(), text);
        return false;
    }
    return chooseIndex(combo, index, error);
}

} // namespace ravlinc::host
