#include "InputDayService.h"

#include "DatePickerDialog.h"
#include "LocalText.h"
#include "ParameterArray.h"
#include "ValueText.h"

#include <QApplication>

namespace ravlinc::workcenter {

namespace {

const LocalText kDateTitle = {"日期快手", "日期快手", "Pick a date"};

// Three arguments, or one array holding them.
VariantList inputDayArguments(const VariantList &args)
{
    if (args.size() == 1 && args.first().isArray())
        return {parameterItem(args.first(), 0), parameterItem(args.first(), 1), parameterItem(args.first(), 2)};
    return args;
}

} // namespace

InputDayService::InputDayService(HostLanguage language)
    : DispatchTable(QLatin1String(kInputDayClassName)), m_language(language)
{
    method(QStringLiteral("ShowInputDay"), [this](VariantList &args) { return inputDay(args); });
}

Variant InputDayService::inputDay(const VariantList &args) const
{
    const VariantList values = inputDayArguments(args);
    const bool rocYears = values.value(0).toBool();
    // The window the user works in, so that the picker stays in front of it.
    DatePickerDialog dialog(kDateTitle.in(m_language), rocYears,
                            DatePickerDialog::dateFromText(textOf(values.value(1))), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.chosenDate().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace ravlinc::workcenter
