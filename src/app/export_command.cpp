// The command-line export: finds the menu entry, builds its window as the menu would (hidden),
// reads it once and writes its lists or caption/value pairs as CSV or JSON; --export-all does so
// for every entry into a folder.
#include "export_command.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <exception>
#include <set>

#include "bounded_wait.h"
#include "command_line.h"
#include "config_form.h"
#include "copy_export.h"
#include "dedicated_export.h"
#include "dedicated_windows.h"
#include "generic_window.h"
#include "main_form.h"
#include "messages.h"
#include "nm_snmp_request2_edits.h"
#include "session.h"
#include "snmp_panel.h"
#include "snmp_types.h"

namespace {

using namespace std::chrono_literals;

// How long a dedicated window may take to read before the export stops waiting. Each request
// ends within its time-out and a walk goes on only while answers come; this only catches a
// window that never settles.
constexpr std::chrono::milliseconds kDedicatedReadLimit = 600s;

// Only spaces and tabs count as blanks. "  a b \t" gives "a b", and an all-blank text gives an
// empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Each byte goes through unsigned char because std::tolower with a negative char value is
// undefined.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Components between slashes, trimmed; a caption with a slash of its own splits the same way
// in the text and in the entry, so the two still compare equal.
std::vector<std::string> components(const std::string& path) {
    // Always returns at least one part. "" gives {""} and "A//B" gives {"A", "", "B"}. On the last
    // part, slash is npos, so substr takes the rest of the text.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(trimmed(path.substr(start, slash - start)));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

// Parts from index from onward, joined by " / ". Applied to components(), it turns " Ports/ VLAN "
// and "Ports / VLAN" into the same text.
std::string joined(const std::vector<std::string>& parts, std::size_t from = 0) {
    std::string text;
    for (std::size_t i = from; i < parts.size(); ++i)
        text += (i > from ? " / " : "") + parts[i];
    return text;
}

// Levenshtein distance kept in one row. Before row[j] is overwritten, diagonal holds the previous
// row's value at j-1. For example, "vlan" against "vlans" gives 1 and "port" against "ports" gives
// 1.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

std::vector<std::string> utf8(const QStringList& texts) {
    std::vector<std::string> out;
    for (const QString& t : texts)
        out.push_back(utf8(t));
    return out;
}

// The binding's status bar message after a read. An empty result, which callers treat as a read
// that did not complete, comes back when the status target is not a QStatusBar.
std::string statusText(const NmSNMPRequest2Edits* binding) {
    if (auto* bar = qobject_cast<QStatusBar*>(binding->StatusTarget()))
        return utf8(bar->currentMessage());
    return {};
}

// The edit panel of the first non-list panel bound to binding, or null when there is none.
const TEditsPanel* editorOf(const TConfigForm& form, const NmSNMPRequest2Edits* binding) {
    for (const TSNMPEditorPanel* p : form.findChildren<TSNMPEditorPanel*>())
        if (p->Binding == binding && !qobject_cast<const TSNMPListViewPanel*>(p))
            return p->Editor;
    return nullptr;
}

// What the panel of a binding shows.
ExportTable panelTable(const TConfigForm& form, const NmSNMPRequest2Edits* binding) {
    ExportTable table;
    if (const QTreeWidget* view = binding->ListView) {
        table.Captions = utf8(ColumnCaptions(view));
        const QList<int> columns = ShownColumns(view);
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            std::vector<std::string> cells;
            for (int c : columns)
                cells.push_back(utf8(view->topLevelItem(r)->text(c)));
            table.Rows.push_back(std::move(cells));
        }
    } else if (const TEditsPanel* editor = editorOf(form, binding)) {
        table.Scalar = true;
        std::vector<std::string> values;
        for (const CaptionValue& pair : EditorPairs(editor)) {
            table.Captions.push_back(utf8(pair.caption));
            values.push_back(utf8(pair.value));
        }
        table.Rows.push_back(std::move(values));
    }
    return table;
}

ExportTable capturedTable(const CapturedTable& captured) {
    ExportTable table;
    table.Scalar = captured.Scalar;
    table.Captions = utf8(captured.Captions);
    for (const QStringList& row : captured.Rows)
        table.Rows.push_back(utf8(row));
    return table;
}

// Numbers as /v takes them: 0, 1 and 3 have names; any other number is shown as "version N".
std::string versionText(int version) {
    switch (version) {
        case 0:
            return "SNMPv1";
        case 1:
            return "SNMPv2c";
        case 3:
            return "SNMPv3";
        default:
            return "version " + std::to_string(version);
    }
}

// Local time converted to an explicit UTC offset, so the ISO text carries its "+hh:mm" offset.
std::string isoNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return utf8(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate));
}

