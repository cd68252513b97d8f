// The descriptor tables several spanning-tree windows use: the state and the version.
#include "stp_descriptors.h"

#include "option_lists.h"

// clang-format off

const SNMPVarDescriptor dtStpState[] = {
    {"1.3.6.1.4.1.32473.10.120.100.2.2.1.1", "State", 0x02, 0x06, &olStpState},
    {}};

const SNMPVarDescriptor dtStpVersion[] = {
    {"1.3.6.1.4.1.32473.10.120.100.2.2.1.2", "STP Version", 0x02, 0x06, &olStpVersion},
    {}};

// clang-format on
