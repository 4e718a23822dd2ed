// Lookups and validation through the host's services: record checks, the lookup window, the
// date and phrase pickers and the counter's named functions.

#include "framework/BaseGene.h"

#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "framework/BaseGeneTexts.h"
#include "framework/LeavingThroughCancel.h"
#include "framework/LookupAnswer.h"
#include "platform/widgets/PropertyAccess.h"
#include "support/DateText.h"
#include "support/Edition.h"
#include "support/YmdText.h"

#include <QDate>

namespace ravlinc {

namespace {

using Service = HostServices::Service;

const QString kTextProperty = QStringLiteral("Text");
// The text a failed check gives its message as argument: "I" 000008, nothing found.
const QString kNotFoundType = QStringLiteral("I");
// The text of message I 000008 follows the reference from failedCheckReference when a check fails.
const QString kNotFoundNumber = QStringLiteral("000008");

// Values bound for the database side, in its code page.
Variant toDatabase(const TXQForm &window, const Variant &value)
{
    const TCodeConverter *converter = window.XqConverter();
    return converter ? converter->ConvertDBValue(value) : value;
}

QString toDatabase(const TXQForm &window, const QString &text)
{
    return toDatabase(window, Variant(text)).toString();
}

// An answer from the database side in the interface's code page, once the window's own texts
// are.
Variant forDisplay(const TXQForm &window, const Variant &value)
{
    const TCodeConverter *converter = window.XqConverter();
    // Answers stay as received until the window's own texts are converted. After that they are
    // reverted from the database form and then converted for the interface.
    if (!converter || !window.Converted())
        return value;
    return converter->ConvertUIValue(converter->RevertDBValue(value));
}

// The services that own the pickers: the lookup window's, or objects of their own.
Service datePicker()
{
    // The date picker and the phrase list come from the lookup window's service unless the edition
    // gives pickers objects of their own.
    return edition().pickerObjectsOfTheirOwn ? Service::InputDay : Service::F2Window;
}

Service phraseList()
{
    return edition().pickerObjectsOfTheirOwn ? Service::Phrase : Service::F2Window;
}

// The message a failed check raises, by the kind the caller asked for; none for other kinds.
QString failedCheckReference(int messageKind)
{
    static const struct {
        char kind;
        const char16_t *reference;
    } references[] = {{'E', u"E;000001;"}, {'W', u"W;000004;"}};
    for (const auto &row : references)
        if (row.kind == messageKind)
            return QString::fromUtf16(row.reference);
    return {};
}

// The picker opens on the field's date, read in the display form or already internal; else today.
QString pickerStart(const QString &internal, const QString &text)
{
    // The internal form is tried before the typed text. Either is used only if it is non-empty and
    // a valid YMD.
    for (const QString &candidate : {internal, text})
        if (!candidate.isEmpty() && IsValidYMD(candidate))
            return candidate;
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// A service that raised: the user sees why, and the log keeps it.
template <class T>
bool reportFailure(TfrmBaseGene &window, const HostServicesAnswer<T> &answer)
{
    // Answered and unassigned calls report nothing. Only an answer that failed is logged, shown,
    // and counted as true.
    if (answer.answered() || answer.isUnassigned())
        return false;
    window.RecordError(answer.error());
    window.ShowMessageText(answer.error(), mtError, {mbOK});
    return true;
}

} // namespace

bool TfrmBaseGene::LookupRecord(const QString &table, const QString &queryNumber, bool wholeRecord, Variant &row,
                                const Variant &keys)
{
    // The last table and query are kept in Log.RecentCalls for the recent-calls information key.
    Log.RecentCalls.validation = LastCalls::pair(table, queryNumber);
    HostServices::RecordQuery query{table,       queryNumber,   Host.DbName, toDatabase(*this, keys),
                                    wholeRecord, Env.ProductNumber, Lookups.LookupKeyList};
    const HostServicesAnswer<HostServices::Record> answer = Host.Services.record(query);
    // The row is set even when nothing was found. The result is true only for an answered call
    // that found the record.
    row = forDisplay(*this, answer.value().row);
    return answer.answered() && answer.value().found;
}

bool TfrmBaseGene::CheckFieldValue(const QString &table, const QString &queryNumber, int messageKind,
                                   int fieldIndex, Variant &value, const Variant &keys)
{
    // Leaving through Cancel, or blank keys, makes the check pass without any lookup, and value is
    // left unchanged.
    if (leavingThroughCancel(*this) || keys.isBlank())
        return true;
    Variant row;
    // A field index of -2 asks for the whole record.
    const bool found = LookupRecord(table, queryNumber, fieldIndex == -2, row, keys);
    // A found record can still yield no field, and that case fails the check just as a missing
    // record does.
    const std::optional<Variant> field = found ? LookupAnswer::field(row, fieldIndex) : std::nullopt;
    if (field) {
        value = *field;
        ShowCodedText(QString());
        return true;
    }
    const QString reference = failedCheckReference(messageKind);
    const QString notFound = GetMessageText(kNotFoundType, kNotFoundNumber);
    ShowCodedText(reference.isEmpty() ? QString() : reference + notFound);
    return false;
}

void TfrmBaseGene::OpenLookupWindow(const QString &table, const QString &queryNumber, Variant &result,
                                    bool listWanted, const QString &filter, const Variant &keys)
{
    Log.RecentCalls.lookup = LastCalls::pair(table, queryNumber);
    // The result is emptied first, so a window without the lookup service, or a failed call,
    // returns an empty Variant.
    result = Variant();
    if (!Host.Services.has(Service::F2Window))
        return;
    HostServices::LookupRequest request;
    request.table = table;
    request.query = queryNumber;
    request.keys = toDatabase(*this, keys);
    request.listWanted = listWanted;
    request.filter = toDatabase(*this, filter);
    request.companyId = Host.FCompanyID;
    request.database = Host.DbName;
    request.windowHandle = Handle();
    request.productNumber = Env.ProductNumber;
    request.dataAccessList = Lookups.LookupKeyList;
    request.flag8 = Lookups.LookupFlag8;
    request.flag7 = Lookups.LookupFlag7;
    request.userId = Host.FUserID;
    const HostServicesAnswer<Variant> answer = Host.Services.lookup(request);
    if (!reportFailure(*this, answer))
        result = forDisplay(*this, answer.value());
}

void TfrmBaseGene::LookupIntoPanel(TControl *control, const QString &table, const QString &queryNumber,
                                   bool allColumns, const QString &filter, const Variant &keys)
{
    // The panel is the control's owner. Controls not owned by a selection panel get the BBM error
    // text and no lookup.
    auto *panel = control ? dynamic_cast<TSelectPanel *>(control->Owner()) : nullptr;
    if (!panel) {
        ShowMessageText(BaseGeneTexts::of(*this, BaseGeneText::BBM), mtError, {mbOK});
        return;
    }
    const auto asText = [panel](const QStringList &columns) {
        // With UseDiscard, the columns are joined by the panel's Discard text; without it, only
        // the first column is used.
        return panel->UseDiscard() ? columns.join(panel->Discard()) : columns.value(0);
    };
    Variant result;
    // The list box receives every row. The begin and end edits receive only the first row. Any
    // other control of the panel opens no lookup at all.
    if (control == panel->ListBox()) {
        OpenLookupWindow(table, queryNumber, result, true, filter, keys);
        for (const QStringList &columns : LookupAnswer::rows(result, allColumns))
            panel->AddRow(panel->UseDiscard() ? QStringList{asText(columns)} : columns);
    } else if (control == panel->edBegin() || control == panel->edFinal()) {
        OpenLookupWindow(table, queryNumber, result, false, filter, keys);
        if (const std::optional<QStringList> first = LookupAnswer::firstRow(result, allColumns))
            static_cast<TMirelMaskEdit *>(control)->SetText(asText(*first));
    }
}

QString TfrmBaseGene::PickDate(const QString &text)
{
    const Service picker = datePicker();
    // Without the picker service, the text comes back unchanged.
    if (!Host.Services.has(picker))
        return text;
    const int dateType = GetDateType();
    const QString start = pickerStart(DisplayDateToYMD(text), text);
    // The first argument is true only for date types 4 and 5.
    const HostServicesAnswer<QString> answer = Host.Services.inputDay(dateType > 3, start, Host.DbName, picker);
    reportFailure(*this, answer);
    if (answer.value().isEmpty())
        return text;
    const OptionalDate picked = YMDToDate(answer.value());
    // An empty answer, or one that YMDToDate cannot read, keeps the original text. Otherwise the
    // date is formatted in the company's type and separator.
    return picked ? FormatDateByType(dateType, GetDateSeparator(), picked) : text;
}

void TfrmBaseGene::ApplyPhrase(TControl *control)
{
    const HostServicesAnswer<QString> answer = Host.Services.phrase(Host.FUserID, Host.DbName, Handle(), phraseList());
    reportFailure(*this, answer);
    const QString phrase = forDisplay(*this, answer.value()).toString();
    // The phrase is written only when it is non-empty and the control has a Text property.
    if (control && !phrase.isEmpty() && HasProperty(control, kTextProperty))
        SetStrPropByName(control, kTextProperty, phrase);
}

void TfrmBaseGene::CallCounterService(const QString &function, const Variant &parameters, Variant &result)
{
    // The function name is upper-cased, and result takes the answer's value even when the call
    // failed and was reported.
    const HostServicesAnswer<Variant> answer = Host.Services.counter(function.toUpper(), parameters, Host.FCompanyID, Host.DbName);
    reportFailure(*this, answer);
    result = forDisplay(*this, answer.value());
}

} // namespace ravlinc
