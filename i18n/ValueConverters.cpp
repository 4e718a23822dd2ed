/*
 * Converts job values between wide text and code-page byte text. Both string helpers fall back to
 * the system ANSI code page when the requested one is unsupported. The Variant forms switch on the
 * value's type, convert arrays item by item through convertItems, and run inside guarded. Any
 * std::exception is logged there, and the input is returned unchanged.
 */
#include "ValueConverters.h"

#include "platform/system/CodePage.h"
#include "platform/system/SystemFacts.h"
#include "support/AlertLog.h"

#include <functional>

namespace ravlinc {

namespace {

int usableCodePage(int codePage)
{
    return CodePage::isSupported(codePage) ? codePage : SystemFacts::ansiCodePage();
}

// Applies `convert` to every scalar of an array, however deep; scalars are left to the caller.
void convertItems(Variant &array, const std::function<void(Variant &)> &convert)
{
    // Recursion follows nested arrays to any depth. The callback sees only non-array items and
    // decides which types to change.
    for (Variant &item : array.items()) {
        if (item.isArray())
            convertItems(item, convert);
        else
            convert(item);
    }
}

// Runs a conversion; an exception is logged under its line tag and the value comes back as it was.
Variant guarded(const Variant &value, const char *lineTag, const std::function<Variant()> &convert)
{
    try {
        return convert();
    } catch (const std::exception &e) {
        WriteAlertLog(QStringLiteral("libstrs"), QLatin1String(lineTag) + QString::fromUtf8(e.what()),
                      QStringLiteral("D"));
        return value;
    }
}

} // namespace

QByteArray WideToAnsiCP(const QString &text, int codePage)
{
    return CodePage::fromUnicode(text, usableCodePage(codePage));
}

QString AnsiToWideCP(const QByteArray &bytes, int codePage)
{
    return CodePage::toUnicode(bytes, usableCodePage(codePage));
}

Variant VarWideToAnsi(const Variant &value, int codePage)
{
    return guarded(value, "LINE[2735] ", [&] {
        const auto toAnsi = [codePage](const QString &text) { return Variant::ansi(WideToAnsiCP(text, codePage), codePage); };
        switch (value.type()) {
        case Variant::Type::String:
            return toAnsi(value.toString());
        case Variant::Type::AnsiString:
            // The byte text is first decoded with its own code page and then encoded in codePage.
            // Its characters are carried over, not its raw bytes.
            return toAnsi(AnsiToWideCP(value.ansiBytes(), value.codePage()));
        case Variant::Type::Array: {
            // The walk changes a copy, so value stays intact for guarded to return if a conversion
            // throws.
            Variant result = value;
            convertItems(result, [&](Variant &item) {
                if (item.type() == Variant::Type::String)
                    item = toAnsi(item.toString());
            });
            return result;
        }
        default:
            return value;
        }
    });
}

Variant VarAnsiToWide(const Variant &value, int codePage)
{
    return guarded(value, "LINE[115] ", [&] {
        const auto toWide = [codePage](const Variant &v) {
            // A code page of zero on the value means it has none, so the argument's code page is
            // used.
            return Variant(AnsiToWideCP(v.ansiBytes(), v.codePage() ? v.codePage() : codePage));
        };
        switch (value.type()) {
        case Variant::Type::AnsiString:
            return toWide(value);
        case Variant::Type::Array: {
            Variant result = value;
            convertItems(result, [&](Variant &item) {
                if (item.type() == Variant::Type::AnsiString)
                    item = toWide(item);
            });
            return result;
        }
        default:
            return value;
        }
    });
}

} // namespace ravlinc
