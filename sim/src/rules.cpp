/*
 * Reads a rules file into Rule records keyed by OID and answers which rule governs an instance
 * OID. load() refuses folders and oversized files, then passes each line from a LineReader to
 * parseLine(), which checks the OID, kind and options and stores the rule; rowstatus and
 * entrystatus rules are also indexed by their table entry. Once loading is done, takeTypesFrom()
 * must run against the profile's Store to give each rule still at tag -1 a type. After that,
 * find(), statusOf() and initialsOf() serve lookups.
 */
#include "rules.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane::sim {

namespace {

// Takes only the whole text as a decimal number; a leading '+', trailing characters, an empty
// string or an overflow all fail.
bool parseInt(std::string_view s, int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// "1..3,5,7..9"
bool parseRanges(std::string_view text, std::vector<std::pair<int64_t, int64_t>>& out) {
    // Each comma item is "N" or "LO..HI" with LO <= HI, so "1..3,5" appends {1,3} and {5,5}; items
    // are appended, so a repeated option adds to the earlier ranges.
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        size_t dots = item.find("..");
        int64_t lo = 0, hi = 0;
        if (dots == std::string_view::npos) {
            if (!parseInt(item, lo)) {
                return false;
            }
            hi = lo;
        } else if (!parseInt(item.substr(0, dots), lo) || !parseInt(item.substr(dots + 2), hi) ||
                   hi < lo) {
            return false;
        }
        out.emplace_back(lo, hi);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return !out.empty();
}

// Why a rule's OID can never match a served object, or empty.
std::string ruleOidProblem(const Oid& oid) {
    // oid[0] exists because parseOid() only returns OIDs of two or more arcs.
    if (oid[0] != 1) {
        return "OID " + formatOid(oid) + " is not under 1 (iso)";
    }
    if (std::string problem = oidEncodingProblem(oid); !problem.empty()) {
        return "OID " + formatOid(oid) + " " + problem;
    }
    return {};
}

// "TAG:VALUE" in the profile's value notation ("2:1", "4x:00ff"); it gives the rule its
// type when type= has not.
bool parseInit(std::string_view text, Rule& rule) {
    // TAG may carry the 'x' hex suffix, since the text goes to parseValue() unchanged.
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    auto value = parseValue(text.substr(0, colon), text.substr(colon + 1));
    // Values with a growth rate are refused, and the tag must agree with a tag set so far, such as
    // kInteger for rowstatus.
    if (!value || value->perSecond > 0 || (rule.tag >= 0 && rule.tag != value->tag)) {
        return false;
    }
    rule.tag = value->tag;
    rule.init = std::move(value);
    return true;
}

}  // namespace

bool Rules::load(const std::string& path, std::string& error) {
    std::error_code ec;
    // The error_code overloads keep filesystem failures from throwing; a missing path falls
    // through to the open below, which reports it.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + " is a folder, not a rules file";
        return false;
    }
    // Only a regular file whose size could be read is refused here; other inputs are bounded by
    // LineReader while read.
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > kMaxRulesBytes && !ec) {
        error = path + tooBig(kMaxRulesBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    return load(in, path, error);
}

bool Rules::load(std::istream& in, const std::string& path, std::string& error) {
    // Kept for takeTypesFrom() messages; rules add to the maps already held, which are not
    // cleared.
    path_ = path;
    std::string line;
    LineReader lines(in, kMaxRulesBytes);
    LineReader::Status status;
    while ((status = lines.next(line)) == LineReader::kLine) {
        line_ = lines.lineNo();
        if (!parseLine(line, error)) {
            error = path + ":" + std::to_string(line_) + ": " + error;
            return false;
        }
    }
    if (status != LineReader::kEnd) {
        // A too-long-line problem starts with the line number and so needs a colon; the other
        // problems start with a space.
        error = path + (status == LineReader::kLineTooLong ? ":" : "") + lines.problem(status);
        return false;
    }
    return true;
}

bool Rules::parseLine(const std::string& raw, std::string& error) {
    // '#' starts a comment anywhere on a line, so a blank or comment-only line ends at the return
    // below.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::string oidText, kind;
    if (!(words >> oidText)) {
        return true;
    }
    Rule rule;
    auto oid = parseOid(oidText);
    if (!oid || !(words >> kind)) {
        error = "expected OID and kind";
        return false;
    }
    if (std::string problem = ruleOidProblem(*oid); !problem.empty()) {
        error = problem;
        return false;
    }
    rule.oid = *oid;
    rule.line = line_;
    if (kind == "rw") {
        rule.kind = Rule::Kind::Writable;
    } else if (kind == "rowstatus") {
        rule.kind = Rule::Kind::RowStatus;
        rule.tag = kInteger;
        // Allowed values 1, 2, 4, 5 and 6; 3 is left out.
        rule.ranges = {{1, 2}, {4, 6}};
    } else if (kind == "entrystatus") {
        rule.kind = Rule::Kind::EntryStatus;
        rule.tag = kInteger;
        rule.ranges = {{1, 4}};
    } else if (kind == "ro") {
        rule.kind = Rule::Kind::ReadOnly;
    } else {
        error = "unknown kind " + kind;
        return false;
    }
    std::string opt;
    while (words >> opt) {
        size_t eq = opt.find('=');
        std::string key = opt.substr(0, eq);
        // An option without '=' gets an empty value.
        std::string_view val = eq == std::string::npos ? "" : std::string_view(opt).substr(eq + 1);
        int64_t tag = 0;
        // type= and range= count only on rw rules, while size= and init= fit any kind; any option
        // whose condition fails ends as "bad option".
        if (key == "type" && parseInt(val, tag) && isKnownTag(static_cast<int>(tag)) &&
            rule.kind == Rule::Kind::Writable) {
            rule.tag = static_cast<int>(tag);
        } else if (key == "range" && rule.kind == Rule::Kind::Writable &&
                   parseRanges(val, rule.ranges)) {
        } else if (key == "size" && parseRanges(val, rule.sizes)) {
        } else if (key == "init" && parseInit(val, rule)) {
        } else {
            error = "bad option " + opt;
            return false;
        }
    }
    if (rule.kind == Rule::Kind::ReadOnly && !rule.init) {
        error = "a ro rule wants init=";
        return false;
    }
    if (rule.kind == Rule::Kind::RowStatus || rule.kind == Rule::Kind::EntryStatus) {
        // The entry is the column OID minus its last arc; a later status rule for the same entry
        // replaces this mapping.
        Oid entry(rule.oid.begin(), rule.oid.end() - 1);
        statusByEntry_[entry] = rule.oid;
    }
    // A second rule for the same OID replaces the first.
    rules_[rule.oid] = std::move(rule);
    return true;
}

bool Rules::takeTypesFrom(const Store& store, std::string& error) {
    // Rules whose tag is already set skip the scan, and the scan stops as soon as a tag is found.
    for (auto& [oid, rule] : rules_) {
        // The first instance below the rule that a longer rule does not take over.
        for (auto it = store.lower_bound(oid);
             rule.tag < 0 && it != store.end() && hasPrefix(it->first, oid); ++it) {
            // Only an instance governed by this rule counts, so a value under a longer rule does
            // not give its type to this shorter one.
            if (find(it->first) == &rule) {
                rule.tag = it->second.tag;
            }
        }
        if (rule.tag < 0) {
            error = path_ + ":" + std::to_string(rule.line) + ": rule " + formatOid(oid) +
                    " has no type= and no value below it in the profile to take the type from";
            return false;
        }
    }
    return true;
}

const Rule* Rules::find(const Oid& oid) const {
    // Prefixes of oid sort before it, so walk back from its upper bound.
    auto it = rules_.upper_bound(oid);
    while (it != rules_.begin()) {
        --it;
        if (hasPrefix(oid, it->first)) {
            return &it->second;
        }
        // A rule that is not a prefix may still hide a shorter one before it.
        size_t common = 0;
        while (common < it->first.size() && common < oid.size() &&
               it->first[common] == oid[common]) {
            ++common;
        }
        Oid shorter(oid.begin(), oid.begin() + static_cast<long>(common));
        it = rules_.upper_bound(shorter);
    }
    return nullptr;
}

std::vector<uint32_t> Rules::branches() const {
    std::vector<uint32_t> out;
    for (const auto& [oid, rule] : rules_) {
        // oid[1] exists because every rule OID has two or more arcs; the list has one entry per
        // rule, in OID order, repeats included.
        out.push_back(oid[1]);
    }
    return out;
}

std::vector<const Rule*> Rules::initialsOf(std::span<const uint32_t> entry) const {
    std::vector<const Rule*> out;
    for (auto it = rules_.lower_bound(entry); it != rules_.end() && hasPrefix(it->first, entry);
         ++it) {
        // Only the entry's direct columns count; rules deeper below the entry are skipped.
        if (it->first.size() == entry.size() + 1 && it->second.init) {
            out.push_back(&it->second);
        }
    }
    return out;
}

const Rule* Rules::statusOf(std::span<const uint32_t> entry) const {
    auto it = statusByEntry_.find(entry);
    if (it == statusByEntry_.end()) {
        return nullptr;
    }
    // Values of statusByEntry_ are rule OIDs added in parseLine(), and rules_ never drops a key,
    // so at() finds them.
    return &rules_.at(it->second);
}

}  // namespace corvane::sim
