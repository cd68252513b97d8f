// Export from the command line:
//   corvane --export "MENU / PATH" [--page TITLE] [--format csv|json] [switch ...]
//   corvane --export-all DIR [--format csv|json] [switch ...]
// reads the window a menu entry opens, without showing it, and writes what its lists or fields
// then hold; --export-all does so for every entry that shows data, one file each.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "export_format.h"
#include "menu_catalogue.h"

enum class ExportFormat { Csv, Json };

struct ExportRequest {
    std::string Path;
    std::string Page;
    bool HasPage = false;
    ExportFormat Format = ExportFormat::Csv;
    std::string Folder;  // --export-all
    bool All = false;
    // Everything else, for the usual command-line parsing.
    std::vector<std::string> Switches;
};

// Takes "--export PATH", "--export-all DIR", "--page TITLE" and "--format csv|json" out of the
// arguments. False with a reason when a value is missing or wrong, or the options do not go
// together.
bool ParseExportArguments(const std::vector<std::string>& args, ExportRequest& request,
                          std::string& error);

// The entry's captions, trimmed, joined by " / ".
std::string MenuPathText(std::span<const MenuEntry> menu, std::size_t index);

// The position of the command whose path the text names (blanks around the slashes and letter
// case do not matter when only one entry fits), or -1.
int FindMenuPath(std::span<const MenuEntry> menu, const std::string& path);

// Paths of the exportable entries nearest to a text that names none, best first.
std::vector<std::string> NearestMenuPaths(std::span<const MenuEntry> menu, const std::string& path,
                                          std::size_t count);

// An entry whose window shows data an export can take: a generic window, or a dedicated one
// this build opens.
bool IsExportable(const MenuEntry& entry);

enum class ReadOutcome {
    Ok,
    Cut,       // the read stopped at the row bound of a walk; the rows shown are kept
    Failed,    // an error; nothing is kept
    TimedOut,  // the switch did not answer; nothing is kept
    NotRead,   // left out: the run was stopped before
};

// How one entry's read went, and what its window showed.
struct EntryRead {
    // The page title (empty for an entry with one table) and the table.
    std::vector<std::pair<std::string, ExportTable>> Tables;
    ReadOutcome Outcome = ReadOutcome::Ok;
    std::string Status;   // the status line that tells the outcome
    std::string Title;    // the window caption
    std::string Version;  // the SNMP version the read went with
    std::string ReadAt;   // ISO 8601
    std::int64_t Milliseconds = 0;
};

// What a status line says about a read: Ok, Cut, TimedOut or Failed. Reworded message files are
// followed: the line is compared with the read status template filled with each text.
ReadOutcome StatusOutcome(const std::string& status);

// Reads an exportable entry once, as its window reads when it opens: a generic window the page
// at pageIndex, or every page (-1) one after the other; a dedicated window all it shows. Once an
// exchange has timed out, the entry's later synchronous ones end at once. stop() is asked while
// a read is under way (Ctrl+C). A failed read keeps no rows.
EntryRead ReadEntry(const MenuEntry& entry, int pageIndex, const std::function<bool()>& stop = {});

// Runs the export after the start-up steps (session, message files, the switches); needs a
// QApplication. Returns the exit code: 0 done, 1 the read failed (status text in err), 2 bad
// arguments or an entry that cannot be exported. A read cut at the row bound is printed and
// says so in err.
int RunExport(const ExportRequest& request, std::string& out, std::string& err);

// --export-all: every exportable entry into the folder, one file each (one per page of a window
// with pages) and index.csv; progress and notes on standard error. Returns 0 when the run went
// through, 1 when it stopped early (the switch stopped answering, a file could not be written),
// 2 for bad arguments or an unusable folder, 130 when Ctrl+C ended it.
int RunExportAll(const ExportRequest& request);
