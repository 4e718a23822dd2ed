/*
 * Implements a check box drawn from one bitmap per state, which registers its published
 * properties, loads the built-in pictures and handles clicks, the space key and the caption's
 * mnemonic. Every state change goes through SetState, which clamps the value and repaints only
 * when the state differs; Toggle asks nextState for the successor. Each glyph's change handler
 * recounts that state's frames from the bitmap's shape. picture() picks the frame that paintEvent
 * draws beside the caption.
 */
#include "controls/BitCheckBox.h"

#include "controls/BitCheckBoxImages.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace ravlinc {

namespace {

// Pixels between the glyph and the caption when the caption is on the right.
constexpr int captionGap = 4;

// Indexed by TCheckBoxState values, so its order must follow the enumeration; each entry is the Qt
// check state whose built-in picture that slot gets.
constexpr Qt::CheckState qtStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

} // namespace

const ClassInfo &TBitCheckBox::staticClassInfo()
{
    // Built once on first call and shared by every box; Alignment is published with taRightJustify
    // as its default.
    static const ClassInfo info(
        QStringLiteral("TBitCheckBox"), &TControl::customControlInfo(),
        {prop::enumeration(QStringLiteral("Alignment"), &TBitCheckBox::Alignment, &TBitCheckBox::SetAlignment, taRightJustify),
         prop::boolean(QStringLiteral("AllowGrayed"), &TBitCheckBox::AllowGrayed, &TBitCheckBox::SetAllowGrayed),
         prop::string(QStringLiteral("Caption"), &TBitCheckBox::Caption, &TBitCheckBox::SetCaption),
         prop::boolean(QStringLiteral("Checked"), &TBitCheckBox::Checked, &TBitCheckBox::SetChecked),
         prop::object(QStringLiteral("CheckedGlyph"), &TBitCheckBox::CheckedGlyph),
         prop::integer(QStringLiteral("CheckedNumGlyphs"), &TBitCheckBox::CheckedNumGlyphs,
                       &TBitCheckBox::SetCheckedNumGlyphs),
         TControl::colorProperty(), TControl::fontProperty(),
         prop::object(QStringLiteral("GrayedGlyph"), &TBitCheckBox::GrayedGlyph),
         prop::integer(QStringLiteral("GrayedNumGlyphs"), &TBitCheckBox::GrayedNumGlyphs,
                       &TBitCheckBox::SetGrayedNumGlyphs),
         TControl::parentFontProperty(),
         prop::enumeration<TCheckBoxState>(QStringLiteral("State"), &TBitCheckBox::State, &TBitCheckBox::SetState),
         prop::object(QStringLiteral("UncheckedGlyph"), &TBitCheckBox::UncheckedGlyph),
         prop::integer(QStringLiteral("UncheckedNumGlyphs"), &TBitCheckBox::UncheckedNumGlyphs,
                       &TBitCheckBox::SetUncheckedNumGlyphs),
         prop::event(QStringLiteral("OnClick"))});
    return info;
}

TBitCheckBox::TBitCheckBox(TComponent *owner) : TControl(owner)
{
    initControl(true);
    resize(97, 17);
    for (TCheckBoxState state : {cbUnchecked, cbChecked, cbGrayed}) {
        // The default picture is set before the change handler is installed, so it does not go
        // through glyphChanged and the frame count keeps its initial 1.
        m_glyphs[state].setImage(BitCheckBoxImages::forState(qtStates[state]));
        // The handler captures its own state, so replacing one bitmap recounts frames only for
        // that slot.
        m_glyphs[state].setChangeHandler([this, state] { glyphChanged(state); });
    }
}

void TBitCheckBox::SetState(int state)
{
    // Out-of-range values go to the nearest end, e.g. 7 becomes cbGrayed and -1 becomes
    // cbUnchecked; an unchanged state skips the repaint.
    const auto next = TCheckBoxState(qBound(int(cbUnchecked), state, int(cbGrayed)));
    if (next == m_state)
        return;
    m_state = next;
    update();
}

void TBitCheckBox::SetAlignment(int alignment)
{
    // Every value other than taLeftJustify is stored as taRightJustify.
    m_alignment = alignment == taLeftJustify ? taLeftJustify : taRightJustify;
    update();
}

void TBitCheckBox::SetCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    // The previous caption's accelerator is released first, so only the current caption's mnemonic
    // stays grabbed.
    if (m_shortcut)
        releaseShortcut(m_shortcut);
    m_shortcut = grabShortcut(QKeySequence::mnemonic(caption));
    update();
}

void TBitCheckBox::setNumGlyphs(TCheckBoxState state, int count)
{
    // Counts outside 1..2 are clamped, e.g. 0 becomes 1 and 5 becomes 2.
    m_numGlyphs[state] = qBound(1, count, 2);
    update();
}

