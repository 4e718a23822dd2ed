#pragma once
// TfrmRavlin: the outsourced-processing acceptance report window. Three conditions on the base
// window: the outsourcing suppliers (sp01), the acceptance dates (sp02) and the review status
// (cbo03), with their lookups and their places in the job record. Its form resource,
// ":/forms/TfrmRavlin.form", adds the conditions to the base window's components.

#include "framework/BaseGene.h"

namespace ravlinc {

class TComboBox;
class TLabel;

class TfrmRavlin : public TfrmBaseGene {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TfrmRavlin(TComponent *owner = nullptr);

    void InitSettings() override;
    bool OpenWindow(const Variant &param) override;
    bool FillConditionTexts(Variant &texts, int offset) override;
    bool FillConditionValues(Variant &values, int offset) override;
    void ConfigureConnection(TSocketConnection &connection) override;
    void F2Pressed(int key, TControl *control) override;

    void FormCreate(QObject *sender);

    TSelectPanel *sp01() const;
    TSelectPanel *sp02() const;
    TLabel *lbl03() const;
    TComboBox *cbo03() const;

private:
    void prepareConditions();
    void lookUpSupplier(TControl *control);
    void pickAcceptanceDate(TControl *control);
};

} // namespace ravlinc
