// The MSTP instance window.
#include "tmstp_vlan_unit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "binding_scopes.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "field_checks.h"
#include "mstp_new_request_edits.h"
#include "option_lists.h"
#include "stp_widgets.h"
#include "vlan_list.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtMstpInstanceTable[] = {
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.1", "Instance ID", 0x02, 0x01},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.2", "1-512", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.3", "513-1024", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.4", "1025-1536", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.5", "1537-2048", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.6", "2049-2560", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.7", "2561-3072", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.8", "3073-3584", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.9", "3585-4096", 0x04, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.10", "Type", 0x02, 0x02, &olMstiType},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.12", "Priority", 0x02, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.13", "Designated Root Bridge", 0x04, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.14", "External Root Cost", 0x02, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.15", "Regional Root Bridge", 0x04, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.16", "Internal Root Cost", 0x02, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.17", "Designated Bridge", 0x04, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.18", "Root Port", 0x02, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.19", "Max Age", 0x02, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.20", "Forward Delay", 0x02, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.21", "Last Topology Change", 0x43, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.22", "Top Changes Count", 0x41, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.23", "Remain Hops", 0x02, 0x02},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.2.3.1.24", "Row Status", 0x02, 0x06, &olRowStatusCreateDestroy},
    {}};

// clang-format on

// The request time-out of the instance table: 6 s.
constexpr int kInstanceTimeout = 600;

// Captions of the status check boxes, in the order of the status columns that start at
// kFirstStatusColumn. Entry i goes with kStatusFormats[i], CheckBox[i] and Edit[i], so the three
// arrays must keep the same order and length.
const char* const kStatusCaptions[kStatusColumnCount] = {"Designated Root Bridge",
                                                         "External Root Cost",
                                                         "Regional Root Bridge",
                                                         "Internal Root Cost",
                                                         "Designated Bridge",
                                                         "Root Port",
                                                         "Max Age",
                                                         "Forward Delay",
                                                         "Last Topology Change",
                                                         "Topology Changes Count",
                                                         "Remain Hops"};
// The format that BindEdit gets for each status column. "%s" is used for the three bridge columns
// and for Last Topology Change, and "%i" for the counts, costs, port and timers.
const char* const kStatusFormats[kStatusColumnCount] = {"%s", "%i", "%s", "%i", "%s", "%i",
                                                        "%i", "%i", "%s", "%i", "%i"};

// Builds widget object names from a stem and a number. For example, ("cbxVlanRange", 3) gives
// "cbxVlanRange3".
QString numbered(const char* stem, int n) {
    return QString::fromLatin1(stem) + QString::number(n);
}

// Raised for a write that would carry an empty field the user ticked.
[[noreturn]] void refuseEmpty(const char* caption) {
    // The message quotes the caption. For "Priority" it reads "\"Priority\" is empty; nothing was
    // written." It is thrown inside the Guarded lambdas of AddClick and EditClick, before any Set,
    // and their handler passes the text to failed().
    throw std::runtime_error(std::string("\"") + caption + "\" is empty; nothing was written.");
}

// Creates a named check box. Adding it to a layout that is installed on a group box later
// reparents it into that box.
QCheckBox* newCheck(QWidget* parent, const QString& caption, const QString& name) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

