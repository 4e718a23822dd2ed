#pragma once
// A control's font as the original publishes it: Name, Size in points, Height in pixels at
// 96 dpi (negative: character height), Charset, Color and Style.

#include "platform/widgets/Colors.h"
#include "platform/widgets/Persistent.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace FontTypes {
Q_NAMESPACE

// Style is a set: style n is bit n.
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
Q_ENUM_NS(TFontStyle)

} // namespace FontTypes
using namespace FontTypes;

class TFont : public TPersistent {
    RAVLINC_CLASS
public:
    static constexpr int Dpi = 96;

    // Bound to a widget: reads and writes the widget's font; unbound: keeps its own.
    explicit TFont(QWidget *widget = nullptr) : m_widget(widget) {}

    QString Name() const { return font().family(); }
    void SetName(const QString &name);
    int Size() const;
    void SetSize(int points);
    int Height() const;
    void SetHeight(int pixels);
    int Charset() const { return m_charset; }
    void SetCharset(int charset) { m_charset = charset; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    int Style() const;
    void SetStyle(int style);

    void Assign(const TFont &other);
    QFont font() const;

private:
    void setFont(const QFont &font);

    QPointer<QWidget> m_widget;
    QFont m_own;
    int m_charset = 1;  // DEFAULT_CHARSET
    TColor m_color = colors::clWindowText;
};

} // namespace ravlinc
