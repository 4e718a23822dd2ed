#pragma once
// Conversion between Unicode text and the byte text of a Windows code page, on ICU with the
// Windows tables: 936 (GBK), 950 (Big5), 437 (OEM United States), 1252 (Western), and the
// Unicode forms 1200 (UTF-16LE), 1201 (UTF-16BE) and 65001 (UTF-8).

#include <QByteArray>
#include <QString>

namespace ravlinc {

class CodePage {
public:
    static bool isSupported(int codePage);
    // An unsupported code page converts as 1252, the code page of "anything else".
    static QString toUnicode(const QByteArray &bytes, int codePage);
    // Characters the code page cannot hold become "?", as on Windows; `lossless` tells
    // whether every character was kept.
    static QByteArray fromUnicode(const QString &text, int codePage, bool *lossless = nullptr);
    // Whether `bytes` are well-formed UTF-8.
    static bool isValidUtf8(const QByteArray &bytes);
};

} // namespace ravlinc
