// Value conversions per syntax code: wire value, display text, instance OID, octet image.
#include "value_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "messages.h"
#include "nm_date_time.h"
#include "text_scan.h"

using namespace mibmodel_detail;

// Gives the value of one hexadecimal digit in either case, or -1 for any other character. Callers
// test for a negative result, either to reject a text or to count only the digits in it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

// These bounds are kept as 64-bit values so that DecimalInRange can compare a parsed number
// against them without narrowing it first.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kUInt32Max = std::numeric_limits<std::uint32_t>::max();

// Each of these helpers raises an error and never returns. That lets callers such as encodeBoolean
// and indexCodecFor end a non-void function with one of them.
[[noreturn]] void badSyntax() {
    raiseNmSnmpError(nmBadSyntax);
}
[[noreturn]] void badKeyCount() {
    raiseNmSnmpError(nmBadKeyCount);
}
[[noreturn]] void badPartialValue() {
    raiseNmSnmpError(nmBadPartValue);
}
[[noreturn]] void partOutOfRange() {
    raiseNmSnmpError(nmBitIndexRange);
}
// Both the IPv4 and the InetAddress parse failures raise this one common error code.
[[noreturn]] void badIpAddress() {
    raiseCommonError(-19);
}
[[noreturn]] void emptyValue() {
    raiseCommonError(-3);
}

// Syntaxes whose value may be empty: octet strings, DisplayString, a zero-length InetAddress.
bool hasEmptyForm(std::uint32_t s) {
    // Callers test synIpAddress and synIpAddress2 apart from this list. Empty text for those
    // syntaxes therefore reaches ParseIpv4 and raises the address error, not the empty-value
    // error.
    switch (s) {
        case synBits:
        case synOctets:
        case synOpaque:
        case synPortList:
        case synMacAddress:
        case synIpv6Address:
        case synDisplayString:
        case synInetAddress:
        case synNull:
            return true;
        default:
            return false;
    }
}

// Syntax codes are accepted by range, so this test depends on the order in which the syn constants
// are declared.
bool isKnownSyntax(std::uint32_t s) {
    return (s >= synBoolean && s <= synOid) || (s >= synIpAddress && s <= synPortList) ||
           s == synInetAddress || (s >= synPartBool8 && s <= synPartUInt16b);
}

// Writes four octets, least significant first. For example, 0x01020304 becomes the octets 04 03 02
// 01. OctetsToText reads them back with readLe32.
std::string le32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

// Reads four octets starting at at, least significant first. The caller must make sure that at + 4
// does not pass the end of s; OctetsToText checks this with need() before calling.
std::uint32_t readLe32(const std::string& s, std::size_t at = 0) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// Writes two octets, most significant first; 0x1234 gives 12 34. It is used only for the 16-bit
// part syntaxes.
std::string be16(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 8 & 0xff), static_cast<char>(v & 0xff)};
}

// Needs at least two octets in s. The callers check for them with need(2) before calling.
std::uint32_t readBe16(const std::string& s) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[0]) << 8 |
                                      static_cast<std::uint8_t>(s[1]));
}

// Copies the raw in-memory bytes of the double, so the image follows the host's byte order and
// format. octetsDouble is the inverse.
std::string doubleOctets(double v) {
    std::string s(sizeof v, '\0');
    std::memcpy(s.data(), &v, sizeof v);
    return s;
}

// Reads the first sizeof(double) octets. Every caller checks first that there are at least 8.
double octetsDouble(const std::string& s) {
    double v = 0;
    std::memcpy(&v, s.data(), sizeof v);
    return v;
}

// Rebuilds a double from two 32-bit sub-identifiers, low word first, in the order that doubleWords
// writes them.
double doubleFromWords(std::uint32_t low, std::uint32_t high) {
    const std::uint64_t bits = static_cast<std::uint64_t>(high) << 32 | low;
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Writes the index form of a double: the low 32 bits, a dot, then the high 32 bits. For example,
// 1.0 has the bits 0x3FF0000000000000 and gives "0.1072693248".
std::string doubleWords(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    return std::to_string(bits & 0xffffffffu) + "." + std::to_string(bits >> 32);
}

// Writes four octets, most significant first. It is used for the zone index of an InetAddress, and
// readBe32 is its inverse.
std::string be32(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff),
                       static_cast<char>(v >> 8 & 0xff), static_cast<char>(v & 0xff)};
}

std::uint32_t readBe32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
    return v;
}

// Strips white space, as std::isspace judges it, from both ends. An all-blank text becomes empty,
// and callers rely on that to tell empty input from malformed input.
std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// The shortest text that reads back as the same double.
std::string exactDouble(double v) {
    // to_chars without a precision gives the shortest form that reads back as the same double. If
    // the call fails, the text falls back to "0".
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

// A double to be sent: the whole text must be the number.
double strictDouble(const std::string& text) {
    // The text is trimmed because from_chars does not skip white space. A leading '+' is dropped
    // because from_chars does not accept it.
    std::string t = trimmed(text);
    if (t.empty())
        emptyValue();
    if (t[0] == '+')
        t.erase(0, 1);
    double v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Trailing text, as in "1.5x", leaves p short of the end and is rejected. A sign with nothing
    // after it fails here too.
    if (ec != std::errc() || p != t.data() + t.size())
        badPartialValue();
    return v;
}

// Joins the octets as decimal numbers with dots, taking at most count of them. If there are fewer
// octets it stops early, so the two octets 0A 00 with count 4 give "10.0".
std::string dotted(const std::string& octets, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count && i < octets.size(); ++i) {
        if (i)
            s += '.';
        s += std::to_string(static_cast<std::uint8_t>(octets[i]));
    }
    return s;
}

// Writes each octet as a decimal sub-identifier, with the length first when withCount is set. "ab"
// gives "2.97.98" with the count and "97.98" without it. An empty string gives "0" with the count
// and "" without it.
std::string octetsAsSubIds(const std::string& octets, bool withCount) {
    std::string s = withCount ? std::to_string(octets.size()) : std::string();
    for (unsigned char c : octets) {
        if (!s.empty())
            s += '.';
        s += std::to_string(c);
    }
    return s;
}

// Returns the four address octets in the order they were typed. Any parse failure raises the
// address error.
std::string strictIpv4Octets(const std::string& text) {
    std::uint8_t a[4];
    if (!ParseIpv4(text, a))
        badIpAddress();
    return std::string(reinterpret_cast<const char*>(a), 4);
}

// InetAddress text to octets: "" (zero length), a dotted IPv4 address, 32 hexadecimal digits
// with "%" and a decimal zone index (20 octets), or an even number of hexadecimal digits (blanks,
// ':' and '-' may separate octets): 16 or 20 octets, or any number when anyLength. False for
// anything else.
bool inetTextToOctets(const std::string& text, bool anyLength, std::string& out) {
    out.clear();
    if (text.empty())
        return true;
    // Any dot means IPv4. Without this branch, TryHexToOctets would take a '.' as a separator
    // between octets.
    if (text.find('.') != std::string::npos) {
        std::uint8_t a[4];
        if (!ParseIpv4(text, a))
            return false;
        out.assign(reinterpret_cast<const char*>(a), 4);
        return true;
    }
    // The zone, if there is one, follows the first '%'. Without a '%', substr(0, npos) keeps the
    // whole text as hex.
    const std::size_t percent = text.find('%');
    const std::string hex = text.substr(0, percent);
    // Whole octets only: an odd digit would make one up.
    if (std::count_if(hex.begin(), hex.end(), [](char c) { return HexDigit(c) >= 0; }) % 2 ||
        !TryHexToOctets(hex, out))
        return false;
    // Without a zone, the address must come to 16 or 20 octets. Any other length passes only when
    // anyLength is set, which only index encoding does.
    if (percent == std::string::npos)
        return anyLength || out.size() == 16 || out.size() == 20;
    // The zone is trimmed, and from_chars for a uint32 rejects a sign, a non-digit and any value
    // that does not fit in 32 bits.
    const std::string zone = trimmed(text.substr(percent + 1));
    std::uint32_t index = 0;
    auto [p, ec] = std::from_chars(zone.data(), zone.data() + zone.size(), index);
    // A zone goes only with 16 octets. For example, 32 hex digits followed by "%3" give 16 octets
    // plus 00 00 00 03, so 20 in all.
    if (out.size() != 16 || zone.empty() || ec != std::errc() || p != zone.data() + zone.size())
        return false;
    out += be32(index);
    return true;
}

