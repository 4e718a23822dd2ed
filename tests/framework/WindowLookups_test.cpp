// Lookups and validation through the host's services: against the demo host (its catalogue,
// lookup window and date picker, driven with real keys and clicks) and against fake services
// that lack operations, raise or answer the wrong shape.

#include "WindowMessagesFixture.h"

#include "../workcenter/ModalDriver.h"
#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "platform/system/ClassRegistry.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Memo.h"
#include "support/DateText.h"
#include "support/YmdText.h"
#include "tests/common/EditionScope.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ravlinc::test {
namespace {

using workcenter::test::child;
using workcenter::test::whenModalShown;

// This key holds a supplier code that the demo catalogue contains, so lookups with it succeed
// where "NOSUCH" fails.
const Variant kSupplier = Variant::list({"S0002"});

// A service whose operations record their arguments.
struct FakeService {
    // This is the dispatch object handed to the fake host. The window can call only the methods
    // and setters registered on it.
    std::shared_ptr<DispatchTable> object = std::make_shared<DispatchTable>(QStringLiteral("FakeService"));
    // Each call's arguments, recorded before the fifth one is replaced by the answer's row.
    QList<VariantList> calls;
    // The last value written to each property through the setters registered in the constructor.
    QHash<QString, Variant> written;

    // Only ProductID and BaseLimited get setters, so a test can read back what the window assigns
    // to them.
    FakeService()
    {
        for (const char *property : {"ProductID", "BaseLimited"}) {
            const QString name = QLatin1String(property);
            object->setter(name, [this, name](const Variant &value) { written.insert(name, value); });
        }
    }

    // The operation answers `answer`, and writes `row` into its fifth argument when there is one.
    void answers(const char *operation, const Variant &answer, const Variant &row = Variant())
    {
        // args is taken by reference, so writing row into the fifth slot is how a caller receives
        // its record as an out argument.
        object->method(QLatin1String(operation), [this, answer, row](VariantList &args) {
            calls << args;
            if (args.size() > 4)
                args[4] = row;
            return answer;
        });
    }

    void raises(const char *operation)
    {
        // The AutomationError thrown here stands for a service call that fails, which each test
        // then expects the window to absorb.
        object->method(QLatin1String(operation), [](VariantList &) -> Variant { throw AutomationError("service down"); });
    }
};

// The database, company and user set here are the values that later checks expect to be passed on
// to the services.
class WindowLookups : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window().Host.DbName = QStringLiteral("DEMODB");
        window().Host.FCompanyID = QStringLiteral("DEMO");
        window().Host.FUserID = QStringLiteral("DS");
    }

    // The demo host's own messages for the fake hosts too.
    void useFakeServices(FakeService &service)
    {
        // One service object stands in for the validator, the lookup window and the counter, so a
        // single FakeService can answer any of their operations. GetMessage is answered from the
        // demo company catalogue, so message texts match those of the demo host.
        auto host = fakeHost({{QStringLiteral("Com_Validator"), service.object},
                              {QStringLiteral("Com_F2Window"), service.object},
                              {QStringLiteral("Com_Counter"), service.object}});
        auto catalogue = std::make_shared<workcenter::WorkCenterManager>(
            workcenter::HostSettings{path(QStringLiteral("data/company.db")), workcenter::HostLanguage::Simplified});
        host->method(QStringLiteral("GetMessage"), [catalogue](VariantList &args) {
            return Variant(catalogue->message(args.at(0).toString(), args.at(1).toString()));
        });
        // Held by the fixture, so the fake host stays alive for the rest of the test.
        fakeHostObject = host;
    }

    // Every call resets sp01 to sp_UserChoice before returning it, so each lookup into the panel
    // runs under that style.
    TSelectPanel *panel()
    {
        auto *panel = control<TSelectPanel>("sp01");
        panel->SetStyle(sp_UserChoice);
        return panel;
    }

    QList<QStringList> panelRows() { return panel()->value().rows; }

    std::shared_ptr<DispatchTable> fakeHostObject;
};

