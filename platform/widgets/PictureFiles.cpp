#include "platform/widgets/PictureFiles.h"

#include <QHash>

namespace ravlinc {

QImage PictureFiles::get(const QString &path)
{
    // Shared by every window of the process; a file that failed stays failed.
    static QHash<QString, QImage> read;
    const auto found = read.constFind(path);
    if (found != read.constEnd())
        return *found;
    return *read.insert(path, QImage(path));
}

} // namespace ravlinc
