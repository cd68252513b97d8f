// The 802.1p port capability window.
#include "tport_capabilities8021d_form.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "config_geometry.h"
#include "copy_export.h"
#include "message_box.h"
#include "new_request2_edits4.h"
#include "vlan_form_parts.h"

namespace {

// The port number is not read: it is the instance of the capability column's rows.
const SNMPVarDescriptor kPortCapabilities[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", synInteger, vfIndex},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", synBits, vfRead},
    {nullptr},
};

// This is the position of the Capabilities column, after Port Number at 0. It is passed to
// NewRequest2Edits4 and used to widen that header section.
constexpr int kCapabilities = 1;
// Wide enough for the three names together.
constexpr int kCapabilitiesWidth = 390;

}  // namespace

TPortCapabilities8021dForm::TPortCapabilities8021dForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    auto* buttons = new TButtonColumn(this, "ST_Count");
    ST_Count = buttons->CountBox;
    RefreshBtn = buttons->AddButton(QStringLiteral("Refresh"), "RefreshBtn");
    BT_Close = buttons->AddButton(QStringLiteral("Close"), "BT_Close");
    QBoxLayout* content = new QVBoxLayout;
    StatusBar = MakeStatusBar(this);
    FrameDedicatedWindow(this, content, buttons, StatusBar, kVlanFrame);
    LV_dot1dPortCapabilitiesEntry = new QTreeWidget(this);
    LV_dot1dPortCapabilitiesEntry->setObjectName(QStringLiteral("LV_dot1dPortCapabilitiesEntry"));
    content->addWidget(LV_dot1dPortCapabilitiesEntry, 1);
    resize(Scaled(640), Scaled(380));

    Binding = AddBinding(std::make_unique<NewRequest2Edits4>(this, kCapabilities));
    Binding->Request.VarList = NmSNMPVarList(kPortCapabilities, vlTable, 1);
    Binding->SetStatusTarget(StatusBar);
    Binding->AttachListView(LV_dot1dPortCapabilitiesEntry, true);
    // Widened after AttachListView, so that the column already exists in the header.
    LV_dot1dPortCapabilitiesEntry->header()->resizeSection(kCapabilities,
                                                           Scaled(kCapabilitiesWidth));
    new ListViewTools(LV_dot1dPortCapabilitiesEntry);
    Binding->OnEndGet = [this](NmSNMPError& e) { onEnd(e); };
    Binding->OnEndSet = [this](NmSNMPError& e) { onEnd(e); };

    FollowRowCount(LV_dot1dPortCapabilitiesEntry, ST_Count);
    connect(RefreshBtn, &QPushButton::clicked, this, [this] { RefreshBtnClick(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] { close(); });

    startRead();
}

// ready_ is cleared by startRead and set again by onEnd or by a failed start; a binding that is
// not busy also counts as ready.
bool TPortCapabilities8021dForm::Ready() const {
    return ready_ || !Binding->Busy;
}

void TPortCapabilities8021dForm::startRead() {
    ready_ = false;
    // The Guarded result is not checked: a failure sets ready_ in the lambda and puts the text in
    // the status bar.
    Guarded([this] { Binding->Get(); },
            [this](const std::string& text) {
                ready_ = true;
                Binding->ShowStatus(text);
            });
    // Updates the count at once; FollowRowCount keeps it current as rows arrive.
    ShowRowCount(LV_dot1dPortCapabilitiesEntry, ST_Count);
}

// Shared by the end of a read and the end of a write. Either one clears the wait that
// RefreshBtnClick checks.
void TPortCapabilities8021dForm::onEnd(NmSNMPError& error) {
    ready_ = true;
    // The hook takes the place of the failure report: the text still belongs in the status bar.
    if (error.Code != 0)
        Binding->ShowStatus(error.Text);
}

// While a read is under way, Refresh only shows a message. Otherwise it marks the request active
// and reads again.
void TPortCapabilities8021dForm::RefreshBtnClick() {
    if (!Ready()) {
        ShowMessage(MessageKind::Information, QStringLiteral("Get data not complete"), this);
        return;
    }
    Binding->Request.Active = true;
    startRead();
}

// Unlike the aggregation window, closing is not held back by a read under way; the selection is
// cleared first.
void TPortCapabilities8021dForm::done(int result) {
    LV_dot1dPortCapabilitiesEntry->clearSelection();
    TDedicatedForm::done(result);
}
