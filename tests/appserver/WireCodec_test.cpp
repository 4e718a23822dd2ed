// The CBOR forms of every value kind and the frame decoder's defences.
#include "platform/core/DispatchTable.h"
#include "platform/wire/CborTags.h"
#include "platform/wire/DataPacket.h"
#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"
#include "platform/wire/VariantReader.h"
#include "platform/wire/VariantWriter.h"
#include "platform/wire/WireError.h"
#include "platform/wire/WireLimits.h"

#include <QCborStreamWriter>

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace ravlinc::wire;

namespace {

// The loops fill the first dimension at indices 1..2 and the second at 0..2. Each text carries its
// indices and a running number, so a shifted or transposed decode shows.
Variant twoByThree()
{
    Variant a = Variant::array({{1, 2}, {0, 3}});
    int n = 0;
    for (int i = 1; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            a.item(i, j) = Variant(QStringLiteral("r%1c%2").arg(i).arg(j) + QString::number(++n));
    return a;
}

// One-dimensional array from index 1 to 3, mixing text, integer and date.
Variant baseOneHeader()
{
    Variant h = Variant::array(1, 3);
    h.item(1) = "RAVLIN";
    h.item(2) = 12;
    h.item(3) = Variant::dateTime(46000.5);
    return h;
}

QByteArray hex(const char *text)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces in the hex
    // strings below are only for reading.
    return QByteArray::fromHex(text);
}

} // namespace

struct RoundTripCase {
    const char *name;
    Variant value;
};

class VariantRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(VariantRoundTrip, DecodesToTheSameValue)
{
    const Variant &v = GetParam().value;
    const Variant back = decodeVariant(encodeVariant(v));
    EXPECT_EQ(back, v) << back.debugText().toStdString() << " vs " << v.debugText().toStdString();
}

