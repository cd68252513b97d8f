// hostile-agent: an SNMPv1/v2c agent on a loopback UDP port that answers from a .snmprec
// profile with one fault, for tests of how the manager copes with broken switches.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hostile_ber.h"
#include "store.h"

namespace corvane::test {
namespace {

using sim::Store;
using sim::Value;

// The one fault the agent plays, chosen by --mode; kModes must hold a name for each value, since
// run looks the name up by mode and uses it unchecked.
enum class Mode {
    Normal,
    Cycle,
    Backwards,
    Endless,
    Fewer,
    More,
    WrongId,
    ErrorStatus,
    Truncate,
    Silence
};

struct ModeName {
    Mode mode;
    const char* name;
};
// Read both ways: parseArgs finds a mode by its --mode name, run finds the name for the ready
// line.
const ModeName kModes[] = {
    {Mode::Normal, "normal"},       {Mode::Cycle, "cycle"},
    {Mode::Backwards, "backwards"}, {Mode::Endless, "endless"},
    {Mode::Fewer, "fewer"},         {Mode::More, "more"},
    {Mode::WrongId, "wrong-id"},    {Mode::ErrorStatus, "error-status"},
    {Mode::Truncate, "truncate"},   {Mode::Silence, "silence"},
};

// What the command line sets; each default stands when its option is absent.
struct Options {
    std::string profile;
    // Port 0 lets the system pick a free port; run reports the one actually bound.
    long port = 0;
    // Requests carrying neither this nor the write community are ignored.
    std::string readCommunity = "meadow";
    std::string writeCommunity = "thistle";
    Mode mode = Mode::Normal;
    std::optional<ber::Arcs> oid;  // the column (cycle, backwards) or the requests' prefix
    long rows = 5;                 // cycle: back to row 1 after this row; backwards: from it on
    // Set by --rows so backwards can default to row 2 only when --rows was not given.
    bool rowsGiven = false;
    long width = 0;      // endless: octet strings of the rows past the profile's; 0: as they are
    long keep = 1;       // fewer
    long extra = 1;      // more
    long idOffset = 1;   // wrong-id
    long status = 5;     // error-status (genErr)
    long index = 1;      // error-status
    long keepBytes = 0;  // truncate; 0: half the datagram
    long from = 1;       // first candidate request the fault hits
    long times = 0;      // how many it hits; 0: all from then on
    long delayMs = 0;    // every answer this late
    // Empty: no request log is written.
    std::string log;
};

// Written by the SIGINT/SIGTERM handler; volatile sig_atomic_t is the type a handler may write,
// and the main loop checks it at least every 200 ms.
volatile sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

const char* const kUsage =
    "usage: hostile-agent --profile FILE --mode MODE [--port N] [--community RO/RW]\n"
    "                     [--oid OID] [--from N] [--times N] [--delay MS] [--log FILE]\n"
    "                     [mode options]\n"
    "Answers SNMPv1/v2c get, get-next and get-bulk on 127.0.0.1 from a .snmprec profile,\n"
    "with one fault. Sets are answered notWritable (SNMPv1: noSuchName).\n"
    "\n"
    "modes:\n"
    "  normal        no fault\n"
    "  cycle         get-next in column --oid goes back to its first row after row --rows\n"
    "                (default 5), for ever\n"
    "  backwards     get-next in column --oid from its row --rows (default 2) on answers the\n"
    "                row before the one asked\n"
    "  endless       every column of the table entry --oid goes on past its last row for\n"
    "                ever: the last instance arc counts up, the values are the last row's\n"
    "                (octet strings --width octets long when given)\n"
    "  fewer         responses carry only the first --keep varbinds (default 1)\n"
    "  more          responses carry --extra varbinds more (default 1): the objects that\n"
    "                follow the last one\n"
    "  wrong-id      responses carry the request ID plus --id-offset (default 1)\n"
    "  error-status  responses carry error-status --status (default 5, genErr) and\n"
    "                error-index --index (default 1), with the request's varbinds\n"
    "  truncate      responses are cut to --keep-bytes octets (default: half)\n"
    "  silence       no response at all\n"
    "\n"
    "A request is a candidate when the fault changes its answer and, with --oid in a mode\n"
    "other than cycle and backwards, when it names an OID under --oid. Candidates count\n"
    "from 1; the fault hits candidates --from (default 1) on, --times of them (default 0:\n"
    "all). So --mode silence --from 11 answers ten requests and then falls silent, and\n"
    "--times 3 makes it a pause of three requests.\n"
    "\n"
    "--delay MS sends every answer MS milliseconds late (0 to 60000), as a real network\n"
    "would, without holding up other requests.\n"
    "--log FILE appends one line per request with a valid community, flushed at once:\n"
    "  N TYPE REQUEST-ID OID... [fault]\n"
    "The ready line is: hostile-agent ready on udp:127.0.0.1:PORT mode MODE (N objects)\n";

// Parses text as a whole base-10 number from min to max into out, printing the reason on stderr
// when it is not one.
bool number(const std::string& name, const char* text, long min, long max, long& out) {
    char* end = nullptr;
    // Cleared so an ERANGE from strtol on overflow is seen, not one left from an earlier call.
    errno = 0;
    out = std::strtol(text, &end, 10);
    // end != text refuses an empty value, *end == '\0' refuses trailing text such as "5x", and the
    // range refuses e.g. "-1" for --width, whose minimum is 0.
    if (errno == 0 && end != text && *end == '\0' && out >= min && out <= max) {
        return true;
    }
    std::fprintf(stderr, "hostile-agent: %s wants a whole number from %ld to %ld, not '%s'\n",
                 name.c_str(), min, max, text);
    return false;
}

// Every option takes exactly one value after it; -h or --help anywhere prints the usage and exits
// 0 before any check. The first problem is printed and ends parsing with false.
bool parseArgs(int argc, char** argv, Options& o) {
    bool modeGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "hostile-agent: %s needs a value\n", a.c_str());
            return false;
        }
        const char* v = argv[++i];
        bool ok = true;
        if (a == "--profile") {
            o.profile = v;
        } else if (a == "--port") {
            ok = number(a, v, 0, 65535, o.port);
        } else if (a == "--community") {
            std::string s = v;
            size_t slash = s.find('/');
            // Both sides must be non-empty: "ro/rw" passes while "/rw", "ro/" and "rorw" are
            // refused; only the first slash splits, so "a/b/c" gives the write community "b/c".
            ok = slash != std::string::npos && slash > 0 && slash + 1 < s.size();
            if (ok) {
                o.readCommunity = s.substr(0, slash);
                o.writeCommunity = s.substr(slash + 1);
            } else {
                std::fprintf(stderr, "hostile-agent: --community wants RO/RW\n");
            }
        } else if (a == "--mode") {
            auto it = std::find_if(std::begin(kModes), std::end(kModes), [&](const ModeName& m) {
                return m.name == std::string_view(v);
            });
            // A second --mode is refused even when it names the same mode.
            ok = !modeGiven && it != std::end(kModes);
            if (ok) {
                o.mode = it->mode;
                modeGiven = true;
            } else {
                std::fprintf(stderr,
                             "hostile-agent: --mode wants one of the modes once, not '%s'\n", v);
            }
        } else if (a == "--oid") {
            o.oid = ber::parseOidText(v);
            // The text must both parse and encode as an OID.
            ok = o.oid && ber::oidContent(*o.oid);
            if (!ok) {
                std::fprintf(stderr, "hostile-agent: --oid wants an OID, not '%s'\n", v);
            }
        } else if (a == "--rows") {
            ok = number(a, v, 1, 1000000, o.rows);
            o.rowsGiven = true;
        } else if (a == "--width") {
            ok = number(a, v, 0, 60000, o.width);
        } else if (a == "--keep") {
            ok = number(a, v, 0, 1000000, o.keep);
        } else if (a == "--extra") {
            ok = number(a, v, 1, 1000, o.extra);
        } else if (a == "--id-offset") {
            ok = number(a, v, -1000000, 1000000, o.idOffset);
        } else if (a == "--status") {
            ok = number(a, v, 0, 255, o.status);
        } else if (a == "--index") {
            ok = number(a, v, 0, 1000000, o.index);
        } else if (a == "--keep-bytes") {
            ok = number(a, v, 0, 65535, o.keepBytes);
        } else if (a == "--from") {
            ok = number(a, v, 1, 1000000000, o.from);
        } else if (a == "--times") {
            ok = number(a, v, 0, 1000000000, o.times);
        } else if (a == "--delay") {
            ok = number(a, v, 0, 60000, o.delayMs);
        } else if (a == "--log") {
            o.log = v;
        } else {
            std::fprintf(stderr, "hostile-agent: unknown option %s\n", a.c_str());
            ok = false;
        }
        if (!ok) {
            return false;
        }
    }
    // The profile and the mode are the two options that must be given.
    if (o.profile.empty() || !modeGiven) {
        std::fputs(kUsage, stderr);
        return false;
    }
    // These three change the column or table --oid names, and have nothing to act on without it.
    if ((o.mode == Mode::Cycle || o.mode == Mode::Backwards || o.mode == Mode::Endless) && !o.oid) {
        std::fprintf(stderr,
                     "hostile-agent: --mode cycle, backwards and endless need --oid COLUMN\n");
        return false;
    }
    // Backwards starts at row 2 unless --rows said otherwise; the other modes keep 5.
    if (o.mode == Mode::Backwards && !o.rowsGiven) {
        o.rows = 2;
    }
    return true;
}

