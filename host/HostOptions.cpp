/*
 * Turns ravlinc-host's arguments into HostOptions. Each row of kOptions becomes a
 * QCommandLineOption. Parsing stops with message set on a parse error, a help request or a stray
 * positional argument. The edition is checked against kEditions before the other values are
 * copied. A missing option leaves its string empty or its flag false, except edition and params,
 * which take defaults.
 */
#include "host/HostOptions.h"

#include <QCommandLineParser>

namespace ravlinc::host {

namespace {

struct OptionSpec {
    const char *name;
    const char *valueName;  // nullptr for a switch
    const char *description;
};

// A row with a valueName takes a value; a null valueName makes a switch, as for dump, demo and
// setup.
const OptionSpec kOptions[] = {
    {"plugin", "PATH", "The plug-in module to load (default: the edition's module of this build)."},
    {"edition", "E", "The edition whose module of this build is loaded: 9.0 (default), 7.0 or 7.2."},
    {"params", "USER,COMPANY,DB,HWND,EXTRA",
     "The parameter array handed to Open (default DS,DEMO,DEMO,0,); fewer fields give a shorter array."},
    {"script", "FILE", "A JSON list of steps to act on the active window."},
    {"dump", nullptr, "Print the window's components as JSON once it is shown."},
    {"screenshot", "FILE", "Save a picture of the window once it is shown."},
    {"log", "FILE", "Write notifications, host-service calls and message dialogs as JSON lines."},
    {"demo", nullptr, "Run on the demo installation of this build, creating it when missing."},
    {"setup", nullptr, "Only set up the demo installation, print its folder and exit."},
};

const QStringList kEditions = {QStringLiteral("9.0"), QStringLiteral("7.0"), QStringLiteral("7.2")};

QString help(const QCommandLineParser &parser)
{
    // Any <executable_name> placeholder in the parser's text becomes the fixed program name. The
    // appended text documents the result line, the exit codes and the script step forms.
    return parser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String("ravlinc-host")) + QStringLiteral(
        "\nThe last line of standard output is one JSON object: Open, ExitCode, ExitData, Notifications,\n"
        "ClosedBy. Exit codes: 0 the session ran, 1 a script check or wait failed, 2 usage error,\n"
        "3 the plug-in could not be loaded. Without a display the window is shown offscreen; without\n"
        "a script a screenshot is saved there and the host closes the window.\n"
        "Script steps: {\"focus\": NAME}, {\"type\": TEXT, \"into\": NAME}, {\"key\": \"F2\"}, {\"click\": NAME},\n"
        "{\"choose\": NAME, \"index\": N | \"text\": TEXT}, {\"answer\": \"Yes\"}, {\"check\": NAME, \"property\": P,\n"
        "\"equals\": VALUE}, {\"wait\": \"close\", \"timeout\": MS}, {\"wait\": MS}, {\"dump\": FILE}, {\"screenshot\": FILE}.\n"
        "NAME may be owner.child (sp02.edBegin).\n");
}

} // namespace

QStringList HostOptions::defaultParams()
{
    // Five fields with an empty last one, matching the documented default DS,DEMO,DEMO,0, with its
    // trailing comma.
    return {QStringLiteral("DS"), QStringLiteral("DEMO"), QStringLiteral("DEMO"), QStringLiteral("0"), QString()};
}

std::optional<HostOptions> HostOptions::parse(const QStringList &arguments, QString *message, bool *help)
{
    // parse is used rather than process, so errors and help come back to the caller instead of
    // ending the process.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A desktop host for RAVLINC plug-ins: loads one, opens its window "
                                                    "and drives it through the controller protocol."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    for (const OptionSpec &spec : kOptions) {
        parser.addOption(spec.valueName ? QCommandLineOption(QString::fromLatin1(spec.name),
                                                             QString::fromLatin1(spec.description),
                                                             QString::fromLatin1(spec.valueName))
                                        : QCommandLineOption(QString::fromLatin1(spec.name),
                                                             QString::fromLatin1(spec.description)));
    }
    *help = false;
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return std::nullopt;
    }
    // help is set only on this path. message then holds help text rather than an error, while the
    // result is still empty; the qualified call avoids the bool parameter of the same name.
    if (parser.isSet(helpOption)) {
        *help = true;
        *message = ::ravlinc::host::help(parser);
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *message = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    HostOptions options;
    options.plugin = parser.value(QStringLiteral("plugin"));
    if (parser.isSet(QStringLiteral("edition")))
        options.edition = parser.value(QStringLiteral("edition"));
    // Checked even when edition is not given, which passes because the default 9.0 is listed. The
    // comparison is exact, so 9 is refused.
    if (!kEditions.contains(options.edition)) {
        *message = QStringLiteral("unknown edition: %1 (9.0, 7.0 or 7.2)").arg(options.edition);
        return std::nullopt;
    }
    // split keeps empty fields, so a,,b gives three fields and a trailing comma adds an empty last
    // one; the array length follows the comma count. An empty value gives one empty field.
    options.params = parser.isSet(QStringLiteral("params")) ? parser.value(QStringLiteral("params")).split(QLatin1Char(','))
                                                            : defaultParams();
    options.script = parser.value(QStringLiteral("script"));
    options.dump = parser.isSet(QStringLiteral("dump"));
    options.screenshot = parser.value(QStringLiteral("screenshot"));
    options.log = parser.value(QStringLiteral("log"));
    options.setupOnly = parser.isSet(QStringLiteral("setup"));
    // setup implies demo, so exec prepares the installation before printing its folder and
    // returning.
    options.demo = parser.isSet(QStringLiteral("demo")) || options.setupOnly;
    return options;
}

} // namespace ravlinc::host
