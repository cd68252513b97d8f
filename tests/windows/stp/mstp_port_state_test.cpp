// The MSTP port state window against corvane-sim: the edit dialog writes a port's settings,
// the administrative hello time only with MSTP; the window will not close, nor edit, while its
// table is being read.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "modal_dialog.h"
#include "stp_descriptors.h"
#include "stp_fixture.h"
#include "tmstp_port_state_edit_form.h"
#include "tmstp_port_state_form.h"

namespace stp_test {
namespace {

class MstpPortState : public StpWindowTest {
  protected:
    static bool waitReady(const TMSTPPortStateForm& window) {
        return QTest::qWaitFor([&] { return window.Ready() && !window.PortBinding->Busy; }, 20000);
    }
    static QTreeWidgetItem* row(const TMSTPPortStateForm& window, int port) {
        for (int i = 0; i < window.lvMSTPPortState->topLevelItemCount(); ++i)
            if (window.lvMSTPPortState->topLevelItem(i)->text(0) == QString::number(port))
                return window.lvMSTPPortState->topLevelItem(i);
        return nullptr;
    }
    static std::string column(int c, int port) {
        return kPortEntry + "." + std::to_string(c) + "." + std::to_string(port);
    }
};

TEST_F(MstpPortState, TheEditDialogWritesTheAdminHelloTimeOnlyWithMstp) {
    struct Case {
        const char* profile;
        const char* version;
        bool writesHello;
    };
    const Case cases[] = {{"corvane-a", "rstp", false}, {"corvane-b", "mstp", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        startAgent(c.profile);
        TMSTPPortStateForm window(context("TMSTPPortStateForm"));
        window.show();
        ASSERT_TRUE(waitReady(window));
        EXPECT_EQ(window.windowTitle(), "STP Port State Table: 127.0.0.1");
        EXPECT_EQ(window.lblSTPVersion->text(), c.version);
        EXPECT_EQ(window.StaticText1->text().toInt(), window.lvMSTPPortState->topLevelItemCount());
        EXPECT_GT(window.lvMSTPPortState->topLevelItemCount(), 20);
        EXPECT_TRUE(statusOf(window.StatusBar).startsWith("Get: Ok."));
        EXPECT_FALSE(window.BT_Edit->isEnabled());
        window.lvMSTPPortState->setCurrentItem(row(window, 3));
        EXPECT_TRUE(window.BT_Edit->isEnabled());
        QString title;
        bool portLocked = false, operLocked = false, helloEnabled = false;
        corvane::test::onNextDialog([&](QDialog* d) {
            auto* edit = qobject_cast<TMSTPPortStateEditForm*>(d);
            ASSERT_NE(edit, nullptr);
            title = d->windowTitle();
            portLocked = !edit->edtPortIndex->isEnabled() && edit->edtPortIndex->text() == "3";
            operLocked = !edit->edtOperHelloTime->isEnabled() &&
                         !edit->cbxOperEdgePort->isEnabled() && !edit->cbxOperP2P->isEnabled();
            // Only a version that writes it lets the hello time be typed.
            helloEnabled = edit->edtAdminHelloTime->isEnabled();
            edit->edtAdminHelloTime->setText("150");
            edit->edtExtPathCost->setText("30000");
            edit->cbxAdminEdgePort->setCurrentText("auto");
            edit->cbxSTPRole->setCurrentText("true");
            edit->BT_Set->click();
        });
        const std::size_t before = pduCount();
        window.BT_Edit->click();
        EXPECT_EQ(title, "Port State Information: 127.0.0.1 (Edit)");
        EXPECT_TRUE(portLocked);
        EXPECT_TRUE(operLocked);
        EXPECT_EQ(helloEnabled, c.writesHello);
        ASSERT_TRUE(waitReady(window));
        const auto sets = setsSince(before);
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(writes(sets[0], column(2, 3)), c.writesHello) << sets[0];
        for (int settable : {4, 6, 7, 9, 13, 14})
            EXPECT_TRUE(writes(sets[0], column(settable, 3))) << settable << ": " << sets[0];
        for (int readOnly : {1, 3, 8, 10})
            EXPECT_FALSE(writes(sets[0], column(readOnly, 3))) << readOnly;
        EXPECT_NE(sets[0].find(column(5, 3) + "=2:30000"), std::string::npos);
        EXPECT_NE(sets[0].find(column(7, 3) + "=2:3"), std::string::npos);
        EXPECT_NE(sets[0].find(column(13, 3) + "=2:1"), std::string::npos);
        // The table was read again, and the version after the dialog.
        ASSERT_NE(row(window, 3), nullptr);
        EXPECT_EQ(row(window, 3)->text(kPortExtPathCost), "30000");
        EXPECT_EQ(row(window, 3)->text(kPortAdminHelloTime), c.writesHello ? "150" : "200");
        bool versionRead = false;
        const auto all = pdus();
        for (std::size_t i = before; i < all.size(); ++i)
            versionRead = versionRead || all[i] == "get " + kStp + ".1.2.0";
        EXPECT_TRUE(versionRead);
        EXPECT_FALSE(window.BT_Edit->isEnabled());
        EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
        window.close();
        EXPECT_FALSE(window.isVisible());
    }
}

// A switch that answers slowly: while the table is being read, closing and editing are refused
// with "Get data not complete" and the window stays; after "Stop" it closes.
TEST_F(MstpPortState, ClosingWhileTheTableIsReadIsRefused) {
    startAgent("corvane-b", {"--delay", "150"});
    TMSTPPortStateForm window(context("TMSTPPortStateForm"));
    window.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.lvMSTPPortState->topLevelItemCount() > 0; }, 10000));
    ASSERT_FALSE(window.Ready());
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.lvMSTPPortState->setCurrentItem(window.lvMSTPPortState->topLevelItem(0));
    window.BT_Edit->click();  // no dialog opens: the test would hang in it
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Get data not complete");
    EXPECT_EQ(shown[1].text, "Get data not complete");
    window.BT_Refresh->click();  // ignored while reading
    const std::size_t requests = pduCount();
    window.BT_Stop->click();
    ASSERT_TRUE(waitReady(window));
    // The request under way (perhaps not logged yet) is the last one.
    EXPECT_LE(pduCount(), requests + 1);
    EXPECT_TRUE(statusOf(window.StatusBar).contains("Stop, SNMP Request is not active."))
        << statusOf(window.StatusBar).toStdString();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shown.size(), 2u);
}