// --- The agent ------------------------------------------------------------------------

class Agent {
  public:
    Agent(Options o, Store store) : o_(std::move(o)), store_(std::move(store)) {}
    ~Agent() {
        if (log_) {
            std::fclose(log_);
        }
    }

    // Appends, so runs sharing a file add to it; false only when a log was asked for and could not
    // be opened.
    bool openLog() {
        if (!o_.log.empty()) {
            log_ = std::fopen(o_.log.c_str(), "a");
        }
        return o_.log.empty() || log_;
    }

    // The datagram to send back, or nothing.
    std::optional<std::string> answer(const ber::Message& req) {
        bool write = req.community == o_.writeCommunity;
        if (!write && req.community != o_.readCommunity) {
            return std::nullopt;  // a wrong community goes unanswered
        }
        // Numbers every request with a valid community from 1, whether or not it is answered, so
        // the log's N is this count.
        ++requests_;
        // The right answer comes first; a fault is judged by comparing against it, and a null
        // result (get-bulk in v1, an unknown PDU type) means no candidate and no reply.
        auto normal = serve(req, false);
        std::optional<ber::Message> faulty;
        bool candidate = false;
        if (normal && o_.mode != Mode::Normal) {
            faulty = fault(req, *normal);
            // These change every answer; the others only some.
            bool always = o_.mode == Mode::WrongId || o_.mode == Mode::ErrorStatus ||
                          o_.mode == Mode::Truncate || o_.mode == Mode::Silence;
            // In the other modes a request counts only when the fault actually changes its answer,
            // e.g. fewer with --keep 1 leaves a one-varbind get alone and does not count it.
            candidate = always || faulty != normal;
            // Outside the column modes --oid narrows candidates to requests with at least one
            // varbind under it; a request outside it is answered normally and not counted.
            if (o_.oid && !columnMode()) {
                candidate = candidate && std::any_of(req.varbinds.begin(), req.varbinds.end(),
                                                     [&](const ber::VarBind& vb) {
                                                         return sim::hasPrefix(vb.name, *o_.oid);
                                                     });
            }
        }
        bool hit = false;
        if (candidate) {
            ++candidates_;
            long n = static_cast<long>(candidates_);
            // Hits candidates from --from to --from + --times - 1: --from 3 --times 2 hits
            // candidates 3 and 4 and answers 5 normally; --times 0 hits every candidate from
            // --from on.
            hit = n >= o_.from && (o_.times == 0 || n < o_.from + o_.times);
        }
        // Logged before the decision to reply, so silent and dropped requests still get a line.
        logRequest(req, hit);
        if (!normal) {
            return std::nullopt;
        }
        if (!hit) {
            return ber::encode(*normal);
        }
        if (o_.mode == Mode::Silence) {
            return std::nullopt;
        }
        std::string datagram = ber::encode(*faulty);
        if (o_.mode == Mode::Truncate) {
            size_t keep =
                o_.keepBytes > 0 ? static_cast<size_t>(o_.keepBytes) : datagram.size() / 2;
            // At least one octet is always cut: on a 40-octet datagram --keep-bytes 10 keeps 10,
            // --keep-bytes 100 keeps 39, and the default keeps 20.
            datagram.resize(std::min(keep, datagram.size() - 1));
        }
        return datagram;
    }

