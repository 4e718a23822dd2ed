#pragma once
// When a required field counts as empty: a selection panel offering a range when either bound
// is empty, one in list mode when it has no rows; any other control with a text when its trimmed
// text is what it shows cleared (a mask that keeps its literals shows them: "    /  /  " is
// empty). A control without a text is never empty.

namespace ravlinc {

class TControl;

bool isEmptyField(TControl *control);

} // namespace ravlinc
