// What the dedicated-window tests of every group share: the menu entry and the context a window
// is opened with, and the drawing of pictures at 100 % and 125 %.
#pragma once

#include <QApplication>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

#include "config_geometry.h"
#include "dedicated_windows.h"
#include "menu_catalogue.h"
#include "picture_folder.h"

namespace corvane::test {

// The menu entry that opens the window class; throws when no entry does.
inline const MenuEntry& EntryOf(const std::string& windowClass) {
    for (const MenuEntry& e : menuCatalogue())
        if (e.Window && windowClass == e.Window)
            return e;
    throw std::runtime_error("no menu entry opens " + windowClass);
}

// The caption the main window gives the window of the entry, the agent being at 127.0.0.1.
inline QString CaptionOf(const MenuEntry& entry) {
    return QString::fromUtf8(entry.Title) + QStringLiteral("127.0.0.1");
}

// The context the main window opens the class with (no owner).
inline DedicatedWindowContext ContextOf(const std::string& windowClass,
                                        const SharedBindings& shared) {
    const MenuEntry& entry = EntryOf(windowClass);
    return {entry, CaptionOf(entry), nullptr, shared};
}

// Runs draw at 100 % and at 125 % (the design scale and the application font grown alike) with
// the file name ending of each ("-100.png", "-125.png"); scale and font are put back after.
inline void ForEachPictureScale(const std::function<void(const QString& suffix)>& draw) {
    const QFont normal = QApplication::font();
    for (double scale : {1.0, 1.25}) {
        SetConfigScale(scale);
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        draw(scale > 1 ? QStringLiteral("-125.png") : QStringLiteral("-100.png"));
    }
    QApplication::setFont(normal);
    SetConfigScale(1.0);
}

// Saves the widget as drawn once pending events have run; false when the file is not written.
inline bool SavePicture(QWidget* widget, const QString& path) {
    QApplication::processEvents();
    return widget->grab().save(path);
}

}  // namespace corvane::test
