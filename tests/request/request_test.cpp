// The request engine against corvane-sim: what goes on the wire (from the agent's PDU log) and
// what comes back into the variable list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "global_session.h"
#include "hostile_agent_process.h"
#include "messages.h"
#include "nm_snmp_request.h"
#include "pdu_log.h"
#include "sim_process.h"
#include "snmpd_fixture.h"

namespace fs = std::filesystem;
using corvane::test::SimProcess;

namespace {

// A small switch: a system group, a sparse table (below), and one table (index, name, value,
// status) whose value column has rows 1 and 2 only. That table is the last object, so the
// agent's view ends there.
//
// The sparse table, rows 1 to 8 (- no instance):
//   Index  1  -  3  4  5  6  7  8   a hole in the first column
//   Name   a  b  c  d  e  -  -  -   ends after row 5
//   Middle m  m  -  m  -  -  m  -   holes in a middle column
//   Count  - 20 30  -  -  -  -  -   starts late and ends after row 3
//   Last   x  x  x  x  -  x  -  -   holes in the last column
// Row 8 has only its index column.
const char* kProfile =
    "1.3.6.1.2.1.1.1.0|4|Test switch\n"
    "1.3.6.1.2.1.1.8.0|67|12345\n"
    "1.3.6.1.2.1.1.4.0|4|ops\n"
    "1.3.6.1.2.1.1.5.0|4|sw1\n"
    "1.3.6.1.2.1.1.6.0|4|lab\n"
    "1.3.6.1.4.1.32473.99.1.1.1.1|2|1\n"
    "1.3.6.1.4.1.32473.99.1.1.1.3|2|3\n"
    "1.3.6.1.4.1.32473.99.1.1.1.4|2|4\n"
    "1.3.6.1.4.1.32473.99.1.1.1.5|2|5\n"
    "1.3.6.1.4.1.32473.99.1.1.1.6|2|6\n"
    "1.3.6.1.4.1.32473.99.1.1.1.7|2|7\n"
    "1.3.6.1.4.1.32473.99.1.1.1.8|2|8\n"
    "1.3.6.1.4.1.32473.99.1.1.2.1|4|a\n"
    "1.3.6.1.4.1.32473.99.1.1.2.2|4|b\n"
    "1.3.6.1.4.1.32473.99.1.1.2.3|4|c\n"
    "1.3.6.1.4.1.32473.99.1.1.2.4|4|d\n"
    "1.3.6.1.4.1.32473.99.1.1.2.5|4|e\n"
    "1.3.6.1.4.1.32473.99.1.1.3.1|4|m1\n"
    "1.3.6.1.4.1.32473.99.1.1.3.2|4|m2\n"
    "1.3.6.1.4.1.32473.99.1.1.3.4|4|m4\n"
    "1.3.6.1.4.1.32473.99.1.1.3.7|4|m7\n"
    "1.3.6.1.4.1.32473.99.1.1.4.2|2|20\n"
    "1.3.6.1.4.1.32473.99.1.1.4.3|2|30\n"
    "1.3.6.1.4.1.32473.99.1.1.5.1|4|x1\n"
    "1.3.6.1.4.1.32473.99.1.1.5.2|4|x2\n"
    "1.3.6.1.4.1.32473.99.1.1.5.3|4|x3\n"
    "1.3.6.1.4.1.32473.99.1.1.5.4|4|x4\n"
    "1.3.6.1.4.1.32473.99.1.1.5.6|4|x6\n"
    "1.3.6.1.4.1.32473.99.2.1.1.1|2|1\n"
    "1.3.6.1.4.1.32473.99.2.1.1.2|2|2\n"
    "1.3.6.1.4.1.32473.99.2.1.1.3|2|3\n"
    "1.3.6.1.4.1.32473.99.2.1.2.1|4|one\n"
    "1.3.6.1.4.1.32473.99.2.1.2.2|4|two\n"
    "1.3.6.1.4.1.32473.99.2.1.2.3|4|three\n"
    "1.3.6.1.4.1.32473.99.2.1.3.1|2|10\n"
    "1.3.6.1.4.1.32473.99.2.1.3.2|2|20\n"
    "1.3.6.1.4.1.32473.99.2.1.4.1|2|1\n"
    "1.3.6.1.4.1.32473.99.2.1.4.2|2|1\n"
    "1.3.6.1.4.1.32473.99.2.1.4.3|2|1\n";
// Rules for the agent: each line names an OID prefix and makes it read-write with the same type
// tag as the profile's second field, or marks the status column as rowstatus; the set tests below
// write through these.
const char* kRules =
    "1.3.6.1.2.1.1.4 rw type=4\n"
    "1.3.6.1.2.1.1.5 rw type=4\n"
    "1.3.6.1.2.1.1.6 rw type=4\n"
    "1.3.6.1.4.1.32473.99.2.1.2 rw type=4\n"
    "1.3.6.1.4.1.32473.99.2.1.3 rw type=2\n"
    "1.3.6.1.4.1.32473.99.2.1.4 rowstatus\n";

// Words shown for the status column's numbers, ended by the {0, nullptr} entry: a read of 1 shows
// "active", and a set of "createAndGo" or "destroy" goes out as 4 or 6, as the PDU log checks
// below expect.
const OptionEntry kRowStatusWords[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                       {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                       {0, nullptr}};
const NmOptionList kRowStatus(kRowStatusWords);

// sysContact has vfWrite without vfRead, so a scalar read leaves it out: the one get asks for
// .1.0, .8.0 and .5.0, and that item keeps an empty value.
const SNMPVarDescriptor kSystem[] = {
    {"1.3.6.1.2.1.1.1", "sysDescr", synDisplayString, vfRead},
    {"1.3.6.1.2.1.1.8", "sysORLastChange", synTimeTicks, vfRead},
    {"1.3.6.1.2.1.1.4", "sysContact", synDisplayString, vfWrite},  // write-only
    {"1.3.6.1.2.1.1.5", "sysName", synDisplayString, vfRead | vfWrite},
    {nullptr}};
// Three read-write scalars for the set tests; the selection "2,0" below picks sysLocation and
// sysContact by these positions.
const SNMPVarDescriptor kWritable[] = {
    {"1.3.6.1.2.1.1.4", "sysContact", synDisplayString, vfRead | vfWrite},
    {"1.3.6.1.2.1.1.5", "sysName", synDisplayString, vfRead | vfWrite},
    {"1.3.6.1.2.1.1.6", "sysLocation", synDisplayString, vfRead | vfWrite},
    {nullptr}};
// The index column has vfRead too, so a walk reads it as a column; the status column turns numbers
// into kRowStatus words.
const SNMPVarDescriptor kTable[] = {
    {"1.3.6.1.4.1.32473.99.2.1.1", "Index", synInteger, vfIndex | vfRead},
    {"1.3.6.1.4.1.32473.99.2.1.2", "Name", synDisplayString, vfRead | vfWrite},
    {"1.3.6.1.4.1.32473.99.2.1.3", "Value", synInteger, vfRead | vfWrite},
    {"1.3.6.1.4.1.32473.99.2.1.4", "Status", synInteger, vfRead | vfWrite, &kRowStatus},
    {nullptr}};
// The last column: a walk of it runs into the end of the agent's view.
const SNMPVarDescriptor kLastColumn[] = {
    {"1.3.6.1.4.1.32473.99.2.1.1", "Index", synInteger, vfIndex},
    {"1.3.6.1.4.1.32473.99.2.1.4", "Status", synInteger, vfRead, &kRowStatus},
    {nullptr}};
// The sparse table's five columns, all readable, so each row shows five cells in kSparseRows.
const SNMPVarDescriptor kSparse[] = {
    {"1.3.6.1.4.1.32473.99.1.1.1", "Index", synInteger, vfIndex | vfRead},
    {"1.3.6.1.4.1.32473.99.1.1.2", "Name", synDisplayString, vfRead},
    {"1.3.6.1.4.1.32473.99.1.1.3", "Middle", synDisplayString, vfRead},
    {"1.3.6.1.4.1.32473.99.1.1.4", "Count", synInteger, vfRead},
    {"1.3.6.1.4.1.32473.99.1.1.5", "Last", synDisplayString, vfRead},
    {nullptr}};
// The rows every walk kind must give, as rowText prints them; "-" stands where a column has no
// instance for that row's index, as in row 6, which has only its index and Last cell.
const std::vector<std::string> kSparseRows = {
    "1|a|m1|-|x1", "2|b|m2|20|x2", "3|c|-|30|x3", "4|d|m4|-|x4",
    "5|e|-|-|-",   "6|-|-|-|x6",   "7|-|m7|-|-",  "8|-|-|-|-",
};
// Two columns of the last table: three rows, and the name column ends where the value column
// starts.
const SNMPVarDescriptor kTwoColumns[] = {
    {"1.3.6.1.4.1.32473.99.2.1.1", "Index", synInteger, vfIndex | vfRead},
    {"1.3.6.1.4.1.32473.99.2.1.2", "Name", synDisplayString, vfRead},
    {nullptr}};

// Each test gets a fresh agent from SetUp; the profile and rules are written once for the suite
// into a temporary folder that lives until the suite ends.
class RequestTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        dir_ = folder_->path().toStdString();
        std::ofstream(dir_ / "switch.snmprec") << kProfile;
        std::ofstream(dir_ / "switch.rules") << kRules;
        InitGlobalSession(dir_.string());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    void startAgent(std::vector<std::string> extra = {}) {
        // The suite-wide counter gives each agent its own log, so pdus() sees only what the
        // current agent received, even when a test restarts the agent.
        log_ = dir_ / ("pdus-" + std::to_string(++agents_) + ".log");
        // Test-specific switches come first, then the rules file and the PDU log every agent gets.
        extra.insert(extra.end(),
                     {"--rules", (dir_ / "switch.rules").string(), "--log-pdus", log_.string()});
        agent_ = std::make_unique<SimProcess>((dir_ / "switch.snmprec").string(), extra);
        ASSERT_TRUE(agent_->ready());
    }
    void SetUp() override { startAgent(); }

    // A request aimed at the agent, SNMPv2c unless told otherwise.
    std::unique_ptr<NmSNMPRequest> request(const SNMPVarDescriptor* table, std::uint8_t kind,
                                           int indexCount = 0, int version = 1) {
        auto r = std::make_unique<NmSNMPRequest>();
        // Version 0 is SNMPv1 and 1 is SNMPv2c; the cases that run SNMPv3 pass 1 here and switch
        // through useV3 afterwards.
        r->Device = {"127.0.0.1", agent_->port()};
        r->Security.Version = static_cast<std::uint8_t>(version);
        r->Security.ReadCommunity = kReadCommunity;
        r->Security.WriteCommunity = kWriteCommunity;
        r->VarList = NmSNMPVarList(table, kind, indexCount);
        // Default error hook: each error record's code lands in errors_, which the time-out and
        // mismatch tests compare.
        r->OnError = [this](NmSNMPError* e) { errors_.push_back(e->Code); };
        return r;
    }
    // The PDUs the agent received, one line each: "TYPE REQID OID[=TAG:VALUE] ...".
    std::vector<std::string> pdus() const { return corvane::test::readPduLog(log_.string()); }
    // How many of them start with a type word ("getbulk", "getnext").
    int sentOf(const std::string& type) const {
        int n = 0;
        // Matching the type word with its following space keeps "get" from counting "getnext" or
        // "getbulk" lines.
        for (const std::string& line : pdus())
            n += line.rfind(type + " ", 0) == 0;
        return n;
    }
    void useV3(NmSNMPRequest& r) const {
        // Moves the request to SNMPv3 with a fixed user and two pass phrases; the v3 cases expect
        // the agent to accept them, and the pass phrase test overrides single fields after this
        // call.
        r.Security.Version = 3;
        r.Security.SecurityModel = 3;
        r.Security.SecurityLevel = 3;
        r.Security.SecurityName = "corvane";
        r.Security.AuthProtocol = 5;
        r.Security.AuthPassword = "corvane-auth";
        r.Security.PrivProtocol = 4;
        r.Security.PrivPassword = "corvane-priv";
    }

    // A row as "cell|cell|...", "-" for a value that was not obtained.
    static std::string rowText(const NmSNMPVarList& list) {
        std::string line;
        // "(NOTDONE)" marks a cell the walk did not obtain for this row; it prints as "-", so row
        // 3 of the sparse table reads "3|c|-|30|x3".
        for (int i = 0; i < list.Count(); ++i) {
            const std::string& v = list.Item(i).Value;
            line += (i ? "|" : "") + (v == "(NOTDONE)" ? std::string("-") : v);
        }
        return line;
    }
    struct Walked {
        std::vector<std::string> rows;
        bool ok = true;
        int code = 0;          // of the end (asynchronous) or of the last error record
        std::string text;      // the same
        bool finished = true;  // the walk ended by itself within the bounds
    };
    // Walks the whole table, synchronously or through the handler, within bounds.
    Walked walk(NmSNMPRequest& r, bool async) {
        // A walk is cut after 200 rows and marked unfinished, so a walk that never ends fails its
        // test instead of hanging it.
        Walked w;
        if (!async) {
            // Synchronous mode replaces the error hook to keep the last record's text as well;
            // clearing errors_ first makes the code belong to this walk only.
            errors_.clear();
            std::string lastText;
            r.OnError = [&](NmSNMPError* e) {
                errors_.push_back(e->Code);
                lastText = e->Text;
            };
            // Get with true starts the walk and with false reads the next row; each true return
            // leaves one row in the list.
            for (bool more = r.Get(w.ok, true); more; more = r.Get(w.ok, false)) {
                w.rows.push_back(rowText(r.VarList));
                if (w.rows.size() > 200) {
                    w.finished = false;
                    break;
                }
            }
            w.code = errors_.empty() ? 0 : errors_.back();
            w.text = lastText;
            return w;
        }
        bool done = false;
        // In a handler walk each row arrives in its own call, and that call asks for the next row
        // with GetAsync in continue mode; a call marked Finished carries the end's code and text
        // instead of a row.
        NmSNMPRequest::Handler handler = [&](NmSNMPError& e, NmSNMPVarList& list) {
            if (e.Finished) {
                done = true;
                w.code = e.Code;
                w.text = e.Text;
                return;
            }
            w.rows.push_back(rowText(list));
            bool sent = false;
            if (w.rows.size() <= 200)
                r.GetAsync(sent, handler, this, false);
            // sent stays false when no request went out, past the 200-row cut or because the walk
            // had nothing more to ask, so the wait ends here.
            if (!sent)
                done = true;
        };
        // The first call starts the walk; if nothing was sent, no handler call will come.
        r.GetAsync(w.ok, handler, this, true);
        if (!w.ok)
            return w;
        (void)QTest::qWaitFor([&] { return done; }, 10000);
        // A walk still running after 10 seconds, or past 200 rows, counts as unfinished.
        w.finished = done && w.rows.size() <= 200;
        (void)QTest::qWaitFor([&] { return r.PendingReplies == 0; }, 3000);
        return w;
    }

    static inline QTemporaryDir* folder_ = nullptr;
    static inline fs::path dir_;
    // Counts agents over the whole suite, naming each PDU log.
    static inline int agents_ = 0;
    fs::path log_;
    std::unique_ptr<SimProcess> agent_;
    // Codes from the default error hook, in the order the records came.
    std::vector<int> errors_;
};

}  // namespace