  private:
    using Iter = Store::const_iterator;

    // Modes whose --oid names the column or table they change, not the requests they hit.
    bool columnMode() const {
        return o_.mode == Mode::Cycle || o_.mode == Mode::Backwards || o_.mode == Mode::Endless;
    }

    // Endless: the column of the table entry --oid that name lies in, and that column's last
    // object in the profile; nothing when name is not inside such a column.
    std::optional<Iter> lastOfColumn(const ber::Arcs& name, ber::Arcs& column) const {
        const ber::Arcs& entry = *o_.oid;
        // The name needs the entry's arcs, a column arc and at least one instance arc: for entry
        // E, name E.2.7 gives column E.2.
        if (name.size() <= entry.size() + 1 || !sim::hasPrefix(name, entry)) {
            return std::nullopt;
        }
        column.assign(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(entry.size() + 1));
        ber::Arcs after = column;
        // Incrementing UINT32_MAX would wrap, so such a column has no object-after bound.
        if (after.back() == UINT32_MAX) {
            return std::nullopt;
        }
        ++after.back();
        // E.3 sorts after everything under E.2, so the object just before the first one at or
        // after E.3 is E.2's last, e.g. E.2.156.
        Iter it = store_.lower_bound(after);
        if (it == store_.begin()) {
            return std::nullopt;
        }
        --it;
        // That predecessor may lie before the column, when it has no objects, or be the column
        // object itself; neither is a row.
        if (!sim::hasPrefix(it->first, column) || it->first.size() <= column.size()) {
            return std::nullopt;
        }
        return it;
    }

