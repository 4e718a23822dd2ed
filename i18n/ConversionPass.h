#pragma once
// One conversion of a window's texts. The steps first gather what they change: every text goes
// into one batch for the translator, every change (a text set back, a font, a style) is queued
// in the order of the steps. run() converts the batch and makes the changes in that order, so a
// step that reads a control's state (an item index) reads it as the earlier steps left it.

#include "TextBatch.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ravlinc {

class TComponent;
class TFont;
class TStrings;

class ConversionPass {
public:
    using Convert = TextBatch::Convert;
    using FontPolicy = std::function<void(TFont &)>;

    // `window` is the owner whose components the pass walks; `convert` is the text conversion
    // of the mode (nothing for a mode that only sets fonts); `fontPolicy` the mode's fonts.
    ConversionPass(TComponent *window, Convert convert, FontPolicy fontPolicy);

    TComponent *window() const { return m_window; }
    bool convertsTexts() const { return static_cast<bool>(m_convert); }
    // Components that belong to the window are converted by the general pass; the parts of a
    // control that belong to it (a menu's sub-items, a page control's sheets) only when they don't.
    bool ownedByWindow(const TComponent *component) const;

    // Queues `apply` with the converted `text`. Empty texts are applied as they are.
    void text(const QString &text, std::function<void(const QString &)> apply);
    // Every line converted; `apply` gets the lines back in their order.
    void lines(const QStringList &lines, std::function<void(const QStringList &)> apply);
    void strings(TStrings *strings);
    void font(TFont *font);
    // A change that runs after the changes queued before it.
    void then(std::function<void()> action);

    void run();

private:
    TComponent *m_window;
    Convert m_convert;
    FontPolicy m_fontPolicy;
    TextBatch m_batch;
    std::vector<std::function<void()>> m_actions;
};

} // namespace ravlinc
