// The basic information settings window: its check-box rules and its write of the ticked values.
#include "lldp_configration_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding_scopes.h"
#include "config_geometry.h"
#include "error_boundary.h"
#include "lldp_frame.h"
#include "message_box.h"
#include "messages.h"
#include "nm_snmp_request2_edits.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtLldpBasicSettings[] = {
    {"1.0.8802.1.1.2.1.1.1", "Message TX Interval", 0x02, 0x06},
    {"1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", 0x02, 0x06},
    {"1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", 0x02, 0x06},
    {"1.0.8802.1.1.2.1.1.4", "TX Delay", 0x02, 0x06},
    {},
};

// clang-format on

constexpr int kEditWidth = 90;
// The note label is kept at least this size, so that its whole text shows at the design size.
constexpr int kNoteWidth = 250;
constexpr int kNoteHeight = 15;

// One settings row: the caption is also used for the edit's and the box's object names, and the
// format is passed to BindEdits as it stands.
struct Row {
    const char* Caption;
    const char* Format;
};
// The position in this table is the variable index in dtLldpBasicSettings and the index into Boxes
// and Edits. Reordering it would bind edits to the wrong values.
constexpr Row kRows[] = {{"Message TX Interval", "%i{n5x32768l5}"},
                         {"Message TX Hold Multiplier", "%i{n2x10l2}"},
                         {"Reinit Delay", "%i{n1x10l2}"},
                         {"TX Delay", "%i{n1x8192l4}"}};

}  // namespace

// The binding and its scalar variable list must exist before the loop below, because BindEdits
// attaches each edit to a variable index in that list.
TLLDPConfigrationForm::TLLDPConfigrationForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
    Binding->Request.VarList = NmSNMPVarList(dtLldpBasicSettings, vlScalar, 0);

    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("Content"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Scaled(10));
    grid->setVerticalSpacing(Scaled(8));
    // Row i becomes grid line i: check box, caption, edit. The edit is bound to variable i.
    for (int i = 0; i < 4; ++i) {
        const Row& row = kRows[i];
        auto* box = new QCheckBox(content);
        box->setObjectName(QString::fromLatin1(row.Caption) + QStringLiteral(" Check"));
        auto* caption = new QLabel(QString::fromLatin1(row.Caption), content);
        auto* edit = new QLineEdit(content);
        edit->setObjectName(QString::fromLatin1(row.Caption));
        edit->setFixedWidth(Scaled(kEditWidth));
        caption->setBuddy(edit);
        Binding->BindEdits(i, row.Format, {edit});
        // Every click recomputes which boxes are allowed and whether Set Checked can be pressed.
        // The lambda ignores the checked state it is given and reads all the boxes instead.
        connect(box, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
        grid->addWidget(box, i, 0);
        grid->addWidget(caption, i, 1);
        grid->addWidget(edit, i, 2);
        Boxes[static_cast<std::size_t>(i)] = box;
        Edits[static_cast<std::size_t>(i)] = edit;
    }
    // A stretch column after the edits keeps the three columns at their natural widths when the
    // window grows.
    grid->setColumnStretch(3, 1);
    Note = new QLabel(QStringLiteral("Notes : Message TX Interval >=  4*TX Delay"), content);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setMinimumSize(Scaled(kNoteWidth), Scaled(kNoteHeight));
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(Scaled(14), Scaled(14), Scaled(14), Scaled(10));
    outer->setSpacing(Scaled(12));
    outer->addLayout(grid);
    outer->addWidget(Note);
    outer->addStretch(1);

    auto* column = new TButtonColumn(this);
    BT_SetChecked = column->AddButton(QStringLiteral("Set Checked"), "BT_SetChecked");
    BT_ClearChecked = column->AddButton(QStringLiteral("Clear Checked"), "BT_ClearChecked");
    BT_Refresh = column->AddButton(QStringLiteral("Refresh"), "BT_Refresh");
    BT_Close = column->AddButton(QStringLiteral("Close"), "BT_Close");
    // The button stays disabled until CheckBoxClick finds a ticked box.
    BT_SetChecked->setEnabled(false);
    StatusBar = MakeStatusBar(this);
    // Errors from binding operations are written to this status bar; read() and SetCheckedClick
    // pass its status line to Guarded as well.
    Binding->SetStatusTarget(StatusBar);
    FrameDedicatedWindow(this, content, column, StatusBar, kLldpFrame);

    connect(BT_SetChecked, &QPushButton::clicked, this, [this] { SetCheckedClick(); });
    connect(BT_ClearChecked, &QPushButton::clicked, this, [this] { ClearCheckedClick(); });
    connect(BT_Refresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] { close(); });
    resize(Scaled(430), Scaled(200));
}

// Only the first show queues a read, so showing the window again later does not re-read. Queuing
// the read lets the window appear before the read blocks.
void TLLDPConfigrationForm::showEvent(QShowEvent* event) {
    TDedicatedForm::showEvent(event);
    if (firstReadQueued_)
        return;
    firstReadQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { read(); }, Qt::QueuedConnection);
}

