#pragma once
// TTranslator: the suite's GB <-> Big5 translator library, loaded by name for one converter.
// Texts stay Unicode on this side: a conversion goes through the library's GB and Big5 byte
// forms and comes back as Unicode, and characters those forms cannot hold pass through as they are.

#include "platform/system/Library.h"

#include <QString>

#include <stdexcept>

namespace ravlinc {

class TranslatorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TTranslator {
public:
    static constexpr const char *kLibraryName = "Zudozizuve.dll";

    // Loads the library from `searchDirs` (then the usual places). Raises TranslatorError with
    // "Load Library Zudozizuve.dll Error!" or "Get Library Procedure Address Error!".
    explicit TTranslator(const QStringList &searchDirs = {}, const QString &libraryName = QLatin1String(kLibraryName));

    QString Big5ToGB(const QString &text) const;
    QString GBToBig5(const QString &text) const;

private:
    using ConvertFn = int (*)(const char *, int, char *, int);
    using DataFn = int (*)(char *, int);
    using SaveFn = int (*)(const char *, int);

    QString convert(ConvertFn fn, const QString &text, int fromCodePage, int toCodePage) const;
    QString convertRun(ConvertFn fn, const QString &run, int fromCodePage, int toCodePage) const;

    Library m_library;
    ConvertFn m_gbToBig5 = nullptr;
    ConvertFn m_big5ToGb = nullptr;
    DataFn m_getBig5Data = nullptr;  // resolved as the library's contract has it; not called
    DataFn m_getGbData = nullptr;
    SaveFn m_saveOrder = nullptr;
};

} // namespace ravlinc
