#include "JobReference.h"

#include <QRandomGenerator>

namespace ravlinc::reportcounter {

QString newJobReference()
{
    static const QLatin1StringView alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString reference;
    for (int i = 0; i < kJobReferenceLength; ++i)
        reference += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
    return reference;
}

} // namespace ravlinc::reportcounter
