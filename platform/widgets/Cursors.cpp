/*
 * Maps the numeric cursor codes to their names and to Qt cursor shapes through one lookup table,
 * and provides an object whose lifetime sets and restores an application-wide wait cursor.
 * fromName and toName back the IntegerIdents used when a cursor is assigned as text, while toShape
 * picks the shape to show.
 */
#include "platform/widgets/Cursors.h"

#include <QGuiApplication>

#include <array>

namespace ravlinc {

namespace cursors {

namespace {

// One table row: the published name, its numeric code and the Qt shape shown for it.
struct NamedCursor {
    const char *name;
    TCursor value;
    Qt::CursorShape shape;
};

// Several codes share a shape (crHourGlass and crSQLWait both show Qt::WaitCursor), so a shape
// cannot be mapped back to a code; only names and codes pair one to one.
constexpr std::array<NamedCursor, 22> table{{
    {"crDefault", 0, Qt::ArrowCursor},       {"crNone", -1, Qt::BlankCursor},
    {"crArrow", -2, Qt::ArrowCursor},        {"crCross", -3, Qt::CrossCursor},
    {"crIBeam", -4, Qt::IBeamCursor},        {"crSizeNESW", -6, Qt::SizeBDiagCursor},
    {"crSizeNS", -7, Qt::SizeVerCursor},     {"crSizeNWSE", -8, Qt::SizeFDiagCursor},
    {"crSizeWE", -9, Qt::SizeHorCursor},     {"crUpArrow", -10, Qt::UpArrowCursor},
    {"crHourGlass", -11, Qt::WaitCursor},    {"crDrag", -12, Qt::DragMoveCursor},
    {"crNoDrop", -13, Qt::ForbiddenCursor},  {"crHSplit", -14, Qt::SplitHCursor},
    {"crVSplit", -15, Qt::SplitVCursor},     {"crMultiDrag", -16, Qt::DragCopyCursor},
    {"crSQLWait", -17, Qt::WaitCursor},      {"crNo", -18, Qt::ForbiddenCursor},
    {"crAppStart", -19, Qt::BusyCursor},     {"crHelp", -20, Qt::WhatsThisCursor},
    {"crHandPoint", -21, Qt::PointingHandCursor}, {"crSizeAll", -22, Qt::SizeAllCursor},
}};

// Names match without regard to case, so "CRHOURGLASS" yields -11; an unknown name yields nothing
// rather than a default.
std::optional<qint64> fromName(const QString &name)
{
    for (const NamedCursor &c : table)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value;
    return std::nullopt;
}

// A code absent from the table, such as any positive number, gives an empty string.
QString toName(qint64 value)
{
    for (const NamedCursor &c : table)
        if (c.value == value)
            return QLatin1String(c.name);
    return {};
}

} // namespace

Qt::CursorShape toShape(TCursor cursor)
{
    for (const NamedCursor &c : table)
        if (c.value == cursor)
            return c.shape;
    // Unknown codes fall back to the arrow, the same shape crDefault shows.
    return Qt::ArrowCursor;
}

const IntegerIdents idents{fromName, toName};

} // namespace cursors

HourglassCursor::HourglassCursor()
{
    // Each construction pushes onto Qt's override-cursor stack and each destruction pops one
    // entry, so nested instances unwind in reverse order.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ravlinc
