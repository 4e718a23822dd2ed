/*
 * Splits a path on dots. Every part but the last steps from object to object, and the last part
 * sets either a property or a list line. A part of the form "Name_N" carries an index. Only a
 * setter's exception is caught; any failed step returns false with nothing changed.
 */
#include "i18n/LangPropertyPath.h"

#include "platform/widgets/ListView.h"
#include "platform/widgets/PropertyPath.h"
#include "platform/widgets/Strings.h"

#include <algorithm>
#include <optional>

namespace ravlinc {

namespace {

struct Part {
    QString name;
    std::optional<int> index;  // "Items_3": 3
    bool valid = true;         // false: an index out of bounds or unreadable
};

bool isAsciiNumber(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "Name_3": the name before the last underscore and the number after it.
Part readPart(const QString &text)
{
    // Example: " Items_3 " gives name "Items" and index 3. "Items_x" has no index and keeps the
    // whole text as its name. "_3" also keeps the whole text, because its underscore is at
    // position 0.
    const QString trimmed = text.trimmed();
    const qsizetype underscore = trimmed.lastIndexOf(u'_');
    const QStringView number = underscore > 0 ? QStringView(trimmed).mid(underscore + 1) : QStringView();
    if (!isAsciiNumber(number))
        return {trimmed, std::nullopt, true};
    bool ok = false;
    const int index = number.toInt(&ok);
    // An index past kMaxLineIndex, or one that overflows int, marks the part invalid. So
    // "Items_99999" sets and steps nothing.
    const bool valid = ok && index <= LangPropertyPath::kMaxLineIndex;
    return {trimmed.left(underscore), valid ? std::optional<int>(index) : std::nullopt, valid};
}

TPersistent *listColumn(TPersistent &owner, int index)
{
    auto &view = dynamic_cast<TListView &>(owner);
    // An index at or past the count gives null, which ends the path.
    return index < view.ColumnCount() ? view.Column(index) : nullptr;
}

TPersistent *listItem(TPersistent &owner, int index)
{
    auto &view = dynamic_cast<TListView &>(owner);
    return index < view.ItemCount() ? view.Item(index) : nullptr;
}

// Indexed steps into the parts of a component: the part name, the class that has them.
struct IndexedStep {
    const char *part;
    const char *className;
    TPersistent *(*item)(TPersistent &owner, int index);
};

const IndexedStep indexedSteps[] = {
    {"Columns", "TCustomListView", listColumn},
    {"Items", "TCustomListView", listItem},
};

TPersistent *stepIndexed(TPersistent &object, const Part &part)
{
    // The part name is matched case-insensitively, and the owner's class is checked by name. Any
    // other indexed part, or an owner of another class, gives null.
    for (const IndexedStep &step : indexedSteps)
        if (part.name.compare(QLatin1String(step.part), Qt::CaseInsensitive) == 0
            && object.InheritsFrom(QString::fromLatin1(step.className)))
            return step.item(object, *part.index);
    return nullptr;
}

TPersistent *stepProperty(TPersistent &object, const Part &part)
{
    const PropertyInfo *info = object.classInfo().findProperty(part.name);
    // Only object-kind properties can be stepped through; a plain value property ends the path.
    return info && info->kind == PropertyKind::Object ? objectOf(info->get(object)) : nullptr;
}

TPersistent *step(TPersistent &object, const Part &part)
{
    if (!part.valid)
        return nullptr;
    return part.index ? stepIndexed(object, part) : stepProperty(object, part);
}

bool setLine(TPersistent &object, const Part &part, const QString &value)
{
    const PropertyInfo *info = object.classInfo().findProperty(part.name);
    // The property must hold a TStrings object; any other property refuses an indexed value.
    auto *strings = info && info->kind == PropertyKind::Object ? dynamic_cast<TStrings *>(objectOf(info->get(object)))
                                                               : nullptr;
    if (!strings)
        return false;
    QStringList lines = strings->list();
    // The list is copied and padded, the line set, and the whole list written back. For example,
    // "Items_3" on ["a","b"] gives ["a","b","",value].
    while (lines.size() <= *part.index)
        lines.append(QString());
    lines[*part.index] = value;
    strings->setList(lines);
    return true;
}

bool setValue(TPersistent &object, const Part &part, const QString &value)
{
    if (!part.valid)
        return false;
    // Without an index the text goes to the property's own text setter.
    if (part.index)
        return setLine(object, part, value);
    const PropertyInfo *info = object.classInfo().findProperty(part.name);
    return info && PropertyTarget(&object, info).setText(value);
}

} // namespace

bool LangPropertyPath::apply(TPersistent &target, const QString &path, const QString &value)
{
    const QStringList parts = path.split(u'.');
    TPersistent *object = &target;
    // The loop stops as soon as a step gives null.
    for (qsizetype i = 0; i + 1 < parts.size() && object; ++i)
        object = step(*object, readPart(parts[i]));
    if (!object)
        return false;
    try {
        // A one-part path such as "Caption" skips the loop and is set directly on the target.
        return setValue(*object, readPart(parts.last()), value);
    } catch (...) {
        // A setter that refuses the value: the attribute is simply not applied.
        return false;
    }
}

} // namespace ravlinc
