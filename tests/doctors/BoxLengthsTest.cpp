// The doctors' windows' text boxes hold no more than the columns they are saved to.
#include "reports/ReportsTestSupport.h"
#include "support/BoxLengthCheck.h"

#include "doctors/feereports/frmMedicalFeeCollection.h"
#include "doctors/referral/frmMedicalStaffBenefits.h"

namespace ar::test {
namespace {

TEST_F(ReportsTest, TextBoxesHoldAtMostTheirColumns) {
    ExpectBoxesHoldTheirColumns(
        {
            {"frmMedicalFeeCollection", FreshWindow<frmMedicalFeeCollection>},
            {"frmMedicalStaffBenefits", FreshWindow<frmMedicalStaffBenefits>},
        },
        {
            // A saved collection run keeps its cashier and category.
            {"frmMedicalFeeCollection", "txtUser_0", "Billing..tbVelkMedicalFeeCollection", "UserId"},
            {"frmMedicalFeeCollection", "txtDocCategoryID", "Billing..tbVelkMedicalFeeCollection", "DocCategory"},
            // A new commission run keeps its revenue and item codes.
            {"frmMedicalStaffBenefits", "txtRevenueID", "Billing..tbVelkCommission", "RevenueID"},
            {"frmMedicalStaffBenefits", "txtItemID", "Billing..tbVelkCommission", "ItemID"},
        });
}

}  // namespace
}  // namespace ar::test
