// The request cycle around the session: PDU building in three modes, absorbing answers into the
// list's items, walk ends, reporting, and the asynchronous completion.
#include "nm_snmp_request.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "bounded_wait.h"
#include "expression.h"
#include "messages.h"
#include "nm_num_list.h"
#include "scope_exit.h"
#include "value_conversion.h"

namespace {

constexpr int kNoSuchName = -102;
const char* const kNotDone = "(NOTDONE)";

bool isBooleanSyntax(std::uint32_t s) {
    return s == synBoolean || s == synPartBool8 || s == synPartBool16;
}
bool isIntegerSyntax(std::uint32_t s) {
    switch (s) {
        case synInteger:
        case synCounter32:
        case synGauge32:
        case synUInteger32:
        case synPartInt8:
        case synPartUInt8:
        case synPartUInt16:
        case synPartUInt16b:
            return true;
        default:
            return false;
    }
}
// The bindings that were sent, with null values: what a failed exchange leaves.
std::vector<VarBind> nullAnswer(const std::vector<VarBind>& sent) {
    std::vector<VarBind> answer;
    for (const VarBind& vb : sent)
        answer.push_back({vb.oid, SnmpValue::null()});
    return answer;
}

std::vector<VarBind> answerOf(const SnmpResponse& response, int status, const SnmpPdu& sent) {
    if (!response.vbs.empty() || status == 0)
        return response.vbs;
    return nullAnswer(sent.vbs);
}

// An answer to a get names the objects asked, in their order; one to a get-next as many
// objects, each past the one asked. Anything else is no data for these items.
bool answerFits(PduType type, const std::vector<VarBind>& asked,
                const std::vector<VarBind>& answer) {
    if (answer.size() != asked.size())
        return false;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (type == PduType::Get ? answer[i].oid != asked[i].oid
                                 : !oidLess(asked[i].oid, answer[i].oid))
            return false;
    }
    return true;
}

bool isDateSyntax(std::uint32_t s) {
    return s == synDateAndTime || s == synDateTimeValue;
}

}  // namespace

struct NmSNMPRequest::ReplyContext {
    bool readBack = false;
    Handler handler;
    // A read: its kind and the bindings it asked for, to judge the answer by.
    bool read = false;
    PduType type = PduType::Get;
    std::vector<VarBind> asked;
};

NmSNMPRequest::NmSNMPRequest()
    : Timeout(DefaultTimeout),
      Device(DefaultDevice),
      Scope(DefaultScope),
      Security(DefaultSecurity),
      MaxRepetitions(DefaultMaxRepetitions) {}

// The `alive_` flag is cleared after `Abandon`, so any timer or dispatch loop still holding a copy
// of the shared pointer sees that the request is gone and does not touch it.
NmSNMPRequest::~NmSNMPRequest() {
    // Nothing waits for the answers still on their way (a dead switch would hold the window
    // for a time-out): they find nobody.
    Abandon();
    *alive_ = false;
}

// `PendingReplies` is set to zero outright instead of being counted down. Bumping the generation
// makes every walk callback and queued timer that carries the old generation return without
// acting.
void NmSNMPRequest::Abandon() {
    Active = false;
    if (GlobalSession)
        GlobalSession->forgetOwner(this);
    PendingReplies = 0;
    // A walk step already waiting in the event loop is dropped with it.
    ++walk_.generation;
    walk_.rows.clear();
    walk_.failed = false;
    walk_.finished = true;
    walk_.handler = nullptr;
}

// The lambda reads `Active` each time it is called, so clearing `Active` later still ends an
// exchange already under way. It captures `this` and must not outlive the request.
std::function<bool()> NmSNMPRequest::stopped() const {
    return [this] { return !Active; };
}

// An abandoned exchange reads as `kRequestInactive` whatever its status was. Any other outcome
// goes through `TranslateStatus`.
void NmSNMPRequest::translateOutcome(const SnmpResponse& response, int status, int& code,
                                     std::string& text) {
    if (response.abandoned) {
        code = kRequestInactive;
        text = nmSnmpText(code);
        return;
    }
    TranslateStatus(status, code, text);
}

