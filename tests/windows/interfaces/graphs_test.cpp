// The rate graphs: the rate rules as a table of readings, the axis labels, the counter monitor's
// graph across a wrap and an agent restart, and the interface traffic graph's rates against the
// known counter steps of corvane-sim (64-bit and 32-bit counters), its restart gap, a switch
// without the counters, its entry in the interface table's context menu, and the pictures.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <map>

#include "config_geometry.h"
#include "copy_export.h"
#include "counter_graph.h"
#include "counter_rates.h"
#include "dedicated_window_test_kit.h"
#include "hostile_agent_process.h"
#include "interfaces_fixture.h"
#include "modal_dialog.h"
#include "rate_chart.h"
#include "temp_dir.h"
#include "tif_table.h"
#include "traffic_graph.h"
#include "tsnmp_counters.h"

using interfaces_test::InterfaceWindows;

namespace {

std::vector<double> values(const QList<QPointF>& points) {
    std::vector<double> ys;
    for (const QPointF& p : points)
        ys.push_back(p.y());
    return ys;
}

// ---- the rate rules ----

struct Reading {
    std::int64_t atMs;
    std::optional<std::uint32_t> upTime;
    std::optional<std::uint64_t> value;
    std::optional<std::uint32_t> probe;  // the sysUpTime a probe finds, when asked
};
// After each reading: "-" none, "gap", or the rate ("w" added after a wrap).
struct RateCase {
    const char* what;
    CounterWidth width;
    std::vector<Reading> readings;
    std::vector<std::string> steps;
    int probes;  // how often the sysUpTime was asked for
};

std::string stepText(const RateStep& s) {
    if (s.kind == RateStep::None)
        return "-";
    if (s.kind == RateStep::Gap)
        return "gap";
    char text[64];
    std::snprintf(text, sizeof text, "%g%s", s.perSecond, s.wrapped ? "w" : "");
    return text;
}

constexpr std::uint64_t k32 = 4294967296ull;

const RateCase kRateCases[] = {
    {"local time measures the rate without sysUpTime",
     CounterWidth::Bits32,
     {{0, {}, 100, {}}, {2000, {}, 300, {}}, {2500, {}, 300, {}}},
     {"-", "100", "0"},
     0},
    {"sysUpTime measures it where the reading has it, whatever the local time",
     CounterWidth::Bits64,
     {{0, 1000, 5000, {}}, {10, 1500, 10000, {}}, {20, 1500, 11000, {}}, {30, 1600, 12000, {}}},
     {"-", "1000", "-", "2000"},  // no time passed on the agent: measured from the one before
     0},
    {"a 32-bit counter counts on across its wrap",
     CounterWidth::Bits32,
     {{0, 100, k32 - 300, {}}, {1000, 200, 700, {}}, {2000, 300, 1700, {}}},
     {"-", "1000w", "1000"},
     0},
    {"a fall from below half the range is no wrap",
     CounterWidth::Bits32,
     {{0, 100, 2000000000, {}}, {1000, 200, 5, {}}, {2000, 300, 105, {}}},
     {"-", "gap", "100"},
     0},
    {"a 64-bit counter that falls back was reset",
     CounterWidth::Bits64,
     {{0, 100, k32 * 9, {}}, {1000, 200, 50, {}}, {2000, 300, 150, {}}},
     {"-", "gap", "100"},
     0},
    {"sysUpTime falling back is a restart, even where the counter seems to wrap",
     CounterWidth::Bits32,
     {{0, 900000, k32 - 300, {}}, {1000, 50, 700, {}}, {2000, 150, 1700, {}}},
     {"-", "gap", "1000"},
     0},
    {"without sysUpTime, a fall asks it: up for less than the time passed is a restart",
     CounterWidth::Bits32,
     {{0, {}, k32 - 300, {}}, {1000, {}, 700, 80}, {2000, {}, 1700, {}}},
     {"-", "gap", "1000"},
     1},
    {"without sysUpTime, a fall asks it: up for long is a wrap",
     CounterWidth::Bits32,
     {{0, {}, k32 - 300, {}}, {1000, {}, 700, 9000000}, {2000, {}, 1700, {}}},
     {"-", "1000w", "1000"},
     1},
    {"without sysUpTime and without an answer, a wrap stays a wrap",
     CounterWidth::Bits32,
     {{0, {}, k32 - 300, {}}, {1000, {}, 700, {}}},
     {"-", "1000w"},
     1},
    {"a reading without the counter leaves a hole",
     CounterWidth::Bits32,
     {{0, 0, 100, {}}, {1000, 100, {}, {}}, {2000, 200, 300, {}}, {3000, 300, 400, {}}},
     {"-", "gap", "-", "100"},
     0},
};

TEST(CounterRates, ReadingsGiveRatesWrapsAndGaps) {
    for (const RateCase& c : kRateCases) {
        SCOPED_TRACE(c.what);
        CounterRates rates({c.width});
        int probes = 0;
        std::vector<std::string> got;
        for (const Reading& r : c.readings) {
            const auto probe = [&] {
                ++probes;
                return r.probe;
            };
            got.push_back(stepText(rates.Add({r.atMs, r.upTime, {r.value}}, probe).at(0)));
        }
        EXPECT_EQ(got, c.steps);
        EXPECT_EQ(probes, c.probes);
    }
}

TEST(CounterRates, APauseBreaksEveryLine) {
    CounterRates rates({CounterWidth::Bits32, CounterWidth::Bits64});
    rates.Add({0, 100, {1, 1}});
    EXPECT_EQ(stepText(rates.Add({1000, 200, {11, 21}})[1]), "20");
    rates.Break();
    const auto resumed = rates.Add({9000, 1000, {91, 181}});
    EXPECT_EQ(stepText(resumed[0]) + " " + stepText(resumed[1]), "gap gap");
    EXPECT_EQ(stepText(rates.Add({10000, 1100, {92, 183}})[1]), "2");
}

TEST(RateChart, AxisNumbersAreRoundAndReadable) {
    const std::pair<double, const char*> texts[] = {
        {0, "0"},           {750, "750"},     {2500, "2.5 k"}, {40e6, "40 M"},
        {1.25e9, "1.25 G"}, {100e9, "100 G"}, {0.25, "0.25"},  {1e12, "1 T"},
    };
    for (const auto& [value, text] : texts)
        EXPECT_EQ(SiText(value), text) << value;
    struct Ticks {
        double max, top, step;
    };
    const Ticks ticks[] = {{0, 1, 0.25},    {73e6, 80e6, 20e6},    {1e9, 1e9, 250e6}, {3, 3, 1},
                           {0.4, 0.4, 0.1}, {260e6, 300e6, 100e6}, {1000, 1000, 250}};
    for (const Ticks& t : ticks) {
        const AxisTicks got = NiceTicks(t.max);
        EXPECT_DOUBLE_EQ(got.top, t.top) << t.max;
        EXPECT_DOUBLE_EQ(got.step, t.step) << t.max;
    }
}

// An hour and a half at 1 s with a spike and a gap: the last hour is kept, drawn as one point
// per 15 s (the bucket's highest, so the spike stays) in two pieces.
TEST(RateChart, AnHourIsDrawnAsThePeaksOfItsBucketsAndOlderPointsGo) {
    TRateChart chart;
    const int line = chart.AddLine("line", Qt::blue);
    chart.ShowLine(line, true);
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    constexpr int kReadings = 5400, kSpike = 4000, kGap = 4500;
    for (int i = 0; i < kReadings; ++i) {
        if (i == kGap)
            chart.Break(line);
        chart.Append(line, start + i * 1000, i == kSpike ? 1000 : 10);
        chart.Advance(start + i * 1000);
    }
    EXPECT_EQ(chart.BucketMs(), 15000);
    const auto kept = chart.Pieces(line);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].size() + kept[1].size(), 3601);
    EXPECT_EQ(kept[1].size(), kReadings - kGap);
    EXPECT_GE(kept[0].front().x(), start + (kReadings - 1 - 3600) * 1000.0);
    const auto drawn = chart.DrawnPieces(line);
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_LE(drawn[0].size() + drawn[1].size(), 242);
    std::vector<double> ys = values(drawn[0]);
    EXPECT_EQ(std::count(ys.begin(), ys.end(), 1000.0), 1);
    EXPECT_EQ(std::count(ys.begin(), ys.end(), 10.0), static_cast<long>(ys.size()) - 1);
    EXPECT_EQ(chart.AxisLabels(false).last(), "1.25 k");  // the spike fits, with room above it
}

