// corvane --export-all against corvane-sim (Corvane-B): every exportable entry in the index, every
// file readable, a second run the same but for times; against a switch that falls silent halfway
// the run ends within its bound; Ctrl+C leaves the files so far and their index.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <tuple>

#include "export_command.h"
#include "export_test_util.h"
#include "hostile_agent_process.h"
#include "menu_catalogue.h"
#include "sim_process.h"

using corvane::test::CommandResult;
using corvane::test::parseCsv;
using corvane::test::SimProcess;
using corvane::test::v2cSwitches;

namespace {

struct IndexLine {
    QString path, page, file, status;
    int rows = -1;
};

std::string fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Lines of the index, its header left out; 0 while there is none.
std::size_t indexLines(const QString& folder) {
    std::vector<QStringList> rows;
    return parseCsv(fileText(folder + "/index.csv"), rows) && !rows.empty() ? rows.size() - 1 : 0;
}

std::vector<IndexLine> readIndex(const QString& folder) {
    std::vector<QStringList> rows;
    EXPECT_TRUE(parseCsv(fileText(folder + "/index.csv"), rows));
    std::vector<IndexLine> lines;
    if (rows.empty())
        return lines;
    EXPECT_EQ(rows.front(),
              QStringList({"path", "page", "file", "rows", "status", "milliseconds"}));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const QStringList& f = rows[r];
        EXPECT_EQ(f.size(), 6);
        if (f.size() == 6)
            lines.push_back({f[0], f[1], f[2], f[4], f[3].toInt()});
    }
    return lines;
}

// Every path and page the index must list: each exportable entry, once per page of a window
// with pages.
std::set<std::pair<QString, QString>> exportableTables() {
    std::set<std::pair<QString, QString>> tables;
    const auto menu = menuCatalogue();
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (!IsExportable(menu[i]))
            continue;
        const QString path = QString::fromStdString(MenuPathText(menu, i));
        if (menu[i].Layout == WindowLayout::Pages)
            for (const CataloguePage& p : menu[i].Pages)
                tables.insert({path, QString::fromUtf8(p.Title).trimmed()});
        else
            tables.insert({path, QString()});
    }
    return tables;
}

// A JSON file without read_at.
std::string withoutTimes(const std::string& json) {
    QJsonParseError error;
    QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    o.remove("read_at");
    return QJsonDocument(o).toJson().toStdString();
}

class ExportAll : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        // The boots counter of the programs started here stays in the folder.
        QDir::setCurrent(folder_->path());
        // Its clock stands still: uptimes and growing counters read the same twice.
        agent_ = new SimProcess("corvane-b", {"--clock-step", "0"});
    }
    static void TearDownTestSuite() {
        delete agent_;
        delete folder_;
    }
    static QString dir(const QString& name) { return folder_->path() + "/" + name; }
    static CommandResult exportAll(const QString& to, const std::vector<std::string>& more,
                                   std::uint16_t port) {
        std::vector<std::string> args{"--export-all", to.toStdString()};
        args.insert(args.end(), more.begin(), more.end());
        for (const std::string& s : v2cSwitches(port))
            args.push_back(s);
        return corvane::test::corvane(args, std::chrono::seconds(180));
    }

    static inline QTemporaryDir* folder_ = nullptr;
    static inline SimProcess* agent_ = nullptr;
};

}  // namespace

