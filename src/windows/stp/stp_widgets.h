// The pieces the spanning-tree windows build their content from; their frame is
// FrameDedicatedWindow with kStpFrame and a bare TButtonColumn (button_column.h).
#pragma once

#include <QString>

#include "button_column.h"

class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QStatusBar;
class QTreeWidget;
class QWidget;

QLabel* MakeHiddenText(QWidget* parent, const char* name);
QTreeWidget* MakeListView(QWidget* parent, const char* name);
// Edits and combo boxes of a form, at the width of the generic row editor.
int FieldWidth();

// The window's status bar: a status text too long for it (the fixed-size windows are narrow)
// is drawn cut with an ellipsis, and the bar's tool tip holds the whole text.
QStatusBar* MakeStpStatusBar(QWidget* parent);
// The status text as the bar draws it: whole, or cut with an ellipsis.
QString ShownStatusText(const QStatusBar* bar);

// Gives a control that only shows a value the system menu colour.
void ShowAsStatusOnly(QWidget* control);
