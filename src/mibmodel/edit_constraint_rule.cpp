// Edit-constraint grammar, typing filter, exit check and address checks.
#include "edit_constraint_rule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "messages.h"
#include "nm_num_list.h"
#include "text_scan.h"
#include "value_conversion.h"

using mibmodel_detail::isDigit;

namespace {

// Every grammar error ends here with common error -2. Being [[noreturn]], it can close a branch
// that would otherwise have to return something.
[[noreturn]] void badFormat() {
    raiseCommonError(-2);
}

// Bytes in the UTF-8 sequence that starts with c (1 for stray continuation bytes).
std::size_t sequenceLength(unsigned char c) {
    // Lead bytes from 0xF0 start four-byte sequences, from 0xE0 three and from 0xC0 two. ASCII and
    // continuation bytes count as one; for example, 0xC3 gives 2.
    if (c >= 0xf0)
        return 4;
    if (c >= 0xe0)
        return 3;
    if (c >= 0xc0)
        return 2;
    return 1;
}

// Uses the shorter of fixed or scientific form with 15 significant digits, so 4294967295 prints as
// it is and the largest double as 1.79769313486232e+308.
std::string generalNumber(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return ec == std::errc() ? std::string(buf, p) : std::string();
}

// The integer part of a bound as an unsigned 32-bit number, clamped.
unsigned int unsignedBound(double v) {
    // NaN, zero and negative values give 0. For example, the default bounds, the smallest positive
    // double and the largest double, become 0 and 4294967295.
    if (!(v > 0))
        return 0;
    if (v >= 4294967295.0)
        return 4294967295u;
    return static_cast<unsigned int>(v);
}

// Succeeds only when from_chars consumes the whole text, so " 12", "12x" and the empty text all
// fail; from_chars also refuses a leading '+'.
bool parseWholeDouble(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last && first != last;
}

// The twelve hexadecimal digits of a valid MAC text (the first two of every group when it
// has a separator); empty when the text is not a MAC address.
std::string macDigits(const std::string& text) {
    // A dash anywhere makes the dash the separator, otherwise a dot. Without either, the text must
    // be exactly twelve hex digits. For example, 00-1A-2B-3C-4D-5E gives 001A2B3C4D5E, with the
    // case kept.
    char separator = 0;
    if (text.find('-') != std::string::npos)
        separator = '-';
    else if (text.find('.') != std::string::npos)
        separator = '.';
    std::string digits;
    if (!separator) {
        if (text.size() != 12)
            return {};
        for (char c : text)
            if (HexDigit(c) < 0)
                return {};
        return text;
    }
    std::size_t start = 0;
    int groups = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Exactly six groups: a seventh is refused as soon as it starts, and fewer than six are
        // refused after the loop.
        if (++groups > 6)
            return {};
        if (end - start < 2 || HexDigit(text[start]) < 0 || HexDigit(text[start + 1]) < 0)
            return {};
        digits.append(text, start, 2);
        if (end == text.size())
            break;
        start = end + 1;
    }
    return groups == 6 ? digits : std::string();
}

// plain travels with the message; only the two own IPv4 and IPv6 texts below set it.
ExitOutcome reject(std::string text, bool plain = false) {
    ExitOutcome r;
    r.verdict = ExitOutcome::Reject;
    r.messages.push_back({std::move(text), plain});
    return r;
}

// Takes the common text for the code and replaces each placeholder in turn, such as [MIN] and
// [MAX] with the bounds.
std::string fill(int code, const std::vector<std::pair<std::string, std::string>>& fills) {
    std::string text = commonText(code);
    for (const auto& [from, to] : fills)
        text = replaceAll(text, from, to);
    return text;
}

const char* const kIpv4Own = "Please input a valid IP.";
const char* const kIpv6Own = "Please enter a valid IPv6 address whose length is 32 without ':'.";

}  // namespace

