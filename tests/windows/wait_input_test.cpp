// Input during every kind of wait for a slow switch (corvane-sim answering 300 ms late): clicks
// and key presses are posted as real events while the wait runs. "Stop" and closing act before
// the agent's answer could have come; every other event reaches its widget after the wait, in
// the order it was posted, none lost.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bounded_wait.h"
#include "dedicated_window_test_kit.h"
#include "dedicated_windows.h"
#include "lldp_list_members.h"
#include "menu_catalogue.h"
#include "message_box.h"
#include "nm_snmp_request2_edits.h"
#include "pdu_log.h"
#include "sim_process.h"
#include "snmp_types.h"
#include "tmstp_port_state_form.h"
#include "tprotocol_vlan_group_form.h"
#include "tsnmp_counters.h"
#include "wait_input.h"

namespace {

constexpr int kDelayMs = 300;

const SharedBindings& noSharedBindings() {
    static const SharedBindings shared;
    return shared;
}

template <class W>
std::unique_ptr<TDedicatedForm> make(const char* windowClass) {
    auto w = std::make_unique<W>(corvane::test::ContextOf(windowClass, noSharedBindings()));
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    return w;
}

bool idle(const TDedicatedForm* w) {
    for (const auto& b : w->Bindings())
        if (b->Busy)
            return false;
    return !Waiting();
}

// Input events as their widgets get them, and whether a wait for the switch was running then.
// Installed on a widget, it sees only what the wait's input policy let through.
class Recorder : public QObject {
  public:
    struct Seen {
        QString what;
        bool duringWait;
    };
    std::vector<Seen> seen;

    static QString describe(const QObject* target, const QEvent* e) {
        const QString name = target->objectName();
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                return "press " + name;
            case QEvent::MouseButtonRelease:
                return "release " + name;
            case QEvent::KeyPress:
                return "key " + QString::number(static_cast<const QKeyEvent*>(e)->key()) + " " +
                       name;
            default:
                return {};
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QString what = describe(watched, event);
        if (!what.isEmpty())
            seen.push_back({what, Waiting()});
        return false;
    }
};

enum class When { AtOnce, AfterTheWait };

// Posts input as the window system would deliver it and records what was posted.
class Poster {
  public:
    explicit Poster(Recorder& recorder) : recorder_(recorder) {}

    void click(QWidget* w, When when = When::AfterTheWait) {
        watch(w);
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        const QPointF global = w->mapToGlobal(at);
        post(w,
             new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier),
             when);
        post(w,
             new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier),
             when);
    }
    void key(QWidget* w, int key, const QString& text = {}, When when = When::AfterTheWait) {
        watch(w);
        post(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text), when);
        QCoreApplication::postEvent(w,
                                    new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
    void type(QWidget* w, const QString& digits) {
        for (const QChar c : digits)
            key(w, Qt::Key_0 + (c.unicode() - '0'), QString(c));
    }
    void closeBox(QWidget* window) { QCoreApplication::postEvent(window, new QCloseEvent); }

    std::vector<QString> later;  // what must arrive after the wait, in order
    std::vector<QString> atOnce;

  private:
    void watch(QWidget* w) {
        if (!w->property("recorded").toBool()) {
            w->installEventFilter(&recorder_);
            w->setProperty("recorded", true);
        }
    }
    void post(QWidget* w, QEvent* e, When when) {
        (when == When::AtOnce ? atOnce : later).push_back(Recorder::describe(w, e));
        QCoreApplication::postEvent(w, e);
    }
    Recorder& recorder_;
};

class WaitInput;

struct Case {
    const char* name;
    const char* profile;
    std::function<std::unique_ptr<TDedicatedForm>()> open;
    // Before the wait: the first read waited for, fields filled. May be empty.
    std::function<void(TDedicatedForm*, WaitInput&)> prepare;
    // Starts the wait; a synchronous one returns only when it is over. May be empty (the window
    // starts it by itself).
    std::function<void(TDedicatedForm*)> start;
    // The wait the input is meant for is under way.
    std::function<bool(TDedicatedForm*)> during;
    std::function<void(TDedicatedForm*, Poster&)> input;
    // What the input posted "at once" brings about; empty when nothing must act at once.
    std::function<bool(TDedicatedForm*)> acted;
    // The window once the wait is over and the kept input delivered.
    std::function<void(TDedicatedForm*, WaitInput&)> after;
};

