/*
 * Builds a help topic from characters at fixed positions of a program code. The 4th character
 * picks the prefix and where the kind letter sits. The kind letter picks the digit; with no known
 * kind there is no topic.
 */
#include "framework/HelpTopic.h"

namespace ravlinc {

namespace {

// By the code's 4th character: the topic's prefix and where the program kind letter is.
struct TopicPrefix {
    QChar fourth;
    char prefix;
    int kindPosition;  // 0-based
};

constexpr int kFourth = 3;
constexpr int kFifth = 4;
const TopicPrefix kPrefixes[] = {{QLatin1Char('A'), '6', kFifth}, {QLatin1Char('M'), '8', kFifth}};
const TopicPrefix kOtherPrefix{QChar(), '1', kFourth};

struct KindDigit {
    QChar kind;
    char digit;
};

const KindDigit kKinds[] = {{QLatin1Char('B'), '3'}, {QLatin1Char('R'), '2'}};

QChar charAt(const QString &text, int position)
{
    // A code too short reads a null character, which matches no table row.
    return position < text.size() ? text.at(position).toUpper() : QChar();
}

} // namespace

QString HelpTopic::of(const QString &programCode)
{
    const QChar fourth = charAt(programCode, kFourth);
    TopicPrefix prefix = kOtherPrefix;
    for (const TopicPrefix &candidate : kPrefixes)
        if (candidate.fourth == fourth)
            prefix = candidate;
    const QChar kind = charAt(programCode, prefix.kindPosition);
    for (const KindDigit &entry : kKinds)
        if (entry.kind == kind)
            return QString(QLatin1Char(prefix.prefix)) + QLatin1Char(entry.digit) + programCode.right(2)
                   + QStringLiteral("0000");
    return {};
}

} // namespace ravlinc
