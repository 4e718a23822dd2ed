#pragma once
// Named benchmarks that measure the system against a baseline in the same run.
// Each *Bench.cpp registers one; ravlinc-bench NAME runs it and prints, as its last line,
// "NAME ratio R target T".

#include <QList>
#include <QString>

#include <functional>

namespace ravlinc::bench {

struct BenchResult {
    double ratio = 0;   // measured against the baseline; for a floor target, larger is better
    double target = 0;
    bool valid = true;  // false when the measured result was wrong: the ratio is reported as failing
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
