// The input policy of the waits: an application event filter that keeps input and timer events
// while a wait runs and replays them, one posted event at a time, once none runs.
#include "wait_input.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "bounded_wait.h"

namespace {

// ActsDuringWaits sets this property. isMarked looks for it on a widget and on its ancestors, up
// to its window.
constexpr char kActsDuringWaits[] = "corvaneActsDuringWaits";
// Enough for minutes of typing; a flood beyond it is not input anyone meant.
constexpr std::size_t kMostKept = 10000;
// A wait shorter than this shows no busy cursor: it would only flicker.
constexpr int kBusyCursorDelayMs = 100;

// registerEventType hands out an unused custom event type, so replay posts cannot be mistaken for
// any other event.
const QEvent::Type kReplay = static_cast<QEvent::Type>(QEvent::registerEventType());

// These event types are held back during a wait. Every other type passes the filter, except Timer
// under an exchange wait.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
            return true;
        default:
            return false;
    }
}

// The walk stops at the first window, so a mark on a parent window does not reach a separate
// window nested under it.
bool isMarked(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (w->property(kActsDuringWaits).toBool())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// True when a modal window other than w's own (or one w's window belongs to) takes the input.
bool blockedByModal(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget* p = w->window(); p; p = p->parentWidget())
        if (p == modal)
            return false;
    return true;
}

class InputDeferral;
InputDeferral* deferral = nullptr;

// frames_ mirrors the nesting of waits, and the filter is installed only while it holds at least
// one frame. Kept events wait in kept_ until the outermost wait ends, and then each replay event
// delivers one of them.
class InputDeferral final : public QObject, public WaitInputPolicy {
  public:
    // Clearing the policy and the global lets DeferredInput return zeros and lets
    // InstallWaitInputPolicy build a new instance.
    ~InputDeferral() override {
        SetWaitInputPolicy(nullptr);
        deferral = nullptr;
    }
    InputDeferral() {
        cursorDelay_.setSingleShot(true);
        // Marked as wait machinery so that an exchange wait's filter lets its timeout through;
        // otherwise the busy cursor would never appear during exchanges.
        MarkWaitMachinery(&cursorDelay_);
        connect(&cursorDelay_, &QTimer::timeout, this, [this] {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            cursorSet_ = true;
        });
    }

    void enter(WaitKind kind) override {
        // Only the outermost wait takes the snapshot of visible windows. A window opened later,
        // even in a nested wait, counts as new and acts at once.
        if (frames_.empty()) {
            windowsAtStart_.clear();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    windowsAtStart_.emplace_back(top);
            qApp->installEventFilter(this);
            cursorDelay_.start(kBusyCursorDelayMs);
        }
        Frame frame{kind, nullptr, false};
        // Only exchange frames record a context window. With no window, or a hidden one,
        // contextShown is false, so contextClosed stays false for that frame.
        if (kind == WaitKind::Exchange) {
            QWidget* context = QApplication::activeModalWidget();
            if (!context)
                context = QApplication::activeWindow();
            frame.context = context;
            frame.contextShown = context && context->isVisible();
        }
        frames_.push_back(frame);
    }

    void leave(WaitKind) override {
        frames_.pop_back();
        if (!frames_.empty())
            return;
        // The cursor is restored only if the 100 ms delay actually fired, which keeps the override
        // cursor calls balanced.
        qApp->removeEventFilter(this);
        cursorDelay_.stop();
        if (cursorSet_) {
            QApplication::restoreOverrideCursor();
            cursorSet_ = false;
        }
        windowsAtStart_.clear();
        postReplay();
    }

    bool contextClosed() const override {
        if (frames_.empty())
            return false;
        const Frame& f = frames_.back();
        // Only the innermost frame counts. For example, a dialog visible at enter and hidden or
        // destroyed since gives true.
        return f.contextShown && (!f.context || !f.context->isVisible());
    }

    // Timer events are kept and dropped without being counted, so these totals cover user input
    // only.
    DeferredInputCounts counts;

