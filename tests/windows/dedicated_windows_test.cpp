// The registry of dedicated windows: what an opener is given, what may be registered, and the
// frame that closes a window's bindings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <set>
#include <stdexcept>

#include "button_column.h"
#include "dedicated_form.h"
#include "dedicated_windows.h"
#include "menu_catalogue.h"

namespace {

const MenuEntry* dedicatedEntry(bool mainWindowOwner) {
    for (const MenuEntry& e : menuCatalogue())
        if (e.Action == MenuAction::Dedicated && e.MainWindowOwner == mainWindowOwner)
            return &e;
    return nullptr;
}

TEST(DedicatedWindows, EveryRegisteredClassIsADedicatedEntryOfTheMenu) {
    std::set<std::string> classes;
    for (const MenuEntry& e : menuCatalogue())
        if (e.Action == MenuAction::Dedicated && e.Window)
            classes.insert(e.Window);
    for (const std::string& c : DedicatedWindows().Classes())
        EXPECT_TRUE(classes.count(c)) << c << " opens no menu entry";
}

// The catalogue's list is what corvane-catalogue reports as built; it must say what the
// registry opens.
TEST(DedicatedWindows, TheCatalogueListsExactlyTheRegisteredClasses) {
    std::set<std::string> listed;
    for (const char* name : builtDedicatedWindows())
        EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
    const std::vector<std::string> registered = DedicatedWindows().Classes();
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()), listed);
}

TEST(DedicatedWindows, AClassIsRegisteredOnceWithAnOpener) {
    DedicatedWindowRegistry registry;
    registry.Register("TIF_Table", [](const DedicatedWindowContext&) {});
    EXPECT_TRUE(registry.Contains("TIF_Table"));
    EXPECT_FALSE(registry.Contains("TSTP_Info"));
    EXPECT_THROW(registry.Register("TIF_Table", [](const DedicatedWindowContext&) {}),
                 std::logic_error);
    EXPECT_THROW(registry.Register("", [](const DedicatedWindowContext&) {}), std::logic_error);
    EXPECT_THROW(registry.Register("TSTP_Info", {}), std::logic_error);
    EXPECT_EQ(registry.Classes(), std::vector<std::string>({"TIF_Table"}));
}

// The opener gets the caption as given, the main window as owner only where the entry says so,
// and the main window's shared bindings.
TEST(DedicatedWindows, TheOpenerGetsCaptionOwnerAndSharedBindings) {
    QWidget mainWindow;
    SharedBindings shared;
    shared.MainWindow = &mainWindow;
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned by the main window" : "owned by the application");
        const MenuEntry* entry = dedicatedEntry(owned);
        ASSERT_NE(entry, nullptr);
        DedicatedWindowRegistry registry;
        int opened = 0;
        registry.Register(entry->Window, [&](const DedicatedWindowContext& c) {
            ++opened;
            EXPECT_EQ(&c.Entry, entry);
            EXPECT_EQ(c.Caption, QString::fromUtf8(entry->Title) + "127.0.0.1");
            EXPECT_EQ(c.Owner, owned ? &mainWindow : nullptr);
            EXPECT_EQ(&c.Shared, &shared);
        });
        const QString caption = QString::fromUtf8(entry->Title) + "127.0.0.1";
        EXPECT_TRUE(OpenDedicatedWindow(*entry, caption, shared, registry));
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(OpenDedicatedWindow(*entry, caption, shared, DedicatedWindowRegistry()));
    }
}

// The frame sets the caption and owner, and its closing stops every binding it owns.
TEST(DedicatedWindows, TheFrameClosesItsBindings) {
    QWidget mainWindow;
    SharedBindings shared;
    shared.MainWindow = &mainWindow;
    const MenuEntry* entry = dedicatedEntry(true);
    ASSERT_NE(entry, nullptr);
    const DedicatedWindowContext context{*entry, "IF Table: 127.0.0.1", &mainWindow, shared};
    TDedicatedForm form(context);
    EXPECT_EQ(form.windowTitle(), "IF Table: 127.0.0.1");
    EXPECT_EQ(form.parentWidget(), &mainWindow);
    EXPECT_EQ(&form.Shared(), &shared);
    NmSNMPRequest2Edits* first = form.AddBinding(std::make_unique<NmSNMPRequest2Edits>(&form));
    NmSNMPRequest2Edits* second = form.AddBinding(std::make_unique<NmSNMPRequest2Edits>(&form));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(first->Request.Active);
    EXPECT_FALSE(second->Request.Active);
}

}  // namespace

// A status text wider than the bar ends in an ellipsis and is the bar's tool tip; one that fits
// is shown as it is, without a tool tip.
TEST(DedicatedWindows, StatusBarElidesALongTextAndShowsItWholeAsToolTip) {
    QWidget window;
    QStatusBar* bar = MakeStatusBar(&window);
    bar->setFixedWidth(200);
    window.show();
    const QString longText = QStringLiteral(
        "Get: The agent did not answer: the request timed out! Request:Global Settings. "
        "Receive at 12:00:00.");
    struct Case {
        QString text;
        bool cut;
    } cases[] = {{longText, true}, {QStringLiteral("Get: Ok."), false}};
    for (const Case& c : cases) {
        bar->showMessage(c.text);
        EXPECT_EQ(bar->currentMessage(), c.text);
        EXPECT_EQ(bar->toolTip(), c.cut ? c.text : QString());
        EXPECT_FALSE(bar->grab().isNull());
    }
    // Widened until the text fits: the tool tip goes.
    bar->showMessage(longText);
    bar->setFixedWidth(bar->fontMetrics().horizontalAdvance(longText) + 40);
    QApplication::processEvents();
    EXPECT_TRUE(bar->toolTip().isEmpty());
}
