// The protocol VLAN group window against corvane-sim: the checks before "Add", the rows it
// creates and destroys on the wire, and the Group ID column after a delete.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <sstream>

#include "tprotocol_vlan_group_form.h"
#include "vlan_fixture.h"

using namespace vlan_test;

namespace {

// Table entry prefix; each column is this prefix plus a column number, followed by the row's
// instance.
const std::string kGroupEntry = "1.3.6.1.2.1.17.7.1.5.1.1";
// Index in the binding's variable list of the Group ID column.
constexpr int kGroupId = 2;

class ProtocolGroupTest : public VlanWindowTest {
  protected:
    void open() {
        form_ = std::make_unique<TProtocolVLANGroupForm>(contextOf("TProtocolVLANGroupForm"));
        form_->show();
        // The focus checks in the tests depend on the form being the active window.
        QApplication::setActiveWindow(form_.get());
        // The form is ready only once the first read has finished.
        ASSERT_TRUE(waitRead(*form_, form_->StatusBar));
    }
    // The form is closed and destroyed before the base fixture's teardown runs.
    void TearDown() override {
        if (form_)
            form_->close();
        form_.reset();
        VlanWindowTest::TearDown();
    }

    // The list's lines as "type|value|group|status".
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        QTreeWidget* list = form_->ListView1;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(r)->text(c);
            out.push_back(cells.join('|').toStdString());
        }
        return out;
    }
    QTreeWidgetItem* rowOf(const QString& type, const QString& value) const {
        QTreeWidget* list = form_->ListView1;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (list->topLevelItem(r)->text(0) == type && list->topLevelItem(r)->text(1) == value)
                return list->topLevelItem(r);
        return nullptr;
    }
    void fill(const QString& type, const QString& value, const QString& id) {
        form_->TypeComboBox->setCurrentIndex(form_->TypeComboBox->findText(type));
        form_->ValueEdit->setText(value);
        form_->IDEdit->setText(id);
    }
    // The read and write flags of the Group ID column, which a delete may change and must restore.
    unsigned groupIdFlags() const { return form_->Binding->Request.VarList.Item(kGroupId).Flags; }

    std::unique_ptr<TProtocolVLANGroupForm> form_;
};

TEST_F(ProtocolGroupTest, ShowsTheTemplatesByTheirTwoPartIndex) {
    startAgent("corvane-b");
    open();
    EXPECT_TRUE(form_->StatusBar->currentMessage().startsWith("Get: Ok."));
    // Eight templates, each shown with its frame type, protocol value, group and status.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"ethernet|0800|1|active", "ethernet|0806|1|active",
                                        "ethernet|86DD|2|active", "ethernet|8863|4|active",
                                        "ethernet|8864|4|active", "rfc1042|0800|1|active",
                                        "rfc1042|8137|3|active", "llcOther|E0E0|3|active"}));
    // The count label matches the eight rows.
    EXPECT_EQ(form_->Static->text(), "8");
    // The index columns come from the instances.
    EXPECT_FALSE(anyPduNames(kGroupEntry + ".1"));
    EXPECT_FALSE(anyPduNames(kGroupEntry + ".2"));
    // Entry mode: "Add" and the fields, no "Delete".
    EXPECT_TRUE(form_->BT_Add->isEnabled());
    EXPECT_FALSE(form_->BT_Delete->isEnabled());
    // -1 means no frame type is chosen.
    EXPECT_EQ(form_->TypeComboBox->currentIndex(), -1);
    EXPECT_TRUE(form_->TypeComboBox->isEnabled());
    // The row status box is hidden but still holds createAndGo.
    EXPECT_FALSE(form_->RowComboBox->isVisible());
    EXPECT_EQ(form_->RowComboBox->currentText(), "createAndGo");

    // A selected row is shown, locked, and can be deleted; none selected gives entry mode back.
    form_->ListView1->setCurrentItem(rowOf("ethernet", "86DD"));
    EXPECT_EQ(form_->TypeComboBox->currentText(), "ethernet");
    EXPECT_EQ(form_->ValueEdit->text(), "86DD");
    EXPECT_EQ(form_->IDEdit->text(), "2");
    EXPECT_FALSE(form_->TypeComboBox->isEnabled());
    EXPECT_FALSE(form_->IDEdit->isEnabled());
    EXPECT_FALSE(form_->BT_Add->isEnabled());
    EXPECT_TRUE(form_->BT_Delete->isEnabled());
    form_->ListView1->clearSelection();
    EXPECT_TRUE(form_->BT_Add->isEnabled());
    EXPECT_FALSE(form_->BT_Delete->isEnabled());
    EXPECT_TRUE(form_->IDEdit->isEnabled());
    EXPECT_TRUE(form_->IDEdit->text().isEmpty());
    EXPECT_EQ(form_->TypeComboBox->currentIndex(), -1);
}

