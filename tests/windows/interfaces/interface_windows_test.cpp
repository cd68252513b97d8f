// The interface table, system information and MAC control windows against corvane-sim (and a
// hostile agent that refuses the MAC control counter), what corvane-catalogue says of them, and
// their pictures.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "config_geometry.h"
#include "dedicated_window_test_kit.h"
#include "hostile_agent_process.h"
#include "interfaces_fixture.h"
#include "profile_variant.h"
#include "tdot3_control_form.h"
#include "tif_table.h"
#include "tmibii_info.h"
#include "tsnmp_counters.h"

using interfaces_test::InterfaceWindows;

namespace {

// Returns the first top-level row whose text in the given column equals the index, searching from
// the top; nullptr when no row matches. Callers pass the column found by columnOf, so the match is
// on the text the window shows.
QTreeWidgetItem* rowWithIndex(QTreeWidget* view, int column, const QString& index) {
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        if (view->topLevelItem(r)->text(column) == index)
            return view->topLevelItem(r);
    return nullptr;
}

// Maps a column descriptor to the list's column position by asking the binding for each visible
// column's descriptor in turn; -1 when no column carries it. The tests use descriptor 0 for the
// interface index and read descriptor 6 as the admin status column.
int columnOf(const NmSNMPRequest2Edits* b, int descriptor) {
    for (int c = 0; c < b->ListView->columnCount(); ++c)
        if (b->ColumnDescriptor(c) == descriptor)
            return c;
    return -1;
}

// A mouse click on a line of the list, or on the empty space right of its columns.
void clickRow(QTreeWidget* view, int row) {
    // The rectangle is in viewport coordinates. The row must be laid out on screen, or the click
    // misses it.
    const QRect rect = view->visualItemRect(view->topLevelItem(row));
    // x = 10 puts the click inside the first column, so it lands on the row itself rather than on
    // empty space.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, rect.center().y()));
}
void clickRightOfColumns(QTreeWidget* view) {
    // Takes its height from row 0, so the list needs at least one row.
    const QRect rect = view->visualItemRect(view->topLevelItem(0));
    // Five pixels in from the viewport's right edge, which the tests take to be past the last
    // column; the click then hits no item.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(view->viewport()->width() - 5, rect.center().y()));
}

// Each counter read is this column with ".<ifIndex>" appended, which the expected get lists
// rebuild; the hostile agent is told to refuse exactly this column.
constexpr const char* kCounterColumn = "1.3.6.1.2.1.10.7.9.1.2";

}  // namespace

// ---- interface table ----

TEST_F(InterfaceWindows, InterfaceTableRefusesASecondRequestWhileOneIsUnderWay) {
    // The 300 ms answer delay keeps the opening read under way, so the checks below run while the
    // window is still busy.
    startSim({"--delay", "300"});
    auto w = open<TIF_Table>("TIF_Table");
    EXPECT_EQ(w->windowTitle(), "IF Table: 127.0.0.1");
    ASSERT_TRUE(w->Binding->Busy);
    EXPECT_TRUE(w->IsBusy());
    EXPECT_FALSE(w->BT_Set->isEnabled());
    // Count the requests sent so far, so the test can show that neither click sends another.
    const std::size_t sent = pdus().size();
    w->BT_Get->click();
    // Forced on, so the click reaches the window's own busy check instead of being swallowed by a
    // disabled button.
    w->BT_Set->setEnabled(true);  // as if a row had been chosen meanwhile
    w->BT_Set->click();
    // Each of the two refused clicks shows the message once, in click order.
    EXPECT_EQ(shown, QStringList({"Getting Data Not Complete", "Getting Data Not Complete"}));
    EXPECT_EQ(pdus().size(), sent);  // nothing more went out
    // Stop ends the read under way; waitIdle then confirms the binding went quiet.
    w->btnStop->click();
    EXPECT_TRUE(waitIdle(w->Binding));
    EXPECT_FALSE(w->IsBusy());
    w->close();
}

