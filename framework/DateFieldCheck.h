#pragma once
// The check a date or year-month field runs when the focus enters or leaves it. Entering gives
// the field the user's mask (a plain edit shows the blank date when empty); leaving reads every
// edit of the field and refuses a date that does not exist with "E;000005", putting the focus
// back on the first bad edit. A control that is no selection panel, mask edit or plain edit gets
// the developer's message.

#include <QVector>

namespace ravlinc {

class TControl;
class TCustomEdit;
class TfrmBaseGene;

class DateFieldCheck {
public:
    enum Kind { Date, YearMonth };

    DateFieldCheck(TfrmBaseGene &window, Kind kind);

    // True when the field passes; the window's message log gets the outcome.
    bool run(TControl *control, bool entering);

private:
    struct Form;
    static const Form &formOf(Kind kind);

    void enter(const QVector<TCustomEdit *> &edits) const;
    // The first edit whose text is no date of this kind, or nullptr.
    TCustomEdit *firstBad(const QVector<TCustomEdit *> &edits) const;
    bool isSound(const QString &text) const;
    void wrongControl() const;

    TfrmBaseGene &m_window;
    const Form &m_form;
};

} // namespace ravlinc
