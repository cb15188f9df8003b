/*
 * Binds the shared PartitionWindow code to its two-HMO form by passing true, under an object name
 * and one-window slot of its own, apart from the other form's.
 */
#include "breakdown/frmSOABreakDownPartitionVer2.h"

#include "accounts/AccountWindowKit.h"

namespace ar {

frmSOABreakDownPartitionVer2::frmSOABreakDownPartitionVer2()
    : PartitionWindow(QStringLiteral("frmSOABreakDownPartitionVer2"), true) {}

frmSOABreakDownPartitionVer2& frmSOABreakDownPartitionVer2::instance() {
    return OneWindow<frmSOABreakDownPartitionVer2>([] { return new frmSOABreakDownPartitionVer2; });
}

frmSOABreakDownPartitionVer2* frmSOABreakDownPartitionVer2::existing() {
    return WindowSlot<frmSOABreakDownPartitionVer2>().data();
}

}  // namespace ar
