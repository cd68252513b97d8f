// The shared frame and cycles of the LLDP list windows.
#include "lldp_list_form.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "binding_scopes.h"
#include "bounded_wait.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "error_boundary.h"
#include "lldp_bindings.h"
#include "lldp_frame.h"
#include "lldp_tlv_dialog.h"
#include "message_box.h"
#include "messages.h"
#include "nm_snmp_request2_edits.h"
#include "windows_log.h"

namespace {

// After the first read the remote table waits longer for its agent: neighbour tables are
// large and slow to walk on some switches. Hundredths of a second.
constexpr int kRemoteTimeout = 1000;
// The minimum width of the static texts and combo boxes in the edit area.
constexpr int kValueWidth = 130;
// The height given to the edit area in the splitter; the list view gets the rest.
constexpr int kEditAreaHeight = 110;

}  // namespace

// The binding and its variable list come first, because AttachListView and buildEditArea bind
// controls to it. Set and Stop, and the edit area, exist only when the setup has a SetCaption.
TLLDPListForm::TLLDPListForm(const DedicatedWindowContext& context, LldpListSetup setup)
    : TDedicatedForm(context), setup_(std::move(setup)) {
    Binding = AddBinding(setup_.MakeBinding(this));
    Binding->Request.VarList = NmSNMPVarList(setup_.Table, setup_.Kind, setup_.IndexCount);

    auto* column = new TButtonColumn(this, "CountBox");
    CountBox = column->CountBox;
    BT_Refresh = column->AddButton(QStringLiteral("Refresh"), "BT_Refresh");
    if (setup_.SetCaption) {
        BT_Set = column->AddButton(QString::fromLatin1(setup_.SetCaption), "BT_Set");
        BT_Stop = column->AddButton(QStringLiteral("Stop"), "BT_Stop");
    }
    BT_Close = column->AddButton(QStringLiteral("Close"), "BT_Close");

    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setChildrenCollapsible(false);
    ListView = new QTreeWidget(Splitter);
    ListView->setObjectName(QStringLiteral("ListView"));
    Binding->AttachListView(ListView, true);
    new ListViewTools(ListView);
    if (setup_.SetCaption)
        buildEditArea();

    StatusBar = MakeStatusBar(this);
    Binding->SetStatusTarget(StatusBar);
    FrameDedicatedWindow(this, Splitter, column, StatusBar, kLldpFrame);

    // A synchronous setup reads in place and has no end handlers. An asynchronous one ends each
    // read and write through these callbacks, which set Complete.
    if (setup_.Synchronous) {
        Binding->Async = false;
    } else {
        // Both replace the binding's own reports; a failure still shows where the user looks.
        Binding->OnEndGet = [this](NmSNMPError& e) {
            if (e.Code != 0)
                Binding->ShowStatus(e.Text);
            readEnded();
        };
        Binding->OnEndSet = [this](NmSNMPError& e) {
            // A write the user stopped is no error to box up: the status line says it.
            if (e.Code == kRequestInactive) {
                Binding->LastOp = 1;
                Binding->ShowStatus(e.Text);
            } else if (e.Code != 0) {
                // The message is kept and not shown here; SetClick shows it after its wait ends.
                setError_ = e.Text;
            }
            // Setting Complete ends the WaitUntil loop in SetClick.
            Complete = true;
        };
    }
    if (setup_.MakeTlvDialog)
        tlvDialog_ = setup_.MakeTlvDialog(this);

    connect(BT_Refresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
    connect(BT_Close, &QPushButton::clicked, this, [this] { close(); });
    if (BT_Set) {
        connect(BT_Set, &QPushButton::clicked, this, [this] { SetClick(); });
        connect(BT_Stop, &QPushButton::clicked, this, [this] { StopClick(); });
        // Set stays disabled until selectionChanged finds a selected line.
        BT_Set->setEnabled(false);
    }
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    QAbstractItemModel* model = ListView->model();
    // The count follows every change to the list view's rows: insertions, removals and resets.
    connect(model, &QAbstractItemModel::rowsInserted, CountBox, [this] { updateCount(); });
    connect(model, &QAbstractItemModel::rowsRemoved, CountBox, [this] { updateCount(); });
    connect(model, &QAbstractItemModel::modelReset, CountBox, [this] { updateCount(); });

    resize(Scaled(setup_.DesignWidth), Scaled(setup_.DesignHeight));
    if (EditArea) {
        const int editHeight = Scaled(kEditAreaHeight);
        // The list view gets the window height minus the edit area's height. For example, 400 -
        // 110 gives sizes 290 and 110 (before scaling). The max keeps a window shorter than the
        // edit area at 0, not negative.
        Splitter->setSizes({std::max(0, height() - editHeight), editHeight});
    }
}

TLLDPListForm::~TLLDPListForm() = default;

// Each setup row becomes one grid line, with a caption and a control bound to the row's column.
// EditControls keeps the same order as setup_.Rows, and RowValueKnown relies on that.
void TLLDPListForm::buildEditArea() {
    EditArea = new QFrame(Splitter);
    EditArea->setObjectName(QStringLiteral("EditArea"));
    EditArea->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Scaled(10));
    grid->setVerticalSpacing(Scaled(6));
    int line = 0;
    for (const LldpEditRow& row : setup_.Rows) {
        auto* caption = new QLabel(QString::fromLatin1(row.Label), EditArea);
        QWidget* control = nullptr;
        switch (row.Kind) {
            case LldpRowKind::Static: {
                QLabel* text = MakeStaticText(EditArea, row.Label);
                text->setMinimumWidth(Scaled(kValueWidth));
                Binding->BindLabel(row.Position, text);
                control = text;
                break;
            }
            case LldpRowKind::Choice: {
                auto* combo = new QComboBox(EditArea);
                combo->setObjectName(QString::fromLatin1(row.Label));
                combo->setMinimumWidth(Scaled(kValueWidth));
                Binding->BindComboBox(row.Position, combo);
                // The box starts with no entry; RowValueKnown counts index -1 as a value that is
                // not known.
                combo->setCurrentIndex(-1);
                control = combo;
                break;
            }
            case LldpRowKind::Tlv: {
                auto* edit = new QLineEdit(EditArea);
                edit->setObjectName(QString::fromLatin1(row.Label));
                Binding->BindEdits(row.Position, "%s{l256}", {edit});
                // The names are chosen in the dialog: a mistyped name would switch every
                // TLV off without a word.
                edit->setReadOnly(true);
                edit->setCursor(Qt::PointingHandCursor);
                edit->setToolTip(QStringLiteral("Click to choose the TLVs"));
                // eventFilter opens the TLV dialog for this edit on a click or key.
                edit->installEventFilter(this);
                TlvEdit = edit;
                control = edit;
                break;
            }
        }
        caption->setBuddy(control);
        // Index columns only say which line is being edited.
        if (row.Position < setup_.IndexCount)
            control->setEnabled(false);
        const bool wide = row.Kind == LldpRowKind::Tlv;
        grid->addWidget(caption, line, 0);
        // The TLV edit spans two grid columns, including the stretch column, because its names can
        // be long.
        grid->addWidget(control, line, 1, 1, wide ? 2 : 1);
        EditControls.push_back(control);
        ++line;
    }
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(EditArea);
    outer->setContentsMargins(Scaled(10), Scaled(8), Scaled(10), Scaled(8));
    outer->addLayout(grid);
    outer->addStretch(1);
}

