// The frame of every dedicated window, in the generic windows' look: the content at the left,
// the button column at the right (a sunken row count over "Samples" where the window has a list,
// then controls of one width one below the other) and the one-panel status bar at the bottom.
#pragma once

#include <QFrame>
#include <QMargins>
#include <QString>
#include <initializer_list>

class QLabel;
class QLayout;
class QPushButton;
class QStatusBar;
class QVBoxLayout;

// A button at the column's width; Enter in a field never presses it.
QPushButton* MakeColumnButton(QWidget* parent, const QString& text, const char* name);
// The sunken box that shows a list's row count, "0" until the list is read.
QLabel* MakeCountBox(QWidget* parent, const char* name);
QLabel* MakeSamplesLabel(QWidget* parent);
// The one-panel status bar. A message wider than the bar ends in an ellipsis; the bar's tool tip
// then holds it whole.
QStatusBar* MakeStatusBar(QWidget* parent, const char* name = "StatusBar");

class TButtonColumn : public QFrame {
  public:
    // countName: the object name of the count box, which comes first with "Samples" under it;
    // null for a column without one. A bare column has no margins of its own: the frame's
    // margins and spacing surround it (the spanning-tree windows).
    enum Edge { WithMargins, Bare };
    explicit TButtonColumn(QWidget* parent, const char* countName = nullptr,
                           Edge edge = WithMargins);

    QLabel* CountBox = nullptr;
    QLabel* SamplesLabel = nullptr;

    QPushButton* AddButton(const QString& text, const char* name);
    QLabel* AddLabel(const QString& text, const char* name = nullptr);
    // Any control, at the column's width, under the ones before it.
    void AddControl(QWidget* control);
    void AddControls(std::initializer_list<QWidget*> controls);
    void AddGap();

  private:
    QVBoxLayout* layout_;
};

// Design pixels around the parts of the frame; the groups differ only in these.
struct FrameMargins {
    QMargins body;            // around the content and the column together
    int spacing = 0;          // between the content and the column
    QMargins content;         // around the content alone (a content layout keeps its own if null)
    int contentSpacing = -1;  // between the parts of a content layout; -1 keeps its own
};
// The interface windows: the content a little in from the top left.
inline constexpr FrameMargins kInterfacesFrame{{4, 4, 0, 0}, 0, {}, -1};
// The VLAN, bridge and aggregation windows: a gap around and between the content's parts.
inline constexpr FrameMargins kVlanFrame{{}, 0, {5, 5, 5, 5}, 5};
// The spanning-tree windows: a bare column, the content and the column inside one margin.
inline constexpr FrameMargins kStpFrame{{10, 10, 10, 10}, 10, {}, -1};
// The LLDP windows: the content fills the frame.
inline constexpr FrameMargins kLldpFrame{};

// Lays out the window: content at the left, the column at the right, the status bar under both.
void FrameDedicatedWindow(QWidget* window, QLayout* content, QWidget* column, QStatusBar* statusBar,
                          const FrameMargins& margins = {});
void FrameDedicatedWindow(QWidget* window, QWidget* content, QWidget* column, QStatusBar* statusBar,
                          const FrameMargins& margins = {});
