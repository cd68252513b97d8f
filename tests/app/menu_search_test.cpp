// Finding a window by name: the ranking of the menu's paths as a table of queries and the entry
// each must put first, the keys of the field, and Enter opening the window the menu opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "config_geometry.h"
#include "main_form.h"
#include "menu_search.h"
#include "message_box.h"
#include "modal_dialog.h"
#include "picture_folder.h"
#include "sim_process.h"
#include "snmp_types.h"

namespace {

// Fixture that builds a main window, finds its search popup and keeps every menu path; each test
// starts from a fresh window, so a disabled action or open popup never reaches the next test.
class MenuSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<TMainForm>(std::vector<std::string>{"/I127.0.0.1", "/v1"},
                                            folder_.path().toStdString());
        form_->Activated = true;  // no chassis panel to load behind a waiting window
        search_ = form_->findChild<TMenuSearch*>();
        ASSERT_NE(search_, nullptr);
        // paths_ keeps the order MenuCommands gives, so the indices RankPaths returns index
        // straight into it, and ascending indices mean menu order.
        for (const MenuCommand& c : MenuCommands(form_->menuBar()))
            paths_ << c.path;
    }
    void TearDown() override {
        // The search is a child of the form, so it is closed before the form is destroyed;
        // afterwards search_ would dangle.
        search_->close();
        form_.reset();
        // Drops any handler a test installed, so a later test never answers a box with an earlier
        // test's lambda.
        SetMessageHandler({});
    }
    QAction* actionOf(const QString& path) const {
        // Rebuilds the command list on each call, so an action disabled meanwhile is still found
        // by its path.
        for (const MenuCommand& c : MenuCommands(form_->menuBar()))
            if (c.path == path)
                return c.action;
        // No path matched; callers assert on this before using the action.
        return nullptr;
    }
    QStringList shownPaths() const {
        // Rows in the order the list shows them, disabled entries included, so an index here
        // matches Results->item().
        QStringList shown;
        for (int r = 0; r < search_->Results->count(); ++r)
            shown << search_->Results->item(r)->text();
        return shown;
    }
    QString chosen() const {
        const QListWidgetItem* item = search_->Results->currentItem();
        // Empty when the list has no current item, e.g. after a query that matches nothing.
        return item ? item->text() : QString();
    }

    QTemporaryDir folder_;
    std::unique_ptr<TMainForm> form_;
    TMenuSearch* search_ = nullptr;
    QStringList paths_;
};

}  // namespace

TEST_F(MenuSearchTest, EveryCommandOfTheMenuHasItsPath) {
    EXPECT_EQ(paths_.size(), 221);  // 220 entries that act and "Refresh" on the bar
    EXPECT_TRUE(
        paths_.contains("Layer 2 / LLDP / LLDP-Dot3 / Remote Table / Link Aggregation Table"));
    EXPECT_TRUE(paths_.contains("Help / About"));
    EXPECT_TRUE(paths_.contains("Refresh"));
    // The first path is the first acting entry of the menu.
    EXPECT_EQ(paths_.front(), "System / System Information Settings");
}

