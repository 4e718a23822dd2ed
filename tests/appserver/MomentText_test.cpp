#include "outside/reportcounter/MomentText.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace ravlinc::reportcounter;

TEST(MomentText, WritesSortableTextsOfMomentsInTheYearsOneTo9999)
{
    const struct {
        double days;
        const char *text;
    } cases[] = {
        {0, "1899-12-30 00:00:00.000"},
        {45000.75 + 0.5 / 86400, "2023-03-15 18:00:00.500"},
        {-693593, "0001-01-01 00:00:00.000"},
        {2958465.5, "9999-12-31 12:00:00.000"},
        {2958466, ""},
        {1e300, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(momentText(c.days), QString::fromLatin1(c.text)) << c.days;
}

TEST(MomentText, NowIsTheLocalClockInTheSameForm)
{
    const QDateTime before = QDateTime::currentDateTime();
    const QString now = nowText();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$").match(now).hasMatch()) << now.toStdString();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    EXPECT_LE(before.toString(format), now);
    EXPECT_GE(after.toString(format), now);
}