// Every run of digits as one "#": a time, a count or a number then compares equal to any other.
std::string maskDigits(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            if (out.empty() || out.back() != '#' || i == 0 ||
                !std::isdigit(static_cast<unsigned char>(text[i - 1])))
                out += '#';
            continue;
        }
        out += text[i];
    }
    return out;
}

// The byte that stands for any run of text in matches(); statusSays puts it in the place of the
// list name.
constexpr char kAnyText = '\x01';

// pattern with kAnyText standing for any text (the list name of a status line).
bool matches(const std::string& pattern, const std::string& text) {
    std::size_t p = 0, t = 0, starP = std::string::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == kAnyText) {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == kAnyText)
        ++p;
    return p == pattern.size();
}

// The status line is the read status line with this text, for any list and time.
bool statusSays(const std::string& status, const std::string& text) {
    // Both sides are masked, so counts and times in the composed line (built with count 0) and in
    // the real status compare equal.
    const std::string masked = maskDigits(status);
    // The wildcard list name and the empty one are both tried, so a status line composed with no
    // list name also matches.
    for (const std::string& list : {std::string(1, kAnyText), std::string()})
        if (matches(maskDigits(ComposeStatusLine(0, list, text)), masked))
            return true;
    return false;
}

// Higher means worse. An outcome missing from the switch ranks as Failed.
int rank(ReadOutcome o) {
    switch (o) {
        case ReadOutcome::Ok:
            return 0;
        case ReadOutcome::Cut:
            return 1;
        case ReadOutcome::Failed:
            return 2;
        case ReadOutcome::TimedOut:
            return 3;
        case ReadOutcome::NotRead:
            return 4;
    }
    return 2;
}

// The worst outcome tells; its line is the first of its kind, except that of a read that went
// well, which is the last.
void note(EntryRead& read, ReadOutcome outcome, const std::string& status) {
    if (rank(outcome) > rank(read.Outcome)) {
        read.Outcome = outcome;
        read.Status = status;
    } else if (outcome == read.Outcome && (read.Status.empty() || outcome == ReadOutcome::Ok)) {
        read.Status = status;
    }
}

// Only Failed and TimedOut lose their rows, so a partial table from such a read is never exported.
// A Cut read keeps the rows it got, and page titles and captions stay either way.
void dropRowsOfFailedRead(EntryRead& read) {
    if (read.Outcome != ReadOutcome::Failed && read.Outcome != ReadOutcome::TimedOut)
        return;
    for (auto& [page, table] : read.Tables)
        table.Rows.clear();
}

bool isV2cEntry(const MenuEntry& entry) {
    return std::any_of(entry.Adjustments.begin(), entry.Adjustments.end(),
                       [](const Adjustment& a) { return a.Kind == AdjustmentKind::SnmpV2c; });
}

// Empty unless the window uses the Pages layout, the index is in range and the page has a title.
std::string pageTitle(const MenuEntry& entry, std::size_t page) {
    return entry.Layout == WindowLayout::Pages && page < entry.Pages.size() &&
                   entry.Pages[page].Title
               ? trimmed(entry.Pages[page].Title)
               : std::string();
}

