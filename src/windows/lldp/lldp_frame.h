// A part the LLDP windows share besides their frame (FrameDedicatedWindow, button_column.h).
#pragma once

#include "button_column.h"

class QLabel;
class QWidget;

// A sunken static text as the editing areas show values in.
QLabel* MakeStaticText(QWidget* parent, const char* objectName);
