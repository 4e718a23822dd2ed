#pragma once
// A report window on the base condition window for the condition-field tests: a supplier panel
// (sp01, list or range), an acceptance-date panel (sp02), a date mask edit, a plain edit and a
// check box on the first page, the print date on the second, OK and Cancel below. It collects
// its own two conditions as a report window does, and counts its own OK clicks. The window is
// shown in a throw-away installation with its message dialogs recorded, and its host answers
// every catalogue message with a template showing the arguments.

#include "../support/InstallationFixture.h"
#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "framework/BaseGene.h"
#include "platform/core/DispatchTable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/PageControl.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace ravlinc::test {

class TfrmConditionWindow : public TfrmBaseGene {
    RAVLINC_CLASS
public:
    explicit TfrmConditionWindow(TComponent *owner = nullptr) : TfrmBaseGene(owner) {}

    // Run once the base form is built: the controls its resource lacks are made here.
    void addControls()
    {
        pages = ensure<TPageControl>("pgOption", this, {0, 0, 500, 240});
        firstPage = ensure<TTabSheet>("tsOption1", pages, {});
        secondPage = ensure<TTabSheet>("tsOption2", pages, {});
        sp01 = place(new TSelectPanel(this), "sp01", firstPage, {8, 8, 353, 45});
        sp02 = place(new TSelectPanel(this), "sp02", firstPage, {8, 60, 353, 45});
        meDate = place(new TMaskEdit(this), "meDate", firstPage, {8, 112, 100, 21});
        edPlain = place(new TEdit(this), "edPlain", firstPage, {120, 112, 100, 21});
        chkAll = place(new TCheckBox(this), "chkAll", firstPage, {8, 140, 100, 21});
        edPrintDate = ensure<TMaskEdit>("edPrintDate", secondPage, {60, 8, 85, 21});
        lblToday = ensure<TLabel>("lblToday", secondPage, {8, 12, 50, 21});
        lblToday->SetCaption(QStringLiteral("制表日期"));
        btnOk = ensure<TButton>("btnOk", this, {300, 250, 75, 25});
        btnCancel = ensure<TButton>("btnCancel", this, {380, 250, 75, 25});
        btnOk->setEventHandler(u"OnClick", Event([this](QObject *, EventArgs &) { ++ownClicks; }));
        btnCancel->setEventHandler(u"OnClick", Event());  // the window stays for the test to read
        // What the window's creation does when its form binds it.
        const std::pair<Event TfrmBaseGene::*, void (TfrmBaseGene::*)(QObject *)> published[] = {
            {&TfrmBaseGene::OnDateFieldEnter, &TfrmBaseGene::DateFieldEnter},
            {&TfrmBaseGene::OnDateFieldExit, &TfrmBaseGene::DateFieldExit},
            {&TfrmBaseGene::OnRequiredExit, &TfrmBaseGene::RequiredExit},
        };
        for (const auto &[event, handler] : published)
            if (!(this->*event).assigned())
                this->*event = Event([this, handler](QObject *sender, EventArgs &) { (this->*handler)(sender); });
        Job.ConditionCount = 3;
    }

    // Items 1 and 2 as far as the offset reaches, then the base window's print date.
    bool FillConditionTexts(Variant &texts, int offset) override
    {
        const Variant own[] = {Variant::list({QStringLiteral("委外厂商"), sp01->Name()}),
                               Variant::list({QStringLiteral("验收日期"), sp02->Name()})};
        for (int index = 1; index <= std::min(offset, 2); ++index)
            texts.item(index) = own[index - 1];
        const bool filled = TfrmBaseGene::FillConditionTexts(texts, offset);
        if (spoilTexts)
            spoilTexts(texts);
        return filled;
    }

    bool FillConditionValues(Variant &values, int offset) override
    {
        if (offset >= 1)
            PanelValue(sp01, values, 1);
        if (offset >= 2)
            RangeValue(sp02->edBegin()->Text(), sp02->edFinal()->Text(), 2, values);
        const bool filled = TfrmBaseGene::FillConditionValues(values, offset);
        if (spoilValues)
            spoilValues(values);
        return filled;
    }

