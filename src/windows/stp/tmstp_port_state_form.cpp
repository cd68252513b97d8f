// The MSTP port state window.
#include "tmstp_port_state_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "binding_scopes.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "field_checks.h"
#include "message_box.h"
#include "option_lists.h"
#include "session.h"
#include "snmp_types.h"
#include "stp_descriptors.h"
#include "stp_widgets.h"
#include "tmstp_port_state_edit_form.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtMstpPortTable[] = {
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.1", "Port", 0x02, 0x01},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.3", "Operation Hello Time", 0x02, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.2", "Administration Hello Time", 0x02, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.4", "STP Port Enable", 0x02, 0x06, &olEnabledDisabled},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.5", "External Path Cost", 0x02, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.6", "Migration", 0x02, 0x06, &olTrueFalse},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.7", "Administration Edge Port", 0x02, 0x06, &olAdminEdgePort},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.8", "Operation Edge Port", 0x02, 0x02, &olOperEdgePort},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.9", "Administration P2P", 0x02, 0x06, &olPointToPoint},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.10", "Operation P2P", 0x02, 0x02, &olPointToPoint},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.13", "Restricted Role", 0x02, 0x06, &olTrueFalse},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.4.1.14", "Restricted TCN", 0x02, 0x06, &olTrueFalse},
    {}};

// clang-format on

// The request time-out of the port table: 3 s.
constexpr int kPortTimeout = 300;
// The port's writable numbers are INTEGER values: the range the write can carry, checked in the
// field, so that no value passes there that the write would refuse.
const std::string kWritableNumber = "%i{n0x2147483647l10}";

}  // namespace

// The constructor builds the list, the count box and the buttons inside the STP frame, and creates
// the edit dialog once. It sets up two bindings. The first reads the STP version as a scalar into
// a hidden label. The second reads the port table rows, with one index column, into the list and
// into the dialog's fields.
TMSTPPortStateForm::TMSTPPortStateForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    setObjectName(QStringLiteral("TMSTPPortStateForm"));
    if (context.Caption.isEmpty())
        setWindowTitle(QStringLiteral("MSTP Port State"));
    lvMSTPPortState = MakeListView(this, "lvMSTPPortState");
    lvMSTPPortState->setMinimumSize(Scaled(620), Scaled(330));
    auto* content = new QVBoxLayout;
    content->addWidget(lvMSTPPortState, 1);
    StaticText1 = MakeCountBox(this, "StaticText1");
    SamplesLabel = MakeSamplesLabel(this);
    BT_Refresh = MakeColumnButton(this, QStringLiteral("Refresh"), "BT_Refresh");
    BT_Edit = MakeColumnButton(this, QStringLiteral("Edit"), "BT_Edit");
    BT_Stop = MakeColumnButton(this, QStringLiteral("Stop"), "BT_Stop");
    BT_Close = MakeColumnButton(this, QStringLiteral("Close"), "BT_Close");
    StatusBar = MakeStpStatusBar(this);
    auto* column = new TButtonColumn(this, nullptr, TButtonColumn::Bare);
    column->AddControls({StaticText1, SamplesLabel, BT_Refresh, BT_Edit, BT_Stop, BT_Close});
    FrameDedicatedWindow(this, content, column, StatusBar, kStpFrame);
    lblSTPVersion = MakeHiddenText(this, "lblSTPVersion");
    resize(sizeHint());
    // Edit stays off until the selection handler below sees a selected row.
    BT_Edit->setEnabled(false);

    connect(BT_Refresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
    connect(BT_Edit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(BT_Stop, &QPushButton::clicked, this, [this] { StopClick(); });
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::close);
    // A double click goes through EditClick, which again checks for a selection and for a read in
    // progress.
    connect(lvMSTPPortState, &QTreeWidget::itemDoubleClicked, this, [this] { EditClick(); });
    connect(lvMSTPPortState, &QTreeWidget::itemSelectionChanged, this,
            [this] { BT_Edit->setEnabled(!lvMSTPPortState->selectedItems().isEmpty()); });
    QAbstractItemModel* model = lvMSTPPortState->model();
    // The count box follows every change to the list's rows, whether they are inserted, removed or
    // reset.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { showCount(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { showCount(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showCount(); });

    EditForm = new TMSTPPortStateEditForm(this);
    // The dialog's Set button ends in SetPortClick, which checks the values, writes and closes the
    // dialog.
    EditForm->OnSet = [this] { SetPortClick(); };

    auto version = std::make_unique<NmSNMPRequest2Edits>(this);
    // This binding is not asynchronous. FirstShown and RefreshClick call its Get before they start
    // the port read.
    version->Async = false;
    version->Request.VarList = NmSNMPVarList(dtStpVersion, vlScalar, 0);
    VersionBinding = AddBinding(std::move(version));

    auto ports = std::make_unique<NmSNMPRequest2Edits>(this);
    // Rows of the table with one index column, the port, at kPortIndex.
    ports->Request.VarList = NmSNMPVarList(dtMstpPortTable, vlTableRows, 1);
    ports->Request.Timeout = kPortTimeout;
    PortBinding = AddBinding(std::move(ports));
    PortBinding->SetStatusTarget(StatusBar);
    // Every port read that ends, failed or not, makes the window ready again. While ready_ is
    // false, Refresh, Edit and closing are refused.
    PortBinding->OnEndGet = [this](NmSNMPError& error) {
        ready_ = true;
        // The hook replaces the binding's report of a failed read.
        if (error.Code != 0)
            PortBinding->ShowStatus(error.Text);
    };
    TMSTPPortStateEditForm* d = EditForm;
    // Guarded runs all the bind calls and reports a failure on the port binding's status line.
    // bound_ records whether they all succeeded; if not, FirstShown reads nothing.
    bound_ = Guarded(
        [&] {
            VersionBinding->BindLabel(0, lblSTPVersion);
            PortBinding->AttachListView(lvMSTPPortState, true);
            // These positions come from stp_descriptors.h and must follow dtMstpPortTable's order.
            // The two fields written as numbers carry kWritableNumber's range check, while the
            // shown-only fields get "%u".
            PortBinding->BindEdits(kPortIndex, "%u", {d->edtPortIndex});
            PortBinding->BindEdits(kPortOperHelloTime, "%u", {d->edtOperHelloTime});
            PortBinding->BindEdits(kPortAdminHelloTime, kWritableNumber, {d->edtAdminHelloTime});
            PortBinding->BindComboBox(kPortEnable, d->cbxPortEnable);
            PortBinding->BindEdits(kPortExtPathCost, kWritableNumber, {d->edtExtPathCost});
            PortBinding->BindComboBox(kPortMigration, d->cbxMigration);
            PortBinding->BindComboBox(kPortAdminEdge, d->cbxAdminEdgePort);
            PortBinding->BindComboBox(kPortOperEdge, d->cbxOperEdgePort);
            PortBinding->BindComboBox(kPortAdminP2P, d->cbxAdminP2P);
            PortBinding->BindComboBox(kPortOperP2P, d->cbxOperP2P);
            PortBinding->BindComboBox(kPortRestrictedRole, d->cbxSTPRole);
            PortBinding->BindComboBox(kPortRestrictedTcn, d->cbxSTPTCN);
        },
        PortBinding->StatusLine());
    new ListViewTools(lvMSTPPortState);
    StaticText1->setText(QStringLiteral("0"));
    // Nothing to refresh before the first read.
    ready_ = !bound_;
}

