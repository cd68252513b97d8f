// The error boundary: one catch for every guarded handler.
#include "error_boundary.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>
#include <exception>

// An exception is caught by type: a std::exception gives its what() text and anything else gives
// the fixed text. The report runs after the try block, so an exception raised by the report itself
// is not caught here.
bool Guarded(const std::function<void()>& action, const ErrorReport& report) {
    std::string text;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "Unknown error code!";
    }
    if (report)
        report(text);
    return false;
}

ErrorReport ToMessageBox(MessageKind kind, QWidget* parent) {
    // The QPointer goes null if the parent widget is destroyed before the report runs, and
    // parent.data() then passes null as the owner.
    return [kind, parent = QPointer<QWidget>(parent)](const std::string& text) {
        ShowMessage(kind, QString::fromStdString(text), parent.data());
    };
}

ErrorReport ToFixedMessage(MessageKind kind, const QString& text, QWidget* parent) {
    return [kind, text, parent = QPointer<QWidget>(parent)](const std::string&) {
        ShowMessage(kind, text, parent.data());
    };
}

ErrorReport ToDebugLog(const QLoggingCategory& category, const char* what) {
    // The category is captured by reference and what by pointer, so both must outlive every copy
    // of the returned report.
    return [&category, what](const std::string& text) {
        qCDebug(category, "%s: %s", what, text.c_str());
    };
}
