// The local system data window: scalars into static texts, capabilities decoded after each read.
#include "lldp_loc_sys_data_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <charconv>

#include "config_geometry.h"
#include "error_boundary.h"
#include "lldp_bit_maps.h"
#include "lldp_frame.h"
#include "lldp_ids.h"
#include "message_box.h"
#include "nm_snmp_request2_edits.h"
#include "option_lists.h"
#include "value_conversion.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtLldpLocalSystemData[] = {
    {"1.0.8802.1.1.2.1.3.1", "Local Chassis ID Subtype", 0x02, 0x02, &olLldpChassisIdSubtype},
    {"1.0.8802.1.1.2.1.3.2", "Local Chassis ID", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.3.3", "Local System Name", 0x4c, 0x02},
    {"1.0.8802.1.1.2.1.3.4", "Local System Description", 0x4c, 0x02},
    {"1.0.8802.1.1.2.1.3.5", "Local System Capabilities Supported", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.3.6", "Local System Capabilities Enabled", 0x04, 0x02},
    {},
};

// clang-format on

constexpr int kValueWidth = 330;

}  // namespace

// AddBinding takes the new binding and returns the pointer kept in Binding. The variable list
// reads the table's descriptors as scalars, with no index columns.
TLLDPLocSysDataForm::TLLDPLocSysDataForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    Binding = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
    Binding->Request.VarList = NmSNMPVarList(dtLldpLocalSystemData, vlScalar, 0);

    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("Content"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Scaled(10));
    grid->setVerticalSpacing(Scaled(8));
    // The loop index below doubles as the descriptor position passed to BindLabel, so the captions
    // must stay in the order of dtLldpLocalSystemData.
    const char* captions[] = {"Local Chassis ID Subtype",
                              "Local Chassis ID",
                              "Local System Name",
                              "Local System Description",
                              "Local System Capabilities Supported",
                              "Local System Capabilities Enabled"};
    int line = 0;
    // The loop leaves line at 4, and the capabilities lambda goes on from there, binding positions
    // 4 and 5 with captions[4] and captions[5].
    for (; line < 4; ++line) {
        QLabel* text = MakeStaticText(content, captions[line]);
        text->setMinimumWidth(Scaled(kValueWidth));
        // A long name or description wraps instead of widening the window or being cut.
        text->setWordWrap(line >= 2);
        // An Ignored horizontal policy lets the label take the column's width whatever its text
        // length, so the window is not widened by the text.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        Binding->BindLabel(line, text);
        Texts.push_back(text);
        auto* caption = new QLabel(QString::fromLatin1(captions[line]), content);
        grid->addWidget(caption, line, 0, Qt::AlignTop);
        grid->addWidget(text, line, 1);
    }
    // A hidden label receives the raw octets through BindLabel, and a disabled edit beside it
    // shows the decoded names. Because the lambda advances line, its second call binds the next
    // descriptor.
    const auto capabilities = [&](QLabel*& hidden, QLineEdit*& edit) {
        hidden = new QLabel(content);
        hidden->setObjectName(QString::fromLatin1(captions[line]) + QStringLiteral(" Octets"));
        hidden->hide();
        Binding->BindLabel(line, hidden);
        edit = new QLineEdit(content);
        edit->setObjectName(QString::fromLatin1(captions[line]));
        edit->setEnabled(false);
        grid->addWidget(new QLabel(QString::fromLatin1(captions[line]), content), line, 0);
        grid->addWidget(edit, line, 1);
        ++line;
    };
    capabilities(CapabilitiesSupported, SupportedEdit);
    capabilities(CapabilitiesEnabled, EnabledEdit);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(Scaled(12), Scaled(12), Scaled(12), Scaled(12));
    outer->addLayout(grid);
    outer->addStretch(1);

    auto* column = new TButtonColumn(this);
    BT_Refresh = column->AddButton(QStringLiteral("Refresh"), "BT_Refresh");
    BT_Close = column->AddButton(QStringLiteral("Close"), "BT_Close");
    StatusBar = MakeStatusBar(this);
    Binding->SetStatusTarget(StatusBar);
    FrameDedicatedWindow(this, content, column, StatusBar, kLldpFrame);

    // A failed read shows its text in the status bar. readEnded runs in either case, so Complete
    // is always set again.
    Binding->OnEndGet = [this](NmSNMPError& e) {
        if (e.Code != 0)
            Binding->ShowStatus(e.Text);
        readEnded(e.Code == 0);
    };
    connect(BT_Refresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] { close(); });
    resize(Scaled(720), Scaled(230));
}

