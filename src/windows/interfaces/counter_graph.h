// The rate graph of the SNMP counter monitor: the rows selected in the counter list (several at
// once) drawn as lines of their rate per second since the window opened, for the last hour. A
// counter that wraps past 4294967295 counts on across the wrap; when counters fall back the
// agent's sysUpTime tells a restart, which breaks every line, from a wrap.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "counter_rates.h"

class NmSNMPRequest;
class QTreeWidget;
class TRateChart;

class TCounterGraph : public QWidget {
    Q_OBJECT

  public:
    // list: the counter list, one row per counter in reading order; its selection chooses the
    // lines, and it may now hold several rows.
    TCounterGraph(QTreeWidget* list, QWidget* parent);
    ~TCounterGraph() override;

    // One reading of every counter, as the list's update takes it; nothing for an empty one.
    void Add(const std::vector<std::string>& values);
    // The next reading starts afresh, after a gap (a pause).
    void Break();

    TRateChart* Chart;
    // The local time of a reading in ms since the epoch; tests and benchmarks replace it.
    std::function<qint64()> Clock;

  private:
    void showSelected();
    // The agent's sysUpTime, read when counters fell back.
    std::optional<std::uint32_t> readUpTime();

    QTreeWidget* list_;
    CounterRates rates_;
    std::unique_ptr<NmSNMPRequest> upTime_;
};
