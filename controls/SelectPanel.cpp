/*
 * Builds a group box holding a user-choice check box, a range area with two bound edits and lookup
 * buttons, and a list area with the list and its lookup, delete and clear buttons; the style
 * decides which area shows. Children's clicks and keys are relayed as the panel's own events,
 * focus leaving the panel orders the range bounds, and size, font or setting changes rerun
 * relayout, which is deferred while loading or inside a change batch. The saved value gathers the
 * style, the check box, both edits and the list rows.
 */
#include "SelectPanel.h"

#include "F2Button.h"
#include "MirelCheckBox.h"
#include "MirelMaskEdit.h"
#include "RangeOrder.h"
#include "SelectPanelListView.h"
#include "SelectPanelTexts.h"

#include "platform/widgets/EventDispatch.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WindowMessage.h"
#include "support/Edition.h"

#include <QApplication>
#include <QFocusEvent>

#include <utility>

namespace ravlinc {

namespace {

// Runs a panel's handler with another sender (a child the window should see as the source).
void fireFrom(const TComponent &panel, QStringView name, QObject *sender, EventArgs &args)
{
    // An empty handler does nothing; a set one runs through EventDispatch with the given sender in
    // place of whatever raised the event.
    if (const Event handler = panel.eventHandler(name))
        EventDispatch::run([&] { handler(sender, args); });
}

// Events that the children raise and the panel relays under the same name.
const QStringList ClickEvents = {QStringLiteral("OnClick"), QStringLiteral("OnDblClick")};
const QStringList KeyEvents = {QStringLiteral("OnKeyDown"), QStringLiteral("OnKeyUp"), QStringLiteral("OnKeyPress")};

// Pictures of the list's delete and clear buttons in the glyph library.
constexpr int DeleteGlyph = 47;
constexpr int ClearGlyph = 4;

} // namespace

const ClassInfo &TSelectPanel::staticClassInfo()
{
    using P = TSelectPanel;
    // Static, so the class info is built once and shared by every panel.
    static const ClassInfo info(
        QStringLiteral("TSelectPanel"), &TGroupBox::staticClassInfo(),
        {prop::enumeration<TSelectStyle>(QStringLiteral("Style"), &P::Style, &P::SetStyle),
         prop::boolean(QStringLiteral("UserChoice"), &P::UserChoice, &P::SetUserChoice),
         prop::string(QStringLiteral("HintWord"), &P::HintWord, &P::SetHintWord),
         prop::object(QStringLiteral("BeginWords"), &P::BeginWords),
         prop::object(QStringLiteral("FinalWords"), &P::FinalWords),
         prop::boolean(QStringLiteral("UseVertical"), &P::UseVertical, &P::SetUseVertical),
         prop::integer(QStringLiteral("OtherWidth"), &P::OtherWidth, &P::SetOtherWidth),
         prop::integer(QStringLiteral("OtherHeight"), &P::OtherHeight, &P::SetOtherHeight),
         prop::boolean(QStringLiteral("CanOpenWin"), &P::CanOpenWin, &P::SetCanOpenWin),
         prop::integer(QStringLiteral("GlyphIndex"), &P::GlyphIndex, &P::SetGlyphIndex),
         prop::enumeration<TValueType>(QStringLiteral("ValueType"), &P::ValueType, &P::SetValueType),
         prop::boolean(QStringLiteral("AutoChangeDateSite"), &P::AutoChangeDateSite, &P::SetAutoChangeDateSite),
         prop::enumeration<TDateType>(QStringLiteral("DateType"), &P::DateType, &P::SetDateType),
         prop::string(QStringLiteral("DateSign"), &P::DateSign, &P::SetDateSign),
         prop::boolean(QStringLiteral("UseDiscard"), &P::UseDiscard, &P::SetUseDiscard),
         prop::string(QStringLiteral("Discard"), &P::Discard, &P::SetDiscard),
         prop::string(QStringLiteral("EditMask"), &P::EditMask, &P::SetEditMask),
         prop::object(QStringLiteral("ChildHints"), &P::ChildHints),
         prop::enumeration<TCheckDuplicate>(QStringLiteral("CheckDuplicate"), &P::CheckDuplicate,
                           &P::SetCheckDuplicate),
         prop::boolean(QStringLiteral("SortListBox"), &P::SortListBox, &P::SetSortListBox),
         prop::object(QStringLiteral("ColumnCaptions"), &P::ColumnCaptions),
         prop::boolean(QStringLiteral("ShowColumnHeader"), &P::ShowColumnHeader, &P::SetShowColumnHeader),
         prop::boolean(QStringLiteral("ColumnsAutoSize"), &P::ColumnsAutoSize, &P::SetColumnsAutoSize),
         prop::event(QStringLiteral("OnStyleChanging")), prop::event(QStringLiteral("OnStyleChange")),
         prop::event(QStringLiteral("OnTypeClick")), prop::event(QStringLiteral("OnOpenWinClick")),
         prop::event(QStringLiteral("OnDeleteClick")), prop::event(QStringLiteral("OnClearClick")),
         prop::event(QStringLiteral("OnItemSelect")), prop::event(QStringLiteral("OnClick")),
         prop::event(QStringLiteral("OnDblClick")), prop::event(QStringLiteral("OnEnter")),
         prop::event(QStringLiteral("OnExit")), prop::event(QStringLiteral("OnKeyDown")),
         prop::event(QStringLiteral("OnKeyUp")), prop::event(QStringLiteral("OnKeyPress"))});
    return info;
}

TSelectPanel::TSelectPanel(TComponent *owner)
    : TGroupBox(owner),
      m_beginWords([this] { return m_beginWordList; },
                   [this](const QStringList &words) { setWords(m_beginWordList, words); }),
      m_finalWords([this] { return m_finalWordList; },
                   [this](const QStringList &words) { setWords(m_finalWordList, words); }),
      m_childHints([this] { return m_hintList; },
                   [this](const QStringList &hints) {
                       m_hintList = hints;
                       applyHints();
                   }),
      m_columnCaptions([this] { return m_list->rows().columnCaptions(); },
                       [this](const QStringList &captions) {
                           m_list->rows().setColumnCaptions(captions);
                           m_list->synchronize();
                       })
{
    // Both entries of each word list start as the same text, so horizontal and vertical layouts
    // show the same word until one is assigned.
    const SelectPanelTexts &texts = SelectPanelTexts::current();
    m_beginWordList = {texts.beginWord, texts.beginWord};
    m_finalWordList = {texts.finalWord, texts.finalWord};
    m_hintList = texts.childHints;
    // The children must exist before captions, relays, focus watching and layout, which all reach
    // into them.
    createChildren();
    m_typeBox->SetCaption(texts.hintWord);
    relayEvents();
    watchFocus();
    applyWords();
    applyHints();
    showInputs(m_style);
    resize(353, 45);
    // Runs last so the first layout sees the final size, words and visible area.
    relayout();
}

TSelectPanel::~TSelectPanel() = default;

void TSelectPanel::createChildren()
{
    // Every child gets the panel as owner, a name and a parent, and takes the parent's font.
    const auto make = [this]<class T>(T *&member, const QString &name, TControl *parent) {
        member = new T(this);
        member->SetName(name);
        member->SetParent(parent);
        member->SetParentFont(true);
    };
    const auto area = [&](TPanel *&member, const QString &name) {
        make(member, name, this);
        member->SetBevelOuter(bvNone);
        member->SetBevelInner(bvNone);
        member->SetCaption(QStringLiteral(" "));
    };
    const auto button = [&]<class T>(T *&member, const QString &name, TControl *parent, int glyph, int glyphs) {
        make(member, name, parent);
        member->SetFlat(true);
        member->SetGlyphIndex(glyph);
        member->SetNumGlyphs(glyphs);
        member->resize(SelectPanelLayout::ButtonSize, SelectPanelLayout::ButtonSize);
    };
    make(m_typeBox, QStringLiteral("cbType"), this);
    m_typeBox->SetChecked(true);
    area(m_rangeArea, QStringLiteral("pnlRange"));
    make(m_beginLabel, QStringLiteral("lbBegin"), m_rangeArea);
    make(m_beginEdit, QStringLiteral("edBegin"), m_rangeArea);
    // The lookup buttons start with the panel's glyph index; the delete and clear buttons use
    // fixed pictures, the clear one a strip of two.
    button(m_beginButton, QStringLiteral("btnBegin"), m_rangeArea, m_glyphIndex, 1);
    make(m_endLabel, QStringLiteral("lbFinal"), m_rangeArea);
    make(m_endEdit, QStringLiteral("edFinal"), m_rangeArea);
    button(m_endButton, QStringLiteral("btnFinal"), m_rangeArea, m_glyphIndex, 1);
    area(m_listArea, QStringLiteral("pnlList"));
    make(m_list, QStringLiteral("ListBox"), m_listArea);
    button(m_listButton, QStringLiteral("btnList"), m_listArea, m_glyphIndex, 1);
    button(m_deleteButton, QStringLiteral("btnDelete"), m_listArea, DeleteGlyph, 1);
    button(m_clearButton, QStringLiteral("btnClear"), m_listArea, ClearGlyph, 2);
    m_beginLabel->SetAutoSize(true);
    m_endLabel->SetAutoSize(true);
}

void TSelectPanel::relayEvents()
{
    struct Relay {
        TControl *child;
        bool keys;
        // childIsSender picks whether the panel's handler sees the child or the panel as sender:
        // the edits and the list report themselves, the check box, areas and labels the panel.
        bool childIsSender;
    };
    const Relay relays[] = {
        {m_typeBox, true, false},    {m_beginEdit, true, true},  {m_endEdit, true, true},
        {m_list, true, true},        {m_rangeArea, false, false}, {m_listArea, false, false},
        {m_beginLabel, false, false}, {m_endLabel, false, false},
    };
    for (const Relay &relay : relays) {
        // Only inputs that take keys relay key events; areas and labels relay clicks alone.
        QStringList names = ClickEvents;
        if (relay.keys)
            names += KeyEvents;
        for (const QString &name : names) {
            QObject *sender = relay.childIsSender ? relay.child->object() : object();
            relay.child->setEventHandler(name, Event([this, name, sender](QObject *, EventArgs &args) {
                                             fireFrom(*this, name, sender, args);
                                         }));
        }
    }
    // Installed after the relays, these OnClick handlers replace the relay on the check box, which
    // therefore raises the panel's OnClick itself after handling the type change.
    const auto onClick = [](TControl *child, std::function<void()> work) {
        child->setEventHandler(u"OnClick", Event([work](QObject *, EventArgs &) { work(); }));
    };
    onClick(m_typeBox, [this] {
        typeClicked();
        EventArgs args;
        fire(u"OnClick", args);
    });
    onClick(m_beginButton, [this] { lookup(m_beginEdit); });
    onClick(m_endButton, [this] { lookup(m_endEdit); });
    onClick(m_listButton, [this] { lookup(m_list); });
    onClick(m_deleteButton, [this] { deleteRows(); });
    onClick(m_clearButton, [this] { clearList(); });
    // Item selection in the list is reported as the panel's OnItemSelect with the list as sender.
    m_list->setEventHandler(u"OnSelectItem", Event([this](QObject *, EventArgs &args) {
                                fireFrom(*this, u"OnItemSelect", m_list, args);
                            }));
}

void TSelectPanel::watchFocus()
{
    // Only the children existing now are watched, so this must run after createChildren.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool TSelectPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        QWidget *now = QApplication::focusWidget();
        // Focus lost to another window or a popup does not count, nor does a move between the
        // panel's own children; only a real move elsewhere orders the bounds.
        const bool leaves = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                            && now && !isAncestorOf(now);
        if (leaves)
            orderRange();
    }
    // The event is never consumed, so the child still handles it.
    return TGroupBox::eventFilter(watched, event);
}

