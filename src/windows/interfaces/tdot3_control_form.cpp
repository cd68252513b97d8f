// The 802.3 MAC control table.
#include "tdot3_control_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include "button_column.h"
#include "config_geometry.h"
#include "copy_export.h"
#include "interface_tables.h"
#include "message_box.h"

namespace {

// clang-format off

// The index column belongs to the Ethernet statistics table; it is decoded from each row's
// instance and never asked for.
const SNMPVarDescriptor dtDot3ControlFunctions[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", 0x02, 0x01},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", 0x03, 0x02},
    {},
};

// BindingB reads this table by instance, not as a table. ListView1Click sets the chosen
// interface's index as the instance suffix, so each read asks for one counter value, and the
// binding puts it in the hidden lvChart.
const SNMPVarDescriptor dtDot3ControlCounter[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", 0x41, 0x02},
    {},
};

// clang-format on

// The timer choices of cbxInterval, in milliseconds; 0 stops it.
struct IntervalChoice {
    const char* Text;
    int Milliseconds;
};
// Each choice's milliseconds become the combo item's data, which cbxIntervalChange reads back. The
// first entry is index 0, the one that FormCreate and ClearPanel select to stop polling.
constexpr IntervalChoice kIntervals[] = {{"none", 0},    {"2s", 2000},   {"5s", 5000},
                                         {"10s", 10000}, {"30s", 30000}, {"1m", 60000}};

// These keys move the current row of ListView1. Their release queues ListView1Click in
// eventFilter, so moving by keyboard reads the counter as a click does. Other keys, such as Space,
// queue nothing.
bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Builds the widgets and wires the signals, then calls FormCreate last. FormCreate stops Timer1,
// resets cbxInterval and starts a read into ListView1, so every widget and connection must already
// be in place.
Tdot3ControlForm::Tdot3ControlForm(const DedicatedWindowContext& context)
    : TDedicatedForm(context) {
    setObjectName(QStringLiteral("Tdot3ControlForm"));
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Room right of the columns, where a click selects nothing.
    ListView1->header()->setStretchLastSection(false);
    new ListViewTools(ListView1);

    GroupBox1 = new QGroupBox(QStringLiteral("Function Support"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* bits = new QHBoxLayout(GroupBox1);
    for (std::size_t i = 0; i < CheckBox.size(); ++i) {
        auto* box = new QCheckBox(GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // The boxes show what the interface supports; clicking them would change nothing.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        // Only box 0, labelled pause, is shown. endFunctionsRead and uncheckFunctions skip hidden
        // boxes, so only the shown ones are ever enabled or cleared by this form.
        box->setVisible(i == 0);
        bits->addWidget(box);
        CheckBox[i] = box;
    }
    CheckBox[0]->setText(QStringLiteral("pause"));
    bits->addStretch(1);

    ListView2 = new QTreeWidget(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setRootIsDecorated(false);
    ListView2->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    ListView2->header()->resizeSection(0, Scaled(200));
    // This is the single row that ShowCounter and ClearPanel write through CounterRow. CounterRow
    // finds it as top-level item 0, so it must stay the first row of ListView2.
    new QTreeWidgetItem(ListView2, {QStringLiteral("Recived Unknown Opcodes"), QString()});
    ShowGridLines(ListView2);
    new ListViewTools(ListView2);
    // The height is the header, plus one row, plus both frame edges, plus a small margin, so the
    // list fits exactly its one row. For example, a 24-pixel header, a 20-pixel row and a 1-pixel
    // frame give 24 + 20 + 2 + Scaled(4).
    ListView2->setFixedHeight(ListView2->header()->sizeHint().height() +
                              ListView2->sizeHintForRow(0) + 2 * ListView2->frameWidth() +
                              Scaled(4));

    // BindingB writes into this hidden list. ShowCounter copies the first cell of its first row
    // into CounterRow, so an empty lvChart means that the read gave nothing.
    lvChart = new QTreeWidget(this);
    lvChart->setObjectName(QStringLiteral("lvChart"));
    lvChart->hide();

    auto* content = new QVBoxLayout;
    content->setSpacing(Scaled(6));
    content->setContentsMargins(0, 0, 0, Scaled(4));
    content->addWidget(ListView1, 1);
    content->addWidget(GroupBox1);
    content->addWidget(ListView2);

    // The column's count box shows the number of rows in ListView1. showCount keeps it current on
    // every insert, removal or reset connected below.
    auto* column = new TButtonColumn(this, "StaticText1");
    StaticText1 = column->CountBox;
    btnGet = column->AddButton("Refresh", "btnGet");
    btnClose = column->AddButton("Close", "btnClose");
    column->AddGap();
    column->AddLabel(QStringLiteral("Interval Time"));
    cbxInterval = new QComboBox;
    cbxInterval->setObjectName(QStringLiteral("cbxInterval"));
    for (const IntervalChoice& choice : kIntervals)
        cbxInterval->addItem(QString::fromLatin1(choice.Text), choice.Milliseconds);
    column->AddControl(cbxInterval);
    StatusBar1 = MakeStatusBar(this, "StatusBar1");
    FrameDedicatedWindow(this, content, column, StatusBar1, kInterfacesFrame);
    resize(Scaled(440), Scaled(480));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &Tdot3ControlForm::Timer1Timer);
    connect(btnGet, &QPushButton::clicked, this, &Tdot3ControlForm::btnGetClick);
    connect(btnClose, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        reject();
    });
    // Both the user's choice and the setCurrentIndex(0) calls in FormCreate and ClearPanel reach
    // cbxIntervalChange. Setting index 0 when it is already 0 emits nothing, which is why those
    // places also stop Timer1 themselves.
    connect(cbxInterval, &QComboBox::currentIndexChanged, this,
            &Tdot3ControlForm::cbxIntervalChange);
    QAbstractItemModel* model = ListView1->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &Tdot3ControlForm::showCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &Tdot3ControlForm::showCount);
    connect(model, &QAbstractItemModel::modelReset, this, &Tdot3ControlForm::showCount);
    // Key events arrive at the list itself, and mouse presses and releases arrive at its viewport.
    // Both objects are therefore filtered, and eventFilter tells them apart by watched.
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);

    FormCreate();
}

