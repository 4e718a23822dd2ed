#pragma once
// TfrmBaseGene: the condition window every report window derives from. It is opened with the
// host's parameters, connects to the host's services and to the application server, collects
// the conditions into a job record, and shows the window's messages.
//
// Its duties live in files of their own:
//   BaseGene.cpp             life cycle, published handlers, pages and the system page
//   BaseGeneOpen.cpp         opening with the host's parameters, the module file
//   BaseGeneEnvironment.cpp  the host's services, system options, program and window title
//   BaseGeneConnection.cpp   the application server connection
//   BaseGeneHostData.cpp     data the host passes after opening
//   BaseGeneKeys.cpp         keyboard: Enter walks the controls, function keys, help
//   BaseGeneMessages.cpp     message log and dialogs
//   BaseGeneLookups.cpp      lookups and validation through the host's services
//   BaseGeneDates.cpp        date and year-month fields
//   BaseGeneRequired.cpp     required fields and their colours
//   BaseGeneJob.cpp          the job record
//   BaseGeneTexts.cpp        the window's own texts

#include "framework/ControlPointer.h"
#include "framework/DateDisplay.h"
#include "framework/DisplacedHandlers.h"
#include "framework/LastCalls.h"
#include "framework/MessageLog.h"
#include "platform/widgets/MessageDialog.h"
#include "plugin/HostServices.h"
#include "plugin/HostedWindow.h"

#include <ravlinc/Variant.h>

#include <QJsonValue>
#include <QStringList>

namespace ravlinc {

class TControl;
class TClientDataSet;
class TExtPageControl;
class TMaskEdit;
class TSelectPanel;
class TSocketConnection;

// The job record, exit code and message log are Qt properties as well, so that a host can read
// them from outside the module without knowing the window's classes.
class TfrmBaseGene : public HostedWindow {
    Q_OBJECT
    Q_PROPERTY(QJsonValue JobRecord READ jobRecordJson)
    Q_PROPERTY(int ExitCode READ ExitCode)
    Q_PROPERTY(QString MessageCodes READ messageCodes)
    Q_PROPERTY(QString MessageTexts READ messageTexts)
    RAVLINC_CLASS
public:
    explicit TfrmBaseGene(TComponent *owner = nullptr);
    ~TfrmBaseGene() override;

    // What the controller asks of its window.
    void SetModuleName(const QString &path) override;
    void SetHostServices(const Variant &services) override;
    void HostData(const Variant &data) override;
    QString Version() const override { return Env.FVersion; }
    int ExitCode() const override { return Job.FExitCode; }
    Variant JobResult() const override { return Job.ExitData; }
    QString UserID() const override { return Host.FUserID; }
    QString CompanyID() const override { return Host.FCompanyID; }
    QString ProgramCode() const override { return Host.FProgramCode; }
    QString ProgramName() const override { return Host.FProgramName; }

    // Overridable operations, in slot order after the shell's.
    virtual void ArrangeControls();
    virtual bool BuildJob();
    virtual void InitSettings();
    virtual void ApplyPhrase(TControl *control);
    virtual void SetRequiredFields(const QString &spec);
    virtual bool RunJobNow(const QString &jobReference, const QString &programCode, const Variant &extra,
                           const QString &companyId, const QString &userId, const QString &serverClassName,
                           const QString &kind, const QString &databaseName, const Variant &conditions, bool flag,
                           const QString &jobNumber);
    virtual void HookDataSets();
    virtual void LoadEnvironment();
    bool OpenWindow(const Variant &param) override;
    virtual void Spare1();
    virtual bool FillConditionValues(Variant &values, int offset);
    virtual bool ApplyHostConditions(const Variant &conditions);
    virtual void Spare2();
    virtual bool FillJobHeader(Variant &header, int count);
    virtual bool FillConditionTexts(Variant &texts, int offset);
    virtual void OptionsLoaded();
    virtual void OpenLookupWindow(const QString &table, const QString &queryNumber, Variant &result, bool listWanted,
                                  const QString &filter, const Variant &keys);
    virtual void ConfigureConnection(TSocketConnection &connection);
    virtual bool SaveScheme(const QString &items, const QString &name, bool replace);
    virtual bool ApplyScheme(const QString &items, const QString &values);
    virtual bool LoadSchemeList();
    virtual bool AfterApplyScheme();
    virtual bool RunByMode(int mode);
    virtual void BeforeApplyItem(TComponent *component, const QString &text);
    virtual void AfterApplyItem(TComponent *component, const QString &text);