void TSelectPanel::orderRange()
{
    // The settings are copied from the panel's current properties on each exit, so a changed
    // property takes effect at the next one.
    RangeOrderSettings settings;
    settings.valueType = m_valueType;
    settings.autoChangeDateSite = m_autoChangeDateSite;
    settings.dateType = m_dateType;
    settings.dateSign = m_dateSign;
    settings.useDiscard = m_useDiscard;
    settings.discard = m_discard;
    settings.editMask = EditMask();
    settings.emptyText = m_emptyText;
    const RangeBounds before{m_beginEdit->Text(), m_endEdit->Text()};
    const RangeBounds after = RangeOrder(settings).ordered(before);
    // Only a bound that changed is written back; an unchanged edit is left untouched.
    if (after.begin != before.begin)
        m_beginEdit->SetText(after.begin);
    if (after.end != before.end)
        m_endEdit->SetText(after.end);
}

// Style, user choice and the size swap

void TSelectPanel::SetStyle(TSelectStyle style)
{
    const TSelectStyle old = m_style;
    EventArgs args;
    // col carries the old style and index the requested one; a handler may veto through allow or
    // put another style into index.
    args.col = old;
    args.index = style;
    args.allow = true;
    fire(u"OnStyleChanging", args);
    if (!args.allow)
        return;
    // The handler's index is clamped into the style range, so an out-of-range value becomes
    // sp_Range or sp_UserChoice.
    const auto next = static_cast<TSelectStyle>(qBound(int(sp_Range), args.index, int(sp_UserChoice)));
    showInputs(next);
    if (swapsSize(old, next, false))
        swapSize();
    m_style = next;  // the layout is the new style's; the event still reads the old one
    relayout();
    m_style = old;
    EventArgs changed;
    changed.col = old;
    changed.index = next;
    fire(u"OnStyleChange", changed);
    m_style = next;
    // Words are chosen once m_style holds the new style, since the vertical choice depends on it.
    applyWords();
}