// Field indexes 0 and 2 return one field as text. The indexes -1, -2 and the out-of-range 99
// return the whole record as an array whose first item is the supplier code. Field 0 is the code
// itself.
TEST_F(WindowLookups, CheckFieldValueFetchesTheFieldOrTheWholeRecord)
{
    connectDemoHost();
    const struct {
        int index;
        bool wholeRow;
    } cases[] = {{0, false}, {2, false}, {-1, true}, {-2, true}, {99, true}};
    for (const auto &c : cases) {
        Variant value;
        ASSERT_TRUE(window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), 'E', c.index, value,
                                             kSupplier))
            << c.index;
        if (c.wholeRow) {
            ASSERT_TRUE(value.isArray()) << c.index;
            EXPECT_EQ(value.at(0).toString(), QStringLiteral("S0002")) << c.index;
        } else {
            EXPECT_TRUE(value.isText()) << c.index;
        }
    }
    Variant code;
    window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), 'E', 0, code, kSupplier);
    EXPECT_EQ(code.toString(), QStringLiteral("S0002"));
    EXPECT_TRUE(dialogs.isEmpty());
}

// Kind E shows the not-found text with a prefix as an error, and kind W shows it bare as a
// warning. Both log the reference with the text as its argument and leave value untouched. The
// next successful check clears the logged codes. Kind N fails silently.
TEST_F(WindowLookups, AValueNotFoundShowsTheMessageOfItsKindAndSuccessClearsTheLog)
{
    connectDemoHost();
    const struct {
        int kind;
        const char *reference;
        TMsgDlgType type;
        const char *text;
    } cases[] = {
        {'E', "E;000001;资料不存在!", mtError, "数据检查不通过: 资料不存在!"},
        {'W', "W;000004;资料不存在!", mtWarning, "资料不存在!"},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        Variant value = QStringLiteral("kept");
        EXPECT_FALSE(window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), c.kind, 0, value,
                                              Variant::list({"NOSUCH"})));
        ASSERT_EQ(dialogs.size(), 1) << c.reference;
        EXPECT_EQ(dialogs[0].type, c.type);
        EXPECT_EQ(dialogs[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(window().Log.Messages.codes(), QString::fromUtf8(c.reference) + QStringLiteral("; "));
        EXPECT_EQ(value.toString(), QStringLiteral("kept"));

        Variant found;
        EXPECT_TRUE(window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), c.kind, 0, found,
                                             kSupplier));
        EXPECT_FALSE(window().Log.Messages.hasCodes());
    }
    dialogs.clear();
    Variant value;
    EXPECT_FALSE(window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), 'N', 0, value,
                                          Variant::list({"NOSUCH"})));
    EXPECT_TRUE(dialogs.isEmpty());
}

// Empty or null keys pass without calling the validator. With pressingCancel in effect, a real key
// also passes, with no call and no dialog, even though the validator would answer false.
TEST_F(WindowLookups, CheckFieldValueSkipsEmptyKeysAndTheWayOutThroughCancel)
{
    FakeService validator;
    validator.answers("CheckValue", false);
    useFakeServices(validator);
    Variant value;
    EXPECT_TRUE(window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), 'E', 0, value, Variant()));
    EXPECT_TRUE(
        window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), 'E', 0, value, Variant::null()));
    pressingCancel();
    EXPECT_TRUE(window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), 'E', 0, value, kSupplier));
    EXPECT_TRUE(validator.calls.isEmpty());
    EXPECT_TRUE(dialogs.isEmpty());
}

