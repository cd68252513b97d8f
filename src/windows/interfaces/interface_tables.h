// The column positions and counts of the interface windows' tables that other files use (each
// table lives in its window's file).
#pragma once

#include <array>

#include "nm_snmp_var_list.h"

// Interface table (tif_table.cpp): one index column (Index); Description is column 1, Admin
// Status column 6.
inline constexpr int kIfIndexColumn = 0;
inline constexpr int kIfDescriptionColumn = 1;
inline constexpr int kIfAdminStatusColumn = 6;

// The 28 counters of the SNMP group (tsnmp_counters.cpp), in display order.
inline constexpr int kSnmpCounterCount = 28;