// The text of an InetAddress index: "" for zero length, dotted IPv4, the zoned IPv6 form for 20
// octets, hexadecimal otherwise. inetTextToOctets reads each back to the same octets.
std::string inetIndexText(const std::string& octets) {
    if (octets.empty())
        return {};
    if (octets.size() == 4)
        return dotted(octets, 4);
    // For 20 octets, the first 16 are written as hex and the last four are read big-endian as the
    // zone. A zone of 00 00 00 03 ends the text with "%3".
    if (octets.size() == 20)
        return OctetsToHex(octets.substr(0, 16)) + "%" + std::to_string(readBe32(octets, 16));
    return OctetsToHex(octets);
}

// Rows of the days-from-civil algorithm (proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The algorithm starts each year in March. January and February therefore count toward the
    // previous year, which puts the leap day at the end of a year.
    y -= m <= 2;
    // This is floor division by 400, so negative years land in the right era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // doy is the day within the March-based year. For m=3 and d=1 it is (153*0+2)/5 + 0 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant shifts the era-based count so that the result counts days from 1970-01-01, the
    // same origin that kDayZero is measured from.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil. It turns a day count from 1970-01-01 into a year, month and day,
// so a z of 0 gives 1970, 1, 1.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Adding this value turns a day count of a date-time value into the 1970-based count that
// civilFromDays takes. daysFromCivil minus this value goes the other way.
constexpr std::int64_t kDayZero = -25569;  // 1899-12-30 counted from 1970-01-01

// The instance text cut into sub-identifiers, remembering where each one starts.
struct Instance {
    // Splits the text on dots without checking it. A non-digit character ends a sub-identifier's
    // digits, an empty piece reads as 0, and values too large for 32 bits wrap as unsigned
    // arithmetic does. "1.2.3" gives subIds {1,2,3} and starts {0,2,4}.
    explicit Instance(const std::string& text) : text(text) {
        // An empty instance has no sub-identifiers, so size() is 0.
        if (text.empty())
            return;
        std::size_t start = 0;
        for (;;) {
            starts.push_back(start);
            std::uint32_t v = 0;
            for (std::size_t i = start; i < text.size() && isDigit(text[i]); ++i)
                v = v * 10u + static_cast<std::uint32_t>(text[i] - '0');
            subIds.push_back(v);
            const std::size_t dot = text.find('.', start);
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
    }
    std::size_t size() const { return subIds.size(); }
    std::uint32_t operator[](std::size_t i) const { return subIds[i]; }
    // A sub-identifier above 255 is no octet: such an instance would not encode back.
    std::string octets(std::size_t from, std::size_t count) const {
        std::string s;
        // from + count must not exceed size(). The decode functions make sure of this by calling
        // IndexReader::take first.
        for (std::size_t i = from; i < from + count; ++i) {
            if (subIds[i] > 0xff)
                badKeyCount();
            s += static_cast<char>(subIds[i]);
        }
        return s;
    }
    // Returns the text after the first taken sub-identifiers. For example, rest(1) of "1.2.3" is
    // "2.3", and taking all of them gives empty text.
    std::string rest(std::size_t taken) const {
        if (taken > size())
            badKeyCount();
        return taken == size() ? std::string() : text.substr(starts[taken]);
    }

    // This is a reference, so an Instance must not outlive the string it was built from.
    // DecodeIndex keeps to this by building its Instance locally.
    const std::string& text;
    std::vector<std::uint32_t> subIds;
    // Holds the character offset where each sub-identifier begins, so that rest() can cut the text
    // without rebuilding it.
    std::vector<std::size_t> starts;
};

// Only numeric wire types are read; any other type reads as 0. Unsigned wire values convert to the
// signed result as they are.
std::int64_t asSigned(const SnmpValue& v) {
    switch (v.type) {
        case SnmpType::Integer:
            return v.integer;
        case SnmpType::Counter32:
        case SnmpType::Gauge32:
        case SnmpType::TimeTicks:
        case SnmpType::Counter64:
            return static_cast<std::int64_t>(v.unsignedValue);
        default:
            return 0;
    }
}

// An Integer converts modulo 2^64, so -1 becomes 18446744073709551615. ReceivedValueToText then
// cuts that to 32 bits for Counter32, which gives 4294967295.
std::uint64_t asUnsigned(const SnmpValue& v) {
    switch (v.type) {
        case SnmpType::Integer:
            return static_cast<std::uint64_t>(v.integer);
        case SnmpType::Counter32:
        case SnmpType::Gauge32:
        case SnmpType::TimeTicks:
        case SnmpType::Counter64:
            return v.unsignedValue;
        default:
            return 0;
    }
}

// Returns a reference either to the value's own octets or to a static empty string. The result
// stays valid as long as v does.
const std::string& asOctets(const SnmpValue& v) {
    static const std::string none;
    switch (v.type) {
        case SnmpType::OctetString:
        case SnmpType::Opaque:
        case SnmpType::IpAddress:
            return v.octets;
        default:
            return none;
    }
}

// Decides whether ReceivedValueToText shows "(NULL)". Null values, empty octet or OID values, and
// values of other types for which isException() holds all count as empty.
bool printableIsEmpty(const SnmpValue& v) {
    switch (v.type) {
        case SnmpType::Null:
            return true;
        case SnmpType::OctetString:
        case SnmpType::Opaque:
            return v.octets.empty();
        case SnmpType::ObjectId:
            return v.oid.empty();
        default:
            return v.isException();
    }
}

}  // namespace

// ---- text forms ----

std::string OctetsToHex(const std::string& octets) {
    // Writes two upper-case digits per octet with no separators; the octets 0A FF give "0AFF".
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(octets.size() * 2);
    for (unsigned char c : octets) {
        s += digits[c >> 4];
        s += digits[c & 0x0f];
    }
    return s;
}

bool TryHexToOctets(const std::string& text, std::string& out) {
    // A text of 35 to 37 characters with '%' at index 32 counts as zoned. Only that '%' is then
    // passed over.
    const bool zoned = text.size() >= 35 && text.size() <= 37 && text[32] == '%';
    // Any separator turns on the checks on each group below.
    const bool grouped = text.find_first_of(":-.") != std::string::npos;
    // The vector starts with one group so that digits before any separator have somewhere to go.
    // Each separator opens a new group.
    std::vector<std::vector<int>> groups(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Blanks are dropped wherever they appear, so "0a 0b" reads as the octets 0A 0B.
        if (isBlank(c) || (zoned && i == 32))
            continue;
        if (c == ':' || c == '-' || c == '.') {
            groups.emplace_back();
            continue;
        }
        const int v = HexDigit(c);
        // Any other character rejects the whole text, and out is left as it was.
        if (v < 0)
            return false;
        groups.back().push_back(v);
    }
    std::string octets;
    for (const std::vector<int>& g : groups) {
        // Between separators one digit is an octet, and so are two; three are neither.
        if (grouped && (g.empty() || (g.size() > 1 && g.size() % 2)))
            return false;
        // An odd count gives the lone first digit an octet of its own. "abc" gives 0A BC, and
        // "1:23" gives 01 23. An empty ungrouped text gives no octets and succeeds.
        std::size_t i = 0;
        if (g.size() % 2)
            octets += static_cast<char>(g[i++]);
        for (; i < g.size(); i += 2)
            octets += static_cast<char>(g[i] << 4 | g[i + 1]);
    }
    // out is set only here, so a false return never changes it.
    out = std::move(octets);
    return true;
}

