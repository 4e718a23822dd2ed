/*
 * Runs a date or year-month field's enter and exit checks through one code path, with a Form per
 * kind supplying the mask getter, the blank getter and the reader. run sorts the control into a
 * panel, a single edit or a wrong control. Entering sets masks or blank texts; leaving looks for
 * the first edit that reads as no valid date. The display form is fetched from the window on each
 * call, so a changed display applies at once.
 */
#include "framework/DateFieldCheck.h"

#include "controls/SelectPanel.h"
#include "framework/BaseGene.h"
#include "framework/BaseGeneTexts.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/MaskEdit.h"
#include "support/Edition.h"
#include "support/YmdText.h"

namespace ravlinc {

namespace {

const QString kInvalidDate = QStringLiteral("E;000005");
const QString kAcceptedControls = QStringLiteral("TSelectPanel, TMaskedit, TEdit");

// A year-month is a date on the first of its month.
QString yearMonthAsDate(const DateDisplay &display, const QString &text)
{
    const QString ym = display.toYM(text);
    // "2024/05" read as "202405" gives "20240501"; an empty reading stays empty, so an empty field
    // passes.
    return ym.isEmpty() ? ym : ym + QStringLiteral("01");
}

QString dateAsDate(const DateDisplay &display, const QString &text)
{
    return display.toYMD(text);
}

} // namespace

// Member-function pointers pick the kind's mask and blank text; internalDate turns a typed text
// into "yyyymmdd" or the empty text.
struct DateFieldCheck::Form {
    QString (DateDisplay::*mask)() const;
    QString (DateDisplay::*blank)() const;
    QString (*internalDate)(const DateDisplay &, const QString &);
    BaseGeneText wrongControlText;
};

const DateFieldCheck::Form &DateFieldCheck::formOf(Kind kind)
{
    static const Form forms[] = {
        {&DateDisplay::dateMask, &DateDisplay::blankDate, dateAsDate, BaseGeneText::DatePramError},
        {&DateDisplay::yearMonthMask, &DateDisplay::blankYearMonth, yearMonthAsDate, BaseGeneText::YMPramError},
    };
    // Indexed by Kind, so the rows must stay in the enum's order: Date, then YearMonth.
    return forms[kind];
}

DateFieldCheck::DateFieldCheck(TfrmBaseGene &window, Kind kind) : m_window(window), m_form(formOf(kind)) {}

bool DateFieldCheck::run(TControl *control, bool entering)
{
    QVector<TCustomEdit *> edits;
    if (auto *panel = dynamic_cast<TSelectPanel *>(control)) {
        if (entering) {
            // Entering a panel only sets its mask and passes; leaving it checks both bound edits.
            panel->SetEditMask((m_window.CurrentDateDisplay().*m_form.mask)());
            return true;
        }
        edits = {panel->edBegin(), panel->edFinal()};
    } else if (dynamic_cast<TMaskEdit *>(control) || dynamic_cast<TEdit *>(control)) {
        edits = {dynamic_cast<TCustomEdit *>(control)};
    } else {
        wrongControl();
        return false;
    }
    TCustomEdit *bad = nullptr;
    if (entering)
        enter(edits);
    else
        bad = firstBad(edits);
    if (bad)
        bad->SetFocus();
    // Entering always ends here with bad still null, so it passes and shows the empty reference.
    m_window.ShowCodedText(bad ? kInvalidDate : QString());
    return !bad;
}

void DateFieldCheck::enter(const QVector<TCustomEdit *> &edits) const
{
    const DateDisplay display = m_window.CurrentDateDisplay();
    for (TCustomEdit *edit : edits) {
        if (auto *masked = dynamic_cast<TMaskEdit *>(edit))
            masked->SetEditMask((display.*m_form.mask)());
        else if (edit->Text().isEmpty())  // what the user typed stays
            edit->SetText((display.*m_form.blank)());
    }
}

TCustomEdit *DateFieldCheck::firstBad(const QVector<TCustomEdit *> &edits) const
{
    for (TCustomEdit *edit : edits)
        if (!isSound(edit->Text()))
            return edit;
    return nullptr;
}

bool DateFieldCheck::isSound(const QString &text) const
{
    const QString date = m_form.internalDate(m_window.CurrentDateDisplay(), text);
    // An empty reading means an empty or blank field, which passes; a text with a non-number piece
    // reaches IsValidYMD as typed.
    return date.isEmpty() || IsValidYMD(date);
}

void DateFieldCheck::wrongControl() const
{
    QString text = BaseGeneTexts::of(m_window, m_form.wrongControlText);
    if (edition().shellLanguageFiles)  // the fixed texts name the control types already
        text += u'\r' + kAcceptedControls;
    MessageDlg(text, mtCustom, {mbOK}, &m_window);
}

} // namespace ravlinc