// pageIndex -1 reads every panel binding; any other value reads only that one. The version
// override is held for the whole read. Each binding yields a table even when it failed, and note()
// merges the outcomes.
EntryRead readGeneric(const MenuEntry& entry, int pageIndex, const std::function<bool()>& stop) {
    EntryRead read;
    const SnmpV2cOverride version(isV2cEntry(entry));
    read.Version = versionText(DefaultSecurity.Version);
    std::unique_ptr<TConfigForm> form = BuildGenericWindow(entry);
    read.Title = utf8(form->windowTitle());
    for (std::size_t p = 0; p < form->PanelBindings.size(); ++p) {
        if (pageIndex >= 0 && p != static_cast<std::size_t>(pageIndex))
            continue;
        NmSNMPRequest2Edits* binding = form->PanelBindings[p].get();
        // The window's own binding, read once and waited for.
        binding->Async = false;
        binding->Request.Active = !(stop && stop());
        // Ctrl+C ends the exchange under way, not only the walk at its next row.
        QTimer watch;
        if (stop) {
            MarkWaitMachinery(&watch);
            // QTimer timeouts arrive only through a running event loop. This check therefore works
            // only while Get() processes events as it waits, and it turns the request off within
            // about 100 ms of a stop.
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (stop())
                    binding->Request.Active = false;
            });
            watch.start(100);
        }
        bool ok = false;
        try {
            ok = binding->Get();
        } catch (const std::exception& e) {
            // The exception text goes into the status bar, so statusText and StatusOutcome see it
            // like any other failure.
            binding->ShowStatus(e.what());
        }
        watch.stop();
        const std::string status = statusText(binding);
        ReadOutcome outcome = StatusOutcome(status);
        // A Get() that returned false while the status bar reads as a success still counts as a
        // failure.
        if (!ok && outcome == ReadOutcome::Ok)
            outcome = ReadOutcome::Failed;
        note(read, outcome, status.empty() ? "The read of the window did not complete." : status);
        read.Tables.emplace_back(pageTitle(entry, p), panelTable(*form, binding));
    }
    return read;
}

// The caption is the entry title with DeviceAddress appended, the same as notReadEntry builds.
// Every captured status line is noted first. Then at most one of these adds a failure, in this
// order: a raised error, a window that never opened, a read that never settled.
EntryRead readDedicated(const MenuEntry& entry, const std::function<bool()>& stop) {
    EntryRead read;
    read.Version = versionText(DefaultSecurity.Version);
    const QString caption = QString::fromUtf8(entry.Title) + QString::fromStdString(DeviceAddress);
    read.Title = utf8(caption);
    const DedicatedCapture capture =
        CaptureDedicatedWindow(entry, caption, kDedicatedReadLimit, stop);
    for (const QString& status : capture.Statuses)
        note(read, StatusOutcome(utf8(status)), utf8(status));
    if (!capture.Raised.isEmpty())
        note(read, ReadOutcome::Failed, utf8(capture.Raised));
    else if (!capture.Opened)
        note(read, ReadOutcome::Failed, "The window did not open.");
    else if (!capture.Settled)
        note(read, ReadOutcome::Failed,
             stop && stop() ? "The read was stopped."
                            : "The read did not end within " +
                                  std::to_string(kDedicatedReadLimit.count() / 1000) + " s.");
    for (const CapturedTable& t : capture.Tables)
        read.Tables.emplace_back(utf8(t.Page), capturedTable(t));
    return read;
}

// One get of sysUpTime, to tell a switch that stopped answering from one entry it does not
// answer.
bool switchAnswers() {
    static const SNMPVarDescriptor upTime[] = {
        {"1.3.6.1.2.1.1.3", "System Uptime", synTimeTicks, vfRead},
        {},
    };
    NmSNMPRequest request;
    request.VarList = NmSNMPVarList(upTime, vlScalar, 0);
    bool ok = false;
    try {
        request.Get(ok, true);
    } catch (const std::exception&) {
        ok = false;
    }
    return ok;
}

// A CommandLineError returns 2, like other usage errors, and any other exception returns 1. The
// kept launch parameters are discarded.
int startSession(const ExportRequest& request, std::string& err) {
    try {
        LaunchParameters kept;
        StartSession(request.Switches, {}, kept);
    } catch (const CommandLineError& e) {
        err = std::string("corvane: ") + e.what() + "\n";
        return 2;
    } catch (const std::exception& e) {
        err = std::string("corvane: ") + e.what() + "\n";
        return 1;
    }
    return 0;
}

