// The column fitter of the list views.
#include "list_view_fit.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMetaObject>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A column of long texts is this many average characters wide at most.
constexpr int kTextColumnChars = 36;
// Captions wrap onto this many lines at most before a column is widened for them.
constexpr int kCaptionLines = 2;
// A caption the user squeezes further wraps onto this many lines; beyond that it is cut and
// shows itself as a tool tip.
constexpr int kHeaderMaxLines = 3;

bool isDigitChar(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString captionOf(const QTreeWidget* view, int column) {
    return view->headerItem()->text(column).trimmed();
}

class ColumnFitter : public QObject {
  public:
    explicit ColumnFitter(QTreeWidget* view)
        : QObject(view), view_(view), headerViewport_(view->header()->viewport()) {
        setObjectName(QStringLiteral("ColumnFitter"));
        QHeaderView* header = view->header();
        // Captions wrap instead of being cut with an ellipsis in the middle of a word.
        header->setDefaultAlignment(header->defaultAlignment() |
                                    Qt::Alignment::fromInt(Qt::TextWordWrap));
        header->setTextElideMode(Qt::ElideNone);
        QAbstractItemModel* model = view->model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid())
                        rowsAdded(first, last);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to) { changed(from, to); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { restart(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { restart(); });
        connect(model, &QAbstractItemModel::columnsInserted, this, [this] { columnsChanged(); });
        connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { columnsChanged(); });
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
            if (o == Qt::Horizontal && !settingTips_)
                columnsChanged();
        });
        connect(header, &QHeaderView::sectionResized, this, [this](int column) {
            if (resizing_)
                return;
            // Only the user's drags count as sizing by hand, not a window's own resizing.
            if (dragging_ && column >= 0 && column < static_cast<int>(columns_.size()))
                columns_[static_cast<std::size_t>(column)].byHand = true;
            fitHeader();
        });
        view->installEventFilter(this);
        headerViewport_->installEventFilter(this);
        restart();
    }

    void Refit() {
        dirty_ = true;
        fitNow();
    }

    void SetSample(int column, const QString& text) {
        if (column < 0)
            return;
        if (samples_.size() <= static_cast<std::size_t>(column))
            samples_.resize(static_cast<std::size_t>(column) + 1);
        samples_[static_cast<std::size_t>(column)] = text;
        Refit();
    }

    int Limit() {
        metrics();
        return limit_;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared with the pointer kept, not asked of the view: the header's viewport sends
        // events while the view is being destroyed, when it is no longer a tree view.
        if (watched == headerViewport_) {
            if (event->type() == QEvent::MouseButtonPress ||
                event->type() == QEvent::MouseButtonDblClick)
                dragging_ = true;
            else if (event->type() == QEvent::MouseButtonRelease)
                dragging_ = false;
        } else if (watched == view_) {
            switch (event->type()) {
                case QEvent::Show:
                    if (dirty_)
                        queueFit();
                    break;
                case QEvent::FontChange:
                case QEvent::StyleChange:
                    metricsValid_ = false;
                    captionWidths_.clear();
                    dirty_ = true;
                    queueFit();
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    struct Column {
        int numbers = 0;  // the widest number or time, with the cell's margins
        int texts = 0;    // the widest other text, up to the limit
        bool byHand = false;
    };

    // Font-dependent figures, computed when first needed after a font or style change.
    void metrics() {
        if (metricsValid_)
            return;
        metricsValid_ = true;
        const QFontMetrics fm = view_->fontMetrics();
        const int margin =
            view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_);
        padding_ = 2 * (margin + 1) + 1;
        limit_ = fm.averageCharWidth() * kTextColumnChars + padding_;
        widestChar_ = std::max(1, fm.maxWidth());
        widestNumberChar_ = 1;
        for (QChar c : QStringLiteral("0123456789 +-.:/,dayse"))
            widestNumberChar_ = std::max(widestNumberChar_, fm.horizontalAdvance(c));
        headerMargin_ =
            view_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view_->header());
    }

    bool measurable() const { return view_->isVisible(); }

    // New rows from scratch (a new read): measured again, widths set by hand kept.
    void restart() {
        dirty_ = true;
        queueFit();
    }

    void columnsChanged() {
        const std::size_t count = static_cast<std::size_t>(std::max(0, view_->columnCount()));
        columns_.assign(count, Column{});
        captionWidths_.clear();
        dirty_ = true;
        queueFit();
    }

    void queueFit() {
        if (queued_)
            return;
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                queued_ = false;
                if (dirty_)
                    fitNow();
            },
            Qt::QueuedConnection);
    }

    // Measures every row and sets every column's width from scratch.
    void fitNow() {
        if (!measurable()) {
            dirty_ = true;
            return;
        }
        metrics();
        const std::size_t count = static_cast<std::size_t>(std::max(0, view_->columnCount()));
        if (columns_.size() != count)
            columns_.assign(count, Column{});
        for (Column& c : columns_)
            c.numbers = c.texts = 0;
        dirty_ = false;
        for (std::size_t c = 0; c < columns_.size() && c < samples_.size(); ++c)
            if (!samples_[c].isEmpty())
                measureText(static_cast<int>(c), samples_[c], QModelIndex());
        const int rows = view_->topLevelItemCount();
        if (rows > 0)
            measureRows(0, rows - 1);
        apply(true);
    }

    void rowsAdded(int first, int last) {
        if (!measurable() || dirty_) {
            dirty_ = true;
            if (measurable())
                fitNow();
            return;
        }
        metrics();
        measureRows(first, last);
        apply(false);
    }

    void changed(const QModelIndex& from, const QModelIndex& to) {
        if (from.parent().isValid())
            return;
        if (!measurable() || dirty_) {
            dirty_ = true;
            if (measurable())
                queueFit();
            return;
        }
        metrics();
        QAbstractItemModel* model = view_->model();
        for (int r = from.row(); r <= to.row(); ++r)
            for (int c = from.column(); c <= to.column(); ++c) {
                const QModelIndex index = model->index(r, c);
                measureText(c, index.data(Qt::DisplayRole).toString(), index);
            }
        apply(false);
    }

    void measureRows(int first, int last) {
        QAbstractItemModel* model = view_->model();
        const int count = static_cast<int>(columns_.size());
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < count; ++c) {
                if (view_->header()->isSectionHidden(c))
                    continue;
                const QModelIndex index = model->index(r, c);
                measureText(c, index.data(Qt::DisplayRole).toString(), index);
            }
    }

    void measureText(int column, const QString& text, const QModelIndex& index) {
        if (column < 0 || column >= static_cast<int>(columns_.size()) || text.isEmpty())
            return;
        Column& col = columns_[static_cast<std::size_t>(column)];
        const qsizetype length = text.size();
        if (IsNumberOrTimeText(text)) {
            // No wider than its length in the widest of its characters: most cells need no
            // measuring once a wide one has been seen.
            if (length * widestNumberChar_ + padding_ <= col.numbers)
                return;
            int width = view_->fontMetrics().horizontalAdvance(text) + padding_;
            if (index.isValid() && view_->itemDelegate()) {
                // Exactly what the delegate will ask for, so that the cell is not elided.
                QStyleOptionViewItem option;
                option.initFrom(view_);
                option.font = view_->font();
                option.fontMetrics = view_->fontMetrics();
                option.widget = view_;
                width = std::max(width, view_->itemDelegate()->sizeHint(option, index).width());
            }
            col.numbers = std::max(col.numbers, width);
            return;
        }
        if (col.texts >= limit_ || length * widestChar_ + padding_ <= col.texts)
            return;
        const int width = view_->fontMetrics().horizontalAdvance(text) + padding_;
        col.texts = std::min(limit_, std::max(col.texts, width));
    }

    // The narrowest width at which the caption takes kCaptionLines lines at most, breaking
    // only between words.
    int captionWidth(int column) {
        if (captionWidths_.size() != columns_.size())
            captionWidths_.assign(columns_.size(), -1);
        int& known = captionWidths_[static_cast<std::size_t>(column)];
        if (known < 0)
            known = measureCaption(column);
        return known;
    }
    int measureCaption(int column) const {
        const QString caption = captionOf(view_, column);
        if (caption.isEmpty())
            return 0;
        const QFontMetrics fm = view_->header()->fontMetrics();
        const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int best = fm.horizontalAdvance(words.join(QLatin1Char(' ')));
        if (kCaptionLines >= 2)
            for (qsizetype split = 1; split < words.size(); ++split) {
                const int first = fm.horizontalAdvance(words.mid(0, split).join(QLatin1Char(' ')));
                const int rest = fm.horizontalAdvance(words.mid(split).join(QLatin1Char(' ')));
                best = std::min(best, std::max(first, rest));
            }
        return best + 2 * headerMargin_ + 2;
    }

    // Sets the widths: each column as wide as its numbers, its texts up to the limit and its
    // caption on two lines; where the list has room to spare, wrapped captions get their one
    // line back, first columns first. A column the user has sized keeps its width unless a
    // number or a time would be cut. full: after a new read, when a stretched last column is
    // given its width again too.
    void apply(bool full) {
        QHeaderView* header = view_->header();
        const int count = static_cast<int>(columns_.size());
        const int last = header->logicalIndex(header->count() - 1);
        const bool stretched = header->stretchLastSection();
        std::vector<int> width(columns_.size(), -1);
        int used = 0;
        for (int c = 0; c < count; ++c) {
            if (header->isSectionHidden(c))
                continue;
            const Column& col = columns_[static_cast<std::size_t>(c)];
            int& w = width[static_cast<std::size_t>(c)];
            w = col.byHand ? std::max(header->sectionSize(c), col.numbers)
                           : std::max({col.numbers, col.texts, captionWidth(c)});
            used += w;
        }
        int spare = view_->viewport()->width() - used;
        const QFontMetrics fm = header->fontMetrics();
        for (int v = 0; v < header->count() && spare > 0; ++v) {
            const int c = header->logicalIndex(v);
            if (c < 0 || c >= count || header->isSectionHidden(c) ||
                columns_[static_cast<std::size_t>(c)].byHand)
                continue;
            int& w = width[static_cast<std::size_t>(c)];
            const int oneLine = fm.horizontalAdvance(captionOf(view_, c)) + 2 * headerMargin_ + 2;
            if (oneLine > w && oneLine - w <= spare) {
                spare -= oneLine - w;
                w = oneLine;
            }
        }
        resizing_ = true;
        bool resized = full;
        for (int c = 0; c < count; ++c) {
            const int w = width[static_cast<std::size_t>(c)];
            const int current = header->sectionSize(c);
            // A stretched last column is wider than asked: only more width is news.
            const bool keep = stretched && c == last && !full ? w <= current : w == current;
            if (w < 0 || keep)
                continue;
            header->resizeSection(c, w);
            resized = true;
        }
        resizing_ = false;
        if (resized)
            fitHeader();
    }

    // The header grows by the lines its wrapped captions need; a caption that does not fit on
    // one line shows itself whole as a tool tip.
    void fitHeader() {
        QHeaderView* header = view_->header();
        const QFontMetrics fm = header->fontMetrics();
        int lines = 1;
        settingTips_ = true;
        for (int c = 0; c < view_->columnCount(); ++c) {
            const QString caption = captionOf(view_, c);
            QString tip;
            if (!header->isSectionHidden(c) && !caption.isEmpty()) {
                const int room = std::max(1, header->sectionSize(c) - 2 * headerMargin_);
                const QRect wrapped =
                    fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, caption);
                const int needed =
                    std::max(1, static_cast<int>(std::ceil(static_cast<double>(wrapped.height()) /
                                                           std::max(1, fm.lineSpacing()))));
                lines = std::max(lines, std::min(needed, kHeaderMaxLines));
                if (fm.horizontalAdvance(caption) > room)
                    tip = caption;
            }
            if (view_->headerItem()->toolTip(c) != tip)
                view_->headerItem()->setToolTip(c, tip);
        }
        settingTips_ = false;
        const int oneLine = header->sizeHint().height();
        const int height = oneLine + (lines - 1) * fm.lineSpacing();
        if (header->minimumHeight() != height)
            header->setMinimumHeight(height);
    }

    QTreeWidget* view_;
    QWidget* headerViewport_;
    std::vector<Column> columns_;
    std::vector<QString> samples_;
    std::vector<int> captionWidths_;  // per column, -1 until measured
    bool dirty_ = true;
    bool queued_ = false;
    bool resizing_ = false;
    bool dragging_ = false;  // a mouse button is down on the header
    bool settingTips_ = false;
    bool metricsValid_ = false;
    int padding_ = 0;
    int limit_ = 0;
    int widestChar_ = 1;
    int widestNumberChar_ = 1;
    int headerMargin_ = 0;
};

