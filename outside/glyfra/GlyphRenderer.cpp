#include "GlyphRenderer.h"

#include <QString>

namespace glyfra {

namespace {

int blend(int under, int over, int alpha)
{
    return (under * (255 - alpha) + over * alpha + 127) / 255;
}

} // namespace

void GlyphRenderer::drawShape(QImage &strip, const QImage &shape, int left, QRgb ink)
{
    const QRgb key = GlyphCatalogue::keyColour();
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            const int alpha = qAlpha(shape.pixel(x, y));
            strip.setPixel(left + x, y,
                           qRgb(blend(qRed(key), qRed(ink), alpha), blend(qGreen(key), qGreen(ink), alpha),
                                blend(qBlue(key), qBlue(ink), alpha)));
        }
    }
}

QImage GlyphRenderer::render(const GlyphEntry &entry)
{
    const QImage shape = QImage(QStringLiteral(":/glyfra/icons/%1.png").arg(QLatin1String(entry.icon)))
                             .convertToFormat(QImage::Format_ARGB32);
    if (shape.isNull())
        return {};
    QImage strip(shape.width() * entry.glyphs, shape.height(), QImage::Format_RGB888);
    for (int glyph = 0; glyph < entry.glyphs; ++glyph)
        drawShape(strip, shape, glyph * shape.width(), glyph == 0 ? entry.ink : GlyphCatalogue::disabledInk());
    strip.setPixel(0, strip.height() - 1, GlyphCatalogue::keyColour());
    return strip;
}

} // namespace glyfra
