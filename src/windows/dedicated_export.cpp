// Headless reading of a dedicated window for an export.
#include "dedicated_export.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <exception>
#include <utility>

#include "bounded_wait.h"
#include "button_column.h"
#include "copy_export.h"
#include "dedicated_form.h"
#include "dedicated_windows.h"
#include "message_box.h"
#include "nm_snmp_request2_controls.h"
#include "windows_log.h"

namespace {

using namespace std::chrono_literals;

struct HeadlessRun {
    std::chrono::milliseconds Limit;
    std::function<bool()> Stop;
    DedicatedCapture* Capture;
};

HeadlessRun* activeRun = nullptr;

bool isCaption(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && label->objectName().isEmpty() && !label->text().trimmed().isEmpty();
}

bool isValue(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return true;
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->objectName().isEmpty();
}

QString valueText(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    return {};
}

void collectWidgets(const QLayout* layout, QList<QWidget*>& out);

void visitItem(QLayoutItem* item, QList<QWidget*>& out) {
    if (!item)
        return;
    if (QLayout* inner = item->layout()) {
        collectWidgets(inner, out);
        return;
    }
    QWidget* w = item->widget();
    // The button column and the status bar hold no fields of the window.
    if (!w || dynamic_cast<TButtonColumn*>(w) || qobject_cast<QStatusBar*>(w))
        return;
    if (isCaption(w) || isValue(w))
        out << w;
    else if (w->layout())
        collectWidgets(w->layout(), out);
}

// The widgets of a layout in reading order: a grid row by row, a form row by row.
void collectWidgets(const QLayout* layout, QList<QWidget*>& out) {
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                QLayoutItem* item = grid->itemAtPosition(r, c);
                // An item spanning cells is visited at its first one.
                int row = 0, column = 0, rows = 0, columns = 0;
                const int at = item ? grid->indexOf(item) : -1;
                if (at >= 0)
                    grid->getItemPosition(at, &row, &column, &rows, &columns);
                if (at >= 0 && row == r && column == c)
                    visitItem(item, out);
            }
        return;
    }
    if (const auto* form = qobject_cast<const QFormLayout*>(layout)) {
        for (int r = 0; r < form->rowCount(); ++r)
            for (auto role :
                 {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                visitItem(form->itemAt(r, role), out);
        return;
    }
    for (int i = 0; i < layout->count(); ++i)
        visitItem(layout->itemAt(i), out);
}

// The title a list is known by among several: its group box or tab, else its object name.
QString listTitle(const QTreeWidget* view) {
    for (const QWidget* w = view; w && !w->isWindow(); w = w->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(w->parentWidget()))
            return box->title().trimmed();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w->parentWidget()))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == w)
                    return tabs->tabText(i).trimmed();
    }
    return view->objectName();
}

bool anyBusy(const TDedicatedForm& window) {
    const auto& bindings = window.Bindings();
    return std::any_of(bindings.begin(), bindings.end(), [](const auto& b) { return b->Busy; });
}

// Runs the window's events until it has made its first reads and no binding has been busy for two
// passes, the limit has passed or stop() holds; true in the first case.
bool settle(const QPointer<TDedicatedForm>& window, const HeadlessRun& run) {
    QElapsedTimer since;
    since.start();
    const auto stopped = [&run] { return run.Stop && run.Stop(); };
    for (int quiet = 0; quiet < 2;) {
        const std::chrono::milliseconds left =
            run.Limit - std::chrono::milliseconds(since.elapsed());
        if (!window || left <= 0ms || stopped())
            return false;
        LetPendingEventsRun();
        if (!window)
            return false;
        // The reads a window makes once it is shown run from the event loop after the showing.
        if (window->Opened() && !anyBusy(*window)) {
            ++quiet;
            continue;
        }
        quiet = 0;
        // In slices, so that stop() is asked now and then.
        WaitUntil([&] { return !window || (window->Opened() && !anyBusy(*window)) || stopped(); },
                  std::min(left, 250ms));
    }
    return true;
}

const SharedBindings& noSharedBindings() {
    static const SharedBindings none;
    return none;
}

}  // namespace

