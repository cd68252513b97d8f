// The dedicated window frame: caption, owned bindings, centring and the close wait.
#include "dedicated_form.h"

#include <QAbstractItemView>
#include <QShowEvent>

#include "config_geometry.h"

TDedicatedForm::TDedicatedForm(const DedicatedWindowContext& context)
    : QDialog(context.Owner), shared_(context.Shared) {
    setWindowTitle(context.Caption);
}

TDedicatedForm::~TDedicatedForm() {
    // The lists' models still signal while the lists are destroyed (a reset), when the window's
    // own part is gone: what a window connected to them must not run then.
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        if (view->model())
            view->model()->disconnect(this);
    }
    for (auto& b : bindings_)
        b->Request.Active = false;
    // Bindings go while their controls still exist.
    bindings_.clear();
}

void TDedicatedForm::done(int result) {
    if (closing_)
        return;
    closing_ = true;
    for (auto& b : bindings_)
        b->StopAndWait();
    closing_ = false;
    QDialog::done(result);
}

int TDedicatedForm::exec() {
    if (HeadlessCaptureActive())
        return RunHeadless(*this);
    return QDialog::exec();
}

std::vector<ExportSource> TDedicatedForm::ExportSources() const {
    return DefaultExportSources(this);
}

void TDedicatedForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        CentreOnMainWindow(this);
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                FirstShown();
            opened_ = true;
        },
        Qt::QueuedConnection);
}
