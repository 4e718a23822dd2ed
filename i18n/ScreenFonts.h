#pragma once
// The screen's icon, hint and menu fonts as the plug-in's own windows use them. The plug-in
// keeps its own copies: a conversion sets these, never the host's fonts.

namespace ravlinc {

class TFont;

enum class ScreenFont { Icon, Hint, Menu };

TFont &PluginScreenFont(ScreenFont which);

} // namespace ravlinc
