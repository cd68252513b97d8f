// The LLDP binding variants: before a row reaches the list view the bit-map columns become the
// names of their set bits, and the configuration variants turn the TLV column's names back into
// its octet when a row is written.
#pragma once

#include <vector>

#include "lldp_bit_maps.h"
#include "nm_snmp_request2_edits.h"

class LldpBitMapBinding : public NmSNMPRequest2Edits {
  public:
    struct Column {
        int Position;
        LldpBitMap Names;
    };

    // decoded: the columns shown as names; encoded: the column written from its names (its
    // control is the window's TLV edit), -1 for a variant that writes nothing.
    LldpBitMapBinding(QWidget* form, std::vector<Column> decoded, int encoded = -1);

    int EncodedColumn() const { return encoded_; }
    LldpBitMap EncodedNames() const;

  protected:
    // Without a list view nothing happens: these variants only serve list windows.
    void DoRow() override;
    // The selected line and the editing area into the values, the TLV column as the edit's names
    // encoded to its bits.
    void DoCollect() override;

  private:
    std::vector<Column> decoded_;
    int encoded_;
};

// Port configuration: basic TLVs on column 2.
// What one list window's binding shows as names and writes: its variant as data.
struct LldpBitMapColumns {
    std::vector<LldpBitMapBinding::Column> Decoded;
    int Encoded = -1;  // the column written from the TLV edit, -1 for none
};

// Port configuration: basic TLVs on column 2.
LldpBitMapColumns PortConfigColumns();
// 802.3 port configuration: 802.3 TLVs on column 1.
LldpBitMapColumns Dot3PortConfigColumns();
// MED port configuration: MED TLVs shown on columns 2 and 1, written on column 2.
LldpBitMapColumns MedPortConfigColumns();
// Local link aggregation: aggregation status on column 1.
LldpBitMapColumns LocalLinkAggregationColumns();
// Remote link aggregation: aggregation status on column 3.
LldpBitMapColumns RemoteLinkAggregationColumns();
// Remote MED capabilities: MED capabilities on columns 3 and 4.
LldpBitMapColumns RemoteMedCapabilityColumns();

// Remote systems: system capabilities on columns 10 and 11; the chassis ID (column 4) and the
// port ID (column 6) as text by their subtypes (columns 3 and 5); no control character of the
// free texts (columns 7 to 9) reaches the list.
class NewRequest2Edits3 : public LldpBitMapBinding {
  public:
    explicit NewRequest2Edits3(QWidget* form);

  protected:
    void DoRow() override;
};
