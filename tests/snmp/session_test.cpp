// The session layer against a real agent (snmpd on loopback).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "event_processor.h"
#include "global_session.h"
#include "messages.h"
#include "session.h"
#include "sim_process.h"
#include "snmpd_fixture.h"

namespace {

// Instances in the system group that the test agent answers; kMissing uses a sub-identifier the
// agent has no object for, so a Get on it must fail.
const Oid kSysDescr = {1, 3, 6, 1, 2, 1, 1, 1, 0};
const Oid kSysObjectId = {1, 3, 6, 1, 2, 1, 1, 2, 0};
const Oid kSysLocation = {1, 3, 6, 1, 2, 1, 1, 6, 0};
const Oid kMissing = {1, 3, 6, 1, 2, 1, 1, 99, 0};

class SessionTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite: the global session is set up in a temporary folder before the
    // agent starts, and a failed start is recorded rather than thrown, so each test fails in SetUp
    // with the reason.
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        InitGlobalSession(folder_->path().toStdString());
        agent_ = new SnmpdProcess;
        std::string error;
        started_ = agent_->start(error);
        startError_ = error;
    }
    // Undoes SetUpTestSuite: the global session's sessions are closed first, then the agent
    // process and the temporary folder are deleted.
    static void TearDownTestSuite() {
        GlobalSession->closeAll();
        delete agent_;
        delete folder_;
        folder_ = nullptr;
    }
    // Every test stops here with the agent's start-up error if snmpd could not be started, instead
    // of timing out against nothing.
    void SetUp() override { ASSERT_TRUE(started_) << startError_; }

    // Version 0 is what the cases label SNMPv1; both communities are set, so the same parameters
    // serve Get and Set.
    static NmSNMPSecurity v1() {
        NmSNMPSecurity s;
        s.Version = 0;
        s.ReadCommunity = kReadCommunity;
        s.WriteCommunity = kWriteCommunity;
        return s;
    }
    // The same communities as v1(), with Version 1, which the cases label SNMPv2c.
    static NmSNMPSecurity v2c() {
        NmSNMPSecurity s = v1();
        s.Version = 1;
        return s;
    }
    // The case list calls these parameters SNMPv3 authPriv; authPass can be replaced to make the
    // agent reject the request while user and privacy pass phrase stay right.
    static NmSNMPSecurity v3(const std::string& authPass = kV3AuthPass) {
        NmSNMPSecurity s;
        s.Version = 3;
        s.SecurityModel = 3;
        s.SecurityLevel = 3;
        s.SecurityName = kV3User;
        s.AuthProtocol = 5;  // SHA-256
        s.AuthPassword = authPass;
        s.PrivProtocol = 4;  // AES-128
        s.PrivPassword = kV3PrivPass;
        return s;
    }
    // A port of 0 means the agent's own port, so callers can point the same parameters at a silent
    // port. The timeout is in hundredths of a second: the default 100 is 1 s per try, with one
    // retry.
    static SnmpTarget target(const NmSNMPSecurity& sec, unsigned short port = 0, int timeout = 100,
                             int retries = 1) {
        NmSNMPDevice d{"127.0.0.1", port ? port : agent_->port()};
        return prepareTarget(d, sec, timeout, retries);
    }
    // preparePdu fills the header from the security parameters and an empty scope; the var-binds
    // are set afterwards, replacing whatever it left there.
    static SnmpPdu pdu(const NmSNMPSecurity& sec, std::vector<VarBind> vbs) {
        SnmpPdu p;
        preparePdu(p, sec, NmSNMPScope{});
        p.vbs = std::move(vbs);
        return p;
    }
    // A synchronous Get of one OID with a null value; the status is returned and the answer is
    // left in r.
    static int get(const NmSNMPSecurity& sec, const Oid& oid, SnmpResponse& r,
                   unsigned short port = 0) {
        return GlobalSession->syncRequest(PduType::Get, target(sec, port),
                                          pdu(sec, {{oid, SnmpValue::null()}}), r);
    }

    // Inline statics shared by all tests in the suite; the two pointers are owned here and freed
    // only in TearDownTestSuite.
    static inline QTemporaryDir* folder_ = nullptr;
    static inline SnmpdProcess* agent_ = nullptr;
    static inline bool started_ = false;
    static inline std::string startError_;
};

}  // namespace

