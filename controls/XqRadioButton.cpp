#include "controls/XqRadioButton.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace ravlinc {

const ClassInfo &TXqRadioButton::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TXqRadioButton"), &TRadioButton::staticClassInfo(),
        {prop::boolean(QStringLiteral("Checked"), &TXqRadioButton::Checked, &TXqRadioButton::SetChecked),
         prop::event(QStringLiteral("OnDblClick"))});
    return info;
}

TXqRadioButton::TXqRadioButton(TComponent *owner) : TRadioButton(owner)
{
    setAutoExclusive(false);
    // The user's click (TRadioButton raises OnClick for it) only selects.
    disconnect(this, &QRadioButton::clicked, this, nullptr);
    connect(this, &QRadioButton::clicked, this, [this] {
        // The native button has toggled itself: decide from the state before the click.
        const bool wasChecked = !isChecked();
        setChecked(wasChecked);
        SetChecked(true);
    });
}

void TXqRadioButton::SetChecked(bool checked)
{
    SetTabStop(checked);
    if (checked == Checked())
        return;
    setChecked(checked);
    if (!checked)
        return;
    if (QWidget *parent = parentWidget())
        for (QObject *child : parent->children())
            if (auto *sibling = dynamic_cast<TXqRadioButton *>(child); sibling && sibling != this)
                sibling->SetChecked(false);
    fire(u"OnChange");
    if (!isLoading())
        fire(u"OnClick");
}

int TXqRadioButton::markWidth(int points)
{
    struct Step {
        int upToPoints;
        int width;
    };
    static constexpr std::array steps{Step{8, 17},  Step{15, 19}, Step{17, 20}, Step{23, 21},
                                      Step{29, 23}, Step{35, 25}, Step{41, 27}, Step{43, 29},
                                      Step{60, 31}, Step{80, 39}};
    for (const Step &step : steps)
        if (points <= step.upToPoints)
            return step.width;
    return 44;
}

void TXqRadioButton::paintEvent(QPaintEvent *event)
{
    TRadioButton::paintEvent(event);
    paintCaption();
}

void TXqRadioButton::paintCaption()
{
    QPainter painter(this);
    const QRect area = rect().adjusted(markWidth(Font()->Size()), 0, 0, 0);
    painter.fillRect(area.adjusted(-4, -4, 4, 4), colors::toQColor(Color()));
    painter.setFont(font());
    painter.setPen(colors::toQColor(Font()->Color()));
    painter.drawText(area, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic),
                     text());
}

void TXqRadioButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    TRadioButton::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(u"OnDblClick");
}

void TXqRadioButton::changeEvent(QEvent *event)
{
    TRadioButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace ravlinc
