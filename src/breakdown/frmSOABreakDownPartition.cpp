/*
 * Binds the shared PartitionWindow code to its one-HMO form by passing false, and reaches the
 * window through the one-window helpers of the account kit.
 */
#include "breakdown/frmSOABreakDownPartition.h"

#include "accounts/AccountWindowKit.h"

namespace ar {

frmSOABreakDownPartition::frmSOABreakDownPartition() : PartitionWindow(QStringLiteral("frmSOABreakDownPartition"), false) {}

frmSOABreakDownPartition& frmSOABreakDownPartition::instance() {
    return OneWindow<frmSOABreakDownPartition>([] { return new frmSOABreakDownPartition; });
}

frmSOABreakDownPartition* frmSOABreakDownPartition::existing() { return WindowSlot<frmSOABreakDownPartition>().data(); }

}  // namespace ar
