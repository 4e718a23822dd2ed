/*
 * Extends FormDump's flat JSON by replacing each listed component that owns components with its
 * own recursive dump. Entries pair by index with root.components(), and the shorter list limits
 * how many are kept.
 */
#include "GalleryDump.h"

#include "platform/forms/FormDump.h"
#include "platform/widgets/Component.h"

#include <QJsonArray>

namespace ravlinc {

QJsonObject GalleryDump::toJson(TComponent &root)
{
    QJsonObject json = FormDump::toJson(root);
    const QJsonArray listed = json.value(QStringLiteral("components")).toArray();
    const QVector<TComponent *> &owned = root.components();
    QJsonArray nested;
    for (qsizetype i = 0; i < listed.size() && i < owned.size(); ++i)
        nested.append(owned[i]->components().isEmpty() ? listed[i] : QJsonValue(toJson(*owned[i])));
    json.insert(QStringLiteral("components"), nested);
    return json;
}

} // namespace ravlinc
