#include "i18n/LangDocument.h"

#include "platform/system/CodePage.h"
#include "platform/system/ParsedFileCache.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ravlinc {

namespace {

struct DeclaredEncoding {
    const char *name;
    int codePage;
};

// Encodings the parser does not know itself, decoded with the code page tables.
const DeclaredEncoding declaredEncodings[] = {
    {"gb2312", 936}, {"gbk", 936}, {"cp936", 936}, {"windows-936", 936},
    {"big5", 950},   {"cp950", 950}, {"windows-950", 950},
};

bool hasByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The code page of the encoding the XML declaration names; 0 when the parser can read it itself.
int declaredCodePage(const QByteArray &bytes)
{
    if (hasByteOrderMark(bytes))
        return 0;
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const auto match = declaration.match(QString::fromLatin1(bytes.left(256)));
    if (!match.hasMatch())
        return 0;
    const QString name = match.captured(1).toLower();
    for (const DeclaredEncoding &encoding : declaredEncodings)
        if (name == QLatin1String(encoding.name))
            return encoding.codePage;
    return 0;
}

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c.unicode() > 0x7F;
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == u'-' || c == u'.';
}

} // namespace

bool LangDocument::isPlainName(const QString &name)
{
    if (name.isEmpty() || !isNameStart(name.front()))
        return false;
    return std::all_of(name.begin(), name.end(), isNameChar);
}

LangDocument::Parsed LangDocument::parse(const QByteArray &bytes)
{
    std::shared_ptr<LangDocument> document(new LangDocument);
    const QString error = document->read(bytes);
    if (!error.isEmpty())
        return {nullptr, error};
    return {document, {}};
}

LangDocument::Parsed LangDocument::load(const QString &fileName)
{
    // A window applies the files of its class chain on every opening, and every message looked up
    // by id reads its package's file: each file is parsed again only when its bytes change.
    static ParsedFileCache<Parsed> parsedFiles;
    const std::optional<Parsed> parsed = parsedFiles.parsedFile(fileName, QFileInfo(fileName).absoluteFilePath(), &LangDocument::parse);
    return parsed ? *parsed : Parsed{nullptr, QStringLiteral("File was not found: %1").arg(fileName)};
}

QString LangDocument::read(const QByteArray &bytes)
{
    pugi::xml_parse_result result;
    if (const int codePage = declaredCodePage(bytes)) {
        const QByteArray utf8 = CodePage::toUnicode(bytes, codePage).toUtf8();
        result = m_document.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default,
                                        pugi::encoding_utf8);
    } else {
        result = m_document.load_buffer(bytes.constData(), size_t(bytes.size()));
    }
    if (!result)
        return QStringLiteral("%1 at offset %2").arg(QString::fromUtf8(result.description())).arg(result.offset);
    // The parser takes fragments with several top-level elements; a language file has one.
    int count = 0;
    for (const pugi::xml_node top : m_document.children())
        count += top.type() == pugi::node_element;
    if (count != 1)
        return count == 0 ? QStringLiteral("No document element found")
                          : QStringLiteral("More than one document element");
    indexElements();
    return {};
}

void LangDocument::indexElements()
{
    // Depth first in document order, without recursion: deep documents must not exhaust the stack.
    const pugi::xml_node top = root();
    pugi::xml_node node = top;
    while (node) {
        if (node.type() == pugi::node_element)
            m_elements[QString::fromUtf8(node.name())].append(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != top && !node.next_sibling())
            node = node.parent();
        node = node == top ? pugi::xml_node() : node.next_sibling();
    }
}

const QVector<pugi::xml_node> *LangDocument::elements(const QString &name) const
{
    if (!isPlainName(name))
        return nullptr;
    const auto found = m_elements.constFind(name);
    return found == m_elements.constEnd() ? nullptr : &*found;
}

pugi::xml_node LangDocument::element(const QString &name) const
{
    const QVector<pugi::xml_node> *found = elements(name);
    return found ? found->first() : pugi::xml_node();
}

pugi::xml_attribute LangDocument::attribute(const QString &element, const char *attribute) const
{
    if (const QVector<pugi::xml_node> *found = elements(element))
        for (const pugi::xml_node &node : *found)
            if (const pugi::xml_attribute a = node.attribute(attribute))
                return a;
    return {};
}

} // namespace ravlinc
