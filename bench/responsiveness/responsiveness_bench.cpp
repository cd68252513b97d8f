// Responsiveness on a slow and on a dead switch: every dedicated window and ten generic ones are
// opened as the menu opens them (modal), against corvane-sim answering 900 ms late and against a
// UDP port that never answers. In one opening, two clicks and a key press are posted while the
// window reads, and counted when they reach the window; in another, a close request ("Close" or
// Escape) is posted while it reads, and timed until the window is gone. Throughout, a 10 ms timer
// of the waiting machinery measures the event loop's longest stall. The last line is the summary.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "application.h"
#include "bounded_wait.h"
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
#include "wait_input.h"

namespace fs = std::filesystem;
using corvane::test::SimProcess;

namespace {

constexpr int kDelayMs = 900;
constexpr int kGenericWindows = 10;
constexpr int kTickMs = 10;
// Bounds of one opening: to come up and start reading, to deliver the input, to close.
constexpr qint64 kFindLimitMs = 5000;
constexpr qint64 kReadLimitMs = 5000;
constexpr qint64 kDeliverLimitMs = 20000;
constexpr qint64 kCloseLimitMs = 10000;

// The event loop's lateness, measured by a timer that runs during every wait.
class StallMeter {
  public:
    StallMeter() {
        MarkWaitMachinery(&timer_);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kTickMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (measuring_ && last_ > 0) {
                const double late = (now - last_) / 1e6 - kTickMs;
                worst_ = std::max(worst_, late);
                worstOfRun_ = std::max(worstOfRun_, late);
            }
            last_ = now;
        });
        clock_.start();
        timer_.start();
    }
    void measure(bool on) {
        if (on)
            worstOfRun_ = 0;
        measuring_ = on;
        last_ = clock_.nsecsElapsed();
    }
    double worst() const { return worst_; }
    double worstOfRun() const { return worstOfRun_; }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    bool measuring_ = false;
    double worst_ = 0;
    double worstOfRun_ = 0;
};

// Counts the input a window receives, after the input policy has let it through.
class InputCounter : public QObject {
  public:
    int presses = 0, releases = 0, keys = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->spontaneous())
            return false;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                ++presses;
                break;
            case QEvent::MouseButtonRelease:
                ++releases;
                break;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F13)
                    ++keys;
                break;
            default:
                break;
        }
        return false;
    }
};

bool reading(QWidget* w) {
    if (Waiting())
        return true;
    auto busy = [](const auto& bindings) {
        return std::any_of(bindings.begin(), bindings.end(), [](const auto& b) { return b->Busy; });
    };
    if (auto* d = qobject_cast<TDedicatedForm*>(w))
        return busy(d->Bindings());
    if (auto* g = qobject_cast<TConfigForm*>(w))
        return busy(g->PanelBindings);
    return false;
}

void postClick(QWidget* w, QPointF at) {
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* w, int key) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

QPushButton* button(QWidget* w, const char* text) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->text() == QLatin1String(text))
            return b;
    return nullptr;
}

// Message boxes answered so far (a refused close, a failed read).
int messagesShown = 0;

struct Target {
    std::string name;
    std::function<void()> open;  // opens the window modally and returns once it is closed
};

struct Figures {
    double closeWorstMs = 0;
    std::string closeWorstWindow;
    int clicks = 0;  // clicks and key presses posted
    int lost = 0;
    int closeMisses = 0;
};

enum class Run { Input, Close };

// Drives one opening from inside the window's modal loop; it never waits itself.
class Driver {
  public:
    explicit Driver(Run run) : run_(run) {
        MarkWaitMachinery(&tick_);
        tick_.setInterval(2);
        QObject::connect(&tick_, &QTimer::timeout, [this] { step(); });
    }
    void start() {
        clock_.start();
        tick_.start();
    }
    void stop() { tick_.stop(); }

    bool found = false;
    bool sawRead = false;
    int posted = 0;  // clicks and key presses
    int arrived = 0;
    qint64 closeMs = -1;
    bool forced = false;
    bool refused = false;  // refused to close while reading

  private:
    enum class Phase { Find, AwaitRead, Deliver, Closing, Done };