// Passing false to LookupRecord asks CheckValue and passing true asks QueryData. Each call
// receives the table, the key name, the database and the key first, and the row comes back through
// the fifth argument. Before the call, the product number and the lookup key list are written to
// the service's properties.
TEST_F(WindowLookups, TheValidatorIsToldTheProductAndAccessListAndAskedWithTheDatabase)
{
    FakeService validator;
    validator.answers("CheckValue", true, Variant::list({"a", "b"}));
    validator.answers("QueryData", true, Variant::list({"c", "d"}));
    useFakeServices(validator);
    window().Env.ProductNumber = 9;
    // The list only has to reach BaseLimited unchanged.
    window().Lookups.LookupKeyList = QStringLiteral("SUPPLIER\x03" "1\x03" "S0001\x03");
    Variant row;
    EXPECT_TRUE(window().LookupRecord(QStringLiteral("PURMA"), QStringLiteral("01"), false, row, kSupplier));
    EXPECT_EQ(row, Variant::list({"a", "b"}));
    EXPECT_TRUE(window().LookupRecord(QStringLiteral("PURMA"), QStringLiteral("01"), true, row, kSupplier));
    EXPECT_EQ(row, Variant::list({"c", "d"}));
    ASSERT_EQ(validator.calls.size(), 2);
    EXPECT_EQ(validator.calls[0].mid(0, 4), (VariantList{"PURMA", "01", "DEMODB", kSupplier}));
    EXPECT_EQ(validator.written.value(QStringLiteral("ProductID")), Variant(9));
    EXPECT_EQ(validator.written.value(QStringLiteral("BaseLimited")), Variant(window().Lookups.LookupKeyList));
}

// A scalar record, a two-dimensional grid, a non-boolean answer and a thrown error each count as
// not found. Each produces the single not-found error dialog of kind E.
TEST_F(WindowLookups, RecordsOfTheWrongShapeAndFailingValidatorsCountAsNothingFound)
{
    Variant grid = Variant::array({{0, 2}, {0, 2}});
    const std::function<void(FakeService &)> validators[] = {
        [](FakeService &v) { v.answers("CheckValue", true, Variant("scalar")); },
        [grid](FakeService &v) { v.answers("CheckValue", true, grid); },
        [](FakeService &v) { v.answers("CheckValue", Variant::list({true})); },
        [](FakeService &v) { v.raises("CheckValue"); },
    };
    for (const auto &prepare : validators) {
        dialogs.clear();
        FakeService validator;
        prepare(validator);
        useFakeServices(validator);
        Variant value;
        EXPECT_FALSE(window().CheckFieldValue(QStringLiteral("PURMA"), QStringLiteral("01"), 'E', 0, value, kSupplier));
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].text, QStringLiteral("数据检查不通过: 资料不存在!"));
    }
}

// With a host that offers no services, nothing is found and nothing changes. LookupRecord,
// OpenLookupWindow and CallCounterService empty their out values. The edit and the memo keep their
// text. PickDate returns its input. No dialog appears.
TEST_F(WindowLookups, WithoutServicesLookupsFindNothingAndChangeNothing)
{
    fakeHost();
    Variant row = QStringLiteral("x");
    EXPECT_FALSE(window().LookupRecord(QStringLiteral("PURMA"), QStringLiteral("01"), true, row, kSupplier));
    EXPECT_TRUE(row.isEmpty());
    Variant result = QStringLiteral("x");
    window().OpenLookupWindow(QStringLiteral("PURMA"), QStringLiteral("01"), result, false, {}, Variant());
    EXPECT_TRUE(result.isEmpty());
    auto *edit = panel()->edBegin();
    edit->SetText(QStringLiteral("S0009"));
    window().LookupIntoPanel(edit, QStringLiteral("PURMA"), QStringLiteral("01"), false, {}, Variant());
    EXPECT_EQ(edit->Text(), QStringLiteral("S0009"));
    EXPECT_EQ(window().PickDate(QStringLiteral("2026/02/15")), QStringLiteral("2026/02/15"));
    auto *memo = control<TMemo>("meRemark");
    memo->SetText(QStringLiteral("keep"));
    window().ApplyPhrase(memo);
    EXPECT_EQ(memo->Text(), QStringLiteral("keep"));
    Variant counted = QStringLiteral("x");
    window().CallCounterService(QStringLiteral("SimpleSQL"), Variant(), counted);
    EXPECT_TRUE(counted.isEmpty());
    EXPECT_TRUE(dialogs.isEmpty());
}

