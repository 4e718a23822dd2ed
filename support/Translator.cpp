/*
 * Converts text between the GB and Big5 code pages through functions resolved from a loaded
 * library. Text is encoded to bytes in the source code page and passed to the library twice: once
 * to learn the output size and once to fill it. The result is decoded in the target code page.
 * Characters the source code page cannot hold are split into their own runs and copied unchanged.
 */
#include "Translator.h"

#include "platform/system/CodePage.h"

namespace ravlinc {

namespace {

constexpr int kGb = 936;
constexpr int kBig5 = 950;

bool fitsCodePage(QStringView character, int codePage)
{
    bool lossless = false;
    CodePage::fromUnicode(character.toString(), codePage, &lossless);
    return lossless;
}

// The text cut into runs that the code page holds and runs that it does not.
QList<std::pair<QString, bool>> runsByCodePage(const QString &text, int codePage)
{
    QList<std::pair<QString, bool>> runs;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character; a lone high surrogate at the end is taken
        // on its own.
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, width);
        const bool fits = fitsCodePage(character, codePage);
        // A new run starts whenever fitting changes, so fitting, failing and fitting characters
        // give three runs.
        if (runs.isEmpty() || runs.last().second != fits)
            runs.append({QString(), fits});
        runs.last().first += character;
        i += width;
    }
    return runs;
}

} // namespace

TTranslator::TTranslator(const QStringList &searchDirs, const QString &libraryName)
{
    if (!m_library.load(libraryName, searchDirs))
        throw TranslatorError(QStringLiteral("Load Library %1 Error!").arg(libraryName).toStdString());
    m_gbToBig5 = m_library.resolveAs<ConvertFn>("GBtoBIG5");
    m_big5ToGb = m_library.resolveAs<ConvertFn>("BIG5toGB");
    m_getBig5Data = m_library.resolveAs<DataFn>("GetBIG5Data");
    m_getGbData = m_library.resolveAs<DataFn>("GetGBData");
    m_saveOrder = m_library.resolveAs<SaveFn>("SaveOrder");
    // Only the two conversion functions are required; the data and save functions may stay
    // unresolved.
    if (!m_gbToBig5 || !m_big5ToGb)
        throw TranslatorError("Get Library Procedure Address Error!");
}

QString TTranslator::Big5ToGB(const QString &text) const
{
    return convert(m_big5ToGb, text, kBig5, kGb);
}

QString TTranslator::GBToBig5(const QString &text) const
{
    return convert(m_gbToBig5, text, kGb, kBig5);
}

QString TTranslator::convert(ConvertFn fn, const QString &text, int fromCodePage, int toCodePage) const
{
    if (!fn || text.isEmpty())
        return text;
    // Checking the whole text first avoids splitting it in the common case.
    if (fitsCodePage(text, fromCodePage))
        return convertRun(fn, text, fromCodePage, toCodePage);
    QString result;
    for (const auto &[run, fits] : runsByCodePage(text, fromCodePage))
        result += fits ? convertRun(fn, run, fromCodePage, toCodePage) : run;
    return result;
}

QString TTranslator::convertRun(ConvertFn fn, const QString &run, int fromCodePage, int toCodePage) const
{
    const QByteArray in = CodePage::fromUnicode(run, fromCodePage);
    const int needed = fn(in.constData(), int(in.size()), nullptr, 0);
    // A negative size from the library, or a second call that returns a different count, leaves
    // the run unconverted.
    if (needed < 0)
        return run;
    QByteArray out(needed, '\0');
    if (fn(in.constData(), int(in.size()), out.data(), int(out.size())) != needed)
        return run;
    QString converted = CodePage::toUnicode(out, toCodePage);
    // Where the library could give no form in the target ("?"), the source character stays.
    if (converted.size() == run.size())
        for (qsizetype i = 0; i < run.size(); ++i)
            if (converted[i] == QLatin1Char('?') && run[i] != QLatin1Char('?'))
                converted[i] = run[i];
    return converted;
}

} // namespace ravlinc
