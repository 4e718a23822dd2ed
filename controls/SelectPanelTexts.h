#pragma once
// The selection panel's default texts: caption of the style check box, the label words and
// the children's hints, in the edition's characters.

#include <QStringList>

namespace ravlinc {

struct SelectPanelTexts {
    QString hintWord;
    QString beginWord;
    QString finalWord;
    QStringList childHints;  // check box, begin edit and button, end edit and button, list and its three buttons

    static const SelectPanelTexts &current();
};

} // namespace ravlinc
