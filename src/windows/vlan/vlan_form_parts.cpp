// The shared parts of the VLAN, bridge and aggregation windows.
#include "vlan_form_parts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>

#include "config_geometry.h"

// The caption goes in the given column and the field in the next one; as its buddy, the caption's
// mnemonic moves focus to the field.
void AddField(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, grid->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
}

// Counts top-level items only; child items are not included.
void ShowRowCount(QTreeWidget* list, QLabel* count) {
    count->setText(QString::number(list->topLevelItemCount()));
}

void FollowRowCount(QTreeWidget* list, QLabel* count) {
    QAbstractItemModel* model = list->model();
    const auto show = [list, count] { ShowRowCount(list, count); };
    // The label is the context object, so these connections end when it is destroyed; inserts,
    // removals and resets each refresh the count.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, count, show);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, count, show);
    QObject::connect(model, &QAbstractItemModel::modelReset, count, show);
    ShowRowCount(list, count);
}

namespace {

QWidget* makeField(QWidget* window, const ListEditField& field) {
    QWidget* control = nullptr;
    // Choice makes a QComboBox, and any other kind makes a QLineEdit.
    if (field.Control == ListEditField::Choice)
        control = new QComboBox(window);
    else
        control = new QLineEdit(window);
    control->setObjectName(QString::fromLatin1(field.Name));
    return control;
}

// The grid of the fields; pairs of columns are kept apart by a gap column.
QGridLayout* layOutFields(const ListEditShape& shape, const std::vector<QWidget*>& controls) {
    // rows and pairs end one past the largest Row and Pair in use; the VLAN-port shape gives 3 and
    // 2.
    int rows = 0;
    int pairs = 0;
    for (const ListEditField& field : shape.Fields) {
        rows = std::max(rows, field.Row + 1);
        pairs = std::max(pairs, field.Pair + 1);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Scaled(8));
    // Pair p uses columns 3p and 3p+1, so 3p-1 is the gap before it: with two pairs the fields sit
    // in columns 0–1 and 3–4, and column 2 is the gap.
    for (int p = 1; p < pairs; ++p)
        grid->setColumnMinimumWidth(3 * p - 1, Scaled(16));
    for (std::size_t i = 0; i < shape.Fields.size(); ++i) {
        const ListEditField& field = shape.Fields[i];
        controls[i]->setFixedWidth(Scaled(shape.FieldWidth));
        AddField(grid, field.Row, 3 * field.Pair, QString::fromLatin1(field.Caption), controls[i]);
    }
    // Right stretches column 3*pairs-1, the one after the last control (5 for two pairs); Below
    // stretches the empty row under the last field.
    if (shape.FieldSlack == ListEditShape::Right)
        grid->setColumnStretch(3 * pairs - 1, 1);
    else
        grid->setRowStretch(rows, 1);
    return grid;
}

}  // namespace

ListEditParts LayOutListEditWindow(QWidget* window, const ListEditShape& shape) {
    ListEditParts parts;
    auto* column = new TButtonColumn(window, shape.CountName);
    parts.Count = column->CountBox;
    for (const auto& [caption, name] : shape.Buttons)
        parts.Buttons.push_back(column->AddButton(QString::fromLatin1(caption), name));
    auto* content = new QVBoxLayout;
    parts.StatusBar = MakeStatusBar(window);
    FrameDedicatedWindow(window, content, column, parts.StatusBar, shape.Frame);

    parts.List = new QTreeWidget(window);
    parts.List->setObjectName(QString::fromLatin1(shape.ListName));
    content->addWidget(parts.List, 1);

    // Beside is called once the list exists and before any field is made.
    QWidget* beside = shape.Beside ? shape.Beside() : nullptr;
    for (const ListEditField& field : shape.Fields)
        parts.Fields.push_back(makeField(window, field));
    QGridLayout* fields = layOutFields(shape, parts.Fields);
    // When present, the Beside widget takes the stretch at the left, and the field grid sits to
    // its right.
    if (beside) {
        auto* details = new QHBoxLayout;
        details->setSpacing(Scaled(10));
        details->addWidget(beside, 1);
        details->addLayout(fields);
        content->addLayout(details);
    } else {
        content->addLayout(fields);
    }
    window->resize(Scaled(shape.DesignSize.width()), Scaled(shape.DesignSize.height()));
    return parts;
}
