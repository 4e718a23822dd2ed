#include "platform/widgets/Label.h"

#include "platform/widgets/KeptValues.h"

#include <QMouseEvent>
#include <QStyle>

namespace ravlinc {

namespace {

// One measured text: what it is, in which font, laid out how.
struct TextMeasure {
    QString text;
    QFont font;
    int flags;
    int width;
    bool operator==(const TextMeasure &other) const = default;
};

size_t qHash(const TextMeasure &measure, size_t seed = 0)
{
    return qHashMulti(seed, measure.text, measure.font, measure.flags, measure.width);
}

// Captions come back with every window: each text is measured once per font.
QSize textBounds(const QLabel &label, int flags, int width)
{
    constexpr qsizetype kMostKept = 4096;
    static KeptValues<TextMeasure, QSize> measured(kMostKept);
    return measured.get({label.text(), label.font(), flags, width}, [&] {
        return label.fontMetrics().boundingRect(0, 0, width, 2000, flags, label.text()).size();
    });
}

// What QLabel's size hint gives a plain-text label without wrapping, frame or margin, from one
// measurement of its text instead of the three QLabel takes; QLabel's own answer otherwise.
QSize fittingSize(const QLabel &label)
{
    const bool plain = label.textFormat() == Qt::PlainText && !label.wordWrap() && label.frameWidth() == 0
                       && label.margin() == 0 && label.indent() <= 0 && !label.buddy() && !label.text().isEmpty();
    if (!plain)
        return label.sizeHint();
    const int flags = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment())) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QMargins margins = label.contentsMargins();
    const QSize marginSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return (textBounds(label, flags, 2000 - marginSize.width()) + marginSize).expandedTo(label.minimumSize());
}

} // namespace

const ClassInfo &TLabel::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomLabel"), &TControl::graphicControlInfo());
    static const ClassInfo info(
        QStringLiteral("TLabel"), &custom,
        {prop::enumeration<TAlignment>(QStringLiteral("Alignment"), &TLabel::Alignment, &TLabel::SetAlignment),
         prop::boolean(QStringLiteral("AutoSize"), &TLabel::AutoSize, &TLabel::SetAutoSize),
         prop::string(QStringLiteral("Caption"), &TLabel::Caption, &TLabel::SetCaption),
         TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty(),
         prop::member(QStringLiteral("FocusControl"), PropertyKind::Object, &TLabel::FocusControl,
                      &TLabel::SetFocusControl),
         prop::boolean(QStringLiteral("Transparent"), &TLabel::Transparent, &TLabel::SetTransparent),
         prop::boolean(QStringLiteral("WordWrap"), &TLabel::WordWrap, &TLabel::SetWordWrap),
         prop::event(QStringLiteral("OnDblClick"))});
    return info;
}

TLabel::TLabel(TComponent *owner) : TControl(owner)
{
    // A caption is shown as it is written, never read as markup.
    setTextFormat(Qt::PlainText);
    initControl(false);
    resize(32, 13);
}

void TLabel::SetCaption(const QString &caption)
{
    m_caption = caption;
    // An accelerator '&' is not shown; "&&" shows one '&'.
    QString shown = caption;
    shown.replace(QLatin1String("&&"), QString(QChar(0xE000))).remove(QLatin1Char('&')).replace(QChar(0xE000), QLatin1Char('&'));
    setText(shown);
    fit();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fit();
}

void TLabel::SetAlignment(int alignment)
{
    m_alignment = alignment;
    setAlignment(horizontalAlignment(alignment) | Qt::AlignTop);
}

void TLabel::fit()
{
    if (m_autoSize && !isLoading())
        resize(fittingSize(*this));
}

void TLabel::SetFocusControl(TControl *control)
{
    m_focusControl = control;
    if (control)
        control->FreeNotification(this);
}

void TLabel::Notification(TComponent *removed)
{
    if (removed == m_focusControl)
        m_focusControl = nullptr;
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fire(u"OnClick");
}

} // namespace ravlinc
