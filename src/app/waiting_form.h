// The small window shown while the chassis panel is built. It blocks nothing: the main window
// and its menu stay usable while the panel loads.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

class QProgressBar;

class TWaitingForm : public QDialog {
    Q_OBJECT
  public:
    // Starts a load and calls its argument once the load has ended.
    using Load = std::function<void(std::function<void()> ended)>;
    // load starts once, when the window is first on the screen; the window closes when the
    // load has ended. An error the load raises is swallowed, and the window closes.
    TWaitingForm(QWidget* owner, Load load);
    QProgressBar* ProgressBar = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

  private:
    void tick();
    void closeSoon();

    Load load_;
    QTimer timer_;
    bool loaded_ = false;
};
