/*
 * Marks a component as loading for the scope's lifetime; only the outermost scope, or one adopting
 * a marked construction, clears the flag and calls Loaded() on everything it owns.
 */
#include "platform/widgets/LoadingScope.h"

#include "platform/widgets/Component.h"

#include <utility>

namespace ravlinc {

namespace {

bool constructionMarked = false;

void tellLoaded(TComponent &component)
{
    for (TComponent *owned : component.components())
        tellLoaded(*owned);
    component.Loaded();
}

} // namespace

LoadingScope::LoadingScope(TComponent &component, Kind kind)
    : m_component(component), m_outer(kind == Adopt || !component.isLoading())
{
    m_component.setLoading(true);
}

void LoadingScope::markNextConstruction()
{
    constructionMarked = true;
}

bool LoadingScope::takeConstructionMark()
{
    return std::exchange(constructionMarked, false);
}

LoadingScope::~LoadingScope()
{
    if (!m_outer)
        return;
    m_component.setLoading(false);
    // Owned components hear Loaded() before their owner, depth first.
    tellLoaded(m_component);
}

} // namespace ravlinc