// Raises the partial-value error when the hex text is bad. An empty text gives no octets.
std::string HexToOctets(const std::string& text) {
    std::string out;
    if (!TryHexToOctets(text, out))
        badPartialValue();
    return out;
}

std::string TimeTicksToText(std::uint32_t t) {
    // The value counts hundredths of a second: 8640000 in a day, 360000 in an hour and 6000 in a
    // minute. For example, 8640123 gives "1 day 0:00:01.23".
    const std::uint32_t d = t / 8640000, h = t % 8640000 / 360000, m = t % 360000 / 6000,
                        s = t % 6000 / 100, c = t % 100;
    char buf[64];
    // Zero days leaves the day part out, and one day uses the singular with no comma.
    // TextToTimeTicks accepts all three forms.
    if (d == 0)
        std::snprintf(buf, sizeof buf, "%u:%02u:%02u.%02u", h, m, s, c);
    else if (d == 1)
        std::snprintf(buf, sizeof buf, "1 day %u:%02u:%02u.%02u", h, m, s, c);
    else
        std::snprintf(buf, sizeof buf, "%u days, %u:%02u:%02u.%02u", d, h, m, s, c);
    return buf;
}

std::uint32_t TextToTimeTicks(const std::string& text) {
    // The forms TimeTicksToText writes, with or without the hundredths; nothing else, so that
    // the value written is the one typed.
    std::size_t pos = 0;
    // Skips spaces and tabs only, not other white space.
    const auto blanks = [&] {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
    };
    // Up to maxDigits digits (at least one); false when there are none or too many.
    const auto number = [&](std::size_t maxDigits, std::uint64_t& value) {
        // Stops after maxDigits digits and then fails if another digit follows. So "123" with
        // maxDigits 2 fails rather than reading 12.
        const std::size_t from = pos;
        value = 0;
        while (pos < text.size() && isDigit(text[pos]) && pos - from < maxDigits)
            value = value * 10 + static_cast<std::uint64_t>(text[pos++] - '0');
        return pos > from && !(pos < text.size() && isDigit(text[pos]));
    };
    // Matches word exactly, with case, at pos, and moves past it only when it matches.
    const auto literal = [&](const char* word) {
        const std::size_t n = std::strlen(word);
        if (text.compare(pos, n, word) != 0)
            return false;
        pos += n;
        return true;
    };
    // For example, "2 days, 3:04:05.06" sets days to 2, hours to 3, minutes to 4, seconds to 5 and
    // hundredths to 6.
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, hundredths = 0;
    blanks();
    std::uint64_t first = 0;
    if (!number(10, first))
        badPartialValue();
    // A blank after the first number marks it as a day count. Otherwise the number is the hours,
    // which are not limited, so "25:00:00" gives 9000000.
    if (pos < text.size() && isBlank(text[pos])) {
        days = first;
        blanks();
        // "days" is tried before "day" so that the plural is consumed whole. The comma after it is
        // optional.
        if (!literal("days") && !literal("day"))
            badPartialValue();
        literal(",");
        blanks();
        if (!number(10, hours))
            badPartialValue();
    } else {
        hours = first;
    }
    if (!literal(":") || !number(2, minutes) || !literal(":") || !number(2, seconds) ||
        minutes > 59 || seconds > 59)
        badPartialValue();
    // The hundredths need exactly two digits: ".5" fails, and ".50" gives 50.
    if (literal(".")) {
        const std::size_t from = pos;
        if (!number(2, hundredths) || pos - from != 2)
            badPartialValue();
    }
    blanks();
    // Only blanks may follow the time; any other trailing text fails.
    if (pos != text.size())
        badPartialValue();
    // The sum is taken in 64 bits. Even ten-digit days or hours cannot overflow it, so the test
    // below catches every total too large for 32 bits.
    const std::uint64_t total =
        days * 8640000u + hours * 360000u + minutes * 6000u + seconds * 100u + hundredths;
    if (total > 0xffffffffu)
        badPartialValue();
    return static_cast<std::uint32_t>(total);
}

std::string Counter64ToText(std::uint64_t value) {
    return std::to_string(value);
}

std::string DoubleToText(double value) {
    char buf[64];
    // Writes at most 15 significant digits in general format, so the text need not read back as
    // the same double. Indexes use exactDouble instead, for that reason.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string DateTimeValueToText(double days) {
    // NaN, infinities and day counts outside the fixed bounds raise the error before any
    // arithmetic is done.
    if (!std::isfinite(days) || days < -693594.0 || days >= 2958466.0)
        badPartialValue();
    // The value is rounded to whole seconds, so any fraction finer than a second is lost.
    // decodeDateTimeValue relies on this to reject such values.
    const std::int64_t totalSeconds = std::llround(days * 86400.0);
    std::int64_t day = totalSeconds / 86400;
    std::int64_t second = totalSeconds % 86400;
    // Division and % truncate toward zero, so a negative time borrows a day. For example, -0.25
    // gives day -1 and second 64800, which is 18:00 on the day before.
    if (second < 0) {
        second += 86400;
        --day;
    }
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(day + kDayZero, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(y), m, d,
                  static_cast<int>(second / 3600), static_cast<int>(second % 3600 / 60),
                  static_cast<int>(second % 60));
    return buf;
}

// False for a text that is no date (with an optional time) of years 1 to 9999.
static bool parseDateTimeValue(const std::string& text, double& days) {
    int f[6] = {};
    // At least the year, month and day must be present. The time fields are optional, and any that
    // are missing stay 0 from the initializer.
    const int n = scanPattern(text, "%d/%d/%d %d:%d:%d", f);
    if (n < 3 || f[0] < 1 || f[0] > 9999 || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31)
        return false;
    // Allows hours 0 to 23, and minutes and seconds 0 to 59.
    for (int i = 3; i < 6; ++i)
        if (f[i] < 0 || f[i] > 59 || (i == 3 && f[i] > 23))
            return false;
    const std::int64_t day =
        daysFromCivil(f[0], static_cast<unsigned>(f[1]), static_cast<unsigned>(f[2])) - kDayZero;
    // Adds the time to the whole days from day zero as a fraction of a day, so 12:00:00 adds 0.5.
    days = static_cast<double>(day) + (f[3] * 3600 + f[4] * 60 + f[5]) / 86400.0;
    return true;
}

// A date-time value to be sent.
static double strictDateTimeValue(const std::string& text) {
    // A blank text raises the empty-value error rather than the partial-value error.
    double days = 0;
    if (trimmed(text).empty())
        emptyValue();
    if (!parseDateTimeValue(text, days))
        badPartialValue();
    return days;
}

// Returns the octets from NmDateTime::ToOctets. Blank text raises the empty-value error, and text
// that does not parse raises the partial-value error.
static std::string strictDateAndTime(const std::string& text) {
    NmDateTime dt;
    if (trimmed(text).empty())
        emptyValue();
    if (!NmDateTime::Parse(text, dt))
        badPartialValue();
    return dt.ToOctets();
}

// Blank text raises the empty-value error. Otherwise parseOid gets the trimmed text, and a failure
// raises the partial-value error.
static Oid strictOid(const std::string& text) {
    Oid oid;
    if (trimmed(text).empty())
        emptyValue();
    if (!parseOid(trimmed(text), oid))
        badPartialValue();
    return oid;
}

// A lenient form that gives 0.0 for text it cannot parse instead of raising. decodeDateTimeValue
// uses it to test a round trip.
double TextToDateTimeValue(const std::string& text) {
    double days = 0;
    return parseDateTimeValue(text, days) ? days : 0.0;
}

