// The spanning-tree information window.
#include "tstp_info.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdlib>

#include "binding_scopes.h"
#include "config_geometry.h"
#include "field_checks.h"
#include "session.h"
#include "stp_descriptors.h"
#include "stp_widgets.h"
#include "tprogress_form2.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtStpBridgeTimers[] = {
    {"1.3.6.1.4.1.32473.10.120.100.2.2.1.3", "Max. Age", 0x02, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.1.5", "Forward Delay", 0x02, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.1.6", "Max. Hops", 0x02, 0x06},
    {"1.3.6.1.4.1.32473.10.120.100.2.2.1.7", "TX Hold Count", 0x02, 0x06},
    {}};

// Hello time has its own table and binding, so it can be written without the timers and the timers
// without it.
const SNMPVarDescriptor dtStpHelloTime[] = {
    {"1.3.6.1.4.1.32473.10.120.100.2.2.1.4", "swMSTPStpHelloTime", 0x02, 0x06},
    {}};

// clang-format on

// 8 s for the slow reads and writes of the timers, the version and the hello time.
constexpr int kSlowTimeout = 800;

// Each format is used both by BindEdits and by ResetFallback, so a field's binding and its
// fallback keep the same format.
const std::string kMaxAgeFormat = "%i{n600x4000l4a}";
const std::string kHelloFormat = "%i{n100x200l3a}";
const std::string kForwardDelayFormat = "%i{n400x3000l4a}";
const std::string kMaxHopsFormat = "%i{n6x40l2a}";
const std::string kTxHoldFormat = "%i{n1x10l2a}";

// atoll gives 0 for text with no leading number. refusal rejects non-numeric written fields before
// using this value.
long long number(const QLineEdit* edit) {
    return std::atoll(edit->text().toStdString().c_str());
}

}  // namespace