TEST_F(RequestTest, ScalarReadIsOneGetOfTheReadableItems) {
    // vlScalar reads every readable item in one get; Get returns false since a scalar read has no
    // next row.
    auto r = request(kSystem, vlScalar);
    bool ok = false;
    EXPECT_FALSE(r->Get(ok, true));
    EXPECT_TRUE(ok);
    EXPECT_EQ(pdus(), std::vector<std::string>(
                          {"get 1.3.6.1.2.1.1.1.0 1.3.6.1.2.1.1.8.0 1.3.6.1.2.1.1.5.0"}));
    EXPECT_EQ(r->VarList.Item(0).Value, "Test switch");
    // sysORLastChange holds 12345 hundredths of a second: 123.45 s, shown as 0 hours, 2 minutes
    // and 3.45 seconds.
    EXPECT_EQ(r->VarList.Item(1).Value, "0:02:03.45");
    EXPECT_EQ(r->VarList.Item(2).Value, "");  // write-only: never read
    EXPECT_EQ(r->VarList.Item(3).Value, "sw1");
    // Cursor holds the instance read: the descriptor OID with .0 appended.
    EXPECT_EQ(r->VarList.Item(3).Cursor, "1.3.6.1.2.1.1.5.0");
}

TEST_F(RequestTest, InstancesAreSentAsTheyAreAndCannotBeWalked) {
    const SNMPVarDescriptor instances[] = {
        {"1.3.6.1.4.1.32473.99.2.1.2.2", "Name of 2", synDisplayString, vfRead}, {nullptr}};
    // vlInstances sends each descriptor OID as given, since it already names an instance, without
    // appending .0.
    auto r = request(instances, vlInstances);
    bool ok = false;
    r->Get(ok, true);
    EXPECT_TRUE(ok);
    EXPECT_EQ(r->VarList.Item(0).Value, "two");
    // Continue mode has no next instance to ask for: it throws -510 with the text below before
    // anything is sent, so the log keeps one PDU.
    try {
        r->Get(ok, false);
        FAIL() << "a continue-mode read of instances went out";
    } catch (const NmSNMPException& e) {
        EXPECT_EQ(e.code(), -510);
        EXPECT_EQ(e.text(),
                  "Can't send get-next command for a SNMP variable list with single value!");
    }
    EXPECT_EQ(pdus().size(), 1u);
}

