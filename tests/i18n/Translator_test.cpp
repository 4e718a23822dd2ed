/*
 * Checks the simplified/traditional translator loaded from a library in the build's library
 * directory. Text must convert both ways, and a missing library or one lacking its entry points
 * must raise TranslatorError with a fixed message.
 */
#include "support/Translator.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(Translator, ConvertsBothWaysWithoutLosingCharacters)
{
    // Only the search directory is given, so the default library name is used.
    const TTranslator translator({RAVLINC_LIB_DIR});
    const struct {
        QString simplified;
        QString traditional;
    } cases[] = {
        {QStringLiteral("报表开启"), QStringLiteral("報表開啟")},
        // Characters neither byte form holds pass through untouched, around converted runs.
        {QStringLiteral("验收😀报表€"), QStringLiteral("驗收😀報表€")},
        {QStringLiteral("a?b"), QStringLiteral("a?b")},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(translator.GBToBig5(c.simplified), c.traditional) << c.simplified.toStdString();
        EXPECT_EQ(translator.Big5ToGB(c.traditional), c.simplified) << c.traditional.toStdString();
    }
}

TEST(Translator, ReportsAMissingLibraryAndMissingEntryPoints)
{
    const auto errorOf = [](const QString &library) {
        try {
            TTranslator translator({RAVLINC_LIB_DIR}, library);
        } catch (const TranslatorError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(errorOf("NoSuchTranslator.dll"), "Load Library NoSuchTranslator.dll Error!");
    // The second message does not say which procedure failed to resolve.
    EXPECT_EQ(errorOf("HalfTranslator.dll"), "Get Library Procedure Address Error!");
}
