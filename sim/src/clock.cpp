/*
 * Parses the two clock options and turns requests or real time into the agent's clock. The clock's
 * time is either steps times a fixed step or steady time since start(), which must run first;
 * tick() advances the stepped count, and number() folds that time into the restart period before
 * growing counters or sysUpTime from it.
 */
#include "clock.h"

#include <cerrno>
#include <cstdlib>

namespace corvane::sim {
namespace {

// A whole number from min to max, or false.
bool parseRange(const std::string& text, long min, long max, long& out) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    // Refuses overflow (errno), no digits at all, and trailing text such as "12ms"; out is left
    // untouched on failure.
    if (errno != 0 || end == text.c_str() || *end != '\0' || n < min || n > max) {
        return false;
    }
    out = n;
    return true;
}

}  // namespace

bool parseClockOption(const std::string& option, const std::string& value, ClockOptions& clock,
                      std::string& error) {
    // A day per request, a year between restarts: beyond any test, far from overflowing.
    constexpr long kMaxStepMs = 86400000;
    constexpr long kMaxRestart = 31536000;
    if (option == "--clock-step") {
        if (!parseRange(value, 0, kMaxStepMs, clock.stepMs)) {
            error = "--clock-step wants a whole number of milliseconds from 0 to " +
                    std::to_string(kMaxStepMs) + ", not '" + value + "'";
        }
        // True even for a bad value: the option was recognised, and the caller reads error to tell
        // the two cases apart.
        return true;
    }
    if (option == "--restart-every") {
        if (!parseRange(value, 1, kMaxRestart, clock.restartEvery)) {
            error = "--restart-every wants a whole number of seconds from 1 to " +
                    std::to_string(kMaxRestart) + ", not '" + value + "'";
        }
        return true;
    }
    return false;
}

void AgentClock::start(const ClockOptions& options) {
    options_ = options;
    started_ = std::chrono::steady_clock::now();
    steps_ = 0;
}

void AgentClock::tick() {
    // In real-time mode (-1) ticks are not counted, so switching modes cannot inherit stale steps.
    if (options_.stepMs >= 0) {
        ++steps_;
    }
}

namespace {

uint64_t servedMs(const ClockOptions& options, uint64_t steps,
                  std::chrono::steady_clock::time_point started) {
    // For example, a step of 250 ms after 8 ticks gives 2000 ms.
    if (options.stepMs >= 0) {
        return steps * static_cast<uint64_t>(options.stepMs);
    }
    const auto elapsed = std::chrono::steady_clock::now() - started;
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace

double AgentClock::served() const {
    return static_cast<double>(servedMs(options_, steps_, started_)) / 1000.0;
}

uint64_t AgentClock::number(const Value& value, bool isUpTime) const {
    uint64_t life = servedMs(options_, steps_, started_);  // ms since the last (re)start
    bool restarted = false;
    if (options_.restartEvery > 0) {
        const uint64_t period = static_cast<uint64_t>(options_.restartEvery) * 1000;
        // With restartEvery 60, the period is 60000 ms; a life of 150000 ms marks a restart and
        // leaves 30000 ms since the last one.
        restarted = life >= period;
        life %= period;
    }
    if (isUpTime) {
        // After a restart the agent counts from 0; TimeTicks wrap at 32 bits.
        return ((restarted ? 0 : value.num) + life / 10) & 0xffffffffu;
    }
    if (value.tag != kCounter32 && value.tag != kCounter64) {
        return value.num;
    }
    if (!restarted) {
        return value.numAfter(static_cast<double>(life) / 1000.0);
    }
    // After a restart a counter grows from 0 over the time since that restart only.
    Value fresh = value;
    fresh.num = 0;
    return fresh.numAfter(static_cast<double>(life) / 1000.0);
}

}  // namespace corvane::sim