// ---- against corvane-sim ----

// The growth a second of a counter in a shipped profile ("START+RATE/s"), 0 for a fixed one.
double profileRate(const std::string& profile, const std::string& oid) {
    std::ifstream in(corvane::test::SimProcess::profilePath(profile));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(oid + "|", 0) == 0) {
            const auto plus = line.find('+');
            return plus == std::string::npos ? 0 : std::stod(line.substr(plus + 1));
        }
    ADD_FAILURE() << oid << " is not in " << profile;
    return -1;
}

// The 28 counters of the SNMP group and sysUpTime, as a profile of the test's own.
std::string snmpGroupProfile(const corvane::test::TempDir& dir,
                             const std::map<int, std::string>& counters) {
    std::string text = "1.3.6.1.2.1.1.1.0|4|counters\n1.3.6.1.2.1.1.3.0|67|8640000\n";
    for (int sub : {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15,
                    16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 31}) {
        const auto it = counters.find(sub);
        text += "1.3.6.1.2.1.11." + std::to_string(sub) + ".0|65|" +
                (it == counters.end() ? "7" : it->second) + "\n";
    }
    return dir.write("counters.snmprec", text);
}

}  // namespace

// In Total Request Variables wraps past 4294967295 some 1.3 s after the start, In Packets
// stands above 2147483647; 4 s after the start the agent restarts and both count from 0.
TEST_F(InterfaceWindows, CounterGraphCountsOnAcrossAWrapAndBreaksAtARestart) {
    corvane::test::TempDir dir;
    startSim({"--restart-every", "4"},
             snmpGroupProfile(dir, {{1, "3000000000+1000/s"}, {13, "4294966000+1000/s"}}));
    auto w = open<TSNMP_Counters>("TSNMP_Counters");
    constexpr int kInPackets = 0, kRequestVariables = 11;
    w->LV_SNMPCounterData->topLevelItem(kInPackets)->setSelected(true);
    w->LV_SNMPCounterData->topLevelItem(kRequestVariables)->setSelected(true);
    TRateChart* chart = w->Graph->Chart;
    EXPECT_TRUE(chart->LineShown(kInPackets));
    EXPECT_TRUE(chart->LineShown(kRequestVariables));
    EXPECT_FALSE(chart->LineShown(1));
    // Ticks at about 1 s to 6 s: the wrap at the second, the restart at the fourth.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto pieces = chart->Pieces(kRequestVariables);
            return pieces.size() == 2 && pieces[1].size() >= 2;
        },
        12000));
    for (int line : {kInPackets, kRequestVariables}) {
        SCOPED_TRACE(line);
        const auto pieces = chart->DrawnPieces(line);
        ASSERT_EQ(pieces.size(), 2);  // the gap of the restart
        EXPECT_GE(pieces[0].size(), 2);
        // 1000 a second on either side of the gap, across the wrap too: no spike. The local
        // clock times the rate here, so a loaded machine makes it a little uneven.
        for (const auto& piece : pieces)
            for (double rate : values(piece)) {
                EXPECT_GT(rate, 500);
                EXPECT_LT(rate, 2000);
            }
    }
    // Drawn: the pieces kept, each point one of their readings (two readings in one second
    // draw the higher).
    const auto drawsKept = [chart](int line) {
        const auto kept = chart->Pieces(line);
        const auto drawn = chart->DrawnPieces(line);
        ASSERT_EQ(drawn.size(), kept.size());
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            EXPECT_GE(drawn[i].size(), kept[i].size() / 2);
            for (const QPointF& p : drawn[i])
                EXPECT_TRUE(kept[i].contains(p));
        }
    };
    drawsKept(kRequestVariables);
    // A line chosen later draws what was kept of it.
    w->LV_SNMPCounterData->topLevelItem(kRequestVariables)->setSelected(false);
    w->LV_SNMPCounterData->topLevelItem(1)->setSelected(true);
    EXPECT_FALSE(chart->LineShown(kRequestVariables));
    EXPECT_TRUE(chart->LineShown(1));
    drawsKept(1);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    w->close();
}

