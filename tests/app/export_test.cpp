// corvane --export against corvane-sim over SNMPv3: the CSV printed equals, byte for byte, what
// the same window shows once opened; the CSV and JSON of every dedicated entry hold what its
// window shows; failed reads, unknown paths and pages; --version.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <set>

#include "config_form.h"
#include "dedicated_form.h"
#include "dedicated_windows.h"
#include "export_command.h"
#include "export_test_util.h"
#include "generic_window.h"
#include "hostile_agent_process.h"
#include "main_form.h"
#include "menu_catalogue.h"
#include "nm_snmp_request2_edits.h"
#include "sim_process.h"
#include "snmp_panel.h"

namespace fs = std::filesystem;
using corvane::test::CommandResult;
using corvane::test::runCommand;
using corvane::test::SimProcess;

namespace {
// The test's own CSV: quotes where a field holds a comma, a quote or a line break.
std::string csv(const std::vector<QStringList>& rows) {
    // Follows the export's own quoting rule, but a carriage return also forces quotes; each record
    // ends in CRLF, as TableCsv writes it.
    std::string out;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (QString f : row) {
            if (f.contains(',') || f.contains('"') || f.contains('\n') || f.contains('\r'))
                f = '"' + f.replace("\"", "\"\"") + '"';
            fields << f;
        }
        out += fields.join(',').toStdString() + "\r\n";
    }
    return out;
}

using corvane::test::corvane;

class Export : public ::testing::Test {
  protected:
    // One temporary folder and one simulated agent serve the whole suite, and StartSession points
    // the in-process windows at that same agent over SNMPv3, so windowCsv and the command-line
    // runs read the same device.
    static void SetUpTestSuite() {
        // The folder is held by pointer so that it lives until TearDownTestSuite deletes it, which
        // removes the folder.
        folder_ = new QTemporaryDir;
        work_ = folder_->path().toStdString();
        // The programs started here keep their boots counter in the folder, not in the build.
        fs::current_path(work_);
        agent_ = new SimProcess("corvane-b");
        ASSERT_TRUE(agent_->ready());
        LaunchParameters kept;
        StartSession(corvane::test::simV3Switches(agent_->port()), work_.string(), kept);
    }
    static void TearDownTestSuite() {
        // The agent is stopped before the folder it runs in is removed.
        delete agent_;
        delete folder_;
    }

    // What the window of the entry holds once it has read the page, as CSV.
    static std::string windowCsv(const std::string& path, int page = 0) {
        const int at = FindMenuPath(menuCatalogue(), path);
        EXPECT_GE(at, 0) << path;
        if (at < 0)
            return {};
        const MenuEntry& entry = menuCatalogue()[static_cast<std::size_t>(at)];
        std::unique_ptr<TConfigForm> form = BuildGenericWindow(entry);
        const auto waitRead = [&form](std::size_t panel) {
            NmSNMPRequest2Edits* b = form->PanelBindings.at(panel).get();
            (void)QTest::qWaitFor(
                [b] {
                    auto* bar = qobject_cast<QStatusBar*>(b->StatusTarget());
                    return !b->Busy && bar && bar->currentMessage().startsWith("Get: Ok.");
                },
                10000);
            return b;
        };
        form->show();
        NmSNMPRequest2Edits* b = waitRead(0);
        if (page > 0) {
            // The page index doubles as the index into PanelBindings.
            form->Pages->setCurrentIndex(page);
            b = waitRead(static_cast<std::size_t>(page));
        }
        std::vector<QStringList> rows;
        if (QTreeWidget* view = b->ListView) {
            rows.emplace_back();
            for (int c = 0; c < view->columnCount(); ++c)
                if (!view->header()->isSectionHidden(c))
                    rows[0] << view->headerItem()->text(c).trimmed();
            for (int r = 0; r < view->topLevelItemCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < view->columnCount(); ++c)
                    if (!view->header()->isSectionHidden(c))
                        cells << view->topLevelItem(r)->text(c);
                rows.push_back(cells);
            }
        } else {
            // Without a list, only the editor panel whose Binding is this binding contributes. A
            // value control that is neither a line edit nor a combo box gives an empty value.
            for (TSNMPEditorPanel* p : form->findChildren<TSNMPEditorPanel*>())
                if (p->Binding == b)
                    for (const UISnmpVar& row : p->Editor->Rows) {
                        QString value;
                        if (auto* edit = qobject_cast<QLineEdit*>(row.ValueControl))
                            value = edit->text();
                        else if (auto* combo = qobject_cast<QComboBox*>(row.ValueControl))
                            value = combo->currentText();
                        rows.push_back({row.CaptionLabel->text().trimmed(), value});
                    }
        }
        form->close();
        return csv(rows);
    }

    // folder_ is defined inline; work_ and agent_ get their definitions out of the class below.
    static inline QTemporaryDir* folder_ = nullptr;
    static fs::path work_;
    static SimProcess* agent_;
};

