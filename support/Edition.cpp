/*
 * Defines the three built-in editions and holds the module's current one. Each edition is a
 * function-local static built once, on its first call. 9.0 takes every default of Edition, while
 * 7.0 and 7.2 start from those defaults and change only the capabilities that differ. current()
 * keeps a mutable copy, starting as 9.0, which edition() reads and setEdition overwrites.
 */
#include "Edition.h"

namespace ravlinc {

const Edition &Edition::v90()
{
    static const Edition e{.name = QStringLiteral("9.0")};
    return e;
}

const Edition &Edition::v70()
{
    // The lambda runs once, at the first call; only the flags set here differ from the 9.0
    // defaults.
    static const Edition e = [] {
        Edition x;
        x.name = QStringLiteral("7.0");
        x.ymdRangeCheck = false;
        x.hasEveryHourCycle = false;
        x.clientExtraSections = false;
        x.serverControlAddresses = false;
        x.hasXqEditFamily = false;
        x.shellDisabledGlyphs = false;
        x.dataSetTextHooks = false;
        return x;
    }();
    return e;
}

const Edition &Edition::v72()
{
    static const Edition e = [] {
        Edition x;
        x.name = QStringLiteral("7.2");
        x.ymdRangeCheck = false;
        x.addYearClampsLeapDay = true;
        x.hourMinuteCycle = true;
        x.msgButtonCaptions = false;
        x.defaultCodePage = QStringLiteral("950");
        x.sysCodePageFallback437 = false;
        x.uiCodePageFollowsSystem = false;
        x.traditionalUIConvertModes = true;
        x.clientPdmKeys = true;
        x.serverControlAddresses = false;
        x.serverWideDBSettings = true;
        x.decodeLogsFailure = false;
        x.emptyPasswordMarker = true;
        x.hasGeneratorLog = false;
        x.openSetsModuleName = false;
        x.commandWrapsHostData = false;
        x.traditionalControlTexts = true;
        x.hasDBLabel = false;
        x.hasXqEditFamily = false;
        x.hasXQCheckBox = true;
        x.panelCheckBoxDrop = 3;
        x.panelWordsRelayout = false;
        x.traditionalFontPolicy = true;
        x.convertsButtonHint = false;
        x.hostTranslator = true;
        x.shellImeAndFontRules = false;
        x.shellDisabledGlyphs = false;
        x.shellLanguageFiles = false;
        x.localeDateSeparatorCodePage = QStringLiteral("936");
        x.standAloneHostConnects = true;
        x.requiredDatabaseVersion = QStringLiteral("7.2.0");
        x.closeDisconnectsServer = true;
        x.settingsFromVarManager = true;
        x.counterAndPhrasesByFlags = true;
        x.arrowPageKeys = true;
        x.f3Lookups = true;
        x.lastCallsInformation = true;
        x.pickerObjectsOfTheirOwn = true;
        return x;
    }();
    return e;
}

const Edition *Edition::byName(const QString &name)
{
    // Names are compared exactly, so "9" or " 9.0" give nullptr.
    for (const Edition *e : {&v90(), &v70(), &v72()})
        if (e->name == name)
            return e;
    return nullptr;
}

namespace {
Edition &current()
{
    // Copied from 9.0 on first use, so a module that never calls setEdition runs as 9.0.
    static Edition e = Edition::v90();
    return e;
}
} // namespace

const Edition &edition()
{
    return current();
}

void setEdition(const Edition &e)
{
    // Replaces every field at once. References obtained earlier from edition() point to this same
    // object and see the new values.
    current() = e;
}

} // namespace ravlinc
