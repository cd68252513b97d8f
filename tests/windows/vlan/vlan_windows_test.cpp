// The aggregation port, 802.1p and 802.1Q port windows against corvane-sim: what they read, show
// and write, their guards while a read is under way, their opening through the menu registry,
// and their pictures.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWheelEvent>

#include <map>

#include "capability_names.h"
#include "config_geometry.h"
#include "dedicated_window_test_kit.h"
#include "modal_dialog.h"
#include "profile_copy.h"
#include "taggregator_port_table_form.h"
#include "tpbridge_config_form.h"
#include "tport_capabilities8021d_form.h"
#include "tprotocol_vlan_group_form.h"
#include "tvlan_port_infomation_form.h"
#include "vlan_fixture.h"

using namespace vlan_test;

namespace {

// These OIDs serve both to read expected rows from the profile file and to search the PDU log;
// kCapabilityColumn is used as a whole column, while the two entry prefixes get a column number
// appended, such as ".2" or ".4".
constexpr const char* kCapabilityColumn = "1.3.6.1.2.1.17.6.1.1.4.1.1";
constexpr const char* kPortVlanEntry = "1.3.6.1.2.1.17.7.1.4.5.1";
constexpr const char* kAggPortEntry = "1.2.840.10006.300.43.1.2.1.1";

// Finds a top-level row by a linear scan of the column-0 text. With duplicate captions it returns
// the first match, and it returns nullptr when no row matches, so callers assert or pass the
// result straight to setCurrentItem.
QTreeWidgetItem* rowOf(QTreeWidget* list, const QString& caption) {
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->text(0) == caption)
            return list->topLevelItem(r);
    return nullptr;
}

// ---- port capabilities ----

// Every bridge port of the profile, by its own number, with the names of its octets; the port
// number comes from the rows' instances, never from a request of its own.
TEST_F(VlanWindowTest, PortCapabilitiesShowEveryPortWithTheNamesOfItsOctets) {
    // Each pass calls startAgent, which replaces the previous agent and starts a fresh numbered
    // PDU log, so the PDU checks in the second pass see only the second agent's requests.
    for (const char* profile : {"corvane-a", "corvane-b"}) {
        SCOPED_TRACE(profile);
        startAgent(profile);
        TPortCapabilities8021dForm form(contextOf("TPortCapabilities8021dForm"));
        form.show();
        ASSERT_TRUE(waitRead(form, form.StatusBar));
        EXPECT_TRUE(form.StatusBar->currentMessage().startsWith("Get: Ok."));
        // The list must match the profile row for row and in the same order, so the profile file
        // is the expected result for count, instance and decoded name.
        const auto rows = profileColumn(profile, kCapabilityColumn);
        QTreeWidget* list = form.LV_dot1dPortCapabilitiesEntry;
        ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(rows.size()));
        EXPECT_EQ(form.ST_Count->text(), QString::number(rows.size()));
        EXPECT_EQ(list->headerItem()->text(0), "Port Number");
        EXPECT_EQ(list->headerItem()->text(1), "Capabilities");
        std::map<std::string, int> shownNames;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const std::string& row = rows[static_cast<std::size_t>(r)];
            EXPECT_EQ(list->topLevelItem(r)->text(0).toStdString(), instanceOf(row));
            // The second column is compared against PortCapabilityNames applied to the raw profile
            // value, so the window and the test share one decoding of the octets.
            EXPECT_EQ(list->topLevelItem(r)->text(1).toStdString(),
                      PortCapabilityNames(valueOf(row)));
            ++shownNames[list->topLevelItem(r)->text(1).toStdString()];
        }
        // Counting each distinct shown name makes the test fail if every port shows the same text,
        // which a decoding that ignored the value would produce.
        EXPECT_GE(shownNames.size(), 6u);  // the demo shows varied capabilities
        // anyPduNames matches an OID equal to this column or beginning with it plus a dot, so no
        // request may have named the column or any instance under it.
        EXPECT_FALSE(anyPduNames("1.3.6.1.2.1.17.1.4.1.1"));
        form.close();
    }
}

