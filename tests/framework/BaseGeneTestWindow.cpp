/*
 * Builds the class record for TfrmRavTest once, on first call, with TfrmBaseGene's record as its
 * parent and FormCreate as its one published method.
 */
#include "tests/framework/BaseGeneFixture.h"

namespace ravlinc::test {

const ClassInfo &TfrmRavTest::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmRavTest"), &TfrmBaseGene::staticClassInfo(), {},
                                {publish(QStringLiteral("FormCreate"), &TfrmRavTest::FormCreate)});
    return info;
}

} // namespace ravlinc::test
