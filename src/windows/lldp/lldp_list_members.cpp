// The LLDP list windows' tables, bindings, buttons and editing rows.
#include "lldp_list_members.h"

#include "lldp_bindings.h"
#include "lldp_tlv_dialog.h"
#include "option_lists.h"

namespace {

// clang-format off

const SNMPVarDescriptor dtLldpPortConfig[] = {
    {"1.0.8802.1.1.2.1.1.6.1.1", "Port Number", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.1.6.1.2", "Administration State", 0x02, 0x06, &olLldpAdminStatus},
    {"1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", 0x04, 0x06},
    {},
};

// Like the other tables below except the first, this one starts with index columns that have " "
// in place of an OID and flags 0x01. In each table the number of these leading columns equals the
// IndexCount its setup gives: one here, in medPortConfig and in the local link aggregation window,
// two in the protocol tables, and three in the remote tables.
const SNMPVarDescriptor dtLldpDot3PortConfig[] = {
    {" ", "Port Number", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", 0x04, 0x06},
    {},
};

const SNMPVarDescriptor dtLldpMedPortConfig[] = {
    {" ", "Port Number", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.1", "Capability Supported", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.2", "TLVs TX Enabled", 0x04, 0x06},
    {},
};

// The two leading columns give protocolConfig's IndexCount of 2, and the olTrueFalse list at
// position 2 supplies the words of that setup's Choice row.
const SNMPVarDescriptor dtLldpDot1ConfigProtocol[] = {
    {" ", "Port Number", 0x02, 0x01},
    {" ", "Protocol Index", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "Protocol TX", 0x02, 0x06, &olTrueFalse},
    {},
};

const SNMPVarDescriptor dtLldpDot1ConfigProtocolVlan[] = {
    {" ", "Port Number", 0x02, 0x01},
    {" ", "VLAN ID", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", 0x02, 0x06, &olTrueFalse},
    {},
};

const SNMPVarDescriptor dtLldpDot3LocalLinkAggregation[] = {
    {" ", "Local Port Number", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation State", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", 0x02, 0x02},
    {},
};

// Time Mark, Local Port Number and Index lead all three remote tables, which is why each of their
// windows passes 3 to dataTable.
const SNMPVarDescriptor dtLldpDot3RemoteLinkAggregation[] = {
    {" ", "Time Mark", 0x43, 0x01},
    {" ", "Local Port Number", 0x02, 0x01},
    {" ", "Index", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Link Aggregation State", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Link Aggregation Port ID", 0x02, 0x02},
    {},
};

const SNMPVarDescriptor dtLldpMedRemoteCapabilities[] = {
    {" ", "Time Mark", 0x43, 0x01},
    {" ", "Local Port Number", 0x02, 0x01},
    {" ", "Index", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.1", "Capability Supported", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.2", "Capability Current", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.3", "Device Class", 0x02, 0x02, &olLldpMedDeviceClass},
    {},
};

const SNMPVarDescriptor dtLldpRemoteSystems[] = {
    {" ", "Time Mark", 0x43, 0x01},
    {" ", "Local Port Number", 0x02, 0x01},
    {" ", "Index", 0x02, 0x01},
    {"1.0.8802.1.1.2.1.4.1.1.4", "Chassis ID Subtype", 0x02, 0x02, &olLldpChassisIdSubtype},
    {"1.0.8802.1.1.2.1.4.1.1.5", "Chassis ID", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.4.1.1.6", "Port ID Subtype", 0x02, 0x02, &olLldpPortIdSubtype},
    {"1.0.8802.1.1.2.1.4.1.1.7", "Port ID", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.4.1.1.8", "Port Description", 0x4c, 0x02},
    {"1.0.8802.1.1.2.1.4.1.1.9", "System Name", 0x4c, 0x02},
    {"1.0.8802.1.1.2.1.4.1.1.10", "System Description", 0x4c, 0x02},
    {"1.0.8802.1.1.2.1.4.1.1.11", "System Capabilities Supported", 0x04, 0x02},
    {"1.0.8802.1.1.2.1.4.1.1.12", "System Capabilities Enabled", 0x04, 0x02},
    {},
};

// clang-format on

template <class Binding>
auto bindingOf() {
    // The returned factory builds a new Binding for whichever form calls it. The setup stores the
    // factory rather than a binding, so each window gets its own.
    return [](QWidget* form) -> std::unique_ptr<NmSNMPRequest2Edits> {
        return std::make_unique<Binding>(form);
    };
}

// The bit-map binding of a list window, from its columns.
auto bindingOf(LldpBitMapColumns columns) {
    // The columns are moved into the capture, so the factory owns them and hands the same Decoded
    // and Encoded sets to every LldpBitMapBinding it builds.
    return [columns = std::move(columns)](QWidget* form) -> std::unique_ptr<NmSNMPRequest2Edits> {
        return std::make_unique<LldpBitMapBinding>(form, columns.Decoded, columns.Encoded);
    };
}

// The dialog factory works the same way. Only the three port-configuration setups set
// MakeTlvDialog, and those are the only setups with a Tlv row.
template <class Dialog>
auto dialogOf() {
    return [](QWidget* owner) -> std::unique_ptr<TLLDPTlvDialog> {
        return std::make_unique<Dialog>(owner);
    };
}

using K = LldpRowKind;

// Row positions index dtLldpPortConfig. Position 0 is the port number, 1 is the administration
// state whose olLldpAdminStatus words fill the Choice row, and 2 is the TLV column edited through
// the dialog.
LldpListSetup portConfig() {
    LldpListSetup s;
    s.Table = dtLldpPortConfig;
    s.Kind = vlTableRows;
    s.IndexCount = 1;
    s.MakeBinding = bindingOf(PortConfigColumns());
    s.SetCaption = "Set";
    s.Rows = {{"Port Number", 0, K::Static},
              {"Admin State", 1, K::Choice},
              {"TLVs TX Enable", 2, K::Tlv}};
    s.MakeTlvDialog = dialogOf<TLLDPPortConfigurationForm>();
    s.DesignWidth = 780;
    s.DesignHeight = 460;
    return s;
}

LldpListSetup dot3PortConfig() {
    LldpListSetup s;
    s.Table = dtLldpDot3PortConfig;
    s.Kind = vlTableRows;
    s.IndexCount = 1;
    s.MakeBinding = bindingOf(Dot3PortConfigColumns());
    // The set button of this window reads "Edit"; its two rows cover both columns of the table.
    s.SetCaption = "Edit";
    s.Rows = {{"Port Number", 0, K::Static}, {"TLVs TX Enable", 1, K::Tlv}};
    s.MakeTlvDialog = dialogOf<TLLDPDot3PortConfigurationForm>();
    s.DesignWidth = 640;
    s.DesignHeight = 440;
    return s;
}

LldpListSetup medPortConfig() {
    LldpListSetup s;
    s.Table = dtLldpMedPortConfig;
    s.Kind = vlTableRows;
    s.IndexCount = 1;
    s.MakeBinding = bindingOf(MedPortConfigColumns());
    s.SetCaption = "Set";
    // The supported capability column has flags 0x02 rather than the 0x06 of the TLV column, and
    // it is shown as a static row, so the TLV row is the only one edited.
    s.Rows = {{"Port Number", 0, K::Static},
              {"Capability Supported", 1, K::Static},
              {"TLVs TX Enabled", 2, K::Tlv}};
    s.MakeTlvDialog = dialogOf<TLLDPRemotePortConfigurationForm>();
    s.DesignWidth = 820;
    s.DesignHeight = 460;
    return s;
}

// Shared by the two protocol windows: second and third caption rows 1 and 2, and the table passed
// must hold its option-list column at position 2. When a set is refused, ClearOnSetError empties
// the editing area.
LldpListSetup protocolConfig(const SNMPVarDescriptor* table, const char* second,
                             const char* third) {
    LldpListSetup s;
    s.Table = table;
    s.Kind = vlTableRows;
    s.IndexCount = 2;
    s.MakeBinding = bindingOf<NmSNMPRequest2Edits>();
    s.SetCaption = "Set";
    s.Rows = {{"Port Number", 0, K::Static}, {second, 1, K::Static}, {third, 2, K::Choice}};
    s.NotComplete = "Get data not complete.";
    s.ClearOnSetError = true;
    s.DesignWidth = 520;
    s.DesignHeight = 440;
    return s;
}

// SetCaption stays null, so these windows have only "Refresh" and "Close" and no editing area.
// Kind is vlTable instead of vlTableRows; only the width differs between the read-only windows.
LldpListSetup dataTable(const SNMPVarDescriptor* table, int indexCount,
                        std::function<std::unique_ptr<NmSNMPRequest2Edits>(QWidget*)> binding,
                        int width) {
    LldpListSetup s;
    s.Table = table;
    s.Kind = vlTable;
    s.IndexCount = indexCount;
    s.MakeBinding = std::move(binding);
    s.DesignWidth = width;
    s.DesignHeight = 380;
    return s;
}

}  // namespace

// Each window passes a setup made above; TLLDPListForm takes it by value.
TLLDPPortConfigForm::TLLDPPortConfigForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context, portConfig()) {}

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context, dot3PortConfig()) {}

TLLDPRemotePortConfigForm::TLLDPRemotePortConfigForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context, medPortConfig()) {}

TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context, protocolConfig(dtLldpDot1ConfigProtocol, "Index", "Protocol TX")) {}

TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context,
                    protocolConfig(dtLldpDot1ConfigProtocolVlan, "VLAN ID", "Protocol VLAN TX")) {}

TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context, dataTable(dtLldpDot3LocalLinkAggregation, 1,
                                       bindingOf(LocalLinkAggregationColumns()), 520)) {}

TLLDPDot3RemoteLinkAggForm::TLLDPDot3RemoteLinkAggForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context, dataTable(dtLldpDot3RemoteLinkAggregation, 3,
                                       bindingOf(RemoteLinkAggregationColumns()), 640)) {}

TLLDPRemoteDataCapabilitiesForm::TLLDPRemoteDataCapabilitiesForm(
    const DedicatedWindowContext& context)
    : TLLDPListForm(context, dataTable(dtLldpMedRemoteCapabilities, 3,
                                       bindingOf(RemoteMedCapabilityColumns()), 900)) {}

// The immediately called lambda lets this window set Synchronous on the dataTable result before
// the base constructor receives it.
TLLDPRemoteForm::TLLDPRemoteForm(const DedicatedWindowContext& context)
    : TLLDPListForm(context, [] {
          // A plain NewRequest2Edits3 binding is used here instead of a bit-map binding, although
          // the table holds capability octet columns.
          LldpListSetup s = dataTable(dtLldpRemoteSystems, 3, bindingOf<NewRequest2Edits3>(), 900);
          s.Synchronous = true;
          return s;
      }()) {}
