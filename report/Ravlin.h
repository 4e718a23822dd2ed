#pragma once
// TfrmRavlin: the outsourced-processing acceptance report window. Three conditions on the base
// window: the outsourcing suppliers (sp01), the acceptance dates (sp02) and the review status
// (cbo03), with their lookups and their places in the job record. Its form resource,
// ":/forms/TfrmRavlin.form", adds the conditions to the base window's components.
//
// The window's job record, exit code and message log are Qt properties as well, so that a host
// can read them from outside the module without knowing the window's classes.

#include "framework/BaseGene.h"

#include <QJsonValue>

namespace ravlinc {

class TComboBox;
class TLabel;

class TfrmRavlin : public TfrmBaseGene {
    Q_OBJECT
    Q_PROPERTY(QJsonValue JobRecord READ jobRecordJson)
    Q_PROPERTY(int ExitCode READ ExitCode)
    Q_PROPERTY(QString MessageCodes READ messageCodes)
    Q_PROPERTY(QString MessageTexts READ messageTexts)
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
    void btnOkClick(QObject *sender);

    TSelectPanel *sp01() const;
    TSelectPanel *sp02() const;
    TLabel *lbl03() const;
    TComboBox *cbo03() const;

    QJsonValue jobRecordJson() const;
    QString messageCodes() const { return Messages.codes(); }
    QString messageTexts() const { return Messages.texts(); }

private:
    void prepareConditions();
    void lookUpSupplier(TControl *control);
    void pickAcceptanceDate(TControl *control);
};

} // namespace ravlinc
