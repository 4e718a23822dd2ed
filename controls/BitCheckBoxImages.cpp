#include "BitCheckBoxImages.h"

#include <QList>

#include <utility>

// Resources of a static library are registered only when asked for.
static void registerBitCheckBoxResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(BitCheckBox);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace ravlinc {

namespace {

struct StateImage {
    Qt::CheckState state;
    const char *resource;
};

const StateImage StateImages[] = {
    {Qt::Checked, "CHECKED"},
    {Qt::Unchecked, "UNCHECKED"},
    {Qt::PartiallyChecked, "GRAYED"},
};

} // namespace

QImage BitCheckBoxImages::named(const QString &resourceName)
{
    registerBitCheckBoxResources();
    return QImage(QStringLiteral(":/controls/") + resourceName);
}

QImage BitCheckBoxImages::forState(Qt::CheckState state)
{
    // The pictures are built into the module: decoded once per process, shared by every box.
    static const QList<std::pair<Qt::CheckState, QImage>> decoded = [] {
        QList<std::pair<Qt::CheckState, QImage>> images;
        for (const StateImage &image : StateImages)
            images.append({image.state, named(QLatin1String(image.resource))});
        return images;
    }();
    for (const auto &[imageState, image] : decoded)
        if (imageState == state)
            return image;
    return {};
}

} // namespace ravlinc