SnmpTarget NmSNMPRequest::target() const {
    return prepareTarget(Device, Security, Timeout, Retries);
}

std::string NmSNMPRequest::RowIndexText() {
    std::string text;
    for (int i = 0; i < VarList.IndexCount && i < VarList.Count(); ++i) {
        if (i)
            text += '.';
        text += EncodeIndex(i);
    }
    return text;
}

// A binding is built only for the items each mode selects, in list order. Callers that match
// answer bindings to readable items by position depend on that order. Only `Write` mode puts a
// value in a binding; the others send nulls.
SnmpPdu NmSNMPRequest::buildPdu(BuildMode mode) {
    SnmpPdu pdu;
    preparePdu(pdu, Security, Scope);
    const std::uint8_t kind = VarList.Kind;
    std::string rowIndex;
    bool rowIndexBuilt = false;
    for (int i = 0; i < VarList.Count(); ++i) {
        SNMPVarItem& item = VarList.Item(i);
        const std::string base = VarList.BaseOid(i);
        std::string oidText;
        SnmpValue value;
        switch (mode) {
            case BuildMode::Read:
                if (!VarList.IsReadable(i))
                    continue;
                // A fresh read forgets where earlier walks stopped.
                item.Cursor.clear();
                oidText = kind == vlScalar ? base + ".0" : base;
                break;
            case BuildMode::Continue:
                if (!VarList.IsReadable(i))
                    continue;
                if (kind == vlScalar || kind == vlInstances)
                    raiseNmSnmpError(nmGetNextOnScalars);
                oidText = item.Cursor;
                break;
            case BuildMode::Write:
                // Index columns of a table are not written; their values only form the row index
                // appended to every settable column.
                if (VarList.IsTableKind() && i < VarList.IndexCount)
                    continue;
                if (!VarList.IsSettable(i))
                    continue;
                if (kind == vlScalar) {
                    oidText = base + ".0";
                } else if (kind == vlInstances) {
                    oidText = base;
                } else if (VarList.IsTableKind()) {
                    // The row index is encoded once, on the first settable column, and reused for
                    // the rest.
                    if (!rowIndexBuilt) {
                        rowIndex = RowIndexText();
                        rowIndexBuilt = true;
                    }
                    oidText = base + "." + rowIndex;
                } else {
                    raiseNmSnmpError(nmBadListKind);
                }
                value = TextToSent(i);
                break;
        }
        VarBind vb;
        vb.oid = oidFromString(oidText);
        vb.value = value;
        pdu.vbs.push_back(std::move(vb));
    }
    return pdu;
}

// Tables and table rows are always read with get-next. Instances use get-next only when
// `GetNextForInstances` is set. Any other kind returns false, and callers report `nmBadListKind`.
bool NmSNMPRequest::chooseReadOperation(PduType& type) {
    switch (VarList.Kind) {
        case vlScalar:
            type = PduType::Get;
            return true;
        case vlInstances:
            type = GetNextForInstances ? PduType::GetNext : PduType::Get;
            return true;
        case vlTable:
        case vlTableRows:
            type = PduType::GetNext;
            return true;
        default:
            return false;
    }
}

// `ErrorSequence` grows even when no `OnError` is set. The record is a local, so the pointer the
// handler gets is valid only during the call.
void NmSNMPRequest::report(int code, const std::string& text) {
    ++ErrorSequence;
    NmSNMPError record;
    record.Code = code;
    record.Text = text;
    record.Sequence = ErrorSequence;
    if (OnError)
        OnError(&record);
}

