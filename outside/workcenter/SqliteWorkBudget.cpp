/*
 * Sets a progress handler and a length limit on the connection for this object's lifetime, and
 * undoes both on destruction.
 */
#include "SqliteWorkBudget.h"

#include <sqlite3.h>

namespace ravlinc::workcenter {

namespace {

// Steps of the virtual machine between two looks at the budget.
constexpr int kStepsPerTick = 1000;

} // namespace

SqliteWorkBudget::SqliteWorkBudget(sqlite3 *db, long long steps, int largestValue)
    : m_db(db), m_ticksLeft(steps / kStepsPerTick), m_previousLength(sqlite3_limit(db, SQLITE_LIMIT_LENGTH, largestValue))
{
    sqlite3_progress_handler(m_db, kStepsPerTick, &SqliteWorkBudget::tick, this);
}

SqliteWorkBudget::~SqliteWorkBudget()
{
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, m_previousLength);
}

int SqliteWorkBudget::tick(void *self)
{
    auto *budget = static_cast<SqliteWorkBudget *>(self);
    // A nonzero return makes SQLite interrupt the statement; spent() reads the same negative
    // count.
    return --budget->m_ticksLeft < 0 ? 1 : 0;
}

} // namespace ravlinc::workcenter
