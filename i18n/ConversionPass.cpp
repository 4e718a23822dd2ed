/*
 * Collects a window's texts into one batch, converts the batch in a single call in run, then
 * applies the queued actions in the order they were added. text and lines register strings and
 * queue a setter that runs only when the result differs; font and then queue plain actions.
 */
#include "ConversionPass.h"

#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Strings.h"

#include <algorithm>

namespace ravlinc {

ConversionPass::ConversionPass(TComponent *window, Convert convert, FontPolicy fontPolicy)
    : m_window(window), m_convert(std::move(convert)), m_fontPolicy(std::move(fontPolicy))
{
}

bool ConversionPass::ownedByWindow(const TComponent *component) const
{
    return component && component->Owner() == m_window;
}

void ConversionPass::text(const QString &text, std::function<void(const QString &)> apply)
{
    if (!m_convert || text.isEmpty())
        return;
    // The handle is only read inside the queued action, after run has converted the batch.
    const int handle = m_batch.add(text);
    // Setting a text costs a control its layout: texts the conversion leaves are not set again.
    then([this, handle, text, apply = std::move(apply)] {
        if (const QString converted = m_batch.result(handle); converted != text)
            apply(converted);
    });
}

void ConversionPass::lines(const QStringList &lines, std::function<void(const QStringList &)> apply)
{
    // An empty list, or one holding nothing but empty strings, queues nothing.
    if (!m_convert || std::all_of(lines.begin(), lines.end(), [](const QString &l) { return l.isEmpty(); }))
        return;
    QList<int> handles;
    for (const QString &line : lines)
        handles << m_batch.add(line);
    then([this, handles, lines, apply = std::move(apply)] {
        QStringList converted;
        for (int handle : handles)
            converted << m_batch.result(handle);
        if (converted != lines)
            apply(converted);
    });
}

void ConversionPass::strings(TStrings *strings)
{
    if (strings)
        lines(strings->list(), [strings](const QStringList &converted) { strings->setList(converted); });
}

void ConversionPass::font(TFont *font)
{
    if (font && m_fontPolicy)
        then([this, font] { m_fontPolicy(*font); });
}

void ConversionPass::then(std::function<void()> action)
{
    m_actions.push_back(std::move(action));
}

void ConversionPass::run()
{
    if (m_convert)
        m_batch.convert(m_convert);
    for (const auto &action : m_actions)
        action();
    // Cleared so that a second run applies nothing twice.
    m_actions.clear();
}

} // namespace ravlinc
