/*
 * Declares the bitmap check box, whose state, caption, alignment and three glyph slots are
 * published through getter and setter pairs. The setters share one repaint path, and m_glyphs and
 * m_numGlyphs are both indexed by TCheckBoxState values.
 */
#pragma once
// TBitCheckBox: a check box drawn entirely from three bitmaps, one per state. Without bitmaps
// of its own it shows the module's "CHECKED", "UNCHECKED" and "GRAYED" pictures.

#include "platform/widgets/Alignment.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Control.h"

#include <QWidget>

#include <array>

namespace ravlinc {

// QWidget supplies painting and input, and TControl supplies the component property and event
// machinery.
class TBitCheckBox : public QWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TBitCheckBox(TComponent *owner = nullptr);

    TCheckBoxState State() const { return m_state; }
    void SetState(int state);
    // Both unchecked and grayed read as false, and SetChecked(false) from grayed gives unchecked.
    bool Checked() const { return m_state == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return m_allowGrayed; }
    // Neither changes the current state nor repaints; it only affects the next toggle.
    void SetAllowGrayed(bool allow) { m_allowGrayed = allow; }
    int Alignment() const { return m_alignment; }
    void SetAlignment(int alignment);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);

    // Pointers into the box's own array, valid as long as the box; edits through them reach
    // glyphChanged.
    TBitmap *CheckedGlyph() const { return glyph(cbChecked); }
    TBitmap *UncheckedGlyph() const { return glyph(cbUnchecked); }
    TBitmap *GrayedGlyph() const { return glyph(cbGrayed); }
    int CheckedNumGlyphs() const { return m_numGlyphs[cbChecked]; }
    void SetCheckedNumGlyphs(int count) { setNumGlyphs(cbChecked, count); }
    int UncheckedNumGlyphs() const { return m_numGlyphs[cbUnchecked]; }
    void SetUncheckedNumGlyphs(int count) { setNumGlyphs(cbUnchecked, count); }
    int GrayedNumGlyphs() const { return m_numGlyphs[cbGrayed]; }
    void SetGrayedNumGlyphs(int count) { setNumGlyphs(cbGrayed, count); }

    // The state a toggle leads to.
    static TCheckBoxState nextState(TCheckBoxState state, bool allowGrayed);
    void Toggle();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Lets the const property getters hand out a bitmap that callers can modify.
    TBitmap *glyph(TCheckBoxState state) const { return const_cast<TBitmap *>(&m_glyphs[state]); }
    void setNumGlyphs(TCheckBoxState state, int count);
    void glyphChanged(TCheckBoxState state);
    QPixmap picture() const;
    void click();

    TCheckBoxState m_state = cbUnchecked;
    bool m_allowGrayed = false;
    int m_alignment = taRightJustify;
    QString m_caption;
    std::array<TBitmap, 3> m_glyphs;
    // Each entry is 1 or 2, since setNumGlyphs clamps every stored count.
    std::array<int, 3> m_numGlyphs{1, 1, 1};
    bool m_pressed = false;
    // The id of the grabbed caption shortcut, released before a new one is grabbed.
    int m_shortcut = 0;
};

} // namespace ravlinc
