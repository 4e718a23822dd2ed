#pragma once
// Values made once per process and kept by what they are made from: windows show the same
// pictures and captions each time they open. Past a bound the store starts again, so that a
// program that makes ever new ones does not grow without end. For one thread (the GUI's).

#include <QHash>

namespace ravlinc {

template <class Key, class Value>
class KeptValues {
public:
    explicit KeptValues(qsizetype mostKept) : m_mostKept(mostKept) {}

    template <class Make>
    Value get(const Key &key, Make make)
    {
        if (const auto found = m_kept.constFind(key); found != m_kept.constEnd())
            return *found;
        if (m_kept.size() >= m_mostKept)
            m_kept.clear();
        return *m_kept.insert(key, make());
    }

private:
    const qsizetype m_mostKept;
    QHash<Key, Value> m_kept;
};

} // namespace ravlinc
