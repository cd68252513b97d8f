// The session layer over Net-SNMP: one cached Net-SNMP session per distinct target, kept apart
// for synchronous and asynchronous traffic, and the mapping of every outcome onto the status
// values the rest of the program translates.
#include "session.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/select.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/snmpv3.h>
#include <net-snmp/library/transform_oids.h>
#include <net-snmp/library/keytools.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/large_fd_set.h>
// clang-format on

#include "bounded_wait.h"
#include "messages.h"
#include "snmp_log.h"

// Wraps the Net-SNMP single-session API. A request is checked, built into a library PDU and sent
// over a Channel found by a key made from every parameter that shapes the library session, so
// identical targets reuse one open session and synchronous and asynchronous traffic never share
// one. Replies, timeouts and security errors all return through one library callback, which turns
// them into an SnmpResponse and either fills a waiting synchronous exchange or queues a
// Completion. Queued completions run only from runCompletions, reached through
// processPendingEvents when an asynchronous socket is readable or nextTimeout is due.
// GlobalSession is the instance a SyncSequence attaches to; while it is null a SyncSequence does
// nothing.
SnmpSession* GlobalSession = nullptr;

namespace {

// Maps a Net-SNMP error code to the program's status values. Each pair of library codes that name
// the same USM condition lands on one status. Success stays 0, so callers can test the result for
// zero. Any code not listed becomes ssFailed and never 0, so an unknown failure cannot read as
// success.
int mapLibraryError(int err) {
    switch (err) {
        case SNMPERR_SUCCESS:
            return 0;
        case SNMPERR_TIMEOUT:
            return ssTimeout;
        case SNMPERR_UNKNOWN_USER_NAME:
        case SNMPERR_USM_UNKNOWNSECURITYNAME:
            return usmUnknownSecurityName;
        case SNMPERR_AUTHENTICATION_FAILURE:
        case SNMPERR_USM_AUTHENTICATIONFAILURE:
            return usmAuthenticationFailure;
        case SNMPERR_NOT_IN_TIME_WINDOW:
        case SNMPERR_USM_NOTINTIMEWINDOW:
            return usmNotInTimeWindow;
        case SNMPERR_UNKNOWN_ENG_ID:
        case SNMPERR_USM_UNKNOWNENGINEID:
            return usmUnknownEngineId;
        case SNMPERR_UNSUPPORTED_SEC_LEVEL:
        case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL:
            return usmUnsupportedSecurityLevel;
        case SNMPERR_DECRYPTION_ERR:
        case SNMPERR_USM_DECRYPTIONERROR:
            return usmDecryptionError;
        case SNMPERR_USM_ENCRYPTIONERROR:
            return usmEncryptionError;
        case SNMPERR_UNKNOWN_SEC_MODEL:
            return mpUnsupportedSecurityModel;
        case SNMPERR_BAD_SENDTO:
        case SNMPERR_BAD_RECVFROM:
        case SNMPERR_NO_SOCKET:
            return ssTransportFailed;
        case SNMPERR_BAD_ADDRESS:
            return ssBadAddress;
        default:
            return ssFailed;
    }
}

// A borrowed pointer into one of the library's static protocol OID tables, with its length in
// sub-identifiers. Nothing here owns or frees it.
struct ProtocolOid {
    const oid* id;
    std::size_t length;
};

// Turns the program's numeric authentication code into the library's protocol OID. Codes 1 to 7
// run from no authentication through MD5 and SHA-1 to the SHA-2 family. On false, out is left
// untouched, and checkSecurity turns that into usmUnsupportedAuthProtocol.
bool authProtocol(int code, ProtocolOid& out) {
    switch (code) {
        case 1:
            out = {usmNoAuthProtocol, OID_LENGTH(usmNoAuthProtocol)};
            return true;
        case 2:
            out = {usmHMACMD5AuthProtocol, OID_LENGTH(usmHMACMD5AuthProtocol)};
            return true;
        case 3:
            out = {usmHMACSHA1AuthProtocol, OID_LENGTH(usmHMACSHA1AuthProtocol)};
            return true;
        case 4:
            out = {usmHMAC128SHA224AuthProtocol, OID_LENGTH(usmHMAC128SHA224AuthProtocol)};
            return true;
        case 5:
            out = {usmHMAC192SHA256AuthProtocol, OID_LENGTH(usmHMAC192SHA256AuthProtocol)};
            return true;
        case 6:
            out = {usmHMAC256SHA384AuthProtocol, OID_LENGTH(usmHMAC256SHA384AuthProtocol)};
            return true;
        case 7:
            out = {usmHMAC384SHA512AuthProtocol, OID_LENGTH(usmHMAC384SHA512AuthProtocol)};
            return true;
        default:
            return false;
    }
}

// Same as authProtocol, but for privacy. The accepted codes are not contiguous: 1, 2, 4, 20 and 21
// are served. Any other value, 3 included, returns false, and checkSecurity turns that into
// usmUnsupportedPrivProtocol.
bool privProtocol(int code, ProtocolOid& out) {
    switch (code) {
        case 1:
            out = {usmNoPrivProtocol, OID_LENGTH(usmNoPrivProtocol)};
            return true;
        case 2:
            out = {usmDESPrivProtocol, OID_LENGTH(usmDESPrivProtocol)};
            return true;
        case 4:
            out = {usmAESPrivProtocol, OID_LENGTH(usmAESPrivProtocol)};
            return true;
        case 20:
            out = {usmAES192PrivProtocol, OID_LENGTH(usmAES192PrivProtocol)};
            return true;
        case 21:
            out = {usmAES256PrivProtocol, OID_LENGTH(usmAES256PrivProtocol)};
            return true;
        default:
            return false;  // 3DES-EDE and unknown codes are not served
    }
}

// Resolves a dotted address or host name to a dotted IPv4 address; false when neither.
bool resolveAddress(const std::string& text, std::string& dotted) {
    // A literal dotted IPv4 address is taken as it stands, with no lookup. Only otherwise does
    // getaddrinfo run, limited to IPv4 datagram results.
    in_addr a{};
    if (!text.empty() && inet_pton(AF_INET, text.c_str(), &a) == 1) {
        dotted = text;
        return true;
    }
    if (text.empty())
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &res) != 0 || !res)
        return false;
    // Only the first result of the lookup is used, so a name with several A records always
    // resolves to the first one the resolver returns.
    char buf[INET_ADDRSTRLEN] = {};
    auto* sin = reinterpret_cast<sockaddr_in*>(res->ai_addr);
    inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf);
    freeaddrinfo(res);
    dotted = buf;
    return true;
}

