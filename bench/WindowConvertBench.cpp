// window-convert: all texts of a window of 500 components converted GB -> Big5 (interface mode 2)
// against the translator converting the same texts joined into one string. The window's texts
// must come out as each text converted on its own.
#include "Benchmark.h"

#include "i18n/CodeConverter.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <limits>

namespace ravlinc::bench {
namespace {

// The window must take at most twice as long as converting its texts joined into one string.
constexpr double Target = 2.0;
constexpr int Components = 500;
constexpr int Rounds = 9;

QStringList makeTexts(int count)
{
    // A fixed seed gives the same texts on every run; each text is one to four of these words
    // followed by the digit i % 10.
    static const char16_t *const words[] = {u"委外", u"验收", u"报表", u"开启", u"供应商", u"日期", u"状态",
                                            u"审核", u"条件", u"选择", u"区间", u"打印", u"后台", u"资料"};
    QRandomGenerator random(20261212);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        for (int w = 1 + random.bounded(4); w > 0; --w)
            text += QString::fromUtf16(words[random.bounded(int(std::size(words)))]);
        texts << text + QString::number(i % 10);
    }
    return texts;
}

// Labels, check boxes and combo boxes of four items, each with a hint: every text used once.
struct Window {
    TForm *form = new TForm;
    // The readers list each component's texts in the order `take` handed them out, so `texts()`
    // lines up index by index with `given`.
    QList<std::function<QStringList()>> readers;  // each component's texts, in the order given
    QStringList given;

    // Each combo box uses five texts (a hint and four items), and each check box or label uses
    // two. For 500 components that is 100 × 5 + 400 × 2 = 1300 texts, so the Components * 5 texts
    // passed in are more than enough.
    explicit Window(const QStringList &texts)
    {
        int next = 0;
        // Items in a braced list are evaluated left to right, so a combo's four items take
        // consecutive texts in order.
        const auto take = [&] { return texts.at(next++); };
        for (int i = 0; i < Components; ++i) {
            const QString hint = take();
            if (i % 5 == 0) {
                auto *combo = new TComboBox(form);
                combo->SetParent(form);
                combo->SetHint(hint);
                combo->Items()->setList({take(), take(), take(), take()});
                combo->SetItemIndex(1);
                readers << [combo] { return QStringList{combo->Hint()} + combo->Items()->list(); };
            } else if (i % 5 == 1) {
                auto *check = new TCheckBox(form);
                check->SetParent(form);
                check->SetHint(hint);
                check->SetCaption(take());
                readers << [check] { return QStringList{check->Hint(), check->Caption()}; };
            } else {
                auto *label = new TLabel(form);
                label->SetParent(form);
                label->SetHint(hint);
                label->SetCaption(take());
                readers << [label] { return QStringList{label->Hint(), label->Caption()}; };
            }
        }
        // Keeps only the texts actually used: the first 1300 of 2500.
        given = texts.mid(0, next);
    }
    // The components were created with the form as their owner and parent, so freeing the form
    // releases them as well.
    ~Window() { form->Free(); }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    QStringList texts() const
    {
        QStringList all;
        for (const auto &reader : readers)
            all += reader();
        return all;
    }
};

ConverterSetup gbToBig5()
{
    ConverterSetup setup;
    setup.profile = {QStringLiteral("936"), QStringLiteral("950"), QStringLiteral("936"), 2, 2};
    return setup;
}

BenchResult run()
{
    BenchResult result;
    result.target = Target;
    const QStringList texts = makeTexts(Components * 5);
    TCodeConverter converter(nullptr, gbToBig5());
    const TTranslator translator;
    qint64 windowBest = std::numeric_limits<qint64>::max();
    qint64 joinedBest = std::numeric_limits<qint64>::max();
    // Index of the first text whose conversion in the window differs from its own conversion; -1
    // while none does.
    int wrong = -1;
    qsizetype windowTexts = 0;
    // Each round builds a fresh window, because ConvertForm rewrites the texts in place and a
    // second pass would start from Big5.
    for (int round = 0; round < Rounds; ++round) {
        Window window(texts);
        // The newline join gives the translator the same texts in a single call; this is the
        // baseline being timed.
        const QString joined = window.given.join(QLatin1Char('\n'));
        QElapsedTimer timer;
        timer.start();
        const QString converted = translator.GBToBig5(joined);
        // Both sides keep their best round, which is the least disturbed by other work on the
        // machine.
        joinedBest = qMin(joinedBest, timer.nsecsElapsed());
        Q_UNUSED(converted);

        timer.restart();
        converter.ConvertForm(window.form, true);
        windowBest = qMin(windowBest, timer.nsecsElapsed());

        // Every round's window, each text converted on its own.
        const QStringList after = window.texts();
        windowTexts = after.size();
        // Once a difference is found, `wrong < 0` stops the check, and later rounds are not
        // checked. A window that returns fewer texts than it was given is reported at the first
        // missing index.
        for (qsizetype i = 0; i < window.given.size() && wrong < 0; ++i)
            if (i >= after.size() || after[i] != translator.GBToBig5(window.given[i]))
                wrong = int(i);
        // Handles the events left over from this round's window before the next round's timings.
        QCoreApplication::processEvents();
    }
    // The qMax guards against a zero-length joined timing, so the division never divides by zero.
    result.ratio = double(windowBest) / double(qMax<qint64>(joinedBest, 1));
    result.valid = wrong < 0;
    result.note = QStringLiteral("%1 components, %2 texts: window %3 us, joined texts %4 us%5")
                      .arg(Components)
                      .arg(windowTexts)
                      .arg(windowBest / 1000)
                      .arg(joinedBest / 1000)
                      .arg(wrong < 0 ? QString() : QStringLiteral("; text %1 differs from its own conversion").arg(wrong));
    return result;
}

const BenchmarkRegistration registration({QStringLiteral("window-convert"),
                                          QStringLiteral("Convert all texts of a 500-component window to Big5"), run});

} // namespace
} // namespace ravlinc::bench
