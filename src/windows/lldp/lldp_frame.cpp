// The sunken static texts of the LLDP windows.
#include "lldp_frame.h"

#include <QLabel>

QLabel* MakeStaticText(QWidget* parent, const char* objectName) {
    auto* label = new QLabel(QStringLiteral(" "), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
