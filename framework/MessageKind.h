#pragma once
// How a message of each type letter is shown: the dialog kind and the buttons it offers.

#include "platform/widgets/MessageDialog.h"

#include <QString>

namespace ravlinc {

struct MessageKind {
    TMsgDlgType dialogType;
    TMsgDlgButtons buttons;

    // "C", "D", "E", "I", "Q", "W"; any other letter is a custom dialog with OK.
    static MessageKind of(const QString &type);
};

} // namespace ravlinc
