/*
 * Reads an SNMP profile of "OID|TYPE|VALUE" lines into an ordered Store, and supplies the parsing
 * and formatting helpers the rules loader shares. LineReader pulls bounded lines from a stream,
 * counts bytes against a file cap and keeps line numbers. loadSnmprec() passes each line through
 * parseOid() and parseValue(), checks it with profileLineProblem(), then inserts it. The type
 * notation is a numeric tag with an optional 'x' for hex bytes, and formatValue() writes it back
 * the same way. Counters may carry a growth rate that numAfter() applies for a later moment.
 */
#include "store.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace corvane::sim {

// The only tags a profile value or a type= option may have; parseValue() refuses the rest before
// its switch.
bool isKnownTag(int tag) {
    switch (tag) {
        case kInteger:
        case kOctetString:
        case kNull:
        case kObjectId:
        case kIpAddress:
        case kCounter32:
        case kGauge32:
        case kTimeTicks:
        case kCounter64:
            return true;
        default:
            return false;
    }
}

// The tags whose value parseValue() puts in num rather than bytes.
bool isNumericTag(int tag) {
    return tag == kInteger || tag == kCounter32 || tag == kGauge32 || tag == kTimeTicks ||
           tag == kCounter64;
}

namespace {

// Unlike std::from_chars, accepts one leading '+'; a lone "+", trailing characters or an
// out-of-range number fail.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

// Two hex digits make one byte, so "00ff" gives bytes 0x00 and 0xff; an odd length fails and empty
// text gives an empty string.
bool parseHex(std::string_view text, std::string& out) {
    if (text.size() % 2 != 0) {
        return false;
    }
    out.clear();
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned byte = 0;
        auto [p, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
        if (ec != std::errc() || p != text.data() + i + 2) {
            return false;
        }
        out.push_back(static_cast<char>(byte));
    }
    return true;
}

// Exactly four dotted parts of 0..255; the fourth part takes the rest, so "1.2.3.4.5" fails on
// "4.5".
bool parseIp(std::string_view text, std::string& out) {
    out.clear();
    for (int i = 0; i < 4; ++i) {
        size_t dot = text.find('.');
        std::string_view part = i < 3 ? text.substr(0, dot) : text;
        unsigned n = 0;
        if ((i < 3 && dot == std::string_view::npos) || !parseNumber(part, n) || n > 255) {
            return false;
        }
        out.push_back(static_cast<char>(n));
        text = i < 3 ? text.substr(dot + 1) : std::string_view();
    }
    return true;
}

// Printable ASCII only; formatValue() writes any other octet string as hex.
bool isPlainText(const std::string& s) {
    for (unsigned char c : s) {
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

// Why a profile line that parsed cannot be served, or empty when it can.
std::string profileLineProblem(const Oid& oid, const Value& value) {
    // The agent serves the iso(1) tree only.
    if (oid[0] != 1) {
        return "OID " + formatOid(oid) + " is not under 1 (iso)";
    }
    if (std::string problem = oidEncodingProblem(oid); !problem.empty()) {
        return "OID " + formatOid(oid) + " " + problem;
    }
    // value.bytes holds dotted text from formatOid(), parsed again here to check the encoding
    // rules on the value.
    if (value.tag == kObjectId) {
        auto arcs = parseOid(value.bytes);
        std::string problem = arcs ? oidEncodingProblem(*arcs) : "is not an OID";
        if (!problem.empty()) {
            return "value " + value.bytes + " " + problem;
        }
    }
    return {};
}

// The growth of a counter line, "RATE/s" after the value's "+": at most one wrap of a
// Counter32 per second.
bool parseRate(std::string_view text, double& out) {
    // Example: "100/s" gives 100.0; the number needs one or more characters before "/s", and NaN,
    // infinity, negatives and values above 4294967295 fail.
    if (text.size() < 3 || text.substr(text.size() - 2) != "/s") {
        return false;
    }
    text.remove_suffix(2);
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out) && out >= 0 &&
           out <= 4294967295.0;
}

}  // namespace

// Only parseValue() sets perSecond, and only for Counter32 and Counter64, so other tags return
// num.
uint64_t Value::numAfter(double seconds) const {
    if (perSecond <= 0 || seconds <= 0) {
        return num;
    }
    const double span = tag == kCounter32 ? 4294967296.0 : 18446744073709551616.0;
    // Example: Counter32 num 4294967290, rate 10/s, 1.5 s: floor(15) = 15, 4294967305 masked to 32
    // bits gives 9.
    auto grown = static_cast<uint64_t>(std::fmod(std::floor(perSecond * seconds), span));
    uint64_t n = num + grown;  // Counter64 wraps with the arithmetic
    return tag == kCounter32 ? n & 0xffffffffu : n;
}

// BER packs the first two arcs into the subidentifier 40*first+second; the cap of UINT32_MAX - 80
// keeps that sum, at most 80 + second, within 32 bits.
std::string oidEncodingProblem(std::span<const uint32_t> oid) {
    if (oid.size() < 2) {
        return "cannot be encoded: it has fewer than two arcs";
    }
    if (oid.size() > 128) {
        return "cannot be encoded: it has more than 128 arcs";
    }
    if (oid[0] > 2) {
        return "cannot be encoded: the first arc is above 2";
    }
    if (oid[0] < 2 && oid[1] >= 40) {
        return "cannot be encoded: under 0 and 1 the second arc must be below 40";
    }
    if (oid[1] > UINT32_MAX - 80) {
        return "cannot be encoded: the second arc is too big";
    }
    return {};
}

// One leading dot is allowed; an empty arc ("1..3"), a trailing dot, an arc above 32 bits or a
// count outside 2..128 fails.
std::optional<Oid> parseOid(std::string_view text) {
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
    }
    Oid oid;
    while (!text.empty()) {
        size_t dot = text.find('.');
        uint32_t arc = 0;
        if (!parseNumber(text.substr(0, dot), arc)) {
            return std::nullopt;
        }
        oid.push_back(arc);
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
        if (text.empty()) {
            return std::nullopt;
        }
    }
    if (oid.size() < 2 || oid.size() > 128) {
        return std::nullopt;
    }
    return oid;
}

