#pragma once
// A base condition window in a throw-away installation (client profile with the interface code
// page the test asks for), its message dialogs answered and recorded instead of shown, and its
// host: the demo host services or a fake host of hand-made service objects.

#include "../support/InstallationFixture.h"
#include "framework/BaseGene.h"
#include "outside/workcenter/WorkCenterManager.h"
#include "platform/core/DispatchTable.h"
#include "platform/widgets/Button.h"

#include <QApplication>
#include <QTest>

#include <QStringList>

#include <deque>
#include <memory>

namespace ravlinc::test {

struct ShownDialog {
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    QString caption;
    QStringList buttonCaptions;
};

class WindowFixture : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        m_savedCodePage = qgetenv("RAVLINC_SYSTEM_CODEPAGE");
        useInterface("936");
        m_savedPresenter = TMessageDialog::setPresenter([this](const TMessageDialog &dialog) { return answer(dialog); });
    }

    void TearDown() override
    {
        m_window.reset();
        TMessageDialog::setPresenter(m_savedPresenter);
        qputenv("RAVLINC_SYSTEM_CODEPAGE", m_savedCodePage);
        InstallationFixture::TearDown();
    }

    // The client profile of a GB system with this interface code page; windows created later read it.
    void useInterface(const char *uiCodePage)
    {
        qputenv("RAVLINC_SYSTEM_CODEPAGE", "936");
        useRegistry(regString("ClientPath", path()));
        writeFile(QStringLiteral("QuorvelC.ini"), QByteArray("[CodePage]\r\nUICodePage=") + uiCodePage + "\r\n");
    }

    TfrmBaseGene &window()
    {
        if (!m_window) {
            m_window.reset(TForm::create<TfrmBaseGene>(nullptr));
            m_window->SetCaption(QStringLiteral("委外验收表"));
        }
        return *m_window;
    }

    // A window created afresh, reading the profile as it is now.
    void newWindow() { m_window.reset(); }

    // Shown and active, so that its controls take the focus.
    bool showActive()
    {
        window().Show();
        QApplication::setActiveWindow(&window());
        return QTest::qWaitForWindowActive(&window());
    }

    // The user on the way out: the Cancel button has the focus.
    void pressingCancel()
    {
        auto *cancel = control<TButton>("btnCancel");
        ASSERT_TRUE(showActive());
        window().SetActiveControl(cancel);
        ASSERT_EQ(window().ActiveControl(), cancel);
    }

    // A control of the window by name; made (owned and shown by the window) when its form has none.
    template <class T>
    T *control(const char *name)
    {
        if (auto *found = window().template component<T>(QString::fromLatin1(name)))
            return found;
        auto *made = new T(&window());
        made->SetName(QLatin1String(name));
        made->SetParent(&window());
        return made;
    }

    // The demo host over a fresh company database, its three services connected.
    std::shared_ptr<workcenter::WorkCenterManager> connectDemoHost()
    {
        auto host = std::make_shared<workcenter::WorkCenterManager>(
            workcenter::HostSettings{path(QStringLiteral("data/company.db")), workcenter::HostLanguage::Simplified});
        connectHost(host);
        return host;
    }

    // A host whose services are the given objects (by member name: "Com_F2Window" ...); a service
    // it does not list stays unassigned.
    std::shared_ptr<DispatchTable> fakeHost(const QHash<QString, AutomationPtr> &services = {})
    {
        auto host = std::make_shared<DispatchTable>(QStringLiteral("FakeHost"));
        for (auto it = services.begin(); it != services.end(); ++it) {
            const AutomationPtr service = it.value();
            host->getter(it.key(), [service](VariantList &) { return Variant(service); });
        }
        connectHost(host);
        return host;
    }

    void connectHost(const AutomationPtr &host)
    {
        window().Host.Services = HostServices(Variant(host));
        for (auto service : {HostServices::Service::Counter, HostServices::Service::Validator,
                             HostServices::Service::F2Window})
            window().Host.Services.connect(service);
    }

    // The next dialog is answered with this modal result instead of its default button.
    void answerNext(int modalResult) { m_answers.push_back(modalResult); }

    QList<ShownDialog> dialogs;

private:
    std::optional<int> answer(const TMessageDialog &dialog)
    {
        ShownDialog shown{dialog.text(), dialog.type(), dialog.buttons(), dialog.caption(), {}};
        for (TMsgDlgBtn button : dialog.buttons())
            shown.buttonCaptions << dialog.buttonCaption(button);
        dialogs << shown;
        if (m_answers.empty())
            return TMessageDialog::modalResultOf(dialog.defaultButton());
        const int result = m_answers.front();
        m_answers.pop_front();
        return result;
    }

    std::unique_ptr<TfrmBaseGene> m_window;
    TMessageDialog::Presenter m_savedPresenter;
    std::deque<int> m_answers;
    QByteArray m_savedCodePage;
};

} // namespace ravlinc::test