namespace {

// The conversion letter after '%' and its default bounds; returns where the options may start.
std::size_t parseConversion(const std::string& piece, EditConstraintRule& r) {
    // piece[1] exists because ParseConstraintPiece checked for at least two characters. For 'n',
    // the character after the letter is the list delimiter, so with %n. lists split on dots and
    // the options start one place later.
    r.Type = piece[1];
    std::size_t pos = 2;
    switch (r.Type) {
        case 'i':
            r.Min = std::numeric_limits<std::int32_t>::min();
            r.Max = std::numeric_limits<std::int32_t>::max();
            break;
        case 'u':
            r.Min = 0;
            r.Max = std::numeric_limits<std::uint32_t>::max();
            break;
        case 'n':
            if (piece.size() < 3)
                badFormat();
            r.Delimiter = piece[pos++];
            [[fallthrough]];
        case 'f':
        case 's':
        case 'h':
            // Here Min is the smallest positive double, not the most negative one. So unless an
            // 'n' option sets Min, CheckExit refuses 0 and negative values for 'f'.
            r.Min = std::numeric_limits<double>::min();
            r.Max = std::numeric_limits<double>::max();
            break;
        default:
            badFormat();
    }
    return pos;
}

// Reads the option letters between the braces and their arguments.
class OptionScanner {
  public:
    explicit OptionScanner(std::string options) : options_(std::move(options)) {}

    // next and peek do not check the end; every caller tests atEnd first.
    bool atEnd() const { return i_ >= options_.size(); }
    char next() { return options_[i_++]; }
    // Takes the next character when it is c.
    bool accept(char c) {
        if (atEnd() || options_[i_] != c)
            return false;
        ++i_;
        return true;
    }
    char peek() const { return options_[i_]; }
    // Looks one place past the current letter and is true when a sign, digit or point follows, as
    // with the 5 in "n5". The non-zero test keeps strchr from matching its own terminator.
    bool startsNumberAfterNext() const {
        const std::size_t at = i_ + 1;
        return at < options_.size() && options_[at] && std::strchr("-0123456789.", options_[at]);
    }
    // Takes the longest run of sign, digit and point characters and needs all of it to parse. So
    // "1-2" or "1.2.3" is a format error rather than a shorter number.
    double number() {
        double v = 0;
        if (!parseWholeDouble(run("-0123456789."), v))
            badFormat();
        return v;
    }
    // No sign is allowed, and a value too large for int fails from_chars and becomes a format
    // error.
    int digits() {
        const std::string d = run("0123456789");
        int v = 0;
        auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), v);
        if (ec != std::errc() || p != d.data() + d.size())
            badFormat();
        return v;
    }

  private:
    // An empty run is a format error, so every option letter that takes an argument must be
    // followed by one.
    std::string run(const char* allowed) {
        const std::size_t start = i_;
        while (i_ < options_.size() && options_[i_] && std::strchr(allowed, options_[i_]))
            ++i_;
        if (i_ == start)
            badFormat();
        return options_.substr(start, i_ - start);
    }

    std::string options_;
    std::size_t i_ = 0;
};

// Up to three modifiers after a length: auto-advance, fixed length, required. "n" right
// before a number is the lower bound, not the modifier.
void readLengthModifiers(OptionScanner& in, EditConstraintRule& r) {
    // Example: in {l8afn3}, l8 sets the length and 'a' and 'f' are modifiers. The 'n' is followed
    // by 3, so the loop stops and the next option reads n3 as Min 3.
    for (int k = 0; k < 3 && !in.atEnd(); ++k) {
        const char m = in.peek();
        if (m == 'a')
            r.Flags |= ecAutoAdvance;
        else if (m == 'f')
            r.Flags |= ecFixedLength;
        else if (m == 'n' && !in.startsNumberAfterNext())
            r.Flags |= ecRequired;
        else
            break;
        in.next();
    }
}

void readIpMode(OptionScanner& in, EditConstraintRule& r) {
    r.AddrMode = amIpv4;
    if (in.accept('m')) {
        r.AddrMode = amMulticastIpv4;
    } else if (in.accept('a')) {
        r.AddrMode = amInetAddress;
    } else if (in.accept('6')) {
        r.AddrMode = amIpv6;
        if (in.accept('m'))
            r.AddrMode = amMulticastIpv6;
    }
}