// The first read is queued once, as in the settings window; later shows do not read.
void TLLDPListForm::showEvent(QShowEvent* event) {
    TDedicatedForm::showEvent(event);
    if (firstReadQueued_)
        return;
    firstReadQueued_ = true;
    // Once the window is on the screen: a synchronous read would hold it back otherwise.
    QMetaObject::invokeMethod(
        this, [this] { firstRead(); }, Qt::QueuedConnection);
}

// In the synchronous case the longer timeout is set only after the first read, so the first read
// waits with the binding's own timeout.
void TLLDPListForm::firstRead() {
    if (setup_.Synchronous) {
        readSynchronously();
        Binding->Request.Timeout = kRemoteTimeout;
        return;
    }
    Complete = false;
    startRead();
}

// Complete must be false before this is called; either the read's end handler or the two cases
// here set it back.
void TLLDPListForm::startRead() {
    Guarded(
        [this] {
            Binding->Request.Active = true;
            // Nothing went out: no reply will ever end this read.
            if (!Binding->Get())
                Complete = true;
            updateCount();
        },
        [this](const std::string& text) { readRaised(text); });
}

// readEnded runs even when the Get raised, so Complete is set and the count is updated in both
// cases.
void TLLDPListForm::readSynchronously() {
    Guarded([this] { Binding->Get(); }, Binding->StatusLine());
    readEnded();
}