TEST_F(VlanWindowTest, PortCapabilitiesRefuseARefreshWhileReading) {
    // The 30 ms delay per answer keeps the walk running long enough for the click below to land
    // mid-read; waiting for more than two rows proves the walk has started.
    startAgent("corvane-a", {"--delay", "30"});
    TPortCapabilities8021dForm form(contextOf("TPortCapabilities8021dForm"));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.LV_dot1dPortCapabilitiesEntry->topLevelItemCount() > 2; }));
    // The PDU count before the refused click bounds the rest of the walk: at most 112 more lines.
    // A restarted walk would push the count past that bound.
    const std::size_t before = pdus().size();
    form.RefreshBtn->click();
    // The SetUp handler records each message text and returns true, so the refusal shows up here
    // as one recorded text instead of a blocking box.
    EXPECT_EQ(shown, std::vector<QString>{"Get data not complete"});
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    // The refused refresh started no second walk: one request per row and one for the end.
    EXPECT_EQ(form.LV_dot1dPortCapabilitiesEntry->topLevelItemCount(), 112);
    EXPECT_LE(pdus().size(), before + 112u);
    // Once the read is idle, the same button starts a new read with no message, which shows the
    // refusal above depended only on the busy state.
    shown.clear();
    form.RefreshBtn->click();
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    EXPECT_EQ(form.LV_dot1dPortCapabilitiesEntry->topLevelItemCount(), 112);
    form.close();
}

// ---- 802.1p basic information ----

TEST_F(VlanWindowTest, BasicInformationShowsTheSwitchsCapabilities) {
    // Expected capability names per profile are joined with commas and no spaces; the same string
    // must appear as both the text and the tooltip.
    const std::pair<const char*, const char*> cases[] = {
        {"corvane-a",
         "dot1dExtendedFilteringServices,dot1dTrafficClasses,dot1qIVLCapable,"
         "dot1qConfigurablePvidTagging"},
        {"corvane-b",
         "dot1dExtendedFilteringServices,dot1dTrafficClasses,dot1qStaticEntryIndividualPort,"
         "dot1qIVLCapable,dot1qHybridCapable,dot1qConfigurablePvidTagging"}};
    for (const auto& [profile, names] : cases) {
        SCOPED_TRACE(profile);
        startAgent(profile);
        TPBridgeConfigForm form(contextOf("TPBridgeConfigForm"));
        form.show();
        ASSERT_TRUE(waitRead(form, form.StatusBar));
        EXPECT_TRUE(form.StatusBar->currentMessage().startsWith("Get: Ok."));
        EXPECT_EQ(form.Edit_DeviceCapabilities->text(), names);
        EXPECT_EQ(form.Edit_DeviceCapabilities->toolTip(), names);
        // This window reads a single scalar with one get. Because the log is per agent, the whole
        // list of gets is exactly this one line.
        EXPECT_EQ(pdusOf("get"), std::vector<std::string>{"get 1.3.6.1.2.1.17.6.1.1.1.0"});
        // "Refresh" reads again.
        form.BT_Get->click();
        ASSERT_TRUE(waitRead(form, form.StatusBar));
        // A second read adds exactly one more get; it does not repeat or extend the earlier one.
        EXPECT_EQ(pdusOf("get").size(), 2u);
        EXPECT_EQ(form.Edit_DeviceCapabilities->text(), names);
        form.close();
    }
}

