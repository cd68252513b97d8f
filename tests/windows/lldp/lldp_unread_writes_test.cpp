// What the LLDP windows write when a switch holds values they have no word or names for, or
// could not read: only what was read or chosen, and a refusal that names the field when
// nothing is left to write. Against corvane-sim serving a changed copy of its profile.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "lldp_configration_form.h"
#include "lldp_list_members.h"
#include "lldp_window_fixture.h"
#include "profile_variant.h"

using namespace lldp_test;

namespace {

constexpr const char* kAdmin = "1.0.8802.1.1.2.1.1.6.1.2";
constexpr const char* kTlvs = "1.0.8802.1.1.2.1.1.6.1.4";
constexpr const char* kProtocolTx = "1.0.8802.1.1.2.1.5.32962.1.1.4.1.1";

// Octets of the profile as the cases expect them.
std::string octets(std::string hex) {
    for (char& ch : hex)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return "x" + hex;
}

// The instances of a column in the profile, in order.
std::vector<std::string> instancesIn(const std::string& profile, const std::string& column) {
    std::vector<std::string> out;
    for (const auto& [instance, value] : profileColumn(profile, column))
        out.push_back(instance);
    return out;
}

}  // namespace

class LldpUnreadWrites : public LldpWindowTest {
  protected:
    void SetUp() override {
        LldpWindowTest::SetUp();
        const auto ports = instancesIn("corvane-b", kAdmin);
        ASSERT_GE(ports.size(), 2u);
        oddAdmin_ = ports[0];
        noTlvs_ = ports[1];
        protocol_ = instancesIn("corvane-b", kProtocolTx).at(0);
        const auto variant = corvane::test::WriteProfileVariant(
            "corvane-b", folder_.path().toStdString(), "odd",
            {{std::string(kAdmin) + "." + oddAdmin_, "2|5"},
             {std::string(kTlvs) + "." + noTlvs_, ""},
             {std::string(kProtocolTx) + "." + protocol_, "2|3"}});
        startAgent(variant.switches(), variant.profile);
    }

    // The window's line of an instance (its index cells joined with ".").
    static int lineOf(const TLLDPListForm* w, const std::string& instance) {
        const QStringList ports = cellsOf(w->ListView, "Port Number");
        const int second = columnOf(w->ListView, "Protocol Index");
        for (int r = 0; r < w->ListView->topLevelItemCount(); ++r) {
            QString key = ports[r];
            if (second >= 0)
                key += "." + w->ListView->topLevelItem(r)->text(second);
            if (key.toStdString() == instance)
                return r;
        }
        return -1;
    }
    static void waitComplete(TLLDPListForm* w) {
        (void)QTest::qWaitFor([w] { return w->Complete && !w->Binding->Busy; }, 15000);
    }

    std::string oddAdmin_, noTlvs_, protocol_;
};

