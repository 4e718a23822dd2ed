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
#include "support/Edition.h"

namespace ravlinc {

namespace {

// With this shift value, a row in kKeyActions matches whatever modifiers are held. Every other row
// needs an exact shift match, so Ctrl+Shift+Tab never matches the Ctrl+Tab row.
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

void lookUpSecond(TfrmBaseGene &window)
{
    window.F3Pressed(VK_F3, window.ActiveControl());
}

void showInformation(TfrmBaseGene &window, const QString &text)
{
    TMessageDialog dialog(text, mtInformation, {mbOK}, &window);
    dialog.setCaption(window.Caption());
    dialog.exec();
}

void showFileProperties(TfrmBaseGene &window)
{
    showInformation(window, ModuleFileProperties::describe(window.ModuleFile()));
}

void showLastCalls(TfrmBaseGene &window)
{
    showInformation(window, window.Log.RecentCalls.describe(window.Env.DatabaseVersion));
}

void turnPage(TfrmBaseGene &window, bool forward)
{
    TExtPageControl *pages = window.pgOption();
    if (!pages)
        return;
    // Nothing happens without a page control or without a next page from FindNextPage. Otherwise
    // the page changes through changeByUser.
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

// Which editions have a key.
bool always()
{
    return true;
}

bool tabAndPageKeysTurnPages()
{
    // These two are exact opposites, so an edition turns pages with either the Ctrl+Tab and page
    // keys or the Ctrl+arrows, never both.
    return !edition().arrowPageKeys;
}

bool arrowKeysTurnPages()
{
    return edition().arrowPageKeys;
}

bool hasSecondLookup()
{
    return edition().f3Lookups;
}

bool hasLastCalls()
{
    return edition().lastCallsInformation;
}

// The window's keys: key, the shift state it needs exactly (or any), the editions that have it,
// what it does. Each is consumed.
struct KeyAction {
    int key;
    int shift;
    bool (*present)();
    void (*run)(TfrmBaseGene &window);
};

const KeyAction kKeyActions[] = {
    {VK_ESCAPE, kAnyShift, always, closeWindow},
    {VK_F1, kAnyShift, always, showHelp},
    {VK_F2, kAnyShift, always, lookUp},
    {VK_F3, kAnyShift, hasSecondLookup, lookUpSecond},
    {'V', ssCtrl | ssAlt, always, showFileProperties},
    {'I', ssCtrl | ssAlt, hasLastCalls, showLastCalls},
    {VK_TAB, ssCtrl | ssShift, tabAndPageKeysTurnPages, previousPage},
    {VK_PRIOR, ssCtrl, tabAndPageKeysTurnPages, previousPage},
    {VK_TAB, ssCtrl, tabAndPageKeysTurnPages, nextPage},
    {VK_NEXT, ssCtrl, tabAndPageKeysTurnPages, nextPage},
    {VK_LEFT, ssCtrl, arrowKeysTurnPages, previousPage},
    {VK_RIGHT, ssCtrl, arrowKeysTurnPages, nextPage},
};

// Enter in a grid moves one cell right, or to the next row's first cell, adding a row at the end.
void moveGridCell(TDrawGrid &grid)
{
    // Trace with three columns: at column 2, one column right would be past the end. On the last
    // row a row is added, then the cursor moves down one row and back to the first non-fixed
    // column.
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
    // A selection panel's begin edit stays itself; only its end edit and its list stand for the
    // panel.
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
        if (action.key == args.key && (action.shift == kAnyShift || action.shift == args.shift) && action.present()) {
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
    // A grid takes Enter before the memo rule is applied, so it always consumes Enter and moves a
    // cell.
    if (auto *grid = dynamic_cast<TDrawGrid *>(control)) {
        args.keyChar = QChar();
        moveGridCell(*grid);
        return;
    }
    if (memoKeepsEnter)
        return;
    args.keyChar = QChar();
    // Inside a page, Enter moves to the next control. At a page end it turns to the next page; on
    // the last page Enter is consumed and focus stays where it is.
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
    // Page ends match by pointer against Fields.PageEndControls, after pageEndCandidate has mapped
    // the control.
    for (const ControlPointer<TControl> &end : Fields.PageEndControls)
        if (end == control)
            return true;
    return false;
}

void TfrmBaseGene::ShowHelp()
{
    const QString topic = HelpTopic::of(Host.FProgramCode);
    // A program without a help topic gets no help call.
    if (!topic.isEmpty())
        Host.Services.callHelp(HelpTopic::system(Host.FProgramCode), topic);
}

void TfrmBaseGene::F3Pressed(int, TControl *control)
{
    if (control && control->CanFocus())
        control->SetFocus();
}

void TfrmBaseGene::F2Pressed(int, TControl *control)
{
    if (!control || !control->CanFocus())
        return;
    control->SetFocus();
    // Only the print-date edit opens the date picker on F2. The picked text replaces the edit's
    // text, and PickDate returns the old text when nothing is picked.
    if (TMaskEdit *edit = edPrintDate(); edit && control == edit)
        edit->SetText(PickDate(edit->Text()));
}

} // namespace ravlinc