std::int64_t DecimalInRange(const std::string& text, std::int64_t min, std::int64_t max) {
    // Accepts an optional sign and then digits only, after trimming. "12a", "+" and "1.0" all
    // fail. atolLike saturates, so a very long digit string lands outside the range and fails as
    // well.
    const std::string t = trimmed(text);
    if (t.empty())
        emptyValue();
    // The variable digits holds the index of the first digit, which is 1 when a sign leads.
    const std::size_t digits = t[0] == '-' || t[0] == '+' ? 1 : 0;
    const bool number =
        digits < t.size() && std::all_of(t.begin() + static_cast<long>(digits), t.end(),
                                         [](char c) { return isDigit(c); });
    const std::int64_t v = atolLike(t);
    // Text that is not a number and a value out of range raise the same error, with [MIN] and
    // [MAX] filled in.
    if (!number || v < min || v > max)
        raiseCommonError(-8, {{"[MIN]", std::to_string(min)}, {"[MAX]", std::to_string(max)}});
    return v;
}

std::uint64_t Counter64FromText(const std::string& text) {
    const auto outOfRange = [] {
        raiseCommonError(-8, {{"[MIN]", "0"}, {"[MAX]", "18446744073709551615"}});
    };
    std::string t = trimmed(text);
    if (t.empty())
        emptyValue();
    std::size_t pos = 0;
    bool negative = false;
    // A sign is allowed, but a minus is accepted only on zero: "-0" gives 0, while "-1" is out of
    // range.
    if (t[pos] == '-' || t[pos] == '+')
        negative = t[pos++] == '-';
    if (pos < t.size() && std::all_of(t.begin() + static_cast<long>(pos), t.end(),
                                      [](char c) { return isDigit(c); })) {
        std::uint64_t v = 0;
        bool nonZero = false;
        for (; pos < t.size(); ++pos) {
            const std::uint64_t digit = static_cast<std::uint64_t>(t[pos] - '0');
            // The test comes before the multiplication, so the full range up to
            // 18446744073709551615 is accepted and one more overflows.
            if (v > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
                outOfRange();
            v = v * 10 + digit;
            nonZero = nonZero || digit != 0;
        }
        if (negative && nonZero)
            outOfRange();
        return v;
    }
    // Fractions and exponent forms go through a double; the whole text must be the number.
    if (t[0] == '+')
        t.erase(0, 1);
    // This path takes forms such as "1.9e3", which becomes 1900 after truncation.
    double d = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    // The value is truncated toward zero before the range test, so "-0.5" becomes -0 and passes as
    // 0.
    d = std::trunc(d);
    // 2^64 is exactly representable as a double, so this bound excludes the first value that would
    // not fit.
    if (ec != std::errc() || p != t.data() + t.size() || std::isnan(d) || d < 0 ||
        d >= 18446744073709551616.0)
        outOfRange();
    return static_cast<std::uint64_t>(d);
}

bool ParseIpv4(const std::string& text, std::uint8_t (&out)[4]) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    std::size_t pos = begin;
    for (int part = 0; part < 4; ++part) {
        if (part) {
            if (pos >= end || text[pos] != '.')
                return false;
            ++pos;
        }
        unsigned v = 0;
        int digits = 0;
        // Reading a fourth digit at most means an overlong part is seen and rejected, rather than
        // read on.
        for (; pos < end && isDigit(text[pos]) && digits < 4; ++pos, ++digits)
            v = v * 10 + static_cast<unsigned>(text[pos] - '0');
        if (digits == 0 || digits > 3 || v > 255)
            return false;
        out[part] = static_cast<std::uint8_t>(v);
    }
    // Any text after the fourth part makes the whole address fail.
    return pos == end;
}

bool IsInetAddressText(const std::string& text) {
    // Uses the fixed lengths (anyLength false) that a value to be sent must have.
    std::string octets;
    return inetTextToOctets(text, false, octets);
}

// ---- octet images ----

std::string TextToOctets(const std::string& text, std::uint32_t syntax) {
    // Builds the stored octet image of a value: 32-bit numbers little-endian, 16-bit parts
    // big-endian, and doubles as host bytes.
    if (!isKnownSyntax(syntax))
        badSyntax();
    // "(NULL)" gives an empty image, which OctetsToText shows back as "(NULL)" for every syntax
    // except DisplayString.
    if (text == "(NULL)")
        return {};
    if (text.empty() && !hasEmptyForm(syntax) && syntax != synIpAddress && syntax != synIpAddress2)
        emptyValue();
    switch (syntax) {
        case synBoolean:
            // Any text other than exactly "true" is false, including "TRUE" and "1".
            return le32(text == "true" ? 1 : 0);
        case synInteger:
            // A negative integer is stored as its two's complement, so -1 gives FF FF FF FF.
            return le32(static_cast<std::uint32_t>(DecimalInRange(text, kInt32Min, kInt32Max)));
        case synCounter32:
        case synGauge32:
        case synUInteger32:
            return le32(static_cast<std::uint32_t>(DecimalInRange(text, 0, kUInt32Max)));
        case synBits:
        case synOctets:
        case synOpaque:
        case synPortList:
        case synMacAddress:
        case synIpv6Address:
            return HexToOctets(text);
        case synNull:
            return {};
        case synOid: {
            std::string out;
            // Each sub-identifier becomes four little-endian octets, so "1.3" gives 01 00 00 00 03
            // 00 00 00.
            for (std::uint32_t sub : strictOid(text))
                out += le32(sub);
            return out;
        }
        case synIpAddress:
        case synIpAddress2:
            return strictIpv4Octets(text);
        case synTimeTicks:
            return le32(TextToTimeTicks(text));
        case synCounter64: {
            const std::uint64_t v = Counter64FromText(text);
            // The low word is written first, then the high word, and OctetsToText reads them back
            // in that order.
            return le32(static_cast<std::uint32_t>(v)) + le32(static_cast<std::uint32_t>(v >> 32));
        }
        case synDouble:
            return doubleOctets(strictDouble(text));
        case synDateAndTime:
            return strictDateAndTime(text);
        case synDateTimeValue:
            return doubleOctets(strictDateTimeValue(text));
        case synDisplayString:
            return text;
        case synInetAddress: {
            std::string out;
            if (!inetTextToOctets(text, false, out))
                badIpAddress();
            return out;
        }
        case synPartBool8:
            return std::string(1, text == "true" ? '\1' : '\0');
        case synPartInt8:
            // A negative part is stored through the char cast, so -1 gives the octet FF.
            return std::string(1, static_cast<char>(DecimalInRange(text, -128, 127)));
        case synPartUInt8:
            return std::string(1, static_cast<char>(DecimalInRange(text, 0, 255)));
        case synPartBool16:
            return be16(text == "true" ? 1 : 0);
        // Reached by every known syntax code that matches no case above.
        default:  // synPartUInt16, synPartUInt16b
            return be16(static_cast<std::uint32_t>(DecimalInRange(text, 0, 65535)));
    }
}

