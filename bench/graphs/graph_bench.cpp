// Memory of the rate graphs: the SNMP counter monitor with all 28 counters drawn and an interface
// traffic graph, both shown (offscreen) against corvane-sim, each fed an hour of readings at 1 s
// (real reads; the windows' clock steps a second per reading), then both half an hour more,
// which must not grow them. Prints the heap each hour adds and the time one update takes at the
// end; fails when the two hours add 10 MB or more.
#include <malloc.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "binding_scopes.h"
#include "counter_graph.h"
#include "global_session.h"
#include "menu_catalogue.h"
#include "rate_chart.h"
#include "sim_process.h"
#include "snmp_types.h"
#include "traffic_graph.h"
#include "tsnmp_counters.h"

namespace fs = std::filesystem;
using corvane::test::SimProcess;

namespace {

constexpr int kHour = 3600;
constexpr double kLimitMb = 10;

double heapMb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

long rssKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

const MenuEntry& entryFor(const char* windowClass) {
    for (const MenuEntry& e : menuCatalogue())
        if (e.Window && std::strcmp(e.Window, windowClass) == 0)
            return e;
    std::fprintf(stderr, "graph_bench: no menu entry opens %s\n", windowClass);
    std::exit(1);
}

struct Windows {
    TSNMP_Counters* counters = nullptr;
    TTrafficGraph* traffic = nullptr;
    qint64 now = 0;
};

// One reading of each window open, a second after the one before.
void readOnce(Windows& w) {
    w.now += 1000;
    if (w.counters)
        w.counters->Timer1Timer();
    if (w.traffic) {
        // Synchronous here: the event pump would pace an hour of asynchronous reads to minutes.
        const AsyncModeScope synchronous(*w.traffic->Binding, false);
        w.traffic->Poll();
    }
}

// What the event loop does between readings: paint, and delete what was left for it.
void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void feed(Windows& w, int readings) {
    for (int i = 0; i < readings; ++i) {
        readOnce(w);
        if (i % 60 == 0)
            settle();
    }
    settle();
}

// The time one reading of the open windows takes, drawing included.
double updateMs(Windows& w) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i) {
        readOnce(w);
        settle();
    }
    return timer.nsecsElapsed() / 1e7;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path dir =
        fs::temp_directory_path() / ("corvane-graph-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    InitGlobalSession(dir.string());
    SimProcess agent("corvane-b", {"--clock-step", "1000"});
    if (!agent.ready()) {
        std::fprintf(stderr, "graph_bench: corvane-sim did not start\n");
        fs::remove_all(dir);
        return 1;
    }
    DefaultDevice = {"127.0.0.1", agent.port()};
    DefaultSecurity.Version = 1;

    static const SharedBindings shared;
    const MenuEntry& countersEntry = entryFor("TSNMP_Counters");
    const MenuEntry& tableEntry = entryFor("TIF_Table");
    const DedicatedWindowContext countersContext{countersEntry, "SNMP Counter Information: bench",
                                                 nullptr, shared};
    const DedicatedWindowContext trafficContext{tableEntry, "Traffic Graph: bench", nullptr,
                                                shared};

    Windows w;
    w.now = QDateTime::currentMSecsSinceEpoch();

    // The counter monitor with every counter drawn.
    const double heap0 = heapMb();
    w.counters = new TSNMP_Counters(countersContext);
    w.counters->Timer1->stop();
    w.counters->Graph->Clock = [&w] { return w.now; };
    w.counters->LV_SNMPCounterData->selectAll();
    w.counters->show();
    readOnce(w);
    settle();
    const double counters0 = heapMb();
    feed(w, kHour);
    const double counters1 = heapMb();
    const double countersMs = updateMs(w);
    std::printf(
        "counter monitor opened: heap %+.2f MB; an hour at 1 s of 28 lines: %+.2f MB; "
        "one update %.1f ms\n",
        counters0 - heap0, counters1 - counters0, countersMs);
    std::fflush(stdout);

    // The traffic graph of a gigabit port beside it.
    const Windows monitorOnly = w;
    w.counters = nullptr;
    w.traffic = new TTrafficGraph(trafficContext, "3001");
    w.traffic->Timer1->stop();
    w.traffic->Clock = [&w] { return w.now; };
    w.traffic->show();
    readOnce(w);
    settle();
    const double traffic0 = heapMb();
    feed(w, kHour);
    const double traffic1 = heapMb();
    const double trafficMs = updateMs(w);
    std::printf(
        "traffic graph opened: heap %+.2f MB; an hour at 1 s, %d samples: %+.2f MB; "
        "one update %.1f ms\n",
        traffic0 - counters1, w.traffic->LV_Samples->topLevelItemCount(), traffic1 - traffic0,
        trafficMs);

    // Half an hour more of both: what goes out of the hour is freed.
    w.counters = monitorOnly.counters;
    const double both1 = heapMb();
    feed(w, kHour / 2);
    const double both2 = heapMb();
    int points = 0;
    for (const auto& piece : w.counters->Graph->Chart->Pieces(0))
        points += static_cast<int>(piece.size());
    const int samples = w.traffic->LV_Samples->topLevelItemCount();
    std::printf(
        "half an hour more of both: heap %+.2f MB; kept: %d readings of a counter line "
        "(the monitor idled the hour before), %d traffic samples\n",
        both2 - both1, points, samples);
    std::printf("RSS now %ld kB\n", rssKb());

    delete w.counters;
    delete w.traffic;
    agent.stop();
    fs::remove_all(dir);
    const double grown = (counters1 - counters0) + (traffic1 - traffic0);
    // The samples list lets lines a minute past the hour go together.
    const bool bounded = both2 - both1 < 1.0 && points <= kHour + 1 && samples <= kHour + 61;
    const bool ok = grown < kLimitMb && bounded;
    std::printf(
        "graph memory: %+.2f MB for an hour of samples at 1 s (28 counters and a traffic "
        "graph), limit %.0f MB%s\n",
        grown, kLimitMb,
        ok        ? ""
        : bounded ? ": over the limit"
                  : ": not bounded");
    return ok ? 0 : 1;
}