TEST_F(ProtocolGroupTest, AddNamesTheFirstEmptyFieldAndFocusesIt) {
    startAgent("corvane-a");
    open();
    const std::size_t before = pdus().size();
    const struct {
        QString type, value, id;
        const char* message;
    } cases[] = {
        {"", "", "", "Template Frame Type must be set."},
        {"", "0800", "3", "Template Frame Type must be set."},
        {"ethernet", "", "", "Template Protocol Value must be set."},
        {"rfc1042", "", "3", "Template Protocol Value must be set."},
        {"llcOther", "AAAA", "", "Group ID must be set."},
    };
    // The widget that should get focus for each case, in the same order as cases.
    QWidget* const fields[] = {form_->TypeComboBox, form_->TypeComboBox, form_->ValueEdit,
                               form_->ValueEdit, form_->IDEdit};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.message);
        shown.clear();
        form_->BT_Refresh->click();  // entry mode, fields empty, some other field focused
        // Focus is put on Refresh so that the move to the named field can be seen.
        form_->BT_Refresh->setFocus();
        fill(c.type, c.value, c.id);
        form_->BT_Add->click();
        // Exactly one message, and it names the first empty field.
        EXPECT_EQ(shown, std::vector<QString>{c.message});
        EXPECT_EQ(QApplication::focusWidget(), fields[i]);
    }
    // No set request went out for any refused case.
    EXPECT_TRUE(pdusOf("set", before).empty());
}

TEST_F(ProtocolGroupTest, AddCreatesTheRowAndDeleteDestroysOnlyItsStatus) {
    startAgent("corvane-a");
    open();
    std::size_t before = pdus().size();
    fill("ethernet", "88B5", "7");
    form_->BT_Add->click();
    // The instance is the frame type number (1 for ethernet), a length of 2, and the two octets of
    // the value: 88B5 gives 136.181. Column 3 carries the group ID 7, and column 4 the row status
    // 4, createAndGo.
    ASSERT_EQ(pdusOf("set", before),
              std::vector<std::string>{"set " + kGroupEntry + ".3.1.2.136.181=2:7 " + kGroupEntry +
                                       ".4.1.2.136.181=2:4"});
    EXPECT_TRUE(shown.empty());
    QTreeWidgetItem* added = rowOf("ethernet", "88B5");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(2), "7");
    EXPECT_EQ(added->text(3), "active");
    EXPECT_EQ(form_->Static->text(), "8");
    EXPECT_TRUE(form_->IDEdit->text().isEmpty());  // back to entry mode

    // Delete: only the row status, at the selected template's instance, and no question.
    before = pdus().size();
    form_->ListView1->setCurrentItem(added);
    form_->BT_Delete->click();
    EXPECT_TRUE(shown.empty());
    // One set of row status 6, destroy, on the deleted row's instance; column 3 is not written.
    ASSERT_EQ(pdusOf("set", before),
              std::vector<std::string>{"set " + kGroupEntry + ".4.1.2.136.181=2:6"});
    EXPECT_EQ(rowOf("ethernet", "88B5"), nullptr);
    // The count drops from 8 to 7 after the delete.
    EXPECT_EQ(form_->Static->text(), "7");
    EXPECT_FALSE(form_->BT_Delete->isEnabled());
    EXPECT_TRUE(form_->BT_Add->isEnabled());
    // The Group ID column is read and written again.
    EXPECT_EQ(groupIdFlags(), unsigned(vfRead | vfWrite));
    ASSERT_NE(rowOf("llcOther", "E0E0"), nullptr);
    EXPECT_EQ(rowOf("llcOther", "E0E0")->text(2), "3");
    before = pdus().size();
    // rfc1042 is frame type 2, and 0806 gives the octets 8.6.
    fill("rfc1042", "0806", "12");
    form_->BT_Add->click();
    ASSERT_EQ(pdusOf("set", before),
              std::vector<std::string>{"set " + kGroupEntry + ".3.2.2.8.6=2:12 " + kGroupEntry +
                                       ".4.2.2.8.6=2:4"});
    ASSERT_NE(rowOf("rfc1042", "0806"), nullptr);
    EXPECT_EQ(rowOf("rfc1042", "0806")->text(2), "12");
}