// F2GetData receives a single argument, an array of 19 items indexed from 0, holding the table,
// the key name, the key, the flags, the filter text, the company, the database, the handle, the
// product number, the lookup list, the host and the user in the order below.
TEST_F(WindowLookups, TheLookupWindowGetsItsNineteenItems)
{
    FakeService lookup;
    lookup.answers("F2GetData", Variant::list({Variant::list({"S0001", "甲"})}));
    useFakeServices(lookup);
    window().Env.ProductNumber = 9;
    window().Lookups.LookupKeyList = QStringLiteral("list");
    window().Lookups.LookupFlag7 = true;
    window().Lookups.LookupFlag8 = false;
    Variant result;
    window().OpenLookupWindow(QStringLiteral("PURMA"), QStringLiteral("01"), result, true, QStringLiteral("S00"),
                              kSupplier);
    EXPECT_EQ(result, Variant::list({Variant::list({"S0001", "甲"})}));
    ASSERT_EQ(lookup.calls.size(), 1);
    ASSERT_EQ(lookup.calls[0].size(), 1);
    const Variant items = lookup.calls[0].at(0);
    ASSERT_EQ(items.count(), 19);
    EXPECT_EQ(items.low(), 0);
    // Item 7, the window's handle, is compared as a number.
    const VariantList expected{"PURMA", "01", kSupplier, true, "S00", "DEMO", "DEMODB", Variant(), 1, false, 9,
                               "", "", "", "list", false, true, window().Host.Services.host(), "DS"};
    for (int i = 0; i < 19; ++i) {
        if (i == 7)
            EXPECT_EQ(items.at(i).toInt(), qint64(window().Handle()));
        else
            EXPECT_EQ(items.at(i), expected.at(i)) << i;
    }
}

// An unknown table makes the demo lookup window fail. The error is shown once and logged as E;-1
// with the same text, and result is emptied.
TEST_F(WindowLookups, AFailingLookupWindowIsShownAndLoggedAndChoosesNothing)
{
    connectDemoHost();
    Variant result = QStringLiteral("x");
    window().OpenLookupWindow(QStringLiteral("NOTABLE"), QStringLiteral("01"), result, false, {}, Variant());
    EXPECT_TRUE(result.isEmpty());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].type, mtError);
    EXPECT_EQ(window().Log.Messages.codes(), QStringLiteral("E;-1; "));
    EXPECT_EQ(window().Log.Messages.texts(), dialogs[0].text + QStringLiteral("; "));
}

// Clicking rows 3 and then 1 still yields S0002 before S0004. Each added row keeps four columns,
// or all six when allColumns is set.
TEST_F(WindowLookups, ChosenSuppliersFillThePanelsListWithFourColumnsUnlessAllAreAsked)
{
    connectDemoHost();
    for (bool allColumns : {false, true}) {
        // The rows are cleared on each pass so the first pass's rows do not count in the second.
        panel()->clearRows();
        // The handler is registered before the call because the lookup window is modal: it has to
        // drive that window while LookupIntoPanel waits for it to close.
        whenModalShown([](QWidget *lookup) {
            auto *grid = child<QTableWidget>(lookup, "grdRows");
            for (int row : {3, 1}) {
                const QRect cell = grid->visualRect(grid->model()->index(row, 0));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            }
            QTest::mouseClick(child<QPushButton>(lookup, "btnOk"), Qt::LeftButton);
        });
        window().LookupIntoPanel(panel()->ListBox(), QStringLiteral("PURMA"), QStringLiteral("01"), allColumns, {},
                                 Variant());
        const QList<QStringList> rows = panelRows();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].value(0), QStringLiteral("S0002"));
        EXPECT_EQ(rows[1].value(0), QStringLiteral("S0004"));
        EXPECT_EQ(rows[0].size(), allColumns ? 6 : 4);
    }
}

