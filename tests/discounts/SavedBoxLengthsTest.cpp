// The boxes of the discount and package windows hold no more than the columns they are saved to.
#include "DiscountTestSupport.h"
#include "discounts/frmPackageEntry.h"
#include "support/BoxLengthCheck.h"

using namespace ar;
using namespace ar::test;

namespace {

class DiscountSavedBoxes : public DiscountTest {
protected:
    void TearDown() override {
        frmPackageEntry::Unload();
        DiscountTest::TearDown();
    }
};

TEST_F(DiscountSavedBoxes, EachSavedBoxHoldsItsColumn) {
    const auto open = [](const QString& window) -> QWidget* {
        if (window == "frmDiscountComputation") return &frmDiscountComputation::instance();
        if (window == "frmPackageEntry") return &frmPackageEntry::instance();
        return nullptr;
    };
    ExpectBoxesHoldTheirColumns(open, {
        {"frmDiscountComputation", "txtSeniorCitizenID", "Patient_Data..tbMaster", "SeniorCitizenID"},
        {"frmPackageEntry", "txtPackageCode", "Billing..tbPackage_Transaction", "PackageID"},
        {"frmPackageEntry", "txtPackageName", "Billing..tbPackage_Transaction", "Description"},
    });
}

}  // namespace