std::string OctetsToText(const std::string& image, std::uint32_t syntax) {
    if (!isKnownSyntax(syntax))
        badSyntax();
    // An empty image shows as "(NULL)", except for DisplayString, which shows an empty text.
    if (image.empty())
        return syntax == synDisplayString ? std::string() : std::string("(NULL)");
    // need(n) raises when the image is shorter than the syntax requires. Longer images are read
    // from the front.
    const auto need = [&](std::size_t n) {
        if (image.size() < n)
            badPartialValue();
    };
    switch (syntax) {
        case synBoolean:
            need(4);
            return readLe32(image) ? "true" : "false";
        case synInteger:
            need(4);
            return std::to_string(static_cast<std::int32_t>(readLe32(image)));
        case synCounter32:
        case synGauge32:
        case synUInteger32:
            need(4);
            return std::to_string(readLe32(image));
        case synBits:
        case synOctets:
        case synOpaque:
        case synPortList:
            return OctetsToHex(image);
        case synNull:
            return "(NULL)";
        case synOid: {
            Oid oid;
            // One to three octets left at the end that do not make a whole word are ignored.
            for (std::size_t i = 0; i + 4 <= image.size(); i += 4)
                oid.push_back(readLe32(image, i));
            return oidToString(oid);
        }
        case synIpAddress:
        case synIpAddress2:
            need(4);
            return dotted(image, 4);
        case synTimeTicks:
            need(4);
            return TimeTicksToText(readLe32(image));
        case synCounter64:
            need(8);
            // The high word sits at offset 4, matching the order TextToOctets writes for
            // Counter64.
            return Counter64ToText(static_cast<std::uint64_t>(readLe32(image, 4)) << 32 |
                                   readLe32(image));
        case synDouble:
            need(8);
            return DoubleToText(octetsDouble(image));
        case synMacAddress:
            need(6);
            return OctetsToHex(image);
        case synDateAndTime:
            need(11);
            return NmDateTime::FromOctets(image).ToText();
        case synDateTimeValue:
            need(8);
            return DateTimeValueToText(octetsDouble(image));
        case synDisplayString:
            return image;
        case synIpv6Address:
            need(16);
            return OctetsToHex(image);
        case synInetAddress:
            // Sixteen or more octets are shown as hex, and a zoned address shows its zone octets
            // as hex too. Four to fifteen octets show their first four as dotted IPv4.
            if (image.size() >= 16)
                return OctetsToHex(image);
            need(4);
            return dotted(image, 4);
        case synPartBool8:
            // The image cannot be empty here because of the check above, so image[0] is valid.
            return image[0] ? "true" : "false";
        case synPartInt8:
            return std::to_string(static_cast<signed char>(image[0]));
        case synPartUInt8:
            return std::to_string(static_cast<unsigned char>(image[0]));
        case synPartBool16:
            need(2);
            return readBe16(image) ? "true" : "false";
        default:  // synPartUInt16, synPartUInt16b
            need(2);
            return std::to_string(readBe16(image));
    }
}

std::string ExtractPart(const std::string& image, std::size_t offset, std::uint32_t partSyntax) {
    // Fixed-size syntaxes take their size at offset. The variable ones, marked by toEnd, take
    // everything from offset to the end.
    std::size_t size = 0;
    bool toEnd = false;
    switch (partSyntax) {
        case synBoolean:
        case synInteger:
        case synIpAddress:
        case synCounter32:
        case synGauge32:
        case synTimeTicks:
        case synIpAddress2:
        case synUInteger32:
            size = 4;
            break;
        case synCounter64:
        case synDouble:
        case synDateTimeValue:
            size = 8;
            break;
        case synMacAddress:
            size = 6;
            break;
        case synDateAndTime:
            size = 11;
            break;
        case synIpv6Address:
            size = 16;
            break;
        case synPartBool8:
        case synPartInt8:
        case synPartUInt8:
            size = 1;
            break;
        case synPartBool16:
        case synPartUInt16:
        case synPartUInt16b:
            size = 2;
            break;
        case synInetAddress:
            // An InetAddress part takes 16 octets when the whole image has more than 15 octets,
            // and 4 otherwise. The test looks at the whole image, not at what remains after
            // offset.
            size = image.size() > 15 ? 16 : 4;
            break;
        case synBits:
        case synOctets:
        case synOid:
        case synOpaque:
        case synDisplayString:
        case synPortList:
            toEnd = true;
            break;
        case synNull:
            return {};
        default:
            badSyntax();
    }
    // An empty image gives an empty part for every syntax that got past the switch, with no range
    // error.
    if (image.empty())
        return {};
    // For example, with a 10-octet image, offset 8 and a 4-octet syntax leave only 2 octets and
    // raise. Offset 10 with a to-end syntax gives an empty part.
    if (offset > image.size() || (!toEnd && image.size() - offset < size))
        partOutOfRange();
    return toEnd ? image.substr(offset) : image.substr(offset, size);
}

// ---- port lists ----

std::string OctetsToPortList(const std::string& hexText, bool withBrackets) {
    // Port p is bit 7 - (p-1)%8 of octet (p-1)/8, so port 1 is the top bit of the first octet.
    // Runs of set ports collapse into ranges: hex "E1" (1110 0001) gives "1-3,8".
    const std::string octets = HexToOctets(hexText);
    const std::size_t ports = octets.size() * 8;
    std::string out;
    bool inRun = false;
    bool previousSet = false;
    for (std::size_t p = 1; p <= ports; ++p) {
        const bool set = static_cast<std::uint8_t>(octets[(p - 1) / 8]) >> (7 - (p - 1) % 8) & 1;
        if (set) {
            if (out.empty()) {
                out = std::to_string(p);
            } else if (previousSet) {
                if (!inRun) {
                    out += '-';
                    inRun = true;
                }
                // A run that reaches the last port is closed here, because no later clear bit will
                // close it.
                if (p == ports)
                    out += std::to_string(p);
            } else {
                out += "," + std::to_string(p);
            }
        } else if (!out.empty() && inRun) {
            out += std::to_string(p - 1);
            inRun = false;
        }
        previousSet = set;
    }
    // When no port is set the text is "0", which PortListToOctets reads back as no ports.
    if (out.empty())
        out = "0";
    // With brackets, the hex is appended, as in "1-3,8[E1]", and PortListHex takes it back out.
    if (withBrackets)
        out += "[" + hexText + "]";
    return out;
}