TEST_F(VlanWindowTest, BasicInformationShowsTheFailureAndNoCapabilities) {
    // An agent that has gone: the field, filled before, is empty and the status says why.
    startAgent("corvane-a");
    TPBridgeConfigForm form(contextOf("TPBridgeConfigForm"));
    form.show();
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    ASSERT_FALSE(form.Edit_DeviceCapabilities->text().isEmpty());
    // After the agent stops, requests go unanswered. The click must clear the field at once,
    // before the timeout status arrives about 8 seconds later.
    agent_->stop();
    form.BT_Get->click();
    EXPECT_TRUE(form.Edit_DeviceCapabilities->text().isEmpty());
    ASSERT_TRUE(waitRead(form, form.StatusBar, 8000));
    EXPECT_TRUE(form.StatusBar->currentMessage().contains("(SNMPClass) SNMP request timed out!"))
        << form.StatusBar->currentMessage().toStdString();
    EXPECT_TRUE(form.Edit_DeviceCapabilities->text().isEmpty());
    EXPECT_TRUE(form.Edit_DeviceCapabilities->toolTip().isEmpty());
    // Failures are reported only in the status bar, so no message box text was recorded.
    EXPECT_TRUE(shown.empty());
    form.close();

    // A window opened against an agent that never answers.
    const int silent = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(silent, 0);
    // Binding a UDP socket to loopback port 0 makes the kernel pick a free port, which getsockname
    // then reads back. Nothing ever reads this socket, so every request sent there times out.
    // TearDown's ResetDefaultTarget undoes the port change.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    DefaultDevice.Port = ntohs(address.sin_port);
    TPBridgeConfigForm unanswered(contextOf("TPBridgeConfigForm"));
    unanswered.show();
    ASSERT_TRUE(waitRead(unanswered, unanswered.StatusBar, 8000));
    EXPECT_TRUE(unanswered.StatusBar->currentMessage().contains("timed out"));
    EXPECT_TRUE(unanswered.Edit_DeviceCapabilities->text().isEmpty());
    unanswered.close();
    ::close(silent);
}

// ---- 802.1Q VLAN ports ----

TEST_F(VlanWindowTest, VlanPortSetWritesTheRowWithoutItsPvidAndSelectsThePortAgain) {
    startAgent("corvane-a");
    TVLanPortInfomationForm form(contextOf("TVLanPortInfomationForm"));
    form.show();
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    QTreeWidget* list = form.LV_dot1qPortVlanEntry;
    // corvane-a has 112 port rows; the count label shows the same number as text.
    EXPECT_EQ(list->topLevelItemCount(), 112);
    EXPECT_EQ(form.ST_Count->text(), "112");
    EXPECT_TRUE(form.PortVLanID->text().isEmpty());
    // Nothing selected: the fields wait for a port.
    EXPECT_FALSE(form.AcceptableFrameTypes->isEnabled());

    QTreeWidgetItem* port5 = rowOf(list, "5");
    ASSERT_NE(port5, nullptr);
    list->setCurrentItem(port5);
    // Selecting port 5 loads its row into the fields. The PVID is shown but disabled because it is
    // not part of the row that "Set" writes.
    EXPECT_EQ(form.PortVLanID->text(), "10");
    EXPECT_FALSE(form.PortVLanID->isEnabled());
    EXPECT_TRUE(form.AcceptableFrameTypes->isEnabled());
    EXPECT_EQ(form.AcceptableFrameTypes->currentText(), "admitAll");
    form.AcceptableFrameTypes->setCurrentText("admitOnlyVlanTagged");
    // Taking the log size here limits later lookups to PDUs sent after the click.
    const std::size_t before = pdus().size();
    form.BT_Set->click();
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    const auto sets = pdusOf("set", before);
    ASSERT_EQ(sets.size(), 1u);
    const std::string e = "1.3.6.1.2.1.17.7.1.4.5.1.";
    const auto was = [&](int column) {
        return profileValue("corvane-a", e + std::to_string(column), "5");
    };
    // One set carries four varbinds, in column order 2, 3, 4, 7, each as OID=TAG:VALUE. Only
    // column 2 carries the new choice; columns 3, 4 and 7 repeat the profile's values for port 5
    // that was() reads. Columns 1, 5 and 6 are absent.
    EXPECT_EQ(sets[0], "set " + e + "2.5=2:2 " + e + "3.5=2:" + was(3) + " " + e +
                           "4.5=2:" + was(4) + " " + e + "7.5=2:" + was(7));
    // The list was read again and shows port 5 selected, with its new value.
    EXPECT_FALSE(pdusOf("getnext", before).empty());
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(0), "5");
    // The selected item is a different object from the one selected before, so the list was
    // rebuilt and the selection was restored by matching the caption "5".
    EXPECT_NE(list->selectedItems().front(), port5);  // a new line
    EXPECT_EQ(list->selectedItems().front()->text(2), "admitOnlyVlanTagged");
    EXPECT_EQ(form.AcceptableFrameTypes->currentText(), "admitOnlyVlanTagged");
    EXPECT_EQ(form.PortVLanID->text(), "10");
    EXPECT_FALSE(form.PortVLanID->isEnabled());
    EXPECT_TRUE(shown.empty());

    // Without a selected port, "Set" writes nothing.
    list->clearSelection();
    const std::size_t after = pdus().size();
    form.BT_Set->click();
    EXPECT_TRUE(pdusOf("set", after).empty());
    form.close();
}

