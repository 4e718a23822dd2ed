#include "JobReference.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <mutex>

namespace ravlinc::reportcounter {

namespace {

// Digits before letters: the references sort as the numbers they spell.
constexpr QLatin1StringView kDigits("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr quint64 kBase = 36;
constexpr quint64 kSpace = kBase * kBase * kBase * kBase * kBase * kBase * kBase * kBase;
// The floor rises by this much per millisecond since 2026-01-01 UTC: the range lasts past 2047.
constexpr quint64 kPerMillisecond = 4;
constexpr qint64 kEpochMs = 1767225600000;
// Steps are random, so that a reference does not give away its neighbours.
constexpr quint32 kLargestStep = 256;

quint64 clockFloor()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - kEpochMs;
    return ms > 0 ? quint64(ms) * kPerMillisecond : 0;
}

quint64 nextNumber()
{
    static std::mutex mutex;
    static quint64 last = 0;
    const std::lock_guard lock(mutex);
    // The generator seeded from the system's: the system's own costs a system call per job.
    QRandomGenerator *random = QRandomGenerator::global();
    quint64 next = std::max(last + 1 + random->bounded(kLargestStep), clockFloor());
    // Past the end of the range references are drawn anywhere in it, as the store still
    // refuses one drawn twice.
    if (next >= kSpace)
        next = random->bounded(kSpace);
    last = next;
    return next;
}

} // namespace

QString newJobReference()
{
    quint64 number = nextNumber();
    QString reference(kJobReferenceLength, Qt::Uninitialized);
    for (int i = kJobReferenceLength - 1; i >= 0; --i) {
        reference[i] = kDigits.at(number % kBase);
        number /= kBase;
    }
    return reference;
}

} // namespace ravlinc::reportcounter