// Creates a named line edit. Its width is fixed, so the grid columns do not stretch it.
QLineEdit* newEdit(QWidget* parent, const QString& name, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

// The controls are built first because the binding and every BindEdit/BindCombo call below refers
// to them. The bindings run inside Guarded, so a failure is reported on the binding's status line,
// and bound turns false, which skips the first read.
TMSTPVLANUnitForm::TMSTPVLANUnitForm(const DedicatedWindowContext& context) : TBasicForm(context) {
    setObjectName(QStringLiteral("TMSTPVLANUnitForm"));
    if (context.Caption.isEmpty())
        setWindowTitle(QStringLiteral("MSTP VLAN Table"));
    buildControls();

    Binding = AddBinding(std::make_unique<MSTPNewRequestEdits>(this));
    Binding->Request.VarList = NmSNMPVarList(dtMstpInstanceTable, vlTableRows, 1);
    Binding->Request.Timeout = kInstanceTimeout;
    Binding->SetStatusTarget(StatusBar);
    // The binding receives the instance-ID edit and each range check/edit pair. RangeChecks[k] and
    // RangeEdits[k] belong to the same range row k+1.
    Binding->VIDEdit = VIDEdit;
    for (std::size_t k = 0; k < cbxVlanRange.size(); ++k) {
        Binding->RangeChecks[k] = cbxVlanRange[k];
        Binding->RangeEdits[k] = VLANRangeEdit[k];
    }
    SetColumns(Binding, kInstanceRowStatus);
    const bool bound = Guarded(
        [this] {
            Binding->AttachListView(ListView1, true);
            // The ID column is tied to chkVID, which is hidden and always ticked, so the instance
            // index is among the columns of every write.
            BindEdit(kInstanceId, "%i{n0x63l2}", VIDEdit, chkVID);
            // Range k goes to column kFirstRange + k - 1 and to the widgets at index k - 1. For
            // example, k = 1 binds kFirstRange to VLANRangeEdit[0] and cbxVlanRange[0].
            for (int k = 1; k <= kRangeCount; ++k)
                BindEdit(kFirstRange + k - 1, "%s", VLANRangeEdit[static_cast<std::size_t>(k - 1)],
                         cbxVlanRange[static_cast<std::size_t>(k - 1)]);
            BindCombo(kInstanceType, TypeComboBox, cbxType);
            BindEdit(kInstancePriority, "%i{n0x61440l5}", PriorityEdit, CheckBoxPriority);
            // Status column i is kFirstStatusColumn + i. For example, i = 0 binds "Designated Root
            // Bridge" with "%s" to Edit[0] and CheckBox[0].
            for (int i = 0; i < kStatusColumnCount; ++i)
                BindEdit(kFirstStatusColumn + i, kStatusFormats[i],
                         Edit[static_cast<std::size_t>(i)], CheckBox[static_cast<std::size_t>(i)]);
            // The row status is bound to the hidden combo. AddClick sets that combo to createAndGo
            // before writing.
            BindCombo(kInstanceRowStatus, RowComboBox, cbxRow);
        },
        Binding->StatusLine());
    new ListViewTools(ListView1);
    // After the binding's own selection handler, which fills and enables the controls.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { ListView1Click(); });
    // The count label follows every insert, removal and reset of the list's rows, whether they
    // come from a read or from a clear.
    QAbstractItemModel* model = ListView1->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { showCount(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { showCount(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showCount(); });
    // The form starts with no values and no ticks. chkVID is ticked again right after ClearChecks,
    // so the index stays written.
    ClearValues();
    ClearChecks();
    chkVID->setChecked(true);
    // Any read that ends, good or failed, makes the window ready again, so Refresh, Add, Edit and
    // Delete are accepted once more.
    Binding->OnEndGet = [this](NmSNMPError& error) {
        ready_ = true;
        // The hook replaces the binding's report of a failed read.
        if (error.Code != 0)
            Binding->ShowStatus(error.Text);
        showCount();
    };
    // The table is read only when every column was bound.
    if (bound)
        readTable();
    // No row is selected yet, so Edit and Delete start disabled and Add enabled.
    setRowButtons(false);
    showCount();
}

void TMSTPVLANUnitForm::buildControls() {
    // The list gets stretch 1 in the content layout, so extra height goes to it. The ID and range
    // groups stack on the left, and the Other group sits to their right, aligned to the top.
    ListView1 = MakeListView(this, "ListView1");
    ListView1->setMinimumSize(Scaled(560), Scaled(170));
    buildIdGroup();
    buildRangeGroup();
    buildOtherGroup();

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBoxID);
    left->addWidget(GroupBoxRange);
    left->addStretch(1);
    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addWidget(GroupBoxOther, 0, Qt::AlignTop);
    groups->addStretch(1);
    auto* content = new QVBoxLayout;
    content->setSpacing(Scaled(8));
    content->addWidget(ListView1, 1);
    content->addLayout(groups);

    // The button column shows the row count, then the samples label, then the buttons in this
    // order.
    StaticText1 = MakeCountBox(this, "StaticText1");
    SamplesLabel = MakeSamplesLabel(this);
    BT_Refresh = MakeColumnButton(this, QStringLiteral("Refresh"), "BT_Refresh");
    BT_Edit = MakeColumnButton(this, QStringLiteral("Edit"), "BT_Edit");
    BT_Add = MakeColumnButton(this, QStringLiteral("Add"), "BT_Add");
    BT_Delete = MakeColumnButton(this, QStringLiteral("Delete"), "BT_Delete");
    BT_CheckAll = MakeColumnButton(this, QStringLiteral("Check All"), "BT_CheckAll");
    BT_ClearChecks = MakeColumnButton(this, QStringLiteral("Clear Checks"), "BT_ClearChecks");
    BT_Close = MakeColumnButton(this, QStringLiteral("Close"), "BT_Close");
    StatusBar = MakeStpStatusBar(this);
    auto* column = new TButtonColumn(this, nullptr, TButtonColumn::Bare);
    column->AddControls({StaticText1, SamplesLabel, BT_Refresh, BT_Edit, BT_Add, BT_Delete,
                         BT_CheckAll, BT_ClearChecks, BT_Close});
    FrameDedicatedWindow(this, content, column, StatusBar, kStpFrame);
    // Unlike the other STP windows, this one is only resized to its hint, not fixed, so the list
    // can grow.
    resize(sizeHint());
    // Buttons are connected last because they exist only after the column has been built above.
    connectButtons();
}

// The ID group shows only the instance edit. chkVID is ticked, disabled and hidden, so the user
// can never drop the index from a write.
void TMSTPVLANUnitForm::buildIdGroup() {
    GroupBoxID = new QGroupBox(QStringLiteral("MSTP ID"), this);
    GroupBoxID->setObjectName(QStringLiteral("GroupBoxID"));
    VIDEdit = newEdit(this, QStringLiteral("VIDEdit"), Scaled(60));
    chkVID = newCheck(this, QString(), QStringLiteral("chkVID"));
    chkVID->setChecked(true);
    chkVID->setEnabled(false);
    chkVID->hide();
    auto* idRow = new QHBoxLayout(GroupBoxID);
    idRow->addWidget(new QLabel(QStringLiteral("MSTP Instance ID"), GroupBoxID));
    idRow->addWidget(VIDEdit);
    idRow->addStretch(1);
}

// Range k takes grid row k - 1, with its check box in column 0 and its edit in column 1. Captions
// come from VlanFieldCaption(k), and object names carry k, such as VLANRangeEdit1.
void TMSTPVLANUnitForm::buildRangeGroup() {
    GroupBoxRange = new QGroupBox(QStringLiteral("VLAN Range List"), this);
    GroupBoxRange->setObjectName(QStringLiteral("GroupBoxRange"));
    auto* ranges = new QGridLayout(GroupBoxRange);
    ranges->setVerticalSpacing(Scaled(4));
    for (int k = 1; k <= kRangeCount; ++k) {
        auto* check = newCheck(this, QString::fromStdString(VlanFieldCaption(k)),
                               numbered("cbxVlanRange", k));
        auto* edit = newEdit(this, numbered("VLANRangeEdit", k), Scaled(230));
        cbxVlanRange[static_cast<std::size_t>(k - 1)] = check;
        VLANRangeEdit[static_cast<std::size_t>(k - 1)] = edit;
        ranges->addWidget(check, k - 1, 0);
        ranges->addWidget(edit, k - 1, 1);
    }
}

// Priority is in row 0 and status column i is in row i + 1. Type is in row kStatusColumnCount + 1,
// which is row 12 with the eleven captions above. The status and type check boxes are disabled, so
// the user cannot tick them for a write. cbxRow and RowComboBox are hidden and never placed in a
// layout; they exist only to carry the row status.
void TMSTPVLANUnitForm::buildOtherGroup() {
    GroupBoxOther = new QGroupBox(QStringLiteral("Other"), this);
    GroupBoxOther->setObjectName(QStringLiteral("GroupBoxOther"));
    auto* other = new QGridLayout(GroupBoxOther);
    other->setVerticalSpacing(Scaled(4));
    CheckBoxPriority =
        newCheck(this, QStringLiteral("Priority"), QStringLiteral("CheckBoxPriority"));
    PriorityEdit = newEdit(this, QStringLiteral("PriorityEdit"), Scaled(150));
    other->addWidget(CheckBoxPriority, 0, 0);
    other->addWidget(PriorityEdit, 0, 1);
    for (int i = 0; i < kStatusColumnCount; ++i) {
        auto* check =
            newCheck(this, QString::fromLatin1(kStatusCaptions[i]), numbered("CheckBox", i + 1));
        check->setEnabled(false);
        auto* edit = newEdit(this, numbered("Edit", i + 1), Scaled(150));
        CheckBox[static_cast<std::size_t>(i)] = check;
        Edit[static_cast<std::size_t>(i)] = edit;
        other->addWidget(check, i + 1, 0);
        other->addWidget(edit, i + 1, 1);
    }
    cbxType = newCheck(this, QStringLiteral("Type"), QStringLiteral("cbxType"));
    cbxType->setEnabled(false);
    TypeComboBox = new QComboBox(this);
    TypeComboBox->setObjectName(QStringLiteral("TypeComboBox"));
    TypeComboBox->setFixedWidth(Scaled(150));
    other->addWidget(cbxType, kStatusColumnCount + 1, 0);
    other->addWidget(TypeComboBox, kStatusColumnCount + 1, 1);
    cbxRow = newCheck(this, QString(), QStringLiteral("cbxRow"));
    cbxRow->hide();
    RowComboBox = new QComboBox(this);
    RowComboBox->setObjectName(QStringLiteral("RowComboBox"));
    RowComboBox->hide();
}

// Each button calls its handler. Close first marks the window not ready and the request inactive,
// so no handler starts another request while it closes.
void TMSTPVLANUnitForm::connectButtons() {
    connect(BT_Refresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
    connect(BT_Edit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(BT_Add, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(BT_Delete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(BT_CheckAll, &QPushButton::clicked, this, [this] { CheckAll(); });
    connect(BT_ClearChecks, &QPushButton::clicked, this, [this] { ClearChecks(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] {
        ready_ = false;
        Binding->Request.Active = false;
        close();
    });
}

// Edit and Delete act on a selected row, and Add only applies when none is selected.
void TMSTPVLANUnitForm::setRowButtons(bool rowSelected) {
    BT_Edit->setEnabled(rowSelected);
    BT_Delete->setEnabled(rowSelected);
    BT_Add->setEnabled(!rowSelected);
}

void TMSTPVLANUnitForm::showCount() {
    // The count is the number of top-level rows in the list.
    StaticText1->setText(QString::number(ListView1->topLevelItemCount()));
}

// After a refused or failed request, the text goes to the status bar and the window becomes ready,
// so the user can try again.
void TMSTPVLANUnitForm::failed(const std::string& text) {
    ready_ = true;
    StatusBar->showMessage(QString::fromStdString(text));
}

void TMSTPVLANUnitForm::ListView1Click() {
    // With no selection, the buttons, ticks and values go back to the empty state.
    if (ListView1->selectedItems().isEmpty()) {
        setRowButtons(false);
        ClearChecks();
        ClearValues();
        return;
    }
    // A selected row enables Edit and Delete. The status edits and the type combo are then
    // disabled and shown as status only, so only ID, ranges and priority remain editable.
    setRowButtons(true);
    // From now on these only show the row's status.
    for (std::size_t i = 0; i < Edit.size(); ++i) {
        Edit[i]->setEnabled(false);
        CheckBox[i]->setEnabled(false);
        ShowAsStatusOnly(Edit[i]);
    }
    cbxType->setEnabled(false);
    TypeComboBox->setEnabled(false);
    ShowAsStatusOnly(TypeComboBox);
    // The binding has filled the edits from the row.
    ResetFallbacks();
}

void TMSTPVLANUnitForm::readTable() {
    // The window stays not ready, and Edit stays off, while the read runs. started stays false
    // when Get returns false or throws; a throw goes to failed().
    ready_ = false;
    BT_Edit->setEnabled(false);
    Binding->Request.Active = true;
    bool started = false;
    Guarded([&] { started = Binding->Get(); }, [this](const std::string& t) { failed(t); });
    // A read that did not start runs no hook.
    if (!started || !Binding->Busy)
        ready_ = true;
    showCount();
}

void TMSTPVLANUnitForm::RefreshClick() {
    // Ignored while a read or write is under way.
    if (!ready_)
        return;
    readTable();
}

void TMSTPVLANUnitForm::checkRequired() const {
    // Each field must have text after trimming, so "  " counts as empty. It must also pass the
    // binding's constraint, whose refusal text is extended with " Nothing was written." Either
    // throw leaves the calling lambda before any Set.
    const auto check = [this](QLineEdit* edit, const char* caption) {
        if (edit->text().trimmed().isEmpty())
            refuseEmpty(caption);
        const QString refusal =
            FieldRefusal(Binding->Constraint, edit, QString::fromLatin1(caption));
        if (!refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString() + " Nothing was written.");
    };
    check(VIDEdit, "MSTP Instance ID");
    // Priority is checked only when it is ticked and enabled, because an unticked field is not
    // written.
    if (CheckBoxPriority->isChecked() && CheckBoxPriority->isEnabled())
        check(PriorityEdit, "Priority");
}

void TMSTPVLANUnitForm::AddClick() {
    if (!ready_)
        return;
    const bool written = Guarded(
        [this] {
            cbxRow->setChecked(true);
            RowComboBox->setCurrentText(QStringLiteral("createAndGo"));
            chkVID->setChecked(true);
            checkRequired();
            ExcludedScope unchecked(Binding->Request.VarList);
            // The scope marks the unticked columns as excluded from this write, for as long as the
            // lambda runs.
            MarkCheckedColumns(unchecked);
            // The write runs with asynchronous mode off, so Set returns only after the switch has
            // answered. Guarded is therefore true only when the whole write went through.
            const AsyncModeScope synchronous(*Binding, false);
            Binding->Request.Active = true;
            Binding->Set(false, true);
        },
        [this](const std::string& t) { failed(t); });
    if (!written)
        return;
    // After a successful create, the ID is cleared for the next entry, and the table is read again
    // to show the new row.
    VIDEdit->clear();
    readTable();
    ClearChecks();
    ClearValues();
}

void TMSTPVLANUnitForm::EditClick() {
    // Edit needs both a ready window and a selected row.
    if (!ready_ || ListView1->selectedItems().isEmpty())
        return;
    const bool written = Guarded(
        [this] {
            chkVID->setChecked(true);
            checkRequired();
            ExcludedScope unchecked(Binding->Request.VarList);
            MarkCheckedColumns(unchecked);
            // The row exists: its status is not written.
            unchecked.Exclude(kInstanceRowStatus);
            const AsyncModeScope synchronous(*Binding, false);
            Binding->Request.Active = true;
            Binding->Set(false, true);
        },
        [this](const std::string& t) { failed(t); });
    // Refused before anything went out: the row stays selected for the user to mend.
    if (!written)
        return;
    // The ticks and values are cleared, the table is reread, and the buttons go back to the no-row
    // state.
    ClearChecks();
    ClearValues();
    readTable();
    setRowButtons(false);
}

void TMSTPVLANUnitForm::DeleteClick() {
    // Delete needs both a ready window and a selected row.
    if (!ready_ || ListView1->selectedItems().isEmpty())
        return;
    ready_ = false;
    // Writes "destroy" into the row-status column of the selected row.
    Binding->DeleteRow(kInstanceRowStatus, "destroy");
    // The read that follows a delete marks the window ready when it ends.
    if (!Binding->Busy)
        ready_ = true;
    setRowButtons(false);
    // RefreshClick reads only when ready_ is true. The table is therefore reread here only if the
    // delete has already ended; the ticks and values are cleared either way.
    RefreshClick();
    ClearChecks();
    ClearValues();
}

void TMSTPVLANUnitForm::done(int result) {
    // Clears the selection and stops the request before the base class closes the dialog.
    ListView1->clearSelection();
    Binding->Request.Active = false;
    TBasicForm::done(result);
}