// Maps a PduType to its library command constant. The fallback after the switch covers a value
// outside the enumeration and gives a plain get.
int pduCommand(PduType type) {
    switch (type) {
        case PduType::Get:
            return SNMP_MSG_GET;
        case PduType::GetNext:
            return SNMP_MSG_GETNEXT;
        case PduType::GetBulk:
            return SNMP_MSG_GETBULK;
        case PduType::Set:
            return SNMP_MSG_SET;
    }
    return SNMP_MSG_GET;
}

// Gives the short request name used only in trace lines.
const char* pduName(PduType type) {
    switch (type) {
        case PduType::Get:
            return "get";
        case PduType::GetNext:
            return "get-next";
        case PduType::GetBulk:
            return "get-bulk";
        case PduType::Set:
            return "set";
    }
    return "?";
}

// A binding for the trace: the OID and the value's type with numbers and OIDs as they are, and
// of a string only its length, since strings may hold communities or keys.
std::string traceBinding(const VarBind& vb) {
    // Integers print signed. The four unsigned types share unsignedValue, so Counter32, Gauge32,
    // TimeTicks and Counter64 look alike in the trace.
    const SnmpValue& v = vb.value;
    std::string text = oidToString(vb.oid);
    switch (v.type) {
        case SnmpType::Null:
            return text;
        case SnmpType::Integer:
            return text + " = INTEGER " + std::to_string(v.integer);
        case SnmpType::Counter32:
        case SnmpType::Gauge32:
        case SnmpType::TimeTicks:
        case SnmpType::Counter64:
            return text + " = " + std::to_string(v.unsignedValue);
        case SnmpType::ObjectId:
            return text + " = OID " + oidToString(v.oid);
        case SnmpType::IpAddress:
        case SnmpType::OctetString:
        case SnmpType::Opaque:
            return text + " = " + std::to_string(v.octets.size()) + " octets";
        case SnmpType::NoSuchObject:
            return text + " = noSuchObject";
        case SnmpType::NoSuchInstance:
            return text + " = noSuchInstance";
        case SnmpType::EndOfMibView:
            return text + " = endOfMibView";
    }
    return text;
}

// Traces at most 16 bindings. With 20 bindings, the first 16 are joined by commas and then ", ...
// (20 bindings)" is added, so one huge get-bulk reply cannot flood the log.
std::string traceBindings(const std::vector<VarBind>& vbs) {
    constexpr std::size_t kShown = 16;
    std::string text;
    for (std::size_t i = 0; i < vbs.size() && i < kShown; ++i)
        text += (i ? ", " : "") + traceBinding(vbs[i]);
    if (vbs.size() > kShown)
        text += ", ... (" + std::to_string(vbs.size()) + " bindings)";
    return text;
}

// The target for the trace: address, version and, for SNMPv3, user and level.
std::string traceTarget(const SnmpTarget& t) {
    // Version 0 prints as v1, 1 as v2c and any other value as v3, the same numbering checkSecurity
    // accepts (0, 1, 3).
    std::string text = t.resolvedAddress + ":" + std::to_string(t.device.Port) + " v" +
                       (t.security.Version == 0   ? std::string("1")
                        : t.security.Version == 1 ? std::string("2c")
                                                  : std::string("3"));
    // Only SNMPv3 targets print a user and level. Community strings are never written to the
    // trace.
    if (t.usm)
        text += " user " + t.security.SecurityName + " level " +
                std::to_string(t.security.SecurityLevel);
    return text;
}

// Copies a variable binding out of the library's structures (freed after the callback).
VarBind fromNetsnmp(const netsnmp_variable_list* v) {
    VarBind vb;
    // The library's name and val buffers are released once the callback returns, so every field is
    // copied into owned containers here rather than pointed to.
    vb.oid.assign(v->name, v->name + v->name_length);
    SnmpValue& val = vb.value;
    switch (v->type) {
        case ASN_INTEGER:
            val.type = SnmpType::Integer;
            // The library stores integers as long. The value is narrowed to 32 bits because SNMP
            // INTEGER is a 32-bit type.
            val.integer = static_cast<std::int32_t>(*v->val.integer);
            break;
        case ASN_OCTET_STR:
        case ASN_OPAQUE:
        case ASN_BIT_STR:
            // BIT STRING has no type of its own here and is carried as an OctetString with its raw
            // bytes.
            val.type = v->type == ASN_OPAQUE ? SnmpType::Opaque : SnmpType::OctetString;
            val.octets.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
            break;
        case ASN_IPADDRESS:
            val.type = SnmpType::IpAddress;
            val.octets.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
            break;
        case ASN_OBJECT_ID:
            val.type = SnmpType::ObjectId;
            // val_len counts bytes, not sub-identifiers. For example, with 8-byte oid values a
            // 72-byte value yields 9 sub-identifiers.
            val.oid.assign(v->val.objid, v->val.objid + v->val_len / sizeof(oid));
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
        case ASN_UINTEGER:
            // ASN_UINTEGER and ASN_GAUGE both become Gauge32.
            val.type = v->type == ASN_COUNTER     ? SnmpType::Counter32
                       : v->type == ASN_TIMETICKS ? SnmpType::TimeTicks
                                                  : SnmpType::Gauge32;
            val.unsignedValue = static_cast<std::uint32_t>(*v->val.integer);
            break;
        case ASN_COUNTER64:
            val.type = SnmpType::Counter64;
            // The library splits a 64-bit counter into two halves held in longs. Masking the low
            // half keeps stray upper bits out. For example, high 1 and low 2 give 4294967298.
            val.unsignedValue = (static_cast<std::uint64_t>(v->val.counter64->high) << 32) |
                                (v->val.counter64->low & 0xffffffffu);
            break;
        case SNMP_NOSUCHOBJECT:
            val.type = SnmpType::NoSuchObject;
            break;
        case SNMP_NOSUCHINSTANCE:
            val.type = SnmpType::NoSuchInstance;
            break;
        case SNMP_ENDOFMIBVIEW:
            val.type = SnmpType::EndOfMibView;
            break;
        default:
            // Any type this code does not know comes back as Null, with the OID kept, so the
            // binding count still matches the reply.
            val.type = SnmpType::Null;
            break;
    }
    return vb;
}

std::vector<oid> toNetsnmpOid(const Oid& o) {
    return std::vector<oid>(o.begin(), o.end());
}