void readMacMode(OptionScanner& in, EditConstraintRule& r) {
    // M alone is any MAC address, Mm multicast and Mu unicast.
    r.AddrMode = amMac;
    if (in.accept('m'))
        r.AddrMode = amMulticastMac;
    else if (in.accept('u'))
        r.AddrMode = amUnicastMac;
}

void readOption(OptionScanner& in, EditConstraintRule& r) {
    // Options may repeat, and later ones overwrite earlier ones. Z is accepted and changes
    // nothing.
    switch (in.next()) {
        case 'n':
            r.Min = in.number();
            break;
        case 'x':
            r.Max = in.number();
            break;
        case 'l':
            r.MaxLength = in.digits();
            readLengthModifiers(in, r);
            break;
        case 'w':
            r.Width = in.digits();
            break;
        case 'e':
            if (in.atEnd())
                badFormat();
            r.EndChar = in.next();
            break;
        case 'I':
            readIpMode(in, r);
            break;
        case 'M':
            readMacMode(in, r);
            break;
        case 'Z':
            break;
        default:
            badFormat();
    }
}

}  // namespace

// A piece is '%' and a letter, optionally followed by a braced option list that must close at the
// last character. For example, %u{n1x100l3} gives type u with Min 1, Max 100 and MaxLength 3. An
// empty {} keeps the defaults.
EditConstraintRule ParseConstraintPiece(const std::string& piece) {
    if (piece.size() < 2 || piece[0] != '%')
        badFormat();
    EditConstraintRule r;
    const std::size_t pos = parseConversion(piece, r);
    if (pos == piece.size())
        return r;
    if (piece[pos] != '{' || piece.back() != '}' || piece.size() - pos < 2)
        badFormat();
    OptionScanner options(piece.substr(pos + 1, piece.size() - pos - 2));
    while (!options.atEnd())
        readOption(options, r);
    return r;
}

// A new piece starts at every '%' except a leading one, and each piece keeps the text up to the
// next '%'. For example, %i.%i gives %i. and %i.
std::vector<std::string> SplitConstraintFormat(const std::string& format) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i > 0) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += format[i];
    }
    if (!format.empty())
        pieces.push_back(piece);
    return pieces;
}

// Counts each '%' directly followed by one of s, h, i, u, f or n; for example, %i.%u gives 2.
int CountConstraintConversions(const std::string& format) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < format.size(); ++i)
        if (format[i] == '%' && format[i + 1] && std::strchr("shiufn", format[i + 1]))
            ++n;
    return n;
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so "é" written as two bytes
// counts 1.
int TextLength(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xc0) != 0x80)
            ++n;
    return n;
}

// Reports only the first change to make. That is either the end character taken out (its first
// occurrence only) or the first disallowed character taken out with all its bytes. Placeholder
// texts, empty text and type 's' come back as out was built.
TypingOutcome FilterTyping(const EditConstraintRule& rule, const std::string& text) {
    TypingOutcome out;
    if (text.empty() || text == "(NOTDONE)" || text == "(NULL)")
        return out;
    if (rule.EndChar) {
        const std::size_t at = text.find(rule.EndChar);
        if (at != std::string::npos) {
            out.kind = TypingOutcome::EndCharTyped;
            out.text = text;
            out.text.erase(at, 1);
            return out;
        }
    }
    if (rule.Type == 's')
        return out;
    bool seenPoint = false;
    int index = 0;
    // pos counts bytes and index counts characters. Any non-ASCII character is removed for i, u,
    // f, h and n. For 'f', "1.2." loses its second point, and for 'n' with ',' as delimiter,
    // "1,,2" loses its second comma.
    for (std::size_t pos = 0; pos < text.size(); ++index) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        // min keeps a sequence cut off at the end of the text from reaching past it.
        const std::size_t length = std::min(sequenceLength(c), text.size() - pos);
        bool allowed = false;
        if (c < 0x80) {
            const char ch = static_cast<char>(c);
            switch (rule.Type) {
                case 'i':
                    allowed = isDigit(ch) || (ch == '-' && index == 0);
                    break;
                case 'u':
                    allowed = isDigit(ch);
                    break;
                case 'f':
                    allowed = isDigit(ch) || (ch == '-' && index == 0) || (ch == '.' && !seenPoint);
                    seenPoint = seenPoint || ch == '.';
                    break;
                case 'h':
                    allowed = HexDigit(ch) >= 0;
                    break;
                case 'n':
                    allowed = isDigit(ch) || (ch == rule.Delimiter && index > 0 &&
                                              text[pos - 1] != rule.Delimiter);
                    break;
                default:
                    allowed = true;
            }
        }
        if (!allowed) {
            out.kind = TypingOutcome::CharRemoved;
            out.text = text;
            out.text.erase(pos, length);
            return out;
        }
        pos += length;
    }
    return out;
}

