// Parts the VLAN, bridge and aggregation windows share: labelled fields, the row count that
// follows every change of a list view, and the list-over-fields window described as data.
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "button_column.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QWidget;

// A caption in a grid cell followed by its field.
void AddField(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field);

// Shows the list's row count in the label now and after every change of the list.
void FollowRowCount(QTreeWidget* list, QLabel* count);
void ShowRowCount(QTreeWidget* list, QLabel* count);

// A list over an editing area of captioned fields, with the button column at the right (the
// aggregation and VLAN-port windows). The fields stand in pairs of columns, caption then control,
// all of one width; the space the fields leave goes to their right or below them.
struct ListEditField {
    enum Kind { Edit, Choice };
    const char* Caption;
    const char* Name;  // the control's object name
    Kind Control;
    int Row;
    int Pair = 0;  // which caption-and-control column pair, from the left
};

struct ListEditShape {
    enum Slack { Right, Below };
    const char* ListName;
    const char* CountName;
    std::vector<std::pair<const char*, const char*>> Buttons;  // caption, object name
    std::vector<ListEditField> Fields;
    int FieldWidth;  // design pixels
    Slack FieldSlack;
    QSize DesignSize;
    FrameMargins Frame = kVlanFrame;
    // Made after the list and before the fields, so that the keyboard reaches it between them;
    // it stands at the left of the fields (the aggregation's state pages).
    std::function<QWidget*()> Beside = nullptr;
};

// What LayOutListEditWindow made, in the order of the shape.
struct ListEditParts {
    QTreeWidget* List = nullptr;
    QLabel* Count = nullptr;
    std::vector<QPushButton*> Buttons;
    std::vector<QWidget*> Fields;  // a QLineEdit for Edit, a QComboBox for Choice
    QStatusBar* StatusBar = nullptr;
};

// Makes and lays out the window's list, fields, column and status bar, and gives it its design
// size.
ListEditParts LayOutListEditWindow(QWidget* window, const ListEditShape& shape);