TEST_F(RequestTest, SynchronousWalkReturnsRowsThenEnds) {
    auto r = request(kTwoColumns, vlTable, 1);
    r->MaxRepetitions = 0;  // get-next: a row per request
    bool ok = false;
    std::vector<std::string> rows;
    // The first get-next asks for the bare column OIDs and later ones for the instances just read,
    // as the first two log lines show.
    bool more = r->Get(ok, true);
    for (int guard = 0; more && guard < 10; ++guard) {
        rows.push_back(r->VarList.Item(0).Value + ":" + r->VarList.Item(1).Value);
        more = r->Get(ok, false);
    }
    EXPECT_EQ(rows, std::vector<std::string>({"1:one", "2:two", "3:three"}));
    EXPECT_TRUE(ok);
    // The fourth get-next is answered with objects outside both columns; that ends the walk and
    // leaves every item "(NOTDONE)".
    EXPECT_EQ(r->VarList.Item(0).Value, "(NOTDONE)");
    EXPECT_EQ(r->VarList.Item(1).Value, "(NOTDONE)");
    const auto sent = pdus();
    // Three rows, plus the request that found the end.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], "getnext 1.3.6.1.4.1.32473.99.2.1.1 1.3.6.1.4.1.32473.99.2.1.2");
    EXPECT_EQ(sent[1], "getnext 1.3.6.1.4.1.32473.99.2.1.1.1 1.3.6.1.4.1.32473.99.2.1.2.1");
}

