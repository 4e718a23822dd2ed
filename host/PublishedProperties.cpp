/*
 * Reads a control's published properties from outside through a table that maps each property name
 * to an ordered list of readers. A reader answers only for the classes it knows, and the first
 * reader that answers gives the value. of() runs the whole table and keeps every property that
 * answers. value() looks up one name without regard to case. text() turns a value into the string
 * that script checks compare.
 */
#include "host/PublishedProperties.h"

#include "host/WidgetLocator.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>

namespace ravlinc::host {

namespace {

using Reader = std::function<std::optional<QJsonValue>(const QObject *)>;

// A reader for objects of class W only.
template <class W, class Read>
Reader readerOf(Read read)
{
    // For any other class the cast fails and nullopt lets the next reader try.
    return [read](const QObject *object) -> std::optional<QJsonValue> {
        if (const auto *widget = qobject_cast<const W *>(object))
            return QJsonValue(read(widget));
        return std::nullopt;
    };
}

QJsonArray comboItems(const QComboBox *combo)
{
    QJsonArray items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// A property the window declares to its host as a Qt property (JobRecord, ExitCode, the message
// log): read by name, so the host needs none of the window's classes.
Reader windowProperty(const char *name)
{
    return [name](const QObject *object) -> std::optional<QJsonValue> {
        const auto *widget = qobject_cast<const QWidget *>(object);
        // Only top-level widgets answer, and only for properties declared on their meta-object;
        // indexOfProperty does not see dynamic properties.
        if (!widget || !widget->isWindow() || object->metaObject()->indexOfProperty(name) < 0)
            return std::nullopt;
        return object->property(name).toJsonValue();
    };
}

// A page's caption is its tab's text.
std::optional<QJsonValue> pageCaption(const QObject *object)
{
    const auto *page = qobject_cast<const QWidget *>(object);
    int index = -1;
    // Answers only when the locator names a tab widget holding the page, with index set to the
    // page's tab.
    const QTabWidget *tabs = page ? WidgetLocator::tabWidgetOfPage(page, &index) : nullptr;
    return tabs ? std::optional<QJsonValue>(tabs->tabText(index)) : std::nullopt;
}

QJsonArray listItems(const QListWidget *list)
{
    QJsonArray items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

struct PropertyReaders {
    const char *name;
    QVector<Reader> readers;  // the first that applies answers
};

const QVector<PropertyReaders> &propertyTable()
{
    // Reader order decides overlaps. A group box that is also a tab page gives its title, not the
    // tab text. A window that is no button, label or group box gives its window title. A combo box
    // answers Text with its current text, and Enabled and Visible cover every widget before the
    // QAction readers.
    static const QVector<PropertyReaders> table{
        {"Caption",
         {readerOf<QAbstractButton>([](auto *w) { return w->text(); }),
          readerOf<QLabel>([](auto *w) { return w->text(); }),
          readerOf<QGroupBox>([](auto *w) { return w->title(); }),
          readerOf<QAction>([](auto *w) { return w->text(); }),
          pageCaption,
          [](const QObject *o) -> std::optional<QJsonValue> {
              // This is the last Caption reader, so it serves only windows the readers before it
              // did not claim.
              const auto *w = qobject_cast<const QWidget *>(o);
              return w && w->isWindow() ? std::optional<QJsonValue>(w->windowTitle()) : std::nullopt;
          }}},
        {"Text",
         {readerOf<QLineEdit>([](auto *w) { return w->text(); }),
          readerOf<QComboBox>([](auto *w) { return w->currentText(); }),
          readerOf<QAbstractSpinBox>([](auto *w) { return w->text(); }),
          readerOf<QPlainTextEdit>([](auto *w) { return w->toPlainText(); }),
          readerOf<QTextEdit>([](auto *w) { return w->toPlainText(); })}},
        {"Checked",
         {[](const QObject *o) -> std::optional<QJsonValue> {
              // A button that cannot be checked has no Checked property at all, rather than false.
              const auto *b = qobject_cast<const QAbstractButton *>(o);
              return b && b->isCheckable() ? std::optional<QJsonValue>(b->isChecked()) : std::nullopt;
          },
          readerOf<QAction>([](auto *w) { return w->isChecked(); })}},
        {"ItemIndex",
         {readerOf<QComboBox>([](auto *w) { return w->currentIndex(); }),
          readerOf<QListWidget>([](auto *w) { return w->currentRow(); })}},
        {"Items",
         {readerOf<QComboBox>([](auto *w) { return comboItems(w); }),
          readerOf<QListWidget>([](auto *w) { return listItems(w); })}},
        {"ActivePageIndex", {readerOf<QTabWidget>([](auto *w) { return w->currentIndex(); })}},
        {"Enabled",
         {readerOf<QWidget>([](auto *w) { return w->isEnabled(); }),
          readerOf<QAction>([](auto *w) { return w->isEnabled(); })}},
        {"Visible",
         {readerOf<QWidget>([](auto *w) { return w->isVisible(); }),
          readerOf<QAction>([](auto *w) { return w->isVisible(); })}},
        {"JobRecord", {windowProperty("JobRecord")}},
        {"ExitCode", {windowProperty("ExitCode")}},
        {"MessageCodes", {windowProperty("MessageCodes")}},
        {"MessageTexts", {windowProperty("MessageTexts")}},
    };
    return table;
}

// nullopt means the control does not have the property.
std::optional<QJsonValue> read(const PropertyReaders &property, const QObject *object)
{
    for (const Reader &reader : property.readers)
        if (std::optional<QJsonValue> value = reader(object))
            return value;
    return std::nullopt;
}

} // namespace

// For example, a line edit that is neither a window nor a tab page yields only Text, Enabled and
// Visible.
QJsonObject PublishedProperties::of(const QObject *object)
{
    QJsonObject properties;
    for (const PropertyReaders &property : propertyTable())
        if (std::optional<QJsonValue> value = read(property, object))
            properties.insert(QLatin1String(property.name), *value);
    return properties;
}

// For example, "checked" finds Checked. An unknown name and a property the control lacks both
// answer nullopt.
std::optional<QJsonValue> PublishedProperties::value(const QObject *object, const QString &name)
{
    for (const PropertyReaders &property : propertyTable())
        if (name.compare(QLatin1String(property.name), Qt::CaseInsensitive) == 0)
            return read(property, object);
    return std::nullopt;
}

QString PublishedProperties::text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        // For example, true becomes "True", 3.0 becomes "3", and 0.5 becomes "0.5"; up to 15
        // significant digits are kept.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return value.toString();
    default:
        // Null, arrays and objects are serialized compactly. QJsonDocument holds only an array or
        // an object, so the value is wrapped in a one-element array and the brackets are cut off:
        // [1,2] becomes "[[1,2]]" and then "[1,2]", and null becomes "null".
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
}

} // namespace ravlinc::host
