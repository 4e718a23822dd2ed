/*
 * Provides TControl, the base that joins a component to its widget. Geometry and visibility go to
 * the widget, and an aligned control's changes also realign its parent's aligned children through
 * AlignLayout. The hint's short part becomes the tool tip, the colour fills one palette role, and
 * the font object is made on first use. Tab order is a sort key among windowed, non-form sibling
 * controls: it is kept as given while loading, and renumbered to match positions when set
 * afterwards.
 */
#include "platform/widgets/Control.h"

#include "platform/widgets/AlignLayout.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Form.h"

#include <algorithm>

namespace ravlinc {

namespace {

// A child that takes part in its parent's tab order: a windowed control that is not a window.
TControl *tabOrderMember(QObject *child)
{
    // Cast across to the control only for widgets that are not forms: the cross cast is the dear part.
    if (!child->isWidgetType() || qobject_cast<TForm *>(child))
        return nullptr;
    // A dynamic_cast is needed because TControl is not a QObject; classes reach QWidget and
    // TControl through separate bases.
    auto *control = dynamic_cast<TControl *>(child);
    return control && control->IsWindowed() ? control : nullptr;
}

// Counts the parent's current tab-order members; SetParent uses this count as a new child's sort
// key.
int tabOrderCount(const QWidget *parent)
{
    const QObjectList &children = parent->children();
    return int(std::count_if(children.begin(), children.end(), [](QObject *child) { return tabOrderMember(child); }));
}

} // namespace

// Color, Font and ParentFont are not listed here; the classes that publish them add them through
// colorProperty and its siblings.
const ClassInfo &TControl::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TControl"), &TComponent::staticClassInfo(),
        {prop::enumeration<TAlign>(QStringLiteral("Align"), &TControl::Align, &TControl::SetAlign),
         prop::named(QStringLiteral("Cursor"), cursors::idents, &TControl::Cursor, &TControl::SetCursor),
         prop::boolean(QStringLiteral("Enabled"), &TControl::Enabled, &TControl::SetEnabled),
         prop::integer(QStringLiteral("Height"), &TControl::Height, &TControl::SetHeight),
         prop::string(QStringLiteral("Hint"), &TControl::Hint, &TControl::SetHint),
         prop::integer(QStringLiteral("Left"), &TControl::Left, &TControl::SetLeft),
         prop::boolean(QStringLiteral("ShowHint"), &TControl::ShowHint, &TControl::SetShowHint),
         prop::integer(QStringLiteral("Top"), &TControl::Top, &TControl::SetTop),
         prop::boolean(QStringLiteral("Visible"), &TControl::Visible, &TControl::SetVisible),
         prop::integer(QStringLiteral("Width"), &TControl::Width, &TControl::SetWidth),
         prop::event(QStringLiteral("OnClick"))});
    return info;
}

// These ancestor entries add no properties of their own, or only the windowed ones, so that class
// chains name the same intermediate classes resources expect.
const ClassInfo &TControl::winControlInfo()
{
    static const ClassInfo info(
        QStringLiteral("TWinControl"), &staticClassInfo(),
        {prop::integer(QStringLiteral("TabOrder"), &TControl::TabOrder, &TControl::SetTabOrder),
         prop::boolean(QStringLiteral("TabStop"), &TControl::TabStop, &TControl::SetTabStop),
         prop::event(QStringLiteral("OnEnter")), prop::event(QStringLiteral("OnExit")),
         prop::event(QStringLiteral("OnKeyDown")), prop::event(QStringLiteral("OnKeyPress")),
         prop::event(QStringLiteral("OnKeyUp"))});
    return info;
}

const ClassInfo &TControl::customControlInfo()
{
    static const ClassInfo info(QStringLiteral("TCustomControl"), &winControlInfo());
    return info;
}

const ClassInfo &TControl::graphicControlInfo()
{
    static const ClassInfo info(QStringLiteral("TGraphicControl"), &staticClassInfo());
    return info;
}

const ClassInfo &TControl::buttonControlInfo()
{
    static const ClassInfo info(QStringLiteral("TButtonControl"), &winControlInfo());
    return info;
}

const ClassInfo &TControl::editAncestorInfo()
{
    static const ClassInfo info(QStringLiteral("TCustomEdit"), &winControlInfo());
    return info;
}

