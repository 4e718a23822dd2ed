#pragma once
// The controller a plug-in hands its host through the export GetController. Hosts built with the
// same toolchain read and write the public fields directly and call the virtual operations by
// slot, so the order of both is part of the contract and must never change.

#include <ravlinc/NotifyCodes.h>
#include <ravlinc/Variant.h>

#include <QString>

#include <cstddef>
#include <cstdint>

class QObject;

namespace ravlinc {

class TDLLBaseController;

// The host's notification callback: a code pointer and the object it is bound to.
struct TNotifyCodeEvent {
    void (*Code)(void *Data, std::int32_t code, TDLLBaseController *sender) = nullptr;
    void *Data = nullptr;

    bool assigned() const { return Code != nullptr; }
};

// The platform's window handle; 0 for none.
using HostWindowHandle = std::intptr_t;

class TDLLBaseController {
public:
    TDLLBaseController() = default;
    TDLLBaseController(const TDLLBaseController &) = delete;
    TDLLBaseController &operator=(const TDLLBaseController &) = delete;

    // Slots 0 to 10: what the host asks of the window.
    virtual QString GetVersion() = 0;
    virtual std::int32_t GetVisible() = 0;  // -1 true, 0 false
    virtual void SetVisible(std::int16_t visible) = 0;
    virtual HostWindowHandle GetHandle() = 0;
    virtual std::int32_t Open(const Variant &Param) = 0;
    virtual std::int32_t PassData(const Variant &Data) = 0;
    virtual std::int32_t Command(std::int32_t Kind, const Variant &Data) = 0;
    virtual Variant ShowModal() = 0;
    virtual void CloseWindow() = 0;
    virtual std::int32_t GetInfo(Variant &Info) = 0;
    virtual bool IsClosed() = 0;

    // Slots 11 to 17: the window's events as the host hears of them.
    // Slots 12 to 14 are installed as the window's OnShow, OnHide and OnDestroy handlers.
    // The bodies live in the plug-in: a host only calls them.
    virtual void DoCreate();
    virtual void DoShow(QObject *Sender);
    virtual void DoHide(QObject *Sender);
    virtual void DoDestroy(QObject *Sender);
    virtual void DoSignal();
    virtual void Notify(std::int32_t code);  // calls OnNotify when it is assigned
    virtual void Reserved();

    // Last, so that it takes no slot before the operations above.
    virtual ~TDLLBaseController();

    Variant HostServices;       // the host's automation object, stored before Open
    std::int32_t ExitCode = 0;  // 0 nothing happened, 1 a job was submitted, 2 cancelled
    Variant ExitData;           // the submitted job's answer; unassigned otherwise
    TNotifyCodeEvent OnNotify;
};

// The field order is the contract; the compiler checks it here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TDLLBaseController, HostServices) < offsetof(TDLLBaseController, ExitCode));
static_assert(offsetof(TDLLBaseController, ExitCode) < offsetof(TDLLBaseController, ExitData));
static_assert(offsetof(TDLLBaseController, ExitData) < offsetof(TDLLBaseController, OnNotify));
#pragma GCC diagnostic pop
static_assert(sizeof(TNotifyCodeEvent) == 2 * sizeof(void *));

// The signature of the export GetController.
using GetControllerFunction = TDLLBaseController *(*)();

} // namespace ravlinc
