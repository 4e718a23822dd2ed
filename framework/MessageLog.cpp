/*
 * Collects a window's reference codes and its distinct texts in two strings, each entry ending in
 * "; "; addError records the fixed reference "E;-1" first, then its text.
 */
#include "framework/MessageLog.h"

namespace ravlinc {

namespace {
const QString entryEnd = QStringLiteral("; ");
}

void MessageLog::addReference(const QString &reference)
{
    m_codes += reference + entryEnd;
}

void MessageLog::addText(const QString &text)
{
    // contains() searches the whole joined string, so a text found inside an earlier entry, such
    // as "ab" after "cab", is not added.
    if (!m_texts.contains(text))
        m_texts += text + entryEnd;
}

void MessageLog::addError(const QString &text)
{
    addReference(QStringLiteral("E;-1"));
    addText(text);
}

void MessageLog::clear()
{
    m_codes.clear();
    m_texts.clear();
}

} // namespace ravlinc
