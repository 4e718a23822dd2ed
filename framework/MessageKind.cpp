/*
 * Maps a message type letter to a dialog type and button set through a fixed six-row table scanned
 * in order.
 */
#include "framework/MessageKind.h"

#include <array>

namespace ravlinc {

namespace {

struct KindRow {
    const char16_t *type;
    TMsgDlgType dialogType;
    TMsgDlgButtons buttons;
};

const std::array<KindRow, 6> &kindTable()
{
    static const std::array<KindRow, 6> table{{
        {u"C", mtWarning, {mbOK, mbCancel}},
        {u"D", mtWarning, {mbYes, mbNo, mbCancel}},
        {u"E", mtError, {mbOK}},
        {u"I", mtInformation, {mbOK}},
        {u"Q", mtConfirmation, {mbOK, mbCancel}},
        {u"W", mtWarning, {mbOK, mbCancel}},
    }};
    return table;
}

} // namespace

MessageKind MessageKind::of(const QString &type)
{
    for (const KindRow &row : kindTable())
        if (type == row.type)
            return {row.dialogType, row.buttons};
    return {mtCustom, {mbOK}};
}

} // namespace ravlinc