class WaitInput : public ::testing::Test {
  protected:
    void SetUp() override {
        SetMessageHandler([this](const MessageRequest& r) {
            shown << r.text;
            return true;
        });
    }
    void TearDown() override {
        SetMessageHandler({});
        NmSNMPRequest2Controls::StatusWatcher = {};
        ResetDefaultTarget();
    }

  public:
    void startAgent(const std::string& profile) {
        agent_.reset();
        log_ = folder_.filePath(QStringLiteral("pdus-%1.log").arg(++agents_)).toStdString();
        agent_ = std::make_unique<corvane::test::SimProcess>(
            profile,
            std::vector<std::string>{"--delay", std::to_string(kDelayMs), "--log-pdus", log_});
        ASSERT_TRUE(agent_->ready());
        ResetDefaultTarget();
        DefaultDevice = {"127.0.0.1", agent_->port()};
        DefaultSecurity.Version = 1;  // get-bulk: a read is a few answers, not one per row
    }
    std::vector<std::string> pdus(const std::string& type) const {
        std::vector<std::string> out;
        for (const std::string& line : corvane::test::readPduLog(log_))
            if (line.rfind(type + " ", 0) == 0)
                out.push_back(line);
        return out;
    }

    QStringList shown;  // message boxes, in order
    int reads = 0;      // "Get:" status lines while counted

  private:
    std::unique_ptr<corvane::test::SimProcess> agent_;
    std::string log_;
    QTemporaryDir folder_;
    static inline int agents_ = 0;
};

template <class W>
W* as(TDedicatedForm* w) {
    return static_cast<W*>(w);
}

bool firstReadDone(TDedicatedForm* w) {
    return QTest::qWaitFor([w] { return w->Opened() && idle(w); }, 20000);
}

void fillTemplate(TDedicatedForm* form, WaitInput&) {
    auto* w = as<TProtocolVLANGroupForm>(form);
    ASSERT_TRUE(QTest::qWaitFor(
        [w] { return idle(w) && w->StatusBar->currentMessage().startsWith("Get:"); }, 20000));
    w->TypeComboBox->setCurrentIndex(w->TypeComboBox->findText(QStringLiteral("ethernet")));
    w->ValueEdit->setText(QStringLiteral("88B5"));
    w->IDEdit->setText(QStringLiteral("7"));
}