ExportDocument documentOf(const std::string& path, const std::string& page, const EntryRead& read,
                          const ExportTable& table) {
    ExportDocument d;
    d.Path = path;
    d.Page = page;
    d.Title = read.Title;
    d.Address = DefaultDevice.Address;
    d.Port = DefaultDevice.Port;
    d.Version = read.Version;
    d.ReadAt = read.ReadAt;
    d.Table = table;
    return d;
}

// CSV carries only the table; JSON adds the path, title, address, version and read time of the
// document.
std::string formatted(ExportFormat format, const ExportDocument& document) {
    return format == ExportFormat::Json ? DocumentJson(document) : TableCsv(document.Table);
}

// Ctrl+C during --export-all: noted here, acted on between reads and while waiting; a second
// Ctrl+C ends the program at once.
volatile std::sig_atomic_t interruptedFlag = 0;

extern "C" void onInterrupt(int) {
    interruptedFlag = 1;
}

// While it lives, SIGINT and SIGTERM only set the flag. SA_RESETHAND restores the default action
// after the first signal, so a second Ctrl+C ends the program at once. The destructor puts back
// the handlers found at construction, and copying is deleted so that this happens once.
class InterruptWatch {
  public:
    InterruptWatch() {
        interruptedFlag = 0;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(SIGINT, &action, &savedInt_);
        sigaction(SIGTERM, &action, &savedTerm_);
    }
    ~InterruptWatch() {
        sigaction(SIGINT, &savedInt_, nullptr);
        sigaction(SIGTERM, &savedTerm_, nullptr);
    }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    static bool interrupted() { return interruptedFlag != 0; }

  private:
    struct sigaction savedInt_ {};
    struct sigaction savedTerm_ {};
};

struct IndexLine {
    std::string Path, Page, File, Rows, Status, Milliseconds;
};

// The header line, then one record per line. The callers rewrite the whole index each time.
std::string indexCsv(const std::vector<IndexLine>& lines) {
    std::string text = CsvRecord({"path", "page", "file", "rows", "status", "milliseconds"});
    for (const IndexLine& l : lines)
        text += CsvRecord({l.Path, l.Page, l.File, l.Rows, l.Status, l.Milliseconds});
    return text;
}

bool writeFile(const QString& path, const std::string& text, std::string& error) {
    QString message;
    if (WriteTextFile(path, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                      message))
        return true;
    error = utf8(message);
    return false;
}

}  // namespace

// Any argument other than the four export options is collected as a switch for the session. Each
// option takes the next argument as its value, even one that starts with "--", and a repeated
// option keeps its last value. --format is case insensitive.
bool ParseExportArguments(const std::vector<std::string>& args, ExportRequest& request,
                          std::string& error) {
    request = ExportRequest{};
    bool hasPath = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--export" && a != "--export-all" && a != "--page" && a != "--format") {
            request.Switches.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a == "--export"       ? "--export needs a menu path"
                    : a == "--export-all" ? "--export-all needs a folder"
                    : a == "--page"       ? "--page needs a page title"
                                          : "--format needs csv or json";
            return false;
        }
        const std::string& value = args[++i];
        if (a == "--export") {
            request.Path = value;
            hasPath = true;
        } else if (a == "--export-all") {
            request.Folder = value;
            request.All = true;
        } else if (a == "--page") {
            request.Page = value;
            request.HasPage = true;
        } else if (lower(value) == "csv" || lower(value) == "json") {
            request.Format = lower(value) == "json" ? ExportFormat::Json : ExportFormat::Csv;
        } else {
            error = "--format takes csv or json, not \"" + value + "\"";
            return false;
        }
    }
    if (hasPath && request.All) {
        error = "--export and --export-all do not go together";
        return false;
    }
    if (request.All && request.HasPage) {
        error = "--page goes with --export; --export-all writes every page";
        return false;
    }
    // "--export-all" followed by an empty argument passes the loop above, so an empty folder is
    // caught here.
    if (request.All && request.Folder.empty()) {
        error = "--export-all needs a folder";
        return false;
    }
    return true;
}

