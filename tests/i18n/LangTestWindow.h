/*
 * Provides the form the language-file tests work on, with each control named and given the form as
 * parent, except the edit, which sits inside the panel. Its designed values let tests see what a
 * failed apply left alone: the caption "designed", items one and two with index 1, column "Code"
 * and item "row".
 */
#pragma once
// A window with the components language files address: a label, a panel owning an edit, a combo
// box, a list view; TfrmLangBase and TfrmLangChild for class-chain tests.

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Panel.h"

namespace ravlinc::test {

class TfrmLangBase : public TForm {
    RAVLINC_CLASS
public:
    explicit TfrmLangBase(TComponent *owner = nullptr) : TForm(owner)
    {
        SetName(QStringLiteral("frmLang"));
        const auto place = [this](auto *control, const char *name) {
            control->SetName(QLatin1String(name));
            control->SetParent(this);
            return control;
        };
        label = place(new TLabel(this), "lblTitle");
        label->SetCaption(QStringLiteral("designed"));
        panel = place(new TPanel(this), "pnlBox");
        panelEdit = new TEdit(panel);
        panelEdit->SetName(QStringLiteral("edInner"));
        panelEdit->SetParent(panel);
        combo = place(new TComboBox(this), "cboKind");
        combo->Items()->setList({QStringLiteral("one"), QStringLiteral("two")});
        combo->SetItemIndex(1);
        list = place(new TListView(this), "lstRows");
        list->AddColumn(QStringLiteral("Code"));
        list->AddItem(QStringLiteral("row"));
    }

    TLabel *label;
    TPanel *panel;
    TEdit *panelEdit;
    TComboBox *combo;
    TListView *list;
};

// The class information is built once, on first call, naming the class and linking it to TForm's
// class information as its parent.
inline const ClassInfo &TfrmLangBase::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmLangBase"), &TForm::staticClassInfo());
    return info;
}

} // namespace ravlinc::test
