// The LLDP data windows against corvane-sim: bit-map columns as names, the synchronous remote
// table, the local system data, every menu entry through the registry, and pictures.
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <set>

#include "config_geometry.h"
#include "copy_export.h"
#include "dedicated_form.h"
#include "dedicated_window_test_kit.h"
#include "file_dialog.h"
#include "lldp_bit_maps.h"
#include "lldp_configration_form.h"
#include "lldp_list_members.h"
#include "lldp_loc_sys_data_form.h"
#include "lldp_tlv_dialog.h"
#include "lldp_window_fixture.h"
#include "profile_variant.h"

using namespace lldp_test;

namespace {

// Prefix of the remote table's columns in the profile; the tests append a column number (".4",
// ".5", ".7", ".11", ".12") to name one column.
constexpr const char* kRemote = "1.0.8802.1.1.2.1.4.1.1";

using Factory = std::function<std::unique_ptr<TLLDPListForm>(const DedicatedWindowContext&)>;
// make<W>() gives a factory that builds a W from a context, so that one case table can hold
// different window classes behind a TLLDPListForm pointer.
template <class W>
Factory make() {
    return [](const DedicatedWindowContext& c) { return std::make_unique<W>(c); };
}

// The instance of each line: the index columns' cells joined with "."; a time mark of 0 is "0".
QStringList instancesOf(const QTreeWidget* view, const QStringList& indexCaptions) {
    // The joined keys are looked up in the map profileColumn returns, so a row's key must be
    // spelled exactly as the profile's instance strings are.
    QStringList out;
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        QStringList parts;
        for (const QString& caption : indexCaptions) {
            // Each cell is found through its caption, not a fixed position, so the column order of
            // the view does not matter.
            const QString cell = view->topLevelItem(r)->text(columnOf(view, caption));
            // Only a zero Time Mark is rewritten; any other time mark passes through as shown.
            // Example: cells "0:00:00.00", "3", "1" give "0.3.1".
            parts << (caption == "Time Mark" && cell == "0:00:00.00" ? QStringLiteral("0") : cell);
        }
        out << parts.join('.');
    }
    return out;
}

}  // namespace

using LldpDataWindows = LldpWindowTest;

// Each case compares one bit-map column of a window with DecodeBitNames applied to the raw value
// the profile holds for the same instance.
TEST_F(LldpDataWindows, BitMapColumnsShowTheNamesOfTheAgentsOctets) {
    const QStringList remoteIndex = {"Time Mark", "Local Port Number", "Index"};
    // windowClass builds the context and names the trace, index lists the captions that make up a
    // row's instance, column is the profile column, and names returns the table to decode with.
    struct Case {
        const char* windowClass;
        Factory factory;
        QStringList index;
        const char* caption;
        std::string column;
        LldpBitMap (*names)();
    } cases[] = {
        {"TLLDPDot3LinkAggForm",
         make<TLLDPDot3LinkAggForm>(),
         {"Local Port Number"},
         "Link Aggregation State",
         "1.0.8802.1.1.2.1.5.4623.1.2.3.1.1",
         AggregationStatusNames},
        {"TLLDPDot3RemoteLinkAggForm", make<TLLDPDot3RemoteLinkAggForm>(), remoteIndex,
         "Link Aggregation State", "1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", AggregationStatusNames},
        {"TLLDPRemoteDataCapabilitiesForm", make<TLLDPRemoteDataCapabilitiesForm>(), remoteIndex,
         "Capability Supported", "1.0.8802.1.1.2.1.5.4795.1.3.1.1.1", MedCapabilityNames},
        {"TLLDPRemoteDataCapabilitiesForm", make<TLLDPRemoteDataCapabilitiesForm>(), remoteIndex,
         "Capability Current", "1.0.8802.1.1.2.1.5.4795.1.3.1.1.2", MedCapabilityNames},
        {"TLLDPRemoteForm", make<TLLDPRemoteForm>(), remoteIndex, "System Capabilities Supported",
         std::string(kRemote) + ".11", SystemCapabilityNames},
        {"TLLDPRemoteForm", make<TLLDPRemoteForm>(), remoteIndex, "System Capabilities Enabled",
         std::string(kRemote) + ".12", SystemCapabilityNames},
    };
    // Every case builds, reads and closes its own window, so no case sees another's rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.windowClass) + " / " + c.caption);
        auto w = c.factory(contextOf(c.windowClass));
        w->show();
        ASSERT_TRUE(waitIdle(w->Binding));
        EXPECT_TRUE(statusOf(w->Binding).startsWith("Get: Ok."));
        // A map from instance string to the raw value the agent answers with.
        const auto agent = profileColumn(profile_, c.column);
        const QStringList instances = instancesOf(w->ListView, c.index);
        const QStringList cells = cellsOf(w->ListView, c.caption);
        // The view must have exactly one row per instance of the profile's column, and the count
        // box must show that same number.
        ASSERT_EQ(instances.size(), static_cast<qsizetype>(agent.size()));
        EXPECT_EQ(w->CountBox->text(), QString::number(agent.size()));
        // Rows are matched by instance, not by position, so the order the window sorts them in
        // does not matter.
        for (qsizetype r = 0; r < instances.size(); ++r) {
            const auto held = agent.find(instances[r].toStdString());
            ASSERT_NE(held, agent.end()) << instances[r].toStdString();
            EXPECT_EQ(cells[r].toStdString(), DecodeBitNames(c.names(), held->second))
                << instances[r].toStdString();
        }
        w->close();
    }
    // The values the name tables are known by.
    auto remote = std::make_unique<TLLDPRemoteForm>(contextOf("TLLDPRemoteForm"));
    // The return value of waitIdle is ignored here; a read that has not finished shows up as the
    // contains checks below failing.
    remote->show();
    waitIdle(remote->Binding);
    const QStringList supported = cellsOf(remote->ListView, "System Capabilities Supported");
    // The names are expected with a leading space, as in " Bridge,Router".
    EXPECT_TRUE(supported.contains(" Bridge,Router"));
    EXPECT_TRUE(supported.contains(" Other,Repeater"));
    auto agg = std::make_unique<TLLDPDot3LinkAggForm>(contextOf("TLLDPDot3LinkAggForm"));
    agg->show();
    waitIdle(agg->Binding);
    const QStringList states = cellsOf(agg->ListView, "Link Aggregation State");
    for (const char* s : {" aggCapable,aggEnabled", " aggCapable", " "})
        EXPECT_TRUE(states.contains(s)) << s;
}