TEST_F(VlanWindowTest, VlanPortsRefuseRefreshAndSetWhileBusy) {
    startAgent("corvane-a", {"--delay", "30"});
    TVLanPortInfomationForm form(contextOf("TVLanPortInfomationForm"));
    form.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form.LV_dot1qPortVlanEntry->topLevelItemCount() > 5; }));
    // A row is selected first, so the refused "Set" fails because a read is running, not because
    // no port is chosen. Both clicks record the same text.
    form.LV_dot1qPortVlanEntry->setCurrentItem(rowOf(form.LV_dot1qPortVlanEntry, "3"));
    form.BT_Refresh->click();
    form.BT_Set->click();
    EXPECT_EQ(shown, (std::vector<QString>{"Refresh Not Complete", "Refresh Not Complete"}));
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    EXPECT_TRUE(pdusOf("set").empty());
    EXPECT_EQ(form.LV_dot1qPortVlanEntry->topLevelItemCount(), 112);
    form.close();
}

// A port whose value lies outside a field's option list shows no choice there, and "Set" names
// that field and writes nothing until the user chooses: a value the switch never gave is
// never written.
TEST_F(VlanWindowTest, VlanPortSetNeedsAChoiceInEveryField) {
    const std::string e = "1.3.6.1.2.1.17.7.1.4.5.1.";
    struct Case {
        int column;
        const char* caption;
    };
    const Case cases[] = {{2, "Acceptable Frame Types"},
                          {3, "Ingress Filtering"},
                          {4, "GVRP Status"},
                          {7, "Restricted VLAN Registration"}};
    // Each of the four columns for port 5 gets "2|9", the TYPE|VALUE part of a profile row.
    // copyProfile writes this altered copy under the test folder, and its path is given to
    // startAgent in place of a profile name.
    corvane::test::ProfileChanges odd;
    for (const Case& c : cases)
        odd.values[e + std::to_string(c.column) + ".5"] = "2|9";
    startAgent(corvane::test::copyProfile(corvane::test::SimProcess::profilePath("corvane-a"),
                                          folder_.path().toStdString() + "/odd", odd));
    TVLanPortInfomationForm form(contextOf("TVLanPortInfomationForm"));
    form.show();
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    // combos[i] is the field for cases[i], so the loop can check and fill them in the same order
    // as the expected messages.
    QComboBox* const combos[] = {form.AcceptableFrameTypes, form.IngressFiltering, form.GvrpStatus,
                                 form.RestrictedVLANRegistration};
    form.LV_dot1qPortVlanEntry->setCurrentItem(rowOf(form.LV_dot1qPortVlanEntry, "5"));
    const std::size_t before = pdus().size();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].caption);
        // Chosen by the user before, or still showing no choice.
        for (std::size_t j = 0; j < std::size(combos); ++j)
            EXPECT_EQ(combos[j]->currentIndex(), j < i ? 1 : -1) << j;
        shown.clear();
        form.BT_Set->click();
        // The message names the first unchosen field, in case order, and no set reaches the agent
        // while any field lacks a choice.
        EXPECT_EQ(shown, std::vector<QString>{QString(cases[i].caption) + " must be set."});
        EXPECT_TRUE(pdusOf("set", before).empty());
        // Choosing index 1 in the named field moves the next click to the following field.
        combos[i]->setCurrentIndex(1);
    }
    form.BT_Set->click();
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    // Once every field has index 1 chosen, the single set carries value 2 in all four varbinds, in
    // the same column order as the earlier set.
    EXPECT_EQ(pdusOf("set", before),
              std::vector<std::string>{"set " + e + "2.5=2:2 " + e + "3.5=2:2 " + e + "4.5=2:2 " +
                                       e + "7.5=2:2"});
    form.close();
}

