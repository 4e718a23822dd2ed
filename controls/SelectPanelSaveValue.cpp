/*
 * Turns a selection panel's value into its saved text and back. write looks up the style's entry
 * in Formats and refuses a value whose texts contain any of the three separators. It then puts the
 * style's enum key name before that entry's fields. restore splits the text on the field
 * separator, finds the entry whose key name equals field 1 and lets that entry's restore lambda
 * push the texts into the target. Each entry pairs the writer and the reader of one layout, so a
 * change to one side needs the matching change on the other.
 */
#include "SelectPanelSaveValue.h"

#include <QMetaEnum>

#include <functional>

namespace ravlinc {

namespace {

using Sep = SelectPanelSaveValue;

// Only these spellings are written; reading compares without regard to case, so "true" also
// selects the range.
const QString TrueName = QStringLiteral("True");
const QString FalseName = QStringLiteral("False");

// The key name from Qt's meta-enum, for example "sp_Range" for sp_Range; formatNamed matches the
// stored name against it exactly.
QString styleName(TSelectStyle style)
{
    return QString::fromLatin1(QMetaEnum::fromType<TSelectStyle>().valueToKey(style));
}

// Every row ends with the terminator, the last one included, so rows {a,b} and {c} give
// "a\x01b\x04c\x04"; an empty list gives an empty field.
QString rowsText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        text += row.join(Sep::ColumnSeparator);
        text += Sep::RowTerminator;
    }
    return text;
}

QString rangeFields(const SelectPanelValue &value)
{
    return value.beginText + Sep::FieldSeparator + value.endText;
}

struct StyleFormat {
    TSelectStyle style;
    std::function<QString(const SelectPanelValue &)> fields;
    std::function<QString(const QStringList &, SelectPanelValueTarget &)> restore;
};

// Fields are numbered from 1, and field 1 is the style name; a number past the end gives an empty
// text, so a truncated saved text restores empty texts rather than failing.
QString field(const QStringList &fields, int number)
{
    return number - 1 < fields.size() ? fields.at(number - 1) : QString();
}

bool addRows(const QString &rowsField, SelectPanelValueTarget &target)
{
    // The existing rows are cleared first, so restoring replaces the list rather than adding to
    // it.
    target.clearRows();
    // Empty pieces are skipped, so the trailing terminator adds no blank row; columns are split
    // without skipping, so an empty column keeps its place.
    for (const QString &piece : rowsField.split(Sep::RowTerminator, Qt::SkipEmptyParts))
        if (!target.addRow(piece.split(Sep::ColumnSeparator)))
            return false;
    return true;
}

void restoreRange(const QString &begin, const QString &end, SelectPanelValueTarget &target)
{
    target.setBeginText(begin);
    target.setEndText(end);
}

// sp_Range writes begin and end as fields 2 and 3, and sp_Discrete writes the rows as field 2.
// sp_UserChoice writes True or False as field 2, followed by either the range or the rows.
const StyleFormat Formats[] = {
    {sp_Range, rangeFields,
     [](const QStringList &f, SelectPanelValueTarget &target) {
         restoreRange(field(f, 2), field(f, 3), target);
         return QString();
     }},
    {sp_Discrete, [](const SelectPanelValue &value) { return rowsText(value.rows); },
     [](const QStringList &f, SelectPanelValueTarget &target) {
         return addRows(field(f, 2), target) ? QString() : Sep::parseError();
     }},
    {sp_UserChoice,
     [](const SelectPanelValue &value) {
         return value.userChoice ? TrueName + Sep::FieldSeparator + rangeFields(value)
                                 : FalseName + Sep::FieldSeparator + rowsText(value.rows);
     },
     [](const QStringList &f, SelectPanelValueTarget &target) {
         // Anything other than True in any case, an empty field included, selects the list.
         const bool rangeChosen = field(f, 2).compare(TrueName, Qt::CaseInsensitive) == 0;
         target.setUserChoice(rangeChosen);
         if (rangeChosen)
             restoreRange(field(f, 3), field(f, 4), target);
         else
             addRows(field(f, 3), target);  // a failed rebuild keeps what it got
         return QString();
     }},
};

const StyleFormat *formatOf(TSelectStyle style)
{
    for (const StyleFormat &format : Formats)
        if (format.style == style)
            return &format;
    return nullptr;
}

const StyleFormat *formatNamed(const QString &name)
{
    for (const StyleFormat &format : Formats)
        if (styleName(format.style) == name)
            return &format;
    return nullptr;
}

bool holdsSeparator(const QString &text)
{
    for (QChar c : {Sep::ColumnSeparator, Sep::FieldSeparator, Sep::RowTerminator})
        if (text.contains(c))
            return true;
    return false;
}

// The first text of the value that would not come back as it went in.
QString unstorableText(const SelectPanelValue &value)
{
    // Begin and end are checked even for sp_Discrete, whose written text leaves them out.
    QStringList texts{value.beginText, value.endText};
    for (const QStringList &row : value.rows)
        texts += row;
    for (const QString &text : texts)
        if (holdsSeparator(text))
            return text;
    return QString();
}

QString visible(QString text)
{
    // Each separator is shown as an escape such as \x03, so the error message carries no invisible
    // characters.
    for (QChar c : {Sep::ColumnSeparator, Sep::FieldSeparator, Sep::RowTerminator})
        text.replace(c, QStringLiteral("\\x0%1").arg(c.unicode()));
    return text;
}

} // namespace

SelectPanelSaveValue::Written SelectPanelSaveValue::write(const SelectPanelValue &value)
{
    const StyleFormat *format = formatOf(value.style);
    // A style with no Formats entry is reported by its number, since it has no entry to give a
    // name.
    if (!format)
        return {QString(), QStringLiteral("spSaveValue: unknown style %1").arg(int(value.style))};
    const QString bad = unstorableText(value);
    if (!bad.isEmpty())
        return {QString(),
                QStringLiteral("spSaveValue: the text \"%1\" holds a separator character "
                               "(0x01, 0x03 or 0x04) and cannot be saved")
                    .arg(visible(bad))};
    // For sp_Range with begin "A" and end "Z", the text is "sp_Range\x03A\x03Z".
    return {styleName(value.style) + FieldSeparator + format->fields(value), QString()};
}

QString SelectPanelSaveValue::restore(const QString &text, SelectPanelValueTarget &target)
{
    const QStringList fields = text.split(FieldSeparator);
    const StyleFormat *format = formatNamed(field(fields, 1));
    // An unknown or empty style name leaves the target untouched.
    return format ? format->restore(fields, target) : parseError();
}

QString SelectPanelSaveValue::parseError()
{
    return QStringLiteral("parse spSaveValue error");
}

} // namespace ravlinc
