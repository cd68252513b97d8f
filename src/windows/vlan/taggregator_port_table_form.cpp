// The 802.3ad aggregation port window.
#include "taggregator_port_table_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "config_geometry.h"
#include "copy_export.h"
#include "message_box.h"
#include "option_lists.h"
#include "vlan_form_parts.h"

namespace {

// clang-format off
const SNMPVarDescriptor kAggregatorPorts[] = {
    {"1.2.840.10006.300.43.1.2.1.1.1", "Port Index", synInteger, vfIndex},
    {"1.2.840.10006.300.43.1.2.1.1.2", "Actor System Priority", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.3", "Actor System ID", synMacAddress, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.4", "Actor Administration Key", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.5", "Actor Operation Key", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.6", "Partner Administration System Priority", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.7", "Partner Operation System Priority", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.8", "Partner Administration System ID", synMacAddress, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.9", "Partner Operation System ID", synMacAddress, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.10", "Partner Administration Key", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.11", "Partner Operation Key", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.12", "Selected Aggregation ID", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.13", "Attached Aggregation ID", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.14", "Actor Port", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.15", "Actor Port Priority", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.16", "Partner Administration Port", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.17", "Partner Operation Port", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.18", "Partner Admin Port Priority", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.19", "Partner Operation Port Priority", synInteger, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.20", "Actor Administration State", synBits, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.21", "Actor Operation State", synBits, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.22", "Partner Administration State", synBits, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.23", "Partner Operation State", synBits, vfRead},
    {"1.2.840.10006.300.43.1.2.1.1.24", "Aggregate Or Individual", synInteger, vfRead, &olTrueFalse},
    {nullptr},
};
// clang-format on

constexpr int kActorAdminKey = 3;
// These are column positions in kAggregatorPorts, counting Port Index as 0: 7 is Partner
// Administration System ID, 9 is Partner Administration Key, 19 is Actor Administration State and
// 21 is Partner Administration State.
constexpr int kPartnerAdminId = 7;
constexpr int kPartnerAdminKey = 9;
constexpr int kActorAdminState = 19;
constexpr int kPartnerAdminState = 21;

// The tab order puts the two administrative pages first. Their boxes, however, are 0-7 and 16-23
// in CheckBoxes, so the second tab holds CheckBox17 to CheckBox24.
constexpr const char* kPages[] = {"Actor Admin State", "Partner Admin State", "Actor Oper State",
                                  "Partner Oper State"};
// Pages in tab order and the first check box of each: 1, 17, 9, 25.
constexpr int kFirstBox[] = {0, 16, 8, 24};
// Box b on every page is labelled with entry b. That matches the bit positions "0,...,7" that
// BindCheckBoxList maps onto the boxes in order.
constexpr const char* kStateBits[] = {"lacpActivity",    "lacpTimeout", "aggregation",
                                      "synchronisation", "collecting",  "distributing",
                                      "defaulted",       "expired"};

// The Field indexes 0 to 2 set the order of parts.Fields, which the constructor casts to
// QLineEdit. This holds only while all three fields are ListEditField::Edit.
const ListEditShape kShape{
    .ListName = "ListView1",
    .CountName = "StaticText1",
    .Buttons = {{"Refresh", "GetBtn"}, {"Stop", "btnStop"}, {"Close", "btnClose"}},
    .Fields = {{"Actor Admin Key", "edtActorKey", ListEditField::Edit, 0},
               {"Partner Admin System ID", "edtPartnerID", ListEditField::Edit, 1},
               {"Partner Admin Key", "edtPartnerKey", ListEditField::Edit, 2}},
    .FieldWidth = 121,
    .FieldSlack = ListEditShape::Below,
    .DesignSize = {760, 460},
};

}  // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    ListEditShape shape = kShape;
    // The check boxes that buildStatePages creates must exist before the BindCheckBoxList calls
    // below take ranges of CheckBoxes; until then the array holds only null pointers.
    shape.Beside = [this] { return buildStatePages(); };
    const ListEditParts parts = LayOutListEditWindow(this, shape);
    ListView1 = parts.List;
    StaticText1 = parts.Count;
    GetBtn = parts.Buttons[0];
    btnStop = parts.Buttons[1];
    btnClose = parts.Buttons[2];
    StatusBar = parts.StatusBar;
    edtActorKey = static_cast<QLineEdit*>(parts.Fields[0]);
    edtPartnerID = static_cast<QLineEdit*>(parts.Fields[1]);
    edtPartnerKey = static_cast<QLineEdit*>(parts.Fields[2]);
    // The fields only show the selected row's values, since the window writes nothing.
    for (QLineEdit* edit : {edtActorKey, edtPartnerID, edtPartnerKey})
        edit->setReadOnly(true);

