// InitGlobalSession: session, boots counter, defaults, event pump.
#include "global_session.h"

#include "boot_counter.h"
#include "event_processor.h"
#include "messages.h"
#include "session.h"
#include "snmp_types.h"

// An empty folder gives the bare file name, relative to the working directory. A slash is added
// only when missing, so "cfg" and "cfg/" give the same path.
std::string bootCounterPath(const std::string& folder) {
    if (folder.empty())
        return kBootCounterFile;
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    return path + kBootCounterFile;
}

void InitGlobalSession(const std::string& folder) {
    if (!GlobalSession) {
        auto* session = new SnmpSession;
        // A failed open deletes the session before raising, so GlobalSession stays null and a
        // later call tries again.
        if (session->open() != 0) {
            delete session;
            raiseNmSnmpError(nmSessionNotCreated);
        }
        GlobalSession = session;
    }

    // Read, count and write under one lock: programs started together each count a boot.
    std::uint32_t boots = 0;
    const int rc = incrementBootCounter(bootCounterPath(folder), kLocalEngineId, boots);
    // Bad engine ID and damaged file count as load errors, any other failure as a save error; each
    // raise throws, so the engine starts only with a counted boot.
    if (rc == kBootCounterEngineIdTooLong || rc == kBootCounterMalformed)
        raiseNmSnmpError(nmBootCounterLoad);
    if (rc != kBootCounterOk)
        raiseNmSnmpError(nmBootCounterSave);
    GlobalSession->initLocalEngine(kLocalEngineId, boots);

    ResetDefaultTarget();

    // The pump is created once but started on every call.
    if (!EventProcessor)
        EventProcessor = new SnmpEventProcessor;
    EventProcessor->Start();
}