// Returns the text between '[' and the next ']'. Without a '[' it starts at the beginning, and
// without a ']' it runs to the end, so "1-3[E1]" gives "E1".
std::string PortListHex(const std::string& text) {
    std::size_t start = text.find('[');
    start = start == std::string::npos ? 0 : start + 1;
    const std::size_t end = text.find(']', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool PortListToOctets(const std::string& text, const std::string& templateHex, std::string& out) {
    const std::size_t digits = templateHex.size();
    // The number of ports comes from the template's hex digits, four per digit. A 4-digit template
    // allows ports 1 to 16, and the result has that many lower-case digits.
    const std::int64_t ports = static_cast<std::int64_t>(digits) * 4;
    // The octet count is rounded up so that an odd number of digits still has an octet for its
    // last half.
    std::vector<std::uint8_t> octets((digits + 1) / 2, 0);
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const std::string trimmed = text.substr(begin, end - begin);
    const auto setPort = [&](std::int64_t p) {
        octets[static_cast<std::size_t>((p - 1) / 8)] |=
            static_cast<std::uint8_t>(1u << (7 - (p - 1) % 8));
    };
    // "all" sets every port the template allows. An empty text or "0" sets none.
    if (trimmed == "all") {
        for (std::int64_t p = 1; p <= ports; ++p)
            setPort(p);
    } else if (!trimmed.empty() && trimmed != "0") {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = trimmed.find(',', start);
            const std::string item =
                trimmed.substr(start, comma == std::string::npos ? comma : comma - start);
            const std::size_t dash = item.find('-');
            // Each item is a single port or a first-last range. atolLike ignores text after the
            // number, so " 3 " and "3x" both read as 3, and a non-number reads as 0 and fails the
            // test below.
            const std::int64_t first = atolLike(item.substr(0, dash));
            const std::int64_t last =
                dash == std::string::npos ? first : atolLike(item.substr(dash + 1));
            // An item such as "5-2", or one naming a port above the template's range, returns
            // false with out untouched.
            if (first < 1 || last > ports || last < first)
                return false;
            for (std::int64_t p = first; p <= last; ++p)
                setPort(p);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    static const char hex[] = "0123456789abcdef";
    std::string result;
    result.reserve(digits);
    // The digits are written one at a time from the octets. When the digit count is odd, the low
    // half of the last octet is dropped.
    for (std::size_t i = 0; i < digits; ++i) {
        const std::uint8_t octet = octets[i / 2];
        result += hex[i % 2 ? octet & 0x0f : octet >> 4];
    }
    out = std::move(result);
    return true;
}

// ---- wire values ----

std::string ReceivedValueToText(const SnmpValue& value, std::uint32_t syntax) {
    std::string text;
    // The value is read as the column's syntax whatever its wire type is. asSigned, asUnsigned and
    // asOctets give 0 or an empty string for types that do not fit.
    const std::string& octets = asOctets(value);
    switch (syntax) {
        case synBoolean:
            text = asSigned(value) ? "true" : "false";
            break;
        case synInteger:
            text = std::to_string(asSigned(value));
            break;
        case synCounter32:
        case synGauge32:
        case synUInteger32:
            text = std::to_string(static_cast<std::uint32_t>(asUnsigned(value)));
            break;
        case synBits:
        case synOctets:
        case synOpaque:
        case synMacAddress:
        case synIpv6Address:
        case synPortList:
            // The hex forms return at once and skip the empty check below, so an empty or Null
            // value shows as "" here, not as "(NULL)".
            return OctetsToHex(octets);
        case synNull:
            text = "(NULL)";
            break;
        case synOid:
            if (value.type == SnmpType::ObjectId)
                text = oidToString(value.oid);
            break;
        case synIpAddress:
        case synIpAddress2:
            // An address shorter than four octets leaves text empty. printableIsEmpty then decides
            // whether it becomes "(NULL)".
            if (octets.size() >= 4)
                text = dotted(octets, 4);
            break;
        case synTimeTicks:
            text = TimeTicksToText(static_cast<std::uint32_t>(asUnsigned(value)));
            break;
        case synCounter64:
            text = Counter64ToText(asUnsigned(value));
            break;
        case synDouble:
            if (!octets.empty()) {
                // An image shorter than eight octets raises, while an empty one leaves text empty.
                if (octets.size() < 8)
                    badPartialValue();
                text = DoubleToText(octetsDouble(octets));
            }
            break;
        case synDateAndTime:
            if (!octets.empty())
                text = NmDateTime::FromOctets(octets).ToText();
            break;
        case synDateTimeValue:
            if (!octets.empty()) {
                if (octets.size() < 8)
                    badPartialValue();
                text = DateTimeValueToText(octetsDouble(octets));
            }
            break;
        case synDisplayString:
            text = octets;
            break;
        case synInetAddress:
            // InetAddress returns early as well, and fewer than four octets give an empty text.
            if (octets.size() > 15)
                return OctetsToHex(octets);
            return octets.size() >= 4 ? dotted(octets, 4) : std::string();
        default:
            badSyntax();
    }
    // A Null, empty or exception value replaces whatever text was built. It becomes "(NULL)" for
    // every syntax that reaches this point except DisplayString, which gets an empty text.
    if (printableIsEmpty(value))
        text = syntax == synDisplayString ? "" : "(NULL)";
    return text;
}

SnmpValue TextToSentValue(const std::string& text, std::uint32_t syntax) {
    // "(NULL)" sends a Null value whatever the syntax is.
    if (text == "(NULL)")
        return SnmpValue::null();
    // isKnownSyntax only limits the empty-text check here. An unknown syntax goes on to raise
    // badSyntax in the switch.
    if (text.empty() && isKnownSyntax(syntax) && !hasEmptyForm(syntax) && syntax != synIpAddress &&
        syntax != synIpAddress2)
        emptyValue();
    switch (syntax) {
        case synBoolean:
            return SnmpValue::fromInteger(text == "true" ? 1 : 0);
        case synInteger:
            return SnmpValue::fromInteger(
                static_cast<std::int32_t>(DecimalInRange(text, kInt32Min, kInt32Max)));
        case synCounter32:
        case synGauge32:
        case synUInteger32:
            // Counter32, Gauge32 and UInteger32 are all sent as Gauge32 values.
            return SnmpValue::fromUnsigned(
                SnmpType::Gauge32, static_cast<std::uint64_t>(DecimalInRange(text, 0, kUInt32Max)));
        case synBits:
        case synOctets:
        case synOpaque:
        case synPortList:
        case synMacAddress:
        case synIpv6Address:
            return SnmpValue::fromOctets(HexToOctets(text));
        case synNull:
            return SnmpValue::null();
        case synOid:
            return SnmpValue::fromOid(strictOid(text));
        case synIpAddress:
        case synIpAddress2: {
            std::uint8_t a[4];
            if (!ParseIpv4(text, a))
                badIpAddress();
            return SnmpValue::fromIpAddress(a[0], a[1], a[2], a[3]);
        }
        case synTimeTicks:
            return SnmpValue::fromUnsigned(SnmpType::TimeTicks, TextToTimeTicks(text));
        case synCounter64:
            return SnmpValue::fromUnsigned(SnmpType::Counter64, Counter64FromText(text));
        case synDouble:
            // Doubles and date-time values are sent as octet strings holding the double's host
            // bytes.
            return SnmpValue::fromOctets(doubleOctets(strictDouble(text)));
        case synDateAndTime:
            return SnmpValue::fromOctets(strictDateAndTime(text));
        case synDateTimeValue:
            return SnmpValue::fromOctets(doubleOctets(strictDateTimeValue(text)));
        case synDisplayString:
            return SnmpValue::fromOctets(text);
        case synInetAddress: {
            // An empty text is the zero-length address of an unknown address type.
            std::string octets;
            if (!inetTextToOctets(text, false, octets))
                badIpAddress();
            return SnmpValue::fromOctets(octets);
        }
        default:
            badSyntax();
    }
}

void ReceivedToText(NmSNMPVarList& list, int item, const VarBind& received) {
    SNMPVarItem& it = list.Item(item);
    // The text is built for the item's syntax and then mapped to a label through the item's
    // Options.
    it.Value = MapValueToLabel(it.Options, ReceivedValueToText(received.value, it.Syntax));
}

SnmpValue TextToSent(const NmSNMPVarList& list, int item) {
    const SNMPVarItem& it = list.Item(item);
    // The reverse path: the label is mapped back to its value text, which is then parsed for the
    // item's syntax.
    return TextToSentValue(MapLabelToValue(it.Options, it.Value), it.Syntax);
}

// ---- table indexes ----

namespace {

// One index column being read from the front of an instance: what it may take, and how much it
// took.
struct IndexReader {
    // in and instance refer to the same remaining text; in holds it split into sub-identifiers.
    const Instance& in;
    const std::string& instance;
    std::uint32_t syntax;
    int position;
    bool last;
    bool implied;
    // The number of sub-identifiers available to this column, which is all of those that remain.
    std::size_t left;
    // The number of sub-identifiers this column consumed. DecodeIndex uses it to cut off the rest
    // for the next column.
    std::size_t taken = 0;

    // Records how many sub-identifiers the column used. The decode functions read from in[0],
    // because each column gets an Instance of the text that remains.
    void take(std::size_t n) {
        if (n > left)
            badKeyCount();
        taken = n;
    }
    // A length sub-identifier followed by that many sub-identifiers.
    std::size_t takeCounted() {
        // For example, "3.97.98.99.5" with left 5 gives n=3. It takes 4 and returns 3, leaving "5"
        // for the next column.
        if (left == 0)
            badKeyCount();
        const std::uint64_t n = in[0];
        // This rejects a count longer than what follows. left - 1 cannot wrap, because the test
        // above makes sure left is above zero.
        if (n > left - 1)
            badKeyCount();
        take(static_cast<std::size_t>(n) + 1);
        return static_cast<std::size_t>(n);
    }
    std::string takeOctetsHex(std::size_t n) {
        // Each of the n sub-identifiers must be at most 255, or Instance::octets raises.
        take(n);
        return OctetsToHex(in.octets(0, n));
    }
};

// One index column being written: its value as text (labels mapped back) and its place.
struct IndexWriter {
    // encodeOctets uses the list to look at the columns that follow this one.
    const NmSNMPVarList& list;
    int position;
    std::uint32_t syntax;
    // The column's value text after its label has been mapped back.
    std::string text;
    bool last;
    bool implied;
};

std::size_t subIdCount(const std::string& dottedText) {
    // Counts the dots and adds one, so "1.2.3" gives 3 and an empty text gives 0.
    return dottedText.empty()
               ? 0
               : static_cast<std::size_t>(std::count(dottedText.begin(), dottedText.end(), '.')) +
                     1;
}

// The sub-identifiers of the index columns from position on.
std::string encodeFrom(const NmSNMPVarList& list, int position) {
    std::string row;
    for (int i = position; i < std::min(list.IndexCount, list.Count()); ++i) {
        const std::string part = EncodeIndex(list, i);
        // Empty parts, as from a Null column, are skipped without an extra dot.
        if (!part.empty())
            row += (row.empty() ? "" : ".") + part;
    }
    return row;
}

std::string decodeBoolean(IndexReader& r) {
    r.take(1);
    // Only 0 and 1 are accepted, because any other value would not encode back to the same
    // sub-identifier.
    if (r.in[0] > 1)
        badKeyCount();
    return r.in[0] ? "true" : "false";
}

std::string encodeBoolean(const IndexWriter& w) {
    // Only the exact texts "true" and "false" encode. A blank text raises the empty-value error,
    // and any other text raises the partial-value error.
    if (w.text == "true")
        return "1";
    if (w.text == "false")
        return "0";
    if (trimmed(w.text).empty())
        emptyValue();
    badPartialValue();
}

std::string decodeInteger(IndexReader& r) {
    r.take(1);
    // The sub-identifier is read as a signed value, so 4294967295 shows as -1.
    return std::to_string(static_cast<std::int32_t>(r.in[0]));
}

std::string encodeInteger(const IndexWriter& w) {
    // A negative integer is written as its unsigned 32-bit form, so -1 gives "4294967295".
    return std::to_string(static_cast<std::uint32_t>(DecimalInRange(w.text, kInt32Min, kInt32Max)));
}

std::string decodeUnsigned(IndexReader& r) {
    r.take(1);
    return std::to_string(r.in[0]);
}

std::string encodeUnsigned(const IndexWriter& w) {
    return std::to_string(DecimalInRange(w.text, 0, kUInt32Max));
}

std::string decodeTimeTicks(IndexReader& r) {
    r.take(1);
    // The index holds the raw hundredths, shown in the TimeTicksToText form.
    return TimeTicksToText(r.in[0]);
}

std::string encodeTimeTicks(const IndexWriter& w) {
    if (trimmed(w.text).empty())
        emptyValue();
    // TextToTimeTicks reads the text back to the raw hundredths, which are written as one
    // sub-identifier.
    return std::to_string(TextToTimeTicks(w.text));
}

std::string decodeNull(IndexReader&) {
    // A Null column takes no sub-identifiers.
    return "(NULL)";
}

std::string encodeNull(const IndexWriter&) {
    // A Null column writes nothing, and encodeFrom and EncodeRow both skip such empty parts.
    return {};
}

std::string decodeCounter64(IndexReader& r) {
    r.take(2);
    // Two sub-identifiers, high word first, so "1.0" gives 4294967296.
    return Counter64ToText(static_cast<std::uint64_t>(r.in[0]) << 32 | r.in[1]);
}

std::string encodeCounter64(const IndexWriter& w) {
    const std::uint64_t v = Counter64FromText(w.text);
    // Writes the high word, a dot, then the low word, the order decodeCounter64 reads.
    return std::to_string(v >> 32) + "." + std::to_string(v & 0xffffffffu);
}

std::string decodeDouble(IndexReader& r) {
    r.take(2);
    // Two sub-identifiers, low word first, in the order doubleWords writes them. A NaN bit pattern
    // raises.
    const double v = doubleFromWords(r.in[0], r.in[1]);
    if (std::isnan(v))
        badKeyCount();
    return exactDouble(v);
}

std::string encodeDouble(const IndexWriter& w) {
    return doubleWords(strictDouble(w.text));
}

std::string decodeDateTimeValue(IndexReader& r) {
    r.take(2);
    // The two words are read low word first, the same order used for doubles.
    std::string text = DateTimeValueToText(doubleFromWords(r.in[0], r.in[1]));
    // The text shows whole seconds; other values would come back changed.
    if (doubleWords(TextToDateTimeValue(text)) !=
        std::to_string(r.in[0]) + "." + std::to_string(r.in[1]))
        badKeyCount();
    return text;
}

std::string encodeDateTimeValue(const IndexWriter& w) {
    return doubleWords(strictDateTimeValue(w.text));
}

std::string decodeIpAddress(IndexReader& r) {
    r.take(4);
    // Each of the four sub-identifiers must be at most 255.
    return dotted(r.in.octets(0, 4), 4);
}

std::string encodeIpAddress(const IndexWriter& w) {
    return dotted(strictIpv4Octets(w.text), 4);
}

std::string decodeMacAddress(IndexReader& r) {
    return r.takeOctetsHex(6);
}

std::string encodeMacAddress(const IndexWriter& w) {
    const std::string o = HexToOctets(w.text);
    // The value must come to exactly 6 octets, or a common error is raised.
    if (o.size() != 6)
        raiseCommonError(-23);
    return dotted(o, 6);
}

std::string decodeIpv6Address(IndexReader& r) {
    return r.takeOctetsHex(16);
}

std::string encodeIpv6Address(const IndexWriter& w) {
    const std::string o = HexToOctets(w.text);
    // The value must come to exactly 16 octets, or a common error is raised.
    if (o.size() != 16)
        raiseCommonError(-21);
    return dotted(o, 16);
}

std::string decodeDateAndTime(IndexReader& r) {
    r.take(11);
    const std::string octets = r.in.octets(0, 11);
    // The index is accepted only if its text parses back to the same 11 octets.
    std::string text = NmDateTime::FromOctets(octets).ToText();
    NmDateTime back;
    if (!NmDateTime::Parse(text, back) || back.ToOctets() != octets)
        badKeyCount();
    return text;
}

std::string encodeDateAndTime(const IndexWriter& w) {
    return dotted(strictDateAndTime(w.text), 11);
}

std::string decodeDisplayString(IndexReader& r) {
    // When this is the last column and IMPLIED, it takes every remaining sub-identifier as a
    // character. Otherwise a length comes first, so "2.104.105" gives "hi".
    if (r.last && r.implied) {
        r.take(r.left);
        return r.in.octets(0, r.left);
    }
    // octets(1, n) skips the count at index 0.
    return r.in.octets(1, r.takeCounted());
}

std::string encodeDisplayString(const IndexWriter& w) {
    // The count is left out only when the column is both last and IMPLIED, mirroring
    // decodeDisplayString.
    return octetsAsSubIds(w.text, !(w.last && w.implied));
}

std::string decodeOid(IndexReader& r) {
    if (r.last && r.implied) {
        r.take(r.left);
        // The remaining instance text is returned as it is, because it is already an OID in dotted
        // form.
        return r.instance;
    }
    const std::size_t n = r.takeCounted();
    // Takes the n sub-identifiers after the count.
    Oid oid(r.in.subIds.begin() + 1, r.in.subIds.begin() + 1 + static_cast<long>(n));
    return oidToString(oid);
}

std::string encodeOid(const IndexWriter& w) {
    Oid oid;
    // A blank text gives an empty OID, which encodes as "0", or as "" when the column is last and
    // IMPLIED.
    if (!trimmed(w.text).empty() && !parseOid(trimmed(w.text), oid))
        badPartialValue();
    std::string s = w.last && w.implied ? std::string() : std::to_string(oid.size());
    const std::string subs = oidToString(oid);
    if (!s.empty() && !subs.empty())
        s += '.';
    return s + subs;
}

// Eight octets without a length as the second of several index columns: the one place an
// OCTET STRING column that is neither last nor IMPLIED goes without its count.
bool eightBareOctets(std::uint32_t syntax, int position) {
    return position == 1 && syntax == synOctets;
}

std::string decodeOctets(IndexReader& r) {
    // IMPLIED takes every remaining sub-identifier, whether or not the column is last.
    if (r.implied)
        return r.takeOctetsHex(r.left);
    if (r.last) {
        // The first sub-identifier is the length of the rest.
        if (r.left == 0 || r.in[0] != r.left - 1)
            badKeyCount();
        r.take(r.left);
        return OctetsToHex(r.in.octets(1, r.left - 1));
    }
    // Here the column is second and exactly nine sub-identifiers are left: eight bare octets, and
    // one sub-identifier for the next column.
    if (eightBareOctets(r.syntax, r.position) && r.left == 9)
        return r.takeOctetsHex(8);
    const std::size_t n = r.takeCounted();
    // Eight counted octets and one sub-identifier after them would encode back without the
    // count, as the case above.
    if (eightBareOctets(r.syntax, r.position) && n == 8 && r.left - r.taken == 1)
        badKeyCount();
    // The octets come after the count at index 0.
    return OctetsToHex(r.in.octets(1, n));
}

std::string encodeOctets(const IndexWriter& w) {
    const std::string octets = HexToOctets(w.text);
    // The mirror of the eight octets without a length that decodeOctets reads.
    const bool eightBare = eightBareOctets(w.syntax, w.position) && !w.last && !w.implied &&
                           octets.size() == 8 && subIdCount(encodeFrom(w.list, 2)) == 1;
    // IMPLIED drops the count. So does the eight-octet case when the columns from position 2 on
    // encode to a single sub-identifier, since position is always 1 there.
    return octetsAsSubIds(octets, !w.implied && !eightBare);
}

// Without IMPLIED the address carries its length (none for an unknown address type, 4 for
// IPv4, 16 for IPv6, 20 for a zoned IPv6 address).
std::string decodeInetAddress(IndexReader& r) {
    if (r.implied) {
        r.take(r.left);
        // An IMPLIED address with no sub-identifiers left raises.
        if (r.left == 0)
            badKeyCount();
        return inetIndexText(r.in.octets(0, r.left));
    }
    // Without IMPLIED, the count at index 0 sets how many octets follow.
    return inetIndexText(r.in.octets(1, r.takeCounted()));
}

std::string encodeInetAddress(const IndexWriter& w) {
    std::string octets;
    // anyLength is set, so any even number of hex digits encodes, not just the fixed address
    // lengths.
    if (!inetTextToOctets(w.text, true, octets))
        badIpAddress();
    return octetsAsSubIds(octets, !w.implied);
}

// How each syntax is written as index sub-identifiers and read back.
struct IndexCodec {
    // Each entry ties one syntax to its decode and encode functions.
    std::uint32_t syntax;
    std::string (*decode)(IndexReader&);
    std::string (*encode)(const IndexWriter&);
};

// Any syntax not listed here, such as the part syntaxes, cannot be an index column, and
// indexCodecFor raises for it.
constexpr IndexCodec kIndexCodecs[] = {
    {synBoolean, decodeBoolean, encodeBoolean},
    {synInteger, decodeInteger, encodeInteger},
    {synCounter32, decodeUnsigned, encodeUnsigned},
    {synGauge32, decodeUnsigned, encodeUnsigned},
    {synUInteger32, decodeUnsigned, encodeUnsigned},
    {synTimeTicks, decodeTimeTicks, encodeTimeTicks},
    {synNull, decodeNull, encodeNull},
    {synCounter64, decodeCounter64, encodeCounter64},
    {synDouble, decodeDouble, encodeDouble},
    {synDateTimeValue, decodeDateTimeValue, encodeDateTimeValue},
    {synIpAddress, decodeIpAddress, encodeIpAddress},
    {synIpAddress2, decodeIpAddress, encodeIpAddress},
    {synMacAddress, decodeMacAddress, encodeMacAddress},
    {synDateAndTime, decodeDateAndTime, encodeDateAndTime},
    {synIpv6Address, decodeIpv6Address, encodeIpv6Address},
    {synDisplayString, decodeDisplayString, encodeDisplayString},
    {synOid, decodeOid, encodeOid},
    {synBits, decodeOctets, encodeOctets},
    {synOctets, decodeOctets, encodeOctets},
    {synOpaque, decodeOctets, encodeOctets},
    {synPortList, decodeOctets, encodeOctets},
    {synInetAddress, decodeInetAddress, encodeInetAddress},
};

const IndexCodec& indexCodecFor(std::uint32_t syntax) {
    // A linear search of the table; the first entry with a matching syntax wins.
    for (const IndexCodec& codec : kIndexCodecs)
        if (codec.syntax == syntax)
            return codec;
    badSyntax();
}

}  // namespace

// Every index column decodes only what it encodes back to the same sub-identifiers, so that a
// write to a row reaches that row: an instance that would not (an octet above 255, a length that
// does not match, sub-identifiers left after the last column) raises "Bad key count".
std::string DecodeIndex(NmSNMPVarList& list, int position, const std::string& instance) {
    SNMPVarItem& item = list.Item(position);
    // The Instance is local to this call, so the reference it holds to instance stays valid.
    const Instance in(instance);
    // last is true when position is the final index column. left starts at all the sub-identifiers
    // of the remaining text.
    IndexReader reader{in,
                       instance,
                       item.Syntax,
                       position,
                       position == list.IndexCount - 1,
                       (item.Flags & vfImplied) != 0,
                       in.size()};
    const std::string text = indexCodecFor(item.Syntax).decode(reader);
    // The last column must consume everything, so sub-identifiers left over raise.
    if (reader.last && reader.taken != reader.left)
        badKeyCount();
    item.Value = MapValueToLabel(item.Options, text);
    // Returns the text after this column's sub-identifiers, which becomes the instance for the
    // next column.
    return in.rest(reader.taken);
}

std::string EncodeIndex(const NmSNMPVarList& list, int position) {
    const SNMPVarItem& item = list.Item(position);
    const IndexWriter writer{list,
                             position,
                             item.Syntax,
                             MapLabelToValue(item.Options, item.Value),
                             position == list.IndexCount - 1,
                             (item.Flags & vfImplied) != 0};
    // The label is mapped back to its value before the codec writes the sub-identifiers.
    return indexCodecFor(item.Syntax).encode(writer);
}

void DecodeRow(NmSNMPVarList& list, const std::string& instance) {
    // Walks only the index columns that the list actually has.
    const int columns = std::min(list.IndexCount, list.Count());
    std::string rest = instance;
    for (int i = 0; i < columns; ++i) {
        // A column reached with nothing left raises, and that includes a Null column.
        if (rest.empty())
            badKeyCount();
        // An unreadable index column gets its base OID joined with the whole instance, not just
        // the rest, as its Cursor.
        if (!list.IsReadable(i))
            list.Item(i).Cursor = list.BaseOid(i) + "." + instance;
        rest = DecodeIndex(list, i, rest);
    }
}

std::string EncodeRow(const NmSNMPVarList& list) {
    const int columns = std::min(list.IndexCount, list.Count());
    std::string row;
    for (int i = 0; i < columns; ++i) {
        const std::string part = EncodeIndex(list, i);
        // Empty parts, as from a Null column, add no sub-identifier and no dot.
        if (part.empty())
            continue;
        if (!row.empty())
            row += '.';
        row += part;
    }
    return row;
}
