#include "controls/GlyphLibrary.h"

#include "outside/glyfra/Glyfra.h"
#include "platform/system/Library.h"

#include <QHash>

#include <vector>

namespace ravlinc {

namespace {

struct Glyfra {
    Library library;
    GlyfraGetMaxBmpIDFn maxId = nullptr;
    GlyfraLoadBmpFn load = nullptr;

    Glyfra()
    {
        if (!library.load(QStringLiteral("Glyfra.dll")))
            return;
        maxId = library.resolveAs<GlyfraGetMaxBmpIDFn>("GetMaxBmpID");
        load = library.resolveAs<GlyfraLoadBmpFn>("LoadBmp");
    }
    bool usable() const { return maxId && load; }
};

const Glyfra &glyfra()
{
    static const Glyfra library;
    return library;
}

} // namespace

int GlyphLibrary::maxId()
{
    return glyfra().usable() ? glyfra().maxId() : 0;
}

QImage GlyphLibrary::picture(int number)
{
    // Rendering a picture costs far more than building the button that shows it, and a window
    // asks for the same few pictures on every opening: each is read from the library once.
    static QHash<int, QImage> read;
    if (const auto found = read.constFind(number); found != read.constEnd())
        return *found;
    const QImage picture = load(number);
    if (!picture.isNull())
        read.insert(number, picture);
    return picture;
}

QImage GlyphLibrary::load(int number)
{
    if (!glyfra().usable())
        return {};
    GlyfraBitmap size{0, 0, nullptr, 0};
    glyfra().load(&size, number);
    if (size.width <= 0 || size.height <= 0)
        return {};
    std::vector<unsigned char> pixels(size_t(size.width) * size_t(size.height) * 3);
    GlyfraBitmap bitmap{0, 0, pixels.data(), pixels.size()};
    if (glyfra().load(&bitmap, number) != 1)
        return {};
    const QImage view(pixels.data(), bitmap.width, bitmap.height, bitmap.width * 3, QImage::Format_RGB888);
    return view.copy();
}

} // namespace ravlinc