fs::path Export::work_;
SimProcess* Export::agent_ = nullptr;

TEST_F(Export, PrintsWhatTheWindowHolds) {
    struct Case {
        const char* path;
        const char* page;  // null: none given
        int pageIndex;
        std::size_t minLines;
    };
    // pageIndex is the tab of the named page, so the lower-case case uses 1 just like "Stub Area
    // Table". minLines sets a floor, because the equality check alone would also pass if both
    // sides came out empty.
    const Case cases[] = {
        {"Layer 2 / VLAN / 802.1Q / VLAN / Static VLAN", nullptr, 0, 3},
        {"System / IF-MIB / IF Number", nullptr, 0, 1},
        {"Management / SNMPv3 / Engine Information", nullptr, 0, 4},
        {"Layer 3 / OSPF / Area Settings", "Stub Area Table", 1, 3},
        {"Layer 3 / OSPF / Area Settings", nullptr, 0, 3},
        {"OAM / Dot3 OAM / Information Table", nullptr, 0, 3},
        // Blanks around the slashes and letter case do not matter.
        {"layer 3/ospf/area settings", "stub area table", 1, 3},
    };
    for (const Case& c : cases) {
        // The trace names the page too, since the same path appears with and without one.
        SCOPED_TRACE(std::string(c.path) + (c.page ? std::string(" / page ") + c.page : ""));
        std::vector<std::string> args{"--export", c.path};
        if (c.page)
            args.insert(args.end(), {"--page", c.page});
        for (const std::string& s : corvane::test::simV3Switches(agent_->port()))
            args.push_back(s);
        const CommandResult r = corvane(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, windowCsv(c.path, c.pageIndex));
        std::size_t lines = 0;
        // Every record ends in CRLF, so counting CRLF pairs counts the records.
        for (std::size_t at = 0; (at = r.out.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        EXPECT_GE(lines, c.minLines) << r.out;
    }
}

namespace {

// A field of a window without lists: its caption and the object name of its value control.
struct Field {
    const char* caption;
    const char* control;
};

struct DedicatedCase {
    const char* path;
    // The list view and the fields are looked up by object name in the opened window.
    const char* list;  // object name of the list view; null: a window of fields
    std::vector<Field> fields;
    // Column indexes of the list in the order they are exported, for a list whose export leaves
    // out some of the columns it shows.
    std::vector<int> columns;  // of the list; empty: every shown column
    // Its cells are masked by steady on both sides before they are compared.
    const char* changing;      // caption of the cells that change from one read to the next
};

// What a dedicated window shows once it has read, opened modally as the menu opens it: the
// list's captions and lines, or caption/value lines.
std::vector<QStringList> shownByWindow(const DedicatedCase& c) {
    // OpenDedicatedWindow blocks while the modal window runs, so a 20 ms timer started beforehand
    // polls from inside that modal loop. Once no binding is busy and the status bar shows a
    // message, or after 20 seconds, it records what the window shows and rejects the window, which
    // lets the call return. looked tells whether a window was ever seen.
    const int at = FindMenuPath(menuCatalogue(), c.path);
    EXPECT_GE(at, 0);
    if (at < 0)
        return {};
    const MenuEntry& entry = menuCatalogue()[static_cast<std::size_t>(at)];
    // The caption joins the entry's title and DeviceAddress with no separator in between.
    const QString caption = QString::fromUtf8(entry.Title) + QString::fromStdString(DeviceAddress);
    std::vector<QStringList> rows;
    bool looked = false;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = qobject_cast<TDedicatedForm*>(QApplication::activeModalWidget());
        // After 20 seconds the poll stops if no window has appeared; if a window is there, its
        // contents are taken as they stand.
        const bool late = since.elapsed() > 20000;
        if (!w || !w->isVisible()) {
            if (late)
                poll.stop();
            return;
        }
        const auto& bindings = w->Bindings();
        const bool busy =
            std::any_of(bindings.begin(), bindings.end(), [](const auto& b) { return b->Busy; });
        const QStatusBar* bar = w->findChild<QStatusBar*>();
        if ((busy || !bar || bar->currentMessage().isEmpty()) && !late)
            return;
        poll.stop();
        looked = true;
        if (c.list) {
            const QTreeWidget* view = w->findChild<QTreeWidget*>(c.list);
            EXPECT_NE(view, nullptr) << c.list;
            if (view) {
                // An explicit column list is used as given; otherwise every column the header
                // shows is used.
                QList<int> columns(c.columns.begin(), c.columns.end());
                if (columns.isEmpty())
                    for (int k = 0; k < view->columnCount(); ++k)
                        if (!view->header()->isSectionHidden(k))
                            columns << k;
                QStringList header;
                for (int k : columns)
                    header << view->headerItem()->text(k).trimmed();
                rows.push_back(header);
                for (int r = 0; r < view->topLevelItemCount(); ++r) {
                    QStringList cells;
                    for (int k : columns)
                        cells << view->topLevelItem(r)->text(k);
                    rows.push_back(cells);
                }
            }
        }
        for (const Field& f : c.fields) {
            // For the LLDP windows the object names equal the captions.
            const QWidget* control = w->findChild<QWidget*>(f.control);
            EXPECT_NE(control, nullptr) << f.control;
            QString value;
            if (auto* edit = qobject_cast<const QLineEdit*>(control))
                value = edit->text();
            else if (auto* combo = qobject_cast<const QComboBox*>(control))
                value = combo->currentText();
            else if (auto* label = qobject_cast<const QLabel*>(control))
                value = label->text();
            rows.push_back({f.caption, value});
        }
        // Rejecting the window ends its modal loop, so OpenDedicatedWindow returns.
        w->reject();
    });
    poll.start(20);
    EXPECT_TRUE(OpenDedicatedWindow(entry, caption, SharedBindings{}));
    EXPECT_TRUE(looked);
    return rows;
}

// The rows with the cells that change from one read to the next replaced by "*".
std::vector<QStringList> steady(std::vector<QStringList> rows, const DedicatedCase& c) {
    // Masks the changing cells so that two reads made at different times compare equal. For a
    // list, the column is found by caption in the header line; for fields, it is the value of the
    // pair with that caption, for example "System Up Time" becoming "*".
    if (!c.changing || rows.empty())
        return rows;
    if (c.list) {
        // A caption missing from the header gives -1; the loop then changes nothing and the
        // expectation reports the miss.
        const qsizetype column = rows.front().indexOf(c.changing);
        EXPECT_GE(column, 0) << c.changing;
        for (std::size_t r = 1; r < rows.size() && column >= 0; ++r)
            if (column < rows[r].size())
                rows[r][column] = "*";
    } else {
        for (QStringList& pair : rows)
            if (pair.size() == 2 && pair[0] == c.changing)
                pair[1] = "*";
    }
    return rows;
}

}  // namespace