    void step() {
        const qint64 now = clock_.elapsed();
        switch (phase_) {
            case Phase::Find: {
                auto* w = QApplication::activeModalWidget();
                if (w && w->isVisible() &&
                    (qobject_cast<TDedicatedForm*>(w) || qobject_cast<TConfigForm*>(w))) {
                    window_ = w;
                    found = true;
                    // The modal loop ends with the window: the driver looks no more after that.
                    if (auto* d = qobject_cast<QDialog*>(w))
                        QObject::connect(d, &QDialog::finished, &tick_, [this] { closed(); });
                    w->installEventFilter(&counter_);
                    phase_ = Phase::AwaitRead;
                    since_ = now;
                } else if (now > kFindLimitMs) {
                    phase_ = Phase::Done;
                }
                return;
            }
            case Phase::AwaitRead:
                if (!window_) {
                    phase_ = Phase::Done;
                    return;
                }
                sawRead = reading(window_);
                if (!sawRead && now - since_ < kReadLimitMs)
                    return;
                if (run_ == Run::Input) {
                    // On the window itself, away from its controls: nothing the user did not
                    // mean is set off.
                    postClick(window_, QPointF(2, 2));
                    postClick(window_, QPointF(3, 3));
                    postKey(window_, Qt::Key_F13);
                    posted = 3;
                    phase_ = Phase::Deliver;
                } else {
                    messagesAtClose_ = messagesShown;
                    requestClose(window_);
                    closeClock_.start();
                    phase_ = Phase::Closing;
                }
                since_ = now;
                return;
            case Phase::Deliver: {
                arrived = std::min(counter_.presses, counter_.releases) + counter_.keys;
                if (window_ && arrived < posted && now - since_ < kDeliverLimitMs)
                    return;
                finish();
                return;
            }
            case Phase::Closing:
                if (window_ && window_->isVisible()) {
                    // A window that refuses to close while it reads ("Get data not complete")
                    // is stopped first, as its user would: "Stop", then the close again.
                    if (!refused && messagesShown > messagesAtClose_) {
                        refused = true;
                        if (QPushButton* stop = button(window_, "Stop"))
                            postClick(stop, QPointF(stop->width() / 2.0, stop->height() / 2.0));
                        requestClose(window_);
                    }
                    if (closeClock_.elapsed() < kCloseLimitMs)
                        return;
                    forced = true;
                }
                closed();
                finish();
                return;
            case Phase::Done:
                // Still open: it is closed by force, bounded, or the bench gives up.
                if (!window_ || !window_->isVisible())
                    return;
                if (now - since_ > kCloseLimitMs) {
                    std::fprintf(stderr, "responsiveness_bench: a window would not close\n");
                    std::_Exit(1);
                }
                forceClose();
                return;
        }
    }

    static void requestClose(QWidget* w) {
        if (QPushButton* b = button(w, "Close"))
            postClick(b, QPointF(b->width() / 2.0, b->height() / 2.0));
        else
            postKey(w, Qt::Key_Escape);
    }

    void closed() {
        if (phase_ == Phase::Closing && closeMs < 0)
            closeMs = closeClock_.elapsed();
    }

    void finish() {
        phase_ = Phase::Done;
        since_ = clock_.elapsed();
        forceClose();
    }

    void forceClose() {
        if (!window_ || !window_->isVisible())
            return;
        if (QPushButton* stop = button(window_, "Stop"))
            stop->click();
        if (auto* d = qobject_cast<QDialog*>(window_.data()))
            d->reject();
        else
            window_->close();
    }

    Run run_;
    QTimer tick_;
    QElapsedTimer clock_;
    QElapsedTimer closeClock_;
    Phase phase_ = Phase::Find;
    QPointer<QWidget> window_;
    InputCounter counter_;
    qint64 since_ = 0;
    int messagesAtClose_ = 0;
};

void measureWindow(const Target& target, const char* agent, StallMeter& meter, Figures& f) {
    for (Run run : {Run::Input, Run::Close}) {
        Driver driver(run);
        driver.start();
        meter.measure(true);
        target.open();
        meter.measure(false);
        driver.stop();
        // Whatever the window left on the wire ends before the next one opens.
        (void)WaitUntil([] { return false; }, std::chrono::milliseconds(50));
        if (!driver.found) {
            std::printf("%-44s %-6s window did not come up\n", target.name.c_str(), agent);
            continue;
        }
        if (run == Run::Input) {
            f.clicks += driver.posted;
            f.lost += driver.posted - driver.arrived;
            std::printf("%-44s %-6s input %d of %d arrived, stall %.0f ms%s\n", target.name.c_str(),
                        agent, driver.arrived, driver.posted, meter.worstOfRun(),
                        driver.sawRead ? "" : " (no read seen)");
        } else {
            const double ms = static_cast<double>(driver.closeMs);
            if (driver.forced)
                ++f.closeMisses;
            if (ms > f.closeWorstMs || f.closeWorstWindow.empty()) {
                f.closeWorstMs = std::max(f.closeWorstMs, ms);
                f.closeWorstWindow = target.name;
            }
            std::printf("%-44s %-6s closed in %lld ms, stall %.0f ms%s%s%s\n", target.name.c_str(),
                        agent, static_cast<long long>(driver.closeMs), meter.worstOfRun(),
                        driver.forced ? " (FORCED)" : "",
                        driver.refused ? " (refused while reading: Stop, then Close)" : "",
                        driver.sawRead ? "" : " (no read seen)");
        }
        std::fflush(stdout);
    }
}