// The filter box opens with the text passed in. With UseDiscard off, the edit receives the code
// alone. With it on, the edit receives the chosen row's four columns joined by the Discard
// character.
TEST_F(WindowLookups, TheBoundEditTakesTheChosenCodeOrTheJoinedColumns)
{
    connectDemoHost();
    for (bool useDiscard : {false, true}) {
        panel()->SetUseDiscard(useDiscard);
        panel()->SetDiscard(QStringLiteral("|"));
        whenModalShown([](QWidget *lookup) {
            EXPECT_EQ(child<QLineEdit>(lookup, "edFilter")->text(), QStringLiteral("S0002"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        window().LookupIntoPanel(panel()->edFinal(), QStringLiteral("PURMA"), QStringLiteral("01"), false,
                                 QStringLiteral("S0002"), Variant());
        const QStringList columns = panel()->edFinal()->Text().split(QLatin1Char('|'));
        EXPECT_EQ(columns.value(0), QStringLiteral("S0002"));
        EXPECT_EQ(columns.size(), useDiscard ? 4 : 1);
    }
    // Escape closes the window without a choice, so the edit keeps the code chosen in the loop
    // above.
    whenModalShown([](QWidget *lookup) { QTest::keyClick(lookup, Qt::Key_Escape); });
    window().LookupIntoPanel(panel()->edFinal(), QStringLiteral("PURMA"), QStringLiteral("01"), false, {}, Variant());
    EXPECT_EQ(panel()->edFinal()->Text().section(QLatin1Char('|'), 0, 0), QStringLiteral("S0002"));
}

// A scalar fills only the edit. A single flat row puts its first item in the edit and adds nothing
// to the list. A list of rows puts the first row's code in the edit and adds only the items that
// are themselves lists, skipping "stray", for two rows. Empty lists, grids, lists of grids and
// null fill nothing, and no case shows a dialog.
TEST_F(WindowLookups, LookupAnswersOfEveryShapeFillWhatTheyCanAndNeverFail)
{
    Variant grid = Variant::array({{0, 1}, {0, 1}});
    const struct {
        Variant answer;
        QString editText;  // empty: the edit keeps its text
        int listRows;
    } cases[] = {
        {Variant("S0007"), "S0007", 0},
        {Variant::list({"S0007", "乙"}), "S0007", 0},
        {Variant::list({Variant::list({"S0007", "乙"}), "stray", Variant::list({"S0008"})}), "S0007", 2},
        {Variant::list({}), "", 0},
        {grid, "", 0},
        {Variant::list({grid}), "", 0},
        {Variant::null(), "", 0},
    };
    for (const auto &c : cases) {
        FakeService lookup;
        lookup.answers("F2GetData", c.answer);
        useFakeServices(lookup);
        // The panel is reset for each case so row counts and edit text reflect that answer alone.
        panel()->clearRows();
        panel()->edBegin()->SetText(QStringLiteral("old"));
        window().LookupIntoPanel(panel()->edBegin(), QStringLiteral("PURMA"), QStringLiteral("01"), false, {}, {});
        window().LookupIntoPanel(panel()->ListBox(), QStringLiteral("PURMA"), QStringLiteral("01"), false, {}, {});
        EXPECT_EQ(panel()->edBegin()->Text(), c.editText.isEmpty() ? QStringLiteral("old") : c.editText)
            << c.answer.debugText().toStdString();
        EXPECT_EQ(panelRows().size(), c.listRows) << c.answer.debugText().toStdString();
    }
    EXPECT_TRUE(dialogs.isEmpty());
}

// An edit outside a select panel, and a null control, each show the same fixed error without
// calling the service. The edit is left empty.
TEST_F(WindowLookups, APanelLookupForAControlOutsideAPanelShowsTheDevelopersError)
{
    FakeService lookup;
    lookup.answers("F2GetData", Variant("S0007"));
    useFakeServices(lookup);
    auto *edit = control<TEdit>("edAlone");
    window().LookupIntoPanel(edit, QStringLiteral("PURMA"), QStringLiteral("01"), false, {}, {});
    window().LookupIntoPanel(nullptr, QStringLiteral("PURMA"), QStringLiteral("01"), false, {}, {});
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0].type, mtError);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("同学, 你吗帮帮忙, 这个 Procedure 是专门给TSelectPanel元件用的!"));
    EXPECT_TRUE(lookup.calls.isEmpty());
    EXPECT_EQ(edit->Text(), QString());
}

// An empty field opens the picker on today. Escape returns the empty input unchanged.
TEST_F(WindowLookups, PickDateStartsTodayForAnEmptyFieldAndCancelKeepsTheText)
{
    connectDemoHost();
    whenModalShown([](QWidget *picker) {
        EXPECT_EQ(child<QCalendarWidget>(picker, "calDate")->selectedDate(), QDate::currentDate());
        QTest::keyClick(picker, Qt::Key_Escape);
    });
    EXPECT_EQ(window().PickDate(QString()), QString());
}

// An eight-digit date opens the picker on that day. Right moves to the 16th and Return confirms
// it. The result is written in the window's date type and separator rather than as digits.
TEST_F(WindowLookups, PickDateStartsOnTheFieldsDateAndWritesTheChosenDayInTheDisplayForm)
{
    connectDemoHost();
    whenModalShown([](QWidget *picker) {
        EXPECT_EQ(child<QCalendarWidget>(picker, "calDate")->selectedDate(), QDate(2026, 2, 15));
        QWidget *view = QApplication::focusWidget();
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Return);
    });
    EXPECT_EQ(window().PickDate(QStringLiteral("20260215")),
              FormatDateByType(window().GetDateType(), window().GetDateSeparator(),
                               YMDToDate(QStringLiteral("20260216"))));
}