// The remote table reads synchronously: a click returns with the table read. Its first read
// waits the default time for answers, every later one 10 s.
TEST_F(LldpDataWindows, TheRemoteTableReadsSynchronouslyAndAlways) {
    // The agent delays its answers, so a read that was not synchronous would still be running when
    // the checks after a click are made.
    startAgent({"--delay", "20"});
    auto w = std::make_unique<TLLDPRemoteForm>(contextOf("TLLDPRemoteForm"));
    // Before the first read the request is synchronous and uses DefaultTimeout; after it, the
    // timeout must be 1000.
    EXPECT_FALSE(w->Binding->Async);
    EXPECT_EQ(w->Binding->Request.Timeout, DefaultTimeout);
    // This window has neither a Set nor a Stop button.
    EXPECT_EQ(w->BT_Set, nullptr);
    EXPECT_EQ(w->BT_Stop, nullptr);
    w->show();
    ASSERT_TRUE(waitIdle(w->Binding));
    EXPECT_EQ(w->Binding->Request.Timeout, 1000);
    EXPECT_EQ(w->ListView->topLevelItemCount(), 12);
    const std::string column = std::string(kRemote) + ".4";
    // walkStarts counts the walks begun on column .4; each click must add exactly one, so every
    // click reads again rather than reusing the rows.
    const int walks = walkStarts(column);
    for (int click = 1; click <= 2; ++click) {
        w->BT_Refresh->click();
        // Busy is already false when click() returns: the read ran to its end inside the click.
        EXPECT_FALSE(w->Binding->Busy);
        EXPECT_EQ(w->ListView->topLevelItemCount(), 12);
        EXPECT_EQ(walkStarts(column), walks + click);
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(statusOf(w->Binding).startsWith("Get: Ok."));
}

// The chassis and port IDs of every subtype the simulator's neighbours use, keyed by the
// neighbour's Index: in the cells, in a copy and in an export. An ID given as "" is the MAC
// address the profile holds, in the program's MAC form. No control character reaches any of
// them.
TEST_F(LldpDataWindows, RemoteIdsShowAsTheirSubtypesSay) {
    // An empty chassis or port text means the expected value is the profile's MAC for that row.
    struct Case {
        const char* index;
        const char* chassisSubtype;
        const char* chassis;
        const char* portSubtype;
        const char* port;
    } cases[] = {
        {"1", "macAddress", "", "interfaceName", "eth2/1"},
        {"2", "macAddress", "", "macAddress", ""},
        {"3", "networkAddress", "IPv4 192.0.2.12", "interfaceName", "port 49"},
        {"4", "networkAddress", "IPv4 192.0.2.12", "networkAddress", "IPv6 2001:db8:0:12::50"},
        {"5", "macAddress", "", "local", "1"},
        {"6", "interfaceAlias", "AP Büro 3 uplink", "interfaceName", "eth0"},
        {"7", "local", "MC-0042", "agentCircuitId", "010400000002"},
        {"8", "chassisComponent", "chassis 1", "interfaceAlias", "storage link"},
        {"9", "interfaceName", "vlan1", "networkAddress", "IPv4 198.51.100.7"},
        {"10", "networkAddress", "IPv6 2001:db8:0:12::1", "portComponent", "backplane 3"},
        {"11", "portComponent", "01026162FF", "local", "50310D0A32"},
        {"12", "chassisComponent", "stack unit 2", "interfaceAlias", "to corvane uplink"},
    };
    auto w = open<TLLDPRemoteForm>("TLLDPRemoteForm");
    ASSERT_TRUE(statusOf(w->Binding).startsWith("Get: Ok."));
    QTreeWidget* view = w->ListView;
    ASSERT_EQ(view->topLevelItemCount(), static_cast<int>(std::size(cases)));
    // The profile's chassis ID (.5) and port ID (.7) columns, used only for the cases given as "".
    const auto chassisHeld = profileColumn(profile_, std::string(kRemote) + ".5");
    const auto portHeld = profileColumn(profile_, std::string(kRemote) + ".7");
    const QStringList instances = instancesOf(view, {"Time Mark", "Local Port Number", "Index"});
    const QStringList indexes = cellsOf(view, "Index");
    // The whole table as copied and as exported.
    auto* tools = view->findChild<ListViewTools*>();
    ASSERT_NE(tools, nullptr);
    // With no selection Copy takes the whole table, so the copy has a header line and one line per
    // row.
    view->clearSelection();
    tools->Copy();
    const QString copied = QGuiApplication::clipboard()->text();
    const QString file = folder_.filePath("remote.csv");
    // The file dialog handler is replaced only around ExportCsv, so that the export writes into
    // the test's temporary folder; the previous handler is put back right after.
    const FileDialogHandler before =
        SetFileDialogHandler([&](const FileDialogRequest&) { return file; });
    tools->ExportCsv();
    SetFileDialogHandler(before);
    QFile csvFile(file);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(csvFile.readAll());
    // The copy is split at "\n" and the CSV at "\r\n"; empty parts are dropped, so a trailing line
    // end adds no line.
    const QStringList copyLines = copied.split('\n', Qt::SkipEmptyParts);
    const QStringList csvLines = csv.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(copyLines.size(), view->topLevelItemCount() + 1);
    ASSERT_EQ(csvLines.size(), view->topLevelItemCount() + 1);
    // True when no character is below 0x20 or between 0x7f and 0x9f, apart from those in allowed.
    // Example: a tab passes in the copy, but a lone "\r" in a cell fails everywhere.
    const auto controlFree = [](const QString& text, const QString& allowed) {
        return std::none_of(text.begin(), text.end(), [&](QChar c) {
            return (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)) &&
                   !allowed.contains(c);
        });
    };
    // The copy may hold tabs and line feeds as its separators, the CSV only CR and LF.
    EXPECT_TRUE(controlFree(copied, "\t\n"));
    EXPECT_TRUE(controlFree(csv, "\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Index ") + c.index);
        // The row is found through its Index cell, since the row order is not fixed.
        const int r = static_cast<int>(indexes.indexOf(c.index));
        ASSERT_GE(r, 0);
        const QTreeWidgetItem* row = view->topLevelItem(r);
        // The expected MAC text: the profile's value for this row's instance, upper-cased; at()
        // throws if the profile has no such instance.
        const auto mac = [&](const std::map<std::string, std::string>& held) {
            return QString::fromStdString(held.at(instances[r].toStdString())).toUpper();
        };
        const QString chassis = *c.chassis ? QString::fromUtf8(c.chassis) : mac(chassisHeld);
        const QString port = *c.port ? QString::fromUtf8(c.port) : mac(portHeld);
        EXPECT_EQ(row->text(columnOf(view, "Chassis ID Subtype")), c.chassisSubtype);
        EXPECT_EQ(row->text(columnOf(view, "Chassis ID")), chassis);
        EXPECT_EQ(row->text(columnOf(view, "Port ID Subtype")), c.portSubtype);
        EXPECT_EQ(row->text(columnOf(view, "Port ID")), port);
        // Inside a single cell no control character is allowed at all.
        for (int col = 0; col < view->columnCount(); ++col)
            EXPECT_TRUE(controlFree(row->text(col), {})) << col;
        // The copy and the export hold the same texts, as fields of the row's line.
        EXPECT_TRUE(copyLines[r + 1].split('\t').contains(chassis));
        EXPECT_TRUE(copyLines[r + 1].split('\t').contains(port));
        EXPECT_TRUE(csvLines[r + 1].contains(chassis));
        EXPECT_TRUE(csvLines[r + 1].contains(port));
    }
    // Free texts lose their control characters too.
    EXPECT_TRUE(cellsOf(view, "System Description").contains("Lab router  built 2019"));
    EXPECT_TRUE(cellsOf(view, "Port Description").contains("kiosk port"));
    // No message box may appear during any of this.
    EXPECT_TRUE(shown.empty());
}

