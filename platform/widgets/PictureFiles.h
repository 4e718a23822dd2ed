#pragma once
// Picture files that windows name in their resources (image lists), each read once per process.

#include <QImage>
#include <QString>

namespace ravlinc {

class PictureFiles {
public:
    // A null image when the file cannot be read.
    static QImage get(const QString &path);
};

} // namespace ravlinc