// Stops polling and resets the interval before making the two bindings, then starts the first read
// of the functions table. The failure lambda marks the window ready again: if readFunctions had
// already cleared ready_, nothing else would set it back, and Refresh would refuse for good.
void Tdot3ControlForm::FormCreate() {
    Timer1->stop();
    cbxInterval->setCurrentIndex(0);
    Guarded(
        [this] {
            BindingA = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
            BindingA->Request.VarList = NmSNMPVarList(dtDot3ControlFunctions, vlTable, 1);
            BindingA->AttachListView(ListView1, true);
            // Column 1, Function Supported, drives the eight boxes, one bit each in the listed
            // order, so bit 0 goes to CheckBox1 and bit 7 to CheckBox8.
            BindingA->BindCheckBoxList(1, "0,1,2,3,4,5,6,7",
                                       std::vector<QCheckBox*>(CheckBox.begin(), CheckBox.end()));
            BindingA->OnEndGet = [this](NmSNMPError& result) { endFunctionsRead(result); };
            // An interface that supports nothing has no bit to clear the previous one's ticks.
            BindingA->SavedListViewChange = [this] { uncheckFunctions(); };
            BindingA->SetStatusTarget(StatusBar1);
            BindingA->EnableControls(false);

            BindingB = AddBinding(std::make_unique<NmSNMPRequest2Edits>(this));
            BindingB->Request.VarList = NmSNMPVarList(dtDot3ControlCounter, vlInstances, 0);
            BindingB->AttachListView(lvChart, true);
            BindingB->SetStatusTarget(StatusBar1);

            readFunctions();
            // A read that leaves the list empty may insert no rows, so showCount might never run.
            // The count box is then set to 0 here by hand.
            if (ListView1->topLevelItemCount() == 0)
                StaticText1->setText(QStringLiteral("0"));
        },
        [this](const std::string& text) {
            ready_ = true;
            reportToStatusBar(text);
        });
}

