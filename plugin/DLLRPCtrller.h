#pragma once
// The report-program controller: owns one report window, forwards the host's requests to it and
// reports the window's showing, hiding and destruction through hooked window events.

#include "platform/widgets/Event.h"
#include "plugin/HostedWindow.h"

#include <ravlinc/Controller.h>

#include <QPointer>

namespace ravlinc {

class TDLLRPCtrller : public TDLLBaseController {
public:
    TDLLRPCtrller() = default;
    ~TDLLRPCtrller() override;

    QString GetVersion() override;
    std::int32_t GetVisible() override;
    void SetVisible(std::int16_t visible) override;
    HostWindowHandle GetHandle() override;
    std::int32_t Open(const Variant &Param) override;
    std::int32_t PassData(const Variant &Data) override;
    std::int32_t Command(std::int32_t Kind, const Variant &Data) override;
    Variant ShowModal() override;
    void CloseWindow() override;
    std::int32_t GetInfo(Variant &Info) override;
    bool IsClosed() override;

    void DoShow(QObject *Sender) override;
    void DoHide(QObject *Sender) override;
    void DoDestroy(QObject *Sender) override;

    // Cleared by Qt as well, should the window ever go without passing its OnDestroy.
    QPointer<HostedWindow> Window;
    Event SavedOnShow;
    Event SavedOnHide;
    Event SavedOnDestroy;

private:
    void createWindow();
    void hookWindow();
    void unhookWindow();
    std::int32_t handToWindow(const Variant &data);
};

} // namespace ravlinc