bool gone(TDedicatedForm* w) {
    return !w->isVisible();
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"a synchronous read keeps typed text whole", "corvane-a",
         [] { return make<TProtocolVLANGroupForm>("TProtocolVLANGroupForm"); }, nullptr, nullptr,
         [](TDedicatedForm* w) {
             return Waiting() && as<TProtocolVLANGroupForm>(w)->Binding->Busy;
         },
         [](TDedicatedForm* w, Poster& p) {
             auto* f = as<TProtocolVLANGroupForm>(w);
             p.type(f->IDEdit, QStringLiteral("12"));
             p.key(f->IDEdit, Qt::Key_Return);
         },
         nullptr,
         [](TDedicatedForm* w, WaitInput&) {
             EXPECT_EQ(as<TProtocolVLANGroupForm>(w)->IDEdit->text(), "12");
         }},
        {"Escape closes the window during a synchronous read", "corvane-a",
         [] { return make<TProtocolVLANGroupForm>("TProtocolVLANGroupForm"); }, nullptr, nullptr,
         [](TDedicatedForm* w) {
             return Waiting() && as<TProtocolVLANGroupForm>(w)->Binding->Busy;
         },
         [](TDedicatedForm* w, Poster& p) { p.key(w, Qt::Key_Escape, {}, When::AtOnce); }, gone,
         nullptr},
        // The write and the read after it are one handler: text typed meanwhile lands in the
        // fields the handler emptied, not before.
        {"a synchronous write keeps typed text for after the read that follows it", "corvane-a",
         [] { return make<TProtocolVLANGroupForm>("TProtocolVLANGroupForm"); }, fillTemplate,
         [](TDedicatedForm* w) { as<TProtocolVLANGroupForm>(w)->BT_Add->click(); },
         [](TDedicatedForm*) { return Waiting(); },
         [](TDedicatedForm* w, Poster& p) {
             p.type(as<TProtocolVLANGroupForm>(w)->IDEdit, QStringLiteral("12"));
         },
         nullptr,
         [](TDedicatedForm* w, WaitInput& t) {
             auto* f = as<TProtocolVLANGroupForm>(w);
             EXPECT_EQ(f->IDEdit->text(), "12");
             EXPECT_EQ(t.pdus("set").size(), 1u);
             EXPECT_TRUE(t.shown.isEmpty()) << t.shown.join('|').toStdString();
         }},
        {"Close acts during a synchronous write", "corvane-a",
         [] { return make<TProtocolVLANGroupForm>("TProtocolVLANGroupForm"); }, fillTemplate,
         [](TDedicatedForm* w) { as<TProtocolVLANGroupForm>(w)->BT_Add->click(); },
         [](TDedicatedForm*) { return Waiting(); },
         [](TDedicatedForm* w, Poster& p) {
             p.click(as<TProtocolVLANGroupForm>(w)->BT_Close, When::AtOnce);
         },
         gone, nullptr},
        {"the close box closes the window during an asynchronous walk", "corvane-b",
         [] { return make<TLLDPPortConfigForm>("TLLDPPortConfigForm"); }, nullptr, nullptr,
         [](TDedicatedForm* w) { return as<TLLDPPortConfigForm>(w)->Binding->Busy; },
         [](TDedicatedForm* w, Poster& p) { p.closeBox(w); }, gone,
         [](TDedicatedForm* w, WaitInput&) {
             EXPECT_FALSE(as<TLLDPPortConfigForm>(w)->Binding->Busy);
         }},
        {"Close acts during an asynchronous walk", "corvane-b",
         [] { return make<TLLDPPortConfigForm>("TLLDPPortConfigForm"); }, nullptr, nullptr,
         [](TDedicatedForm* w) { return as<TLLDPPortConfigForm>(w)->Binding->Busy; },
         [](TDedicatedForm* w, Poster& p) {
             p.click(as<TLLDPPortConfigForm>(w)->BT_Close, When::AtOnce);
         },
         gone, nullptr},
        // The issue as users met it: Pause, "10" and Enter typed while a poll is on the wire.
        {"the counter monitor's poll keeps Pause, the typed interval and Enter", "corvane-b",
         [] { return make<TSNMP_Counters>("TSNMP_Counters"); },
         [](TDedicatedForm* w, WaitInput&) {
             ASSERT_TRUE(firstReadDone(w));
             as<TSNMP_Counters>(w)->CB_Interval->setEditText(QString());
         },
         nullptr,
         [](TDedicatedForm* w) { return Waiting() && as<TSNMP_Counters>(w)->Binding->Busy; },
         [](TDedicatedForm* w, Poster& p) {
             auto* f = as<TSNMP_Counters>(w);
             p.click(f->BT_Stop);
             p.type(f->CB_Interval->lineEdit(), QStringLiteral("10"));
             p.key(f->CB_Interval->lineEdit(), Qt::Key_Return);
         },
         nullptr,
         [](TDedicatedForm* w, WaitInput& t) {
             auto* f = as<TSNMP_Counters>(w);
             EXPECT_FALSE(f->Running());
             EXPECT_EQ(f->CB_Interval->currentText(), "10");
             EXPECT_EQ(f->Timer1->interval(), 10000);
             EXPECT_TRUE(t.shown.isEmpty()) << t.shown.join('|').toStdString();
         }},
        {"Close acts during the counter monitor's poll", "corvane-b",
         [] { return make<TSNMP_Counters>("TSNMP_Counters"); },
         [](TDedicatedForm* w, WaitInput&) { ASSERT_TRUE(firstReadDone(w)); }, nullptr,
         [](TDedicatedForm* w) { return Waiting() && as<TSNMP_Counters>(w)->Binding->Busy; },
         [](TDedicatedForm* w, Poster& p) {
             p.click(as<TSNMP_Counters>(w)->CloseButton, When::AtOnce);
         },
         gone, nullptr},
        // "Stop" ends the wait after "Set"; the "Refresh" clicked before it waits, and then
        // meets the read the set cycle started.
        {"Stop ends the LLDP set wait; Refresh waits for its end", "corvane-b",
         [] { return make<TLLDPConfigProtocolForm>("TLLDPConfigProtocolForm"); },
         [](TDedicatedForm* w, WaitInput&) {
             auto* f = as<TLLDPConfigProtocolForm>(w);
             ASSERT_TRUE(QTest::qWaitFor([f] { return f->Complete && idle(f); }, 20000));
             ASSERT_GT(f->ListView->topLevelItemCount(), 0);
             f->ListView->setCurrentItem(f->ListView->topLevelItem(0));
             auto* tx = qobject_cast<QComboBox*>(f->EditControls[2]);
             ASSERT_NE(tx, nullptr);
             tx->setCurrentIndex(tx->currentIndex() == 0 ? 1 : 0);
             ASSERT_TRUE(f->BT_Set->isEnabled());
         },
         [](TDedicatedForm* w) { as<TLLDPConfigProtocolForm>(w)->BT_Set->click(); },
         [](TDedicatedForm* w) { return Waiting() && !as<TLLDPConfigProtocolForm>(w)->Complete; },
         [](TDedicatedForm* w, Poster& p) {
             auto* f = as<TLLDPConfigProtocolForm>(w);
             p.click(f->BT_Refresh);
             p.click(f->BT_Stop, When::AtOnce);
         },
         // The set cycle reads again at once: the end of the wait is what shows the stop.
         [](TDedicatedForm*) { return !Waiting(); },
         [](TDedicatedForm* w, WaitInput& t) {
             // A stopped write is no error to box up; the status line tells of it.
             EXPECT_EQ(t.shown, QStringList{"Get data not complete."});
             EXPECT_FALSE(as<TLLDPConfigProtocolForm>(w)->Complete);
         }},
        {"the remote table's synchronous read keeps every Refresh", "corvane-b",
         [] { return make<TLLDPRemoteForm>("TLLDPRemoteForm"); },
         [](TDedicatedForm*, WaitInput& t) {
             NmSNMPRequest2Controls::StatusWatcher = [&t](const std::string& line) {
                 t.reads += line.rfind("Get:", 0) == 0;
             };
         },
         nullptr,
         [](TDedicatedForm* w) { return Waiting() && as<TLLDPRemoteForm>(w)->Binding->Busy; },
         [](TDedicatedForm* w, Poster& p) {
             p.click(as<TLLDPRemoteForm>(w)->BT_Refresh);
             p.click(as<TLLDPRemoteForm>(w)->BT_Refresh);
         },
         nullptr,
         [](TDedicatedForm* w, WaitInput& t) {
             EXPECT_TRUE(QTest::qWaitFor([&] { return t.reads >= 3 && idle(w); }, 20000));
             EXPECT_EQ(t.reads, 3);
         }},
        // The window refuses to close while it reads; "Stop" during its first, synchronous
        // read ends it, and no port read follows, so "Close" closes at once.
        {"Stop and Close end the MSTP port state window's synchronous read", "corvane-b",
         [] { return make<TMSTPPortStateForm>("TMSTPPortStateForm"); }, nullptr, nullptr,
         [](TDedicatedForm* w) {
             return Waiting() && as<TMSTPPortStateForm>(w)->VersionBinding->Busy;
         },
         [](TDedicatedForm* w, Poster& p) {
             p.click(as<TMSTPPortStateForm>(w)->BT_Stop, When::AtOnce);
             p.click(as<TMSTPPortStateForm>(w)->BT_Close, When::AtOnce);
         },
         gone,
         [](TDedicatedForm* w, WaitInput& t) {
             EXPECT_FALSE(as<TMSTPPortStateForm>(w)->PortBinding->Busy);
             EXPECT_TRUE(t.shown.isEmpty()) << t.shown.join('|').toStdString();
         }},
        {"Escape closes the remote table during its synchronous read", "corvane-b",
         [] { return make<TLLDPRemoteForm>("TLLDPRemoteForm"); }, nullptr, nullptr,
         [](TDedicatedForm* w) { return Waiting() && as<TLLDPRemoteForm>(w)->Binding->Busy; },
         [](TDedicatedForm* w, Poster& p) { p.key(w, Qt::Key_Escape, {}, When::AtOnce); }, gone,
         nullptr},
    };
    return all;
}

}  // namespace