// One Get of sysObjectID per protocol version; the answer must be an object identifier equal to
// the one the fixture configures snmpd with.
TEST_F(SessionTest, GetWorksInEachVersion) {
    struct Case {
        const char* name;
        NmSNMPSecurity sec;
    } cases[] = {{"SNMPv1", v1()}, {"SNMPv2c", v2c()}, {"SNMPv3 authPriv", v3()}};
    for (const Case& c : cases) {
        SnmpResponse r;
        EXPECT_EQ(get(c.sec, kSysObjectId, r), 0) << c.name;
        ASSERT_EQ(r.vbs.size(), 1u) << c.name;
        EXPECT_EQ(r.vbs[0].oid, kSysObjectId);
        EXPECT_EQ(r.vbs[0].value.type, SnmpType::ObjectId);
        EXPECT_EQ(oidToString(r.vbs[0].value.oid), kSnmpdObjectId) << c.name;
    }
}

// With SNMPv1 a missing object is an error-status with errorIndex 1 pointing at the only var-bind;
// with SNMPv2c the status is 0 and the var-bind carries an exception value instead.
TEST_F(SessionTest, AgentErrorsComeBackAsStatus) {
    SnmpResponse r;
    EXPECT_EQ(get(v1(), kMissing, r), 2);  // noSuchName
    EXPECT_EQ(r.errorIndex, 1);

    EXPECT_EQ(get(v2c(), kMissing, r), 0);
    ASSERT_EQ(r.vbs.size(), 1u);
    EXPECT_TRUE(r.vbs[0].value.isException());

    // A set with the read community is refused; with SNMPv2c that is an error-status.
    NmSNMPSecurity readOnly = v2c();
    // Using the read community as the write community makes the agent refuse the Set, so only a
    // positive error-status is expected, not a time-out.
    readOnly.WriteCommunity = kReadCommunity;
    SnmpResponse s;
    const int st = GlobalSession->syncRequest(
        PduType::Set, target(readOnly),
        pdu(readOnly, {{kSysLocation, SnmpValue::fromOctets("nowhere")}}), s);
    EXPECT_GT(st, 0);
}

// With timeout 100 and one retry, a time-out would take about 2 s; finishing under 1.5 s shows the
// failure came from the agent's reply.
TEST_F(SessionTest, WrongPassPhraseIsAnAuthenticationStatusNotATimeout) {
    SnmpResponse r;
    QElapsedTimer t;
    t.start();
    const int status = get(v3("not-the-pass-phrase"), kSysDescr, r);
    EXPECT_EQ(status, 1408);
    EXPECT_LT(t.elapsed(), 1500);
    int code = 0;
    std::string text;
    TranslateStatus(status, code, text);
    EXPECT_EQ(text, "(SNMPv3USM) Authentication failure!");

    // The right pass phrase still works afterwards: parameters make their own session.
    EXPECT_EQ(get(v3(), kSysDescr, r), 0);
    // A user the agent does not know gives a status of its own, distinct from the wrong pass
    // phrase.
    NmSNMPSecurity unknown = v3();
    unknown.SecurityName = "nobody";
    EXPECT_EQ(get(unknown, kSysDescr, r), 1404);
}

// Timeout 30 is 0.3 s per try and one retry makes two tries, about 0.6 s in all; the lower bound
// of 550 ms leaves 50 ms of slack, the upper bound catches extra tries.
TEST_F(SessionTest, SilentPortTimesOutWithinTimeoutTimesTries) {
    const unsigned short silent = freeUdpPort();
    struct Case {
        const char* name;
        NmSNMPSecurity sec;
    } cases[] = {{"SNMPv1", v1()}, {"SNMPv3", v3()}};
    for (const Case& c : cases) {
        SnmpResponse r;
        QElapsedTimer t;
        t.start();
        const int status = GlobalSession->syncRequest(
            PduType::Get, target(c.sec, silent, /*timeout=*/30, /*retries=*/1),
            pdu(c.sec, {{kSysDescr, SnmpValue::null()}}), r);
        EXPECT_EQ(status, -5) << c.name;
        EXPECT_GE(t.elapsed(), 550) << c.name;
        EXPECT_LT(t.elapsed(), 1200) << c.name;
    }
}

