// The interface table window.
#include "tif_table.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "button_column.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "interface_tables.h"
#include "message_box.h"
#include "messages.h"
#include "option_lists.h"
#include "traffic_graph.h"

namespace {

// clang-format off

// The captions with trailing blanks are column headings as the window shows them.
const SNMPVarDescriptor dtIfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", 0x02, 0x02},
    {"1.3.6.1.2.1.2.2.1.2", "Description", 0x4c, 0x02},
    {"1.3.6.1.2.1.2.2.1.3", "Type  ", 0x02, 0x02, &olIanaIfType},
    {"1.3.6.1.2.1.2.2.1.4", "Maximum Transmission Unit", 0x02, 0x02},
    {"1.3.6.1.2.1.2.2.1.5", "Speed  ", 0x42, 0x02},
    {"1.3.6.1.2.1.2.2.1.6", "Physical Address    ", 0x49, 0x02},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", 0x02, 0x06, &olIfAdminStatus},
    {"1.3.6.1.2.1.2.2.1.8", "Operate Status", 0x02, 0x02, &olIfOperStatus},
    {"1.3.6.1.2.1.2.2.1.9", "Last Change", 0x43, 0x02},
    {},
};

// clang-format on

}  // namespace

// Builds the interface list, with a traffic graph entry on its tools, and puts the index label and
// the admin status combo below it. Then it adds the button column and reads the table in
// FormCreate.
TIF_Table::TIF_Table(const DedicatedWindowContext& context) : TDedicatedForm(context) {
    setObjectName(QStringLiteral("TIF_Table"));
    LV_IF_Table = new QTreeWidget(this);
    LV_IF_Table->setObjectName(QStringLiteral("LV_IF_Table"));
    auto* tools = new ListViewTools(LV_IF_Table);
    // The entry is given the index and description columns. It opens a graph for the selected
    // row's interface, named by its description.
    AddTrafficGraphEntry(this, *tools, LV_IF_Table, kIfIndexColumn, kIfDescriptionColumn);

    ST_Index = new QLabel(this);
    ST_Index->setObjectName(QStringLiteral("ST_Index"));
    ST_Index->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ST_Index->setMinimumWidth(Scaled(120));
    Combo_AdminStatus = new QComboBox(this);
    Combo_AdminStatus->setObjectName(QStringLiteral("Combo_AdminStatus"));
    Combo_AdminStatus->setMinimumWidth(Scaled(120));

    auto* fields = new QHBoxLayout;
    fields->setSpacing(Scaled(8));
    fields->addWidget(new QLabel(QStringLiteral("Index"), this));
    fields->addWidget(ST_Index);
    fields->addSpacing(Scaled(16));
    fields->addWidget(new QLabel(QStringLiteral("Admin Status"), this));
    fields->addWidget(Combo_AdminStatus);
    fields->addStretch(1);
    auto* content = new QVBoxLayout;
    content->setSpacing(Scaled(6));
    content->addWidget(LV_IF_Table, 1);
    content->addLayout(fields);
    content->addSpacing(Scaled(4));

    auto* column = new TButtonColumn(this, "StaticText1");
    StaticText1 = column->CountBox;
    BT_Get = column->AddButton("Refresh", "BT_Get");
    BT_Set = column->AddButton("Set", "BT_Set");
    btnStop = column->AddButton("Stop", "btnStop");
    CloseButton = column->AddButton("Close", "CloseButton");
    StatusBar1 = MakeStatusBar(this, "StatusBar1");
    FrameDedicatedWindow(this, content, column, StatusBar1, kInterfacesFrame);
    resize(Scaled(980), Scaled(450));

    connect(BT_Get, &QPushButton::clicked, this, &TIF_Table::BT_GetClick);
    connect(BT_Set, &QPushButton::clicked, this, &TIF_Table::BT_SetClick);
    connect(btnStop, &QPushButton::clicked, this, &TIF_Table::btnStopClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Set needs a row; the binding fills the index and the combo box from it.
    connect(LV_IF_Table, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (LV_IF_Table->selectedItems().isEmpty())
            clearFields();
        updateSet();
    });
    // A status the list has no word for shows nothing: Set waits for the user's choice.
    connect(Combo_AdminStatus, &QComboBox::currentIndexChanged, this, [this] { updateSet(); });
    QAbstractItemModel* model = LV_IF_Table->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TIF_Table::showCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TIF_Table::showCount);
    connect(model, &QAbstractItemModel::modelReset, this, &TIF_Table::showCount);

    FormCreate();
}

