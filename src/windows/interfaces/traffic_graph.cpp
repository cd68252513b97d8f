/*
 * Polls one interface's traffic counters and shows their rates both as chart lines and as rows of
 * a samples list; the Traffic Graph entry that AddTrafficGraphEntry adds to a list's tools opens
 * it for the selected interface. The constructor makes a binding and probes the 64-bit octet
 * counters first, then the 32-bit ones, each with sysUpTime appended. The first table whose two
 * octet values parse fixes the counter widths and creates rates_. Each timer tick's Get then
 * reaches takeReading through AfterGet; takeReading builds a CounterReading, passes it to rates_
 * and feeds the resulting steps to the chart and addSample. Start and Pause set and clear
 * running_, which gates the ticks.
 */
#include "traffic_graph.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "binding_scopes.h"
#include "button_column.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "list_view_fit.h"
#include "menu_catalogue.h"
#include "message_box.h"
#include "rate_chart.h"
#include "value_conversion.h"
#include "windows_log.h"

namespace {

// What a poll reads, at the interface's instance: the two octet counters, errors and discards
// in and out, and the speed; then the agent's sysUpTime, whose change times the rates.
const SNMPVarDescriptor dtTraffic64[] = {
    {"1.3.6.1.2.1.31.1.1.1.6", "In Octets", synCounter64, vfRead},
    {"1.3.6.1.2.1.31.1.1.1.10", "Out Octets", synCounter64, vfRead},
    {"1.3.6.1.2.1.2.2.1.14", "In Errors", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.20", "Out Errors", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.13", "In Discards", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.19", "Out Discards", synCounter32, vfRead},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", synGauge32, vfRead},  // Mbit/s
    {},
};
// Keeps the same item order as dtTraffic64, so the item constants below fit both tables. Only the
// octet counters and the speed differ, and the speed here is in bit/s.
const SNMPVarDescriptor dtTraffic32[] = {
    {"1.3.6.1.2.1.2.2.1.10", "In Octets", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.16", "Out Octets", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.14", "In Errors", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.20", "Out Errors", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.13", "In Discards", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.19", "Out Discards", synCounter32, vfRead},
    {"1.3.6.1.2.1.2.2.1.5", "Speed", synGauge32, vfRead},  // bit/s
    {},
};
// probe appends this after the interface items, so it lands at kUpTimeItem, position 7, in either
// list.
const SNMPVarDescriptor dtAgentUpTime[] = {
    {"1.3.6.1.2.1.1.3.0", "System Uptime", synTimeTicks, vfRead},
    {},
};
// Positions in the read list: 0 to 5 are the counters in descriptor order, 6 is the speed and 7 is
// the agent's uptime.
constexpr int kCounterItems = 6;
constexpr int kSpeedItem = 6;
constexpr int kUpTimeItem = 7;
// How far past the hour the oldest sample line may be before the old ones go.
constexpr qint64 kTrimMs = 60 * 1000;
// ifSpeed stands at its maximum for interfaces faster than it can tell.
constexpr double kSpeedBeyond32 = 4294967295.0;

// Accepts only a whole unsigned decimal with nothing before or after it. For example, "123" gives
// 123, while "12 ", "-1" and "abc" give nullopt. A value above 2^64 - 1 fails with an out-of-range
// error, which also gives nullopt.
std::optional<std::uint64_t> number(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// Local time to the second, in the layout that the Time column's sample width is sized for.
QString clockText(qint64 atMs) {
    return QDateTime::fromMSecsSinceEpoch(atMs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A line of the samples list that keeps its numbers and writes its cells when they are asked
// for: an hour of lines costs their numbers, not ten texts each.
class SampleRow : public QTreeWidgetItem {
  public:
    // Explains why a row's rates are missing or odd. A row keeps at most one note; as addSample
    // sets them, Restarted overrides all others and Wrapped overrides FellBack.
    enum Note : std::uint8_t { None, Wrapped, FellBack, Restarted };

    explicit SampleRow(qint64 atMs) : at(atMs) { rates.fill(kNoRate); }

    // Number columns are right-aligned, while Time and Note keep the default. Display and edit
    // text come from cell, so the item stores no text of its own; any other role goes to the base
    // item.
    QVariant data(int column, int role) const override {
        if (role == Qt::TextAlignmentRole && column != TTrafficGraph::Time &&
            column != TTrafficGraph::Note)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QTreeWidgetItem::data(column, role);
        return cell(column);
    }

    // The default branch indexes rates by the distance from InBits. The rate columns must
    // therefore stay consecutive and in the counters' order.
    QString cell(int column) const {
        switch (column) {
            case TTrafficGraph::Time:
                return clockText(at);
            case TTrafficGraph::Note:
                return note == Wrapped     ? QStringLiteral("counter wrapped")
                       : note == FellBack  ? QStringLiteral("counter fell back")
                       : note == Restarted ? QStringLiteral("switch restarted")
                                           : QString();
            case TTrafficGraph::InOctets:
            case TTrafficGraph::OutOctets: {
                const auto& value =
                    octets[static_cast<std::size_t>(column - TTrafficGraph::InOctets)];
                // An octet cell is blank when that poll's value did not parse.
                return value ? QString::number(*value) : QString();
            }
            default: {
                const double rate = rates[static_cast<std::size_t>(column - TTrafficGraph::InBits)];
                // kNoRate marks a counter whose step in addSample was not RateStep::Rate, and it
                // shows as a blank cell.
                if (std::isnan(rate))
                    return {};
                // Bits a second whole, errors and discards to the hundredth.
                return column <= TTrafficGraph::OutBits ? QString::number(std::llround(rate))
                                                        : QString::number(rate, 'f', 2);
            }
        }
    }

    static constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();
    qint64 at;
    std::array<double, kCounterItems> rates;  // bits a second in and out, then errors, discards
    std::array<std::optional<std::uint64_t>, 2> octets;
    Note note = None;
};

// Finds the interface table in the menu catalogue by window name. Its title is the prefix stripped
// from the owner's caption, and the entry itself is reused for the graph window's context. If no
// entry names TIF_Table the result is null, and the action then does nothing.
const MenuEntry* interfaceTableEntry() {
    for (const MenuEntry& e : menuCatalogue())
        if (e.Window && std::strcmp(e.Window, "TIF_Table") == 0)
            return &e;
    return nullptr;
}

}  // namespace

TTrafficGraph::TTrafficGraph(const DedicatedWindowContext& context, const QString& ifIndex)
    : TDedicatedForm(context), ifIndex_(ifIndex) {
    setObjectName(QStringLiteral("TTrafficGraph"));
    // Clock supplies each reading's time, here in wall-clock milliseconds since the epoch.
    Clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    buildChart();
    buildSamples();

    auto* content = new QVBoxLayout;
    content->setSpacing(Scaled(4));
    content->setContentsMargins(0, 0, 0, Scaled(4));
    content->addWidget(view_, 3);
    content->addWidget(LV_Samples, 2);
    TButtonColumn* column = buildColumn(ifIndex);
    StatusBar1 = MakeStatusBar(this, "StatusBar1");
    FrameDedicatedWindow(this, content, column, StatusBar1, kInterfacesFrame);
    resize(Scaled(1100), Scaled(640));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // interval_ holds the seconds as text. For example, "5" gives an interval of 5000 ms.
    Timer1->setInterval(interval_.toInt() * 1000);
    connectControls();

    Guarded(
        [this] {
            Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
            Binding->SetStatusTarget(StatusBar1);
            Binding->AfterGet = [this] { takeReading(); };
            // The probe runs guarded, so a failed first read lands on the status bar. Timer1 still
            // starts afterwards, but Poll does nothing until a probe has created rates_.
            probe();
        },
        [this](const std::string& text) {
            if (Binding)
                Binding->ShowStatus(text);
            else
                StatusBar1->showMessage(QString::fromStdString(text));
        });
    Timer1->start();
}

void TTrafficGraph::buildChart() {
    Chart = new TRateChart(this);
    Chart->SetUnits(QStringLiteral("bit/s"), QStringLiteral("errors and discards/s"));
    Chart->AddLine(QStringLiteral("In"), QColor(31, 119, 180));
    Chart->AddLine(QStringLiteral("Out"), QColor(44, 160, 44));
    Chart->AddLine(QStringLiteral("In Errors"), QColor(214, 39, 40), true);
    Chart->AddLine(QStringLiteral("Out Errors"), QColor(255, 127, 14), true);
    Chart->AddLine(QStringLiteral("In Discards"), QColor(148, 103, 189), true, Qt::DashLine);
    Chart->AddLine(QStringLiteral("Out Discards"), QColor(140, 86, 75), true, Qt::DashLine);
    for (int line = 0; line < Chart->LineCount(); ++line)
        Chart->ShowLine(line, true);
    ST_NoCounters = new QLabel(this);
    ST_NoCounters->setObjectName(QStringLiteral("ST_NoCounters"));
    ST_NoCounters->setAlignment(Qt::AlignCenter);
    ST_NoCounters->setWordWrap(true);
    // Shows either the chart or the no-counters text, one at a time. probe switches to the text
    // when the switch answers but has neither counter.
    view_ = new QStackedWidget(this);
    view_->addWidget(Chart);
    view_->addWidget(ST_NoCounters);
}

void TTrafficGraph::buildSamples() {
    LV_Samples = new QTreeWidget(this);
    LV_Samples->setObjectName(QStringLiteral("LV_Samples"));
    LV_Samples->setRootIsDecorated(false);
    LV_Samples->setUniformRowHeights(true);
    LV_Samples->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV_Samples->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("In bit/s"),
                                 QStringLiteral("Out bit/s"), QStringLiteral("In Errors/s"),
                                 QStringLiteral("Out Errors/s"), QStringLiteral("In Discards/s"),
                                 QStringLiteral("Out Discards/s"), QStringLiteral("Note"),
                                 QStringLiteral("In Octets"), QStringLiteral("Out Octets")});
    ShowGridLines(LV_Samples);
    // Room for the widest values from the start: the columns never widen while polling.
    SetColumnSample(LV_Samples, Time, QStringLiteral("2000-12-31 23:59:59"));
    for (int c = InBits; c <= OutBits; ++c)
        SetColumnSample(LV_Samples, c, QStringLiteral("100000000000"));
    for (int c = InErrors; c <= OutDiscards; ++c)
        SetColumnSample(LV_Samples, c, QStringLiteral("1000000.00"));
    // This is the largest 64-bit value, so no octet counter can outgrow its column.
    for (int c = InOctets; c <= OutOctets; ++c)
        SetColumnSample(LV_Samples, c, QStringLiteral("18446744073709551615"));
    SetColumnSample(LV_Samples, Note, QStringLiteral("counter fell back"));
    new ListViewTools(LV_Samples);
}

TButtonColumn* TTrafficGraph::buildColumn(const QString& ifIndex) {
    auto* column = new TButtonColumn(this, "StaticText1");
    StaticText1 = column->CountBox;
    auto sunken = [column](const char* caption, const char* name) {
        column->AddLabel(QString::fromLatin1(caption));
        QLabel* label = column->AddLabel(QString(), name);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    column->AddGap();
    ST_Interface = sunken("Interface", "ST_Interface");
    ST_Interface->setText(ifIndex);
    ST_Speed = sunken("Speed", "ST_Speed");
    ST_Counters = sunken("Counters", "ST_Counters");
    column->AddGap();
    column->AddLabel(QStringLiteral("Poll Interval"));
    column->AddLabel(QStringLiteral("(1-60)sec"));
    CB_Interval = new QComboBox;
    CB_Interval->setObjectName(QStringLiteral("CB_Interval"));
    // The combo is editable so any whole number of seconds can be typed. NoInsert keeps typed
    // values out of the item list, and CB_IntervalChange checks them.
    CB_Interval->setEditable(true);
    CB_Interval->setInsertPolicy(QComboBox::NoInsert);
    CB_Interval->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                           QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("60")});
    CB_Interval->setCurrentText(interval_);
    column->AddControl(CB_Interval);
    CK_Speed = new QCheckBox(QStringLiteral("Speed line"));
    CK_Speed->setObjectName(QStringLiteral("CK_Speed"));
    CK_Speed->setChecked(true);
    column->AddControl(CK_Speed);
    column->AddGap();
    BT_Start = column->AddButton(QStringLiteral("Start"), "BT_Start");
    BT_Stop = column->AddButton(QStringLiteral("Pause"), "BT_Stop");
    CloseButton = column->AddButton(QStringLiteral("Close"), "CloseButton");
    return column;
}

void TTrafficGraph::connectControls() {
    connect(Timer1, &QTimer::timeout, this, &TTrafficGraph::Poll);
    connect(BT_Start, &QPushButton::clicked, this, &TTrafficGraph::BT_StartClick);
    connect(BT_Stop, &QPushButton::clicked, this, &TTrafficGraph::BT_StopClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Both picking an item and finishing an edit run the check. Repeats with unchanged text return
    // early because the text still equals interval_.
    connect(CB_Interval, &QComboBox::textActivated, this, &TTrafficGraph::CB_IntervalChange);
    connect(CB_Interval->lineEdit(), &QLineEdit::editingFinished, this,
            &TTrafficGraph::CB_IntervalChange);
    connect(CK_Speed, &QCheckBox::toggled, this,
            [this](bool shown) { Chart->SetReference(QStringLiteral("Speed"), speed_, shown); });
    QAbstractItemModel* model = LV_Samples->model();
    // The count box is updated only on insert and remove, the two ways addSample changes the list.
    auto count = [this] { StaticText1->setText(QString::number(LV_Samples->topLevelItemCount())); };
    connect(model, &QAbstractItemModel::rowsInserted, this, count);
    connect(model, &QAbstractItemModel::rowsRemoved, this, count);
}

TTrafficGraph::~TTrafficGraph() = default;

// The binding runs synchronously for the length of the probe, so each Get's values are in the list
// when it returns. answered records that some Get succeeded, which tells a switch without counters
// apart from one that never answered. The latter leaves counters_ as it was, so Start can probe
// again.
void TTrafficGraph::probe() {
    // 64-bit counters travel in SNMPv2c and later only: an SNMPv1 program asks for them with
    // SNMPv2c, as the IF-MIB extension table's window does.
    const std::uint8_t version = Binding->Request.Security.Version;
    const AsyncModeScope synchronous(*Binding, false);
    bool answered = false;
    for (const SNMPVarDescriptor* table : {dtTraffic64, dtTraffic32}) {
        const bool wide = table == dtTraffic64;
        // For example, version 0 becomes 1 for the 64-bit table only. On success, the loop returns
        // with the version it used, so later polls of that table keep asking with it.
        Binding->Request.Security.Version = wide && version == 0 ? 1 : version;
        NmSNMPVarList list(table, vlInstances, 0);
        // The instance suffix is added before the uptime item is appended, so sysUpTime keeps its
        // own .0 instance.
        list.AppendInstance(ifIndex_.toStdString());
        list.Append(dtAgentUpTime);
        Binding->Request.VarList = list;
        Binding->Request.Active = true;
        if (!Binding->Get())
            continue;  // no answer, or an error status: the other counters may still do
        answered = true;
        // Get leaves the answered values in Request.VarList, which Poll reads again later
        // unchanged.
        const NmSNMPVarList& read = Binding->Request.VarList;
        if (!number(read.Item(0).Value) || !number(read.Item(1).Value))
            continue;
        counters_ = wide ? Counters::Bits64 : Counters::Bits32;
        const CounterWidth width = wide ? CounterWidth::Bits64 : CounterWidth::Bits32;
        // The six counters in descriptor order: the two octet counters take the table's width, and
        // errors and discards are always 32-bit.
        rates_ = std::make_unique<CounterRates>(
            std::vector<CounterWidth>{width, width, CounterWidth::Bits32, CounterWidth::Bits32,
                                      CounterWidth::Bits32, CounterWidth::Bits32});
        ST_Counters->setText(wide ? QStringLiteral("64-bit") : QStringLiteral("32-bit"));
        // If AfterGet ran during this Get, it returned early because rates_ was still null.
        // Calling takeReading here makes the probe's values the first reading.
        takeReading();
        return;
    }
    Binding->Request.Security.Version = version;
    if (answered) {
        // The switch answered but has neither counter for the interface.
        counters_ = Counters::None;
        const QString text =
            QStringLiteral("The switch reports no traffic counters for interface %1.")
                .arg(ifIndex_);
        ST_Counters->setText(QStringLiteral("none"));
        ST_NoCounters->setText(text);
        view_->setCurrentWidget(ST_NoCounters);
        StatusBar1->showMessage(text);
        BT_Start->setEnabled(false);
        BT_Stop->setEnabled(false);
    }
}

void TTrafficGraph::takeReading() {
    if (!rates_)
        return;  // still finding out which counters there are
    const NmSNMPVarList& list = Binding->Request.VarList;
    CounterReading reading;
    reading.atMs = Clock();
    for (int i = 0; i < kCounterItems; ++i)
        reading.values.push_back(number(list.Item(i).Value));
    // An uptime that cannot be converted is logged and leaves reading.upTime as it was.
    Guarded([&] { reading.upTime = TextToTimeTicks(list.Item(kUpTimeItem).Value); },
            ToDebugLog(lcWindows(), "up time"));

    // For example, the 64-bit table's speed of 1000 becomes 1e9 bit/s. The 32-bit table's speed of
    // 4294967295 becomes 0, which shows as unknown.
    if (const auto speed = number(list.Item(kSpeedItem).Value)) {
        double bits = static_cast<double>(*speed);
        if (counters_ == Counters::Bits64)
            bits *= 1e6;
        else if (bits >= kSpeedBeyond32)
            bits = 0;  // faster than ifSpeed tells
        // The label and the chart's reference line are redrawn only when the speed changes.
        if (bits != speed_) {
            speed_ = bits;
            ST_Speed->setText(bits > 0 ? SiText(bits) + QStringLiteral("bit/s")
                                       : QStringLiteral("unknown"));
            Chart->SetReference(QStringLiteral("Speed"), speed_, CK_Speed->isChecked());
        }
    }

    // There is one step per counter, in the same order as reading.values.
    const std::vector<RateStep> steps = rates_->Add(reading);
    for (int line = 0; line < kCounterItems; ++line) {
        const RateStep& s = steps[static_cast<std::size_t>(line)];
        // Octets become bits.
        const double factor = line <= OutLine ? 8 : 1;
        if (s.kind == RateStep::Gap)
            Chart->Break(line);
        else if (s.kind == RateStep::Rate)
            Chart->Append(line, reading.atMs, s.perSecond * factor);
    }
    Chart->Advance(reading.atMs);
    addSample(reading, steps);
}

void TTrafficGraph::addSample(const CounterReading& reading, const std::vector<RateStep>& steps) {
    QScrollBar* bar = LV_Samples->verticalScrollBar();
    // The scroll position is checked before the row is added. The list then follows new rows only
    // if the user was already at the bottom.
    const bool atEnd = bar->value() == bar->maximum();
    auto* row = new SampleRow(reading.atMs);
    for (int i = 0; i < kCounterItems; ++i) {
        const RateStep& s = steps[static_cast<std::size_t>(i)];
        if (s.kind == RateStep::Rate)
            row->rates[static_cast<std::size_t>(i)] = i <= OutLine ? s.perSecond * 8 : s.perSecond;
        // Wrapped wins over FellBack in either counter order, because FellBack is set only while
        // the note is still None.
        if (i <= OutLine && s.wrapped)
            row->note = SampleRow::Wrapped;
        else if (i <= OutLine && s.kind == RateStep::Gap && row->note == SampleRow::None)
            row->note = SampleRow::FellBack;
    }
    if (rates_->Restarted())
        row->note = SampleRow::Restarted;
    // Values 0 and 1 are the raw octet counts, kept even when no rate could be derived from them.
    for (std::size_t i = 0; i < row->octets.size(); ++i)
        row->octets[i] = reading.values[i];
    // The last hour, as the graph; the lines that go out of it go a minute's worth at a time,
    // as a removed line makes the list measure its columns again.
    const qint64 oldest = reading.atMs - TRateChart::kKeepMs;
    const auto first = [this] {
        // The cast relies on every row of LV_Samples being a SampleRow.
        return static_cast<const SampleRow*>(LV_Samples->topLevelItem(0))->at;
    };
    // Trimming starts only once the first row is more than kTrimMs older than the kept span. Every
    // row older than that span is then removed in one pass, which is roughly a minute of rows.
    if (LV_Samples->topLevelItemCount() > 0 && first() < oldest - kTrimMs)
        while (LV_Samples->topLevelItemCount() > 0 && first() < oldest)
            delete LV_Samples->takeTopLevelItem(0);
    LV_Samples->addTopLevelItem(row);
    if (atEnd)
        LV_Samples->scrollToBottom();
}

// Skips the tick while paused, before a probe has succeeded, or while the last read is still
// running. A finished read comes back through AfterGet to takeReading.
void TTrafficGraph::Poll() {
    if (!running_ || !rates_ || !Binding || Binding->Busy)
        return;
    Guarded(
        [this] {
            Binding->Request.Active = true;
            Binding->Get();
        },
        Binding->StatusLine());
}

// Start sets running_ before any probe. Once the counters are found, the next tick polls.
void TTrafficGraph::BT_StartClick() {
    running_ = true;
    // The switch did not answer at opening: ask again which counters it has.
    if (!rates_ && Binding && !Binding->Busy && counters_ == Counters::Unknown)
        Guarded([this] { probe(); }, Binding->StatusLine());
}

// Timer1 keeps ticking while paused, and Poll returns on running_. Break is called on rates_ when
// the pause begins.
void TTrafficGraph::BT_StopClick() {
    if (!running_)
        return;
    running_ = false;
    if (rates_)
        rates_->Break();
}

// checkingInterval_ makes a nested call, raised while the warning is open or by setEditText,
// return at once. For example, "90" or "2.5" restores the last good text and warns, while "30"
// sets a 30000 ms interval.
void TTrafficGraph::CB_IntervalChange() {
    const QString text = CB_Interval->currentText().trimmed();
    if (checkingInterval_ || text == interval_)
        return;
    checkingInterval_ = true;
    bool whole = false;
    const int seconds = text.toInt(&whole);
    if (whole && seconds >= 1 && seconds <= 60) {
        interval_ = text;
        Timer1->setInterval(seconds * 1000);
    } else {
        CB_Interval->setEditText(interval_);
        ShowMessage(MessageKind::Warning, QStringLiteral("Choose Valid Interval"), this);
    }
    checkingInterval_ = false;
}

void TTrafficGraph::done(int result) {
    // Timer1 is stopped before the base close, so Poll is not reached again through it.
    Timer1->stop();
    TDedicatedForm::done(result);
}

// Adds a Traffic Graph action to the list's tools, enabled only when exactly one row is selected.
// The action opens a modal graph window for that row's interface.
void AddTrafficGraphEntry(TDedicatedForm* owner, ListViewTools& tools, QTreeWidget* list,
                          int indexColumn, int nameColumn) {
    tools.AddAction(
        QStringLiteral("Traffic Graph..."), "TrafficGraphAction",
        [owner, list, indexColumn, nameColumn] {
            const QList<QTreeWidgetItem*> rows = list->selectedItems();
            const MenuEntry* entry = interfaceTableEntry();
            if (rows.size() != 1 || !entry)
                return;
            const QString index = rows.front()->text(indexColumn).trimmed();
            bool whole = false;
            // The index must be a whole number above 0. For example, "0" and "eth1" both warn and
            // open nothing.
            if (index.toUInt(&whole) == 0 || !whole) {
                ShowMessage(MessageKind::Warning,
                            QStringLiteral("The interface has no index: \"%1\".").arg(index),
                            owner);
                return;
            }
            // If the name column is blank, the title falls back to "Interface" plus the index.
            QString name = rows.front()->text(nameColumn).trimmed();
            if (name.isEmpty())
                name = QStringLiteral("Interface ") + index;
            // The caption the opener gave the interface table ends in the agent's address.
            const QString prefix = QString::fromUtf8(entry->Title);
            // A caption that starts with the entry's title keeps only what follows, the agent's
            // address. Any other caption is used whole.
            QString address = owner->windowTitle();
            if (address.startsWith(prefix))
                address = address.mid(prefix.size());
            const DedicatedWindowContext context{
                *entry, QStringLiteral("Traffic Graph %1: %2").arg(name, address), owner,
                owner->Shared()};
            Guarded(
                [&] {
                    // The window lives on the stack, and exec blocks until it closes. A failure,
                    // including one thrown while it is being built, is shown in an error box owned
                    // by the list's window.
                    TTrafficGraph graph(context, index);
                    graph.exec();
                },
                ToMessageBox(MessageKind::Error, owner));
        },
        [list] { return list->selectedItems().size() == 1; });
}
