#include "JobRecords.h"

namespace ravlinc::testing {

namespace {

Variant baseOne(const QVector<Variant> &items)
{
    Variant a = Variant::array(1, int(items.size()));
    for (int i = 0; i < items.size(); ++i)
        a.item(i + 1) = items[i];
    return a;
}

} // namespace

Variant jobRecord(const QString &user, const Variant &notification, const QString &tag)
{
    const Variant header = baseOne({"RAVLIN", 14, 1, "DEMO", user, "demo", Variant::dateTime(46000.5), "RAVLINS.Class1", "R",
                                    0, Variant::dateTime(46000.5), notification, 1, ".pdf"});
    const Variant texts = baseOne({Variant::list({QStringLiteral("供应商"), "sp01"})});
    const Variant values = baseOne({Variant::list({4, tag, QStringLiteral("Z")})});
    return Variant::list({header, texts, values});
}

Variant periodicJobRecord()
{
    Variant record = jobRecord();
    Variant header = record.at(0);
    header.item(9) = "r";
    header.item(10) = 2;
    record.redim(4);
    record.item(0) = header;
    record.item(3) = Variant::list({"D", 1, "20261212", "08:30"});
    record.item(4) = Variant::list({QStringLiteral("edPrintDate\x03" "D\x03" "0")});
    return record;
}

} // namespace ravlinc::testing
