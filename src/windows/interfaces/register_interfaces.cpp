// Interface and MIB-II windows: the window classes this group opens, one Register call per class.
#include "dedicated_windows.h"
#include "tdot3_control_form.h"
#include "tif_table.h"
#include "tmibii_info.h"
#include "tsnmp_counters.h"

void RegisterInterfacesWindows(DedicatedWindowRegistry& registry) {
    registry.Register<TIF_Table>("TIF_Table");
    registry.Register<TMIBII_Info>("TMIBII_Info");
    registry.Register<TSNMP_Counters>("TSNMP_Counters");
    registry.Register<Tdot3ControlForm>("Tdot3ControlForm");
}