// Counts characters, not bytes. For example, with l3a the text 192 advances and 19 does not.
bool ShouldAutoAdvance(const EditConstraintRule& rule, const std::string& text) {
    return (rule.Flags & ecAutoAdvance) && rule.MaxLength > 0 && TextLength(text) == rule.MaxLength;
}

// Checks run in a fixed order: placeholders, then empty text, then the number types, then address
// modes, then length. 'i', 'u', 'f' and 'n' return before the address and length checks.
ExitOutcome CheckExit(const EditConstraintRule& rule, const std::string& text) {
    ExitOutcome ok;
    if (text == "(NOTDONE)" || text == "(NULL)") {
        ok.verdict = ExitOutcome::Skip;
        return ok;
    }
    if (text.empty()) {
        if (rule.Flags & ecRequired)
            return reject(commonText(-3));
        ok.verdict = ExitOutcome::Skip;
        return ok;
    }
    switch (rule.Type) {
        case 'i':
        case 'u':
        case 'f': {
            double v = 0;
            // The range is inclusive. A u rule with n1x100 refuses 0 and 101, and its message
            // shows 1 and 100.
            if (!parseWholeDouble(text, v) || std::isnan(v) || v < rule.Min || v > rule.Max)
                return reject(fill(
                    -8, {{"[MIN]", generalNumber(rule.Min)}, {"[MAX]", generalNumber(rule.Max)}}));
            return ok;
        }
        case 'n': {
            NmNumList<unsigned int> numbers;
            numbers.Delimiter = rule.Delimiter;
            numbers.Parse(text);
            const std::string delimiter(1, rule.Delimiter);
            const std::string count = std::to_string(rule.MaxLength);
            // With MaxLength 0 the count is not checked. With the fixed-length flag the count must
            // equal MaxLength; otherwise it may not exceed it.
            if (rule.MaxLength > 0) {
                if ((rule.Flags & ecFixedLength) && numbers.Count() != rule.MaxLength)
                    return reject(fill(-10, {{"[DELIMITER]", delimiter}, {"[COUNT]", count}}));
                if (!(rule.Flags & ecFixedLength) && numbers.Count() > rule.MaxLength)
                    return reject(fill(-9, {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", count}}));
            }
            // With the default bounds this range is 0 to 4294967295.
            const unsigned int min = unsignedBound(rule.Min), max = unsignedBound(rule.Max);
            if (!numbers.AllInRange(min, max))
                return reject(fill(-11, {{"[DELIMITER]", delimiter},
                                         {"[MIN]", std::to_string(min)},
                                         {"[MAX]", std::to_string(max)}}));
            return ok;
        }
        default:
            break;
    }
    switch (rule.AddrMode) {
        case amIpv4:
            // The IPv4 rejection uses a fixed text marked plain. The IPv6 rejection adds a common
            // message after its own text.
            return IsValidIpv4Text(text) ? ok : reject(kIpv4Own, true);
        case amMulticastIpv4:
            return IsMulticastIpv4Text(text) ? ok : reject(commonText(-20));
        case amIpv6:
            if (IsValidIpv6Text(text))
                return ok;
            {
                ExitOutcome r = reject(kIpv6Own, true);
                r.messages.push_back({commonText(-21), false});
                return r;
            }
        case amMulticastIpv6:
            return IsMulticastIpv6Text(text) ? ok : reject(commonText(-22));
        case amMac:
            return IsValidMacText(text) ? ok : reject(commonText(-23));
        case amMulticastMac:
            return IsMulticastMacText(text) ? ok : reject(commonText(-24));
        case amUnicastMac:
            return IsUnicastMacText(text) ? ok : reject(commonText(-25));
        case amInetAddress:
            return IsInetAddressText(text) ? ok : reject(commonText(-19));
        default:
            break;
    }
    // Length counts characters, and 'h' has its own pair of messages. A MaxLength below 1 means no
    // limit.
    if (rule.MaxLength >= 1) {
        const bool hex = rule.Type == 'h';
        const int length = TextLength(text);
        const std::string limit = std::to_string(rule.MaxLength);
        if ((rule.Flags & ecFixedLength) && length != rule.MaxLength)
            return reject(fill(hex ? -7 : -5, {{"[LEN]", limit}}));
        if (!(rule.Flags & ecFixedLength) && length > rule.MaxLength)
            return reject(fill(hex ? -6 : -4, {{"[MAXLEN]", limit}}));
    }
    return ok;
}

bool IsValidIpv4Text(const std::string& text) {
    if (text.size() > 16)
        return false;
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        if (++parts > 4)
            return false;
        if (end == start || end - start > 3)
            return false;
        unsigned v = 0;
        for (std::size_t i = start; i < end; ++i) {
            if (!isDigit(text[i]))
                return false;
            v = v * 10 + static_cast<unsigned>(text[i] - '0');
        }
        if (v > 255)
            return false;
        if (end == text.size())
            break;
        start = end + 1;
    }
    return parts == 4;
}

bool IsMulticastIpv4Text(const std::string& text) {
    if (!IsValidIpv4Text(text))
        return false;
    // The first part must lie from 224 to 239 inclusive.
    const int first = static_cast<int>(mibmodel_detail::atolLike(text));
    return first >= 224 && first <= 239;
}

bool IsValidIpv6Text(const std::string& text) {
    // Exactly 32 hex digits with no colons: the whole address written out.
    if (text.size() != 32)
        return false;
    for (char c : text)
        if (HexDigit(c) < 0)
            return false;
    return true;
}

bool IsMulticastIpv6Text(const std::string& text) {
    // Multicast means the first two digits are ff, in either case.
    return IsValidIpv6Text(text) && HexDigit(text[0]) == 15 && HexDigit(text[1]) == 15;
}

bool IsValidMacText(const std::string& text) {
    return !macDigits(text).empty();
}

// Refuses an invalid text, the all-F address, and an address whose last ten digits are all zero.
// Otherwise the result is the low bit of the first octet, read from its second digit. For example,
// 01-00-5E-00-00-FB has the odd digit 1 and passes.
bool IsMulticastMacText(const std::string& text) {
    const std::string d = macDigits(text);
    if (d.empty())
        return false;
    if (std::all_of(d.begin(), d.end(), [](char c) { return c == 'F' || c == 'f'; }))
        return false;
    if (std::count(d.begin() + 2, d.end(), '0') > 9)
        return false;
    return HexDigit(d[1]) % 2 == 1;
}

// Separators are already gone, so comparing with twelve zeros catches the all-zero address in any
// layout. After that, the low bit of the first octet must be clear; 00-1A-2B-3C-4D-5E passes.
bool IsUnicastMacText(const std::string& text) {
    const std::string d = macDigits(text);
    if (d.empty() || d == "000000000000")
        return false;
    return HexDigit(d[1]) % 2 == 0;
}