void TLLDPConfigrationForm::enableIntervalAndDelay(bool intervalOn, bool delayOn) {
    Boxes[kTxInterval]->setEnabled(intervalOn);
    Edits[kTxInterval]->setEnabled(intervalOn);
    Boxes[kTxDelay]->setEnabled(delayOn);
    Edits[kTxDelay]->setEnabled(delayOn);
}

// When nothing is ticked, both rows are re-enabled and Set Checked is disabled. Otherwise, ticking
// the interval unticks and locks the delay, and the reverse, so at most one of the two can be
// ticked at a time.
void TLLDPConfigrationForm::CheckBoxClick() {
    bool any = false;
    for (QCheckBox* b : Boxes)
        any = any || b->isChecked();
    if (!any) {
        BT_SetChecked->setEnabled(false);
        enableIntervalAndDelay(true, true);
        return;
    }
    // The agent checks the interval against the delay: the two go in separate requests.
    if (Boxes[kTxInterval]->isChecked()) {
        Boxes[kTxDelay]->setChecked(false);
        Boxes[kTxDelay]->setEnabled(false);
        Edits[kTxDelay]->setEnabled(false);
    } else {
        Boxes[kTxDelay]->setEnabled(true);
        Edits[kTxDelay]->setEnabled(true);
    }
    // This test runs after the block above: if the interval was ticked, the delay has just been
    // unticked, so this branch re-enables the interval.
    if (Boxes[kTxDelay]->isChecked()) {
        Boxes[kTxInterval]->setChecked(false);
        Boxes[kTxInterval]->setEnabled(false);
        Edits[kTxInterval]->setEnabled(false);
    } else {
        Boxes[kTxInterval]->setEnabled(true);
        Edits[kTxInterval]->setEnabled(true);
    }
    BT_SetChecked->setEnabled(true);
}

// While a read or write is still in progress (Busy), the write is refused with a warning rather
// than queued.
void TLLDPConfigrationForm::SetCheckedClick() {
    if (Binding->Busy) {
        ShowMessage(MessageKind::Warning, QStringLiteral("Get data not complete"), this);
        return;
    }
    // A ticked field that no read filled (the first read failed) and the user left empty.
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        if (Boxes[i]->isChecked() && Edits[i]->text().trimmed().isEmpty()) {
            // The refusal names the caption of the first ticked row that is empty; nothing is
            // sent.
            const std::string text = std::string(kRows[i].Caption) + ":" + commonText(-3);
            Binding->LastOp = 1;
            Binding->ShowStatus(text);
            ShowMessage(MessageKind::Error, QString::fromStdString(text), this);
            return;
        }
    // raised records whether Guarded caught an error in the write; a true result from Guarded
    // means the body completed.
    bool raised = false;
    {
        // Unticked values are left out of the request; every mark goes again however the
        // write ends. The write waits for its answer so that the read below follows it.
        ExcludedScope unticked(Binding->Request.VarList);
        // Each unticked row is marked as excluded. The scope removes the marks when the block
        // closes, including when Set raises.
        for (int i = 0; i < 4; ++i)
            if (!Boxes[static_cast<std::size_t>(i)]->isChecked())
                unticked.Exclude(i);
        // Async mode is switched off only for this block, so Set returns after the agent's answer.
        const AsyncModeScope synchronous(*Binding, false);
        Binding->Request.Active = true;
        raised = !Guarded([this] { Binding->Set(true, true, {}, nullptr); }, Binding->StatusLine());
    }
    // A write stopped before sending (an emptied field) changed nothing: reading again would
    // replace its message with "Ok." and the typed values with the old ones.
    if (!raised)
        read();
}

// setChecked does not emit clicked, so CheckBoxClick has to be called explicitly to re-enable both
// rows and disable Set Checked.
void TLLDPConfigrationForm::ClearCheckedClick() {
    for (QCheckBox* b : Boxes)
        b->setChecked(false);
    CheckBoxClick();
}

// Refresh is refused under the same Busy rule as Set Checked.
void TLLDPConfigrationForm::RefreshClick() {
    if (Binding->Busy) {
        ShowMessage(MessageKind::Warning, QStringLiteral("Get data not complete"), this);
        return;
    }
    read();
}

// The box and button reset runs whether or not the Get raised. After any read, nothing is ticked,
// both rows are enabled and Set Checked is disabled, so each write starts from fresh ticks.
void TLLDPConfigrationForm::read() {
    Guarded(
        [this] {
            Binding->Request.Active = true;
            Binding->Get();
        },
        Binding->StatusLine());
    for (QCheckBox* b : Boxes)
        b->setChecked(false);
    enableIntervalAndDelay(true, true);
    BT_SetChecked->setEnabled(false);
}
