// The protocol VLAN group window.
#include "tprotocol_vlan_group_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "binding_scopes.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "field_checks.h"
#include "message_box.h"
#include "option_lists.h"
#include "vlan_form_parts.h"

namespace {

// The two index columns are not read: they are the instance of the other columns' rows.
// clang-format off
const SNMPVarDescriptor kProtocolGroups[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type", synInteger, vfIndex, &olTemplateFrameType},
    {"1.3.6.1.2.1.17.7.1.5.1.1.2", "Template Protocol Value", synOctets, vfIndex},
    {"1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", synInteger, vfRead | vfWrite},
    {"1.3.6.1.2.1.17.7.1.5.1.1.4", "Group Row Status", synInteger, vfRead | vfWrite, &olRowStatusCreateDestroy},
    {nullptr},
};
// clang-format on

constexpr int kFrameType = 0;
// kFrameType through kRowStatus follow the rows of kProtocolGroups (0 frame type, 1 protocol
// value, 2 group ID, 3 row status); the binding calls and ExcludedScope take these column numbers.
constexpr int kProtocolValue = 1;
constexpr int kGroupId = 2;
constexpr int kRowStatus = 3;
// Each format goes both to BindEdits and to ResetFallback, so a field's fallback is built with the
// same format as the binding that reads and writes that field.
const std::string kValueFormat = "%h";
const std::string kGroupIdFormat = "%i{n1x16l2}";
// Items of the row-status combo: "active", "createAndGo", "destroy".
constexpr int kCreateAndGo = 1;
// kCreateAndGo and kDestroy index RowComboBox's items; that combo is bound to the row status
// column, so its current index is the status a write sends.
constexpr int kDestroy = 2;

}  // namespace

// Builds the button column, the list and the three visible fields, binds each control to its
// column and wires the buttons; the first read is queued rather than run here.
TProtocolVLANGroupForm::TProtocolVLANGroupForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    auto* buttons = new TButtonColumn(this, "Static");
    Static = buttons->CountBox;
    BT_Refresh = buttons->AddButton(QStringLiteral("Refresh"), "BT_Refresh");
    BT_Add = buttons->AddButton(QStringLiteral("Add"), "BT_Add");
    BT_Delete = buttons->AddButton(QStringLiteral("Delete"), "BT_Delete");
    BT_Close = buttons->AddButton(QStringLiteral("Close"), "BT_Close");
    QBoxLayout* content = new QVBoxLayout;
    StatusBar = MakeStatusBar(this);
    FrameDedicatedWindow(this, content, buttons, StatusBar, kVlanFrame);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    content->addWidget(ListView1, 1);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(Scaled(8));
    TypeComboBox = new QComboBox(this);
    TypeComboBox->setObjectName(QStringLiteral("TypeComboBox"));
    ValueEdit = new QLineEdit(this);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    IDEdit = new QLineEdit(this);
    IDEdit->setObjectName(QStringLiteral("IDEdit"));
    RowComboBox = new QComboBox(this);
    RowComboBox->setObjectName(QStringLiteral("RowComboBox"));
    // Added to no layout: it only carries the row status that Add and Delete write.
    RowComboBox->hide();
    for (QWidget* field : {static_cast<QWidget*>(TypeComboBox), static_cast<QWidget*>(ValueEdit),
                           static_cast<QWidget*>(IDEdit)})
        field->setFixedWidth(Scaled(160));
    AddField(fields, 0, 0, QStringLiteral("Template Frame Type"), TypeComboBox);
    AddField(fields, 1, 0, QStringLiteral("Template Protocol Value"), ValueEdit);
    AddField(fields, 2, 0, QStringLiteral("Group ID"), IDEdit);
    fields->setColumnStretch(2, 1);
    content->addLayout(fields);
    resize(Scaled(660), Scaled(420));

    Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
    // With the binding synchronous, Set and Get have finished when they return, which BT_AddClick
    // and BT_DeleteClick rely on when they use the result or re-read the table straight after.
    Binding->Async = false;
    Binding->Request.VarList = NmSNMPVarList(kProtocolGroups, vlTableRows, 2);
    Binding->SetStatusTarget(StatusBar);
    Binding->AttachListView(ListView1, true);
    new ListViewTools(ListView1);
    Binding->BindComboBox(kFrameType, TypeComboBox);
    Binding->BindEdits(kProtocolValue, kValueFormat, {ValueEdit});
    Binding->BindEdits(kGroupId, kGroupIdFormat, {IDEdit});
    Binding->BindComboBox(kRowStatus, RowComboBox);

    FollowRowCount(ListView1, Static);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { listClick(); });
    connect(BT_Refresh, &QPushButton::clicked, this, [this] { BT_RefreshClick(); });
    connect(BT_Add, &QPushButton::clicked, this, [this] { BT_AddClick(); });
    connect(BT_Delete, &QPushButton::clicked, this, [this] { BT_DeleteClick(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] { close(); });

    // The starting state is entry mode: no template chosen, Add enabled, Delete disabled, the
    // hidden status on createAndGo.
    TypeComboBox->setCurrentIndex(-1);
    ValueEdit->clear();
    IDEdit->clear();
    RowComboBox->setCurrentIndex(kCreateAndGo);
    BT_Delete->setEnabled(false);
    BT_Add->setEnabled(true);
    // The table is read synchronously: once the window is up, so that it shows meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Guarded([this] { Binding->Get(); }, Binding->StatusLine());
            ShowRowCount(ListView1, Static);
        },
        Qt::QueuedConnection);
}