// The captions of the entry's menu path, each trimmed, joined by " / ".
std::string MenuPathText(std::span<const MenuEntry> menu, std::size_t index) {
    std::vector<std::string> path = menuPath(menu, index);
    for (std::string& caption : path)
        caption = trimmed(caption);
    return joined(path);
}

// Submenus are skipped. An exact match of the normalised path wins at once, even after
// case-insensitive matches. Otherwise a case-insensitive match is used only when it is the only
// one, so two entries that differ only in letter case give -1.
int FindMenuPath(std::span<const MenuEntry> menu, const std::string& path) {
    const std::string wanted = joined(components(path));
    int folded = -1, foldedCount = 0;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].Action == MenuAction::Submenu)
            continue;
        const std::string text = joined(components(MenuPathText(menu, i)));
        if (text == wanted)
            return static_cast<int>(i);
        if (lower(text) == lower(wanted)) {
            folded = static_cast<int>(i);
            ++foldedCount;
        }
    }
    return foldedCount == 1 ? folded : -1;
}

std::vector<std::string> NearestMenuPaths(std::span<const MenuEntry> menu, const std::string& path,
                                          std::size_t count) {
    // Each exportable entry gets a score, lower being nearer. It is 0 when the text is a menu
    // above the entry, otherwise the edit distance from the text to the entry's path counted from
    // any level down, and at most 1 when every word of the text occurs in the path or the window
    // title.
    const std::string wanted = lower(joined(components(path)));
    struct Scored {
        std::size_t score;
        std::size_t order;
        std::string path;
    };
    std::vector<Scored> scored;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (!IsExportable(menu[i]))
            continue;
        const std::string text = MenuPathText(menu, i);
        const std::vector<std::string> parts = components(lower(text));
        // The text may name the entry from any level down, or a menu above it.
        std::size_t best = joined(parts).rfind(wanted + " / ", 0) == 0 ? 0 : std::string::npos;
        for (std::size_t from = 0; from < parts.size(); ++from)
            best = std::min(best, editDistance(wanted, joined(parts, from)));
        // Or every word of it stands in the path or the window title.
        const std::string haystack =
            joined(parts) + " " + lower(menu[i].Title ? menu[i].Title : "");
        const std::vector<std::string> words = components(wanted);
        bool all = true;
        for (const std::string& w : words)
            for (std::size_t from = 0, to = 0; all && from < w.size(); from = to + 1) {
                to = std::min(w.find(' ', from), w.size());
                all = to == from || haystack.find(w.substr(from, to - from)) != std::string::npos;
            }
        if (all && !wanted.empty())
            best = std::min<std::size_t>(best, 1);
        // Entries scoring above half the text's length are dropped. For "vlan" (4 characters) a
        // score of 3 is dropped and 2 is kept.
        if (best <= wanted.size() / 2)
            scored.push_back({best, i, text});
    }
    // A stable sort, so entries with equal scores stay in menu order.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.score < b.score; });
    if (scored.empty())
        return {};
    // Only those about as near as the nearest one, not any entry at all.
    std::vector<std::string> nearest;
    // At most count entries, each scoring no more than twice the best plus one: with a best of 0
    // only scores 0 and 1 stay; with a best of 2, up to 5.
    for (std::size_t i = 0; i < scored.size() && i < count; ++i)
        if (scored[i].score <= 2 * scored.front().score + 1)
            nearest.push_back(scored[i].path);
    return nearest;
}

bool IsExportable(const MenuEntry& entry) {
    if (entry.Action == MenuAction::Generic)
        return true;
    return entry.Action == MenuAction::Dedicated && entry.Window &&
           DedicatedWindows().Contains(entry.Window);
}

