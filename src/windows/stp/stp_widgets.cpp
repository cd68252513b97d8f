// Layout pieces of the spanning-tree windows.
#include "stp_widgets.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "config_geometry.h"

namespace {

// This is the width before scaling. FieldWidth passes it through Scaled, so every form that uses
// it gets the same scaled width.
constexpr int kFieldWidth = 121;

// Where the bar draws its message: its own margins, 6 pixels at the left, 12 at the right.
QRect messageRect(const QStatusBar* bar) {
    // The width is the bar's width less 18 (6 + 12), kept at 0 or more. For example, a 200-pixel
    // bar leaves 182 pixels for text, and a bar narrower than 18 pixels gets an empty rectangle
    // instead of a negative width.
    return QRect(6, 0, std::max(0, bar->width() - 18), bar->height());
}

// Draws the bar's message elided when it does not fit, and keeps the whole text in the tool
// tip while it does not.
class StatusElider : public QObject {
  public:
    // The filter is a child of the bar, so it lives as long as the bar does. It recomputes the
    // tool tip on every message change.
    explicit StatusElider(QStatusBar* bar) : QObject(bar), bar_(bar) {
        bar->installEventFilter(this);
        connect(bar, &QStatusBar::messageChanged, this, [this] { followText(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A resize changes how much text fits, so the tool tip is recomputed. The event still goes
        // on to the default handling below, because it is not a paint.
        if (event->type() == QEvent::Resize)
            followText();
        // Only paints that carry a message are taken over. With no message, the bar paints itself
        // as usual.
        if (watched != bar_ || event->type() != QEvent::Paint || bar_->currentMessage().isEmpty())
            return QObject::eventFilter(watched, event);
        QPainter painter(bar_);
        QStyleOption option;
        option.initFrom(bar_);
        // The panel is drawn here because returning true below stops the bar's own painting,
        // background included.
        bar_->style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, bar_);
        painter.setPen(bar_->palette().windowText().color());
        painter.drawText(messageRect(bar_),
                         Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                         ShownStatusText(bar_));
        return true;
    }

  private:
    void followText() {
        const QString whole = bar_->currentMessage();
        // The tool tip is set only when the text is cut. When the whole message fits, it is
        // cleared.
        bar_->setToolTip(ShownStatusText(bar_) == whole ? QString() : whole);
    }

    QStatusBar* bar_;
};

}  // namespace

QStatusBar* MakeStpStatusBar(QWidget* parent) {
    QStatusBar* bar = MakeStatusBar(parent);
    // Ownership passes to the bar through the QObject parent, so the pointer is not kept.
    new StatusElider(bar);
    return bar;
}

QString ShownStatusText(const QStatusBar* bar) {
    // This uses the same rectangle as the paint filter, so the text compared for the tool tip is
    // exactly the text drawn.
    return bar->fontMetrics().elidedText(bar->currentMessage(), Qt::ElideRight,
                                         messageRect(bar).width());
}

QLabel* MakeHiddenText(QWidget* parent, const char* name) {
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->hide();
    return text;
}

QTreeWidget* MakeListView(QWidget* parent, const char* name) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRootIsDecorated(false);
    view->header()->setStretchLastSection(false);
    return view;
}

int FieldWidth() {
    return Scaled(kFieldWidth);
}

// Base (the edit field background) and Button (the combo box face) take the Window colour in all
// three colour groups. The look therefore stays the same when the control is disabled, as the edit
// dialog disables these controls.
void ShowAsStatusOnly(QWidget* control) {
    QPalette p = control->palette();
    const QColor menu = p.color(QPalette::Window);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, menu);
        p.setColor(g, QPalette::Button, menu);
    }
    control->setPalette(p);
}
