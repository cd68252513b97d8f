// Finding a window by name: Ctrl+K in the main window opens a field over the paths of the menu
// bar's commands ("Layer 2 / LLDP / LLDP-Dot3 / Remote Table / Link Aggregation Table"). Every
// word typed must match a part of the path, letter case aside; the best matches come first.
// The arrow keys choose, Enter triggers the command's own menu action, Escape closes. The menu
// bar stays as it is.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenuBar;

struct MenuCommand {
    QString path;  // captions, trimmed, joined by " / "
    QPointer<QAction> action;
};

// Every command under the menu bar, in menu order; hidden ones and separators left out.
std::vector<MenuCommand> MenuCommands(const QMenuBar* bar);

// The positions of the paths that hold every word of the query, best first: a word that is a
// whole caption or a whole word of one before one that starts a word, before one inside a word;
// in the command's own caption before in a menu above it; the query as a phrase of the command's
// caption first of all; then the shorter caption, the shorter path, the menu order.
std::vector<int> RankPaths(const QStringList& paths, const QString& query);

class TMenuSearch : public QFrame {
    Q_OBJECT

  public:
    explicit TMenuSearch(QMainWindow* window);

    // Shows the field at the top of the window, empty, with every command listed.
    void Open();
    // Triggers the chosen command's action as the menu does, after closing the field.
    void OpenChosen();

    QLineEdit* Field;
    QListWidget* Results;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void filter();
    // The next enabled line from row in direction step (+1, -1); -1 when there is none.
    int enabledFrom(int row, int step) const;

    QMainWindow* window_;
    std::vector<MenuCommand> commands_;
};

// Ctrl+K in the window opens its search field.
TMenuSearch* InstallMenuSearch(QMainWindow* window);
