// Life cycle and pages of the base condition window: its class information, creation, showing,
// closing and destruction, the system page and the page changes.

#include "framework/BaseGene.h"

#include "controls/ExtPageControl.h"
#include "controls/F2Button.h"
#include "controls/MirelMaskEdit.h"
#include "controls/SelectPanelListView.h"
#include "controls/SelectPanel.h"
#include "framework/ClientDataSetComponent.h"
#include "framework/ObjectBrokerComponent.h"
#include "framework/SocketConnectionComponent.h"
#include "platform/system/SystemFacts.h"
#include "platform/wire/VariantJson.h"
#include "platform/widgets/ComponentClasses.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/PlatformSettings.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/VirtualKeys.h"
#include "support/Edition.h"

#include <QApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QMoveEvent>

// Resources of a static library are registered only when asked for.
static void registerBaseGeneResources()
{
    // The static's initialiser runs only once, on the first window's construction, however many
    // windows are created later. Q_INIT_RESOURCE has to be used outside any namespace, which is
    // why this function sits outside ravlinc.
    static const bool registered = [] {
        Q_INIT_RESOURCE(BaseGene);
        Q_INIT_RESOURCE(BaseGene72);
        // MainMidas and ClientDataSet1 below look their components up as these holder types.
        ravlinc::ComponentClasses::add<ravlinc::SocketConnectionComponent>();
        ravlinc::ComponentClasses::add<ravlinc::ObjectBrokerComponent>();
        ravlinc::ComponentClasses::add<ravlinc::ClientDataSetComponent>();
        return true;
    }();
    // Only the static's initialisation matters; naming the flag here just silences the
    // unused-variable warning.
    Q_UNUSED(registered);
}

