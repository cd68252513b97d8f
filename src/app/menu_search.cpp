/*
 * Collects every visible command under a main window's menu bar as a path of captions, ranks those
 * paths against the words typed in a popup field, and triggers the chosen command's own action.
 * The menus are walked on the first Open only. Each text change runs filter, which passes the
 * paths to RankPaths and rebuilds the list, greying out disabled commands so they cannot be
 * chosen. The field's event filter keeps focus in the field while the arrow, page, Enter and
 * Escape keys steer the list. InstallMenuSearch ties Ctrl+K in the window to Open.
 */
#include "menu_search.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <algorithm>
#include <numeric>

#include "config_geometry.h"

namespace {

const QString kSeparator = QStringLiteral(" / ");

// A caption as the catalogue writes it: "&&" in a Qt caption is one "&", a lone "&" a mnemonic.
QString plainCaption(QString text) {
    // "&&" is parked as \x01 so that removing the lone mnemonic "&" leaves it intact: "Save &&
    // &Quit" becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

// Recurses into submenus, extending the path by each caption, and keeps only leaf actions, so a
// submenu's own entry is never a command. A hidden submenu entry drops its whole subtree.
void collect(const QList<QAction*>& actions, const QStringList& above,
             std::vector<MenuCommand>& out) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QStringList path = QStringList(above) << plainCaption(action->text());
        if (const QMenu* menu = action->menu())
            collect(menu->actions(), path, out);
        else
            out.push_back({path.join(kSeparator), action});
    }
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber();
}

// How well a word (case-folded) matches a caption (case-folded): 4 the whole caption, 3 a whole
// word of it, 2 the start of a word, 1 inside a word, 0 not at all.
int matchQuality(const QString& caption, const QString& word) {
    if (caption == word)
        return 4;
    int best = 0;
    // Every occurrence is tried, not just the first: in "export port" the word "port" is first
    // found inside "export" (1) and then as a whole word (3), so the result is 3.
    for (qsizetype at = caption.indexOf(word); at >= 0; at = caption.indexOf(word, at + 1)) {
        const bool starts = at == 0 || !isWordCharacter(caption[at - 1]);
        const qsizetype end = at + word.size();
        const bool ends = end == caption.size() || !isWordCharacter(caption[end]);
        best = std::max(best, starts ? (ends ? 3 : 2) : 1);
    }
    return best;
}

}  // namespace

std::vector<MenuCommand> MenuCommands(const QMenuBar* bar) {
    std::vector<MenuCommand> commands;
    collect(bar->actions(), {}, commands);
    return commands;
}

std::vector<int> RankPaths(const QStringList& paths, const QString& query) {
    // Spaces and slashes both separate words, so a query typed like a path, such as "lldp /
    // remote", gives the same words as "lldp remote".
    static const QRegularExpression kBetweenWords(QStringLiteral("[\\s/]+"));
    const QStringList words = query.toCaseFolded().split(kBetweenWords, Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        std::vector<int> all(static_cast<std::size_t>(paths.size()));
        std::iota(all.begin(), all.end(), 0);
        return all;  // in menu order
    }
    const QString phrase = words.join(QLatin1Char(' '));
    struct Ranked {
        int position;
        int score;
        qsizetype captionLength;
        qsizetype pathLength;
    };
    std::vector<Ranked> ranked;
    for (int i = 0; i < paths.size(); ++i) {
        const QStringList captions = paths[i].toCaseFolded().split(kSeparator);
        const QString& own = captions.back();
        int score = 0;
        bool all = true;
        for (const QString& word : words) {
            int best = 0;
            for (int c = 0; c < captions.size(); ++c) {
                const int quality = matchQuality(captions[c], word);
                // A word scores its best match over all captions of the path, times 10, plus 5 in
                // the command's own last caption. For example, "remote" as a whole word of the own
                // caption "remote table" scores 3*10+5=35, but only 30 in a menu above it.
                if (quality > 0)
                    best = std::max(best, quality * 10 + (c == captions.size() - 1 ? 5 : 0));
            }
            // A single word that matches nowhere drops the path entirely.
            if (best == 0) {
                all = false;
                break;
            }
            score += best;
        }
        if (!all)
            continue;
        // The joined query as the whole own caption adds 40, and as a part of it adds 20. So
        // "remote table" against the own caption "remote table" scores 35+35+40=110.
        if (own == phrase)
            score += 40;
        else if (own.contains(phrase))
            score += 20;
        ranked.push_back({i, score, own.size(), paths[i].size()});
    }
    // A stable sort keeps menu order among paths that tie on score, caption length and path
    // length.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.captionLength != b.captionLength)
            return a.captionLength < b.captionLength;
        return a.pathLength < b.pathLength;
    });
    std::vector<int> order;
    order.reserve(ranked.size());
    for (const Ranked& r : ranked)
        order.push_back(r.position);
    return order;
}

