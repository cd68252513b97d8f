// corvane-sim's clock: counters and sysUpTime that move by known steps per request, wrap as
// their type does, and fall back to 0 when the agent acts as restarted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim_process.h"
#include "temp_dir.h"

namespace corvane::test {
namespace {

const std::vector<std::string> kOids = {
    "1.3.6.1.2.1.1.3.0",           // sysUpTime, recorded at 500
    "1.3.6.1.4.1.32473.99.2.1.0",  // Counter32 4294967000+100/s
    "1.3.6.1.4.1.32473.99.2.2.0",  // Counter64 1000+250/s
    "1.3.6.1.4.1.32473.99.2.3.0",  // Counter32 77, fixed
    "1.3.6.1.4.1.32473.99.2.4.0",  // Gauge32 5
};

// The values of one get, in the order of kOids, separated by blanks.
std::string getAll(const SimProcess& sim) {
    std::vector<std::string> argv{"snmpget", "-r",  "0",    "-t", "2",      "-On",
                                  "-Oq",     "-Ot", "-v2c", "-c", "meadow", sim.address()};
    argv.insert(argv.end(), kOids.begin(), kOids.end());
    const CommandResult r = runCommand(argv);
    std::istringstream in(r.out);
    std::string values;
    for (std::string oid, value; in >> oid >> value;)
        values += (values.empty() ? "" : " ") + value;
    return values;
}

TEST(SimClock, EveryRequestMovesTheClockOneStepAndRestartsStartAgainFromZero) {
    TempDir dir;
    const std::string profile = dir.write("clock.snmprec",
                                          "1.3.6.1.2.1.1.1.0|4|clock\n"
                                          "1.3.6.1.2.1.1.3.0|67|500\n"
                                          "1.3.6.1.4.1.32473.99.2.1.0|65|4294967000+100/s\n"
                                          "1.3.6.1.4.1.32473.99.2.2.0|70|1000+250/s\n"
                                          "1.3.6.1.4.1.32473.99.2.3.0|65|77\n"
                                          "1.3.6.1.4.1.32473.99.2.4.0|66|5\n");
    SimProcess sim(profile, {"--clock-step", "1000", "--restart-every", "4"});
    ASSERT_TRUE(sim.ready());
    // Request k sees the clock at k seconds; at 4 s the agent restarts.
    const char* const expected[] = {
        "600 4294967100 1250 77 5",  // 1 s
        "700 4294967200 1500 77 5",  // 2 s
        "800 4 1750 77 5",           // 3 s: the Counter32 wrapped
        "0 0 0 0 5",                 // 4 s: restarted; the gauge is no counter
        "100 100 250 0 5",           // 5 s: counting again from 0
        "200 200 500 0 5",
    };
    for (const char* values : expected)
        EXPECT_EQ(getAll(sim), values);

    // A step of 0: the clock stands still.
    SimProcess still(profile, {"--clock-step", "0"});
    ASSERT_TRUE(still.ready());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(getAll(still), "500 4294967000 1000 77 5");
}

TEST(SimClock, BadClockOptionsAreRefused) {
    TempDir dir;
    const std::string profile = dir.write("p.snmprec", "1.3.6.1.2.1.1.1.0|4|x\n");
    const std::vector<std::vector<std::string>> cases = {
        {"--clock-step", "-1"},    {"--clock-step", "abc"},    {"--clock-step", "86400001"},
        {"--restart-every", "-1"}, {"--restart-every", "1.5"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        std::vector<std::string> argv{SimProcess::binaryPath(), "--profile", profile, "--listen",
                                      "udp:127.0.0.1:0"};
        argv.insert(argv.end(), args.begin(), args.end());
        const CommandResult r = runCommand(argv, std::chrono::seconds(5));
        EXPECT_FALSE(r.timedOut) << "started: " << r.out;
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("'" + args[1] + "'"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace corvane::test
