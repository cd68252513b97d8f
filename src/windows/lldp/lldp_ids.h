// The chassis and port IDs of LLDP neighbours as text, by their subtype: a MAC address as the
// program shows MAC addresses, a network address as its address family and the address, the
// subtypes that name something as their text, and everything else in hexadecimal. No control
// character reaches the result.
#pragma once

#include <string>

enum class LldpIdKind { Chassis, Port };

// octets: the ID as received; subtype: its subtype number (0 when unknown).
std::string LldpIdText(LldpIdKind kind, int subtype, const std::string& octets);

// Printable UTF-8 text as it stands; other octets in hexadecimal.
std::string PrintableOrHex(const std::string& octets);

// Control characters (C0, DEL, C1) replaced by blanks; invalid UTF-8 as the replacement
// character. For free texts shown in a cell.
std::string WithoutControlCharacters(const std::string& text);
