// Table walks of the request engine: get-bulk (SNMPv2c, SNMPv3) or get-next requests, rows put
// together from the answers, smaller requests after a refused get-bulk, and the rows handed out
// one per call, synchronously or through the handler.
#include <QTimer>
#include <algorithm>

#include "messages.h"
#include "nm_snmp_request.h"
#include "request_log.h"

namespace {

const char* const kNotDone = "(NOTDONE)";
constexpr int kNoSuchName = 2;  // the agent's error-status at the end of an SNMPv1 view

// An answer fits one Ethernet frame: 1500 octets less the IP and UDP headers.
constexpr int kFramePayload = 1472;
constexpr int kMostRepetitions = 64;
// Answers that bring neither a row nor a column end cannot go on for ever.
constexpr int kMostQuietAnswers = 64;
// OIDs in status texts are cut to this many characters.
constexpr std::size_t kOidTextLength = 64;
// Parallel columns: how far a column's answers may run ahead of the rows, and how many rows may
// wait to be handed out, before no more is asked.
constexpr std::size_t kLaneQueued = 256;
constexpr std::size_t kLaneRowsAhead = 512;

int berArcLength(std::uint32_t arc) {
    int n = 1;
    while (arc >>= 7)
        ++n;
    return n;
}

int berArcsLength(const Oid& arcs) {
    int n = 0;
    for (std::uint32_t arc : arcs)
        n += berArcLength(arc);
    return n;
}

int berOidLength(const Oid& oid) {
    if (oid.size() < 2)
        return static_cast<int>(oid.size());
    int n = berArcLength(oid[0] * 40 + oid[1]);
    for (std::size_t i = 2; i < oid.size(); ++i)
        n += berArcLength(oid[i]);
    return n;
}

// Octets of an ordinary value of a syntax, tag and length included.
int ordinaryValueLength(std::uint32_t syntax) {
    switch (syntax) {
        case synBoolean:
        case synInteger:
        case synCounter32:
        case synGauge32:
        case synTimeTicks:
        case synUInteger32:
        case synIpAddress:
        case synIpAddress2:
        case synPartBool8:
        case synPartInt8:
        case synPartUInt8:
        case synPartBool16:
        case synPartUInt16:
        case synPartUInt16b:
            return 6;
        case synCounter64:
        case synMacAddress:
        case synDateAndTime:
        case synDateTimeValue:
            return 11;
        case synNull:
            return 2;
        default:  // texts, octet strings, OIDs, port lists: a short one
            return 24;
    }
}

bool insideColumn(const Oid& base, const Oid& oid) {
    return oid.size() > base.size() && std::equal(base.begin(), base.end(), oid.begin());
}

// Octets of a get-bulk request and answer around its bindings.
int walkOverhead(const NmSNMPSecurity& security, const NmSNMPScope& scope) {
    if (security.Version == 3)
        return 160 + static_cast<int>(security.SecurityName.size() + scope.ContextName.size() +
                                      scope.ContextEngineID.size());
    return 32 + static_cast<int>(security.ReadCommunity.size());
}

int berLengthOctets(std::size_t n) {
    return n < 0x80 ? 1 : n < 0x100 ? 2 : n < 0x10000 ? 3 : 4;
}

// Octets of a received value, tag and length included.
int encodedValueLength(const SnmpValue& v) {
    switch (v.type) {
        case SnmpType::Integer: {
            int n = 1;
            for (std::int64_t x = v.integer; x > 127 || x < -128; x >>= 8)
                ++n;
            return 2 + n;
        }
        case SnmpType::Counter32:
        case SnmpType::Gauge32:
        case SnmpType::TimeTicks:
        case SnmpType::Counter64: {
            int n = 1;
            for (std::uint64_t x = v.unsignedValue; x > 127; x >>= 8)
                ++n;
            return 2 + n;
        }
        case SnmpType::OctetString:
        case SnmpType::Opaque:
        case SnmpType::IpAddress:
            return 1 + berLengthOctets(v.octets.size()) + static_cast<int>(v.octets.size());
        case SnmpType::ObjectId: {
            const int n = berOidLength(v.oid);
            return 1 + berLengthOctets(static_cast<std::size_t>(n)) + n;
        }
        default:
            return 2;
    }
}

std::string shortOid(const Oid& oid) {
    std::string text = oidToString(oid);
    if (text.size() > kOidTextLength)
        text = text.substr(0, kOidTextLength - 3) + "...";
    return text;
}

}  // namespace

