// The one way the program waits for the switch from inside a handler: the event loop keeps
// running (sockets, timers, painting, closing), one time limit ends the wait, and the widget
// layer's input policy decides what the user's clicks and key presses do meanwhile: "Stop" and
// closing act at once, everything else is kept and delivered in order when the wait is over.
#pragma once

#include <chrono>
#include <functional>

class QObject;

enum class WaitKind {
    // For outstanding asynchronous work to end (closing a window, destroying a request).
    Settle,
    // A synchronous exchange with the switch: the program's own timers wait for its end too,
    // as they would behind a call that does not return.
    Exchange,
};

// How the widget layer treats input while the program waits; installed once it has widgets.
// Without one, waits run the event loop and leave input alone.
class WaitInputPolicy {
  public:
    virtual ~WaitInputPolicy() = default;
    // Around every wait, nested ones included.
    virtual void enter(WaitKind kind) = 0;
    virtual void leave(WaitKind kind) = 0;
    // True when the window the innermost exchange works for has been closed since it began.
    virtual bool contextClosed() const = 0;
};
void SetWaitInputPolicy(WaitInputPolicy* policy);

// A timer or notifier of the waiting machinery itself: it runs during every wait.
void MarkWaitMachinery(QObject* object);
bool IsWaitMachinery(const QObject* object);

// Runs the event loop until done() holds or limit has passed, without spinning: it sleeps until
// the next event. True when done() held in time.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

enum class WaitEnd { Done, Expired, Abandoned };
// The wait of a synchronous exchange: as WaitUntil, and it ends early (Abandoned) when
// abandon() holds or the window it works for is closed.
WaitEnd WaitForExchange(const std::function<bool()>& done, const std::function<bool()>& abandon,
                        std::chrono::milliseconds limit);

// One pass over the events already pending, as during an exchange; a synchronous read runs it
// between rows so that the window stays painted.
void LetPendingEventsRun();

// True while any wait runs.
bool Waiting();