ColumnFitter* fitterOf(const QTreeWidget* view) {
    return view ? view->findChild<ColumnFitter*>(QStringLiteral("ColumnFitter"),
                                                 Qt::FindDirectChildrenOnly)
                : nullptr;
}

}  // namespace

bool IsNumberOrTimeText(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // TimeTicks show their days in words.
    t.replace(QStringLiteral(" days, "), QStringLiteral(" "));
    t.replace(QStringLiteral(" day "), QStringLiteral(" "));
    bool digit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigitChar(c)) {
            digit = true;
            continue;
        }
        switch (c.unicode()) {
            case '+':
            case '-':
            case '.':
            case ':':
            case '/':
            case ' ':
                continue;
            case 'e':  // an exponent, between digits
                if (i > 0 && i + 1 < t.size() && isDigitChar(t[i - 1]))
                    continue;
                return false;
            default:
                return false;
        }
    }
    return digit;
}

void FitColumnsToContent(QTreeWidget* view) {
    if (view && !fitterOf(view))
        new ColumnFitter(view);
}

void RefitColumns(QTreeWidget* view) {
    if (ColumnFitter* f = fitterOf(view))
        f->Refit();
}

void SetColumnSample(QTreeWidget* view, int column, const QString& text) {
    FitColumnsToContent(view);
    if (ColumnFitter* f = fitterOf(view))
        f->SetSample(column, text);
}

int TextColumnLimit(const QTreeWidget* view) {
    ColumnFitter* f = fitterOf(view);
    return f ? f->Limit() : 0;
}