// The status line is compared with the success text, then the walk-too-long text (its count masked
// like any number), then the time-out text. Anything else, an exception text included, is Failed.
ReadOutcome StatusOutcome(const std::string& status) {
    if (statusSays(status, nmSnmpText(0)))
        return ReadOutcome::Ok;
    if (statusSays(status, replaceAll(nmSnmpText(kWalkTooLong), "[COUNT]", "0")))
        return ReadOutcome::Cut;
    int code = 0;
    std::string timeout;
    TranslateStatus(ssTimeout, code, timeout);
    if (statusSays(status, timeout))
        return ReadOutcome::TimedOut;
    return ReadOutcome::Failed;
}

EntryRead ReadEntry(const MenuEntry& entry, int pageIndex, const std::function<bool()>& stop) {
    // One entry, one time-out at most: once an exchange of it has timed out, its later
    // synchronous ones (further pages, a window's further reads) end at once.
    const SyncSequence sequence;
    // The timer and readAt are taken before the read, so Milliseconds covers the whole read and
    // ReadAt gives its start.
    QElapsedTimer clock;
    clock.start();
    const std::string readAt = isoNow();
    EntryRead read = entry.Action == MenuAction::Generic ? readGeneric(entry, pageIndex, stop)
                                                         : readDedicated(entry, stop);
    dropRowsOfFailedRead(read);
    read.ReadAt = readAt;
    read.Milliseconds = clock.elapsed();
    return read;
}

// Exit codes: 2 for usage and lookup errors, 1 for a failed read or an exception, 0 once out holds
// the document.
int RunExport(const ExportRequest& request, std::string& out, std::string& err) {
    if (request.All) {
        err = "corvane: --export-all writes files; it is run by RunExportAll\n";
        return 2;
    }
    const std::span<const MenuEntry> menu = menuCatalogue();
    const int at = FindMenuPath(menu, request.Path);
    if (at < 0) {
        err = "corvane: no menu entry \"" + request.Path + "\"";
        const std::vector<std::string> nearest = NearestMenuPaths(menu, request.Path, 8);
        err += nearest.empty() ? "; corvane-catalogue --json lists the entries.\n"
                               : "; the nearest entries are:\n";
        for (const std::string& p : nearest)
            err += "  " + p + "\n";
        return 2;
    }
    const MenuEntry& entry = menu[static_cast<std::size_t>(at)];
    const std::string name = MenuPathText(menu, static_cast<std::size_t>(at));
    if (!IsExportable(entry)) {
        err = "corvane: \"" + name + "\" does not open a window whose data can be exported.\n";
        return 2;
    }
    const auto noPage = [&](const std::vector<std::string>& titles) {
        err = "corvane: \"" + name + "\" has no page \"" + request.Page + "\"";
        if (titles.size() < 2) {
            err += "; it is a window without pages.\n";
        } else {
            err += "; its pages are:\n";
            for (const std::string& t : titles)
                err += "  " + t + "\n";
        }
        return 2;
    };
    // The page a title names: exactly, or else in other letter case.
    const auto pageNamed = [&](const std::vector<std::string>& titles) -> int {
        // A window with fewer than two titles has no page to name, so any --page is refused. An
        // exact match of the trimmed title comes first, then a case-insensitive match that skips
        // empty titles.
        if (titles.size() < 2)
            return -1;
        auto found = std::find(titles.begin(), titles.end(), trimmed(request.Page));
        if (found == titles.end())
            found = std::find_if(titles.begin(), titles.end(), [&](const std::string& t) {
                return !t.empty() && lower(t) == lower(trimmed(request.Page));
            });
        return found == titles.end() ? -1 : static_cast<int>(found - titles.begin());
    };

    // Without --page a generic entry reads only its first page, and a dedicated one exports its
    // first table.
    int page = 0;
    if (entry.Action == MenuAction::Generic && request.HasPage) {
        std::vector<std::string> titles;
        for (std::size_t p = 0; p < entry.Pages.size(); ++p)
            titles.push_back(pageTitle(entry, p));
        // For a generic window the page is settled before the session starts. A window not in the
        // Pages layout is reported as having no pages.
        page = entry.Layout == WindowLayout::Pages ? pageNamed(titles) : -1;
        if (page < 0)
            return noPage(entry.Layout == WindowLayout::Pages ? titles
                                                              : std::vector<std::string>{});
    }

    if (const int rc = startSession(request, err); rc != 0)
        return rc;

    try {
        const EntryRead read = ReadEntry(entry, page);
        if (read.Outcome != ReadOutcome::Ok && read.Outcome != ReadOutcome::Cut) {
            err = (read.Status.empty() ? "corvane: the read of \"" + name + "\" did not complete."
                                       : read.Status) +
                  "\n";
            return 1;
        }
        if (read.Tables.empty()) {
            err = "corvane: \"" + name + "\" shows no data that can be exported.\n";
            return 2;
        }
        std::size_t chosen = 0;
        // A dedicated window's page titles are known only from the tables it captured, so --page
        // is matched after the read.
        if (entry.Action == MenuAction::Dedicated && request.HasPage) {
            std::vector<std::string> titles;
            for (const auto& [title, table] : read.Tables)
                titles.push_back(title);
            const int named = pageNamed(titles);
            if (named < 0)
                return noPage(titles);
            chosen = static_cast<std::size_t>(named);
        }
        const auto& [title, table] = read.Tables[chosen];
        // A cut table is still written to out, with exit 0; the warning goes to err.
        if (read.Outcome == ReadOutcome::Cut)
            err = "corvane: \"" + name + "\" was cut: " + read.Status + "\n";
        out = formatted(request.Format, documentOf(name, title, read, table));
        return 0;
    } catch (const std::exception& e) {
        err = std::string("corvane: ") + e.what() + "\n";
        return 1;
    }
}

