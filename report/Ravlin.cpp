/*
 * Implements the report window TfrmRavlin on top of TfrmBaseGene: it sets up three conditions (a
 * supplier panel, a date panel and a status combo), writes their captions and values into the job
 * arrays, points the socket connection at its server and routes F2 presses to a supplier lookup or
 * a date picker. Each override calls the base first and, where the base returns a result, adds its
 * own step only when the base succeeded. OpenWindow requires the components before setting them
 * up; the fill methods look them up again on each call and answer false when one is missing.
 */
#include "report/Ravlin.h"

#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "platform/data/TSocketConnection.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PropertyAccess.h"

#include <stdexcept>

// Resources of a static library are registered only when asked for.
static void registerRavlinResources()
{
    // The lambda runs on the first window's construction only, so later windows never register the
    // resources again.
    static const bool registered = [] {
        Q_INIT_RESOURCE(Ravlin);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace ravlinc {

namespace {

// Becomes Env.FVersion when FormCreate runs.
const QString kVersion = QStringLiteral("880730-0.00.01");
// Until the option window names it from the client profile's server class.
const QString kServerName = QStringLiteral("ReportCounterS.dmReportCounter");
// Passed to SetConditionCount; kConditions holds one entry for each.
constexpr int kOwnConditions = 3;
// Asks the host for its lookup window; the option window will take this over.
constexpr int kLookupServiceFlag = 4;
// prepareConditions limits both supplier edits to this many characters.
constexpr int kSupplierCodeLength = 10;

// Where each condition goes in the job record, and the control whose caption describes it.
struct ConditionEntry {
    // The slot in the condition arrays that FillConditionTexts and FillConditionValues fill.
    int index;
    // The third entry takes its caption from a label while its value comes from the combo box; the
    // first two use the panel for both.
    QStringView captionControl;
    QStringView controlName;
};

// FillConditionValues reaches these by position, so entries 0, 1 and 2 must stay supplier panel,
// date panel and status combo.
constexpr ConditionEntry kConditions[kOwnConditions] = {
    {1, u"sp01", u"sp01"},
    {2, u"sp02", u"sp02"},
    {3, u"lbl03", u"cbo03"},
};

// Unlike component, a missing component raises with the window's and component's names, which
// OpenWindow records as an error.
template <class T>
T *required(const TfrmRavlin &window, QStringView name)
{
    T *found = window.component<T>(name);
    if (!found)
        throw std::runtime_error(QStringLiteral("%1 has no %2").arg(window.Name(), name).toStdString());
    return found;
}

// A null panel or control is never a match; only the panel's begin or final edit is.
bool isEditOf(const TSelectPanel *panel, const TControl *control)
{
    return panel && control && (control == panel->edBegin() || control == panel->edFinal());
}

} // namespace

// Published under the base window's name, so that the base resource's binding reaches it.
const ClassInfo &TfrmRavlin::staticClassInfo()
{
    // Only FormCreate is published, with TfrmBaseGene's class info as the parent.
    static const ClassInfo info(QStringLiteral("TfrmRavlin"), &TfrmBaseGene::staticClassInfo(), {},
                                {publish(QStringLiteral("FormCreate"), &TfrmRavlin::FormCreate)});
    return info;
}

TfrmRavlin::TfrmRavlin(TComponent *owner) : TfrmBaseGene(owner)
{
    // Called on every construction; the once-only guard inside makes repeats cost nothing.
    registerRavlinResources();
}

// These accessors return null when the component is absent, so callers test their results.
TSelectPanel *TfrmRavlin::sp01() const
{
    return component<TSelectPanel>(u"sp01");
}

TSelectPanel *TfrmRavlin::sp02() const
{
    return component<TSelectPanel>(u"sp02");
}

TLabel *TfrmRavlin::lbl03() const
{
    return component<TLabel>(u"lbl03");
}

TComboBox *TfrmRavlin::cbo03() const
{
    return component<TComboBox>(u"cbo03");
}

void TfrmRavlin::FormCreate(QObject *sender)
{
    // Base first, so the version set next replaces any the base stored.
    TfrmBaseGene::FormCreate(sender);
    Env.FVersion = kVersion;
}

void TfrmRavlin::InitSettings()
{
    TfrmBaseGene::InitSettings();
    SetDateFields(QStringLiteral("sp02"));
    SetConditionCount(kOwnConditions);
    // The server class is the host's program code followed by "S.Class1".
    Env.ServerClassName = Host.FProgramCode + QStringLiteral("S.Class1");
    Host.ServiceFlags = kLookupServiceFlag;
}

bool TfrmRavlin::OpenWindow(const Variant &param)
{
    // A base failure returns at once, before any component of this window is looked up.
    if (!TfrmBaseGene::OpenWindow(param))
        return false;
    try {
        // A missing component or any other std::exception from setup is recorded and fails the
        // open instead of reaching the controller.
        prepareConditions();
    } catch (const std::exception &error) {
        RecordError(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void TfrmRavlin::prepareConditions()
{
    TSelectPanel *suppliers = required<TSelectPanel>(*this, u"sp01");
    TSelectPanel *dates = required<TSelectPanel>(*this, u"sp02");
    TComboBox *status = required<TComboBox>(*this, u"cbo03");
    CheckDateField(dates, true);
    suppliers->edBegin()->SetMaxLength(kSupplierCodeLength);
    suppliers->edFinal()->SetMaxLength(kSupplierCodeLength);
    // The status combo starts at its first item.
    status->SetItemIndex(0);
    Fields.PageEndControls << dates << status;
}

bool TfrmRavlin::FillConditionTexts(Variant &texts, int offset)
{
    if (!TfrmBaseGene::FillConditionTexts(texts, offset))
        return false;
    // Each entry's slot gets a pair of its caption control's Caption and its value control's name;
    // slot 3, for example, gets lbl03's caption with "cbo03".
    for (const ConditionEntry &entry : kConditions)
        texts.item(entry.index) =
            Variant::list({GetStrPropByName(FindComponent(entry.captionControl), QStringLiteral("Caption")),
                           entry.controlName.toString()});
    return true;
}

bool TfrmRavlin::FillConditionValues(Variant &values, int offset)
{
    if (!TfrmBaseGene::FillConditionValues(values, offset))
        return false;
    TSelectPanel *dates = sp02();
    TComboBox *status = cbo03();
    // Any missing control fails the whole fill, after the base has already written its own values.
    if (!sp01() || !dates || !status)
        return false;
    PanelValue(sp01(), values, kConditions[0].index);
    RangeValue(dates->edBegin()->Text(), dates->edFinal()->Text(), kConditions[1].index, values);
    // The status is stored as the one-based item number with its text, so the first item gives 1.
    values.item(kConditions[2].index) = Variant::list({status->ItemIndex() + 1, status->Text()});
    return true;
}

void TfrmRavlin::ConfigureConnection(TSocketConnection &connection)
{
    TfrmBaseGene::ConfigureConnection(connection);
    // Set after the base, so this fixed server name replaces whatever the base configured.
    connection.SetServerName(kServerName);
}

void TfrmRavlin::F2Pressed(int key, TControl *control)
{
    TfrmBaseGene::F2Pressed(key, control);
    TSelectPanel *suppliers = sp01();
    // The supplier panel's edits and list box open the supplier lookup, the date panel's edits
    // open the date picker, and other controls get only the base handling.
    if (isEditOf(suppliers, control) || (suppliers && control == suppliers->ListBox()))
        lookUpSupplier(control);
    else if (isEditOf(sp02(), control))
        pickAcceptanceDate(control);
}

// A chosen supplier code goes into the edit; chosen suppliers join the list as rows.
void TfrmRavlin::lookUpSupplier(TControl *control)
{
    // From the list box the cast fails, and the lookup starts from empty text.
    const auto *edit = dynamic_cast<const TCustomEdit *>(control);
    LookupIntoPanel(control, QStringLiteral("PURMA"), QStringLiteral("01"), false, edit ? edit->Text() : QString(),
                    Variant::list({QString()}));
}

void TfrmRavlin::pickAcceptanceDate(TControl *control)
{
    // Only an edit gets a date; PickDate starts from the edit's current text.
    if (auto *edit = dynamic_cast<TCustomEdit *>(control))
        edit->SetText(PickDate(edit->Text()));
}

} // namespace ravlinc
