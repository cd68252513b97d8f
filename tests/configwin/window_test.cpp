// The window as a whole: the button column per layout, sizes, programming errors, pages,
// closing during a read, and screenshots on request.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "config_form_fixture.h"
#include "config_geometry.h"
#include "picture_folder.h"

using namespace configwin_test;

namespace {

// Two read-only scalars; as a scalar panel this group is expected to show only Refresh and Close,
// and it is also the small group held to the minimum width.
const SNMPVarDescriptor kReadOnlyGroup[] = {
    {"1.3.6.1.4.1.32473.99.3.1", "Name", synDisplayString, vfRead},
    {"1.3.6.1.4.1.32473.99.3.2", "Up Time", synTimeTicks, vfRead},
    {nullptr}};
// Three writable fields ahead of a read-only one; Rows[0] is the Location line edit that
// VarFormatReplacesTheCheckOfAField types into and that the page-switch test expects to read
// "lab".
const SNMPVarDescriptor kSettableGroup[] = {
    {"1.3.6.1.4.1.32473.99.3.3", "Location", synDisplayString, vfRead | vfWrite},
    {"1.3.6.1.4.1.32473.99.3.4", "Mode", synInteger, vfRead | vfWrite},
    {"1.3.6.1.4.1.32473.99.3.5", "Default Gateway Address", synIpAddress, vfRead | vfWrite},
    {"1.3.6.1.4.1.32473.99.3.2", "Up Time", synTimeTicks, vfRead},
    {nullptr}};
// Ten captions of eight characters: 80 in all.
const SNMPVarDescriptor kWideTable[] = {
    {"1.3.6.1.4.1.32473.99.4.1.1", "Column01", synInteger, vfIndex},
    {"1.3.6.1.4.1.32473.99.4.1.2", "Column02", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.3", "Column03", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.4", "Column04", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.5", "Column05", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.6", "Column06", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.7", "Column07", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.8", "Column08", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.9", "Column09", synCounter32, vfRead},
    {"1.3.6.1.4.1.32473.99.4.1.10", "Column10", synCounter32, vfRead},
    {nullptr}};

// A group of 30 read-only rows, taller than any window may be.
std::vector<SNMPVarDescriptor> tallGroup() {
    // Static so that the c_str pointers stored in the returned table stay valid after this
    // function returns; each call clears and refills it with the same 30 captions.
    static std::vector<std::string> captions;
    std::vector<SNMPVarDescriptor> table;
    captions.clear();
    for (int i = 0; i < 30; ++i)
        captions.push_back("Counter " + std::to_string(i + 1));
    // All 30 rows share one OID and differ only in caption; it is their count that makes the
    // editor taller than the window.
    for (int i = 0; i < 30; ++i)
        table.push_back({"1.3.6.1.4.1.32473.99.3.2", captions[static_cast<std::size_t>(i)].c_str(),
                         synTimeTicks, vfRead});
    // The nullptr entry ends the table, as in the fixed arrays above.
    table.push_back({nullptr});
    return table;
}

}  // namespace

using ConfigFormWindow = ConfigFormTest;

// Each case builds a fresh form with one panel, shows and reads it, then checks which
// button-column controls are visible, in what order, and that they stack in one column at x 10.
TEST_F(ConfigFormWindow, ButtonColumnFollowsTheContent) {
    enum Layout { Scalar, Table };
    // addLiteral and deleteLiteral are handed to AddListViewPanel; the cases expect an empty one
    // to leave the matching button hidden.
    struct Case {
        const char* name;
        Layout layout;
        const SNMPVarDescriptor* table;
        const char* addLiteral;
        const char* deleteLiteral;
        QStringList buttons;
    };
    // Edit shows only with kPortTable, never with the read-only kCounterTable, and Delete needs a
    // non-empty delete literal on top of Add.
    const Case cases[] = {
        {"read-only group", Scalar, kReadOnlyGroup, "", "", {"BT_Refresh", "BT_Close"}},
        {"read-only table",
         Table,
         kCounterTable,
         "",
         "",
         {"CountBox", "SamplesLabel", "BT_Refresh", "BT_Close"}},
        {"table with add only",
         Table,
         kPortTable,
         "createAndGo",
         "",
         {"CountBox", "SamplesLabel", "BT_Refresh", "BT_Edit", "BT_Add", "BT_Close"}},
        {"table with add and delete",
         Table,
         kPortTable,
         "createAndGo",
         "destroy",
         {"CountBox", "SamplesLabel", "BT_Refresh", "BT_Edit", "BT_Add", "BT_Delete", "BT_Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConfigForm form;
        // The editor panel is cast to TSNMPPanel so that both branches give one type for the
        // Buttons checks; kPortStatus is passed as both the add and the delete status column.
        TSNMPPanel* panel =
            c.layout == Scalar
                ? static_cast<TSNMPPanel*>(form.AddEditorPanel(bind(&form, c.table, vlScalar)))
                : form.AddListViewPanel(bind(&form, c.table, vlTableRows, 1), kPortStatus,
                                        c.addLiteral, kPortStatus, c.deleteLiteral);
        // Shown first because QWidget::isVisible is false for every child of a window that has not
        // been shown.
        showAndRead(form);
        EXPECT_EQ(shownButtons(panel->Buttons), c.buttons);
        // One column: shown controls stacked top to bottom without overlap, all inside.
        int bottom = 0;
        for (QWidget* w : panel->Buttons->Controls()) {
            // Hidden controls are skipped, so they neither count as overlapping nor move bottom.
            if (!w->isVisible())
                continue;
            EXPECT_GT(w->y(), bottom) << w->objectName().toStdString();
            EXPECT_EQ(w->x(), 10);
            bottom = w->geometry().bottom();
        }
        // The last shown control must end within the column's own height.
        EXPECT_LE(bottom, panel->Buttons->height());
    }
}

// Each block builds its own form in its own scope, so one size never carries over to the next.
TEST_F(ConfigFormWindow, SizeFollowsTheContentWithinTheLimits) {
    {
        SCOPED_TRACE("80 characters of captions");
        TConfigForm form;
        form.AddListViewPanel(bind(&form, kWideTable, vlTable, 1), -1, "", -1, "");
        // Checked without showing the form, so the width must already be set when the panel is
        // added; the expected sum is the same for the ten 8-character captions.
        EXPECT_EQ(form.width(), 450 + 116 + 3 + 58);
    }
    {
        SCOPED_TRACE("a taller editor scrolls");
        TConfigForm form;
        // Held in a named local so that table.data(), which the binding gets, stays valid while
        // the form is shown and read.
        const auto table = tallGroup();
        auto* panel = form.AddEditorPanel(bind(&form, table.data(), vlScalar));
        form.show();
        // A short wait lets the show and the layout finish before sizes are read.
        QTest::qWait(50);
        // The height stops at 550 although 30 rows need more; the remainder goes to the editor's
        // scroll box, which must therefore show its vertical scroll bar.
        EXPECT_EQ(form.height(), 550);
        EXPECT_GT(panel->Editor->height(), 0);
        EXPECT_TRUE(panel->Editor->ScrollBox->verticalScrollBar()->isVisible());
        form.close();
    }
    {
        SCOPED_TRACE("a small group keeps the minimum width");
        TConfigForm form;
        form.AddEditorPanel(bind(&form, kReadOnlyGroup, vlScalar));
        // Even two short rows leave the width at 350 or more, and the height still stays within
        // 550.
        EXPECT_GE(form.width(), 350);
        EXPECT_LE(form.height(), 550);
    }
}

// Each case runs on a fresh, unshown form and compares e.what() with the text character for
// character; raised stays empty when nothing is thrown, so a missing exception fails as an empty
// string.
TEST_F(ConfigFormWindow, ProgrammingErrorsAreRaisedWithTheirTexts) {
    struct Case {
        const char* expected;
        std::function<void(TConfigForm&, ConfigFormTest&)> run;
    };
    // Shared helpers: scalar adds the settable group as an editor panel, table adds kPortTable as
    // a list view without status columns.
    const auto scalar = [this](TConfigForm& f) {
        return f.AddEditorPanel(bind(&f, kSettableGroup, vlScalar));
    };
    const auto table = [this](TConfigForm& f) {
        return f.AddListViewPanel(bind(&f, kPortTable, vlTableRows, 2), -1, "", -1, "");
    };
    // The first two cases mix the panel kinds in both orders; the next two add pages without
    // CreatePageControl; the last four call setters on a table panel.
    const Case cases[] = {
        {"Can not change Type of a Config Form!",
         [&](TConfigForm& f, ConfigFormTest&) {
             // A scalar panel followed by a list-view panel must be refused.
             scalar(f);
             table(f);
         }},
        {"Can not change Type of a Config Form!",
         [&](TConfigForm& f, ConfigFormTest&) {
             table(f);
             // CreatePageControl after a panel has been added counts as the same type change.
             f.CreatePageControl();
         }},
        {"Can not add editor page to a none-page pannel!",
         [this](TConfigForm& f, ConfigFormTest&) {
             // AddEditorPage without an earlier CreatePageControl.
             f.AddEditorPage("A", bind(&f, kSettableGroup, vlScalar));
         }},
        {"Can not add listview page to a none-page pannel!",
         [this](TConfigForm& f, ConfigFormTest&) {
             // AddListViewPage without an earlier CreatePageControl.
             f.AddListViewPage("A", bind(&f, kPortTable, vlTableRows, 2), -1, "", -1, "");
         }},
        {"Can not set Var format to a ComboBox!",
         [&](TConfigForm& f, ConfigFormTest&) { table(f)->SetVarFormat(kPortStatus, "%i"); }},
        {"Unknow UI Control type!",
         [&](TConfigForm& f, ConfigFormTest&) { table(f)->SetVarFormat(99, "%i"); }},
        {"TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:create",
         [&](TConfigForm& f, ConfigFormTest&) { table(f)->SetAddStatus(kPortStatus, "create"); }},
        {"TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:destroy",
         [&](TConfigForm& f, ConfigFormTest&) { table(f)->SetDeleteStatus(2, "destroy"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TConfigForm form;
        std::string raised;
        try {
            c.run(form, *this);
        } catch (const std::exception& e) {
            raised = e.what();
        }
        EXPECT_EQ(raised, c.expected);
    }
}

// Typing "a1" keeps both characters under the field's own check; once SetVarFormat replaces that
// check, typing "a12345" leaves only "123", so the letter is refused and input stops after three
// characters.
TEST_F(ConfigFormWindow, VarFormatReplacesTheCheckOfAField) {
    TConfigForm form;
    auto* panel = form.AddEditorPanel(bind(&form, kSettableGroup, vlScalar));
    auto* location = qobject_cast<QLineEdit*>(panel->Editor->Rows[0].ValueControl);
    QTest::keyClicks(location, "a1");
    EXPECT_EQ(location->text(), "a1");
    panel->SetVarFormat(0, "%i{n0x255l3}");
    // Cleared first so that the earlier "a1" plays no part in the second result.
    location->clear();
    QTest::keyClicks(location, "a12345");
    EXPECT_EQ(location->text(), "123");
}

TEST_F(ConfigFormWindow, SwitchingPagesStopsThePreviousPagesWalk) {
    // The delayed agent slows every answer, so the page switch lands while the walk is still
    // running.
    startAgent({"--delay", "60"});
    TConfigForm form;
    form.CreatePageControl();
    auto slowBinding = bind(&form, kLongTable, vlTable, 1);
    slowBinding->Request.MaxRepetitions = 0;  // a row per answer: the switch comes mid-walk
    auto* slow = form.AddListViewPage("Values", std::move(slowBinding), -1, "", -1, "");
    auto* other = form.AddEditorPage("System", bind(&form, kSettableGroup, vlScalar));
    form.show();
    (void)QTest::qWaitFor([&] { return slow->List->ListView->topLevelItemCount() >= 3; });
    ASSERT_TRUE(slow->Binding->Busy);
    // Moving to the second page must stop the first page's walk and start the other page's read.
    form.Pages->setCurrentIndex(1);
    (void)QTest::qWaitFor([&] { return !slow->Binding->Busy && !other->Binding->Busy; });
    const int rowsAtSwitch = slow->List->ListView->topLevelItemCount();
    // kLongTable has 40 rows, as the last checks show, so fewer than 10 means the walk really was
    // cut short.
    EXPECT_LT(rowsAtSwitch, 10);
    EXPECT_TRUE(slow->StatusBar()->currentMessage().contains("Stop, SNMP Request is not active."));
    EXPECT_EQ(qobject_cast<QLineEdit*>(other->Editor->Rows[0].ValueControl)->text(), "lab");
    // After a further wait the row count must be unchanged: no late answer adds rows to the
    // stopped page.
    QTest::qWait(300);
    EXPECT_EQ(slow->List->ListView->topLevelItemCount(), rowsAtSwitch);
    // Back on the first page, its table is read again from the start.
    form.Pages->setCurrentIndex(0);
    (void)QTest::qWaitFor([&] { return !slow->Binding->Busy; }, 8000);
    EXPECT_EQ(slow->List->ListView->topLevelItemCount(), 40);
    // The count box must agree with the list, showing the same 40.
    EXPECT_EQ(slow->Buttons->CountBox->text(), "40");
    form.close();
}

// With the agent slow enough that the read is still running, Close must hide the form, leave the
// binding idle with no replies pending, and leave the fixture's shown list empty.
TEST_F(ConfigFormWindow, ClosingDuringAReadWaitsForIt) {
    startAgent({"--delay", "300"});
    TConfigForm form;
    auto* panel = form.AddListViewPanel(bind(&form, kLongTable, vlTable, 1), -1, "", -1, "");
    form.show();
    (void)QTest::qWaitFor([&] { return panel->Binding->Busy; });
    ASSERT_TRUE(panel->Binding->Busy);
    panel->Buttons->BT_Close->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(panel->Binding->Busy);
    EXPECT_EQ(panel->Binding->Request.PendingReplies, 0);
    EXPECT_TRUE(shown.empty());
}

// A window is centred at the size its pages and the handler's adjustments give it, not at the
// size it had when it was made.
TEST_F(ConfigFormWindow, WindowIsCentredAtItsFinalSize) {
    TConfigForm form;
    form.CreatePageControl();
    form.AddListViewPage("Ports", bind(&form, kPortTable, vlTableRows, 2), kPortStatus,
                         "createAndGo", kPortStatus, "destroy");
    form.AddEditorPage("System", bind(&form, kSettableGroup, vlScalar));
    // The height is changed after the pages are added and before the form is shown, so centring
    // must use this final size.
    form.resize(form.width(), 450);  // as a handler's height step
    showAndRead(form);
    const QRect area = form.screen()->availableGeometry();
    // The frame's centre must lie within 2 pixels (Manhattan distance) of the available area's
    // centre, which allows for rounding.
    EXPECT_LE((form.frameGeometry().center() - area.center()).manhattanLength(), 2);
    form.close();
}

// A click on one of the window's buttons while its closing waits for the read does not reach
// the window; the same click outside the wait does.
// Closing during a walk does not wait for the answer on its way: the walk ends and the window
// goes at once.
TEST_F(ConfigFormWindow, ClosingDuringAWalkActsAtOnce) {
    startAgent({"--delay", "300"});
    TConfigForm form;
    auto* panel = form.AddListViewPanel(bind(&form, kLongTable, vlTable, 1), -1, "", -1, "");
    form.show();
    (void)QTest::qWaitFor([&] { return panel->Binding->Busy; });
    ASSERT_TRUE(panel->Binding->Busy);
    // Only the click is timed, so the form's setup and the wait for Busy are not counted.
    QElapsedTimer t;
    t.start();
    panel->Buttons->BT_Close->click();
    EXPECT_LT(t.elapsed(), 250);  // less than the agent's delay: nothing waited for it
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(panel->Binding->Busy);
    EXPECT_EQ(panel->Binding->Request.PendingReplies, 0);
}

// Close on a page's own button column closes the whole window, not just that page.
TEST_F(ConfigFormWindow, CloseOnAPageClosesTheWindow) {
    TConfigForm form;
    form.CreatePageControl();
    auto* page = form.AddEditorPage("System", bind(&form, kReadOnlyGroup, vlScalar));
    showAndRead(form);
    page->Buttons->BT_Close->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(shown.empty());
}

// Hovering the second row must give a tooltip listing each caption with that row's value, one per
// line; a point 5 pixels in from the viewport's lower-left corner, where the test expects no row,
// must give none.
TEST_F(ConfigFormWindow, ListHintShowsEveryColumnOfTheLine) {
    TConfigForm form;
    auto* panel = form.AddListViewPanel(bind(&form, kPortTable, vlTableRows, 2), -1, "", -1, "");
    showAndRead(form);
    QTreeWidget* view = panel->List->ListView;
    const QPoint over = view->visualItemRect(view->topLevelItem(1)).center();
    QTest::mouseMove(view->viewport(), over);
    EXPECT_EQ(view->viewport()->toolTip(),
              "Slot\t\t  1\nPort\t\t  2\nName\t\t  server\nStatus  active\n");
    QTest::mouseMove(view->viewport(), QPoint(5, view->viewport()->height() - 5));
    EXPECT_TRUE(view->viewport()->toolTip().isEmpty());
}

// Writes PNGs of the three layouts at 100 % and 125 % (into CORVANE_SHOT_DIR when set).
TEST_F(ConfigFormWindow, Screenshots) {
    // The folder gives the directory for every PNG written below.
    const corvane::test::PictureFolder folder;
    const QString dir = folder.path();
    // Kept so it can be restored at the end: setFont is application-wide, and later tests would
    // otherwise see the scaled font.
    const QFont normal = QApplication::font();
    // For each scale the config scale and the font change together: a 9-point font becomes 11.25
    // points at 1.25.
    for (double scale : {1.0, 1.25}) {
        SetConfigScale(scale);
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        const QString suffix = scale > 1 ? "-125.png" : "-100.png";
        {
            TConfigForm form;
            form.setWindowTitle("System Settings: 127.0.0.1");
            form.AddEditorPanel(bind(&form, kSettableGroup, vlScalar));
            showAndRead(form);
            form.grab().save(dir + "/scalar" + suffix);
            form.close();
        }
        {
            TConfigForm form;
            form.setWindowTitle("Ports: 127.0.0.1");
            auto* panel = form.AddListViewPanel(bind(&form, kPortTable, vlTableRows, 2),
                                                kPortStatus, "createAndGo", kPortStatus, "destroy");
            showAndRead(form);
            form.grab().save(dir + "/table" + suffix);
            // Registered before the click so that the dialog Add opens is caught; processEvents
            // lets it paint before the grab, and closing it lets the click return.
            onNextDialog([&](QDialog* d) {
                QApplication::processEvents();
                d->grab().save(dir + "/table-add" + suffix);
                d->close();
            });
            panel->Buttons->BT_Add->click();
            (void)QTest::qWaitFor([&] { return !panel->Binding->Busy; });
            form.close();
        }
        {
            TConfigForm form;
            form.setWindowTitle("Pages: 127.0.0.1");
            form.CreatePageControl();
            form.AddListViewPage("Ports", bind(&form, kPortTable, vlTableRows, 2), kPortStatus,
                                 "createAndGo", kPortStatus, "destroy");
            form.AddEditorPage("System", bind(&form, kSettableGroup, vlScalar));
            showAndRead(form);
            form.grab().save(dir + "/pages" + suffix);
            form.Pages->setCurrentIndex(1);
            // Passing the second page's binding makes showAndRead wait for the System page's read,
            // not the first page's.
            showAndRead(form, form.PanelBindings[1].get());
            form.grab().save(dir + "/pages-2" + suffix);
            form.close();
        }
    }
    // Both settings go back to their defaults so that later tests start unscaled.
    QApplication::setFont(normal);
    SetConfigScale(1.0);
}
