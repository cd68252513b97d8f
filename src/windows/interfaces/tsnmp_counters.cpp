// The SNMP counter monitor.
#include "tsnmp_counters.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <charconv>

#include "button_column.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "counter_graph.h"
#include "list_view_fit.h"
#include "message_box.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtSnmpCounters[] = {
    {"1.3.6.1.2.1.11.1.0", "SNMP In Packets", 0x41, 0x02},
    {"1.3.6.1.2.1.11.2.0", "SNMP Out Packets", 0x41, 0x02},
    {"1.3.6.1.2.1.11.3.0", "SNMP In Bad Versions", 0x41, 0x02},
    {"1.3.6.1.2.1.11.4.0", "SNMP In Bad Community Names", 0x41, 0x02},
    {"1.3.6.1.2.1.11.5.0", "SNMP In Bad Community Uses", 0x41, 0x02},
    {"1.3.6.1.2.1.11.6.0", "SNMP In ASN Parse Errors", 0x41, 0x02},
    {"1.3.6.1.2.1.11.8.0", "SNMP In Too Bigs", 0x41, 0x02},
    {"1.3.6.1.2.1.11.9.0", "SNMP In No Such Names", 0x41, 0x02},
    {"1.3.6.1.2.1.11.10.0", "SNMP In Bad Values", 0x41, 0x02},
    {"1.3.6.1.2.1.11.11.0", "SNMP In Read Onlys", 0x41, 0x02},
    {"1.3.6.1.2.1.11.12.0", "SNMP In Generated Errors", 0x41, 0x02},
    {"1.3.6.1.2.1.11.13.0", "SNMP In Total Request Variables", 0x41, 0x02},
    {"1.3.6.1.2.1.11.14.0", "SNMP In Total Set Variables", 0x41, 0x02},
    {"1.3.6.1.2.1.11.15.0", "SNMP In Get Requests", 0x41, 0x02},
    {"1.3.6.1.2.1.11.16.0", "SNMP In Get Nexts", 0x41, 0x02},
    {"1.3.6.1.2.1.11.17.0", "SNMP In Set Requests", 0x41, 0x02},
    {"1.3.6.1.2.1.11.18.0", "SNMP In Get Responses", 0x41, 0x02},
    {"1.3.6.1.2.1.11.19.0", "SNMP In Traps", 0x41, 0x02},
    {"1.3.6.1.2.1.11.20.0", "SNMP Out Too Bigs", 0x41, 0x02},
    {"1.3.6.1.2.1.11.21.0", "SNMP Out No Such Names", 0x41, 0x02},
    {"1.3.6.1.2.1.11.22.0", "SNMP Out Bad Values", 0x41, 0x02},
    {"1.3.6.1.2.1.11.24.0", "SNMP Out Generated Errors", 0x41, 0x02},
    {"1.3.6.1.2.1.11.25.0", "SNMP Out Get Requests", 0x41, 0x02},
    {"1.3.6.1.2.1.11.26.0", "SNMP Out Get Nexts", 0x41, 0x02},
    {"1.3.6.1.2.1.11.27.0", "SNMP Out Set Requests", 0x41, 0x02},
    {"1.3.6.1.2.1.11.28.0", "SNMP Out Get Responses", 0x41, 0x02},
    {"1.3.6.1.2.1.11.29.0", "SNMP Out Traps", 0x41, 0x02},
    {"1.3.6.1.2.1.11.31.0", "SNMP Silent Drops", 0x41, 0x02},
    {},
};

// Row i of the counter list, counters_[i] and values[i] in UpdateCounters are paired by position,
// so this order must match the order of the values read back from ListView1.
const std::array<const char*, kSnmpCounterCount> kSnmpCounterNames = {
    "In Packets", "Out Packets", "In Bad Versions", "In Bad Community Names",
    "In Bad Community Uses", "In ASN Parse Errors", "In Too Bigs", "In No Such Names",
    "In Bad Values", "In Read Onlys", "In Generated Errors", "In Total Request Variables",
    "In Total Set Variables", "In Get Requests", "In Get Nexts", "In Set Requests",
    "In Get Responses", "In Traps", "Out Too Bigs", "Out No Such Names", "Out Bad Values",
    "Out Generated Errors", "Out Get Requests", "Out Get Nexts", "Out Set Requests",
    "Out Get Responses", "Out Traps", "Silent Drops",
};

