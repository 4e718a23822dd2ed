/*
 * Holds the fixed table of numbered button pictures and answers lookups into it. Each entry pairs
 * a number with a name, one of the ink colours above, and a last number that is 1 for every entry
 * except entry 4, which has 2. find searches the table for a number, and highestNumber answers the
 * largest number present. keyColour and disabledInk answer fixed colours. The table is constant
 * and built at compile time, so the functions share no changing state and can be called in any
 * order. The entries run from 1 to 96 without gaps, which is what GetMaxBmpID promises its
 * callers.
 */
#include "GlyphCatalogue.h"

#include <algorithm>
#include <iterator>

namespace glyfra {

namespace {

// Tango's dark shades: dark enough on a light button, one ink per kind of action.
constexpr QRgb Ink = 0xff2e3436;     // general
constexpr QRgb Blue = 0xff204a87;    // look up, find, open
constexpr QRgb Red = 0xffa40000;     // delete, clear, stop
constexpr QRgb Green = 0xff4e9a06;   // dates and times, add
constexpr QRgb Brown = 0xff8f5902;   // files and documents
constexpr QRgb Plum = 0xff5c3566;    // people and mail
constexpr QRgb Orange = 0xffce5c00;  // warnings, marks

// The numbers the condition windows use: 4 delete all, 8 look up, 9 pick a date,
// 28-31 first/previous/next/last, 39 open, 47 erase one, 61 look up a supplier,
// 81 look up a document, 85 save.
const GlyphEntry Entries[] = {
    {1, "document-new", Brown, 1},
    {2, "document-open-recent", Brown, 1},
    {3, "edit-copy", Ink, 1},
    {4, "user-trash", Red, 2},
    {5, "edit-cut", Ink, 1},
    {6, "edit-paste", Ink, 1},
    {7, "edit-undo", Ink, 1},
    {8, "edit-find", Blue, 1},
    {9, "x-office-calendar", Green, 1},
    {10, "edit-redo", Ink, 1},
    {11, "list-add", Green, 1},
    {12, "list-remove", Red, 1},
    {13, "list-remove-all", Red, 1},
    {14, "edit-select-all", Ink, 1},
    {15, "document-edit", Brown, 1},
    {16, "document-properties", Brown, 1},
    {17, "document-print", Ink, 1},
    {18, "document-print-preview", Ink, 1},
    {19, "document-page-setup", Ink, 1},
    {20, "document-send", Plum, 1},
    {21, "go-up", Blue, 1},
    {22, "go-down", Blue, 1},
    {23, "go-top", Blue, 1},
    {24, "go-bottom", Blue, 1},
    {25, "go-home", Blue, 1},
    {26, "go-jump", Blue, 1},
    {27, "view-refresh", Green, 1},
    {28, "go-first", Blue, 1},
    {29, "go-previous", Blue, 1},
    {30, "go-next", Blue, 1},
    {31, "go-last", Blue, 1},
    {32, "view-sort-ascending", Ink, 1},
    {33, "view-sort-descending", Ink, 1},
    {34, "view-list", Ink, 1},
    {35, "view-grid", Ink, 1},
    {36, "view-app-grid", Ink, 1},
    {37, "zoom-in", Ink, 1},
    {38, "zoom-out", Ink, 1},
    {39, "document-open", Blue, 1},
    {40, "folder-new", Brown, 1},
    {41, "folder", Brown, 1},
    {42, "user-home", Ink, 1},
    {43, "network-server", Ink, 1},
    {44, "network-workgroup", Ink, 1},
    {45, "computer", Ink, 1},
    {46, "printer", Ink, 1},
    {47, "edit-clear", Red, 1},
    {48, "edit-delete", Red, 1},
    {49, "process-stop", Red, 1},
    {50, "dialog-error", Red, 1},
    {51, "dialog-warning", Orange, 1},
    {52, "dialog-information", Blue, 1},
    {53, "dialog-question", Blue, 1},
    {54, "help-about", Blue, 1},
    {55, "help-browser", Blue, 1},
    {56, "system-search", Blue, 1},
    {57, "system-run", Ink, 1},
    {58, "system-log-out", Ink, 1},
    {59, "system-lock-screen", Ink, 1},
    {60, "avatar-default", Plum, 1},
    {61, "x-office-address-book", Blue, 1},
    {62, "system-users", Plum, 1},
    {63, "contact-new", Plum, 1},
    {64, "mail-message-new", Plum, 1},
    {65, "mail-send", Plum, 1},
    {66, "mail-reply-sender", Plum, 1},
    {67, "mail-forward", Plum, 1},
    {68, "mail-attachment", Plum, 1},
    {69, "appointment-new", Green, 1},
    {70, "alarm", Green, 1},
    {71, "preferences-system-time", Green, 1},
    {72, "x-office-spreadsheet", Brown, 1},
    {73, "x-office-presentation", Brown, 1},
    {74, "x-office-drawing", Brown, 1},
    {75, "text-x-generic", Brown, 1},
    {76, "package-x-generic", Brown, 1},
    {77, "image-x-generic", Brown, 1},
    {78, "document-save", Ink, 1},
    {79, "drive-harddisk", Ink, 1},
    {80, "accessories-calculator", Ink, 1},
    {81, "x-office-document", Blue, 1},
    {82, "format-text-bold", Ink, 1},
    {83, "format-text-italic", Ink, 1},
    {84, "format-text-underline", Ink, 1},
    {85, "media-floppy", Blue, 1},
    {86, "document-save-as", Blue, 1},
    {87, "document-revert", Ink, 1},
    {88, "bookmark-new", Orange, 1},
    {89, "starred", Orange, 1},
    {90, "insert-link", Ink, 1},
    {91, "insert-image", Ink, 1},
    {92, "tools-check-spelling", Ink, 1},
    {93, "object-select", Green, 1},
    {94, "view-more", Ink, 1},
    {95, "media-playback-start", Green, 1},
    {96, "media-playback-stop", Red, 1},
};

} // namespace

const GlyphEntry *GlyphCatalogue::find(int number)
{
    // A linear search over the 96 entries; the first entry with the number wins.
    const auto found = std::find_if(std::begin(Entries), std::end(Entries),
                                    [number](const GlyphEntry &entry) { return entry.number == number; });
    // Unknown numbers, such as 0 or 97, give nullptr, which LoadBmp turns into a zero-sized
    // answer.
    return found == std::end(Entries) ? nullptr : found;
}

int GlyphCatalogue::highestNumber()
{
    // The largest number is taken rather than the last entry's, so the order of the table does not
    // matter. The table is never empty, so the iterator can be dereferenced; for this table the
    // result is 96.
    return std::max_element(std::begin(Entries), std::end(Entries),
                            [](const GlyphEntry &a, const GlyphEntry &b) { return a.number < b.number; })
        ->number;
}

// Close to a light button face, so that the soft edges of a glyph blend in.
QRgb GlyphCatalogue::keyColour()
{
    // The same value on every call; pixels of this colour in a rendered picture stand for
    // transparent.
    return 0xfff0f0f0;
}

QRgb GlyphCatalogue::disabledInk()
{
    // A fixed colour, the same on every call.
    return 0xff8c8c8c;
}

} // namespace glyfra
