#pragma once
// Runs build/bin/ravlinc-admin as an administrator would and collects what it wrote.

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

struct AdminRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline AdminRun runAdmin(const QStringList &words, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(RAVLINC_BIN_DIR "/ravlinc-admin"), words);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000)) << words.join(u' ').toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The result lines of `lines` (words separated by tabs) given to `batch`.
inline QStringList runBatch(const QStringList &lines)
{
    const AdminRun run = runAdmin({QStringLiteral("batch")}, (lines.join(u'\n') + u'\n').toUtf8());
    EXPECT_EQ(run.exitCode, 0);
    QStringList results = run.out.split(u'\n');
    results.removeLast();  // after the last newline
    return results;
}

struct AdminCase {
    QStringList words;
    const char *result;
};

// Each command alone prints its result line and exits 0; all of them in one batch give the same
// lines in order.
template <size_t N>
void expectAnswers(const AdminCase (&cases)[N])
{
    for (const AdminCase &c : cases) {
        const AdminRun run = runAdmin(c.words);
        EXPECT_EQ(run.exitCode, 0) << c.words.join(u' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.result) + u'\n') << c.words.join(u' ').toStdString();
    }
    QStringList lines, expected;
    for (const AdminCase &c : cases) {
        lines << c.words.join(u'\t');
        expected << QString::fromUtf8(c.result);
    }
    EXPECT_EQ(runBatch(lines), expected);
}

// Exit code 2, nothing on standard output, a message on standard error.
template <size_t N>
void expectUsageErrors(const QStringList (&cases)[N])
{
    for (const QStringList &words : cases) {
        const AdminRun run = runAdmin(words);
        EXPECT_EQ(run.exitCode, 2) << words.join(u' ').toStdString();
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.isEmpty());
    }
}
