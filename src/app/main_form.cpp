// Main window construction, shared bindings, device identification and the chassis panel.
#include "main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include "about_form.h"
#include "app_log.h"
#include "chassis_panel.h"
#include "chassis_tables.h"
#include "config_geometry.h"
#include "dedicated_windows.h"
#include "descriptor_tables.h"
#include "error_boundary.h"
#include "generic_window.h"
#include "global_session.h"
#include "install_paths.h"
#include "menu_catalogue.h"
#include "menu_search.h"
#include "message_box.h"
#include "messages.h"
#include "nm_snmp_request2_edits.h"
#include "sibling_tools.h"
#include "waiting_form.h"

bool LargeFonts = false;
double DisplayScale = 1.0;
std::string DeviceOID;

// A binding of the main window that a panel load may read ahead: it tells when a read has
// stopped, on every path.
class HeldBinding : public NmSNMPRequest2Edits {
  public:
    using NmSNMPRequest2Edits::NmSNMPRequest2Edits;
    std::function<void()> OnStopped;

  protected:
    void ReadStopped() override {
        NmSNMPRequest2Edits::ReadStopped();
        if (OnStopped)
            OnStopped();
    }
};

// One read of a panel load started ahead of its turn: asynchronous, its status line kept aside
// until the load's turn comes, when it is shown as the synchronous read would have shown it.
class HeldRead : public QObject {
  public:
    HeldRead(QLabel* statusPanel, HeldBinding* binding)
        : statusPanel_(statusPanel), binding_(binding) {}
    // The binding outlives it: its hooks go back to what they were.
    ~HeldRead() override {
        cancel();
        binding_->OnStopped = nullptr;
        if (running_) {
            binding_->OnEndGet = nullptr;
            binding_->Request.OnError = savedOnError_;
            binding_->SetStatusTarget(statusPanel_);
        }
    }
    HeldRead(const HeldRead&) = delete;
    HeldRead& operator=(const HeldRead&) = delete;

    bool running() const { return running_; }

    // Starts the read; done runs once, from the event loop, when it has stopped. False while
    // a read runs already.
    bool start(std::function<void()> done) {
        if (running_ || binding_->Busy)
            return false;
        drop();
        done_ = std::move(done);
        running_ = true;
        ended_ = false;
        endCode_ = 0;
        endText_.clear();
        failure_.clear();
        held_.clear();
        savedOnError_ = binding_->Request.OnError;
        binding_->Request.OnError = [this](NmSNMPError* e) {
            if (failure_.empty())
                failure_ = e->Text;
        };
        binding_->OnEndGet = [this](NmSNMPError& e) {
            ended_ = true;
            endCode_ = e.Code;
            endText_ = e.Text;
        };
        binding_->OnStopped = [this] {
            // Busy clears and the status line is written after this: the end is taken later.
            QMetaObject::invokeMethod(
                this, [this] { stopped(); }, Qt::QueuedConnection);
        };
        binding_->SetStatusTarget(&line_);
        binding_->Async = true;
        // Every way out of Get, a raised error included, passes ReadStopped.
        Guarded([this] { binding_->Get(); }, [this](const std::string& text) { failure_ = text; });
        return true;
    }

    // Shows the held outcome in the status panel; false when nothing is held. ok tells whether
    // the read succeeded.
    bool take(bool& ok) {
        if (!has_)
            return false;
        has_ = false;
        ok = ok_;
        statusPanel_->setText(held_);
        return true;
    }
    // Forgets an outcome nobody took.
    void drop() { has_ = false; }

    // Stops the read; its end is no longer told.
    void cancel() {
        done_ = nullptr;
        if (running_)
            binding_->Request.Active = false;
    }

  private:
    void stopped() {
        if (!running_ || binding_->Busy)
            return;
        running_ = false;
        binding_->OnStopped = nullptr;
        binding_->OnEndGet = nullptr;
        binding_->Request.OnError = savedOnError_;
        ok_ = ended_ && endCode_ == 0 && binding_->Request.Active;
        // A failure is shown as the synchronous read shows it: its text in the status line.
        if (!ok_ && (ended_ || line_.text().isEmpty())) {
            binding_->LastOp = 0;
            std::string text = ended_ ? endText_ : failure_;
            if (text.empty())
                text = nmSnmpText(kRequestInactive);
            binding_->ShowStatus(text);
        }
        held_ = line_.text();
        line_.clear();
        binding_->Async = false;
        binding_->SetStatusTarget(statusPanel_);
        binding_->Request.Active = true;
        has_ = true;
        if (auto done = std::move(done_))
            done();
    }

