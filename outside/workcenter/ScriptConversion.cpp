/*
 * Converts a value between GB and Big5 through a translator built on the first call. Arrays are
 * walked recursively, so nested arrays convert item by item at every depth.
 */
#include "ScriptConversion.h"

#include "ValueText.h"

#include <ravlinc/Automation.h>

namespace ravlinc::workcenter {

namespace {

Variant convertValue(const TTranslator &translator, ScriptConversion::Direction direction, const Variant &value)
{
    if (value.isArray()) {
        Variant result = value;
        for (Variant &item : result.items())
            item = convertValue(translator, direction, item);
        return result;
    }
    if (value.isBlank() || value.type() == Variant::Type::Dispatch)
        return value;
    const QString text = textOf(value);
    return Variant(direction == ScriptConversion::Direction::Big5ToGb ? translator.Big5ToGB(text)
                                                                      : translator.GBToBig5(text));
}

} // namespace

Variant ScriptConversion::convert(Direction direction, const Variant &value)
{
    return convertValue(translator(), direction, value);
}

const TTranslator &ScriptConversion::translator()
{
    // If construction throws, m_translator stays disengaged, so the next call tries to load the
    // library again.
    if (!m_translator) {
        try {
            m_translator.emplace();
        } catch (const TranslatorError &e) {
            // The library's error is raised again as an AutomationError, keeping its message.
            throw AutomationError(e.what());
        }
    }
    return *m_translator;
}

} // namespace ravlinc::workcenter
