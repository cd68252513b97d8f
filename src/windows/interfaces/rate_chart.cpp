/*
 * Keeps each line's samples for an hour and mirrors the shown lines into chart series. Append
 * stores a sample and, for a shown line, updates only its newest drawn point. Advance moves the
 * time axis and trims samples and drawn points older than an hour. When the bucket width changes,
 * Advance redraws every shown line. A line becomes one series per piece between NaN gap samples,
 * with only the first piece's legend entry visible. fitAxis rebuilds the value axes from NiceTicks
 * whenever their top or step changes.
 */
#include "rate_chart.h"

#include <QCategoryAxis>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The time axis spans at least this much, also before any sample.
constexpr qint64 kShortestSpanMs = 30 * 1000;

}  // namespace

// Four significant digits over the largest prefix reached: 1234567 gives "1.235 M" and 999 gives
// "999". The sign is kept, since the test uses the absolute value.
QString SiText(double value) {
    struct Prefix {
        double factor;
        const char* suffix;
    };
    static constexpr Prefix prefixes[] = {{1e12, " T"}, {1e9, " G"}, {1e6, " M"}, {1e3, " k"}};
    for (const Prefix& p : prefixes)
        if (std::fabs(value) >= p.factor)
            return QString::number(value / p.factor, 'g', 4) + QLatin1String(p.suffix);
    return QString::number(value, 'g', 4);
}

// Example: max 900 gives raw 225 and power 100. 100 and 200 are below 225 but 250 is not, so the
// step is 250 and the top ceil(3.6)·250 = 1000. Where raw is above five powers the step is ten
// powers: 2800 gives step 1000 and top 3000.
AxisTicks NiceTicks(double max) {
    // Zero, negative values and NaN all land here.
    if (!(max > 0))
        return {1, 0.25};
    // About four steps up to max.
    const double raw = max / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (raw <= m * power) {
            step = m * power;
            break;
        }
    // The small subtraction stops a quotient that floating-point error puts a hair above a whole
    // number from adding a step.
    return {std::ceil(max / step - 1e-9) * step, step};
}

TRateChart::TRateChart(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName(QStringLiteral("RateChart"));
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(2, 2, 2, 2));
    c->legend()->setAlignment(Qt::AlignBottom);

    time_ = new QDateTimeAxis(c);
    time_->setFormat(QStringLiteral("hh:mm:ss"));
    time_->setTickCount(5);
    c->addAxis(time_, Qt::AlignBottom);
    // Both value axes start at 0 to 1 in steps of 0.25. The right one shows only once SetUnits
    // gives it a caption.
    left_ = new QCategoryAxis(c);
    right_ = new QCategoryAxis(c);
    for (QCategoryAxis* axis : {left_, right_}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        c->addAxis(axis, axis == left_ ? Qt::AlignLeft : Qt::AlignRight);
        fitAxis(axis, 0);
    }
    right_->setVisible(false);

    // The reference line uses the left axis and stays hidden until SetReference shows a value
    // above 0.
    reference_ = new QLineSeries(c);
    QPen pen(QColor(110, 110, 110), 1.5, Qt::DashLine);
    reference_->setPen(pen);
    c->addSeries(reference_);
    reference_->attachAxis(time_);
    reference_->attachAxis(left_);
    reference_->setVisible(false);

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    time_->setRange(QDateTime::fromMSecsSinceEpoch(now),
                    QDateTime::fromMSecsSinceEpoch(now + kShortestSpanMs));
}

int TRateChart::AddLine(const QString& name, const QColor& color, bool rightAxis,
                        Qt::PenStyle style) {
    Line line;
    line.name = name;
    line.pen = QPen(color, 2, style);
    line.right = rightAxis;
    lines_.push_back(std::move(line));
    return static_cast<int>(lines_.size()) - 1;
}

// lastBucket is reset so that the first sample of a new piece is appended, not merged into the
// bucket of the piece before.
QLineSeries* TRateChart::newPiece(Line& line) {
    auto* series = new QLineSeries(chart());
    series->setName(line.name);
    series->setPen(line.pen);
    chart()->addSeries(series);
    series->attachAxis(time_);
    series->attachAxis(line.right ? right_ : left_);
    line.pieces.push_back(series);
    line.lastBucket = -1;
    return series;
}

// The samples stay, so showing the line again redraws everything it kept.
void TRateChart::dropPieces(Line& line) {
    for (QLineSeries* series : line.pieces) {
        chart()->removeSeries(series);
        delete series;
    }
    line.pieces.clear();
    line.lastBucket = -1;
}

void TRateChart::markLegend(Line& line) {
    // One legend entry per line: the pieces after its first share it.
    for (std::size_t i = 0; i < line.pieces.size(); ++i)
        for (QLegendMarker* marker : chart()->legend()->markers(line.pieces[i]))
            marker->setVisible(i == 0);
}