// A returned OID ends the column when it is outside "base." or equals the cursor. For base
// 1.3.6.1.2.1.2.2.1.2, the answer 1.3.6.1.2.1.2.2.1.3.1 is another column and ends it, and so does
// base alone, which has no instance. Scalars and instances never end.
bool NmSNMPRequest::IsColumnEnd(const std::string& base, const std::string& cursor,
                                const std::string& returned) {
    if (VarList.Kind == vlScalar || VarList.Kind == vlInstances)
        return false;
    const bool inside = returned.size() > base.size() + 1 &&
                        returned.compare(0, base.size(), base) == 0 && returned[base.size()] == '.';
    if (!inside)
        return true;
    return returned == cursor;  // no progress
}

// Answer bindings are matched to readable items by position; a short answer leaves the remaining
// items an empty binding. The method returns false when every readable item ended, including when
// none is readable. Otherwise it returns true only for table kinds.
bool NmSNMPRequest::absorb(const std::vector<VarBind>& answer, bool syncTableNoSuchName) {
    int n = 0, e = 0;
    std::string rowSuffix;
    // An ended column restarts from the row decoded out of the previous answer, coded before
    // this answer changes any value: an index column that ends itself would otherwise code
    // "(NOTDONE)" and send the walk back to the table's start.
    std::string previousRow;
    if (VarList.IsTableKind()) {
        try {
            previousRow = RowIndexText();
        } catch (const NmSNMPException&) {
            previousRow.clear();  // no row read yet: the column simply restarts
        }
    }
    for (int i = 0; i < VarList.Count(); ++i) {
        if (!VarList.IsReadable(i))
            continue;
        VarBind vb;
        if (static_cast<std::size_t>(n) < answer.size())
            vb = answer[static_cast<std::size_t>(n)];
        const std::string returned = oidToString(vb.oid);
        SNMPVarItem& item = VarList.Item(i);
        const std::string base = VarList.BaseOid(i);
        // The report is made once for each readable item whose cursor differs from the returned
        // OID, until one matches and ends the read.
        if (syncTableNoSuchName) {
            if (item.Cursor == returned)
                return false;  // the agent's view has ended
            int code = 0;
            std::string text;
            TranslateStatus(2, code, text);
            report(code, text);
        }
        const bool ended = IsColumnEnd(base, item.Cursor, returned);
        if (ended) {
            item.Value = kNotDone;
            // Restarting at "base.previousRow" lets the next get-next go on after the last row
            // this column showed, rather than from the column's first row.
            item.Cursor = previousRow.empty() ? base : base + "." + previousRow;
            ++e;
        } else {
            ReceivedToText(i, vb);
            item.Cursor = returned;
        }
        // The row comes from a binding inside its own column: an ended column's answer
        // belongs to another column and would decode a wrong index.
        if (rowSuffix.empty() && !ended && returned.size() > base.size())
            rowSuffix = returned.substr(base.size() + 1);
        ++n;
    }
    // When every column ended, no row is decoded and no read expressions run, so the values stay
    // "(NOTDONE)".
    if (e == n)
        return false;
    if (VarList.IsTableKind())
        DecodeRow(rowSuffix);
    // Read expressions run only after every value and the row index are in place, because an
    // expression may refer to any item.
    for (int i = 0; i < VarList.Count(); ++i)
        ApplyExpression(i, true);
    return VarList.IsTableKind();
}

// `DecodeIndex` consumes one index position from the front and returns the rest. `nmBadKeyCount`
// is raised when the suffix runs out before every index position is decoded. An unreadable index
// item gets a cursor of its base plus the suffix still undecoded at its position.
void NmSNMPRequest::DecodeRow(const std::string& suffix) {
    std::string rest = suffix;
    for (int i = 0; i < VarList.IndexCount && i < VarList.Count(); ++i) {
        if (rest.empty())
            raiseNmSnmpError(nmBadKeyCount);
        if (!VarList.IsReadable(i))
            VarList.Item(i).Cursor = VarList.BaseOid(i) + "." + rest;
        rest = DecodeIndex(i, rest);
    }
}

