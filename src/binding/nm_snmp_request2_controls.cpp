// Get and set cycles of a binding, in synchronous and asynchronous mode, and their reports.
#include "nm_snmp_request2_controls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "binding_log.h"
#include "bounded_wait.h"
#include "message_box.h"
#include "messages.h"
#include "scope_exit.h"
#include "wait_input.h"

namespace {

// Collects the error record a synchronous call reports, and passes it on to the request's
// own error function.
class ErrorCapture {
  public:
    // Saves the request's current error function and installs one that records each error before
    // passing it on; the destructor puts the saved one back, so the capture lasts only for the
    // enclosing scope.
    explicit ErrorCapture(NmSNMPRequest& request) : request_(request), saved_(request.OnError) {
        request_.OnError = [this](NmSNMPError* e) {
            captured = true;
            last = *e;
            if (saved_)
                saved_(e);
        };
    }
    ~ErrorCapture() { request_.OnError = saved_; }
    // Copies are deleted because the installed function captures this; a copy would leave the
    // request calling into the original object.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // Set by any error reported while the capture is installed; last then holds the most recent
    // one.
    bool captured = false;
    NmSNMPError last;

  private:
    NmSNMPRequest& request_;
    std::function<void(NmSNMPError*)> saved_;
};

}  // namespace

NmSNMPRequest2Controls::NmSNMPRequest2Controls(QWidget* form) : Form(form) {
    InstallWaitInputPolicy();
}

NmSNMPRequest2Controls::~NmSNMPRequest2Controls() {
    Shutdown();
}

void NmSNMPRequest2Controls::Shutdown() {
    // The reply handlers share alive_: from now on a reply finds nobody and is dropped.
    *alive_ = false;
    Request.Active = false;
}

void NmSNMPRequest2Controls::Stop() {
    Request.Active = false;
    // A synchronous exchange under way ends by itself once the request is inactive.
    if (!Busy || exchanging_ > 0 || Request.PendingReplies <= 0)
        return;
    // An asynchronous read or write ends now, not when its answer or time-out comes.
    Request.Abandon();
    // A stop is reported like a finished reply with the inactive code, so the usual end paths and
    // handlers see it.
    NmSNMPError stopped;
    stopped.Code = kRequestInactive;
    stopped.Text = nmSnmpText(kRequestInactive);
    stopped.Finished = true;
    // A write under way goes through the normal set reply path, which reports it through OnEndSet
    // or DoSetReport and clears Busy.
    if (LastOp == 1) {
        onSetReply(stopped);
        return;
    }
    ReadStopped();
    DoAfterGet();
    Busy = false;
    // A stopped read is shown only in a status line, never in a message box.
    if (statusTarget_) {
        LastOp = 0;
        ShowStatus(stopped.Text);
    }
    if (OnEndGet)
        OnEndGet(stopped);
}

bool NmSNMPRequest2Controls::StopAndWait(std::chrono::milliseconds limit) {
    Stop();
    // Called from inside this binding's own synchronous exchange (a window closed while it
    // waits): the exchange ends as soon as control returns to it; waiting here would wait for
    // ourselves.
    if (exchanging_ > 0)
        return true;
    // Returns WaitUntil's result, which is false when the limit passed while Busy was still set.
    return WaitUntil([this] { return !Busy; }, limit);
}

ErrorReport NmSNMPRequest2Controls::MessagePath() {
    return [this](const std::string& text) { reportException(text); };
}

ErrorReport NmSNMPRequest2Controls::StatusLine() {
    return [this](const std::string& text) { ShowStatus(text); };
}

void NmSNMPRequest2Controls::SetStatusTarget(QWidget* target) {
    if (target && !qobject_cast<QPlainTextEdit*>(target) && !qobject_cast<QStatusBar*>(target) &&
        !qobject_cast<QLabel*>(target))
        raiseNmSnmpError(nmBadControlType);
    statusTarget_ = target;
}

void NmSNMPRequest2Controls::ShowStatus(const std::string& message) {
    // StatusWatcher gets the composed line even with no status target. When the target widget is
    // gone, data() is null, none of the casts match and nothing is shown.
    const std::string composed = ComposeStatusLine(LastOp, Request.VarList.Name, message);
    if (StatusWatcher)
        StatusWatcher(composed);
    const QString line = QString::fromStdString(composed);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(statusTarget_.data()))
        memo->appendPlainText(line);
    else if (auto* bar = qobject_cast<QStatusBar*>(statusTarget_.data()))
        bar->showMessage(line);
    else if (auto* panel = qobject_cast<QLabel*>(statusTarget_.data()))
        panel->setText(line);
}

void NmSNMPRequest2Controls::ShowMessageText(const std::string& text, bool error) {
    ShowMessage(error ? MessageKind::Error : MessageKind::Information, QString::fromStdString(text),
                Form.data());
}

// Without a status target the text goes to a message box, shown as an error only for a nonzero
// code.
void NmSNMPRequest2Controls::DoGetReport(NmSNMPError& error) {
    LastOp = 0;
    if (statusTarget_)
        ShowStatus(error.Text);
    else
        ShowMessageText(error.Text, error.Code != 0);
}