namespace ravlinc {

namespace {

Q_LOGGING_CATEGORY(baseGeneLog, "ravlinc.basegene")

constexpr int kSystemPageFontSize = 9;
// ArrangeControls only enlarges the client area to these sizes. A client width of 280 becomes 315,
// while 400 stays 400.
constexpr int kMinimumWidth = 315;
constexpr int kMinimumHeight = 110;

// A published property kept in a field of the window rather than behind accessors.
template <class V>
PropertyInfo field(const QString &name, PropertyKind kind, V TfrmBaseGene::*member, QStringList valueNames = {})
{
    PropertyInfo info{name, kind, std::move(valueNames), nullptr, {}, {}};
    // The lambdas capture only the member pointer, so one PropertyInfo serves every window. The
    // object is turned into a TfrmBaseGene by prop::as and the field is read through .*, then
    // converted with prop::toVariant.
    info.get = [member](const TPersistent &o) { return prop::toVariant<V>(prop::as<TfrmBaseGene>(o).*member); };
    // The setter converts the QVariant back to the field's own type before assigning it.
    info.set = [member](TPersistent &o, const QVariant &v) { prop::as<TfrmBaseGene>(o).*member = prop::fromVariant<V>(v); };
    return info;
}

// Whether a selection panel shows its two range edits rather than its list.
bool offersRange(const TSelectPanel &panel)
{
    // sp_Range always shows the range edits; sp_UserChoice shows them only when UserChoice is
    // true, and any other style shows the list. pgOptionChange uses this to choose edBegin or
    // ListBox.
    return panel.Style() == sp_Range || (panel.Style() == sp_UserChoice && panel.UserChoice());
}

QChar localeDateSeparator()
{
    // The first non-letter character of the system's short date format is taken as the separator:
    // "dd/MM/yyyy" gives '/', and "yyyy-MM-dd" gives '-'. A format made only of letters falls back
    // to '/'.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetter())
            return c;
    return QLatin1Char('/');
}

void disconnectQuietly(TSocketConnection *connection)
{
    // A window without a MainMidas component has nothing to close.
    if (!connection)
        return;
    try {
        connection->Close();
    } catch (const std::exception &error) {
        // The error is logged and swallowed, so closing or destroying the window carries on.
        qCWarning(baseGeneLog).noquote() << QStringLiteral("disconnecting: %1").arg(QString::fromUtf8(error.what()));
    }
}

// The host's window carries out its pending repaint at once. There is no native host window
// here: the request is only logged.
void repaintHostWindow(qintptr hostWindow)
{
    // A zero handle means there is no host window, and nothing is logged.
    if (hostWindow)
        qCDebug(baseGeneLog).noquote() << QStringLiteral("host window %1 repaints").arg(hostWindow);
}

} // namespace

const ClassInfo &TfrmBaseGene::staticClassInfo()
{
    // The first list holds the field-backed published properties, with WantLog offered through the
    // boolean value names. The second list holds the handlers the form binds by name; FormCreate
    // resolves DateFieldEnter, DateFieldExit and RequiredExit from these names.
    static const ClassInfo info(
        QStringLiteral("TfrmBaseGene"), &TXQForm::staticClassInfo(),
        {field(QStringLiteral("OnDateFieldEnter"), PropertyKind::Method, &TfrmBaseGene::OnDateFieldEnter),
         field(QStringLiteral("OnDateFieldExit"), PropertyKind::Method, &TfrmBaseGene::OnDateFieldExit),
         field(QStringLiteral("OnRequiredExit"), PropertyKind::Method, &TfrmBaseGene::OnRequiredExit),
         field(QStringLiteral("WantLog"), PropertyKind::Enumeration, &TfrmBaseGene::WantLog,
               prop::booleanNames())},
        {publish(QStringLiteral("FormCreate"), &TfrmBaseGene::FormCreate),
         publish(QStringLiteral("FormClose"), &TfrmBaseGene::FormClose),
         publish(QStringLiteral("FormDestroy"), &TfrmBaseGene::FormDestroy),
         publish(QStringLiteral("FormKeyDown"), &TfrmBaseGene::FormKeyDown),
         publish(QStringLiteral("FormKeyPress"), &TfrmBaseGene::FormKeyPress),
         publish(QStringLiteral("FormResize"), &TfrmBaseGene::FormResize),
         publish(QStringLiteral("FormShow"), &TfrmBaseGene::FormShow),
         publish(QStringLiteral("pgOptionChange"), &TfrmBaseGene::pgOptionChange),
         publish(QStringLiteral("pgOptionChanging"), &TfrmBaseGene::pgOptionChanging),
         publish(QStringLiteral("tsOption2Show"), &TfrmBaseGene::tsOption2Show),
         publish(QStringLiteral("btnOkClick"), &TfrmBaseGene::btnOkClick),
         publish(QStringLiteral("btnCancelClick"), &TfrmBaseGene::btnCancelClick),
         publish(QStringLiteral("DateFieldEnter"), &TfrmBaseGene::DateFieldEnter),
         publish(QStringLiteral("DateFieldExit"), &TfrmBaseGene::DateFieldExit),
         publish(QStringLiteral("RequiredExit"), &TfrmBaseGene::RequiredExit)});
    return info;
}

TfrmBaseGene::TfrmBaseGene(TComponent *owner) : HostedWindow(owner)
{
    registerBaseGeneResources();
    // The message names the control the lookup is for. It becomes a TControl only when it is still
    // a widget; otherwise F2Pressed gets null.
    setMessageHandler(WM_LOOKUP_REQUEST, [this](WindowMessage &message) {
        auto *widget = qobject_cast<QWidget *>(message.control.data());
        F2Pressed(VK_F2, widget ? TControl::of(widget) : nullptr);
    });
    // Editions without f3Lookups install no handler for the second lookup message.
    if (edition().f3Lookups)
        setMessageHandler(WM_LOOKUP_REQUEST2, [this](WindowMessage &message) {
            auto *widget = qobject_cast<QWidget *>(message.control.data());
            F3Pressed(VK_F3, widget ? TControl::of(widget) : nullptr);
        });
    // Log.LastFocused follows only controls whose parent form is this window. Focus moving to
    // another window, or to a widget without a TControl, leaves it unchanged. With this as the
    // context object, the connection ends when the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        TControl *control = now ? TControl::of(now) : nullptr;
        if (control && control->ParentForm() == this)
            Log.LastFocused = control;
    });
}

TfrmBaseGene::~TfrmBaseGene() = default;

