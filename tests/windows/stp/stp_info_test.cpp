// The spanning-tree information window against corvane-sim: the cross-checks before a write,
// and which objects each protocol version writes.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "modal_dialog.h"
#include "stp_fixture.h"
#include "tstp_info.h"

namespace stp_test {
namespace {

class StpInfo : public StpWindowTest {};

TEST_F(StpInfo, OpensWithTheSwitchValues) {
    startAgent("corvane-b");
    TSTP_Info window(context("TSTP_Info"));
    openWindow(window);
    EXPECT_EQ(window.windowTitle(), "STP Information Settings: 127.0.0.1");
    EXPECT_EQ(window.Combo_STPVersion->currentText(), "mstp");
    EXPECT_EQ(window.VersionInfo->text(), "mstp");
    EXPECT_EQ(window.lbMSTPState->text(), "enabled");
    EXPECT_EQ(window.ET_AgingTime->text(), "2000");
    EXPECT_EQ(window.ET_HelloTime->text(), "200");
    EXPECT_EQ(window.ET_ForwardDelay->text(), "1500");
    EXPECT_EQ(window.ET_Priority->text(), "20");
    EXPECT_EQ(window.ED_TxHoldCount->text(), "6");
    EXPECT_TRUE(statusOf(window.StatusBar).startsWith("Get: Ok."))
        << statusOf(window.StatusBar).toStdString();
    // Read in the window's order: timers, version, hello time, state, hello time, version.
    const std::string s = "get " + kStp;
    EXPECT_EQ(pdus(), (std::vector<std::string>{
                          s + ".1.3.0 " + kStp + ".1.5.0 " + kStp + ".1.6.0 " + kStp + ".1.7.0",
                          s + ".1.2.0", s + ".1.4.0", s + ".1.1.0", s + ".1.4.0", s + ".1.2.0"}));
    EXPECT_TRUE(shown.empty());
}

// The checks in their order, at their limits; a set that passes writes and reads again.
TEST_F(StpInfo, CrossChecksBeforeAWrite) {
    struct Case {
        const char* version;
        const char* maxAge;
        const char* hello;
        const char* forwardDelay;
        const char* maxHops;
        const char* refusal;  // null: written
    };
    const Case cases[] = {
        {"mstp", "1800", "200", "1000", "20", nullptr},  // 2 * (1000 - 100) = 1800
        {"mstp", "1801", "200", "1000", "20", "Data Error."},
        {"stp", "600", "200", "1000", "20", nullptr},  // 2 * (200 + 100) = 600
        {"stp", "599", "200", "1000", "20", "Data Error."},
        {"rstp", "600", "201", "1000", "20", "Data Error."},
        {"mstp", "600", "", "1000", "20", nullptr},  // MSTP: the hello time is not checked
        {"mstp", "600", "250", "1000", "20", nullptr},
        {"stp", "1800", "", "1000", "20", "Don't Leave Empty Fileds."},
        {"mstp", "", "200", "1000", "20", "Don't Leave Empty Fileds."},
        {"mstp", "1800", "200", "", "20", "Don't Leave Empty Fileds."},
        {"mstp", "1800", "200", "1000", "", "Don't Leave Empty Fileds."},
        {"mstp", "1800", "200", "1000", "65536", "Priority value is wrong."},
    };
    startAgent("corvane-b");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " age " + c.maxAge + " hello " + c.hello + " delay " +
                     c.forwardDelay + " hops " + c.maxHops);
        TSTP_Info window(context("TSTP_Info"));
        openWindow(window);
        window.Combo_STPVersion->setCurrentText(QString::fromLatin1(c.version));
        window.ET_AgingTime->setText(QString::fromLatin1(c.maxAge));
        window.ET_HelloTime->setText(QString::fromLatin1(c.hello));
        window.ET_ForwardDelay->setText(QString::fromLatin1(c.forwardDelay));
        // Wider than its constraint lets anyone type, to reach the check behind it.
        window.ET_Priority->setMaxLength(5);
        window.ET_Priority->setText(QString::fromLatin1(c.maxHops));
        const std::size_t before = pduCount();
        window.BT_Set->click();
        const auto sets = setsSince(before);
        if (c.refusal) {
            EXPECT_EQ(statusOf(window.StatusBar), c.refusal);
            EXPECT_TRUE(sets.empty()) << sets.front();
            EXPECT_EQ(pduCount(), before);
        } else {
            EXPECT_FALSE(sets.empty());
            // The read that ends every write.
            EXPECT_EQ(typesSince(before).back(), "get");
            EXPECT_TRUE(statusOf(window.StatusBar).startsWith("Get: Ok."));
        }
        window.close();
    }
    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
}