// Adds one binding; a get or get-next carries NULL values whatever the caller put there.
bool addBinding(netsnmp_pdu* pdu, const VarBind& vb, bool withValue) {
    // An empty OID gets a single 0 sub-identifier, because the library is given a non-empty name.
    std::vector<oid> name = toNetsnmpOid(vb.oid);
    if (name.empty())
        name.push_back(0);
    const SnmpValue& v = vb.value;
    // Exception values (noSuchObject and the like) are never sent as values. They become NULL, the
    // same as in a read request.
    if (!withValue || v.type == SnmpType::Null || v.isException())
        return snmp_add_null_var(pdu, name.data(), name.size()) != nullptr;
    switch (v.type) {
        case SnmpType::Integer: {
            long x = static_cast<long>(v.integer);
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_INTEGER, &x,
                                         sizeof x) != nullptr;
        }
        case SnmpType::OctetString:
        case SnmpType::Opaque:
            return snmp_pdu_add_variable(pdu, name.data(), name.size(),
                                         v.type == SnmpType::Opaque ? ASN_OPAQUE : ASN_OCTET_STR,
                                         v.octets.data(), v.octets.size()) != nullptr;
        case SnmpType::IpAddress: {
            // An IpAddress value must be exactly four octets. Anything else fails the binding, and
            // buildPdu then discards the whole PDU, which the caller reports as ssBadPdu.
            if (v.octets.size() != 4)
                return false;
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_IPADDRESS,
                                         v.octets.data(), 4) != nullptr;
        }
        case SnmpType::ObjectId: {
            std::vector<oid> value = toNetsnmpOid(v.oid);
            // The library takes an OID value as a byte length, hence the multiplication by
            // sizeof(oid).
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_OBJECT_ID, value.data(),
                                         value.size() * sizeof(oid)) != nullptr;
        }
        case SnmpType::Counter32:
        case SnmpType::Gauge32:
        case SnmpType::TimeTicks: {
            // Bits above 32 are cut off. For example, an unsignedValue of 0x100000005 is sent as
            // 5.
            u_long x = static_cast<u_long>(v.unsignedValue & 0xffffffffu);
            u_char t = v.type == SnmpType::Counter32   ? ASN_COUNTER
                       : v.type == SnmpType::TimeTicks ? ASN_TIMETICKS
                                                       : ASN_GAUGE;
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), t, &x, sizeof x) != nullptr;
        }
        case SnmpType::Counter64: {
            counter64 c{};
            c.high = static_cast<u_long>(v.unsignedValue >> 32);
            c.low = static_cast<u_long>(v.unsignedValue & 0xffffffffu);
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_COUNTER64, &c,
                                         sizeof c) != nullptr;
        }
        default:
            return snmp_add_null_var(pdu, name.data(), name.size()) != nullptr;
    }
}

// Registered in open as the library's logging callback. Every library message goes to the lcSnmp
// category at debug level, and nothing is written to stderr. Returning 0 lets the library go on.
int logToCategory(int, int, void* serverarg, void*) {
    auto* msg = static_cast<snmp_log_message*>(serverarg);
    if (msg && msg->msg)
        qCDebug(lcSnmp, "net-snmp: %s", msg->msg);
    return 0;
}

}  // namespace

// One request, shared between the caller and the library's callback data through shared_ptr. The
// callback can therefore keep it alive after the channel or the caller is gone.
struct SnmpSession::Pending {
    // Null for a synchronous exchange, which makes asyncCallback fill syncAnswer instead of
    // calling queueCompletion.
    SnmpSession* session = nullptr;
    // Run by runCompletions unless dropped is set by then.
    Callback callback;
    // An opaque tag compared in forgetOwner. It is never dereferenced.
    const void* owner = nullptr;
    // Set when the channel closes, when the owner is forgotten, or when an asynchronous send
    // fails. A dropped request's callback is never run.
    bool dropped = false;
    bool completed = false;  // its outcome has been queued
    NmSNMPDevice agent;
    // A synchronous exchange: the outcome goes here instead of the completion queue.
    std::shared_ptr<SnmpResponse> syncAnswer;
    bool syncDone = false;
    // The library may call back from inside a send that then fails (an SNMPv3 probe that gets
    // no answer) and free the callback data there.
    bool holderFreed = false;
    // Makes sure outstanding_ is decremented exactly once, even if the library reports the request
    // more than once.
    bool counted = false;  // in outstanding_
};

// One open library session. It is owned by channels_ through unique_ptr and found by the key
// channelKey builds.
struct SnmpSession::Channel {
    // The opaque handle returned by snmp_sess_open and closed by snmp_sess_close in closeChannel.
    void* handle = nullptr;
    // The session's UDP socket, or -1 when the transport could not be read. For asynchronous
    // channels it is what socketListener_ is told about.
    int fd = -1;
    bool async = false;
    std::string peer;  // SNMPv3 only: the agent and user this channel's keys belong to
    std::string userName;
    std::string credentials;
    // The asynchronous requests sent on this channel and not yet completed. The raw pointer is the
    // lookup key, and the shared_ptr keeps each request alive.
    std::map<Pending*, std::shared_ptr<Pending>> live;
    // Cleared when the channel is closed, for a wait that outlives it.
    std::shared_ptr<bool> open = std::make_shared<bool>(true);
};

