#pragma once
// TButton: a push button. Its click sets the window's modal result first, then runs OnClick;
// Enter clicks the default button and Escape the cancel button when the focused control does not
// take the key.

#include "platform/widgets/Control.h"

#include <QPushButton>

namespace ravlinc {

class TButton : public QPushButton, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TButton(TComponent *owner = nullptr);

    // The properties every push button publishes (bit buttons add theirs).
    static QVector<PropertyInfo> buttonProperties();

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault) { m_default = isDefault; }
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool isCancel) { m_cancel = isCancel; }
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    // What a user's click does.
    void Click();
    bool DialogKey(int virtualKey, bool focused) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_default = false;
    bool m_cancel = false;
    int m_modalResult = 0;
};

} // namespace ravlinc