// SNMPv1 walks row by row: 161 interfaces at 40 ms each take a while.
TEST_F(InterfaceWindows, InterfaceTableStopKeepsTheRowsReceived) {
    // At 40 ms an answer, the full 161-row walk takes several seconds, long enough to stop it part
    // way.
    startSim({"--delay", "40"});
    auto w = open<TIF_Table>("TIF_Table");
    QTreeWidget* list = w->LV_IF_Table;
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->topLevelItemCount() >= 5; }, 10000));
    w->btnStop->click();
    // The window may report busy only while its binding is busy; once the binding is idle the
    // window must not still claim to be busy.
    EXPECT_FALSE(w->IsBusy() && !w->Binding->Busy);
    ASSERT_TRUE(waitIdle(w->Binding));
    const int rows = list->topLevelItemCount();
    EXPECT_GE(rows, 5);
    // Well under 161 rows shows the walk really stopped early and did not finish in the
    // background.
    EXPECT_LT(rows, 100);
    // After 300 ms with no new rows, the stop is shown to have held: late answers add nothing.
    QTest::qWait(300);
    EXPECT_EQ(list->topLevelItemCount(), rows);
    // The count label must follow the rows actually kept, not the table's full size.
    EXPECT_EQ(w->StaticText1->text(), QString::number(rows));
    EXPECT_TRUE(status(w->StatusBar1).contains("not active"))
        << status(w->StatusBar1).toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    // A new read goes to the end.
    w->BT_Get->click();
    // 20 s instead of the default wait, because this read walks all 161 rows at 40 ms each.
    ASSERT_TRUE(waitIdle(w->Binding, 20000));
    EXPECT_EQ(list->topLevelItemCount(), 161);
    EXPECT_EQ(w->StaticText1->text(), "161");
    w->close();
}

TEST_F(InterfaceWindows, InterfaceTableSetWritesOnlyTheAdminStatusOfTheSelectedRow) {
    startSim();
    auto w = open<TIF_Table>("TIF_Table");
    ASSERT_TRUE(waitIdle(w->Binding));
    QTreeWidget* list = w->LV_IF_Table;
    EXPECT_EQ(list->topLevelItemCount(), 161);
    EXPECT_EQ(w->StaticText1->text(), "161");
    EXPECT_TRUE(status(w->StatusBar1).startsWith("Get: Ok."));
    // The status combo stays disabled until a row is chosen.
    EXPECT_FALSE(w->Combo_AdminStatus->isEnabled());
    // The column whose text the test compares with "up" and "down".
    const int admin = columnOf(w->Binding, 6);
    ASSERT_GE(admin, 0);
    QTreeWidgetItem* row = rowWithIndex(list, columnOf(w->Binding, 0), "3002");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(admin), "up");
    EXPECT_EQ(row->text(columnOf(w->Binding, 2)), "ethernetCsmacd");

    // Choosing the row fills the index label and the combo from that row's status.
    list->setCurrentItem(row);
    EXPECT_TRUE(w->BT_Set->isEnabled());
    EXPECT_TRUE(w->Combo_AdminStatus->isEnabled());
    EXPECT_EQ(w->ST_Index->text(), "3002");
    EXPECT_EQ(w->Combo_AdminStatus->currentText(), "up");
    w->Combo_AdminStatus->setCurrentIndex(w->Combo_AdminStatus->findText("down"));
    w->BT_Set->click();
    EXPECT_FALSE(w->BT_Set->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pdus("set").empty(); }, 5000));
    ASSERT_TRUE(waitIdle(w->Binding));
    // Exactly one set PDU with one varbind, the admin status of 3002 alone. In the
    // "oid=type:value" form, value 2 is ifAdminStatus down as chosen.
    EXPECT_EQ(pdus("set"), std::vector<std::string>{"1.3.6.1.2.1.2.2.1.7.3002=2:2"});
    // The table was read again and shows it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->topLevelItemCount() == 161; }, 5000));
    row = rowWithIndex(list, columnOf(w->Binding, 0), "3002");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(admin), "down");
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    w->close();
}

