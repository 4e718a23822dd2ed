// ravlinc-gallery: one window with every condition control in its main states. With --screenshot
// or --dump it writes the window as a PNG image or its components as JSON and exits; otherwise it
// shows the window. Without a display it draws offscreen.
#include "GalleryDump.h"
#include "GalleryWindow.h"

#include "support/Edition.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QPixmap>

#include <cstdio>

using namespace ravlinc;

namespace {

void useOffscreenWithoutDisplay()
{
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void complain(const QString &text)
{
    std::fprintf(stderr, "ravlinc-gallery: %s\n", qPrintable(text));
}

bool saveScreenshot(QWidget &window, const QString &path)
{
    if (window.grab().save(path, "PNG"))
        return true;
    complain(QStringLiteral("cannot write the screenshot to %1").arg(path));
    return false;
}

bool saveDump(TComponent &window, const QString &path)
{
    QFile file(path);
    const QByteArray json = QJsonDocument(GalleryDump::toJson(window)).toJson(QJsonDocument::Indented);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(json) == json.size())
        return true;
    complain(QStringLiteral("cannot write the dump to %1: %2").arg(path, file.errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every condition control in its main states."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window as a PNG image to FILE and exit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption dump(QStringLiteral("dump"),
                                  QStringLiteral("Write every component as JSON to FILE and exit."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption editionName(QStringLiteral("edition"),
                                         QStringLiteral("Show the controls of edition NAME: 9.0, 7.0 or 7.2."),
                                         QStringLiteral("NAME"), QStringLiteral("9.0"));
    parser.addOptions({screenshot, dump, editionName});
    parser.process(app);

    const Edition *chosen = Edition::byName(parser.value(editionName));
    if (!chosen) {
        complain(QStringLiteral("unknown edition %1 (9.0, 7.0 or 7.2)").arg(parser.value(editionName)));
        return 2;
    }
    setEdition(*chosen);

    QVector<ResourceProblem> problems;
    TfrmGallery *gallery = TfrmGallery::create(problems);
    for (const ResourceProblem &problem : problems)
        complain(QStringLiteral("line %1: %2").arg(problem.line).arg(problem.message));
    gallery->Show();
    QApplication::processEvents();

    if (!parser.isSet(screenshot) && !parser.isSet(dump))
        return app.exec();
    bool written = true;
    if (parser.isSet(screenshot))
        written = saveScreenshot(*gallery, parser.value(screenshot)) && written;
    if (parser.isSet(dump))
        written = saveDump(*gallery, parser.value(dump)) && written;
    gallery->Free();
    return written ? 0 : 1;
}
