// Chassis panels: equipment state from the switch's own tables, drawn over the chassis front.
#include "chassis_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>

#include "artwork.h"
#include "chassis_log.h"
#include "error_boundary.h"
#include "module_panels.h"

namespace {

// Corvane-A front: 801 by 490, with four slots stacked at x 33, each 682 wide, and one row of four
// power bays at y 45. Bay covers stay grey, since blackBayCovers is false.
ChassisGeometry corvaneA() {
    ChassisGeometry g;
    g.size = QSize(801, 490);
    for (int top : {134, 211, 289, 366})
        g.slotRects.emplace_back(33, top, 682, 76);
    // The fourth slot is one pixel shorter, 75 instead of 76, so it ends at y 440.
    g.slotRects[3].setHeight(75);
    for (int left : {74, 248, 420, 594})
        g.bays.emplace_back(left, 45, 134, 64);
    g.fanTray = QRect(716, 133, 50, 312);
    g.fanLamp = QRect(742, 162, 4, 4);
    g.blackBayCovers = false;
    g.name = "Corvane-A";
    return g;
}

// Corvane-B front: eight slots and two rows of four bays. Bays are pushed row by row, so indices 0
// to 3 are the top row at y 45 and 4 to 7 the row at y 132. Power row i lights bay i in that
// order.
ChassisGeometry corvaneB() {
    ChassisGeometry g;
    g.size = QSize(814, 878);
    const int tops[] = {221, 298, 373, 450, 527, 605, 683, 762};
    for (int k = 0; k < 8; ++k)
        g.slotRects.emplace_back(k == 7 ? 39 : 38, tops[k], 682, k == 3 ? 75 : 76);
    const int lefts[] = {78, 248, 425, 598};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
            g.bays.emplace_back(lefts[i], row == 0 ? 45 : 132, i == 1 ? 136 : 133, 64);
    g.fanTray = QRect(720, 220, 49, 619);
    g.fanLamp = QRect(746, 245, 5, 5);
    g.blackBayCovers = true;
    g.name = "Corvane-B";
    return g;
}

// Passes everything on to the main window, except that each shared table is read at most once
// and only the first of the load's failures reaches the status bar.
class ReadOnceHost : public ChassisHost {
  public:
    // host is kept but not owned; every call goes through it, so it must outlive this object.
    explicit ReadOnceHost(ChassisHost* host) : host_(host) {}
    // Any text sets failed_, not only a failure. The first text of the panel's life reaches the
    // status bar and later ones are dropped.
    void setStatusText(const QString& text) override {
        if (!failed_)
            host_->setStatusText(text);
        failed_ = true;
    }
    QTreeWidget* unitListView() override { return host_->unitListView(); }
    // The unit table is passed on at every call; only the LED and CPU card reads are held to once.
    void readUnitTable() override { host_->readUnitTable(); }
    QTreeWidget* ledListView() override { return host_->ledListView(); }
    // The flag is set only after the read returns, so a read that throws leaves it false and the
    // next module panel asks again.
    void readLedTable() override {
        if (!ledsRead_)
            host_->readLedTable();
        ledsRead_ = true;
    }
    QTreeWidget* cpuCardListView() override { return host_->cpuCardListView(); }
    void readCpuCardTable() override {
        if (!cpuCardsRead_)
            host_->readCpuCardTable();
        cpuCardsRead_ = true;
    }
    std::unique_ptr<PanelBinding> bindFanState(QLabel* target) override {
        return host_->bindFanState(target);
    }
    std::unique_ptr<PanelBinding> bindPowerTable(QTreeWidget* target) override {
        return host_->bindPowerTable(target);
    }

  private:
    ChassisHost* host_;
    // Nothing resets these flags, so they last as long as the chassis panel, across every
    // LoadPanel.
    bool ledsRead_ = false;
    bool cpuCardsRead_ = false;
    bool failed_ = false;
};

}  // namespace