namespace {

struct TrafficCase {
    const char* what;
    std::vector<std::string> simArgs;
    const char* ifIndex;
    TTrafficGraph::Counters counters;
    double speed;
    std::vector<const char*> notes;  // per poll; "gap" where the rates must be empty
    int pieces;                      // of the In line after the polls
};

const TrafficCase kTrafficCases[] = {
    {"a gigabit port with 64-bit counters",
     {"--clock-step", "1000"},
     "3001",
     TTrafficGraph::Counters::Bits64,
     1e9,
     {"", "", ""},
     1},
    // 30 s a request: the probe for 64-bit counters, the first reading, then the received
    // octets pass 4294967295 at the agent's 120th second.
    {"the management port's 32-bit counters across their wrap",
     {"--clock-step", "30000"},
     "1",
     TTrafficGraph::Counters::Bits32,
     100e6,
     {"", "counter wrapped", ""},
     1},
    {"a restart of the switch breaks the lines",
     {"--clock-step", "30000", "--restart-every", "100"},
     "1",
     TTrafficGraph::Counters::Bits32,
     100e6,
     {"", "gap", ""},
     2},
};

std::unique_ptr<TTrafficGraph> openTraffic(const SharedBindings& shared, const char* ifIndex) {
    const MenuEntry& entry = interfaces_test::EntryOf("TIF_Table");
    const DedicatedWindowContext context{entry, "Traffic Graph: 127.0.0.1", nullptr, shared};
    auto w = std::make_unique<TTrafficGraph>(context, ifIndex);
    w->Timer1->stop();  // the test polls
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    w->Clock = [now]() mutable { return now += 1000; };
    w->show();
    return w;
}

}  // namespace

