// ravlinc-bench NAME: runs one benchmark and prints "NAME ratio R target T" as its last line.
#include "Benchmark.h"

#include "platform/system/CommandTable.h"
#include "platform/system/OffscreenWithoutDisplay.h"

#include <QApplication>

#include <cstdio>
#include <exception>

namespace ravlinc::bench {

static QList<Benchmark> &table()
{
    static QList<Benchmark> list;
    return list;
}

BenchmarkRegistration::BenchmarkRegistration(Benchmark benchmark)
{
    table().append(std::move(benchmark));
}

const QList<Benchmark> &benchmarks()
{
    return table();
}

} // namespace ravlinc::bench

using namespace ravlinc;
using namespace ravlinc::bench;

namespace {

const QString kProgram = QStringLiteral("ravlinc-bench");

// A run that raised or did not do the work it measures has no ratio.
int runBenchmark(const Benchmark &benchmark)
{
    BenchResult r;
    try {
        r = benchmark.run();
    } catch (const std::exception &raised) {
        return failCommand(kProgram, 1, QStringLiteral("%1 failed: %2; no ratio").arg(benchmark.name, QString::fromUtf8(raised.what())));
    }
    if (!r.note.isEmpty())
        std::printf("%s\n", qPrintable(r.note));
    if (!r.valid)
        return failCommand(kProgram, 1, QStringLiteral("%1 failed its check; no ratio").arg(benchmark.name));
    std::printf("%s ratio %.3f target %g\n", qPrintable(benchmark.name), r.ratio, r.target);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    // As in the service: Qt's own event dispatcher, which does not wake itself up each time a
    // socket notifier is switched. Both sides of every benchmark run under it.
    qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    QList<Command> commands;
    for (const Benchmark &b : benchmarks())
        commands << Command{{b.name}, {}, b.summary, 0, 0, {}, false, {}, [&b](const CommandArguments &) { return runBenchmark(b); }};
    const CommandTable table(kProgram, QStringLiteral("Benchmarks, each measured against its baseline in the same run."),
                             commands);
    return table.run(app.arguments().mid(1));
}
