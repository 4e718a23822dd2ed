#include "JobReference.h"

#include <QRandomGenerator>

#include <array>

namespace ravlinc::reportcounter {

QString newJobReference()
{
    static const QLatin1StringView alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // One request to the system's generator for the whole reference, not one per character.
    std::array<quint32, kJobReferenceLength> draws;
    QRandomGenerator::system()->fillRange(draws.data(), draws.size());
    QString reference(kJobReferenceLength, Qt::Uninitialized);
    for (int i = 0; i < kJobReferenceLength; ++i)
        reference[i] = alphabet.at(draws[i] % alphabet.size());
    return reference;
}

} // namespace ravlinc::reportcounter