// Binds the index label and the combo to their columns, clears them, and reads the table. On
// failure, the text goes through the binding when one was made, or else straight to the status
// bar. Whatever the read did, Set starts disabled and busy_ starts false.
void TIF_Table::FormCreate() {
    Guarded(
        [this] {
            Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
            Binding->Request.VarList = NmSNMPVarList(dtIfTable, vlTable, 1);
            Binding->AttachListView(LV_IF_Table, true);
            Binding->BindLabel(kIfIndexColumn, ST_Index);
            Binding->BindComboBox(kIfAdminStatusColumn, Combo_AdminStatus);
            Binding->SetStatusTarget(StatusBar1);
            Binding->EnableControls(false);
            // A new read empties the list: nothing is chosen any more.
            Binding->BeforeGet = [this] { clearFields(); };
            clearFields();
            Binding->Get();
        },
        [this](const std::string& text) {
            if (Binding)
                Binding->ShowStatus(text);
            else
                StatusBar1->showMessage(QString::fromStdString(text));
        });
    showCount();
    BT_Set->setEnabled(false);
    busy_ = false;
}

// busy_ covers a refresh or set while runGuarded is running it. Binding->Busy covers a read or
// write the binding still has under way.
bool TIF_Table::IsBusy() const {
    return busy_ || (Binding && Binding->Busy);
}

// busy_ is raised around the operation, so IsBusy refuses another Refresh or Set that arrives
// meanwhile. Afterwards Set is disabled, and updateSet enables it again only when the selection or
// the combo next changes.
void TIF_Table::runGuarded(const std::function<void()>& operation) {
    if (IsBusy()) {
        ShowMessage(MessageKind::Warning, QStringLiteral("Getting Data Not Complete"), this);
        return;
    }
    // Binding is assigned only in FormCreate. If it is still null, the request does nothing, and
    // no message is shown.
    if (!Binding)
        return;
    busy_ = true;
    Binding->Request.Active = true;
    Guarded(operation, Binding->MessagePath());
    busy_ = false;
    BT_Set->setEnabled(false);
}

void TIF_Table::BT_GetClick() {
    runGuarded([this] { Binding->Get(); });
}

// A selected row with no status builds the error text from commonText(-3). The text goes both to
// the binding's status line and to a message box, and nothing is written. With no row selected,
// the request falls through to runGuarded.
void TIF_Table::BT_SetClick() {
    // Without a selected row there is no instance to write; without a status, nothing to write.
    if (!LV_IF_Table->selectedItems().isEmpty() && Combo_AdminStatus->currentIndex() < 0) {
        const QString text =
            QStringLiteral("Admin Status:") + QString::fromStdString(commonText(-3));
        if (Binding) {
            Binding->LastOp = 1;
            Binding->ShowStatus(text.toStdString());
        }
        ShowMessage(MessageKind::Error, text, this);
        return;
    }
    // With no row selected, the operation writes nothing. It still passes through runGuarded's
    // busy check, and Set is disabled afterwards.
    runGuarded([this] {
        if (!LV_IF_Table->selectedItems().isEmpty())
            Binding->Set(true, true);
    });
}

// Index -1 leaves the combo with no current item, which updateSet reads as nothing to write.
void TIF_Table::clearFields() {
    ST_Index->clear();
    Combo_AdminStatus->setCurrentIndex(-1);
}

// For example, with a row selected and the combo at -1, Set is disabled. Choosing any status
// enables it.
void TIF_Table::updateSet() {
    BT_Set->setEnabled(!LV_IF_Table->selectedItems().isEmpty() &&
                       Combo_AdminStatus->currentIndex() >= 0);
}

// Clears busy_ even when the binding had nothing under way. IsBusy then depends on Binding->Busy
// alone.
void TIF_Table::btnStopClick() {
    if (Binding)
        Binding->Stop();
    busy_ = false;
}

void TIF_Table::showCount() {
    StaticText1->setText(QString::number(LV_IF_Table->topLevelItemCount()));
}

// The selection is cleared before the base close, so the selection handler blanks the fields and
// disables Set.
void TIF_Table::done(int result) {
    LV_IF_Table->clearSelection();
    TDedicatedForm::done(result);
}
