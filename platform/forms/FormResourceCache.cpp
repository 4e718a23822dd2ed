/*
 * Keeps each parsed resource in a function-local hash by path, so a file is read and parsed at
 * most once. A missing file is cached as null too.
 */
#include "platform/forms/FormResourceCache.h"

#include <QFile>
#include <QHash>

namespace ravlinc {

std::shared_ptr<const FormResource> FormResourceCache::get(const QString &path)
{
    static QHash<QString, std::shared_ptr<const FormResource>> parsed;
    const auto found = parsed.constFind(path);
    if (found != parsed.constEnd())
        return *found;
    std::shared_ptr<const FormResource> resource;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        resource = std::make_shared<const FormResource>(FormResource::parse(QString::fromUtf8(file.readAll())));
    parsed.insert(path, resource);
    return resource;
}

} // namespace ravlinc