    // Handlers dispatched by index rather than by slot.
    virtual void F2Pressed(int key, TControl *control);
    virtual void F3Pressed(int key, TControl *control);
    virtual void ConnectHostServices();
    virtual void ConnectLookupService();

    // Environment.
    void SetProgram(const QString &code);
    void SetConditionCount(int count);
    QString GetSystemOption(const QString &name);
    int GetDateType();
    QString GetDateSeparator();
    void ShowHelp();
    bool IsLibraryMode() const;
    // The module file: the path the controller gave, or else, in an edition whose controller gives
    // none, the file this library was loaded from.
    QString ModuleFile() const;
    void SetWindowTitle(const QString &name);

    // Messages.
    QString GetMessageText(const QString &type, const QString &number);
    void ShowCodedText(const QString &reference);
    void RecordError(const QString &text);
    int ShowMessageText(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons);
    int ShowMessageCode(const QString &type, const QString &number, const TMsgDlgButtons &buttons, int lastArgument,
                        const QStringList &arguments);

    // Lookups and validation through the host's services.
    bool LookupRecord(const QString &table, const QString &queryNumber, bool checkOnly, Variant &row,
                      const Variant &keys);
    bool CheckFieldValue(const QString &table, const QString &queryNumber, int messageKind, int fieldIndex,
                         Variant &value, const Variant &keys);
    void LookupIntoPanel(TControl *control, const QString &table, const QString &queryNumber, bool allColumns,
                         const QString &filter, const Variant &keys);
    QString PickDate(const QString &text);
    void CallCounterService(const QString &function, const Variant &parameters, Variant &result);

    // Condition fields.
    void RangeValue(const QString &begin, const QString &end, int index, Variant &values);
    void PanelValue(TSelectPanel *panel, Variant &values, int index);
    QString DisplayDateToYMD(const QString &text);
    void SetDateFields(const QString &names);
    void SetYearMonthFields(const QString &names);
    bool CheckDateField(TControl *control, bool entering);
    bool CheckYearMonthField(TControl *control, bool entering);
    bool RequiredCheck();
    void SaveColors(TControl *container);
    void RestoreColors(TControl *container);
    // condition fields: the active control's exit check, run before the page changes.
    void CheckActiveControlExit();
    // condition fields: the user's date display form (date type and separator, read anew).
    DateDisplay CurrentDateDisplay();

    // Published handlers: the form binds them by name, the condition fields install them by property.
    void FormCreate(QObject *sender);
    void FormClose(QObject *sender, EventArgs &args);
    void FormDestroy(QObject *sender);
    void FormKeyDown(QObject *sender, EventArgs &args);
    void FormKeyPress(QObject *sender, EventArgs &args);
    void FormResize(QObject *sender);
    void FormShow(QObject *sender);
    void pgOptionChange(QObject *sender);
    void pgOptionChanging(QObject *sender, EventArgs &args);
    void tsOption2Show(QObject *sender);
    void btnOkClick(QObject *sender);
    void btnCancelClick(QObject *sender);
    void DateFieldEnter(QObject *sender);
    void DateFieldExit(QObject *sender);
    void RequiredExit(QObject *sender);

    // Published properties.
    Event OnDateFieldEnter;
    Event OnDateFieldExit;
    Event OnRequiredExit;
    bool WantLog = false;  // published: the company wants the window's calls logged

    // The window's state, grouped by what it is for. Members the controller reads through the
    // operations above carry an F before their names.

