#pragma once
// While a component is being built (its form resource read, or its construction in code), it and
// everything it owns do not react to their own property changes. At the end each is told Loaded().

namespace ravlinc {

class TComponent;

class LoadingScope {
public:
    // Adopt: the component was constructed loading (see markNextConstruction) and this scope ends it.
    enum Kind { Nested, Adopt };
    explicit LoadingScope(TComponent &component, Kind kind = Nested);
    ~LoadingScope();
    LoadingScope(const LoadingScope &) = delete;
    LoadingScope &operator=(const LoadingScope &) = delete;

    // The next component constructed starts loading, so that a window's construction in code
    // already runs loading; only that one component takes the mark.
    static void markNextConstruction();
    static bool takeConstructionMark();

private:
    TComponent &m_component;
    bool m_outer;
};

} // namespace ravlinc
