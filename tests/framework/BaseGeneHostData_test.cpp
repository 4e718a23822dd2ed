// Data the host passes to an open base condition window, and a close posted while a real message
// dialog runs its own event loop inside the open.

#include "tests/framework/BaseGeneFixture.h"

#include "platform/widgets/Button.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace ravlinc::test {
namespace {

class BaseGeneHostData : public BaseGeneFixture {
protected:
    void SetUp() override
    {
        BaseGeneFixture::SetUp();
        createWindow();
        ASSERT_TRUE(open());
        auto *ok = window->component<TButton>(u"btnOk");
        ok->setEventHandler(u"OnClick", Event([this](QObject *, EventArgs &) { ++okClicks; }));
    }

    // (mode, (validate, (entries, values))) as the controller hands it on: (flag, value).
    static Variant hostData(int mode, const QStringList &names, bool validate = true)
    {
        QVector<Variant> entries;
        for (const QString &name : names)
            entries << Variant::list({QStringLiteral("caption"), name});
        const Variant conditions = Variant::list({Variant::list(entries), Variant::list({})});
        return Variant::list({true, Variant::list({mode, Variant::list({validate, conditions})})});
    }

    int okClicks = 0;
};

TEST_F(BaseGeneHostData, KnownNamesConfirmTheWindowByItself)
{
    window->HostData(hostData(1, {QStringLiteral("edPrintDate"), QStringLiteral("EDPRINTDATE")}));
    EXPECT_TRUE(window->Host.AutoConfirm);
    EXPECT_TRUE(window->Host.ShowSubmitMessage);
    EXPECT_TRUE(window->Host.HostValidate);
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(BaseGeneHostData, AnUnknownNameShowsW14AndNothingIsConfirmed)
{
    window->HostData(hostData(2, {QStringLiteral("edPrintDate"), QStringLiteral("spNoSuchPanel")}));
    EXPECT_FALSE(window->Host.AutoConfirm);
    window->HostData(hostData(2, {QStringLiteral("pgOption")}));  // holds no condition
    EXPECT_FALSE(window->Host.AutoConfirm);
    EXPECT_FALSE(window->Host.ShowSubmitMessage);
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("W;000014")));
    EXPECT_EQ(okClicks, 0);
}

TEST_F(BaseGeneHostData, WithoutValidationTheWindowDecidesAndTheBaseWindowRefuses)
{
    window->HostData(hostData(1, {QStringLiteral("edPrintDate")}, false));
    EXPECT_FALSE(window->Host.HostValidate);
    EXPECT_FALSE(window->Host.AutoConfirm);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(BaseGeneHostData, ModeZeroKeepsTheWindowOpenForTheUser)
{
    window->HostData(hostData(0, {QStringLiteral("edPrintDate")}));
    EXPECT_FALSE(window->Host.AutoConfirm);
    EXPECT_TRUE(window->Host.ShowSubmitMessage);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(BaseGeneHostData, ValuesOfTheWrongShapeAreKeptAndDoNothing)
{
    const Variant shapes[] = {Variant(), Variant(QStringLiteral("text")), Variant::list({true}),
                              Variant::list({true, Variant::list({1})}),
                              Variant::list({true, Variant::list({1, Variant::list({true, QStringLiteral("x")})})}),
                              Variant::list({true, Variant::list({1, Variant::list({true, Variant::list({7})})})})};
    for (const Variant &data : shapes)
        EXPECT_NO_THROW(window->HostData(data));
    EXPECT_TRUE(window->Converted());
    // (1) and (1, (true, "x")) have nothing to test: the host asked to confirm, twice.
    EXPECT_EQ(okClicks, 2);
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("W;000014")));  // (7) is no list of entries
}

TEST_F(BaseGeneHostData, ACloseRequestedDuringTheMessageDialogWaitsForTheOpenToReturn)
{
    window->Free();
    settle();
    TMessageDialog::setPresenter({});  // a real dialog with its own event loop
    std::function<void()> answer = [&answer] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
        else
            QTimer::singleShot(20, answer);
    };
    QTimer::singleShot(20, answer);
    createWindow();
    EXPECT_TRUE(open(params(4)));
    EXPECT_TRUE(window);  // the dialog's loop ran, the close waited
    settle();
    EXPECT_FALSE(window);
}

} // namespace
} // namespace ravlinc::test
