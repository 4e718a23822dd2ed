/*
 * Looks up the "Msg" attribute of the first element named after the identifier, falling back to
 * the default text.
 */
#include "i18n/LangMessage.h"

#include "i18n/LangDocument.h"

#include <QFileInfo>

namespace ravlinc {

QString LangMessage::read(const QString &fileName, const QString &id, const QString &defaultText)
{
    // A missing path or a directory returns the default without loading anything.
    if (!QFileInfo(fileName).isFile())
        return defaultText;
    const LangDocument::Parsed parsed = LangDocument::load(fileName);
    if (!parsed.document)
        return defaultText;
    const pugi::xml_attribute message = parsed.document->attribute(id, "Msg");
    return message ? QString::fromUtf8(message.value()) : defaultText;
}

} // namespace ravlinc