TEST_F(RequestTest, ColumnEndingEarlyIsNotDoneWhileTheWalkGoesOn) {
    // vlTableRows reads all four columns per row; row 3 has Index, Name and Status but no Value
    // instance.
    auto r = request(kTable, vlTableRows, 1);
    bool ok = false;
    ASSERT_TRUE(r->Get(ok, true));
    ASSERT_TRUE(r->Get(ok, false));
    EXPECT_EQ(r->VarList.Item(2).Value, "20");
    ASSERT_TRUE(r->Get(ok, false));  // row 3 has no value
    EXPECT_EQ(r->VarList.Item(0).Value, "3");
    EXPECT_EQ(r->VarList.Item(1).Value, "three");
    // Only the value column is done; the other columns still have rows, so this Get still returns
    // true.
    EXPECT_EQ(r->VarList.Item(2).Value, "(NOTDONE)");
    // The ended column restarts from the row read before.
    EXPECT_EQ(r->VarList.Item(2).Cursor, "1.3.6.1.4.1.32473.99.2.1.3.2");
    EXPECT_EQ(r->VarList.Item(3).Value, "active");
    // After row 3 every column has left the table, so the walk ends.
    EXPECT_FALSE(r->Get(ok, false));
}

TEST_F(RequestTest, SnmpV1EndOfViewEndsTheWalk) {
    // The status column is the agent's last object, so the get-next after row 3 finds nothing
    // after it and the read must end there with three rows.
    auto sync = request(kLastColumn, vlTable, 1, /*version=*/0);
    bool ok = true;
    int rows = 0;
    // The guard of 10 rows keeps a walk that does not end from looping.
    for (bool more = sync->Get(ok, true); more && rows < 10; more = sync->Get(ok, false))
        ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(ok);  // noSuchName ended it, and no error record was made
    EXPECT_TRUE(errors_.empty());

    auto async = request(kLastColumn, vlTable, 1, /*version=*/0);
    int asyncRows = 0;
    bool finished = false;
    NmSNMPError last;
    // The handler calls GetAsync with itself, so it is a named std::function, declared before the
    // lambda refers to it.
    std::function<void(NmSNMPError&, NmSNMPVarList&)> handler = [&](NmSNMPError& e,
                                                                    NmSNMPVarList&) {
        last = e;
        if (e.Finished) {
            finished = true;
            return;
        }
        ++asyncRows;
        bool sent = false;
        async->GetAsync(sent, handler, this, false);
    };
    async->GetAsync(ok, handler, this, true);
    ASSERT_TRUE(ok);
    (void)QTest::qWaitFor([&] { return finished; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(asyncRows, 3);
    // The handler walk ends with code 0 and "Ok.", where the synchronous walk reports ok false:
    // the same end reported two ways.
    EXPECT_EQ(last.Code, 0);
    EXPECT_EQ(last.Text, "Ok.");
    EXPECT_EQ(async->PendingReplies, 0);
}

TEST_F(RequestTest, SparseTableGivesTheRightCellsWithEveryWalkKind) {
    struct Case {
        const char* name;
        int version;
        int maxRepetitions;
        bool async;
        std::vector<std::string> agentOptions;
        bool parallel = false;  // each column fetched on its own
    } cases[] = {
        {"v1 get-next", 0, -1, false, {}},
        {"v1 get-next, handler", 0, -1, true, {}},
        {"v2c get-next", 1, 0, false, {}},
        {"v2c bulk", 1, -1, false, {}},
        {"v2c bulk, handler", 1, -1, true, {}},
        {"v2c bulk of one row", 1, 1, false, {}},
        {"v2c bulk of two rows, handler", 1, 2, true, {}},
        {"v2c bulk of three rows", 1, 3, false, {}},
        {"v3 bulk", 3, -1, false, {}},
        // Five columns, answers of seven variables: every answer ends inside a row.
        {"v2c bulk cut inside a row", 1, 4, false, {"--bulk-cut", "7"}},
        {"v2c bulk cut inside a row, handler", 1, -1, true, {"--bulk-cut", "7"}},
        {"v2c parallel columns", 1, -1, true, {}, true},
        {"v2c parallel columns of two rows", 1, 2, true, {}, true},
        {"v2c parallel columns cut short", 1, -1, true, {"--bulk-cut", "2"}, true},
        {"v3 parallel columns", 3, -1, true, {}, true},
        {"v1 asked for parallel columns", 0, -1, true, {}, true},
        {"v2c parallel columns asked, synchronous", 1, -1, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the agent, both to apply its switches and to start a fresh PDU log,
        // since the checks below count what this case sent.
        agent_.reset();
        startAgent(c.agentOptions);
        // SNMPv3 cases build a v2c request and switch it through useV3.
        auto r = request(kSparse, vlTable, 1, c.version == 3 ? 1 : c.version);
        if (c.version == 3)
            useV3(*r);
        // 0 asks for get-next, as the expected PDU kinds below show.
        r->MaxRepetitions = c.maxRepetitions;
        r->ParallelColumns = c.parallel;
        const Walked w = walk(*r, c.async);
        EXPECT_TRUE(w.finished);
        EXPECT_EQ(w.rows, kSparseRows);
        EXPECT_EQ(w.code, 0) << w.text;
        // Bulk is expected unless the version is SNMPv1 or repetitions are 0: "v1 get-next" and
        // "v2c get-next" send only getnext, every other case only getbulk.
        const bool bulk = c.version != 0 && c.maxRepetitions != 0;
        EXPECT_EQ(sentOf("getbulk") > 0, bulk);
        EXPECT_EQ(sentOf("getnext") > 0, !bulk);
        // Parallel columns: the first requests start the five columns, one each, before any
        // answer is in; every request asks one column. Otherwise each asks them all.
        const bool lanes = c.parallel && c.async && bulk;
        const auto sent = pdus();
        ASSERT_FALSE(sent.empty());
        for (const std::string& line : sent) {
            // Counts a log line's OIDs by its spaces: one before each OID, less two for the nr=
            // and mr= words of a getbulk, so "getbulk nr=0 mr=4 A B" gives 4 - 2 = 2.
            const std::size_t oids =
                std::count(line.begin(), line.end(), ' ') - (line.rfind("getbulk", 0) == 0 ? 2 : 0);
            if (lanes)
                EXPECT_EQ(oids, 1u) << line;
            else
                EXPECT_GE(oids, 1u) << line;
        }
        if (lanes) {
            ASSERT_GE(sent.size(), 5u);
            // Column k+1's bare OID ends each of the first five requests, in column order.
            for (std::size_t k = 0; k < 5; ++k)
                EXPECT_EQ(sent[k].substr(sent[k].rfind(' ') + 1),
                          "1.3.6.1.4.1.32473.99.1.1." + std::to_string(k + 1));
        }
        // Only "v2c get-next" gets here: eight rows take eight requests and a ninth finds the end.
        if (c.version == 1 && c.maxRepetitions == 0) {  // a row per request, and one to end
            EXPECT_EQ(sentOf("getnext"), 9);
        }
    }
}

TEST_F(RequestTest, BulkWalkAsksFewRequestsAndEndsAtTheEndOfTheView) {
    // The status column is the last object of the agent: its walk runs into endOfMibView.
    auto r = request(kTable, vlTableRows, 1);
    const Walked w = walk(*r, false);
    EXPECT_EQ(w.rows,
              std::vector<std::string>({"1|one|10|active", "2|two|20|active", "3|three|-|active"}));
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.code, 0);
    const auto sent = pdus();
    ASSERT_EQ(sent.size(), 1u);  // the whole table and its end in one answer
    // nr=0: no non-repeaters, every column repeats.
    EXPECT_EQ(sent[0].rfind("getbulk nr=0 mr=", 0), 0u) << sent[0];
    // Every value of the list went out as a column of the one request.
    EXPECT_NE(sent[0].find(" 1.3.6.1.4.1.32473.99.2.1.1 1.3.6.1.4.1.32473.99.2.1.2 "
                           "1.3.6.1.4.1.32473.99.2.1.3 1.3.6.1.4.1.32473.99.2.1.4"),
              std::string::npos)
        << sent[0];
    // Having read past the end, every item is "(NOTDONE)".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r->VarList.Item(i).Value, "(NOTDONE)") << i;
}

TEST_F(RequestTest, TooBigAndErrorsFallBackToSmallerRequestsThenGetNext) {
    struct Case {
        const char* name;
        std::vector<std::string> agentOptions;
        int maxRepetitions;
        std::vector<std::string> firstTypes;  // the leading PDU kinds with their size
    } cases[] = {
        // 5 columns of about 20 octets: 8 rows fit 400 octets only in halves.
        {"tooBig above 400 octets", {"--bulk-toobig", "400"}, 8, {"mr=8", "mr=4"}},
        {"tooBig always", {"--bulk-toobig", "1"}, 4, {"mr=4", "mr=2", "mr=1", "getnext"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent_.reset();
        // Restarting the agent applies the case's tooBig switch and starts a fresh log.
        startAgent(c.agentOptions);
        // The synchronous and handler walks share the agent; before marks where this pass's PDUs
        // start in the log.
        for (bool async : {false, true}) {
            auto r = request(kSparse, vlTable, 1);
            r->MaxRepetitions = c.maxRepetitions;
            const std::size_t before = pdus().size();
            const Walked w = walk(*r, async);
            EXPECT_EQ(w.rows, kSparseRows) << "async " << async;
            EXPECT_EQ(w.code, 0) << w.text;
            const auto all = pdus();
            std::vector<std::string> kinds;
            // Collects the sizes of the first PDUs: the "mr=N" word of a getbulk, or the type word
            // of a PDU without one, so a fall back to get-next shows as "getnext".
            for (std::size_t i = before; i < all.size() && kinds.size() < c.firstTypes.size();
                 ++i) {
                const auto mr = all[i].find("mr=");
                kinds.push_back(mr == std::string::npos
                                    ? all[i].substr(0, all[i].find(' '))
                                    : all[i].substr(mr, all[i].find(' ', mr) - mr));
            }
            EXPECT_EQ(kinds, c.firstTypes) << "async " << async;
            // The request keeps the size that worked for its next walk.
            const std::size_t again = pdus().size();
            EXPECT_EQ(walk(*r, false).rows, kSparseRows);
            const auto next = pdus();
            ASSERT_GT(next.size(), again);
            // The next walk's first request no longer uses the first size tried, "mr=8" or "mr=4",
            // so the smaller size was kept.
            EXPECT_EQ(next[again].find(c.firstTypes.front()), std::string::npos) << next[again];
        }
    }
}

TEST_F(RequestTest, AnswersThatDoNotIncreaseEndTheWalkWithAStatusText) {
    const std::string names = "1.3.6.1.4.1.32473.99.2.1.2";
    struct Case {
        const char* name;
        std::string jump;  // FROM=TO
        int version;
        int maxRepetitions;
        bool parallel = false;
    } cases[] = {
        {"round in a circle, get-next", names + ".3=" + names + ".1", 0, -1},
        {"round in a circle, parallel columns", names + ".3=" + names + ".1", 1, -1, true},
        {"back to the same row, parallel columns of one", names + ".3=" + names + ".2", 1, 1, true},
        {"round in a circle, bulk", names + ".3=" + names + ".1", 1, -1},
        {"back to the same row, bulk of one", names + ".3=" + names + ".2", 1, 1},
        {"back into another column, get-next", names + ".3=1.3.6.1.4.1.32473.99.2.1.1.1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent_.reset();
        // The agent puts TO where its answer would hold FROM: after row 2 that answer is Name.3,
        // so the walk gets Name.1, Name.2 or Index.1, none of them after Name.2.
        startAgent({"--jump", c.jump});
        for (bool async : {false, true}) {
            auto r = request(kTwoColumns, vlTable, 1, c.version);
            r->MaxRepetitions = c.maxRepetitions;
            r->ParallelColumns = c.parallel;
            QElapsedTimer t;
            t.start();
            const Walked w = walk(*r, async);
            // The stop comes with the bad answer itself, without waiting on time-outs, so the walk
            // takes well under three seconds.
            EXPECT_LT(t.elapsed(), 3000);
            EXPECT_TRUE(w.finished) << "async " << async;
            // The rows before the fault, with either kind of walk.
            EXPECT_EQ(w.rows, std::vector<std::string>({"1|one", "2|two"})) << "async " << async;
            // -529 with the walk-stopped text, whose two OIDs are the bad answer and the OID it
            // should follow.
            EXPECT_EQ(w.code, -529) << "async " << async;
            EXPECT_EQ(w.text.rfind("Walk stopped: the agent's answer 1.3.6.1.4.1.32473.99.2.1.", 0),
                      0u)
                << w.text;
            EXPECT_NE(w.text.find(" does not come after 1.3.6.1.4.1.32473.99.2.1."),
                      std::string::npos)
                << w.text;
            if (!async) {
                EXPECT_FALSE(w.ok);
            }
        }
        // Parallel columns: the column that answers well may run a few requests ahead.
        EXPECT_LE(pdus().size(), c.parallel ? 12u : 8u);
    }
}

TEST_F(RequestTest, SnmpV1NeverSendsGetBulk) {
    // -1, 0 and 25: with SNMPv1 none of them may turn into a getbulk, synchronous or not.
    for (int repetitions : {-1, 0, 25}) {
        auto r = request(kTable, vlTableRows, 1, /*version=*/0);
        r->MaxRepetitions = repetitions;
        EXPECT_EQ(walk(*r, false).rows.size(), 3u);
        EXPECT_EQ(walk(*r, true).rows.size(), 3u);
    }
    // Counted over the whole log of this test's agent.
    EXPECT_EQ(sentOf("getbulk"), 0);
    EXPECT_GT(sentOf("getnext"), 0);
}

TEST_F(RequestTest, TimeoutLeavesNullDerivedValues) {
    auto r = request(kSystem, vlScalar);
    // freeUdpPort gives a port with no agent, so every try times out.
    r->Device.Port = freeUdpPort();
    // Timeout counts tens of milliseconds (50 is half a second below): 20 is 0.2 s, and with no
    // retries the read fails after one try.
    r->Timeout = 20;
    r->Retries = 0;
    // A stale value shows that a failed read clears what the list held.
    r->VarList.Item(3).Value = "stale";
    bool ok = true;
    r->Get(ok, true);
    EXPECT_FALSE(ok);
    // A single error record, with -405.
    EXPECT_EQ(errors_, std::vector<int>({-405}));
    EXPECT_EQ(r->VarList.Item(0).Value, "");  // an empty DisplayString
    // After a failed read the DisplayString items show empty and the TimeTicks item shows
    // "(NULL)".
    EXPECT_EQ(r->VarList.Item(1).Value, "(NULL)");
    EXPECT_EQ(r->VarList.Item(3).Value, "");
}

TEST_F(RequestTest, SetWithSelectionAndValuesLeavesTheListAsItWas) {
    auto r = request(kWritable, vlScalar);
    // Old values, checked after the set, show that the set restores the list.
    for (int i = 0; i < 3; ++i)
        r->VarList.Item(i).Value = "old" + std::to_string(i);
    const std::vector<std::string> values = {"x", "y"};
    bool ok = false;
    NmSNMPError error;
    // The selection "2,0" pairs with the values in its own order: item 2 gets "x" and item 0 gets
    // "y", item 1 is left out; the PDU still lists them in list order, sysContact first.
    r->Set(ok, error, false, "2,0", &values);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pdus(),
              std::vector<std::string>({"set 1.3.6.1.2.1.1.4.0=4:y 1.3.6.1.2.1.1.6.0=4:x"}));
    // Values and the vfExcluded flags the selection used are back as they were.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->VarList.Item(i).Value, "old" + std::to_string(i));
        EXPECT_EQ(r->VarList.Item(i).Flags & vfExcluded, 0u);
    }
    // A second request reads the agent's values: the set took, and sysName kept "sw1".
    auto check = request(kWritable, vlScalar);
    check->Get(ok, true);
    EXPECT_EQ(check->VarList.Item(0).Value, "y");
    EXPECT_EQ(check->VarList.Item(1).Value, "sw1");
    EXPECT_EQ(check->VarList.Item(2).Value, "x");

    // A refused set fills the caller's record.
    r->Security.WriteCommunity = "not-the-community";
    // The wrong write community gets no answer, so the set times out after 0.2 s with -405.
    r->Timeout = 20;
    r->Retries = 0;
    r->Set(ok, error, false, "", nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.Code, -405);
    // The record carries the request's error sequence.
    EXPECT_EQ(error.Sequence, r->ErrorSequence);
}

TEST_F(RequestTest, RowIsCreatedAndDestroyedThroughItsStatusColumn) {
    auto r = request(kTable, vlTableRows, 1);
    // Index 7 is not in the table; the index value becomes the instance .7 of every cell set.
    r->VarList.Item(0).Value = "7";
    r->VarList.Item(1).Value = "seven";
    r->VarList.Item(2).Value = "70";
    r->VarList.Item(3).Value = "createAndGo";
    bool ok = false;
    NmSNMPError error;
    r->Set(ok, error, false, "", nullptr);
    ASSERT_TRUE(ok) << error.Text;
    // Only Name, Value and Status go out, each with .7 appended; the index column is not writable,
    // and "createAndGo" is sent as 4.
    EXPECT_EQ(pdus().back(),
              "set 1.3.6.1.4.1.32473.99.2.1.2.7=4:seven 1.3.6.1.4.1.32473.99.2.1.3.7=2:70 "
              "1.3.6.1.4.1.32473.99.2.1.4.7=2:4");

    auto rows = [&] {
        // Walks only the status column and collects each row's index.
        auto walk = request(kLastColumn, vlTable, 1);
        std::vector<std::string> indexes;
        bool k = false;
        for (bool more = walk->Get(k, true); more && indexes.size() < 10;
             more = walk->Get(k, false))
            indexes.push_back(walk->VarList.Item(0).Value);
        return indexes;
    };
    EXPECT_EQ(rows(), std::vector<std::string>({"1", "2", "3", "7"}));

    // The new row has no instance in the readable index column, so that column ends first;
    // the walk still ends instead of starting over.
    auto all = request(kTable, vlTableRows, 1);
    // calls counts the starting Get too; the bound of 20 stops a walk that starts over, and six
    // leaves room for four rows and the end.
    int calls = 1;
    for (bool more = all->Get(ok, true); more && calls < 20; more = all->Get(ok, false))
        ++calls;
    EXPECT_LE(calls, 6);

    const std::vector<std::string> destroy = {"destroy"};
    // The selection "3" sends only the status column, with "destroy" going out as 6, at instance
    // .7 from the index value r's list still holds.
    r->Set(ok, error, false, "3", &destroy);
    ASSERT_TRUE(ok) << error.Text;
    EXPECT_EQ(pdus().back(), "set 1.3.6.1.4.1.32473.99.2.1.4.7=2:6");
    // Row 7 is gone.
    EXPECT_EQ(rows(), std::vector<std::string>({"1", "2", "3"}));
}

// Destroying a request does not wait for the answer on its way (a dead switch would hold the
// closing window for a time-out); the late answer reaches nobody.
TEST_F(RequestTest, DestructorAbandonsTheOutstandingReply) {
    // The agent answers after 300 ms, so the reply is still due when the request is destroyed.
    agent_.reset();
    startAgent({"--delay", "300"});
    auto r = request(kSystem, vlScalar);
    bool handled = false;
    bool ok = false;
    r->GetAsync(
        ok, [&](NmSNMPError&, NmSNMPVarList&) { handled = true; }, this, true);
    ASSERT_TRUE(ok);
    EXPECT_EQ(r->PendingReplies, 1);
    QElapsedTimer t;
    t.start();
    r.reset();
    // Well under the 300 ms delay: destruction did not wait.
    EXPECT_LT(t.elapsed(), 100);
    // The answer arrives and is dropped.
    QTest::qWait(600);
    // The handler never runs once its request is gone, and the global session holds nothing for
    // it.
    EXPECT_FALSE(handled);
    EXPECT_EQ(GlobalSession->outstanding(), 0);
}

// An agent that answers after the time-out: the request sends again and takes the late answer;
// the retransmission does not end the read.
TEST_F(RequestTest, AsynchronousReadOutlivesARetransmission) {
    agent_.reset();
    // Answers come 700 ms late.
    startAgent({"--delay", "700"});
    auto r = request(kSystem, vlScalar);
    r->Timeout = 50;  // half a second, then once more
    bool handled = false;
    int code = -1;
    bool ok = false;
    r->GetAsync(
        ok,
        [&](NmSNMPError& e, NmSNMPVarList& list) {
            handled = true;
            code = e.Code;
            EXPECT_EQ(list.Item(3).Value, "sw1");
        },
        this, true);
    ASSERT_TRUE(ok);
    // The handler runs once with code 0 and the values read, though the first try timed out after
    // half a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, 5000));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(pdus().size(), 2u);  // the request and its retransmission
    // The answer to the other copy must not leave a reply counted as pending.
    EXPECT_TRUE(QTest::qWaitFor([&] { return r->PendingReplies == 0; }, 2000));
}

TEST_F(RequestTest, InactiveRequestSendsNothing) {
    auto r = request(kSystem, vlScalar);
    // With Active false neither Get nor GetAsync sends anything; both report ok false, so the
    // empty handler is never called.
    r->Active = false;
    bool ok = true;
    r->Get(ok, true);
    EXPECT_FALSE(ok);
    r->GetAsync(ok, {}, this, true);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(pdus().empty());
}

// A read whose answer does not fit what it asked is a failure with a status text, never data,
// with get (scalars) and with either kind of walk, synchronous or not.
TEST_F(RequestTest, AnswersThatDoNotFitTheRequestAreFailures) {
    // Each entry is a hostile agent mode and its switches, "fewer" with --keep 1 and "more" with
    // --extra 2, each answering with a list that does not fit what was asked.
    const std::vector<std::vector<std::string>> faults = {{"fewer", "--keep", "1"},
                                                          {"more", "--extra", "2"}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault[0]);
        std::vector<std::string> options(fault.begin() + 1, fault.end());
        // The hostile agent takes read and write communities as one "read/write" switch.
        options.insert(options.end(),
                       {"--community", std::string(kReadCommunity) + "/" + kWriteCommunity});
        corvane::test::HostileAgentProcess agent(fault[0], options,
                                                 (dir_ / "switch.snmprec").string());
        ASSERT_TRUE(agent.ready()) << agent.errorOutput();
        for (bool async : {false, true}) {
            SCOPED_TRACE(async ? "async" : "sync");
            auto r = request(kSystem, vlScalar);
            r->Device.Port = agent.port();
            r->VarList.Item(3).Value = "stale";
            errors_.clear();
            bool ok = true;
            if (!async) {
                r->Get(ok, true);
                EXPECT_FALSE(ok);
                EXPECT_EQ(errors_, std::vector<int>({-530}));
                EXPECT_EQ(r->VarList.Item(0).Value, "");  // as after a time-out
                EXPECT_EQ(r->VarList.Item(3).Value, "");
            } else {
                NmSNMPError end;
                bool done = false;
                r->GetAsync(
                    ok,
                    [&](NmSNMPError& e, NmSNMPVarList&) {
                        end = e;
                        done = true;
                    },
                    this, true);
                ASSERT_TRUE(ok);
                (void)QTest::qWaitFor([&] { return done; }, 5000);
                EXPECT_EQ(end.Code, -530);
                EXPECT_EQ(end.Text, "The agent's answer does not match the request!");
                EXPECT_EQ(r->VarList.Item(3).Value, "stale");  // nothing absorbed
            }
            for (int version : {0, 1}) {
                auto t = request(kSparse, vlTable, 1, version);
                t->Device.Port = agent.port();
                const Walked w = walk(*t, async);
                // Both walk kinds end by themselves with no rows and -530 as the end.
                EXPECT_TRUE(w.finished) << "version " << version;
                EXPECT_TRUE(w.rows.empty()) << "version " << version;
                EXPECT_EQ(w.code, -530) << "version " << version << ": " << w.text;
            }
        }
        // Caps the requests over the six reads and walks of a mode, so a mismatch is not retried
        // without end.
        EXPECT_LE(agent.requestCount(), 60u);
    }
}

// A request the agent did not answer the first time is sent again, and the answer to the
// second one completes it.
TEST_F(RequestTest, AnAnswerToARetransmissionCompletesTheRequest) {
    // "silence" with --from 1 --times 1 leaves one request unanswered, the first, as this test's
    // comment says.
    corvane::test::HostileAgentProcess agent("silence",
                                             {"--from", "1", "--times", "1", "--community",
                                              std::string(kReadCommunity) + "/" + kWriteCommunity},
                                             (dir_ / "switch.snmprec").string());
    ASSERT_TRUE(agent.ready()) << agent.errorOutput();
    auto r = request(kSystem, vlScalar);
    r->Device.Port = agent.port();
    // 0.3 s per try.
    r->Timeout = 30;
    bool ok = false;
    NmSNMPError end;
    bool done = false;
    r->GetAsync(
        ok,
        [&](NmSNMPError& e, NmSNMPVarList&) {
            end = e;
            done = true;
        },
        this, true);
    ASSERT_TRUE(ok);
    (void)QTest::qWaitFor([&] { return done; }, 5000);
    EXPECT_TRUE(done);
    EXPECT_EQ(end.Code, 0) << end.Text;
    EXPECT_EQ(r->VarList.Item(3).Value, "sw1");
    // The first request and its retransmission; nothing more was sent.
    EXPECT_EQ(agent.requestCount(), 2u);
    (void)QTest::qWaitFor([&] { return r->PendingReplies == 0; }, 1000);
    EXPECT_EQ(r->PendingReplies, 0);
}

// A table that never ends is cut where the walk reaches its bound: the row count, or sooner the
// weight of wide rows. The end says so, with the rows handed out, with each kind of walk.
TEST_F(RequestTest, EndlessTablesAreCutAtTheirBound) {
    static const SNMPVarDescriptor kLeds[] = {
        {"1.3.6.1.4.1.32473.10.120.100.1.2.6.1.1.1", "LED Index", synInteger, vfIndex},
        {"1.3.6.1.4.1.32473.10.120.100.1.2.6.1.1.2", "LED Name", synDisplayString, vfRead},
        {"1.3.6.1.4.1.32473.10.120.100.1.2.6.1.1.3", "LED Status", synInteger, vfRead},
        {nullptr}};
    // The profile's rows come first, then rows like its last for ever. A wide row: three
    // cells, the name 20,000 characters, the index and status short.
    const long kProfileRows = 156;
    // The weight the walk counts for one wide row: the row's own weight, one cell weight for each
    // of three cells, and a size term for the 20,000-character name; about kMaxWalkBytes / wideRow
    // such rows fit after the profile's rows.
    const std::size_t wideRow =
        NmSNMPRequest::kWalkRowWeight + 3 * NmSNMPRequest::kWalkCellWeight + 2 * (20000 + 6 + 1);
    struct Case {
        const char* name;
        std::vector<std::string> agentOptions;
        int version;
        bool async;
        bool parallel;
        long most, least;  // the rows handed out
    } cases[] = {
        {"v2c bulk", {}, 1, false, false, NmSNMPRequest::kMaxWalkRows, NmSNMPRequest::kMaxWalkRows},
        {"v2c parallel columns",
         {},
         1,
         true,
         true,
         NmSNMPRequest::kMaxWalkRows,
         NmSNMPRequest::kMaxWalkRows},
        {"v1 wide rows",
         {"--width", "20000"},
         0,
         true,
         false,
         kProfileRows + static_cast<long>(NmSNMPRequest::kMaxWalkBytes / wideRow) + 1,
         kProfileRows + static_cast<long>(NmSNMPRequest::kMaxWalkBytes / wideRow) - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // --oid names the table the endless agent serves; the wide case adds --width 20000 for the
        // name cells.
        std::vector<std::string> options = {"--oid", "1.3.6.1.4.1.32473.10.120.100.1.2.6.1.1",
                                            "--community",
                                            std::string(kReadCommunity) + "/" + kWriteCommunity};
        options.insert(options.end(), c.agentOptions.begin(), c.agentOptions.end());
        corvane::test::HostileAgentProcess agent("endless", options);
        ASSERT_TRUE(agent.ready()) << agent.errorOutput();
        auto r = request(kLeds, vlTable, 1, c.version);
        r->Device.Port = agent.port();
        r->ParallelColumns = c.parallel;
        long rows = 0;
        NmSNMPError end;
        bool ok = false;
        QElapsedTimer t;
        t.start();
        // The loop stops at twice the row limit or after two minutes, so a walk that is never cut
        // still stops and fails the checks.
        if (!c.async) {
            r->OnError = [&](NmSNMPError* e) { end = *e; };
            for (bool more = r->Get(ok, true);
                 more && rows <= 2 * NmSNMPRequest::kMaxWalkRows && t.elapsed() < 120000;
                 more = r->Get(ok, false))
                ++rows;
            // A cut walk ends with ok false, and its -531 record reaches OnError.
            EXPECT_FALSE(ok);
        } else {
            // The event loop itself, without the pauses of a polling wait.
            QEventLoop loop;
            bool done = false;
            NmSNMPRequest::Handler handler = [&](NmSNMPError& e, NmSNMPVarList&) {
                bool sent = false;
                if (!e.Finished) {
                    ++rows;
                    if (rows <= 2 * NmSNMPRequest::kMaxWalkRows)
                        r->GetAsync(sent, handler, this, false);
                } else {
                    end = e;
                }
                // With no further request in flight no handler call will come, so the loop quits.
                if (!sent) {
                    done = true;
                    loop.quit();
                }
            };
            r->GetAsync(ok, handler, this, true);
            ASSERT_TRUE(ok);
            // Two minutes at most.
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);
            // A walk that already ended inside GetAsync must not enter the loop, which would then
            // only wait for the timer.
            if (!done)
                loop.exec();
            (void)QTest::qWaitFor([&] { return r->PendingReplies == 0; }, 5000);
        }
        EXPECT_GE(rows, c.least);
        EXPECT_LE(rows, c.most);
        // -531, with a text naming the rows handed out.
        EXPECT_EQ(end.Code, -531);
        EXPECT_EQ(end.Text,
                  "Table cut: only the first " + std::to_string(rows) + " rows are shown!");
    }
}

// The library reports a wrong pass phrase to a waiting request and to a handler in different
// ways; the window shows the same text for both.
TEST_F(RequestTest, WrongPassPhraseReadsTheSameSynchronouslyAndAsynchronously) {
    struct Case {
        const char* what;
        const SNMPVarDescriptor* table;
        std::uint8_t kind;
        int indexCount;
        bool parallel = false;
        // 3 by default; the last case uses 2, the "authNoPriv" its name gives.
        int level = 3;
    } cases[] = {{"scalar group", kSystem, vlScalar, 0},
                 {"table", kTable, vlTable, 1},
                 {"table, columns side by side", kSparse, vlTable, 1, true},
                 {"table, authNoPriv", kTable, vlTable, 1, false, 2}};
    for (const Case& c : cases) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (async ? ", async" : ", sync"));
            auto r = request(c.table, c.kind, c.indexCount);
            useV3(*r);
            r->Security.SecurityLevel = c.level;
            r->Security.AuthPassword = "not-the-pass-phrase";
            r->ParallelColumns = c.parallel;
            Walked w;
            // A scalar read has no walk, so the handler case and the synchronous case each collect
            // code and text themselves; tables go through walk().
            if (c.kind == vlScalar && async) {
                bool done = false;
                r->GetAsync(
                    w.ok,
                    [&](NmSNMPError& e, NmSNMPVarList&) {
                        w.code = e.Code;
                        w.text = e.Text;
                        done = true;
                    },
                    this, true);
                (void)QTest::qWaitFor([&] { return done; }, 5000);
                EXPECT_TRUE(done);
            } else if (c.kind == vlScalar) {
                r->OnError = [&](NmSNMPError* e) {
                    w.code = e->Code;
                    w.text = e->Text;
                };
                r->Get(w.ok, true);
            } else {
                w = walk(*r, async);
            }
            EXPECT_TRUE(w.rows.empty());
            // The same text and code -308 in all eight runs, with no rows handed out.
            EXPECT_EQ(w.text, "(SNMPv3USM) Authentication failure!");
            EXPECT_EQ(w.code, -308);
            (void)QTest::qWaitFor([&] { return r->PendingReplies == 0; }, 3000);
        }
    }
}
