// The 802.1Q VLAN port window.
#include "tvlan_port_infomation_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <utility>

#include "copy_export.h"
#include "message_box.h"
#include "option_lists.h"
#include "vlan_form_parts.h"

namespace {

// clang-format off
const SNMPVarDescriptor kPortVlans[] = {
    {" ", "Port", synInteger, vfIndex},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "PVID", synGauge32, vfRead | vfWrite},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", synInteger, vfRead | vfWrite, &olAcceptableFrameTypes},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", synInteger, vfRead | vfWrite, &olTrueFalse},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GRVP Status", synInteger, vfRead | vfWrite, &olEnabledDisabled},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GRVP Failed Registrations", synCounter32, vfRead},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GRVP Last PDU Origin", synMacAddress, vfRead},
    {"1.3.6.1.2.1.17.7.1.4.5.1.7", "Restricted VLAN Registration", synInteger, vfRead | vfWrite, &olTrueFalse},
    {nullptr},
};
// clang-format on

constexpr int kPvid = 1;
// Column indices into kPortVlans; column 0 is the Port index, and columns 5 and 6 are read-only
// and bound to no control.
constexpr int kFrameTypes = 2;
constexpr int kIngress = 3;
constexpr int kGvrp = 4;
constexpr int kRestricted = 7;

// Fields are listed in the order parts.Fields returns them, which the constructor's casts depend
// on. Row and Pair place them in two column pairs: PVID, frame types and ingress down the left,
// GVRP and restricted registration in the first two rows on the right.
const ListEditShape kShape{
    .ListName = "LV_dot1qPortVlanEntry",
    .CountName = "ST_Count",
    .Buttons = {{"Refresh", "BT_Refresh"}, {"Set", "BT_Set"}, {"Close", "BT_Close"}},
    .Fields = {{"Port VLAN ID", "PortVLanID", ListEditField::Edit, 0},
               {"Acceptable Frame Types", "AcceptableFrameTypes", ListEditField::Choice, 1},
               {"Ingress Filtering", "IngressFiltering", ListEditField::Choice, 2},
               {"GVRP Status", "GvrpStatus", ListEditField::Choice, 0, 1},
               {"Restricted VLAN Registration", "RestrictedVLANRegistration", ListEditField::Choice,
                1, 1}},
    .FieldWidth = 160,
    .FieldSlack = ListEditShape::Right,
    .DesignSize = {760, 480},
};

// Shown instead of acting while the binding is Busy.
const QString kBusy = QStringLiteral("Refresh Not Complete");

}  // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    // parts.Buttons follows kShape.Buttons and parts.Fields follows kShape.Fields, so the indices
    // below must change together with the shape.
    const ListEditParts parts = LayOutListEditWindow(this, kShape);
    LV_dot1qPortVlanEntry = parts.List;
    ST_Count = parts.Count;
    BT_Refresh = parts.Buttons[0];
    BT_Set = parts.Buttons[1];
    BT_Close = parts.Buttons[2];
    StatusBar = parts.StatusBar;
    // Each cast matches the field's Control in kShape: Edit made a QLineEdit, Choice a QComboBox.
    PortVLanID = static_cast<QLineEdit*>(parts.Fields[0]);
    AcceptableFrameTypes = static_cast<QComboBox*>(parts.Fields[1]);
    IngressFiltering = static_cast<QComboBox*>(parts.Fields[2]);
    GvrpStatus = static_cast<QComboBox*>(parts.Fields[3]);
    RestrictedVLANRegistration = static_cast<QComboBox*>(parts.Fields[4]);

    Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
    Binding->Request.VarList = NmSNMPVarList(kPortVlans, vlTable, 1);
    Binding->SetStatusTarget(StatusBar);
    Binding->AttachListView(LV_dot1qPortVlanEntry, true);
    new ListViewTools(LV_dot1qPortVlanEntry);
    Binding->BindEdits(kPvid, "%i{}", {PortVLanID});
    Binding->BindComboBox(kFrameTypes, AcceptableFrameTypes);
    Binding->BindComboBox(kIngress, IngressFiltering);
    Binding->BindComboBox(kGvrp, GvrpStatus);
    Binding->BindComboBox(kRestricted, RestrictedVLANRegistration);
    // Runs after each Get, where it selects again the port that BT_SetClick remembered.
    Binding->AfterGet = [this] { afterGet(); };
    PortVLanID->setEnabled(false);

    FollowRowCount(LV_dot1qPortVlanEntry, ST_Count);
    // The PVID is shown, never typed: the binding enables its controls for a selected row.
    connect(LV_dot1qPortVlanEntry, &QTreeWidget::itemSelectionChanged, this,
            [this] { PortVLanID->setEnabled(false); });
    connect(BT_Refresh, &QPushButton::clicked, this, [this] { BT_RefreshClick(); });
    connect(BT_Set, &QPushButton::clicked, this, [this] { BT_SetClick(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] { close(); });

    // The PVID field is emptied after the first read, as afterGet does after a read that follows a
    // write.
    read();
    PortVLanID->clear();
}

