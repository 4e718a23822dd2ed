// password encode / decode: the stored form of a database password in the server profile.
#include "AdminCommand.h"

#include "platform/system/SystemFacts.h"
#include "support/SqlPassword.h"

#include <cstdio>

using namespace ravlinc;

namespace {

// Warnings go to standard error so that standard output holds only the result line.
void warn(const QString &text)
{
    std::fprintf(stderr, "ravlinc-admin: warning: %s\n", text.toLocal8Bit().constData());
}

QString encode(const QStringList &args)
{
    bool lossless = true;
    const int codePage = SystemFacts::ansiCodePage();
    // lossless starts true and is read after the call to tell whether the code page could hold
    // every character.
    const QString stored = EncodeSQLSa(args.first(), codePage, &lossless);
    if (!lossless)
        warn(QStringLiteral("code page %1 cannot hold every character of the password; they were stored as \"?\"")
                 .arg(codePage));
    return stored;
}

QString decode(const QStringList &args)
{
    // Decoding uses the same system ANSI code page as encoding, so a form stored on this system
    // reads back the same way. A faulted pair only warns; the decoded text is still printed.
    const SqlPasswordDecoding decoded = DecodeSqlPassword(args.first(), SystemFacts::ansiCodePage());
    if (decoded.faulted)
        warn(QStringLiteral("\"%1\" holds a pair that is not hexadecimal; the profile reads it as the marker shown")
                 .arg(args.first()));
    return decoded.password;
}

const admin::AdminCommandRegistration registration{
    {{"password", "encode"}, "TEXT", "the stored form of a database password (system code page)", 1, 1, encode},
    {{"password", "decode"}, "STORED", "the password a stored form reads as", 1, 1, decode},
};

} // namespace
