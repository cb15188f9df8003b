// The boxes of the aging windows hold no more than the columns they are saved to.
#include "AgingTestSupport.h"
#include "support/BoxLengthCheck.h"

using namespace ar;
using namespace ar::test;

namespace {

class AgingSavedBoxes : public AgingTest {};

TEST_F(AgingSavedBoxes, EachSavedBoxHoldsItsColumn) {
    const auto open = [](const QString& window) -> QWidget* {
        if (window == "frmAging") return &frmAging::instance();
        if (window == "frmQO") return &frmQO::instance();
        return nullptr;
    };
    ExpectBoxesHoldTheirColumns(open, {
        {"frmAging", "txtRemarks", "Billing..tbVelkSummaryOfAccounts_Remarks", "Remarks"},
        {"frmQO", "txtAccount_0", "Billing..tbVelkPostedSummaryLog", "AccountNum"},
    });
}

}  // namespace
