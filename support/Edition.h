#pragma once
// The edition a module was built as (9.0, 7.0, 7.2) and the capabilities that differ between
// them. Routines read a capability, never the edition number. The setting is per module: each
// plug-in module links its own copy of this library and sets it at start-up.

#include <QString>

namespace ravlinc {

struct Edition {
    QString name;  // "9.0", "7.0", "7.2"

    // Dates and strings
    bool ymdRangeCheck = true;          // IsValidYMD also tests 17530101..99991231
    bool addYearClampsLeapDay = false;  // "Y" moves 29 February into a common year to the 28th
    bool hasEveryHourCycle = true;      // cycle kind 3 exists
    bool hourMinuteCycle = false;       // cycle kind 3 is every H hours M minutes ("%.2d%.2d")
    bool msgButtonCaptions = true;      // message boxes get the localised button captions

    // Profiles
    QString defaultCodePage = QStringLiteral("936");  // UICodePage and DBCodePage default
    bool sysCodePageFallback437 = true;  // a system code page other than 936/950 reads as 437
    bool uiCodePageFollowsSystem = true;  // UICodePage defaults to SysCodePage, else defaultCodePage
    bool traditionalUIConvertModes = false;  // UIConvertMode 1 / 3 rule of the traditional build
    bool clientExtraSections = true;     // "UserDefine" and "TaskMessageCenter Setting"
    bool clientPdmKeys = false;          // "PDMCOMPANY", "PDMInstallPath", "PDMDataPath"
    bool serverControlAddresses = true;  // "SystemControlAddress", "OtherSystemControlAddress"
    bool serverWideDBSettings = false;   // DBSettings 5 x 7 with connect strings
    bool decodeLogsFailure = true;       // a bad password pair is written to the generator log
    bool emptyPasswordMarker = false;    // an empty stored password decodes to a 25-character marker

    // Logging
    bool hasGeneratorLog = true;

    // Plug-in entry
    bool openSetsModuleName = true;    // the controller hands the module path to a new window
    bool commandWrapsHostData = true;  // Command 5/9 hands (false, data) to the window, else data as is

    // Controls
    bool traditionalControlTexts = false;  // the controls' error texts in traditional characters
    bool hasDBLabel = true;                // TDBLabel exists
    bool hasXqEditFamily = true;           // TXqEdit, TXqDBEdit and TXqBtnDBEdit exist
    bool hasXQCheckBox = false;            // TXQCheckBox exists
    int panelCheckBoxDrop = 1;             // the selection panel's type check box: pixels below the caption text
    bool panelWordsRelayout = true;        // a new BeginWords or FinalWords lays the selection panel out again

    // Code-page conversion of windows
    bool traditionalFontPolicy = false;  // fonts by mode and system code page (細明體, MingLiU, 宋体)
    bool convertsButtonHint = true;      // a window's conversion covers "ButtonHint" as well
    bool hostTranslator = false;         // texts convert through the host's object, not the library

    // Window shell
    bool shellImeAndFontRules = true;  // creation clears input-method names, English systems get Tahoma
    bool shellDisabledGlyphs = true;   // creation gives one-image button glyphs a disabled image
    bool shellLanguageFiles = true;    // windows apply language files on show and look texts up in them

    // Base condition window
    bool dataSetTextHooks = true;  // the window converts its data sets' labels and texts
    QString localeDateSeparatorCodePage = QStringLiteral("950");  // the system code page on which creation takes the locale's date separator
    bool standAloneHostConnects = false;  // a window started on its own calls Connect on the host it creates
    QString requiredDatabaseVersion = QString();  // the company database version the window needs; empty: not checked
    bool closeDisconnectsServer = false;  // closing the window first closes its application-server connection
    bool settingsFromVarManager = false;  // company settings come from Com_VarManager, not the counter service
    bool counterAndPhrasesByFlags = false;  // the counter (1) and phrase (8) services only when ServiceFlags ask
    bool arrowPageKeys = false;           // Ctrl+Left/Right turn the pages instead of Ctrl with Tab and Page keys
    bool f3Lookups = false;               // F3 and message 1035 reach the second lookup handler
    bool lastCallsInformation = false;    // Ctrl+Alt+I shows the last lookup, validation and message calls

    // Host services
    bool pickerObjectsOfTheirOwn = false;  // dates picked on "InputDayC.Class1", phrases from Com_Phrase

    static const Edition &v90();
    static const Edition &v70();
    static const Edition &v72();
    // "9.0", "7.0", "7.2"; nullptr for anything else.
    static const Edition *byName(const QString &name);
};

// The edition of the module this code runs in; 9.0 until the module says otherwise.
const Edition &edition();
void setEdition(const Edition &edition);

} // namespace ravlinc