namespace {

// What one callback of the library means, as a response of ours.
SnmpResponse responseOf(int op, const netsnmp_session* session, const netsnmp_pdu* pdu,
                        const NmSNMPDevice& agent) {
    // The agent is copied into every response, so even a failure tells the caller which device it
    // concerns.
    SnmpResponse r;
    r.agent = agent;
    switch (op) {
        case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
            // An SNMPv3 report (for example, unknown engine ID or not in time window) is a
            // failure, even though it arrived as a message. A report type that maps to 0 is still
            // turned into ssFailed.
            if (pdu && pdu->command == SNMP_MSG_REPORT) {
                r.status = mapLibraryError(snmpv3_get_report_type(const_cast<netsnmp_pdu*>(pdu)));
                if (r.status == 0)
                    r.status = ssFailed;
            } else if (pdu) {
                // For a normal response the agent's error-status becomes the status, so 0 means
                // success and a nonzero value is the SNMP protocol error, with errorIndex pointing
                // at the binding concerned.
                r.status = static_cast<int>(pdu->errstat);
                r.errorIndex = static_cast<int>(pdu->errindex);
                for (auto* v = pdu->variables; v; v = v->next_variable)
                    r.vbs.push_back(fromNetsnmp(v));
            } else {
                r.status = ssFailed;
            }
            break;
        case NETSNMP_CALLBACK_OP_TIMED_OUT:
            r.status = ssTimeout;
            break;
        case NETSNMP_CALLBACK_OP_SEND_FAILED:
        case NETSNMP_CALLBACK_OP_DISCONNECT:
            r.status = ssTransportFailed;
            break;
        case NETSNMP_CALLBACK_OP_SEC_ERROR:
            // The library kept the reason (a wrong pass phrase, an unknown user) in the
            // session: the same cause reads the same whichever way the request went.
            r.status = session ? mapLibraryError(session->s_snmp_errno) : 0;
            // Only when the session carries no mappable error does the report PDU, if any, decide.
            // When neither says anything, the result is ssFailed.
            if (r.status == 0 && pdu && pdu->command == SNMP_MSG_REPORT)
                r.status = mapLibraryError(snmpv3_get_report_type(const_cast<netsnmp_pdu*>(pdu)));
            if (r.status == 0)
                r.status = ssFailed;
            break;
        default:
            r.status = ssFailed;
            break;
    }
    return r;
}

// The one path for replies: copy the values out, hand the outcome over, touch nothing else.
int asyncCallback(int op, netsnmp_session* session, int, netsnmp_pdu* pdu, void* magic) {
    // A retransmission or a connection is news, not the end: the request goes on.
    if (op == NETSNMP_CALLBACK_OP_RESEND || op == NETSNMP_CALLBACK_OP_CONNECT) {
        if (op == NETSNMP_CALLBACK_OP_RESEND)
            qCDebug(lcSnmp, "no answer in time: sent again");
        return 1;
    }
    // The library hands back the same pointer given to snmp_sess_async_send: a heap-allocated
    // shared_ptr. A local copy keeps the request alive past the delete below.
    auto* holder = static_cast<std::shared_ptr<SnmpSession::Pending>*>(magic);
    std::shared_ptr<SnmpSession::Pending> pending = *holder;
    // After a failed send or a security error the library keeps the request and reports it once
    // more when it ends; the callback data lives until then, and the outcome counts once.
    if (op != NETSNMP_CALLBACK_OP_SEND_FAILED && op != NETSNMP_CALLBACK_OP_SEC_ERROR) {
        // holderFreed tells the sender, which checks it after a failed send, that the holder is
        // already gone, so it is not deleted a second time.
        pending->holderFreed = true;
        delete holder;
    }
    // The second report of the same request, after a send failure or a security error, stops here,
    // so each request produces one outcome.
    if (pending->completed)
        return 1;
    pending->completed = true;
    SnmpResponse response = responseOf(op, session, pdu, pending->agent);
    qCDebug(lcSnmp, "answer from %s:%u, status %d: %s", response.agent.Address.c_str(),
            static_cast<unsigned>(response.agent.Port), response.status,
            traceBindings(response.vbs).c_str());
    // A synchronous exchange is waiting on syncDone. Its answer must not go through the completion
    // queue or any callback.
    if (pending->syncAnswer) {
        *pending->syncAnswer = std::move(response);
        pending->syncDone = true;
        return 1;
    }
    SnmpSession::Completion c;
    c.pending = pending;
    c.response = std::move(response);
    // A synchronous Pending has no session, so it never reaches this point. An asynchronous one
    // always carries the SnmpSession that sent it.
    if (pending->session)
        pending->session->queueCompletion(std::move(c));
    return 1;
}

// The reason a request could not be handed to the library.
int sendFailure(void* handle) {
    // Reads the library's last error for this session. The text the library allocates is freed at
    // once, and only the numeric code is used. A code that maps to 0 still reports ssFailed.
    int libErr = 0, sysErr = 0;
    char* text = nullptr;
    snmp_sess_error(handle, &sysErr, &libErr, &text);
    free(text);
    const int st = mapLibraryError(libErr);
    return st ? st : ssFailed;
}

// Reads what has arrived on a channel, bounded so that one busy socket cannot starve the GUI.
void readWaiting(void* handle, int fd) {
    // Takes up to 64 datagrams per call. Each pass polls with a zero timeout, so the loop never
    // blocks and stops as soon as the socket is empty. A closed channel's fd of -1 skips it
    // entirely.
    for (int i = 0; i < 64 && fd >= 0; ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN))
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        // A one-descriptor set is built because snmp_sess_read reads only the descriptors marked
        // in it.
        snmp_sess_read(handle, &fds);
    }
}

// The time until the library must retransmit or time out a request of the channel; false
// when none is outstanding.
bool timeoutOf(void* handle, std::chrono::microseconds& wait) {
    // block starts at 1. The library clears it and fills tv with the delay to its nearest
    // retransmission or timeout only when some request is outstanding.
    int numfds = 0;
    int block = 1;
    timeval tv{};
    netsnmp_large_fd_set fds;
    // The large fd set is filled only because the call requires one. It is released at once, and
    // only the timeout is kept.
    netsnmp_large_fd_set_init(&fds, FD_SETSIZE);
    snmp_sess_select_info2(handle, &numfds, &fds, &tv, &block);
    netsnmp_large_fd_set_cleanup(&fds);
    if (block)
        return false;
    wait = std::chrono::seconds(tv.tv_sec) + std::chrono::microseconds(tv.tv_usec);
    return true;
}

}  // namespace

SnmpTarget prepareTarget(const NmSNMPDevice& device, const NmSNMPSecurity& security,
                         std::int32_t timeout, std::int32_t retries) {
    SnmpTarget t;
    // Resolution happens once, here. All later traffic uses resolvedAddress, so a name is not
    // looked up again for each request.
    if (!resolveAddress(device.Address, t.resolvedAddress))
        raiseNmSnmpError(nmBadAddress);
    t.device = device;
    t.security = security;
    t.timeout = timeout;
    t.retries = retries;
    // Only Version 3 uses the USM path. Version 0 and 1 use communities.
    t.usm = security.Version == 3;
    return t;
}

// Copies only the SNMPv3 per-request fields. buildPdu applies them only when the target uses USM.
void preparePdu(SnmpPdu& pdu, const NmSNMPSecurity& security, const NmSNMPScope& scope) {
    pdu.securityLevel = security.SecurityLevel;
    pdu.contextName = scope.ContextName;
    pdu.contextEngineId = scope.ContextEngineID;
}

SnmpSession::SnmpSession() = default;

SnmpSession::~SnmpSession() {
    closeAll();
}

// Sets up the library only once: later calls return 0 at once. Every setting is made before
// init_snmp, because init_snmp reads them.
int SnmpSession::open() {
    if (opened_)
        return 0;
    // Quiet and self-contained: no configuration files, no MIBs, no persistent state.
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "", 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_WARNINGS, 0);
    snmp_disable_log();
    // The callback log handler is registered only if the library accepted it. Otherwise library
    // messages go nowhere, since logging was just disabled.
    if (netsnmp_register_loghandler(NETSNMP_LOGHANDLER_CALLBACK, LOG_DEBUG))
        snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, logToCategory,
                               nullptr);
    init_snmp("corvane");
    opened_ = true;
    return 0;
}

