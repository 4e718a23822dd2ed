/*
 * Encodes and decodes stored database passwords. Encoding turns the password into code-page bytes
 * and writes each byte, rotated right by its one-based position, as two hex digits; decoding
 * reverses the rotation pair by pair. An empty password is stored as the sentinel's encoding, and
 * decoding the sentinel gives an empty password.
 */
#include "SqlPassword.h"

#include "Edition.h"
#include "ExceptionLog.h"
#include "platform/system/CodePage.h"
#include "platform/system/SystemFacts.h"

namespace ravlinc {

namespace {

// Stands for the empty password, so that an empty stored value is told apart from a lost one.
constexpr char kEmptySentinel[] = "Qv_Kom_NilSecret_KeyIsVacant_Markers";
constexpr char kFaultedMarker[] = "Qv_Kom_Secret_Faulted";
// The traditional build reads an empty stored value as this marker.
constexpr char kEmptyStoredMarker[] = "Qv_Kom_NilSecret_Returned";

quint8 rotateRight(quint8 b, int n)
{
    n %= 8;
    // Example: 0x41 rotated right by 1 is 0xA0; an n of 0 or 8 returns the byte unchanged.
    return quint8((b >> n) | (b << ((8 - n) % 8)));
}

quint8 rotateLeft(quint8 b, int n)
{
    // Rotating left by n is rotating right by 8 - n, so 0xA0 rotated left by 1 gives back 0x41.
    return rotateRight(b, (8 - n % 8) % 8);
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QString EncodeSQLSa(const QString &password)
{
    return EncodeSQLSa(password, SystemFacts::ansiCodePage());
}

QString EncodeSQLSa(const QString &password, int codePage, bool *lossless)
{
    const QByteArray bytes = password.isEmpty() ? QByteArray(kEmptySentinel)
                                                : CodePage::fromUnicode(password, codePage, lossless);
    QString stored;
    for (int i = 0; i < bytes.size(); ++i)
        stored += QStringLiteral("%1").arg(rotateRight(quint8(bytes[i]), i + 1), 2, 16, QLatin1Char('0'));
    return stored;
}

SqlPasswordDecoding DecodeSqlPassword(const QString &stored, int codePage)
{
    if (stored.isEmpty() && edition().emptyPasswordMarker)
        return {QLatin1String(kEmptyStoredMarker), false};
    QByteArray bytes;
    // Pair i is made of characters 2i-2 and 2i-1 and is rotated back by i, matching the encoder's
    // i + 1 on a zero-based index; a trailing odd digit is ignored.
    for (int i = 1; 2 * i <= stored.size(); ++i) {
        const int high = hexDigit(stored[2 * i - 2]);
        const int low = hexDigit(stored[2 * i - 1]);
        // A single non-hex character anywhere discards everything decoded so far.
        if (high < 0 || low < 0)
            return {QLatin1String(kFaultedMarker), true};
        bytes += char(rotateLeft(quint8(high * 16 + low), i));
    }
    if (bytes == kEmptySentinel)
        return {};
    return {CodePage::toUnicode(bytes, codePage), false};
}

QString DecodeSQLSa(const QString &stored)
{
    return DecodeSQLSa(stored, SystemFacts::ansiCodePage());
}

QString DecodeSQLSa(const QString &stored, int codePage)
{
    const SqlPasswordDecoding decoded = DecodeSqlPassword(stored, codePage);
    if (decoded.faulted && edition().decodeLogsFailure)
        LogException(nullptr, EncodeSQLSa(QStringLiteral("DecodeSQLSa")), QStringLiteral("解析 Sa 时发生错误!"));
    return decoded.password;
}

} // namespace ravlinc
