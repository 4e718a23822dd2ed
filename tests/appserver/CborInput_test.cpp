// The direct CBOR reader: every well-formed way a peer may write a value is read, unknown
// values of any form are stepped over within the bounds (the malformed ones are refused in
// WireCodec_test).
#include "platform/wire/CborTags.h"
#include "platform/wire/Message.h"
#include "platform/wire/VariantReader.h"
#include "platform/wire/VariantWriter.h"
#include "platform/wire/WireError.h"
#include "platform/wire/WireLimits.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ravlinc;
using namespace ravlinc::wire;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct ReadCase {
    const char *name;
    const char *hexBytes;
    Variant expected;
};

class CborInputReads : public ::testing::TestWithParam<ReadCase> {};

// A message "ready" with one more key whose value must be stepped over.
QByteArray readyWithExtra(const QByteArray &extraValue)
{
    return hex("a2 626f70 657265616479 6178") + extraValue;
}

QByteArray nestedArrays(int depth)
{
    return QByteArray(depth, '\x81') + '\x01';
}

// A call whose only argument is an array of `count` empty arrays; the message holds
// 8 + count items (the map, its six keys and values around "args", the array).
QByteArray callOfEmptyArrays(qint64 count)
{
    QByteArray args = hex("81 9a") + QByteArray(4, '\0');
    for (int i = 0; i < 4; ++i)
        args[2 + i] = char(quint32(count) >> (24 - 8 * i));
    return hex("a4 626f70 6463616c6c 626964 01 666d6574686f64 6752657175657374 6461726773") + args
        + QByteArray(count, '\x80');
}

} // namespace

TEST_P(CborInputReads, TheValue)
{
    const Variant value = decodeVariant(hex(GetParam().hexBytes));
    EXPECT_EQ(value, GetParam().expected) << value.debugText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, CborInputReads, ::testing::Values(
    ReadCase{"halfFloat", "f93e00", Variant(1.5)},
    ReadCase{"negativeHalf", "f9c400", Variant(-4.0)},
    ReadCase{"subnormalHalf", "f90001", Variant(5.960464477539063e-8)},
    ReadCase{"singleFloat", "fa3fc00000", Variant(1.5)},
    ReadCase{"largest", "1b7fffffffffffffff", Variant(std::numeric_limits<qint64>::max())},
    ReadCase{"smallest", "3b7fffffffffffffff", Variant(std::numeric_limits<qint64>::min())},
    ReadCase{"longerHeadThanNeeded", "7801 61", Variant("a")},
    ReadCase{"utf8Text", "63e69da1", Variant(QStringLiteral("条"))},
    ReadCase{"byteOrderMarkKept", "66efbbbf616263", Variant(QStringLiteral("\uFEFFabc"))},
    ReadCase{"chunkedText", "7f 6161 626263 ff", Variant("abc")},
    ReadCase{"emptyChunkedText", "7fff", Variant("")},
    ReadCase{"chunkedCodePageBytes", "d97261 82 1903a8 5f 41b1 41a8 ff", Variant::ansi("\xb1\xa8", 936)},
    ReadCase{"indefiniteArrays", "9f 9f01ff 02 ff", Variant::list({Variant::list({1}), 2})},
    ReadCase{"epochSecondsAsInteger", "c11a00015180", Variant::dateTime(kUnixEpochDays + 1)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CborInput, TextsOfEveryKindRoundTrip)
{
    for (const QString &text : {QString(), QStringLiteral("RAVLIN"), QStringLiteral("条件1 sp01"), QStringLiteral("a\U0001F600b"),
                                QString(300, QLatin1Char('x'))})
        EXPECT_EQ(decodeVariant(encodeVariant(Variant(text))).toString(), text);
}

TEST(CborInput, StepsOverUnknownValuesOfAnyForm)
{
    // tag 1 on [chunked "a", indefinite map {"a": 1}], then a long chain of tags on 1.
    EXPECT_EQ(decodeMessage(readyWithExtra(hex("c1 82 7f6161ff bf616101ff"))).op, Message::Op::Ready);
    EXPECT_EQ(decodeMessage(readyWithExtra(QByteArray(100000, '\xc1') + '\x01')).op, Message::Op::Ready);
}

TEST(CborInput, AnUnknownMapEndingBetweenKeyAndValueIsRefused)
{
    EXPECT_EQ(decodeMessage(readyWithExtra(hex("bf 6161 01 ff"))).op, Message::Op::Ready);
    EXPECT_THROW(decodeMessage(readyWithExtra(hex("bf 6161 01 6162 ff"))), WireError);
    EXPECT_THROW(decodeMessage(readyWithExtra(hex("bf 6161 ff"))), WireError);
}

TEST(CborInput, StepsOverNoDeeperThanTheLimit)
{
    // The message map is one level.
    EXPECT_EQ(decodeMessage(readyWithExtra(nestedArrays(kMaxNestingDepth - 1))).op, Message::Op::Ready);
    EXPECT_THROW(decodeMessage(readyWithExtra(nestedArrays(kMaxNestingDepth))), WireError);
}

TEST(CborInput, AMessageOfMoreItemsThanTheLimitIsRefusedBeforeItsValuesAreBuilt)
{
    constexpr qint64 kAroundTheArray = 10;
    EXPECT_EQ(decodeMessage(callOfEmptyArrays(kMaxMessageItems - kAroundTheArray)).args.at(0).items().size(),
              kMaxMessageItems - kAroundTheArray);
    EXPECT_THROW(decodeMessage(callOfEmptyArrays(kMaxMessageItems)), WireError);
    // Chunks of a chunked string count as items too: none of them builds a value, but each costs a step.
    EXPECT_THROW(decodeMessage(readyWithExtra(hex("7f") + QByteArray(kMaxMessageItems, '\x60') + hex("ff"))), WireError);
}

TEST(CborInput, AMessageMapAnnouncingMoreThanItsBytesIsRefused)
{
    EXPECT_THROW(decodeMessage(hex("bb00000000ffffffff 626f70 657265616479")), WireError);
    EXPECT_THROW(decodeMessage(hex("a2 626f70 657265616479")), WireError);  // one entry short
}
