#pragma once
// The process-wide edition for the life of a scope: the edition before it comes back at the
// end, whether the test passes, fails an assertion or throws.

#include "support/Edition.h"

namespace ravlinc::test {

class EditionScope {
public:
    explicit EditionScope(const Edition &chosen) : m_previous(edition()) { setEdition(chosen); }
    ~EditionScope() { setEdition(m_previous); }
    EditionScope(const EditionScope &) = delete;
    EditionScope &operator=(const EditionScope &) = delete;

    // Another edition within the same scope; the one before the scope still comes back.
    void use(const Edition &chosen) { setEdition(chosen); }

private:
    Edition m_previous;
};

} // namespace ravlinc::test