void NmSNMPRequest::startWalk(bool fromCursors) {
    // A handler call the walk before still owed goes with it.
    if (walk_.owed)
        --PendingReplies;
    const std::uint64_t generation = walk_.generation + 1;
    walk_ = Walk{};
    walk_.generation = generation;
    walk_.started = true;
    for (int i = 0; i < VarList.Count(); ++i) {
        if (!VarList.IsReadable(i))
            continue;
        SNMPVarItem& item = VarList.Item(i);
        WalkColumn column;
        column.base = oidFromString(VarList.BaseOid(i));
        column.cursor = column.base;
        if (fromCursors) {
            Oid cursor;
            if (parseOid(item.Cursor, cursor))
                column.cursor = cursor;
        } else {
            item.Cursor.clear();
        }
        walk_.items.push_back(i);
        walk_.columns.push_back(std::move(column));
    }
    walk_.endShown.assign(walk_.columns.size(), false);
    walk_.finished = walk_.columns.empty();
}

int NmSNMPRequest::walkRepetitions() const {
    if (Security.Version == 0 || MaxRepetitions == 0 || getNextOnly_)
        return 0;
    int m = MaxRepetitions > 0 ? MaxRepetitions : estimatedRepetitions();
    if (bulkCeiling_ > 0)
        m = std::min(m, bulkCeiling_);
    return std::max(m, 1);
}

int NmSNMPRequest::estimatedRepetitions() const {
    const int overhead = walkOverhead(Security, Scope);
    const int suffix = static_cast<int>(
        std::max<std::size_t>(walk_.suffixOctets, 2 * std::max(1, VarList.IndexCount)));
    int row = 0;
    for (std::size_t c = 0; c < walk_.columns.size(); ++c) {
        if (walk_.columns[c].ended)
            continue;
        // A binding's sequence and the OID's tag and length, the OID, the value.
        row += 4 + berOidLength(walk_.columns[c].base) + suffix +
               ordinaryValueLength(VarList.Item(walk_.items[c]).Syntax);
    }
    if (row <= 0)
        return kMostRepetitions;
    return std::clamp((kFramePayload - overhead) / row, 1, kMostRepetitions);
}

SnmpPdu NmSNMPRequest::walkPdu(PduType& type) {
    SnmpPdu pdu;
    preparePdu(pdu, Security, Scope);
    walk_.sent.clear();
    for (std::size_t c = 0; c < walk_.columns.size(); ++c) {
        if (walk_.columns[c].ended)
            continue;
        walk_.sent.push_back(c);
        pdu.vbs.push_back({walk_.columns[c].cursor, SnmpValue::null()});
    }
    walk_.repetitions = walkRepetitions();
    type = walk_.repetitions > 0 ? PduType::GetBulk : PduType::GetNext;
    pdu.nonRepeaters = 0;
    pdu.maxRepetitions = walk_.repetitions;
    return pdu;
}

void NmSNMPRequest::fallBack(int repetitions) {
    // Half the rows, down to one, then get-next; the request keeps what worked.
    if (repetitions > 1)
        bulkCeiling_ = bulkCeiling_ > 0 ? std::min(bulkCeiling_, repetitions / 2) : repetitions / 2;
    else
        getNextOnly_ = true;
    qCDebug(lcRequest, "get-bulk of %d rows refused: %s", repetitions,
            getNextOnly_ ? "get-next from now on"
                         : ("at most " + std::to_string(bulkCeiling_) + " rows").c_str());
}