TMenuSearch::TMenuSearch(QMainWindow* window) : QFrame(window, Qt::Popup), window_(window) {
    setObjectName(QStringLiteral("MenuSearch"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    Field = new QLineEdit(this);
    Field->setObjectName(QStringLiteral("MenuSearchField"));
    Field->setPlaceholderText(QStringLiteral("Find a window by name"));
    Field->setClearButtonEnabled(true);
    Results = new QListWidget(this);
    Results->setObjectName(QStringLiteral("MenuSearchResults"));
    Results->setUniformItemSizes(true);
    Results->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Scaled(4), Scaled(4), Scaled(4), Scaled(4));
    layout->setSpacing(Scaled(4));
    layout->addWidget(Field);
    layout->addWidget(Results);
    resize(Scaled(560), Scaled(320));

    Field->installEventFilter(this);
    connect(Field, &QLineEdit::textChanged, this, &TMenuSearch::filter);
    connect(Results, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->flags() & Qt::ItemIsEnabled) {
            Results->setCurrentItem(item);
            OpenChosen();
        }
    });
}

void TMenuSearch::Open() {
    // The menu does not change while the program runs; the enabled flags are read as shown.
    if (commands_.empty())
        commands_ = MenuCommands(window_->menuBar());
    resize(Scaled(560), Scaled(320));
    // The popup is a top-level window, so its position is mapped to global coordinates. It is
    // centred across the window, just below the menu bar.
    const int top = window_->menuBar()->height() + Scaled(8);
    move(window_->mapToGlobal(QPoint((window_->width() - width()) / 2, top)));
    Field->clear();
    filter();
    show();
    raise();
    activateWindow();
    Field->setFocus();
}

void TMenuSearch::filter() {
    QStringList paths;
    for (const MenuCommand& c : commands_)
        paths << c.path;
    Results->clear();
    for (int position : RankPaths(paths, Field->text())) {
        const MenuCommand& c = commands_[static_cast<std::size_t>(position)];
        auto* item = new QListWidgetItem(c.path, Results);
        // The list is in ranking order, not menu order, so each row keeps its index into commands_
        // for OpenChosen.
        item->setData(Qt::UserRole, position);
        // A null QPointer means the action has been destroyed. Its row is still listed but can be
        // neither selected nor triggered.
        if (!c.action || !c.action->isEnabled())
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    // Selects the first enabled row. When there is none, -1 clears the current row.
    Results->setCurrentRow(enabledFrom(0, 1));
}

// The search starts at row itself, and a start outside the list returns -1 at once. With no
// current row (-1), Down therefore starts at row 0.
int TMenuSearch::enabledFrom(int row, int step) const {
    for (int r = row; r >= 0 && r < Results->count(); r += step)
        if (Results->item(r)->flags() & Qt::ItemIsEnabled)
            return r;
    return -1;
}

void TMenuSearch::OpenChosen() {
    const QListWidgetItem* item = Results->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    const MenuCommand& c = commands_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    // The popup closes before the trigger, which is queued so that it runs after this key press or
    // click has finished.
    close();
    // After this key press is over, as a click in the menu would: the command may open a modal
    // window.
    if (QAction* action = c.action)
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
}

bool TMenuSearch::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the field are intercepted. Other keys fall through to the default case,
    // so typing still edits the text.
    if (watched != Field || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int current = Results->currentRow();
    // One page is the number of visible rows minus one, and at least 1. For example, a 300 px list
    // with 20 px rows gives 14.
    const int page = std::max(1, Results->height() / std::max(1, Results->sizeHintForRow(0)) - 1);
    auto moveTo = [this](int row) {
        if (row >= 0)
            Results->setCurrentRow(row);
    };
    switch (key->key()) {
        case Qt::Key_Down:
            moveTo(enabledFrom(current + 1, 1));
            return true;
        case Qt::Key_Up:
            moveTo(enabledFrom(current - 1, -1));
            return true;
        case Qt::Key_PageDown: {
            // The target row is clamped to the last row, and the search for an enabled row goes
            // forward from there. If none is found, it falls back to the last enabled row,
            // searching upward.
            const int row = enabledFrom(std::min(current + page, Results->count() - 1), 1);
            moveTo(row >= 0 ? row : enabledFrom(Results->count() - 1, -1));
            return true;
        }
        case Qt::Key_PageUp: {
            const int row = enabledFrom(std::max(current - page, 0), -1);
            moveTo(row >= 0 ? row : enabledFrom(0, 1));
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OpenChosen();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            return QFrame::eventFilter(watched, event);
    }
}

TMenuSearch* InstallMenuSearch(QMainWindow* window) {
    auto* search = new TMenuSearch(window);
    // The popup and the shortcut are both children of the window, and the shortcut fires wherever
    // focus lies inside that window.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), window);
    shortcut->setObjectName(QStringLiteral("MenuSearchShortcut"));
    QObject::connect(shortcut, &QShortcut::activated, search, &TMenuSearch::Open);
    return search;
}
