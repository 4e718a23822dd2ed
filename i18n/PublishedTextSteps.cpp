#include "PublishedTextSteps.h"

#include "ConversionPass.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/Strings.h"
#include "support/Edition.h"

#include <QHash>

#include <array>

namespace ravlinc {

namespace {

const QString kItemIndex = QStringLiteral("ItemIndex");

using StepFn = void (*)(ConversionPass &, TComponent &, const PropertyInfo &);

struct PublishedStep {
    const char *property;
    PropertyKind kind;
    StepFn queue;
    bool Edition::*capability;  // the edition has this step; nullptr: every edition
};

template <class T>
T *objectValue(TComponent &component, const PropertyInfo &info)
{
    return dynamic_cast<T *>(objectOf(info.get(component)));
}

void queueFont(ConversionPass &pass, TComponent &component, const PropertyInfo &info)
{
    pass.font(objectValue<TFont>(component, info));
}

void queueText(ConversionPass &pass, TComponent &component, const PropertyInfo &info)
{
    if (info.writable())
        pass.text(info.get(component).toString(),
                  [&component, &info](const QString &converted) { info.set(component, converted); });
}

// A combo box whose items keep their order takes the converted texts in place: refilling it
// would rebuild its model for the same items and selection.
bool setComboItemsInPlace(TComponent &component, const QStringList &converted)
{
    auto *combo = dynamic_cast<TComboBox *>(&component);
    if (!combo || combo->Sorted() || combo->count() != converted.size())
        return false;
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, converted[i]);
    return true;
}

// A list (a combo box's items) keeps its selected line.
void queueLines(ConversionPass &pass, TComponent &component, const PropertyInfo &info)
{
    TStrings *strings = objectValue<TStrings>(component, info);
    if (!strings)
        return;
    pass.lines(strings->list(), [&component, strings](const QStringList &converted) {
        if (setComboItemsInPlace(component, converted))
            return;
        const bool hasIndex = HasProperty(&component, kItemIndex);
        const qint64 index = hasIndex ? GetOrdPropByName(&component, kItemIndex) : -1;
        strings->setList(converted);
        if (hasIndex)
            SetOrdPropByName(&component, kItemIndex, index);
    });
}

// List styles become owner-drawn so that the items are drawn with the converted fonts.
struct StyleChange {
    const char *from;
    const char *to;
};
constexpr StyleChange kOwnerDrawnStyles[] = {
    {"csDropDown", "csOwnerDrawVariable"},
    {"csDropDownList", "csOwnerDrawFixed"},
    {"lbStandard", "lbOwnerDrawFixed"},
};

void queueStyle(ConversionPass &pass, TComponent &component, const PropertyInfo &info)
{
    const QString current = info.valueNames.value(int(info.get(component).toLongLong()));
    for (const StyleChange &change : kOwnerDrawnStyles) {
        const qsizetype target = info.valueNames.indexOf(QLatin1String(change.to));
        if (current != QLatin1String(change.from) || target < 0 || !info.writable())
            continue;
        pass.then([&component, &info, target] {
            const bool hasIndex = HasProperty(&component, kItemIndex);
            const qint64 index = hasIndex ? GetOrdPropByName(&component, kItemIndex) : -1;
            info.set(component, qint64(target));
            if (hasIndex && GetOrdPropByName(&component, kItemIndex) == -1)
                SetOrdPropByName(&component, kItemIndex, index);
        });
        return;
    }
}

constexpr PublishedStep kComponentSteps[] = {
    {"Font", PropertyKind::Object, queueFont, nullptr},
    {"TitleFont", PropertyKind::Object, queueFont, nullptr},
    {"Caption", PropertyKind::String, queueText, nullptr},
    {"Hint", PropertyKind::String, queueText, nullptr},
    {"ButtonHint", PropertyKind::String, queueText, &Edition::convertsButtonHint},
    {"Items", PropertyKind::Object, queueLines, nullptr},
    {"Lines", PropertyKind::Object, queueLines, nullptr},
};

// Before every other step of the window: a combo box that stops being editable before its
// items change does not copy the converted texts into an edit line it is about to lose.
constexpr PublishedStep kListStyleSteps[] = {
    {"Style", PropertyKind::Enumeration, queueStyle, nullptr},
};

// The window's font first: controls that take their parent's font then have the face already.
constexpr PublishedStep kWindowSteps[] = {
    {"Font", PropertyKind::Object, queueFont, nullptr},
    {"Hint", PropertyKind::String, queueText, nullptr},
    {"ButtonHint", PropertyKind::String, queueText, &Edition::convertsButtonHint},
};

// The properties a table of steps finds in a class, looked up once per table and class: a
// window has many components of few classes. Class descriptions live as long as the program.
template <const auto &Steps>
const auto &stepProperties(const ClassInfo &classInfo)
{
    constexpr size_t count = std::size(Steps);
    static QHash<const ClassInfo *, std::array<const PropertyInfo *, count>> known;
    auto found = known.find(&classInfo);
    if (found == known.end()) {
        std::array<const PropertyInfo *, count> properties;
        for (size_t i = 0; i < count; ++i) {
            const PropertyInfo *info = classInfo.findProperty(QString::fromLatin1(Steps[i].property));
            properties[i] = info && info->kind == Steps[i].kind ? info : nullptr;
        }
        found = known.insert(&classInfo, properties);
    }
    return *found;
}

template <const auto &Steps>
void queueSteps(ConversionPass &pass, TComponent &component)
{
    const auto properties = stepProperties<Steps>(component.classInfo());
    for (size_t i = 0; i < properties.size(); ++i) {
        const PublishedStep &step = Steps[i];
        if (properties[i] && (!step.capability || edition().*step.capability))
            step.queue(pass, component, *properties[i]);
    }
}

} // namespace

void QueuePublishedTextSteps(ConversionPass &pass, TComponent &component)
{
    queueSteps<kComponentSteps>(pass, component);
}

void QueueListStyleSteps(ConversionPass &pass, TComponent &component)
{
    queueSteps<kListStyleSteps>(pass, component);
}

void QueueWindowHints(ConversionPass &pass, TComponent &window)
{
    queueSteps<kWindowSteps>(pass, window);
}

} // namespace ravlinc