// The text includes the process ID modulo 100, so a location left by an earlier run with another
// ID does not make the read-back pass by itself.
TEST_F(SessionTest, SetWithWriteCommunityReadsBack) {
    const std::string text = "rack 7, row " + std::to_string(::getpid() % 100);
    SnmpResponse s;
    EXPECT_EQ(
        GlobalSession->syncRequest(PduType::Set, target(v1()),
                                   pdu(v1(), {{kSysLocation, SnmpValue::fromOctets(text)}}), s),
        0);
    SnmpResponse r;
    ASSERT_EQ(get(v2c(), kSysLocation, r), 0);
    ASSERT_EQ(r.vbs.size(), 1u);
    EXPECT_EQ(r.vbs[0].value.octets, text);
}

// GetNext on the system group's prefix returns the first instance after it, sysDescr.0, an octet
// string.
TEST_F(SessionTest, GetNextWalksInOrder) {
    SnmpResponse r;
    ASSERT_EQ(GlobalSession->syncRequest(PduType::GetNext, target(v2c()),
                                         pdu(v2c(), {{{1, 3, 6, 1, 2, 1, 1}, {}}}), r),
              0);
    ASSERT_EQ(r.vbs.size(), 1u);
    EXPECT_EQ(r.vbs[0].oid, kSysDescr);
    EXPECT_EQ(r.vbs[0].value.type, SnmpType::OctetString);
}

// Each asyncRequest returns 0 once sent; the callback runs only when qWaitFor spins the event loop
// and the pump delivers the answer, and outstanding() counts the request until then.
TEST_F(SessionTest, AsyncGetCompletesThroughTheEventPump) {
    for (const NmSNMPSecurity& sec : {v2c(), v3()}) {
        bool done = false;
        SnmpResponse got;
        const int st = GlobalSession->asyncRequest(
            PduType::Get, target(sec), pdu(sec, {{kSysObjectId, {}}}), [&](const SnmpResponse& r) {
                got = r;
                done = true;
            });
        ASSERT_EQ(st, 0);
        EXPECT_FALSE(done);  // never inside the send
        EXPECT_EQ(GlobalSession->outstanding(), 1);
        (void)QTest::qWaitFor([&] { return done; }, 3000);
        ASSERT_TRUE(done);
        EXPECT_EQ(got.status, 0);
        ASSERT_EQ(got.vbs.size(), 1u);
        EXPECT_EQ(oidToString(got.vbs[0].value.oid), kSnmpdObjectId);
        EXPECT_EQ(got.agent.Port, agent_->port());
        EXPECT_EQ(GlobalSession->outstanding(), 0);
    }
}

// Timeout 20 with no retries is a single 0.2 s try; both requests go to a silent port, and only
// the one without an owner may report back.
TEST_F(SessionTest, AsyncTimeoutAndForgottenOwner) {
    const unsigned short silent = freeUdpPort();
    int calls = 0;
    int status = 0;
    const int owner = 0;
    ASSERT_EQ(GlobalSession->asyncRequest(PduType::Get, target(v2c(), silent, 20, 0),
                                          pdu(v2c(), {{kSysDescr, {}}}),
                                          [&](const SnmpResponse& r) {
                                              ++calls;
                                              status = r.status;
                                          }),
              0);
    // A second request whose owner goes away: its callback must never run.
    bool forgottenRan = false;
    ASSERT_EQ(GlobalSession->asyncRequest(
                  PduType::Get, target(v2c(), silent, 20, 0), pdu(v2c(), {{kSysDescr, {}}}),
                  [&](const SnmpResponse&) { forgottenRan = true; }, &owner),
              0);
    // The owner's address serves only as a key: forgetting it drops the second request's callback,
    // while its request still times out.
    GlobalSession->forgetOwner(&owner);
    (void)QTest::qWaitFor([&] { return calls > 0; }, 3000);
    (void)QTest::qWaitFor([] { return GlobalSession->outstanding() == 0; }, 2000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, -5);
    EXPECT_FALSE(forgottenRan);
}

