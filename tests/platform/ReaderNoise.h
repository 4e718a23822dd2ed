#pragma once
// Arbitrary bytes for the lenient file readers, and what their warnings must then look like.

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace ravlinc::test {

// 4096 bytes that cover every byte value, in an order set by `step`.
inline QByteArray noiseBytes(int step, int start)
{
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise += char((i * step + start) % 256);
    return noise;
}

// Every warning starts "line N: " with a reason, N within the text, at most one per line, in order.
inline void expectOneNumberedWarningAtMostPerLine(const QStringList &warnings, const QByteArray &bytes)
{
    const QRegularExpression numbered(QStringLiteral("^line (\\d+): \\S"));
    int previous = 0;
    for (const QString &warning : warnings) {
        const QRegularExpressionMatch match = numbered.match(warning);
        ASSERT_TRUE(match.hasMatch()) << warning.toStdString();
        const int line = match.captured(1).toInt();
        EXPECT_GT(line, previous) << warning.toStdString();
        EXPECT_LE(line, bytes.count('\n') + 1) << warning.toStdString();
        previous = line;
    }
}

} // namespace ravlinc::test
