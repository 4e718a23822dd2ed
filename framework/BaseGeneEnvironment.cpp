// The base condition window's environment: the host's services, the company's settings, the
// report's program record, the window title and the data sets' texts.

#include "framework/BaseGene.h"

#include "framework/ArrayItem.h"
#include "framework/ClientDataSetComponent.h"
#include "platform/data/TField.h"
#include "platform/system/ClassRegistry.h"
#include "support/Edition.h"

#include <stdexcept>

namespace ravlinc {

namespace {

// Bits tested against Host.ServiceFlags in ConnectLookupService. InitSettings resets the flags to
// kNoFlags before LoadEnvironment calls ConnectLookupService, so only flags set between those two
// steps connect anything.
constexpr int kNoFlags = 0;
constexpr int kWantsCounterService = 1;
constexpr int kWantsLookupService = 4;
constexpr int kWantsPhraseService = 8;
// The base header size goes into Job.HeaderSize. BuildJob sizes the header array by it, and
// FillJobHeader fills at most the nine entries of kHeaderItems.
constexpr int kBaseHeaderSize = 9;
// GetDateType accepts Sys001 only in 1..5 and otherwise falls back to 1, so "7" or a non-number
// gives 1. The range matches the five entries that panelDateType maps.
constexpr int kDefaultDateType = 1;
constexpr int kMaximumDateType = 5;

// The program record: its name, whether it logs, its English name.
constexpr int kRecordName = 0;
// Positions in the row that LookupRecord returns for the program. Item 4 is compared against "Y".
// Item 7 is read only when ArrayItem::exists finds it.
constexpr int kRecordWantLog = 4;
constexpr int kRecordEnglishName = 7;

// GetUICodePage is compared with this to choose English window titles and the English
// classification labels.
const QString kEnglishCodePage = QStringLiteral("437");

// The company database's version, and what an unreadable one counts as.
const QString kVersionTable = QStringLiteral("DBVERSION");
// readDatabaseVersion asks this query of DBVERSION, keyed by the company, and trims item 0 of the
// row. A record that is not found, or one with an empty version, gives "0.0.0".
const QString kVersionQuery = QStringLiteral("01");
constexpr int kVersionText = 0;
const QString kUnknownDatabaseVersion = QStringLiteral("0.0.0");

using Service = HostServices::Service;

// The services that ServiceFlags ask for, and whether the edition obtains each by its flag.
struct FlaggedService {
    int flag;
    Service service;
    bool (*obtainedByFlag)();
};

// ConnectLookupService walks these rows in order. The lookup flag always brings the lookup window,
// and it brings the date picker only in editions whose pickers are objects of their own. The
// counter and phrase services each need their own flag and the edition's counterAndPhrasesByFlags.
const FlaggedService kFlaggedServices[] = {
    {kWantsLookupService, Service::F2Window, [] { return true; }},
    {kWantsLookupService, Service::InputDay, [] { return edition().pickerObjectsOfTheirOwn; }},
    {kWantsCounterService, Service::Counter, [] { return edition().counterAndPhrasesByFlags; }},
    {kWantsPhraseService, Service::Phrase, [] { return edition().counterAndPhrasesByFlags; }},
};

// The service that answers the company's settings.
Service settingsService()
{
    // ConnectHostServices connects this service and loadSystemOptions asks it for the settings, so
    // both always use the same one.
    return edition().settingsFromVarManager ? Service::VarManager : Service::Counter;
}

// Labels of the goods classifications when the company leaves them empty.
struct ClassificationDefault {
    const char *setting;
    const char *english;
    const char16_t *chinese;
};

// GetSystemOption uses these only when a setting's value is empty. The names match
// case-insensitively, so "sys007" also finds the first row.
const ClassificationDefault kClassificationDefaults[] = {
    {"SYS007", "Inv.Cate.1", u"商品分类方式一"},
    {"SYS008", "Inv.Cate.2", u"商品分类方式二"},
    {"SYS009", "Inv.Cate.3", u"商品分类方式三"},
    {"SYS010", "Inv.Cate.4", u"商品分类方式四"},
};

const ClassificationDefault *classificationDefault(const QString &name)
{
    for (const ClassificationDefault &entry : kClassificationDefaults)
        if (name.compare(QLatin1String(entry.setting), Qt::CaseInsensitive) == 0)
            return &entry;
    // A null result means the name has no default, and GetSystemOption returns the empty value
    // unchanged.
    return nullptr;
}

} // namespace

void TfrmBaseGene::LoadEnvironment()
{
    SaveColors(this);
    ConnectHostServices();
    const HostServicesAnswer<Variant> versionType = Host.Services.versionType();
    // A failed version-type answer stops loading by throwing the host's error text, before the
    // product number or any settings are read.
    if (!versionType)
        throw std::runtime_error(versionType.error().toStdString());
    Env.ProductNumber = Host.Services.productId();
    InitSettings();
    // This must follow InitSettings, because InitSettings clears ServiceFlags, which this step
    // reads.
    ConnectLookupService();
}

void TfrmBaseGene::ConnectHostServices()
{
    // Outside library mode the window makes its own host before any service is connected.
    if (!IsLibraryMode())
        createOwnHost();
    Host.Services.connect(settingsService());
    // The empty name makes GetSystemOption fill the settings cache instead of reading it. The call
    // has to come after the settings service is connected and before XQT002 is read.
    GetSystemOption(QString());
    Env.SysTitle = GetSystemOption(QStringLiteral("XQT002"));
    Host.Services.connect(Service::Validator);
}

// A window started on its own has no host: it makes the host object itself.
void TfrmBaseGene::createOwnHost()
{
    Variant host;
    try {
        host = Variant(CreateOleObject(QStringLiteral("VantorWorkCenter.Manager")));
    } catch (const std::exception &error) {
        RecordError(QString::fromUtf8(error.what()));
    }
    // If creating the host object throws, the error is logged and the empty Variant is still
    // adopted. Later service calls then go through a HostServices built on that empty Variant.
    adoptHost(host);
    if (!edition().standAloneHostConnects)
        return;
    const HostServicesAnswer<bool> connected = Host.Services.connectHost();
    // An unassigned answer is not treated as an error and is not recorded.
    if (!connected && !connected.isUnassigned())
        RecordError(connected.error());
}

// The window's copy of the host object; an edition that converts texts through the host hands
// it to the converter as well.
void TfrmBaseGene::adoptHost(const Variant &host)
{
    Host.HostServicesObject = host;
    Host.Services = HostServices(host);
    // The converter gets the host object only when the services have a host; otherwise it gets an
    // empty pointer.
    if (edition().hostTranslator && XqConverter())
        XqConverter()->SetHostTranslator(Host.Services.hasHost() ? host.object() : AutomationPtr());
}

void TfrmBaseGene::ConnectLookupService()
{
    for (const FlaggedService &entry : kFlaggedServices)
        if ((Host.ServiceFlags & entry.flag) && entry.obtainedByFlag())
            Host.Services.connect(entry.service);
}

void TfrmBaseGene::InitSettings()
{
    // The print date is the first date field. Lists that derived windows set later are merged with
    // it by SetDateFields.
    SetDateFields(QStringLiteral("edPrintDate"));
    Job.JobKind = QStringLiteral("R");
    Job.HeaderSize = kBaseHeaderSize;
    Host.ServiceFlags = kNoFlags;
    SetProgram(derivedProgramCode());
    // With the base count at or above the current count, zero becomes BaseConditionCount. For
    // example, base 1 and current 0 give 1.
    SetConditionCount(0);
    // The version is read only when the edition names a required version; otherwise
    // Env.DatabaseVersion is left as it was.
    if (!edition().requiredDatabaseVersion.isEmpty())
        Env.DatabaseVersion = readDatabaseVersion();
}

QString TfrmBaseGene::readDatabaseVersion()
{
    Variant row;
    const QString version = LookupRecord(kVersionTable, kVersionQuery, true, row, Variant::list({Host.FCompanyID}))
                                ? ArrayItem::of(row, kVersionText).toString().trimmed()
                                : QString();
    return version.isEmpty() ? kUnknownDatabaseVersion : version;
}

void TfrmBaseGene::SetProgram(const QString &code)
{
    Host.FProgramCode = code.toUpper();
    // For a code "ab12", this gives "AB12S.Class1".
    Env.ServerClassName = Host.FProgramCode + QStringLiteral("S.Class1");
    try {
        Variant row;
        if (LookupRecord(QStringLiteral("ADMMB"), QStringLiteral("01"), true, row, Variant::list({Host.FProgramCode}))) {
            Env.WindowTitle = ArrayItem::of(row, kRecordName).toString();
            WantLog = ArrayItem::of(row, kRecordWantLog).toString() == QLatin1String("Y");
            // The English name replaces the title only when the row has item 7 and the interface
            // code page is 437.
            if (ArrayItem::exists(row, kRecordEnglishName) && GetUICodePage() == kEnglishCodePage)
                Env.WindowTitle = row.at(kRecordEnglishName).toString();
        } else {
            // When no record is found, the title is cleared and WantLog keeps its previous value.
            Env.WindowTitle.clear();
        }
    } catch (const std::exception &) {
        // If the lookup throws, the program code becomes the title and logging is switched off.
        Env.WindowTitle = Host.FProgramCode;
        WantLog = false;
    }
    // In all three cases above, the program name follows the title.
    Host.FProgramName = Env.WindowTitle;
}

void TfrmBaseGene::SetConditionCount(int count)
{
    // Trace with base 1: current 1 and count 4 give 5. A second call with 4 then sees 1 < 5 and
    // stores 4 as it is.
    Job.ConditionCount = Job.BaseConditionCount >= Job.ConditionCount ? count + Job.BaseConditionCount : count;
}

QString TfrmBaseGene::GetSystemOption(const QString &name)
{
    if (name.isEmpty()) {
        loadSystemOptions();
        return {};
    }
    QString value;
    // The first entry whose text before "=" matches the name, ignoring case, supplies the value.
    for (const QString &entry : std::as_const(Env.SystemOptionCache)) {
        const int equals = entry.indexOf(QLatin1Char('='));
        if (entry.left(equals).compare(name, Qt::CaseInsensitive) == 0) {
            value = entry.mid(equals + 1);
            break;
        }
    }
    // An empty value is never converted. It either becomes a classification default for
    // SYS007..SYS010 or is returned empty.
    if (value.isEmpty()) {
        if (const ClassificationDefault *fallback = classificationDefault(name))
            return GetUICodePage() == kEnglishCodePage ? QLatin1String(fallback->english)
                                                      : QString::fromUtf16(fallback->chinese);
        return value;
    }
    if (Converted() && XqConverter())
        value = XqConverter()->ConvertDBValue(Variant(value)).toString();
    return value;
}

// The company's settings, asked of the counter service once per opening.
void TfrmBaseGene::loadSystemOptions()
{
    // Entries are appended and the cache is not cleared. Since lookups take the first match, a
    // repeated load does not change any result.
    const HostServicesAnswer<HostServices::Settings> settings = Host.Services.systemInfo(Host.FCompanyID, settingsService());
    for (const HostServices::Setting &setting : settings.value())
        Env.SystemOptionCache << setting.name + QLatin1Char('=') + setting.value.toString();
}

int TfrmBaseGene::GetDateType()
{
    bool ok = false;
    const int type = GetSystemOption(QStringLiteral("Sys001")).toInt(&ok);
    Env.DateTypeCache = ok && type >= kDefaultDateType && type <= kMaximumDateType ? type : kDefaultDateType;
    return Env.DateTypeCache;
}

QString TfrmBaseGene::GetDateSeparator()
{
    const QString separator = GetSystemOption(QStringLiteral("Sys002"));
    // A company without a separator setting gets "/".
    return separator.isEmpty() ? QStringLiteral("/") : separator;
}

void TfrmBaseGene::SetWindowTitle(const QString &name)
{
    Env.WindowTitle = name;
    if (!IsLibraryMode()) {
        QString exeVersion;
        // In exe mode, the language text, or the given default when no text is found, is appended
        // to the title before the caption is built as title[SysTitle].
        GetLangText(QStringLiteral("TfrmBaseGene"), QStringLiteral("sExeVer"), exeVersion, true,
                    QStringLiteral("[您现在运行的是Exe版本!]"));
        Env.WindowTitle += exeVersion;
    }
    SetCaption(Env.WindowTitle + QLatin1Char('[') + Env.SysTitle + QLatin1Char(']'));
}

void TfrmBaseGene::HookDataSets()
{
    // Editions without data-set text hooks leave every field untouched.
    if (!edition().dataSetTextHooks)
        return;
    for (TComponent *component : components())
        if (auto *holder = dynamic_cast<ClientDataSetComponent *>(component))
            hookDataSetTexts(holder->dataSet());
}

// Labels in the interface's code page; string and memo texts converted from the database's on
// the way in and back on the way out, unless the field has handlers of its own.
void TfrmBaseGene::hookDataSetTexts(TClientDataSet &dataSet)
{
    TCodeConverter *converter = XqConverter();
    // Without a converter, neither labels nor texts are changed.
    if (!converter)
        return;
    for (TField *field : dataSet.Fields()) {
        field->SetDisplayLabel(converter->ConvertUIValue(Variant(field->DisplayLabel())).toString());
        // Every field gets a converted display label, but only string and memo fields get text
        // handlers.
        if (field->DataType() != TFieldType::ftString && field->DataType() != TFieldType::ftMemo)
            continue;
        // A handler is set only where the field has none, so a window's own OnGetText or OnSetText
        // stays in place.
        if (!field->OnGetText)
            field->OnGetText = [converter](TField &sender, QString &text, bool) {
                text = converter->ConvertDBValue(sender.Value()).toString();
            };
        if (!field->OnSetText)
            field->OnSetText = [converter](TField &sender, const QString &text) {
                sender.SetValue(converter->RevertDBValue(Variant(text)));
            };
    }
}

} // namespace ravlinc
