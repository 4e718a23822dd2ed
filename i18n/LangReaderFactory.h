#pragma once
// TReaderFactory: the reader for a component, chosen by its class.

#include "i18n/LangComponentRead.h"

#include <memory>

namespace ravlinc {

class TReaderFactory {
public:
    static std::unique_ptr<TComponentRead> CreateReader(TComponent *component, pugi::xml_node node);
};

} // namespace ravlinc