// Every dedicated entry, by group: the CSV and the JSON of an export hold the cells the window's
// list or fields show after the same read.
TEST_F(Export, DedicatedWindowsExportWhatTheyShow) {
    // For each entry: a list case names the list view, with every shown column unless a subset is
    // given; a field case lists caption and control-name pairs; the last member names the caption
    // whose cells are masked.
    const std::vector<DedicatedCase> cases = {
        // Interface and MIB-II windows
        {"System / System Information Settings",
         nullptr,
         {{"System Description", "ST_SysDescr"},
          {"System OID", "ST_SysOID"},
          {"System Up Time", "ST_SysUpTime"},
          {"System Name", "Edit_SysName"},
          {"System Location", "Edit_SysLocation"},
          {"System Contact", "Edit_SysContact"},
          {"System Service", "ST_SysService"},
          {"OR Last Change", "ST_SysORLastChange"}},
         {},
         "System Up Time"},
        {"System / MIB II / IF Table", "LV_IF_Table", {}, {}, nullptr},
        {"System / MIB II / SNMP Counter Information", "LV_SNMPCounterData", {}, {0, 1}, "Value"},
        {"System / EtherLike-MIB / Dot3 Control Table", "ListView1", {}, {}, nullptr},
        // Spanning-tree windows
        {"Layer 2 / Spanning Tree (STP) / Global Settings",
         nullptr,
         {{"State", "ComboBox1"}},
         {},
         nullptr},
        {"Layer 2 / Spanning Tree (STP) / Information Settings",
         nullptr,
         {{"STP Version", "Combo_STPVersion"},
          {"Max. Age (600-4000) 10ms", "ET_AgingTime"},
          {"Hello Time (100-200)  10ms", "ET_HelloTime"},
          {"Forward Delay (400-3000) 10ms", "ET_ForwardDelay"},
          {"Max. Hops (6-40)", "ET_Priority"},
          {"TX Hold Count (1-10)", "ED_TxHoldCount"}},
         {},
         nullptr},
        {"Layer 2 / Spanning Tree (STP) / Instance Control Table", "ListView1", {}, {}, nullptr},
        {"Layer 2 / Spanning Tree (STP) / Port State Table", "lvMSTPPortState", {}, {}, nullptr},
        // VLAN, bridge and aggregation windows
        {"Layer 2 / VLAN / 802.1Q / VLAN / Port Information Table",
         "LV_dot1qPortVlanEntry",
         {},
         {},
         nullptr},
        {"Layer 2 / VLAN / Protocol VLAN / Group Table", "ListView1", {}, {}, nullptr},
        {"Layer 2 / 802.3ad / Ports Table", "ListView1", {}, {}, nullptr},
        {"QoS / 802.1p / Basic Information",
         nullptr,
         {{"Device Capabilities", "Edit_DeviceCapabilities"}},
         {},
         nullptr},
        {"QoS / 802.1p / Port Capability", "LV_dot1dPortCapabilitiesEntry", {}, {}, nullptr},
        // LLDP windows
        {"Layer 2 / LLDP / Configuration / Basic Information Settings",
         nullptr,
         {{"Message TX Interval", "Message TX Interval"},
          {"Message TX Hold Multiplier", "Message TX Hold Multiplier"},
          {"Reinit Delay", "Reinit Delay"},
          {"TX Delay", "TX Delay"}},
         {},
         nullptr},
        {"Layer 2 / LLDP / Configuration / Port Configuration Table", "ListView", {}, {}, nullptr},
        {"Layer 2 / LLDP / Local System Data / System Data Information",
         nullptr,
         {{"Local Chassis ID Subtype", "Local Chassis ID Subtype"},
          {"Local Chassis ID", "Local Chassis ID"},
          {"Local System Name", "Local System Name"},
          {"Local System Description", "Local System Description"},
          {"Local System Capabilities Supported", "Local System Capabilities Supported"},
          {"Local System Capabilities Enabled", "Local System Capabilities Enabled"}},
         {},
         nullptr},
        {"Layer 2 / LLDP / Remote System Data / Remote Table", "ListView", {}, {}, nullptr},
        {"Layer 2 / LLDP / LLDP-Dot1 / Configuration / Protocol VLAN Table",
         "ListView",
         {},
         {},
         nullptr},
        {"Layer 2 / LLDP / LLDP-Dot1 / Configuration / Protocol Table",
         "ListView",
         {},
         {},
         nullptr},
        {"Layer 2 / LLDP / LLDP-Dot3 / Port Configuration Table", "ListView", {}, {}, nullptr},
        {"Layer 2 / LLDP / LLDP-Dot3 / Local Data Table / Link Aggregation Table",
         "ListView",
         {},
         {},
         nullptr},
        {"Layer 2 / LLDP / LLDP-Dot3 / Remote Table / Link Aggregation Table",
         "ListView",
         {},
         {},
         nullptr},
        {"Layer 2 / LLDP / LLDP-MED / Port Configuration Table", "ListView", {}, {}, nullptr},
        {"Layer 2 / LLDP / LLDP-MED / Remote Data / Capabilities Table",
         "ListView",
         {},
         {},
         nullptr},
    };
    // Collects the tested paths so that the end of the test can check that every dedicated menu
    // entry has exactly one case.
    std::set<std::string> covered;
    for (const DedicatedCase& c : cases) {
        SCOPED_TRACE(c.path);
        covered.insert(c.path);
        const std::vector<QStringList> shown = steady(shownByWindow(c), c);
        // ASSERT stops the test at the first window that shows nothing, since the later
        // comparisons would mean nothing.
        ASSERT_FALSE(shown.empty());
        if (c.list) {
            EXPECT_GE(shown.size(), 2u) << "the window shows no line";
        }

        std::vector<std::string> args{"--export", c.path};
        for (const std::string& s : corvane::test::simV3Switches(agent_->port()))
            args.push_back(s);
        const CommandResult asCsv = corvane(args);
        EXPECT_EQ(asCsv.exitCode, 0) << asCsv.err;
        EXPECT_EQ(asCsv.err, "");
        std::vector<QStringList> csvRows;
        EXPECT_TRUE(corvane::test::parseCsv(asCsv.out, csvRows)) << asCsv.out;
        // Both sides are masked, so the changing cells cannot make the comparison fail.
        EXPECT_EQ(steady(csvRows, c), shown);

        // The same arguments plus --format json, so the JSON comes from a second read of the same
        // agent.
        args.insert(args.end(), {"--format", "json"});
        const CommandResult asJson = corvane(args);
        EXPECT_EQ(asJson.exitCode, 0) << asJson.err;
        QJsonParseError error;
        const QJsonObject doc =
            QJsonDocument::fromJson(QByteArray::fromStdString(asJson.out), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << asJson.out;
        // The path comes back exactly as it was given, and the switch block names the agent's
        // version and port.
        EXPECT_EQ(doc["path"].toString(), c.path);
        EXPECT_EQ(doc["switch"].toObject()["version"].toString(), "SNMPv3");
        EXPECT_EQ(doc["switch"].toObject()["port"].toInt(), agent_->port());
        const QJsonArray rows = doc["rows"].toArray();
        // The rows as the window's lines, keyed by its captions.
        std::vector<QStringList> fromJson;
        // For a list, the keys are the window's caption line. For a field window, they are all the
        // field captions, because it exports one object with a key per field.
        QStringList captions = c.list ? shown.front() : QStringList();
        if (!c.list)
            for (const QStringList& pair : shown)
                captions << pair[0];
        if (c.list)
            fromJson.push_back(captions);
        for (const QJsonValue& row : rows) {
            const QJsonObject o = row.toObject();
            EXPECT_EQ(o.size(), captions.size());
            QStringList cells;
            for (const QString& k : captions)
                cells << o[k].toString();
            if (c.list) {
                fromJson.push_back(cells);
            } else {
                // Each key of that single object becomes a caption/value pair again, so it
                // compares against the window's pair lines.
                for (qsizetype k = 0; k < captions.size(); ++k)
                    fromJson.push_back({captions[k], cells[k]});
            }
        }
        // A list gives one object per shown line (the lines minus the caption line); a field
        // window gives exactly one object.
        EXPECT_EQ(rows.size(), c.list ? qsizetype(shown.size() - 1) : 1);
        EXPECT_EQ(steady(fromJson, c), shown);
        // Keys in caption order: the first object names them left to right.
        const std::size_t first = asJson.out.find("\"rows\": [");
        std::size_t at = first;
        for (const QString& k : captions) {
            const std::size_t next = asJson.out.find("\"" + k.toStdString() + "\": ", at);
            EXPECT_NE(next, std::string::npos) << k.toStdString();
            at = next;
        }
    }
    // One case per dedicated entry.
    std::size_t dedicated = 0;
    const auto menu = menuCatalogue();
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menu[i].Action == MenuAction::Dedicated) {
            ++dedicated;
            EXPECT_TRUE(covered.count(MenuPathText(menu, i))) << MenuPathText(menu, i);
        }
    // Every dedicated entry is in covered and the sizes match, so no case names a path outside the
    // dedicated entries.
    EXPECT_EQ(covered.size(), dedicated);

    // A window with one list has no pages to pick.
    std::vector<std::string> paged{"--export", "System / MIB II / IF Table", "--page", "Other"};
    for (const std::string& s : corvane::test::simV3Switches(agent_->port()))
        paged.push_back(s);
    const CommandResult refused = corvane(paged);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("without pages"), std::string::npos) << refused.err;
}