TEST_F(LldpUnreadWrites, OnlyWhatWasReadOrChosenIsWritten) {
    struct Case {
        const char* name;
        bool protocolWindow;
        std::string* instance;
        std::function<void(TLLDPListForm*)> edit;  // what the user does before Set
        // column -> the value of the one set, as logged ("2:1") or for octets as upper-case
        // hexadecimal after "x"; empty for no set at all
        std::function<std::map<std::string, std::string>(const std::string& profile)> written;
        const char* refusal;  // the message box, when the write is refused
    } cases[] = {
        {"admin state the list has no word for: the TLVs alone",
         false,
         &oddAdmin_,
         {},
         [this](const std::string& p) {
             return std::map<std::string, std::string>{
                 {kTlvs, octets(profileColumn(p, kTlvs).at(oddAdmin_))}};
         },
         nullptr},
        {"the same, with an admin state chosen", false, &oddAdmin_,
         [](TLLDPListForm* w) {
             auto* combo = qobject_cast<QComboBox*>(w->EditControls[1]);
             combo->setCurrentIndex(combo->findText("txOnly"));
         },
         [this](const std::string& p) {
             return std::map<std::string, std::string>{
                 {kAdmin, "2:1"}, {kTlvs, octets(profileColumn(p, kTlvs).at(oddAdmin_))}};
         },
         nullptr},
        {"TLVs the agent did not give: the admin state alone",
         false,
         &noTlvs_,
         {},
         [this](const std::string& p) {
             return std::map<std::string, std::string>{
                 {kAdmin, "2:" + profileColumn(p, kAdmin).at(noTlvs_)}};
         },
         nullptr},
        {"protocol TX the list has no word for: nothing to write",
         true,
         &protocol_,
         {},
         [](const std::string&) { return std::map<std::string, std::string>{}; },
         "Protocol TX: Empty value is not allowed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TLLDPListForm> w;
        if (c.protocolWindow)
            w = std::make_unique<TLLDPConfigProtocolForm>(contextOf("TLLDPConfigProtocolForm"));
        else
            w = std::make_unique<TLLDPPortConfigForm>(contextOf("TLLDPPortConfigForm"));
        w->show();
        waitComplete(w.get());
        const int line = lineOf(w.get(), *c.instance);
        ASSERT_GE(line, 0);
        w->ListView->setCurrentItem(w->ListView->topLevelItem(line));
        if (c.protocolWindow) {
            EXPECT_EQ(qobject_cast<QComboBox*>(w->EditControls[2])->currentIndex(), -1);
        } else if (c.instance == &noTlvs_) {
            EXPECT_EQ(w->TlvEdit->text(), "(NOTDONE)");
        } else {
            EXPECT_EQ(qobject_cast<QComboBox*>(w->EditControls[1])->currentIndex(), -1);
        }
        if (c.edit)
            c.edit(w.get());
        const std::size_t logged = pdus().size();
        shown.clear();
        ASSERT_TRUE(w->BT_Set->isEnabled());
        w->BT_Set->click();
        waitComplete(w.get());
        const auto sets = setsSince(logged);
        const auto expected = c.written(profile_);
        if (expected.empty()) {
            EXPECT_TRUE(sets.empty());
        } else {
            ASSERT_EQ(sets.size(), 1u);
            const auto written = setBindings(sets[0]);
            EXPECT_EQ(written.size(), expected.size()) << sets[0];
            for (const auto& [column, value] : expected) {
                const auto at = written.find(column + "." + *c.instance);
                ASSERT_NE(at, written.end()) << column << " in " << sets[0];
                EXPECT_EQ(value[0] == 'x' ? "x" + loggedOctets(at->second) : at->second, value);
            }
        }
        if (c.refusal) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, c.refusal);
            EXPECT_TRUE(statusOf(w->Binding).startsWith(QString("Set: ") + c.refusal))
                << statusOf(w->Binding).toStdString();
        } else {
            EXPECT_TRUE(shown.empty());
        }
        w->close();
    }
}

// The basic settings after a read that failed: a ticked field left empty is refused by name and
// nothing goes to the switch.
TEST_F(LldpUnreadWrites, BasicSettingsRefuseATickedFieldThatNoReadFilled) {
    startAgent({"--drop-every", "1"});
    TLLDPConfigrationForm w(contextOf("TLLDPConfigrationForm"));
    w.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !w.Binding->Busy && statusOf(w.Binding).startsWith("Get:"); }, 15000));
    EXPECT_FALSE(statusOf(w.Binding).startsWith("Get: Ok."));
    ASSERT_TRUE(w.Edits[TLLDPConfigrationForm::kTxInterval]->text().isEmpty());
    QTest::mouseClick(w.Boxes[TLLDPConfigrationForm::kTxInterval], Qt::LeftButton);
    const std::size_t logged = pdus().size();
    shown.clear();
    w.BT_SetChecked->click();
    EXPECT_EQ(pdus().size(), logged);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Message TX Interval: Empty value is not allowed!");
}