    QLabel* statusPanel_;
    HeldBinding* binding_;
    QLabel line_;  // the status target while the read runs
    std::function<void()> done_;
    std::function<void(NmSNMPError*)> savedOnError_;
    bool running_ = false;
    bool ended_ = false;
    int endCode_ = 0;
    std::string endText_;
    std::string failure_;
    bool has_ = false;
    bool ok_ = false;
    QString held_;
};

namespace {

// A panel's own binding, read on request or ahead of it.
class BindingReader : public PanelBinding {
  public:
    BindingReader(TMainForm* form, std::unique_ptr<HeldBinding> b)
        : form_(form), binding_(std::move(b)), held_(form->StatusPanel0, binding_.get()) {}
    void read() override {
        if (!form_->showHeldRead(held_))
            form_->readBinding(*binding_);
    }
    bool prefetch(std::function<void()> done) override { return held_.start(std::move(done)); }

  private:
    TMainForm* form_;
    std::unique_ptr<HeldBinding> binding_;
    HeldRead held_;
};

// Agent texts in the status bar stay on one short line.
QString shortLine(const QString& text) {
    constexpr qsizetype kMost = 240;
    QString line = text.left(kMost + 1);
    for (QChar& c : line)
        if (!c.isPrint())
            c = ' ';
    if (line.size() > kMost)
        line = line.left(kMost - 3) + "...";
    return line;
}

QTreeWidget* hiddenListView(QWidget* parent, const char* name) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->hide();
    return view;
}

QLabel* hiddenText(QWidget* parent, const char* name) {
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->hide();
    return text;
}

}  // namespace

// Marks the reads of the start-up or of one panel load; the first failure is kept until the end.
class TMainForm::ReadGroup {
  public:
    explicit ReadGroup(TMainForm* form) : form_(form), outer_(form->holdFailures_) {
        if (!outer_) {
            form_->holdFailures_ = true;
            form_->firstFailure_.clear();
        }
    }
    ~ReadGroup() {
        if (!outer_)
            form_->holdFailures_ = false;
    }
    ReadGroup(const ReadGroup&) = delete;
    ReadGroup& operator=(const ReadGroup&) = delete;

  private:
    TMainForm* form_;
    bool outer_;
};

void StartSession(const std::vector<std::string>& args, const std::string& workFolder,
                  LaunchParameters& kept) {
    InitGlobalSession(workFolder);
    DefaultSecurity.Version = 0;
    LoadMessageFiles(MessageFolder(workFolder));
    ParseCommandLine(args, kept);
    qCDebug(lcApp, "agent %s port %u, version code %d", DefaultDevice.Address.c_str(),
            static_cast<unsigned>(DefaultDevice.Port), DefaultSecurity.Version);
}