NmSNMPRequest::WalkOutcome NmSNMPRequest::takeWalkAnswer(const SnmpResponse& response, int status,
                                                         int& code, std::string& text) {
    TranslateStatus(status, code, text);
    const bool bulk = walk_.repetitions > 0;
    if (status != 0) {
        const bool agentStatus = status >= 1 && status <= 18;
        if (agentStatus && bulk) {
            fallBack(walk_.repetitions);
            return WalkOutcome::Retry;
        }
        if (status == kNoSuchName) {
            // SNMPv1 ends a column at the end of the agent's view this way: that column is
            // done, the others go on. An index that names no column ends them all.
            const int k = response.errorIndex - 1;
            if (k >= 0 && static_cast<std::size_t>(k) < walk_.sent.size()) {
                walk_.columns[walk_.sent[static_cast<std::size_t>(k)]].ended = true;
            } else {
                for (WalkColumn& c : walk_.columns)
                    c.ended = true;
            }
            if (std::all_of(walk_.columns.begin(), walk_.columns.end(),
                            [](const WalkColumn& c) { return c.ended; })) {
                walk_.finished = true;
                walk_.endedByNoSuchName = true;
            }
            return WalkOutcome::Retry;
        }
        return WalkOutcome::Failed;
    }
    // A get-next answer holds one binding per column asked, a get-bulk answer at most the
    // repetitions asked for: more, or a get-next answer with fewer, is not this request's.
    const std::size_t most =
        walk_.sent.size() * static_cast<std::size_t>(std::max(1, walk_.repetitions));
    if (response.vbs.size() > most || (!bulk && response.vbs.size() != walk_.sent.size())) {
        code = kAnswerMismatch;
        text = nmSnmpText(code);
        return WalkOutcome::Failed;
    }
    WalkAssembly assembly = assembleRows(walk_.columns, response.vbs);
    if (assembly.refused) {
        // The rows before the fault are good; they come out before the failure.
        for (WalkRow& row : assembly.rows)
            walk_.rows.push_back(std::move(row));
        code = kWalkNotIncreasing;
        text = replaceAll(replaceAll(nmSnmpText(code), "[ANSWER]", shortOid(assembly.answered)),
                          "[ASKED]", shortOid(assembly.asked));
        return WalkOutcome::Failed;
    }
    for (WalkRow& row : assembly.rows) {
        walk_.suffixOctets =
            std::max(walk_.suffixOctets, static_cast<std::size_t>(berArcsLength(row.suffix)));
        walk_.rows.push_back(std::move(row));
    }
    walk_.finished = std::all_of(walk_.columns.begin(), walk_.columns.end(),
                                 [](const WalkColumn& c) { return c.ended; });
    if (assembly.progressed) {
        walk_.quiet = 0;
        return WalkOutcome::Rows;
    }
    if (bulk) {
        fallBack(walk_.repetitions);
        return WalkOutcome::Retry;
    }
    code = kAnswerMismatch;
    text = nmSnmpText(code);
    return WalkOutcome::Failed;
}

std::string NmSNMPRequest::shownRowText() {
    try {
        return RowIndexText();
    } catch (const NmSNMPException&) {
        return {};
    }
}

void NmSNMPRequest::applyNextRow() {
    WalkRow row = std::move(walk_.rows.front());
    walk_.rows.pop_front();
    ++walk_.delivered;
    // An ended column restarts from the row before; coded before this row changes the index.
    const std::string previousRow = shownRowText();
    for (std::size_t c = 0; c < walk_.columns.size(); ++c) {
        const int i = walk_.items[c];
        SNMPVarItem& item = VarList.Item(i);
        switch (row.cells[c]) {
            case WalkCell::Value:
                ReceivedToText(i, row.values[c]);
                item.Cursor = oidToString(row.values[c].oid);
                break;
            case WalkCell::EndsHere:
                item.Cursor = VarList.BaseOid(i) + (previousRow.empty() ? "" : "." + previousRow);
                walk_.endShown[c] = true;
                item.Value = kNotDone;
                break;
            case WalkCell::Missing:
            case WalkCell::Ended:
                item.Value = kNotDone;
                break;
        }
    }
    DecodeRow(oidToString(row.suffix));
    std::size_t weight = kWalkRowWeight;
    for (int i = 0; i < VarList.Count(); ++i) {
        ApplyExpression(i, true);
        weight += kWalkCellWeight + 2 * VarList.Item(i).Value.size();
    }
    walk_.weight += weight;
}