// The index and status of no interface before a row is chosen and after every new read; a status
// the list has no word for is never written unless the user chooses one.
TEST_F(InterfaceWindows, InterfaceTableWritesOnlyAStatusThatWasReadOrChosen) {
    // Gives interface 3003 the admin status value 5, a status the combo has no word for, in a
    // profile of the test's own.
    const auto variant =
        corvane::test::WriteProfileVariant("corvane-b", folder_.path().toStdString(), "odd-admin",
                                           {{"1.3.6.1.2.1.2.2.1.7.3003", "2|5"}});
    startSim(variant.switches(), variant.profile);
    auto w = open<TIF_Table>("TIF_Table");
    ASSERT_TRUE(waitIdle(w->Binding));
    QTreeWidget* list = w->LV_IF_Table;
    const int index = columnOf(w->Binding, 0);
    // Right after the first read nothing is chosen: no index and no status.
    EXPECT_EQ(w->Combo_AdminStatus->currentIndex(), -1);
    EXPECT_TRUE(w->Combo_AdminStatus->currentText().isEmpty());
    EXPECT_TRUE(w->ST_Index->text().isEmpty());
    struct Case {
        const char* name;
        const char* row;
        const char* choose;   // the status chosen before Set, or none
        bool setUsable;       // after the row is chosen (and the status, if any)
        const char* written;  // the one set, or none
    } cases[] = {
        {"a status as read", "3002", nullptr, true, "1.3.6.1.2.1.2.2.1.7.3002=2:1"},
        {"a status with no word", "3003", nullptr, false, nullptr},
        {"the same, a status chosen", "3003", "down", true, "1.3.6.1.2.1.2.2.1.7.3003=2:2"},
    };
    // The cases share one window and run in order. The second and third use the same row, and each
    // successful set re-reads the table and clears the choice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem* row = rowWithIndex(list, index, c.row);
        ASSERT_NE(row, nullptr);
        list->setCurrentItem(row);
        EXPECT_EQ(w->ST_Index->text(), c.row);
        // Only the third case picks a status. The second leaves the unworded status in place, so
        // Set must stay disabled.
        if (c.choose)
            w->Combo_AdminStatus->setCurrentIndex(w->Combo_AdminStatus->findText(c.choose));
        EXPECT_EQ(w->BT_Set->isEnabled(), c.setUsable);
        const std::size_t sets = pdus("set").size();
        w->BT_Set->click();
        ASSERT_TRUE(waitIdle(w->Binding));
        // A written status triggers a re-read of the whole table. The checks after it show that
        // the re-read drops the selection, the index and the combo choice.
        if (c.written) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return pdus("set").size() == sets + 1; }, 5000));
            EXPECT_EQ(pdus("set").back(), c.written);
            // Read again: nothing is chosen, and nothing of the old row stays beside it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->topLevelItemCount() == 161; }, 5000));
            ASSERT_TRUE(waitIdle(w->Binding));
            EXPECT_TRUE(list->selectedItems().isEmpty());
            EXPECT_TRUE(w->ST_Index->text().isEmpty());
            EXPECT_EQ(w->Combo_AdminStatus->currentIndex(), -1);
        } else {
            // With Set disabled, the click sends nothing.
            EXPECT_EQ(pdus("set").size(), sets);
        }
    }
    // Refresh with a row chosen leaves no old index either.
    list->setCurrentItem(rowWithIndex(list, index, "3002"));
    w->BT_Get->click();
    ASSERT_TRUE(waitIdle(w->Binding));
    EXPECT_TRUE(w->ST_Index->text().isEmpty());
    EXPECT_EQ(w->Combo_AdminStatus->currentIndex(), -1);
    EXPECT_FALSE(w->BT_Set->isEnabled());
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    w->close();
}

// ---- system information ----

