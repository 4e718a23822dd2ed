#pragma once
// A client installation in a temporary folder for the base condition window: the registry file
// and client profile naming the first application server, the demo host object and the
// application server module registered in this process, and the message dialogs answered
// (and noted) without showing.

#include "framework/BaseGene.h"
#include "outside/reportcounter/ReportCounterModule.h"
#include "outside/reportcounter/ServerDatabase.h"
#include "outside/workcenter/WorkCenterManager.h"
#include "platform/data/TSocketConnection.h"
#include "platform/system/ClassRegistry.h"
#include "platform/widgets/HostCallScope.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ravlinc::test {

inline const QString kHostClass = QStringLiteral("VantorWorkCenter.Manager");
inline const QString kServerClass = QString::fromLatin1(reportcounter::kModuleClassName);

// A report window for the tests: named so that the program code RAVLIN passes the name check,
// connecting to the server module.
class TfrmRavTest : public TfrmBaseGene {
    RAVLINC_CLASS
public:
    explicit TfrmRavTest(TComponent *owner = nullptr) : TfrmBaseGene(owner) {}

    void FormCreate(QObject *sender)
    {
        TfrmBaseGene::FormCreate(sender);
        SetName(name);
    }
    void ConfigureConnection(TSocketConnection &connection) override { connection.SetServerName(serverName); }

    static inline QString name = QStringLiteral("frmRavTest");
    QString serverName = kServerClass;
};

class BaseGeneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        reportcounter::DatabaseAddress spec;
        spec.path = m_dir.filePath(QStringLiteral("server.db"));
        m_database = reportcounter::ServerDatabase::open(spec, &error);
        ASSERT_TRUE(m_database) << error.toStdString();
        const workcenter::HostSettings settings{m_dir.filePath(QStringLiteral("company.db")),
                                                workcenter::HostLanguage::Simplified};
        ClassRegistry::registerFactory(kHostClass, [settings] {
            return AutomationPtr(std::make_shared<workcenter::WorkCenterManager>(settings));
        });
        ClassRegistry::registerFactory(kServerClass, [db = m_database] {
            return AutomationPtr(std::make_shared<reportcounter::ReportCounterModule>(db));
        });
        writeInstallation(QStringLiteral("127.0.0.1"), 211);
        m_previousPresenter = TMessageDialog::setPresenter([this](const TMessageDialog &dialog) -> std::optional<int> {
            shownMessages << dialog.text();
            return TMessageDialog::modalResultOf(dialog.defaultButton());
        });
    }

    void TearDown() override
    {
        if (window)
            window->Free();
        settle();
        TMessageDialog::setPresenter(m_previousPresenter);
        ClassRegistry::unregisterFactory(kHostClass);
        ClassRegistry::unregisterFactory(kServerClass);
        qunsetenv("RAVLINC_REGISTRY");
    }

    // The registry names the client folder; its profile names the first server.
    void writeInstallation(const QString &serverAddress, int port)
    {
        const QString client = m_dir.filePath(QStringLiteral("client"));
        QDir().mkpath(client);
        writeFile(client + QStringLiteral("/QuorvelC.ini"),
                  QStringLiteral("[CodePage]\nUICodePage=936\nDBCodePage=936\n\n[Server Information]\n"
                                 "ComputerName=%1\nServerPort=%2\nSupportCallBack=0\n")
                      .arg(serverAddress)
                      .arg(port));
        const QString reg = m_dir.filePath(QStringLiteral("ravlinc.reg"));
        writeFile(reg, QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                      "[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\n"
                                      "\"ClientPath\"=\"%1\"\n\"ProfileType\"=\"0\"\n")
                           .arg(QString(client).replace(QLatin1Char('\\'), QStringLiteral("\\\\"))));
        qputenv("RAVLINC_REGISTRY", QFile::encodeName(reg));
    }

    // A window of the test class in library mode, holding the demo host object.
    TfrmRavTest *createWindow(const QString &module = QStringLiteral("/opt/xqt/RAVLINC.so"))
    {
        window = TForm::create<TfrmRavTest>(nullptr);
        window->SetModuleName(module);
        window->SetHostServices(Variant(CreateOleObject(kHostClass)));
        return window;
    }

    // USER, COMPANY, DB, host window, extra: the first `count` of them.
    static Variant params(int count = 5)
    {
        const QVector<Variant> all = {QStringLiteral("DS"), QStringLiteral("DEMO"), QStringLiteral("DEMO"), 0,
                                      QStringLiteral("extra")};
        return Variant::list(all.mid(0, count));
    }

    // Opens as the controller does: inside a host call, so a posted close waits for its end.
    bool open(const Variant &param = params())
    {
        HostCallScope scope;
        return window->OpenWindow(param);
    }

    // A real key event to the control that has the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    // Lets posted closes and frees run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QString dir() const { return m_dir.path(); }

    QPointer<TfrmRavTest> window;
    QStringList shownMessages;

private:
    static void writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    std::shared_ptr<reportcounter::ServerDatabase> m_database;
    TMessageDialog::Presenter m_previousPresenter;
};

} // namespace ravlinc::test