TEST_F(MenuSearchTest, QueriesPutTheBestMatchFirst) {
    struct Case {
        const char* query;
        const char* first;  // empty: nothing matches
    };
    const Case cases[] = {
        {"if table", "System / MIB II / IF Table"},
        {"IF TABLE", "System / MIB II / IF Table"},
        {"ifx", "System / IF-MIB / IfX Table"},
        {"counter", "System / MIB II / IF Counter Table"},
        {"snmp counter", "System / MIB II / SNMP Counter Information"},
        {"lldp remote link", "Layer 2 / LLDP / LLDP-Dot3 / Remote Table / Link Aggregation Table"},
        {"dot3 local power", "Layer 2 / LLDP / LLDP-Dot3 / Local Data Table / Power Table"},
        {"static vlan", "Layer 2 / VLAN / 802.1Q / VLAN / Static VLAN"},
        {"phys", "System / Entity / Physical Table"},
        {"about", "Help / About"},
        {"refresh", "Refresh"},
        {"  security   model user  ",
         "Management / SNMPv3 / User-based Security Model / User Table"},
        {"forwarding/filtering unicast",
         "Layer 2 / VLAN / 802.1Q / Forwarding/Filtering / Unicast Forwarding Table"},
        {"xyzzy", ""},
        {"lldp xyzzy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // Indices into paths_, best match first; an empty vector when no path matches.
        const std::vector<int> order = RankPaths(paths_, c.query);
        // An empty expected path marks a query that must match nothing.
        if (*c.first == 0) {
            EXPECT_TRUE(order.empty());
            continue;
        }
        ASSERT_FALSE(order.empty());
        // Only the top entry is pinned; the order of the rest is free as long as each row holds
        // every word.
        EXPECT_EQ(paths_[order.front()].toStdString(), c.first);
        // Every path listed holds every word.
        for (int i : order)
            for (const QString& word : QString(c.query).split(' ', Qt::SkipEmptyParts))
                for (const QString& part : word.split('/'))
                    EXPECT_TRUE(paths_[i].contains(part, Qt::CaseInsensitive))
                        << paths_[i].toStdString();
    }
    // Nothing typed lists every command in menu order.
    std::vector<int> all = RankPaths(paths_, "");
    // With nothing typed, every command is listed, each once, in ascending index order.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(paths_.size()));
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST_F(MenuSearchTest, ArrowsChooseEnabledEntriesAndEscapeCloses) {
    form_->show();
    QAction* disabled = actionOf("Layer 2 / LLDP / LLDP-MED / Remote Data / Media Policy Table");
    ASSERT_NE(disabled, nullptr);
    // The row stays in the results but carries no ItemIsEnabled flag, so the arrows must step over
    // it.
    disabled->setEnabled(false);
    QApplication::setActiveWindow(form_.get());
    // Ctrl+K on the active main window is what makes the search visible.
    QTest::keyClick(form_.get(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(search_->isVisible());
    QTest::keyClicks(search_->Field, "med remote");
    const QStringList shown = shownPaths();
    const int at = shown.indexOf("Layer 2 / LLDP / LLDP-MED / Remote Data / Media Policy Table");
    // The disabled row is not first, so the first choice made on typing is an enabled row.
    ASSERT_GT(at, 0);
    EXPECT_FALSE(search_->Results->item(at)->flags() & Qt::ItemIsEnabled);  // shown, disabled
    EXPECT_EQ(chosen(), shown.front());
    for (int i = 0; i < shown.size(); ++i)
        QTest::keyClick(search_->Field, Qt::Key_Down);
    EXPECT_EQ(chosen(), at == shown.size() - 1 ? shown[at - 1] : shown.back());
    for (int i = 0; i < shown.size(); ++i) {
        QTest::keyClick(search_->Field, Qt::Key_Up);
        // Up never rests on the disabled row, and the same count of presses returns to the top.
        EXPECT_NE(chosen(), shown[at]);
    }
    EXPECT_EQ(chosen(), shown.front());
    QTest::keyClick(search_->Field, Qt::Key_Escape);
    EXPECT_FALSE(search_->isVisible());
}

// Enter opens the window the menu opens: the same class, the same caption.
TEST_F(MenuSearchTest, EnterOpensTheEntryAsTheMenuDoes) {
    corvane::test::SimProcess sim("corvane-b");
    ASSERT_TRUE(sim.ready());
    // Windows opened from here read from the simulator's port.
    DefaultDevice.Port = sim.port();
    form_->show();
    struct Opened {
        QString kind, caption;
        bool operator==(const Opened&) const = default;
    };
    // Registers a one-shot handler for the next dialog. It records the dialog's class and caption,
    // then rejects it so control returns.
    const auto record = [](std::optional<Opened>& into) {
        corvane::test::onNextDialog([&into](QDialog* dialog) {
            into = Opened{dialog->metaObject()->className(), dialog->windowTitle()};
            dialog->reject();
        });
    };
    for (const char* query : {"if number", "snmp counter"}) {
        SCOPED_TRACE(query);
        std::optional<Opened> byMenu, bySearch;
        search_->Open();
        QTest::keyClicks(search_->Field, query);
        const QString path = chosen();
        QAction* action = actionOf(path);
        ASSERT_NE(action, nullptr);

        record(bySearch);
        // Return hides the search first; the dialog comes up later in the event loop, hence the
        // wait.
        QTest::keyClick(search_->Field, Qt::Key_Return);
        EXPECT_FALSE(search_->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return bySearch.has_value(); }, 10000));

        record(byMenu);
        action->trigger();
        // No wait here: the check expects the handler to have run before trigger() returns.
        ASSERT_TRUE(byMenu.has_value());
        EXPECT_EQ(bySearch->kind.toStdString(), byMenu->kind.toStdString());
        EXPECT_EQ(bySearch->caption.toStdString(), byMenu->caption.toStdString());
        // The caption names the agent's address, as both paths build it.
        EXPECT_TRUE(bySearch->caption.endsWith(": 127.0.0.1")) << bySearch->caption.toStdString();
    }
}

TEST_F(MenuSearchTest, Picture) {
    corvane::test::SimProcess sim("corvane-a");
    ASSERT_TRUE(sim.ready());
    DefaultDevice.Port = sim.port();
    // Loads the chassis panel so the window behind the search looks as it does in use.
    form_->FormCreate();
    form_->LoadChassisPanel();
    const corvane::test::PictureFolder folder;
    const QFont normal = QApplication::font();
    for (double scale : {1.0, 1.25}) {
        // Both the config scale and the application font grow together; both are restored after
        // the loop.
        SetConfigScale(scale);
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        form_->show();
        search_->Open();
        QTest::keyClicks(search_->Field, "lldp remote");
        // Moves the choice off the first row so the picture shows a selection further down.
        QTest::keyClick(search_->Field, Qt::Key_Down);
        QApplication::processEvents();
        // The window with the field over it, as the screen shows them.
        QPixmap picture = form_->grab();
        QPainter painter(&picture);
        // The search is a window of its own, so pos() is a screen position; it is mapped into the
        // form's coordinates to paint it where it stands.
        painter.drawPixmap(form_->mapFromGlobal(search_->pos()), search_->grab());
        painter.end();
        EXPECT_TRUE(picture.save(folder.path() +
                                 (scale > 1 ? "/menu-search-125.png" : "/menu-search-100.png")));
        // Closed before the next scale so Open starts from an empty field.
        search_->close();
    }
    QApplication::setFont(normal);
    SetConfigScale(1.0);
}
