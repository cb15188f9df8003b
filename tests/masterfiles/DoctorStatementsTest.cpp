// The statements that write a doctor, built from the boxes' texts.
#include "DoctorTestSupport.h"
#include "masterfiles/DoctorStatements.h"

namespace ar::test {
namespace {

DoctorEntry sampleEntry() {
    DoctorEntry e;
    e.doctorId = " d058 ";
    e.commonCode = "c1";
    e.lastName = " dela cruz ";
    e.firstName = "juan";
    e.female = true;
    e.address = "12 mabini";
    e.telephone = "o'neil 123";
    e.pmcc = " pm-1 ";
    e.license = " lic-9 ";
    e.taxNum = "t1";
    e.title = "md";
    e.houseCase = true;
    e.bankAccount = " 0123 ";
    e.spCode[0] = " IM";
    e.spCode[1] = "PED ";
    e.clinic = " R1 ";
    e.categoryId = " 3 ";
    e.clinicInfo = " info ";
    e.birthday = "  /  /    ";
    e.email = " a@b ";
    e.philHealth = "p";
    e.pma = "m";
    e.tin = "t";
    e.cellNum = " 0917 ";
    e.schedule[0] = "sun";
    e.schedule[1] = " mon ";
    e.withTax = "12";
    e.cardCode = " card ";
    e.doctorInfo = " x ";
    e.grossRental = "15.50";
    e.lightBill = "";
    e.telBill = "abc";
    e.waterBill = "1,000";
    e.cable = "12.5";
    e.roomId = " M-1 ";
    e.taxPercent = "5";
    e.rate = "11.25";
    e.rentalVat = "12";
    return e;
}

TEST(DoctorStatements, InsertAndUpdateCrossLicenceAndAccreditationAndTrimTheCardCodeOnlyOnUpdate) {
    const DoctorEntry e = sampleEntry();
    EXPECT_EQ(InsertDoctorStatement(e),
              "build_file..sp_Bui_Insert_Doctor 'D058', 'C1', 'DELA CRUZ', 'JUAN', '', 'F', '12 MABINI', 'O''NEIL 123', "
              "'PM-1', 'T1', 'I', 'MD', '', 'N', 'Y', ' lic-9 ', '0123', 'IM', 'PED', '', 'R1', '3', 'info', '  /  /    ', "
              "'a@b', 'p', 'm', 't', '0917', ' mon ', '', '', '', '', '', 'sun', '12', ' card ', 'x', '15.5', '0', '0', "
              "'1000', '12.5', 'M-1', '5', '11.25', '12'");
    EXPECT_EQ(UpdateDoctorStatement(e),
              "build_file..sp_Bui_Update_Doctor_Details 'D058','C1','DELA CRUZ','JUAN','','F','12 MABINI','O''NEIL 123',"
              "'LIC-9','T1','I','MD','','N','Y',' pm-1 ','0123','IM','PED','','R1','3','info','  /  /    ',"
              "'a@b','p','m','t','0917',' mon ','','','','','','sun','12','card','x','15.5','0','0',"
              "'1000','12.5','M-1','5','11.25','12'");
}

TEST(DoctorStatements, FlagsAndVisitingAndTheBirthday) {
    DoctorEntry e = sampleEntry();
    e.visiting = true;
    e.opdCheckup = true;
    e.houseCase = false;
    e.active = true;
    e.female = false;
    e.birthday = "3/7/1965";
    const QStringList v = DoctorValues(e, false);
    ASSERT_EQ(v.size(), 48);
    EXPECT_EQ(v[5], "M");
    EXPECT_EQ(v[10], "A");
    EXPECT_EQ(v[12] + v[13] + v[14], "YYN");
    EXPECT_EQ(v[23], "03/07/1965");
    e.birthday = "13/45/1965";  // no date: as typed
    EXPECT_EQ(DoctorValues(e, true)[23], "13/45/1965");
}

TEST(DoctorStatements, FiguresReadAsNumbers) {
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {// A text that is no figure is refused by its box before a save; it is never its leading digits.
                 {"", "0"}, {"abc", "0"}, {"12abc", "0"}, {"12.5kw", "0"}, {"15.50", "15.5"}, {" 1 2.5 ", "0"},
                 {"0.12", "0.12"}, {"-3", "-3"},
                 // A grouped figure is every digit of it, never the number before its first comma.
                 {"1,000", "1000"}, {"1,234.56", "1234.56"}};
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.typed), c.sent) << c.typed;
}

TEST(DoctorStatements, FlagsAndRentalStatementsEscapeWhatWasTyped) {
    EXPECT_EQ(DoctorFlagsStatement("D'1", true, false),
              "Update Build_file..tbCoDoctor Set isResident = '1', isCourtesy = '0' Where DoctorID = 'D''1'");
    RentalEntry r{"D001", "15.50", "", "abc", "12.5", "0", "M'1", "5", "11.25", "12"};
    EXPECT_EQ(RentalStatement(r),
              "Billing..VELK_Update_Doctor 'D001', '15.5', '0', '0', '12.5', '0', 'M''1', '5', '11.25', '12'");
}

}  // namespace
}  // namespace ar::test
