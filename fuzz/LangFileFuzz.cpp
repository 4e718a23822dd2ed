// Language files are text anyone can edit: decoding, parsing, the element index and the property
// paths must survive any bytes.
#include "i18n/LangDocument.h"
#include "i18n/LangPropertyPath.h"
#include "platform/widgets/Strings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ravlinc::LangDocument::Parsed parsed = ravlinc::LangDocument::parse(bytes);
    if (!parsed.document) {
        if (parsed.error.isEmpty())
            __builtin_trap();
        return 0;
    }
    // Every attribute of the document element as a property path of a string list, and its value
    // as an element name: a found element has exactly that name.
    ravlinc::TStrings lines;
    for (const pugi::xml_attribute attribute : parsed.document->root().attributes()) {
        const QString value = QString::fromUtf8(attribute.value());
        ravlinc::LangPropertyPath::apply(lines, QString::fromUtf8(attribute.name()), value);
        const pugi::xml_node found = parsed.document->element(value);
        if (found && QString::fromUtf8(found.name()) != value)
            __builtin_trap();
    }
    return 0;
}