// The version decides what "Set" writes: MSTP all four timers; RSTP and STP the hello time
// and the timers without Max. Hops; the version only when it changed.
TEST_F(StpInfo, TheVersionDecidesWhatIsWritten) {
    struct Case {
        const char* profile;
        const char* version;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {"corvane-b",
         "mstp",
         {kStp + ".1.3.0=2:1800 " + kStp + ".1.5.0=2:1000 " + kStp + ".1.6.0=2:30 " + kStp +
          ".1.7.0=2:5"}},
        {"corvane-a",
         "rstp",
         {kStp + ".1.4.0=2:150",
          kStp + ".1.3.0=2:1800 " + kStp + ".1.5.0=2:1000 " + kStp + ".1.7.0=2:5"}},
        {"corvane-b",
         "rstp",
         {kStp + ".1.2.0=2:1", kStp + ".1.4.0=2:150",
          kStp + ".1.3.0=2:1800 " + kStp + ".1.5.0=2:1000 " + kStp + ".1.7.0=2:5"}},
        {"corvane-a",
         "mstp",
         {kStp + ".1.2.0=2:2", kStp + ".1.3.0=2:1800 " + kStp + ".1.5.0=2:1000 " + kStp +
                                   ".1.6.0=2:30 " + kStp + ".1.7.0=2:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " set to " + c.version);
        startAgent(c.profile);
        TSTP_Info window(context("TSTP_Info"));
        openWindow(window);
        window.Combo_STPVersion->setCurrentText(QString::fromLatin1(c.version));
        window.ET_AgingTime->setText("1800");
        window.ET_HelloTime->setText("150");
        window.ET_ForwardDelay->setText("1000");
        window.ET_Priority->setText("30");
        window.ED_TxHoldCount->setText("5");
        const std::size_t before = pduCount();
        window.BT_Set->click();
        EXPECT_EQ(setsSince(before), c.writes);
        EXPECT_EQ(window.VersionInfo->text(), c.version);
        EXPECT_EQ(window.Combo_STPVersion->currentText(), c.version);  // read again
        EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
        window.close();
    }
}

// Everything "Set" would write is checked before the first write: a refused value leaves the
// switch untouched, the version included.
TEST_F(StpInfo, EveryValueIsCheckedBeforeTheFirstWrite) {
    enum Field { kAge, kHello, kDelay, kHops, kHold, kNone };
    struct Case {
        const char* version;  // empty: no version chosen
        Field field;
        const char* typed;
        const char* refusal;
    };
    const Case cases[] = {
        {"stp", kHold, "", "Don't Leave Empty Fileds."},
        {"rstp", kHold, "11", "TX Hold Count: Please enter a number between 1 and 10!"},
        {"mstp", kHold, "(NULL)", "TX Hold Count: (NULL) is no value to write."},
        {"stp", kHello, "99", "Hello Time: Please enter a number between 100 and 200!"},
        {"mstp", kDelay, "3500", "Forward Delay: Please enter a number between 400 and 3000!"},
        {"mstp", kHops, "41", "Max. Hops: Please enter a number between 6 and 40!"},
        {"rstp", kAge, "(NULL)", "Max. Age: (NULL) is no value to write."},
        {"mstp", kAge, "500", "Max. Age: Please enter a number between 600 and 4000!"},
        {"", kNone, "", "Don't Leave Empty Fileds."},
    };
    startAgent("corvane-b");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.typed);
        TSTP_Info window(context("TSTP_Info"));
        openWindow(window);
        QLineEdit* const fields[] = {window.ET_AgingTime, window.ET_HelloTime,
                                     window.ET_ForwardDelay, window.ET_Priority,
                                     window.ED_TxHoldCount};
        if (*c.version)
            window.Combo_STPVersion->setCurrentText(QString::fromLatin1(c.version));
        else
            window.Combo_STPVersion->setCurrentIndex(-1);
        // Put there by the program, not typed: no field has the focus, so none is left.
        window.BT_Set->setFocus();
        if (c.field != kNone)
            fields[c.field]->setText(QString::fromLatin1(c.typed));
        const std::size_t before = pduCount();
        window.BT_Set->click();
        EXPECT_EQ(statusOf(window.StatusBar), c.refusal);
        EXPECT_EQ(pduCount(), before);
        EXPECT_EQ(window.VersionInfo->text(), "mstp");
        window.close();
    }
    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
}