// After the first show, the version is read and then the ports; nothing is read when binding
// failed. The SyncSequence is held for the whole function, so it spans both reads.
void TMSTPPortStateForm::FirstShown() {
    if (!bound_)
        return;
    stopped_ = false;
    const SyncSequence reads;
    VersionBinding->Request.Active = true;
    // A failed version read goes to failed(), and the port read still follows.
    Guarded([this] { VersionBinding->Get(); }, [this](const std::string& t) { failed(t); });
    readPorts();
}

void TMSTPPortStateForm::failed(const std::string& text) {
    // Setting ready_ here means a read that failed to start never leaves the window unable to
    // close.
    ready_ = true;
    StatusBar->showMessage(QString::fromStdString(text));
}

void TMSTPPortStateForm::showCount() {
    StaticText1->setText(QString::number(lvMSTPPortState->topLevelItemCount()));
}

// This starts one asynchronous port read. The window stays not ready until OnEndGet runs, unless
// the read ends or never starts during the call.
void TMSTPPortStateForm::readPorts() {
    // "Stop" during the version read: the port read it leads to does not start.
    if (stopped_) {
        ready_ = true;
        return;
    }
    ready_ = false;
    PortBinding->Request.Active = true;
    bool started = false;
    Guarded([&] { started = PortBinding->Get(); }, [this](const std::string& t) { failed(t); });
    // A read that did not start runs no hook.
    if (!started || !PortBinding->Busy)
        ready_ = true;
}

// The click is ignored while a port read is under way. Each read starts only when its binding is
// idle, so a click never starts a second read of the same binding.
void TMSTPPortStateForm::RefreshClick() {
    if (!ready_)
        return;
    stopped_ = false;
    const SyncSequence reads;
    VersionBinding->Request.Active = true;
    if (!VersionBinding->Busy)
        Guarded([this] { VersionBinding->Get(); }, PortBinding->StatusLine());
    if (!PortBinding->Busy)
        readPorts();
}

