#pragma once
// The commands of ravlinc-appserver. Each answers the process exit code: 0 success,
// 1 an error answer or a failed command, 2 a usage or connection error.

#include "CommandLine.h"

namespace ravlinc::appserver {

int serve(const CommandLine &line);
int listJobs(const CommandLine &line);
int showJob(const CommandLine &line);
int listSchemes(const CommandLine &line);
int callOnce(const CommandLine &line);

inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Prints "ravlinc-appserver: text" on standard error and answers `code`.
int fail(int code, const QString &text);

} // namespace ravlinc::appserver