// `ok` turns false on any translated non-zero code. The return value still comes from `absorb`, so
// items are updated even after a failure.
bool NmSNMPRequest::Get(bool& ok, bool first) {
    ok = true;
    if (!Active) {
        ok = false;
        return false;
    }
    if (VarList.IsTableKind())
        return walkGet(ok, first);
    const SnmpTarget t = target();
    const SnmpPdu pdu = buildPdu(first ? BuildMode::Read : BuildMode::Continue);
    PduType type;
    if (!chooseReadOperation(type)) {
        report(nmBadListKind, nmSnmpText(nmBadListKind));
        ok = false;
        return false;
    }
    SnmpResponse response;
    const int status = GlobalSession->syncRequest(type, t, pdu, response, stopped());
    int code = 0;
    std::string text;
    translateOutcome(response, status, code, text);
    // An answer whose OIDs do not fit the request is treated like an empty one: the items absorb
    // null values for the OIDs that were sent.
    const bool mismatch = code == 0 && !answerFits(type, pdu.vbs, response.vbs);
    if (mismatch) {
        code = kAnswerMismatch;
        text = nmSnmpText(code);
    }
    const bool tableNoSuchName = code == kNoSuchName && VarList.IsTableKind();
    if (code != 0) {
        ok = false;
        if (!tableNoSuchName)
            report(code, text);
    }
    return absorb(mismatch ? nullAnswer(pdu.vbs) : answerOf(response, status, pdu),
                  tableNoSuchName);
}

// `read` is set in the context so that `complete` checks the answer's OIDs before absorbing them.
void NmSNMPRequest::GetAsync(bool& ok, Handler handler, void* owner, bool first) {
    (void)owner;
    ok = true;
    if (!Active) {
        ok = false;
        return;
    }
    if (VarList.IsTableKind()) {
        walkGetAsync(ok, std::move(handler), first);
        return;
    }
    const SnmpTarget t = target();
    const SnmpPdu pdu = buildPdu(first ? BuildMode::Read : BuildMode::Continue);
    PduType type;
    if (!chooseReadOperation(type)) {
        report(nmBadListKind, nmSnmpText(nmBadListKind));
        ok = false;
        return;
    }
    ReplyContext context;
    context.readBack = true;
    context.handler = std::move(handler);
    context.read = true;
    context.type = type;
    context.asked = pdu.vbs;
    ok = sendAsync(type, t, pdu, std::move(context));
}

// The context is copied into the callback. `PendingReplies` grows only when the session accepted
// the request, and `complete` counts it down after the handler has run.
bool NmSNMPRequest::sendAsync(PduType type, const SnmpTarget& target, const SnmpPdu& pdu,
                              ReplyContext context) {
    const int status = GlobalSession->asyncRequest(
        type, target, pdu, [this, context](const SnmpResponse& r) { complete(context, r); }, this);
    if (status != 0) {
        int code = 0;
        std::string text;
        TranslateStatus(status, code, text);
        report(code, text);
        return false;
    }
    ++PendingReplies;
    return true;
}

// `Finished` stays true unless `absorb` reports a table row. The mismatch check applies to reads
// only; a set's answer is absorbed as it comes when `readBack` asked for it.
void NmSNMPRequest::complete(const ReplyContext& context, const SnmpResponse& response) {
    NmSNMPError record;
    TranslateStatus(response.status, record.Code, record.Text);
    record.ErrorIndex = response.errorIndex;
    record.Agent = response.agent;
    record.Finished = true;
    const bool tableNoSuchName = record.Code == kNoSuchName && VarList.IsTableKind();
    try {
        // For a table with a no-such-name status, only the first readable item is compared. If its
        // cursor equals the first returned OID, the agent has reached its view's end and the
        // outcome becomes success, with nothing absorbed.
        if (tableNoSuchName) {
            for (int i = 0; i < VarList.Count(); ++i) {
                if (!VarList.IsReadable(i))
                    continue;
                const std::string returned =
                    response.vbs.empty() ? std::string() : oidToString(response.vbs[0].oid);
                if (VarList.Item(i).Cursor == returned) {
                    record.Code = 0;
                    record.Text = nmSnmpText(0);
                }
                break;
            }
        } else if (record.Code == 0 && context.read &&
                   !answerFits(context.type, context.asked, response.vbs)) {
            record.Code = kAnswerMismatch;
            record.Text = nmSnmpText(kAnswerMismatch);
        } else if (record.Code == 0 && context.readBack) {
            record.Finished = !absorb(response.vbs, false);
        }
    } catch (const NmSNMPException& e) {
        // Nothing above the event loop could catch it: it becomes the answer's outcome.
        record.Code = e.code();
        record.Text = e.text();
        record.Finished = true;
    }
    // `PendingReplies` is still counted while the handler runs and drops only afterwards.
    if (context.handler)
        context.handler(record, VarList);
    --PendingReplies;
}

