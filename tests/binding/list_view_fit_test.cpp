// The column widths and row heights of the list views, at 100 % and 125 % of the font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include "list_view_fit.h"
#include "nm_snmp_request2_edits.h"

namespace {

TEST(ListViewFit, NumbersAndTimesAreToldFromTexts) {
    struct Case {
        const char* text;
        bool number;
    } cases[] = {
        {"2147483647", true},
        {"-2147483648", true},
        {"1.5e+20", true},
        {"497 days, 2:27:52.95", true},
        {"1 day 0:00:00.00", true},
        {"0:00:01.00", true},
        {" 09:41:07 ", true},
        {"2024/01/31 08:00:00", true},
        {"1.3.6.1.4.1.32473", true},
        {"", false},
        {" ", false},
        {"up", false},
        {"001A2B3C4D5E", false},
        {"(NOTDONE)", false},
        {"eth2/1", false},
        {"days", false},
        {"e5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumberOrTimeText(QString::fromUtf8(c.text)), c.number) << c.text;
}

// What the delegate needs for a cell against the width its column has.
bool cut(const QTreeWidget* view, int row, int column) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.widget = view;
    const QModelIndex index = view->model()->index(row, column);
    return view->itemDelegate()->sizeHint(option, index).width() >
           view->header()->sectionSize(column);
}

TEST(ListViewFit, NumbersFitLongTextsAreBoundedCaptionsWrap) {
    const QString description = QString(254, QLatin1Char('d'));
    for (double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        QTreeWidget view;
        QFont font = view.font();
        font.setPointSizeF(font.pointSizeF() * scale);
        view.setFont(font);
        view.setHeaderLabels(
            {"Index", "Maximum Transmission Unit", "System Description", "Last Change"});
        view.header()->setStretchLastSection(false);
        ShowGridLines(&view);
        view.resize(static_cast<int>(450 * scale), 300);
        view.show();
        for (int i = 0; i < 3; ++i)
            new QTreeWidgetItem(&view, {QString::number(i + 1), "1500", description, "0:00:01.00"});
        new QTreeWidgetItem(&view, {"2147483647", "65535", "short", "497 days, 2:27:52.95"});
        QApplication::processEvents();
        const QHeaderView* header = view.header();
        for (int r = 0; r < view.topLevelItemCount(); ++r)
            for (int c : {0, 1, 3})
                EXPECT_FALSE(cut(&view, r, c)) << r << "," << c;
        // The long text is cut at the bound, the short one is not.
        EXPECT_EQ(header->sectionSize(2), TextColumnLimit(&view));
        EXPECT_TRUE(cut(&view, 0, 2));
        EXPECT_FALSE(cut(&view, 3, 2));
        // The caption takes two lines rather than its whole width, and says itself whole.
        const QFontMetrics fm = header->fontMetrics();
        EXPECT_LT(header->sectionSize(1), fm.horizontalAdvance("Maximum Transmission Unit"));
        EXPECT_GE(header->height(), 2 * fm.lineSpacing());
        EXPECT_EQ(view.headerItem()->toolTip(1), "Maximum Transmission Unit");
        EXPECT_TRUE(view.headerItem()->toolTip(0).isEmpty());
        // With room to spare the caption has its one line again.
        view.resize(2000, 300);
        RefitColumns(&view);
        EXPECT_GE(header->sectionSize(1), fm.horizontalAdvance("Maximum Transmission Unit"));
        EXPECT_TRUE(view.headerItem()->toolTip(1).isEmpty());
        view.resize(static_cast<int>(450 * scale), 300);
        RefitColumns(&view);
        // Rows leave room for the grid line below the letters.
        EXPECT_GE(view.visualItemRect(view.topLevelItem(0)).height(),
                  view.fontMetrics().height() + 2);

        // A wider number later widens its column, also one made narrower meanwhile.
        view.header()->resizeSection(0, 10);
        view.topLevelItem(0)->setText(0, "-2147483648");
        EXPECT_FALSE(cut(&view, 0, 0));
        // A new read fits the columns to the new rows.
        view.clear();
        new QTreeWidgetItem(&view, {"7", "1500", "short", "0:00:01.00"});
        QApplication::processEvents();
        EXPECT_LT(header->sectionSize(2), TextColumnLimit(&view));
    }
}

TEST(ListViewFit, SamplesKeepRoomForValuesYetToCome) {
    QTreeWidget view;
    view.setHeaderLabels({"Name", "Value"});
    ShowGridLines(&view);
    SetColumnSample(&view, 1, "4294967295");
    view.show();
    new QTreeWidgetItem(&view, {"In Packets", "0"});
    QApplication::processEvents();
    const int width = view.header()->sectionSize(1);
    view.topLevelItem(0)->setText(1, "4294967295");
    EXPECT_EQ(view.header()->sectionSize(1), width);
    EXPECT_FALSE(cut(&view, 0, 1));
}

}  // namespace
