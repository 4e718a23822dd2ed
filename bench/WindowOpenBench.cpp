// window-open: the acceptance report window of the 9.0 module, from the controller's Open until
// it is shown with its texts converted and its language applied, on the demo installation (host
// services and application server in this process), against building and showing a plain Qt
// dialog with the same number and kinds of widgets. Alternating rounds, medians of each side.
#include "Benchmark.h"

#include "host/DemoInstallation.h"
#include "host/HostOptions.h"
#include "host/PluginSession.h"
#include "platform/system/ClassRegistry.h"
#include "platform/system/Library.h"

#include <ravlinc/Controller.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

namespace ravlinc::bench {
namespace {

constexpr double Target = 2.0;
constexpr int Rounds = 9;

// The plain Qt class standing in for a window's widget: the first of the table it inherits.
struct StandIn {
    const char *qtClass;
    std::function<QWidget *()> make;
};

template <class W>
StandIn standIn(const char *qtClass)
{
    return {qtClass, [] { return new W; }};
}

const QVector<StandIn> &standIns()
{
    static const QVector<StandIn> table{
        standIn<QTabWidget>("QTabWidget"),   standIn<QComboBox>("QComboBox"),
        standIn<QLineEdit>("QLineEdit"),     standIn<QPushButton>("QPushButton"),
        standIn<QToolButton>("QToolButton"), standIn<QCheckBox>("QCheckBox"),
        standIn<QLabel>("QLabel"),           standIn<QGroupBox>("QGroupBox"),
        standIn<QTreeView>("QTreeView"),     standIn<QListView>("QListView"),
        standIn<QListView>("QAbstractItemView"), standIn<QSplitter>("QSplitter"),
        standIn<QToolBar>("QToolBar"),       standIn<QStackedWidget>("QStackedWidget"),
        standIn<QWidget>("QWidget"),
    };
    return table;
}

// One named widget of the window: its stand-in, the widget it sits in, its place and text.
struct WidgetShape {
    const StandIn *standIn = nullptr;
    int parent = -1;  // index of the enclosing named widget; -1 the dialog
    QRect geometry;
    QString text;
    int shownPage = -1;  // a tab widget's page on show
};

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return QString();
}

const StandIn *standInFor(const QWidget *widget)
{
    for (const StandIn &entry : standIns())
        if (widget->inherits(entry.qtClass))
            return &entry;
    return nullptr;
}

// A stand-in of these classes makes no widgets of its own: whatever sits in the real one was
// made by the window (a list view's pages, say) and is built alike, named or not.
bool isContainer(const StandIn *standIn)
{
    const QByteArray qtClass(standIn->qtClass);
    return qtClass == "QWidget" || qtClass == "QStackedWidget";
}

bool counts(const QWidget *widget, int parent, const QVector<WidgetShape> &shapes)
{
    const QString name = widget->objectName();
    if (name.startsWith(QLatin1String("qt_")))
        return false;
    return !name.isEmpty() || parent < 0 || isContainer(shapes.at(parent).standIn);
}

void collectShapes(const QObject *object, int parent, QVector<WidgetShape> &shapes);
void collectPages(const QTabWidget *pages, int index, QVector<WidgetShape> &shapes);

void collectShape(const QWidget *widget, int parent, const QString &text, QVector<WidgetShape> &shapes)
{
    if (!counts(widget, parent, shapes))
        return collectShapes(widget, parent, shapes);
    shapes.append({standInFor(widget), parent, widget->geometry(), text});
    const int index = int(shapes.size()) - 1;
    if (const auto *pages = qobject_cast<const QTabWidget *>(widget))
        return collectPages(pages, index, shapes);
    collectShapes(widget, index, shapes);
}

// A tab widget's pages in their order, with their captions, and the one it shows; its tab bar
// and the bar's buttons are the stand-in's own.
void collectPages(const QTabWidget *pages, int index, QVector<WidgetShape> &shapes)
{
    shapes[index].shownPage = pages->currentIndex();
    for (int i = 0; i < pages->count(); ++i)
        collectShape(pages->widget(i), index, pages->tabText(i), shapes);
}

void collectShapes(const QObject *object, int parent, QVector<WidgetShape> &shapes)
{
    for (const QObject *child : object->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isWindow())
            collectShape(widget, parent, textOf(widget), shapes);
    }
}

void setText(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(text);
}

