/*
 * Builds a modal date picker: a calendar, a label that follows the selection through showChosen,
 * and OK and Cancel buttons, with chosenDate reading the calendar. Two static helpers parse
 * "yyyymmdd" text and format a date with a four-digit year or a three-digit ROC year.
 */
#include "DatePickerDialog.h"

#include "OkCancelButtons.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace ravlinc::workcenter {

namespace {

// An ROC year is the common year minus this: 2026 becomes 115.
constexpr int kRocYearOffset = 1911;

} // namespace

DatePickerDialog::DatePickerDialog(const QString &title, bool rocYears, QDate start, QWidget *parent)
    : QDialog(parent), m_rocYears(rocYears), m_calendar(new QCalendarWidget(this)), m_chosen(new QLabel(this))
{
    setObjectName(QStringLiteral("frmInputDay"));
    setWindowTitle(title);
    m_calendar->setObjectName(QStringLiteral("calDate"));
    m_chosen->setObjectName(QStringLiteral("lblDate"));
    // An invalid start date falls back to today.
    m_calendar->setSelectedDate(start.isValid() ? start : QDate::currentDate());
    QDialogButtonBox *buttons = okCancelButtons(this);
    // The calendar's view answers Return and a double click with activated().
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DatePickerDialog::showChosen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(m_chosen);
    layout->addWidget(buttons);
    // The first selection was set before the connection was made, so the label is filled here.
    showChosen();
    m_calendar->setFocus();
}

QDate DatePickerDialog::chosenDate() const
{
    return m_calendar->selectedDate();
}

QDate DatePickerDialog::dateFromText(const QString &yyyymmdd)
{
    static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
    const QString text = yyyymmdd.trimmed();
    // Signs, inner spaces or any length other than eight digits fail here, before QDate sees the
    // text.
    if (!eightDigits.match(text).hasMatch())
        return {};
    // Eight digits that name no day, such as "20260230", give an invalid date.
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

QString DatePickerDialog::displayText(QDate date, bool rocYears)
{
    const int year = rocYears ? date.year() - kRocYearOffset : date.year();
    // Years are padded with zeros: ROC year 79 shows as "079".
    return QStringLiteral("%1/%2/%3")
        .arg(year, rocYears ? 3 : 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

void DatePickerDialog::showChosen()
{
    m_chosen->setText(displayText(chosenDate(), m_rocYears));
}

} // namespace ravlinc::workcenter