TEST_F(InterfaceWindows, SystemInformationSetWritesTheThreeWritableScalarsAlone) {
    startSim();
    auto w = open<TMIBII_Info>("TMIBII_Info");
    EXPECT_EQ(w->windowTitle(), "System Information: 127.0.0.1");
    ASSERT_TRUE(waitIdle(w->Binding));
    // These expected values come from the corvane-b profile the simulator serves.
    EXPECT_TRUE(w->ST_SysDescr->text().startsWith("Corvane-B 8-slot chassis switch"));
    EXPECT_EQ(w->ST_SysOID->text(), "1.3.6.1.4.1.32473.10.120.2");
    EXPECT_FALSE(w->ST_SysUpTime->text().isEmpty());
    EXPECT_EQ(w->Edit_SysName->text(), "corvane-b-lab");
    EXPECT_EQ(w->Edit_SysLocation->text(), "Lab rack 3");
    EXPECT_EQ(w->Edit_SysContact->text(), "noc@example.net");
    EXPECT_EQ(w->ST_SysService->text(), "6");

    w->Edit_SysName->setText("core-7");
    w->Edit_SysLocation->setText("Hall-B");
    w->Edit_SysContact->setText("ops@example.org");
    w->BT_Set->click();
    ASSERT_TRUE(waitIdle(w->Binding));
    // One request carries all three scalars, sorted by OID (contact .4, name .5, location .6), not
    // in the order they were typed; type 4 is an octet string.
    EXPECT_EQ(pdus("set"), std::vector<std::string>{"1.3.6.1.2.1.1.4.0=4:ops@example.org "
                                                    "1.3.6.1.2.1.1.5.0=4:core-7 "
                                                    "1.3.6.1.2.1.1.6.0=4:Hall-B"});
    EXPECT_TRUE(status(w->StatusBar1).startsWith("Set: Ok."))
        << status(w->StatusBar1).toStdString();
    // Clearing the field and reading again shows the new name came back from the agent, not from
    // the edit box.
    w->Edit_SysName->clear();
    w->BT_Get->click();
    ASSERT_TRUE(waitIdle(w->Binding));
    EXPECT_EQ(w->Edit_SysName->text(), "core-7");
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    w->close();
}

// After a read that failed, Set waits for something to write and then writes only what the user
// typed: the fields no read filled stay out of the request.
TEST_F(InterfaceWindows, SystemInformationWritesOnlyWhatWasReadOrTyped) {
    // No request is answered, so the opening read fails after its retries.
    startSim({"--drop-every", "1"});  // every request goes unanswered (and is logged)
    auto w = open<TMIBII_Info>("TMIBII_Info");
    // Up to 15 s, to cover the retries and timeouts before the read gives up.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !w->Binding->Busy && status(w->StatusBar1).startsWith("Get:"); }, 15000));
    EXPECT_FALSE(status(w->StatusBar1).startsWith("Get: Ok."));
    EXPECT_TRUE(w->Edit_SysName->text().isEmpty());
    // Nothing was read and nothing typed yet, so there is nothing Set could write.
    EXPECT_FALSE(w->BT_Set->isEnabled());
    // Typing into one field is enough to enable Set.
    QTest::keyClicks(w->Edit_SysName, "core-9");
    ASSERT_TRUE(w->BT_Set->isEnabled());
    w->BT_Set->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pdus("set").empty(); }, 5000));
    // Only the typed sysName goes out; the fields left empty by the failed read are not written.
    EXPECT_EQ(pdus("set"), std::vector<std::string>{"1.3.6.1.2.1.1.5.0=4:core-9"});
    // The set also goes unanswered, so wait through its retries before closing.
    ASSERT_TRUE(waitIdle(w->Binding, 15000));
    w->close();
}

// ---- MAC control table ----

