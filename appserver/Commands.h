#pragma once
// The commands of ravlinc-appserver. Each answers the process exit code: 0 success,
// 1 an error answer or a failed command, 2 a usage or connection error.

#include "HostPort.h"

#include "platform/system/CommandTable.h"

namespace ravlinc::appserver {

int serve(const CommandArguments &line);
int listJobs(const CommandArguments &line);
int showJob(const CommandArguments &line);
int listSchemes(const CommandArguments &line);
int callOnce(const CommandArguments &line);

inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Prints "ravlinc-appserver: text" on standard error and answers `code`.
int fail(int code, const QString &text);

} // namespace ravlinc::appserver