void SnmpSession::initLocalEngine(const std::string& engineId, std::uint32_t boots) {
    // Sets this program's own SNMPv3 engine ID and boot count. Presumably called before any SNMPv3
    // session is opened.
    set_exact_engineID(reinterpret_cast<const u_char*>(engineId.data()), engineId.size());
    // The library stores one more than the value it is given (it reads the last boot).
    std::string previous = std::to_string(boots ? boots - 1 : 0);
    engineBoots_conf("engineBoots", previous.data());
    boots_ = boots;
}

// Reads back the boot count the library actually holds, which can differ from boots_ after the
// adjustment in initLocalEngine.
std::uint32_t SnmpSession::localEngineBoots() const {
    return static_cast<std::uint32_t>(snmpv3_local_snmpEngineBoots());
}

namespace {

// The version and USM parameters, checked before anything is opened: 0 or the status of the
// first that is not supported.
int checkSecurity(const SnmpTarget& target, ProtocolOid& auth, ProtocolOid& priv) {
    // Returns the first failing check, in the order version, model, level, auth protocol, privacy
    // protocol, so the status names the earliest problem.
    const NmSNMPSecurity& sec = target.security;
    if (sec.Version != 0 && sec.Version != 1 && sec.Version != 3)
        return ssFailed;
    if (!target.usm)
        return 0;
    if (sec.SecurityModel != 3)
        return mpUnsupportedSecurityModel;
    if (sec.SecurityLevel < 1 || sec.SecurityLevel > 3)
        return usmUnsupportedSecurityLevel;
    // Level 1 means no authentication, 2 adds authentication and 3 adds privacy. A protocol code
    // is looked up only when its level needs it; otherwise code 1 ("none") is used. For example,
    // level 2 with PrivProtocol 9 passes, because the privacy code is never looked at.
    if (!authProtocol(sec.SecurityLevel >= 2 ? sec.AuthProtocol : 1, auth))
        return usmUnsupportedAuthProtocol;
    if (!privProtocol(sec.SecurityLevel == 3 ? sec.PrivProtocol : 1, priv))
        return usmUnsupportedPrivProtocol;
    return 0;
}

// The user's key material, and every other parameter that shapes the Net-SNMP session, are
// part of the cache key; it stays in memory only and is never logged.
std::string credentialsOf(const SnmpTarget& target) {
    // Community targets return an empty string, and their community then goes straight into
    // channelKey.
    const NmSNMPSecurity& sec = target.security;
    if (!target.usm)
        return {};
    // Fields are joined with a separator byte, so adjacent values cannot run together into the
    // same string.
    return std::to_string(sec.AuthProtocol) + '\x1f' + sec.AuthPassword + '\x1f' +
           std::to_string(sec.PrivProtocol) + '\x1f' + sec.PrivPassword;
}

std::string channelKey(const SnmpTarget& target, bool async, const std::string& peer,
                       const std::string& community, const std::string& credentials) {
    const NmSNMPSecurity& sec = target.security;
    // The key starts with A or S for asynchronous or synchronous use, then the peer, version,
    // timeout, retries and either the user, level and credentials or the community. A change in
    // any of these opens a separate library session. A set uses WriteCommunity and a get uses
    // ReadCommunity, so a v1 or v2c target can hold two channels per mode.
    return std::string(async ? "A|" : "S|") + peer + "|" + std::to_string(sec.Version) + "|" +
           std::to_string(target.timeout) + "|" + std::to_string(target.retries) + "|" +
           (target.usm ? sec.SecurityName + '\x1f' + std::to_string(sec.SecurityLevel) + '\x1f' +
                             credentials
                       : community);
}

// The USM part of a session configuration, with the keys made from the pass phrases; 0 or the
// status of a key that could not be made. name and engineId must outlive the configuration.
int configureUsm(netsnmp_session& cfg, const NmSNMPSecurity& sec, const ProtocolOid& auth,
                 const ProtocolOid& priv, std::string& name, const std::string& engineId) {
    // The configuration only points at name and the protocol tables. configureUsm copies none of
    // them, which is why their lifetime is the caller's concern.
    cfg.securityModel = USM_SEC_MODEL_NUMBER;
    cfg.securityLevel = sec.SecurityLevel;
    cfg.securityName = name.data();
    cfg.securityNameLen = name.size();
    cfg.securityAuthProto = const_cast<oid*>(auth.id);
    cfg.securityAuthProtoLen = auth.length;
    cfg.securityPrivProto = const_cast<oid*>(priv.id);
    cfg.securityPrivProtoLen = priv.length;
    if (sec.SecurityLevel >= 2) {
        // The key buffer length goes in first, because generate_Ku both reads it as capacity and
        // writes back the real length.
        cfg.securityAuthKeyLen = USM_AUTH_KU_LEN;
        if (generate_Ku(auth.id, auth.length,
                        reinterpret_cast<const u_char*>(sec.AuthPassword.data()),
                        sec.AuthPassword.size(), cfg.securityAuthKey,
                        &cfg.securityAuthKeyLen) != SNMPERR_SUCCESS)
            return usmAuthenticationError;
    }
    if (sec.SecurityLevel == 3) {
        cfg.securityPrivKeyLen = USM_PRIV_KU_LEN;
        // Both keys are derived with the authentication protocol's hash, as the pass-phrase-to-key
        // function does. The privacy protocol does not enter the derivation.
        if (generate_Ku(auth.id, auth.length,
                        reinterpret_cast<const u_char*>(sec.PrivPassword.data()),
                        sec.PrivPassword.size(), cfg.securityPrivKey,
                        &cfg.securityPrivKeyLen) != SNMPERR_SUCCESS)
            return usmEncryptionError;
    }
    // A known engine ID is set directly and discovery is turned off, so opening the session sends
    // nothing. With an empty ID the library probes the agent itself.
    if (!engineId.empty()) {
        cfg.securityEngineID = reinterpret_cast<u_char*>(const_cast<char*>(engineId.data()));
        cfg.securityEngineIDLen = engineId.size();
        cfg.flags |= SNMP_FLAGS_DONT_PROBE;
    }
    return 0;
}

// Opens the Net-SNMP session; null with status set when it cannot be opened.
void* openSession(const SnmpTarget& target, const std::string& peer, const std::string& community,
                  const ProtocolOid& auth, const ProtocolOid& priv, const std::string& engineId,
                  int& status) {
    const NmSNMPSecurity& sec = target.security;
    // Holds pointers into the local copies below. They must stay alive until snmp_sess_open
    // returns, and not a moment longer is needed.
    netsnmp_session cfg;
    snmp_sess_init(&cfg);
    std::string peerCopy = peer;
    cfg.peername = peerCopy.data();
    cfg.version = sec.Version;
    // The timeout arrives in hundredths of a second and the library takes microseconds. For
    // example, 150 becomes 1500000, that is 1.5 s per attempt.
    cfg.timeout = static_cast<long>(target.timeout) * 10000L;
    cfg.retries = target.retries;
    std::string communityCopy = community;
    std::string nameCopy = sec.SecurityName;
    if (!target.usm) {
        cfg.community = reinterpret_cast<u_char*>(communityCopy.data());
        cfg.community_len = communityCopy.size();
    } else if ((status = configureUsm(cfg, sec, auth, priv, nameCopy, engineId)) != 0) {
        return nullptr;
    }
    void* handle = snmp_sess_open(&cfg);
    // The configuration's buffers belong to us; the library copied what it keeps.
    std::memset(cfg.securityAuthKey, 0, sizeof cfg.securityAuthKey);
    std::memset(cfg.securityPrivKey, 0, sizeof cfg.securityPrivKey);
    if (!handle) {
        // The library reports why the open failed in the configuration's errno. A cause it cannot
        // map still yields ssFailed, so a null handle never comes with status 0.
        status = mapLibraryError(cfg.s_snmp_errno);
        if (status == 0)
            status = ssFailed;
        qCDebug(lcSnmp, "opening a session to %s failed (%d)", peer.c_str(), status);
    }
    return handle;
}

}  // namespace

