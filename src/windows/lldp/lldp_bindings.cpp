// The LLDP binding variants' row and collection steps.
#include "lldp_bindings.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <charconv>

#include "lldp_ids.h"
#include "option_lists.h"
#include "value_conversion.h"

namespace {

bool isHexText(const std::string& text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// The subtype number of a subtype cell: its word in the list, or the number an unknown subtype
// shows as; 0 for anything else.
int subtypeNumber(const NmOptionList& words, const std::string& text) {
    const std::string number = words.LabelToValue(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size() ? value : 0;
}

}  // namespace

LldpBitMapBinding::LldpBitMapBinding(QWidget* form, std::vector<Column> decoded, int encoded)
    : NmSNMPRequest2Edits(form), decoded_(std::move(decoded)), encoded_(encoded) {}

LldpBitMap LldpBitMapBinding::EncodedNames() const {
    for (const Column& c : decoded_)
        if (c.Position == encoded_)
            return c.Names;
    return {};
}

void LldpBitMapBinding::DoRow() {
    if (!ListView)
        return;
    NmSNMPVarList& list = Request.VarList;
    for (const Column& c : decoded_)
        if (c.Position >= 0 && c.Position < list.Count()) {
            SNMPVarItem& item = list.Item(c.Position);
            // A value the agent did not give ("(NOTDONE)") is no bit map: read as one it
            // would show every bit off, and be written back so.
            if (isHexText(item.Value))
                item.Value = DecodeBitNames(c.Names, item.Value);
        }
    AddRow();
}

void LldpBitMapBinding::DoCollect() {
    NmSNMPVarList& list = Request.VarList;
    if (encoded_ < 0 || encoded_ >= list.Count()) {
        NmSNMPRequest2Edits::DoCollect();
        return;
    }
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).Value.clear();
    SelectedRowToValues();
    // The TLV edit holds names, not the octets its descriptor is typed with: every other
    // control is collected as usual, the edit's text is taken as it is.
    for (int i = 0; i < list.Count(); ++i)
        if (i != encoded_)
            ControlsToValues(i);
    SNMPVarItem& tlvs = list.Item(encoded_);
    for (const ControlBinding& b : Bindings)
        if (b.VarIndex == encoded_)
            if (auto* edit = qobject_cast<QLineEdit*>(b.Control(0)))
                tlvs.Value = edit->text().toStdString();
    tlvs.Value = EncodeBitNames(EncodedNames(), tlvs.Value);
}

LldpBitMapColumns PortConfigColumns() {
    return {{{2, BasicTlvNames()}}, 2};
}

LldpBitMapColumns Dot3PortConfigColumns() {
    return {{{1, Dot3TlvNames()}}, 1};
}

LldpBitMapColumns MedPortConfigColumns() {
    return {{{2, MedTlvNames()}, {1, MedTlvNames()}}, 2};
}

LldpBitMapColumns LocalLinkAggregationColumns() {
    return {{{1, AggregationStatusNames()}}, -1};
}

LldpBitMapColumns RemoteLinkAggregationColumns() {
    return {{{3, AggregationStatusNames()}}, -1};
}

NewRequest2Edits3::NewRequest2Edits3(QWidget* form)
    : LldpBitMapBinding(form, {{10, SystemCapabilityNames()}, {11, SystemCapabilityNames()}}) {}

void NewRequest2Edits3::DoRow() {
    if (!ListView)
        return;
    NmSNMPVarList& list = Request.VarList;
    struct Id {
        int Subtype, Value;
        LldpIdKind Kind;
        const NmOptionList& Words;
    };
    for (const Id& id : {Id{3, 4, LldpIdKind::Chassis, olLldpChassisIdSubtype},
                         Id{5, 6, LldpIdKind::Port, olLldpPortIdSubtype}}) {
        if (id.Value >= list.Count())
            continue;
        std::string& value = list.Item(id.Value).Value;
        std::string octets;
        // "(NOTDONE)" and the like stay as they are.
        if (!TryHexToOctets(value, octets))
            continue;
        value = LldpIdText(id.Kind, subtypeNumber(id.Words, list.Item(id.Subtype).Value), octets);
    }
    for (int text = 7; text <= 9 && text < list.Count(); ++text) {
        std::string& value = list.Item(text).Value;
        value = WithoutControlCharacters(value);
    }
    LldpBitMapBinding::DoRow();
}

LldpBitMapColumns RemoteMedCapabilityColumns() {
    return {{{3, MedCapabilityNames()}, {4, MedCapabilityNames()}}, -1};
}
