/*
 * Reads, stores and deletes USERDEF rows for the windows' condition sets. Any database error
 * raises an AutomationError named after the host function. The value array is kept as compact JSON
 * text in UD007 and read back as the items after the count.
 */
#include "UserDefOptions.h"

#include "ParameterArray.h"
#include "RowValues.h"

#include "platform/wire/VariantJson.h"

#include <ravlinc/Automation.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace ravlinc::workcenter {

namespace {

Variant countedArray(const VariantList &items)
{
    // Example: two rows give [2, row1, row2]; no rows give [0].
    VariantList counted{Variant(qint64(items.size()))};
    counted += items;
    return Variant::list(counted);
}

// The value array is stored in the JSON form of the command-line tools, which keeps every
// kind of value (wrapped in a list, as a JSON document must be one); a stored text that is
// no value reads as no entries.
QString storedForm(const Variant &values)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{wire::variantToJson(values)}).toJson(QJsonDocument::Compact));
}

VariantList storedEntries(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray() || document.array().isEmpty())
        return {};
    try {
        const Variant values = wire::variantFromJson(document.array().first());
        // A stored scalar parses but is no array, so it also reads as no entries.
        return values.isArray() ? values.items() : VariantList{};
    } catch (const VariantError &) {
        return {};
    }
}

void raiseOnError(const QString &error, const char *function)
{
    if (!error.isEmpty())
        throw AutomationError(QStringLiteral("%1: %2").arg(QLatin1String(function), error).toStdString());
}

} // namespace

Variant UserDefOptions::get(const Variant &parameters) const
{
    // Only the exact text "2" selects one set's entries; any other first parameter lists the sets.
    return parameterText(parameters, 0) == QLatin1String("2") ? setEntries(parameters) : listSets(parameters);
}

Variant UserDefOptions::listSets(const Variant &parameters) const
{
    // Binds company, program, then user: the user is parameter 2 but the third "?", so the user's
    // own sets and others' shared sets both match.
    const QueryResult result = m_database.select(
        QStringLiteral("SELECT UD003, UD005, UD006, UD002 FROM USERDEF WHERE UD001 = ? AND UD004 = ? "
                       "AND (UD002 = ? OR UD006 = 'Y') ORDER BY UD003, UD002"),
        {parameterText(parameters, 1), parameterText(parameters, 3), parameterText(parameters, 2)});
    raiseOnError(result.error, "GetUserDEFOption");
    VariantList sets;
    for (const Row &row : result.rows)
        sets << rowValue(row);
    return countedArray(sets);
}

Variant UserDefOptions::setEntries(const Variant &parameters) const
{
    const QueryResult result = m_database.select(
        QStringLiteral("SELECT UD007 FROM USERDEF WHERE UD001 = ? AND UD002 = ? AND UD004 = ? AND UD003 = ?"),
        {parameterText(parameters, 1), parameterText(parameters, 2), parameterText(parameters, 3),
         parameterText(parameters, 4)});
    raiseOnError(result.error, "GetUserDEFOption");
    // A missing set is not an error; it answers [0], like a set without entries.
    if (result.rows.isEmpty())
        return countedArray({});
    // Only the first row is read; for example, a stored [a, b] answers [2, a, b].
    return countedArray(storedEntries(result.rows.first().value(0).toString()));
}

Variant UserDefOptions::insert(const Variant &parameters)
{
    // "y" in either case stores Y; anything else, empty included, stores N.
    const QString shared = parameterText(parameters, 6).toUpper() == QLatin1String("Y") ? QStringLiteral("Y")
                                                                                        : QStringLiteral("N");
    // The binds follow the table's column order, so program (parameter 4) goes before name
    // (parameter 3).
    raiseOnError(m_database.execute(QStringLiteral("INSERT OR REPLACE INTO USERDEF VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                    {parameterText(parameters, 0), parameterText(parameters, 1),
                                     parameterText(parameters, 2), parameterText(parameters, 4),
                                     parameterText(parameters, 3), shared,
                                     storedForm(parameterItem(parameters, 5))}),
                 "InsertUserDEFOption");
    return true;
}

Variant UserDefOptions::remove(const Variant &parameters)
{
    raiseOnError(m_database.execute(
                     QStringLiteral("DELETE FROM USERDEF WHERE UD001 = ? AND UD002 = ? AND UD003 = ? AND UD004 = ?"),
                     {parameterText(parameters, 0), parameterText(parameters, 1), parameterText(parameters, 2),
                      parameterText(parameters, 3)}),
                 "DelUserDEFOption");
    return true;
}

} // namespace ravlinc::workcenter
