// Opening the base condition window: library or stand-alone mode, the host's parameter array,
// and the checks that decide whether the window can run.

#include "framework/BaseGene.h"

#include "framework/ArrayItem.h"
#include "framework/VersionOrder.h"
#include "platform/data/TSocketConnection.h"
#include "platform/widgets/HostCallScope.h"
#include "platform/widgets/MaskEdit.h"
#include "plugin/ModulePath.h"
#include "support/Edition.h"

#include <QFileInfo>

#include <exception>

namespace ravlinc {

namespace {

// Items of the host's parameter array.
constexpr int kParamUser = 0;
constexpr int kParamCompany = 1;
constexpr int kParamDatabase = 2;
constexpr int kParamHostWindow = 3;
constexpr int kParamExtra = 4;

// The window's program code is the module name without its extension and without the edition
// letter: one letter in a library ("RAVLINC.dll" gives RAVLIN), two in a program.
constexpr int kLibrarySuffixLetters = 1;
constexpr int kProgramSuffixLetters = 2;
constexpr int kMinimumProgramCodeLength = 6;

// Parameters of a window started on its own: a test user of the demo company.
Variant standAloneParams()
{
    return Variant::list({QStringLiteral("DS"), QStringLiteral("DEMO"), QStringLiteral("DEMO"), 0, QString()});
}

// The platform's module suffix with its dot: ".so" here, ".dll" on Windows.
QString moduleSuffix()
{
#ifdef Q_OS_WIN
    return QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral(".dylib");
#else
    return QStringLiteral(".so");
#endif
}

} // namespace

void TfrmBaseGene::SetModuleName(const QString &path)
{
    Host.ModulePath = path;
    if (!IsLibraryMode())
        openStandAlone();
}

void TfrmBaseGene::openStandAlone()
{
    HostCallScope scope;
    OpenWindow(standAloneParams());
}

QString TfrmBaseGene::ModuleFile() const
{
    return Host.ModulePath.isEmpty() && !edition().openSetsModuleName ? ownModulePath() : Host.ModulePath;
}

bool TfrmBaseGene::IsLibraryMode() const
{
    const QString fileName = QFileInfo(ModuleFile()).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && fileName.mid(dot).compare(moduleSuffix(), Qt::CaseInsensitive) == 0;
}

QString TfrmBaseGene::derivedProgramCode() const
{
    const QFileInfo file(ModuleFile());
    const QString fileName = file.fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int extensionLength = dot >= 0 ? int(fileName.size()) - dot : 0;
    const int suffixLetters = IsLibraryMode() ? kLibrarySuffixLetters : kProgramSuffixLetters;
    const int length = int(fileName.size()) - extensionLength - suffixLetters;
    return fileName.left(qMax(length, kMinimumProgramCodeLength));
}

void TfrmBaseGene::SetHostServices(const Variant &services)
{
    adoptHost(services);
}

bool TfrmBaseGene::OpenWindow(const Variant &param)
{
    if (!Host.FCompanyID.isEmpty())
        return false;
    try {
        resetForOpen();
        const int high = ArrayItem::highBound(param);
        Host.HostWindow = high >= kParamHostWindow ? qintptr(param.at(kParamHostWindow).toInt()) : 0;
        if (high >= kParamExtra) {
            Host.HostExtra = param.at(kParamExtra);
        } else {
            ShowCodedText(QStringLiteral("E;000038"));
            PostClose();
        }
        Hide();
        Host.FUserID = param.at(kParamUser).toString();
        Host.FCompanyID = param.at(kParamCompany).toString();
        Host.DbName = param.at(kParamDatabase).toString();
        LoadEnvironment();
        if (!databaseVersionSuffices()) {
            ShowCodedText(QStringLiteral("E;000438;") + edition().requiredDatabaseVersion);
            PostClose();
            return false;
        }
        if (!programMatchesWindow()) {
            ShowCodedText(QStringLiteral("E;000036"));
            PostClose();
            return true;
        }
        if (!connectToServer()) {
            ShowCodedText(QStringLiteral("E;000006"));
            PostClose();
            return false;
        }
        return true;
    } catch (const std::exception &error) {
        RecordError(QString::fromUtf8(error.what()));
        return false;
    }
}

void TfrmBaseGene::resetForOpen()
{
    Env.SystemOptionCache.clear();
    Fields.PageEndControls.clear();
    Fields.ColorList.clear();
    Fields.DateEventList.clear();
    Fields.ButtonEventList.clear();
    Host.Services = HostServices(Host.HostServicesObject);
    Job.BaseConditionCount = 1;
    Log.Messages.clear();
    if (TMaskEdit *edit = edPrintDate())
        edit->SetText(QString());
    Host.LastHostData = Variant::null();
    Host.HostValidate = true;
    Host.AutoConfirm = false;
}

// An edition that needs a company database version refuses an older one.
bool TfrmBaseGene::databaseVersionSuffices() const
{
    const QString &required = edition().requiredDatabaseVersion;
    return required.isEmpty() || VersionOrder::compare(required, Env.DatabaseVersion) <= 0;
}

// Characters 4 to 6 of the window's name are the first three of its program code.
bool TfrmBaseGene::programMatchesWindow() const
{
    return Name().mid(3, 3).compare(Host.FProgramCode.left(3), Qt::CaseInsensitive) == 0;
}

bool TfrmBaseGene::connectToServer()
{
    TSocketConnection *connection = MainMidas();
    if (!connection)
        return false;
    connection->Close();
    if (!ConnectSetup(*connection))
        return false;
    ConfigureConnection(*connection);
    return !connection->ServerName().isEmpty() && ConnectAppServer();
}

} // namespace ravlinc
