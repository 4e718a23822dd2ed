/*
 * Checks the SQL password encoding in both directions. EncodeSQLSa turns each code-page byte into
 * two hex digits. DecodeSqlPassword gives back a result whose password and faulted fields are
 * read. DecodeSQLSa gives the text alone and, in the default edition, writes a generator log when
 * a pair is bad. The logging tests point ClientPath at the fixture's client folder and then look
 * for the log under client/Log.
 */
#include "InstallationFixture.h"

#include "support/SqlPassword.h"

#include <QDirIterator>

using namespace ravlinc;

namespace {

class SqlPasswordTest : public test::InstallationFixture {
protected:
    // Lists every file in client/Log whose name matches the generator log pattern; an empty list
    // means no log was written.
    QStringList generatorLogs() const
    {
        QStringList files;
        QDirIterator it(path("client/Log"), {"Alert_TessalGenerator_*.log"}, QDir::Files);
        while (it.hasNext())
            files << it.next();
        return files;
    }
};

} // namespace

TEST_F(SqlPasswordTest, KnownEncodings)
{
    // "a" (0x61) rotated right by 1 is 0xb0; "ab": 0x62 rotated right by 2 is 0x98.
    EXPECT_EQ(EncodeSQLSa("a", 1252), QStringLiteral("b0"));
    EXPECT_EQ(EncodeSQLSa("ab", 1252), QStringLiteral("b098"));
    EXPECT_EQ(DecodeSqlPassword("B098", 1252).password, QStringLiteral("ab"));
    EXPECT_EQ(DecodeSqlPassword("b098f", 1252).password, QStringLiteral("ab")) << "a trailing odd digit is ignored";
    EXPECT_EQ(EncodeSQLSa("中", 936), EncodeSQLSa(QString::fromLatin1("\xD6\xD0"), 1252)) << "bytes of the code page";
    EXPECT_EQ(DecodeSqlPassword(EncodeSQLSa("中文", 950), 950).password, QStringLiteral("中文"));
}

TEST_F(SqlPasswordTest, EveryByteAndLengthRoundTrips)
{
    for (int length = 1; length <= 255; ++length) {
        QString password;
        for (int i = 0; i < length; ++i)
            password += QChar(0x20 + (length * 31 + i * 7) % 0x5F);
        const QString stored = EncodeSQLSa(password, 1252);
        // Two hex digits for each byte, so a 255-character password is stored in 510 digits.
        ASSERT_EQ(stored.size(), 2 * length);
        ASSERT_EQ(DecodeSqlPassword(stored, 1252).password, password) << length;
    }
    QString allBytes;
    // The upper half from 0xA0 to 0xFF must round-trip in code page 1252 as well.
    for (int b = 0xA0; b <= 0xFF; ++b)
        allBytes += QChar(b);
    EXPECT_EQ(DecodeSqlPassword(EncodeSQLSa(allBytes, 1252), 1252).password, allBytes);
}

TEST_F(SqlPasswordTest, EmptyPasswordIsTheEncodedSentinel)
{
    const QString stored = EncodeSQLSa("", 936);
    // An empty password is stored as the encoding of the 36-character sentinel text, hence 72
    // digits, and decoding that gives back an empty, unfaulted password.
    EXPECT_EQ(stored.size(), 72);
    EXPECT_EQ(DecodeSqlPassword(stored, 936).password, QString());
    EXPECT_FALSE(DecodeSqlPassword(stored, 936).faulted);
    EXPECT_EQ(DecodeSqlPassword("", 936).password, QString());
    // The sentinel's own characters are not hex digits, so passing it unencoded reads as faulted.
    EXPECT_EQ(DecodeSqlPassword("Qv_Kom_NilSecret_KeyIsVacant_Markers", 936).password,
              QStringLiteral("Qv_Kom_Secret_Faulted")) << "the plain sentinel is no stored form";
}

TEST_F(SqlPasswordTest, BadPairReadsAsFaultedAndIsLoggedOnce)
{
    useRegistry(regString("ClientPath", path("client")));
    EXPECT_EQ(DecodeSQLSa("zz", 1252), QStringLiteral("Qv_Kom_Secret_Faulted"));
    const QStringList logs = generatorLogs();
    ASSERT_EQ(logs.size(), 1);
    const QString log = readFile(logs.first());
    // The log line names the failing function by its encoded form, not in plain text.
    EXPECT_TRUE(log.contains(" on " + EncodeSQLSa("DecodeSQLSa", 1252) + " ")) << log.toStdString();
    EXPECT_TRUE(log.contains("] Programer Message: 解析 Sa 时发生错误!"));
    EXPECT_EQ(log.count(QStringLiteral("Programer Message")), 1);
    // A non-hex digit anywhere, or a leading space, faults the whole text as well.
    EXPECT_EQ(DecodeSQLSa("b0g0", 1252), QStringLiteral("Qv_Kom_Secret_Faulted"));
    EXPECT_EQ(DecodeSQLSa(" b0", 1252), QStringLiteral("Qv_Kom_Secret_Faulted"));
}

TEST_F(SqlPasswordTest, TraditionalBuild)
{
    useRegistry(regString("ClientPath", path("client")));
    useEdition(Edition::v72());
    EXPECT_EQ(DecodeSQLSa("zz", 950), QStringLiteral("Qv_Kom_Secret_Faulted"));
    EXPECT_TRUE(generatorLogs().isEmpty()) << "no generator log in this build";
    // In this edition an empty text decodes to a 25-character result rather than to an empty one,
    // while the encoded empty password still decodes to empty.
    EXPECT_EQ(DecodeSQLSa("", 950).size(), 25);
    EXPECT_EQ(DecodeSQLSa(EncodeSQLSa("", 950), 950), QString());
}
