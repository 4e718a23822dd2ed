#pragma once
// A bound on what one statement may cost on a shared connection, for statements written by
// hand: the virtual machine is interrupted past a number of steps (a join of many tables would
// otherwise run for hours) and no text or blob may grow past a size. Both hold for the life of
// this object; the connection's own settings come back after it.

struct sqlite3;

namespace ravlinc::workcenter {

class SqliteWorkBudget {
public:
    SqliteWorkBudget(sqlite3 *db, long long steps, int largestValue);
    ~SqliteWorkBudget();
    SqliteWorkBudget(const SqliteWorkBudget &) = delete;
    SqliteWorkBudget &operator=(const SqliteWorkBudget &) = delete;

    // Whether the statement was stopped for going past its steps.
    bool spent() const { return m_ticksLeft < 0; }

private:
    static int tick(void *self);

    sqlite3 *m_db;
    long long m_ticksLeft;
    int m_previousLength;
};

} // namespace ravlinc::workcenter
