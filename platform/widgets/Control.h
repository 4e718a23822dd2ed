#pragma once
// A control: a component with a widget. Geometry, visibility, hints, colour, font, alignment in
// its parent, and the focus facts the form relies on (windowed or not, tab order, tab stop).

#include "platform/widgets/Colors.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"

#include <QPalette>
#include <QWidget>

#include <memory>

namespace ravlinc {

class TForm;

// Published enumerations: their keys are the value names resources and language files use.
namespace ControlTypes {
Q_NAMESPACE

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

} // namespace ControlTypes
using namespace ControlTypes;

class TControl : public TComponent {
    RAVLINC_CLASS
public:
    explicit TControl(TComponent *owner);
    ~TControl() override;

    virtual QWidget *widget() = 0;
    const QWidget *widget() const { return const_cast<TControl *>(this)->widget(); }
    QObject *object() override { return widget(); }

    // The ancestors that the concrete classes publish under.
    static const ClassInfo &winControlInfo();
    static const ClassInfo &customControlInfo();
    static const ClassInfo &graphicControlInfo();
    static const ClassInfo &buttonControlInfo();
    // TCustomEdit by name only, for edits that are not one-line edits (memos, spin edits).
    static const ClassInfo &editAncestorInfo();
    // Properties that only some classes publish.
    static PropertyInfo colorProperty();
    static PropertyInfo fontProperty();
    static PropertyInfo parentFontProperty();
    // The control that owns a widget (the widget itself or its nearest ancestor that is a control).
    static TControl *of(QWidget *widget);

    int Left() const { return widget()->x(); }
    void SetLeft(int left);
    int Top() const { return widget()->y(); }
    void SetTop(int top);
    int Width() const { return widget()->width(); }
    void SetWidth(int width);
    int Height() const { return widget()->height(); }
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return !widget()->isHidden(); }
    void SetVisible(bool visible);
    bool Enabled() const { return !widget()->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) { widget()->setEnabled(enabled); }
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);
    TColor Color() const { return m_color.value_or(defaultColor()); }
    void SetColor(TColor color);
    TFont *Font() const;
    bool ParentFont() const { return !widget()->testAttribute(Qt::WA_SetFont); }
    void SetParentFont(bool parentFont);
    int Align() const { return m_align; }
    void SetAlign(int align);
    int Cursor() const { return m_cursor; }
    void SetCursor(int cursor);

    TControl *Parent() const;
    void SetParent(TControl *parent);
    // Child controls in their order in the parent.
    int ControlCount() const;
    TControl *Controls(int index) const;
    QVector<TControl *> controls() const;
    TForm *ParentForm() const;

    // Labels, speed buttons and tool buttons are not windowed: they never take the focus.
    virtual bool IsWindowed() const { return true; }
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop) { m_tabStop = tabStop; }
    // Enter or Escape that the focused control did not take: a default or cancel button clicks.
    virtual bool DialogKey(int virtualKey, bool focused);
    // A focused control that handles Enter or Escape itself (a memo's new line).
    virtual bool TakesKey(int) const { return false; }
    // The controls the tab walk descends into, in tab order.
    virtual QVector<TControl *> tabChildren() const { return tabOrderList(widget()); }
    // A mouse press on a focusable control whose focus move an exit handler cancelled: the click
    // (or page change) it would cause must not happen.
    static bool pressCancelled(const QWidget *widget);
    // Windowed child controls of a parent in tab order.
    static QVector<TControl *> tabOrderList(const QWidget *parent);

protected:
    virtual TColor defaultColor() const { return colors::clBtnFace; }
    virtual QPalette::ColorRole colorRole() const { return QPalette::Window; }
    // Called by concrete classes once the widget exists: focus policy from IsWindowed/TabStop.
    void initControl(bool tabStop);
    // Places a child control inside this one (a page control makes a tab of a sheet).
    virtual void insertControl(TControl *child);
    // What shows on hover: the hint's short part ("short|long").
    virtual QString toolTipText() const;
    void updateToolTip();

private:

    QString m_hint;
    bool m_showHint = false;
    std::optional<TColor> m_color;
    mutable std::unique_ptr<TFont> m_font;
    int m_align = alNone;
    int m_cursor = 0;
    int m_tabOrder = -1;
    bool m_tabStop = true;
};

// Defines widget() for a class that is its own widget.
#define RAVLINC_WIDGET \
public:            \
    QWidget *widget() override { return this; }

} // namespace ravlinc