void TVLanPortInfomationForm::read() {
    Binding->Request.Active = true;
    Guarded([this] { Binding->Get(); }, Binding->StatusLine());
    ShowRowCount(LV_dot1qPortVlanEntry, ST_Count);
}

void TVLanPortInfomationForm::BT_RefreshClick() {
    // While Busy, no second request is started on top of the running one.
    if (Binding->Busy) {
        ShowMessage(MessageKind::Information, kBusy, this);
        return;
    }
    // A plain refresh reselects nothing: with reselect_ empty, afterGet returns at once.
    reselect_.clear();
    read();
}

void TVLanPortInfomationForm::BT_SetClick() {
    if (Binding->Busy) {
        ShowMessage(MessageKind::Information, kBusy, this);
        return;
    }
    const QList<QTreeWidgetItem*> selected = LV_dot1qPortVlanEntry->selectedItems();
    if (selected.isEmpty())
        return;  // no port: nothing to write
    // A value outside a field's options shows as no choice: the user chooses, the window never
    // writes a value the switch did not give.
    const std::pair<QComboBox*, const char*> fields[] = {
        {AcceptableFrameTypes, "Acceptable Frame Types"},
        {IngressFiltering, "Ingress Filtering"},
        {GvrpStatus, "GVRP Status"},
        {RestrictedVLANRegistration, "Restricted VLAN Registration"}};
    for (const auto& [combo, caption] : fields) {
        // An index of -1 means no option is chosen; focus goes to the first such combo and nothing
        // is written.
        if (combo->currentIndex() < 0) {
            ShowMessage(MessageKind::Warning,
                        QString::fromLatin1(caption) + QStringLiteral(" must be set."), this);
            combo->setFocus();
            return;
        }
    }
    // Column 0 holds the Port index; afterGet looks for this text after the next read.
    reselect_ = selected.front()->text(0);
    Binding->Request.Active = true;
    Guarded(
        [this] {
            // The PVID is shown but never written from this window.
            Binding->Request.VarList.Item(kPvid).Flags = vfRead;
            // The vfRead flag set just above stays in the var list, so later writes from this
            // window also leave the PVID out.
            Binding->Set(true, true);
        },
        Binding->StatusLine());
}

// After every read: the port that was written is selected again; any other leaves no PVID.
void TVLanPortInfomationForm::afterGet() {
    // reselect_ is copied and cleared before the search, so only the first read after a write
    // reselects. After writing port 12, the first row whose column 0 reads 12 becomes current; if
    // no row does, nothing is selected here and the PVID field stays empty.
    if (reselect_.isEmpty())
        return;
    const QString port = reselect_;
    reselect_.clear();
    QTreeWidgetItem* found = nullptr;
    for (int r = 0; r < LV_dot1qPortVlanEntry->topLevelItemCount() && !found; ++r)
        if (LV_dot1qPortVlanEntry->topLevelItem(r)->text(0) == port)
            found = LV_dot1qPortVlanEntry->topLevelItem(r);
    // Cleared before selecting; setCurrentItem then raises itemSelectionChanged, which keeps the
    // PVID field disabled.
    PortVLanID->clear();
    if (found) {
        LV_dot1qPortVlanEntry->setCurrentItem(found);
        LV_dot1qPortVlanEntry->scrollToItem(found);
    }
}

void TVLanPortInfomationForm::done(int result) {
    LV_dot1qPortVlanEntry->clearSelection();
    TDedicatedForm::done(result);
}
