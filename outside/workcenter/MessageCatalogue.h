#pragma once
// The host's message catalogue: templates by type letter and six-digit number, with "%s"
// places only, never more of them than the windows pass arguments.

#include "HostLanguage.h"

#include <QString>

namespace ravlinc::workcenter {

// Type letters compare without regard to case; the number may carry a leading "-" (a
// record-only reference) and fewer than six digits. An unknown message answers a text that
// names it, never an error.
QString messageTemplate(const QString &type, const QString &number, HostLanguage language);

// Whether the catalogue holds the message.
bool hasMessage(const QString &type, const QString &number);

// The most arguments any window passes with the message (the catalogue's "%s" budget).
int messageArgumentLimit(const QString &type, const QString &number);

} // namespace ravlinc::workcenter