// `p` is the item's place in the selection, so with "2,0" item 2 takes `values[0]` and item 0
// takes `values[1]`. Items missing from the selection are excluded. With an empty selection no
// flags change and only the write expressions run.
void NmSNMPRequest::applySelection(const std::string& selection,
                                   const std::vector<std::string>* values) {
    if (!selection.empty()) {
        NmNumList<int> positions;
        positions.Delimiter = ',';
        positions.Parse(selection);
        for (int i = 0; i < VarList.Count(); ++i) {
            SNMPVarItem& item = VarList.Item(i);
            const int p = positions.IndexOf(i);
            if (p < 0) {
                item.Flags |= vfExcluded;
                continue;
            }
            item.Flags &= ~vfExcluded;
            if (values && static_cast<std::size_t>(p) < values->size())
                item.Value = (*values)[static_cast<std::size_t>(p)];
        }
    }
    for (int i = 0; i < VarList.Count(); ++i)
        ApplyExpression(i, false);
}

// A failure is returned through `error` and not passed to `OnError`, yet it still advances
// `ErrorSequence`. With `readBack`, the answer or the null answer is absorbed even after a
// failure.
bool NmSNMPRequest::Set(bool& ok, NmSNMPError& error, bool readBack, const std::string& selection,
                        const std::vector<std::string>* values) {
    ok = true;
    if (!Active) {
        ok = false;
        return false;
    }
    SnmpTarget t;
    const SnmpPdu pdu = prepareWrite(selection, values, t);
    SnmpResponse response;
    const int status = GlobalSession->syncRequest(PduType::Set, t, pdu, response, stopped());
    int code = 0;
    std::string text;
    translateOutcome(response, status, code, text);
    if (code != 0) {
        ok = false;
        ++ErrorSequence;
        error.Code = code;
        error.Sequence = ErrorSequence;
        error.Text = text;
    }
    return readBack && absorb(answerOf(response, status, pdu), false);
}

void NmSNMPRequest::SetAsync(bool& ok, Handler handler, void* owner, bool readBack,
                             const std::string& selection, const std::vector<std::string>* values) {
    (void)owner;
    ok = true;
    if (!Active) {
        ok = false;
        return;
    }
    SnmpTarget t;
    const SnmpPdu pdu = prepareWrite(selection, values, t);
    ReplyContext context;
    context.readBack = readBack;
    context.handler = std::move(handler);
    ok = sendAsync(PduType::Set, t, pdu, std::move(context));
}

// `buildPdu` runs inside the scope, so the `ScopeExit` restores the list after the PDU is built
// and also when a step throws.
SnmpPdu NmSNMPRequest::prepareWrite(const std::string& selection,
                                    const std::vector<std::string>* values, SnmpTarget& t) {
    // The selection and its values last for this PDU only; an error must not leave items
    // excluded or with foreign values either.
    const NmSNMPVarList saved = VarList;
    const ScopeExit restore([&] { VarList = saved; });
    applySelection(selection, values);
    t = target();
    return buildPdu(BuildMode::Write);
}

// The hooks from here to `TextToSent` forward to free functions of the same name, passing the
// list, so a subclass can override any one of them.
std::string NmSNMPRequest::DecodeIndex(int position, const std::string& suffix) {
    return ::DecodeIndex(VarList, position, suffix);
}

