#include "ClassTextParts.h"

#include "ConversionPass.h"

#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StringGrid.h"

namespace ravlinc {

namespace {

void queueListView(ConversionPass &pass, TListView *view)
{
    if (!view)
        return;
    for (int i = 0; i < view->ColumnCount(); ++i) {
        TListColumn *column = view->Column(i);
        pass.text(column->Caption(), [column](const QString &t) { column->SetCaption(t); });
    }
    for (int i = 0; i < view->ItemCount(); ++i) {
        TListItem *item = view->Item(i);
        pass.text(item->Caption(), [item](const QString &t) { item->SetCaption(t); });
        pass.strings(item->SubItems());
    }
}

void listView(ConversionPass &pass, TListView &view)
{
    queueListView(pass, &view);
}

// The panel's list keeps its rows apart from the widget: they are put back converted, in the
// order they had, as the list would hold them had they been entered so.
void queuePanelRows(ConversionPass &pass, TMirelListView *list)
{
    if (!list)
        return;
    const SelectListRows &rows = list->rows();
    pass.lines(rows.columnCaptions(), [list](const QStringList &captions) {
        list->rows().setColumnCaptions(captions);
        list->synchronize();
    });
    QStringList cells;
    QList<qsizetype> widths;
    for (int i = 0; i < rows.rowCount(); ++i) {
        cells += rows.row(i);
        widths << rows.row(i).size();
    }
    pass.lines(cells, [list, widths](const QStringList &converted) {
        list->Clear();
        qsizetype next = 0;
        for (qsizetype width : widths) {
            list->AddRow(converted.mid(next, width));
            next += width;
        }
        list->synchronize();
    });
}

void selectPanel(ConversionPass &pass, TSelectPanel &panel)
{
    pass.text(panel.HintWord(), [&panel](const QString &t) { panel.SetHintWord(t); });
    pass.strings(panel.BeginWords());
    pass.strings(panel.FinalWords());
    queuePanelRows(pass, panel.ListBox());
}

// Owner-drawn so that the items are drawn in the converted font; a box without a selection
// shows its first item.
void comboBox(ConversionPass &pass, TComboBox &combo)
{
    pass.then([&combo] {
        const int index = combo.ItemIndex();
        if (combo.Style() != csSimple)
            combo.SetStyle(csOwnerDrawFixed);
        combo.SetItemIndex(index >= 0 || combo.Items()->Count() == 0 ? index : 0);
    });
}

// Sheets the window owns have had their captions converted with the window's components.
void pageControl(ConversionPass &pass, TPageControl &pages)
{
    for (int i = 0; i < pages.PageCount(); ++i) {
        TTabSheet *sheet = pages.Pages(i);
        if (!pass.ownedByWindow(sheet))
            pass.text(sheet->Caption(), [sheet](const QString &t) { sheet->SetCaption(t); });
    }
}

void queueMenuItems(ConversionPass &pass, TMenuItem &menu)
{
    for (int i = 0; i < menu.Count(); ++i) {
        TMenuItem *item = menu.Items(i);
        if (!pass.ownedByWindow(item))
            pass.text(item->Caption(), [item](const QString &t) { item->SetCaption(t); });
        queueMenuItems(pass, *item);
    }
}

// A whole menu from its root; items the window owns have been converted with its components.
void menu(ConversionPass &pass, TMenuItem &root)
{
    queueMenuItems(pass, root);
}

void stringGrid(ConversionPass &pass, TStringGrid &grid)
{
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            pass.text(grid.Cells(col, row), [&grid, col, row](const QString &t) { grid.SetCells(col, row, t); });
}

struct ClassTextPart {
    const char *className;
    void (*queue)(ConversionPass &, TComponent &);
    bool gridOnly;  // only when grids are included
};

// The part for a class name, applied to a component of that C++ class only.
template <class T, void (*Queue)(ConversionPass &, T &)>
void typed(ConversionPass &pass, TComponent &component)
{
    if (auto *control = dynamic_cast<T *>(&component))
        Queue(pass, *control);
}

constexpr ClassTextPart kParts[] = {
    {"TListView", typed<TListView, listView>, false},
    {"TSelectPanel", typed<TSelectPanel, selectPanel>, false},
    {"TComboBox", typed<TComboBox, comboBox>, false},
    {"TPageControl", typed<TPageControl, pageControl>, false},
    {"TMenu", typed<TMenuItem, menu>, false},  // popup menus; their items are menu items here
    {"TStringGrid", typed<TStringGrid, stringGrid>, true},
};

const ClassTextPart *partFor(const TComponent &component)
{
    for (const QString &className : component.classInfo().ancestry())
        for (const ClassTextPart &part : kParts)
            if (className.compare(QLatin1String(part.className), Qt::CaseInsensitive) == 0)
                return &part;
    return nullptr;
}

} // namespace

void QueueClassTextPart(ConversionPass &pass, TComponent &component, bool includeGrids)
{
    const ClassTextPart *part = partFor(component);
    if (part && (includeGrids || !part->gridOnly))
        part->queue(pass, component);
}

} // namespace ravlinc
