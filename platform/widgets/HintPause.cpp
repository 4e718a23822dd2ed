/*
 * An application-wide event filter replaces Qt's tooltip timing for widgets inside TForm windows.
 * It swallows ToolTip events, starts a single-shot timer on Enter, and stops the timer and hides
 * the tooltip on Leave or a mouse press. When the timer fires, the entered widget's tooltip shows
 * only if the mouse is still over it.
 */
#include "platform/widgets/HintPause.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/PlatformSettings.h"

#include <QApplication>
#include <QCursor>
#include <QToolTip>

namespace ravlinc {

void HintPause::install()
{
    static HintPause *hook = nullptr;
    // The static pointer turns later calls into no-ops; parenting the hook to qApp ties its life
    // to the application's.
    if (hook || !qApp)
        return;
    hook = new HintPause;
    hook->setParent(qApp);
    qApp->installEventFilter(hook);
}

HintPause::HintPause()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HintPause::showHint);
}

bool HintPause::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ToolTip && type != QEvent::Enter && type != QEvent::Leave && type != QEvent::MouseButtonPress)
        return false;
    auto *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
    if (!widget || !dynamic_cast<TForm *>(widget->window()))
        return false;
    if (type == QEvent::ToolTip)
        return true;  // shown by the timer instead
    if (type == QEvent::Enter) {
        m_widget = widget;
        m_timer.start(PlatformSettings::hintPause());
        return false;
    }
    m_timer.stop();
    QToolTip::hideText();
    return false;
}

void HintPause::showHint()
{
    if (m_widget && !m_widget->toolTip().isEmpty() && m_widget->underMouse())
        QToolTip::showText(QCursor::pos(), m_widget->toolTip(), m_widget);
}

} // namespace ravlinc
