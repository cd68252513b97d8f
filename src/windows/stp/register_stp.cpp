// Spanning-tree windows: the window classes this group opens, one Register call per class.
#include "dedicated_windows.h"
#include "tmstp_port_state_form.h"
#include "tmstp_vlan_unit_form.h"
#include "tspanning_tree_algorithm_form.h"
#include "tstp_info.h"

void RegisterStpWindows(DedicatedWindowRegistry& registry) {
    registry.Register<TSpanningTreeAlgorithmForm>("TSpanningTreeAlgorithmForm");
    registry.Register<TSTP_Info>("TSTP_Info");
    registry.Register<TMSTPVLANUnitForm>("TMSTPVLANUnitForm");
    registry.Register<TMSTPPortStateForm>("TMSTPPortStateForm");
}
