// libFuzzer target: corvane-sim's profile and rules files. The input is a profile, then after
// the first NUL byte a rules file. Loading never crashes; every object that loads writes back
// in the profile's notation and reads back the same; every rule is found under its own OID.
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "rules.h"
#include "store.h"

using namespace corvane::sim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    std::istringstream profile(input.substr(0, nul));
    std::string error;
    auto store = loadSnmprec(profile, "p.snmprec", error);
    fuzz::check(store.has_value() != !error.empty(), "an error exactly when nothing loads");
    if (!store)
        return 0;
    for (const auto& [oid, value] : *store) {
        const std::string oidText = formatOid(oid);
        const auto oidBack = parseOid(oidText);
        fuzz::check(oidBack && *oidBack == oid, "an OID reads back");
        const std::string line = formatValue(value);
        const std::size_t bar = line.find('|');
        fuzz::check(bar != std::string::npos, "a value has a type");
        auto back = parseValue(std::string_view(line).substr(0, bar),
                               std::string_view(line).substr(bar + 1));
        Value fixed = value;
        fixed.perSecond = 0;  // the notation writes what a set stores: a fixed value
        fuzz::check(back && *back == fixed, "a value reads back");
    }
    if (nul == std::string::npos)
        return 0;
    std::istringstream rulesText(input.substr(nul + 1));
    Rules rules;
    if (!rules.load(rulesText, "p.rules", error))
        return 0;
    // Whether or not every rule finds a type, lookups stay sound.
    rules.takeTypesFrom(*store, error);
    std::istringstream again(input.substr(nul + 1));
    std::string line;
    while (std::getline(again, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string oidText;
        if (!(words >> oidText))
            continue;
        if (auto oid = parseOid(oidText)) {
            const Rule* rule = rules.find(*oid);
            fuzz::check(rule && rule->oid == *oid, "a rule is found under its OID");
            Oid below = *oid;
            below.push_back(7);
            const Rule* inner = rules.find(below);
            fuzz::check(inner && hasPrefix(below, inner->oid) && inner->oid.size() >= oid->size(),
                        "the longest rule above an instance is found");
        }
    }
    return 0;
}
