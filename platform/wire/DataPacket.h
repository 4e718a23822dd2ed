#pragma once
// A provider's rows as they travel to a client data set: field definitions and rows.
// As a Variant: [[[name, type], ...], [[value, ...], ...]], both lists from 0.

#include <ravlinc/Variant.h>

#include <QString>
#include <QVector>

namespace ravlinc::wire {

struct PacketField {
    QString name;
    QString type;  // "string", "memo", "integer", "float", "boolean", "datetime"
    bool operator==(const PacketField &) const = default;
};

struct DataPacket {
    QVector<PacketField> fields;
    QVector<QVector<Variant>> rows;

    Variant toVariant() const;
    // Raises VariantError when the value does not have the packet's layout.
    static DataPacket fromVariant(const Variant &value);
};

} // namespace ravlinc::wire
