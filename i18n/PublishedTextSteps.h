#pragma once
// The general part of a window's conversion: what every component gets by the published
// properties it has (fonts, captions, hints, item and line lists, list styles).

namespace ravlinc {

class ConversionPass;
class TComponent;

// Queues the steps for one component; a property the component lacks is skipped.
void QueuePublishedTextSteps(ConversionPass &pass, TComponent &component);
// A list's owner-drawn style (combo boxes, list boxes).
void QueueListStyleSteps(ConversionPass &pass, TComponent &component);
// A window's own "Hint" and "ButtonHint".
void QueueWindowHints(ConversionPass &pass, TComponent &window);

} // namespace ravlinc