TEST_F(Export, FailuresGoToStandardErrorWithAnExitCode) {
    // An agent is started and stopped at once, to get a port that no longer answers.
    SimProcess gone("corvane-b");
    ASSERT_TRUE(gone.ready());
    const std::uint16_t deadPort = gone.port();
    gone.stop();

    std::vector<std::string> dead{"--export", "System / IF-MIB / IF Number"};
    for (const std::string& s : corvane::test::simV3Switches(deadPort))
        dead.push_back(s);
    const CommandResult failed = corvane(dead);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, "");
    // The error text starts with "Get: ", says the read timed out, and must not contain
    // "corvane-auth".
    EXPECT_EQ(failed.err.rfind("Get: ", 0), 0u) << failed.err;
    EXPECT_NE(failed.err.find("timed out"), std::string::npos) << failed.err;
    EXPECT_EQ(failed.err.find("corvane-auth"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> told;
    };
    // Each case is a usage error that exits with 2. Every text in told must appear in standard
    // error: a misspelled path names the nearest entry, a group path lists its entries, an unknown
    // page lists the pages.
    const Case cases[] = {
        {{"--export", "System / IF-MIB / IfX Tabel"},
         {"no menu entry \"System / IF-MIB / IfX Tabel\"", "  System / IF-MIB / IfX Table\n"}},
        {{"--export", "Layer 3 / OSPF"},
         {"  Layer 3 / OSPF / Area Settings\n", "  Layer 3 / OSPF / Host Table\n"}},
        {{"--export", "Layer 3 / OSPF / Area Settings", "--page", "Stubs"},
         {"has no page \"Stubs\"", "  Stub Area Table\n"}},
        {{"--export", "System / IF-MIB / IF Number", "--page", "Stubs"}, {"without pages"}},
        {{"--export", "Help / About"}, {"does not open a window whose data can be exported"}},
        {{"--export", "System / MIB II / IF Counter Table"}, {"can be exported"}},
        {{"--export", "System / IF-MIB / IF Number", "--format", "xml"}, {"csv or json"}},
        {{"--export-all"}, {"--export-all needs a folder"}},
        {{"--export", "System / IF-MIB / IF Number", "--export-all", "x"}, {"do not go together"}},
        {{"--export-all", "x", "--page", "Stub Area Table"}, {"--page goes with --export"}},
        {{"--export"}, {"--export needs a menu path"}},
        {{"--export", "System / IF-MIB / IF Number", "/v3", "/tX"}, {"not a valid integer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CommandResult r = corvane(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        for (const std::string& text : c.told)
            EXPECT_NE(r.err.find(text), std::string::npos) << r.err;
    }
}

// A walk cut at its row bound: the rows shown are printed, and standard error says the table was
// cut and how many rows it holds.
TEST_F(Export, ACutTableIsPrintedAndSaysSo) {
    // An "endless" agent answers the entry's columns without end, over SNMPv2c. The run gets 120
    // seconds because the walk only stops at its row bound, and it still exits 0.
    struct Case {
        const char* path;
        const char* entry;  // the table entry whose columns never end
    };
    const Case cases[] = {
        {"Monitoring / Equipment Management / Fan Table", "1.3.6.1.4.1.32473.10.120.100.1.2.3.2.1"},
        {"System / MIB II / IF Table", "1.3.6.1.2.1.2.2.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        corvane::test::HostileAgentProcess endless("endless", {"--oid", c.entry});
        ASSERT_TRUE(endless.ready()) << endless.errorOutput();
        std::vector<std::string> args{"--export", c.path};
        for (const std::string& s : corvane::test::v2cSwitches(endless.port()))
            args.push_back(s);
        const CommandResult r = corvane(args, std::chrono::seconds(120));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<QStringList> rows;
        ASSERT_TRUE(corvane::test::parseCsv(r.out, rows));
        // The count in the message is taken from the CSV itself: rows.size() - 1 leaves out the
        // caption line.
        const std::string shown = "only the first " + std::to_string(rows.size() - 1) + " rows";
        EXPECT_NE(r.err.find("was cut"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(shown), std::string::npos) << r.err;
        EXPECT_GT(rows.size(), 1000u);
    }
}

TEST_F(Export, VersionOfBothPrograms) {
    const CommandResult manager = corvane({"--version"});
    EXPECT_EQ(manager.exitCode, 0);
    // Both expected lines are built from CORVANE_VERSION by string literal concatenation, so both
    // programs must print that same version.
    EXPECT_EQ(manager.out, "corvane " CORVANE_VERSION "\n");
    const CommandResult sim = runCommand({SimProcess::binaryPath(), "--version"});
    EXPECT_EQ(sim.exitCode, 0);
    EXPECT_EQ(sim.out, "corvane-sim " CORVANE_VERSION "\n");
}

}  // namespace