// Empty and null are different kinds and must stay so. The smallest qint64 checks the negative
// end, and the code-page text must keep its raw bytes and code page 936 rather than being
// converted.
INSTANTIATE_TEST_SUITE_P(EveryKind, VariantRoundTrip, ::testing::Values(
    RoundTripCase{"empty", Variant()},
    RoundTripCase{"null", Variant::null()},
    RoundTripCase{"int", Variant(-42)},
    RoundTripCase{"bigInt", Variant(qint64(1) << 62)},
    RoundTripCase{"smallestInt", Variant(std::numeric_limits<qint64>::min())},
    RoundTripCase{"double", Variant(3.25)},
    RoundTripCase{"bool", Variant(true)},
    RoundTripCase{"dateTime", Variant::dateTime(46000.5)},
    RoundTripCase{"wideText", Variant(QStringLiteral("报表 ok"))},
    RoundTripCase{"codePageText", Variant::ansi(QByteArray("\xb1\xa8\xb1\xed", 4), 936)},
    RoundTripCase{"emptyList", Variant::list({})},
    RoundTripCase{"nestedList", Variant::list({1, Variant::list({"a", Variant::null()}), 2.5})},
    RoundTripCase{"baseOne", baseOneHeader()},
    RoundTripCase{"twoDimensions", twoByThree()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VariantCbor, WritesTheDocumentedBytes)
{
    // The empty and null kinds are written as two different one-byte CBOR simple values.
    EXPECT_EQ(encodeVariant(Variant()), hex("f7"));
    EXPECT_EQ(encodeVariant(Variant::null()), hex("f6"));
    EXPECT_EQ(encodeVariant(Variant(1)), hex("01"));
    EXPECT_EQ(encodeVariant(Variant(false)), hex("f4"));
    EXPECT_EQ(encodeVariant(Variant("a")), hex("6161"));
    EXPECT_EQ(encodeVariant(Variant::list({1, 2})), hex("820102"));
    // 1970-01-02 00:00 is 86400 seconds after the epoch, written as a tag-1 double.
    EXPECT_EQ(encodeVariant(Variant::dateTime(kUnixEpochDays + 1)), hex("c1fb40f5180000000000"));
    // Tag 29281 (0xd9 7261): [936, h'b1a8'].
    EXPECT_EQ(encodeVariant(Variant::ansi("\xb1\xa8", 936)), hex("d97261821903a842b1a8"));
    // Tag 29282: [[[1, 2]], [7, 8]] for items 1..2.
    Variant a = Variant::array(1, 2);
    a.item(1) = 7;
    a.item(2) = 8;
    EXPECT_EQ(encodeVariant(a), hex("d97262828182010282" "0708"));
}

TEST(VariantCbor, ReadsWhatOtherClientsWrite)
{
    // A tag-0 text date, a single-precision float, an indefinite-length array.
    EXPECT_EQ(decodeVariant(hex("c074313937302d30312d30325430303a30303a30305a")),
              Variant::dateTime(kUnixEpochDays + 1));
    // Shorter float forms are widened on reading, so 1.5 comes back as a double.
    EXPECT_EQ(decodeVariant(hex("fa3fc00000")), Variant(1.5));
    EXPECT_EQ(decodeVariant(hex("9f0102ff")), Variant::list({1, 2}));
}

TEST(VariantCbor, DateTimeKeepsMicroseconds)
{
    const double days = 46123.123456789;
    const Variant back = decodeVariant(encodeVariant(Variant::dateTime(days)));
    ASSERT_EQ(back.type(), Variant::Type::DateTime);
    // The tolerance is one microsecond expressed in days, so the decoded date must keep sub-second
    // precision down to the microsecond.
    EXPECT_NEAR(back.dateValue(), days, 1e-6 / kSecondsPerDay);
}

TEST(VariantCbor, AutomationObjectsDoNotTravel)
{
    const AutomationPtr object = std::make_shared<DispatchTable>("Any.Class");
    // An automation object nested inside a list still makes encoding throw WireError, rather than
    // being skipped.
    EXPECT_THROW(encodeVariant(Variant::list({Variant(object)})), WireError);
}

struct BadInput {
    const char *name;
    const char *hexBytes;
};

class MalformedValue : public ::testing::TestWithParam<BadInput> {};

TEST_P(MalformedValue, IsRefusedWithAReason)
{
    // Only a WireError with a non-empty message passes. Any other exception escapes and fails the
    // test, and a normal return reaches FAIL.
    try {
        decodeVariant(hex(GetParam().hexBytes));
        FAIL() << "accepted";
    } catch (const WireError &e) {
        EXPECT_STRNE(e.what(), "");
    }
}

// The cases cover truncated data, kinds the codec does not carry, trailing bytes and numbers out
// of range. They also cover ill-formed CBOR heads, broken chunked text, and fixed tagged forms
// with an extra item.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedValue, ::testing::Values(
    BadInput{"truncatedText", "6461"},
    BadInput{"truncatedArray", "830102"},
    BadInput{"bareBytes", "42b1a8"},
    BadInput{"map", "a0"},
    BadInput{"unknownTag", "d9ffff01"},
    BadInput{"trailingData", "0101"},
    BadInput{"hugeUnsigned", "1bffffffffffffffff"},
    // Bounds [0, 1000000000] but one item: refused before anything is allocated.
    BadInput{"boundsTooLarge", "d9726282818200 1a3b9aca00 8101"},
    BadInput{"negativeCount", "d97262828182 00 20 80"},
    BadInput{"noDimensions", "d97262828080"},
    BadInput{"codePageOutOfRange", "d97261821a0001000042b1a8"},
    BadInput{"badDateText", "c0636e6f77"},
    BadInput{"infiniteDate", "c1fb7ff0000000000000"},
    BadInput{"notANumberDate", "c1fb7ff8000000000000"},
    BadInput{"infiniteHalfDate", "c1f9fc00"},
    BadInput{"simpleValue", "f0"},
    BadInput{"empty", ""},
    BadInput{"reservedInformation", "1c"},
    BadInput{"indefiniteInteger", "1f"},
    BadInput{"indefiniteTag", "df01"},
    BadInput{"breakAlone", "ff"},
    BadInput{"breakInDefiniteArray", "8201ff"},
    BadInput{"truncatedHead", "1901"},
    BadInput{"truncatedDouble", "fb400a"},
    BadInput{"textLongerThanData", "7a0001000061"},
    BadInput{"invalidUtf8", "62c328"},
    BadInput{"chunkOfAnotherKind", "7f4161ff"},
    BadInput{"chunkedChunk", "7f7fffff"},
    BadInput{"chunkedTextUnended", "7f6161"},
    BadInput{"indefiniteArrayUnended", "9f01"},
    BadInput{"countBeyondTheBytes", "9b000000010000000001"},
    BadInput{"shortSimpleInLongForm", "f810"},
    BadInput{"tagWithoutValue", "c1"},
    BadInput{"tagOnATag", "c1c101"},
    // A character split between two chunks of a text (RFC 8949 3.2.3).
    BadInput{"characterSplitAcrossChunks", "7f 61c3 61a9 ff"},
    // Fixed forms with an item more, which would be dropped unseen.
    BadInput{"codePageTextWithMore", "d97261 83 1903a8 42b1a8 01"},
    BadInput{"boundWithMore", "d97262 82 81 83010200 82 07 08"},
    BadInput{"boundedArrayWithMore", "d97262 83 81 820102 82 07 08 01"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VariantCbor, DeepNestingIsRefused)
{
    // One more array level than kMaxNestingDepth must be refused, while one fewer decodes.
    QByteArray deep(kMaxNestingDepth + 1, '\x81');
    deep.append('\x01');
    EXPECT_THROW(decodeVariant(deep), WireError);
    QByteArray fine(kMaxNestingDepth - 1, '\x81');
    fine.append('\x01');
    const Variant decoded = decodeVariant(fine);
    const Variant *nested = &decoded;
    // Walks down the decoded levels, each of which must hold exactly one item, ending on the
    // integer 1.
    for (int depth = 0; depth < kMaxNestingDepth - 1; ++depth) {
        ASSERT_EQ(nested->count(), 1) << "at depth " << depth;
        nested = &nested->at(0);
    }
    EXPECT_EQ(*nested, Variant(1));
}

TEST(FrameDecoder, HandsOutPayloadsAsTheyComplete)
{
    // The empty frame must come out as an empty payload and not be lost between its neighbours.
    const QByteArray stream = frame("abc") + frame("") + frame("de");
    FrameDecoder decoder;
    QList<QByteArray> got;
    for (char byte : stream) {  // one byte at a time, the worst split
        decoder.append(QByteArray(1, byte));
        while (decoder.hasWholeFrame())
            got.append(*decoder.next());
        // Once drained, next() answers nothing until more bytes complete a frame.
        EXPECT_FALSE(decoder.next());
    }
    EXPECT_EQ(got, (QList<QByteArray>{"abc", "", "de"}));
    // Nothing stays buffered after the three frames.
    EXPECT_EQ(decoder.buffered(), 0);
}

namespace {

// A stream that hands out its bytes, then says it has ended, as a socket whose peer left.
class EndingStream : public QIODevice {
public:
    // Opens itself on construction, so readFrom can read without the caller opening it.
    explicit EndingStream(const QByteArray &bytes) : m_bytes(bytes) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Returning -1 tells QIODevice the stream has ended, as with a socket whose peer has left.
        if (m_bytes.isEmpty())
            return -1;
        const qint64 size = qMin(maxSize, qint64(m_bytes.size()));
        memcpy(data, m_bytes.constData(), size_t(size));
        m_bytes.remove(0, size);
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

} // namespace

TEST(FrameDecoder, ReadsAllAStreamHasThenTellsItsEnd)
{
    const QByteArray large(40000, 'x');  // more than one read takes
    EndingStream stream(frame(large) + frame("tail"));
    FrameDecoder decoder;
    // The first readFrom takes everything the stream has and answers true. The second finds only
    // the end and answers false.
    EXPECT_TRUE(decoder.readFrom(stream));
    EXPECT_EQ(decoder.next(), large);
    EXPECT_EQ(decoder.next(), QByteArray("tail"));
    EXPECT_FALSE(decoder.next());
    EXPECT_FALSE(decoder.readFrom(stream));
}

TEST(FrameDecoder, RefusesAnOversizedFrameBeforeReadingIt)
{
    // The limit is 100 bytes, so the announced length alone makes next() throw before any payload
    // arrives.
    FrameDecoder decoder(100);
    decoder.append(hex("00000065"));  // 101 bytes announced
    EXPECT_THROW(decoder.next(), WireError);
}

TEST(Message, RoundTripsEveryKind)
{
    // One message of each op; the loop compares every field, so a field dropped for any op shows.
    const QList<Message> messages{
        Message::open("ReportCounterS.dmReportCounter"),
        Message::ready(),
        Message::call(7, "Request", {Variant::list({1, "x"}), Variant::null()}),
        Message::rows(8, "pvdConSave"),
        Message::result(9, Variant::dateTime(46000.25)),
        Message::error(10, "unknown method \"Foo\""),
    };
    for (const Message &m : messages) {
        const Message back = decodeMessage(encodeMessage(m));
        EXPECT_EQ(back.op, m.op);
        EXPECT_EQ(back.id, m.id);
        EXPECT_EQ(back.className, m.className);
        EXPECT_EQ(back.method, m.method);
        EXPECT_EQ(back.provider, m.provider);
        EXPECT_EQ(back.args, m.args);
        EXPECT_EQ(back.value, m.value);
        EXPECT_EQ(back.text, m.text);
    }
}

TEST(Message, WritesTheDocumentedBytes)
{
    EXPECT_EQ(wire::frame(encodeMessage(Message::open("ReportCounterS.dmReportCounter"))),
              hex("0000002f" "a2626f70646f70656e65636c617373781e5265706f7274436f756e746572532e646d5265706f7274436f756e746572"));
    EXPECT_EQ(encodeMessage(Message::ready()), hex("a1626f70657265616479"));
}

TEST(Message, IsFramedAsItsPayloadWouldBe)
{
    // A 2000-character argument checks that encodeFrame gives the same bytes as framing
    // encodeMessage's payload.
    const Message call = Message::call(7, "Request", {Variant::list({QString(2000, QLatin1Char('x')), 1})});
    EXPECT_EQ(encodeFrame(call), frame(encodeMessage(call)));
    // kMaxFrameBytes characters plus the message's keys exceed the frame limit, so encodeFrame
    // must throw rather than write.
    const Message huge = Message::error(1, QString(kMaxFrameBytes, QLatin1Char('x')));
    EXPECT_THROW(encodeFrame(huge), WireError);
}

TEST(Message, SkipsUnknownKeysAndRefusesUnknownOps)
{
    // {"op": "ready", "extra": [1, 2]}
    EXPECT_EQ(decodeMessage(hex("a2626f7065726561647965657874726182" "0102")).op, Message::Op::Ready);
    EXPECT_THROW(decodeMessage(hex("a1626f7063666f6f")), WireError);  // {"op": "foo"}
    EXPECT_THROW(decodeMessage(hex("a0")), WireError);                // {}
    EXPECT_THROW(decodeMessage(hex("80")), WireError);                // []
}

TEST(DataPacket, TravelsAsAVariant)
{
    DataPacket p;
    // Two fields and two rows, all text.
    p.fields = {{"NCONDITION", "string"}, {"CREATE_DATE", "string"}};
    p.rows = {{"a", "20261212"}, {"b", "20261213"}};
    const DataPacket back = DataPacket::fromVariant(decodeVariant(encodeVariant(p.toVariant())));
    EXPECT_EQ(back.fields, p.fields);
    EXPECT_EQ(back.rows, p.rows);
    // A row with one value against zero fields is refused with VariantError.
    EXPECT_THROW(DataPacket::fromVariant(Variant::list({Variant::list({}), Variant::list({Variant::list({1})})})),
                 VariantError);
}