void TfrmBaseGene::FormCreate(QObject *sender)
{
    TXQForm::FormCreate(sender);
    // The date separator is replaced only when the system code page equals the one the edition
    // names.
    if (GetSysCodePage() == edition().localeDateSeparatorCodePage)
        PlatformSettings::setDateSeparator(localeDateSeparator());
    Env.FVersion = QStringLiteral("870401-0.00.00");
    Host.FCompanyID.clear();
    Host.FProgramCode.clear();
    Host.FProgramName.clear();
    Fields.RequiredFields.clear();
    Fields.DateFields.clear();
    Fields.YearMonthFields.clear();
    // The three Event properties take the methods published under these names in staticClassInfo.
    OnDateFieldEnter = MethodAddress(u"DateFieldEnter");
    OnDateFieldExit = MethodAddress(u"DateFieldExit");
    OnRequiredExit = MethodAddress(u"RequiredExit");
    Fields.CheckFailed = false;
    Fields.SystemPageArranged = false;
    // Until focusChanged reports one of its controls, the window itself counts as the last focused
    // control.
    Log.LastFocused = this;
    Log.QuietMessages = false;
    Host.ShowSubmitMessage = true;
    // HookDataSets runs after the field lists are cleared, so an override starts from empty lists.
    HookDataSets();
    Job.DynamicDateRules.clear();
    // Every TF2Button among the window's components is made flat.
    for (TComponent *component : components())
        if (auto *button = dynamic_cast<TF2Button *>(component))
            button->SetFlat(true);
    // Without a module path from the controller the window decides on its own whether it was
    // started by a program, once its creation is complete.
    if (!edition().openSetsModuleName)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The queued call runs only after FormCreate has returned and the event loop
                // reaches it, so IsLibraryMode is asked once creation is complete.
                if (!IsLibraryMode())
                    openStandAlone();
            },
            Qt::QueuedConnection);
}

void TfrmBaseGene::FormShow(QObject *sender)
{
    TXQForm::FormShow(sender);
    // With WindowTitle "Sales" and SysTitle "Ledger" the caption reads "Sales[Ledger]"; with both
    // empty it reads "[]".
    SetCaption(Env.WindowTitle + QLatin1Char('[') + Env.SysTitle + QLatin1Char(']'));
    if (TExtPageControl *pages = pgOption(); pages && pages->PageCount() > 0) {
        pages->SetActivePageIndex(0);
        // pgOptionChange is called directly, so the first page's first usable control takes the
        // focus when the window is shown.
        pgOptionChange(pages);
    }
    ConvertUI();
    // The base LoadSchemeList does nothing and returns true, and its result is ignored here.
    LoadSchemeList();
}

void TfrmBaseGene::FormClose(QObject *, EventArgs &args)
{
    // Only editions with closeDisconnectsServer close the server connection on close.
    if (edition().closeDisconnectsServer)
        disconnectQuietly(MainMidas());
    // Every close frees the window.
    args.action = caFree;
}

void TfrmBaseGene::FormDestroy(QObject *)
{
    Env.SystemOptionCache.clear();
    Fields.PageEndControls.clear();
    Fields.ColorList.clear();
    Job.DynamicDateRules.clear();
    Host.Services = HostServices();
    // A local server was attached in process by ConnectAppServer rather than opened over the
    // socket, so only a remote connection is closed here.
    if (!Env.IsLocalServer)
        disconnectQuietly(MainMidas());
    Env.AppServer = Variant();
    Host.HostServicesObject = Variant();
}

void TfrmBaseGene::FormResize(QObject *)
{
    // Both resizing and moving ask the host's window to repaint.
    repaintHostWindow(Host.HostWindow);
}

void TfrmBaseGene::moveEvent(QMoveEvent *event)
{
    HostedWindow::moveEvent(event);
    repaintHostWindow(Host.HostWindow);
}

void TfrmBaseGene::tsOption2Show(QObject *)
{
    // The system page is arranged once per window. FormCreate clears the flag, and ArrangeControls
    // runs on the page's first showing only.
    if (Fields.SystemPageArranged)
        return;
    ArrangeControls();
    Fields.SystemPageArranged = true;
}

void TfrmBaseGene::ArrangeControls()
{
    auto *page = component<TTabSheet>(u"tsOption2");
    TMaskEdit *edit = edPrintDate();
    auto *label = component<TLabel>(u"lblToday");
    auto *button = component<TF2Button>(u"btnPrintDate");
    // The page and the print-date edit are required; the label and the button are optional.
    if (!page || !edit)
        return;
    page->SetParentFont(true);
    page->Font()->SetSize(kSystemPageFontSize);
    SetClientWidth(qMax(ClientWidth(), kMinimumWidth));
    SetClientHeight(qMax(ClientHeight(), kMinimumHeight));
    // The edit is placed at left 60, top 8, width 85. The label sits to its left at 8,12, a little
    // lower to line up with the edit's text.
    edit->SetLeft(60);
    edit->SetTop(8);
    edit->SetWidth(85);
    if (label) {
        label->SetAutoSize(true);
        label->SetLeft(8);
        label->SetTop(12);
    }
    if (button)
        button->SetAutoAlign(true);
}

