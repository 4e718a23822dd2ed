// The base condition window's keyboard: its keys, Enter moving through the controls and pages,
// help, and the lookup key.

#include "framework/BaseGene.h"

#include "controls/ExtPageControl.h"
#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "controls/XqRadioGroup.h"
#include "framework/HelpTopic.h"
#include "framework/ModuleFileProperties.h"
#include "platform/widgets/DrawGrid.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/VirtualKeys.h"

namespace ravlinc {

namespace {

constexpr int kAnyShift = -1;
constexpr int kMemoLinesKeepingEnter = 2;
const QChar kEnter(13);

void closeWindow(TfrmBaseGene &window)
{
    window.Close();
}

void showHelp(TfrmBaseGene &window)
{
    window.ShowHelp();
}

void lookUp(TfrmBaseGene &window)
{
    window.F2Pressed(VK_F2, window.ActiveControl());
}

void showFileProperties(TfrmBaseGene &window)
{
    TMessageDialog dialog(ModuleFileProperties::describe(window.ModulePath), mtInformation, {mbOK}, &window);
    dialog.setCaption(window.Caption());
    dialog.exec();
}

void turnPage(TfrmBaseGene &window, bool forward)
{
    TExtPageControl *pages = window.pgOption();
    if (!pages)
        return;
    if (TTabSheet *next = pages->FindNextPage(pages->ActivePage(), forward))
        pages->changeByUser(next->PageIndex());
}

void previousPage(TfrmBaseGene &window)
{
    turnPage(window, false);
}

void nextPage(TfrmBaseGene &window)
{
    turnPage(window, true);
}

// The window's keys: key, the shift state it needs exactly (or any), what it does. Each is
// consumed.
struct KeyAction {
    int key;
    int shift;
    void (*run)(TfrmBaseGene &window);
};

const KeyAction kKeyActions[] = {
    {VK_ESCAPE, kAnyShift, closeWindow},
    {VK_F1, kAnyShift, showHelp},
    {VK_F2, kAnyShift, lookUp},
    {'V', ssCtrl | ssAlt, showFileProperties},
    {VK_TAB, ssCtrl | ssShift, previousPage},
    {VK_PRIOR, ssCtrl, previousPage},
    {VK_TAB, ssCtrl, nextPage},
    {VK_NEXT, ssCtrl, nextPage},
};

// Enter in a grid moves one cell right, or to the next row's first cell, adding a row at the end.
void moveGridCell(TDrawGrid &grid)
{
    if (grid.Col() < grid.ColCount() - 1) {
        grid.SetCol(grid.Col() + 1);
        return;
    }
    if (grid.Row() >= grid.RowCount() - 1)
        grid.SetRowCount(grid.RowCount() + 1);
    grid.SetRow(grid.Row() + 1);
    grid.SetCol(grid.FixedCols());
}

// The control that stands for C among the page-end controls: a selection panel for its end edit
// or its list, a radio group for its buttons.
TControl *pageEndCandidate(TControl *control)
{
    TControl *parent = control->Parent();
    if (auto *panel = dynamic_cast<TSelectPanel *>(parent))
        return control == panel->edFinal() || control == panel->ListBox() ? panel : control;
    if (dynamic_cast<TXqRadioGroup *>(parent))
        return parent;
    return control;
}

} // namespace

void TfrmBaseGene::FormKeyDown(QObject *, EventArgs &args)
{
    for (const KeyAction &action : kKeyActions)
        if (action.key == args.key && (action.shift == kAnyShift || action.shift == args.shift)) {
            args.key = 0;
            action.run(*this);
            return;
        }
}

void TfrmBaseGene::FormKeyPress(QObject *, EventArgs &args)
{
    TControl *control = ActiveControl();
    // A focused button takes Enter as its click.
    if (args.keyChar != kEnter || !control || control == this || control->InheritsFrom(u"TButton"))
        return;
    auto *memo = dynamic_cast<TMemo *>(control);
    const bool memoKeepsEnter = memo && memo->CaretLine() < kMemoLinesKeepingEnter;
    if (auto *grid = dynamic_cast<TDrawGrid *>(control)) {
        args.keyChar = QChar();
        moveGridCell(*grid);
        return;
    }
    if (memoKeepsEnter)
        return;
    args.keyChar = QChar();
    if (!isPageEnd(pageEndCandidate(control))) {
        SelectNext(control);
        return;
    }
    TExtPageControl *pages = pgOption();
    if (pages && pages->ActivePageIndex() < pages->PageCount() - 1)
        turnPage(*this, true);
}

bool TfrmBaseGene::isPageEnd(const TControl *control) const
{
    for (const ControlPointer<TControl> &end : PageEndControls)
        if (end == control)
            return true;
    return false;
}

void TfrmBaseGene::ShowHelp()
{
    const QString topic = HelpTopic::of(FProgramCode);
    if (!topic.isEmpty())
        Services.callHelp(HelpTopic::system(FProgramCode), topic);
}

void TfrmBaseGene::F2Pressed(int, TControl *control)
{
    if (!control || !control->CanFocus())
        return;
    control->SetFocus();
    if (TMaskEdit *edit = edPrintDate(); edit && control == edit)
        edit->SetText(PickDate(edit->Text()));
}

} // namespace ravlinc