// Builds every child as a named widget, because the Show methods find slots, bay pictures and
// covers again by name through findChild. Children made later stack above earlier siblings. That
// puts the chassis picture at the bottom and each bay's cover over its four pictures.
TChassisPanel::TChassisPanel(ChassisHost* host, QWidget* owner, const ChassisGeometry& geometry,
                             bool fixedFourRows)
    : QWidget(owner),
      host_(host),
      geometry_(geometry),
      fixedFourRows_(fixedFourRows),
      moduleHost_(std::make_unique<ReadOnceHost>(host)) {
    setObjectName(geometry.name);
    resize(geometry.size);
    // The chassis picture is named Image1, is painted by paintChassis and fills the panel;
    // TPanelCorvaneA looks it up by this name.
    auto* front = new PictureWidget("Image1", this,
                                    [this](QPainter& p, const QRect& r) { paintChassis(p, r); });
    front->setGeometry(rect());

    // Slot frame k is named Slot_Panel<k>, so slot number s from the unit table maps to
    // Slot_Panel<s-1>; slot 3 is Slot_Panel2.
    for (std::size_t k = 0; k < geometry.slotRects.size(); ++k) {
        auto* slot = new QFrame(this);
        slot->setObjectName(QString("Slot_Panel%1").arg(k));
        slot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        slot->setGeometry(geometry.slotRects[k]);
    }
    for (std::size_t n = 0; n < geometry.bays.size(); ++n) {
        const QRect bay = geometry.bays[n];
        auto picture = [this, bay](const QString& name, bool dc, bool working) {
            auto* w = new PictureWidget(name, this, [dc, working](QPainter& p, const QRect& r) {
                artwork::paintSupply(p, QRectF(r), dc, working);
            });
            w->setGeometry(bay);
            w->hide();
        };
        // Each bay gets four hidden pictures: AC and DC, each in a working and a failed form. For
        // bay 2 they are Image_PW2ok, Image_PW2failed, Image_PWDC2ok and Image_PWDC2failed.
        picture(QString("Image_PW%1ok").arg(n), false, true);
        picture(QString("Image_PW%1failed").arg(n), false, false);
        picture(QString("Image_PWDC%1ok").arg(n), true, true);
        picture(QString("Image_PWDC%1failed").arg(n), true, false);
        // The cover is left shown, so every bay starts covered until a power row says otherwise.
        auto* cover = new QFrame(this);
        cover->setObjectName(QString("Panel%1").arg(n));
        cover->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        cover->setGeometry(bay);
        cover->setAutoFillBackground(true);
        QPalette pal = cover->palette();
        pal.setColor(QPalette::Window,
                     geometry.blackBayCovers ? QColor(Qt::black) : QColor(88, 91, 96));
        cover->setPalette(pal);
    }
    // The black fan box stays hidden until the fan state reads not-exist.
    fanBox_ = new QFrame(this);
    fanBox_->setObjectName("FanboxPanel");
    fanBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fanBox_->setGeometry(geometry.fanTray);
    fanBox_->setAutoFillBackground(true);
    QPalette pal = fanBox_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    fanBox_->setPalette(pal);
    fanBox_->hide();
    // The lamp stays hidden until a fan state of failed or in-operation picks its colour.
    fanLamp_ = new LampWidget("Fan_Panel", this, geometry.fanLamp, artwork::kFanGreen);
    fanLamp_->hide();

    // Neither target is ever shown. The bindings write into them, and the panel reads back the
    // label's text and the list's rows.
    ST_FanState = new QLabel(this);
    ST_FanState->setObjectName("ST_FanState");
    ST_FanState->hide();
    PowerListView = new QTreeWidget(this);
    PowerListView->setObjectName("PowerListView");
    PowerListView->setRootIsDecorated(false);
    PowerListView->hide();
    FormCreate();
}

TChassisPanel::~TChassisPanel() {
    // The reads still under way end while the members go; their ends find no load to finish.
    closing_ = true;
    // closing_ is set first because a callback that runs while the bindings go still reaches this
    // object through its QPointer. That pointer clears only in QObject's destructor, so
    // prefetchEnded must see closing_ and return at once.
    prefetchLoaded_ = nullptr;
    prefetchedFan_.reset();
    prefetchedPower_.reset();
}

// Order carries meaning here. Positions 0 and 1 select CPU card reads and the MC panels, and each
// position selects the matching case in createModule. There is no LC5, so Corvane-LC4 is position
// 5 and Corvane-LC6 is position 6.
void TChassisPanel::FormCreate() {
    Models = {"Corvane-MC-A", "Corvane-MC-B", "Corvane-LC1", "Corvane-LC2",
              "Corvane-LC3",  "Corvane-LC4",  "Corvane-LC6", "Corvane-LC7",
              "Corvane-LC8",  "Corvane-LC9",  "Corvane-LC10"};
}

