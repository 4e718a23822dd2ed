// language-apply: a language file with 500 component elements (caption and hint each) read and
// applied to a window of 500 components, against setting the same captions and hints in code.
#include "Benchmark.h"

#include "i18n/LangXqController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PropertyAccess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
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

QString captionOf(int i)
{
    return QStringLiteral("验收报表 %1").arg(i);
}

QString hintOf(int i)
{
    return QStringLiteral("委外加工验收 %1").arg(i);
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

QByteArray languageFile()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TfrmBench>\r\n";
    for (int i = 0; i < Components; ++i)
        xml += QStringLiteral("  <%1 Caption=\"%2\" Hint=\"%3\"/>\r\n").arg(nameOf(i), captionOf(i), hintOf(i)).toUtf8();
    return xml + "</TfrmBench>\r\n";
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
qint64 applyInCode(TForm &window)
{
    QStringList captions, hints;
    for (int i = 0; i < Components; ++i) {
        captions << captionOf(i);
        hints << hintOf(i);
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

bool applied(TForm &window)
{
    for (int i = 0; i < Components; ++i) {
        TComponent *control = window.FindComponent(nameOf(i));
        if (GetStrPropByName(control, QStringLiteral("Caption")) != captionOf(i)
            || GetStrPropByName(control, QStringLiteral("Hint")) != hintOf(i))
            return false;
    }
    return true;
}

BenchResult run()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("TfrmBench.Lng"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(languageFile()) < 0)
        return {0, Target, false, QStringLiteral("cannot write %1").arg(fileName)};
    file.close();
    qint64 bestFile = std::numeric_limits<qint64>::max();
    qint64 bestCode = std::numeric_limits<qint64>::max();
    bool valid = true;
    for (int round = 0; round < Rounds; ++round) {
        const auto byFile = makeWindow();
        const auto byCode = makeWindow();
        bestFile = std::min(bestFile, applyFile(*byFile, fileName));
        bestCode = std::min(bestCode, applyInCode(*byCode));
        valid = valid && applied(*byFile) && applied(*byCode);
    }
    return {double(bestFile) / double(bestCode), Target, valid,
            QStringLiteral("language file %1 us, in code %2 us (best of %3)")
                .arg(bestFile / 1000).arg(bestCode / 1000).arg(Rounds)};
}

const BenchmarkRegistration registration{
    {QStringLiteral("language-apply"),
     QStringLiteral("a language file of 500 elements applied to a window, against setting the texts in code"), run}};

} // namespace
} // namespace ravlinc::bench
