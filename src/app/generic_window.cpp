// Generic window handlers: the one pattern by which a catalogue entry becomes a modal window.
#include "generic_window.h"

#include <QWidget>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "command_line.h"
#include "config_form.h"
#include "edits_panel.h"
#include "main_form.h"
#include "new_request2_edits_for_oam.h"
#include "nm_snmp_request2_edits.h"
#include "snmp_panel.h"
#include "snmp_types.h"

namespace {

const Adjustment* find(const MenuEntry& entry, AdjustmentKind kind) {
    for (const Adjustment& a : entry.Adjustments)
        if (a.Kind == kind)
            return &a;
    return nullptr;
}

}  // namespace

// std::nearbyint rounds in the current floating-point rounding mode; in the default
// round-to-nearest mode ties go to the even value, so 12.5 gives 12 and 13.5 gives 14.
int roundScaled(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The shared version code is switched to 1 only when wanted and the code is 0, so when active_ is
// set saved_ holds 0; any other code is left as it is.
SnmpV2cOverride::SnmpV2cOverride(bool wanted) {
    if (wanted && DefaultSecurity.Version == 0) {
        active_ = true;
        saved_ = DefaultSecurity.Version;
        DefaultSecurity.Version = 1;
    }
}

// The code is restored only if the constructor changed it, so a version chosen elsewhere is not
// overwritten.
SnmpV2cOverride::~SnmpV2cOverride() {
    if (active_)
        DefaultSecurity.Version = static_cast<std::uint8_t>(saved_);
}

namespace {

// A page of the window as placed: the editor or list panel its adjustments apply to.
struct Placed {
    const char* page;
    TSNMPEditorPanel* editor;
    TSNMPListViewPanel* list;
};

// Each Size step of the given phase resizes the form, and a zero Width or Height keeps that side
// as it is. When several steps match, the last one in list order sets the final size.
void applySizes(TConfigForm& form, const MenuEntry& entry, bool beforePages) {
    for (const Adjustment& a : entry.Adjustments)
        if (a.Kind == AdjustmentKind::Size && a.BeforePages == beforePages)
            form.resize(a.Width ? a.Width : form.width(), a.Height ? a.Height : form.height());
}

// Every page of a window gets the same binding class: with an OamBinding step, each page is bound
// to that step's Column.
std::unique_ptr<NmSNMPRequest2Edits> pageBinding(TConfigForm& form, const CataloguePage& page,
                                                 const Adjustment* oam) {
    std::unique_ptr<NmSNMPRequest2Edits> binding;
    if (oam)
        binding = std::make_unique<NewRequest2EditsForOAM>(&form, oam->Column);
    else
        binding = std::make_unique<NmSNMPRequest2Edits>(&form);
    binding->Request.VarList = NmSNMPVarList(page.Table, page.Kind, page.IndexCount);
    return binding;
}

// On a pages window, scalar and instance kinds become editor pages and all other kinds become list
// pages. A list panel is also stored as the editor, so editor steps reach it. With None, the
// binding is destroyed on return and both pointers stay null.
Placed placePage(TConfigForm& form, WindowLayout layout, const CataloguePage& page,
                 std::unique_ptr<NmSNMPRequest2Edits> binding) {
    const bool scalar = page.Kind == vlScalar || page.Kind == vlInstances;
    Placed p{page.Title, nullptr, nullptr};
    switch (layout) {
        case WindowLayout::Editor:
            p.editor = form.AddEditorPanel(std::move(binding));
            break;
        case WindowLayout::List:
            p.list = form.AddListViewPanel(std::move(binding), page.AddIndex, page.AddLiteral,
                                           page.DeleteIndex, page.DeleteLiteral);
            p.editor = p.list;
            break;
        case WindowLayout::Pages:
            if (scalar) {
                p.editor = form.AddEditorPage(QString::fromUtf8(page.Title), std::move(binding));
            } else {
                p.list = form.AddListViewPage(QString::fromUtf8(page.Title), std::move(binding),
                                              page.AddIndex, page.AddLiteral, page.DeleteIndex,
                                              page.DeleteLiteral);
                p.editor = p.list;
            }
            break;
        case WindowLayout::None:
            break;
    }
    return p;
}

// A step names its page on a pages window; otherwise it is the window's one panel.
const Placed* targetOf(const std::vector<Placed>& placed, const Adjustment& a) {
    // A step with a Page matches a placed page by title text. If nothing matches, the result is
    // null and applyAdjustment skips any step that needs a panel.
    if (!a.Page)
        return placed.empty() ? nullptr : &placed.front();
    for (const Placed& p : placed)
        if (p.page && std::strcmp(p.page, a.Page) == 0)
            return &p;
    return nullptr;
}

// Size, OamBinding and SnmpV2c steps fall to the default case: they are used by applySizes or
// through find. For EditWidth, Width 40 at scale 1.25 gives 50 plus the first row's value control
// width. For ScaledHeightStep, height 400 with Height 20 at scale 1.25 becomes 425.
void applyAdjustment(TConfigForm& form, const Adjustment& a, const Placed* p) {
    switch (a.Kind) {
        case AdjustmentKind::VarFormat:
            if (p && p->editor)
                p->editor->SetVarFormat(a.Column, a.Format);
            break;
        case AdjustmentKind::StatusInEdit:
            if (p && p->editor)
                p->editor->KeepStatusInEdit(a.Column);
            break;
        case AdjustmentKind::NoEdit:
            if (p && p->list)
                p->list->HideEdit();
            break;
        case AdjustmentKind::NoAdd:
            if (p && p->list)
                p->list->HideAdd();
            break;
        case AdjustmentKind::EditWidth:
            if (p && p->editor)
                p->editor->SetEditWidth(
                    roundScaled(a.Width * DisplayScale) +
                    (p->editor->Editor->Rows.empty()
                         ? 0
                         : p->editor->Editor->Rows.front().ValueControl->width()));
            break;
        case AdjustmentKind::Height:
            form.resize(form.width(), a.Height);
            break;
        case AdjustmentKind::ScaledHeight:
            form.resize(form.width(), roundScaled(a.Height * DisplayScale));
            break;
        case AdjustmentKind::ScaledHeightStep:
            form.resize(form.width(), form.height() + roundScaled(a.Height * DisplayScale));
            break;
        default:
            break;
    }
}

}  // namespace

// The order matters: the page control is created before the early sizes, pages are placed in
// catalogue order, then the late sizes apply. After that, adjustments run in list order, so a
// later resize overrides an earlier one.
std::unique_ptr<TConfigForm> BuildGenericWindow(const MenuEntry& entry) {
    const QString title = QString::fromUtf8(entry.Title) + QString::fromStdString(DeviceAddress);
    auto form = std::make_unique<TConfigForm>(nullptr);
    const Adjustment* oam = find(entry, AdjustmentKind::OamBinding);

    if (entry.Layout == WindowLayout::Pages) {
        form->CreatePageControl();
        applySizes(*form, entry, true);
    }
    std::vector<Placed> placed;
    for (const CataloguePage& page : entry.Pages)
        placed.push_back(placePage(*form, entry.Layout, page, pageBinding(*form, page, oam)));
    if (entry.Layout == WindowLayout::Pages)
        applySizes(*form, entry, false);

    for (const Adjustment& a : entry.Adjustments)
        applyAdjustment(*form, a, targetOf(placed, a));
    form->setWindowTitle(title);
    return form;
}

void OpenGenericWindow(const MenuEntry& entry) {
    // v2c is declared before form, so it is destroyed after it. The version override therefore
    // covers building the window, the whole modal exec and the form's destruction.
    SnmpV2cOverride v2c(find(entry, AdjustmentKind::SnmpV2c) != nullptr);
    std::unique_ptr<TConfigForm> form = BuildGenericWindow(entry);
    form->exec();
}