// The pump sleeps while nothing is outstanding; a request arms its timer for the library's own
// next time-out, so the retry and the time-out come when they are due, and then it sleeps again.
// A retransmission is not the request's end.
TEST_F(SessionTest, EventPumpWakesOnlyForOutstandingRequests) {
    // Earlier tests may still have requests in flight, so the test first waits for none to be
    // left, then gives the pump 10 ms to disarm its timer.
    ASSERT_NE(EventProcessor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return GlobalSession->outstanding() == 0; }, 5000));
    QTest::qWait(10);
    EXPECT_FALSE(EventProcessor->isTimerArmed());

    // A port that takes the datagrams and never answers.
    const int sink = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sink, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    ASSERT_EQ(::bind(sink, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(::getsockname(sink, reinterpret_cast<sockaddr*>(&at), &length), 0);
    const unsigned short silent = ntohs(at.sin_port);
    bool done = false;
    int status = 0;
    qint64 after = 0;
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(GlobalSession->asyncRequest(PduType::Get, target(v2c(), silent, 20, 1),
                                          pdu(v2c(), {{kSysDescr, {}}}),
                                          [&](const SnmpResponse& r) {
                                              done = true;
                                              status = r.status;
                                              after = t.elapsed();
                                          }),
              0);
    // Sending the request alone must arm the timer, before any event is processed.
    EXPECT_TRUE(EventProcessor->isTimerArmed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 3000));
    EXPECT_EQ(status, -5);
    // 0.2 s, then once more after the retry.
    EXPECT_GE(after, 400);
    EXPECT_LT(after, 1500);
    // Once the only request has timed out, nothing is outstanding, and the timer must be disarmed
    // again.
    EXPECT_FALSE(EventProcessor->isTimerArmed());
    ::close(sink);
}

// The session layer's trace names each request and answer, and never a community, a pass
// phrase or the octets of a string.
TEST_F(SessionTest, TraceShowsRequestsWithoutSecrets) {
    // Static because the handler lambda captures nothing, so that it converts to the plain
    // function pointer qInstallMessageHandler takes, and can still reach the list.
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules("corvane.snmp.debug=true");
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& text) {
            // Only messages from the session layer's category are kept; the rest of the output is
            // dropped while the handler is installed.
            if (QLatin1String(c.category) == QLatin1String("corvane.snmp"))
                lines << text;
        });
    SnmpResponse r;
    std::string description;
    // For each version, one synchronous Get of sysDescr and one asynchronous Get of sysLocation,
    // so both paths write their trace.
    for (const NmSNMPSecurity& sec : {v2c(), v3()}) {
        EXPECT_EQ(get(sec, kSysDescr, r), 0);
        // The agent's sysDescr text is kept, to check later that the octets of a reply never reach
        // the trace.
        if (!r.vbs.empty())
            description = r.vbs[0].value.octets;
        bool done = false;
        ASSERT_EQ(
            GlobalSession->asyncRequest(PduType::Get, target(sec), pdu(sec, {{kSysLocation, {}}}),
                                        [&](const SnmpResponse&) { done = true; }),
            0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 3000));
    }
    // The previous handler and the debug filter are restored before the checks, so later tests log
    // as before.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules("corvane.snmp.debug=false");
    const QString all = lines.join('\n');
    EXPECT_TRUE(all.contains("get to 127.0.0.1:")) << all.toStdString();
    EXPECT_TRUE(all.contains("1.3.6.1.2.1.1.1.0 = ")) << all.toStdString();
    EXPECT_TRUE(all.contains("1.3.6.1.2.1.1.6.0")) << all.toStdString();
    for (const char* secret : {kReadCommunity, kWriteCommunity, kV3AuthPass, kV3PrivPass})
        EXPECT_FALSE(all.contains(QString::fromUtf8(secret))) << secret;
    ASSERT_FALSE(description.empty());
    EXPECT_FALSE(all.contains(QString::fromStdString(description))) << "the octets of sysDescr";
}