PropertyInfo TControl::colorProperty()
{
    return prop::named(QStringLiteral("Color"), colors::idents, &TControl::Color, &TControl::SetColor);
}

PropertyInfo TControl::fontProperty()
{
    return prop::object(QStringLiteral("Font"), &TControl::Font);
}

PropertyInfo TControl::parentFontProperty()
{
    return prop::boolean(QStringLiteral("ParentFont"), &TControl::ParentFont, &TControl::SetParentFont);
}

TControl::TControl(TComponent *owner) : TComponent(owner) {}

TControl::~TControl() = default;

TControl *TControl::of(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *control = dynamic_cast<TControl *>(w))
            return control;
    return nullptr;
}

void TControl::initControl(bool tabStop)
{
    m_tabStop = tabStop;
    // A windowed control gets StrongFocus, taking focus by tab and by click; any other control
    // gets NoFocus. tabStop is only stored here.
    widget()->setFocusPolicy(IsWindowed() ? Qt::StrongFocus : Qt::NoFocus);
}

// Each one-side setter goes through SetBounds, so clamping and realignment apply to all of them.
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    // A negative size becomes 0; for example, a width of -5 sets 0.
    widget()->setGeometry(left, top, qMax(0, width), qMax(0, height));
    // Only an aligned control's size moves its aligned siblings.
    if (m_align != alNone)
        AlignLayout::realignParentOf(this);
}

void TControl::SetVisible(bool visible)
{
    widget()->setVisible(visible);
    // Aligned controls flow around aligned siblings only: a plain control's coming and going
    // moves none of them.
    if (m_align != alNone)
        AlignLayout::realignParentOf(this);
}

void TControl::SetHint(const QString &hint)
{
    // An unchanged hint does not even work out its tool tip again.
    if (hint == m_hint)
        return;
    m_hint = hint;
    updateToolTip();
}

void TControl::SetShowHint(bool show)
{
    m_showHint = show;
    updateToolTip();
}

QString TControl::toolTipText() const
{
    // The text before the first '|' is used: "Save|Saves the file" shows "Save", and a hint with
    // no bar shows whole.
    return m_hint.section(QLatin1Char('|'), 0, 0);
}

void TControl::updateToolTip()
{
    // Every tool tip set sends the widget an event: an unchanged one is not set again.
    const QString text = toolTipText();
    if (text != widget()->toolTip())
        widget()->setToolTip(text);
}

void TControl::SetColor(TColor color)
{
    m_color = color;
    // colorRole picks the role: Window by default, Base for a combo box. A system colour is turned
    // into its fixed RGB here, when the colour is set.
    QPalette palette = widget()->palette();
    palette.setColor(colorRole(), colors::toQColor(color));
    widget()->setPalette(palette);
    // Only the Window role on a widget with a parent fills its own background; a top-level window
    // does not.
    widget()->setAutoFillBackground(colorRole() == QPalette::Window && widget()->parentWidget());
}

TFont *TControl::Font() const
{
    // The font wrapper is made on first request and bound to this widget.
    if (!m_font)
        m_font = std::make_unique<TFont>(const_cast<QWidget *>(widget()));
    return m_font.get();
}

void TControl::SetParentFont(bool parentFont)
{
    // Setting the current font explicitly sets WA_SetFont, which ParentFont reads as false.
    if (parentFont)
        widget()->setFont(QFont());
    else
        widget()->setFont(widget()->font());
}

void TControl::SetCursor(int cursor)
{
    m_cursor = cursor;
    // Unsetting the cursor lets the parent's cursor show through.
    if (cursor == cursors::crDefault)
        widget()->unsetCursor();
    else
        widget()->setCursor(cursors::toShape(cursor));
}

void TControl::SetAlign(int align)
{
    m_align = align;
    // Realigns even when the new value is alNone, so aligned siblings close the gap.
    AlignLayout::realignParentOf(this);
}

TControl *TControl::Parent() const
{
    QWidget *parent = widget()->parentWidget();
    // When the parent widget is not itself a control, the nearest ancestor control is returned.
    return parent ? of(parent) : nullptr;
}