bool NmSNMPRequest::walkCut() const {
    return !walk_.rows.empty() &&
           (walk_.delivered >= kMaxWalkRows || walk_.weight >= kMaxWalkBytes);
}

void NmSNMPRequest::cutWalk(int& code, std::string& text) {
    qCDebug(lcRequest, "walk of %s cut after %ld rows", VarList.Name.c_str(), walk_.delivered);
    walk_.rows.clear();
    walk_.failed = false;
    walk_.finished = true;
    code = kWalkTooLong;
    text = replaceAll(nmSnmpText(kWalkTooLong), "[COUNT]", std::to_string(walk_.delivered));
}

void NmSNMPRequest::endWalkValues() {
    const std::string previousRow = shownRowText();
    for (std::size_t c = 0; c < walk_.columns.size(); ++c) {
        const int i = walk_.items[c];
        SNMPVarItem& item = VarList.Item(i);
        item.Value = kNotDone;
        if (!walk_.endShown[c]) {
            item.Cursor = VarList.BaseOid(i) + (previousRow.empty() ? "" : "." + previousRow);
            walk_.endShown[c] = true;
        }
    }
}

bool NmSNMPRequest::walkGet(bool& ok, bool first) {
    if (first || !walk_.started)
        startWalk(!first);
    // Goes on one request at a time from the rows put together so far; what the columns had
    // fetched beyond them is asked again, and their answers on the way are not waited for.
    walk_.lanes.clear();
    walk_.queued.clear();
    for (;;) {
        if (walkCut()) {
            int code = 0;
            std::string text;
            cutWalk(code, text);
            ok = false;
            report(code, text);
            return false;
        }
        if (!walk_.rows.empty()) {
            applyNextRow();
            return true;
        }
        if (walk_.failed) {
            // The rows the failing answer brought before its fault have been handed out.
            walk_.failed = false;
            walk_.finished = true;
            ok = false;
            report(walk_.failure.Code, walk_.failure.Text);
            endWalkValues();
            return false;
        }
        if (walk_.finished) {
            endWalkValues();
            if (walk_.endedByNoSuchName)
                ok = false;
            return false;
        }
        int code = 0;
        std::string text;
        WalkOutcome outcome = WalkOutcome::Failed;
        if (++walk_.quiet > kMostQuietAnswers) {
            code = kAnswerMismatch;
            text = nmSnmpText(code);
        } else {
            const SnmpTarget t = target();
            PduType type;
            const SnmpPdu pdu = walkPdu(type);
            SnmpResponse response;
            const int status = GlobalSession->syncRequest(type, t, pdu, response, stopped());
            walk_.agent = response.agent;
            if (response.abandoned)
                translateOutcome(response, status, code, text);
            else
                outcome = takeWalkAnswer(response, status, code, text);
        }
        if (outcome == WalkOutcome::Failed)
            failWalk(code, text);
    }
}

void NmSNMPRequest::walkGetAsync(bool& ok, Handler handler, bool first) {
    if (first || !walk_.started) {
        startWalk(!first);
        if (wantsLanes()) {
            walk_.lanes.resize(walk_.columns.size());
            walk_.queued.resize(walk_.columns.size());
            for (std::size_t c = 0; c < walk_.columns.size(); ++c)
                walk_.lanes[c].cursor = walk_.columns[c].cursor;
        }
    }
    walk_.handler = std::move(handler);
    if (!walk_.lanes.empty()) {
        ++PendingReplies;  // the handler call owed
        walk_.owed = true;
        if (walk_.rows.empty() && !walk_.finished && !walk_.failed) {
            fillLanes();
            const bool inFlight = std::any_of(walk_.lanes.begin(), walk_.lanes.end(),
                                              [](const Lane& l) { return l.inFlight; });
            if (walk_.failed && !inFlight) {
                // Nothing went out: refused like a single request that could not be sent.
                walk_.failed = false;
                walk_.owed = false;
                --PendingReplies;
                ok = false;
                report(walk_.failure.Code, walk_.failure.Text);
                return;
            }
        }
        if (!walk_.rows.empty() || walk_.finished || walk_.failed)
            scheduleDispatch();
        return;
    }
    if (!walk_.rows.empty() || walk_.finished || walk_.failed) {
        // Nothing to ask: the handler runs from the event loop, as for an answer.
        ++PendingReplies;
        if (dispatchDepth_ > 0) {
            dispatchAgain_ = true;
        } else {
            QTimer::singleShot(0, [this, alive = alive_, generation = walk_.generation] {
                if (*alive && generation == walk_.generation)
                    dispatchWalk();
            });
        }
        return;
    }
    int code = 0;
    std::string text;
    ok = sendWalk(code, text);
    if (!ok)
        report(code, text);
}

