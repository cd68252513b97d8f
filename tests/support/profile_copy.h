// Copies of a corvane-sim profile (.snmprec) and its write rules (.rules) with changes, for
// tests of switches that lack objects, refuse writes or hold odd values.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corvane::test {

struct ProfileChanges {
    // Objects under these OIDs are left out: the switch lacks them.
    std::vector<std::string> gone;
    // Write rules under these OIDs are left out: the switch refuses to write them.
    std::vector<std::string> readOnly;
    // Instance OID to "TAG|VALUE": the switch holds another value.
    std::map<std::string, std::string> values;
};

// Writes stem.snmprec and stem.rules from the profile at path (a .snmprec file) and returns the
// new profile's path.
inline std::string copyProfile(const std::string& path, const std::string& stem,
                               const ProfileChanges& changes) {
    const auto under = [](const std::string& oid, const std::vector<std::string>& roots) {
        for (const std::string& r : roots)
            if (oid == r || oid.rfind(r + ".", 0) == 0 || r.rfind(oid + ".", 0) == 0)
                return true;
        return false;
    };
    const std::string from = path.substr(0, path.size() - std::string(".snmprec").size());
    for (const std::string ext : {".snmprec", ".rules"}) {
        const bool rules = ext == ".rules";
        std::ifstream in(from + ext);
        std::ofstream out(stem + ext);
        for (std::string line; std::getline(in, line);) {
            const std::string oid = line.substr(0, line.find_first_of("| "));
            if (under(oid, changes.gone) || (rules && under(oid, changes.readOnly)))
                continue;
            const auto value = changes.values.find(oid);
            if (!rules && value != changes.values.end())
                line = oid + "|" + value->second;
            out << line << "\n";
        }
    }
    return stem + ".snmprec";
}

}  // namespace corvane::test
