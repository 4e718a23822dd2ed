#pragma once
// The host's date picker: a calendar starting on a given day, the chosen day shown beneath it
// with a year counted from 1912 when the caller asks for the ROC form. Return or a double
// click takes the day, Escape cancels.

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;

namespace ravlinc::workcenter {

class DatePickerDialog : public QDialog {
    Q_OBJECT
public:
    DatePickerDialog(const QString &title, bool rocYears, QDate start, QWidget *parent = nullptr);

    QDate chosenDate() const;

    // "yyyymmdd" when it is a real day; nothing otherwise.
    static QDate dateFromText(const QString &yyyymmdd);
    // "115/12/12" in ROC years, "2026/12/12" otherwise.
    static QString displayText(QDate date, bool rocYears);

private:
    void showChosen();

    bool m_rocYears;
    QCalendarWidget *m_calendar;
    QLabel *m_chosen;
};

} // namespace ravlinc::workcenter
