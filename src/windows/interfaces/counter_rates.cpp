#include "counter_rates.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kHalf32 = 0x80000000u;
constexpr std::uint64_t kSpan32 = 0x100000000u;
// A probe's sysUpTime is read a moment after the counters, over a link that may be slow.
constexpr double kProbeSlackSeconds = 2.0;

}  // namespace

CounterRates::CounterRates(std::vector<CounterWidth> widths) : widths_(std::move(widths)) {}

void CounterRates::Break() {
    broken_ = base_.has_value();
}

std::vector<RateStep> CounterRates::Add(const CounterReading& reading, const UpTimeProbe& probe) {
    std::vector<RateStep> steps(widths_.size());
    restarted_ = false;
    if (!base_ || broken_) {
        if (broken_)
            for (RateStep& s : steps)
                s.kind = RateStep::Gap;
        broken_ = false;
        base_ = reading;
        return steps;
    }
    const CounterReading& before = *base_;
    const std::size_t count =
        std::min({widths_.size(), before.values.size(), reading.values.size()});
    bool fell = false;
    for (std::size_t i = 0; i < count; ++i)
        fell = fell ||
               (before.values[i] && reading.values[i] && *reading.values[i] < *before.values[i]);

    const double localSeconds = static_cast<double>(reading.atMs - before.atMs) / 1000.0;
    const bool agentClock = reading.upTime && before.upTime;
    if (agentClock) {
        restarted_ = *reading.upTime < *before.upTime;
    } else if (fell && probe) {
        const std::optional<std::uint32_t> upTime = probe();
        restarted_ = upTime && *upTime / 100.0 < localSeconds + kProbeSlackSeconds;
    }
    if (restarted_) {
        for (RateStep& s : steps)
            s.kind = RateStep::Gap;
        base_ = reading;
        return steps;
    }
    // The agent's own clock where it was read with the counters: it is not delayed by the
    // link or by this program.
    const double seconds =
        agentClock ? static_cast<double>(*reading.upTime - *before.upTime) / 100.0 : localSeconds;
    if (seconds <= 0)
        return steps;  // no time has passed: the next reading is measured from the base

    for (std::size_t i = 0; i < steps.size(); ++i) {
        RateStep& s = steps[i];
        const bool known = i < count && before.values[i];
        const bool read = i < count && reading.values[i];
        if (!read) {
            s.kind = RateStep::Gap;  // a hole in the line
            continue;
        }
        if (!known)
            continue;  // the reading is the base of the next one
        const std::uint64_t previous = *before.values[i], current = *reading.values[i];
        if (current >= previous) {
            s.kind = RateStep::Rate;
            s.perSecond = static_cast<double>(current - previous) / seconds;
        } else if (widths_[i] == CounterWidth::Bits32 && previous >= kHalf32 && current < kHalf32) {
            // Past 4294967295 and on from 0: less than half the range in one step is a wrap.
            s.kind = RateStep::Rate;
            s.wrapped = true;
            s.perSecond = static_cast<double>(kSpan32 - previous + current) / seconds;
        } else {
            s.kind = RateStep::Gap;  // reset: no change can be told
        }
    }
    base_ = reading;
    return steps;
}
