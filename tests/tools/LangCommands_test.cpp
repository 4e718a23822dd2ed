/*
 * Checks lang message, which reads a named message from a .Lng XML file and prints the given
 * default when the file, element or message cannot be read.
 */
#include "AdminRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(LangCommands, AnswersTheMessageOrTheDefault)
{
    QTemporaryDir dir;
    // Writes raw bytes to a file in the temporary folder and returns its path with native
    // separators, as a user would pass it.
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QDir::toNativeSeparators(file.fileName());
    };
    // A file with no XML declaration is read as UTF-8; the next one declares GB2312, and its bytes
    // must come out as the expected characters.
    const QString utf8 = write("TfrmA.Lng", "<TfrmA><sOption Msg=\"选择条件文字\"/></TfrmA>");
    const QString gb = write("TfrmB.Lng", "<?xml version=\"1.0\" encoding=\"GB2312\"?><TfrmB><sOk Msg=\"\xC8\xB7\xB6\xA8\"/></TfrmB>");
    const QString broken = write("TfrmC.Lng", "<TfrmC><sOk Msg='x'></TfrmC>");
    // The key is taken as an element name only, so a path-like key such as sOption/@Msg falls back
    // to the default, as do an unclosed element and a missing file.
    const AdminCase cases[] = {
        {{"lang", "message", utf8, "sOption", "default"}, "选择条件文字"},
        {{"lang", "message", gb, "sOk", "default"}, "确定"},
        {{"lang", "message", utf8, "sAbsent", "默认"}, "默认"},
        {{"lang", "message", utf8, "sOption/@Msg", "default"}, "default"},
        {{"lang", "message", broken, "sOk", "default"}, "default"},
        {{"lang", "message", dir.filePath("none.Lng"), "sOk", "default"}, "default"},
    };
    expectAnswers(cases);
}
