#include "platform/widgets/Hotkey.h"

#include <QRegularExpression>

namespace ravlinc {

QString Hotkey::stripped(const QString &caption)
{
    // A hotkey in brackets after the text, as Chinese captions give it, goes with its brackets.
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&)]\\)"));
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    QString text = caption;
    return text.remove(bracketed).replace(mark, QStringLiteral("\\1"));
}

} // namespace ravlinc
