#pragma once
// Whether the user is on the way out of a window through its Cancel button ("btnCancel" is the
// active control): the checks that leaving a field runs then report nothing.

namespace ravlinc {

class TForm;

bool leavingThroughCancel(const TForm &window);

} // namespace ravlinc
