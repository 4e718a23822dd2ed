#pragma once
// One text in the host's three languages.

#include "HostLanguage.h"

#include <QString>

namespace ravlinc::workcenter {

struct LocalText {
    const char *simplified;
    const char *traditional;
    const char *english;

    QString in(HostLanguage language) const;
};

} // namespace ravlinc::workcenter