    // The value of a row past the profile's: the column's last, at the width asked.
    ber::VarBind endlessValue(const ber::Arcs& name, const Value& last) const {
        ber::VarBind vb = varbind(name, last);
        if (last.tag == sim::kOctetString && o_.width > 0) {
            // Doubling an empty string would never grow it, so "x" seeds it; a 7-octet value with
            // --width 300 grows 7, 14, ..., 448 and is then cut to 300.
            std::string bytes = vb.content.empty() ? std::string("x") : vb.content;
            while (bytes.size() < static_cast<size_t>(o_.width)) {
                bytes += bytes;
            }
            bytes.resize(static_cast<size_t>(o_.width));
            vb.content = std::move(bytes);
        }
        return vb;
    }

    // Endless: the object after name when it is a row past the profile's.
    std::optional<ber::VarBind> endlessNext(const ber::Arcs& name) const {
        ber::Arcs column;
        const auto last = lastOfColumn(name, column);
        if (!last || sim::OidLess()(name, (*last)->first)) {
            return std::nullopt;  // before the column's last row: as the profile has it
        }
        // The rows past the last count up its last arc; a name of another shape goes on from
        // the last row.
        const ber::Arcs& lastName = (*last)->first;
        ber::Arcs next = lastName;
        // Same shape means same length and same arcs except the last: with last row E.2.156, name
        // E.2.4000 gives E.2.4001, E.2.156 gives E.2.157, and E.2.156.5 gives E.2.157.
        const bool sameShape = name.size() == lastName.size() &&
                               std::equal(lastName.begin(), lastName.end() - 1, name.begin());
        if (sameShape) {
            next = name;
        }
        // A last arc of UINT32_MAX would wrap to 0, so no row follows it.
        if (next.back() == UINT32_MAX) {
            return std::nullopt;
        }
        ++next.back();
        // A name of another shape already past the last row plus one, such as E.2.200.1, gets
        // nothing here and falls back to the profile's next object.
        if (!sim::OidLess()(name, next)) {
            return std::nullopt;
        }
        return endlessValue(next, (*last)->second);
    }