TEST_F(InterfaceWindows, TrafficGraphRatesFollowTheKnownCounterSteps) {
    for (const TrafficCase& c : kTrafficCases) {
        SCOPED_TRACE(c.what);
        startSim(c.simArgs);
        const std::string index = c.ifIndex;
        const bool wide = c.counters == TTrafficGraph::Counters::Bits64;
        // Bytes a second in the profile, bits a second on the graph.
        const std::string inOid = wide ? "1.3.6.1.2.1.31.1.1.1.6." : "1.3.6.1.2.1.2.2.1.10.";
        const std::string outOid = wide ? "1.3.6.1.2.1.31.1.1.1.10." : "1.3.6.1.2.1.2.2.1.16.";
        const double in = 8 * profileRate("corvane-b", inOid + index);
        const double out = 8 * profileRate("corvane-b", outOid + index);
        const double inErrors = profileRate("corvane-b", "1.3.6.1.2.1.2.2.1.14." + index);
        ASSERT_GT(in, 0);

        auto w = openTraffic(shared_, c.ifIndex);
        EXPECT_EQ(w->CounterKind(), c.counters);
        EXPECT_EQ(w->Speed(), c.speed);
        EXPECT_EQ(w->ST_Counters->text(), wide ? "64-bit" : "32-bit");
        ASSERT_EQ(w->LV_Samples->topLevelItemCount(), 1);  // the first reading
        EXPECT_EQ(w->LV_Samples->topLevelItem(0)->text(TTrafficGraph::InBits), "");
        for (std::size_t poll = 0; poll < c.notes.size(); ++poll) {
            SCOPED_TRACE(poll);
            w->Poll();
            ASSERT_TRUE(waitIdle(w->Binding));
            ASSERT_EQ(w->LV_Samples->topLevelItemCount(), static_cast<int>(poll) + 2);
            const QTreeWidgetItem* row = w->LV_Samples->topLevelItem(static_cast<int>(poll) + 1);
            const std::string note = c.notes[poll];
            if (note == "gap") {
                EXPECT_EQ(row->text(TTrafficGraph::InBits), "");
                EXPECT_EQ(row->text(TTrafficGraph::Note), "switch restarted");
                continue;
            }
            EXPECT_EQ(row->text(TTrafficGraph::InBits).toStdString(),
                      QString::number(std::llround(in)).toStdString());
            EXPECT_EQ(row->text(TTrafficGraph::OutBits).toStdString(),
                      QString::number(std::llround(out)).toStdString());
            EXPECT_EQ(row->text(TTrafficGraph::InErrors).toDouble(), inErrors);
            EXPECT_EQ(row->text(TTrafficGraph::Note).toStdString(), note);
        }
        const auto pieces = w->Chart->Pieces(TTrafficGraph::InLine);
        EXPECT_EQ(pieces.size(), c.pieces);
        for (const auto& piece : pieces)
            for (double rate : values(piece))
                EXPECT_EQ(rate, in);
        EXPECT_EQ(w->Chart->DrawnPieces(TTrafficGraph::InLine), pieces);
        EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
        w->close();
    }
}