TEST_F(ExportAll, EveryEntryTwiceTheSameButForTimes) {
    ASSERT_TRUE(agent_->ready());
    const CommandResult first = exportAll(dir("first"), {"--format", "json"}, agent_->port());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "");
    const CommandResult second = exportAll(dir("second"), {"--format", "json"}, agent_->port());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const CommandResult asCsv = exportAll(dir("csv"), {}, agent_->port());
    ASSERT_EQ(asCsv.exitCode, 0) << asCsv.err;

    const std::set<std::pair<QString, QString>> wanted = exportableTables();
    const std::vector<IndexLine> index = readIndex(dir("first"));
    std::set<std::pair<QString, QString>> listed;
    std::set<QString> files;
    for (const IndexLine& line : index) {
        SCOPED_TRACE(line.path.toStdString() + " " + line.page.toStdString());
        EXPECT_TRUE(listed.insert({line.path, line.page}).second) << "listed twice";
        EXPECT_TRUE(files.insert(line.file.toLower()).second) << "file named twice";
        EXPECT_EQ(StatusOutcome(line.status.toStdString()), ReadOutcome::Ok)
            << line.status.toStdString();
        EXPECT_TRUE(line.file.endsWith(".json"));
        EXPECT_FALSE(line.file.contains('/'));

        const std::string json = fileText(dir("first") + "/" + line.file);
        QJsonParseError error;
        const QJsonObject doc =
            QJsonDocument::fromJson(QByteArray::fromStdString(json), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.file.toStdString();
        EXPECT_EQ(doc["path"].toString(), line.path);
        EXPECT_EQ(doc["rows"].toArray().size(), line.rows);
        EXPECT_EQ(withoutTimes(json), withoutTimes(fileText(dir("second") + "/" + line.file)));

        QString csvFile = line.file;
        csvFile.replace(QRegularExpression("\\.json$"), ".csv");
        std::vector<QStringList> rows;
        EXPECT_TRUE(parseCsv(fileText(dir("csv") + "/" + csvFile), rows)) << csvFile.toStdString();
        // A list: its captions, then its lines; a scalar group: a caption,value line per field.
        const QJsonArray jsonRows = doc["rows"].toArray();
        EXPECT_TRUE(
            rows.size() == std::size_t(line.rows) + 1 ||
            (jsonRows.size() == 1 && qsizetype(rows.size()) == jsonRows[0].toObject().size()))
            << csvFile.toStdString();
    }
    EXPECT_EQ(listed, wanted);
    // Nothing in the folder but the files listed and the index.
    EXPECT_EQ(QDir(dir("first")).entryList(QDir::Files).size(), qsizetype(files.size() + 1));
    // Progress: entry n of N for every entry.
    EXPECT_NE(first.err.find("entry 1 of "), std::string::npos);
    // The second index the same but for the times of day and the milliseconds.
    const std::vector<IndexLine> again = readIndex(dir("second"));
    ASSERT_EQ(again.size(), index.size());
    static const QRegularExpression clock("\\d\\d:\\d\\d:\\d\\d");
    for (std::size_t i = 0; i < index.size(); ++i) {
        const IndexLine& a = index[i];
        const IndexLine& b = again[i];
        EXPECT_EQ(std::tie(a.path, a.page, a.file, a.rows),
                  std::tie(b.path, b.page, b.file, b.rows));
        EXPECT_EQ(QString(a.status).remove(clock), QString(b.status).remove(clock));
    }
}

TEST_F(ExportAll, ASwitchThatFallsSilentHalfwayEndsTheRunInTime) {
    // About half the requests of a whole run are answered, then none.
    corvane::test::HostileAgentProcess silent("silence", {"--from", "400"});
    ASSERT_TRUE(silent.ready());
    QElapsedTimer clock;
    clock.start();
    const CommandResult r = exportAll(dir("silent"), {}, silent.port());
    // Without a stop: some 210 entries at one time-out (2 s) each.
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("stopped answering"), std::string::npos) << r.err;

    const std::vector<IndexLine> index = readIndex(dir("silent"));
    std::set<std::pair<QString, QString>> listed;
    std::map<ReadOutcome, int> outcomes;
    bool silentYet = false;
    for (const IndexLine& line : index) {
        SCOPED_TRACE(line.path.toStdString());
        listed.insert({line.path, line.page});
        const ReadOutcome o = line.status.startsWith("Not read")
                                  ? ReadOutcome::NotRead
                                  : StatusOutcome(line.status.toStdString());
        ++outcomes[o];
        // Answers first, then no more.
        if (o != ReadOutcome::Ok) {
            silentYet = true;
            EXPECT_EQ(line.rows, 0);
        } else {
            EXPECT_FALSE(silentYet);
        }
        std::vector<QStringList> rows;
        EXPECT_TRUE(parseCsv(fileText(dir("silent") + "/" + line.file), rows));
    }
    EXPECT_EQ(listed, exportableTables());
    EXPECT_GT(outcomes[ReadOutcome::Ok], 20);
    EXPECT_GE(outcomes[ReadOutcome::TimedOut], 1);
    EXPECT_GT(outcomes[ReadOutcome::NotRead], 20);
    // One request that found no answer per entry read after the silence, and the one check.
    EXPECT_LE(silent.faultCount(), 2 * (outcomes[ReadOutcome::TimedOut] + 1));
}

