// The direct CBOR writer gives the bytes of Qt's stream writer for every kind of item.
#include "platform/wire/CborOutput.h"

#include <QCborStreamWriter>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace ravlinc::wire;

namespace {

struct ItemCase {
    const char *name;
    std::function<void(CborOutput &)> ours;
    std::function<void(QCborStreamWriter &)> qts;
};

class CborOutputBytes : public ::testing::TestWithParam<ItemCase> {};

} // namespace

TEST_P(CborOutputBytes, MatchQtsWriter)
{
    CborOutput out;
    GetParam().ours(out);
    const QByteArray ours = out.take();
    QByteArray expected;
    QCborStreamWriter writer(&expected);
    GetParam().qts(writer);
    EXPECT_EQ(ours.toHex().toStdString(), expected.toHex().toStdString());
}

#define ITEM(name, value)                                                                          \
    ItemCase{name, [](CborOutput &o) { o.integer(value); }, [](QCborStreamWriter &w) { w.append(qint64(value)); }}

INSTANTIATE_TEST_SUITE_P(Integers, CborOutputBytes, ::testing::Values(
    ITEM("zero", 0), ITEM("largestTiny", 23), ITEM("oneByte", 24), ITEM("largestByte", 255),
    ITEM("twoBytes", 256), ITEM("largestTwo", 65535), ITEM("fourBytes", 65536),
    ITEM("largestFour", 4294967295LL), ITEM("eightBytes", 4294967296LL),
    ITEM("largest", std::numeric_limits<qint64>::max()), ITEM("minusOne", -1), ITEM("minus25", -25),
    ITEM("minus257", -257), ITEM("smallest", std::numeric_limits<qint64>::min())),
    [](const auto &info) { return std::string(info.param.name); });
#undef ITEM

INSTANTIATE_TEST_SUITE_P(OtherItems, CborOutputBytes, ::testing::Values(
    ItemCase{"double", [](CborOutput &o) { o.number(-2.5); }, [](QCborStreamWriter &w) { w.append(-2.5); }},
    ItemCase{"wholeDouble", [](CborOutput &o) { o.number(3.0); }, [](QCborStreamWriter &w) { w.append(3.0); }},
    ItemCase{"true", [](CborOutput &o) { o.boolean(true); }, [](QCborStreamWriter &w) { w.append(true); }},
    ItemCase{"false", [](CborOutput &o) { o.boolean(false); }, [](QCborStreamWriter &w) { w.append(false); }},
    ItemCase{"null", [](CborOutput &o) { o.null(); }, [](QCborStreamWriter &w) { w.append(nullptr); }},
    ItemCase{"undefined", [](CborOutput &o) { o.undefined(); },
             [](QCborStreamWriter &w) { w.append(QCborSimpleType::Undefined); }},
    ItemCase{"asciiText", [](CborOutput &o) { o.text(QStringLiteral("RAVLIN")); },
             [](QCborStreamWriter &w) { w.append(QStringLiteral("RAVLIN")); }},
    ItemCase{"emptyText", [](CborOutput &o) { o.text(QString()); }, [](QCborStreamWriter &w) { w.append(QString()); }},
    ItemCase{"chineseText", [](CborOutput &o) { o.text(QStringLiteral("条件1")); },
             [](QCborStreamWriter &w) { w.append(QStringLiteral("条件1")); }},
    ItemCase{"surrogatePair", [](CborOutput &o) { o.text(QStringLiteral("a\U0001F600")); },
             [](QCborStreamWriter &w) { w.append(QStringLiteral("a\U0001F600")); }},
    ItemCase{"longText", [](CborOutput &o) { o.text(QString(300, QLatin1Char('x'))); },
             [](QCborStreamWriter &w) { w.append(QString(300, QLatin1Char('x'))); }},
    ItemCase{"textGrowingTheBufferThenNotAscii", [](CborOutput &o) { o.text(QString(600, QLatin1Char('x')) + QStringLiteral("条")); },
             [](QCborStreamWriter &w) { w.append(QString(600, QLatin1Char('x')) + QStringLiteral("条")); }},
    ItemCase{"latin1Key", [](CborOutput &o) { o.text(QLatin1StringView("method")); },
             [](QCborStreamWriter &w) { w.append(QLatin1StringView("method")); }},
    ItemCase{"latin1Accented", [](CborOutput &o) { o.text(QLatin1StringView("caf\xe9")); },
             [](QCborStreamWriter &w) { w.append(QLatin1StringView("caf\xe9")); }},
    ItemCase{"bytes", [](CborOutput &o) { o.bytes(QByteArray("\xb1\xa8\x00", 3)); },
             [](QCborStreamWriter &w) { w.append(QByteArray("\xb1\xa8\x00", 3)); }},
    ItemCase{"tag", [](CborOutput &o) { o.tag(29282); }, [](QCborStreamWriter &w) { w.append(QCborTag(29282)); }},
    ItemCase{"arrayHead", [](CborOutput &o) { o.startArray(30); },
             [](QCborStreamWriter &w) { w.startArray(30); }},
    ItemCase{"mapHead", [](CborOutput &o) { o.startMap(3); }, [](QCborStreamWriter &w) { w.startMap(3); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CborOutput, GrowsAsItemsComeAndStartsEmptyAfterTake)
{
    CborOutput out;
    QByteArray expected;
    QCborStreamWriter writer(&expected);
    for (int i = 0; i < 1000; ++i) {
        out.integer(i * 1000);
        writer.append(qint64(i * 1000));
    }
    EXPECT_EQ(out.take(), expected);
    out.boolean(true);
    EXPECT_EQ(out.take(), QByteArray("\xf5"));
}