std::string formatOid(std::span<const uint32_t> oid) {
    std::string out;
    out.reserve(oid.size() * 4);
    // Sixteen bytes hold the ten digits of the largest 32-bit arc.
    char buf[16];
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i) {
            out.push_back('.');
        }
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, oid[i]);
        out.append(buf, p);
    }
    return out;
}

std::optional<Value> parseValue(std::string_view type, std::string_view text) {
    // "4x" names the octet-string tag with hex text; hex is refused for numbers, OIDs and Null.
    bool hex = !type.empty() && type.back() == 'x';
    if (hex) {
        type.remove_suffix(1);
    }
    int tag = 0;
    if (!parseNumber(type, tag) || !isKnownTag(tag)) {
        return std::nullopt;
    }
    Value v;
    v.tag = static_cast<uint8_t>(tag);
    switch (tag) {
        case kInteger: {
            int32_t n = 0;
            if (hex || !parseNumber(text, n)) {
                return std::nullopt;
            }
            // The 32-bit value is sign-extended, so -1 is stored as all 64 bits set.
            v.num = static_cast<uint64_t>(static_cast<int64_t>(n));
            return v;
        }
        case kCounter32:
        case kGauge32:
        case kTimeTicks: {
            uint32_t n = 0;
            // Searching from index 1 skips a leading sign; "100+5/s" gives num 100 and a rate of 5
            // per second, while Gauge32 and TimeTicks leave the '+' in and fail.
            if (size_t plus = text.find('+', 1); tag == kCounter32 && plus != text.npos) {
                if (!parseRate(text.substr(plus + 1), v.perSecond)) {
                    return std::nullopt;
                }
                text = text.substr(0, plus);
            }
            if (hex || !parseNumber(text, n)) {
                return std::nullopt;
            }
            v.num = n;
            return v;
        }
        case kCounter64:
            if (size_t plus = text.find('+', 1); plus != text.npos) {
                if (!parseRate(text.substr(plus + 1), v.perSecond)) {
                    return std::nullopt;
                }
                text = text.substr(0, plus);
            }
            // Parsed straight into the 64-bit num.
            if (hex || !parseNumber(text, v.num)) {
                return std::nullopt;
            }
            return v;
        case kOctetString:
            if (hex) {
                if (!parseHex(text, v.bytes)) {
                    return std::nullopt;
                }
            } else {
                // Plain text is taken as it stands and may be empty.
                v.bytes.assign(text);
            }
            return v;
        case kIpAddress:
            // Hex text for an address must make exactly four bytes.
            if (hex ? !(parseHex(text, v.bytes) && v.bytes.size() == 4) : !parseIp(text, v.bytes)) {
                return std::nullopt;
            }
            return v;
        case kObjectId: {
            if (hex) {
                return std::nullopt;
            }
            auto oid = parseOid(text);
            if (!oid) {
                return std::nullopt;
            }
            // Stored as dotted text with no leading dot, whatever form the profile used.
            v.bytes = formatOid(*oid);
            return v;
        }
        case kNull:
            // Null keeps no value and ignores the text.
            return v;
    }
    return std::nullopt;
}

