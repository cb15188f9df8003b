// The account windows' text boxes hold no more than the columns they are saved to.
#include "AccountCommands2TestSupport.h"
#include "support/BoxLengthCheck.h"

#include "accounts/frmARInfo.h"
#include "accounts/frmARRegistration.h"
#include "accounts/frmCIFile.h"
#include "accounts/frmManualPosting.h"
#include "accounts/frmPatientMasterFileInfo.h"
#include "accounts/frmPatientProfile.h"
#include "accounts/frmPatientsLedger.h"
#include "accounts/frmZoningEntry.h"

using namespace ar;
using namespace ar::test;

namespace {

// Two tables drive this test: one says how to make a window, the other which box of it is saved to
// which column. The comparison itself is left to ExpectBoxesHoldTheirColumns. The tables meet by
// the window's name, so the first string of a row has to be spelt as a key of the map. Windows,
// boxes, tables and columns are named by plain strings, so the compiler notices nothing when one
// is renamed and the rows must follow by hand. A box added to one of these windows is likewise not
// covered here until it gets a row of its own.
TEST_F(AccountFilesTest, TextBoxesHoldAtMostTheirColumns) {
    // The values are functions, not windows: FreshWindow is named for a type but not called, so
    // filling the map builds nothing. The common return type QWidget* lets eight window types
    // share one map, and a type added here must therefore derive from QWidget. The key has to
    // match the first string of the rows below: the row of txtApproved_0 begins with "frmCIFile"
    // and so belongs to the frmCIFile entry. QMap keeps one value for a key, so a name entered
    // twice would leave one of its makers out. Each of the eight windows has at least one row.
    const QMap<QString, std::function<QWidget*()>> windows = {
        {"frmARInfo", FreshWindow<frmARInfo>},
        {"frmCIFile", FreshWindow<frmCIFile>},
        {"frmZoningEntry", FreshWindow<frmZoningEntry>},
        {"frmManualPosting", FreshWindow<frmManualPosting>},
        {"frmARRegistration", FreshWindow<frmARRegistration>},
        {"frmPatientProfile", FreshWindow<frmPatientProfile>},
        {"frmPatientMasterFileInfo", FreshWindow<frmPatientMasterFileInfo>},
        {"frmPatientsLedger", FreshWindow<frmPatientsLedger>},
    };
    // A row reads window, box, table, column and, in some rows, a number; where that is left out,
    // the row type's default stands. Boxes that differ only in their ending go to different
    // columns, so each needs a row: txtGuarantor_0 is tied to GuarantorName with 50,
    // txtGuarantor_2 to GuarantorTelNum with 15. One column may also be filled from several
    // windows, as HouseStreet is by txtAddress_0 in two of them and by txtStreet in a third, and
    // each box is listed separately. The two dots in a table name leave out the schema, as
    // Transact-SQL allows.
    ExpectBoxesHoldTheirColumns(
        windows,
        {
            {"frmARInfo", "txtHead", "Billing..tbVelkARInfo", "CollectionHead"},
            {"frmARInfo", "txtTitle", "Billing..tbVelkARInfo", "Title"},
            {"frmCIFile", "txtApproved_0", "Billing..tbVelkCreditInvestigation", "ApprovedBy"},
            {"frmZoningEntry", "txtBarangay_0", "Billing..tbVelkZoning", "Zone"},
            {"frmManualPosting", "txtAccount_0", "Billing..tbVelkMaster", "AccountNum"},
            {"frmManualPosting", "txtGuarantor_0", "Billing..tbVelkMaster", "GuarantorName", 50},
            {"frmManualPosting", "txtGuarantor_1", "Billing..tbVelkMaster", "GuarantorAddress", 50},
            {"frmManualPosting", "txtGuarantor_2", "Billing..tbVelkMaster", "GuarantorTelNum", 15},
            {"frmManualPosting", "txtGuarantor_3", "Billing..tbVelkMaster", "GuarantorEmployer", 50},
            {"frmManualPosting", "txtGuarantor_4", "Billing..tbVelkMaster", "EmployerAddress", 15},
            {"frmARRegistration", "txtPatientName_0", "Patient_Data..tbMaster", "LastName", 30},
            {"frmARRegistration", "txtAccount_0", "Billing..tbVelkMaster", "AccountNum"},
            {"frmARRegistration", "txtAddress_0", "Patient_Data..tbMaster", "HouseStreet"},
            {"frmARRegistration", "txtAddress_1", "Patient_Data..tbMaster", "Barangay"},
            {"frmARRegistration", "txtZipCode", "Patient_Data..tbMaster", "ZipCode"},
            {"frmARRegistration", "txtSSSNum", "Patient_Data..tbMaster", "SSSGSIS"},
            {"frmPatientProfile", "txtHospNum", "Patient_Data..tbMaster", "HospNum", 8},
            {"frmPatientProfile", "txtLinkNum", "Patient_Data..tbMaster", "SeqNum", 8},
            {"frmPatientProfile", "txtPatientName_1", "Patient_Data..tbMaster", "FirstName", 30},
            {"frmPatientProfile", "txtAddress_0", "Patient_Data..tbMaster", "HouseStreet"},
            {"frmPatientProfile", "txtAddress_1", "Patient_Data..tbMaster", "Barangay"},
            {"frmPatientProfile", "txtZipCode", "Patient_Data..tbMaster", "ZipCode"},
            {"frmPatientProfile", "txtBirthPlace", "Patient_Data..tbMaster", "BirthPlace"},
            {"frmPatientProfile", "txtNationality_0", "Patient_Data..tbMaster", "NationalityID"},
            {"frmPatientProfile", "txtReligion_0", "Patient_Data..tbMaster", "ReligionID"},
            {"frmPatientProfile", "txtSSSNum", "Patient_Data..tbMaster", "SSSGSIS"},
            {"frmPatientProfile", "txtAccount_0", "Patient_Data..tbMaster", "AccountNum"},
            {"frmPatientProfile", "txtSpouseName", "Patient_Data..tbMaster", "SpouseName"},
            {"frmPatientProfile", "txtFathersName", "Patient_Data..tbMaster", "FatherName"},
            {"frmPatientProfile", "txtMothersName", "Patient_Data..tbMaster", "MotherName"},
            {"frmPatientMasterFileInfo", "txtStreet", "Patient_Data..tbMaster", "HouseStreet", 50},
            {"frmPatientMasterFileInfo", "txtBarangay", "Patient_Data..tbMaster", "Barangay", 50},
            {"frmPatientMasterFileInfo", "txtTelNo", "Patient_Data..tbMaster", "TelNum", 15},
            {"frmPatientMasterFileInfo", "txtSSS", "Patient_Data..tbMaster", "SSSGSIS", 15},
            {"frmPatientMasterFileInfo", "txtOccupation", "Patient_Data..tbMaster2", "Occupation", 30},
            {"frmPatientMasterFileInfo", "txtBarangayCaptain", "Patient_Data..tbMaster2", "BarangayCaptain"},
            {"frmPatientMasterFileInfo", "txtEmployeeNo", "Patient_Data..tbMaster2", "EmployeeNo"},
            {"frmPatientMasterFileInfo", "txtSpouse", "Patient_Data..tbMaster", "SpouseName"},
            {"frmPatientMasterFileInfo", "txtSpouseAddress", "Patient_Data..tbMaster2", "SpouseAddress"},
            {"frmPatientMasterFileInfo", "txtSpouseTelNo", "Patient_Data..tbMaster2", "SpouseTelNum"},
            {"frmPatientMasterFileInfo", "txtFather", "Patient_Data..tbMaster", "FatherName"},
            {"frmPatientMasterFileInfo", "txtFatherAddress", "Patient_Data..tbMaster2", "FatherAddress"},
            {"frmPatientMasterFileInfo", "txtFatherTelNo", "Patient_Data..tbMaster2", "FatherTelNum"},
            {"frmPatientMasterFileInfo", "txtMother", "Patient_Data..tbMaster", "MotherName"},
            {"frmPatientMasterFileInfo", "txtMotherAddress", "Patient_Data..tbMaster2", "MotherAddress"},
            {"frmPatientMasterFileInfo", "txtMotherTelNo", "Patient_Data..tbMaster2", "MotherTelNum"},
            {"frmPatientMasterFileInfo", "txtEmployer", "Patient_Data..tbMaster2", "Employer"},
            {"frmPatientMasterFileInfo", "txtEmployerAddress", "Patient_Data..tbMaster2", "EmployerAddress"},
            {"frmPatientMasterFileInfo", "txtEmployerTelNo", "Patient_Data..tbMaster2", "EmployerTelNum", 15},
            {"frmPatientMasterFileInfo", "txtContact", "Patient_Data..tbMaster2", "ContactName"},
            {"frmPatientMasterFileInfo", "txtContactAddress", "Patient_Data..tbMaster2", "ContactAddress"},
            {"frmPatientMasterFileInfo", "txtContactTelNo", "Patient_Data..tbMaster2", "ContactTelNum", 15},
            {"frmPatientMasterFileInfo", "txtContactRelation", "Patient_Data..tbMaster2", "ContactRelation"},
            // One box for the remarks of admissions and of visits: both columns hold as much.
            {"frmPatientsLedger", "txtRemarks", "Patient_Data..tbPatient2", "Remarks"},
            {"frmPatientsLedger", "txtRemarks", "Patient_Data..tbOutPatient", "Remarks"},
        });
}

}  // namespace