void TMSTPPortStateForm::EditClick() {
    // EditForm is null after done(), and with no selected row there is no port to edit.
    if (!EditForm || lvMSTPPortState->selectedItems().isEmpty())
        return;
    // A read in progress could still change the rows and the values the dialog shows, so editing
    // waits until it ends.
    if (!ready_ || PortBinding->Busy) {
        ShowMessage(MessageKind::Information, QStringLiteral("Get data not complete"), this);
        return;
    }
    EditForm->setWindowTitle(QStringLiteral("Port State Information: ") +
                             QString::fromStdString(DefaultDevice.Address) +
                             QStringLiteral(" (Edit)"));
    // The dialog shows the selected port: a refused entry falls back to its values, not to what
    // was typed for another port. A field the version does not write takes no input.
    ResetFallback(PortBinding->Constraint, EditForm->edtAdminHelloTime, kWritableNumber);
    ResetFallback(PortBinding->Constraint, EditForm->edtExtPathCost, kWritableNumber);
    EditForm->edtAdminHelloTime->setEnabled(writesAdminHello());
    // exec blocks until SetPortClick accepts or Close rejects the dialog. A refused Set keeps the
    // dialog open.
    EditForm->exec();
    BT_Edit->setEnabled(false);
    Guarded([this] { VersionBinding->Get(); }, PortBinding->StatusLine());
}

void TMSTPPortStateForm::StopClick() {
    // The version read (synchronous, before the port read) ends too; with nothing left under
    // way the window is ready, and so can be closed.
    stopped_ = true;
    // Both bindings are stopped, because a stop during the version read must also keep the port
    // read from starting; stopped_ makes readPorts skip it.
    VersionBinding->Stop();
    PortBinding->Stop();
    // If the port binding still reports busy after Stop, ready_ stays false until the read's end
    // hook runs.
    if (!PortBinding->Busy)
        ready_ = true;
}

bool TMSTPPortStateForm::writesAdminHello() const {
    // Only MSTP has a hello time per port.
    const QString version = lblSTPVersion->text();
    // The value is compared with the hidden label's text. Any other text counts as writable, an
    // empty label included, as before the version has been read.
    return version != QLatin1String("stp") && version != QLatin1String("rstp");
}

QString TMSTPPortStateForm::refusal() const {
    // A value outside a list's options shows as no choice: the user chooses, the window never
    // writes a value the switch did not give.
    const TMSTPPortStateEditForm* d = EditForm;
    // These are the six lists the dialog leaves enabled. The first one without a choice names the
    // refusal; for example, an empty Migration gives "Migration must be set.".
    const std::pair<const QComboBox*, const char*> lists[] = {
        {d->cbxPortEnable, "Port Enable"},   {d->cbxMigration, "Migration"},
        {d->cbxAdminEdgePort, "Admin Edge"}, {d->cbxAdminP2P, "Admin P2P"},
        {d->cbxSTPRole, "Restricted Role"},  {d->cbxSTPTCN, "Restricted TCN"}};
    for (const auto& [combo, caption] : lists)
        if (combo->currentIndex() < 0)
            return QString::fromLatin1(caption) + QStringLiteral(" must be set.");
    // Admin Hello Time is checked only when it will be written. Otherwise SetPortClick excludes
    // it, and its text does not matter.
    if (writesAdminHello()) {
        const QString why = FieldRefusal(PortBinding->Constraint, EditForm->edtAdminHelloTime,
                                         QStringLiteral("Admin Hello Time"));
        if (!why.isEmpty())
            return why;
    }
    // External Path Cost is checked on every Set. An empty result lets the write go ahead.
    return FieldRefusal(PortBinding->Constraint, EditForm->edtExtPathCost,
                        QStringLiteral("External Path Cost"));
}

void TMSTPPortStateForm::SetPortClick() {
    if (PortBinding->Busy)
        return;  // the dialog stays open
    // Checked before anything goes out; the dialog stays open with what was typed.
    const QString refused = EditForm ? refusal() : QString();
    if (!refused.isEmpty()) {
        ShowMessage(MessageKind::Warning, refused, EditForm);
        return;
    }
    const bool written = Guarded(
        [this] {
            PortBinding->Request.Active = true;
            // The scope is declared inside the lambda, so whatever it excludes belongs only to
            // this Set call.
            ExcludedScope remembered(PortBinding->Request.VarList);
            if (!writesAdminHello())
                remembered.Exclude(kPortAdminHelloTime);
            // Written before the table is read again, so that the two never overlap.
            const AsyncModeScope synchronous(*PortBinding, false);
            PortBinding->Set(false, true);
        },
        [this](const std::string& t) { failed(t); });
    // The table is read again only after a write that went through. A failed write has already
    // shown its text through failed() and made the window ready.
    if (written)
        readPorts();
    // The dialog closes after any Set that passed the checks, whether or not the write succeeded.
    if (EditForm)
        EditForm->accept();
}

// In a QDialog, accept, reject and close all end in done. Overriding done therefore holds the
// window open by every path while the table is being read.
void TMSTPPortStateForm::done(int result) {
    if (!ready_) {
        ShowMessage(MessageKind::Information, QStringLiteral("Get data not complete"), this);
        return;
    }
    // The dialog is deleted before the window closes. EditClick and SetPortClick check the null
    // EditForm that remains.
    lvMSTPPortState->clearSelection();
    delete EditForm;
    EditForm = nullptr;
    TDedicatedForm::done(result);
}
