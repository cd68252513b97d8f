// A graph of rates over time: lines that may have gaps, a legend, clock time on the horizontal
// axis and numbers with k, M and G on the vertical ones (a second one at the right on request),
// and a horizontal reference line. It keeps the last hour; older points are dropped. Where a
// line has more points than the graph has room for, each time bucket is drawn as its highest
// value, so peaks stay visible.
#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <vector>

class QCategoryAxis;
class QDateTimeAxis;
class QLineSeries;

// The readable form of a number: "0", "750", "2.5 k", "40 M", "1.25 G".
QString SiText(double value);
// Tick marks for values from 0 to max: a round step of 1, 2, 2.5 or 5 times a power of ten
// and the first multiple of it at or above max; 1 and 0.25 for nothing above 0.
struct AxisTicks {
    double top;
    double step;
};
AxisTicks NiceTicks(double max);

class TRateChart : public QChartView {
    Q_OBJECT

  public:
    static constexpr qint64 kKeepMs = 3600 * 1000;

    explicit TRateChart(QWidget* parent = nullptr);

    // A line on the left value axis, or the right one; its number. Lines start hidden.
    int AddLine(const QString& name, const QColor& color, bool rightAxis = false,
                Qt::PenStyle style = Qt::SolidLine);
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // A shown line draws everything kept of it.
    void ShowLine(int line, bool shown);
    bool LineShown(int line) const { return lines_[static_cast<std::size_t>(line)].shown; }
    // A point of the line at a local time (milliseconds since the epoch).
    void Append(int line, qint64 atMs, double value);
    // The line's next point starts a new piece: nothing is drawn between them.
    void Break(int line);
    // The horizontal reference line on the left axis; hidden when shown is false.
    void SetReference(const QString& name, double value, bool shown);
    // Captions of the value axes; an empty right one leaves that axis out.
    void SetUnits(const QString& left, const QString& right = {});
    // Ends the time axis at now, drops points older than an hour and fits the value axes to
    // what is shown.
    void Advance(qint64 nowMs);

    // What is kept of a line and what is drawn of it: its pieces between gaps.
    // The width of a bucket of drawn points, in ms.
    qint64 BucketMs() const { return bucketMs_; }
    QList<QList<QPointF>> Pieces(int line) const;
    QList<QList<QPointF>> DrawnPieces(int line) const;
    // The labels of a value axis, bottom to top.
    QStringList AxisLabels(bool rightAxis) const;
    qint64 Now() const { return nowMs_; }

  private:
    // A reading of a line, in hundredths of a second since the graph's first; a NaN value marks
    // a gap. Eight bytes: an hour of 28 lines at 1 s stays under a megabyte.
    struct Sample {
        std::int32_t at;
        float value;
    };
    struct Line {
        QString name;
        QPen pen;
        bool right = false;
        bool shown = false;
        bool breakNext = false;
        std::deque<Sample> samples;
        // While shown: the pieces between gaps, each drawn as one point per time bucket, the
        // bucket's highest value, so that an hour costs no more than the graph has room for
        // and peaks stay visible.
        std::vector<QLineSeries*> pieces;
        qint64 lastBucket = -1;  // the bucket of the last point of the last piece
    };

    QLineSeries* newPiece(Line& line);
    void dropPieces(Line& line);
    // Draws the line anew from its samples.
    void drawLine(Line& line);
    // Draws the line's newest sample: the last point is redrawn while its bucket is the same.
    void drawNewest(Line& line);
    void markLegend(Line& line);
    void fitAxis(QCategoryAxis* axis, double max);
    qint64 timeOf(const Sample& s) const { return originMs_ + 10 * static_cast<qint64>(s.at); }
    qint64 bucketOf(const Sample& s) const { return timeOf(s) / bucketMs_; }

    std::vector<Line> lines_;
    QDateTimeAxis* time_;
    QCategoryAxis* left_;
    QCategoryAxis* right_;
    QLineSeries* reference_;
    double referenceValue_ = 0;
    bool referenceShown_ = false;
    qint64 originMs_ = -1;  // the time of the first sample
    qint64 nowMs_ = 0;
    qint64 bucketMs_ = 1000;
};