std::string NmSNMPRequest::EncodeIndex(int position) {
    return ::EncodeIndex(VarList, position);
}

void NmSNMPRequest::ReceivedToText(int position, const VarBind& received) {
    ::ReceivedToText(VarList, position, received);
}

SnmpValue NmSNMPRequest::TextToSent(int position) {
    return ::TextToSent(VarList, position);
}

// A marker followed by digits names an item by position. For example, "$1*8" with item 1 an
// integer "12" becomes "12*8". A marker with no digits is left as it is, and an empty marker
// returns the text unchanged.
std::string NmSNMPRequest::SubstituteValues(const std::string& expression,
                                            const std::string& marker, bool quote) {
    std::string text = expression;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(marker, from);
        if (at == std::string::npos || marker.empty())
            return text;
        std::size_t end = at + marker.size();
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end == at + marker.size()) {
            from = end;
            continue;
        }
        const int n = std::atoi(text.substr(at + marker.size(), end - at - marker.size()).c_str());
        // A position outside the list and an item holding "(NULL)" both raise, rather than putting
        // text that is not a number into the expression.
        if (n < 0 || n >= VarList.Count())
            raiseCommonError(-12);
        const SNMPVarItem& item = VarList.Item(n);
        if (item.Value == "(NULL)")
            raiseNmSnmpError(nmNullInExpression);
        std::string value = MapLabelToValue(item.Options, item.Value);
        std::string replacement;
        // Labels are mapped back to values first, so a boolean compares the mapped text with
        // "true". Dates become numbers through `%.10g`. Text syntaxes are allowed only when
        // `quote` is set, as in row filters; in arithmetic they raise `nmBadExpressionSyntax`.
        if (isBooleanSyntax(item.Syntax)) {
            replacement = value == "true" ? "1" : "0";
        } else if (isIntegerSyntax(item.Syntax) || item.Syntax == synCounter64) {
            replacement = value;
        } else if (item.Syntax == synTimeTicks) {
            replacement = std::to_string(TextToTimeTicks(value));
        } else if (isDateSyntax(item.Syntax)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.10g", TextToDateTimeValue(value));
            replacement = buf;
        } else if (quote) {
            replacement = "\"" + value + "\"";
        } else {
            raiseNmSnmpError(nmBadExpressionSyntax);
        }
        text.replace(at, end - at, replacement);
        // Scanning resumes after the inserted text, so a value that itself contains the marker is
        // never substituted again.
        from = at + replacement.size();
    }
}

void NmSNMPRequest::ApplyExpression(int position, bool afterRead) {
    SNMPVarItem& item = VarList.Item(position);
    const std::string& expr = afterRead ? item.ReadExpr : item.WriteExpr;
    if (expr.empty())
        return;
    const double v = EvaluateArithmetic(SubstituteValues(expr, "$", false));
    std::string text;
    if (isBooleanSyntax(item.Syntax)) {
        text = v != 0 ? "true" : "false";
    } else if (isIntegerSyntax(item.Syntax)) {
        text = std::to_string(static_cast<long long>(std::llround(v)));
    } else if (item.Syntax == synCounter64) {
        text = Counter64ToText(static_cast<std::uint64_t>(std::llround(std::fabs(v))));
    } else if (item.Syntax == synTimeTicks) {
        text = TimeTicksToText(static_cast<std::uint32_t>(std::llround(std::fabs(v))));
    } else if (item.Syntax == synDouble) {
        text = DoubleToText(v);
    } else if (isDateSyntax(item.Syntax)) {
        text = DateTimeValueToText(v);
    } else {
        raiseNmSnmpError(nmBadExpressionSyntax);
    }
    item.Value = MapValueToLabel(item.Options, text);
}

// An empty filter accepts every row. Otherwise the filter's values are substituted with text
// quoted, and the result is evaluated as a boolean expression.
bool NmSNMPRequest::AcceptRow(const std::string& filter) {
    if (filter.empty())
        return true;
    return EvaluateBoolean(SubstituteValues(filter, "$", true));
}