// The checks run in order: a stopped write goes to the status line if there is one. Any other
// error is always boxed, and success goes to the status line, or else to an information box.
void NmSNMPRequest2Controls::DoSetReport(NmSNMPError& error) {
    LastOp = 1;
    // A write the user stopped, or whose window was closed, is no error to box up.
    if (error.Code == kRequestInactive && statusTarget_)
        ShowStatus(error.Text);
    else if (error.Code != 0)
        ShowMessageText(error.Text, true);
    else if (statusTarget_)
        ShowStatus(error.Text);
    else
        ShowMessageText(error.Text, false);
}

NmSNMPRequest::Handler NmSNMPRequest2Controls::replyHandler(
    void (NmSNMPRequest2Controls::*member)(NmSNMPError&)) {
    // Each handler holds its own copy of the shared flag, so it can still be read after this
    // binding is destroyed. Once Shutdown clears it, the reply never touches this.
    return [this, member, alive = alive_](NmSNMPError& e, NmSNMPVarList&) {
        if (*alive)
            (this->*member)(e);
    };
}

bool NmSNMPRequest2Controls::acceptRow() {
    return Request.AcceptRow(Request.RowFilter);
}

// ---- get ----

bool NmSNMPRequest2Controls::Get() {
    qCDebug(lcBinding, "get %s, %s", Request.VarList.Name.c_str(),
            Async ? "asynchronous" : "synchronous");
    LastOp = 0;
    DoBeforeGet();
    // The row count restarts for each read, in both modes.
    RowCount = 0;
    if (Async) {
        Busy = true;
        // An inactive request ends the read before it starts. ReadStopped still runs, so it sees
        // every stopped read.
        if (!Request.Active) {
            ReadStopped();
            Busy = false;
            return false;
        }
        bool ok = false;
        {
            // If GetAsync raises, this guard undoes the start of the read before the exception
            // leaves Get.
            const ScopeFail raised([&] {
                ReadStopped();
                Busy = false;
            });
            // The final true starts from the first row, as first does in the synchronous walk;
            // startNextRow passes false.
            Request.GetAsync(ok, replyHandler(&NmSNMPRequest2Controls::onGetReply), this, true);
        }
        if (!ok) {
            ReadStopped();
            Busy = false;
        }
        return ok;
    }

    Busy = true;
    // Taken before the exchange, so a Stop during it makes the read count as not succeeded.
    const bool wasActive = Request.Active;
    // During the read, errors are recorded as well as forwarded; the previous error function is
    // restored when Get returns.
    ErrorCapture capture(Request);
    bool ok = false;
    {
        // While this count is nonzero, Stop and StopAndWait return at once instead of waiting on
        // this exchange.
        ++exchanging_;
        const ScopeExit exchanged([&] { --exchanging_; });
        const ScopeFail raised([&] {
            ReadStopped();
            Busy = false;
        });
        if (Request.VarList.IsTableKind()) {
            // Each step either reads a row or ends the walk; an inactive request ends it too.
            for (bool first = true;; first = false) {
                // A false return ends the walk; a step that is not ok adds no row but does not end
                // it.
                if (!Request.Get(ok, first))
                    break;
                if (ok && acceptRow()) {
                    DoRow();
                    ++RowCount;
                }
            }
        } else {
            Request.Get(ok, true);
            if (ok && acceptRow()) {
                DoRow();
                ++RowCount;
            }
        }
    }
    // An SNMPv1 agent ends a walk with noSuchName: not ok, but no error either.
    const bool succeeded = wasActive && Request.Active && !capture.captured;
    ReadStopped();
    DoAfterGet();
    Busy = false;
    // Without a status target nothing is shown here; a failed read has already reached the
    // request's own error function through the capture.
    if (statusTarget_) {
        if (succeeded)
            ShowStatus(nmSnmpText(0));
        else if (capture.captured)
            DoGetReport(capture.last);  // a failed read must not leave an old "Ok." standing
    }
    return succeeded;
}

void NmSNMPRequest2Controls::onGetReply(NmSNMPError& error) {
    if (error.Code != 0) {
        failGet(error);
        return;
    }
    // A reply has no caller to raise to: a failure ends the read and is reported.
    const ErrorReport endRead = [this](const std::string& text) {
        ReadStopped();
        Busy = false;
        LastOp = 0;
        reportException(text);
    };
    // Guarded runs the next step and sends anything it raises to endRead, which clears Busy and
    // reports the text.
    Guarded([&] { continueGet(error); }, endRead);
}

