#pragma once
// Builds a window from its form resources: the resource of each class from the base-most down
// (one file per class, ":/forms/<ClassName>.form", or the variant's own file under
// ":/forms/<variant>/" when an edition's resource differs), creating components in resource
// order, setting designed properties by name and binding handlers to the window's published
// methods. Each resource file is parsed once per process.

#include "platform/forms/FormResource.h"

namespace ravlinc {

class TForm;

class FormReader {
public:
    // Reads every resource of the window's class chain; answers the problems met.
    static QVector<ResourceProblem> readResources(TForm &form);
    // Applies one resource to the window.
    static QVector<ResourceProblem> apply(const FormResource &resource, TForm &form);
    // The folder of the current edition's differing resources ("" for none).
    static void setVariant(const QString &variant);
};

} // namespace ravlinc