    // Endless: a get of a row past the profile's.
    std::optional<ber::VarBind> endlessGet(const ber::Arcs& name) const {
        ber::Arcs column;
        const auto last = lastOfColumn(name, column);
        // Only names after the column's last row with its shape: with last row E.3.156, E.3.123456
        // is answered with row 156's value, while E.3.5 and E.3.200.1 are not.
        if (!last || !sim::OidLess()((*last)->first, name) ||
            name.size() != (*last)->first.size() ||
            !std::equal(name.begin(), name.end() - 1, (*last)->first.begin())) {
            return std::nullopt;
        }
        return endlessValue(name, (*last)->second);
    }

    // Builds the varbind content each profile tag needs.
    static ber::VarBind varbind(const sim::Oid& name, const Value& v) {
        ber::VarBind vb{name, v.tag, {}};
        switch (v.tag) {
            case sim::kInteger:
                vb.content = ber::integerContent(v.asInt());
                break;
            case sim::kCounter32:
            case sim::kGauge32:
            case sim::kTimeTicks:
            case sim::kCounter64:
                vb.content = ber::unsignedContent(v.num);
                break;
            case sim::kObjectId: {
                auto arcs = ber::parseOidText(v.bytes);
                // An object-id value whose text does not parse or encode gets empty content.
                vb.content = arcs ? ber::oidContent(*arcs).value_or("") : "";
                break;
            }
            case sim::kNull:
                break;
            // Every other tag, octet strings among them, carries the stored bytes as they are.
            default:
                vb.content = v.bytes;
        }
        return vb;
    }

    // Exception varbinds (noSuchObject, noSuchInstance, endOfMibView) keep the asked name and
    // carry no content.
    static ber::VarBind exception(const ber::Arcs& name, uint8_t tag) {
        return ber::VarBind{name, tag, {}};
    }

    // The object after name; in cycle and backwards mode, when faulty, the column's rows
    // turn back.
    Iter next(const ber::Arcs& name, bool faulty) const {
        // upper_bound gives the first object strictly after name.
        Iter natural = store_.upper_bound(name);
        // Endless rows come from endlessNext in serve, not here; only names under --oid are
        // turned.
        if (!faulty || o_.mode == Mode::Endless || !o_.oid || !sim::hasPrefix(name, *o_.oid)) {
            return natural;
        }
        const ber::Arcs& column = *o_.oid;
        Iter first = store_.lower_bound(column);
        Iter end = first;
        long count = 0;
        // first..end spans the column's first --rows rows, or all of them when the column is
        // shorter.
        while (end != store_.end() && sim::hasPrefix(end->first, column) && count < o_.rows) {
            ++end;
            ++count;
        }
        if (count == 0) {
            return natural;
        }
        Iter nth = std::prev(end);  // row --rows, or the last row when there are fewer
        // Names before row --rows go on as the profile has them; with --rows 5, get-next of row 5
        // or of anything after it in the column turns back.
        if (sim::OidLess()(name, nth->first)) {
            return natural;
        }
        if (o_.mode == Mode::Cycle) {
            return first;
        }
        // Backwards: the row before the one asked.
        Iter at = store_.lower_bound(name);
        // With --rows 3, get-next of row 3 gives row 2 and of row 4 gives row 3; when nothing lies
        // before the asked row the natural next is kept.
        return at == first ? natural : std::prev(at);
    }

