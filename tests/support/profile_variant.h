// A copy of a corvane-sim profile with some objects changed or left out: a switch that holds
// what its MIB does not allow, or lacks a column of some row, for tests of what a window then
// shows and writes.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sim_process.h"

namespace corvane::test {

struct ProfileVariant {
    std::string profile;  // the .snmprec file to serve
    std::string rules;    // the original's write rules
    // corvane-sim's switches for both, to be given with the other extra arguments.
    std::vector<std::string> switches() const { return {"--rules", rules}; }
};

// changes: OID of an instance -> "TYPE|VALUE" to serve instead, or "" to leave it out. The copy
// is written into folder as name.snmprec.
inline ProfileVariant WriteProfileVariant(const std::string& original, const std::string& folder,
                                          const std::string& name,
                                          const std::map<std::string, std::string>& changes) {
    const std::string source = SimProcess::profilePath(original);
    ProfileVariant variant{
        folder + "/" + name + ".snmprec",
        source.substr(0, source.size() - std::string(".snmprec").size()) + ".rules"};
    std::ifstream in(source);
    std::ofstream out(variant.profile);
    for (std::string line; std::getline(in, line);) {
        const auto change = changes.find(line.substr(0, line.find('|')));
        if (change == changes.end())
            out << line << '\n';
        else if (!change->second.empty())
            out << change->first << '|' << change->second << '\n';
    }
    return variant;
}

}  // namespace corvane::test
