// convert / codepage: what the translator library and the code-page tables make of a text.
#include "AdminCommand.h"

#include "support/Translator.h"
#include "platform/system/CodePage.h"

using namespace ravlinc;

namespace {

int codePageArgument(const QString &text)
{
    // A non-number raises a UsageError naming CP; only then is support checked.
    const int codePage = admin::intArgument(text, QStringLiteral("CP"));
    if (!CodePage::isSupported(codePage))
        throw admin::UsageError(QStringLiteral("code page %1 is not supported").arg(codePage));
    return codePage;
}

// Takes a TTranslator member pointer, builds a fresh translator per call, and turns
// TranslatorError into CommandError so the failure prints as "error:" rather than as a usage
// problem.
QString translate(QString (TTranslator::*direction)(const QString &) const, const QString &text)
{
    try {
        const TTranslator translator;
        return (translator.*direction)(text);
    } catch (const TranslatorError &e) {
        throw admin::CommandError(QString::fromUtf8(e.what()));
    }
}

QString gbToBig5(const QStringList &args)
{
    // The registration fixes exactly one argument, so first() always has a value to read.
    return translate(&TTranslator::GBToBig5, args.first());
}

QString big5ToGb(const QStringList &args)
{
    return translate(&TTranslator::Big5ToGB, args.first());
}

QString encode(const QStringList &args)
{
    // The encoded bytes come back as lowercase hexadecimal, two digits per byte.
    return QString::fromLatin1(CodePage::fromUnicode(args[1], codePageArgument(args[0])).toHex());
}

QString decode(const QStringList &args)
{
    const QByteArray hex = args[1].toLatin1();
    // Odd lengths and non-hex characters are refused here because QByteArray::fromHex would
    // silently skip invalid characters; non-Latin-1 input becomes '?' and fails too.
    const bool isHex = hex.size() % 2 == 0
        && std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!isHex)
        throw admin::UsageError(QStringLiteral("HEX must be pairs of hexadecimal digits, not \"%1\"").arg(args[1]));
    return CodePage::toUnicode(QByteArray::fromHex(hex), codePageArgument(args[0]));
}

// Fields in order: words, usage arguments, summary, minimum and maximum argument counts, handler;
// all four take an exact count.
const admin::AdminCommandRegistration registration{
    {{"convert", "gb2big5"}, "TEXT", "simplified text to traditional through the translator library", 1, 1, gbToBig5},
    {{"convert", "big52gb"}, "TEXT", "traditional text to simplified through the translator library", 1, 1, big5ToGb},
    {{"codepage", "encode"}, "CP TEXT", "the bytes of TEXT in code page CP, as hexadecimal", 2, 2, encode},
    {{"codepage", "decode"}, "CP HEX", "the text that hexadecimal bytes stand for in code page CP", 2, 2, decode},
};

} // namespace