// ready_ stays false until endFunctionsRead runs from OnEndGet. This is how btnGetClick refuses a
// second Refresh while the first is still pending.
void Tdot3ControlForm::readFunctions() {
    ready_ = false;
    BindingA->Request.Active = true;
    // A read that could not start ends nothing: nobody else would make the window ready.
    if (!BindingA->Get())
        ready_ = true;
}

// The loop runs while i + 1 < size, so with eight boxes it visits indices 0 to 6 and never the
// last one. With only box 0 shown, only box 0 is enabled. A failed read is reported through the
// binding's own status line.
void Tdot3ControlForm::endFunctionsRead(NmSNMPError& result) {
    ready_ = true;
    for (std::size_t i = 0; i + 1 < CheckBox.size(); ++i)
        if (!CheckBox[i]->isHidden())
            CheckBox[i]->setEnabled(true);
    // This hook stands in for the binding's report of a failed read.
    if (result.Code != 0)
        BindingA->ShowStatus(result.Text);
}

void Tdot3ControlForm::reportToStatusBar(const std::string& text) {
    StatusBar1->showMessage(QString::fromStdString(text));
}

// Returns early if there is no binding yet, if a functions read is still pending (ready_ is
// false), or if the binding is busy. Otherwise ClearPanel stops the timer and blanks the counter
// and the boxes before the rows they belonged to are read again.
void Tdot3ControlForm::btnGetClick() {
    if (!BindingA || !ready_ || BindingA->Busy)
        return;
    ClearPanel();
    Guarded([this] { readFunctions(); },
            [this](const std::string& text) {
                ready_ = true;
                reportToStatusBar(text);
            });
}

// Runs queued from eventFilter, so the list has already applied the click or the key to its
// selection. No selection clears the panel, and the timer stops with it.
void Tdot3ControlForm::ListView1Click() {
    if (!BindingB)
        return;
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty()) {
        ClearPanel();
        return;
    }
    // Picks the column whose descriptor ColumnDescriptor reports as 0, the Index entry of
    // dtDot3ControlFunctions. If several columns match, the last one wins; if none matches, column
    // 0 is used.
    int indexColumn = 0;
    for (int c = 0; c < ListView1->columnCount(); ++c)
        if (BindingA->ColumnDescriptor(c) == 0)
            indexColumn = c;
    const std::string index = selected.front()->text(indexColumn).toStdString();
    Guarded(
        [this, &index] {
            // The list is rebuilt before the suffix is set, so an earlier interface's suffix never
            // carries over into this read.
            BindingB->Request.VarList = NmSNMPVarList(dtDot3ControlCounter, vlInstances, 0);
            BindingB->Request.VarList.InstanceSuffix = index;
            // interface_ is set only here, together with Async = false. A Timer1Timer tick that
            // finds interface_ non-empty therefore always reads with the binding in that mode.
            interface_ = index;
            // readCounter calls ShowCounter as soon as Get returns, and ShowCounter looks in
            // lvChart at that moment. The value is therefore found only if the read has finished
            // by then.
            BindingB->Async = false;
            readCounter();
        },
        [this](const std::string& text) { reportToStatusBar(text); });
}

void Tdot3ControlForm::readCounter() {
    BindingB->Request.Active = true;
    BindingB->Get();
    ShowCounter();
}

// A value in lvChart's first row is copied into the Value cell of the counter row. No row means
// the read gave nothing: the panel is cleared and a warning is shown. While missingShown_ is set,
// a nested call returns without showing a second warning.
void Tdot3ControlForm::ShowCounter() {
    if (const QTreeWidgetItem* row = lvChart->topLevelItem(0)) {
        CounterRow()->setText(1, row->text(0));
        return;
    }
    // The panel is cleared (and the timer stopped) first: a tick while the message is open
    // would ask again and show a second one.
    ClearPanel();
    if (missingShown_)
        return;
    missingShown_ = true;
    ShowMessage(MessageKind::Warning, QStringLiteral("Get data not completed."), this);
    missingShown_ = false;
}