    // What the host gave: its services, the user, company and program, its window and the data
    // it passes.
    struct HostParameters {
        Variant HostServicesObject;  // the window's copy of the host's automation object
        HostServices Services;       // the host object and the services obtained from it
        int ServiceFlags = 0;        // which services the window asks of the host
        QString FUserID;
        QString FCompanyID;
        QString DbName;
        QString FProgramCode;
        QString FProgramName;
        QString ModulePath;
        qintptr HostWindow = 0;
        Variant HostExtra;
        Variant LastHostData;
        bool HostValidate = true;
        bool AutoConfirm = false;
        bool ShowSubmitMessage = true;
    } Host;

    // What the window reads at opening: system options and titles, the product, the application
    // server and the company database's version.
    struct Environment {
        QString FVersion = QStringLiteral("870401-0.00.00");
        QString SysTitle;
        QString WindowTitle;
        QStringList SystemOptionCache;  // name=value
        int DateTypeCache = 1;
        int ProductNumber = 3;
        int UserLevel = 0;  // kept by the 7.2 edition
        QString ServerClassName;
        Variant AppServer;
        bool IsLocalServer = false;
        QString DatabaseVersion;  // the company database's version, read when the edition needs one
    } Env;

    // The job being built from the conditions, and what the window answers the host.
    struct JobState {
        QString JobKind = QStringLiteral("R");
        int HeaderSize = 9;
        int BaseConditionCount = 1;
        int ConditionCount = 0;
        Variant JobRecord;
        bool TextsCollected = false;
        QString SchemeItems;
        QStringList DynamicDateRules;
        Variant ExitData;
        int FExitCode = 0;
    } Job;

    // The condition fields: date and year-month fields, required fields and their colours, the
    // handlers the checks displaced, and where each page ends.
    struct ConditionFields {
        QString DateFields;
        QString YearMonthFields;
        DisplacedHandlers DateEventList;
        QString RequiredFields;
        QStringList ColorList;  // name=colour
        DisplacedHandlers ButtonEventList;
        bool CheckFailed = false;
        QVector<ControlPointer<TControl>> PageEndControls;
        bool SystemPageArranged = false;
    } Fields;

    // How lookups ask the host's services.
    struct LookupSettings {
        bool LookupFlag7 = false;
        bool LookupFlag8 = false;
        QString LookupKeyList;
    } Lookups;

    // What the window said and called: its messages, whether they are shown, where the focus
    // was before a message, and the last calls to the host's services.
    struct MessageState {
        MessageLog Messages;  // MessageCodes and MessageTexts
        bool QuietMessages = false;
        ControlPointer<TControl> LastFocused;
        LastCalls RecentCalls;  // the last lookup-window, validation and message calls
    } Log;

    QJsonValue jobRecordJson() const;
    QString messageCodes() const { return Log.Messages.codes(); }
    QString messageTexts() const { return Log.Messages.texts(); }

    // Components of the form.
    TExtPageControl *pgOption() const;
    TMaskEdit *edPrintDate() const;
    TSocketConnection *MainMidas() const;
    TClientDataSet *ClientDataSet1() const;

    // connection: the client profile's first server, then the application server on it.
    bool ConnectSetup(TSocketConnection &connection);
    bool ConnectAppServer();

protected:
    // life cycle: the host's window repaints when this one moves.
    void moveEvent(QMoveEvent *event) override;

private:
    // open and environment
    QString derivedProgramCode() const;
    void openStandAlone();
    void adoptHost(const Variant &host);
    QString readDatabaseVersion();
    bool databaseVersionSuffices() const;
    void resetForOpen();
    bool programMatchesWindow() const;
    bool connectToServer();
    void createOwnHost();
    void loadSystemOptions();
    void hookDataSetTexts(TClientDataSet &dataSet);
    bool checkHostConditions(const Variant &part);
    // keys
    bool isPageEnd(const TControl *control) const;
};

} // namespace ravlinc