bool TSelectPanel::swapsSize(TSelectStyle from, TSelectStyle to, bool verticalChanged) const
{
    // While loading, stored sizes are taken as they are and nothing is swapped.
    if (isLoading())
        return false;
    // Outside the vertical layout, entering or leaving sp_Range swaps sizes, so list and
    // user-choice styles share one size and the range style keeps the other; a vertical switch
    // always swaps.
    return verticalChanged || (!m_useVertical && from != to && (from == sp_Range || to == sp_Range));
}

void TSelectPanel::swapSize()
{
    const QSize current = size();
    // The panel takes the stored other size and stores the one it had, so two swaps restore both.
    resize(m_otherSize);
    m_otherSize = current;
}

void TSelectPanel::SetUseVertical(bool vertical)
{
    // The vertical option changes only in the range style; elsewhere the call is ignored.
    if (vertical == m_useVertical || m_style != sp_Range)
        return;
    if (swapsSize(m_style, m_style, true))
        swapSize();
    m_useVertical = vertical;
    applyWords();
    relayout();
}

bool TSelectPanel::UserChoice() const
{
    return m_typeBox->Checked();
}

void TSelectPanel::SetUserChoice(bool rangeChosen)
{
    // Outside the user-choice style the check box stays as it is.
    if (m_style != sp_UserChoice)
        return;
    m_typeBox->SetChecked(rangeChosen);
    typeClicked();
}

