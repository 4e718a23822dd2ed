// Date and year-month condition fields: the window hooks its own enter and exit handlers onto the
// named controls, checks the field, and then calls the handler it displaced.

#include "framework/BaseGene.h"

#include "controls/SelectPanel.h"
#include "framework/ControlNameList.h"
#include "framework/DateFieldCheck.h"
#include "platform/widgets/PropertyAccess.h"

#include <array>

namespace ravlinc {

namespace {

const QString kOnEnter = QStringLiteral("OnEnter");
const QString kOnExit = QStringLiteral("OnExit");
const QString kPrintDate = QStringLiteral("edPrintDate");

// The selection panel's date type for each of the company's date types 1..5.
constexpr std::array<TDateType, 5> kPanelDateTypes{dt_YYYYMMDD, dt_MMDDYYYY, dt_DDMMYYYY, dt_YYMMDD, dt_YYYMMDD};

TDateType panelDateType(int dateType)
{
    return dateType >= 1 && dateType <= int(kPanelDateTypes.size()) ? kPanelDateTypes[size_t(dateType - 1)]
                                                                      : dt_NoneCare;
}

struct HookedEvent {
    const QString &name;
    Event TfrmBaseGene::*handler;
};

const HookedEvent kHookedEvents[] = {{kOnEnter, &TfrmBaseGene::OnDateFieldEnter},
                                     {kOnExit, &TfrmBaseGene::OnDateFieldExit}};

QVector<TControl *> namedControls(const TfrmBaseGene &window, const QString &list)
{
    QVector<TControl *> controls;
    for (const QString &name : ControlNameList::names(list))
        if (auto *control = dynamic_cast<TControl *>(window.FindComponent(name)))
            controls << control;
    return controls;
}

void installHandlers(TfrmBaseGene &window, const QString &list)
{
    for (TControl *control : namedControls(window, list)) {
        for (const HookedEvent &event : kHookedEvents) {
            if (!HasProperty(control, event.name))
                continue;
            const Event current = GetMethodPropByName(control, event.name);
            if (current != window.*event.handler)  // hooked already: its own handler is kept
                window.Fields.DateEventList.keep(control->Name(), event.name, current);
            SetMethodPropByName(control, event.name, window.*event.handler);
        }
        if (auto *panel = dynamic_cast<TSelectPanel *>(control)) {
            panel->SetValueType(vt_Date);
            panel->SetDateSign(window.GetDateSeparator());
            panel->SetDateType(panelDateType(window.GetDateType()));
        }
    }
}

void removeHandlers(TfrmBaseGene &window, const QString &list)
{
    for (TControl *control : namedControls(window, list))
        for (const HookedEvent &event : kHookedEvents)
            if (HasProperty(control, event.name))
                SetMethodPropByName(control, event.name, window.Fields.DateEventList.find(control->Name(), event.name));
}

// Replaces a field list: handlers come off the controls of the old list and go onto the new one.
void replaceFieldList(TfrmBaseGene &window, QString &fields, const QString &names)
{
    if (!fields.isEmpty())
        removeHandlers(window, fields);
    fields = names;
    installHandlers(window, fields);
}

TControl *senderControl(QObject *sender)
{
    return TControl::of(qobject_cast<QWidget *>(sender));
}

// The check of the field's kind; when it passes, the handler the window displaced runs.
void runDateEvent(TfrmBaseGene &window, TControl *control, const QString &event)
{
    const bool entering = event == kOnEnter;
    const QString name = control->Name();
    if (ControlNameList::contains(window.Fields.DateFields, name))
        window.Fields.CheckFailed = window.Fields.CheckFailed || !window.CheckDateField(control, entering);
    else if (ControlNameList::contains(window.Fields.YearMonthFields, name))
        window.Fields.CheckFailed = window.Fields.CheckFailed || !window.CheckYearMonthField(control, entering);
    if (!window.Fields.CheckFailed)
        window.Fields.DateEventList.find(name, event)(control->object());
}

} // namespace

DateDisplay TfrmBaseGene::CurrentDateDisplay()
{
    return DateDisplay(GetDateType(), GetDateSeparator());
}

QString TfrmBaseGene::DisplayDateToYMD(const QString &text)
{
    return CurrentDateDisplay().toYMD(text);
}

void TfrmBaseGene::SetDateFields(const QString &names)
{
    QString wanted = names.trimmed();
    if (wanted == Fields.DateFields)
        return;
    // A derived window's list adds to the base window's print date; one naming it replaces it.
    // Names listed already are not added again, so declaring a list twice does not grow it.
    if (!ControlNameList::contains(wanted, kPrintDate))
        for (const QString &name : ControlNameList::names(Fields.DateFields))
            if (!ControlNameList::contains(wanted, name))
                wanted += u',' + name;
    replaceFieldList(*this, Fields.DateFields, wanted);
}

void TfrmBaseGene::SetYearMonthFields(const QString &names)
{
    const QString wanted = names.trimmed();
    if (wanted != Fields.YearMonthFields)
        replaceFieldList(*this, Fields.YearMonthFields, wanted);
}

bool TfrmBaseGene::CheckDateField(TControl *control, bool entering)
{
    return DateFieldCheck(*this, DateFieldCheck::Date).run(control, entering);
}

bool TfrmBaseGene::CheckYearMonthField(TControl *control, bool entering)
{
    return DateFieldCheck(*this, DateFieldCheck::YearMonth).run(control, entering);
}

void TfrmBaseGene::DateFieldEnter(QObject *sender)
{
    Fields.CheckFailed = false;
    if (TControl *control = senderControl(sender); control && control->IsWindowed())
        runDateEvent(*this, control, kOnEnter);
}

void TfrmBaseGene::DateFieldExit(QObject *sender)
{
    TControl *control = senderControl(sender);
    if (!control || (ActiveControl() && ActiveControl()->Name() == QLatin1String("btnCancel")))
        return;
    Fields.CheckFailed = false;
    runDateEvent(*this, control, kOnExit);
}

} // namespace ravlinc
