// The request engine: reads (get, or a table walk one row per call) and writes (set) of a
// variable list, synchronous or asynchronous, with every outcome turned into a code and a text.
// Table walks use get-bulk with SNMPv2c and SNMPv3 and get-next with SNMPv1; one answer may
// carry several rows, which the following calls hand out without asking the agent again.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nm_snmp_var_list.h"
#include "session.h"
#include "snmp_types.h"
#include "walk_assembly.h"

class NmSNMPRequest {
  public:
    // Called with the error record and the list once per answer (or time-out).
    using Handler = std::function<void(NmSNMPError&, NmSNMPVarList&)>;

    NmSNMPRequest();
    // Abandons what is outstanding.
    virtual ~NmSNMPRequest();
    NmSNMPRequest(const NmSNMPRequest&) = delete;
    NmSNMPRequest& operator=(const NmSNMPRequest&) = delete;

    std::function<void(NmSNMPError*)> OnError;
    bool GetNextForInstances = false;
    std::int32_t Timeout;
    std::int32_t Retries = 1;
    NmSNMPDevice Device;
    NmSNMPScope Scope;
    NmSNMPSecurity Security;
    NmSNMPVarList VarList;
    std::string RowFilter;
    bool Active = true;
    std::int32_t PendingReplies = 0;
    std::uint64_t ErrorSequence = 0;
    // Rows per get-bulk of a table walk: -1 chosen from the columns, 0 get-next walks
    // (DefaultMaxRepetitions when the request is made). SNMPv1 always walks with get-next.
    std::int32_t MaxRepetitions;
    // Asynchronous get-bulk walks fetch each column with requests of its own, all in flight at
    // once, and put the rows together as the columns come in: fewer round trips for a long
    // table over a slow link. Off: one request at a time carries every column.
    bool ParallelColumns = false;

    // Makes the request inactive and drops the asynchronous answers still on their way: their
    // handlers never run and PendingReplies is 0. (A synchronous exchange under way ends by
    // itself once the request is inactive.)
    void Abandon();

    // Synchronous read; first starts a read or walk, otherwise the walk goes on from the cursors.
    // Returns true when the answer carried a table row.
    bool Get(bool& ok, bool first);
    // The handler runs once per table row (Finished false), and once more at the end of a walk
    // or on a failure (Finished true); for other kinds once per answer.
    void GetAsync(bool& ok, Handler handler, void* owner, bool first);
    // Synchronous write of the settable items, or of the items listed in selection ("2,0"),
    // with values parallel to it when given. The list is left as it was.
    bool Set(bool& ok, NmSNMPError& error, bool readBack, const std::string& selection,
             const std::vector<std::string>* values);
    void SetAsync(bool& ok, Handler handler, void* owner, bool readBack,
                  const std::string& selection, const std::vector<std::string>* values);

    // Overridable conversion and filter hooks, in slot order.
    virtual std::string SubstituteValues(const std::string& expression, const std::string& marker,
                                         bool quote);
    virtual std::string DecodeIndex(int position, const std::string& suffix);
    virtual std::string EncodeIndex(int position);
    virtual void ReceivedToText(int position, const VarBind& received);
    virtual SnmpValue TextToSent(int position);
    virtual void ApplyExpression(int position, bool afterRead);
    virtual bool AcceptRow(const std::string& filter);
    virtual bool IsColumnEnd(const std::string& base, const std::string& cursor,
                             const std::string& returned);

    // Decodes a row's instance suffix into the index items.
    void DecodeRow(const std::string& suffix);
    // The row index text: EncodeIndex of each index column, joined with ".".
    std::string RowIndexText();

    // What a walk may hand out before it is cut (-531): rows, and their weight in memory as a
    // list view holds them (kWalkRowWeight per row and kWalkCellWeight per cell, plus two
    // octets per character of a value), so that wide rows are cut sooner.
    static constexpr long kMaxWalkRows = 100000;
    static constexpr std::size_t kMaxWalkBytes = std::size_t{96} << 20;
    static constexpr std::size_t kWalkRowWeight = 320;
    static constexpr std::size_t kWalkCellWeight = 96;

