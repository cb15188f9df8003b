// The master-file windows' text boxes hold no more than the columns they are saved to.
#include "DoctorTestSupport.h"
#include "support/BoxLengthCheck.h"

#include "masterfiles/frmIndividualAssess.h"
#include "masterfiles/frmPayment.h"

namespace ar::test {
namespace {

// Gives the shared length check two tables: one names each window with the function that makes it,
// the other pairs a text box with the table and column that must have room for its text. The check
// joins the two by window name, so a box row needs its window in the first table under the same
// spelling. No doctor, assessment or payment is entered here, and a new box is covered by adding a
// row.
TEST_F(DoctorTest, TextBoxesHoldAtMostTheirColumns) {
    // Shared by the frmDoctorBF rows and by the doctor box of frmIndividualAssess, so one edit
    // here moves them all to another table.
    const char* const doctors = "Build_File..tbCoDoctor";
    // A box that feeds two tables needs a row for each: txtORNumber of frmPayment is listed
    // against both tbCashAssessPayment and tbCashassessment, since fitting one column says nothing
    // about the other. Some rows end in a number and the others leave it out. Boxes are named as
    // text, so the compiler will not notice a renamed box.
    ExpectBoxesHoldTheirColumns(
        {
            {"frmDoctorBF", FreshWindow<frmDoctorBF>},
            {"frmIndividualAssess", FreshWindow<frmIndividualAssess>},
            {"frmPayment", FreshWindow<frmPayment>},
        },
        {
            {"frmDoctorBF", "txtDoctorID", doctors, "DoctorID"},
            {"frmDoctorBF", "txtCommonCode", doctors, "commoncode"},
            {"frmDoctorBF", "txtLastName", doctors, "LastName", 30},
            {"frmDoctorBF", "txtFirstName", doctors, "FirstName", 30},
            {"frmDoctorBF", "txtMiddleName", doctors, "MiddleName", 30},
            {"frmDoctorBF", "txtAddress", doctors, "doctoraddress", 35},
            {"frmDoctorBF", "txtTelephone", doctors, "TelNo"},
            {"frmDoctorBF", "txtLicense", doctors, "License"},
            {"frmDoctorBF", "txtPMCC", doctors, "PMCC"},
            {"frmDoctorBF", "txtTaxNum", doctors, "TaxNumber"},
            {"frmDoctorBF", "txtTitle", doctors, "Title"},
            {"frmDoctorBF", "txtBankAccount", doctors, "BankAccount"},
            {"frmDoctorBF", "txtSpCode_0", doctors, "SpecializationID"},
            {"frmDoctorBF", "txtSpCode_1", doctors, "SpecializationID2"},
            {"frmDoctorBF", "txtSpCode1_2", doctors, "SpecializationID3"},
            {"frmDoctorBF", "txtDocClinic", doctors, "DrClinic"},
            {"frmDoctorBF", "txtCategoryID", doctors, "CategoryID"},
            {"frmDoctorBF", "txtDoctorsInfo", doctors, "ClinicInfo"},
            {"frmDoctorBF", "txtEmailAdd", doctors, "EmailAdd"},
            {"frmDoctorBF", "txtPhilHealth", doctors, "PhilHealthNum"},
            {"frmDoctorBF", "txtPMA", doctors, "PMANum"},
            {"frmDoctorBF", "txtTin", doctors, "TinNum"},
            {"frmDoctorBF", "txtCPNum", doctors, "CellNum"},
            {"frmDoctorBF", "txtCardCode", doctors, "CardCode"},
            {"frmDoctorBF", "txtDoctorInfo", doctors, "DoctorInfo"},
            // Sunday is the seventh day of the file.
            {"frmDoctorBF", "txtSchedule_0", doctors, "schedday7"},
            {"frmDoctorBF", "txtSchedule_1", doctors, "schedday1"},
            {"frmDoctorBF", "txtSchedule_2", doctors, "schedday2"},
            {"frmDoctorBF", "txtSchedule_3", doctors, "schedday3"},
            {"frmDoctorBF", "txtSchedule_4", doctors, "schedday4"},
            {"frmDoctorBF", "txtSchedule_5", doctors, "schedday5"},
            {"frmDoctorBF", "txtSchedule_6", doctors, "schedday6"},
            {"frmDoctorBF", "txtRoomID", doctors, "RoomId"},
            {"frmIndividualAssess", "txtDoctorID", doctors, "DoctorID"},
            {"frmIndividualAssess", "txtRevenueID", "Billing..tbCashassessment", "RevenueID"},
            {"frmPayment", "txtORNumber", "Billing..tbCashAssessPayment", "ORNumber"},
            {"frmPayment", "txtORNumber", "Billing..tbCashassessment", "ORNumber"},
        });
}

}  // namespace
}  // namespace ar::test