// Hello Time is written with STP and RSTP only, Max. Hops with MSTP only: each takes no input
// while the chosen version would not write it.
TEST_F(StpInfo, AFieldTheVersionDoesNotWriteTakesNoInput) {
    struct Case {
        const char* version;
        bool hello;
        bool hops;
    };
    const Case cases[] = {{"mstp", false, true}, {"rstp", true, false}, {"stp", true, false}};
    startAgent("corvane-b");
    TSTP_Info window(context("TSTP_Info"));
    openWindow(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        window.Combo_STPVersion->setCurrentText(QString::fromLatin1(c.version));
        EXPECT_EQ(window.ET_HelloTime->isEnabled(), c.hello);
        EXPECT_EQ(window.ET_Priority->isEnabled(), c.hops);
        EXPECT_TRUE(window.ET_AgingTime->isEnabled());
    }
    window.close();
}

// VersionInfo is the version last read or written: "Refresh" takes the switch's version, a
// written version counts even when a later write of the same "Set" fails, and a version
// nobody read is never written.
TEST_F(StpInfo, TheVersionIsWrittenWhenItDiffersFromTheLastReadOrWritten) {
    const std::string version = kStp + ".1.2.0";
    // Another manager changes the version behind the window's back; Refresh sees it.
    startAgent("corvane-b");
    TSTP_Info window(context("TSTP_Info"));
    openWindow(window);
    {
        TSTP_Info other(context("TSTP_Info"));
        openWindow(other);
        other.Combo_STPVersion->setCurrentText("stp");
        other.BT_Set->click();
        other.close();
    }
    window.BT_Get->click();
    EXPECT_EQ(window.VersionInfo->text(), "stp");
    EXPECT_EQ(window.Combo_STPVersion->currentText(), "stp");
    window.Combo_STPVersion->setCurrentText("mstp");
    std::size_t before = pduCount();
    window.BT_Set->click();
    ASSERT_FALSE(setsSince(before).empty());
    EXPECT_EQ(setsSince(before).front(), version + "=2:2");
    EXPECT_EQ(window.Combo_STPVersion->currentText(), "mstp");  // read again
    EXPECT_TRUE(statusOf(window.StatusBar).startsWith("Get: Ok."));
    window.close();
    EXPECT_TRUE(shown.empty());

    // The hello time cannot be written: the version went out all the same, and counts.
    startAgent(profileCopy("corvane-b", {}, {kStp + ".1.4"}));
    TSTP_Info refused(context("TSTP_Info"));
    openWindow(refused);
    refused.Combo_STPVersion->setCurrentText("rstp");
    before = pduCount();
    refused.BT_Set->click();
    EXPECT_EQ(setsSince(before),
              (std::vector<std::string>{version + "=2:1", kStp + ".1.4.0=2:200"}));
    EXPECT_EQ(shown.size(), 1u);  // the switch's refusal
    EXPECT_EQ(refused.VersionInfo->text(), "rstp");
    refused.Combo_STPVersion->setCurrentText("mstp");
    before = pduCount();
    refused.BT_Set->click();
    ASSERT_FALSE(setsSince(before).empty());
    EXPECT_EQ(setsSince(before).front(), version + "=2:2");
    refused.close();

    // A switch without the version object: nothing is chosen, nothing written until the user
    // chooses.
    shown.clear();
    startAgent(profileCopy("corvane-b", {version}));
    TSTP_Info unread(context("TSTP_Info"));
    openWindow(unread);
    EXPECT_EQ(unread.Combo_STPVersion->currentIndex(), -1);
    before = pduCount();
    unread.BT_Set->click();
    EXPECT_EQ(statusOf(unread.StatusBar), "Don't Leave Empty Fileds.");
    EXPECT_EQ(pduCount(), before);
    unread.Combo_STPVersion->setCurrentText("rstp");
    unread.BT_Set->click();
    ASSERT_FALSE(setsSince(before).empty());
    EXPECT_EQ(setsSince(before).front(), version + "=2:1");
    unread.close();
}

