#pragma once
// The user-defined condition sets of the 7.2 edition, kept per (company, owner, code, program)
// with a name, a shared flag and the value array. The answers are the counted arrays the
// windows read: item 0 the count n, items 1..n the rows.

#include "CompanyDatabase.h"

namespace ravlinc::workcenter {

class UserDefOptions {
public:
    explicit UserDefOptions(CompanyDatabase &database) : m_database(database) {}

    // ("1", company, user, program): the user's own sets and the shared ones of others, each
    // (code, name, shared flag, owner). ("2", company, owner, program, code): the set's entries.
    Variant get(const Variant &parameters) const;
    // (company, user, code, name, program, value array, shared flag); a set of the same code
    // is replaced.
    Variant insert(const Variant &parameters);
    // (company, owner, code, program).
    Variant remove(const Variant &parameters);

private:
    Variant listSets(const Variant &parameters) const;
    Variant setEntries(const Variant &parameters) const;

    CompanyDatabase &m_database;
};

} // namespace ravlinc::workcenter