// Index 0 of cbxInterval matches the stopped timer, so the combo never shows an interval that is
// not running. lvChart is emptied so that a later ShowCounter cannot pick up the previous
// interface's value.
void Tdot3ControlForm::ClearPanel() {
    Timer1->stop();
    cbxInterval->setCurrentIndex(0);
    CounterRow()->setText(1, QString());
    uncheckFunctions();
    lvChart->clear();
}

// Uses the same bounds as endFunctionsRead, indices 0 to 6 and shown boxes only. With the default
// layout, this unchecks box 0 alone.
void Tdot3ControlForm::uncheckFunctions() {
    for (std::size_t i = 0; i + 1 < CheckBox.size(); ++i)
        if (!CheckBox[i]->isHidden())
            CheckBox[i]->setChecked(false);
}

// For example, choosing 5s gives currentData 5000, and the timer starts with 5000 ms. Choosing
// none gives 0 and stops the timer.
void Tdot3ControlForm::cbxIntervalChange() {
    const int milliseconds = cbxInterval->currentData().toInt();
    if (milliseconds <= 0) {
        Timer1->stop();
        return;
    }
    Timer1->start(milliseconds);
}

// lvChart is emptied before each read, so a poll that returns nothing reaches ShowCounter's
// missing-data path instead of showing the last value again.
void Tdot3ControlForm::Timer1Timer() {
    // Nothing to poll before an interface has been chosen.
    if (!BindingB || BindingB->Busy || interface_.empty())
        return;
    lvChart->clear();
    Guarded([this] { readCounter(); },
            [this](const std::string& text) { reportToStatusBar(text); });
}

QTreeWidgetItem* Tdot3ControlForm::CounterRow() const {
    return ListView2->topLevelItem(0);
}

void Tdot3ControlForm::showCount() {
    StaticText1->setText(QString::number(ListView1->topLevelItemCount()));
}

// Queues ListView1Click or clears the selection, but swallows nothing. Every event is passed on to
// TDedicatedForm::eventFilter, and its answer is returned.
bool Tdot3ControlForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView1->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                             event->type() == QEvent::MouseButtonRelease)) {
        // Only a mouse event may be taken for one.
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A left press on empty space clears both the selection and the current item. This
        // includes the room right of the columns, which the header setting keeps free. The release
        // that follows then makes ListView1Click find no selection and clear the panel.
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
            !ListView1->indexAt(mouse->position().toPoint()).isValid()) {
            // Empty space: the click selects nothing, as the list's own control would.
            ListView1->clearSelection();
            ListView1->setCurrentItem(nullptr);
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   mouse->button() == Qt::LeftButton) {
            // Queued so that ListView1Click runs after the list has handled the release and
            // updated its selection.
            QMetaObject::invokeMethod(this, &Tdot3ControlForm::ListView1Click,
                                      Qt::QueuedConnection);
        }
    } else if (watched == ListView1 && event->type() == QEvent::KeyRelease &&
               isNavigationKey(static_cast<QKeyEvent*>(event)->key())) {
        QMetaObject::invokeMethod(this, &Tdot3ControlForm::ListView1Click, Qt::QueuedConnection);
    }
    return TDedicatedForm::eventFilter(watched, event);
}

// The selection is cleared and the timer stopped before the base close. A ListView1Click still
// queued then finds nothing selected and reads no counter.
void Tdot3ControlForm::done(int result) {
    ListView1->clearSelection();
    Timer1->stop();
    TDedicatedForm::done(result);
}

// Only the interface list is offered for export. The counter row and the hidden lvChart are not.
std::vector<ExportSource> Tdot3ControlForm::ExportSources() const {
    return {{QString(), ListView1, {}, {}}};
}
