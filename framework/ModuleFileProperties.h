#pragma once
// What the file properties show of the plug-in's module: its name, folder, size and dates.
// The platform has no shell properties sheet, so the window shows this text in a message.

#include <QString>

namespace ravlinc {

class ModuleFileProperties {
public:
    // Lines "Name: value"; a file that does not exist says so.
    static QString describe(const QString &path);
};

} // namespace ravlinc
