// The button column and the status bar panel.
#include "ctrl_btn_panel.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

#include "config_geometry.h"
#include "wait_input.h"

namespace {

using namespace look;

// Buttons start with their text; loadBitmaps may later swap it for a glyph.
QPushButton* makeButton(QWidget* parent, const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter in a field must not press a button: "Refresh" would throw the typed values away.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace

// The column is one control wide plus a margin on each side: 2 × 10 + 96 = 116 design pixels, or
// 145 at scale 1.25.
TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent)
    : QFrame(parent), columnWidth_(Scaled(2 * kMargin + kControlWidth)) {
    CountBox = new QLabel(QStringLiteral("0"), this);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CountBox->setAlignment(Qt::AlignCenter);
    // The count box is never shorter than its font needs, even when that exceeds the designed 21
    // pixels.
    CountBox->setFixedSize(Scaled(kControlWidth),
                           std::max(Scaled(kCountHeight), CountBox->sizeHint().height()));
    SamplesLabel = new QLabel(QStringLiteral("Samples"), this);
    SamplesLabel->setObjectName(QStringLiteral("SamplesLabel"));
    SamplesLabel->setAlignment(Qt::AlignCenter);
    BT_Refresh = makeButton(this, "Refresh", "BT_Refresh");
    BT_Edit = makeButton(this, "Edit", "BT_Edit");
    BT_SetChecked = makeButton(this, "Set Checked", "BT_SetChecked");
    BT_Add = makeButton(this, "Add", "BT_Add");
    BT_Delete = makeButton(this, "Delete", "BT_Delete");
    BT_CheckAll = makeButton(this, "Check All", "BT_CheckAll");
    BT_ClearChecks = makeButton(this, "Clear Checks", "BT_ClearChecks");
    BT_Close = makeButton(this, "Close", "BT_Close");
    ActsDuringWaits(BT_Close);
    // LayoutButtons does not advance past hidden controls, so the visible buttons close up over
    // the gap left by Add and Delete.
    BT_Add->hide();
    BT_Delete->hide();
    loadBitmaps();
    setFixedWidth(columnWidth_);
    LayoutButtons();
}

// The top-to-bottom order of the column; LayoutButtons places the controls in this order.
std::vector<QWidget*> TCtrlBtnPanel::Controls() const {
    return {CountBox, SamplesLabel, BT_Refresh,  BT_Edit,        BT_SetChecked,
            BT_Add,   BT_Delete,    BT_CheckAll, BT_ClearChecks, BT_Close};
}

void TCtrlBtnPanel::loadBitmaps() {
    const std::pair<QPushButton*, const char*> files[] = {{BT_Refresh, "/Get.bmp"},
                                                          {BT_Edit, "/Set.bmp"},
                                                          {BT_SetChecked, "/SetCheck.bmp"},
                                                          {BT_Add, "/Add.bmp"},
                                                          {BT_Delete, "/Delete.bmp"},
                                                          {BT_CheckAll, "/SelectAll.bmp"},
                                                          {BT_ClearChecks, "/SelectNone.bmp"},
                                                          {BT_Close, "/Close.bmp"}};
    // Glyphs are looked up in the current directory. A missing file skips only that button.
    for (const auto& [button, name] : files) {
        const QString path = QDir::currentPath() + QString::fromLatin1(name);
        if (!QFileInfo::exists(path))
            continue;
        QPixmap glyph(path);
        // An unreadable file ends the loading; the button keeps its text rather than
        // ending up with neither text nor glyph.
        if (glyph.isNull())
            break;
        button->setText(QString());
        button->setIcon(QIcon(glyph));
        button->setIconSize(glyph.size());
    }
}

// Buttons get at least the 25-pixel design height, or their size hint if larger. The samples label
// gets its size hint, and the count box keeps the height set in the constructor. A hidden control
// is placed at the same top as the next visible one, so after showing or hiding a control this
// must run again.
void TCtrlBtnPanel::LayoutButtons() {
    const int left = Scaled(kMargin);
    const int width = Scaled(kControlWidth);
    int top = Scaled(kMargin);
    for (QWidget* c : Controls()) {
        int height = c->height();
        if (auto* b = qobject_cast<QPushButton*>(c))
            height = std::max(Scaled(kButtonHeight), b->sizeHint().height());
        else if (c == SamplesLabel)
            height = c->sizeHint().height();
        c->setGeometry(left, top, width, height);
        if (!c->isHidden())
            top = c->y() + c->height() + Scaled(kGap);
    }
    // Close is last in the order, so its bottom edge plus one margin gives the height the column
    // needs.
    columnHeight_ = BT_Close->y() + BT_Close->height() + Scaled(kMargin);
}

TMsgPanel::TMsgPanel(QWidget* parent) : QFrame(parent) {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    // The panel is 20 design pixels high, or the status bar's size hint if that is larger.
    // resizeEvent then stretches the bar over the whole panel.
    setFixedHeight(std::max(Scaled(kStatusHeight), StatusBar->sizeHint().height()));
}

void TMsgPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    StatusBar->setGeometry(0, 0, width(), height());
}