// Samples in one bucket collapse to the highest, placed at that sample's own time. With 1 s
// buckets, 5 at 0.2 s, 9 at 0.7 s and 4 at 1.3 s give (0.7 s, 9) and (1.3 s, 4). Existing series
// are refilled, extra ones deleted and missing ones made, so the series follow the pieces.
void TRateChart::drawLine(Line& line) {
    // The points of each piece, then into the pieces there are: a redraw keeps the series.
    QList<QList<QPointF>> pieces{{}};
    const Sample* highest = nullptr;
    qint64 bucket = -1;
    const auto flush = [&] {
        if (highest)
            pieces.back().append(QPointF(static_cast<qreal>(timeOf(*highest)), highest->value));
        highest = nullptr;
    };
    for (const Sample& s : line.samples) {
        if (std::isnan(s.value)) {
            flush();
            pieces.append(QList<QPointF>{});
            continue;
        }
        const qint64 b = bucketOf(s);
        if (b != bucket)
            flush();
        bucket = b;
        if (!highest || s.value > highest->value)
            highest = &s;
    }
    flush();
    while (line.pieces.size() > static_cast<std::size_t>(pieces.size())) {
        chart()->removeSeries(line.pieces.back());
        delete line.pieces.back();
        line.pieces.pop_back();
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QLineSeries* piece = i < static_cast<qsizetype>(line.pieces.size())
                                 ? line.pieces[static_cast<std::size_t>(i)]
                                 : newPiece(line);
        piece->replace(pieces[i]);
    }
    line.lastBucket = bucket;
    markLegend(line);
}

// A sample in the last point's bucket replaces that point only if it is higher, so the bucket
// keeps its peak. A sample in a new bucket adds a point.
void TRateChart::drawNewest(Line& line) {
    if (line.pieces.empty())
        newPiece(line);
    QLineSeries* piece = line.pieces.back();
    const Sample& newest = line.samples.back();
    const qint64 bucket = bucketOf(newest);
    const QPointF point(static_cast<qreal>(timeOf(newest)), newest.value);
    if (bucket == line.lastBucket && piece->count() > 0) {
        if (newest.value > piece->at(piece->count() - 1).y())
            piece->replace(piece->count() - 1, point);
    } else {
        piece->append(point);
    }
    line.lastBucket = bucket;
}

void TRateChart::ShowLine(int index, bool shown) {
    Line& line = lines_[static_cast<std::size_t>(index)];
    if (line.shown == shown)
        return;
    line.shown = shown;
    if (shown)
        drawLine(line);
    else
        dropPieces(line);
    // Advance refits the value axes to the lines now shown. A nowMs_ of 0, before any Advance,
    // means the current time.
    Advance(nowMs_);
}

void TRateChart::Break(int index) {
    // Nothing is recorded until the next Append.
    lines_[static_cast<std::size_t>(index)].breakNext = true;
}

void TRateChart::Append(int index, qint64 atMs, double value) {
    Line& line = lines_[static_cast<std::size_t>(index)];
    if (originMs_ < 0)
        originMs_ = atMs;
    // Times are kept in 10 ms steps from the first sample: 1234 ms after it is stored as 123 and
    // read back as 1230.
    const auto at = static_cast<std::int32_t>((atMs - originMs_) / 10);
    if (line.breakNext) {
        line.breakNext = false;
        // A break on an empty line, or right after a gap, adds no second NaN.
        if (!line.samples.empty() && !std::isnan(line.samples.back().value)) {
            line.samples.push_back({at, std::numeric_limits<float>::quiet_NaN()});
            if (line.shown) {
                // The newest point goes into the new series, so the drawn line does not join
                // across the gap.
                newPiece(line);
                markLegend(line);
            }
        }
    }
    line.samples.push_back({at, static_cast<float>(value)});
    if (line.shown)
        drawNewest(line);
}

void TRateChart::SetReference(const QString& name, double value, bool shown) {
    reference_->setName(name);
    referenceValue_ = value;
    // A value of 0 or less is never shown.
    referenceShown_ = shown && value > 0;
    reference_->setVisible(referenceShown_);
    Advance(nowMs_);
}

void TRateChart::SetUnits(const QString& left, const QString& right) {
    left_->setTitleText(left);
    right_->setTitleText(right);
    right_->setVisible(!right.isEmpty());
}

