// The text forms of an exported table: CSV (RFC 4180) and JSON, and the file name an entry's
// menu path gets. Standard C++ only, so that the writers build and can be fuzzed on their own.
// Cells and captions arrive as UTF-8; bytes that are no UTF-8 are written as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a window showed: a list (captions and lines) or a scalar group (captions of its fields
// and one row of their values; no row when the read failed).
struct ExportTable {
    bool Scalar = false;
    std::vector<std::string> Captions;
    std::vector<std::vector<std::string>> Rows;
};

// A table with what the JSON form says about it.
struct ExportDocument {
    std::string Path;   // menu path, captions joined by " / "
    std::string Page;   // the page of a window with several; empty otherwise
    std::string Title;  // the window caption
    std::string Address;
    int Port = 161;
    std::string Version;  // "SNMPv1", "SNMPv2c", "SNMPv3"
    std::string ReadAt;   // ISO 8601, when the read began
    ExportTable Table;
};

// One record, fields quoted where they hold a comma, a quote or a line break, ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);
// A list: the captions, then every line. A scalar group: one caption,value record per field.
// A table without captions or rows has no text.
std::string TableCsv(const ExportTable& table);

// A JSON string literal: quotes, backslashes and control characters escaped, U+2028 and U+2029
// too; other characters as UTF-8.
std::string JsonString(std::string_view text);
// The object keys for the captions: where a caption occurs again, the later ones get " (2)",
// " (3)" … (the next number no other key has), so that no value is lost to a repeated key.
std::vector<std::string> JsonKeys(const std::vector<std::string>& captions);
// The document as one JSON object: path, page (when there is one), title, switch, read_at, and
// rows, an array of objects keyed by the captions in caption order, one object per line (a
// scalar group: one object). A row shorter than the captions gets empty texts for the rest; cells
// past the last caption are left out.
std::string DocumentJson(const ExportDocument& document);

// A file name (without extension) for a menu path, safe on any file system: each caption keeps
// letters, digits, blanks and . , + - _ ( ) and has any other character replaced by "_"; blanks
// and dots at either end are dropped; the captions are joined by " - "; the result is at most
// maxBytes long and never a reserved device name.
std::string SafeFileName(const std::vector<std::string>& captions, std::size_t maxBytes = 150);