TEST_F(InterfaceWindows, MacControlSelectingAnotherInterfaceKeepsTheTimerAndPollsIt) {
    startSim();
    auto w = open<Tdot3ControlForm>("Tdot3ControlForm");
    EXPECT_EQ(w->windowTitle(), "Dot3 Control Table: 127.0.0.1");
    // The window is not ready while the first read of the table is still running.
    EXPECT_FALSE(w->IsReady());
    ASSERT_TRUE(waitIdle(w->BindingA));
    EXPECT_TRUE(w->IsReady());
    QTreeWidget* list = w->ListView1;
    ASSERT_EQ(list->topLevelItemCount(), 156);  // every port of the line cards
    EXPECT_EQ(w->StaticText1->text(), "156");
    EXPECT_EQ(list->topLevelItem(0)->text(columnOf(w->BindingA, 0)), "3001");
    EXPECT_TRUE(w->CheckBox[0]->isEnabled());
    // No polling until an interval is chosen.
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->cbxInterval->currentText(), "none");

    // Clicking a row sends one get of that interface's counter and ticks the pause function box
    // from what that interface supports.
    clickRow(list, 0);  // 3001: no pause
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->CounterRow()->text(1).isEmpty(); }, 3000));
    EXPECT_EQ(pdus("get"), std::vector<std::string>{std::string(kCounterColumn) + ".3001"});
    EXPECT_FALSE(w->CheckBox[0]->isChecked());
    bool number = false;
    // The counter cell must parse as an unsigned number, not an error text.
    w->CounterRow()->text(1).toUInt(&number);
    EXPECT_TRUE(number) << w->CounterRow()->text(1).toStdString();

    // Choosing an interval starts the timer right away.
    w->cbxInterval->setCurrentIndex(w->cbxInterval->findText("2s"));
    EXPECT_TRUE(w->Timer1->isActive());
    // Moving to another row reads the new interface at once and keeps the running timer and its
    // interval.
    clickRow(list, 1);  // 3002: pause
    ASSERT_TRUE(QTest::qWaitFor([&] { return pdus("get").size() == 2; }, 3000));
    EXPECT_EQ(pdus("get").back(), std::string(kCounterColumn) + ".3002");
    EXPECT_TRUE(w->CheckBox[0]->isChecked());
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 2000);
    EXPECT_EQ(w->cbxInterval->currentText(), "2s");
    // The next tick polls the interface chosen last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pdus("get").size() == 3; }, 4000));
    EXPECT_EQ(pdus("get").back(), std::string(kCounterColumn) + ".3002");
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    w->close();
    // Closing the window stops the timer.
    EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(InterfaceWindows, MacControlClickOnEmptySpaceStopsTheTimer) {
    startSim();
    auto w = open<Tdot3ControlForm>("Tdot3ControlForm");
    ASSERT_TRUE(waitIdle(w->BindingA));
    clickRow(w->ListView1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->CounterRow()->text(1).isEmpty(); }, 3000));
    // The 5 s timer does not tick during the checks below, so the later count of gets stays exact.
    w->cbxInterval->setCurrentIndex(w->cbxInterval->findText("5s"));
    EXPECT_EQ(w->Timer1->interval(), 5000);
    ASSERT_TRUE(w->CheckBox[0]->isChecked());

    // A click past the last column selects nothing. That stops polling, resets the interval and
    // clears the panel and the chart list.
    clickRightOfColumns(w->ListView1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Timer1->isActive(); }, 3000));
    EXPECT_EQ(w->cbxInterval->currentText(), "none");
    EXPECT_TRUE(w->ListView1->selectedItems().isEmpty());
    EXPECT_TRUE(w->CounterRow()->text(1).isEmpty());
    EXPECT_FALSE(w->CheckBox[0]->isChecked());
    EXPECT_EQ(w->lvChart->topLevelItemCount(), 0);
    // Only the get from the row click went out; the stopped timer sent none.
    EXPECT_EQ(pdus("get").size(), 1u);

    // "Refresh" clears the panel too and reads the functions again.
    clickRow(w->ListView1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->CounterRow()->text(1).isEmpty(); }, 3000));
    w->cbxInterval->setCurrentIndex(w->cbxInterval->findText("10s"));
    // Refresh stops the timer and clears the panel at once, before the new read of the functions
    // has finished.
    w->btnGet->click();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->CounterRow()->text(1).isEmpty());
    EXPECT_FALSE(w->IsReady());
    ASSERT_TRUE(waitIdle(w->BindingA));
    EXPECT_TRUE(w->IsReady());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 156);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    w->close();
}