TSTP_Info::TSTP_Info(const DedicatedWindowContext& context) : TDedicatedForm(context) {
    setObjectName(QStringLiteral("TSTP_Info"));
    if (context.Caption.isEmpty())
        setWindowTitle(QStringLiteral("Spanning Tree Information"));

    // addField places a label in column 0 and the field in column 1, then moves to the next row.
    // The rows follow the call order below, with the version in row 0.
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(Scaled(10));
    fields->setVerticalSpacing(Scaled(6));
    int row = 0;
    const auto addField = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        fields->addWidget(label, row, 0);
        field->setFixedWidth(FieldWidth());
        fields->addWidget(field, row, 1);
        ++row;
    };
    const auto makeEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    Combo_STPVersion = new QComboBox(this);
    Combo_STPVersion->setObjectName(QStringLiteral("Combo_STPVersion"));
    ET_AgingTime = makeEdit("ET_AgingTime");
    ET_HelloTime = makeEdit("ET_HelloTime");
    ET_ForwardDelay = makeEdit("ET_ForwardDelay");
    ET_Priority = makeEdit("ET_Priority");
    ED_TxHoldCount = makeEdit("ED_TxHoldCount");
    addField("STP Version", Combo_STPVersion);
    addField("Max. Age (600-4000) 10ms", ET_AgingTime);
    addField("Hello Time (100-200)  10ms", ET_HelloTime);
    addField("Forward Delay (400-3000) 10ms", ET_ForwardDelay);
    // ET_Priority is the Max. Hops field: it is bound to kTimerMaxHops below.
    addField("Max. Hops (6-40)", ET_Priority);
    addField("TX Hold Count (1-10)", ED_TxHoldCount);
    auto* notes = new QVBoxLayout;
    notes->setSpacing(Scaled(2));
    notes->addWidget(
        new QLabel(QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age"), this));
    notes->addWidget(new QLabel(QStringLiteral("Max Age>= 2*(Hello Time + 100)"), this));
    auto* content = new QVBoxLayout;
    content->addLayout(fields);
    content->addSpacing(Scaled(6));
    content->addLayout(notes);
    content->addStretch(1);

    BT_Get = MakeColumnButton(this, QStringLiteral("Refresh"), "BT_Get");
    BT_Set = MakeColumnButton(this, QStringLiteral("Set"), "BT_Set");
    BT_Close = MakeColumnButton(this, QStringLiteral("Close"), "BT_Close");
    StatusBar = MakeStpStatusBar(this);
    auto* column = new TButtonColumn(this, nullptr, TButtonColumn::Bare);
    column->AddControls({BT_Get, BT_Set, BT_Close});
    FrameDedicatedWindow(this, content, column, StatusBar, kStpFrame);
    // The hidden labels hold the switch's STP state, its hello time and its version. setSettings
    // compares against the state and version labels.
    lbMSTPState = MakeHiddenText(this, "lbMSTPState");
    HelloText = MakeHiddenText(this, "HelloText");
    VersionInfo = MakeHiddenText(this, "VersionInfo");
    setFixedSize(sizeHint().expandedTo(QSize(Scaled(400), 0)));

    connect(Combo_STPVersion, &QComboBox::currentTextChanged, this, [this] { followVersion(); });
    connect(BT_Get, &QPushButton::clicked, this, [this] { BT_GetClick(); });
    connect(BT_Set, &QPushButton::clicked, this, [this] { BT_SetClick(); });
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::close);

    // Created and read one after the other, as the window shows them.
    TimersBinding = makeBinding(dtStpBridgeTimers, kSlowTimeout);
    VersionBinding = makeBinding(dtStpVersion, kSlowTimeout);
    HelloBinding = makeBinding(dtStpHelloTime, kSlowTimeout);
    // A time-out of 0 keeps the binding's own default, because makeBinding sets the time-out only
    // when it is greater than 0.
    StateBinding = makeBinding(dtStpState, 0);
    HelloTextBinding = makeBinding(dtStpHelloTime, 0);
    VersionInfoBinding = makeBinding(dtStpVersion, 0);
    // Every binding reports to the same StatusBar. The timers binding's status line is used for
    // all bind and read errors.
    const ErrorReport status = TimersBinding->StatusLine();
    // bound_ false makes FirstShown read nothing.
    bound_ = Guarded(
        [this] {
            TimersBinding->BindEdits(kTimerMaxAge, kMaxAgeFormat, {ET_AgingTime});
            TimersBinding->BindEdits(kTimerForwardDelay, kForwardDelayFormat, {ET_ForwardDelay});
            TimersBinding->BindEdits(kTimerMaxHops, kMaxHopsFormat, {ET_Priority});
            TimersBinding->BindEdits(kTimerTxHoldCount, kTxHoldFormat, {ED_TxHoldCount});
            VersionBinding->BindComboBox(0, Combo_STPVersion);
            // No version until one is read: the list's first item is nothing the switch gave.
            Combo_STPVersion->setCurrentIndex(-1);
            HelloBinding->BindEdits(0, kHelloFormat, {ET_HelloTime});
            StateBinding->BindLabel(0, lbMSTPState);
            HelloTextBinding->BindLabel(0, HelloText);
            VersionInfoBinding->BindLabel(0, VersionInfo);
        },
        status);
}

void TSTP_Info::FirstShown() {
    if (!bound_)
        return;
    // Read one after the other, as the window shows them; a switch that lets one read time
    // out is not asked the others.
    const SyncSequence reads;
    // The main window's version binding is read first, when there is one. The timers are read
    // before the version, and readVersion updates VersionInfo.
    Guarded(
        [this] {
            // The version the window compares with is the one the main window holds.
            if (NmSNMPRequest2Edits* shared = Shared().StpVersionBinding)
                shared->Get();
            TimersBinding->Get();
            readVersion();
            HelloBinding->Get();
            StateBinding->Get();
            HelloTextBinding->Get();
            VersionInfoBinding->Get();
        },
        TimersBinding->StatusLine());
    // Fallbacks are reset after the reads, so they hold the values just read.
    resetFallbacks();
}

