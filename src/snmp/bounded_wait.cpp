// Bounded waiting in the event loop; what input does meanwhile is the input policy's.
#include "bounded_wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QVariant>

namespace {

// The installed input policy, or null; every use checks it, so without one a wait only runs the
// event loop.
WaitInputPolicy* policy = nullptr;
// Number of WaitScope objects alive; nested waits raise it above 1, and Waiting() is true while it
// is above 0.
int depth = 0;

constexpr char kMachinery[] = "corvaneWaitMachinery";

// Tells the policy about one wait for as long as it lives.
class WaitScope {
  public:
    // The count rises before enter() is called, so Waiting() already holds inside the policy's
    // enter.
    explicit WaitScope(WaitKind kind) : kind_(kind) {
        ++depth;
        if (policy)
            policy->enter(kind_);
    }
    // leave() is called while this wait is still counted, the reverse of the constructor's order.
    ~WaitScope() {
        if (policy)
            policy->leave(kind_);
        --depth;
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

  private:
    WaitKind kind_;
};

WaitEnd runLoop(WaitKind kind, const std::function<bool()>& done,
                const std::function<bool()>& abandon, std::chrono::milliseconds limit) {
    const auto abandoned = [&] {
        return (abandon && abandon()) ||
               (kind == WaitKind::Exchange && policy && policy->contextClosed());
    };
    // An already met condition returns Done at once: no application is needed and the policy hears
    // of no wait.
    if (done())
        return WaitEnd::Done;
    if (!QCoreApplication::instance())
        return WaitEnd::Expired;  // no event loop could bring it about
    // The scope opens only after the early returns, so the policy sees enter and leave only for
    // waits that run the loop, and every return below closes it.
    const WaitScope scope(kind);
    if (abandoned())
        return WaitEnd::Abandoned;
    // The timer only wakes the blocking processEvents; the deadline decides expiry. With a limit
    // of 500 ms and no events, the loop sleeps until the timer fires, finds done() false and
    // returns Expired.
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    // Ends the sleep for the next event at the deadline when nothing else comes.
    QTimer wake;
    MarkWaitMachinery(&wake);
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(limit);
    // done() is tested before abandonment and expiry on every pass, so a condition met in the last
    // pass still gives Done.
    while (!done()) {
        if (abandoned())
            return WaitEnd::Abandoned;
        if (deadline.hasExpired())
            return WaitEnd::Expired;
        // WaitForMoreEvents blocks until an event arrives, which is why the wake timer is started.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return WaitEnd::Done;
}

}  // namespace

void SetWaitInputPolicy(WaitInputPolicy* p) {
    policy = p;
}

void MarkWaitMachinery(QObject* object) {
    object->setProperty(kMachinery, true);
}

// An object never marked has no such property; its invalid QVariant converts to false.
bool IsWaitMachinery(const QObject* object) {
    return object->property(kMachinery).toBool();
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return runLoop(WaitKind::Settle, done, {}, limit) == WaitEnd::Done;
}

WaitEnd WaitForExchange(const std::function<bool()>& done, const std::function<bool()>& abandon,
                        std::chrono::milliseconds limit) {
    return runLoop(WaitKind::Exchange, done, abandon, limit);
}

void LetPendingEventsRun() {
    if (!QCoreApplication::instance())
        return;
    const WaitScope scope(WaitKind::Exchange);
    // Without WaitForMoreEvents this handles what is pending and returns without sleeping.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Waiting() {
    return depth > 0;
}
