// LLDP windows: the window classes this group opens, one Register call per class.
#include "dedicated_windows.h"
#include "lldp_configration_form.h"
#include "lldp_list_members.h"
#include "lldp_loc_sys_data_form.h"

// Each call passes a window class and, as its name, the class's own name spelled out exactly. A
// window added to this group needs its header included above and one more call here, with the
// string matching the class.
void RegisterLldpWindows(DedicatedWindowRegistry& registry) {
    registry.Register<TLLDPConfigrationForm>("TLLDPConfigrationForm");
    registry.Register<TLLDPPortConfigForm>("TLLDPPortConfigForm");
    registry.Register<TLLDPLocSysDataForm>("TLLDPLocSysDataForm");
    registry.Register<TLLDPRemoteForm>("TLLDPRemoteForm");
    registry.Register<TLLDPConfigProtocolVLANForm>("TLLDPConfigProtocolVLANForm");
    registry.Register<TLLDPConfigProtocolForm>("TLLDPConfigProtocolForm");
    registry.Register<TLLDPDot3PortConfigForm>("TLLDPDot3PortConfigForm");
    registry.Register<TLLDPDot3LinkAggForm>("TLLDPDot3LinkAggForm");
    registry.Register<TLLDPDot3RemoteLinkAggForm>("TLLDPDot3RemoteLinkAggForm");
    registry.Register<TLLDPRemotePortConfigForm>("TLLDPRemotePortConfigForm");
    registry.Register<TLLDPRemoteDataCapabilitiesForm>("TLLDPRemoteDataCapabilitiesForm");
}