// ---- aggregation ports ----

TEST_F(VlanWindowTest, AggregationPortsShowEveryPortAndTheAdminStatesOfTheSelectedOne) {
    startAgent("corvane-b");
    TAggregatorPortTableForm form(contextOf("TAggregatorPortTableForm"));
    form.show();
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    EXPECT_TRUE(form.StatusBar->currentMessage().startsWith("Get: Ok."));
    QTreeWidget* list = form.ListView1;
    const std::string entry = kAggPortEntry;
    // Column 4 supplies both the row count and the instance list. Its values are also the expected
    // text of edtActorKey for each row.
    const auto keys = profileColumn("corvane-b", entry + ".4");
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(keys.size()));
    EXPECT_EQ(form.StaticText1->text(), QString::number(keys.size()));
    EXPECT_EQ(list->headerItem()->text(0), "Port Index");
    EXPECT_EQ(list->headerItem()->text(23), "Aggregate Or Individual");
    // Column 1 is never requested because the index comes from the instances, while column 2 is
    // read.
    EXPECT_FALSE(anyPduNames(entry + ".1"));  // the index comes from the instances
    EXPECT_TRUE(anyPduNames(entry + ".2"));

    const auto actor = profileColumn("corvane-b", entry + ".20");
    const auto partner = profileColumn("corvane-b", entry + ".22");
    const auto partnerId = profileColumn("corvane-b", entry + ".8");
    std::map<std::string, int> states;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        SCOPED_TRACE(instanceOf(keys[i]));
        ASSERT_EQ(list->topLevelItem(r)->text(0).toStdString(), instanceOf(keys[i]));
        // Rows are grouped by their actor/partner state pair. A row is checked if it is the first
        // of its pair or if r is a multiple of 7. For example, row 0 is always checked, row 1 is
        // skipped when it repeats row 0's pair, and row 7 is checked whatever its pair.
        ++states[valueOf(actor[i]) + "/" + valueOf(partner[i])];
        if (r % 7 != 0 && states[valueOf(actor[i]) + "/" + valueOf(partner[i])] > 1)
            continue;  // every kind of row once, and a sample of the rest
        list->setCurrentItem(list->topLevelItem(r));
        EXPECT_EQ(form.edtActorKey->text().toStdString(), valueOf(keys[i]));
        // Both sides are upper-cased, so the hex case of the partner ID text does not matter.
        EXPECT_EQ(form.edtPartnerID->text().toUpper().toStdString(),
                  QString::fromStdString(valueOf(partnerId[i])).toUpper().toStdString());
        // The state values are parsed as hex, and box b follows bit 0x80 >> b, highest bit first.
        // For example, "3d" is 0011 1101, so actor boxes 2, 3, 4, 5 and 7 are checked. Partner
        // boxes sit at 16 + b; boxes 8 to 15 are not examined here.
        const int actorBits = std::stoi(valueOf(actor[i]), nullptr, 16);
        const int partnerBits = std::stoi(valueOf(partner[i]), nullptr, 16);
        for (int b = 0; b < 8; ++b) {
            EXPECT_EQ(form.CheckBoxes[static_cast<std::size_t>(b)]->isChecked(),
                      (actorBits & (0x80 >> b)) != 0)
                << "actor bit " << b;
            EXPECT_EQ(form.CheckBoxes[static_cast<std::size_t>(16 + b)]->isChecked(),
                      (partnerBits & (0x80 >> b)) != 0)
                << "partner bit " << b;
        }
    }
    // At least four distinct state pairs must have been seen, so the bit checks ran on varied
    // values.
    EXPECT_GE(states.size(), 4u);  // varied states in the demo
    // No row selected: the details are empty.
    list->clearSelection();
    EXPECT_TRUE(form.edtActorKey->text().isEmpty());
    for (QCheckBox* box : form.CheckBoxes)
        EXPECT_FALSE(box->isChecked());
    form.close();
    EXPECT_FALSE(form.isVisible());
}