std::vector<Target> targets(const TMainForm& form) {
    std::vector<Target> out;
    const auto menu = menuCatalogue();
    std::vector<std::size_t> generic;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const MenuEntry& e = menu[i];
        std::string path;
        for (const std::string& p : menuPath(menu, i))
            path += (path.empty() ? "" : " > ") + QString::fromStdString(p).trimmed().toStdString();
        if (e.Action == MenuAction::Dedicated && e.Window &&
            DedicatedWindows().Contains(e.Window)) {
            out.push_back({path, [&form, &e] {
                               OpenDedicatedWindow(e, QString::fromUtf8(e.Title) + "127.0.0.1",
                                                   form.sharedBindings());
                           }});
        } else if (e.Action == MenuAction::Generic) {
            generic.push_back(i);
        }
    }
    // Ten generic windows spread over the menu.
    const std::size_t step = std::max<std::size_t>(1, generic.size() / kGenericWindows);
    for (std::size_t k = 0; k < generic.size() && k / step < kGenericWindows; k += step) {
        const std::size_t i = generic[k];
        std::string path;
        for (const std::string& p : menuPath(menu, i))
            path += (path.empty() ? "" : " > ") + QString::fromStdString(p).trimmed().toStdString();
        const MenuEntry& e = menu[i];
        out.push_back({path, [&e] { OpenGenericWindow(e); }});
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ConfigureApplication();
    // A message box (a refused read) is answered at once: it is not what is measured.
    SetMessageHandler([](const MessageRequest&) {
        ++messagesShown;
        return false;
    });
    const fs::path work =
        fs::temp_directory_path() / ("corvane-responsiveness-" + std::to_string(::getpid()));
    fs::create_directories(work);

    SimProcess slow("corvane-b", {"--delay", std::to_string(kDelayMs)});
    if (!slow.ready()) {
        std::fprintf(stderr, "responsiveness_bench: corvane-sim did not start\n");
        fs::remove_all(work);
        return 1;
    }
    // A switch that stopped answering: a bound loopback port that never replies.
    const int dead = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (dead < 0 || ::bind(dead, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(dead, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::fprintf(stderr, "responsiveness_bench: no loopback port for the silent agent\n");
        fs::remove_all(work);
        return 1;
    }
    const quint16 deadPort = ntohs(address.sin_port);
    std::printf("corvane-sim corvane-b answering %d ms late, and a port that never answers\n",
                kDelayMs);

    StallMeter meter;
    Figures figures;
    const DeferredInputCounts before = DeferredInput();
    const std::pair<const char*, quint16> agents[] = {{"slow", slow.port()}, {"dead", deadPort}};
    for (const auto& [name, port] : agents) {
        // The main window's shared bindings (module table, spanning-tree version) aim at it too.
        TMainForm form({"/I127.0.0.1", "/v1"}, work.string());
        DefaultDevice.Port = port;
        for (const Target& t : targets(form))
            measureWindow(t, name, meter, figures);
    }
    const DeferredInputCounts after = DeferredInput();
    slow.stop();
    ::close(dead);
    fs::remove_all(work);

    std::printf("input kept during waits %ld, delivered %ld, dropped %ld\n",
                after.kept - before.kept, after.delivered - before.delivered,
                after.dropped - before.dropped);
    if (figures.closeMisses > 0)
        std::printf("%d windows did not close within %lld ms\n", figures.closeMisses,
                    static_cast<long long>(kCloseLimitMs));
    std::printf(
        "responsiveness: longest stall %.0f ms, close during a read %.0f ms (worst: %s), clicks "
        "lost %d of %d\n",
        meter.worst(), figures.closeWorstMs, figures.closeWorstWindow.c_str(), figures.lost,
        figures.clicks);
    return 0;
}
