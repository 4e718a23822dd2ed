#pragma once
// What a window's conversion covers: the owner-drawn styles of its lists, the window's hints,
// the plug-in's screen fonts, and every component the window owns, in the order it owns them:
// first the general steps by published properties, then, when texts are converted, the part of
// the component's class.

namespace ravlinc {

class ConversionPass;

void QueueFormConversion(ConversionPass &pass, bool includeGrids);

} // namespace ravlinc