// ShowInputDay receives one list: whether the date type is above 3, the text, and the database. A
// blank answer keeps the text. A thrown error also keeps the text, and shows one dialog.
TEST_F(WindowLookups, PickDateAsksWithTheRocFlagAndKeepsTheTextWhenThePickerFails)
{
    FakeService picker;
    picker.answers("ShowInputDay", Variant("  "));
    useFakeServices(picker);
    EXPECT_EQ(window().PickDate(QStringLiteral("20260215")), QStringLiteral("20260215"));
    ASSERT_EQ(picker.calls.size(), 1);
    EXPECT_EQ(picker.calls[0].at(0),
              Variant::list({window().GetDateType() > 3, "20260215", "DEMODB"}));

    FakeService failing;
    failing.raises("ShowInputDay");
    useFakeServices(failing);
    EXPECT_EQ(window().PickDate(QStringLiteral("2026/02/15")), QStringLiteral("2026/02/15"));
    EXPECT_EQ(dialogs.size(), 1);
}

// In this edition the day picker comes from the class registered for InputDay, and phrases come
// from Com_Phrase. The lookup window's own ShowInputDay and GetPhrase must not be called.
TEST_F(WindowLookups, TheTraditionalEditionPicksDatesAndPhrasesOnObjectsOfTheirOwn)
{
    const ravlinc::test::EditionScope scope(Edition::v72());
    FakeService lookupWindow;
    lookupWindow.answers("ShowInputDay", Variant("20260101"));
    lookupWindow.answers("GetPhrase", Variant("from the lookup window"));
    FakeService dayPicker;
    dayPicker.answers("ShowInputDay", Variant("20260216"));
    FakeService phrases;
    phrases.answers("GetPhrase", Variant("from the phrase list"));
    fakeHost({{QStringLiteral("Com_F2Window"), lookupWindow.object}, {QStringLiteral("Com_Phrase"), phrases.object}});
    const QString dayPickerClass = HostServices::sourceName(HostServices::Service::InputDay);
    // The factory is registered only around the connect calls. The object connected then stays in
    // use after unregistering, as the PickDate check below shows.
    ClassRegistry::registerFactory(dayPickerClass, [&dayPicker] { return AutomationPtr(dayPicker.object); });
    window().Host.Services.connect(HostServices::Service::InputDay);
    window().Host.Services.connect(HostServices::Service::Phrase);
    ClassRegistry::unregisterFactory(dayPickerClass);

    EXPECT_EQ(window().PickDate(QStringLiteral("20260215")),
              FormatDateByType(window().GetDateType(), window().GetDateSeparator(),
                               YMDToDate(QStringLiteral("20260216"))));
    auto *memo = control<TMemo>("meRemark");
    window().ApplyPhrase(memo);
    EXPECT_EQ(memo->Text(), QStringLiteral("from the phrase list"));
    EXPECT_TRUE(lookupWindow.calls.isEmpty());
}

