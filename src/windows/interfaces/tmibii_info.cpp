// The system information window.
#include "tmibii_info.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "binding_scopes.h"
#include "button_column.h"
#include "config_geometry.h"
#include "interface_tables.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtMibIIInfo[] = {
    {"1.3.6.1.2.1.1.1", "System Description", 0x4c, 0x02},
    {"1.3.6.1.2.1.1.2", "System Object ID", 0x06, 0x02},
    {"1.3.6.1.2.1.1.3", "System Uptime", 0x43, 0x02},
    {"1.3.6.1.2.1.1.4", "System Contact", 0x4c, 0x06},
    {"1.3.6.1.2.1.1.5", "System Name", 0x4c, 0x06},
    {"1.3.6.1.2.1.1.6", "System Location", 0x4c, 0x06},
    {"1.3.6.1.2.1.1.7", "System Service", 0x02, 0x02},
    {"1.3.6.1.2.1.1.8", "OR Last Change", 0x43, 0x02},
    {},
};

// clang-format on

// The writable scalars, in table order: Contact, Name, Location.
constexpr int kFirstWritable = 3;

// Makes a read-only value cell: sunken, selectable for copying, and at least as tall as a line
// edit, so read-only and editable rows line up in the form.
QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long description must not widen the window; its tool tip holds the whole text.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The temporary QLineEdit exists only to measure its height hint.
    label->setMinimumHeight(QLineEdit().sizeHint().height());
    return label;
}

QLineEdit* valueEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

TMIBII_Info::TMIBII_Info(const DedicatedWindowContext& context) : TDedicatedForm(context) {
    setObjectName(QStringLiteral("TMIBII_Info"));
    ST_SysDescr = valueLabel(this, "ST_SysDescr");
    ST_SysOID = valueLabel(this, "ST_SysOID");
    ST_SysUpTime = valueLabel(this, "ST_SysUpTime");
    Edit_SysName = valueEdit(this, "Edit_SysName");
    Edit_SysLocation = valueEdit(this, "Edit_SysLocation");
    Edit_SysContact = valueEdit(this, "Edit_SysContact");
    ST_SysService = valueLabel(this, "ST_SysService");
    ST_SysORLastChange = valueLabel(this, "ST_SysORLastChange");

    auto* form = new QFormLayout;
    form->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), Scaled(8));
    form->setHorizontalSpacing(Scaled(12));
    form->setVerticalSpacing(Scaled(8));
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("System Description"), ST_SysDescr);
    form->addRow(QStringLiteral("System OID"), ST_SysOID);
    form->addRow(QStringLiteral("System Up Time"), ST_SysUpTime);
    form->addRow(QStringLiteral("System Name"), Edit_SysName);
    form->addRow(QStringLiteral("System Location"), Edit_SysLocation);
    form->addRow(QStringLiteral("System Contact"), Edit_SysContact);
    form->addRow(QStringLiteral("System Service"), ST_SysService);
    form->addRow(QStringLiteral("OR Last Change"), ST_SysORLastChange);

    auto* column = new TButtonColumn(this);
    BT_Get = column->AddButton("Refresh", "BT_Get");
    BT_Set = column->AddButton("Set", "BT_Set");
    CloseButton = column->AddButton("Close", "CloseButton");
    StatusBar1 = MakeStatusBar(this, "StatusBar1");
    FrameDedicatedWindow(this, form, column, StatusBar1, kInterfacesFrame);
    resize(Scaled(640), Scaled(290));

    connect(BT_Get, &QPushButton::clicked, this, &TMIBII_Info::BT_GetClick);
    connect(BT_Set, &QPushButton::clicked, this, &TMIBII_Info::BT_SetClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // The order matches known_ and the writable descriptors from kFirstWritable on: Contact is 3,
    // Name is 4 and Location is 5, as FormCreate binds them.
    const QLineEdit* edits[] = {Edit_SysContact, Edit_SysName, Edit_SysLocation};
    for (std::size_t i = 0; i < known_.size(); ++i)
        connect(edits[i], &QLineEdit::textEdited, this, [this, i] {
            known_[i] = true;
            updateSet();
        });
    // Set stays disabled until a read succeeds or the user types in one of the three fields.
    BT_Set->setEnabled(false);

    FormCreate();
}

// Descriptor indices 0 to 7 follow dtMibIIInfo. Only 3, 4 and 5 are bound to edits; the rest go to
// read-only labels.
void TMIBII_Info::FormCreate() {
    Guarded(
        [this] {
            Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
            Binding->Request.VarList = NmSNMPVarList(dtMibIIInfo, vlScalar, 0);
            Binding->BindLabel(0, ST_SysDescr);
            Binding->BindLabel(1, ST_SysOID);
            Binding->BindLabel(2, ST_SysUpTime);
            Binding->BindEdits(3, "%s{l255}", {Edit_SysContact});
            Binding->BindEdits(4, "%s{l255}", {Edit_SysName});
            Binding->BindEdits(5, "%s{l255}", {Edit_SysLocation});
            Binding->BindLabel(6, ST_SysService);
            Binding->BindLabel(7, ST_SysORLastChange);
            Binding->SetStatusTarget(StatusBar1);
            // Runs when a read has succeeded.
            Binding->AfterGet = [this] {
                ST_SysDescr->setToolTip(ST_SysDescr->text());
                known_.fill(true);
                updateSet();
            };
            Binding->Get();
        },
        [this](const std::string& text) {
            if (Binding)
                Binding->ShowStatus(text);
            else
                StatusBar1->showMessage(QString::fromStdString(text));
        });
}

// With no binding there is nothing to read. Request.Active is raised before each Get.
void TMIBII_Info::BT_GetClick() {
    // A read still under way would be started twice.
    if (!Binding || Binding->Busy)
        return;
    Binding->Request.Active = true;
    Guarded([this] { Binding->Get(); }, Binding->MessagePath());
}

// The isEnabled check also stops a call made while Set is disabled, for example before any read or
// typing, from writing anything.
void TMIBII_Info::BT_SetClick() {
    if (!Binding || Binding->Busy || !BT_Set->isEnabled())
        return;
    // A field that no read filled and the user left alone would be written empty.
    ExcludedScope unknown(Binding->Request.VarList);
    for (std::size_t i = 0; i < known_.size(); ++i)
        if (!known_[i])
            unknown.Exclude(kFirstWritable + static_cast<int>(i));
    Binding->Request.Active = true;
    Guarded([this] { Binding->Set(false, true); }, Binding->MessagePath());
}

// One known field is enough, because BT_SetClick excludes the others from the write.
void TMIBII_Info::updateSet() {
    BT_Set->setEnabled(known_[0] || known_[1] || known_[2]);
}
