// The VACM windows against snmpd configured with contexts and access entries for context
// prefixes: every row the agent holds shows, under the captions of the descriptors.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <set>

#include "config_form.h"
#include "generic_window.h"
#include "global_session.h"
#include "menu_catalogue.h"
#include "nm_snmp_request2_edits.h"
#include "snmp_types.h"
#include "snmpd_fixture.h"

namespace {

// Scans the catalogue in order and returns the entry whose menu path equals the given one. When no
// entry matches, it throws with the last element of the path.
const MenuEntry& entryAt(const std::vector<std::string>& path) {
    const auto menu = menuCatalogue();
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menuPath(menu, i) == path)
            return menu[i];
    throw std::runtime_error("no menu entry " + path.back());
}

// Collects the header text of each column in column order. The result is compared whole, so an
// extra or renamed column fails the test.
QStringList captionsOf(const QTreeWidget* view) {
    QStringList out;
    for (int c = 0; c < view->columnCount(); ++c)
        out << view->headerItem()->text(c);
    return out;
}

// Finds the column by its caption. If no column has that caption, every row gets "-", so the list
// still has one entry per row and indexing it by row below stays in range.
QStringList cellsOf(const QTreeWidget* view, const QString& caption) {
    const int c = static_cast<int>(captionsOf(view).indexOf(caption));
    QStringList out;
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        out << (c < 0 ? QString("-") : view->topLevelItem(r)->text(c));
    return out;
}

// How many instances the agent holds under a column, by snmpwalk.
int instancesOf(unsigned short port, const char* column) {
    // With -On -Oq, snmpwalk prints one numeric line per instance. The count of non-empty output
    // lines is the number of rows the agent holds under that column.
    QProcess walk;
    walk.start("snmpwalk", {"-v2c", "-c", kReadCommunity, "-On", "-Oq",
                            QString("127.0.0.1:%1").arg(port), column});
    // A walk that does not finish within 10 s yields -1, which can never equal a row count, so the
    // comparison fails instead of hanging.
    if (!walk.waitForFinished(10000))
        return -1;
    return static_cast<int>(
        QString::fromUtf8(walk.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size());
}

}  // namespace

TEST(VacmWindows, ContextsAndContextPrefixesShowEveryRow) {
    SnmpdProcess agent;
    // Two contexts beside the default one (a proxy registers its context), and access entries
    // for a context prefix and an exact context.
    agent.ExtraConfig =
        "com2sec ctxsec 127.0.0.1 orchard\n"
        "group ctxgroup v2c ctxsec\n"
        "view everything included .1\n"
        "access ctxgroup vlan any noauth prefix everything none none\n"
        "access ctxgroup bridge1 v2c noauth exact everything everything none\n"
        "proxy -Cn bridge1 -v 2c -c meadow 127.0.0.1:" +
        std::to_string(freeUdpPort()) +
        " .1.3.6.1.2.1.1\n"
        "proxy -Cn vlan10 -v 2c -c meadow 127.0.0.1:" +
        std::to_string(freeUdpPort()) + " .1.3.6.1.2.1.1\n";
    std::string error;
    ASSERT_TRUE(agent.start(error)) << error;
    const QTemporaryDir work;
    // The global session keeps its files in the temporary directory, which is removed when this
    // test ends.
    InitGlobalSession(work.path().toStdString());
    DefaultDevice.Address = "127.0.0.1";
    DefaultDevice.Port = agent.port();
    DefaultSecurity.Version = 1;
    DefaultSecurity.ReadCommunity = kReadCommunity;
    DefaultSecurity.WriteCommunity = kWriteCommunity;

    const std::vector<std::string> vacm = {"Management", "SNMPv3",
                                           "View-based Access Control Model (VACM)"};
    // Opens the VACM window named by the last menu element and reads it once. It then waits up to
    // 15 s for the request to stop being busy and expects the status bar to report a successful
    // Get before handing the window back.
    const auto open = [&](const char* name) {
        std::vector<std::string> path = vacm;
        path.push_back(name);
        auto window = BuildGenericWindow(entryAt(path));
        window->show();
        window->RefreshCurrent();
        NmSNMPRequest2Edits* b = window->Current;
        EXPECT_TRUE(QTest::qWaitFor([b] { return !b->Busy; }, 15000));
        auto* bar = qobject_cast<QStatusBar*>(b->StatusTarget());
        EXPECT_TRUE(bar && bar->currentMessage().startsWith("Get: Ok."))
            << (bar ? bar->currentMessage().toStdString() : std::string());
        return window;
    };

    {
        auto window = open("Context Name");
        const QTreeWidget* view = window->Current->ListView;
        EXPECT_EQ(captionsOf(view), QStringList{"Context Name"});
        // The default context has the empty name, so three rows are expected: the empty one and
        // the two contexts the proxies register.
        EXPECT_EQ(cellsOf(view, "Context Name"), QStringList({"", "vlan10", "bridge1"}));
        window->close();
    }
    {
        auto window = open("Access Table");
        const QTreeWidget* view = window->Current->ListView;
        // The window must show exactly as many rows as the agent has instances of this access
        // table column, whatever the agent's own configuration adds.
        EXPECT_EQ(view->topLevelItemCount(), instancesOf(agent.port(), "1.3.6.1.6.3.16.1.4.1.4"));
        const QStringList groups = cellsOf(view, "Group Name");
        const QStringList prefixes = cellsOf(view, "Context Prefix");
        const QStringList models = cellsOf(view, "Security Model");
        const QStringList matches = cellsOf(view, "Context Match");
        // Only rows of ctxgroup are compared, keyed as prefix|model|match. Tracing the config:
        // "vlan any prefix" gives vlan|0|prefix, and "bridge1 v2c exact" gives bridge1|2|exact.
        std::set<std::string> ours;
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            if (groups[r] == "ctxgroup")
                ours.insert((prefixes[r] + "|" + models[r] + "|" + matches[r]).toStdString());
        EXPECT_EQ(ours, (std::set<std::string>{"vlan|0|prefix", "bridge1|2|exact"}));
        window->close();
    }
    ResetDefaultTarget();
}
