// Column widths of the list views, following what they show: a number or a time is never cut, a
// long text gets a bounded column whose cells are elided (the whole text is their tool tip), and
// a caption wraps onto a second line rather than widen a column of short values.
#pragma once

class QString;
class QTreeWidget;

// A number or a time as the program shows them: "-12", "4294967295", "1.5", "12:00:00.00",
// "497 days, 2:27:52.95", " 09:41:07 ", "2024/01/31 08:00:00", a dotted OID or IPv4 address.
bool IsNumberOrTimeText(const QString& text);

// From now on the view's columns follow its rows (added, changed, read again), its captions
// and its font, until the user resizes a column by hand: then only a number or a time that
// would be cut widens it. Calling it again does nothing. Nothing is measured while the view
// is hidden; it is fitted when it is shown.
void FitColumnsToContent(QTreeWidget* view);
// Fits every column again now, as after a new read.
void RefitColumns(QTreeWidget* view);
// A text the column must always have room for, as if a row held it (the widest value a
// self-filled column will show, such as "4294967295" for a 32-bit counter).
void SetColumnSample(QTreeWidget* view, int column, const QString& text);
// The widest a column of long texts gets, in pixels, with the view's font.
int TextColumnLimit(const QTreeWidget* view);