// Closing the remote table while its synchronous read runs ends the read at its next row and
// closes the window then, without waiting out the read.
TEST_F(LldpDataWindows, ClosingDuringTheSynchronousReadEndsItAtTheNextRow) {
    // With long answer delays the synchronous read spans many rows; the close timer fires while
    // that read is still running.
    startAgent({"--delay", "100"});
    auto w = std::make_unique<TLLDPRemoteForm>(contextOf("TLLDPRemoteForm"));
    // Started inside the timer, so elapsed() measures only from close() until the window is
    // hidden.
    QElapsedTimer closing;
    QTimer::singleShot(350, w.get(), [&] {
        closing.start();
        w->close();
    });
    w->show();
    // isValid() holds only once the timer has fired, so a window not yet shown does not count as
    // closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isValid() && !w->isVisible(); }, 15000));
    EXPECT_LT(closing.elapsed(), 1000);
    // Fewer than 12 rows shows the read stopped early instead of finishing.
    EXPECT_LT(w->ListView->topLevelItemCount(), 12);
    EXPECT_FALSE(w->Binding->Busy);
}

// A read the agent never answers says so in the status bar and leaves the window usable.
TEST_F(LldpDataWindows, AReadThatFailsSaysSoAndUnlocksTheWindow) {
    // Stopped before the window exists, so its very first read gets no answer.
    agent_->stop();  // nothing answers on its port any more
    auto w = std::make_unique<TLLDPDot3LinkAggForm>(contextOf("TLLDPDot3LinkAggForm"));
    w->show();
    // Waits on Complete, not on Busy, since a failed read must still mark the window complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Complete; }, 10000));
    EXPECT_FALSE(w->Binding->Busy);
    const QString status = statusOf(w->Binding);
    EXPECT_TRUE(status.startsWith("Get:")) << status.toStdString();
    EXPECT_FALSE(status.startsWith("Get: Ok.")) << status.toStdString();
    EXPECT_EQ(w->ListView->topLevelItemCount(), 0);
    // After the failure Refresh starts a new read at once, without a message box.
    w->BT_Refresh->click();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(w->Binding->Busy);
}

