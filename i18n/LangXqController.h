#pragma once
// TXqLangController: the language controller that windows own, publishing its settings and
// events so that form resources can stream them.

#include "i18n/LanguageController.h"

namespace ravlinc {

class TXqLangController : public TLanguageController {
    Q_OBJECT
    RAVLINC_CLASS
public:
    using TLanguageController::TLanguageController;
};

} // namespace ravlinc
