#pragma once
// The class-specific part of a window's conversion: the texts a control keeps outside its
// published string properties (list view columns and rows, a selection panel's words and list,
// grid cells, menu items, the sheets of a page control), and combo box styles.

namespace ravlinc {

class ConversionPass;
class TComponent;

// Queues the part of the component's class, or of its nearest ancestor that has one. Grid
// cells only when `includeGrids`.
void QueueClassTextPart(ConversionPass &pass, TComponent &component, bool includeGrids);

} // namespace ravlinc
