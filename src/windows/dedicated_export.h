// Reading a dedicated window for an export: its menu opener builds and opens it exactly as the
// menu does, but the window is not shown on screen; once its reads have ended, the texts of its
// lists (or, in a window without lists, of its labelled fields) are taken and it closes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

class QTreeWidget;
class QWidget;
struct MenuEntry;

// One table an export can take from a window: a list view, or caption/value fields.
struct ExportSource {
    QString Page;                 // the caption --page picks it by where a window has several
    QTreeWidget* List = nullptr;  // a list: its shown columns, or those in Columns
    QList<int> Columns;
    std::vector<std::pair<QString, QWidget*>> Fields;  // without a list: caption, value control
};

// The texts of one source, as the window shows them.
struct CapturedTable {
    QString Page;
    bool Scalar = false;
    QStringList Captions;
    std::vector<QStringList> Rows;
};

struct DedicatedCapture {
    bool Opened = false;   // the opener built a window and ran it
    bool Settled = false;  // its reads ended within the limit
    std::vector<CapturedTable> Tables;
    // Every line the window's status bars showed, and every message it tried to show in a box,
    // in order; the read's outcome is told by them.
    QStringList Statuses;
    QString Raised;  // the text of an error the opener raised
};

// The sources a window offers by default: every list view it shows; when it shows none, its
// labelled fields in reading order (a label without object name followed by a line edit, combo
// box or named label). Hidden controls are left out.
std::vector<ExportSource> DefaultExportSources(const QWidget* window);

// The texts of a source.
CapturedTable CaptureSource(const ExportSource& source);

// Opens the entry's window headless and takes what it shows once it has made the reads of its
// showing and every binding has been idle for two passes of the event loop. Gives up waiting after
// limit, or when stop() says so (polled while waiting); either way the window closes and what it
// showed is taken.
DedicatedCapture CaptureDedicatedWindow(const MenuEntry& entry, const QString& caption,
                                        std::chrono::milliseconds limit,
                                        const std::function<bool()>& stop = {});

class TDedicatedForm;
// True while CaptureDedicatedWindow runs: TDedicatedForm::exec hands the window to it instead of
// showing it.
bool HeadlessCaptureActive();
int RunHeadless(TDedicatedForm& window);
