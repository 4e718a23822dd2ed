#pragma once
// When two neighbouring list rows count as the same row, by the panel's duplicate check:
// never (cd_None), by exact caption (cd_CheckCase) or by caption in upper case
// (cd_CaseInsensitive).

#include "SelectPanelTypes.h"

#include <QString>

namespace ravlinc {

class DuplicateRule {
public:
    explicit DuplicateRule(TCheckDuplicate mode = cd_None) : m_mode(mode) {}

    TCheckDuplicate mode() const { return m_mode; }
    bool isActive() const { return m_mode != cd_None; }
    bool sameCaption(const QString &a, const QString &b) const;

private:
    TCheckDuplicate m_mode;
};

} // namespace ravlinc