void TSelectPanel::typeClicked()
{
    if (m_style != sp_UserChoice)
        return;
    showInputs(m_style);
    relayout();
    // Reached from both the check box click and SetUserChoice, so a programmatic choice raises
    // OnTypeClick too.
    fire(u"OnTypeClick");
}

bool TSelectPanel::rangeVisible(TSelectStyle style) const
{
    return style == sp_Range || (style == sp_UserChoice && m_typeBox->Checked());
}

void TSelectPanel::showInputs(TSelectStyle style)
{
    const bool range = rangeVisible(style);
    m_typeBox->SetVisible(style == sp_UserChoice);
    m_rangeArea->SetVisible(range);
    m_listArea->SetVisible(!range);
    // The panel's focus goes to the begin edit when the range shows, otherwise to the list.
    setFocusProxy(range ? static_cast<QWidget *>(m_beginEdit) : m_list);
    if (!range)
        m_list->rows().removeDuplicates();
}

void TSelectPanel::relayout()
{
    // A deferred layout is only flagged here; Loaded or the last endChanges runs it.
    if (isLoading() || m_changeBatches > 0) {
        m_layoutPending = true;
        return;
    }
    SelectPanelLayoutInput in;
    in.panel = size();
    in.captionHeight = fontMetrics().height();
    in.checkBoxDrop = edition().panelCheckBoxDrop;
    in.style = m_style;
    in.rangeShown = rangeVisible(m_style);
    in.useVertical = m_useVertical;
    in.buttonsShown = m_canOpenWin;
    // Only the user-choice style shows the check box: measuring its caption lays the text out.
    if (m_style == sp_UserChoice) {
        const QFontMetrics boxMetrics = m_typeBox->fontMetrics();
        in.checkBoxText = QSize(boxMetrics.horizontalAdvance(m_typeBox->Caption()), boxMetrics.height());
    }
    in.beginLabelWidth = m_beginLabel->Width();
    in.endLabelWidth = m_endLabel->Width();
    in.labelHeight = m_beginLabel->Height();
    // compute works from these measurements alone and returns one rectangle per child; both areas
    // get the same rectangle, and only the visible one shows.
    const SelectPanelLayout layout = SelectPanelLayout::compute(in);

    const std::pair<TControl *, QRect> places[] = {
        {m_typeBox, layout.checkBox},         {m_rangeArea, layout.area},         {m_listArea, layout.area},
        {m_beginLabel, layout.beginLabel},    {m_beginEdit, layout.beginEdit},    {m_beginButton, layout.beginButton},
        {m_endLabel, layout.endLabel},        {m_endEdit, layout.endEdit},        {m_endButton, layout.endButton},
        {m_list, layout.list},                {m_listButton, layout.listButton},  {m_deleteButton, layout.deleteButton},
        {m_clearButton, layout.clearButton},
    };
    for (const auto &[control, rect] : places)
        control->SetBounds(rect.x(), rect.y(), rect.width(), rect.height());
    // Lookup buttons show only while CanOpenWin is set, and this is applied again on every layout.
    for (TF2Button *lookupButton : lookupButtons())
        lookupButton->SetVisible(m_canOpenWin);
}

