// Memory over many window openings in one process: against corvane-sim (Corvane-B, SNMPv2c), every
// generic window (each page read) and every dedicated window (opened modally through the registry,
// as the menu opens it, and left only once its reads have settled) is opened and closed in turn,
// three rounds. Resident memory is read after each round, once freed heap has gone back to the
// system (malloc_trim), so the figure is what the program still holds, not what the allocator
// keeps cached. Growth from round 1 to round 3 is what stays behind per round.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "application.h"
#include "config_form.h"
#include "dedicated_form.h"
#include "dedicated_windows.h"
#include "generic_window.h"
#include "main_form.h"
#include "menu_catalogue.h"
#include "message_box.h"
#include "nm_snmp_request2_edits.h"
#include "sim_process.h"
#include "snmp_types.h"

namespace fs = std::filesystem;
using corvane::test::SimProcess;

namespace {

constexpr int kRounds = 3;
constexpr int kReadLimitMs = 20000;
constexpr double kTargetMb = 10;

double rssMb() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// Runs the event loop for about ms milliseconds, or until done() holds.
void spin(int ms, const std::function<bool()>& done = {}) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !(done && done())) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Windows closed with deleteLater and requests abandoned are gone before memory is read.
void settleDeletes() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        spin(20);
    }
}

// A dedicated window has had its say: no binding busy, every shown status bar holds a line.
bool settled(const TDedicatedForm* window) {
    if (!window->Opened())
        return false;
    for (const auto& b : window->Bindings())
        if (b->Busy)
            return false;
    const auto bars = window->findChildren<QStatusBar*>();
    return std::all_of(bars.begin(), bars.end(), [](const QStatusBar* bar) {
        return !bar->isVisible() || !bar->currentMessage().isEmpty();
    });
}

void readGeneric(const MenuEntry& entry) {
    const bool v2c =
        std::any_of(entry.Adjustments.begin(), entry.Adjustments.end(),
                    [](const Adjustment& a) { return a.Kind == AdjustmentKind::SnmpV2c; });
    SnmpV2cOverride version(v2c);
    std::unique_ptr<TConfigForm> window = BuildGenericWindow(entry);
    window->show();
    const int pages = window->Pages ? window->Pages->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (window->Pages)
            window->Pages->setCurrentIndex(page);
        window->RefreshCurrent();
        if (NmSNMPRequest2Edits* b = window->Current)
            spin(kReadLimitMs, [b] { return !b->Busy; });
    }
    window->close();
}

// Opens the entry as the menu does; a timer inside the window's modal loop waits for its reads and
// closes it. False when the window never came up.
bool readDedicated(const MenuEntry& entry, const SharedBindings& shared) {
    bool seen = false;
    QElapsedTimer since;
    since.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* window = qobject_cast<TDedicatedForm*>(QApplication::activeModalWidget());
        if (window && window->isVisible()) {
            seen = true;
            if (settled(window) || since.elapsed() > kReadLimitMs)
                window->reject();
        } else if (since.elapsed() > kReadLimitMs) {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        }
    });
    watch.start(10);
    const QString caption = QString::fromUtf8(entry.Title) + "127.0.0.1";
    OpenDedicatedWindow(entry, caption, shared);
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ConfigureApplication();
    // A message box would wait for a click nobody gives: answer it, and count it.
    int messages = 0;
    SetMessageHandler([&messages](const MessageRequest&) {
        ++messages;
        return false;
    });
    SimProcess agent("corvane-b");
    if (!agent.ready()) {
        std::fprintf(stderr, "soak_bench: corvane-sim did not start\n");
        return 1;
    }
    const fs::path work = fs::temp_directory_path() / ("corvane-soak-" + std::to_string(getpid()));
    fs::create_directories(work);
    int status = 0;
    {
        TMainForm form({"/I127.0.0.1", "/v1"}, work.string());
        DefaultDevice.Port = agent.port();
        form.FormCreate();
        form.show();
        spin(60000, [&form] { return form.panelLoadEnded(); });
        settleDeletes();
        std::printf("after start-up: RSS %.1f MB\n", rssMb());

        const auto menu = menuCatalogue();
        const SharedBindings shared = form.sharedBindings();
        int opened = 0;
        int missed = 0;
        double first = 0;
        double last = 0;
        for (int round = 1; round <= kRounds; ++round) {
            QElapsedTimer t;
            t.start();
            int generic = 0;
            int dedicated = 0;
            for (const MenuEntry& entry : menu) {
                if (entry.Action == MenuAction::Generic) {
                    readGeneric(entry);
                    ++generic;
                } else if (entry.Action == MenuAction::Dedicated &&
                           DedicatedWindows().Contains(entry.Window)) {
                    if (!readDedicated(entry, shared))
                        ++missed;
                    ++dedicated;
                } else {
                    continue;
                }
                settleDeletes();
            }
            opened += generic + dedicated;
            const double rss = rssMb();
            (round == 1 ? first : last) = rss;
            std::printf("round %d: %d generic and %d dedicated windows in %.1f s, RSS %.1f MB\n",
                        round, generic, dedicated, t.elapsed() / 1000.0, rss);
            std::fflush(stdout);
        }
        if (missed)
            std::printf("%d dedicated windows did not come up\n", missed);
        std::printf("%d message boxes answered\n", messages);
        const double growth = last - first;
        std::printf(
            "soak: %d windows opened, RSS after round 1 %.1f MB, after round %d %.1f MB, "
            "growth %.1f MB\n",
            opened, first, kRounds, last, growth);
        status = (missed == 0 && growth <= kTargetMb) ? 0 : 1;
    }
    fs::remove_all(work);
    return status;
}
