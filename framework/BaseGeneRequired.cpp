// Required condition fields: their highlight, the confirming buttons hooked to check them first,
// the check itself, and the colours put back when the list changes.

#include "framework/BaseGene.h"

#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "framework/ColourSlots.h"
#include "framework/ConditionValue.h"
#include "framework/FieldEmptiness.h"
#include "framework/RequiredField.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/SpeedButton.h"
#include "support/NumberText.h"

#include <algorithm>
#include <array>

namespace ravlinc {

namespace {

// The background given to highlighted required fields.
constexpr TColor kRequiredColour = 0x00AFFFFF;
const QString kColor = QStringLiteral("Color");
const QString kOnClick = QStringLiteral("OnClick");
const QString kOk = QStringLiteral("btnOk");
const QString kPeriod = QStringLiteral("btnPeriod");
// The coded message shown when a tested required field is empty.
const QString kInvalidRequired = QStringLiteral("E;000037");

// The buttons that confirm a window: their clicks check the required fields first.
const std::array<QString, 4> kConfirmingButtons{kOk, QStringLiteral("btnQuery"), QStringLiteral("btnDesign"),
                                                kPeriod};
// Buttons whose click always runs the check; btnOk's does unless a period page decides.
const std::array<QString, 2> kAlwaysCheckingButtons{QStringLiteral("btnQuery"), QStringLiteral("btnDesign")};

// What of a selection panel each part number marks.
QVector<TControl *> panelParts(TSelectPanel *panel, RequiredField::Part part)
{
    // WholePanel leaves the switch and marks all three parts; any value the switch does not list
    // does the same.
    switch (part) {
    case RequiredField::BeginEdit: return {panel->edBegin()};
    case RequiredField::EndEdit: return {panel->edFinal()};
    case RequiredField::List: return {panel->ListBox()};
    case RequiredField::WholePanel: break;
    }
    return {panel->edBegin(), panel->edFinal(), panel->ListBox()};
}

void highlight(TControl *control, RequiredField::Part part)
{
    // Selection panels are coloured part by part; other controls only if they have a Color
    // property. Any other control is left as it is.
    if (auto *panel = dynamic_cast<TSelectPanel *>(control)) {
        for (TControl *piece : panelParts(panel, part))
            piece->SetColor(kRequiredColour);
    } else if (HasProperty(control, kColor)) {
        SetOrdPropByName(control, kColor, kRequiredColour);
    }
}

QVector<TControl *> confirmingButtons(const TfrmBaseGene &window)
{
    // Buttons the window lacks are skipped, so a window may have any subset of the four.
    QVector<TControl *> buttons;
    for (const QString &name : kConfirmingButtons)
        if (auto *button = dynamic_cast<TControl *>(window.FindComponent(name)))
            buttons << button;
    return buttons;
}

void unhookButtons(TfrmBaseGene &window)
{
    // Each button gets back the OnClick that hookButtons kept in ButtonEventList.
    for (TControl *button : confirmingButtons(window))
        SetMethodPropByName(button, kOnClick, window.Fields.ButtonEventList.find(button->Name(), kOnClick));
}

void hookButtons(TfrmBaseGene &window)
{
    for (TControl *button : confirmingButtons(window)) {
        const Event own = GetMethodPropByName(button, kOnClick);
        if (own != window.OnRequiredExit)  // hooked already: its own handler is kept
            window.Fields.ButtonEventList.keep(button->Name(), kOnClick, own);
        // From here on, every click goes through RequiredExit, which calls the kept handler only
        // when the check passes.
        SetMethodPropByName(button, kOnClick, window.OnRequiredExit);
    }
}

bool isNamed(const TControl *control, const QString &name)
{
    return control && control->Name().compare(name, Qt::CaseInsensitive) == 0;
}

// Whether this click runs the required check.
bool clickChecks(const TControl *button, const TSpeedButton *period)
{
    // btnOk always counts as confirming, and so does any hooked click while the period button is
    // down. For example, a btnPeriod click is checked only when the button is down, while btnQuery
    // is always checked.
    const bool confirming = isNamed(button, kOk) || (period && period->Down());
    return confirming
        || std::any_of(kAlwaysCheckingButtons.begin(), kAlwaysCheckingButtons.end(),
                       [button](const QString &name) { return isNamed(button, name); });
}

// A failed check on the periodic button closes the periodic page unless the user is on it.
void closePeriodPage(TfrmBaseGene &window, TSpeedButton *period)
{
    auto *pages = window.component<TPageControl>(u"pgOption");
    // With no page control or no pages, there is nothing to close.
    if (!pages || pages->PageCount() == 0)
        return;
    // The last page is taken as the period page; if the user is already on it, it stays open.
    TTabSheet *last = pages->Pages(pages->PageCount() - 1);
    if (pages->ActivePage() == last)
        return;
    period->SetDown(false);
    last->SetTabVisible(false);
}

TTabSheet *sheetOf(TControl *control)
{
    // Walks up the parents to the nearest tab sheet; a field on no sheet gives nullptr.
    for (TControl *parent = control->Parent(); parent; parent = parent->Parent())
        if (auto *sheet = dynamic_cast<TTabSheet *>(parent))
            return sheet;
    return nullptr;
}

void showEmptyField(TfrmBaseGene &window, TControl *field)
{
    // The message comes first, then the field's page is brought forward so the field is visible,
    // then the field gets focus.
    window.ShowCodedText(kInvalidRequired);
    if (TTabSheet *sheet = sheetOf(field); sheet && sheet->PageControl())
        sheet->PageControl()->SetActivePage(sheet);
    // A disabled field cannot take focus, so showing its page is all that is done.
    if (!field->Enabled())
        return;
    auto *panel = dynamic_cast<TSelectPanel *>(field);
    if (!panel)
        field->SetFocus();
    else if (ConditionValue::offersRange(panel->value()))
        panel->edBegin()->SetFocus();
    else
        panel->ListBox()->SetFocus();
}

TControl *senderControl(QObject *sender)
{
    return TControl::of(qobject_cast<QWidget *>(sender));
}

} // namespace

void TfrmBaseGene::SetRequiredFields(const QString &spec)
{
    const QString wanted = spec.trimmed();
    // The previous list's highlights and hooks are undone first, so colours and handlers never
    // stack up across calls.
    if (!Fields.RequiredFields.isEmpty()) {
        RestoreColors(this);
        unhookButtons(*this);
    }
    // The designed colours must be known before the first highlight hides them.
    if (Fields.ColorList.isEmpty())
        SaveColors(this);
    Fields.RequiredFields = wanted;
    // Names that match no control on the window are skipped.
    for (const RequiredField &field : RequiredField::parseList(Fields.RequiredFields))
        if (auto *control = dynamic_cast<TControl *>(FindComponent(field.name)))
            highlight(control, field.part);
    hookButtons(*this);
}

bool TfrmBaseGene::RequiredCheck()
{
    // True means the check failed; only the first empty tested field is reported. Fields that are
    // not tested stay highlighted but are never checked.
    for (const RequiredField &field : RequiredField::parseList(Fields.RequiredFields)) {
        auto *control = dynamic_cast<TControl *>(FindComponent(field.name));
        if (field.tested && control && isEmptyField(control)) {
            showEmptyField(*this, control);
            return true;
        }
    }
    return false;
}

void TfrmBaseGene::RequiredExit(QObject *sender)
{
    TControl *button = senderControl(sender);
    auto *period = component<TSpeedButton>(kPeriod);
    // Reset on every click so that an earlier failure does not block this one.
    Fields.CheckFailed = false;
    if (clickChecks(button, period))
        Fields.CheckFailed = RequiredCheck();
    if (period && Fields.CheckFailed)
        closePeriodPage(*this, period);
    if (!Fields.CheckFailed && button)
        Fields.ButtonEventList.find(button->Name(), kOnClick)(button->object());
}

void TfrmBaseGene::SaveColors(TControl *container)
{
    // Entries are "key=colour" in decimal and are only appended, so SetRequiredFields saves them
    // just once, while the list is empty.
    for (const ColourSlot &slot : colourSlots(container))
        Fields.ColorList << slot.key + u'=' + QString::number(slot.control->Color());
}

void TfrmBaseGene::RestoreColors(TControl *container)
{
    for (const ColourSlot &slot : colourSlots(container)) {
        const QString prefix = slot.key + u'=';
        // Matching is by case-insensitive prefix, and the first matching entry wins.
        const auto saved = std::find_if(Fields.ColorList.cbegin(), Fields.ColorList.cend(), [&prefix](const QString &entry) {
            return entry.startsWith(prefix, Qt::CaseInsensitive);
        });
        // A missing entry or empty value is skipped, and so is a value parseInteger rejects.
        if (saved == Fields.ColorList.cend() || saved->size() == prefix.size())
            continue;
        if (const std::optional<int> colour = parseInteger(saved->mid(prefix.size())))
            slot.control->SetColor(*colour);
    }
}

void TfrmBaseGene::CheckActiveControlExit()
{
    TControl *control = ActiveControl();
    if (!control)
        return;
    // An edit inside a selection panel is replaced by the panel, so the panel's OnExit runs.
    if (auto *panel = dynamic_cast<TSelectPanel *>(control->Owner()))
        control = panel;
    // Reset before the handler runs, so only that handler can set it.
    Fields.CheckFailed = false;
    GetMethodPropByName(control, QStringLiteral("OnExit"))(control->object());
}

} // namespace ravlinc
