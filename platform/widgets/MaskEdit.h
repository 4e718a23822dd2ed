#pragma once
// TMaskEdit: an edit whose input follows an edit mask; typing overwrites input positions and
// skips literals.

#include "platform/widgets/CustomEdit.h"
#include "platform/widgets/EditMask.h"

namespace ravlinc {

class TMaskEdit : public TCustomEdit {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TMaskEdit(TComponent *owner = nullptr) : TCustomEdit(owner) {}

    QString EditMaskText() const { return m_maskText; }
    // Keeps the text, shown through the new mask.
    void SetEditMask(const QString &mask);
    // The text as the mask saves it (with or without literals; blanks as spaces).
    QString Text() const override;
    void SetText(const QString &text) override;
    // The text as shown, blanks included.
    QString EditText() const { return text(); }
    void SetEditText(const QString &text);
    bool IsMasked() const { return !m_mask.isEmpty(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void type(const QString &typed);
    void blankOut(int from, int to);
    void showEditText(const QString &text, int cursor);

    QString m_maskText;
    EditMask m_mask;
};

} // namespace ravlinc