// A switch that leaves one group unanswered: each entry that reads it costs one time-out, the
// run goes on with the others, and later pages of a window are not asked once one timed out.
TEST_F(ExportAll, AnEntryCostsOneTimeOutAtMost) {
    struct Case {
        const char* silentGroup;
        std::set<QString> timedOut;  // paths
        std::size_t asking;          // entries that ask the group
    };
    const Case cases[] = {
        // A table of a generic window read with SNMPv2c.
        {"1.3.6.1.2.1.31.1.1.1", {"System / IF-MIB / IfX Table"}, 1},
        // The first page of a window with pages.
        {"1.3.6.1.2.1.14.2.1", {"Layer 3 / OSPF / Area Settings"}, 1},
        // A dedicated window's asynchronous read, after a read that was answered.
        {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1",
         {"Layer 2 / Spanning Tree (STP) / Port State Table"},
         1},
        // A dedicated window's synchronous read.
        {"1.0.8802.1.1.2.1.4.1.1", {"Layer 2 / LLDP / Remote System Data / Remote Table"}, 1},
        // Dedicated windows of several synchronous reads each; the port state window does not
        // show that its version read failed.
        {"1.3.6.1.4.1.32473.10.120.100.2.2.1",
         {"Layer 2 / Spanning Tree (STP) / Global Settings",
          "Layer 2 / Spanning Tree (STP) / Information Settings"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silentGroup);
        corvane::test::HostileAgentProcess agent("silence", {"--oid", c.silentGroup});
        ASSERT_TRUE(agent.ready());
        const QString to = dir(QString("group-") + c.silentGroup);
        const CommandResult r = exportAll(to, {}, agent.port());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::set<QString> timedOut;
        for (const IndexLine& line : readIndex(to)) {
            const ReadOutcome o = StatusOutcome(line.status.toStdString());
            if (o == ReadOutcome::TimedOut)
                timedOut.insert(line.path);
            else
                EXPECT_EQ(o, ReadOutcome::Ok) << line.path.toStdString();
        }
        EXPECT_EQ(timedOut, c.timedOut);
        // The request and its one retry per entry.
        EXPECT_LE(agent.faultCount(), 2 * c.asking);
    }
}

// A table cut at the row bound of its walk keeps its rows, and the index and the progress say so.
TEST_F(ExportAll, ACutTableKeepsItsRowsAndSaysSo) {
    corvane::test::HostileAgentProcess agent("endless",
                                             {"--oid", "1.3.6.1.4.1.32473.10.120.100.1.2.3.2.1"});
    ASSERT_TRUE(agent.ready()) << agent.errorOutput();
    const QString to = dir("cut");
    const CommandResult r = exportAll(to, {}, agent.port());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Fan Table: 100000 rows"), std::string::npos);
    EXPECT_NE(r.err.find("the table was cut"), std::string::npos);
    int cut = 0;
    for (const IndexLine& line : readIndex(to)) {
        const ReadOutcome o = StatusOutcome(line.status.toStdString());
        if (o == ReadOutcome::Cut) {
            ++cut;
            EXPECT_EQ(line.path, "Monitoring / Equipment Management / Fan Table");
            EXPECT_EQ(line.rows, 100000);
            std::vector<QStringList> rows;
            EXPECT_TRUE(parseCsv(fileText(to + "/" + line.file), rows));
            EXPECT_EQ(rows.size(), 100001u);
        } else {
            EXPECT_EQ(o, ReadOutcome::Ok) << line.path.toStdString();
        }
    }
    EXPECT_EQ(cut, 1);
}

TEST_F(ExportAll, CtrlCLeavesTheFilesSoFarAndTheirIndex) {
    SimProcess slow("corvane-b", {"--delay", "20"});
    ASSERT_TRUE(slow.ready());
    const QString to = dir("interrupted");
    std::vector<std::string> args{CORVANE_PATH, "--export-all", to.toStdString()};
    for (const std::string& s : v2cSwitches(slow.port()))
        args.push_back(s);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Some entries in, then Ctrl+C.
    QElapsedTimer clock;
    clock.start();
    while (indexLines(to) < 5 && clock.elapsed() < 30000)
        usleep(50000);
    kill(child, SIGINT);
    int status = 0;
    pid_t ended = 0;
    clock.restart();
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < 10000)
        usleep(20000);
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "still running 10 s after Ctrl+C";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);

    const std::vector<IndexLine> index = readIndex(to);
    EXPECT_GE(index.size(), 5u);
    EXPECT_LT(index.size(), exportableTables().size());
    for (const IndexLine& line : index) {
        std::vector<QStringList> rows;
        EXPECT_TRUE(parseCsv(fileText(to + "/" + line.file), rows)) << line.file.toStdString();
    }
    EXPECT_EQ(QDir(to).entryList(QDir::Files).size(), qsizetype(index.size() + 1));
}
