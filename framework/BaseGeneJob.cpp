// Collecting the conditions into the job record: header, condition texts and condition values,
// each filled by every window class for its own part and checked before anything is sent.

#include "framework/BaseGene.h"

#include "controls/SelectPanel.h"
#include "framework/ArrayItem.h"
#include "framework/ConditionValue.h"
#include "framework/JobArrayCheck.h"
#include "framework/BaseGeneTexts.h"
#include "platform/widgets/PropertyAccess.h"
#include "support/YmdText.h"

#include <QDateTime>

#include <algorithm>
#include <functional>
#include <iterator>

namespace ravlinc {

namespace {

// The variant with the trailing semicolon has the text of message I 000011 appended. The other
// variant is shown as it stands.
const QString kPrintDateTextFailed = QStringLiteral("E;000030;");
const QString kPrintDateValueFailed = QStringLiteral("E;000030");

// The base window's header items 1..9, in order.
using HeaderItem = std::function<Variant(TfrmBaseGene &)>;
// Slot i of the header receives entry i-1. The seventh entry takes the current time when the job
// is built.
const HeaderItem kHeaderItems[] = {
    [](TfrmBaseGene &w) { return Variant(w.ProgramCode().toUpper()); },
    [](TfrmBaseGene &w) { return Variant(w.Job.HeaderSize); },
    [](TfrmBaseGene &w) { return Variant(w.Job.ConditionCount); },
    [](TfrmBaseGene &w) { return Variant(w.CompanyID()); },
    [](TfrmBaseGene &w) { return Variant(w.UserID()); },
    [](TfrmBaseGene &w) { return Variant(w.Host.DbName); },
    [](TfrmBaseGene &) { return Variant::dateTime(QDateTime::currentDateTime()); },
    [](TfrmBaseGene &w) { return Variant(w.Env.ServerClassName); },
    [](TfrmBaseGene &w) { return Variant(w.Job.JobKind.toUpper()); },
};

// One array of the job: how the window fills it and how its warnings name it.
struct JobPart {
    // The int is the offset for texts and values (ConditionCount minus BaseConditionCount), and
    // the size for the header.
    bool (TfrmBaseGene::*fill)(Variant &, int);
    BaseGeneText label;
};

} // namespace

bool TfrmBaseGene::BuildJob()
{
    const int headerSize = Job.HeaderSize;
    const int count = Job.ConditionCount;
    // A header size below 1 stops the job. So do zero conditions, unless the host asked for
    // auto-confirm. In both cases message I 000003 is shown and nothing is built.
    if (headerSize < 1 || (count < 1 && !Host.AutoConfirm)) {
        ShowMessageCode(QStringLiteral("I"), QStringLiteral("000003"), {}, 0, {QString()});
        return false;
    }
    Variant header = Variant::array(1, headerSize);
    Variant texts = Variant::array(1, count);
    Variant values = Variant::array(1, count);
    // Every item starts as null, so any item a fill step leaves out is null when checkJobArray
    // sees it.
    for (Variant *items : {&header, &texts, &values})
        for (Variant &item : items->items())
            item = Variant::null();
    const struct {
        JobPart part;
        Variant &items;
        int argument;
        int expected;
    } parts[] = {
        {{&TfrmBaseGene::FillConditionTexts, BaseGeneText::Option}, texts, count - Job.BaseConditionCount, count},
        {{&TfrmBaseGene::FillConditionValues, BaseGeneText::OptionInf}, values, count - Job.BaseConditionCount, count},
        {{&TfrmBaseGene::FillJobHeader, BaseGeneText::EnvSetting}, header, headerSize, headerSize},
    };
    // The parts are filled and checked in the order texts, values, header. The first failed fill
    // or check stops BuildJob without a JobRecord. For a warning, the argument count is passed as
    // its size minus one.
    for (const auto &p : parts) {
        if (!(this->*p.part.fill)(p.items, p.argument))
            return false;
        if (const auto warning = checkJobArray(p.items, p.expected, BaseGeneTexts::of(*this, p.part.label))) {
            ShowMessageCode(QStringLiteral("W"), warning->number, {}, int(warning->arguments.size()) - 1,
                            warning->arguments);
            return false;
        }
    }
    TCodeConverter *converter = XqConverter();
    // Texts and values go through ConvertDBValue when a converter exists; the header is never
    // converted.
    const auto toDatabase = [converter](const Variant &v) { return converter ? converter->ConvertDBValue(v) : v; };
    Job.JobRecord = Variant::list({header, toDatabase(texts), toDatabase(values)});
    return true;
}

bool TfrmBaseGene::FillJobHeader(Variant &header, int count)
{
    // Sizes above nine fill only slots 1..9. For example, a header size of 12 leaves slots 10..12
    // null.
    const int last = std::min<int>(count, int(std::size(kHeaderItems)));
    bool stored = true;
    // Every item is tried, even after an earlier store fails, and any single failure makes the
    // result false.
    for (int index = 1; index <= last; ++index)
        stored = ArrayItem::store(header, index, kHeaderItems[index - 1](*this)) && stored;
    return stored;
}

bool TfrmBaseGene::FillConditionTexts(Variant &texts, int offset)
{
    // This flag is set before the store, so it is true even when storing the print-date text
    // fails.
    Job.TextsCollected = true;
    auto *label = dynamic_cast<TControl *>(FindComponent(u"lblToday"));
    auto *printDate = dynamic_cast<TControl *>(FindComponent(u"edPrintDate"));
    // The print-date text goes into the last slot. With a count of 5 and a base of 1, the offset
    // is 4, so it goes to slot 5. The pair stored is lblToday's caption and the edit's name.
    const bool stored = label && printDate
        && ArrayItem::store(texts, offset + Job.BaseConditionCount,
                 Variant::list({GetStrPropByName(label, QStringLiteral("Caption")), printDate->Name()}));
    if (!stored) {
        ShowCodedText(kPrintDateTextFailed + GetMessageText(QStringLiteral("I"), QStringLiteral("000011")));
        return false;
    }
    ShowCodedText(QString());
    return true;
}

bool TfrmBaseGene::FillConditionValues(Variant &values, int offset)
{
    auto *printDate = dynamic_cast<TControl *>(FindComponent(u"edPrintDate"));
    // Only a whole date that exists is a print date: one typed partly counts as none.
    const QString ymd = printDate ? DisplayDateToYMD(GetStrPropByName(printDate, QStringLiteral("Text"))) : QString();
    // A date that is invalid or only partly typed is stored as an empty string, not treated as a
    // failure. Only a missing control or a failed store fails.
    if (!printDate || !ArrayItem::store(values, offset + Job.BaseConditionCount, IsValidYMD(ymd) ? ymd : QString())) {
        ShowCodedText(kPrintDateValueFailed);
        return false;
    }
    ShowCodedText(QString());
    return true;
}

void TfrmBaseGene::RangeValue(const QString &begin, const QString &end, int index, Variant &values)
{
    ArrayItem::store(values, index, ConditionValue::dateRange(CurrentDateDisplay(), begin, end));
}

void TfrmBaseGene::PanelValue(TSelectPanel *panel, Variant &values, int index)
{
    // A null panel stores nothing and leaves the slot as it was.
    if (panel)
        ArrayItem::store(values, index, ConditionValue::ofPanel(panel->value()));
}

} // namespace ravlinc