// What was read becomes what a refused entry puts back, not a value typed before the read.
void TSTP_Info::resetFallbacks() {
    ResetFallback(TimersBinding->Constraint, ET_AgingTime, kMaxAgeFormat);
    ResetFallback(HelloBinding->Constraint, ET_HelloTime, kHelloFormat);
    ResetFallback(TimersBinding->Constraint, ET_ForwardDelay, kForwardDelayFormat);
    ResetFallback(TimersBinding->Constraint, ET_Priority, kMaxHopsFormat);
    ResetFallback(TimersBinding->Constraint, ED_TxHoldCount, kTxHoldFormat);
}

NmSNMPRequest2Edits* TSTP_Info::makeBinding(const SNMPVarDescriptor* table, int timeout) {
    // Each binding is synchronous, so Get and Set return only after the switch has answered;
    // setSettings relies on their results. AddBinding takes the binding and returns a pointer the
    // form keeps.
    auto binding = std::make_unique<NmSNMPRequest2Edits>(this);
    binding->Async = false;
    binding->Request.VarList = NmSNMPVarList(table, vlScalar, 0);
    if (timeout > 0)
        binding->Request.Timeout = timeout;
    binding->SetStatusTarget(StatusBar);
    return AddBinding(std::move(binding));
}

void TSTP_Info::showText(const QString& text) {
    StatusBar->showMessage(text);
}

void TSTP_Info::readVersion() {
    // VersionInfo changes only on a good read. After a failed read it keeps its earlier text,
    // which setSettings compares with the chosen version.
    if (VersionBinding->Get())
        VersionInfo->setText(QString::fromStdString(VersionBinding->Request.VarList.Item(0).Value));
}

// Hello Time goes out with STP and RSTP only, Max. Hops with MSTP only: a field the chosen
// version does not write takes no input.
void TSTP_Info::followVersion() {
    // "mstp" disables Hello Time and enables Max. Hops. Any other version does the opposite. An
    // empty choice, before a version is read, leaves Max. Hops enabled.
    const QString chosen = Combo_STPVersion->currentText();
    const bool mstp = chosen == QLatin1String("mstp");
    ET_HelloTime->setEnabled(!mstp);
    ET_Priority->setEnabled(mstp || chosen.isEmpty());
}

void TSTP_Info::BT_GetClick() {
    // State is read first, so lbMSTPState is current when setSettings next checks it.
    const SyncSequence reads;
    Guarded(
        [this] {
            StateBinding->Get();
            TimersBinding->Get();
            HelloBinding->Get();
            readVersion();
        },
        TimersBinding->StatusLine());
    resetFallbacks();
}

void TSTP_Info::BT_SetClick() {
    // Errors thrown by any write are shown on the timers status line.
    Guarded([this] { setSettings(); }, TimersBinding->StatusLine());
}