std::vector<ExportSource> DefaultExportSources(const QWidget* window) {
    std::vector<ExportSource> sources;
    for (QTreeWidget* view : window->findChildren<QTreeWidget*>())
        if (view->isVisibleTo(window))
            sources.push_back({QString(), view, {}, {}});
    if (sources.size() > 1)
        for (ExportSource& s : sources)
            s.Page = listTitle(s.List);
    if (!sources.empty() || !window->layout())
        return sources;

    QList<QWidget*> widgets;
    collectWidgets(window->layout(), widgets);
    ExportSource fields;
    const QLabel* caption = nullptr;
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window))
            continue;
        if (isCaption(w)) {
            caption = qobject_cast<const QLabel*>(w);
        } else if (caption) {
            fields.Fields.emplace_back(caption->text().trimmed(), w);
            caption = nullptr;
        }
    }
    if (!fields.Fields.empty())
        sources.push_back(std::move(fields));
    return sources;
}

CapturedTable CaptureSource(const ExportSource& source) {
    CapturedTable table;
    table.Page = source.Page;
    if (const QTreeWidget* view = source.List) {
        const QList<int> columns = source.Columns.isEmpty() ? ShownColumns(view) : source.Columns;
        for (int c : columns)
            table.Captions << view->headerItem()->text(c).trimmed();
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c : columns)
                cells << view->topLevelItem(r)->text(c);
            table.Rows.push_back(cells);
        }
        return table;
    }
    table.Scalar = true;
    QStringList values;
    for (const auto& [caption, control] : source.Fields) {
        table.Captions << caption;
        values << valueText(control);
    }
    table.Rows.push_back(values);
    return table;
}

DedicatedCapture CaptureDedicatedWindow(const MenuEntry& entry, const QString& caption,
                                        std::chrono::milliseconds limit,
                                        const std::function<bool()>& stop) {
    DedicatedCapture capture;
    HeadlessRun run{limit, stop, &capture};
    HeadlessRun* const outer = std::exchange(activeRun, &run);
    // A message box would wait for a click nobody gives; its text tells how the read went.
    MessageHandler saved = SetMessageHandler([&capture](const MessageRequest& r) {
        capture.Statuses << r.text;
        return false;
    });
    // The lines of reads that end while the window is built, before its status bar can be
    // watched; a later line covers them there.
    auto watcher = std::exchange(
        NmSNMPRequest2Controls::StatusWatcher,
        [&capture](const std::string& line) { capture.Statuses << QString::fromStdString(line); });
    const auto restore = qScopeGuard([&] {
        NmSNMPRequest2Controls::StatusWatcher = std::move(watcher);
        SetMessageHandler(std::move(saved));
        activeRun = outer;
    });
    try {
        OpenDedicatedWindow(entry, caption, noSharedBindings());
    } catch (const std::exception& e) {
        capture.Raised = QString::fromLocal8Bit(e.what());
    }
    return capture;
}

bool HeadlessCaptureActive() {
    return activeRun != nullptr;
}

int RunHeadless(TDedicatedForm& window) {
    DedicatedCapture& capture = *activeRun->Capture;
    // One window per capture; a further one (none of them opens another to read) is not run.
    if (capture.Opened)
        return QDialog::Rejected;
    capture.Opened = true;
    qCDebug(lcWindows, "reading %s headless", qPrintable(window.objectName()));

    std::vector<QMetaObject::Connection> connections;
    for (QStatusBar* bar : window.findChildren<QStatusBar*>()) {
        if (!bar->currentMessage().isEmpty())
            capture.Statuses << bar->currentMessage();
        connections.push_back(
            QObject::connect(bar, &QStatusBar::messageChanged, [&capture](const QString& m) {
                if (!m.isEmpty())
                    capture.Statuses << m;
            }));
    }
    // Stop ends the exchange under way too, also one the window waits for itself.
    QTimer stopper;
    if (activeRun->Stop) {
        MarkWaitMachinery(&stopper);
        QObject::connect(&stopper, &QTimer::timeout, [&window, stop = activeRun->Stop] {
            if (stop())
                for (const auto& b : window.Bindings())
                    b->Request.Active = false;
        });
        stopper.start(100);
    }
    // Shown, so that the reads a window makes once it is shown run, but never on the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    const QPointer<TDedicatedForm> guard(&window);
    capture.Settled = settle(guard, *activeRun);
    stopper.stop();
    if (!guard)
        return QDialog::Rejected;
    for (const ExportSource& source : window.ExportSources())
        capture.Tables.push_back(CaptureSource(source));
    for (const QMetaObject::Connection& c : connections)
        QObject::disconnect(c);
    window.done(QDialog::Rejected);
    return QDialog::Rejected;
}
