#pragma once
// A signed-in clerk on a fresh test server with the billing component, the hospital's
// settings, a report folder of the test's own (the program's report files stand behind it),
// a fixed workstation clock, the scripted Ui recording every report shown or printed, and
// demo-like rows: companies, business classes, discount types, patients, admissions and
// visits with their charge lines.
#include <QString>
#include "support/QtPrinting.h"
#include <QVariant>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QVariant& value, std::ostream* os) {
    *os << value.typeName() << ":\"" << value.toString().toStdString() << '"';
}
QT_END_NAMESPACE

#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportLayout.h"
#include "platform/vb/Clock.h"
#include "reports/frmReportPeriod.h"
#include "reports/frmTransferPassword.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"
#include "support/ScriptedUi.h"
#include "support/ShownReports.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>

namespace ar::test {

inline const QDate kToday(2026, 12, 12);

class ReportsTest : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;
    QTemporaryDir dir;
    QTemporaryDir home;
    QList<ShownReport> reports;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(db.connection());
        vb::setClockOverride(QDateTime(kToday, QTime(10, 0)));
        db.Run("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID) "
               "VALUES ('E042', 'SANTOS', 'LIZA', '', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
        gCurrentUser = std::make_shared<clsCurrentUser>();
        const QString refusal = gCurrentUser->SignIn("E042", "pw", db.connection()->ConnectionString());
        ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        gEmployeeCode = "E042";
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        gCompany = "Test Hospital";
        gAddress1 = "12 Main St.";
        gTinNo = "123-456";
        gContactNo = "555-0100";
        gFinanceOfficer = "CORA TAN";
        gClientName = "QTN";
        gReportViewerSize = "100";
        QDir(dir.path()).mkpath("REPORTS_QTN");
        gReportFolder = dir.filePath("REPORTS_QTN");
        QDir(home.path()).mkpath("My Documents");
        qputenv("USERPROFILE", home.path().toUtf8());
        RecordShownReports(*scripted, reports);
        addFixtures();
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        delete frmReportPeriod::existing();
        delete frmTransferPassword::existing();
        gReport.reset();
        ResetGlobals();
        vb::clearClockOverride();
        qunsetenv("USERPROFILE");
        setUi(nullptr);
    }

    // Companies and an HMO with their business classes, discount types, three patients:
    // admission 26001 (CO0101, discharged 12/01, fully paid, a bad debt), 26002 (HMO001, discharged
    // 12/02, open, its bill split with the patient), 26003 (personal, discharged 12/03, open) and visit P0001 (HMO001, 12/02,
    // fully paid), with charge lines and saved discounts.
    void addFixtures() {
        db.Run(R"(
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('CORP', 'CORPORATE ACCOUNTS');
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE ORGANIZATIONS');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, BusinessClassID, Status) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'NATIONAL HIGHWAY', 'CORP', 'A');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, BusinessClassID, Status) VALUES ('HMO001', 'MEDICARD', 'MAKATI', 'HMO', 'A');
INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName, SortOrder) VALUES ('Sc', 'SCHOLAR', 1);
INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName, SortOrder) VALUES ('CF', 'SENIOR CITIZEN', 2);
INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName, SortOrder) VALUES ('EM', 'EMPLOYEE', 3);
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100001', 'DELA CRUZ', 'JUAN', 'SANTOS');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100002', 'SANTOS', 'MARIA', 'LOPEZ');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100003', 'REYES', 'PEDRO', 'CRUZ');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, BadDebt) VALUES ('26001', '100001', '11/28/2026 08:00', '12/01/2026 10:00', 'CO0101', 1);
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('26002', '100002', '11/29/2026 09:00', '12/02/2026 15:30', 'HMO001');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('26003', '100003', '12/01/2026 09:00', '12/03/2026 11:00', '100003');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('P0001', '100001', '12/02/2026 09:00', '12/02/2026 11:00', 'HMO001');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26001', '100001', 'I', 'CO0101', '12/01/2026 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26002', '100002', 'I', 'HMO001', '12/02/2026 15:30');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26003', '100003', 'I', '100003', '12/03/2026 11:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('P0001', '100001', 'O', 'HMO001', '12/02/2026 11:00');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'B5', 10000, '12/01/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'MD', 2000, '12/01/2026', 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'OR1', 'PY', 12000, '12/05/2026', 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'B5', 8000, '12/02/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'PH1', 'MC', 1500, '12/02/2026', 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26003', '100003', 'B5', 6250.5, '12/03/2026', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('P0001', '100001', 'B5', 800, '12/02/2026', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr) VALUES ('P0001', '100001', 'OR2', 'PY', 800, '12/02/2026', 'C');
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, PrimaryAccountAmount, Account1, Account1Amount)
    VALUES ('26002', 'HMO001', 5000, '100002', 3000);
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, AccountNum, TransDate)
    VALUES ('26002', 'I', 'CF', 'HOSPITAL BILL', 'B5', 8000, 1600, 'D0001', 'HMO001', '12/02/2026');
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, AccountNum, TransDate)
    VALUES ('26003', 'I', 'Sc', 'HOSPITAL BILL', 'B5', 6250.5, 625.05, 'D0002', '100003', '12/03/2026');
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, AccountNum, TransDate)
    VALUES ('P0001', 'O', 'Sc', 'CONSULTATION', 'B5', 800, 80, 'D0003', 'HMO001', '12/02/2026');
)");
    }

    // The statements the program sent since the last look, and forgets them.
    QStringList sent() {
        QStringList log = db.Log();
        db.ClearLog();
        return log;
    }
    // The statements sent that begin with `prefix`.
    QStringList sentStarting(const QString& prefix) {
        QStringList out;
        for (const QString& s : sent())
            if (s.startsWith(prefix, Qt::CaseInsensitive)) out << s;
        return out;
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : scripted->messages()) texts << m.text;
        return texts;
    }
};

}  // namespace ar::test