// Returns the cached or newly opened channel for this target, mode and request type. On failure it
// returns null and sets status to the first error. Channels live until closeChannel or closeAll,
// and the returned pointer is valid only until then.
SnmpSession::Channel* SnmpSession::channelFor(const SnmpTarget& target, PduType type, bool async,
                                              int& status) {
    const NmSNMPSecurity& sec = target.security;
    ProtocolOid auth{}, priv{};
    status = checkSecurity(target, auth, priv);
    if (status != 0)
        return nullptr;
    const std::string& community = type == PduType::Set ? sec.WriteCommunity : sec.ReadCommunity;
    const std::string peer =
        "udp:" + target.resolvedAddress + ":" + std::to_string(target.device.Port);
    const std::string credentials = credentialsOf(target);
    const std::string key = channelKey(target, async, peer, community, credentials);
    if (auto it = channels_.find(key); it != channels_.end())
        return it->second.get();
    // Runs only when a new session is about to be opened. A cache hit never disturbs other
    // channels.
    if (target.usm)
        dropStaleUser(peer, sec.SecurityName, credentials);

    // The asynchronous session takes the engine ID the synchronous one discovered, so the GUI
    // never blocks in a discovery exchange inside an asynchronous call.
    std::string engineId;
    if (target.usm && async) {
        // Opens or reuses the synchronous twin first. Its status is passed straight through, so an
        // asynchronous request fails with the same cause the synchronous open would report.
        Channel* sync = channelFor(target, type, false, status);
        if (!sync)
            return nullptr;
        netsnmp_session* s = snmp_sess_session(sync->handle);
        // The ID is copied into engineId and does not point into the synchronous session, so
        // closing that session later does not affect this one.
        engineId.assign(reinterpret_cast<const char*>(s->securityEngineID), s->securityEngineIDLen);
    }

    void* handle = openSession(target, peer, community, auth, priv, engineId, status);
    if (!handle)
        return nullptr;
    auto channel = std::make_unique<Channel>();
    channel->handle = handle;
    channel->async = async;
    if (target.usm) {
        channel->peer = peer;
        channel->userName = sec.SecurityName;
        channel->credentials = credentials;
    }
    // The fd stays -1 if the session has no transport. Such a channel is never announced to
    // socketListener_ and is never read by readWaiting.
    if (netsnmp_transport* t = snmp_sess_transport(handle))
        channel->fd = t->sock;
    qCDebug(lcSnmp, "%s session opened to %s", async ? "asynchronous" : "synchronous",
            traceTarget(target).c_str());
    Channel* raw = channel.get();
    channels_.emplace(key, std::move(channel));
    // Only asynchronous sockets are announced. Synchronous channels are read only inside exchange.
    if (async && raw->fd >= 0 && socketListener_)
        socketListener_(raw->fd, true);
    return raw;
}

void SnmpSession::dropStaleUser(const std::string& peer, const std::string& userName,
                                const std::string& credentials) {
    // The library keeps one key set per agent engine and user name. Sessions that hold other
    // pass phrases for the same user are closed and the user is forgotten, so that the new
    // session's keys are the ones used.
    std::vector<std::string> stale;
    // Keys are collected first because closeChannel erases from channels_, which would break the
    // iteration. Community channels have an empty userName and are never matched.
    for (auto& [key, ch] : channels_)
        if (!ch->userName.empty() && ch->peer == peer && ch->userName == userName &&
            ch->credentials != credentials)
            stale.push_back(key);
    for (const std::string& key : stale) {
        auto it = channels_.find(key);
        Channel* ch = it->second.get();
        netsnmp_session* s = snmp_sess_session(ch->handle);
        // The user can be forgotten only when the session has learned the agent's engine ID.
        // Otherwise the channel is simply closed.
        if (s && s->securityEngineIDLen) {
            if (usmUser* user =
                    usm_get_user(s->securityEngineID, s->securityEngineIDLen, userName.c_str())) {
                usm_remove_user(user);
                usm_free_user(user);
            }
        }
        closeChannel(key);
    }
}

// Does nothing for an unknown key. The channel is taken out of the map before anything else, so
// code running during the close no longer finds it.
void SnmpSession::closeChannel(const std::string& key) {
    auto it = channels_.find(key);
    if (it == channels_.end())
        return;
    std::unique_ptr<Channel> ch = std::move(it->second);
    channels_.erase(it);
    *ch->open = false;
    for (auto& [raw, p] : ch->live)
        p->dropped = true;
    if (ch->async && ch->fd >= 0 && socketListener_)
        socketListener_(ch->fd, false);
    ch->live.clear();
    // Closing reports the outstanding requests as timed out; they were dropped above.
    closing_ = true;
    snmp_sess_close(ch->handle);
    closing_ = false;
}

