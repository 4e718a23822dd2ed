#pragma once
// The base window's localised resource texts: each key with the default used when the language
// file has none. Editions without language files use fixed texts instead.

#include <QString>

namespace ravlinc {

class TXQForm;

enum class BaseGeneText {
    Option,          // section label of the condition texts
    OptionInf,       // section label of the condition values
    EnvSetting,      // section label of the job header
    ExeVer,          // stand-alone note in the caption
    DatePramError,   // a date check given a control it cannot read
    YMPramError,     // a year-month check given a control it cannot read
    BBM,             // a panel lookup asked for a control outside a selection panel
    ProjectName,     // scheme list columns
    CreateTime,
    DeleteProj,      // scheme delete confirmation
    ProjNameEmpty,   // scheme rename errors
    ProjNameError,
    ProjNameExist,
    FailedRename,
};

class BaseGeneTexts {
public:
    // The key in the language file ("sOption").
    static QString key(BaseGeneText text);
    static QString defaultText(BaseGeneText text);
    // The window's text for the key: from its language files, else the default converted for
    // the interface; the fixed text where the edition has no language files.
    static QString of(const TXQForm &window, BaseGeneText text);
};

} // namespace ravlinc
