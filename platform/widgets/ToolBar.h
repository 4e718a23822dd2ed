/*
 * Declares the bar as both a QWidget and a TControl. Its defaults are flat buttons, no captions
 * and 23×22 buttons.
 */
#pragma once
// TToolBar: tool buttons side by side in their order, pictures from its image list.

#include "platform/widgets/Control.h"

#include <QWidget>

namespace ravlinc {

class TImageList;
class TToolButton;

class TToolBar : public QWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TToolBar(TComponent *owner = nullptr);

    TImageList *Images() const { return m_images; }
    void SetImages(TImageList *images);
    bool ShowCaptions() const { return m_showCaptions; }
    void SetShowCaptions(bool show);
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    int ButtonWidth() const { return m_buttonWidth; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return m_buttonHeight; }
    void SetButtonHeight(int height);
    QVector<TToolButton *> buttons() const;
    // Places the buttons left to right.
    void arrange();

    void Notification(TComponent *removed) override;

protected:
    void insertControl(TControl *child) override;
    void resizeEvent(QResizeEvent *event) override;

private:

    // Not owned; cleared by Notification when the list is freed.
    TImageList *m_images = nullptr;
    bool m_showCaptions = false;
    // Passed to each button as its auto-raise setting on every arrange.
    bool m_flat = true;
    // The arrow of a drop-down button is added on top of this width.
    int m_buttonWidth = 23;
    int m_buttonHeight = 22;
};

} // namespace ravlinc
