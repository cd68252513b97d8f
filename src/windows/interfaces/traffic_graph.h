// The traffic graph of one interface, opened from the interface table: its octet counters
// (the 64-bit ones of the IF-MIB extension table where the switch has them, else the 32-bit
// ones, which wrap) polled at a chosen interval and drawn as bits per second in and out, the
// interface's speed as a reference line, and errors and discards per second on a second axis.
// The samples are listed too, for copying and exporting.
#pragma once

#include <functional>
#include <memory>

#include "counter_rates.h"
#include "dedicated_form.h"

class ListViewTools;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TButtonColumn;
class QStatusBar;
class QTimer;
class QTreeWidget;
class TRateChart;

class TTrafficGraph : public TDedicatedForm {
    Q_OBJECT

  public:
    // Columns of LV_Samples.
    enum Column {
        Time,
        InBits,
        OutBits,
        InErrors,
        OutErrors,
        InDiscards,
        OutDiscards,
        Note,
        InOctets,
        OutOctets
    };
    // Lines of the chart.
    enum Line { InLine, OutLine, InErrorLine, OutErrorLine, InDiscardLine, OutDiscardLine };
    enum class Counters { Unknown, None, Bits32, Bits64 };

    // ifIndex: the interface's index.
    TTrafficGraph(const DedicatedWindowContext& context, const QString& ifIndex);
    ~TTrafficGraph() override;

    // The timer's tick: a read unless paused or a read is under way.
    void Poll();
    void BT_StartClick();
    void BT_StopClick();
    // The interval box was changed: 1 to 60 whole seconds, else "Choose Valid Interval".
    void CB_IntervalChange();

    Counters CounterKind() const { return counters_; }
    double Speed() const { return speed_; }  // bits a second; 0 when unknown
    bool Running() const { return running_; }
    void done(int result) override;

    TRateChart* Chart;
    QLabel* ST_NoCounters;  // in the chart's place when the switch has no counters
    QTreeWidget* LV_Samples;
    QLabel* StaticText1;  // the number of samples
    QLabel* ST_Interface;
    QLabel* ST_Speed;
    QLabel* ST_Counters;
    QComboBox* CB_Interval;
    QCheckBox* CK_Speed;
    QPushButton* BT_Start;
    QPushButton* BT_Stop;
    QPushButton* CloseButton;
    QStatusBar* StatusBar1;
    QTimer* Timer1;
    NmSNMPRequest2Edits* Binding = nullptr;
    // The local time of a reading in ms since the epoch; tests and benchmarks replace it.
    std::function<qint64()> Clock;

  private:
    // The parts of the window, made in this order.
    void buildChart();
    void buildSamples();
    TButtonColumn* buildColumn(const QString& ifIndex);
    void connectControls();
    // Finds which counters the switch has for the interface and its speed (synchronous).
    void probe();
    // A reading has arrived: rates, the chart's lines and a sample row.
    void takeReading();
    void addSample(const CounterReading& reading, const std::vector<RateStep>& steps);

    QString ifIndex_;
    QStackedWidget* view_;
    Counters counters_ = Counters::Unknown;
    double speed_ = 0;
    std::unique_ptr<CounterRates> rates_;
    bool running_ = true;
    QString interval_ = QStringLiteral("5");
    bool checkingInterval_ = false;
};

// Gives the interface table's list the context entry "Traffic Graph..." for its selected
// interface (index in column index, description in column name).
void AddTrafficGraphEntry(TDedicatedForm* owner, ListViewTools& tools, QTreeWidget* list,
                          int indexColumn, int nameColumn);
