/*
 * Builds the CREATE statements for the job table, the jobs' status history, users' rights and the
 * saved condition schemes. The SQL text is fixed except for the binary column type, which varies
 * by database.
 */
#include "Schema.h"

namespace ravlinc::reportcounter {

// Returns four statements in a fixed order. Each uses IF NOT EXISTS, so running them at every open
// leaves existing tables and rows untouched.
QStringList schemaStatements(const QString &blobType)
{
    // Only the first statement has the %1 placeholder, filled in by RECORD, SCHEDULE and
    // DATE_RULES. With blobType "BYTEA", for example, RECORD becomes "RECORD BYTEA NOT NULL".
    // Times are stored as VARCHAR(23) text, and CONSAVE's CREATE_DATE is VARCHAR(8), which matches
    // the eight-digit form SchemeTable checks. The composite primary keys make a job's status rows
    // unique per SEQ, rights unique per user and program, and schemes unique per name, owner and
    // program.
    return {
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS RC_JOB ("
            " JOB_REF VARCHAR(16) NOT NULL PRIMARY KEY,"
            " RECEIVED VARCHAR(23) NOT NULL,"
            " VIA VARCHAR(16) NOT NULL,"
            " COMPUTER VARCHAR(64) NOT NULL,"
            " PROGRAMME VARCHAR(32) NOT NULL,"
            " HEADER_SIZE INTEGER NOT NULL,"
            " CONDITION_COUNT INTEGER NOT NULL,"
            " COMPANY VARCHAR(64) NOT NULL,"
            " USER_ID VARCHAR(64) NOT NULL,"
            " DBNAME VARCHAR(64) NOT NULL,"
            " SUBMITTED VARCHAR(23) NOT NULL,"
            " SERVER_CLASS VARCHAR(128) NOT NULL,"
            " JOB_KIND VARCHAR(8) NOT NULL,"
            " PERIODIC INTEGER NOT NULL,"
            " GEN_MODE INTEGER NOT NULL,"
            " RUN_AT VARCHAR(23) NOT NULL,"
            " NOTIFY TEXT NOT NULL,"
            " ALARM INTEGER,"
            " STATUS VARCHAR(16) NOT NULL,"
            " RECORD %1 NOT NULL,"
            " SCHEDULE %1,"
            " DATE_RULES %1)").arg(blobType),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS RC_JOB_STATUS ("
            " JOB_REF VARCHAR(16) NOT NULL,"
            " SEQ INTEGER NOT NULL,"
            " MOMENT VARCHAR(23) NOT NULL,"
            " MESSAGE TEXT NOT NULL,"
            " PRIMARY KEY (JOB_REF, SEQ))"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS RC_POWER ("
            " USER_ID VARCHAR(64) NOT NULL,"
            " PROGRAMME VARCHAR(32) NOT NULL,"
            " USER_LEVEL VARCHAR(16) NOT NULL,"
            " RIGHTS VARCHAR(16) NOT NULL,"
            " KEY_KIND VARCHAR(32) NOT NULL,"
            " KEY_LIST TEXT NOT NULL,"
            " PRIMARY KEY (USER_ID, PROGRAMME))"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS CONSAVE ("
            " NCONDITION VARCHAR(40) NOT NULL,"
            " CREATOR VARCHAR(64) NOT NULL,"
            " PROGRAMME VARCHAR(32) NOT NULL,"
            " SCONDITION TEXT NOT NULL,"
            " VCONDITION TEXT NOT NULL,"
            " CREATE_DATE VARCHAR(8) NOT NULL,"
            " PRIMARY KEY (NCONDITION, CREATOR, PROGRAMME))"),
    };
}

} // namespace ravlinc::reportcounter
