/*
 * Queues a window's conversion in a fixed order: list styles for every owned component, then the
 * window's hints, then the three plug-in screen fonts, then each component's text steps.
 */
#include "FormConversion.h"

#include "ClassTextParts.h"
#include "ConversionPass.h"
#include "PublishedTextSteps.h"
#include "ScreenFonts.h"

#include "platform/widgets/Component.h"

namespace ravlinc {

void QueueFormConversion(ConversionPass &pass, bool includeGrids)
{
    TComponent &window = *pass.window();
    // This loop runs over all components before any text step is queued, so every style change
    // runs before every text change.
    for (TComponent *component : window.components())
        QueueListStyleSteps(pass, *component);
    QueueWindowHints(pass, window);
    for (ScreenFont which : {ScreenFont::Icon, ScreenFont::Hint, ScreenFont::Menu})
        pass.font(&PluginScreenFont(which));
    for (TComponent *component : window.components()) {
        QueuePublishedTextSteps(pass, *component);
        // A mode that only sets fonts skips the class-specific text parts.
        if (pass.convertsTexts())
            QueueClassTextPart(pass, *component, includeGrids);
    }
}

} // namespace ravlinc
