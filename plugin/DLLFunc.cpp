/*
 * Holds the two class references, null until registered, and exports GetController, which builds a
 * controller through DLLControllerClass or raises.
 */
#include "plugin/DLLFunc.h"

#include <stdexcept>

namespace ravlinc {

ControllerClass DLLControllerClass = nullptr;
WindowClass frmBaseGeneClass = nullptr;

} // namespace ravlinc

extern "C" ravlinc::TDLLBaseController *GetController()
{
    if (!ravlinc::DLLControllerClass)
        throw std::runtime_error("XQT DLL Internal Error :\rNot Assign \"DLLControllerClass\" varible");
    return ravlinc::DLLControllerClass();
}