bool NmSNMPRequest::sendWalk(int& code, std::string& text) {
    if (++walk_.quiet > kMostQuietAnswers) {
        code = kAnswerMismatch;
        text = nmSnmpText(code);
        return false;
    }
    const SnmpTarget t = target();
    PduType type;
    const SnmpPdu pdu = walkPdu(type);
    const std::uint64_t generation = walk_.generation;
    const int status = GlobalSession->asyncRequest(
        type, t, pdu, [this, generation](const SnmpResponse& r) { completeWalk(generation, r); },
        this);
    if (status != 0) {
        TranslateStatus(status, code, text);
        return false;
    }
    ++PendingReplies;
    return true;
}

void NmSNMPRequest::failWalk(int code, const std::string& text, int errorIndex) {
    qCDebug(lcRequest, "walk of %s failed after %ld rows: %d", VarList.Name.c_str(),
            walk_.delivered, code);
    walk_.failed = true;
    walk_.failure = NmSNMPError{};
    walk_.failure.Code = code;
    walk_.failure.Text = text;
    walk_.failure.ErrorIndex = errorIndex;
}

void NmSNMPRequest::completeWalk(std::uint64_t generation, const SnmpResponse& response) {
    if (generation != walk_.generation) {
        --PendingReplies;  // a walk that has been started over since
        return;
    }
    walk_.agent = response.agent;
    try {
        int code = 0;
        std::string text;
        const WalkOutcome outcome = takeWalkAnswer(response, response.status, code, text);
        if (outcome == WalkOutcome::Failed) {
            failWalk(code, text, response.errorIndex);
        } else if (walk_.rows.empty() && !walk_.finished) {
            // Nothing to hand out yet (a smaller request, or a column's end alone): ask again.
            if (!Active) {
                failWalk(kRequestInactive, nmSnmpText(kRequestInactive));
            } else if (sendWalk(code, text)) {
                --PendingReplies;  // this answer is done; the new request counts instead
                return;
            } else {
                failWalk(code, text);
            }
        }
    } catch (const NmSNMPException& e) {
        failWalk(e.code(), e.text());
    }
    dispatchWalk();
}

void NmSNMPRequest::dispatchWalk() {
    // A handler that asks for the next row while rows are waiting gets it from this loop, not
    // from a call inside its own.
    const std::shared_ptr<bool> alive = alive_;
    do {
        dispatchAgain_ = false;
        ++dispatchDepth_;
        deliverWalkStep();
        if (!*alive)
            return;
        --dispatchDepth_;
    } while (dispatchAgain_);
}

void NmSNMPRequest::deliverWalkStep() {
    NmSNMPError record;
    record.Agent = walk_.agent;
    record.Code = 0;
    record.Text = nmSnmpText(0);
    record.Finished = true;
    walk_.owed = false;
    try {
        if (walkCut()) {
            cutWalk(record.Code, record.Text);
        } else if (!walk_.rows.empty()) {
            applyNextRow();
            record.Finished = false;
        } else if (walk_.failed) {
            // After the rows the failing answer brought before its fault.
            const NmSNMPDevice agent = record.Agent;
            record = walk_.failure;
            record.Agent = agent;
            record.Finished = true;
            walk_.failed = false;
            walk_.finished = true;
        }
    } catch (const NmSNMPException& e) {
        // Nothing above the event loop could catch it: it becomes the answer's outcome.
        walk_.rows.clear();
        walk_.failed = false;
        walk_.finished = true;
        record.Code = e.code();
        record.Text = e.text();
        record.Finished = true;
    }
    const Handler handler = walk_.handler;
    const std::shared_ptr<bool> alive = alive_;
    if (handler)
        handler(record, VarList);
    if (*alive)
        --PendingReplies;
}