// The dialog checks what its "Set" would write before anything goes out, with the range the
// write can carry: a refusal names the field and its range, writes nothing and leaves the
// dialog open with what was typed.
TEST_F(MstpPortState, TheEditDialogRefusesWhatTheWriteCannotCarry) {
    enum Field { kCost, kHello };
    struct Case {
        Field field;
        const char* typed;
        const char* refusal;
    };
    const Case cases[] = {
        {kCost, "2147483648",
         "External Path Cost: Please enter a number between 0 and 2147483647!"},
        {kCost, "-1", "External Path Cost: Please enter a number between 0 and 2147483647!"},
        {kCost, "", "External Path Cost: Empty value is not allowed!"},
        {kHello, "4294967295", "Admin Hello Time: Please enter a number between 0 and 2147483647!"},
    };
    startAgent("corvane-b");
    TMSTPPortStateForm window(context("TMSTPPortStateForm"));
    window.show();
    ASSERT_TRUE(waitReady(window));
    window.lvMSTPPortState->setCurrentItem(row(window, 3));
    std::vector<bool> stayedOpen;
    std::vector<std::size_t> sent;
    corvane::test::onNextDialog([&](QDialog* d) {
        auto* edit = qobject_cast<TMSTPPortStateEditForm*>(d);
        ASSERT_NE(edit, nullptr);
        for (const Case& c : cases) {
            QLineEdit* field = c.field == kCost ? edit->edtExtPathCost : edit->edtAdminHelloTime;
            const std::size_t before = pduCount();
            field->setText(c.typed);
            edit->BT_Set->click();
            stayedOpen.push_back(d->isVisible() && field->text() == c.typed);
            sent.push_back(pduCount() - before);
            field->setText(c.field == kCost ? "20000" : "200");
        }
        edit->edtExtPathCost->setText("200000000");
        edit->BT_Set->click();
    });
    const std::size_t before = pduCount();
    window.BT_Edit->click();
    ASSERT_TRUE(waitReady(window));
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].typed);
        EXPECT_EQ(shown[i].text, cases[i].refusal);
        EXPECT_TRUE(stayedOpen[i]);
        EXPECT_EQ(sent[i], 0u);
    }
    // What passes goes out as typed.
    const auto sets = setsSince(before);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find(column(5, 3) + "=2:200000000"), std::string::npos) << sets[0];
}

