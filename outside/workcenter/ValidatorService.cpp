/*
 * Exposes CheckValue and QueryData, which share one lookup, plus the ProductID and BaseLimited
 * properties. A lookup runs the record query with the key texts and the BaseLimited list, capped
 * at one row.
 */
#include "ValidatorService.h"

#include "QueryRunner.h"
#include "RowValues.h"
#include "ValueText.h"

namespace ravlinc::workcenter {

namespace {

constexpr int kRowArgument = 4;

} // namespace

ValidatorService::ValidatorService(std::shared_ptr<HostContext> context)
    : DispatchTable(QStringLiteral("VantorWorkCenter.Com_Validator")), m_context(std::move(context))
{
    const auto find = [this](VariantList &args) { return findRecord(args); };
    method(QStringLiteral("CheckValue"), find);
    method(QStringLiteral("QueryData"), find);
    getter(QStringLiteral("ProductID"), [this](VariantList &) { return Variant(m_productId); });
    setter(QStringLiteral("ProductID"), [this](const Variant &value) { m_productId = value.toInt(); });
    getter(QStringLiteral("BaseLimited"), [this](VariantList &) { return Variant(m_baseLimited); });
    setter(QStringLiteral("BaseLimited"), [this](const Variant &value) { m_baseLimited = textOf(value); });
}

Variant ValidatorService::findRecord(VariantList &args) const
{
    // Makes room for the row argument when fewer than five were passed, and clears it on every
    // call.
    if (args.size() <= kRowArgument)
        args.resize(kRowArgument + 1);
    args[kRowArgument] = Variant();
    const QueryDefinition *definition = recordQuery(textOf(args.at(0)), textOf(args.at(1)));
    if (!definition)
        return false;
    // The database name in args[2] is not read; the keys may be one value or an array.
    const QueryResult result = runQuery(m_context->database(), *definition, keyTexts(args.at(3)),
                                        DataAccessList(m_baseLimited), 1);
    // A database error raises instead of answering false, so a missing record and a failed query
    // stay apart.
    if (!result.ok())
        throw AutomationError(QStringLiteral("CheckValue %1 %2: %3")
                                  .arg(textOf(args.at(0)), textOf(args.at(1)), result.error)
                                  .toStdString());
    if (result.rows.isEmpty())
        return false;
    args[kRowArgument] = rowValue(result.rows.first());
    return true;
}

} // namespace ravlinc::workcenter
