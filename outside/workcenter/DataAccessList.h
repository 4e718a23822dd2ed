#pragma once
// The user's data-access list as the windows pass it: a kind, then a counted list, every
// piece followed by 0x03 ("SUPPLIER\x03" "2\x03" "S0001\x03" "S0002\x03"). An empty list, or
// one of no keys, restricts nothing.

#include <QSet>
#include <QString>

namespace ravlinc::workcenter {

class DataAccessList {
public:
    DataAccessList() = default;
    explicit DataAccessList(const QString &text);

    bool restricts() const { return !m_keys.isEmpty(); }
    // Keys compare without regard to case.
    bool allows(const QString &key) const;

private:
    QSet<QString> m_keys;
};

} // namespace ravlinc::workcenter
