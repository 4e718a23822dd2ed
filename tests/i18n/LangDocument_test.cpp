/*
 * Tests LangDocument::parse on raw bytes and the lookups on its result. The encoding declared in
 * the XML header picks how the bytes are decoded. Element lookup takes a plain name, finds the
 * first element of that name in document order at any depth, and keeps case. Names that look like
 * path expressions find nothing, and input that is not one well-formed document gives no document
 * and a nonempty error.
 */
#include "i18n/LangDocument.h"

#include "platform/system/CodePage.h"

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

QString captionOf(const LangDocument &document, const char *name)
{
    return QString::fromUtf8(document.element(QLatin1String(name)).attribute("Caption").value());
}

} // namespace

TEST(LangDocument, DecodesFilesByTheirDeclaredChineseEncoding)
{
    const struct {
        const char *encoding;
        int codePage;
        QString caption;
    } cases[] = {
        {"GB2312", 936, QStringLiteral("报表开启")},
        {"gbk", 936, QStringLiteral("验收报表")},
        {"Big5", 950, QStringLiteral("報表開啟")},
        {"UTF-8", 65001, QStringLiteral("验收 ✓")},
    };
    for (const auto &c : cases) {
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n<TfrmX><btnOk Caption=\"%2\"/></TfrmX>")
                                 .arg(QLatin1String(c.encoding), c.caption);
        // Each caption is encoded into the code page matching its declaration, so it only comes
        // back if parse decodes by that declaration.
        const LangDocument::Parsed parsed = LangDocument::parse(CodePage::fromUnicode(text, c.codePage));
        ASSERT_TRUE(parsed.document) << c.encoding << parsed.error.toStdString();
        EXPECT_EQ(captionOf(*parsed.document, "btnOk"), c.caption) << c.encoding;
    }
}

TEST(LangDocument, FindsTheFirstElementOfANameInDocumentOrderAtAnyDepth)
{
    const auto parsed = LangDocument::parse(R"(<TfrmX Caption="window">
        <Messages><btnOk Caption="deep first" Msg="m1"/></Messages>
        <btnOk Caption="second"/>
        <sNote Caption="no message"/><sNote Msg="found"/>
    </TfrmX>)");
    ASSERT_TRUE(parsed.document);
    const LangDocument &document = *parsed.document;
    EXPECT_EQ(QString::fromUtf8(document.root().attribute("Caption").value()), QStringLiteral("window"));
    EXPECT_EQ(captionOf(document, "btnOk"), QStringLiteral("deep first"));
    // The first sNote lacks Msg, so attribute lookup passes over it and finds the second.
    EXPECT_EQ(QString::fromUtf8(document.attribute(QStringLiteral("sNote"), "Msg").value()), QStringLiteral("found"));
    EXPECT_FALSE(document.element(QStringLiteral("btnok")));  // element names keep their case
}

TEST(LangDocument, NamesWithPathSyntaxAreNotFound)
{
    const auto parsed = LangDocument::parse("<TfrmX><a><b Msg='x'/></a></TfrmX>");
    ASSERT_TRUE(parsed.document);
    // Each name is refused both as an element and for attribute lookup, including the empty name
    // and one starting with a digit.
    for (const char *name : {"a/b", "*", "a[1]", "//b", "b/@Msg", "b|a", "", "1b", "b Msg", "@Msg", "..", "b]"}) {
        EXPECT_FALSE(parsed.document->element(QLatin1String(name))) << name;
        EXPECT_FALSE(parsed.document->attribute(QLatin1String(name), "Msg")) << name;
    }
}

TEST(LangDocument, RejectsWhatIsNotOneWellFormedDocument)
{
    for (const char *text : {"", "<TfrmX>", "<a/><b/>", "just text", "<a><b></a>", "<?xml version=\"1.0\"?>"}) {
        const auto parsed = LangDocument::parse(text);
        EXPECT_FALSE(parsed.document) << text;
        EXPECT_FALSE(parsed.error.isEmpty()) << text;
    }
    // A file that cannot be read also gives no document.
    EXPECT_FALSE(LangDocument::load(QStringLiteral("/no/such/dir/TfrmX.Lng")).document);
}