// Leaving a field with a value it refuses puts back the selected port's value, never one typed
// for another port before, which the next "Set" would write to this one.
TEST_F(MstpPortState, ARefusedPathCostFallsBackToTheSelectedPortsValue) {
    startAgent("corvane-b");
    TMSTPPortStateForm window(context("TMSTPPortStateForm"));
    window.show();
    ASSERT_TRUE(waitReady(window));
    NmEditConstraint& constraint = window.PortBinding->Constraint;
    struct Case {
        int port;
        const char* typed;
        const char* shownAfter;
    };
    const Case cases[] = {{3, "30000", "30000"}, {5, "2147483648", "20000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        window.lvMSTPPortState->setCurrentItem(row(window, c.port));
        QString after;
        corvane::test::onNextDialog([&](QDialog* d) {
            auto* edit = qobject_cast<TMSTPPortStateEditForm*>(d);
            edit->edtExtPathCost->setText(c.typed);
            constraint.OnEditExit(edit->edtExtPathCost);  // the user leaves the field
            after = edit->edtExtPathCost->text();
            edit->BT_Set->click();
        });
        window.BT_Edit->click();
        ASSERT_TRUE(waitReady(window));
        EXPECT_EQ(after, c.shownAfter);
        EXPECT_EQ(row(window, c.port)->text(kPortExtPathCost), c.shownAfter);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.trimmed(), "Please enter a number between 0 and 2147483647!");
}

// A port whose value lies outside a list's options shows no choice there; "Set" names the list
// and writes nothing until the user chooses.
TEST_F(MstpPortState, TheEditDialogNeedsAChoiceInEveryList) {
    startAgent(profileCopy("corvane-b", {}, {}, {{column(9, 3), "2|7"}, {column(14, 3), "2|9"}}));
    TMSTPPortStateForm window(context("TMSTPPortStateForm"));
    window.show();
    ASSERT_TRUE(waitReady(window));
    window.lvMSTPPortState->setCurrentItem(row(window, 3));
    const std::size_t before = pduCount();
    std::vector<std::size_t> sent;
    corvane::test::onNextDialog([&](QDialog* d) {
        auto* edit = qobject_cast<TMSTPPortStateEditForm*>(d);
        ASSERT_NE(edit, nullptr);
        const struct {
            QComboBox* list;
            const char* choice;
        } steps[] = {{edit->cbxAdminP2P, "auto"}, {edit->cbxSTPTCN, "false"}};
        for (const auto& step : steps) {
            EXPECT_EQ(step.list->currentIndex(), -1);
            edit->BT_Set->click();
            sent.push_back(pduCount() - before);
            EXPECT_TRUE(d->isVisible());
            step.list->setCurrentText(step.choice);
        }
        edit->BT_Set->click();
    });
    window.BT_Edit->click();
    ASSERT_TRUE(waitReady(window));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Admin P2P must be set.");
    EXPECT_EQ(shown[1].text, "Restricted TCN must be set.");
    EXPECT_EQ(sent, (std::vector<std::size_t>{0, 0}));
    const auto sets = setsSince(before);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find(column(9, 3) + "=2:2"), std::string::npos) << sets[0];
    EXPECT_NE(sets[0].find(column(14, 3) + "=2:2"), std::string::npos) << sets[0];
}

}  // namespace
}  // namespace stp_test