// Both profiles support the same capabilities; only the enabled ones differ.
TEST_F(LldpDataWindows, LocalSystemDataShowsTheCapabilitiesAsNames) {
    struct Case {
        const char* profile;
        const char* enabled;
    } cases[] = {{"corvane-a", " Bridge"}, {"corvane-b", " Bridge,Router"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        startAgent({}, c.profile);
        auto w = open<TLLDPLocSysDataForm>("TLLDPLocSysDataForm");
        (void)QTest::qWaitFor([&] { return w->Complete; });
        EXPECT_TRUE(statusOf(w->Binding).startsWith("Get: Ok."));
        EXPECT_EQ(w->Texts[0]->text(), "macAddress");
        // The expected MAC is the profile's value at instance "0", upper-cased to match the
        // window.
        std::string mac = profileColumn(c.profile, "1.0.8802.1.1.2.1.3.2").at("0");
        for (char& ch : mac)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(w->Texts[1]->text().toStdString(), mac);
        EXPECT_EQ(w->Texts[2]->text().toStdString(),
                  profileColumn(c.profile, "1.0.8802.1.1.2.1.3.3").at("0"));
        EXPECT_EQ(w->SupportedEdit->text(), " Bridge,Router");
        EXPECT_EQ(w->EnabledEdit->text(), c.enabled);
        // The supported capabilities show only in a disabled edit, with the CapabilitiesSupported
        // control hidden.
        EXPECT_FALSE(w->SupportedEdit->isEnabled());
        EXPECT_FALSE(w->CapabilitiesSupported->isVisible());
        // A second read while the first runs is refused.
        w->BT_Refresh->click();
        w->BT_Refresh->click();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Get data not complete");
        // Cleared so that the next profile's count starts from zero.
        shown.clear();
        (void)QTest::qWaitFor([&] { return w->Complete; });
        EXPECT_EQ(w->EnabledEdit->text(), c.enabled);
    }
}

// A long description (the 255 characters the MIB allows, with a line break) wraps inside the
// window, whole and without control characters, and is its label's tool tip.
TEST_F(LldpDataWindows, LocalSystemDataShowsALongDescriptionWhole) {
    // The fragment is repeated until the text reaches 255 characters, then truncated, so the last
    // fragment may end mid-word.
    QString description = "Corvane-B 8-slot chassis switch\r\n";
    while (description.size() < 255)
        description += QStringLiteral(" release 4.2.7 build 1184");
    description.truncate(255);
    // A profile variant with this description at instance 0, written as the hex of its UTF-8 bytes
    // behind "4x|"; startAgent runs it with the variant's switches.
    const auto variant = corvane::test::WriteProfileVariant(
        "corvane-b", folder_.path().toStdString(), "long-description",
        {{"1.0.8802.1.1.2.1.3.4.0", "4x|" + description.toUtf8().toHex().toStdString()}});
    startAgent(variant.switches(), variant.profile);
    auto w = open<TLLDPLocSysDataForm>("TLLDPLocSysDataForm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Complete; }));
    // Lets the label's layout settle before its geometry is checked.
    QApplication::processEvents();
    QLabel* label = w->Texts[3];
    QString shown = description;
    // The expected text: each CR LF becomes two spaces.
    shown.replace("\r\n", "  ");
    EXPECT_EQ(label->text(), shown);
    EXPECT_EQ(label->toolTip(), shown);
    EXPECT_TRUE(label->wordWrap());
    // Every line of it inside the label, above the next field, and the label inside the window.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_LE(label->geometry().bottom(), w->SupportedEdit->geometry().top());
    EXPECT_TRUE(w->rect().contains(QRect(label->mapTo(w.get(), QPoint(0, 0)), label->size())));
    const corvane::test::PictureFolder folder;
    w->grab().save(folder.path() + "/lldp-local-long-description.png");
}

// Every LLDP entry of the menu is registered; opened as the main window opens it, each window
// reads its data without an error status and closes.
TEST_F(LldpDataWindows, EveryLldpMenuEntryOpensAndReads) {
    // Catalogue entries that open a dedicated window whose class starts with "TLLDP"; the set
    // drops entries that share a class.
    std::set<std::string> classes;
    for (const MenuEntry& e : menuCatalogue())
        if (e.Action == MenuAction::Dedicated && e.Window &&
            std::string(e.Window).rfind("TLLDP", 0) == 0)
            classes.insert(e.Window);
    EXPECT_EQ(classes.size(), 11u);
    for (const std::string& cls : classes)
        EXPECT_TRUE(DedicatedWindows().Contains(cls)) << cls;
    for (const char* profile : {"corvane-a", "corvane-b"}) {
        startAgent({}, profile);
        for (const std::string& cls : classes) {
            SCOPED_TRACE(std::string(profile) + " " + cls);
            const MenuEntry& entry = EntryOf(cls);
            QString caption, status;
            bool data = false;
            int polls = 0;
            // Polled from timers, so that nothing waits inside a synchronous read.
            std::function<void()> poll = [&] {
                auto* form = qobject_cast<TDedicatedForm*>(QApplication::activeModalWidget());
                NmSNMPRequest2Edits* b =
                    form && !form->Bindings().empty() ? form->Bindings().front().get() : nullptr;
                const bool done = b && !b->Busy && statusOf(b).startsWith("Get:");
                if (!done && ++polls < 750) {
                    QTimer::singleShot(20, poll);
                    return;
                }
                // When no form ever appeared nothing is recorded, so the checks after the call
                // fail.
                if (!form)
                    return;
                caption = form->windowTitle();
                status = b ? statusOf(b) : QString();
                // A window with a ListView has data when it has rows; any other, when any line
                // edit holds text.
                if (auto* view = form->findChild<QTreeWidget*>("ListView"))
                    data = view->topLevelItemCount() > 0;
                else
                    for (QLineEdit* e : form->findChildren<QLineEdit*>())
                        data = data || !e->text().isEmpty();
                form->close();
            };
            QTimer::singleShot(0, poll);
            // The caption is the entry's title followed by the address, exactly as passed to
            // OpenDedicatedWindow.
            const QString title = QString::fromUtf8(entry.Title) + "127.0.0.1";
            ASSERT_TRUE(OpenDedicatedWindow(entry, title, noSharedBindings()));
            EXPECT_EQ(caption, title);
            EXPECT_TRUE(status.startsWith("Get: Ok.")) << status.toStdString();
            EXPECT_TRUE(data);
        }
    }
    EXPECT_TRUE(shown.empty());
}

// A configuration window with its TLV dialog open, the remote table and the basic settings, at
// 100 % and 125 % (into CORVANE_SHOT_DIR when set, to look at).
TEST_F(LldpDataWindows, Pictures) {
    const corvane::test::PictureFolder folder;
    // The body runs once per picture scale, and suffix keeps the files of each scale apart.
    corvane::test::ForEachPictureScale([&](const QString& suffix) {
        {
            TLLDPPortConfigForm w(contextOf("TLLDPPortConfigForm"));
            w.show();
            waitIdle(w.Binding);
            (void)QTest::qWaitFor([&] { return w.Complete; });
            // The second row is made current before the TLV edit is clicked, and the dialog that
            // click opens is caught by onNextDialog.
            w.ListView->setCurrentItem(w.ListView->topLevelItem(1));
            corvane::test::onNextDialog([&](QDialog* d) {
                QApplication::processEvents();
                const QPixmap window = w.grab();
                const QPixmap dialog = d->grab();
                QPixmap both(window.size());
                both.fill(Qt::white);
                QPainter p(&both);
                p.drawPixmap(0, 0, window);
                // Centres the dialog over the window: a 800x600 window and a 400x300 dialog put it
                // at (200, 150).
                const QPoint at((window.width() - dialog.width()) / 2,
                                (window.height() - dialog.height()) / 2);
                p.drawPixmap(at, dialog);
                p.setPen(QPen(Qt::darkGray, 1));
                // adjusted(0, 0, -1, -1) keeps the frame on the dialog's last pixel row and column
                // instead of one beyond them.
                p.drawRect(QRect(at, dialog.size()).adjusted(0, 0, -1, -1));
                p.end();
                both.save(folder.path() + "/lldp-port-config-dialog" + suffix);
                // Rejecting the dialog ends it, so the click below can return.
                d->reject();
            });
            QTest::mouseClick(w.TlvEdit, Qt::LeftButton);
            w.close();
        }
        {
            TLLDPRemoteForm w(contextOf("TLLDPRemoteForm"));
            w.show();
            waitIdle(w.Binding);
            QApplication::processEvents();
            w.grab().save(folder.path() + "/lldp-remote-ids" + suffix);
            // Scrolled to the capability columns.
            w.ListView->setCurrentItem(w.ListView->topLevelItem(1));
            QApplication::processEvents();
            QScrollBar* across = w.ListView->horizontalScrollBar();
            // Scrolled fully right, so the second picture shows the capability columns.
            across->setValue(across->maximum());
            QApplication::processEvents();
            w.grab().save(folder.path() + "/lldp-remote" + suffix);
            w.close();
        }
        {
            TLLDPConfigrationForm w(contextOf("TLLDPConfigrationForm"));
            w.show();
            waitIdle(w.Binding);
            // Ticking the interval box changes which rows are enabled, so the picture shows those
            // rules at work.
            QTest::mouseClick(w.Boxes[TLLDPConfigrationForm::kTxInterval], Qt::LeftButton);
            QApplication::processEvents();
            w.grab().save(folder.path() + "/lldp-basic-settings" + suffix);
            w.close();
        }
    });
    // None of the windows may have shown a message box at any scale.
    EXPECT_TRUE(shown.empty());
}
