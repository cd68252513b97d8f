// What the user's input does while the program waits for the switch (bounded_wait.h). Clicks
// and key presses are kept and delivered, in order, when the outermost wait is over, so that a
// click meets the window as it is then and typed text arrives whole; the program's own timers
// wait for the end of a synchronous exchange as well. What must act at once does: a control
// marked with ActsDuringWaits ("Stop", "Close"), Escape, the window's close box, and every
// window that opened during the wait (a message box). A busy cursor shows a wait that lasts.
#pragma once

class QWidget;

// Installs the policy; every later call does nothing.
void InstallWaitInputPolicy();

// Marks a control whose clicks (and Space or Enter on it) act while the program waits.
void ActsDuringWaits(QWidget* control);

// Counts since the start, for the responsiveness bench: input kept during waits, delivered
// afterwards, and dropped because its window had closed or was blocked meanwhile.
struct DeferredInputCounts {
    long kept = 0;
    long delivered = 0;
    long dropped = 0;
};
DeferredInputCounts DeferredInput();
