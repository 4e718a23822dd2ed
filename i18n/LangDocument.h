#pragma once
// A parsed language file. Files may declare GB2312, GBK or Big5: they are decoded by the declared
// encoding before parsing. The elements are indexed by name once, so that finding the element of
// a component ("//name": the first element of that name in document order, at any depth) costs
// no scan of the document.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <pugixml.hpp>

#include <memory>

namespace ravlinc {

class LangDocument {
public:
    struct Parsed {
        std::shared_ptr<const LangDocument> document;  // null on failure
        QString error;                                 // the parser's reason
    };

    static Parsed parse(const QByteArray &bytes);
    // Parsed once per process and again when the file's bytes change; a failure is answered again
    // for the same bytes.
    static Parsed load(const QString &fileName);

    // The document element: it stands for the window.
    pugi::xml_node root() const { return m_document.document_element(); }
    // The first element named `name`; empty for an absent name or one that is not a plain
    // element name (anything with path syntax, such as "a/b" or "*").
    pugi::xml_node element(const QString &name) const;
    // What "//element/@attribute" selects first: the attribute of the first element of that name
    // that has it; empty when there is none.
    pugi::xml_attribute attribute(const QString &element, const char *attribute) const;

    // A name that XPath reads as one element name.
    static bool isPlainName(const QString &name);

private:
    LangDocument() = default;
    QString read(const QByteArray &bytes);
    void indexElements();
    const QVector<pugi::xml_node> *elements(const QString &name) const;

    pugi::xml_document m_document;
    QHash<QString, QVector<pugi::xml_node>> m_elements;
};

} // namespace ravlinc