// Puts every field back to an empty entry, re-enables all four (listClick disables three of them)
// and sets the status to createAndGo, so a following Add creates a row.
void TProtocolVLANGroupForm::resetFields() {
    TypeComboBox->setCurrentIndex(-1);
    ValueEdit->clear();
    IDEdit->clear();
    RowComboBox->setCurrentIndex(kCreateAndGo);
    // A refused entry now empties the field, rather than bring back the last row's, which the
    // next "Add" would write.
    ResetFallback(Binding->Constraint, ValueEdit, kValueFormat);
    ResetFallback(Binding->Constraint, IDEdit, kGroupIdFormat);
    for (QWidget* field : {static_cast<QWidget*>(TypeComboBox), static_cast<QWidget*>(ValueEdit),
                           static_cast<QWidget*>(IDEdit), static_cast<QWidget*>(RowComboBox)})
        field->setEnabled(true);
    // Only an empty list is written here; otherwise the label keeps the count FollowRowCount last
    // showed.
    if (ListView1->topLevelItemCount() == 0)
        Static->setText(QStringLiteral("0"));
}

// No row selected: a new template can be typed.
void TProtocolVLANGroupForm::entryMode() {
    BT_Delete->setEnabled(false);
    BT_Add->setEnabled(true);
    resetFields();
}

// Runs on every selection change, including those that clearSelection causes in BT_DeleteClick and
// done.
void TProtocolVLANGroupForm::listClick() {
    if (ListView1->selectedItems().isEmpty()) {
        entryMode();
        return;
    }
    // The binding shows the row in the fields; a selected template is deleted, not edited.
    BT_Delete->setEnabled(true);
    BT_Add->setEnabled(false);
    // RowComboBox is left enabled; being hidden, it takes no input.
    for (QWidget* field : {static_cast<QWidget*>(TypeComboBox), static_cast<QWidget*>(ValueEdit),
                           static_cast<QWidget*>(IDEdit)})
        field->setEnabled(false);
}

// Returns true at once for an accepted field; otherwise it warns, moves focus to the field if it
// can take input and returns false. BT_AddClick chains the calls with ||, so only the first
// failing field is reported.
bool TProtocolVLANGroupForm::checkField(QWidget* field, bool refused, const QString& message) {
    if (!refused)
        return true;
    ShowMessage(MessageKind::Warning, message, this);
    if (field->isEnabled())
        field->setFocus();
    return false;
}

void TProtocolVLANGroupForm::BT_AddClick() {
    if (!checkField(TypeComboBox, TypeComboBox->currentIndex() < 0,
                    QStringLiteral("Template Frame Type must be set.")) ||
        !checkField(ValueEdit, ValueEdit->text().isEmpty(),
                    QStringLiteral("Template Protocol Value must be set.")) ||
        !checkField(IDEdit, IDEdit->text().isEmpty(), QStringLiteral("Group ID must be set.")))
        return;
    // A number typed without leaving the field has not been checked yet.
    const QString refused = FieldRefusal(Binding->Constraint, IDEdit, QStringLiteral("Group ID"));
    // An empty refusal text means the Group ID passed the binding's constraint.
    if (!checkField(IDEdit, !refused.isEmpty(), refused))
        return;
    // The row status is written from this hidden combo, so it is set to createAndGo before every
    // Set, whatever a selected row last showed.
    RowComboBox->setCurrentIndex(kCreateAndGo);
    Binding->Request.Active = true;
    Guarded([this] { Binding->Set(false, true); }, Binding->StatusLine());
    // The fields are emptied whatever Set did; the refresh that follows shows what the agent now
    // holds.
    entryMode();
    BT_RefreshClick();
}

void TProtocolVLANGroupForm::BT_DeleteClick() {
    if (ListView1->selectedItems().isEmpty())
        return;  // nothing selected: no template to delete
    Binding->Request.Active = true;
    // Stays false unless Set returns true inside Guarded, so the table is re-read only after a
    // write that succeeded.
    bool written = false;
    {
        // Only the row status goes out; the Group ID column is back once the scope ends.
        ExcludedScope onlyStatus(Binding->Request.VarList);
        onlyStatus.Exclude(kGroupId);
        // With Group ID excluded and the index columns not writable, destroy is the only value
        // this Set carries.
        RowComboBox->setCurrentIndex(kDestroy);
        Guarded([&] { written = Binding->Set(false, true); }, Binding->StatusLine());
    }
    if (written)
        Guarded([this] { Binding->Get(); }, Binding->StatusLine());
    // clearSelection emits itemSelectionChanged only if a row is still selected after the read;
    // the explicit entryMode covers the case where none is.
    ListView1->clearSelection();
    entryMode();
}

void TProtocolVLANGroupForm::BT_RefreshClick() {
    Binding->Request.Active = true;
    Guarded([this] { Binding->Get(); }, Binding->StatusLine());
    // A read leaves no row selected: nothing to delete until one is chosen again.
    BT_Delete->setEnabled(false);
    BT_Add->setEnabled(true);
    // resetFields also re-enables the fields that a selection had disabled.
    resetFields();
    ShowRowCount(ListView1, Static);
}

void TProtocolVLANGroupForm::done(int result) {
    // Clearing the selection runs listClick once more, so the window closes in entry mode.
    ListView1->clearSelection();
    TDedicatedForm::done(result);
}
