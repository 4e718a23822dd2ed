#include "plugin/DLLRPCtrller.h"

#include "platform/widgets/HostCallScope.h"
#include "plugin/DLLFunc.h"
#include "plugin/ModulePath.h"
#include "support/Edition.h"

#include <QWidget>

#include <stdexcept>

namespace ravlinc {

namespace {

// Registered while the module starts, before the class reference is first read.
const bool registered = [] {
    DLLControllerClass = &constructController<TDLLRPCtrller>;
    return true;
}();

constexpr int kParamHostWindow = 3;
const QList<int> kCommandsForWindow = {5, 9};

// The window event each hook replaces, the slot installed there and where the displaced handler is kept.
struct Hook {
    const char16_t *event;
    const char *slot;
    Event TDLLRPCtrller::*saved;
    void (TDLLBaseController::*handler)(QObject *);
};

const Hook kHooks[] = {
    {u"OnShow", "DoShow", &TDLLRPCtrller::SavedOnShow, &TDLLBaseController::DoShow},
    {u"OnHide", "DoHide", &TDLLRPCtrller::SavedOnHide, &TDLLBaseController::DoHide},
    {u"OnDestroy", "DoDestroy", &TDLLRPCtrller::SavedOnDestroy, &TDLLBaseController::DoDestroy},
};

// The controller's own handler for a hook; equal to every other binding of it on this controller.
Event hookEvent(TDLLRPCtrller *controller, const Hook &hook)
{
    return Event::method(controller, QString::fromLatin1(hook.slot),
                         [controller, handler = hook.handler](QObject *sender, EventArgs &) {
                             (controller->*handler)(sender);
                         });
}

// A host window handle is only passed on when it names a window of this process.
Variant withOwnHostWindow(Variant param)
{
    if (!param.isArray() || param.dimensions() != 1 || param.high() < kParamHostWindow
        || param.low() > kParamHostWindow)
        return param;
    Variant &handle = param.item(kParamHostWindow);
    if (!QWidget::find(WId(handle.toInt())))
        handle = Variant(0);
    return param;
}

bool hasItem(const Variant &array, int index)
{
    return array.isArray() && array.dimensions() == 1 && array.low() <= index && index <= array.high();
}

} // namespace

TDLLRPCtrller::~TDLLRPCtrller()
{
    if (!Window)
        return;
    // The host is letting the controller go: the window goes quietly, with its own handlers back.
    unhookWindow();
    Window->Free();
}

QString TDLLRPCtrller::GetVersion()
{
    HostCallScope scope;
    return Window ? Window->Version() : QString();
}

std::int32_t TDLLRPCtrller::GetVisible()
{
    HostCallScope scope;
    return Window && Window->Visible() ? -1 : 0;
}

void TDLLRPCtrller::SetVisible(std::int16_t visible)
{
    HostCallScope scope;
    if (!Window)
        return;
    if (!visible) {
        Window->Hide();
        return;
    }
    if (Window->WindowState() == wsMinimized)
        Window->SetWindowState(wsNormal);
    // Showing brings the window to the front as well.
    Window->Show();
}

HostWindowHandle TDLLRPCtrller::GetHandle()
{
    HostCallScope scope;
    return Window ? HostWindowHandle(Window->Handle()) : 0;
}

std::int32_t TDLLRPCtrller::Open(const Variant &Param)
{
    HostCallScope scope;
    const Variant param = withOwnHostWindow(Param);
    if (!Window)
        createWindow();
    hookWindow();
    return Window && Window->OpenWindow(param) ? 0 : -1;
}

std::int32_t TDLLRPCtrller::PassData(const Variant &Data)
{
    HostCallScope scope;
    if (!Window || !hasItem(Data, 1))
        return -1;
    return handToWindow(Variant::list({true, Data.at(1)}));
}

std::int32_t TDLLRPCtrller::Command(std::int32_t Kind, const Variant &Data)
{
    HostCallScope scope;
    if (!Window || !kCommandsForWindow.contains(Kind))
        return -1;
    return handToWindow(edition().commandWrapsHostData ? Variant::list({false, Data}) : Data);
}

Variant TDLLRPCtrller::ShowModal()
{
    HostCallScope scope;
    return Variant(Window ? Window->ShowModal() : int(mrCancel));
}

void TDLLRPCtrller::CloseWindow()
{
    HostCallScope scope;
    // A window already being destroyed has cleared Window in its OnDestroy hook.
    if (Window)
        Window->Free();
}

std::int32_t TDLLRPCtrller::GetInfo(Variant &Info)
{
    HostCallScope scope;
    if (!Window)
        return -1;
    Info = Variant::list({Window->UserID(), Window->CompanyID(), Window->ProgramCode(), Window->ProgramName()});
    return 0;
}

bool TDLLRPCtrller::IsClosed()
{
    return !Window;
}

void TDLLRPCtrller::DoShow(QObject *Sender)
{
    EventArgs args;
    SavedOnShow(Sender, args);
    TDLLBaseController::DoShow(Sender);
}

void TDLLRPCtrller::DoHide(QObject *Sender)
{
    EventArgs args;
    SavedOnHide(Sender, args);
    TDLLBaseController::DoHide(Sender);
}

void TDLLRPCtrller::DoDestroy(QObject *Sender)
{
    if (!Window)
        return;
    ExitCode = Window->ExitCode();
    ExitData = Window->JobResult();
    // Cleared before anyone hears of it: a host may free this controller inside its callback.
    Window = nullptr;
    const Event ownHandler = std::exchange(SavedOnDestroy, Event());
    SavedOnShow = SavedOnHide = Event();
    EventArgs args;
    ownHandler(Sender, args);
    TDLLBaseController::DoDestroy(Sender);
}

void TDLLRPCtrller::createWindow()
{
    if (!frmBaseGeneClass)
        throw std::runtime_error("XQT DLL Internal Error :\rNot Assign \"frmBaseGeneClass\" varible");
    Window = frmBaseGeneClass(nullptr);
    if (edition().openSetsModuleName)
        Window->SetModuleName(ownModulePath());
    Window->SetHostServices(HostServices);
    DoCreate();
}

void TDLLRPCtrller::hookWindow()
{
    // A handler that is already this controller's hook is never saved as the window's own.
    for (const Hook &hook : kHooks) {
        const Event own = hookEvent(this, hook);
        const Event current = Window->eventHandler(QStringView(hook.event));
        if (current == own)
            continue;
        this->*hook.saved = current;
        Window->setEventHandler(QStringView(hook.event), own);
    }
}

void TDLLRPCtrller::unhookWindow()
{
    for (const Hook &hook : kHooks)
        Window->setEventHandler(QStringView(hook.event), this->*hook.saved);
}

std::int32_t TDLLRPCtrller::handToWindow(const Variant &data)
{
    try {
        Window->HostData(data);
        return 0;
    } catch (...) {
        return -1;
    }
}

} // namespace ravlinc