// Starts reads ahead for the fan state, the power table, the unit table and the shared tables the
// module rows need. It calls loaded once, after every counted read and a second round have ended.
void TChassisPanel::PrefetchTables(std::function<void()> loaded) {
    prefetchLoaded_ = std::move(loaded);
    prefetchSecondRound_ = false;
    prefetchAsked_.clear();
    prefetchPending_ = 1;  // this call's own, so that nothing ends before every read is started
    // Decided before the module table is read again: its rows go when that read starts.
    const std::vector<SharedTable> modules = tablesForModules();
    // The callbacks hold a QPointer, so one that runs after the panel is gone does nothing.
    const QPointer<TChassisPanel> self(this);
    const auto ended = [self] {
        if (self)
            self->prefetchEnded();
    };
    // A binding that cannot be made here is made, and its failure shown, by its step.
    if (!fanBinding_ && !prefetchedFan_)
        Guarded([this] { prefetchedFan_ = host_->bindFanState(ST_FanState); },
                ToDebugLog(lcChassis(), "fan state read ahead"));
    // A binding that starts nothing is not counted; its step reads it in the usual way.
    if (prefetchedFan_ && prefetchedFan_->prefetch(ended))
        ++prefetchPending_;
    if (!powerBinding_ && !prefetchedPower_)
        Guarded([this] { prefetchedPower_ = host_->bindPowerTable(PowerListView); },
                ToDebugLog(lcChassis(), "power table read ahead"));
    if (prefetchedPower_ && prefetchedPower_->prefetch(ended))
        ++prefetchPending_;
    prefetchShared(SharedTable::Units);
    for (SharedTable t : modules)
        prefetchShared(t);
    // Gives back this call's own count. Since done runs from the event loop, no read has ended
    // yet: with fan and units started, the count goes from 3 to 2 here. With nothing started it
    // reaches 0, and the second round and loaded run before this call returns.
    prefetchEnded();
}

// Only PrefetchTables clears prefetchAsked_, so within one prefetch each table is asked for once
// across both rounds. A repeat request returns without counting.
void TChassisPanel::prefetchShared(SharedTable table) {
    if (std::find(prefetchAsked_.begin(), prefetchAsked_.end(), table) != prefetchAsked_.end())
        return;
    prefetchAsked_.push_back(table);
    const QPointer<TChassisPanel> self(this);
    if (host_->prefetchTable(table, [self] {
            if (self)
                self->prefetchEnded();
        }))
        ++prefetchPending_;
}

// Counts one read down. Only the end that brings prefetchPending_ to zero goes on, and nothing
// goes on once the destructor has begun.
void TChassisPanel::prefetchEnded() {
    if (closing_ || --prefetchPending_ > 0)
        return;
    if (!prefetchSecondRound_) {
        // The module rows read now may call for a table the rows at hand did not.
        prefetchSecondRound_ = true;
        // Counts one for this round's own call, as in PrefetchTables. That way a read started here
        // cannot finish the load before the round has asked for every table.
        prefetchPending_ = 1;
        for (SharedTable t : tablesForModules())
            prefetchShared(t);
        // When this round started nothing new, the count is already back to zero and loaded runs
        // now.
        if (--prefetchPending_ > 0)
            return;
    }
    // loaded runs from a local, so a PrefetchTables call it makes can set prefetchLoaded_ anew
    // without touching the running function.
    if (auto loaded = std::move(prefetchLoaded_))
        loaded();
}

// Reads the model column of each unit row and returns at most two tables, each once: CpuCards for
// a management module and Leds for a line card. A model not in Models, or a missing unit list,
// adds nothing. Rows MC-A, LC3 and LC7 give CpuCards, then Leds.
std::vector<SharedTable> TChassisPanel::tablesForModules() const {
    std::vector<SharedTable> tables;
    const auto add = [&](SharedTable t) {
        if (std::find(tables.begin(), tables.end(), t) == tables.end())
            tables.push_back(t);
    };
    QTreeWidget* units = host_->unitListView();
    for (int k = 0; units && k < units->topLevelItemCount(); ++k) {
        // Models 0 and 1 are the management modules, the others line cards.
        const auto index = Models.indexOf(units->topLevelItem(k)->text(1));
        if (index >= 0)
            add(index < 2 ? SharedTable::CpuCards : SharedTable::Leds);
    }
    return tables;
}

