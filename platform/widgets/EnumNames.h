#pragma once
// The value names of an enumeration declared with Q_ENUM or Q_ENUM_NS, by ordinal: the names that
// form resources, language files and stored schemes read and write. The keys are the published
// names, so the C++ enumeration is the one list of them.

#include <QMetaEnum>
#include <QStringList>

namespace ravlinc {

// The names of the values 0 to `last` of an enumeration whose values count up from 0.
QStringList ordinalNames(const QMetaEnum &meta, int last);

template <class E>
QStringList enumNames()
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return ordinalNames(meta, meta.keyCount() - 1);
}

// A subrange: the values up to `last` (a check box's Alignment stops at taRightJustify).
template <class E>
QStringList enumNames(E last)
{
    return ordinalNames(QMetaEnum::fromType<E>(), int(last));
}

} // namespace ravlinc
