// The base bodies of the controller: each window event becomes one notification to the host.

#include <ravlinc/Controller.h>

namespace ravlinc {

void TDLLBaseController::DoCreate() { Notify(NOTIFY_CREATED); }
void TDLLBaseController::DoShow(QObject *) { Notify(NOTIFY_SHOWN); }
void TDLLBaseController::DoHide(QObject *) { Notify(NOTIFY_HIDDEN); }
void TDLLBaseController::DoDestroy(QObject *) { Notify(NOTIFY_DESTROYED); }
void TDLLBaseController::DoSignal() { Notify(NOTIFY_SIGNAL); }

void TDLLBaseController::Notify(std::int32_t code)
{
    if (OnNotify.assigned())
        OnNotify.Code(OnNotify.Data, code, this);
}

void TDLLBaseController::Reserved() {}

TDLLBaseController::~TDLLBaseController() = default;

} // namespace ravlinc
