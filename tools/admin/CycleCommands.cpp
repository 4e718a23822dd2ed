// cycle first-run and dyndate: previews of a periodic schedule's first run and of the dynamic
// date rules, so that an administrator can check a job's dates before it runs.
#include "AdminCommand.h"

#include "support/CycleDate.h"
#include "support/DynamicDate.h"
#include "support/NumberText.h"

#include <ravlinc/Variant.h>

using namespace ravlinc;
using admin::intArgument;
using admin::UsageError;

namespace {

// Counts travel as texts, indexes as integers, as the option window builds them.
QString countText(const QString &word, const QString &name)
{
    // The number is validated and written back as text, so " 07 " travels as "7".
    return QString::number(intArgument(word, name));
}

Variant everyNDays(const QStringList &a)
{
    // Kind 0 carries only the day count, e.g. "day 3" becomes {0, "3"}.
    return Variant::list({0, countText(a[0], "N")});
}

Variant everyNWeeks(const QStringList &a)
{
    // Kind 1 pairs a count text with an integer weekday, e.g. "week 2 1" becomes {1, {"2", 1}}.
    return Variant::list({1, Variant::list({countText(a[0], "N"), intArgument(a[1], "WEEKDAY")})});
}

Variant monthDay(const QStringList &a)
{
    // Kind 2, subkind 0: every M months on day D, both as texts.
    return Variant::list({2, Variant::list({0, countText(a[0], "M"), countText(a[1], "D")})});
}

Variant monthWeekday(const QStringList &a)
{
    // Kind 2, subkind 1: every M months on an ordinal weekday, the ordinal and weekday as
    // integers.
    return Variant::list(
        {2, Variant::list({1, countText(a[0], "M"), intArgument(a[1], "ORDINAL"), intArgument(a[2], "WEEKDAY")})});
}

Variant everyNHours(const QStringList &a)
{
    // H is parsed as a decimal, so fractional hours such as 1.5 are accepted; kind 3 carries a
    // double.
    const std::optional<double> hours = parseDecimal(a[0]);
    if (!hours)
        throw UsageError(QStringLiteral("H must be a number, not \"%1\"").arg(a[0]));
    return Variant::list({3, *hours});
}

// A KIND word for cycle first-run, its usage words, the exact argument count after KIND and the
// builder of the definition list.
struct CycleKind {
    const char *name;
    const char *arguments;
    int argumentCount;
    Variant (*definition)(const QStringList &arguments);
};

constexpr CycleKind cycleKinds[] = {
    {"day", "N", 1, everyNDays},
    {"week", "N WEEKDAY", 2, everyNWeeks},
    {"month-day", "M D", 2, monthDay},
    {"month-weekday", "M ORDINAL WEEKDAY", 3, monthWeekday},
    {"hours", "H", 1, everyNHours},
};

// Built from cycleKinds, so the usage text always lists exactly the kinds firstRun accepts.
QString kindUsage()
{
    QStringList kinds;
    for (const CycleKind &kind : cycleKinds)
        kinds << QStringLiteral("%1 %2").arg(QLatin1String(kind.name), QLatin1String(kind.arguments));
    return QStringLiteral("usage: cycle first-run START KIND ARGS, KIND being %1 "
                          "(WEEKDAY 0 = Sunday .. 6 = Saturday; ORDINAL 0..3 = first..fourth, 4 = last)")
        .arg(kinds.join(QStringLiteral(" | ")));
}

QString firstRun(const QStringList &args)
{
    // The words after START and KIND, handed to the chosen kind's builder.
    const QStringList kindArguments = args.mid(2);
    for (const CycleKind &kind : cycleKinds) {
        if (args[1] != QLatin1String(kind.name))
            continue;
        // The registration only bounds the total at 3 to 5; the exact count is checked here, so
        // "week" needs 4 words in all.
        if (kindArguments.size() != kind.argumentCount)
            throw UsageError(kindUsage());
        // NextCycleDate gets START as typed and the definition list built for the kind.
        return NextCycleDate(args[0], kind.definition(kindArguments));
    }
    // Reached only when KIND names none of the table's kinds.
    throw UsageError(kindUsage());
}

QString dynamicDate(const QStringList &args)
{
    // BASE is passed as typed; the four numbers are converted in turn, each failure naming its
    // argument.
    return ResolveDynamicDate(args[0], intArgument(args[1], "COUNT"), intArgument(args[2], "UNIT"),
                              intArgument(args[3], "ANCHOR"), intArgument(args[4], "DAYS"));
}

// cycle first-run allows 3 to 5 words, leaving the exact check to firstRun; dyndate takes exactly
// 5.
const admin::AdminCommandRegistration registration{
    {{"cycle", "first-run"}, "START KIND ARGS",
     "first run date of a cycle (KIND: day, week, month-day, month-weekday, hours)", 3, 5, firstRun},
    {{"dyndate"}, "BASE COUNT UNIT ANCHOR DAYS",
     "a date rule on BASE (UNIT 0 week, 1 month; ANCHOR 0 plus/minus, 1 first, 2 last day)", 5, 5, dynamicDate},
};

} // namespace