QString TSTP_Info::refusal(bool mstp) const {
    struct Field {
        QLineEdit* edit;
        const NmEditConstraint& constraint;
        const char* caption;
        bool written;
    };
    // Each field is listed with the constraint of its own binding. written tells whether the
    // chosen version sends it.
    const Field fields[] = {
        {ET_AgingTime, TimersBinding->Constraint, "Max. Age", true},
        {ET_HelloTime, HelloBinding->Constraint, "Hello Time", !mstp},
        {ET_ForwardDelay, TimersBinding->Constraint, "Forward Delay", true},
        {ET_Priority, TimersBinding->Constraint, "Max. Hops", mstp},
        {ED_TxHoldCount, TimersBinding->Constraint, "TX Hold Count", true},
    };
    const auto refused = [](const Field& f) {
        return FieldRefusal(f.constraint, f.edit, QString::fromLatin1(f.caption));
    };
    const QString empty = QStringLiteral("Don't Leave Empty Fileds.");
    // Max. Age and Forward Delay are always needed, and Max. Hops only for MSTP. Hello Time
    // emptiness is checked below for the other versions.
    if ((mstp && ET_Priority->text().isEmpty()) || ET_AgingTime->text().isEmpty() ||
        ET_ForwardDelay->text().isEmpty())
        return empty;
    // A text that is no number ("(NULL)" for an object the switch lacks) is named before the
    // cross-checks would compute with it.
    for (const Field& f : fields) {
        bool isNumber = false;
        f.edit->text().toLongLong(&isNumber);
        if (f.written && !f.edit->text().isEmpty() && !isNumber)
            return refused(f);
    }
    const long long maxAge = number(ET_AgingTime);
    // Forward Delay must give 2*FD - 200 >= Max Age. For example, FD 1500 gives 2800: Max Age 2000
    // passes and 3000 is refused.
    if (2 * number(ET_ForwardDelay) - 200 < maxAge)
        return QStringLiteral("Data Error.");
    // A Max. Hops value of 65536 or more is refused under MSTP.
    if (mstp && number(ET_Priority) >= 65536)
        return QStringLiteral("Priority value is wrong.");
    if (!mstp) {
        if (ET_HelloTime->text().isEmpty())
            return empty;
        // Max Age must be at least 2*Hello + 200. For example, Hello 200 needs Max Age of at least
        // 600, so 600 passes and 599 is refused.
        if (maxAge < 2 * number(ET_HelloTime) + 200)
            return QStringLiteral("Data Error.");
    }
    // Then every value the write carries, so that a refused one leaves the switch untouched.
    if (Combo_STPVersion->currentIndex() < 0 || ED_TxHoldCount->text().isEmpty())
        return empty;
    // The first written field the constraint refuses is named. Its refusal text is returned as it
    // is.
    for (const Field& f : fields)
        if (f.written && !refused(f).isEmpty())
            return refused(f);
    return {};
}

void TSTP_Info::setSettings() {
    // Nothing is written unless every check in refusal passes.
    const QString chosen = Combo_STPVersion->currentText();
    const bool mstp = chosen == QLatin1String("mstp");
    const QString refused = refusal(mstp);
    if (!refused.isEmpty()) {
        showText(refused);
        return;
    }
    bool versionWritten = false;
    // The version is written only when it differs from the one last read into VersionInfo. Each
    // Set that fails stops the writes after it.
    if (VersionInfo->text() != chosen) {
        if (!VersionBinding->Set(false, true))
            return;
        // The switch has the version now, whatever becomes of the writes that follow.
        VersionInfo->setText(chosen);
        versionWritten = true;
    }
    // MSTP writes every timer, including Max. Hops. The other versions write Hello Time and then
    // the timers without Max. Hops.
    if (mstp) {
        if (!TimersBinding->Set(false, true))
            return;
    } else {
        if (!HelloBinding->Set(false, true))
            return;
        // Max. Hops belongs to MSTP alone.
        ExcludedScope withoutHops(TimersBinding->Request.VarList);
        withoutHops.Exclude(kTimerMaxHops);
        if (!TimersBinding->Set(false, true))
            return;
    }
    // The main window's version is read again. The progress dialog appears only when a version was
    // just written, the main window still shows another version, and STP is enabled.
    const SharedBindings& shared = Shared();
    if (shared.StpVersionBinding)
        shared.StpVersionBinding->Get();
    // Only a version written now can still be on its way into the switch.
    if (versionWritten && shared.ST_STPVersion && shared.ST_STPVersion->text() != chosen &&
        lbMSTPState->text() == QLatin1String("enabled")) {
        TProgressForm2 progress(this, QStringLiteral("Set STP Progress"),
                                QStringLiteral("Change STP Version is processing..."));
        progress.exec();
    }
    // Everything is read back, so the fields show what the switch holds after the writes.
    BT_GetClick();
}