TEST_F(InterfaceWindows, MacControlWithoutACounterAnswerSaysSoAndClearsThePanel) {
    // An agent that answers every request for the counter column with an error status.
    corvane::test::HostileAgentProcess agent("error-status", {"--oid", kCounterColumn});
    ASSERT_TRUE(agent.ready()) << agent.errorOutput();
    aimAt(agent.port());
    auto w = open<Tdot3ControlForm>("Tdot3ControlForm");
    ASSERT_TRUE(waitIdle(w->BindingA));
    // Row 1 must exist for the click below.
    ASSERT_GT(w->ListView1->topLevelItemCount(), 1);
    // The interval is set before the click, so the test can show that the failure also stops the
    // timer.
    w->cbxInterval->setCurrentIndex(w->cbxInterval->findText("5s"));
    clickRow(w->ListView1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    // One message for the single refused read.
    EXPECT_EQ(shown, QStringList{"Get data not completed."});
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->cbxInterval->currentText(), "none");
    EXPECT_TRUE(w->CounterRow()->text(1).isEmpty());
    EXPECT_FALSE(w->CheckBox[0]->isChecked());
    // The agent's refusal is in the status bar.
    EXPECT_FALSE(status(w->StatusBar1).startsWith("Get: Ok."))
        << status(w->StatusBar1).toStdString();
    // Only one counter request reached the agent: the timer sent no more.
    EXPECT_EQ(agent.faultCount(), 1u);
    w->close();
}

// An interface that supports no function clears the tick the interface before it left.
TEST_F(InterfaceWindows, MacControlEmptyFunctionsClearThePauseTick) {
    // Gives interface 3003 an empty function list (an empty octet string).
    const auto variant =
        corvane::test::WriteProfileVariant("corvane-b", folder_.path().toStdString(),
                                           "no-functions", {{"1.3.6.1.2.1.10.7.9.1.1.3003", "4|"}});
    startSim(variant.switches(), variant.profile);
    auto w = open<Tdot3ControlForm>("Tdot3ControlForm");
    ASSERT_TRUE(waitIdle(w->BindingA));
    clickRow(w->ListView1, 1);  // 3002: pause
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->CounterRow()->text(1).isEmpty(); }, 3000));
    ASSERT_TRUE(w->CheckBox[0]->isChecked());
    clickRow(w->ListView1, 2);  // 3003: nothing
    // The click on 3003 sends its own counter get, the second so far.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pdus("get").size() == 2; }, 3000));
    // Confirms row 2 really is interface 3003, so the untick below belongs to it.
    EXPECT_EQ(w->ListView1->topLevelItem(2)->text(columnOf(w->BindingA, 0)), "3003");
    EXPECT_FALSE(w->CheckBox[0]->isChecked());
    w->close();
}

