// language-apply: a language file with 500 component elements (caption and hint each) read and
// applied to a window of 500 components, against setting captions and hints alike in code.
// Alternating rounds, medians of each side. Each side sets texts of its own, so that neither
// finds what the other left behind (a label's kept text measures): like a window opened again,
// each reuses only what its own earlier rounds kept.
#include "Benchmark.h"

#include "i18n/LangXqController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PropertyAccess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace ravlinc::bench {
namespace {

constexpr double Target = 2.0;
constexpr int Components = 500;
constexpr int Rounds = 7;

QString nameOf(int i)
{
    return QStringLiteral("ctl%1").arg(i);
}

// The texts of one side: `batch` tells the sides' texts apart.
QString captionOf(int i, int batch)
{
    return QStringLiteral("验收报表 %1-%2").arg(batch).arg(i);
}

QString hintOf(int i, int batch)
{
    return QStringLiteral("委外加工验收 %1-%2").arg(batch).arg(i);
}

// Half labels, half buttons, with designed texts the file replaces.
std::unique_ptr<TForm> makeWindow()
{
    auto window = std::make_unique<TForm>();
    for (int i = 0; i < Components; ++i) {
        TControl *control = i % 2 ? static_cast<TControl *>(new TButton(window.get()))
                                  : static_cast<TControl *>(new TLabel(window.get()));
        control->SetName(nameOf(i));
        control->SetParent(window.get());
        SetStrPropByName(control, QStringLiteral("Caption"), QStringLiteral("designed"));
    }
    return window;
}

QByteArray languageFile(int batch)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TfrmBench>\r\n";
    for (int i = 0; i < Components; ++i)
        xml += QStringLiteral("  <%1 Caption=\"%2\" Hint=\"%3\"/>\r\n")
                   .arg(nameOf(i), captionOf(i, batch), hintOf(i, batch))
                   .toUtf8();
    return xml + "</TfrmBench>\r\n";
}

bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

qint64 applyFile(TForm &window, const QString &fileName)
{
    TXqLangController controller;
    QElapsedTimer timer;
    timer.start();
    controller.SetFileName(fileName);
    controller.SetActive(true);
    controller.Reader()->ReadComponent(&window);
    return timer.nsecsElapsed();
}

// The controls and texts at hand, as a window's own code has them: no lookup by name.
qint64 applyInCode(TForm &window, int batch)
{
    QStringList captions, hints;
    for (int i = 0; i < Components; ++i) {
        captions << captionOf(i, batch);
        hints << hintOf(i, batch);
    }
    QVector<TLabel *> labels;
    QVector<TButton *> buttons;
    for (TComponent *component : window.components()) {
        if (auto *label = dynamic_cast<TLabel *>(component))
            labels << label;
        else
            buttons << dynamic_cast<TButton *>(component);
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Components; ++i) {
        if (i % 2) {
            buttons[i / 2]->SetCaption(captions[i]);
            buttons[i / 2]->SetHint(hints[i]);
        } else {
            labels[i / 2]->SetCaption(captions[i]);
            labels[i / 2]->SetHint(hints[i]);
        }
    }
    return timer.nsecsElapsed();
}

bool applied(TForm &window, int batch)
{
    for (int i = 0; i < Components; ++i) {
        TComponent *control = window.FindComponent(nameOf(i));
        if (GetStrPropByName(control, QStringLiteral("Caption")) != captionOf(i, batch)
            || GetStrPropByName(control, QStringLiteral("Hint")) != hintOf(i, batch))
            return false;
    }
    return true;
}

BenchResult run()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("TfrmBench.Lng"));
    constexpr int fileBatch = 1;
    constexpr int codeBatch = 2;
    if (!writeFile(fileName, languageFile(fileBatch)))
        return {0, Target, false, QStringLiteral("cannot write %1").arg(fileName)};
    QList<double> fileTimes, codeTimes;
    for (int round = 0; round < Rounds; ++round) {
        const auto byFile = makeWindow();
        const auto byCode = makeWindow();
        fileTimes << double(applyFile(*byFile, fileName));
        codeTimes << double(applyInCode(*byCode, codeBatch));
        if (!applied(*byFile, fileBatch) || !applied(*byCode, codeBatch))
            return {0, Target, false, QStringLiteral("round %1 did not set every caption and hint").arg(round + 1)};
    }
    const double byFile = medianOf(fileTimes);
    const double inCode = medianOf(codeTimes);
    return {byFile / inCode, Target, true,
            QStringLiteral("language file %1 us, in code %2 us (median of %3)")
                .arg(qint64(byFile / 1000)).arg(qint64(inCode / 1000)).arg(Rounds)};
}

const BenchmarkRegistration registration{
    {QStringLiteral("language-apply"),
     QStringLiteral("a language file of 500 elements applied to a window, against setting the texts in code"), run}};

} // namespace
} // namespace ravlinc::bench
