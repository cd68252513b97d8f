// libFuzzer target: the command line. Arguments are the input split at NUL bytes. Parsing never
// crashes, refuses only with CommandLineError, and agrees with TakenSwitches, the second reading
// of the same rules that the sibling tools get their switches from: the last argument taken by
// a switch gives its value.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "command_line.h"
#include "fuzz_support.h"
#include "snmp_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(current);
    if (args.size() > 64)
        return 0;

    ResetDefaultTarget();
    const std::int32_t startRepetitions = DefaultMaxRepetitions;
    LaunchParameters kept;
    try {
        ParseCommandLine(args, kept);
    } catch (const CommandLineError&) {
        return 0;
    }
    const std::vector<TakenSwitch> taken = TakenSwitches(args);
    fuzz::check(taken.size() == args.size(), "one taken switch per argument");

    std::map<std::string, std::string> last;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--max-repetitions") {
            ++i;  // its number is no switch
            continue;
        }
        if (!taken[i].Switch.empty())
            last[taken[i].Switch] = taken[i].Value;
    }
    auto expect = [&](const char* sw, const std::string& got, const char* what) {
        if (auto it = last.find(sw); it != last.end())
            fuzz::check(it->second == got, what);
    };
    expect("/I", DefaultDevice.Address, "/I gives the address");
    expect("/I", DeviceAddress, "/I gives the shown address");
    expect("/R", DefaultSecurity.ReadCommunity, "/R gives the read community");
    expect("/W", DefaultSecurity.WriteCommunity, "/W gives the write community");
    expect("/n", DefaultSecurity.SecurityName, "/n gives the user");
    expect("/A", DefaultSecurity.AuthPassword, "/A gives the pass phrase");
    expect("/P", DefaultSecurity.PrivPassword, "/P gives the privacy pass phrase");
    expect("/c", DefaultScope.ContextName, "/c gives the context");
    expect("/d", DefaultScope.ContextEngineID, "/d gives the engine ID");
    expect("/I", kept.Address, "/I is handed on");
    if (last.count("/t"))
        fuzz::check(kept.Port == std::to_string(DefaultDevice.Port), "/t is handed on as used");
    fuzz::check(DefaultMaxRepetitions == startRepetitions ||
                    (DefaultMaxRepetitions >= 0 && DefaultMaxRepetitions <= kMostMaxRepetitions),
                "--max-repetitions in range");
    return 0;
}