TMainForm::TMainForm(const std::vector<std::string>& args, const std::string& workFolder,
                     QWidget* parent)
    : QMainWindow(parent) {
    // Controls first, with the kept switch texts cleared.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    QPalette pal = ScrollBox1->palette();
    pal.setColor(QPalette::Window, QColor(79, 74, 62));
    ScrollBox1->setPalette(pal);
    ScrollBox1->setAutoFillBackground(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(ScrollBox1);
    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName("StatusPanel0");
    statusBar()->addWidget(StatusPanel0, 1);
    statusBar()->setSizeGripEnabled(false);
    ST_ModuleOID = hiddenText(this, "ST_ModuleOID");
    ST_STPVersion = hiddenText(this, "ST_STPVersion");
    UnitListView = hiddenListView(this, "UnitListView");
    PortInfoListView = hiddenListView(this, "PortInfoListView");
    CPUCard_ListView = hiddenListView(this, "CPUCard_ListView");
    createMenus();
    InstallMenuSearch(this);  // Ctrl+K: a window by name
    launchParameters.clear();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    LargeFonts = qRound(dpi) != 96;
    DisplayScale = LargeFonts ? 1.25 : 1.0;
    SetConfigScale(DisplayScale);

    // A fixed size: the chassis picture does not grow with the window.
    setFixedSize(800, 675 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

    StartSession(args, workFolder, launchParameters);
}

TMainForm::~TMainForm() {
    cancelLoad();
    CloseChassisPanels();
}

void TMainForm::createMenus() {
    const std::span<const MenuEntry> menu = menuCatalogue();
    std::vector<QMenu*> open;  // the sub-menu of each level on the way down
    for (const MenuEntry& entry : menu) {
        // "&" would mark a mnemonic in a Qt caption; the catalogue means the character.
        const QString caption = QString::fromUtf8(entry.Caption).replace("&", "&&");
        open.resize(static_cast<std::size_t>(entry.Level));
        QMenu* parentMenu = entry.Level > 0 ? open.back() : nullptr;
        if (entry.Action == MenuAction::Submenu) {
            QMenu* sub = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            open.push_back(sub);
            continue;
        }
        QAction* action =
            parentMenu ? parentMenu->addAction(caption) : menuBar()->addAction(caption);
        const MenuEntry* e = &entry;
        switch (entry.Action) {
            case MenuAction::Generic:
                connect(action, &QAction::triggered, this, [this, e] {
                    WindowTitle =
                        QString::fromUtf8(e->Title) + QString::fromStdString(DeviceAddress);
                    qCDebug(lcApp, "opening %s", qPrintable(WindowTitle));
                    Guarded([e] { OpenGenericWindow(*e); }, ToMessageBox(MessageKind::Error, this));
                });
                break;
            case MenuAction::About:
                connect(action, &QAction::triggered, this, [this] {
                    TAboutForm about(this);
                    about.exec();
                });
                break;
            case MenuAction::Refresh:
                refreshAction_ = action;
                connect(action, &QAction::triggered, this, &TMainForm::RefreshClick);
                break;
            case MenuAction::Tool:
                connect(action, &QAction::triggered, this, [this, e] {
                    // A tool that is not installed is no error of this program.
                    LaunchSiblingTool(launchParameters, e->Tool);
                });
                break;
            case MenuAction::Dedicated:
                // Enabled once its group has registered the window class.
                action->setEnabled(e->Window && DedicatedWindows().Contains(e->Window));
                connect(action, &QAction::triggered, this, [this, e] {
                    WindowTitle =
                        QString::fromUtf8(e->Title) + QString::fromStdString(DeviceAddress);
                    Guarded([this, e] { OpenDedicatedWindow(*e, WindowTitle, sharedBindings()); },
                            ToMessageBox(MessageKind::Error, this));
                });
                break;
            case MenuAction::Submenu:
                break;
        }
    }
}

std::unique_ptr<HeldBinding> TMainForm::makeBinding(const void* table, int kind, int indexCount,
                                                    QWidget* statusTarget) {
    auto binding = std::make_unique<HeldBinding>(this);
    binding->Async = false;
    binding->Request.VarList = NmSNMPVarList(static_cast<const SNMPVarDescriptor*>(table),
                                             static_cast<std::uint8_t>(kind), indexCount);
    if (statusTarget)
        binding->SetStatusTarget(statusTarget);
    return binding;
}

void TMainForm::FormCreate() {
    FirstLoad = true;
    Activated = false;
    setWindowTitle(QString::fromStdString(launchParameters.Address));
    PanelList.clear();
    ReadGroup reads(this);
    const auto create = [this] {
        StpVersionBinding = makeBinding(dtChassisStpVersion, vlScalar, 0, nullptr);
        StpVersionBinding->BindLabel(0, ST_STPVersion);

        auto units = makeBinding(dtChassisModuleTable, vlTable, 1, StatusPanel0);
        units->AttachListView(UnitListView, true);
        heldUnits_ = std::make_unique<HeldRead>(StatusPanel0, units.get());
        UnitBinding = std::move(units);
        unitTableFresh_ = readBinding(*UnitBinding);

        auto leds = makeBinding(dtChassisLedTable, vlTable, 1, StatusPanel0);
        leds->AttachListView(PortInfoListView, true);
        // The longest table of the panel: its columns come in side by side over a slow link.
        leds->Request.ParallelColumns = true;
        heldLeds_ = std::make_unique<HeldRead>(StatusPanel0, leds.get());
        LedBinding = std::move(leds);
        auto cards = makeBinding(dtChassisCpuCardTable, vlTable, 1, StatusPanel0);
        cards->AttachListView(CPUCard_ListView, true);
        heldCpuCards_ = std::make_unique<HeldRead>(StatusPanel0, cards.get());
        CpuCardBinding = std::move(cards);

        ObjectIDBinding = makeBinding(dtChassisSysObjectId, vlScalar, 0, nullptr);
        ObjectIDBinding->BindLabel(0, ST_ModuleOID);
        identify();
    };
    Guarded(create, [this](const std::string& text) {
        setStatusText(QString::fromLocal8Bit(text.c_str()));
    });
}

void TMainForm::identify() {
    std::string reason;
    ObjectIDBinding->Request.OnError = [&reason](NmSNMPError* e) {
        if (reason.empty())
            reason = e->Text;
    };
    bool ok = false;
    Guarded([&] { ok = ObjectIDBinding->Get(); },
            [&reason](const std::string& text) { reason = text; });
    ObjectIDBinding->Request.OnError = nullptr;
    DeviceOID = ST_ModuleOID->text().toStdString();
    if (reason.empty()) {
        // The value's text tells what came: "(NULL)" for no value, nothing for another type.
        if (!ok)
            reason = "no answer.";
        else if (DeviceOID == "(NULL)")
            reason = "the agent has no sysObjectID.";
        else if (DeviceOID.empty())
            reason = "its sysObjectID is not an object identifier.";
    }
    if (reason.empty())
        return;
    // Nothing else can be drawn without it: this is the failure to show.
    firstFailure_ =
        shortLine("The switch could not be identified: " + QString::fromStdString(reason));
    StatusPanel0->setText(firstFailure_);
}

bool TMainForm::readBinding(NmSNMPRequest2Edits& binding) {
    bool ok = false;
    Guarded([&] { ok = binding.Get(); }, binding.StatusLine());
    if (!ok)
        noteFailure(StatusPanel0->text());
    else if (holdFailures_ && !firstFailure_.isEmpty())
        StatusPanel0->setText(firstFailure_);
    return ok;
}

void TMainForm::noteFailure(const QString& text) {
    if (holdFailures_ && !firstFailure_.isEmpty()) {
        StatusPanel0->setText(firstFailure_);
        return;
    }
    if (holdFailures_)
        firstFailure_ = shortLine(text);
    StatusPanel0->setText(shortLine(text));
}

void TMainForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous())
        CentreOnScreen(this);
    QMainWindow::showEvent(e);
    if (Activated)
        return;
    Activated = true;
    // After the window is on the screen, as on its first activation.
    QTimer::singleShot(0, this, &TMainForm::ShowWaitingForm);
}

