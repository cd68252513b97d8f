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

constexpr qint64 kShortestSpanMs = 30 * 1000;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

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

AxisTicks NiceTicks(double max) {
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
    left_ = new QCategoryAxis(c);
    right_ = new QCategoryAxis(c);
    for (QCategoryAxis* axis : {left_, right_}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        c->addAxis(axis, axis == left_ ? Qt::AlignLeft : Qt::AlignRight);
        fitAxis(axis, 0);
    }
    right_->setVisible(false);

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

QLineSeries* TRateChart::newPiece(Line& line) {
    auto* series = new QLineSeries(chart());
    series->setName(line.name);
    series->setPen(line.pen);
    chart()->addSeries(series);
    series->attachAxis(time_);
    series->attachAxis(line.right ? right_ : left_);
    line.pieces.push_back(series);
    return series;
}

void TRateChart::dropPieces(Line& line) {
    for (QLineSeries* series : line.pieces) {
        chart()->removeSeries(series);
        delete series;
    }
    line.pieces.clear();
}

void TRateChart::markLegend(Line& line) {
    // One legend entry per line: the pieces after its first share it.
    for (std::size_t i = 0; i < line.pieces.size(); ++i)
        for (QLegendMarker* marker : chart()->legend()->markers(line.pieces[i]))
            marker->setVisible(i == 0);
}

void TRateChart::ShowLine(int index, bool shown) {
    Line& line = lines_[static_cast<std::size_t>(index)];
    if (line.shown == shown)
        return;
    line.shown = shown;
    if (!shown) {
        dropPieces(line);
        return;
    }
    QList<QPointF> run;
    for (const QPointF& p : line.points) {
        if (std::isnan(p.y())) {
            newPiece(line)->replace(run);
            run.clear();
        } else {
            run.append(p);
        }
    }
    newPiece(line)->replace(run);
    markLegend(line);
    Advance(nowMs_);
}

void TRateChart::Break(int index) {
    lines_[static_cast<std::size_t>(index)].breakNext = true;
}

void TRateChart::Append(int index, qint64 atMs, double value) {
    Line& line = lines_[static_cast<std::size_t>(index)];
    if (startMs_ < 0)
        startMs_ = atMs;
    if (line.breakNext) {
        line.breakNext = false;
        if (!line.points.empty() && !std::isnan(line.points.back().y())) {
            line.points.emplace_back(static_cast<qreal>(atMs), kNoValue);
            if (line.shown) {
                newPiece(line);
                markLegend(line);
            }
        }
    }
    line.points.emplace_back(static_cast<qreal>(atMs), value);
    if (line.shown) {
        if (line.pieces.empty())
            newPiece(line);
        line.pieces.back()->append(static_cast<qreal>(atMs), value);
    }
}

void TRateChart::SetReference(const QString& name, double value, bool shown) {
    reference_->setName(name);
    referenceValue_ = value;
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
    for (Line& line : lines_) {
        int drawn = 0;  // points of the shown pieces that go
        while (!line.points.empty() && line.points.front().x() < static_cast<qreal>(oldest)) {
            drawn += std::isnan(line.points.front().y()) ? 0 : 1;
            line.points.pop_front();
        }
        while (!line.points.empty() && std::isnan(line.points.front().y()))
            line.points.pop_front();
        if (!line.shown || drawn == 0)
            continue;
        bool dropped = false;
        while (drawn > 0 && !line.pieces.empty()) {
            QLineSeries* first = line.pieces.front();
            const int n = std::min(drawn, static_cast<int>(first->count()));
            first->removePoints(0, n);
            drawn -= n;
            if (first->count() == 0 && line.pieces.size() > 1) {
                chart()->removeSeries(first);
                delete first;
                line.pieces.erase(line.pieces.begin());
                dropped = true;
            } else if (n == 0) {
                break;
            }
        }
        if (dropped)
            markLegend(line);
    }

    const qint64 from = startMs_ < 0 ? nowMs : std::max(startMs_, oldest);
    const qint64 to = std::max(nowMs, from + kShortestSpanMs);
    time_->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    // Spans of over ten minutes need no seconds.
    time_->setFormat(to - from > 10 * 60 * 1000 ? QStringLiteral("hh:mm")
                                                : QStringLiteral("hh:mm:ss"));
    if (referenceShown_)
        reference_->replace({QPointF(static_cast<qreal>(from), referenceValue_),
                             QPointF(static_cast<qreal>(to), referenceValue_)});

    double leftMax = referenceShown_ ? referenceValue_ : 0, rightMax = 0;
    for (const Line& line : lines_) {
        if (!line.shown)
            continue;
        double& max = line.right ? rightMax : leftMax;
        for (const QPointF& p : line.points)
            if (!std::isnan(p.y()))
                max = std::max(max, p.y());
    }
    fitAxis(left_, leftMax);
    fitAxis(right_, rightMax);
}

void TRateChart::fitAxis(QCategoryAxis* axis, double max) {
    AxisTicks ticks = NiceTicks(max);
    // A line at the very top would hide in the frame: one step more.
    if (max > 0 && ticks.top - max < ticks.step / 20)
        ticks.top += ticks.step;
    if (axis->max() == ticks.top && axis->count() > 0 &&
        axis->property("step").toDouble() == ticks.step)
        return;
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    axis->setProperty("step", ticks.step);
    axis->setStartValue(0);
    axis->setRange(0, ticks.top);
    const int count = static_cast<int>(std::lround(ticks.top / ticks.step));
    for (int i = 0; i <= count; ++i)
        axis->append(SiText(i * ticks.step), i * ticks.step);
}

QList<QList<QPointF>> TRateChart::Pieces(int index) const {
    QList<QList<QPointF>> pieces{{}};
    for (const QPointF& p : lines_[static_cast<std::size_t>(index)].points) {
        if (std::isnan(p.y()))
            pieces.append(QList<QPointF>{});
        else
            pieces.back().append(p);
    }
    if (pieces.size() == 1 && pieces.front().isEmpty())
        pieces.clear();
    return pieces;
}

QList<QList<QPointF>> TRateChart::DrawnPieces(int index) const {
    QList<QList<QPointF>> pieces;
    for (const QLineSeries* series : lines_[static_cast<std::size_t>(index)].pieces)
        if (series->count() > 0)
            pieces.append(series->points());
    return pieces;
}

QStringList TRateChart::AxisLabels(bool rightAxis) const {
    return (rightAxis ? right_ : left_)->categoriesLabels();
}
