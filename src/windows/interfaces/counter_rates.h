// Rates from successive readings of counters, by the rules administrators expect of a graph: a
// 32-bit counter that wraps past 4294967295 between two readings counts on across the wrap (no
// spike), and a counter that falls back for any other reason (an agent restart, a counter
// reset) starts a new line after a gap instead of being differenced.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

enum class CounterWidth { Bits32, Bits64 };

struct CounterReading {
    std::int64_t atMs = 0;                // local time of the reading
    std::optional<std::uint32_t> upTime;  // the agent's sysUpTime (hundredths), read with it
    std::vector<std::optional<std::uint64_t>> values;  // one per counter; none: not read
};

// What one reading gave one counter.
struct RateStep {
    enum Kind {
        None,  // no rate yet: the reading is the base of the next one
        Rate,  // perSecond holds the change per second since the reading before
        Gap,   // the line breaks here; the reading is the base of the next one
    };
    Kind kind = None;
    double perSecond = 0;
    bool wrapped = false;  // the counter wrapped past its maximum
};

class CounterRates {
  public:
    // Asked only when a counter fell back and the reading carries no sysUpTime: the agent's
    // sysUpTime now, none when it cannot be read.
    using UpTimeProbe = std::function<std::optional<std::uint32_t>()>;

    explicit CounterRates(std::vector<CounterWidth> widths);

    // The steps of a reading, one per counter. The agent restarted when its sysUpTime fell back
    // between two readings, or, when the reading carries none, when a probe made after a
    // counter fell back shows the agent up for less time than passed since the reading before:
    // then every counter gets a gap.
    std::vector<RateStep> Add(const CounterReading& reading, const UpTimeProbe& probe = {});
    // The next reading starts afresh: a gap in every line (a pause).
    void Break();
    // The last reading found the agent restarted.
    bool Restarted() const { return restarted_; }
    int Count() const { return static_cast<int>(widths_.size()); }

  private:
    std::vector<CounterWidth> widths_;
    std::optional<CounterReading> base_;
    bool broken_ = false;
    bool restarted_ = false;
};