// ---- parallel columns ----

bool NmSNMPRequest::wantsLanes() const {
    return ParallelColumns && walk_.columns.size() > 1 && walkRepetitions() > 0;
}

int NmSNMPRequest::laneRepetitions(std::size_t column) const {
    if (Security.Version == 0 || MaxRepetitions == 0 || getNextOnly_)
        return 0;
    int m = MaxRepetitions;
    if (m < 0) {
        const int suffix = static_cast<int>(
            std::max<std::size_t>(walk_.suffixOctets, 2 * std::max(1, VarList.IndexCount)));
        // The values seen so far tell better than the syntax how long the column's are.
        const Lane& lane = walk_.lanes[column];
        const int value = lane.valueOctets > 0
                              ? lane.valueOctets + 2
                              : ordinaryValueLength(VarList.Item(walk_.items[column]).Syntax);
        const int binding = 4 + berOidLength(walk_.columns[column].base) + suffix + value;
        m = std::clamp((kFramePayload - walkOverhead(Security, Scope)) / binding, 1,
                       kMostRepetitions);
    }
    if (bulkCeiling_ > 0)
        m = std::min(m, bulkCeiling_);
    return std::max(m, 1);
}

bool NmSNMPRequest::fillLanes() {
    if (!Active || walk_.failed || walk_.finished)
        return true;
    // Enough rows wait to be handed out, or the next one is past the bound: no more for now.
    if (walk_.rows.size() >= kLaneRowsAhead || walkCut() ||
        walk_.delivered + static_cast<long>(walk_.rows.size()) > kMaxWalkRows)
        return true;
    const std::uint64_t generation = walk_.generation;
    for (std::size_t c = 0; c < walk_.lanes.size(); ++c) {
        Lane& lane = walk_.lanes[c];
        if (walk_.columns[c].ended || lane.ended || lane.inFlight ||
            walk_.queued[c].size() >= kLaneQueued)
            continue;
        int status = 0;
        try {
            const SnmpTarget t = target();
            SnmpPdu pdu;
            preparePdu(pdu, Security, Scope);
            pdu.vbs.push_back({lane.cursor, SnmpValue::null()});
            lane.repetitions = laneRepetitions(c);
            pdu.nonRepeaters = 0;
            pdu.maxRepetitions = lane.repetitions;
            status = GlobalSession->asyncRequest(
                lane.repetitions > 0 ? PduType::GetBulk : PduType::GetNext, t, pdu,
                [this, generation, c](const SnmpResponse& r) { completeLane(generation, c, r); },
                this);
        } catch (const NmSNMPException& e) {
            failWalk(e.code(), e.text());
            return false;
        }
        if (status != 0) {
            int code = 0;
            std::string text;
            TranslateStatus(status, code, text);
            failWalk(code, text);
            return false;
        }
        lane.inFlight = true;
        ++PendingReplies;
    }
    return true;
}

