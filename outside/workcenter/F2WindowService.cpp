/*
 * Serves "Com_F2Window". F2GetData finds a query definition for a table, runs it with the caller's
 * keys and access list, and shows the rows in a modal lookup dialog. ShowInputDay hands its
 * arguments to a fresh InputDayService in the host language. GetPhrase shows the user's phrases
 * and the shared ones in a picker. The lookup and phrase dialogs are parented to the active
 * window.
 */
#include "F2WindowService.h"

#include "InputDayService.h"
#include "LookupDialog.h"
#include "ParameterArray.h"
#include "PhrasePickerDialog.h"
#include "QueryRunner.h"
#include "RowValues.h"
#include "ValueText.h"

#include <QApplication>

namespace ravlinc::workcenter {

namespace {

// Enough rows for any demo table; the filter box narrows them.
constexpr int kLookupRowCap = 5000;

// Indexes of the items in the F2GetData request array.
enum LookupItem { kTable = 0, kQuery = 1, kKeys = 2, kListWanted = 3, kFilter = 4, kAccessList = 14 };

// The same title in the three host languages; %1 takes the upper-cased table name.
const LocalText kLookupTitle = {"开窗查询 - %1", "開窗查詢 - %1", "Lookup - %1"};
const LocalText kPhraseTitle = {"常用语", "常用語", "Phrases"};

// PH001 = '*' is false for the user's own rows, so they sort before the shared ones, and each
// group is ordered by PH002.
const char *const kPhraseSql = "SELECT PH003 FROM XQTPH WHERE PH001 = ? OR PH001 = '*' "
                               "ORDER BY PH001 = '*', PH002";

// The window the user works in, so that the host's windows stay in front of it.
QWidget *ownerWindow()
{
    // Null when no window of the application is active.
    return QApplication::activeWindow();
}

} // namespace

F2WindowService::F2WindowService(std::shared_ptr<HostContext> context)
    : DispatchTable(QStringLiteral("VantorWorkCenter.Com_F2Window")), m_context(std::move(context))
{
    method(QStringLiteral("F2GetData"), [this](VariantList &args) { return lookup(args.value(0)); });
    method(QStringLiteral("ShowInputDay"),
           [this](VariantList &args) { return InputDayService(m_context->language()).inputDay(args); });
    method(QStringLiteral("GetPhrase"), [this](VariantList &args) { return phrase(textOf(args.value(0))); });
}

Variant F2WindowService::lookup(const Variant &request) const
{
    const QString table = parameterText(request, kTable);
    // The table and the query item together choose the definition; an unknown pair raises.
    const QueryDefinition *definition = lookupQuery(table, parameterText(request, kQuery));
    if (!definition)
        throw AutomationError(QStringLiteral("F2GetData: no lookup for table \"%1\"").arg(table).toStdString());
    const QueryResult result = runQuery(m_context->database(), *definition, keyTexts(parameterItem(request, kKeys)),
                                        DataAccessList(parameterText(request, kAccessList)), kLookupRowCap);
    if (!result.ok())
        throw AutomationError(QStringLiteral("F2GetData %1: %2").arg(table, result.error).toStdString());
    const HostLanguage language = m_context->language();
    // Captions are split on '|' with empty pieces dropped.
    LookupDialog dialog(kLookupTitle.in(language).arg(table.toUpper()),
                        definition->captions.in(language).split(u'|', Qt::SkipEmptyParts), result.rows,
                        parameterItem(request, kListWanted).toBool(), textOf(parameterItem(request, kFilter)),
                        ownerWindow());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const Rows chosen = dialog.chosenRows();
    // Accepting with no row chosen gives the same empty value as cancelling.
    return chosen.isEmpty() ? Variant() : rowsValue(chosen);
}

Variant F2WindowService::phrase(const QString &userId) const
{
    // The user id is trimmed before it is bound.
    const QueryResult result = m_context->database().select(QLatin1String(kPhraseSql), {userId.trimmed()});
    if (!result.ok())
        throw AutomationError(QStringLiteral("GetPhrase: %1").arg(result.error).toStdString());
    QStringList phrases;
    for (const Row &row : result.rows)
        phrases << row.value(0).toString();
    PhrasePickerDialog dialog(kPhraseTitle.in(m_context->language()), phrases, ownerWindow());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.chosenPhrase();
}

} // namespace ravlinc::workcenter
