#pragma once
// The module's main start-up block, run once the units have registered themselves.

#include "platform/forms/FormReader.h"
#include "plugin/DLLFunc.h"
#include "report/Ravlin.h"
#include "support/Edition.h"

namespace ravlinc {

// Selects the module's edition and the folder of its own window resources (empty: the common
// ones), and registers the acceptance report window as the window class.
inline bool startModule(const Edition &moduleEdition, const QString &formVariant = QString())
{
    setEdition(moduleEdition);
    FormReader::setVariant(formVariant);
    frmBaseGeneClass = &constructWindow<TfrmRavlin>;
    return true;
}

} // namespace ravlinc
