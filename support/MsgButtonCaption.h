#pragma once

#include <QString>

namespace ravlinc {

// The caption of a standard message-dialog button ("Yes" -> "是(&Y)"); any other name, or any
// name in an edition whose message boxes keep the platform's captions, comes back unchanged.
QString MsgButtonCaption(const QString &buttonName);

} // namespace ravlinc