TEST_F(InterfaceWindows, TrafficGraphOfAnInterfaceWithoutCountersSaysSo) {
    corvane::test::TempDir dir;
    startSim({}, dir.write("bare.snmprec",
                           "1.3.6.1.2.1.1.1.0|4|bare\n1.3.6.1.2.1.1.3.0|67|100\n"
                           "1.3.6.1.2.1.2.2.1.1.7|2|7\n"));
    auto w = openTraffic(shared_, "7");
    EXPECT_EQ(w->CounterKind(), TTrafficGraph::Counters::None);
    const QString text = "The switch reports no traffic counters for interface 7.";
    EXPECT_EQ(status(w->StatusBar1), text);
    EXPECT_TRUE(w->ST_NoCounters->isVisible());
    EXPECT_EQ(w->ST_NoCounters->text(), text);
    EXPECT_FALSE(w->Chart->isVisible());
    EXPECT_FALSE(w->BT_Start->isEnabled());
    const std::size_t sent = pdus().size();
    w->Poll();
    EXPECT_EQ(pdus().size(), sent);
    w->close();
}

// A switch that does not answer at opening: its failure in the status bar, no graph yet, and
// Start asks again.
TEST_F(InterfaceWindows, TrafficGraphOfASilentSwitchAsksAgainOnStart) {
    // Silent for the two tries of each of the two first questions.
    corvane::test::HostileAgentProcess agent("silence", {"--times", "4"});
    ASSERT_TRUE(agent.ready());
    aimAt(agent.port());
    auto w = openTraffic(shared_, "3001");
    EXPECT_EQ(w->CounterKind(), TTrafficGraph::Counters::Unknown);
    EXPECT_FALSE(status(w->StatusBar1).isEmpty());
    EXPECT_FALSE(status(w->StatusBar1).contains("Ok")) << status(w->StatusBar1).toStdString();
    EXPECT_EQ(w->LV_Samples->topLevelItemCount(), 0);
    EXPECT_TRUE(w->BT_Start->isEnabled());
    w->BT_Start->click();
    EXPECT_EQ(w->CounterKind(), TTrafficGraph::Counters::Bits64);
    EXPECT_EQ(w->LV_Samples->topLevelItemCount(), 1);
    w->close();
}