// The progress dialog covers a version change only when "Set" wrote the version and the main
// window's version still differs from it while STP runs.
TEST_F(StpInfo, TheProgressDialogRunsOnlyAfterTheVersionWasWritten) {
    struct Case {
        const char* version;
        bool dialog;
    };
    // The switch runs MSTP; the main window's version binding reads another switch, which
    // runs RSTP: as if the change were still under way.
    const Case cases[] = {{"mstp", false}, {"stp", true}, {"stp", false}};
    corvane::test::SimProcess other("corvane-a");
    ASSERT_TRUE(other.ready());
    aimAt(other);
    makeSharedVersion();
    startAgent("corvane-b");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + (c.dialog ? " with" : " without") + " dialog");
        TSTP_Info window(context("TSTP_Info"));
        openWindow(window);
        window.Combo_STPVersion->setCurrentText(QString::fromLatin1(c.version));
        QString caption, prompt;
        int maximum = 0;
        corvane::test::onNextDialog([&](QDialog* d) {
            caption = d->windowTitle();
            if (auto* p = d->findChild<QLabel*>("LB_Prompt"))
                prompt = p->text();
            if (auto* bar = d->findChild<QProgressBar*>())
                maximum = bar->maximum();
        });
        window.BT_Set->click();
        EXPECT_EQ(shared.ST_STPVersion->text(), "rstp");
        EXPECT_EQ(window.VersionInfo->text(), c.version);
        if (c.dialog) {
            EXPECT_EQ(caption, "Set STP Progress");
            EXPECT_EQ(prompt, "Change STP Version is processing...");
            EXPECT_EQ(maximum, 80);
        } else {
            EXPECT_TRUE(caption.isEmpty());
            // Shown now, so that no handler is left for a later dialog.
            TProgressForm2 probe(&window, "probe", "");
            probe.exec();
        }
        window.close();
    }
    EXPECT_TRUE(shown.empty());
}

// After a read, a refused entry puts back the value read, never one typed before the read,
// which the next "Set" would write.
TEST_F(StpInfo, ARefusedValueFallsBackToTheValueRead) {
    startAgent("corvane-b");
    TSTP_Info window(context("TSTP_Info"));
    openWindow(window);
    struct Case {
        QLineEdit* edit;
        NmEditConstraint& constraint;
        const char* typed;
        const char* refused;
        const char* read;
    };
    const Case cases[] = {
        {window.ET_AgingTime, window.TimersBinding->Constraint, "1000", "5000", "2000"},
        {window.ED_TxHoldCount, window.TimersBinding->Constraint, "3", "11", "6"},
        {window.ET_HelloTime, window.HelloBinding->Constraint, "150", "99", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.clear();
        c.edit->setText(c.typed);
        c.constraint.OnEditExit(c.edit);
        window.BT_Get->click();
        EXPECT_EQ(c.edit->text(), c.read);
        c.edit->setText(c.refused);
        c.constraint.OnEditExit(c.edit);
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(c.edit->text(), c.read);
    }
    window.close();
}

}  // namespace
}  // namespace stp_test
