#pragma once
// The command line of ravlinc-host.

#include <QString>
#include <QStringList>

#include <optional>

namespace ravlinc::host {

struct HostOptions {
    QString plugin;       // empty: the edition's module of this build
    QString edition = QStringLiteral("9.0");  // 9.0, 7.0 or 7.2
    QStringList params;   // the fields of the parameter array, in order
    QString script;
    bool dump = false;
    QString screenshot;
    QString log;
    bool demo = false;
    bool setupOnly = false;  // set up the demo installation and stop

    // The parsed options, or nothing with the usage error (or the help text, with help set).
    static std::optional<HostOptions> parse(const QStringList &arguments, QString *message, bool *help);
    static QStringList defaultParams();
};

} // namespace ravlinc::host
