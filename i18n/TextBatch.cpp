#include "TextBatch.h"

namespace ravlinc {

namespace {

// A control character both byte forms hold as itself and no dictionary contains, so that no
// phrase is matched across two texts.
constexpr QChar kSeparator(0x1F);

} // namespace

int TextBatch::add(const QString &text)
{
    if (const auto known = m_handles.constFind(text); known != m_handles.cend())
        return *known;
    const int handle = int(m_texts.size());
    m_texts << text;
    m_results << text;
    m_handles.insert(text, handle);
    return handle;
}

void TextBatch::convert(const Convert &convert)
{
    if (m_texts.isEmpty() || convertJoined(convert))
        return;
    for (qsizetype i = 0; i < m_texts.size(); ++i)
        m_results[i] = m_texts[i].isEmpty() ? m_texts[i] : convert(m_texts[i]);
}

bool TextBatch::convertJoined(const Convert &convert)
{
    for (const QString &text : std::as_const(m_texts))
        if (text.contains(kSeparator))
            return false;
    const QStringList pieces = convert(m_texts.join(kSeparator)).split(kSeparator);
    if (pieces.size() != m_texts.size())
        return false;
    m_results = pieces;
    return true;
}

QString TextBatch::result(int handle) const
{
    return handle >= 0 && handle < m_results.size() ? m_results[handle] : QString();
}

} // namespace ravlinc