namespace {

// Returns null, with nothing leaked, when the PDU cannot be created or a binding is refused. Only
// a set carries values; every other type sends NULL values.
netsnmp_pdu* buildPdu(PduType type, const SnmpPdu& in, bool v3) {
    netsnmp_pdu* pdu = snmp_pdu_create(pduCommand(type));
    if (!pdu)
        return nullptr;
    if (type == PduType::GetBulk) {
        pdu->non_repeaters = in.nonRepeaters;
        pdu->max_repetitions = in.maxRepetitions;
    }
    if (v3) {
        pdu->securityLevel = in.securityLevel;
        if (!in.contextName.empty()) {
            // Context name and engine ID are copied into malloc'd buffers, because snmp_free_pdu
            // frees these fields. An empty string leaves the field unset and the session's default
            // applies.
            pdu->contextName = static_cast<char*>(malloc(in.contextName.size() + 1));
            std::memcpy(pdu->contextName, in.contextName.c_str(), in.contextName.size() + 1);
            pdu->contextNameLen = in.contextName.size();
        }
        if (!in.contextEngineId.empty()) {
            pdu->contextEngineID = static_cast<u_char*>(malloc(in.contextEngineId.size()));
            std::memcpy(pdu->contextEngineID, in.contextEngineId.data(), in.contextEngineId.size());
            pdu->contextEngineIDLen = in.contextEngineId.size();
        }
    }
    for (const VarBind& vb : in.vbs) {
        if (!addBinding(pdu, vb, type == PduType::Set)) {
            snmp_free_pdu(pdu);
            return nullptr;
        }
    }
    return pdu;
}

}  // namespace

// Sends one request and waits for its outcome. The result is returned and also stored in
// response.status. It runs on the event loop when a QCoreApplication exists, and blocks in the
// library otherwise.
int SnmpSession::syncRequest(PduType type, const SnmpTarget& target, const SnmpPdu& in,
                             SnmpResponse& response, const std::function<bool()>& abandon) {
    response = SnmpResponse{};
    response.agent = target.device;
    // Within a SyncSequence, after the first exchange that timed out or was abandoned, each later
    // request returns that same outcome at once, with nothing sent.
    if (sequenceDepth_ > 0 && sequenceEnd_ != 0) {
        // A switch that let one exchange of the sequence time out will not answer the next.
        response.status = sequenceEnd_;
        response.abandoned = sequenceAbandoned_;
        return response.status;
    }
    int status = 0;
    Channel* ch = channelFor(target, type, false, status);
    if (!ch)
        return response.status = status;
    netsnmp_pdu* pdu = buildPdu(type, in, target.usm);
    if (!pdu)
        return response.status = ssBadPdu;
    qCDebug(lcSnmp, "%s to %s, waiting: %s", pduName(type), traceTarget(target).c_str(),
            traceBindings(in.vbs).c_str());
    if (QCoreApplication::instance())
        exchange(*ch, pdu, target, response, abandon);
    else
        exchangeBlocking(*ch, pdu, response);
    // Only a timeout or an abandon ends a sequence. Protocol errors such as noSuchName let the
    // next exchange go ahead.
    if (sequenceDepth_ > 0 && (response.status == ssTimeout || response.abandoned)) {
        sequenceEnd_ = response.status;
        sequenceAbandoned_ = response.abandoned;
    }
    qCDebug(lcSnmp, "answer from %s, status %d%s: %s", traceTarget(target).c_str(), response.status,
            response.abandoned ? " (abandoned)" : "", traceBindings(response.vbs).c_str());
    return response.status;
}

// Used only when there is no Qt application. The call blocks the thread through every retry, and
// the library frees the request PDU itself.
void SnmpSession::exchangeBlocking(Channel& ch, netsnmp_pdu* pdu, SnmpResponse& response) {
    netsnmp_pdu* reply = nullptr;
    const int st = snmp_sess_synch_response(ch.handle, pdu, &reply);
    if (st == STAT_SUCCESS && reply) {
        response.status = static_cast<int>(reply->errstat);
        response.errorIndex = static_cast<int>(reply->errindex);
        for (auto* v = reply->variables; v; v = v->next_variable)
            response.vbs.push_back(fromNetsnmp(v));
    } else if (st == STAT_TIMEOUT) {
        response.status = ssTimeout;
    } else {
        // Any other result is read from the session's last error.
        response.status = sendFailure(ch.handle);
    }
    if (reply)
        snmp_free_pdu(reply);
}