// The first read is queued once. Running it from the event loop lets the show finish first, and
// firstReadQueued_ keeps later shows from reading again.
void TLLDPLocSysDataForm::showEvent(QShowEvent* event) {
    TDedicatedForm::showEvent(event);
    if (firstReadQueued_)
        return;
    firstReadQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { startRead(); }, Qt::QueuedConnection);
}

// Complete starts false and stays false while a read is outstanding, so a click before the first
// read ends only warns.
void TLLDPLocSysDataForm::RefreshClick() {
    if (!Complete) {
        ShowMessage(MessageKind::Warning, QStringLiteral("Get data not complete"), this);
        return;
    }
    startRead();
}

// If Get starts no read, or throws and Guarded reports the text, Complete is set back at once.
// Otherwise Refresh would stay blocked, because only OnEndGet would clear it.
void TLLDPLocSysDataForm::startRead() {
    Complete = false;
    Guarded(
        [this] {
            Binding->Request.Active = true;
            if (!Binding->Get())
                Complete = true;
        },
        [this](const std::string& text) {
            Binding->ShowStatus(text);
            Complete = true;
        });
}

// The chassis ID is rewritten only if its text parses as hex octets. The subtype's label maps back
// to its value; if from_chars fails, number stays 0. The capabilities are decoded even after a
// failed read, from whatever the hidden labels hold.
void TLLDPLocSysDataForm::readEnded(bool read) {
    Complete = true;
    if (read) {
        // The chassis ID as its subtype says; the free texts without control characters.
        std::string octets;
        if (TryHexToOctets(Texts[1]->text().toStdString(), octets)) {
            const std::string subtype =
                olLldpChassisIdSubtype.LabelToValue(Texts[0]->text().toStdString());
            int number = 0;
            std::from_chars(subtype.data(), subtype.data() + subtype.size(), number);
            Texts[1]->setText(
                QString::fromStdString(LldpIdText(LldpIdKind::Chassis, number, octets)));
        }
        // Positions 2 and 3 are the name and description. The tooltip repeats the text as
        // stripped.
        for (std::size_t i = 2; i < 4; ++i) {
            const std::string text = WithoutControlCharacters(Texts[i]->text().toStdString());
            Texts[i]->setText(QString::fromStdString(text));
            Texts[i]->setToolTip(Texts[i]->text());
        }
        fitHeight();
    }
    const LldpBitMap names = SystemCapabilityNames();
    SupportedEdit->setText(
        QString::fromStdString(DecodeBitNames(names, CapabilitiesSupported->text().toStdString())));
    EnabledEdit->setText(
        QString::fromStdString(DecodeBitNames(names, CapabilitiesEnabled->text().toStdString())));
}

// Texts holds four labels, so the loop covers the two wrapping ones. The minimum height is cleared
// before it is measured again, and the window only grows: a shorter text never shrinks it.
void TLLDPLocSysDataForm::fitHeight() {
    // The wrapped texts ask for the lines they take at their width; the window grows to them.
    for (std::size_t i = 2; i < Texts.size(); ++i) {
        QLabel* text = Texts[i];
        text->setMinimumHeight(0);
        text->setMinimumHeight(std::max(0, text->heightForWidth(text->width())));
    }
    // The layout is invalidated and then activated so that minimumSizeHint reflects the new
    // minimum heights.
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    const int needed = minimumSizeHint().height();
    if (needed > height())
        resize(width(), needed);
}
