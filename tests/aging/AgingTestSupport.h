#pragma once
// The report windows' test bed with the aging windows closed after each test, and open
// admissions of MEDICARD discharged 30, 31, 60, 61, 120 and 121 days before the test's
// today (12/12/2026), each with a doctor's fee line and, for the 31-day one, a payment
// posted on the 10th whose cut-off date is the 15th.
#include "reports/ReportsTestSupport.h"

#include "aging/frmAging.h"
#include "aging/frmQO.h"
#include "aging/frmSummaryOfPatientsDiagnosis.h"
#include "shell/frmMain.h"

namespace ar::test {

class AgingTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        db.Run(R"(
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('E', 'EMPLOYEES');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, BusinessClassID, Status) VALUES ('EMP001', 'EMPLOYEES ACCOUNT - FLORES, GINA', 'HOSPITAL', 'E', 'A');
)");
        const int ages[] = {30, 31, 60, 61, 120, 121};
        int n = 0;
        for (int age : ages) {
            ++n;
            const QString id = QString("A%1").arg(age, 4, 10, QChar('0'));
            const QString hosp = QString("2000%1").arg(n, 2, 10, QChar('0'));
            const QString dcr = kToday.addDays(-age).toString("MM/dd/yyyy");
            db.Run(QString("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay) "
                           "VALUES ('%1', 'AGED%2', 'PATIENT', 'X', '%2 ELM ST.', 'SAN ROQUE')").arg(hosp).arg(age));
            db.Run(QString("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('%1', '%2', 'I', 'HMO001', '%3 10:00')")
                       .arg(id, hosp, dcr));
            db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('%1', '%2', 'B5', %3, '%4', 'D', '%4')")
                       .arg(id, hosp).arg(1000 * n).arg(dcr));
            db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('%1', '%2', 'MD', 100, '%3', 'P', '%3')")
                       .arg(id, hosp, dcr));
        }
        // A payment of the 31-day admission posted before the end, cut off after it.
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) "
               "VALUES ('A0031', '200002', 'OR77', 'PY', 500, '12/10/2026', 'C', '12/15/2026')");
        // An employee's admission with a diagnosis, and a diagnosis of 26002.
        db.Run(R"(
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('200010', 'FLORES', 'GINA', 'RAMOS');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('E0001', '200010', 'I', 'EMP001', '12/05/2026 09:00');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('E0001', '200010', 'B5', 4321, '12/05/2026', 'D', '12/05/2026');
INSERT INTO Patient_Data..tbPatientDiagnosis (IDNum, DiagnosisDate, Diagnosis) VALUES ('E0001', '12/03/2026', 'ACUTE BRONCHITIS');
INSERT INTO Patient_Data..tbPatientDiagnosis (IDNum, DiagnosisDate, Diagnosis) VALUES ('26002', '11/29/2026', 'DENGUE FEVER');
INSERT INTO Patient_Data..tbPatientDiagnosis (IDNum, DiagnosisDate, Diagnosis) VALUES ('26002', '11/30/2026', 'DEHYDRATION');
)");
        db.ClearLog();
    }

    void TearDown() override {
        delete frmAging::existing();
        delete frmQO::existing();
        delete frmSummaryOfPatientsDiagnosis::existing();
        delete frmMain::existing();
        ReportsTest::TearDown();
    }
};

}  // namespace ar::test