// Runs fan, then power, then slots; ShowSlots reads the unit table itself before it builds module
// panels.
void TChassisPanel::LoadPanel() {
    qCDebug(lcChassis, "loading the %s panel", qPrintable(geometry_.name));
    // Each step draws what it can: a failure in one leaves the others to do their part.
    ShowFanState();
    Guarded([this] { ShowPowerState(); }, failed("Get Power Information Failed"));
    Guarded([this] { ShowSlots(); }, failed("Get Slot Information Failed"));
}

// Returns a report that logs the thrown detail at debug level and shows only the fixed text,
// through report, in the status bar.
ErrorReport TChassisPanel::failed(const QString& text) {
    return [this, text](const std::string& why) {
        qCDebug(lcChassis, "%s: %s", qPrintable(text), why.c_str());
        report(text);
    };
}

// Goes through the ReadOnceHost, so the chassis panel and its module panels share one rule: only
// the first text of the panel's life is shown.
void TChassisPanel::report(const QString& text) {
    moduleHost_->setStatusText(text);
}

// The fan is bound and read once for the panel's life: once fanBinding_ is set, later loads return
// here. If binding failed, fanBinding_ stays empty and the next load tries again. If read threw
// after binding, the next load does not retry.
void TChassisPanel::ShowFanState() {
    if (fanBinding_)
        return;
    Guarded([this] { readFanState(); }, failed("Get Fan Information Failed"));
}

void TChassisPanel::readFanState() {
    // A prefetched binding is used first; its read shows the outcome of the read ahead without
    // asking the switch again.
    fanBinding_ = prefetchedFan_ ? std::move(prefetchedFan_) : host_->bindFanState(ST_FanState);
    fanBinding_->read();
    const QString state = ST_FanState->text();
    // Any other text, kNoValue among them, leaves the lamp and the box as they were; before any
    // known state, both are hidden.
    if (state == "not-exist") {
        fanLamp_->hide();
        fanBox_->show();
    } else if (state == "failed") {
        fanLamp_->setColor(artwork::kRed);
        fanLamp_->show();
        fanBox_->hide();
    } else if (state == "in-operation") {
        fanLamp_->setColor(artwork::kFanGreen);
        fanLamp_->show();
        fanBox_->hide();
    }
}

// Unlike the fan, the power binding is kept and read again on every load.
void TChassisPanel::ShowPowerState() {
    if (!powerBinding_ && prefetchedPower_)
        powerBinding_ = std::move(prefetchedPower_);
    // A failed bind is reported, and the bays are still drawn from whatever rows the list already
    // holds.
    if (!powerBinding_)
        Guarded([this] { powerBinding_ = host_->bindPowerTable(PowerListView); },
                failed("Get Power Information Failed"));
    if (powerBinding_)
        powerBinding_->read();
    // Row position i stands for bay i. A row that cannot be drawn is skipped and named; its bay
    // stays as drawn, covered.
    const int bays = static_cast<int>(geometry_.bays.size());
    const int listed = PowerListView->topLevelItemCount();
    // Corvane-A always walks at least its four bays: with three rows listed, bay 4 has no row and
    // is named. Corvane-B walks just the rows listed.
    const int rows = fixedFourRows_ ? std::max(listed, bays) : listed;
    for (int i = 0; i < rows; ++i) {
        const QTreeWidgetItem* row = PowerListView->topLevelItem(i);
        if (!row) {
            report(QString("No power row for bay %1").arg(i + 1));
            continue;
        }
        const auto skip = [&](const QString& why) {
            report("Power row " + quoted(row->text(0)) + " skipped: " + why);
        };
        // Rows past the last bay, such as a ninth on Corvane-B, are named and skipped.
        if (i >= bays) {
            skip(QString("the chassis has %1 bays").arg(bays));
            continue;
        }
        const QString exist = row->text(1), alive = row->text(2), type = row->text(3);
        // Any type other than AC, empty text included, picks the DC pictures.
        const QString kind = type == "AC" ? "PW" : "PWDC";
        auto* ok = findChild<QWidget*>(QString("Image_%1%2ok").arg(kind).arg(i));
        auto* failed = findChild<QWidget*>(QString("Image_%1%2failed").arg(kind).arg(i));
        auto* cover = findChild<QWidget*>(QString("Panel%1").arg(i));
        // This throw ends the walk, and rows after it are not drawn. LoadPanel's guard reports it
        // as the power failure.
        if (!ok || !failed || !cover)
            throw std::runtime_error("The chassis has no power bay " + std::to_string(i));
        if (exist == kNoValue) {
            skip("no Exist value");
            continue;
        }
        // An empty bay shows its cover, which stacks above the pictures and hides them.
        if (exist == "empty") {
            cover->show();
            continue;
        }
        if (alive == kNoValue || type == kNoValue) {
            skip(alive == kNoValue ? "no Alive value" : "no Power Type value");
            continue;
        }
        ok->setVisible(alive == "in-operation");
        // isVisibleTo(this) asks whether ok would be seen within this panel, so the answer holds
        // even while the panel itself is not yet shown.
        failed->setVisible(!ok->isVisibleTo(this));
        cover->hide();
    }
}