// A name under .invalid never resolves, so prepareTarget throws before any request is sent.
TEST_F(SessionTest, UnresolvableHostAndBadParameters) {
    NmSNMPDevice d{"no-such-host.invalid", 161};
    try {
        prepareTarget(d, v1(), 100, 1);
        FAIL() << "no error raised";
    } catch (const NmSNMPException& e) {
        EXPECT_EQ(e.code(), -509);
        EXPECT_EQ(e.text(), "Invalid IP Address or DNS name!");
    }
    SnmpResponse r;
    // The rest go to the working agent with one parameter changed each, so each status comes from
    // that parameter alone.
    NmSNMPSecurity model = v3();
    model.SecurityModel = 1;
    EXPECT_EQ(get(model, kSysDescr, r), -1402);
    NmSNMPSecurity des3 = v3();
    des3.PrivProtocol = 3;
    EXPECT_EQ(get(des3, kSysDescr, r), 1413);
    NmSNMPSecurity badAuth = v3();
    badAuth.AuthProtocol = 9;
    EXPECT_EQ(get(badAuth, kSysDescr, r), 1412);
}

// A wrong pass phrase, an unknown user: the same cause gives the same status and text whether
// the request waited for its answer or came back through the event pump.
TEST(SessionAgainstSimulator, SecurityFailuresReadTheSameSynchronouslyAndAsynchronously) {
    // A folder and global session of its own, and a simulator in place of snmpd, independent of
    // SessionTest's suite.
    QTemporaryDir folder;
    InitGlobalSession(folder.path().toStdString());
    corvane::test::SimProcess sim("corvane-a");
    ASSERT_TRUE(sim.ready());
    auto v3 = [](const std::string& user, const std::string& authPass) {
        NmSNMPSecurity s;
        s.Version = 3;
        s.SecurityModel = 3;
        s.SecurityLevel = 3;
        s.SecurityName = user;
        s.AuthProtocol = 5;  // SHA-256
        s.AuthPassword = authPass;
        s.PrivProtocol = 4;  // AES-128
        s.PrivPassword = "corvane-priv";
        return s;
    };
    struct Case {
        const char* what;
        NmSNMPSecurity sec;
        const char* text;
    } cases[] = {
        {"wrong pass phrase", v3("corvane", "not-the-pass-phrase"),
         "(SNMPv3USM) Authentication failure!"},
        {"unknown user", v3("nobody", "corvane-auth"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same target and PDU serve both requests, so only the way the answer is waited for
        // differs.
        const SnmpTarget t = prepareTarget(NmSNMPDevice{"127.0.0.1", sim.port()}, c.sec, 100, 1);
        SnmpPdu p;
        preparePdu(p, c.sec, NmSNMPScope{});
        p.vbs = {{kSysDescr, SnmpValue::null()}};
        bool done = false;
        SnmpResponse asyncAnswer;
        ASSERT_EQ(GlobalSession->asyncRequest(PduType::Get, t, p,
                                              [&](const SnmpResponse& r) {
                                                  asyncAnswer = r;
                                                  done = true;
                                              }),
                  0);
        (void)QTest::qWaitFor([&] { return done; }, 5000);
        ASSERT_TRUE(done);
        // Then the same synchronously, on sessions of its own.
        SnmpResponse syncAnswer;
        // Sent after the asynchronous answer has arrived; it must be a real failure, neither
        // success nor a time-out, with the same status.
        const int syncStatus = GlobalSession->syncRequest(PduType::Get, t, p, syncAnswer);
        EXPECT_NE(syncStatus, 0);
        EXPECT_NE(syncStatus, ssTimeout);
        EXPECT_EQ(asyncAnswer.status, syncStatus);

        int syncCode = 0, asyncCode = 0;
        std::string syncText, asyncText;
        TranslateStatus(syncStatus, syncCode, syncText);
        TranslateStatus(asyncAnswer.status, asyncCode, asyncText);
        EXPECT_EQ(asyncText, syncText);
        // The unknown-user case has no fixed text; only the agreement between the two paths is
        // checked.
        if (c.text) {
            EXPECT_EQ(asyncText, c.text);
        }
        // Closes the sessions the case opened, so the next case does not start from them.
        GlobalSession->closeAll();
    }
    GlobalSession->closeAll();
}
