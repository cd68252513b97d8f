// The text forms of an export: JSON that a real parser reads back whatever the cells hold, CSV
// records, repeated captions, file names safe on any file system; the outcome a status line tells.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "export_command.h"
#include "export_format.h"
#include "messages.h"

namespace {

// Parses with Qt's own JSON reader, so each test checks that DocumentJson writes text a standard
// parser accepts; callers must look at error before trusting the document.
QJsonDocument parsed(const std::string& json, QJsonParseError& error) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
}

// Each cell is used as the path, as the first caption and as both cells of the single row, so one
// pass checks the escaping of plain values and of object keys alike.
TEST(ExportFormat, JsonHoldsEveryCellAsItWas) {
    // Valid UTF-8 comes back unchanged; other bytes come back as U+FFFD.
    struct Case {
        std::string cell;
        QString expected;
    };
    // The cases cover an empty cell, JSON's own escapes, a NUL inside the cell (the length 12
    // keeps the string from ending there), control bytes, multi-byte characters, the line and
    // paragraph separators, and malformed sequences, where each bad byte gives one U+FFFD: the
    // two-byte cut sequence gives two, the four-byte one past U+10FFFF gives four.
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"quote \" and backslash \\", "quote \" and backslash \\"},
        {std::string("nul \0 inside", 12), QString::fromUtf8("nul \0 inside", 12)},
        {"\x01\x1f\x7f\b\f\n\r\t", QString::fromUtf8("\x01\x1f\x7f\b\f\n\r\t")},
        {"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80", QString::fromUtf8("Grüß € 😀")},
        {"line\xe2\x80\xa8sep\xe2\x80\xa9", QString::fromUtf8("line\u2028sep\u2029")},
        {"bad \xff byte", QString::fromUtf8("bad \uFFFD byte")},
        {"cut \xe2\x82", QString::fromUtf8("cut \uFFFD\uFFFD")},
        {"overlong \xc0\xaf", QString::fromUtf8("overlong \uFFFD\uFFFD")},
        {"surrogate \xed\xa0\x80", QString::fromUtf8("surrogate \uFFFD\uFFFD\uFFFD")},
        {"past U+10FFFF \xf4\x90\x80\x80",
         QString::fromUtf8("past U+10FFFF \uFFFD\uFFFD\uFFFD\uFFFD")},
    };
    for (const Case& c : cases) {
        // The trace shows the expected text because the raw cell may not be printable.
        SCOPED_TRACE(c.expected.toStdString());
        ExportDocument d;
        d.Path = c.cell;
        d.Title = "T";
        d.Table.Captions = {c.cell, "second"};
        d.Table.Rows = {{c.cell, c.cell}};
        const std::string json = DocumentJson(d);
        QJsonParseError error;
        const QJsonDocument doc = parsed(json, error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_EQ(doc.object()["path"].toString(), c.expected);
        const QJsonObject row = doc.object()["rows"].toArray().at(0).toObject();
        // The row is looked up under the converted text, since that is the key the caption
        // becomes.
        EXPECT_EQ(row[c.expected].toString(), c.expected);
        EXPECT_EQ(row["second"].toString(), c.expected);
        // Control characters never stand raw in the text.
        for (unsigned char ch : json)
            EXPECT_TRUE(ch >= 0x20 || ch == '\n') << int(ch);
    }
}

