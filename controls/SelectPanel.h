#pragma once
// TSelectPanel: a report window's condition box. The user enters a range (begin and end
// bounds), a list of chosen rows, or, in the user-choice style, picks one of the two with a
// check box. The panel lays out its children, relays their events as its own, keeps the range
// in order when the focus leaves it and sends lookup requests to its window.

#include "MirelCheckBox.h"
#include "MirelMaskEdit.h"
#include "SelectPanelLayout.h"
#include "SelectPanelSaveValue.h"
#include "SelectPanelValueTarget.h"

#include "platform/widgets/BatchedChanges.h"
#include "platform/widgets/GroupBox.h"
#include "platform/widgets/Strings.h"

#include <array>

namespace ravlinc {

class TF2Button;
class TGSpeedButton;
class TLabel;
class TMirelListView;
class TPanel;

class TSelectPanel : public TGroupBox, public SelectPanelValueTarget, public BatchedChanges {
    Q_OBJECT
    RAVLINC_CLASS
public:
    static constexpr int LookupMessage = 1034;  // WM_USER + 10

    explicit TSelectPanel(TComponent *owner = nullptr);
    ~TSelectPanel() override;

    TSelectStyle Style() const { return m_style; }
    void SetStyle(TSelectStyle style);
    bool UserChoice() const;
    void SetUserChoice(bool rangeChosen);
    QString HintWord() const;
    void SetHintWord(const QString &word);
    TStrings *BeginWords() const { return &m_beginWords; }
    TStrings *FinalWords() const { return &m_finalWords; }
    bool UseVertical() const { return m_useVertical; }
    void SetUseVertical(bool vertical);
    int OtherWidth() const { return m_otherSize.width(); }
    void SetOtherWidth(int width) { m_otherSize.setWidth(width); }
    int OtherHeight() const { return m_otherSize.height(); }
    void SetOtherHeight(int height) { m_otherSize.setHeight(height); }
    bool CanOpenWin() const { return m_canOpenWin; }
    void SetCanOpenWin(bool canOpen);
    int GlyphIndex() const { return m_glyphIndex; }
    // Falls back to glyph 0 on all three lookup buttons, keeping the old number, when it fails.
    void SetGlyphIndex(int index);
    TValueType ValueType() const { return m_valueType; }
    void SetValueType(TValueType type) { m_valueType = type; }
    bool AutoChangeDateSite() const { return m_autoChangeDateSite; }
    void SetAutoChangeDateSite(bool on) { m_autoChangeDateSite = on; }
    TDateType DateType() const { return m_dateType; }
    void SetDateType(TDateType type) { m_dateType = type; }
    QString DateSign() const { return m_dateSign; }
    void SetDateSign(const QString &sign) { m_dateSign = sign; }
    bool UseDiscard() const { return m_useDiscard; }
    void SetUseDiscard(bool use) { m_useDiscard = use; }
    QString Discard() const { return m_discard; }
    void SetDiscard(const QString &discard) { m_discard = discard; }
    QString EditMask() const;
    void SetEditMask(const QString &mask);
    QString emptyText() const { return m_emptyText; }
    TStrings *ChildHints() const { return &m_childHints; }
    TCheckDuplicate CheckDuplicate() const;
    void SetCheckDuplicate(TCheckDuplicate mode);
    bool SortListBox() const;
    void SetSortListBox(bool sorted);
    TStrings *ColumnCaptions() const { return &m_columnCaptions; }
    bool ShowColumnHeader() const;
    void SetShowColumnHeader(bool show);
    bool ColumnsAutoSize() const;
    void SetColumnsAutoSize(bool on);

    TMirelMaskEdit *edBegin() const { return m_beginEdit; }
    TMirelMaskEdit *edFinal() const { return m_endEdit; }
    TMirelListView *ListBox() const { return m_list; }
    TMirelCheckBox *TypeCheckBox() const { return m_typeBox; }

    // The list's add-row operation: caption first, then further columns.
    bool AddRow(const QStringList &values);
    // The panel's value, as the saved value text records it.
    SelectPanelValue value() const;
    // The saved value text ("spSaveValue"), or the reason it cannot be stored.
    SelectPanelSaveValue::Written saveValue() const;
    // Empty, or the error ("parse spSaveValue error").
    QString restoreValue(const QString &text);

    // SelectPanelValueTarget
    void setBeginText(const QString &text) override;
    void setEndText(const QString &text) override;
    void setUserChoice(bool rangeChosen) override { SetUserChoice(rangeChosen); }
    void clearRows() override;
    bool addRow(const QStringList &values) override { return AddRow(values); }

    // Puts the two bounds in order for the value type (done when the focus leaves the panel).
    void orderRange();
    // Lays the children out for the current size, style and options; while the panel is being
    // loaded or changed in a batch, once when that ends.
    void relayout();
    void Loaded() override;
    void beginChanges() override { ++m_changeBatches; }
    void endChanges() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createChildren();
    void relayEvents();
    void watchFocus();
    void showInputs(TSelectStyle style);
    bool swapsSize(TSelectStyle from, TSelectStyle to, bool verticalChanged) const;
    void swapSize();
    void setWords(QStringList &words, const QStringList &assigned);
    void applyWords();
    void applyHints();
    std::array<TF2Button *, 3> lookupButtons() const;
    void lookup(TControl *served);
    void deleteRows();
    void clearList();
    void typeClicked();
    bool rangeVisible(TSelectStyle style) const;
    QString wordFor(const QStringList &words) const;

    TSelectStyle m_style = sp_Range;
    bool m_useVertical = false;
    QSize m_otherSize{200, 105};
    bool m_canOpenWin = true;
    bool m_layoutPending = false;
    int m_changeBatches = 0;
    int m_glyphIndex = 8;
    TValueType m_valueType = vt_String;
    bool m_autoChangeDateSite = true;
    TDateType m_dateType = dt_NoneCare;
    QString m_dateSign = QStringLiteral("/");
    bool m_useDiscard = false;
    QString m_discard;
    QString m_emptyText;
    QStringList m_beginWordList;
    QStringList m_finalWordList;
    QStringList m_hintList;
    mutable TStrings m_beginWords;
    mutable TStrings m_finalWords;
    mutable TStrings m_childHints;
    mutable TStrings m_columnCaptions;

    TMirelCheckBox *m_typeBox = nullptr;
    TPanel *m_rangeArea = nullptr;
    TLabel *m_beginLabel = nullptr;
    TLabel *m_endLabel = nullptr;
    TMirelMaskEdit *m_beginEdit = nullptr;
    TMirelMaskEdit *m_endEdit = nullptr;
    TF2Button *m_beginButton = nullptr;
    TF2Button *m_endButton = nullptr;
    TPanel *m_listArea = nullptr;
    TMirelListView *m_list = nullptr;
    TF2Button *m_listButton = nullptr;
    TGSpeedButton *m_deleteButton = nullptr;
    TGSpeedButton *m_clearButton = nullptr;
};

} // namespace ravlinc