void TControl::SetParent(TControl *parent)
{
    if (parent)
        parent->insertControl(this);
    else
        widget()->setParent(nullptr);
    // The count includes this control when it is windowed. With three siblings keyed 0, 1 and 2,
    // the new one gets 4 and sorts last. A control without a parent gets -1.
    m_tabOrder = parent ? tabOrderCount(parent->widget()) : -1;
    if (m_align != alNone)
        AlignLayout::realignParentOf(this);
}

QVector<TControl *> TControl::controls() const
{
    QVector<TControl *> result;
    // The order follows the widget's Qt child order.
    for (QObject *child : widget()->children())
        if (auto *control = dynamic_cast<TControl *>(child))
            result << control;
    return result;
}

int TControl::ControlCount() const { return int(controls().size()); }

TControl *TControl::Controls(int index) const
{
    // Each call rebuilds the whole child list.
    const auto list = controls();
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

TForm *TControl::ParentForm() const
{
    for (const QWidget *w = widget(); w; w = w->parentWidget())
        if (auto *form = dynamic_cast<TForm *>(const_cast<QWidget *>(w)))
            return form;
    return nullptr;
}

bool TControl::CanFocus() const
{
    const QWidget *w = widget();
    // isVisible is true only when the widget and all its ancestors are shown.
    return IsWindowed() && w->isVisible() && w->isEnabled();
}

bool TControl::DialogKey(int, bool) { return false; }

void TControl::insertControl(TControl *child)
{
    // Controls are visible unless hidden on purpose, as in a resource with Visible = False.
    QWidget *w = child->widget();
    // Qt sets WA_WState_ExplicitShowHide on an explicit hide(). A reparented widget stays hidden
    // until shown, so every other child is shown here.
    const bool hiddenOnPurpose = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
    w->setParent(widget());
    if (!hiddenOnPurpose)
        w->show();
}

// A click-focus widget in the active window that still lacks focus when the press reaches it had
// its focus move refused.
bool TControl::pressCancelled(const QWidget *widget)
{
    // In an inactive window the press activates it first; nothing was cancelled.
    return (widget->focusPolicy() & Qt::ClickFocus) && widget->isActiveWindow() && !widget->hasFocus();
}

bool TControl::Focused() const
{
    const TForm *form = ParentForm();
    // Reads the form's ActiveControl rather than Qt's focus widget.
    return form && form->ActiveControl() == this;
}

void TControl::SetFocus()
{
    // A non-windowed control ignores the call.
    if (IsWindowed())
        widget()->setFocus(Qt::OtherFocusReason);
}


QVector<TControl *> TControl::tabOrderList(const QWidget *parent)
{
    QVector<TControl *> list;
    for (QObject *child : parent->children())
        if (TControl *control = tabOrderMember(child))
            list << control;
    std::stable_sort(list.begin(), list.end(), [](const TControl *a, const TControl *b) {
        // Unset keys (-1) sort last, and the stable sort keeps Qt child order among equal keys.
        // For example, keys 2, -1, 0 sort as 0, 2, -1.
        const auto key = [](const TControl *c) { return c->m_tabOrder < 0 ? INT_MAX : c->m_tabOrder; };
        return key(a) < key(b);
    });
    return list;
}

int TControl::TabOrder() const
{
    const QWidget *parent = widget()->parentWidget();
    // Reports the position in the sorted list, not the stored key: siblings keyed 3 and 7 report 0
    // and 1.
    return parent && IsWindowed() ? int(tabOrderList(parent).indexOf(const_cast<TControl *>(this))) : -1;
}

void TControl::SetTabOrder(int order)
{
    const QWidget *parent = widget()->parentWidget();
    if (!parent || !IsWindowed())
        return;
    // While loading, siblings named later may not exist yet: keep the number as the sort key.
    if (isLoading()) {
        // A negative number read while loading is stored as 0.
        m_tabOrder = qMax(0, order);
        return;
    }
    QVector<TControl *> list = tabOrderList(parent);
    list.removeOne(this);
    // The position is bounded to the list: order 10 among three other siblings inserts at 3.
    // Renumbering then makes every key equal its position.
    list.insert(qBound(0, order, int(list.size())), this);
    for (int i = 0; i < list.size(); ++i)
        list[i]->m_tabOrder = i;
}

} // namespace ravlinc