TEST(ExportFormat, JsonDocumentShape) {
    ExportDocument d;
    d.Path = "System / MIB II / IF Table";
    d.Title = "IF Table: 192.0.2.10";
    d.Address = "192.0.2.10";
    d.Port = 1161;
    d.Version = "SNMPv2c";
    d.ReadAt = "2024-05-01T12:00:00+02:00";
    d.Table.Captions = {"Index", "Name", "Index", "Index (2)"};
    // The second row is shorter than the captions and the third is longer, to show how missing and
    // extra cells are written.
    d.Table.Rows = {{"1", "a", "x", "y"}, {"2"}, {"3", "c", "z", "w", "past the captions"}};
    QJsonParseError error;
    const QJsonObject o = parsed(DocumentJson(d), error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(o["path"].toString(), "System / MIB II / IF Table");
    // With no page set, the document has no "page" key at all; after Page is set below, the key is
    // there.
    EXPECT_FALSE(o.contains("page"));
    EXPECT_EQ(o["title"].toString(), "IF Table: 192.0.2.10");
    // Address, port and version are grouped under "switch", and the port is a JSON number, not a
    // string.
    EXPECT_EQ(o["switch"].toObject(),
              QJsonObject({{"address", "192.0.2.10"}, {"port", 1161}, {"version", "SNMPv2c"}}));
    EXPECT_EQ(o["read_at"].toString(), "2024-05-01T12:00:00+02:00");
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    // The repeated caption gets a number no other caption has.
    EXPECT_EQ(rows[0].toObject(),
              QJsonObject({{"Index", "1"}, {"Name", "a"}, {"Index (3)", "x"}, {"Index (2)", "y"}}));
    EXPECT_EQ(rows[1].toObject(),
              QJsonObject({{"Index", "2"}, {"Name", ""}, {"Index (3)", ""}, {"Index (2)", ""}}));
    // The fifth cell has no caption, so it is dropped and only the four captioned keys remain.
    EXPECT_EQ(rows[2].toObject().size(), 4);

    // Captions that differ only in bytes that are no UTF-8 are one caption as written.
    ExportDocument bytes;
    // The third caption is a valid encoding of U+FFFD, so after conversion it collides with the
    // other two and takes "(3)".
    bytes.Table.Captions = {"a\xff", "a\xfe", "a\xef\xbf\xbd"};
    bytes.Table.Rows = {{"1", "2", "3"}};
    EXPECT_EQ(parsed(DocumentJson(bytes), error).object()["rows"].toArray()[0].toObject(),
              QJsonObject({{QString::fromUtf8("a\uFFFD"), "1"},
                           {QString::fromUtf8("a\uFFFD (2)"), "2"},
                           {QString::fromUtf8("a\uFFFD (3)"), "3"}}));

    // The same document is reused: only the page and the table change, so the other fields stay
    // filled.
    d.Page = "Stub Area Table";
    d.Table = {};
    const QJsonObject empty = parsed(DocumentJson(d), error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(empty["page"].toString(), "Stub Area Table");
    // An empty table still yields a "rows" array, just an empty one.
    EXPECT_TRUE(empty["rows"].toArray().isEmpty());
}

// The order is checked in the raw text because QJsonObject keeps its keys sorted, so a parsed
// object cannot show the order they were written in.
TEST(ExportFormat, KeysFollowTheCaptionOrder) {
    ExportDocument d;
    d.Table.Captions = {"Zeta", "Alpha", "Mid"};
    d.Table.Rows = {{"1", "2", "3"}};
    const std::string json = DocumentJson(d);
    const std::size_t zeta = json.find("\"Zeta\""), alpha = json.find("\"Alpha\""),
                      mid = json.find("\"Mid\"");
    EXPECT_LT(zeta, alpha);
    EXPECT_LT(alpha, mid);
}

// Records end in CRLF, but a line break inside a quoted field stays a bare newline; a quote is
// doubled. A table with captions and no rows still prints its caption line, and no captions print
// nothing. In the flipped form (first member true), each caption gets its own line followed by the
// value of the single row, and with no rows nothing is printed.
TEST(ExportFormat, Csv) {
    struct Case {
        ExportTable table;
        std::string csv;
    };
    const Case cases[] = {
        {{false, {"A", "B"}, {{"1", "x,y"}, {"q\"t", "line\nbreak"}}},
         "A,B\r\n1,\"x,y\"\r\n\"q\"\"t\",\"line\nbreak\"\r\n"},
        {{false, {"A"}, {}}, "A\r\n"},
        {{false, {}, {}}, ""},
        {{true, {"Name", "Location"}, {{"sw1", "rack 3, row 2"}}},
         "Name,sw1\r\nLocation,\"rack 3, row 2\"\r\n"},
        {{true, {"Name", "Location"}, {}}, ""},
        // The file is UTF-8: other bytes become U+FFFD, valid sequences stay.
        {{false, {"Gr\xc3\xbc\xc3\x9f"}, {{"bad \xff, byte"}, {"cut \xe2\x82"}}},
         "Gr\xc3\xbc\xc3\x9f\r\n\"bad \xef\xbf\xbd, byte\"\r\ncut \xef\xbf\xbd\xef\xbf\xbd\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableCsv(c.table), c.csv);
}

// Parts are joined with " - " after trailing blanks and dots are trimmed and leading dots removed.
// Each reserved character and each non-ASCII byte becomes '_' (the four bytes of the two umlauts
// give four), a blank-only part becomes "_", reserved device names get a leading '_' even with an
// extension, and 300 characters are cut to 150.
TEST(ExportFormat, FileNamesAreSafeEverywhere) {
    struct Case {
        std::vector<std::string> captions;
        std::string name;
    };
    const Case cases[] = {
        {{"Layer 2 ", "VLAN", "802.1Q", "VLAN ", "Static VLAN"},
         "Layer 2 - VLAN - 802.1Q - VLAN - Static VLAN"},
        {{"Monitoring", "RMON", "Alarm/Event Table"}, "Monitoring - RMON - Alarm_Event Table"},
        {{"QoS ", "a:b*c?d\"e<f>g|h\\i"}, "QoS - a_b_c_d_e_f_g_h_i"},
        {{"..hidden", "end. ", "  "}, "hidden - end - _"},
        {{"con"}, "_con"},
        {{"LPT1.txt"}, "_LPT1.txt"},
        {{"Gr\xc3\xbc\xc3\x9f"}, "Gr____"},
        {{std::string(300, 'x')}, std::string(150, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeFileName(c.captions), c.name);
}

}  // namespace

namespace {

// The outcome of a read as its status line tells it, with the built-in and with reworded texts.
TEST(ExportStatus, OutcomeOfAStatusLine) {
    // Only the text that TranslateStatus gives for ssTimeout is used below, as the error part of a
    // status line.
    int code = 0;
    std::string timeout;
    TranslateStatus(ssTimeout, code, timeout);
    // The text of a cut walk, with its count filled in the same way the program fills it.
    const std::string cut = replaceAll(nmSnmpText(kWalkTooLong), "[COUNT]", "1000");
    struct Case {
        std::string line;
        ReadOutcome outcome;
    };
    // The lines are built in a lambda so they are composed again after StatusTemplates changes
    // below.
    const auto cases = [&] {
        return std::vector<Case>{
            {ComposeStatusLine(0, "IF Table", nmSnmpText(0)), ReadOutcome::Ok},
            {ComposeStatusLine(0, "", nmSnmpText(0)), ReadOutcome::Ok},
            {ComposeStatusLine(0, "List 2", cut), ReadOutcome::Cut},
            {ComposeStatusLine(0, "IF Table", timeout), ReadOutcome::TimedOut},
            {ComposeStatusLine(0, "IF Table", nmSnmpText(kAnswerMismatch)), ReadOutcome::Failed},
            {ComposeStatusLine(1, "IF Table", nmSnmpText(0)), ReadOutcome::Failed},
            {"Get data not complete", ReadOutcome::Failed},
        };
    };
    for (const Case& c : cases())
        EXPECT_EQ(StatusOutcome(c.line), c.outcome) << c.line;

    // The templates are restored after the loop; EXPECT does not abort the test, so the restore is
    // reached even when a check fails.
    const MessageTable saved = StatusTemplates;
    // A reworded template that keeps the same placeholders; StatusOutcome must still classify each
    // line.
    StatusTemplates[0] = "[TIME] gelesen [VARLIST] - [ERROR]";
    for (const Case& c : cases())
        EXPECT_EQ(StatusOutcome(c.line), c.outcome) << c.line;
    StatusTemplates = saved;
}

}  // namespace
