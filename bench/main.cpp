// ravlinc-bench NAME: runs one benchmark and prints "NAME ratio R target T" as its last line.
#include "Benchmark.h"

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

using namespace ravlinc::bench;

static void printHelp()
{
    std::printf("Usage: ravlinc-bench NAME\n\nBenchmarks:\n");
    for (const Benchmark &b : benchmarks())
        std::printf("  %-24s %s\n", qPrintable(b.name), qPrintable(b.summary));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As in the service: Qt's own event dispatcher, which does not wake itself up each time a
    // socket notifier is switched. Both sides of every benchmark run under it.
    qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        printHelp();
        return args.size() == 1 && (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) ? 0 : 2;
    }
    for (const Benchmark &b : benchmarks()) {
        if (b.name != args.first())
            continue;
        BenchResult r;
        try {
            r = b.run();
        } catch (const std::exception &raised) {
            std::fprintf(stderr, "ravlinc-bench: %s failed: %s; no ratio\n", qPrintable(b.name), raised.what());
            return 1;
        }
        if (!r.note.isEmpty())
            std::printf("%s\n", qPrintable(r.note));
        // A run that did not do the work it measures has no ratio.
        if (!r.valid) {
            std::fprintf(stderr, "ravlinc-bench: %s failed its check; no ratio\n", qPrintable(b.name));
            return 1;
        }
        std::printf("%s ratio %.3f target %g\n", qPrintable(b.name), r.ratio, r.target);
        return 0;
    }
    std::fprintf(stderr, "ravlinc-bench: no benchmark named \"%s\"\n", qPrintable(args.first()));
    printHelp();
    return 2;
}
