// The LLDP name tables and the decoding and encoding of bit-map columns.
#include "lldp_bit_maps.h"

#include <algorithm>
#include <cstdio>

#include "value_conversion.h"

namespace {

// Every table lists bits from the most significant down; BitMapNumber keeps the low byte in the
// low bits, so 0x80 is the first bit of the column's last octet.
constexpr LldpBitName kBasicTlvs[] = {{0x80, "Port Description"},
                                      {0x40, "System Name"},
                                      {0x20, "System Description"},
                                      {0x10, "System Capabilities"}};
constexpr LldpBitName kDot3Tlvs[] = {{0x80, "macPhyConfigStatus"},
                                     {0x40, "powerViaMDI"},
                                     {0x20, "linkAggregation"},
                                     {0x10, "maxFrameSize"}};
constexpr LldpBitName kMedTlvs[] = {{0x80, "capabilities"}, {0x40, "networkPolicy"},
                                    {0x20, "location"},     {0x10, "extendedPSE"},
                                    {0x08, "extendedPD"},   {0x04, "inventory"}};
// The same names as kMedTlvs but with the bits in the opposite order, from 0x01 up: the capability
// column numbers its bits from the other end.
constexpr LldpBitName kMedCapabilities[] = {{0x01, "capabilities"}, {0x02, "networkPolicy"},
                                            {0x04, "location"},     {0x08, "extendedPSE"},
                                            {0x10, "extendedPD"},   {0x20, "inventory"}};
constexpr LldpBitName kSystemCapabilities[] = {{0x01, "Other"},
                                               {0x02, "Repeater"},
                                               {0x04, "Bridge"},
                                               {0x08, "WLANAccessPoint"},
                                               {0x10, "Router"},
                                               {0x20, "Telphone"},
                                               {0x40, "docsisCableDevice"},
                                               {0x80, "StationOnly"}};
constexpr LldpBitName kAggregationStatus[] = {{0x01, "aggCapable"}, {0x02, "aggEnabled"}};

// The text starts as a single blank, so only the first name goes in with no comma in front of it:
// " " + "Bridge" gives " Bridge", and adding "Router" then gives " Bridge,Router".
void appendName(std::string& text, const char* name) {
    if (text != " ")
        text += ',';
    text += name;
}

}  // namespace

LldpBitMap BasicTlvNames() {
    return kBasicTlvs;
}
LldpBitMap Dot3TlvNames() {
    return kDot3Tlvs;
}
LldpBitMap MedTlvNames() {
    return kMedTlvs;
}
LldpBitMap MedCapabilityNames() {
    return kMedCapabilities;
}
LldpBitMap SystemCapabilityNames() {
    return kSystemCapabilities;
}
LldpBitMap AggregationStatusNames() {
    return kAggregationStatus;
}

// Each hexadecimal digit shifts the number four bits left, so only the last eight digits (four
// octets) survive: "00C0" gives 0xC0. A blank or "(NOTDONE)" stops the loop at its first non-digit
// character.
std::uint32_t BitMapNumber(const std::string& hex) {
    // Longer values keep their last octets: only the low byte carries names.
    std::uint32_t number = 0;
    for (char c : hex) {
        const int d = HexDigit(c);
        if (d < 0)
            break;
        number = (number << 4) | static_cast<std::uint32_t>(d);
    }
    return number;
}

// For example, "C0" with BasicTlvNames gives 0xC0, which sets 0x80 and 0x40, and the result is "
// Port Description,System Name". Bits that no name in the table covers are dropped.
std::string DecodeBitNames(LldpBitMap map, const std::string& hex) {
    const std::uint32_t number = BitMapNumber(hex);
    std::string text = " ";
    for (const LldpBitName& n : map)
        if (number & n.Bit)
            appendName(text, n.Name);
    return text;
}

// The order of the output comes from the table and not from chosen; a chosen name that is not in
// the table is dropped.
std::string ComposeBitNames(LldpBitMap map, const std::vector<std::string>& chosen) {
    std::string text = " ";
    for (const LldpBitName& n : map)
        if (std::find(chosen.begin(), chosen.end(), n.Name) != chosen.end())
            appendName(text, n.Name);
    return text;
}

// The text " " alone passes, because the loop never runs. An empty name, as in " ,Bridge", fails
// the table lookup.
bool IsBitNamesText(LldpBitMap map, const std::string& text) {
    if (text.empty() || text[0] != ' ')
        return false;
    std::size_t from = 1;
    while (from < text.size()) {
        // When no comma follows, the name runs to the end of the text.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string name = text.substr(from, comma - from);
        if (std::none_of(map.begin(), map.end(),
                         [&](const LldpBitName& n) { return name == n.Name; }))
            return false;
        from = comma + 1;
        // If the last character is a comma, it is the only case where the comma sits at size - 1,
        // so comma + 1 equals the size.
        if (comma + 1 == text.size())
            return false;  // a trailing ","
    }
    return true;
}

// Names are matched as substrings anywhere in the text. Commas and the leading blank are not
// needed: " Bridge,Router" and "RouterBridge" give the same bits.
std::string EncodeBitNames(LldpBitMap map, const std::string& text) {
    std::uint32_t bits = 0;
    for (const LldpBitName& n : map)
        if (text.find(n.Name) != std::string::npos)
            bits |= n.Bit;
    // At most eight hex digits plus the terminator, so 16 bytes is enough; a value of 0 comes out
    // as "0".
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", bits);
    return buf;
}