namespace {

// Progress and failures of --export-all go to standard error at once.
void say(const std::string& text) {
    // Flushed at once, so progress shows as it happens even when standard error is buffered.
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

// An entry left unread once the switch has stopped answering: its pages, empty.
EntryRead notReadEntry(const MenuEntry& entry) {
    EntryRead read;
    read.Outcome = ReadOutcome::NotRead;
    read.Status = "Not read: the switch had stopped answering.";
    read.Version = versionText(DefaultSecurity.Version);
    read.Title = utf8(QString::fromUtf8(entry.Title) + QString::fromStdString(DeviceAddress));
    // One empty table per page (at least one), so the index lists the pages of an unread entry as
    // it would after a read.
    const std::size_t pages =
        entry.Layout == WindowLayout::Pages ? std::max<std::size_t>(entry.Pages.size(), 1) : 1;
    for (std::size_t p = 0; p < pages; ++p)
        read.Tables.emplace_back(pageTitle(entry, p), ExportTable{});
    return read;
}

// The files of --export-all and the index that lists them.
struct ExportFolder {
    QDir dir;
    QString indexPath;
    std::string extension;
    std::vector<IndexLine> index;
    std::set<std::string> usedNames;  // in lower case: some file systems ignore letter case

    // A file name not used yet, from the entry's menu path and the page.
    std::string freeName(std::vector<std::string> parts, const std::string& page) {
        if (!page.empty())
            parts.push_back(page);
        const std::string base = SafeFileName(parts);
        std::string file = base + extension;
        for (int k = 2; usedNames.count(lower(file)); ++k)
            file = base + " (" + std::to_string(k) + ")" + extension;
        usedNames.insert(lower(file));
        return file;
    }

    // One file per page, then the index again; false (said) when a file cannot be written.
    bool write(ExportFormat format, const std::vector<std::string>& captions,
               const std::string& path, const EntryRead& read, std::size_t& rows) {
        std::string error;
        for (const auto& [page, table] : read.Tables) {
            const std::string file = freeName(captions, page);
            if (!writeFile(dir.filePath(QString::fromStdString(file)),
                           formatted(format, documentOf(path, page, read, table)), error)) {
                say("\ncorvane: " + error + "\n");
                return false;
            }
            rows += table.Rows.size();
            index.push_back({path, page, file, std::to_string(table.Rows.size()), read.Status,
                             std::to_string(read.Milliseconds)});
        }
        if (!writeFile(indexPath, indexCsv(index), error)) {
            say("\ncorvane: " + error + "\n");
            return false;
        }
        return true;
    }
};

// Ok and Cut reads report their row count and time; any other outcome reports its status line.
void sayOutcome(const EntryRead& read, std::size_t rows) {
    const std::string summary = std::to_string(rows) + (rows == 1 ? " row, " : " rows, ") +
                                std::to_string(read.Milliseconds) + " ms";
    switch (read.Outcome) {
        case ReadOutcome::Ok:
            say(summary + "\n");
            break;
        case ReadOutcome::Cut:
            say(summary + "; the table was cut: " + read.Status + "\n");
            break;
        default:
            say(read.Status + "\n");
    }
}

// The folder made and an empty index written into it, then the session started; 0 or the
// exit code.
int prepareExportAll(const ExportRequest& request, ExportFolder& folder) {
    const QString path = QString::fromLocal8Bit(request.Folder.c_str());
    if (!QDir().mkpath(path)) {
        say("corvane: cannot make the folder " + request.Folder + "\n");
        return 2;
    }
    folder.dir = QDir(path);
    folder.indexPath = folder.dir.filePath(QStringLiteral("index.csv"));
    folder.extension = request.Format == ExportFormat::Json ? ".json" : ".csv";
    std::string error;
    if (!writeFile(folder.indexPath, indexCsv(folder.index), error)) {
        say("corvane: " + error + "\n");
        return 2;
    }
    std::string err;
    if (const int rc = startSession(request, err); rc != 0) {
        say(err);
        return rc;
    }
    return 0;
}

}  // namespace

// Entries are listed up front so progress can say "n of total". After a timed-out read, one
// sysUpTime get decides whether the switch is gone. If it is, the remaining entries are written as
// not read without contacting it, and the exit code is 1.
int RunExportAll(const ExportRequest& request) {
    ExportFolder folder;
    if (const int rc = prepareExportAll(request, folder); rc != 0)
        return rc;

    const std::span<const MenuEntry> menu = menuCatalogue();
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (IsExportable(menu[i]))
            entries.push_back(i);

    const InterruptWatch watch;
    // Passed to each read so that Ctrl+C or SIGTERM also ends an exchange already under way.
    const std::function<bool()> stop = [] { return InterruptWatch::interrupted(); };
    bool switchGone = false;
    int rc = 0;
    std::size_t done = 0;
    for (std::size_t n = 0; n < entries.size() && !InterruptWatch::interrupted(); ++n) {
        const MenuEntry& entry = menu[entries[n]];
        const std::string path = MenuPathText(menu, entries[n]);
        say("entry " + std::to_string(n + 1) + " of " + std::to_string(entries.size()) + ": " +
            path + ": ");

        EntryRead read;
        if (switchGone) {
            read = notReadEntry(entry);
        } else {
            try {
                read = ReadEntry(entry, -1, stop);
            } catch (const std::exception& e) {
                read.Outcome = ReadOutcome::Failed;
                read.Status = e.what();
            }
        }
        if (InterruptWatch::interrupted()) {
            say("stopped\n");
            break;  // a read cut short by Ctrl+C is not written
        }
        // An entry whose read threw has no tables. One empty table still gives it a file and an
        // index line.
        if (read.Tables.empty())
            read.Tables.emplace_back(std::string(), ExportTable{});

        std::size_t rows = 0;
        // A file that cannot be written ends the whole run with exit code 1.
        if (!folder.write(request.Format, menuPath(menu, entries[n]), path, read, rows)) {
            rc = 1;
            break;
        }
        ++done;
        sayOutcome(read, rows);
        if (read.Outcome == ReadOutcome::TimedOut && !switchGone && !switchAnswers()) {
            switchGone = true;
            rc = 1;
            say("corvane: the switch has stopped answering; the remaining entries are listed "
                "as not read.\n");
        }
    }
    if (InterruptWatch::interrupted()) {
        say("corvane: interrupted after " + std::to_string(done) + " of " +
            std::to_string(entries.size()) + " entries; " + utf8(folder.indexPath) +
            " lists the files written.\n");
        // 130 is the usual exit status of a process ended by SIGINT. It is returned after SIGTERM
        // too.
        return 130;
    }
    return rc;
}