// The plain dialog: the same widgets, nested alike, pages as tabs.
qint64 showPlainDialog(const QVector<WidgetShape> &shapes, const QString &caption)
{
    QElapsedTimer timer;
    timer.start();
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(caption);
    QVector<QWidget *> made;
    for (const WidgetShape &shape : shapes) {
        QWidget *widget = shape.standIn->make();
        QWidget *parent = shape.parent < 0 ? dialog.get() : made.at(shape.parent);
        if (auto *pages = qobject_cast<QTabWidget *>(parent))
            pages->addTab(widget, shape.text);
        else if (auto *stack = qobject_cast<QStackedWidget *>(parent))
            stack->addWidget(widget);
        else
            widget->setParent(parent);
        widget->setGeometry(shape.geometry);
        setText(widget, shape.text);
        made << widget;
    }
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        if (shapes[i].shownPage >= 0)
            static_cast<QTabWidget *>(made[i])->setCurrentIndex(shapes[i].shownPage);
    }
    dialog->resize(563, 360);
    dialog->show();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();
    dialog.reset();
    QCoreApplication::processEvents();
    return elapsed;
}

class PluginBench {
public:
    bool prepare(QString *error)
    {
        const QString buildDir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
        const host::DemoInstallation installation(m_home.path(), buildDir);
        QStringList notes;
        if (!installation.prepare(&notes, error))
            return false;
        installation.activate();
        const QString module = buildDir + QStringLiteral("/editions/9.0/RAVLINC.so");
        if (!m_library->load(module)) {
            *error = QStringLiteral("cannot load %1: %2").arg(module, m_library->errorString());
            return false;
        }
        m_getController = m_library->resolveAs<GetControllerFunction>("GetController");
        m_host = Variant(CreateOleObject(QStringLiteral("VantorWorkCenter.Manager")));
        return m_getController != nullptr;
    }

    // Opens and shows the window; what else to do with it before it closes; the time taken.
    // `opened` tells whether Open succeeded and the window was shown.
    qint64 openWindow(const std::function<void(QWidget *)> &inspect, bool *opened)
    {
        std::unique_ptr<TDLLBaseController> controller(m_getController());
        controller->HostServices = m_host;
        QElapsedTimer timer;
        timer.start();
        *opened = controller->Open(host::PluginSession::parameterArray(host::HostOptions::defaultParams())) == 0;
        controller->SetVisible(-1);
        QCoreApplication::processEvents();
        const qint64 elapsed = timer.nsecsElapsed();
        QWidget *window = QWidget::find(WId(controller->GetHandle()));
        *opened = *opened && window && window->isVisible();
        if (window && inspect)
            inspect(window);
        controller->CloseWindow();
        controller.reset();
        QCoreApplication::processEvents();
        return elapsed;
    }

private:
    QTemporaryDir m_home;
    // Stays loaded until the process ends: Qt may still know the module's classes.
    Library *m_library = new Library;
    GetControllerFunction m_getController = nullptr;
    Variant m_host;
};

BenchResult run()
{
    PluginBench plugin;
    QString error;
    try {
        if (!plugin.prepare(&error))
            return {0, Target, false, error};
    } catch (const std::exception &raised) {
        return {0, Target, false, QStringLiteral("no host services: %1").arg(QString::fromUtf8(raised.what()))};
    }
    // The first opening parses the resources and opens the databases once; it shows the shape.
    QVector<WidgetShape> shapes;
    QString caption;
    bool opened = false;
    plugin.openWindow([&](QWidget *window) {
        collectShapes(window, -1, shapes);
        caption = window->windowTitle();
    }, &opened);
    if (!opened || shapes.isEmpty())
        return {0, Target, false, QStringLiteral("the acceptance window did not open")};
    QList<double> windowTimes, dialogTimes;
    for (int round = 0; round < Rounds; ++round) {
        windowTimes << double(plugin.openWindow({}, &opened));
        dialogTimes << double(showPlainDialog(shapes, caption));
        if (!opened)
            return {0, Target, false, QStringLiteral("the acceptance window did not open in round %1").arg(round + 1)};
    }
    const double window = medianOf(windowTimes);
    const double dialog = medianOf(dialogTimes);
    return {window / dialog, Target, true,
            QStringLiteral("acceptance window %1 us, plain dialog of %2 widgets %3 us (median of %4)")
                .arg(qint64(window / 1000)).arg(shapes.size()).arg(qint64(dialog / 1000)).arg(Rounds)};
}

const BenchmarkRegistration registration{
    {QStringLiteral("window-open"),
     QStringLiteral("the acceptance window from the controller's Open to shown, against a plain dialog alike"), run}};

} // namespace
} // namespace ravlinc::bench