// A missing counter is said once, also while the 2 s timer would tick under the open message.
TEST_F(InterfaceWindows, MacControlSaysAMissingCounterOnceWhileTheTimerRuns) {
    corvane::test::HostileAgentProcess agent("error-status", {"--oid", kCounterColumn});
    ASSERT_TRUE(agent.ready()) << agent.errorOutput();
    aimAt(agent.port());
    auto w = open<Tdot3ControlForm>("Tdot3ControlForm");
    ASSERT_TRUE(waitIdle(w->BindingA));
    ASSERT_GT(w->ListView1->topLevelItemCount(), 1);
    clickRow(w->ListView1, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    shown.clear();
    // Polling every 2 s, shorter than the time the message handler below keeps the message open.
    w->cbxInterval->setCurrentIndex(w->cbxInterval->findText("2s"));
    // The message stays on the screen for longer than the timer's interval.
    SetMessageHandler([this](const MessageRequest& r) {
        shown << r.text;
        QTest::qWait(2600);
        return true;
    });
    clickRow(w->ListView1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    // Waits past another interval, so any repeated message would have been recorded.
    QTest::qWait(2600);
    EXPECT_EQ(shown, QStringList{"Get data not completed."});
    EXPECT_FALSE(w->Timer1->isActive());
    w->close();
}

// ---- the catalogue program ----

TEST_F(InterfaceWindows, CatalogueProgramSaysWhichEntriesThisBuildOpens) {
    // Runs the catalogue program and reads its menu as JSON from standard output.
    const auto result = corvane::test::runCommand({CORVANE_CATALOGUE_PATH, "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonArray menu =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object()["menu"].toArray();
    // The full menu, every entry of every kind.
    ASSERT_EQ(menu.size(), 221);
    int dedicated = 0;
    QJsonObject dot3;
    for (const QJsonValue& v : menu) {
        const QJsonObject e = v.toObject();
        const std::string window = e["window"].toString().toStdString();
        SCOPED_TRACE(window);
        // Entries other than dedicated windows are expected to be enabled whatever this build
        // contains.
        if (e["action"] != "dedicated") {
            EXPECT_TRUE(e["enabled"].toBool());
            continue;
        }
        ++dedicated;
        // A dedicated entry is enabled exactly when this build's dedicated window list holds its
        // window.
        EXPECT_EQ(e["enabled"].toBool(), DedicatedWindows().Contains(window));
        if (window == "Tdot3ControlForm")
            dot3 = e;
    }
    // All 24 dedicated entries are counted, whether enabled or not.
    EXPECT_EQ(dedicated, 24);
    for (const char* mine : {"TIF_Table", "TMIBII_Info", "TSNMP_Counters", "Tdot3ControlForm"})
        EXPECT_TRUE(DedicatedWindows().Contains(mine)) << mine;
    EXPECT_EQ(dot3["title"].toString(), "Dot3 Control Table: ");
    EXPECT_EQ(dot3["path"].toArray(),
              QJsonArray({"System", "EtherLike-MIB", "Dot3 Control Table"}));
}

// ---- pictures ----

// The four windows at 100 % and 125 % (into CORVANE_SHOT_DIR when set, to look at).
TEST_F(InterfaceWindows, Pictures) {
    startSim();
    const corvane::test::PictureFolder folder;
    const QString dir = folder.path();
    // The lambda runs once per picture scale; the suffix keeps each scale's file apart.
    corvane::test::ForEachPictureScale([&](const QString& suffix) {
        const auto save = [&](QWidget* w, const char* name) {
            EXPECT_TRUE(corvane::test::SavePicture(w, dir + "/" + name + suffix)) << name;
        };
        {
            auto w = open<TIF_Table>("TIF_Table");
            // The result is not checked: a picture is saved even if the read did not finish.
            waitIdle(w->Binding);
            // Choosing 3003 fills the set panel in the picture; if the row is missing the picture
            // is taken without a choice.
            if (QTreeWidgetItem* row = rowWithIndex(w->LV_IF_Table, 0, "3003"))
                w->LV_IF_Table->setCurrentItem(row);
            save(w.get(), "if-table");
            w->close();
        }
        {
            auto w = open<TMIBII_Info>("TMIBII_Info");
            waitIdle(w->Binding);
            save(w.get(), "system-information");
            w->close();
        }
        {
            auto w = open<TSNMP_Counters>("TSNMP_Counters");
            const std::size_t reads = pdus("get").size();
            (void)QTest::qWaitFor([&] { return pdus("get").size() >= reads + 3; }, 6000);
            save(w.get(), "snmp-counters");
            w->close();
        }
        {
            auto w = open<Tdot3ControlForm>("Tdot3ControlForm");
            waitIdle(w->BindingA);
            clickRow(w->ListView1, 1);
            (void)QTest::qWaitFor([&] { return !w->CounterRow()->text(1).isEmpty(); }, 3000);
            // The interval is chosen only after the counter is shown, so the picture shows a
            // running poll.
            w->cbxInterval->setCurrentIndex(w->cbxInterval->findText("5s"));
            save(w.get(), "dot3-control");
            w->close();
        }
    });
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
}
