/*
 * Keeps the three plug-in fonts in a static array indexed by ScreenFont.
 */
#include "ScreenFonts.h"

#include "platform/widgets/Font.h"

#include <array>

namespace ravlinc {

TFont &PluginScreenFont(ScreenFont which)
{
    static std::array<TFont, 3> fonts;
    return fonts[size_t(which)];
}

} // namespace ravlinc
