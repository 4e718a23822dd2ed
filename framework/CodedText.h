#pragma once
// A message reference as the windows pass it around: "E;000013;argument" is type, number and
// arguments. A number above 0 is shown; 0, a negative number or a non-number is only recorded.

#include <QString>
#include <QStringList>

namespace ravlinc {

struct CodedText {
    static constexpr int MaxArguments = 10;

    QString type;
    QString number;  // as the catalogue is asked for it: a record-only "-000004" loses its sign
    bool show = false;
    QStringList arguments;  // at least one (possibly empty), at most MaxArguments

    static CodedText parse(const QString &reference);
};

} // namespace ravlinc
