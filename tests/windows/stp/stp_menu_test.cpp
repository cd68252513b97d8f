// The four spanning-tree entries of the main window's menu against corvane-sim: each is
// enabled, opens its window through the registry, and the window reads without an error.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "dedicated_form.h"
#include "main_form.h"
#include "modal_dialog.h"
#include "stp_fixture.h"
#include "tmstp_port_state_form.h"
#include "tmstp_vlan_unit_form.h"

namespace stp_test {
namespace {

// The menu action at a path of captions, from the menu bar down.
QAction* actionAt(const QList<QAction*>& actions, const std::vector<std::string>& path,
                  std::size_t level = 0) {
    // Menu texts store a literal ampersand doubled, so the caption is doubled the same way before
    // comparing; for example "Save & Load" is matched as "Save && Load".
    const QString caption = QString::fromStdString(path[level]).replace("&", "&&");
    for (QAction* a : actions) {
        if (a->text() != caption)
            continue;
        // At the last caption the action is returned even if it also opens a submenu.
        if (level + 1 == path.size())
            return a;
        // Only the first action whose caption matches and that has a submenu is searched further;
        // if the rest of the path fails there, the result is nullptr and later siblings are not
        // tried.
        if (a->menu())
            return actionAt(a->menu()->actions(), path, level + 1);
    }
    return nullptr;
}

class StpMenu : public StpWindowTest {};

TEST_F(StpMenu, TheFourWindowsOpenFromTheMenuAndRead) {
    startAgent("corvane-b");
    const QTemporaryDir work;
    TMainForm form({"/I127.0.0.1", "/v1"}, work.path().toStdString());
    // Points the default device at the simulated agent's port; this is set before FormCreate runs.
    DefaultDevice.Port = agent_->port();
    form.FormCreate();
    const auto menu = menuCatalogue();
    // Each pair gives the dialog's expected object name and its window title, which ends in the
    // agent's address.
    const std::pair<const char*, const char*> windows[] = {
        {"TSpanningTreeAlgorithmForm", "STP Global Settings: 127.0.0.1"},
        {"TSTP_Info", "STP Information Settings: 127.0.0.1"},
        {"TMSTPVLANUnitForm", "STP Instance Control Table: 127.0.0.1"},
        {"TMSTPPortStateForm", "STP Port State Table: 127.0.0.1"},
    };
    for (const auto& [windowClass, title] : windows) {
        SCOPED_TRACE(windowClass);
        std::size_t index = 0;
        // Linear search of the menu catalogue for the entry that opens this window class; entries
        // with a null Window are skipped.
        while (index < menu.size() &&
               !(menu[index].Window && std::string(menu[index].Window) == windowClass))
            ++index;
        ASSERT_LT(index, menu.size());
        // menuPath turns the catalogue index into the chain of captions that actionAt follows from
        // the menu bar.
        QAction* action = actionAt(form.menuBar()->actions(), menuPath(menu, index));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        QString caption, status;
        QString objectName;
        // The handler must be registered before trigger(); it fills the locals, and those are
        // checked only after trigger returns.
        corvane::test::onNextDialog([&](QDialog* d) {
            auto* window = qobject_cast<TDedicatedForm*>(d);
            ASSERT_NE(window, nullptr);
            caption = d->windowTitle();
            objectName = d->objectName();
            // The window counts as idle once it is open and no binding is busy; the port-state and
            // instance forms must also report Ready.
            const auto idle = [window] {
                if (!window->Opened())
                    return false;
                for (const auto& b : window->Bindings())
                    if (b->Busy)
                        return false;
                if (auto* ports = qobject_cast<TMSTPPortStateForm*>(window))
                    return ports->Ready();
                if (auto* instances = qobject_cast<TMSTPVLANUnitForm*>(window))
                    return instances->Ready();
                return true;
            };
            EXPECT_TRUE(QTest::qWaitFor(idle, 15000));
            // The status line is read before close, while the dialog still exists.
            status = statusOf(d->findChild<QStatusBar*>("StatusBar"));
            d->close();
        });
        action->trigger();
        EXPECT_EQ(objectName, windowClass);
        EXPECT_EQ(caption, title);
        EXPECT_TRUE(status.startsWith("Get: Ok.")) << status.toStdString();
    }
    // The information window had the main window read the version first.
    EXPECT_EQ(form.ST_STPVersion->text(), "mstp");
    // The streamed front() runs only when the check fails, so it never touches an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
}

}  // namespace
}  // namespace stp_test
