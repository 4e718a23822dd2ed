/*
 * Parses a window's required-field entries from text into a name, a tested flag and a panel part.
 */
#include "framework/RequiredField.h"

#include "support/NumberText.h"

namespace ravlinc {

RequiredField RequiredField::parse(const QString &entry)
{
    const QStringList fields = entry.split(u';');
    RequiredField field;
    field.name = fields.value(0).trimmed();
    const QString flag = fields.value(1).trimmed();
    // Any flag that parses as an integer, such as "0", turns testing off, as "N" does.
    field.tested = !(flag == u"N" || parseInteger(flag));
    const int part = parseInteger(fields.value(2)).value_or(WholePanel);
    // A missing, non-numeric or out-of-range part, such as "7", falls back to WholePanel.
    field.part = part >= WholePanel && part <= List ? Part(part) : WholePanel;
    return field;
}

QList<RequiredField> RequiredField::parseList(const QString &list)
{
    QList<RequiredField> fields;
    for (const QString &entry : list.split(u','))
        if (RequiredField field = parse(entry); !field.name.isEmpty())
            fields << field;
    return fields;
}

} // namespace ravlinc