// clang-format on

QString clockText() {
    // The current local time with a space on each side, for example " 14:05:09 ", which is the
    // same width as the sample that sizes the PeakAt column.
    return QTime::currentTime().toString(QStringLiteral(" hh:mm:ss "));
}

// A counter's text as an unsigned 32-bit number; false for anything else ("(NULL)", a word).
bool parseCounter(const std::string& text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    // from_chars takes plain decimal digits only: "1250" passes; "12a" stops early, so at != end;
    // a value above 4294967295 gives result_out_of_range; both are refused.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

}  // namespace

TSNMP_Counters::TSNMP_Counters(const DedicatedWindowContext& context) : TDedicatedForm(context) {
    setObjectName(QStringLiteral("TSNMP_Counters"));
    LV_SNMPCounterData = new QTreeWidget(this);
    LV_SNMPCounterData->setObjectName(QStringLiteral("LV_SNMPCounterData"));
    LV_SNMPCounterData->setRootIsDecorated(false);
    LV_SNMPCounterData->setUniformRowHeights(true);
    LV_SNMPCounterData->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV_SNMPCounterData->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Delta"),
         QStringLiteral("Rate"), QStringLiteral("Peak"), QStringLiteral("Peak Occurred at")});
    for (const char* name : kSnmpCounterNames) {
        auto* row = new QTreeWidgetItem(LV_SNMPCounterData, {QString::fromLatin1(name)});
        // Value through Peak are handled as one run of consecutive column numbers, here and in
        // prepareRows and the sizing loop below.
        for (int c = Value; c <= Peak; ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    ShowGridLines(LV_SNMPCounterData);
    // Room for the widest values from the start: the columns never widen while counting.
    for (int c = Value; c <= Peak; ++c)
        SetColumnSample(LV_SNMPCounterData, c, QStringLiteral("4294967295"));
    SetColumnSample(LV_SNMPCounterData, PeakAt, QStringLiteral(" 23:59:59 "));
    new ListViewTools(LV_SNMPCounterData);

    // Hidden, because it only receives the binding's raw results (AttachListView in FormCreate),
    // which readValues reads from its first row.
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->hide();

    // The list at the left, the graph of its selected rows at the right.
    auto* content = new QHBoxLayout;
    content->setContentsMargins(0, 0, 0, Scaled(4));
    content->addWidget(LV_SNMPCounterData);
    Graph = new TCounterGraph(LV_SNMPCounterData, this);
    content->addWidget(Graph, 1);

    auto* column = new TButtonColumn(this);
    column->AddLabel(QStringLiteral("System Time"));
    ST_Time = column->AddLabel(clockText(), "ST_Time");
    ST_Time->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ST_Time->setAlignment(Qt::AlignCenter);
    column->AddGap();
    column->AddLabel(QStringLiteral("Poll  Interval"));
    // Matches the 1 to 10 bounds that CB_IntervalChange enforces.
    column->AddLabel(QStringLiteral("(1-10)sec"));
    CB_Interval = new QComboBox;
    CB_Interval->setObjectName(QStringLiteral("CB_Interval"));
    CB_Interval->setEditable(true);
    // A typed value is never added to the list of items, so the list keeps only 1, 5 and 10.
    CB_Interval->setInsertPolicy(QComboBox::NoInsert);
    CB_Interval->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10")});
    column->AddControl(CB_Interval);
    column->AddGap();
    BT_Start = column->AddButton("Start", "BT_Start");
    BT_Stop = column->AddButton("Pause", "BT_Stop");
    CloseButton = column->AddButton("Close", "CloseButton");
    StatusBar1 = MakeStatusBar(this, "StatusBar1");
    FrameDedicatedWindow(this, content, column, StatusBar1, kInterfacesFrame);
    resize(Scaled(740 + 560), Scaled(540));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 1000 ms matches the first item, "1", which FormCreate selects.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TSNMP_Counters::Timer1Timer);
    connect(BT_Start, &QPushButton::clicked, this, &TSNMP_Counters::BT_StartClick);
    connect(BT_Stop, &QPushButton::clicked, this, &TSNMP_Counters::BT_StopClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Checked once the typing is done (Enter, leaving the box) or an item is chosen, not at
    // every keystroke: "10" would otherwise pass through "1".
    connect(CB_Interval, &QComboBox::textActivated, this, &TSNMP_Counters::CB_IntervalChange);
    // Both signals can fire for one change; the text == interval_ check makes the second call do
    // nothing.
    connect(CB_Interval->lineEdit(), &QLineEdit::editingFinished, this,
            &TSNMP_Counters::CB_IntervalChange);

    // The timer is only created here; FirstShown starts it.
    FormCreate();
}

void TSNMP_Counters::FormCreate() {
    // Keeps the box, interval_ and the timer's 1000 ms in step from the start.
    CB_Interval->setCurrentIndex(0);
    interval_ = CB_Interval->currentText();
    running_ = true;
    // Guarded returns false when the setup lambda fails, after passing the error text to the
    // status bar; Binding is then cleared so FirstShown and the timer never read through it.
    const bool created = Guarded(
        [this] {
            Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
            // Get is synchronous, so FirstShown and readAndUpdate can read ListView1 right after
            // it returns.
            Binding->Async = false;
            Binding->Request.VarList = NmSNMPVarList(dtSnmpCounters, vlInstances, 0);
            Binding->AttachListView(ListView1, true);
            Binding->SetStatusTarget(StatusBar1);
        },
        [this](const std::string& text) { StatusBar1->showMessage(QString::fromStdString(text)); });
    // Runs whether or not the binding was made, so the rows always show zeros and the current
    // time.
    prepareRows();
    if (!created)
        Binding = nullptr;
}

void TSNMP_Counters::FirstShown() {
    if (Binding)
        Guarded(
            [this] {
                Binding->Get();
                // The first read only sets the base values; Get's result is not checked, and an
                // empty read leaves the rows at zero.
                Restart(readValues());
            },
            Binding->StatusLine());
    // Started even without a binding, so the clock label still ticks.
    Timer1->start();
}

// Starts counting over from the reading given, with a gap in the graph.
void TSNMP_Counters::Restart(const std::vector<std::string>& first) {
    Graph->Break();
    prepareRows();
    deltaFlag_ = false;
    // Against counters of 0 this reading only fills Value; no Peak is set, since previous is 0.
    UpdateCounters(first);
    // UpdateCounters sets the flag again, so it is cleared once more: the first timer reading also
    // shows only Value, and Delta and Rate appear from the one after it.
    deltaFlag_ = false;
}

void TSNMP_Counters::prepareRows() {
    const QString now = clockText();
    for (int i = 0; i < kSnmpCounterCount; ++i) {
        QTreeWidgetItem* row = LV_SNMPCounterData->topLevelItem(i);
        for (int c = Value; c <= Peak; ++c)
            row->setText(c, QStringLiteral("0"));
        row->setText(PeakAt, now);
    }
    // The row texts and the counter state are reset together, so the next reading is compared
    // against 0.
    counters_.fill(Counter{});
}

// One string per column of ListView1's first row; empty when the read produced no row, which
// UpdateCounters ignores.
std::vector<std::string> TSNMP_Counters::readValues() const {
    std::vector<std::string> values;
    const QTreeWidgetItem* row = ListView1->topLevelItem(0);
    if (!row)
        return values;
    for (int c = 0; c < ListView1->columnCount(); ++c)
        values.push_back(row->text(c).toStdString());
    return values;
}

int TSNMP_Counters::intervalSeconds() const {
    // At least 1, so the Rate division never divides by zero; 5000 ms gives 5, and 500 ms would
    // give 1.
    return std::max(1, Timer1->interval() / 1000);
}

void TSNMP_Counters::UpdateCounters(const std::vector<std::string>& values) {
    // Extra values are ignored; with fewer, the remaining rows keep their last texts.
    const std::size_t count = std::min<std::size_t>(values.size(), counters_.size());
    if (count == 0)
        return;  // the read brought nothing; its failure is in the status bar
    for (std::size_t i = 0; i < count; ++i) {
        Counter& k = counters_[i];
        std::uint32_t reading = 0;
        // previous and current stay as they were, so the next good reading is compared with the
        // last good one.
        if (!parseCounter(values[i], reading))
            continue;  // no number this time: the row waits for the next reading
        k.previous = k.current;
        k.current = reading;
        // No change, a wrap past 2^32 - 1 or a restarted agent: the row stays as it is, and
        // the new reading is the base of the next difference.
        if (k.current <= k.previous)
            continue;
        // Always at least 1 here, because current > previous; for example 1000 then 1250 gives
        // 250.
        const std::uint32_t delta = k.current - k.previous;
        k.lastDelta = delta;
        QTreeWidgetItem* row = LV_SNMPCounterData->topLevelItem(static_cast<int>(i));
        // The first reading is taken against 0 and is no change at all.
        if (delta > k.peakDelta && k.previous != 0) {
            k.peakDelta = delta;
            row->setText(Peak, QString::number(delta));
            row->setText(PeakAt, clockText());
        }
        row->setText(Value, QString::number(k.current));
        if (deltaFlag_) {
            row->setText(Delta, QString::number(delta));
            row->setText(Rate,
                         QString::number(delta / static_cast<std::uint32_t>(intervalSeconds())));
        }
    }
    // Set after any non-empty read, even if every row was skipped.
    deltaFlag_ = true;
    // The graph gets every raw string, including ones the rows above skipped.
    Graph->Add(values);
}

void TSNMP_Counters::readAndUpdate() {
    Guarded(
        [this] {
            // Set before each read; the read is then checked, and the rows change only when Get
            // reports success.
            Binding->Request.Active = true;
            if (Binding->Get())
                UpdateCounters(readValues());
        },
        Binding->StatusLine());
}

void TSNMP_Counters::Timer1Timer() {
    // The clock is updated on every tick, even while paused or without a binding.
    ST_Time->setText(clockText());
    // A tick that comes while a read is still under way (the read lets window events run)
    // leaves the reading to it.
    if (!running_ || !Binding || Binding->Busy)
        return;
    readAndUpdate();
}

// The counters are not reset, so the next difference is taken against the last reading before the
// pause.
void TSNMP_Counters::BT_StartClick() {
    running_ = true;
}

void TSNMP_Counters::BT_StopClick() {
    running_ = false;
    // Leaves a gap in the graph for the paused time.
    Graph->Break();
}

void TSNMP_Counters::CB_IntervalChange() {
    const QString text = CB_Interval->currentText().trimmed();
    // checkingInterval_ stops a nested call; setEditText and the modal message box, which takes
    // focus from the box, can raise editingFinished again while this call is still running.
    if (checkingInterval_ || text == interval_)
        return;
    checkingInterval_ = true;
    bool whole = false;
    // "2.5" and "abc" fail toInt; " 7 " was trimmed above and passes as 7; "15" parses but is
    // refused by the range check, and the box falls back to the last accepted text.
    const int seconds = text.toInt(&whole);
    // 0 and below are refused too: the rate divides by the interval.
    if (whole && seconds >= 1 && seconds <= 10) {
        interval_ = text;
        // The new interval also changes the divisor that intervalSeconds gives to the Rate column.
        Timer1->setInterval(seconds * 1000);
    } else {
        CB_Interval->setEditText(interval_);
        ShowMessage(MessageKind::Warning, QStringLiteral("Choose Valid Interval"), this);
    }
    checkingInterval_ = false;
}

void TSNMP_Counters::done(int result) {
    // Stops the ticks first, so no read starts while the window is closing.
    Timer1->stop();
    TDedicatedForm::done(result);
}

std::vector<ExportSource> TSNMP_Counters::ExportSources() const {
    // A single source: the counter list, with its Name and Value columns.
    return {{QString(), LV_SNMPCounterData, {Name, Value}, {}}};
}