// The operational states are in the list: their pages are there but cannot be reached.
TEST_F(VlanWindowTest, AggregationOperationalStatePagesCannotBeReached) {
    startAgent("corvane-a");
    TAggregatorPortTableForm form(contextOf("TAggregatorPortTableForm"));
    form.show();
    ASSERT_TRUE(waitRead(form, form.StatusBar));
    QTabWidget* pages = form.PageControl1;
    // There are four pages, and the two oper-state pages exist but are hidden.
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(0), "Actor Admin State");
    EXPECT_EQ(pages->tabText(1), "Partner Admin State");
    EXPECT_EQ(pages->tabText(2), "Actor Oper State");
    EXPECT_EQ(pages->tabText(3), "Partner Oper State");
    EXPECT_FALSE(pages->isTabVisible(2));
    EXPECT_FALSE(pages->isTabVisible(3));
    // The first and last box captions confirm the box order matches the bit order used in the
    // previous test.
    EXPECT_EQ(form.CheckBoxes[0]->text(), "lacpActivity");
    EXPECT_EQ(form.CheckBoxes[7]->text(), "expired");
    QTabBar* bar = pages->tabBar();
    // From each visible page, the test tries arrow keys on the tab bar, Ctrl+Tab and
    // Ctrl+Shift+Backtab on the widget, and both wheel directions. Each time the current index
    // must stay below 2, so a hidden page never becomes current. Six rounds give any wrap-around a
    // chance to appear.
    for (int start : {0, 1}) {
        pages->setCurrentIndex(start);
        for (int k = 0; k < 6; ++k) {
            QTest::keyClick(bar, Qt::Key_Right);
            EXPECT_LT(pages->currentIndex(), 2);
            QTest::keyClick(bar, Qt::Key_Left);
            EXPECT_LT(pages->currentIndex(), 2);
            QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_LT(pages->currentIndex(), 2);
            QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_LT(pages->currentIndex(), 2);
            for (int delta : {-120, 120}) {
                // An angle delta of ±120 is one standard wheel notch in Qt; the event is sent
                // straight to the tab bar.
                QWheelEvent wheel(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), {}, {0, delta},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &wheel);
                EXPECT_LT(pages->currentIndex(), 2);
            }
        }
    }
    form.close();
}

TEST_F(VlanWindowTest, AggregationWindowStaysOpenWhileReading) {
    startAgent("corvane-b", {"--delay", "40"});
    TAggregatorPortTableForm form(contextOf("TAggregatorPortTableForm"));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ListView1->topLevelItemCount() > 1; }));
    // With a 40 ms delay per answer, the walk is still running here, so Ready() is false.
    EXPECT_FALSE(form.Ready());
    form.close();
    // Closing during a read is refused with a message and the window stays visible; btnClose is
    // refused in the same way and adds a second message.
    EXPECT_EQ(shown, std::vector<QString>{"Get data not complete"});
    EXPECT_TRUE(form.isVisible());
    form.btnClose->click();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(form.isVisible());
    // "Refresh" is ignored meanwhile; "Stop" ends the read, and then the window closes.
    const std::size_t rows = static_cast<std::size_t>(form.ListView1->topLevelItemCount());
    form.GetBtn->click();
    // "Refresh" during the read neither clears nor restarts the list, so the row count can only
    // grow.
    EXPECT_GE(static_cast<std::size_t>(form.ListView1->topLevelItemCount()), rows);
    form.btnStop->click();
    // "Stop" ends the walk; Ready() turns true within 5 s, the list stays below the full bound,
    // and the status reports the stop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Ready(); }, 5000));
    EXPECT_LT(form.ListView1->topLevelItemCount(), 156);
    EXPECT_EQ(form.StatusBar->currentMessage().contains("Stop, SNMP Request is not active."), true)
        << form.StatusBar->currentMessage().toStdString();
    // Once idle, btnClose closes the window with no further message.
    form.btnClose->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(shown.size(), 2u);
}

// ---- the menu entries ----

