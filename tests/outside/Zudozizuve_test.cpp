/*
 * Tests the conversion library directly through its exported C functions. GBtoBIG5 and BIG5toGB
 * take input bytes, a length, an output buffer and its size, and return the byte count needed.
 * Strings are encoded and decoded with the 936 and 950 codecs around each call, so results are
 * compared as Unicode text.
 */
#include "platform/system/Library.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

using ConvertFn = int (*)(const char *, int, char *, int);

class ZudozizuveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lib.load("Zudozizuve.dll", {RAVLINC_LIB_DIR})) << lib.errorString().toStdString();
        gbToBig5 = lib.resolveAs<ConvertFn>("GBtoBIG5");
        big5ToGb = lib.resolveAs<ConvertFn>("BIG5toGB");
        // Both entry points must resolve, or every test stops in SetUp.
        ASSERT_TRUE(gbToBig5 && big5ToGb);
    }

    static QByteArray call(ConvertFn fn, const QByteArray &in)
    {
        // This is the first of two passes: a null buffer of size 0 asks only for the length, then
        // a buffer of exactly that size is filled, and the second call must return the same count.
        const int needed = fn(in.constData(), int(in.size()), nullptr, 0);
        EXPECT_GE(needed, 0);
        QByteArray out(needed, '\0');
        EXPECT_EQ(fn(in.constData(), int(in.size()), out.data(), int(out.size())), needed);
        return out;
    }

    static QByteArray gb(const QString &s) { return QStringEncoder("windows-936-2000").encode(s); }
    static QByteArray big5(const QString &s) { return QStringEncoder("windows-950-2000").encode(s); }
    static QString fromGb(const QByteArray &b) { return QStringDecoder("windows-936-2000").decode(b); }
    static QString fromBig5(const QByteArray &b) { return QStringDecoder("windows-950-2000").decode(b); }

    Library lib;
    ConvertFn gbToBig5 = nullptr;
    ConvertFn big5ToGb = nullptr;
};

} // namespace

TEST_F(ZudozizuveTest, ConvertsToTaiwanStandardFormsAndBack)
{
    const struct {
        QString simplified;
        QString traditional;
    } cases[] = {
        {QStringLiteral("报表开启"), QStringLiteral("報表開啟")},
        {QStringLiteral("委外验收报表"), QStringLiteral("委外驗收報表")},
        {QStringLiteral("确定 OK 123"), QStringLiteral("確定 OK 123")},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fromBig5(call(gbToBig5, gb(c.simplified))), c.traditional) << c.simplified.toStdString();
        EXPECT_EQ(fromGb(call(big5ToGb, big5(c.traditional))), c.simplified) << c.traditional.toStdString();
    }
}

TEST_F(ZudozizuveTest, ConvertsVariantFormsAndMarksInvalidBytes)
{
    // 着 has no Big5 code in OpenCC's generic traditional set; the Taiwan form 著 has.
    const QByteArray out = call(gbToBig5, gb(QStringLiteral("着")));
    // The output must be the Taiwan standard form 著.
    EXPECT_EQ(fromBig5(out), QStringLiteral("著"));
    // A lead byte without its trail byte is not GB text.
    EXPECT_EQ(fromBig5(call(gbToBig5, QByteArray("a\x81", 2))), QStringLiteral("a?"));
}

TEST_F(ZudozizuveTest, ReportsTheFullLengthWhenTheBufferIsShortAndRejectsBadArguments)
{
    const QByteArray in = gb(QStringLiteral("报表"));
    char small[2] = {};
    // The two characters need 4 output bytes, and the call returns 4 even though the buffer holds
    // only 2.
    EXPECT_EQ(gbToBig5(in.constData(), int(in.size()), small, 2), 4);
    // A negative length returns -1, and so does a null buffer with a nonzero size.
    EXPECT_EQ(gbToBig5(in.constData(), -1, small, 2), -1);
    EXPECT_EQ(gbToBig5(in.constData(), int(in.size()), nullptr, 5), -1);
    const auto getData = lib.resolveAs<int (*)(char *, int)>("GetBIG5Data");
    const auto saveOrder = lib.resolveAs<int (*)(const char *, int)>("SaveOrder");
    ASSERT_TRUE(getData && saveOrder && lib.resolve("GetGBData"));
    // These exports return 0 for these arguments, while GetGBData is only checked to be present.
    EXPECT_EQ(getData(nullptr, 0), 0);
    EXPECT_EQ(saveOrder("x", 1), 0);
}