void TMainForm::ShowWaitingForm() {
    if (panelLoading() || waiting_)
        return;
    auto* waiting = new TWaitingForm(this, [this](std::function<void()> ended) {
        if (!FirstLoad)
            CloseChassisPanels();
        LoadChassisPanel(std::move(ended));
    });
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    waiting->setWindowTitle("loading panel...");
    waiting_ = waiting;
    waiting->show();
}

void TMainForm::LoadChassisPanel(std::function<void()> loaded) {
    if (loaded)
        loadEnded_.push_back(std::move(loaded));
    if (panelLoading())
        return;
    const QString oid = QString::fromStdString(DeviceOID);
    TChassisPanel* panel = nullptr;
    if (oid.compare(kCorvaneAObjectId, Qt::CaseInsensitive) == 0)
        panel = new TPanelCorvaneA(this, this);
    else if (oid.compare(kCorvaneBObjectId, Qt::CaseInsensitive) == 0)
        panel = new TPanelCorvaneB(this, this);
    if (!panel) {
        endLoad();
        return;
    }
    panel->hide();
    loadingPanel_ = panel;
    if (refreshAction_)
        refreshAction_->setEnabled(false);
    // Busy, not blocked: the client area says so, the menu stays as it is.
    ScrollBox1->setCursor(Qt::BusyCursor);
    for (HeldRead* held : {heldUnits_.get(), heldLeds_.get(), heldCpuCards_.get()})
        if (held)
            held->drop();
    qCDebug(lcApp, "loading the chassis panel");
    const QPointer<TChassisPanel> guard(panel);
    panel->PrefetchTables([this, guard] {
        if (guard && guard == loadingPanel_)
            placePanel(guard);
    });
}

void TMainForm::placePanel(TChassisPanel* panel) {
    ReadGroup reads(this);
    const int h = panel->height(), w = panel->width();
    // The steps show the outcomes of the reads made ahead, in their order.
    if (!Guarded([panel] { panel->LoadPanel(); }, ToDebugLog(lcApp(), "panel load"))) {
        // The main window is left as it was.
        loadingPanel_ = nullptr;
        delete panel;
        endLoad();
        return;
    }
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidget(panel);
    panel->move(0, 0);
    setFixedSize(w + 3, menuBar()->sizeHint().height() + h + statusBar()->sizeHint().height() + 3);
    panel->show();
    if (width() < panel->width())
        setFixedSize(panel->width() + 4, height());
    // Centred again at the size the chassis gives it.
    CentreOnScreen(this);
    CurrentPanel = panel;
    PanelList.push_back(panel);
    loadingPanel_ = nullptr;
    endLoad();
}

