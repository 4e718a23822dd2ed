#include "platform/widgets/LoadingScope.h"

#include "platform/widgets/Component.h"

namespace ravlinc {

namespace {

void tellLoaded(TComponent &component)
{
    for (TComponent *owned : component.components())
        tellLoaded(*owned);
    component.Loaded();
}

} // namespace

LoadingScope::LoadingScope(TComponent &component) : m_component(component), m_outer(!component.isLoading())
{
    m_component.setLoading(true);
}

LoadingScope::~LoadingScope()
{
    if (!m_outer)
        return;
    m_component.setLoading(false);
    tellLoaded(m_component);
}

} // namespace ravlinc
