// Conversions between a VLAN range field's bit map and its VLAN list.
#include "vlan_list.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "value_conversion.h"

namespace {

// Strips spaces and tabs at both ends. An empty or all-blank text gives an empty string, which
// VlanListToBitmap skips as an empty item; otherwise the last non-blank character lies at or after
// the first, so the length is at least 1.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string quoted(int field) {
    return "\"" + VlanFieldCaption(field) + "\"";
}

// Throws, so no caller goes on to build a bit map; for field 2 the text begins "The VLAN list of
// "513-1024"" and ends with "; nothing was written.".
[[noreturn]] void refuse(int field, const std::string& why) {
    throw VlanListError("The VLAN list of " + quoted(field) + " " + why + "; nothing was written.");
}

// An empty part fails here, so "5-" (empty last) and "-5" (empty first) are refused as unreadable
// and not as out of range.
bool digitsOnly(const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// A VLAN number of an item, digits only (checked by the caller); refuses one outside the field.
long long vlanNumber(const std::string& digits, int field) {
    // from_chars reports a digit string too long for long long as an error, so it gets the same
    // "takes the VLANs ... only" message as an out-of-range VLAN.
    long long v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || end != digits.data() + digits.size() || v < VlanFieldFirst(field) ||
        v > VlanFieldLast(field))
        refuse(field, "takes the VLANs " + std::to_string(VlanFieldFirst(field)) + " to " +
                          std::to_string(VlanFieldLast(field)) + " only, not " + digits);
    return v;
}

// One item of a list: a VLAN number, or a range first-last of two. Anything else (a sign, a
// missing end, a third number) is named whole, so that "-5" reads as what was typed.
std::pair<long long, long long> vlanItem(const std::string& item, int field) {
    const std::string t = trimmed(item);
    const std::size_t dash = t.find('-');
    const std::string first = trimmed(t.substr(0, dash));
    // Without a dash the item is the range v-v. "3 - 7" gives first "3" and last "7"; "1-2-3"
    // gives last "2-3", which fails the digit check below.
    const std::string last = dash == std::string::npos ? first : trimmed(t.substr(dash + 1));
    if (!digitsOnly(first) || !digitsOnly(last))
        refuse(field, "cannot be read: \"" + t + "\" is not a VLAN number" +
                          (dash == std::string::npos ? "" : " or range"));
    const long long from = vlanNumber(first, field);
    const long long to = vlanNumber(last, field);
    if (to < from)
        refuse(field, "holds the range " + t + ", which runs backwards");
    return {from, to};
}

}  // namespace

// Field 1 starts at 1 and field 2 at 513; VlanFieldLast gives 512 and 1024.
int VlanFieldFirst(int field) {
    return kVlansPerField * (field - 1) + 1;
}

int VlanFieldLast(int field) {
    return kVlansPerField * field;
}

std::string VlanFieldCaption(int field) {
    return std::to_string(VlanFieldFirst(field)) + "-" + std::to_string(VlanFieldLast(field));
}

// Any character that is not a hexadecimal digit returns the text as it came, before any bit is
// read.
std::string BitmapToVlanList(const std::string& hex, int field) {
    for (char c : hex)
        if (HexDigit(c) < 0)
            return hex;
    const int offset = VlanFieldFirst(field) - 1;
    // Integer division drops an odd trailing digit: 129 digits give 64 octets, so 512 bits.
    const std::size_t bitCount = hex.size() / 2 * 8;
    const auto bit = [&](std::size_t b) {
        // Bits run from the most significant bit of each octet, so bit 0 is 0x80 of the first
        // octet.
        const int octet = HexDigit(hex[b / 8 * 2]) << 4 | HexDigit(hex[b / 8 * 2 + 1]);
        return (octet & (0x80 >> (b % 8))) != 0;
    };
    std::string list;
    std::size_t b = 0;
    while (b < bitCount) {
        if (!bit(b)) {
            ++b;
            continue;
        }
        const std::size_t first = b;
        // Extends the run while the next bit is set. For field 1, "E0..." sets bits 0 to 2 and
        // gives "1-3"; in field 2 the offset of 512 gives "513-515".
        while (b + 1 < bitCount && bit(b + 1))
            ++b;
        if (!list.empty())
            list += ',';
        list += std::to_string(offset + static_cast<int>(first) + 1);
        if (b > first)
            list += '-' + std::to_string(offset + static_cast<int>(b) + 1);
        ++b;
    }
    return list;
}

std::string VlanListToBitmap(const std::string& list, int field) {
    if (list.size() > kMaxVlanListLength)
        refuse(field, "is longer than " + std::to_string(kMaxVlanListLength) + " characters");
    std::array<std::uint8_t, kVlansPerField / 8> map{};
    const auto set = [&](long long v) {
        // The VLAN has already been checked to lie inside the field, so this is its position
        // within it: v = 513 in field 2 gives b = 0, which sets 0x80 of map[0].
        const auto b = static_cast<std::size_t>((v - 1) % kVlansPerField);
        map[b / 8] |= static_cast<std::uint8_t>(0x80 >> (b % 8));
    };
    std::size_t from = 0;
    // Uses <= so that the text after the last comma is still read. A trailing comma or an empty
    // list yields an empty item, which is skipped. The loop ends when from passes the end.
    while (from <= list.size()) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos)
            comma = list.size();
        const std::string item = list.substr(from, comma - from);
        from = comma + 1;
        if (trimmed(item).empty())
            continue;
        const auto [first, last] = vlanItem(item, field);
        for (long long v = first; v <= last; ++v)
            set(v);
    }
    // The map always has kVlansPerField / 8 = 64 octets, so the result is always 128 digits, with
    // zero octets written as "00".
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(map.size() * 2);
    for (std::uint8_t octet : map) {
        hex += digits[octet >> 4];
        hex += digits[octet & 0x0f];
    }
    return hex;
}
