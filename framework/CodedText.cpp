/*
 * Splits a reference on semicolons into type, number and at most MaxArguments arguments. It then
 * marks the message shown only when the number parses above 0.
 */
#include "framework/CodedText.h"

#include "support/NumberText.h"

namespace ravlinc {

CodedText CodedText::parse(const QString &reference)
{
    QStringList fields = reference.split(u';');
    CodedText coded;
    coded.type = fields.value(0);
    coded.number = fields.value(1);
    coded.arguments = fields.mid(2, MaxArguments);
    if (coded.arguments.isEmpty())
        coded.arguments << QString();
    coded.show = parseInteger(coded.number).value_or(0) > 0;
    if (!coded.show)
        coded.number.remove(0, 1);
    return coded;
}

} // namespace ravlinc