void TSelectPanel::Loaded()
{
    TGroupBox::Loaded();
    // The flag is cleared as it is read, so the deferred layout runs once.
    if (std::exchange(m_layoutPending, false))
        relayout();
}

void TSelectPanel::endChanges()
{
    // Batches nest: only the outermost end runs the pending layout, and not while still loading,
    // where Loaded takes over.
    if (--m_changeBatches == 0 && !isLoading() && std::exchange(m_layoutPending, false))
        relayout();
}

void TSelectPanel::resizeEvent(QResizeEvent *event)
{
    TGroupBox::resizeEvent(event);
    relayout();
}

void TSelectPanel::changeEvent(QEvent *event)
{
    TGroupBox::changeEvent(event);
    // A font change alters caption and label sizes, so the layout is redone.
    if (event->type() == QEvent::FontChange)
        relayout();
}

// Words, hints, mask

QString TSelectPanel::HintWord() const
{
    return m_typeBox->Caption();
}

void TSelectPanel::SetHintWord(const QString &word)
{
    // The check box caption's width feeds the layout in the user-choice style.
    m_typeBox->SetCaption(word);
    relayout();
}

void TSelectPanel::setWords(QStringList &words, const QStringList &assigned)
{
    // Only the first two words are kept: the horizontal one, then the vertical one.
    words = assigned.mid(0, 2);
    applyWords();
    // A full pair triggers a layout only when the edition's panelWordsRelayout is set.
    if (words.size() >= 2 && edition().panelWordsRelayout)
        relayout();
}

QString TSelectPanel::wordFor(const QStringList &words) const
{
    const int entry = SelectPanelLayout::isVertical(m_style, m_useVertical) ? 1 : 0;
    // A list with one word uses it for both layouts; an empty list gives an empty caption.
    return words.value(entry, words.value(0));
}

void TSelectPanel::applyWords()
{
    m_beginLabel->SetCaption(wordFor(m_beginWordList));
    m_endLabel->SetCaption(wordFor(m_finalWordList));
}

void TSelectPanel::applyHints()
{
    TControl *const children[] = {m_typeBox, m_beginEdit, m_beginButton, m_endEdit, m_endButton,
                                  m_list,    m_listButton, m_deleteButton, m_clearButton};
    // Hints go to the children in this fixed order; extra hints are ignored and missing ones leave
    // a child's hint unchanged.
    for (int i = 0; i < qMin(int(std::size(children)), int(m_hintList.size())); ++i)
        children[i]->SetHint(m_hintList.at(i));
}

QString TSelectPanel::EditMask() const
{
    // The end edit always gets the same mask, so the begin edit's mask stands for both.
    return m_beginEdit->EditMaskText();
}

