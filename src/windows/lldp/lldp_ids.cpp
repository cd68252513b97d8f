// LLDP chassis and port IDs as text.
#include "lldp_ids.h"

#include <arpa/inet.h>

#include <QList>
#include <QString>
#include <QStringDecoder>

#include "option_lists.h"
#include "value_conversion.h"

namespace {

// Text means printable octets shown as they are, Mac and Hex are both shown as OctetsToHex, and
// Network means the family then the address.
enum class IdForm { Text, Mac, Network, Hex };

// LldpChassisIdSubtype: 1 chassisComponent, 2 interfaceAlias, 3 portComponent, 4 macAddress,
// 5 networkAddress, 6 interfaceName, 7 local. LldpPortIdSubtype: 1 interfaceAlias,
// 2 portComponent, 3 macAddress, 4 networkAddress, 5 interfaceName, 6 agentCircuitId (octets),
// 7 local.
IdForm formOf(LldpIdKind kind, int subtype) {
    // Chassis subtypes 1–3, 6 and 7 name something; any other number, including 0 for a subtype
    // that could not be read, is shown in hex.
    if (kind == LldpIdKind::Chassis)
        switch (subtype) {
            case 1:
            case 2:
            case 3:
            case 6:
            case 7:
                return IdForm::Text;
            case 4:
                return IdForm::Mac;
            case 5:
                return IdForm::Network;
            default:
                return IdForm::Hex;
        }
    // Port IDs use a different numbering from chassis IDs. For example, 3 is a MAC address here,
    // but a component name for a chassis.
    switch (subtype) {
        case 1:
        case 2:
        case 5:
        case 7:
            return IdForm::Text;
        case 3:
            return IdForm::Mac;
        case 4:
            return IdForm::Network;
        default:
            return IdForm::Hex;
    }
}

// C0 controls (below 0x20), DEL (0x7F) and the C1 range 0x80–0x9F.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// The octets as UTF-8 text; false when they are not valid UTF-8.
bool decodeUtf8(const std::string& octets, QString& text) {
    // A stateless decoder, so each call starts fresh. Its error flag reports invalid sequences in
    // these octets alone.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
    return !decoder.hasError();
}

// "IPv4 192.0.2.7", "IPv6 2001:db8::7": the IANA address family (its word where it has one),
// then the address; addresses of other families, or of the wrong length, in hexadecimal.
std::string networkAddressText(const std::string& octets) {
    if (octets.empty())
        return {};
    // The first octet is the address family number, and the rest is the address.
    const int family = static_cast<unsigned char>(octets[0]);
    const std::string address = octets.substr(1);
    const std::string word = olLldpLocManAddrSubtype.ValueToLabel(std::to_string(family));
    // If the family list has no word for the number, the number itself is shown, for example "9".
    const std::string name = word.empty() ? std::to_string(family) : word;
    // INET6_ADDRSTRLEN holds the longest IPv6 text, so the buffer also fits IPv4.
    char text[INET6_ADDRSTRLEN] = {};
    // The address is printed only when the family and the length agree. Family 1 with three octets
    // drops to the hexadecimal form below.
    if (family == 1 && address.size() == 4 && inet_ntop(AF_INET, address.data(), text, sizeof text))
        return name + " " + text;
    if (family == 2 && address.size() == 16 &&
        inet_ntop(AF_INET6, address.data(), text, sizeof text))
        return name + " " + text;
    // An ID of only the family octet shows as its name alone.
    return address.empty() ? name : name + " " + OctetsToHex(address);
}

}  // namespace

// A single control or non-printable character sends the whole ID to hex, not just that character.
// An empty ID passes and comes back empty.
std::string PrintableOrHex(const std::string& octets) {
    QString text;
    if (!decodeUtf8(octets, text))
        return OctetsToHex(octets);
    for (char32_t c : text.toUcs4())
        if (isControl(c) || !QChar::isPrint(c))
            return OctetsToHex(octets);
    // The result is the input octets unchanged, not a re-encoding of the decoded text.
    return octets;
}

std::string WithoutControlCharacters(const std::string& text) {
    QString decoded;
    // A decoding failure is ignored here: whatever the decoder made of the invalid bytes is kept
    // and filtered like the rest.
    decodeUtf8(text, decoded);
    QString out;
    out.reserve(decoded.size());
    // Each control character becomes exactly one blank, so "a\tb" gives "a b" and keeps its length
    // in characters.
    for (char32_t c : decoded.toUcs4())
        if (isControl(c))
            out += QLatin1Char(' ');
        else
            out += QString::fromUcs4(&c, 1);
    return out.toStdString();
}

// The subtype picks the form through formOf; Mac and Hex both print OctetsToHex.
std::string LldpIdText(LldpIdKind kind, int subtype, const std::string& octets) {
    switch (formOf(kind, subtype)) {
        case IdForm::Text:
            return PrintableOrHex(octets);
        case IdForm::Mac:
            return OctetsToHex(octets);
        case IdForm::Network:
            return networkAddressText(octets);
        case IdForm::Hex:
            break;
    }
    return OctetsToHex(octets);
}
