// CSV and JSON forms of an exported table, and safe file names.
#include "export_format.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

// Written in place of each byte that does not start a well-formed sequence, by both validUtf8 and
// JsonString, so CSV and JSON output are repaired the same way.
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at text[at], or 0 when the bytes there are none
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
    // Reads through unsigned char so the range tests below hold whether plain char is signed or
    // not; the caller guarantees at < text.size() for byte(0).
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // The second-byte range is narrowed per lead byte: after E0 it must be A0..BF (no overlong
    // three-byte forms), after ED 80..9F (no surrogates), after F0 90..BF (no overlong four-byte
    // forms), after F4 80..8F (nothing past U+10FFFF).
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Continuation bytes 80..BF, C0, C1 and F5..FF cannot lead a sequence.
        return 0;
    }
    // A sequence cut short by the end of the text is treated as invalid, so each of its bytes is
    // replaced on its own.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(i);
        // For example C3 A9: the lead gives length 2 and codePoint 0x03, A9 lies in 80..BF, and
        // codePoint becomes (0x03 << 6) | 0x29 = 0xE9.
        if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF))
            return 0;
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    return length;
}

// Only fields holding a comma, a quote, CR or LF are quoted; all others are written as they are.
bool csvNeedsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

// The text with every byte that is no UTF-8 as U+FFFD, so that the file is UTF-8 as it says.
std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t length = sequenceLength(text, at, cp);
        // One replacement per bad byte, then scanning resumes at the next byte, so a valid
        // sequence right after a bad byte is still kept.
        if (length == 0) {
            out += kReplacement;
            ++at;
            continue;
        }
        out.append(text, at, length);
        at += length;
    }
    return out;
}

// ASCII only and independent of the locale, so bytes of multibyte characters pass unchanged.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// Every other byte, including each byte of a multibyte character, becomes '_' in safeCaption.
bool fileNameChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view(" .,+-_()").find(static_cast<char>(c)) != std::string_view::npos;
}

// For example "  IP / Routes..": leading blanks are skipped, '/' becomes '_', and the trailing
// dots are trimmed, giving "IP _ Routes".
std::string safeCaption(const std::string& caption) {
    std::string out;
    for (unsigned char c : caption) {
        const char kept = fileNameChar(c) ? static_cast<char>(c) : '_';
        // One blank between words.
        if (kept == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += kept;
    }
    // A caption of only blanks and dots, or an empty one, becomes "_".
    const std::size_t first = out.find_first_not_of(" .");
    if (first == std::string::npos)
        return "_";
    out = out.substr(first, out.find_last_not_of(" .") - first + 1);
    return out;
}

// The stem is the text before the first dot, lowered and without trailing blanks, so "Con .csv"
// counts as reserved.
bool reservedName(const std::string& name) {
    // Device names that some file systems refuse whatever the extension.
    std::string stem = lowered(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    static const std::set<std::string> reserved = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    return reserved.count(stem) > 0;
}

}  // namespace

// Fields are repaired before the quote test so the test sees the bytes actually written; quotes
// inside are doubled, and an empty list yields just "\r\n".
std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string f = validUtf8(fields[i]);
        if (!csvNeedsQuotes(f)) {
            line += f;
            continue;
        }
        line += '"';
        for (char c : f) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

std::string TableCsv(const ExportTable& table) {
    std::string text;
    // A scalar table gives one caption,value record per caption, values taken from the first row;
    // a missing value is written as an empty field.
    if (table.Scalar) {
        // A group whose read failed has no values, and so no records.
        if (table.Rows.empty())
            return text;
        const std::vector<std::string>& values = table.Rows.front();
        for (std::size_t i = 0; i < table.Captions.size(); ++i)
            text += CsvRecord({table.Captions[i], i < values.size() ? values[i] : std::string()});
        return text;
    }
    if (table.Captions.empty() && table.Rows.empty())
        return text;  // a window that was never read
    // A header record, then one record per row; rows are neither padded nor cut to the caption
    // count.
    text = CsvRecord(table.Captions);
    for (const std::vector<std::string>& row : table.Rows)
        text += CsvRecord(row);
    return text;
}

std::string JsonString(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t length = sequenceLength(text, at, cp);
        if (length == 0) {
            out += kReplacement;
            ++at;
            continue;
        }
        // Only one-byte sequences can match the ASCII cases, since cp is the decoded code point.
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case 0x2028:
            case 0x2029:
                out += cp == 0x2028 ? "\\u2028" : "\\u2029";
                break;
            default:
                if (cp < 0x20) {
                    out += "\\u00";
                    out += hex[cp >> 4];
                    out += hex[cp & 0xF];
                } else {
                    out.append(text.substr(at, length));
                }
        }
        at += length;
    }
    return out + "\"";
}

