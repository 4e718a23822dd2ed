#pragma once
// While a component is being built (its form resource read, or its construction in code), it and
// everything it owns do not react to their own property changes. At the end each is told Loaded().

namespace ravlinc {

class TComponent;

class LoadingScope {
public:
    explicit LoadingScope(TComponent &component);
    ~LoadingScope();
    LoadingScope(const LoadingScope &) = delete;
    LoadingScope &operator=(const LoadingScope &) = delete;

private:
    TComponent &m_component;
    bool m_outer;
};

} // namespace ravlinc