void TRateChart::Advance(qint64 nowMs) {
    if (nowMs <= 0)
        nowMs = QDateTime::currentMSecsSinceEpoch();
    nowMs_ = nowMs;
    const qint64 oldest = nowMs - kKeepMs;
    // Before any sample the axis starts now; after that, it starts at the first sample until that
    // sample is an hour old.
    const qint64 from = originMs_ < 0 ? nowMs : std::max(originMs_, oldest);
    const qint64 to = std::max(nowMs, from + kShortestSpanMs);

    // Buckets of whole seconds, at most 240 of them across the graph: a point every two pixels
    // or so, and no more series memory than that however many readings there are.
    qint64 bucket = 60000;
    // The division is integer. A 10-minute span gives 600, 300, then 120 buckets, so 5 s; a full
    // hour first reaches 240 at 15 s.
    for (qint64 seconds : {1, 2, 5, 10, 15, 20, 30})
        if ((to - from) / (seconds * 1000) <= 240) {
            bucket = seconds * 1000;
            break;
        }
    // A new width redraws every shown line; otherwise only the oldest drawn points are trimmed.
    const bool redraw = bucket != bucketMs_;
    bucketMs_ = bucket;

    for (Line& line : lines_) {
        // A gap at the front has nothing before it and is dropped too. Hidden lines are trimmed
        // the same way.
        while (!line.samples.empty() &&
               (timeOf(line.samples.front()) < oldest || std::isnan(line.samples.front().value)))
            line.samples.pop_front();
        if (!line.shown)
            continue;
        if (redraw) {
            drawLine(line);
            continue;
        }
        // The drawn points that went out of the hour.
        bool dropped = false;
        while (!line.pieces.empty()) {
            QLineSeries* first = line.pieces.front();
            int n = 0;
            while (n < first->count() && first->at(n).x() < static_cast<qreal>(oldest))
                ++n;
            if (n > 0)
                first->removePoints(0, n);
            // The last piece is kept even when empty, since drawNewest appends to it.
            if (first->count() > 0 || line.pieces.size() == 1)
                break;
            chart()->removeSeries(first);
            delete first;
            line.pieces.erase(line.pieces.begin());
            dropped = true;
        }
        if (dropped)
            markLegend(line);
    }

    time_->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    // Spans of over ten minutes need no seconds.
    time_->setFormat(to - from > 10 * 60 * 1000 ? QStringLiteral("hh:mm")
                                                : QStringLiteral("hh:mm:ss"));
    if (referenceShown_)
        reference_->replace({QPointF(static_cast<qreal>(from), referenceValue_),
                             QPointF(static_cast<qreal>(to), referenceValue_)});

    // The left maximum includes the shown reference value; hidden lines count on neither axis.
    double leftMax = referenceShown_ ? referenceValue_ : 0, rightMax = 0;
    for (const Line& line : lines_) {
        if (!line.shown)
            continue;
        double& max = line.right ? rightMax : leftMax;
        for (const Sample& s : line.samples)
            if (!std::isnan(s.value))
                max = std::max(max, static_cast<double>(s.value));
    }
    fitAxis(left_, leftMax);
    fitAxis(right_, rightMax);
}

void TRateChart::fitAxis(QCategoryAxis* axis, double max) {
    AxisTicks ticks = NiceTicks(max);
    // A line at the very top would hide in the frame: one step more.
    if (max > 0 && ticks.top - max < ticks.step / 20)
        ticks.top += ticks.step;
    // The step is kept as a property, so an unchanged scale skips rebuilding the labels.
    if (axis->max() == ticks.top && axis->count() > 0 &&
        axis->property("step").toDouble() == ticks.step)
        return;
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    axis->setProperty("step", ticks.step);
    axis->setStartValue(0);
    axis->setRange(0, ticks.top);
    // Rounded, since top over step may fall just off a whole number.
    const int count = static_cast<int>(std::lround(ticks.top / ticks.step));
    for (int i = 0; i <= count; ++i)
        axis->append(SiText(i * ticks.step), i * ticks.step);
}

QList<QList<QPointF>> TRateChart::Pieces(int index) const {
    QList<QList<QPointF>> pieces{{}};
    for (const Sample& s : lines_[static_cast<std::size_t>(index)].samples) {
        if (std::isnan(s.value))
            pieces.append(QList<QPointF>{});
        else
            pieces.back().append(QPointF(static_cast<qreal>(timeOf(s)), s.value));
    }
    // A line with no samples gives no pieces rather than one empty one.
    if (pieces.size() == 1 && pieces.front().isEmpty())
        pieces.clear();
    return pieces;
}

QList<QList<QPointF>> TRateChart::DrawnPieces(int index) const {
    QList<QList<QPointF>> pieces;
    // Series without points, such as an emptied last piece, are left out.
    for (const QLineSeries* series : lines_[static_cast<std::size_t>(index)].pieces)
        if (series->count() > 0)
            pieces.append(series->points());
    return pieces;
}

QStringList TRateChart::AxisLabels(bool rightAxis) const {
    return (rightAxis ? right_ : left_)->categoriesLabels();
}
