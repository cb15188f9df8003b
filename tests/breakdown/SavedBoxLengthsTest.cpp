// The boxes of the breakdown windows hold no more than the columns they are saved to.
#include "BreakdownTestSupport.h"
#include "support/BoxLengthCheck.h"

using namespace ar;
using namespace ar::test;

namespace {

class BreakdownSavedBoxes : public BreakdownTest {};

TEST_F(BreakdownSavedBoxes, EachSavedBoxHoldsItsColumn) {
    const auto open = [](const QString& window) -> QWidget* {
        if (window == "frmSOABreakDownPartition") return &frmSOABreakDownPartition::instance();
        if (window == "frmSOABreakDownPartitionVer2") return &frmSOABreakDownPartitionVer2::instance();
        if (window == "frmSOABreakdownPerItem") return &frmSOABreakdownPerItem::instance();
        return nullptr;
    };
    // The second account is saved with the lines and as the account the fees move to.
    ExpectBoxesHoldTheirColumns(open, {
        {"frmSOABreakDownPartition", "txtAccount", "Billing..tbBillHMOCharges", "SecondaryAccount"},
        {"frmSOABreakDownPartitionVer2", "txtAccount", "Billing..tbVelkProfFeeTransfer", "ToAccount"},
        {"frmSOABreakdownPerItem", "txtAccount", "Billing..tbBillHMOCharges", "SecondaryAccount"},
    });
}

}  // namespace
