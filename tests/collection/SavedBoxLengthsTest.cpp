// The boxes of the credit and collection files hold no more than the columns they are saved to.
#include "CollectionTestSupport.h"
#include "support/BoxLengthCheck.h"

using namespace ar;
using namespace ar::test;

namespace {

class CollectionSavedBoxes : public CollectionTest {};

TEST_F(CollectionSavedBoxes, EachSavedBoxHoldsItsColumn) {
    const auto open = [](const QString& window) -> QWidget* {
        if (window == "frmCoMakerEntry") return &frmCoMakerEntry::instance();
        if (window == "frmCollectors") return &frmCollectors::instance();
        if (window == "frmSectionHeads") return &frmSectionHeads::instance();
        if (window == "frmPromisory") return &frmPromisory::instance();
        return nullptr;
    };
    const char* const coMaker = "Billing..tbVelkCoMaker";
    const char* const note = "Billing..tbVelkPromisory";
    ExpectBoxesHoldTheirColumns(open, {
        {"frmCoMakerEntry", "txtFileValue_3", coMaker, "LastName"},
        {"frmCoMakerEntry", "txtFileValue_4", coMaker, "FirstName"},
        {"frmCoMakerEntry", "txtFileValue_5", coMaker, "MiddleName"},
        {"frmCoMakerEntry", "txtFileValue_6", coMaker, "Street"},
        {"frmCoMakerEntry", "txtFileValue_7", coMaker, "ZipCode"},
        {"frmCoMakerEntry", "txtFileValue_8", coMaker, "TelNo"},
        {"frmCoMakerEntry", "txtFileValue_9", coMaker, "Relationship"},
        {"frmCoMakerEntry", "txtFileValue_10", coMaker, "EmployerName"},
        {"frmCoMakerEntry", "txtFileValue_11", coMaker, "EmployerAddress"},
        {"frmCoMakerEntry", "txtFileValue_12", coMaker, "EmployerTelNo"},
        // The collectors' procedure takes a short name of 100; the file keeps 50 of it.
        {"frmCollectors", "txtCode", "Billing..tbCashCollector", "CollectorID"},
        {"frmCollectors", "txtName", "Billing..tbCashCollector", "Name"},
        {"frmCollectors", "txtTitle", "Billing..tbCashCollector", "ShortName"},
        {"frmSectionHeads", "txtCode", "Build_File..tbCoSectionHead", "Code"},
        {"frmSectionHeads", "txtName", "Build_File..tbCoSectionHead", "Name"},
        {"frmSectionHeads", "txtTitle", "Build_File..tbCoSectionHead", "Title"},
        {"frmPromisory", "txtPN", note, "PnNumber"},
        {"frmPromisory", "txtCollateral", note, "Collateral"},
        {"frmPromisory", "txtTermofPayment", note, "Terms"},
        {"frmPromisory", "txtApprovedBy", note, "ApprovedBy"},
        {"frmPromisory", "txtAdmitting", note, "AdmittingStaff"},
        {"frmPromisory", "txtBilling", note, "BillingStaff"},
        {"frmPromisory", "txtAR", note, "ReceivableStaff"},
        {"frmPromisory", "txtAdd1", note, "Add1"},
        {"frmPromisory", "txtAdd6", note, "Add6"},
        {"frmPromisory", "txtAddVal1", note, "AdditionalValue1"},
        {"frmPromisory", "txtAddval3", note, "AdditionalValue3"},
        {"frmPromisory", "txtDescription_0", note, "Description1"},
        {"frmPromisory", "txtDescription_6", note, "Description7"},
    });
}

}  // namespace
