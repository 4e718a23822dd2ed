/*
 * Sets QT_QPA_PLATFORM to offscreen only when the environment names no X11 or Wayland display and
 * no platform.
 */
#include "platform/system/OffscreenWithoutDisplay.h"

#include <QByteArray>
#include <QtGlobal>

namespace ravlinc {

void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

} // namespace ravlinc
