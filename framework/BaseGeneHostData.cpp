// Data the host passes to the base condition window: whether to confirm a submitted job, the
// conditions it wants tested, and whether to confirm the window by itself.

#include "framework/BaseGene.h"

#include "framework/ArrayItem.h"
#include "framework/HostConditionNames.h"
#include "platform/widgets/Button.h"

#include <exception>

namespace ravlinc {

namespace {

constexpr int kHostValue = 1;
// The value: (mode, (validate, conditions)).
constexpr int kMode = 0;
constexpr int kConditionPart = 1;
constexpr int kValidate = 0;
constexpr int kConditions = 1;
constexpr int kFirstRunMode = 3;

const QString kTraditionalCodePage = QStringLiteral("950");

} // namespace

void TfrmBaseGene::HostData(const Variant &data)
{
    const Variant value = ArrayItem::of(data, kHostValue);
    Host.LastHostData = value;
    bool checked = true;
    const int mode = int(ArrayItem::of(value, kMode).toInt());
    if (value.isArray()) {
        Host.ShowSubmitMessage = mode == 0 || mode == 1;
        Host.AutoConfirm = false;
        checked = checkHostConditions(ArrayItem::of(value, kConditionPart));
        Host.AutoConfirm = mode != 0 && checked;
    }
    if (!Converted()) {
        ConvertUI();
        if (GetSysCodePage() == kTraditionalCodePage && XqConverter())
            SetWindowTitle(XqConverter()->ConvertUIValue(Variant(Env.WindowTitle)).toString());
    }
    if (!value.isArray())
        return;
    if (mode >= kFirstRunMode && checked)
        RunByMode(mode);
    else if (Host.AutoConfirm)
        if (auto *ok = component<TButton>(u"btnOk"))
            ok->Click();
}

// The conditions part (validate, conditions): tested by name, or by the window itself when the
// host does not want them validated. Nothing to test passes.
bool TfrmBaseGene::checkHostConditions(const Variant &part)
{
    if (!part.isArray())
        return true;
    Host.HostValidate = ArrayItem::of(part, kValidate).toBool();
    const Variant conditions = ArrayItem::of(part, kConditions);
    if (!conditions.isArray())
        return true;
    if (!Host.HostValidate)
        return ApplyHostConditions(conditions);
    bool known = false;
    try {
        known = HostConditionNames::check(*this, conditions);
    } catch (const std::exception &) {
        known = false;
    }
    if (!known)
        ShowCodedText(QStringLiteral("W;000014"));
    return known;
}

} // namespace ravlinc
