#pragma once
// The form every window derives from: owned components, the active control with enter and exit
// as the windows expect them, key preview, window messages, close requests, modal showing with a
// modal result, and the window's life events (OnCreate, OnShow, OnHide, OnClose, OnDestroy).

#include "platform/widgets/Control.h"
#include "platform/widgets/LoadingScope.h"
#include "platform/widgets/WindowMessage.h"

#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace ravlinc {

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                    mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10 };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Published enumerations: their keys are the value names resources and language files use.
namespace FormTypes {
Q_NAMESPACE

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
Q_ENUM_NS(TPosition)
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TBorderStyle)
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)
// BorderIcons is a set: icon n is bit n.
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
Q_ENUM_NS(TBorderIcon)

} // namespace FormTypes
using namespace FormTypes;

class TForm : public QWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TForm(TComponent *owner = nullptr);
    ~TForm() override;

    // Creates a window of class T and builds it: its construction and then its form resources run
    // inside the loading scope, then OnCreate runs.
    template <class T, class... Args>
    static T *create(TComponent *owner, Args &&...args)
    {
        LoadingScope::markNextConstruction();
        T *form = new T(owner, std::forward<Args>(args)...);
        form->build();
        return form;
    }
    void build();

    // An owned component of class T by name (nullptr when absent or of another class).
    template <class T>
    T *component(QStringView name) const { return dynamic_cast<T *>(FindComponent(name)); }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    int ClientWidth() const { return width(); }
    void SetClientWidth(int width) { resize(width, height()); }
    int ClientHeight() const { return height(); }
    void SetClientHeight(int height) { resize(width(), height); }
    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool preview) { m_keyPreview = preview; }
    int Position() const { return m_position; }
    void SetPosition(int position) { m_position = position; }
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);
    int BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(int icons);
    // Kept for resources; windows are never scaled here.
    bool Scaled() const { return m_scaled; }
    void SetScaled(bool scaled) { m_scaled = scaled; }
    int WindowState() const;
    void SetWindowState(int state);

    TControl *ActiveControl() const { return m_active; }
    // Focuses the control when the window can take the focus; otherwise it becomes active when shown.
    void SetActiveControl(TControl *control);
    // The next control in the depth-first walk of tab order, wrapping around.
    TControl *FindNextControl(TControl *current, bool forward = true, bool checkTabStop = true) const;
    void SelectNext(TControl *current, bool forward = true, bool checkTabStop = true);

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);
    int ShowModal();
    void Show();
    void Hide() { hide(); }
    // OnCloseQuery, then OnClose with its close action.
    void Close();
    // Close from the event loop once no host call is in progress.
    void PostClose();
    // Free from the event loop once no host call is in progress.
    void Release();
    void BringToFront();
    qintptr Handle() { return qintptr(winId()); }

    // A handler for a window message (1034, 1035, ...): run for sent and posted messages.
    using MessageHandler = std::function<void(WindowMessage &message)>;
    void setMessageHandler(int msg, MessageHandler handler);

    // Focus and keys, fed by the application's hooks.
    void focusArrived(QWidget *widget);
    bool handleDialogKey(int virtualKey, TControl *focused);

    void BeforeDestruction() override;
    void Notification(TComponent *removed) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void moveFocus(TControl *previous, TControl *next);
    bool runExits(TControl *previous, TControl *next);
    void runEnters(TControl *previous, TControl *next);
    void setActive(TControl *control);
    int closeAction();
    void placeOnScreen();
    void applyWindowFlags();

    bool m_keyPreview = false;
    int m_position = poDesigned;
    int m_borderStyle = bsSizeable;
    int m_borderIcons = (1 << biSystemMenu) | (1 << biMinimize) | (1 << biMaximize);
    bool m_scaled = true;
    int m_modalResult = mrNone;
    bool m_destroyed = false;
    bool m_placed = false;
    QPointer<QEventLoop> m_modalLoop;
    TControl *m_active = nullptr;  // cleared through Notification when it goes
    bool m_changingFocus = false;
    TControl *m_redirected = nullptr;
    QHash<int, MessageHandler> m_messageHandlers;
};

} // namespace ravlinc