void TfrmBaseGene::pgOptionChange(QObject *)
{
    TExtPageControl *pages = pgOption();
    TTabSheet *page = pages ? pages->ActivePage() : nullptr;
    if (!page)
        return;
    // The walk follows the active page's tab order and skips disabled or hidden controls. The
    // first eligible control ends the search.
    for (TControl *control : TControl::tabOrderList(page->widget())) {
        if (!control->Enabled() || !control->Visible())
            continue;
        if (auto *panel = dynamic_cast<TSelectPanel *>(control)) {
            // For a selection panel, the focus goes to its begin edit or its list box, depending
            // on offersRange.
            TControl *inner = offersRange(*panel) ? static_cast<TControl *>(panel->edBegin())
                                                  : static_cast<TControl *>(panel->ListBox());
            if (inner && inner->Enabled() && inner->Visible())
                SetActiveControl(inner);
            // When that inner control is disabled or hidden, the focus stays where it was. The
            // walk still stops, and no later control is tried.
            return;
        }
        SetActiveControl(control);
        return;
    }
}

void TfrmBaseGene::pgOptionChanging(QObject *, EventArgs &args)
{
    // The exit check runs only while QuietMessages is set. QuietMessages is then cleared in every
    // case.
    if (Log.QuietMessages)
        CheckActiveControlExit();
    Log.QuietMessages = false;
    // Fields.CheckFailed is read after the check has run. While it is true, the page cannot
    // change.
    if (Fields.CheckFailed)
        args.allow = false;
}

void TfrmBaseGene::btnOkClick(QObject *)
{
    // OK only builds the job: BuildJob's result is ignored, and the window stays open.
    BuildJob();
}

QJsonValue TfrmBaseGene::jobRecordJson() const
{
    // This is the JobRecord Qt property, converted from the Variant to JSON on each read.
    return wire::variantToJson(Job.JobRecord);
}

void TfrmBaseGene::btnCancelClick(QObject *)
{
    // Close goes through FormClose, which frees the window.
    Close();
}

TExtPageControl *TfrmBaseGene::pgOption() const
{
    return component<TExtPageControl>(u"pgOption");
}

TMaskEdit *TfrmBaseGene::edPrintDate() const
{
    return component<TMaskEdit>(u"edPrintDate");
}

TSocketConnection *TfrmBaseGene::MainMidas() const
{
    auto *holder = component<SocketConnectionComponent>(u"MainMidas");
    // The connection and the data set live inside holder components. Either accessor returns null
    // when the form has no component of that name and type, and callers test for this.
    return holder ? &holder->connection() : nullptr;
}

TClientDataSet *TfrmBaseGene::ClientDataSet1() const
{
    auto *holder = component<ClientDataSetComponent>(u"ClientDataSet1");
    return holder ? &holder->dataSet() : nullptr;
}

// Overridable operations whose base versions do nothing or answer a fixed value; the windows
// derived from this one fill them in.

bool TfrmBaseGene::RunJobNow(const QString &, const QString &, const Variant &, const QString &, const QString &,
                             const QString &, const QString &, const QString &, const Variant &, bool,
                             const QString &)
{
    // The base window runs no job and reports failure.
    return false;
}

void TfrmBaseGene::Spare1() {}

bool TfrmBaseGene::ApplyHostConditions(const Variant &)
{
    return false;
}

void TfrmBaseGene::Spare2() {}

void TfrmBaseGene::OptionsLoaded() {}

void TfrmBaseGene::ConfigureConnection(TSocketConnection &) {}

bool TfrmBaseGene::SaveScheme(const QString &, const QString &, bool)
{
    return false;
}

bool TfrmBaseGene::ApplyScheme(const QString &, const QString &)
{
    return false;
}

bool TfrmBaseGene::LoadSchemeList()
{
    // The scheme list, the after-apply step and RunByMode succeed by default, while SaveScheme and
    // ApplyScheme fail by default.
    return true;
}

bool TfrmBaseGene::AfterApplyScheme()
{
    return true;
}

bool TfrmBaseGene::RunByMode(int)
{
    return true;
}

void TfrmBaseGene::BeforeApplyItem(TComponent *, const QString &) {}

void TfrmBaseGene::AfterApplyItem(TComponent *, const QString &) {}

} // namespace ravlinc
