// Capability bits to names.
#include "capability_names.h"

#include <array>
#include <vector>

#include "value_conversion.h"

namespace {

// Index i names bit i, counted from the most significant bit of the first octet.
constexpr std::array<const char*, 3> kPortCapabilities = {
    "Dot1qTagging", "ConfigurableAcceptableFrameTypes", "IngressFiltering"};

constexpr std::array<const char*, 8> kDeviceCapabilities = {"dot1dExtendedFilteringServices",
                                                            "dot1dTrafficClasses",
                                                            "dot1qStaticEntryIndividualPort",
                                                            "dot1qIVLCapable",
                                                            "dot1qSVLCapable",
                                                            "dot1qHybridCapable",
                                                            "dot1qConfigurablePvidTagging",
                                                            "dot1dLocalVlanCapable"};

// The octets of a hexadecimal text of whole octets; false for anything else.
bool toOctets(const std::string& hex, std::vector<unsigned char>& octets) {
    // An empty text or an odd number of digits is refused. A bad digit also returns false, and the
    // callers then drop the partly filled octets and return an empty string.
    if (hex.empty() || hex.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        octets.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

template <std::size_t N>
std::string namesOfBits(const std::vector<unsigned char>& octets,
                        const std::array<const char*, N>& names) {
    std::string text;
    // Stops at the last name or the last octet, whichever comes first. Bits beyond the table are
    // ignored, and a short value names only the bits it holds. For example, port "A0" has bits 0
    // and 2 set, giving "Dot1qTagging,IngressFiltering".
    for (std::size_t bit = 0; bit < N && bit / 8 < octets.size(); ++bit) {
        if (!(octets[bit / 8] & (0x80 >> (bit % 8))))
            continue;
        if (!text.empty())
            text += ',';
        text += names[bit];
    }
    return text;
}

}  // namespace

// An empty string stands both for no bits set and for a text that is not whole hexadecimal octets.
std::string PortCapabilityNames(const std::string& hex) {
    std::vector<unsigned char> octets;
    return toOctets(hex, octets) ? namesOfBits(octets, kPortCapabilities) : std::string();
}

std::string DeviceCapabilityNames(const std::string& hex) {
    std::vector<unsigned char> octets;
    return toOctets(hex, octets) ? namesOfBits(octets, kDeviceCapabilities) : std::string();
}
