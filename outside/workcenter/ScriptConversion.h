#pragma once
// The manager's GB <-> Big5 conversion for windows whose texts are stored in Big5: a text, or an
// array of values item by item, converted through the suite's translator library. Other
// scalars answer as their converted text; empty, null and objects stay as they are.

#include "support/Translator.h"

#include <ravlinc/Variant.h>

#include <optional>

namespace ravlinc::workcenter {

class ScriptConversion {
public:
    enum class Direction { Big5ToGb, GbToBig5 };

    // Raises AutomationError when the translator library cannot be loaded.
    Variant convert(Direction direction, const Variant &value);

private:
    const TTranslator &translator();

    std::optional<TTranslator> m_translator; // loaded on first use: most windows never convert
};

} // namespace ravlinc::workcenter
