// The start-up of the test module (and of the test program): the test window is the window class.

#include "plugin/DLLFunc.h"
#include "tests/plugin/TestWindow.h"

static const bool started = [] {
    ravlinc::frmBaseGeneClass = &ravlinc::constructWindow<ravlinc::test::TestWindow>;
    return true;
}();
