/*
 * Chooses the reader that applies a language element to a component. The table is walked in order
 * and the first class the component inherits from decides the reader type. A component that
 * matches no entry gets a plain TComponentRead.
 */
#include "i18n/LangReaderFactory.h"

#include "i18n/LangDBComboBoxRead.h"
#include "platform/widgets/Component.h"

namespace ravlinc {

namespace {

// Builds one reader type, so that each table entry can hold a plain function pointer.
template <class Reader>
std::unique_ptr<TComponentRead> make(TComponent *component, pugi::xml_node node)
{
    return std::make_unique<Reader>(component, node);
}

struct ReaderClass {
    const char *className;  // this class and its descendants
    std::unique_ptr<TComponentRead> (*create)(TComponent *, pugi::xml_node);
};

// Most specific first.
const ReaderClass readerClasses[] = {
    {"TwwDBCustomComboBox", make<TwwDBCustomComboBoxRead>},
    {"TCustomComboBox", make<TCustomComboBoxRead>},
};

} // namespace

std::unique_ptr<TComponentRead> TReaderFactory::CreateReader(TComponent *component, pugi::xml_node node)
{
    // The first match wins, so a general class listed before a class that descends from it would
    // hide the specific reader.
    for (const ReaderClass &reader : readerClasses)
        if (component->InheritsFrom(QString::fromLatin1(reader.className)))
            return reader.create(component, node);
    return make<TComponentRead>(component, node);
}

} // namespace ravlinc
