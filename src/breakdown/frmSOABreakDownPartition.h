#pragma once
// The partition window: the primary account's share of each line, the secondary account
// paying the rest of the admission's balances, the partition row and the fee moves.
#include "breakdown/PartitionWindow.h"

namespace ar {

class frmSOABreakDownPartition : public PartitionWindow {
    Q_OBJECT

public:
    static frmSOABreakDownPartition& instance();
    static frmSOABreakDownPartition* existing();

private:
    frmSOABreakDownPartition();
};

}  // namespace ar
