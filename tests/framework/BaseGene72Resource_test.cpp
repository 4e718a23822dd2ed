// The 7.2 edition's base resource is made from the 9.0 one at build time: the same texts, each in
// traditional script.
#include "support/Translator.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// Gathers the quoted text of every Caption or Hint line in file order, so the texts of the two
// resources line up by position.
QStringList textsOf(const QString &resource)
{
    QFile file(resource);
    // A missing resource fails here and yields no texts, which the count checks in the test then
    // catch.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource.toStdString();
    static const QRegularExpression text(QStringLiteral("^\\s*(Caption|Hint) = '(.*)'\\s*$"),
                                         QRegularExpression::MultilineOption);
    QStringList texts;
    for (const QRegularExpressionMatch &m : text.globalMatch(QString::fromUtf8(file.readAll())))
        texts << m.captured(2);
    return texts;
}

TEST(BaseGene72Resource, HoldsEveryTextOfTheBaseResourceInTraditionalScript)
{
    const TTranslator translator;
    const QStringList base = textsOf(QStringLiteral(":/forms/TfrmBaseGene.form"));
    const QStringList traditional = textsOf(QStringLiteral(":/forms/7.2/TfrmBaseGene.form"));
    ASSERT_EQ(base.size(), traditional.size());
    // More than ten texts rules out both reads finding nothing and passing with equal, empty
    // lists.
    ASSERT_GT(base.size(), 10);
    for (qsizetype i = 0; i < base.size(); ++i)
        EXPECT_EQ(traditional[i], translator.GBToBig5(base[i])) << base[i].toStdString();
}

} // namespace
} // namespace ravlinc::test