// For example captions Port, Port, Port (2): the second Port skips "Port (2)" because a caption
// holds it and takes "Port (3)", and the third keeps "Port (2)".
std::vector<std::string> JsonKeys(const std::vector<std::string>& rawCaptions) {
    // Keys are compared as written: captions that differ only in bytes that are no UTF-8 are
    // the same key once those are U+FFFD.
    std::vector<std::string> captions;
    for (const std::string& caption : rawCaptions)
        captions.push_back(validUtf8(caption));
    std::vector<std::string> keys;
    std::set<std::string> taken(captions.begin(), captions.end());
    std::set<std::string> used;
    for (const std::string& caption : captions) {
        if (used.insert(caption).second) {
            keys.push_back(caption);
            continue;
        }
        // A key no caption and no earlier key has.
        for (std::size_t n = 2;; ++n) {
            std::string key = caption + " (" + std::to_string(n) + ")";
            if (!taken.count(key) && used.insert(key).second) {
                keys.push_back(std::move(key));
                break;
            }
        }
    }
    return keys;
}

// Fields come in a fixed order and "page" only when set; each row becomes an object keyed by
// JsonKeys, cells beyond the captions are dropped and missing ones written as "".
std::string DocumentJson(const ExportDocument& document) {
    std::string out = "{\n";
    out += "  \"path\": " + JsonString(document.Path) + ",\n";
    if (!document.Page.empty())
        out += "  \"page\": " + JsonString(document.Page) + ",\n";
    out += "  \"title\": " + JsonString(document.Title) + ",\n";
    out += "  \"switch\": {\"address\": " + JsonString(document.Address) +
           ", \"port\": " + std::to_string(document.Port) +
           ", \"version\": " + JsonString(document.Version) + "},\n";
    out += "  \"read_at\": " + JsonString(document.ReadAt) + ",\n";
    const std::vector<std::string> keys = JsonKeys(document.Table.Captions);
    std::vector<std::string> quotedKeys;
    for (const std::string& k : keys)
        quotedKeys.push_back(JsonString(k));
    out += "  \"rows\": [";
    for (std::size_t r = 0; r < document.Table.Rows.size(); ++r) {
        const std::vector<std::string>& row = document.Table.Rows[r];
        out += r == 0 ? "\n    {" : ",\n    {";
        for (std::size_t c = 0; c < keys.size(); ++c) {
            if (c > 0)
                out += ", ";
            out += quotedKeys[c] + ": " + JsonString(c < row.size() ? row[c] : std::string());
        }
        out += "}";
    }
    // An empty table closes as "rows": [] on one line.
    out += document.Table.Rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// For example captions System and Info give "System - Info"; no captions give "_".
std::string SafeFileName(const std::vector<std::string>& captions, std::size_t maxBytes) {
    std::string name;
    for (const std::string& caption : captions)
        name += (name.empty() ? "" : " - ") + safeCaption(caption);
    if (name.empty())
        name = "_";
    // maxBytes 0 means no limit. The cut is in bytes, then trailing blanks, dots and dashes go, so
    // "System - Info" with 9 gives "System", not "System - ".
    if (maxBytes > 0 && name.size() > maxBytes) {
        name.resize(maxBytes);
        const std::size_t last = name.find_last_not_of(" .-");
        name.resize(last == std::string::npos ? 0 : last + 1);
        if (name.empty())
            name = "_";
    }
    // Checked after the cut, so a name shortened to a device name is still prefixed, as "nul"
    // becomes "_nul".
    if (reservedName(name))
        name = "_" + name;
    return name;
}