void TMainForm::endLoad() {
    ++loadsEnded_;
    ScrollBox1->unsetCursor();
    if (refreshAction_)
        refreshAction_->setEnabled(true);
    const std::vector<std::function<void()>> ended = std::move(loadEnded_);
    loadEnded_.clear();
    for (const auto& f : ended)
        f();
}

void TMainForm::cancelLoad() {
    for (HeldRead* held : {heldUnits_.get(), heldLeds_.get(), heldCpuCards_.get()})
        if (held)
            held->cancel();
    if (!loadingPanel_)
        return;
    qCDebug(lcApp, "panel load abandoned");
    TChassisPanel* panel = loadingPanel_;
    loadingPanel_ = nullptr;
    delete panel;  // its own reads stop with it
    endLoad();
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // Closing ends the program: a load under way has nobody to show its panel to.
    cancelLoad();
    if (waiting_)
        waiting_->close();
    QMainWindow::closeEvent(e);
}

void TMainForm::CloseChassisPanels() {
    for (const QPointer<TChassisPanel>& p : PanelList) {
        if (!p)
            continue;
        if (ScrollBox1->widget() == p)
            ScrollBox1->takeWidget();
        p->close();
        delete p.data();
    }
    PanelList.clear();
}

void TMainForm::RefreshClick() {
    if (panelLoading())
        return;
    if (!Confirm("Refresh panel may take a long time. Are you sure?", this))
        return;
    CurrentPanel = nullptr;
    FirstLoad = false;
    ShowWaitingForm();
}

SharedBindings TMainForm::sharedBindings() const {
    SharedBindings shared;
    shared.MainWindow = const_cast<TMainForm*>(this);
    shared.UnitBinding = UnitBinding.get();
    shared.StpVersionBinding = StpVersionBinding.get();
    shared.ObjectIDBinding = ObjectIDBinding.get();
    shared.LedBinding = LedBinding.get();
    shared.CpuCardBinding = CpuCardBinding.get();
    shared.ST_ModuleOID = ST_ModuleOID;
    shared.ST_STPVersion = ST_STPVersion;
    shared.UnitListView = UnitListView;
    shared.PortInfoListView = PortInfoListView;
    shared.CPUCard_ListView = CPUCard_ListView;
    return shared;
}

void TMainForm::setStatusText(const QString& text) {
    noteFailure(text);
}

QString TMainForm::statusText() const {
    return StatusPanel0->text();
}

void TMainForm::readUnitTable() {
    if (unitTableFresh_) {
        unitTableFresh_ = false;
        return;
    }
    if (!showHeldRead(*heldUnits_))
        readBinding(*UnitBinding);
}

void TMainForm::readLedTable() {
    if (!showHeldRead(*heldLeds_))
        readBinding(*LedBinding);
}

void TMainForm::readCpuCardTable() {
    if (!showHeldRead(*heldCpuCards_))
        readBinding(*CpuCardBinding);
}

bool TMainForm::prefetchTable(SharedTable table, std::function<void()> done) {
    switch (table) {
        case SharedTable::Units:
            // The rows read at creation are current for the first load.
            return !unitTableFresh_ && heldUnits_ && heldUnits_->start(std::move(done));
        case SharedTable::Leds:
            return heldLeds_ && heldLeds_->start(std::move(done));
        case SharedTable::CpuCards:
            return heldCpuCards_ && heldCpuCards_->start(std::move(done));
    }
    return false;
}

bool TMainForm::showHeldRead(HeldRead& read) {
    bool ok = false;
    if (!read.take(ok))
        return false;
    if (!ok)
        noteFailure(StatusPanel0->text());
    else if (holdFailures_ && !firstFailure_.isEmpty())
        StatusPanel0->setText(firstFailure_);
    return true;
}

std::unique_ptr<PanelBinding> TMainForm::bindFanState(QLabel* target) {
    auto binding = makeBinding(dtFanTrayState, vlScalar, 0, StatusPanel0);
    binding->BindLabel(0, target);
    return std::make_unique<BindingReader>(this, std::move(binding));
}

std::unique_ptr<PanelBinding> TMainForm::bindPowerTable(QTreeWidget* target) {
    auto binding = makeBinding(dtChassisPowerTable, vlTable, 1, StatusPanel0);
    binding->AttachListView(target, true);
    return std::make_unique<BindingReader>(this, std::move(binding));
}
