/*
 * Builds, for the conversion tests, a form in which every text starts as the one given text. The
 * constructor gives each control the form as parent through place, adds two drop-down-list combo
 * boxes through combo3, one selecting index 2 and one selecting nothing, and sets up tab sheets
 * and menu items under different owners and parents. The destructor frees the form unless it is
 * already gone.
 */
#pragma once
// A window with one control of every kind a conversion reaches, its texts chosen by the test.

#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/widgets/StringGrid.h"

#include <QPointer>

namespace ravlinc::test {

struct ConversionWindow {
    explicit ConversionWindow(const QString &text)
    {
        form = new TForm;
        form->SetCaption(text);
        form->SetHint(text);
        label = place(new TLabel(form));
        label->SetCaption(text);
        label->SetHint(text);
        memo = place(new TMemo(form));
        memo->Lines()->setList({text, QString(), text});
        combo = combo3(text, 2);
        unselected = combo3(text, -1);
        list = place(new TListView(form));
        list->AddColumn(text);
        list->AddItem(text)->SubItems()->setList({text});
        panel = place(new TSelectPanel(form));
        panel->SetHintWord(text);
        panel->BeginWords()->setList({text, text});
        panel->FinalWords()->setList({text, text});
        panel->ColumnCaptions()->setList({text, text});
        panel->AddRow({text, text});
        pages = place(new TPageControl(form));
        // One sheet is owned by the form and one by the page control, both shown on the page
        // control, so a conversion must find sheets through either owner.
        ownedSheet = new TTabSheet(form);
        innerSheet = new TTabSheet(pages);
        for (TTabSheet *sheet : {ownedSheet, innerSheet}) {
            sheet->SetPageControl(pages);
            sheet->SetCaption(text);
        }
        grid = place(new TStringGrid(form));
        grid->SetColCount(2);
        grid->SetRowCount(2);
        for (int cell = 0; cell < 4; ++cell)
            grid->SetCells(cell % 2, cell / 2, text);
        menu = new TPopupMenu(form);
        // Menu items cover three cases: owned by the form but added to the menu, owned by the
        // menu, and nested under another item.
        ownedItem = menuItem(menu, form, text);
        innerItem = menuItem(menu, menu, text);
        nestedItem = menuItem(innerItem, menu, text);
    }
    ~ConversionWindow() { if (form) form->Free(); }

    template <class T>
    T *place(T *control)
    {
        control->SetParent(form);
        return control;
    }
    TComboBox *combo3(const QString &text, int index)
    {
        auto *box = place(new TComboBox(form));
        box->SetStyle(csDropDownList);
        box->Items()->setList({text, text, text});
        box->SetItemIndex(index);
        return box;
    }
    static TMenuItem *menuItem(TMenuItem *parent, TComponent *owner, const QString &text)
    {
        auto *item = new TMenuItem(owner);
        item->SetCaption(text);
        parent->Add(item);
        return item;
    }

    // A QPointer clears itself when the form is destroyed, so the destructor does not free a form
    // that is already gone.
    QPointer<TForm> form;
    TLabel *label;
    TMemo *memo;
    TComboBox *combo;
    TComboBox *unselected;
    TListView *list;
    TSelectPanel *panel;
    TPageControl *pages;
    TTabSheet *ownedSheet;
    TTabSheet *innerSheet;
    TStringGrid *grid;
    TPopupMenu *menu;
    TMenuItem *ownedItem;
    TMenuItem *innerItem;
    TMenuItem *nestedItem;
};

} // namespace ravlinc::test
