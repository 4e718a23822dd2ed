#pragma once
// Named benchmarks that measure the system against a baseline in the same run.
// Each *Bench.cpp registers one; ravlinc-bench NAME runs it and prints, as its last line,
// "NAME ratio R target T". Each checks that it did the work it measures; a run that fails its
// check prints no ratio and exits non-zero.

#include <QList>
#include <QString>

#include <functional>

namespace ravlinc::bench {

struct BenchResult {
    double ratio = 0;   // measured against the baseline; for a floor target, larger is better
    double target = 0;
    bool valid = true;  // false when the run did not do the work it measures: no ratio, exit 1
    QString note;       // one line of detail printed before the result
};

struct Benchmark {
    QString name;
    QString summary;
    std::function<BenchResult()> run;
};

struct BenchmarkRegistration {
    explicit BenchmarkRegistration(Benchmark benchmark);
};

const QList<Benchmark> &benchmarks();

// The middle value of measurements taken in alternating rounds; `values` must not be empty.
double medianOf(QList<double> values);

} // namespace ravlinc::bench
