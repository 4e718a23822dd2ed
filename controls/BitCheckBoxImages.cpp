#include "BitCheckBoxImages.h"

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
    for (const StateImage &image : StateImages)
        if (image.state == state)
            return named(QLatin1String(image.resource));
    return {};
}

} // namespace ravlinc
