/*
 * Registers TXqLangController's published members under its class name as a TLanguageController
 * descendant, with each property's accessors. The four open and close events are listed as well,
 * so that form resources can stream all of them.
 */
#include "i18n/LangXqController.h"

namespace ravlinc {

const ClassInfo &TXqLangController::staticClassInfo()
{
    // The function-local static is built on the first call and lives for the rest of the program.
    // A streamed Active passes through SetActive, which during loading only records the value.
    static const ClassInfo info(
        QStringLiteral("TXqLangController"), &TLanguageController::staticClassInfo(),
        {prop::boolean(QStringLiteral("Active"), &TXqLangController::Active, &TXqLangController::SetActive),
         prop::event(QStringLiteral("AfterClose")), prop::event(QStringLiteral("AfterOpen")),
         prop::event(QStringLiteral("BeforeClose")), prop::event(QStringLiteral("BeforeOpen")),
         prop::enumeration<TDesignType>(QStringLiteral("DesignType"), &TXqLangController::DesignType, &TXqLangController::SetDesignType),
         prop::object(QStringLiteral("ExcludeControls"), &TXqLangController::ExcludeControls),
         prop::string(QStringLiteral("LangPackageName"), &TXqLangController::LangPackageName,
                      &TXqLangController::SetLangPackageName)});
    return info;
}

} // namespace ravlinc