// GetPhrase receives the user, the database and the window handle. An empty answer means nothing
// was chosen, so the memo keeps its text.
TEST_F(WindowLookups, ThePhraseGoesIntoTheControlUnlessNoneIsChosen)
{
    FakeService phrases;
    phrases.answers("GetPhrase", Variant("请尽快处理"));
    useFakeServices(phrases);
    auto *memo = control<TMemo>("meRemark");
    window().ApplyPhrase(memo);
    EXPECT_EQ(memo->Text(), QStringLiteral("请尽快处理"));
    ASSERT_EQ(phrases.calls.size(), 1);
    EXPECT_EQ(phrases.calls[0].mid(0, 2), (VariantList{"DS", "DEMODB"}));
    EXPECT_EQ(phrases.calls[0].at(2).toInt(), qint64(window().Handle()));

    FakeService cancelled;
    cancelled.answers("GetPhrase", Variant(""));
    useFakeServices(cancelled);
    window().ApplyPhrase(memo);
    EXPECT_EQ(memo->Text(), QStringLiteral("请尽快处理"));
}

// Function names are upper-cased before being sent, so "simplesql" arrives as SIMPLESQL, together
// with its parameters and a list of the company and the database. On the demo host, SimpleSql runs
// the query. An unknown function shows one error and empties rows.
TEST_F(WindowLookups, CounterFunctionsRunByTheirUpperCaseNameForTheCompany)
{
    connectDemoHost();
    Variant rows;
    window().CallCounterService(QStringLiteral("SimpleSql"),
                                Variant::list({"SELECT MA001 FROM PURMA WHERE MA001 = 'S0002'", "MA001"}), rows);
    ASSERT_TRUE(rows.isArray());
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(rows.low()).at(0).toString(), QStringLiteral("S0002"));

    window().CallCounterService(QStringLiteral("NoSuchFunction"), Variant(), rows);
    EXPECT_TRUE(rows.isEmpty());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].type, mtError);

    FakeService counter;
    counter.answers("GetCounter", Variant(7));
    useFakeServices(counter);
    window().CallCounterService(QStringLiteral("simplesql"), Variant("p"), rows);
    EXPECT_EQ(rows, Variant(7));
    EXPECT_EQ(counter.calls[0], (VariantList{"SIMPLESQL", "p", Variant::list({"DEMO", "DEMODB"})}));
}

// Before ConvertUI, the service answers come back in simplified script. Afterwards, records,
// lookup-window rows and catalogue messages are all returned in traditional script.
TEST_F(WindowLookups, AnswersAreShownInTheInterfacesScriptOnceTheWindowIsConverted)
{
    useInterface("950");
    newWindow();
    FakeService services;
    services.answers("QueryData", true, Variant::list({"S0001", "苏州供应商"}));
    services.answers("F2GetData", Variant::list({Variant::list({"S0001", "苏州供应商"})}));
    useFakeServices(services);
    Variant row;
    window().LookupRecord(QStringLiteral("PURMA"), QStringLiteral("01"), true, row, kSupplier);
    EXPECT_EQ(row.at(1).toString(), QStringLiteral("苏州供应商"));

    window().ConvertUI();
    window().LookupRecord(QStringLiteral("PURMA"), QStringLiteral("01"), true, row, kSupplier);
    EXPECT_EQ(row.at(1).toString(), QStringLiteral("蘇州供應商"));
    Variant chosen;
    window().OpenLookupWindow(QStringLiteral("PURMA"), QStringLiteral("01"), chosen, false, {}, Variant());
    EXPECT_EQ(chosen.at(0).at(1).toString(), QStringLiteral("蘇州供應商"));
    EXPECT_EQ(window().GetMessageText(QStringLiteral("E"), QStringLiteral("000037")), QStringLiteral("必要條件不可空白!"));
}

} // namespace
} // namespace ravlinc::test
