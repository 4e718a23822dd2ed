/*
 * Converts a packet to and from its nested-list Variant form. toVariant always builds lists from
 * 0, while fromVariant indexes each list from its own lower bound, so lists with any low are read.
 */
#include "DataPacket.h"

namespace ravlinc::wire {

Variant DataPacket::toVariant() const
{
    QVector<Variant> fieldList;
    for (const PacketField &f : fields)
        fieldList.append(Variant::list({f.name, f.type}));
    QVector<Variant> rowList;
    for (const QVector<Variant> &row : rows)
        rowList.append(Variant::list(row));
    return Variant::list({Variant::list(fieldList), Variant::list(rowList)});
}

DataPacket DataPacket::fromVariant(const Variant &value)
{
    DataPacket packet;
    const Variant &fieldList = value.at(value.low());
    const Variant &rowList = value.at(value.low() + 1);
    for (const Variant &f : fieldList.items())
        packet.fields.append({f.at(f.low()).toString(), f.at(f.low() + 1).toString()});
    for (const Variant &row : rowList.items()) {
        // A row with fewer or more values than there are fields is refused rather than padded or
        // cut.
        if (row.count() != packet.fields.size())
            throw VariantError("a row does not have one value per field");
        packet.rows.append(row.items());
    }
    return packet;
}

} // namespace ravlinc::wire