void TChassisPanel::ShowSlots() {
    // The unit table is read through the main window directly, not the ReadOnceHost, so every load
    // reads it afresh.
    host_->readUnitTable();
    QTreeWidget* units = host_->unitListView();
    // Each row is placed, or hidden for "N/A", by the slot its index names; a row that names
    // no slot of this chassis is skipped and named, and the others are drawn all the same.
    const int slotCount = static_cast<int>(geometry_.slotRects.size());
    std::vector<bool> listed(static_cast<std::size_t>(slotCount), false);
    int last = fixedFourRows_ ? slotCount : 0;  // slots up to here should all have a row
    for (int k = 0; k < units->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* row = units->topLevelItem(k);
        const auto skip = [&](const QString& why) {
            report("Module row " + quoted(row->text(0)) + " skipped: " + why);
        };
        int slot = 0;
        // slot stays 0 when the index is not a whole number.
        if (!readWholeNumber(row->text(0), slot)) {
            skip("not a slot number");
            continue;
        }
        if (slot < 1 || slot > slotCount) {
            skip(QString("the chassis has %1 slots").arg(slotCount));
            continue;
        }
        // When a slot is listed twice, the first row wins.
        if (listed[static_cast<std::size_t>(slot - 1)]) {
            skip("its slot is listed before");
            continue;
        }
        // The slot counts as listed and raises last before the model is checked. A row with no
        // Model value therefore still stops a missing-row report for its slot.
        listed[static_cast<std::size_t>(slot - 1)] = true;
        last = std::max(last, slot);
        const QString model = row->text(1);
        if (model == kNoValue) {
            skip("no Model value");
            continue;
        }
        if (model == "N/A") {
            if (auto* position = findChild<QWidget*>(QString("Slot_Panel%1").arg(slot - 1)))
                position->hide();
            continue;
        }
        // Each module's failure is shown with its own text, and the loop goes on with the next
        // row.
        Guarded([&] { CreateModulePanel(model, slot); },
                [this](const std::string& text) { report(QString::fromStdString(text)); });
    }
    // Only the first gap is named: Corvane-B rows for slots 1, 2 and 5 set last to 5 and report
    // slot 3 alone.
    for (int slot = 1; slot <= last; ++slot)
        if (!listed[static_cast<std::size_t>(slot - 1)]) {
            report(QString("No module row for slot %1").arg(slot));
            break;
        }
}

// index is a position in Models, and the cases follow that list's order, so a change to one must
// be made in the other.
TModulePanel* TChassisPanel::createModule(int index) {
    switch (index) {
        case 0:
            return new TPanelMCA(moduleHost_.get(), this);
        case 1:
            return new TPanelMCB(moduleHost_.get(), this);
        case 2:
            return new TPanelLC1(moduleHost_.get(), this);
        case 3:
            return new TPanelLC2(moduleHost_.get(), this);
        case 4:
            return new TPanelLC3(moduleHost_.get(), this);
        case 5:
            return new TPanelLC4(moduleHost_.get(), this);
        case 6:
            return new TPanelLC6(moduleHost_.get(), this);
        case 7:
            return new TPanelLC7(moduleHost_.get(), this);
        case 8:
            return new TPanelLC8(moduleHost_.get(), this);
        case 9:
            return new TPanelLC9(moduleHost_.get(), this);
        case 10:
            return new TPanelLC10(moduleHost_.get(), this);
        default:
            return nullptr;
    }
}