TEST_F(WaitInput, StopAndClosingActAtOnceAndOtherInputComesAfterTheWait) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        shown.clear();
        reads = 0;
        startAgent(c.profile);
        std::unique_ptr<TDedicatedForm> w = c.open();
        if (c.prepare) {
            c.prepare(w.get(), *this);
            if (HasFatalFailure())
                return;
        }
        const DeferredInputCounts before = DeferredInput();
        Recorder recorder;
        Poster poster(recorder);
        // Looks for the wait and posts into it; a timer of the waiting machinery, so that it
        // runs inside synchronous exchanges too.
        bool posted = false;
        qint64 actedAfter = -1;
        QElapsedTimer sincePosted;
        QTimer look;
        MarkWaitMachinery(&look);
        look.setInterval(2);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (!posted) {
                if (!c.during(w.get()))
                    return;
                c.input(w.get(), poster);
                posted = true;
                sincePosted.start();
                return;
            }
            if (c.acted && actedAfter < 0 && c.acted(w.get()))
                actedAfter = sincePosted.elapsed();
        });
        look.start();
        QElapsedTimer started;
        started.start();
        if (c.start)
            c.start(w.get());
        EXPECT_TRUE(QTest::qWaitFor([&] { return posted; }, 20000)) << "no wait came";
        if (c.acted) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return actedAfter >= 0; }, 10000));
            // Before the agent's answer: it is delayed by kDelayMs from the request's sending.
            EXPECT_LT(actedAfter, kDelayMs) << "acted " << actedAfter << " ms after the event";
        }
        // Everything kept is delivered once no wait runs any more.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const DeferredInputCounts now = DeferredInput();
                return !Waiting() && now.kept - before.kept == (now.delivered - before.delivered) +
                                                                   (now.dropped - before.dropped);
            },
            20000));
        QTest::qWait(20);
        look.stop();
        const DeferredInputCounts now = DeferredInput();
        EXPECT_EQ(now.dropped, before.dropped) << "input lost";

        std::vector<QString> later, atOnce;
        for (const Recorder::Seen& s : recorder.seen) {
            const bool expectedLater =
                std::find(poster.later.begin(), poster.later.end(), s.what) != poster.later.end();
            if (expectedLater) {
                EXPECT_FALSE(s.duringWait) << s.what.toStdString() << " came during the wait";
                later.push_back(s.what);
            } else {
                atOnce.push_back(s.what);
            }
        }
        EXPECT_EQ(later, poster.later);
        for (const QString& what : poster.atOnce)
            EXPECT_NE(std::find(atOnce.begin(), atOnce.end(), what), atOnce.end())
                << what.toStdString() << " never arrived";
        if (c.after)
            c.after(w.get(), *this);
        NmSNMPRequest2Controls::StatusWatcher = {};
        w->close();
        // Any read still on the wire ends before the agent goes.
        (void)QTest::qWaitFor([&] { return idle(w.get()); }, 5000);
    }
}
