// The agent's clock, which the growing counters and sysUpTime follow. By default it is the time
// the agent has served. With --clock-step every request moves it on by a fixed step instead,
// so that counters and sysUpTime move by known amounts per request whatever the real timing;
// with --restart-every the agent acts as if it restarted at that period: sysUpTime falls back
// to 0 and every counter starts again from 0, as after a switch's reboot.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "store.h"

namespace corvane::sim {

struct ClockOptions {
    long stepMs = -1;       // -1: real time; 0: the clock stands still
    long restartEvery = 0;  // seconds of the agent's clock; 0: never
};

// Takes "--clock-step MS" and "--restart-every SECONDS". Returns false when the option is not
// one of these; error is set when it is, but its value is bad.
bool parseClockOption(const std::string& option, const std::string& value, ClockOptions& clock,
                      std::string& error);

class AgentClock {
  public:
    void start(const ClockOptions& options);
    // A request arrived: a stepped clock moves on.
    void tick();
    // Seconds on the agent's clock since the start.
    double served() const;
    // The number to answer now for a value of the profile: counters grown (and started again
    // after each restart), sysUpTime counted on; anything else as stored.
    uint64_t number(const Value& value, bool isUpTime) const;

  private:
    ClockOptions options_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    uint64_t steps_ = 0;
};

}  // namespace corvane::sim
