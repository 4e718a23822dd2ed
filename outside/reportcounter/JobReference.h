#pragma once
// Job references: eight characters of [A-Z0-9] drawn at random. The plug-in builds the job
// number from the first eight characters and puts the reference into a web address.

#include <QString>

namespace ravlinc::reportcounter {

inline constexpr int kJobReferenceLength = 8;

QString newJobReference();

} // namespace ravlinc::reportcounter
