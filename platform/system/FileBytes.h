#pragma once
// A file's bytes, for files read again and again (profiles, the registry store, language
// files): a file once read is kept open, so that reading it again costs a look at its name and
// one read instead of opening, reading and closing it. A file replaced under its name (another
// file now) is opened afresh; one rewritten in place is read as it is now. Thread-safe.

#include <QByteArray>
#include <QString>

#include <optional>

namespace ravlinc {

// Nothing when there is no readable regular file of that name.
std::optional<QByteArray> readFileBytes(const QString &path);

} // namespace ravlinc