// The agent refuses the row status: the delete is reported, and the Group ID column is back
// all the same.
TEST_F(ProtocolGroupTest, TheGroupIdColumnIsBackAfterARefusedDelete) {
    // The changed rules file goes in the fixture's own folder.
    const std::string rules = folder_.path().toStdString() + "/no-rowstatus.rules";
    {
        // The agent's rules file sits beside its profile: the profile path without its last eight
        // characters, plus ".rules".
        std::ifstream in(
            corvane::test::SimProcess::profilePath("corvane-a")
                .substr(0, corvane::test::SimProcess::profilePath("corvane-a").size() - 8) +
            ".rules");
        std::ofstream out(rules);
        std::size_t dropped = 0;
        for (std::string line; std::getline(in, line);) {
            // A prefix test; the trailing space matches the row status column alone, not longer
            // identifiers that start with the same digits.
            if (line.rfind(kGroupEntry + ".4 ", 0) == 0) {
                ++dropped;
                continue;
            }
            out << line << "\n";
        }
        // Exactly one rule, the row status column's, must have been removed.
        ASSERT_EQ(dropped, 1u);
    }
    startAgent("corvane-a", {"--rules", rules});
    open();
    const std::size_t before = pdus().size();
    form_->ListView1->setCurrentItem(rowOf("ethernet", "0806"));
    form_->BT_Delete->click();
    // The delete is still sent, as one row status set.
    ASSERT_EQ(pdusOf("set", before),
              std::vector<std::string>{"set " + kGroupEntry + ".4.1.2.8.6=2:6"});
    // The agent's refusal is reported once.
    ASSERT_EQ(shown.size(), 1u);  // the refusal
    // The Group ID column's flags are restored even though the delete failed.
    EXPECT_EQ(groupIdFlags(), unsigned(vfRead | vfWrite));
    EXPECT_FALSE(form_->BT_Delete->isEnabled());
    EXPECT_TRUE(form_->BT_Add->isEnabled());
    form_->BT_Refresh->click();
    ASSERT_NE(rowOf("ethernet", "0806"), nullptr);
    // After a refresh the row is still there with group 1.
    EXPECT_EQ(rowOf("ethernet", "0806")->text(2), "1");
    // A new row carries its Group ID again (the agent refuses it too).
    const std::size_t next = pdus().size();
    fill("ethernet", "0842", "9");
    form_->BT_Add->click();
    // EXPECT rather than ASSERT, because the agent refuses this set too and only the request's
    // contents matter.
    EXPECT_EQ(pdusOf("set", next),
              std::vector<std::string>{"set " + kGroupEntry + ".3.1.2.8.66=2:9 " + kGroupEntry +
                                       ".4.1.2.8.66=2:4"});
}

// A refused Group ID empties the field instead of bringing back the last row's, which the next
// "Add" would write; a number typed without leaving the field is checked by "Add" itself.
TEST_F(ProtocolGroupTest, ARefusedGroupIdNeverBringsBackAnOlderOne) {
    startAgent("corvane-a");
    open();
    // Leaving a field is imitated by calling the constraint's exit check directly.
    const auto leave = [&](QLineEdit* edit, const QString& typed) {
        edit->setText(typed);
        form_->Binding->Constraint.OnEditExit(edit);
    };
    fill("ethernet", "88B5", "");
    // 5 passes the exit check, so the Add that follows creates the row and then empties the field.
    leave(form_->IDEdit, "5");
    form_->BT_Add->click();
    ASSERT_NE(rowOf("ethernet", "88B5"), nullptr);
    EXPECT_TRUE(form_->IDEdit->text().isEmpty());
    const std::size_t before = pdus().size();
    // 0 and 17 fall outside 1 to 16: the exit check reports this and empties the field, so Add
    // then reports an unset Group ID rather than reusing 5.
    for (const char* typed : {"0", "17"}) {
        SCOPED_TRACE(typed);
        shown.clear();
        fill("ethernet", "88B6", "");
        leave(form_->IDEdit, typed);
        EXPECT_EQ(shown, std::vector<QString>{" Please enter a number between 1 and 16!"});
        EXPECT_TRUE(form_->IDEdit->text().isEmpty());
        form_->BT_Add->click();
        EXPECT_EQ(shown.back(), "Group ID must be set.");
    }
    // Numbers typed without leaving the field are checked only by Add, whose message starts with
    // the field's caption.
    const struct {
        const char* typed;
        const char* message;
    } unchecked[] = {{"0", "Group ID: Please enter a number between 1 and 16!"},
                     {"17", "Group ID: Please enter a number between 1 and 16!"},
                     {"-3", "Group ID: Please enter a number between 1 and 16!"}};
    for (const auto& c : unchecked) {
        SCOPED_TRACE(c.typed);
        shown.clear();
        fill("ethernet", "88B6", c.typed);
        form_->BT_Add->click();
        EXPECT_EQ(shown, std::vector<QString>{c.message});
        EXPECT_EQ(form_->IDEdit->text(), c.typed);  // kept for the user to mend
    }
    // Every case after the first row was refused without a set request.
    EXPECT_TRUE(pdusOf("set", before).empty());
    EXPECT_EQ(rowOf("ethernet", "88B6"), nullptr);
}

}  // namespace