void NmSNMPRequest2Controls::continueGet(NmSNMPError& error) {
    // A scalar reply is its one row; a table reply carries a row unless it is the Finished one.
    // Three rows come as four replies, giving RowCount 3 if all are accepted.
    if (!Request.VarList.IsTableKind() || !error.Finished) {
        if (acceptRow()) {
            DoRow();
            ++RowCount;
        }
    }
    if (!Request.VarList.IsTableKind() || error.Finished) {
        finishGet();
        return;
    }
    // The walk goes on only while the request is active; Stop clears that between replies.
    if (Request.Active) {
        startNextRow();
        return;
    }
    ReadStopped();
    DoAfterGet();
    Busy = false;
    // The copy keeps the reply's code and flags; only the text says the request was stopped.
    NmSNMPError stopped = error;
    stopped.Text = nmSnmpText(kRequestInactive);
    if (statusTarget_) {
        LastOp = 0;
        // With a status target, the request's own error function gets first say, and the status
        // line is used only when there is none.
        if (Request.OnError)
            Request.OnError(&stopped);
        else
            ShowStatus(stopped.Text);
    }
    if (OnEndGet)
        OnEndGet(stopped);
}

void NmSNMPRequest2Controls::startNextRow() {
    bool ok = false;
    ErrorCapture capture(Request);
    Request.GetAsync(ok, replyHandler(&NmSNMPRequest2Controls::onGetReply), this, false);
    if (ok)
        return;
    // Nothing else would ever end this read.
    NmSNMPError error = capture.last;
    if (!capture.captured)
        error.Text = nmSnmpText(kRequestInactive);
    failGet(error);
}

void NmSNMPRequest2Controls::finishGet() {
    qCDebug(lcBinding, "get %s done, %d rows", Request.VarList.Name.c_str(), RowCount);
    ReadStopped();
    DoAfterGet();
    Busy = false;
    NmSNMPError done;
    done.Text = nmSnmpText(0);
    done.Finished = true;
    if (statusTarget_) {
        LastOp = 0;
        ShowStatus(done.Text);
    }
    if (OnEndGet)
        OnEndGet(done);
}

// Unlike finishGet, this path skips DoAfterGet. OnEndGet, when set, replaces the report.
void NmSNMPRequest2Controls::failGet(NmSNMPError& error) {
    qCDebug(lcBinding, "get %s failed after %d rows: %d", Request.VarList.Name.c_str(), RowCount,
            error.Code);
    ReadStopped();
    Busy = false;
    LastOp = 0;
    if (OnEndGet)
        OnEndGet(error);
    else
        DoGetReport(error);
}

void NmSNMPRequest2Controls::reportException(const std::string& text) {
    if (statusTarget_)
        ShowStatus(text);
    else
        ShowMessageText(text, true);
}

// ---- set ----

bool NmSNMPRequest2Controls::Set(bool refresh, bool collect, const std::string& selection,
                                 const std::vector<std::string>* values) {
    qCDebug(lcBinding, "set %s, %s", Request.VarList.Name.c_str(),
            Async ? "asynchronous" : "synchronous");
    LastOp = 1;
    // Read later by refreshAfterSet, including after an asynchronous reply.
    RefreshAfterSet = refresh;
    DoBeforeSet();
    if (collect)
        DoCollect();
    if (Async) {
        Busy = true;
        // No ReadStopped here: a write is not a read.
        if (!Request.Active) {
            Busy = false;
            return false;
        }
        bool ok = false;
        {
            const ScopeFail raised([&] { Busy = false; });
            Request.SetAsync(ok, replyHandler(&NmSNMPRequest2Controls::onSetReply), this, false,
                             selection, values);
        }
        if (!ok)
            Busy = false;
        return ok;
    }

    Busy = true;
    // A write on a request that was already inactive is not reported when it fails.
    const bool wasActive = Request.Active;
    bool ok = false;
    NmSNMPError error;
    {
        ++exchanging_;
        const ScopeExit exchanged([&] { --exchanging_; });
        const ScopeFail raised([&] { Busy = false; });
        Request.Set(ok, error, false, selection, values);
        DoAfterSet();
    }
    Busy = false;
    // Errors are reported only when the request was active at the start.
    if (ok) {
        if (statusTarget_)
            ShowStatus(nmSnmpText(0));
    } else if (wasActive) {
        DoSetReport(error);
    }
    // The table is read again whether or not the write succeeded.
    refreshAfterSet();
    return ok;
}

void NmSNMPRequest2Controls::onSetReply(NmSNMPError& error) {
    const ErrorReport endSet = [this](const std::string& text) {
        Busy = false;
        reportException(text);
    };
    Guarded([&] { finishSet(error); }, endSet);
}

void NmSNMPRequest2Controls::finishSet(NmSNMPError& error) {
    // A failed write skips DoAfterSet and the refresh.
    if (error.Code != 0) {
        Busy = false;
        LastOp = 1;
        if (OnEndSet)
            OnEndSet(error);
        else
            DoSetReport(error);
        return;
    }
    DoAfterSet();
    Busy = false;
    LastOp = 1;
    // A local copy of the flag stays readable even if the handler destroys this binding.
    const std::shared_ptr<bool> alive = alive_;
    if (OnEndSet)
        OnEndSet(error);
    else
        DoSetReport(error);
    if (*alive)  // the handler may have closed the window
        refreshAfterSet();
}

void NmSNMPRequest2Controls::refreshAfterSet() {
    // Only a table is read again, in the binding's current mode, and only when the last Set asked
    // for it.
    if (Request.VarList.IsTableKind() && RefreshAfterSet)
        Get();
}