  protected:
    // Returning true swallows the event. A non-widget receiver passes, except for Shortcut events,
    // which are routed to shortcut and action objects rather than to widgets.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (frames_.empty())
            return false;
        const QEvent::Type type = event->type();
        if (isInput(type)) {
            // A window's input is judged where it lands: at the widget it is routed to.
            if (object->isWindowType())
                return false;
            if (auto* w = qobject_cast<QWidget*>(object); w && actsNow(w, event))
                return false;
            if (!qobject_cast<QWidget*>(object) && type != QEvent::Shortcut)
                return false;
            keep(object, event);
            return true;
        }
        // Timers are held only while the innermost wait is an exchange. Timer events for objects
        // other than QTimer, such as those from QObject::startTimer, pass.
        if (type == QEvent::Timer && frames_.back().kind == WaitKind::Exchange) {
            auto* timer = qobject_cast<QTimer*>(object);
            if (!timer || IsWaitMachinery(timer))
                return false;
            keepTimer(timer, event);
            return true;
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != kReplay)
            return QObject::event(event);
        // Clearing the flag first lets postReplay below queue the next replay.
        replayPosted_ = false;
        // A wait that began meanwhile posts again when it ends.
        if (!frames_.empty())
            return true;
        while (!kept_.empty()) {
            Kept k = std::move(kept_.front());
            kept_.pop_front();
            // Undeliverable entries are skipped within the same replay, so one replay event still
            // delivers at most one kept event.
            if (!deliverable(k)) {
                if (k.event->type() != QEvent::Timer)
                    ++counts.dropped;
                continue;
            }
            // The next one goes after whatever this one sets off, nested event loops included.
            postReplay();
            if (k.event->type() != QEvent::Timer)
                ++counts.delivered;
            QCoreApplication::sendEvent(k.receiver.data(), k.event.get());
            break;
        }
        return true;
    }

  private:
    struct Frame {
        WaitKind kind;
        QPointer<QWidget> context;  // the window an exchange works for
        bool contextShown;
    };
    struct Kept {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    bool actsNow(QWidget* w, QEvent* event) const {
        const QWidget* top = w->window();
        const bool present =
            std::any_of(windowsAtStart_.begin(), windowsAtStart_.end(),
                        [top](const QPointer<QWidget>& p) { return p.data() == top; });
        if (!present)
            return true;  // opened during the wait: a message box, a menu
        // This is reached only for windows open since the wait began. For example, Escape acts
        // anywhere, while Space or Return acts only in a marked control, and clicks likewise need
        // a mark.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return isMarked(w);
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Escape)
                    return true;
                return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
                       isMarked(w);
            }
            default:
                return false;
        }
    }

    void keep(QObject* receiver, QEvent* event) {
        if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if (move->buttons() == Qt::NoButton)
                return;  // hovering: nothing to deliver later
            // Consecutive drags to the same receiver collapse into the latest position. The
            // replacement is not counted and does not use up space under the cap.
            if (!kept_.empty() && kept_.back().event->type() == QEvent::MouseMove &&
                kept_.back().receiver == receiver) {
                kept_.back().event.reset(event->clone());
                return;
            }
        }
        // Once the cap is reached, new input is dropped and counted, but a drag can still replace
        // the last kept move.
        if (kept_.size() >= kMostKept) {
            ++counts.dropped;
            return;
        }
        kept_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        ++counts.kept;
    }

    void keepTimer(QTimer* timer, QEvent* event) {
        // A timer that fired several times meanwhile fires once afterwards.
        for (const Kept& k : kept_)
            if (k.receiver == timer && k.event->type() == QEvent::Timer)
                return;
        kept_.push_back({timer, std::unique_ptr<QEvent>(event->clone())});
    }

    // A timer that was stopped or restarted since its tick (different timerId) gets no stale tick.
    bool deliverable(const Kept& k) const {
        if (!k.receiver)
            return false;
        if (auto* timer = qobject_cast<QTimer*>(k.receiver.data()))
            return timer->isActive() &&
                   timer->timerId() == static_cast<QTimerEvent*>(k.event.get())->timerId();
        if (auto* w = qobject_cast<QWidget*>(k.receiver.data()))
            return w->isVisible() && w->isEnabled() && !blockedByModal(w);
        if (auto* action = qobject_cast<QAction*>(k.receiver.data()))
            return action->isEnabled();
        return true;
    }

    // At most one replay event is queued at a time, and none is queued when nothing is kept.
    void postReplay() {
        if (replayPosted_ || kept_.empty())
            return;
        replayPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kReplay));
    }

    std::vector<Frame> frames_;
    std::vector<QPointer<QWidget>> windowsAtStart_;
    std::deque<Kept> kept_;
    QTimer cursorDelay_;
    bool cursorSet_ = false;
    bool replayPosted_ = false;
};

}  // namespace

void InstallWaitInputPolicy() {
    // Only a widget application gets the policy, and a second call does nothing. Parented to qApp,
    // the instance is destroyed with the application, and its destructor clears the global.
    if (deferral || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Lives as long as the application object.
    deferral = new InputDeferral;
    deferral->setParent(qApp);
    SetWaitInputPolicy(deferral);
}

void ActsDuringWaits(QWidget* control) {
    control->setProperty(kActsDuringWaits, true);
}

DeferredInputCounts DeferredInput() {
    // Before installation, or after the application object is gone, this gives zero counts.
    return deferral ? deferral->counts : DeferredInputCounts{};
}
