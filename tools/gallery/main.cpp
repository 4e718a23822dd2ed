// ravlinc-gallery: one window with every condition control in its main states. With --screenshot
// or --dump it writes the window as a PNG image or its components as JSON and exits; otherwise it
// shows the window. Without a display it draws offscreen.
#include "GalleryDump.h"
#include "GalleryWindow.h"

#include "platform/system/CommandTable.h"
#include "platform/system/OffscreenWithoutDisplay.h"
#include "support/Edition.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QPixmap>


using namespace ravlinc;

namespace {

// Program name that prefixes every failure message.
const QString kProgram = QStringLiteral("ravlinc-gallery");

// Reports the message but discards failCommand's result; each caller decides the exit status
// itself.
void complain(const QString &text)
{
    failCommand(kProgram, 1, text);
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
    // A short write counts as a failure just as a failed open does.
    const QByteArray json = QJsonDocument(GalleryDump::toJson(window)).toJson(QJsonDocument::Indented);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(json) == json.size())
        return true;
    complain(QStringLiteral("cannot write the dump to %1: %2").arg(path, file.errorString()));
    return false;
}

int showGallery(const CommandArguments &given)
{
    // Without --edition the 9.0 controls are shown. An unknown name is a usage error raised before
    // any window is built.
    const QString editionName = given.option(QStringLiteral("--edition"), QStringLiteral("9.0"));
    const Edition *chosen = Edition::byName(editionName);
    if (!chosen)
        return failCommand(kProgram, CommandTable::kExitUsage,
                           QStringLiteral("unknown edition %1 (9.0, 7.0 or 7.2)").arg(editionName));
    // Must come before TfrmGallery::create, because addEditionControls reads edition() to choose
    // its resources.
    setEdition(*chosen);

    QVector<ResourceProblem> problems;
    TfrmGallery *gallery = TfrmGallery::create(problems);
    // Resource problems are reported, but the window is still shown and the exit status does not
    // change.
    for (const ResourceProblem &problem : problems)
        complain(QStringLiteral("line %1: %2").arg(problem.line).arg(problem.message));
    gallery->Show();
    // Lets the shown window handle its pending events before it is grabbed or dumped.
    QApplication::processEvents();

    const QString screenshot = given.option(QStringLiteral("--screenshot"));
    const QString dump = given.option(QStringLiteral("--dump"));
    if (screenshot.isEmpty() && dump.isEmpty())
        return QApplication::exec();
    bool written = true;
    if (!screenshot.isEmpty())
        written = saveScreenshot(*gallery, screenshot) && written;
    if (!dump.isEmpty())
        written = saveDump(*gallery, dump) && written;
    gallery->Free();
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before QApplication is constructed, because Qt chooses its platform during
    // construction.
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    const CommandTable table(
        kProgram, QStringLiteral("Shows every condition control in its main states."),
        {{{}, {}, QStringLiteral("Shows every condition control in its main states."), 0, 0,
          {{QStringLiteral("screenshot"), QStringLiteral("FILE"), QStringLiteral("save the window as a PNG image to FILE and exit")},
           {QStringLiteral("dump"), QStringLiteral("FILE"), QStringLiteral("write every component as JSON to FILE and exit")},
           {QStringLiteral("edition"), QStringLiteral("NAME"), QStringLiteral("show the controls of edition NAME: 9.0 (default), 7.0 or 7.2")}},
          false, {}, &showGallery}});
    // The first argument is the program itself, not an option.
    return table.run(app.arguments().mid(1));
}