NmSNMPRequest::WalkOutcome NmSNMPRequest::takeLaneAnswer(std::size_t column,
                                                         const SnmpResponse& response, int& code,
                                                         std::string& text) {
    TranslateStatus(response.status, code, text);
    Lane& lane = walk_.lanes[column];
    const Oid& base = walk_.columns[column].base;
    std::deque<VarBind>& queue = walk_.queued[column];
    const bool bulk = lane.repetitions > 0;
    if (response.status != 0) {
        if (response.status >= 1 && response.status <= 18 && bulk) {
            fallBack(lane.repetitions);
            return WalkOutcome::Retry;
        }
        if (response.status == kNoSuchName) {
            queue.push_back({lane.cursor, SnmpValue::exception(SnmpType::EndOfMibView)});
            lane.ended = true;
            return WalkOutcome::Rows;
        }
        return WalkOutcome::Failed;
    }
    // One binding asked: a get-next answer holds one, a get-bulk answer at most the repetitions.
    if (response.vbs.size() > static_cast<std::size_t>(std::max(1, lane.repetitions)) ||
        (!bulk && response.vbs.size() != 1)) {
        code = kAnswerMismatch;
        text = nmSnmpText(code);
        return WalkOutcome::Failed;
    }
    if (response.vbs.empty()) {
        fallBack(lane.repetitions);
        return WalkOutcome::Retry;
    }
    Oid previous = lane.cursor;
    for (const VarBind& vb : response.vbs) {
        if (!vb.value.isException() && !oidLess(previous, vb.oid)) {
            lane.cursor = previous;
            code = kWalkNotIncreasing;
            text = replaceAll(replaceAll(nmSnmpText(code), "[ANSWER]", shortOid(vb.oid)), "[ASKED]",
                              shortOid(previous));
            return WalkOutcome::Failed;
        }
        queue.push_back(vb);
        lane.valueOctets = std::max(lane.valueOctets, encodedValueLength(vb.value));
        if (vb.value.isException() || !insideColumn(base, vb.oid)) {
            lane.ended = true;  // the column's end; what follows belongs to other columns
            break;
        }
        previous = vb.oid;
    }
    lane.cursor = previous;
    return WalkOutcome::Rows;
}

void NmSNMPRequest::completeLane(std::uint64_t generation, std::size_t column,
                                 const SnmpResponse& response) {
    --PendingReplies;
    // An answer of a walk started over since, or gone on one request at a time.
    if (generation != walk_.generation || column >= walk_.lanes.size())
        return;
    walk_.lanes[column].inFlight = false;
    if (!walk_.failed && !walk_.finished) {
        walk_.agent = response.agent;
        try {
            int code = 0;
            std::string text;
            const WalkOutcome outcome = takeLaneAnswer(column, response, code, text);
            // The rows the queues hold come out before a failure.
            WalkAssembly assembly = assembleQueuedRows(walk_.columns, walk_.queued);
            for (WalkRow& row : assembly.rows) {
                walk_.suffixOctets = std::max(walk_.suffixOctets,
                                              static_cast<std::size_t>(berArcsLength(row.suffix)));
                walk_.rows.push_back(std::move(row));
            }
            walk_.finished = std::all_of(walk_.columns.begin(), walk_.columns.end(),
                                         [](const WalkColumn& c) { return c.ended; });
            if (outcome == WalkOutcome::Failed) {
                failWalk(code, text, response.errorIndex);
            } else if (assembly.refused) {
                failWalk(kWalkNotIncreasing,
                         replaceAll(replaceAll(nmSnmpText(kWalkNotIncreasing), "[ANSWER]",
                                               shortOid(assembly.answered)),
                                    "[ASKED]", shortOid(assembly.asked)));
            } else if (outcome == WalkOutcome::Rows) {
                walk_.quiet = 0;
            } else if (++walk_.quiet > kMostQuietAnswers) {
                failWalk(kAnswerMismatch, nmSnmpText(kAnswerMismatch));
            }
        } catch (const NmSNMPException& e) {
            failWalk(e.code(), e.text());
        }
    }
    advanceLanes();
}

void NmSNMPRequest::advanceLanes() {
    if (!walk_.owed)
        return;  // nobody waits for a row: no more is asked
    if (walk_.rows.empty() && !walk_.finished && !walk_.failed) {
        if (!Active)
            failWalk(kRequestInactive, nmSnmpText(kRequestInactive));
        else
            fillLanes();
    }
    if (walk_.rows.empty() && !walk_.finished && !walk_.failed)
        return;  // the columns' answers are on their way
    if (dispatchDepth_ > 0) {
        dispatchAgain_ = true;
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    dispatchWalk();
    // The handler has asked for the next row: the columns fetch ahead meanwhile.
    if (*alive && walk_.owed && !walk_.lanes.empty() && !fillLanes())
        scheduleDispatch();
}

void NmSNMPRequest::scheduleDispatch() {
    if (dispatchDepth_ > 0) {
        dispatchAgain_ = true;
        return;
    }
    QTimer::singleShot(0, [this, alive = alive_] {
        // Parallel columns: an answer may have handed the row out meanwhile.
        if (*alive && (walk_.lanes.empty() || walk_.owed))
            dispatchWalk();
    });
}
