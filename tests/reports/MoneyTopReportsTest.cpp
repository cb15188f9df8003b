// The reports that total money, over an account's two admissions and a doctor's two rentals
// that each fit money but together pass its top (922,337,203,685,477.58) by a centavo: each
// report is refused by its name, the column and the first line over the top, never by the
// server's overflow alone nor by a total further down.
#include "ReportsTestSupport.h"

namespace ar::test {
namespace {

class MoneyTopReports : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // TOP CORP.'s admissions 26009 and 26010 (discharged 12/05) are charged
        // 461,168,601,842,738.79 and 461,168,601,842,738.80, unpaid: together
        // 922,337,203,685,477.59. Dr. Ramos's clinic is assessed the same two figures in December.
        db.Run(R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, BusinessClassID, Status) VALUES ('CO0909', 'TOP CORP.', 'PASIG', 'CORP', 'A');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100009', 'LIM', 'ANA', 'REYES');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('26009', '100009', '12/04/2026 08:00', '12/05/2026 10:00', 'CO0909');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('26010', '100009', '12/04/2026 09:00', '12/05/2026 11:00', 'CO0909');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26009', '100009', 'I', 'CO0909', '12/05/2026 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26010', '100009', 'I', 'CO0909', '12/05/2026 11:00');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26009', '100009', 'B5', 461168601842738.79, '12/05/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26010', '100009', 'B5', 461168601842738.80, '12/05/2026', 'D');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, RoomId, GrossRental) VALUES ('0309', 'RAMOS', 'LUIS', 'GO', 'R109', 15000);
INSERT INTO Billing..tbCashassessment (Occupant, Refnum, RevenueID, TransDate, Amount, ORNumber, RecordStatus) VALUES ('0309', 'AS009', '28', '12/05/2026', 461168601842738.79, NULL, NULL);
INSERT INTO Billing..tbCashassessment (Occupant, Refnum, RevenueID, TransDate, Amount, ORNumber, RecordStatus) VALUES ('0309', 'AS010', '28', '12/06/2026', 461168601842738.80, NULL, NULL);
)");
        db.ClearLog();
    }
};

TEST_F(MoneyTopReports, EachIsRefusedByItsColumnAndTheFirstLineOverTheTop) {
    const QVariant other = QVariant::fromValue<qint16>(1);
    const QString beyond = " comes to 922,337,203,685,477.59, more than the largest amount money holds (922,337,203,685,477.58).";
    const struct {
        const char* file;
        QVariantList values;
        QString refusal;
    } cases[] = {
        // Each admission's line fits: its company's total, before the grand total.
        {"AccountsReceivable", {"12/01/2026", "12/12/2026", "12 Main St.", "", "", other},
         "The report \"SUMMARY REPORT - ACCOUNTS RECEIVABLE\" cannot be made: its \"Hospital Bill\" total on the line "
         "\"Total TOP CORP.\"" + beyond},
        // Seven days old at the 12th: the company's line of the summary, in its first column.
        {"AgingSummaryVer2", {"12/12/2026", "12/12/2026", "", "12 Main St."},
         "The report \"AGING SUMMARIZED\" cannot be made: its \"0-30\" figure on the line \"TOP CORP.\"" + beyond},
        {"IncomeAll_Inpatient_Summary", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."},
         "The report \"INCOME OF ALL COMPANIES - IN-PATIENT SUMMARY\" cannot be made: its \"Amount\" figure on the line "
         "\"CO0909 TOP CORP.\"" + beyond},
        // The two assessments fall in one month: the doctor's December line.
        {"RentalMonthlyReport", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."},
         "The report \"DOCTORS' CLINIC RENTALS - MONTHLY\" cannot be made: its \"Rental\" figure on the line "
         "\"RAMOS, LUIS GO R109\"" + beyond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        OpenReportFile(gReportFolder + "/" + c.file + ".rpt", c.values);
        try {
            gReport->Content();
            ADD_FAILURE() << "made past money's top";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.Description().toStdString(), c.refusal.toStdString());
        }
    }
}

}  // namespace
}  // namespace ar::test
