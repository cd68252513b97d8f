/*
 * Turns each reading of the counter list into rate points. Add parses the texts, stamps them with
 * Clock and hands them to CounterRates. Each returned step becomes a point or a break of the
 * matching TRateChart line, and then the time axis moves on. readUpTime is called only through
 * CounterRates, when a counter fell back, and reads the agent's uptime with a request it keeps.
 * The list's selection decides which lines are drawn.
 */
#include "counter_graph.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <charconv>

#include "error_boundary.h"
#include "nm_snmp_request.h"
#include "rate_chart.h"
#include "value_conversion.h"
#include "windows_log.h"

namespace {

// The one variable readUpTime asks for: the agent's uptime.
const SNMPVarDescriptor dtUpTime[] = {
    {"1.3.6.1.2.1.1.3.0", "System Uptime", synTimeTicks, vfRead},
    {},
};

// Ten colours that tell apart on white; the lines after them are dashed.
const QColor kColours[] = {{31, 119, 180},  {255, 127, 14}, {44, 160, 44},   {214, 39, 40},
                           {148, 103, 189}, {140, 86, 75},  {227, 119, 194}, {127, 127, 127},
                           {188, 189, 34},  {23, 190, 207}};

// A counter's text as a number is parsed as 32 bits. It gives none when the text is empty, not all
// digits or above 4294967295: "123" gives 123, while "12a" and "-1" give none.
std::optional<std::uint64_t> counterValue(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

}  // namespace

// There is one 32-bit rate per row present now; rows added later get no line and no rate.
TCounterGraph::TCounterGraph(QTreeWidget* list, QWidget* parent)
    : QWidget(parent),
      list_(list),
      rates_(std::vector<CounterWidth>(static_cast<std::size_t>(list->topLevelItemCount()),
                                       CounterWidth::Bits32)) {
    setObjectName(QStringLiteral("CounterGraph"));
    Clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    Chart = new TRateChart(this);
    Chart->SetUnits(QStringLiteral("per second"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        constexpr int kPalette = static_cast<int>(std::size(kColours));
        // Past the ten colours they repeat, dashed: row 12 takes the third colour in a dashed
        // line.
        Chart->AddLine(list->topLevelItem(i)->text(0), kColours[i % kPalette], false,
                       i < kPalette ? Qt::SolidLine : Qt::DashLine);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart);

    // The list keeps the width of its columns, as they follow their values; the graph takes the
    // rest.
    const auto keepColumnsWidth = [list] {
        list->setMinimumWidth(list->header()->length() + 2 * list->frameWidth() +
                              list->verticalScrollBar()->sizeHint().width());
    };
    // This runs once now and again on each column resize, so the minimum width stays the header's
    // length plus both frames and a scroll bar.
    keepColumnsWidth();
    connect(list->header(), &QHeaderView::sectionResized, this, keepColumnsWidth);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(list, &QTreeWidget::itemSelectionChanged, this, &TCounterGraph::showSelected);
    // Lines start hidden, so the selection the list already has is applied here.
    showSelected();
}

TCounterGraph::~TCounterGraph() = default;

void TCounterGraph::showSelected() {
    bool any = false;
    for (int i = 0; i < Chart->LineCount() && i < list_->topLevelItemCount(); ++i) {
        const bool selected = list_->topLevelItem(i)->isSelected();
        Chart->ShowLine(i, selected);
        any = any || selected;
    }
    Chart->chart()->setTitle(
        any ? QString() : QStringLiteral("Select counters in the list to draw their rates"));
}

std::optional<std::uint32_t> TCounterGraph::readUpTime() {
    std::optional<std::uint32_t> upTime;
    // A failed read leaves the question open: the fall is then no restart.
    Guarded(
        [&] {
            // The request is built on first use and kept for later probes.
            if (!upTime_) {
                upTime_ = std::make_unique<NmSNMPRequest>();
                upTime_->VarList = NmSNMPVarList(dtUpTime, vlInstances, 0);
            }
            bool ok = false;
            upTime_->Get(ok, true);
            if (ok)
                upTime = TextToTimeTicks(upTime_->VarList.Item(0).Value);
        },
        ToDebugLog(lcWindows(), "up time read"));
    // None when the read did not succeed.
    return upTime;
}

void TCounterGraph::Add(const std::vector<std::string>& values) {
    if (values.empty())
        return;  // the read brought nothing
    CounterReading reading;
    reading.atMs = Clock();
    for (const std::string& text : values)
        reading.values.push_back(counterValue(text));
    // No sysUpTime is read with the counters here, so a restart is told only by this probe, which
    // rates_ calls only when a counter fell back.
    const std::vector<RateStep> steps = rates_.Add(reading, [this] { return readUpTime(); });
    // Steps beyond the chart's lines are left out. A None step draws nothing; its reading is the
    // base of the next one.
    for (int i = 0; i < static_cast<int>(steps.size()) && i < Chart->LineCount(); ++i) {
        const RateStep& s = steps[static_cast<std::size_t>(i)];
        if (s.kind == RateStep::Gap)
            Chart->Break(i);
        else if (s.kind == RateStep::Rate)
            Chart->Append(i, reading.atMs, s.perSecond);
    }
    // The time axis moves on with every reading, even one that drew no point.
    Chart->Advance(reading.atMs);
}

void TCounterGraph::Break() {
    // The gaps appear at the next Add, whose steps are then all Gap, unless no reading came
    // before.
    rates_.Break();
}
