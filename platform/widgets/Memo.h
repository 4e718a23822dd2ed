#pragma once
// TMemo: a multi-line edit whose Lines are a string list; Enter makes a new line.

#include "platform/widgets/Control.h"
#include "platform/widgets/Strings.h"
#include "platform/widgets/VirtualKeys.h"

#include <QPlainTextEdit>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace MemoTypes {
Q_NAMESPACE

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

} // namespace MemoTypes
using namespace MemoTypes;

class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TMemo(TComponent *owner = nullptr);

    TStrings *Lines() const { return &m_lines; }
    QString Text() const { return toPlainText(); }
    void SetText(const QString &text) { setPlainText(text); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }
    int ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(int style);
    // The caret's line, from 0.
    int CaretLine() const { return textCursor().blockNumber(); }
    QString ImeName() const { return m_imeName; }
    void SetImeName(const QString &name) { m_imeName = name; }

    bool TakesKey(int virtualKey) const override { return virtualKey == VK_RETURN; }

protected:
    TColor defaultColor() const override { return colors::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }

private:
    mutable TStrings m_lines;
    int m_scrollBars = ssNone;
    QString m_imeName;
};

} // namespace ravlinc
