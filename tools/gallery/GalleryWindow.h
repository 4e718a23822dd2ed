#pragma once
// The gallery window: every condition control in its main states, built from its form resource
// and from the resources of the controls that only some editions have.

#include "platform/forms/FormResource.h"
#include "platform/widgets/Form.h"

namespace ravlinc {

class TfrmGallery : public TForm {
    Q_OBJECT
    RAVLINC_CLASS
public:
    using TForm::TForm;

    // Builds the window for the running edition; problems met in its resources go to `problems`.
    static TfrmGallery *create(QVector<ResourceProblem> &problems);

private:
    QVector<ResourceProblem> addEditionControls();
    void fillPanels();
};

} // namespace ravlinc