    // The correct answer (with cycle and backwards: the faulty one when faulty is set);
    // nothing for what an agent drops.
    std::optional<ber::Message> serve(const ber::Message& req, bool faulty) const {
        // The copy keeps the request's version, community and request ID; only the PDU fields are
        // reset.
        ber::Message resp = req;
        resp.pduType = ber::kResponse;
        resp.errorStatus = 0;
        resp.errorIndex = 0;
        resp.varbinds.clear();
        const bool v1 = req.version == 0;
        // error-index counts varbinds from 1, and the error answer repeats the request's varbinds
        // unchanged.
        auto failWith = [&](int status, size_t i) {
            resp.errorStatus = status;
            resp.errorIndex = static_cast<int64_t>(i + 1);
            resp.varbinds = req.varbinds;
            return resp;
        };
        const bool endless = faulty && o_.mode == Mode::Endless;
        // ended is set only when the store has nothing after name; endless rows never end.
        auto nextOf = [&](const ber::Arcs& name, bool& ended) {
            if (endless) {
                if (auto vb = endlessNext(name)) {
                    ended = false;
                    return std::move(*vb);
                }
            }
            Iter it = next(name, faulty);
            ended = it == store_.end();
            return ended ? exception(name, ber::kEndOfMibView) : varbind(it->first, it->second);
        };
        switch (req.pduType) {
            case ber::kGet:
                for (size_t i = 0; i < req.varbinds.size(); ++i) {
                    const ber::Arcs& name = req.varbinds[i].name;
                    auto it = store_.find(name);
                    if (it != store_.end()) {
                        resp.varbinds.push_back(varbind(it->first, it->second));
                        continue;
                    }
                    if (endless) {
                        if (auto vb = endlessGet(name)) {
                            resp.varbinds.push_back(std::move(*vb));
                            continue;
                        }
                    }
                    // SNMPv1 has no exception varbinds, so the first missing name fails the whole
                    // request.
                    if (v1) {
                        return failWith(2, i);  // noSuchName
                    }
                    // E.g. 1.3.6.1.2.1.1.1.7: its parent 1.3.6.1.2.1.1.1 holds .0, so
                    // noSuchInstance; 1.3.6.1.2.1.1.99.0's parent holds nothing, so noSuchObject.
                    ber::Arcs parent(name.begin(), name.end() - 1);
                    auto near = store_.lower_bound(parent);
                    bool object = near != store_.end() && sim::hasPrefix(near->first, parent);
                    resp.varbinds.push_back(
                        exception(name, object ? ber::kNoSuchInstance : ber::kNoSuchObject));
                }
                return resp;
            case ber::kGetNext:
                for (size_t i = 0; i < req.varbinds.size(); ++i) {
                    bool ended = false;
                    resp.varbinds.push_back(nextOf(req.varbinds[i].name, ended));
                    // In v1 running off the end fails the request at that varbind; v2c keeps the
                    // endOfMibView varbind and goes on.
                    if (ended && v1) {
                        return failWith(2, i);
                    }
                }
                return resp;
            case ber::kGetBulk: {
                // Get-bulk does not exist in SNMPv1; such a request is dropped.
                if (v1) {
                    return std::nullopt;
                }
                size_t n = req.varbinds.size();
                // A get-bulk carries non-repeaters and max-repetitions in the error-status and
                // error-index fields; the first is clamped to the varbind count, the second to
                // 0..10000.
                size_t nonRepeaters =
                    static_cast<size_t>(std::clamp<int64_t>(req.errorStatus, 0, n));
                int64_t maxReps = std::clamp<int64_t>(req.errorIndex, 0, 10000);
                size_t bytes = 0;
                for (size_t i = 0; i < nonRepeaters; ++i) {
                    bool ended = false;
                    resp.varbinds.push_back(nextOf(req.varbinds[i].name, ended));
                }
                std::vector<ber::Arcs> cursors;
                // Each cursor moves to the name it was just answered, so the next repetition
                // continues from there; an ended cursor keeps its name and keeps giving
                // endOfMibView.
                for (size_t i = nonRepeaters; i < n; ++i) {
                    cursors.push_back(req.varbinds[i].name);
                }
                // Whole repetitions while the datagram stays well below the UDP limit.
                for (int64_t r = 0; r < maxReps && !cursors.empty() && bytes < 60000; ++r) {
                    bool allEnded = true;
                    for (ber::Arcs& cursor : cursors) {
                        bool ended = false;
                        ber::VarBind vb = nextOf(cursor, ended);
                        allEnded = allEnded && ended;
                        cursor = vb.name;
                        bytes +=
                            vb.content.size() + ber::oidContent(vb.name).value_or("").size() + 12;
                        resp.varbinds.push_back(std::move(vb));
                    }
                    // Stops early once every cursor ran off the end in the same repetition.
                    if (allEnded) {
                        break;
                    }
                }
                return resp;
            }
            case ber::kSet:
                // Error index 1 whatever the varbinds are.
                return failWith(v1 ? 2 : 17, 0);  // noSuchName, notWritable
            default:
                return std::nullopt;
        }
    }

