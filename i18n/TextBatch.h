#pragma once
// The texts of one window, converted with one call of the translator: joined with a separator
// that no conversion touches, converted, and split back. Where that cannot be done faithfully (a
// text holds the separator, the pieces do not come back), each text is converted on its own.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace ravlinc {

class TextBatch {
public:
    using Convert = std::function<QString(const QString &)>;

    // The handle by which result() answers for this text; a text added before keeps its handle.
    int add(const QString &text);
    int size() const { return int(m_texts.size()); }

    // Converts every text added so far.
    void convert(const Convert &convert);
    // The converted text; the text as added before convert().
    QString result(int handle) const;

private:
    bool convertJoined(const Convert &convert);

    QStringList m_texts;
    QStringList m_results;
    // A text a window repeats (a hint that is also its caption) is converted once.
    QHash<QString, int> m_handles;
};

} // namespace ravlinc
