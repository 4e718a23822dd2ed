#pragma once
// The last calls a window made on the host's lookup window, validation service and message
// catalogue, each as "name-number", for the information a support person asks for.

#include <QString>

namespace ravlinc {

struct LastCalls {
    QString lookup;      // table-query of the last lookup window
    QString validation;  // table-query number of the last record check
    QString message;     // type-number of the last message lookup

    static QString pair(const QString &name, const QString &number);
    // The information text, with the company database's version first.
    QString describe(const QString &databaseVersion) const;
};

} // namespace ravlinc
