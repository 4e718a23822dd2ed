#pragma once
// Job references: eight characters of [0-9A-Z]. The plug-in builds the job number from the
// first eight characters and puts the reference into a web address.
//
// A process draws its references in rising order, each a random step above the last and never
// below a count that rises with the clock. New keys then land at the end of the reference
// index, so a commit of many jobs writes a page or two of it, where keys drawn anywhere in the
// range wrote a page per job. Two processes, or a restart behind references drawn ahead of the
// clock, can still draw one twice: the store refuses the second and the caller draws again.

#include <QString>

namespace ravlinc::reportcounter {

inline constexpr int kJobReferenceLength = 8;

QString newJobReference();

} // namespace ravlinc::reportcounter