// After a failed read, nothing selected can be written.
void TLLDPListForm::readRaised(const std::string& text) {
    Binding->ShowStatus(text);
    updateCount();
    Complete = true;
    if (BT_Set)
        BT_Set->setEnabled(false);
}

void TLLDPListForm::readEnded() {
    Complete = true;
    updateCount();
}

// The synchronous path has no pending state and reads at once. The asynchronous path refuses while
// a read or write is still running.
void TLLDPListForm::RefreshClick() {
    if (setup_.Synchronous) {
        readSynchronously();
        return;
    }
    if (!Complete) {
        notComplete();
        return;
    }
    // A stopped walk may still wait for its last answer.
    Binding->StopAndWait();
    // ClearEditArea also disables Set until a line is selected again.
    if (EditArea)
        ClearEditArea();
    Complete = false;
    startRead();
}

// Returns false for a row index outside setup_.Rows or EditControls, and for a TLV row when the
// binding is not an LldpBitMapBinding.
bool TLLDPListForm::RowValueKnown(std::size_t row) const {
    if (row >= setup_.Rows.size() || row >= EditControls.size())
        return false;
    QWidget* control = EditControls[row];
    switch (setup_.Rows[row].Kind) {
        case LldpRowKind::Static:
            return true;
        case LldpRowKind::Choice: {
            auto* combo = qobject_cast<QComboBox*>(control);
            return combo && combo->currentIndex() >= 0;
        }
        case LldpRowKind::Tlv: {
            auto* edit = qobject_cast<QLineEdit*>(control);
            auto* binding = dynamic_cast<LldpBitMapBinding*>(Binding);
            return edit && binding &&
                   IsBitNamesText(binding->EncodedNames(), edit->text().toStdString());
        }
    }
    return false;
}