    TPageControl *pages = nullptr;
    TTabSheet *firstPage = nullptr;
    TTabSheet *secondPage = nullptr;
    TSelectPanel *sp01 = nullptr;
    TSelectPanel *sp02 = nullptr;
    TMaskEdit *meDate = nullptr;
    TEdit *edPlain = nullptr;
    TCheckBox *chkAll = nullptr;
    TMaskEdit *edPrintDate = nullptr;
    TLabel *lblToday = nullptr;
    TButton *btnOk = nullptr;
    TButton *btnCancel = nullptr;
    int ownClicks = 0;
    // What a faulty report window does to its arrays after collecting them.
    std::function<void(Variant &texts)> spoilTexts;
    std::function<void(Variant &values)> spoilValues;

private:
    // The form's control of that name, or one made where the form has none.
    template <class T>
    T *ensure(const char *name, TControl *parent, const QRect &bounds)
    {
        if (auto *found = component<T>(QString::fromLatin1(name)))
            return found;
        return place(new T(this), name, parent, bounds);
    }

    template <class T>
    T *place(T *control, const char *name, TControl *parent, const QRect &bounds)
    {
        control->SetName(QLatin1String(name));
        control->SetParent(parent);
        if (!bounds.isEmpty())
            control->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
        return control;
    }
};

inline const ClassInfo &TfrmConditionWindow::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmConditionWindow"), &TfrmBaseGene::staticClassInfo());
    return info;
}

struct RecordedDialog {
    QString text;
    TMsgDlgType type;
};

class ConditionFieldsTest : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        m_savedCodePage = qgetenv("RAVLINC_SYSTEM_CODEPAGE");
        qputenv("RAVLINC_SYSTEM_CODEPAGE", "936");
        useRegistry(regString("ClientPath", path()));
        writeFile(QStringLiteral("QuorvelC.ini"), QByteArray("[CodePage]\r\nUICodePage=936\r\n"));
        m_savedPresenter = TMessageDialog::setPresenter([this](const TMessageDialog &dialog) {
            dialogs << RecordedDialog{dialog.text(), dialog.type()};
            return std::optional<int>(TMessageDialog::modalResultOf(dialog.defaultButton()));
        });
        window.reset(TForm::create<TfrmConditionWindow>(nullptr));
        window->addControls();
        auto host = std::make_shared<DispatchTable>(QStringLiteral("FakeHost"));
        host->method(QStringLiteral("GetMessage"), [](VariantList &args) {
            return Variant(args.value(0).toString() + args.value(1).toString() + QStringLiteral(":%s|%s|%s"));
        });
        window->Host.Services = HostServices(Variant(AutomationPtr(host)));
    }

    void TearDown() override
    {
        window.reset();
        TMessageDialog::setPresenter(m_savedPresenter);
        qputenv("RAVLINC_SYSTEM_CODEPAGE", m_savedCodePage);
        InstallationFixture::TearDown();
    }

    void useDateType(int type, const char *separator)
    {
        window->Env.SystemOptionCache = {QStringLiteral("Sys001=%1").arg(type),
                                     QStringLiteral("Sys002=") + QLatin1String(separator)};
    }

    void show()
    {
        window->resize(500, 300);
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Clicks into the edit and types the text, as the user does.
    static void typeInto(QWidget *edit, const QString &text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, text);
    }

    QStringList dialogTexts() const
    {
        QStringList texts;
        for (const RecordedDialog &dialog : dialogs)
            texts << dialog.text;
        return texts;
    }

    std::unique_ptr<TfrmConditionWindow> window;
    QList<RecordedDialog> dialogs;

private:
    TMessageDialog::Presenter m_savedPresenter;
    QByteArray m_savedCodePage;
};

} // namespace ravlinc::test