void TSelectPanel::SetEditMask(const QString &mask)
{
    const QString saved = m_beginEdit->Text();
    // The begin edit is emptied under the new mask to read the mask's empty picture, then gets its
    // text back; OnChange is held so these rewrites raise no change. The end edit keeps its text.
    m_beginEdit->SetChangeSuppressed(true);
    m_beginEdit->SetText(QString());
    m_beginEdit->SetEditMask(mask);
    m_endEdit->SetEditMask(mask);
    m_emptyText = m_beginEdit->Text();
    m_beginEdit->SetText(saved);
    m_beginEdit->SetChangeSuppressed(false);
}

std::array<TF2Button *, 3> TSelectPanel::lookupButtons() const
{
    return {m_beginButton, m_endButton, m_listButton};
}

void TSelectPanel::SetGlyphIndex(int index)
{
    bool failed = false;
    for (TF2Button *lookupButton : lookupButtons()) {
        lookupButton->SetGlyphIndex(index);
        // A glyph is accepted only if every lookup button could load it; otherwise all three fall
        // back to picture 0 and m_glyphIndex keeps its old value.
        failed = failed || lookupButton->GlyphFailed();
    }
    if (!failed) {
        m_glyphIndex = index;
        return;
    }
    for (TF2Button *lookupButton : lookupButtons())
        lookupButton->SetGlyphIndex(0);
}

void TSelectPanel::SetCanOpenWin(bool canOpen)
{
    m_canOpenWin = canOpen;
    relayout();
}

// The list

TCheckDuplicate TSelectPanel::CheckDuplicate() const
{
    return m_list->rows().checkDuplicate();
}

void TSelectPanel::SetCheckDuplicate(TCheckDuplicate mode)
{
    m_list->rows().setCheckDuplicate(mode);
    // When the list is the visible input, the new rule is applied to its rows at once.
    if (!rangeVisible(m_style))
        m_list->rows().removeDuplicates();
    m_list->synchronize();
}

bool TSelectPanel::SortListBox() const
{
    return m_list->rows().isSorted();
}

void TSelectPanel::SetSortListBox(bool sorted)
{
    m_list->rows().setSorted(sorted);
    m_list->synchronize();
}

bool TSelectPanel::ShowColumnHeader() const
{
    return m_list->ShowColumnHeaders();
}

void TSelectPanel::SetShowColumnHeader(bool show)
{
    m_list->SetShowColumnHeaders(show);
}

bool TSelectPanel::ColumnsAutoSize() const
{
    return m_list->ColumnsAutoSize();
}

void TSelectPanel::SetColumnsAutoSize(bool on)
{
    m_list->SetColumnsAutoSize(on);
}

bool TSelectPanel::AddRow(const QStringList &values)
{
    return m_list->AddRow(values);
}

void TSelectPanel::deleteRows()
{
    EventArgs args;
    args.allow = true;
    fireFrom(*this, u"OnDeleteClick", m_deleteButton, args);
    // An OnDeleteClick handler may veto the deletion by clearing allow.
    if (args.allow)
        m_list->DeleteSelected();
}

void TSelectPanel::clearList()
{
    // The list is cleared before OnClearClick fires, so the handler sees it empty and cannot
    // prevent the clearing.
    m_list->Clear();
    m_list->SetFocus();
    EventArgs args;
    fireFrom(*this, u"OnClearClick", m_clearButton, args);
}

void TSelectPanel::lookup(TControl *served)
{
    // The served input is focused before the window's lookup message names it, and OnOpenWinClick
    // follows with that input as sender.
    served->SetFocus();
    if (TForm *form = ParentForm())
        SendMessage(form->widget(), LookupMessage, 0, served->object());
    EventArgs args;
    fireFrom(*this, u"OnOpenWinClick", served->object(), args);
}

// The saved value

SelectPanelValue TSelectPanel::value() const
{
    m_list->rows().flush();
    return {m_style, UserChoice(), m_beginEdit->Text(), m_endEdit->Text(), m_list->rows().rows()};
}

SelectPanelSaveValue::Written TSelectPanel::saveValue() const
{
    return SelectPanelSaveValue::write(value());
}

QString TSelectPanel::restoreValue(const QString &text)
{
    return SelectPanelSaveValue::restore(text, *this);
}

void TSelectPanel::setBeginText(const QString &text)
{
    m_beginEdit->SetText(text);
}

void TSelectPanel::setEndText(const QString &text)
{
    m_endEdit->SetText(text);
}

void TSelectPanel::clearRows()
{
    m_list->Clear();
}

} // namespace ravlinc
