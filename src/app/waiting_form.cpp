// Waiting window: it starts the load when it is first shown and closes itself when the load has
// ended.
#include "waiting_form.h"

#include <QPointer>
#include <QProgressBar>

#include "app_log.h"
#include "error_boundary.h"

TWaitingForm::TWaitingForm(QWidget* owner, Load load)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      load_(std::move(load)) {
    setWindowTitle("Refreshing panel");
    setModal(false);
    setFixedSize(396, 24);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setGeometry(0, 0, 396, 24);
    ProgressBar->setRange(0, 600);
    ProgressBar->setTextVisible(false);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TWaitingForm::tick);
}

void TWaitingForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    timer_.start();
    if (loaded_)
        return;
    loaded_ = true;
    // Shown first, loaded afterwards: the load starts once the window is on the screen. It
    // reports its own failures into the status bar; nothing is left to say here.
    QTimer::singleShot(0, this, [this] {
        const QPointer<TWaitingForm> self(this);
        const auto ended = [self] {
            if (self)
                self->closeSoon();
        };
        if (!load_ || !Guarded([&] { load_(ended); }, ToDebugLog(lcApp(), "panel load")))
            closeSoon();
    });
}

void TWaitingForm::closeSoon() {
    QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}

void TWaitingForm::tick() {
    if (ProgressBar->value() >= ProgressBar->maximum()) {
        close();
        return;
    }
    ProgressBar->setValue(std::min(ProgressBar->value() + 90, ProgressBar->maximum()));
    if (ProgressBar->value() >= ProgressBar->maximum())
        ProgressBar->setValue(ProgressBar->minimum());
}

void TWaitingForm::closeEvent(QCloseEvent* e) {
    timer_.stop();
    QDialog::closeEvent(e);
}

void TWaitingForm::done(int r) {
    timer_.stop();
    QDialog::done(r);
}
