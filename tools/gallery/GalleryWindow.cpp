/*
 * Builds the gallery window. create makes the form, applies the form resources of the edition-only
 * controls that the running edition has, and then fills the named selection panels with sample
 * ranges and rows. Resource problems are collected and handed back rather than stopping
 * construction.
 */
#include "GalleryWindow.h"

#include "controls/MirelMaskEdit.h"
#include "controls/SelectPanel.h"
#include "platform/forms/FormReader.h"
#include "support/Edition.h"

#include <QFile>

namespace ravlinc {

namespace {

// Controls that only some editions have, each group in its own resource.
struct EditionGroup {
    // Pointer to a bool member of Edition, read against edition() so one table covers every
    // edition.
    bool Edition::*present;
    const char *resource;
};

const EditionGroup EditionGroups[] = {
    {&Edition::hasDBLabel, ":/gallery/DBLabel.form"},
    {&Edition::hasXqEditFamily, ":/gallery/XqEdit.form"},
    {&Edition::hasXQCheckBox, ":/gallery/XQCheckBox.form"},
};

struct RangeTexts {
    const char16_t *panel;
    const char16_t *begin;
    const char16_t *end;
};

const RangeTexts Ranges[] = {
    {u"spRange", u"S0001", u"S0099"},
    {u"spRangeNoLookup", u"2024/01/01", u"2024/12/31"},
    {u"spVertical", u"A-100", u"Z-999"},
    {u"spChoiceRange", u"C001", u"C050"},
};

struct PanelRows {
    const char16_t *panel;
    QList<QStringList> rows;
};

// "wh01" shows the case-insensitive duplicate check at work: it does not stay.
const PanelRows Rows[] = {
    {u"spDiscrete", {{"WH01", "原料仓"}, {"WH02", "成品仓"}, {"wh01", "原料仓"}, {"WH03", "半成品仓"}}},
    {u"spChoiceList", {{"D10", "采购部"}, {"D20", "生产部"}, {"D30", "业务部"}}},
};

} // namespace

const ClassInfo &TfrmGallery::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmGallery"), &TForm::staticClassInfo());
    return info;
}

TfrmGallery *TfrmGallery::create(QVector<ResourceProblem> &problems)
{
    auto *gallery = TForm::create<TfrmGallery>(nullptr);
    // Edition controls are applied before fillPanels, so any panel those resources add is already
    // present when the panels are looked up by name.
    problems += gallery->addEditionControls();
    gallery->fillPanels();
    return gallery;
}

QVector<ResourceProblem> TfrmGallery::addEditionControls()
{
    QVector<ResourceProblem> problems;
    for (const EditionGroup &group : EditionGroups) {
        if (!(edition().*group.present))
            continue;
        QFile file(QString::fromLatin1(group.resource));
        if (!file.open(QIODevice::ReadOnly)) {
            problems.append({0, file.fileName() + QStringLiteral(": ") + file.errorString()});
            continue;
        }
        problems += FormReader::apply(FormResource::parse(QString::fromUtf8(file.readAll())), *this);
    }
    return problems;
}

void TfrmGallery::fillPanels()
{
    for (const RangeTexts &range : Ranges) {
        // A panel that this edition's window lacks is not found and is skipped without a problem.
        if (auto *panel = component<TSelectPanel>(QStringView(range.panel))) {
            panel->edBegin()->SetText(QString::fromUtf16(range.begin));
            panel->edFinal()->SetText(QString::fromUtf16(range.end));
        }
    }
    for (const PanelRows &list : Rows) {
        if (auto *panel = component<TSelectPanel>(QStringView(list.panel)))
            for (const QStringList &row : list.rows)
                panel->AddRow(row);
    }
}

} // namespace ravlinc
