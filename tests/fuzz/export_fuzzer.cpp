// libFuzzer target: the CSV and JSON forms of an export. Whatever the cells hold, the CSV is
// UTF-8 and parses back (RFC 4180) to the same cells, and the JSON is valid, UTF-8, holds one
// key per caption and gives back every cell; the file name of a menu path is a safe one.
#include <fuzzer/FuzzedDataProvider.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "export_format.h"
#include "fuzz_support.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// RFC 4180 with CR LF record ends; false on anything else.
bool parseCsv(const std::string& text, Records& records) {
    // i moves through the whole text; each record must end in CR LF, and an empty text gives zero
    // records and succeeds.
    std::size_t i = 0;
    while (i < text.size()) {
        std::vector<std::string> fields;
        for (;;) {
            std::string field;
            // Quoted field: a doubled quote stands for one, so "a""b" reads as a"b; text ending
            // inside the quotes fails.
            if (i < text.size() && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= text.size())
                        return false;
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    field += text[i++];
                }
            } else {
                // An unquoted field ends at a comma, CR or LF; a lone LF then fails the CR LF
                // check below.
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"')
                        return false;  // a quote inside an unquoted field
                    field += text[i++];
                }
            }
            fields.push_back(field);
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // At the end of the text, compare sees fewer than two characters and fails, so a last
            // record without CR LF is refused.
            if (text.compare(i, 2, "\r\n") != 0)
                return false;
            i += 2;
            break;
        }
        records.push_back(fields);
    }
    return true;
}

// No raw control character inside a string, as JSON wants.
bool stringsEscaped(const std::string& json) {
    // A backslash skips the next character, so an escaped quote does not end the string; a string
    // still open at the end fails.
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto c = static_cast<unsigned char>(json[i]);
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c < 0x20)
            return false;
        if (c == '\\')
            ++i;
        else if (c == '"')
            inString = false;
    }
    return !inString;
}

bool allUtf8(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        if (!fuzz::isUtf8(t))
            return false;
    return true;
}

// A record of no fields reads as one empty field.
std::vector<std::string> asRead(std::vector<std::string> record) {
    // A record with no fields is written as a bare line end, which parseCsv reads as one empty
    // field.
    if (record.empty())
        record.push_back({});
    return record;
}

QString q(const std::string& s) {
    // The explicit length keeps embedded NUL bytes that a C-string conversion would cut off.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ExportDocument doc;
    doc.Path = in.ConsumeRandomLengthString(40);
    doc.Page = in.ConsumeRandomLengthString(20);
    doc.Title = in.ConsumeRandomLengthString(20);
    doc.Address = in.ConsumeRandomLengthString(20);
    doc.Version = in.ConsumeRandomLengthString(10);
    doc.ReadAt = in.ConsumeRandomLengthString(30);
    doc.Port = in.ConsumeIntegral<std::uint16_t>();
    ExportTable& table = doc.Table;
    table.Scalar = in.ConsumeBool();
    // Rows may hold 0 to 7 cells against 0 to 6 captions, so rows both shorter and longer than the
    // captions occur.
    const int columns = in.ConsumeIntegralInRange(0, 6);
    const int rows = in.ConsumeIntegralInRange(0, 5);
    for (int c = 0; c < columns; ++c)
        table.Captions.push_back(in.ConsumeRandomLengthString(24));
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        const int cells = in.ConsumeIntegralInRange(0, 7);
        for (int c = 0; c < cells; ++c)
            row.push_back(in.ConsumeRandomLengthString(48));
        table.Rows.push_back(row);
    }
    // Exact cell comparisons below run only when every caption and cell is UTF-8.
    bool valid = allUtf8(table.Captions);
    for (const auto& row : table.Rows)
        valid = valid && allUtf8(row);

    // CSV
    const std::string csv = TableCsv(table);
    fuzz::check(fuzz::isUtf8(csv), "CSV is UTF-8");
    Records records;
    fuzz::check(parseCsv(csv, records), "CSV parses");
    Records expected;
    // Scalar layout: one record per caption, pairing it with the first row's cell or an empty one,
    // and none when there are no rows; captions {A, B} with row {x} give {A, x} and {B, ""}.
    if (table.Scalar) {
        if (!table.Rows.empty())
            for (std::size_t i = 0; i < table.Captions.size(); ++i)
                expected.push_back({table.Captions[i],
                                    i < table.Rows[0].size() ? table.Rows[0][i] : std::string()});
    } else if (!table.Captions.empty() || !table.Rows.empty()) {
        // Table layout: the caption line, then one line per row, and nothing at all when both are
        // empty.
        expected.push_back(asRead(table.Captions));
        for (const auto& row : table.Rows)
            expected.push_back(asRead(row));
    }
    // The record count is checked even for input that is not UTF-8.
    fuzz::check(records.size() == expected.size(), "one CSV record per line");
    if (valid)
        for (std::size_t i = 0; i < records.size(); ++i)
            fuzz::check(records[i] == expected[i], "CSV gives the cells back");

    // JSON
    const std::string json = DocumentJson(doc);
    fuzz::check(fuzz::isUtf8(json), "JSON is UTF-8");
    fuzz::check(stringsEscaped(json), "JSON strings escape control characters");
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(
        QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    fuzz::check(error.error == QJsonParseError::NoError && parsed.isObject(), "JSON parses");
    const QJsonObject root = parsed.object();
    const QJsonArray parsedRows = root.value("rows").toArray();
    // The rows array must have exactly as many entries as the table has rows.
    fuzz::check(parsedRows.size() == static_cast<qsizetype>(table.Rows.size()), "every row");
    // The cells are looked up under the keys JsonKeys gives, not under the raw captions.
    const std::vector<std::string> keys = JsonKeys(table.Captions);
    for (qsizetype r = 0; r < parsedRows.size(); ++r) {
        const QJsonObject row = parsedRows[r].toObject();
        // Every row object must hold one key per caption, whether the row has fewer or more cells
        // than there are captions.
        fuzz::check(row.size() == static_cast<qsizetype>(table.Captions.size()),
                    "one key per caption");
        if (!valid)
            continue;
        const auto& cells = table.Rows[static_cast<std::size_t>(r)];
        // A cell missing from a short row must read back as an empty string.
        for (std::size_t c = 0; c < keys.size(); ++c)
            fuzz::check(
                row.value(q(keys[c])).toString() == q(c < cells.size() ? cells[c] : std::string()),
                "JSON gives the cells back");
    }
    // Path and title are compared only when they are UTF-8; the port is compared as an integer.
    if (fuzz::isUtf8(doc.Path) && fuzz::isUtf8(doc.Title))
        fuzz::check(root.value("path").toString() == q(doc.Path) &&
                        root.value("title").toString() == q(doc.Title) &&
                        root.value("switch").toObject().value("port").toInt() == doc.Port,
                    "JSON gives the document back");

    // File names
    const std::size_t maxBytes = in.ConsumeIntegralInRange<std::size_t>(1, 200);
    const std::string name = SafeFileName(table.Captions, maxBytes);
    // The name may run up to maxBytes plus one byte.
    fuzz::check(!name.empty() && name.size() <= maxBytes + 1, "a file name of bounded length");
    for (char ch : name) {
        // Only ASCII letters, digits and the characters " .,+-_()" are accepted.
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') ||
                        std::string_view(" .,+-_()").find(ch) != std::string_view::npos;
        fuzz::check(ok, "a file name of safe characters");
    }
    fuzz::check(name.front() != ' ' && name.back() != ' ' && name.back() != '.',
                "no blank or dot at the end of a file name");
    return 0;
}