    // The answer with this agent's fault applied (before any cut or silence).
    ber::Message fault(const ber::Message& req, const ber::Message& normal) const {
        ber::Message out = normal;
        switch (o_.mode) {
            case Mode::Normal:
                break;
            case Mode::Cycle:
            case Mode::Backwards:
            case Mode::Endless:
                // The column modes re-serve the request with the fault on; value_or keeps the
                // right answer when the faulty serve gives nothing.
                out = serve(req, true).value_or(normal);
                break;
            case Mode::Fewer:
                // --keep 0 leaves no varbinds; answers already this short are unchanged and so are
                // no candidates.
                if (out.varbinds.size() > static_cast<size_t>(o_.keep)) {
                    out.varbinds.resize(static_cast<size_t>(o_.keep));
                }
                break;
            case Mode::More: {
                if (out.errorStatus != 0 || out.varbinds.empty()) {
                    break;
                }
                // A get of 1.3.6.1.2.1.1.3.0 with --extra 2 gains 1.3.6.1.2.1.1.4.0 and
                // 1.3.6.1.2.1.1.5.0; fewer are added when the store ends first.
                ber::Arcs last = out.varbinds.back().name;
                for (long i = 0; i < o_.extra; ++i) {
                    Iter it = store_.upper_bound(last);
                    if (it == store_.end()) {
                        break;
                    }
                    out.varbinds.push_back(varbind(it->first, it->second));
                    last = it->first;
                }
                break;
            }
            case Mode::WrongId:
                // Request ID 4242 with --id-offset 7 is answered as 4249; a negative offset
                // subtracts.
                out.requestId = req.requestId + o_.idOffset;
                break;
            case Mode::ErrorStatus:
                out.errorStatus = o_.status;
                out.errorIndex = o_.index;
                // The request's varbinds, not the answer's values, go with the error.
                out.varbinds = req.varbinds;
                break;
            case Mode::Truncate:
            case Mode::Silence:
                break;  // the datagram is cut or not sent
        }
        return out;
    }

    void logRequest(const ber::Message& req, bool hit) {
        if (!log_) {
            return;
        }
        const char* type = req.pduType == ber::kGet       ? "get"
                           : req.pduType == ber::kGetNext ? "getnext"
                           : req.pduType == ber::kGetBulk ? "getbulk"
                           : req.pduType == ber::kSet     ? "set"
                                                          : "other";
        // One line per request: its number, PDU type, request ID and each OID, with " fault" when
        // the fault hit it.
        std::string line =
            std::to_string(requests_) + ' ' + type + ' ' + std::to_string(req.requestId);
        for (const ber::VarBind& vb : req.varbinds) {
            line += ' ' + ber::oidText(vb.name);
        }
        line += hit ? " fault\n" : "\n";
        std::fputs(line.c_str(), log_);
        // Flushed per line so a reader of the file sees each request while the agent still runs.
        std::fflush(log_);
    }

