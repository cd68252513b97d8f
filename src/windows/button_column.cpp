/*
 * Builds the pieces of a dedicated window's frame and puts them together. Column buttons and count
 * boxes get a fixed width and are never shorter than their style's size hint. TButtonColumn stacks
 * controls above a trailing stretch, in call order. FrameDedicatedWindow places a body row
 * (content, then column) over the status bar, and every design-pixel value passes through Scaled
 * first.
 */
#include "button_column.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>

#include "config_geometry.h"
#include "wait_input.h"

namespace {

using namespace look;

// The one-panel status bar: a message wider than the bar ends in an ellipsis and shows itself
// whole as the bar's tool tip.
class ElidingStatusBar : public QStatusBar {
  public:
    explicit ElidingStatusBar(QWidget* parent) : QStatusBar(parent) {
        // The tool tip is worked out again on each message change, resize and font change, since
        // each can change whether the text fits.
        connect(this, &QStatusBar::messageChanged, this, [this] { updateTip(); });
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QString message = currentMessage();
        // Widgets shown in the bar take part of its width that messageRect ignores, so the stock
        // painting is used then, as it is for an empty message.
        if (message.isEmpty() || hasShownItems()) {
            QStatusBar::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOption opt;
        opt.initFrom(this);
        style()->drawPrimitive(QStyle::PE_PanelStatusBar, &opt, &p, this);
        const QRect room = messageRect();
        p.setPen(palette().windowText().color());
        p.drawText(room, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(message, Qt::ElideRight, room.width()));
    }
    void resizeEvent(QResizeEvent* event) override {
        QStatusBar::resizeEvent(event);
        updateTip();
    }
    void changeEvent(QEvent* event) override {
        QStatusBar::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            updateTip();
    }

  private:
    // Where the bar writes its message: inside its left and right margins.
    QRect messageRect() const { return rect().adjusted(6, 0, -12, 0); }
    bool hasShownItems() const {
        // Only direct, visible children count: widgets added to the bar are its children, and
        // hidden ones take no room.
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                return true;
        return false;
    }
    void updateTip() {
        const QString message = currentMessage();
        // For example, a bar 250 px wide leaves a 232 px room; a message 300 px wide is cut, so
        // the tip holds it whole. A message that fits clears the tip.
        const bool cut = fontMetrics().horizontalAdvance(message) > messageRect().width();
        setToolTip(cut ? message : QString());
    }
};

}  // namespace

QPushButton* MakeColumnButton(QWidget* parent, const QString& text, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // A push button in a dialog is auto-default unless told otherwise, and the dialog would then
    // press it on Enter.
    b->setAutoDefault(false);
    b->setDefault(false);
    // The height is the scaled design height, raised to the size hint when the style or font needs
    // more, so the text is never clipped.
    b->setFixedSize(Scaled(kControlWidth), std::max(Scaled(kButtonHeight), b->sizeHint().height()));
    // Stopping and closing act while the window waits for the switch; other clicks wait.
    if (text == QLatin1String("Stop") || text == QLatin1String("Close"))
        ActsDuringWaits(b);
    return b;
}

QLabel* MakeCountBox(QWidget* parent, const char* name) {
    auto* box = new QLabel(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(Scaled(kControlWidth),
                      std::max(Scaled(kCountHeight), box->sizeHint().height()));
    return box;
}

QLabel* MakeSamplesLabel(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("Samples"), parent);
    label->setObjectName(QStringLiteral("SamplesLabel"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QStatusBar* MakeStatusBar(QWidget* parent, const char* name) {
    auto* bar = new ElidingStatusBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(std::max(Scaled(kStatusHeight), bar->sizeHint().height()));
    return bar;
}

TButtonColumn::TButtonColumn(QWidget* parent, const char* countName, Edge edge) : QFrame(parent) {
    setObjectName(QStringLiteral("ButtonColumn"));
    layout_ = new QVBoxLayout(this);
    if (edge == Bare)
        layout_->setContentsMargins(0, 0, 0, 0);
    else
        layout_->setContentsMargins(Scaled(kMargin), Scaled(kMargin), Scaled(kMargin),
                                    Scaled(kMargin));
    layout_->setSpacing(Scaled(kGap));
    // The controls stay at the top.
    layout_->addStretch(1);
    // The width is the control width, plus one margin on each side unless the column is bare.
    setFixedWidth(edge == Bare ? Scaled(kControlWidth) : Scaled(2 * kMargin + kControlWidth));
    if (countName) {
        CountBox = MakeCountBox(this, countName);
        AddControl(CountBox);
        SamplesLabel = MakeSamplesLabel(this);
        AddControl(SamplesLabel);
    }
}

void TButtonColumn::AddControl(QWidget* control) {
    control->setParent(this);
    control->setFixedWidth(Scaled(kControlWidth));
    // The stretch added in the constructor is always the last item, at count() - 1, so each
    // control goes just above it. With the count box and "Samples" in place, count() is 3, and the
    // new control goes in at index 2.
    layout_->insertWidget(layout_->count() - 1, control);
}

void TButtonColumn::AddControls(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        AddControl(control);
}

QPushButton* TButtonColumn::AddButton(const QString& text, const char* name) {
    QPushButton* b = MakeColumnButton(this, text, name);
    AddControl(b);
    return b;
}

QLabel* TButtonColumn::AddLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text, this);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    AddControl(label);
    return label;
}

void TButtonColumn::AddGap() {
    // The gap is also inserted before the stretch, so it sits between the controls added before
    // and after it.
    layout_->insertSpacing(layout_->count() - 1, Scaled(kMargin));
}

namespace {

// Each side is scaled on its own.
QMargins scaled(const QMargins& m) {
    return QMargins(Scaled(m.left()), Scaled(m.top()), Scaled(m.right()), Scaled(m.bottom()));
}

// The frame around whatever adds the content to the body row.
template <class AddContent>
void frame(QWidget* window, QWidget* column, QStatusBar* statusBar, const FrameMargins& margins,
           AddContent addContent) {
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(scaled(margins.body));
    body->setSpacing(Scaled(margins.spacing));
    // The content is added before the column, so it sits at the left. Its stretch of 1 gives it
    // all the spare width, since the column's width is fixed.
    addContent(body);
    body->addWidget(column);
    // Only the body row stretches; the status bar below it keeps its fixed height.
    outer->addLayout(body, 1);
    outer->addWidget(statusBar);
}

}  // namespace

void FrameDedicatedWindow(QWidget* window, QLayout* content, QWidget* column, QStatusBar* statusBar,
                          const FrameMargins& margins) {
    // An all-zero QMargins counts as null, so the default {} leaves the layout's own margins, and
    // zero margins cannot be forced through here.
    if (!margins.content.isNull())
        content->setContentsMargins(scaled(margins.content));
    if (margins.contentSpacing >= 0)
        content->setSpacing(Scaled(margins.contentSpacing));
    frame(window, column, statusBar, margins,
          [content](QHBoxLayout* body) { body->addLayout(content, 1); });
}

// A widget content has no layout margins or spacing to set, so content and contentSpacing are not
// used here.
void FrameDedicatedWindow(QWidget* window, QWidget* content, QWidget* column, QStatusBar* statusBar,
                          const FrameMargins& margins) {
    frame(window, column, statusBar, margins,
          [content](QHBoxLayout* body) { body->addWidget(content, 1); });
}