    auto binding = std::make_unique<NmSNMPRequest2Edits>(this);
    Binding = AddBinding(std::move(binding));
    // The table is read whole, and the bound columns fill the detail fields for the selected row.
    Binding->Request.VarList = NmSNMPVarList(kAggregatorPorts, vlTable, 1);
    Binding->SetStatusTarget(StatusBar);
    Binding->AttachListView(ListView1, true);
    new ListViewTools(ListView1);
    Binding->BindEdits(kActorAdminKey, "%i{n0x65535l5}", {edtActorKey});
    Binding->BindEdits(kPartnerAdminId, "%s{l12}", {edtPartnerID});
    Binding->BindEdits(kPartnerAdminKey, "%i{n0x65535l5}", {edtPartnerKey});
    // Boxes 0-7 take bits 0-7 of Actor Administration State, and boxes 16-23 take those of Partner
    // Administration State. Boxes 8-15 and 24-31, on the hidden pages, are bound to nothing.
    Binding->BindCheckBoxList(kActorAdminState, "0,1,2,3,4,5,6,7",
                              {CheckBoxes.begin(), CheckBoxes.begin() + 8});
    Binding->BindCheckBoxList(kPartnerAdminState, "0,1,2,3,4,5,6,7",
                              {CheckBoxes.begin() + 16, CheckBoxes.begin() + 24});
    Binding->OnEndGet = [this](NmSNMPError& e) { onEndGet(e); };

    FollowRowCount(ListView1, StaticText1);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { listClick(); });
    connect(GetBtn, &QPushButton::clicked, this, [this] { GetBtnClick(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });

    // Reads at once, so the window opens with ready_ false until the read ends or fails.
    startRead();
}

// Each page lays its eight boxes out as rows b % 4 and columns b / 4, so box 5 goes to row 1,
// column 1: two columns of four.
QWidget* TAggregatorPortTableForm::buildStatePages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int p = 0; p < 4; ++p) {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        grid->setHorizontalSpacing(Scaled(20));
        grid->setVerticalSpacing(Scaled(4));
        for (int b = 0; b < 8; ++b) {
            const int n = kFirstBox[p] + b;
            auto* box = new QCheckBox(QString::fromLatin1(kStateBits[b]), page);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(n + 1));
            // The window writes nothing: the boxes show the state but take no clicks.
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->setFocusPolicy(Qt::NoFocus);
            // The index is the page's first box plus b: page 1 (the partner administrative page)
            // fills 16 to 23.
            CheckBoxes[static_cast<std::size_t>(n)] = box;
            grid->addWidget(box, b % 4, b / 4);
        }
        PageControl1->addTab(page, QString::fromLatin1(kPages[p]));
    }
    // The operational states are in the list; their pages are not offered. A hidden tab alone
    // is still reached by the keyboard and the wheel: a disabled one is passed over.
    for (int p : {2, 3}) {
        PageControl1->setTabVisible(p, false);
        PageControl1->setTabEnabled(p, false);
    }
    return PageControl1;
}

// ready_ is cleared only by startRead and set again by onEndGet or by a failed start.
bool TAggregatorPortTableForm::Ready() const {
    // A read that ended on a path that skipped the hook must not keep the window open for good.
    return ready_ || !Binding->Busy;
}

void TAggregatorPortTableForm::startRead() {
    ready_ = false;
    // A failure reported through the second lambda sets ready_ itself, clears the details and
    // shows the text. On success, the details are cleared so that the last row's values do not
    // stand beside a list being reread.
    const bool ok = Guarded([this] { Binding->Get(); },
                            [this](const std::string& text) {
                                ready_ = true;
                                clearDetails();
                                Binding->ShowStatus(text);
                            });
    if (ok)
        clearDetails();
}

// Shared end of every read. It sets ready_, which lets Refresh and closing work again, and enables
// the visible boxes and the three fields.
void TAggregatorPortTableForm::onEndGet(NmSNMPError& error) {
    ready_ = true;
    // The hook takes the place of the failure report: the text still belongs in the status bar.
    if (error.Code != 0)
        Binding->ShowStatus(error.Text);
    for (QCheckBox* box : CheckBoxes)
        if (!box->isHidden())
            box->setEnabled(true);
    for (QLineEdit* edit : {edtActorKey, edtPartnerID, edtPartnerKey})
        edit->setEnabled(true);
}

void TAggregatorPortTableForm::clearDetails() {
    for (QCheckBox* box : CheckBoxes)
        if (!box->isHidden())
            box->setChecked(false);
    for (QLineEdit* edit : {edtActorKey, edtPartnerID, edtPartnerKey})
        edit->clear();
}

void TAggregatorPortTableForm::listClick() {
    // With a row selected the binding has filled the details.
    if (ListView1->selectedItems().isEmpty())
        clearDetails();
}

// A click during a read is dropped silently. Closing the window at that point shows a message
// instead.
void TAggregatorPortTableForm::GetBtnClick() {
    if (!Ready())
        return;
    Binding->Request.Active = true;
    startRead();
}

void TAggregatorPortTableForm::btnStopClick() {
    Binding->Stop();
}

// Closing is refused while a read is under way, and the window stays open.
void TAggregatorPortTableForm::done(int result) {
    if (!Ready()) {
        ShowMessage(MessageKind::Information, QStringLiteral("Get data not complete"), this);
        return;
    }
    ListView1->clearSelection();
    TDedicatedForm::done(result);
}