void TChassisPanel::CreateModulePanel(const QString& model, int slot) {
    const int index = static_cast<int>(Models.indexOf(model));
    // A model not in Models builds nothing and reports nothing.
    if (index < 0)
        return;
    // The panel is held by unique_ptr until placed, so a throw from ShowPortState or a missing
    // slot frame deletes the half-built panel.
    std::unique_ptr<TModulePanel> module(createModule(index));
    module->hide();
    module->ShowPortState(slot);
    auto* position = findChild<QWidget*>(QString("Slot_Panel%1").arg(slot - 1));
    if (!position)
        throw std::runtime_error("The chassis has no slot " + std::to_string(slot));
    TModulePanel* placed = module.release();
    // setParent hides a widget, hence the show after the panel is fitted to its slot frame.
    placed->setParent(position);
    placed->setGeometry(position->rect());
    placed->show();
}

// Draws the static chassis art that the named children sit over: the body, rack ears, labels, bay
// recesses, blank slot plates and the fan tray.
void TChassisPanel::paintChassis(QPainter& p, const QRect& r) const {
    using namespace artwork;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(r, QColor(79, 74, 62));
    const QRectF body = QRectF(r).adjusted(4, 4, -4, -4);
    paintMetal(p, body, QColor(46, 48, 52));
    // Rack ears.
    for (qreal x : {body.left(), body.right() - 18}) {
        p.fillRect(QRectF(x, body.top(), 18, body.height()), QColor(38, 40, 43));
        paintScrew(p, QPointF(x + 9, body.top() + 20));
        paintScrew(p, QPointF(x + 9, body.bottom() - 20));
    }
    paintLabel(p, QRectF(30, 12, 300, 22), geometry_.name, 16);
    paintLabel(p, QRectF(r.width() - 330, 12, 300, 22), "MODULAR CHASSIS SWITCH", 10,
               Qt::AlignRight | Qt::AlignVCenter, QColor(170, 175, 182));
    for (const QRect& bay : geometry_.bays)
        paintRecess(p, QRectF(bay).adjusted(-3, -3, 3, 3));
    // Blank filler plates: what an empty slot shows.
    for (const QRect& slot : geometry_.slotRects) {
        const QRectF s(slot);
        paintRecess(p, s.adjusted(-3, -3, 3, 3));
        paintMetal(p, s.adjusted(1, 1, -1, -1), QColor(60, 62, 66));
        paintScrew(p, QPointF(s.left() + 9, s.center().y()), 3);
        paintScrew(p, QPointF(s.right() - 9, s.center().y()), 3);
    }
    // Fan tray: grille with fan rotors.
    const QRectF fan(geometry_.fanTray);
    paintRecess(p, fan.adjusted(-3, -3, 3, 3));
    paintMetal(p, fan, QColor(52, 54, 58));
    p.setPen(QPen(QColor(25, 26, 28), 1));
    // The fan count is the tray height over 62, truncated. Corvane-A's 312 gives 5 fans, 52.4
    // apart, starting 45 below the top; Corvane-B's 619 gives 9, about 63.2 apart.
    const int fans = static_cast<int>(fan.height() / 62);
    for (int i = 0; i < fans; ++i) {
        const QPointF c(fan.center().x(), fan.top() + 45 + i * (fan.height() - 50) / fans);
        p.setBrush(QColor(30, 31, 34));
        p.drawEllipse(c, 18, 18);
        p.setBrush(QColor(70, 73, 78));
        // Draws five blades 72 degrees apart, each about the rotor centre, by translating and then
        // rotating inside save and restore.
        for (int blade = 0; blade < 5; ++blade) {
            p.save();
            p.translate(c);
            p.rotate(blade * 72.0);
            p.drawEllipse(QPointF(0, -9), 4, 8);
            p.restore();
        }
        p.setBrush(QColor(95, 98, 104));
        p.drawEllipse(c, 4, 4);
    }
    paintLabel(p, QRectF(fan.left(), fan.top() + 6, fan.width(), 10), "FAN", 8, Qt::AlignCenter);
}

// Finds Image1 by the name the base constructor gave it and resizes it to the Corvane-A size, 801
// by 490.
TPanelCorvaneA::TPanelCorvaneA(ChassisHost* host, QWidget* owner)
    : TChassisPanel(host, owner, corvaneA(), /*fixedFourRows=*/true) {
    findChild<QWidget*>("Image1")->resize(801, 490);
}

// Without fixed rows, the power walk and the missing-slot check follow only the rows the switch
// lists.
TPanelCorvaneB::TPanelCorvaneB(ChassisHost* host, QWidget* owner)
    : TChassisPanel(host, owner, corvaneB(), /*fixedFourRows=*/false) {}