// Writes tag, separator and value, so an Integer 5 with '|' gives "2|5"; the growth rate is not
// written.
std::string formatValue(const Value& v, char sep) {
    std::string out = std::to_string(v.tag);
    switch (v.tag) {
        case kInteger:
            return out + sep + std::to_string(v.asInt());
        case kCounter32:
        case kGauge32:
        case kTimeTicks:
        case kCounter64:
            return out + sep + std::to_string(v.num);
        case kIpAddress:
            if (v.bytes.size() == 4) {
                char buf[20];
                std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", uint8_t(v.bytes[0]),
                              uint8_t(v.bytes[1]), uint8_t(v.bytes[2]), uint8_t(v.bytes[3]));
                return out + sep + buf;
            }
            break;
        case kObjectId:
            return out + sep + v.bytes;
        case kNull:
            return out + sep;
        case kOctetString:
            if (isPlainText(v.bytes)) {
                return out + sep + v.bytes;
            }
            break;
    }
    // Reached by an address not of four bytes or an octet string with non-printable bytes, e.g.
    // "4x|00ff".
    out += 'x';
    out += sep;
    static const char digits[] = "0123456789abcdef";
    for (unsigned char c : v.bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string tooBig(size_t maxBytes) {
    // Whole megabytes, rounded down by the shift: 16 MiB gives " is larger than 16 MB".
    return " is larger than " + std::to_string(maxBytes >> 20) + " MB";
}

LineReader::Status LineReader::next(std::string& line) {
    line.clear();
    // Reads bytes straight from the stream buffer, so the stream's own state flags are not updated
    // here.
    std::streambuf* buf = in_.rdbuf();
    // A stream without a buffer is treated as an empty input.
    if (!buf) {
        return kEnd;
    }
    bool any = false;
    for (;;) {
        int c = 0;
        try {
            c = buf->sbumpc();
        } catch (...) {
            return kReadError;
        }
        if (c == std::char_traits<char>::eof()) {
            // End of input with nothing read ends the file; otherwise a last line without '\n' is
            // still returned.
            if (!any) {
                return kEnd;
            }
            break;
        }
        any = true;
        // Every byte counts against the file cap, the '\n' included.
        if (++read_ > maxFile_) {
            return kFileTooBig;
        }
        if (c == '\n') {
            break;
        }
        // A line of exactly maxLine_ bytes followed by '\n' passes; a further byte before the '\n'
        // fails, and the line number is raised first so problem() names that line.
        if (line.size() >= maxLine_) {
            ++lineNo_;
            return kLineTooLong;
        }
        line.push_back(static_cast<char>(c));
    }
    ++lineNo_;
    // A '\r' of CRLF is dropped here, but it has already counted toward the line limit.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return kLine;
}

std::string LineReader::problem(Status status) const {
    // The too-long-line text starts with the line number for a "path:" prefix; the others start
    // with a space to follow the path directly.
    switch (status) {
        case kLineTooLong:
            return std::to_string(lineNo_) + ": line longer than " + std::to_string(maxLine_) +
                   " bytes";
        case kFileTooBig:
            return tooBig(maxFile_);
        case kReadError:
            return " cannot be read";
        default:
            return {};
    }
}

std::optional<Store> loadSnmprec(const std::string& path, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + " is a folder, not a profile file";
        return std::nullopt;
    }
    // A regular file too big is refused before reading; anything else is bounded while read.
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > kMaxProfileBytes && !ec) {
        error = path + tooBig(kMaxProfileBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    return loadSnmprec(in, path, error);
}

std::optional<Store> loadSnmprec(std::istream& in, const std::string& path, std::string& error) {
    Store store;
    std::string line;
    auto hint = store.end();
    LineReader lines(in, kMaxProfileBytes);
    LineReader::Status status;
    while ((status = lines.next(line)) == LineReader::kLine) {
        const size_t lineNo = lines.lineNo();
        // Here '#' marks a comment only at the start of a line.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::string_view sv(line);
        size_t bar1 = sv.find('|');
        // The value text is everything after the second bar, so it may itself contain '|'.
        size_t bar2 = bar1 == std::string_view::npos ? bar1 : sv.find('|', bar1 + 1);
        std::optional<Oid> oid;
        std::optional<Value> value;
        if (bar2 != std::string_view::npos) {
            oid = parseOid(sv.substr(0, bar1));
            value = parseValue(sv.substr(bar1 + 1, bar2 - bar1 - 1), sv.substr(bar2 + 1));
        }
        // A line without two bars leaves both empty and is reported as a bad line.
        if (!oid || !value) {
            error = path + ":" + std::to_string(lineNo) + ": bad line";
            return std::nullopt;
        }
        if (std::string problem = profileLineProblem(*oid, *value); !problem.empty()) {
            error = path + ":" + std::to_string(lineNo) + ": " + problem;
            return std::nullopt;
        }
        // Recorded walks are sorted, so the end is usually the right place.
        hint = store.insert_or_assign(hint, std::move(*oid), std::move(*value));
        ++hint;
    }
    if (status == LineReader::kLineTooLong) {
        error = path + ":" + lines.problem(status);
        return std::nullopt;
    }
    // Any other stopping status, or a stream in a bad state, is reported as a read error.
    if (status != LineReader::kEnd || in.bad()) {
        error = path + lines.problem(status == LineReader::kEnd ? LineReader::kReadError : status);
        return std::nullopt;
    }
    // A profile with no object lines is refused.
    if (store.empty()) {
        error = path + " holds no objects";
        return std::nullopt;
    }
    return store;
}

}  // namespace corvane::sim