// Each window opens from its menu entry through the registry, modally, with the entry's caption,
// and reads without an error status from an agent that answers after 20 ms, as a switch on a
// network does, with one request per row and one for the end of the table (SNMPv1).
TEST_F(VlanWindowTest, TheMenuEntriesOpenTheWindowsAndEachReads) {
    startAgent("corvane-a", {"--delay", "20"});
    // Each list window costs one getnext per row plus one that runs past the end of the table. For
    // example, the 112 port rows of corvane-a give 113 PDUs; the scalar window costs one get.
    const auto rows = [](const std::string& column) {
        return profileColumn("corvane-a", column).size();
    };
    const std::pair<const char*, std::size_t> windows[] = {
        {"TAggregatorPortTableForm", rows(std::string(kAggPortEntry) + ".2") + 1},
        {"TPBridgeConfigForm", 1},
        {"TPortCapabilities8021dForm", rows(kCapabilityColumn) + 1},
        {"TVLanPortInfomationForm", rows(std::string(kPortVlanEntry) + ".1") + 1},
        {"TProtocolVLANGroupForm", rows("1.3.6.1.2.1.17.7.1.5.1.1.3") + 1}};
    for (const auto& [windowClass, requests] : windows) {
        SCOPED_TRACE(windowClass);
        const MenuEntry& entry = EntryOf(windowClass);
        EXPECT_TRUE(DedicatedWindows().Contains(windowClass));
        const std::size_t before = pdus().size();
        bool looked = false;
        // The window opens modally, so the checks run inside this hook on the dialog. Closing the
        // form lets OpenDedicatedWindow return, and looked confirms that the hook actually ran.
        corvane::test::onNextDialog([&](QDialog* d) {
            auto* form = qobject_cast<TDedicatedForm*>(d);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->windowTitle(), CaptionOf(entry));
            auto* bar = form->findChild<QStatusBar*>("StatusBar");
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(waitRead(*form, bar));
            EXPECT_TRUE(bar->currentMessage().startsWith("Get: Ok."))
                << bar->currentMessage().toStdString();
            // Windows without a tree widget skip the row check, and the PDU count then equals
            // requests.
            if (auto* list = form->findChild<QTreeWidget*>()) {
                EXPECT_EQ(static_cast<std::size_t>(list->topLevelItemCount()), requests - 1);
            }
            EXPECT_EQ(pdus().size() - before, requests);
            looked = true;
            form->close();
        });
        EXPECT_TRUE(OpenDedicatedWindow(entry, CaptionOf(entry), shared_));
        EXPECT_TRUE(looked);
    }
    // No window opened from the menu raised a message box.
    EXPECT_TRUE(shown.empty());
}

// ---- pictures ----

TEST_F(VlanWindowTest, Pictures) {
    startAgent("corvane-b");
    const corvane::test::PictureFolder folder;
    const QString dir = folder.path();
    // The callback runs once per picture scale and gets a file-name suffix. Each form is built in
    // its own block, so it is destroyed before the next one is built.
    corvane::test::ForEachPictureScale([&](const QString& suffix) {
        const auto picture = [&](TDedicatedForm& form, QStatusBar* bar, const QString& name,
                                 QTreeWidget* list, int row) {
            form.show();
            ASSERT_TRUE(waitRead(form, bar));
            // A null list or a negative row means the picture is saved with nothing selected.
            if (list && row >= 0)
                list->setCurrentItem(list->topLevelItem(row));
            EXPECT_TRUE(corvane::test::SavePicture(&form, dir + "/" + name + suffix));
            form.close();
        };
        {
            TAggregatorPortTableForm form(contextOf("TAggregatorPortTableForm"));
            picture(form, form.StatusBar, "aggregator-ports", form.ListView1, 3);
        }
        {
            TPBridgeConfigForm form(contextOf("TPBridgeConfigForm"));
            picture(form, form.StatusBar, "8021p-basic", nullptr, -1);
        }
        {
            TPortCapabilities8021dForm form(contextOf("TPortCapabilities8021dForm"));
            picture(form, form.StatusBar, "8021p-port-capabilities", nullptr, -1);
        }
        {
            TVLanPortInfomationForm form(contextOf("TVLanPortInfomationForm"));
            picture(form, form.StatusBar, "8021q-vlan-ports", form.LV_dot1qPortVlanEntry, 4);
        }
        {
            TProtocolVLANGroupForm form(contextOf("TProtocolVLANGroupForm"));
            picture(form, form.StatusBar, "protocol-vlan-groups", form.ListView1, 2);
        }
    });
}

}  // namespace