    Options o_;
    Store store_;
    FILE* log_ = nullptr;
    // Requests with a valid community so far; also the N of each log line.
    unsigned long requests_ = 0;
    // Candidates so far; --from and --times count against it.
    unsigned long candidates_ = 0;
};

// Exits 2 on bad options, 1 when the profile, log or socket cannot be set up, and 0 after SIGINT
// or SIGTERM.
int run(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        return 2;
    }
    std::string error;
    auto store = sim::loadSnmprec(o.profile, error);
    if (!store) {
        std::fprintf(stderr, "hostile-agent: %s\n", error.c_str());
        return 1;
    }
    size_t objects = store->size();
    // Found for every mode, since kModes names each one.
    const std::string modeName =
        std::find_if(std::begin(kModes), std::end(kModes), [&](const ModeName& m) {
            return m.mode == o.mode;
        })->name;
    // The agent takes a copy of the options; o is still read here for the port and the delay.
    Agent agent(o, std::move(*store));
    if (!agent.openLog()) {
        std::fprintf(stderr, "hostile-agent: cannot open %s\n", o.log.c_str());
        return 1;
    }
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(o.port));
    socklen_t len = sizeof addr;
    // getsockname reads back the bound port, so with --port 0 the ready line shows the one the
    // system chose.
    if (sock < 0 || bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        std::fprintf(stderr, "hostile-agent: cannot listen on 127.0.0.1:%ld: %s\n", o.port,
                     std::strerror(errno));
        return 1;
    }
    // No SA_RESTART in sa_flags: a signal makes poll return -1 with EINTR, the loop goes round and
    // sees g_stop.
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::printf("hostile-agent ready on udp:127.0.0.1:%u mode %s (%zu objects)\n",
                ntohs(addr.sin_port), modeName.c_str(), objects);
    // Flushed at once, since stdout into a pipe is fully buffered and a process waiting for the
    // ready line would not see it.
    std::fflush(stdout);
    // Answers wait here for their time when --delay is given; others are not held up.
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::string datagram;
        sockaddr_in to;
    };
    std::deque<Pending> pending;
    // 65536 octets hold any UDP datagram.
    std::vector<char> buf(65536);
    while (!g_stop) {
        auto now = std::chrono::steady_clock::now();
        // Sends everything due; with --delay 0 an answer goes out on the next pass, right after it
        // was queued.
        while (!pending.empty() && pending.front().due <= now) {
            const Pending& p = pending.front();
            sendto(sock, p.datagram.data(), p.datagram.size(), 0,
                   reinterpret_cast<const sockaddr*>(&p.to), sizeof p.to);
            pending.pop_front();
        }
        // The 200 ms cap means g_stop is checked at least that often.
        int wait = 200;
        if (!pending.empty()) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(pending.front().due - now);
            // +1 since the cast to milliseconds rounds down and poll could otherwise wake just
            // before the answer is due.
            wait = static_cast<int>(std::clamp<long>(left.count() + 1, 1, 200));
        }
        pollfd pfd{sock, POLLIN, 0};
        if (poll(&pfd, 1, wait) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        ssize_t n =
            recvfrom(sock, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n <= 0) {
            continue;
        }
        auto req = ber::decode(std::string_view(buf.data(), static_cast<size_t>(n)));
        if (!req) {
            continue;  // not an SNMPv1/v2c message: dropped, as agents do
        }
        if (auto reply = agent.answer(*req)) {
            // Due counts from when the answer is made, and the loop keeps reading requests while
            // answers wait.
            auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.delayMs);
            pending.push_back({due, std::move(*reply), from});
        }
    }
    close(sock);
    return 0;
}

}  // namespace
}  // namespace corvane::test

int main(int argc, char** argv) {
    return corvane::test::run(argc, argv);
}