void TBitCheckBox::glyphChanged(TCheckBoxState state)
{
    const TBitmap &bitmap = m_glyphs[state];
    // An empty bitmap has no whole multiple of its height.
    if (!bitmap.Empty() && bitmap.Width() % bitmap.Height() == 0)
        setNumGlyphs(state, bitmap.Width() / bitmap.Height());
    // Repaints even when the count is kept, because the image itself changed; e.g. 28 by 14 gives
    // 2 frames, while 19 by 14 keeps the old count.
    update();
}

TCheckBoxState TBitCheckBox::nextState(TCheckBoxState state, bool allowGrayed)
{
    // Without AllowGrayed it alternates unchecked and checked; with it, it cycles unchecked,
    // grayed, checked, unchecked.
    switch (state) {
    case cbUnchecked:
        return allowGrayed ? cbGrayed : cbChecked;
    case cbChecked:
        return cbUnchecked;
    case cbGrayed:
        return cbChecked;
    }
    // Reached only for a value outside the enumeration.
    return cbUnchecked;
}

void TBitCheckBox::Toggle()
{
    SetState(nextState(m_state, m_allowGrayed));
}

void TBitCheckBox::click()
{
    // Toggles before firing, so the OnClick handler already sees the new state.
    Toggle();
    fire(u"OnClick");
    if (CanFocus())
        SetFocus();
}

QPixmap TBitCheckBox::picture() const
{
    const TBitmap &bitmap = m_glyphs[m_state];
    const int count = m_numGlyphs[m_state];
    // The second frame is the disabled look, used only while disabled and when the strip holds two
    // frames; otherwise frame 0.
    const int index = !isEnabled() && count == 2 ? 1 : 0;
    return bitmap.frame(index, count);
}

void TBitCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::toQColor(Color()));
    const QPixmap glyph = picture();
    const bool captionRight = m_alignment == taRightJustify;
    // With the caption on the right, the text starts past the glyph: a 19-pixel glyph puts it at x
    // 23.
    const int textLeft = captionRight ? glyph.width() + captionGap : 1;
    const int flags = int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic);
    painter.setFont(font());
    // The measured text rectangle places the disabled shadow and the focus frame.
    QRect textRect = painter.boundingRect(QRect(textLeft, 0, width(), height()), flags, m_caption);
    if (isEnabled()) {
        painter.setPen(colors::toQColor(Font()->Color()));
    } else {
        // A disabled caption is embossed, with a highlight copy one pixel down and right under the
        // gray text.
        painter.setPen(colors::toQColor(colors::clBtnHighlight));
        painter.drawText(textRect.translated(1, 1), flags, m_caption);
        painter.setPen(colors::toQColor(colors::clGrayText));
    }
    painter.drawText(textRect, flags, m_caption);
    if (hasFocus()) {
        // One pixel around the text, clipped to the widget so the frame stays visible at the
        // edges.
        const QRect focus = textRect.adjusted(-1, -1, 1, 1).intersected(rect());
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // Shrunk by one because drawRect with a one-pixel pen covers width plus one pixel.
        painter.drawRect(focus.adjusted(0, 0, -1, -1));
    }
    // The glyph sits flush left when the caption is on the right, else flush right; vertical
    // centring truncates, e.g. height 17 and glyph 14 give y 1.
    const int glyphLeft = captionRight ? 0 : width() - glyph.width();
    painter.drawPixmap(glyphLeft, (height() - glyph.height()) / 2, glyph);
}

void TBitCheckBox::mousePressEvent(QMouseEvent *event)
{
    // Armed only by a left press that pressCancelled does not cancel.
    m_pressed = event->button() == Qt::LeftButton && !pressCancelled(this);
}

void TBitCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs an armed press and a left release inside the widget; m_pressed is cleared
    // either way, so a stray release does nothing.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked)
        click();
}

void TBitCheckBox::keyPressEvent(QKeyEvent *event)
{
    // Space without modifiers toggles without firing OnClick or moving focus, unlike a mouse
    // click.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        Toggle();
    else
        QWidget::keyPressEvent(event);
}

bool TBitCheckBox::event(QEvent *event)
{
    // The caption's accelerator toggles once the box has the focus, and focuses it first.
    if (event->type() == QEvent::Shortcut) {
        if (hasFocus())
            Toggle();
        else if (CanFocus())
            SetFocus();
        // Consumed in both cases, so the shortcut never reaches QWidget::event.
        return true;
    }
    return QWidget::event(event);
}

void TBitCheckBox::changeEvent(QEvent *event)
{
    // Every change event repaints, because enabling or disabling alters both the glyph frame and
    // the caption colours.
    QWidget::changeEvent(event);
    update();
}

} // namespace ravlinc
