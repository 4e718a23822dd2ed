#pragma once
// Shell windows for tests (TfrmShellBase and TfrmShellChild below TXQForm, with a label, a combo
// box with an input-method name and a bitmap button) and an installation whose client profile
// names the interface and system code pages and whose MultiLanguage folders the test fills.

#include "../support/InstallationFixture.h"
#include "i18n/XQForm.h"
#include "platform/widgets/BitBtn.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"

namespace ravlinc::test {

class TfrmShellBase : public TXQForm {
    RAVLINC_CLASS
public:
    explicit TfrmShellBase(TComponent *owner = nullptr) : TXQForm(owner)
    {
        label = place(new TLabel(this), "lblTitle");
        label->SetCaption(QStringLiteral("报表开启"));
        combo = place(new TComboBox(this), "cboKind");
        combo->SetImeName(QStringLiteral("Chinese (Simplified) - Microsoft Pinyin"));
        combo->Items()->setList({QStringLiteral("验收"), QStringLiteral("报表")});
        button = place(new TBitBtn(this), "btnOk");
        button->SetCaption(QStringLiteral("确定"));
        button->SetBounds(150, 60, 90, 28);
        combo->SetBounds(150, 20, 120, 24);
        label->SetBounds(20, 20, 120, 24);
    }

    TLabel *label;
    TComboBox *combo;
    TBitBtn *button;

private:
    template <class C>
    C *place(C *control, const char *name)
    {
        control->SetName(QLatin1String(name));
        control->SetParent(this);
        return control;
    }
};

inline const ClassInfo &TfrmShellBase::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmShellBase"), &TXQForm::staticClassInfo());
    return info;
}

class TfrmShellChild : public TfrmShellBase {
    RAVLINC_CLASS
public:
    using TfrmShellBase::TfrmShellBase;
};

inline const ClassInfo &TfrmShellChild::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmShellChild"), &TfrmShellBase::staticClassInfo());
    return info;
}

class ShellInstallation : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        m_savedCodePage = qgetenv("RAVLINC_SYSTEM_CODEPAGE");
        useCodePages("936", "936");
    }
    void TearDown() override
    {
        qputenv("RAVLINC_SYSTEM_CODEPAGE", m_savedCodePage);
        InstallationFixture::TearDown();
    }

    void useCodePages(const char *system, const char *ui)
    {
        qputenv("RAVLINC_SYSTEM_CODEPAGE", system);
        useRegistry(regString("ClientPath", path()));
        writeFile(QStringLiteral("QuorvelC.ini"), QByteArray("[CodePage]\r\nUICodePage=") + ui + "\r\n");
    }

    // A language file of the CHS, CHT or ENG folder.
    void writeLanguage(const char *code, const char *className, const QString &xml)
    {
        writeFile(QStringLiteral("MultiLanguage/%1/%2.Lng").arg(QLatin1String(code), QLatin1String(className)),
                  xml.toUtf8());
    }

    template <class W>
    std::unique_ptr<W> window()
    {
        return std::unique_ptr<W>(TForm::create<W>(nullptr));
    }

private:
    QByteArray m_savedCodePage;
};

} // namespace ravlinc::test