// "Traffic Graph..." in the interface table's context menu opens the graph of the selected
// interface; its samples are copied like any list's.
TEST_F(InterfaceWindows, TrafficGraphOpensFromTheInterfaceTable) {
    startSim();
    auto table = open<TIF_Table>("TIF_Table");
    ASSERT_TRUE(waitIdle(table->Binding));
    auto* tools = table->LV_IF_Table->findChild<ListViewTools*>();
    ASSERT_NE(tools, nullptr);
    std::unique_ptr<QMenu> menu(tools->CreateMenu(table.get()));
    QAction* entry = menu->findChild<QAction*>("TrafficGraphAction");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Traffic Graph...");
    EXPECT_FALSE(entry->isEnabled());  // no interface selected
    EXPECT_EQ(menu->actions().value(2), menu->findChild<QAction*>("CopyAction"));

    QTreeWidgetItem* row = nullptr;
    for (int r = 0; r < table->LV_IF_Table->topLevelItemCount() && !row; ++r)
        if (table->LV_IF_Table->topLevelItem(r)->text(0) == "3002")
            row = table->LV_IF_Table->topLevelItem(r);
    ASSERT_NE(row, nullptr);
    table->LV_IF_Table->setCurrentItem(row);
    menu.reset(tools->CreateMenu(table.get()));
    entry = menu->findChild<QAction*>("TrafficGraphAction");
    ASSERT_TRUE(entry->isEnabled());

    QString caption, index, copied;
    TTrafficGraph::Counters counters{};
    corvane::test::onNextDialog([&](QDialog* dialog) {
        auto* graph = qobject_cast<TTrafficGraph*>(dialog);
        if (graph) {
            caption = graph->windowTitle();
            index = graph->ST_Interface->text();
            counters = graph->CounterKind();
            graph->LV_Samples->findChild<ListViewTools*>()->Copy();
            copied = QApplication::clipboard()->text();
        }
        dialog->reject();
    });
    entry->trigger();
    EXPECT_EQ(caption, "Traffic Graph Ethernet 3/2: 127.0.0.1");
    EXPECT_EQ(index, "3002");
    EXPECT_EQ(counters, TTrafficGraph::Counters::Bits64);
    EXPECT_TRUE(copied.startsWith("Time\tIn bit/s\tOut bit/s\tIn Errors/s"))
        << copied.toStdString();
    EXPECT_EQ(copied.count('\n'), 2);  // captions and the first reading
    table->close();
}

TEST_F(InterfaceWindows, RateGraphPicture) {
    const corvane::test::PictureFolder folder;
    const QString dir = folder.path();
    corvane::test::ForEachPictureScale([&](const QString& suffix) {
        const auto save = [&](QWidget* w, const char* name) {
            EXPECT_TRUE(corvane::test::SavePicture(w, dir + "/" + name + suffix)) << name;
        };
        {
            startSim({"--restart-every", "5"});
            auto w = open<TSNMP_Counters>("TSNMP_Counters");
            for (int row : {0, 11, 14})
                w->LV_SNMPCounterData->topLevelItem(row)->setSelected(true);
            const std::size_t reads = pdus("get").size();
            (void)QTest::qWaitFor([&] { return pdus("get").size() >= reads + 10; }, 15000);
            save(w.get(), "snmp-counters-graph");
            w->close();
        }
        {
            startSim({"--clock-step", "1000", "--restart-every", "40"});
            auto w = openTraffic(shared_, "3019");
            for (int poll = 0; poll < 60; ++poll) {
                w->Poll();
                waitIdle(w->Binding);
            }
            save(w.get(), "traffic-graph");
            w->close();
        }
    });
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
}