  private:
    enum class BuildMode { Read, Continue, Write };
    struct ReplyContext;
    enum class WalkOutcome { Rows, Retry, Failed };
    // One column of a walk with parallel columns: its requests and the answers not yet in rows.
    struct Lane {
        Oid cursor;          // the next request goes on from here
        bool ended = false;  // the column's end is queued
        bool inFlight = false;
        int repetitions = 0;  // of the request in flight; 0 for get-next
        int valueOctets = 0;  // the longest value received, encoded; 0 before the first
    };
    // The state of the table walk under way.
    struct Walk {
        bool started = false;
        bool finished = false;  // every column has left its table
        bool endedByNoSuchName = false;
        bool failed = false;  // a failure waits to be handed to the handler
        NmSNMPError failure;
        std::vector<int> items;  // the list position of each walk column
        std::vector<WalkColumn> columns;
        std::vector<bool> endShown;     // the column's end has been written into its item
        std::vector<std::size_t> sent;  // the columns the request in flight asked for
        int repetitions = 0;            // of the request in flight; 0 for get-next
        std::size_t suffixOctets = 0;   // longest row instance seen, encoded
        std::deque<WalkRow> rows;       // assembled, not yet handed out
        long delivered = 0;
        std::size_t weight = 0;   // of the rows handed out (kMaxWalkBytes)
        std::vector<Lane> lanes;  // parallel columns; empty for one request at a time
        std::vector<std::deque<VarBind>> queued;  // per lane: answers not yet in rows
        bool owed = false;                        // parallel columns: a handler call is owed
        int quiet = 0;                            // answers in a row that gave nothing
        std::uint64_t generation = 0;
        NmSNMPDevice agent;
        Handler handler;
    };

    // Table walks (nm_snmp_request_walk.cpp).
    void startWalk(bool fromCursors);
    bool walkGet(bool& ok, bool first);
    void walkGetAsync(bool& ok, Handler handler, bool first);
    int walkRepetitions() const;
    int estimatedRepetitions() const;
    SnmpPdu walkPdu(PduType& type);
    WalkOutcome takeWalkAnswer(const SnmpResponse& response, int status, int& code,
                               std::string& text);
    void fallBack(int repetitions);
    void applyNextRow();
    void endWalkValues();
    // The index of the row the values show, empty when it cannot be coded.
    std::string shownRowText();
    bool sendWalk(int& code, std::string& text);
    void completeWalk(std::uint64_t generation, const SnmpResponse& response);
    void dispatchWalk();
    void deliverWalkStep();
    void failWalk(int code, const std::string& text, int errorIndex = 0);
    // The walk has handed out as much as it may, and there is more.
    bool walkCut() const;
    void cutWalk(int& code, std::string& text);
    // Parallel columns (nm_snmp_request_walk.cpp).
    bool wantsLanes() const;
    int laneRepetitions(std::size_t column) const;
    // Sends the requests the lanes need; false when a send failed (the walk has failed).
    bool fillLanes();
    void completeLane(std::uint64_t generation, std::size_t column, const SnmpResponse& response);
    WalkOutcome takeLaneAnswer(std::size_t column, const SnmpResponse& response, int& code,
                               std::string& text);
    // After a lane's answer or a handed-out row: the owed handler call, or more requests.
    void advanceLanes();
    void scheduleDispatch();

    SnmpPdu buildPdu(BuildMode mode);
    bool chooseReadOperation(PduType& type);
    bool absorb(const std::vector<VarBind>& answer, bool syncTableNoSuchName);
    void report(int code, const std::string& text);
    void complete(const ReplyContext& context, const SnmpResponse& response);
    // Hands an asynchronous request over; false (and a report) when it could not be sent.
    bool sendAsync(PduType type, const SnmpTarget& target, const SnmpPdu& pdu,
                   ReplyContext context);
    // The write PDU for a selection; the list is as it was afterwards.
    SnmpPdu prepareWrite(const std::string& selection, const std::vector<std::string>* values,
                         SnmpTarget& target);
    // Marks the selection and puts the values in; the caller restores the list.
    void applySelection(const std::string& selection, const std::vector<std::string>* values);
    SnmpTarget target() const;
    // A synchronous exchange is given up as soon as the request is made inactive ("Stop").
    std::function<bool()> stopped() const;
    // The code and text of an outcome; an exchange given up reads as a stopped request.
    static void translateOutcome(const SnmpResponse& response, int status, int& code,
                                 std::string& text);

    Walk walk_;
    // After an agent refused a get-bulk: the most repetitions still tried (0: no limit), or
    // get-next alone. Kept for the request's later walks.
    int bulkCeiling_ = 0;
    bool getNextOnly_ = false;
    int dispatchDepth_ = 0;
    bool dispatchAgain_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