// Example: a combo box still at -1 and a TLV edit showing " Bridge": known becomes 1, so the write
// goes ahead with the combo's column left out. If every editable row is unknown, the write is
// refused with the first one's label. A setup with only static rows writes anyway.
void TLLDPListForm::SetClick() {
    if (!BT_Set || !lineSelected())
        return;
    if (!Complete || Binding->Busy) {
        notComplete();
        return;
    }
    // A value the agent gave no word or names for, and the user did not choose, is left out;
    // with nothing left the write is refused, naming the field.
    std::vector<int> unknown;
    const LldpEditRow* firstUnknown = nullptr;
    int known = 0;
    for (std::size_t i = 0; i < setup_.Rows.size(); ++i) {
        const LldpEditRow& row = setup_.Rows[i];
        if (row.Kind == LldpRowKind::Static)
            continue;
        if (RowValueKnown(i)) {
            ++known;
        } else {
            unknown.push_back(row.Position);
            if (!firstUnknown)
                firstUnknown = &row;
        }
    }
    if (known == 0 && firstUnknown) {
        const std::string text = std::string(firstUnknown->Label) + ":" + commonText(-3);
        Binding->LastOp = 1;
        Binding->ShowStatus(text);
        ShowMessage(MessageKind::Error, QString::fromStdString(text), this);
        return;
    }
    setError_.clear();
    Guarded(
        [this, &unknown] {
            // Complete is cleared before Set, so the WaitUntil below waits for OnEndSet, or for
            // the not-started case that sets it back.
            Complete = false;
            if (!EditControls.empty())
                EditControls.front()->setEnabled(false);
            Binding->Request.Active = true;
            bool started = false;
            {
                // The excluded marks last only while Set builds its request, and are removed when
                // the scope closes.
                ExcludedScope leftOut(Binding->Request.VarList);
                for (int position : unknown)
                    leftOut.Exclude(position);
                started = Binding->Set(false, true, {}, nullptr);
            }
            // The edit area is cleared once the write has gone out; the read below refills the
            // list but not the editing controls.
            ClearEditArea();
            if (!started)
                Complete = true;
            // The wait is bounded by kStopWait. A write still busy after that is stopped, so the
            // read that follows does not overlap it.
            WaitUntil([this] { return Complete; }, NmSNMPRequest2Controls::kStopWait);
            if (Binding->Busy)
                Binding->StopAndWait();
            if (!isVisible())
                return;  // closed during the wait
            Complete = false;
            startRead();
            // Reported once the wait is over: a message box in it would get no input.
            if (!setError_.empty())
                ShowMessage(MessageKind::Error, QString::fromStdString(setError_), this);
        },
        [this](const std::string& text) {
            // On an error, Complete is set so Refresh and Set work again; whether the typed values
            // are cleared depends on the setup.
            Complete = true;
            Binding->LastOp = 1;
            Binding->ShowStatus(text);
            if (setup_.ClearOnSetError)
                ClearEditArea();
        });
}

// Complete is set at once, so Refresh can start without waiting; the stopped write's OnEndSet
// still puts its message on the status line.
void TLLDPListForm::StopClick() {
    Binding->Stop();
    Complete = true;
}

// Labels go back to the single blank MakeStaticText starts with, and combo boxes to no entry, so
// RowValueKnown sees them as unset.
void TLLDPListForm::ClearEditArea() {
    for (QWidget* control : EditControls) {
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(QStringLiteral(" "));
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
    }
    if (BT_Set)
        BT_Set->setEnabled(false);
}

// TlvEdit exists only when the edit area was built, which needs SetCaption, so BT_Set is not null
// here. Opening the dialog counts as an edit and enables Set.
void TLLDPListForm::ShowTlvDialog() {
    if (!tlvDialog_ || !TlvEdit || !lineSelected())
        return;
    BT_Set->setEnabled(true);
    tlvDialog_->ShowFor(TlvEdit);
}

// A mouse release, or Space, Return or Enter, on the enabled TLV edit opens the dialog, and the
// event is consumed. A disabled edit passes its events on unchanged.
bool TLLDPListForm::eventFilter(QObject* watched, QEvent* event) {
    if (TlvEdit && watched == TlvEdit && TlvEdit->isEnabled()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            ShowTlvDialog();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                ShowTlvDialog();
                return true;
            }
        }
    }
    return TDedicatedForm::eventFilter(watched, event);
}

void TLLDPListForm::done(int result) {
    // Also from inside the synchronous read: the read ends at once, the window closes now.
    ListView->clearSelection();
    TDedicatedForm::done(result);
}

// The count is the number of top-level items only.
void TLLDPListForm::updateCount() {
    CountBox->setText(QString::number(ListView->topLevelItemCount()));
}

void TLLDPListForm::selectionChanged() {
    if (BT_Set)
        BT_Set->setEnabled(lineSelected());
}

bool TLLDPListForm::lineSelected() const {
    return !ListView->selectedItems().isEmpty();
}

// The warning text comes from the setup, so each list window can word its own.
void TLLDPListForm::notComplete() {
    ShowMessage(MessageKind::Warning, QString::fromLatin1(setup_.NotComplete), this);
}
