// Life cycle, environment, connection and pages of the base condition window. (stubs until filled in)

#include "framework/BaseGene.h"

namespace ravlinc {

const ClassInfo &TfrmBaseGene::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmBaseGene"), &TXQForm::staticClassInfo());
    return info;
}

TfrmBaseGene::TfrmBaseGene(TComponent *owner) : HostedWindow(owner) {}

TfrmBaseGene::~TfrmBaseGene() = default;

void TfrmBaseGene::ArrangeControls()
{
}

void TfrmBaseGene::InitSettings()
{
}

bool TfrmBaseGene::RunJobNow(const QString &, const QString &, const Variant &, const QString &, const QString &, const QString &, const QString &, const QString &, const Variant &, bool, const QString &)
{
    return false;
}

void TfrmBaseGene::HookDataSets()
{
}

void TfrmBaseGene::LoadEnvironment()
{
}

bool TfrmBaseGene::OpenWindow(const Variant &)
{
    return false;
}

void TfrmBaseGene::Spare1()
{
}

bool TfrmBaseGene::ApplyHostConditions(const Variant &)
{
    return false;
}

void TfrmBaseGene::Spare2()
{
}

void TfrmBaseGene::OptionsLoaded()
{
}

void TfrmBaseGene::ConfigureConnection(TSocketConnection &)
{
}

bool TfrmBaseGene::SaveScheme(const QString &, const QString &, bool)
{
    return false;
}

bool TfrmBaseGene::ApplyScheme(const QString &, const QString &)
{
    return false;
}

bool TfrmBaseGene::LoadSchemeList()
{
    return true;
}

bool TfrmBaseGene::AfterApplyScheme()
{
    return true;
}

bool TfrmBaseGene::RunByMode(int)
{
    return true;
}

void TfrmBaseGene::BeforeApplyItem(TComponent *, const QString &)
{
}

void TfrmBaseGene::AfterApplyItem(TComponent *, const QString &)
{
}

void TfrmBaseGene::F2Pressed(int, TControl *)
{
}

void TfrmBaseGene::ConnectHostServices()
{
}

void TfrmBaseGene::ConnectLookupService()
{
}

void TfrmBaseGene::SetModuleName(const QString &)
{
}

void TfrmBaseGene::SetHostServices(const Variant &)
{
}

void TfrmBaseGene::HostData(const Variant &)
{
}

void TfrmBaseGene::SetProgram(const QString &)
{
}

void TfrmBaseGene::SetConditionCount(int)
{
}

QString TfrmBaseGene::GetSystemOption(const QString &)
{
    return {};
}

int TfrmBaseGene::GetDateType()
{
    return 1;
}

QString TfrmBaseGene::GetDateSeparator()
{
    return QStringLiteral("/");
}

void TfrmBaseGene::ShowHelp()
{
}

bool TfrmBaseGene::IsLibraryMode() const
{
    return false;
}

void TfrmBaseGene::SetWindowTitle(const QString &)
{
}

void TfrmBaseGene::FormCreate(QObject *)
{
}

void TfrmBaseGene::FormClose(QObject *, EventArgs &)
{
}

void TfrmBaseGene::FormDestroy(QObject *)
{
}

void TfrmBaseGene::FormResize(QObject *)
{
}

void TfrmBaseGene::FormShow(QObject *)
{
}

void TfrmBaseGene::pgOptionChange(QObject *)
{
}

void TfrmBaseGene::pgOptionChanging(QObject *, EventArgs &)
{
}

void TfrmBaseGene::tsOption2Show(QObject *)
{
}

void TfrmBaseGene::btnOkClick(QObject *)
{
}

void TfrmBaseGene::btnCancelClick(QObject *)
{
}

TExtPageControl *TfrmBaseGene::pgOption() const
{
    return nullptr;
}

TMaskEdit *TfrmBaseGene::edPrintDate() const
{
    return nullptr;
}

TSocketConnection *TfrmBaseGene::MainMidas() const
{
    return nullptr;
}

TClientDataSet *TfrmBaseGene::ClientDataSet1() const
{
    return nullptr;
}

} // namespace ravlinc
