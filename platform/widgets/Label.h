/*
 * Declares TLabel, a QLabel that is also a TControl and is not windowed. It keeps its raw caption
 * and resizes to its text while AutoSize is on.
 */
#pragma once
// TLabel: a caption that never takes the focus; it can name a control to focus for its accelerator.

#include "platform/widgets/Alignment.h"
#include "platform/widgets/Control.h"

#include <QLabel>

namespace ravlinc {

class TLabel : public QLabel, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TLabel(TComponent *owner = nullptr);

    bool IsWindowed() const override { return false; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    int Alignment() const { return m_alignment; }
    void SetAlignment(int alignment);
    // Transparent is the inverse of Qt's background filling.
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }
    TControl *FocusControl() const { return m_focusControl; }
    void SetFocusControl(TControl *control);

    void Notification(TComponent *removed) override;
    // fit does nothing while loading, so the size is fitted once the loading is over.
    void Loaded() override { fit(); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fit();

    // Keeps the caption with its '&' marks; the shown text has them removed.
    QString m_caption;
    // On by default, so a caption change resizes the label.
    bool m_autoSize = true;
    int m_alignment = taLeftJustify;
    // Cleared by Notification when that control is freed.
    TControl *m_focusControl = nullptr;
};

} // namespace ravlinc