void SnmpSession::exchange(Channel& ch, netsnmp_pdu* pdu, const SnmpTarget& target,
                           SnmpResponse& response, const std::function<bool()>& abandon) {
    // A Pending without a session marks the exchange as synchronous, so asyncCallback stores the
    // answer in syncAnswer and never in the queue.
    auto pending = std::make_shared<Pending>();
    pending->agent = target.device;
    pending->syncAnswer = std::make_shared<SnmpResponse>();
    auto* holder = new std::shared_ptr<Pending>(pending);
    // A return of 0 means the library did not take the PDU. The callback may already have run
    // inside the send, for example for a failed SNMPv3 probe.
    if (snmp_sess_async_send(ch.handle, pdu, asyncCallback, holder) == 0) {
        if (!pending->holderFreed)
            delete holder;
        // An outcome the callback already delivered is used if it is nonzero; otherwise the
        // library's error for the session is used.
        response.status = pending->syncDone && pending->syncAnswer->status != 0
                              ? pending->syncAnswer->status
                              : sendFailure(ch.handle);
        snmp_free_pdu(pdu);
        return;
    }
    // The event loop runs meanwhile; this channel is driven from here alone. The channel may be
    // closed by whatever runs in the loop, so only what outlives it is captured.
    void* const handle = ch.handle;
    // fd and handle are copied because ch may be destroyed while the event loop runs. The shared
    // open flag says whether they still refer to a live session.
    const int fd = ch.fd;
    const std::shared_ptr<bool> open = ch.open;
    QTimer due;
    due.setSingleShot(true);
    due.setTimerType(Qt::PreciseTimer);
    MarkWaitMachinery(&due);
    // Each call reads what has arrived, lets the library retransmit or expire due requests, and
    // re-arms the timer for the next deadline. It is triggered by the timer, by socket readiness
    // and once directly below.
    const auto drive = [&] {
        if (!*open)
            return;
        readWaiting(handle, fd);
        snmp_sess_timeout(handle);
        std::chrono::microseconds wait{};
        // The timer is re-armed only while the answer is missing. The delay is rounded up to whole
        // milliseconds, so it never fires before the library is due: 1500.2 ms becomes 1501 ms.
        if (*open && !pending->syncDone && timeoutOf(handle, wait))
            due.start(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    };
    QObject::connect(&due, &QTimer::timeout, drive);
    std::unique_ptr<QSocketNotifier> readable;
    if (fd >= 0) {
        readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        MarkWaitMachinery(readable.get());
        QObject::connect(readable.get(), &QSocketNotifier::activated, drive);
    }
    // The first call arms the timer at once. Otherwise a request whose answer never comes would
    // not be retried until the socket happened to become readable.
    drive();
    // The library ends the request after timeout x (retries + 1); the limit only guards.
    const auto limit =
        std::chrono::milliseconds(10LL * target.timeout * (target.retries + 1) + 2000);
    const WaitEnd end =
        WaitForExchange([&] { return pending->syncDone || !*open; }, abandon, limit);
    // A finished answer wins even if the wait also reported an abandon or the limit.
    if (pending->syncDone) {
        response = std::move(*pending->syncAnswer);
    } else if (end == WaitEnd::Abandoned) {
        // The answer, if it still comes, is read and dropped by a later exchange.
        response.status = ssFailed;
        response.abandoned = true;
    } else {
        // Reached when the guard limit expires first or the channel closed underneath the wait.
        response.status = ssTimeout;
    }
    response.agent = target.device;
}

// Returns 0 once the request has been handed to the library, or the failure status otherwise. The
// callback then runs later from runCompletions, exactly once, unless the request is dropped first.
int SnmpSession::asyncRequest(PduType type, const SnmpTarget& target, const SnmpPdu& in,
                              Callback callback, const void* owner) {
    int status = 0;
    Channel* ch = channelFor(target, type, true, status);
    if (!ch)
        return status;
    netsnmp_pdu* pdu = buildPdu(type, in, target.usm);
    if (!pdu)
        return ssBadPdu;
    auto pending = std::make_shared<Pending>();
    pending->session = this;
    pending->callback = std::move(callback);
    pending->owner = owner;
    pending->agent = target.device;
    auto* holder = new std::shared_ptr<Pending>(pending);
    if (snmp_sess_async_send(ch->handle, pdu, asyncCallback, holder) == 0) {
        // Not sent: the PDU is still ours, and the callback data unless a callback took it.
        if (!pending->holderFreed)
            delete holder;
        // Marked dropped so that an outcome the callback may already have queued inside the failed
        // send never reaches the caller's callback. The caller learns of the failure from the
        // return value instead.
        pending->dropped = true;
        const int st = sendFailure(ch->handle);
        snmp_free_pdu(pdu);
        return st;
    }
    qCDebug(lcSnmp, "%s to %s: %s", pduName(type), traceTarget(target).c_str(),
            traceBindings(in.vbs).c_str());
    // Registered only after a successful send. live lets closeChannel and forgetOwner drop the
    // request, and counted pairs this increment with the single decrement in queueCompletion.
    ch->live.emplace(pending.get(), pending);
    pending->counted = true;
    ++outstanding_;
    // Lets the owner know that outstanding_ grew, for example to start watching timeouts.
    if (sendListener_)
        sendListener_();
    return 0;
}

// SyncSequence objects nest. Only the outermost one, taking the depth from 0 to 1, clears the
// remembered end, so an inner sequence cannot revive an outer one that already timed out.
SyncSequence::SyncSequence() : session_(GlobalSession) {
    if (session_ && session_->sequenceDepth_++ == 0) {
        session_->sequenceEnd_ = 0;
        session_->sequenceAbandoned_ = false;
    }
}

// The remembered end is not cleared here. It stays until the next outermost SyncSequence begins.
SyncSequence::~SyncSequence() {
    if (session_)
        --session_->sequenceDepth_;
}

// Called only from asyncCallback. The outstanding count is settled even while closing, so closeAll
// and closeChannel leave it consistent.
void SnmpSession::queueCompletion(Completion c) {
    if (c.pending->counted) {
        c.pending->counted = false;
        --outstanding_;
    }
    if (closing_)
        return;
    // A request belongs to exactly one channel, so the search stops at the first successful erase.
    for (auto& [key, ch] : channels_) {
        if (ch->live.erase(c.pending.get()))
            break;
    }
    completions_.push_back(std::move(c));
}

// A null owner is ignored, so requests sent without an owner can never be dropped this way. Both
// live and already-queued requests are marked, so no callback for the owner runs afterwards.
void SnmpSession::forgetOwner(const void* owner) {
    if (!owner)
        return;
    for (auto& [key, ch] : channels_)
        for (auto& [raw, p] : ch->live)
            if (p->owner == owner)
                p->dropped = true;
    for (Completion& c : completions_)
        if (c.pending->owner == owner)
            c.pending->dropped = true;
}

// Services every asynchronous channel without waiting: it reads arrivals, lets the library
// retransmit or expire due requests, then runs whatever completed. Synchronous channels are
// skipped because exchange drives them.
void SnmpSession::processPendingEvents() {
    for (auto& [key, ch] : channels_) {
        if (!ch->async)
            continue;
        readWaiting(ch->handle, ch->fd);
        snmp_sess_timeout(ch->handle);
    }
    runCompletions();
}

void SnmpSession::runCompletions() {
    // A completion may send again or process events itself: take one at a time.
    while (!completions_.empty()) {
        Completion c = std::move(completions_.front());
        completions_.pop_front();
        if (!c.pending->dropped && c.pending->callback)
            c.pending->callback(c.response);
    }
}

// Gives the nearest library deadline over all asynchronous channels. For example, channels due in
// 300 ms and 80 ms set wait to 80 ms. It returns false and leaves wait untouched when none has
// anything outstanding.
bool SnmpSession::nextTimeout(std::chrono::microseconds& wait) const {
    bool pending = false;
    for (const auto& [key, ch] : channels_) {
        std::chrono::microseconds due{};
        if (!ch->async || !timeoutOf(ch->handle, due))
            continue;  // nothing outstanding on this channel
        if (!pending || due < wait)
            wait = due;
        pending = true;
    }
    return pending;
}

// The listener is called with a socket and true when an asynchronous channel opens, and with false
// when it closes. It is not told about channels that were already open when it was set.
void SnmpSession::setSocketListener(SocketListener listener) {
    socketListener_ = std::move(listener);
}

void SnmpSession::setSendListener(SendListener listener) {
    sendListener_ = std::move(listener);
}

// Lists the sockets to watch, for a listener set after some channels were already open.
std::vector<int> SnmpSession::asyncSockets() const {
    std::vector<int> fds;
    for (const auto& [key, ch] : channels_)
        if (ch->async && ch->fd >= 0)
            fds.push_back(ch->fd);
    return fds;
}

// closeChannel erases the entry it closes, so the loop always takes the current first entry until
// the map is empty. Queued completions are discarded uncalled and the count is reset.
void SnmpSession::closeAll() {
    while (!channels_.empty())
        closeChannel(channels_.begin()->first);
    completions_.clear();
    outstanding_ = 0;
}
