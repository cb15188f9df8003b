#pragma once
// A signed-in clerk with the ledger's rights on a fresh test server, the patient component
// connected to it, the scripted Ui, a fixed workstation clock, and demo-like rows: two
// patients, an admission with its bill lines, an out-patient visit, a non-receivable
// admission. The ledger is registered with the shell as it is in the program.
#include <QString>
#include "support/QtPrinting.h"
#include <ostream>

#include <QVariant>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QVariant& value, std::ostream* os) { *os << '"' << value.toString().toStdString() << '"'; }
QT_END_NAMESPACE

#include "accounts/frmPatientsLedger.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/CreateObject.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/report/Report.h"
#include "platform/vb/Clock.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/frmMain.h"
#include "shell/frmReportViewervbModal.h"
#include "support/ScriptedUi.h"
#include "support/ShownReports.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sqlite3.h>

namespace ar::test {

// The day the tests run on: aging counts from here.
inline const QDate kToday(2026, 12, 12);

inline QString daysBefore(int days) { return kToday.addDays(-days).toString("MM/dd/yyyy"); }

class LedgerTest : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;
    QTemporaryDir dir;
    QList<ShownReport> reports;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(db.connection());
        vb::setClockOverride(QDateTime(kToday, QTime(10, 0)));
        addUser("CLERK1", "pw", "REYES", "ANA");
        addUser("ADMCLERK", "pw", "AQUINO", "ROSA");
        addUser("BILLCLERK", "pw", "LUNA", "BEN");
        addUser("DCRCLERK", "pw", "TAN", "CORA");
        grantLedgerRights("CLERK1");
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("CLERK1", "pw", db.connection()->ConnectionString()), QString());
        gEmployeeCode = "CLERK1";
        gPatientSearch = std::make_shared<clsPatientSearch>();
        ASSERT_TRUE(gPatientSearch->InitConnection(db.connection()->ConnectionString(), "MTS"));
        gPatientClass = gPatientSearch->PatientClass();
        gAdmission = gPatientSearch->Admission();
        gClientName = "QTN";
        gAddress1 = "123 Demo Avenue, Sample City";
        gCompany = "TEST HOSPITAL";
        gReportViewerSize = "100";
        QDir(dir.path()).mkpath("REPORTS_QTN");
        gReportFolder = dir.filePath("REPORTS_QTN");
        RegisterPatientsLedger();
        addFixtures();
        RecordShownReports(*scripted, reports);
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        if (frmPatientsLedger* ledger = frmPatientsLedger::existing()) ledger->close();
        delete frmMain::existing();
        SetLedgerOpener(nullptr);
        SetPatientSearchReader(nullptr);
        objectFactory<clsCurrentUser>() = nullptr;
        ResetGlobals();
        vb::clearClockOverride();
        setUi(nullptr);
    }

    void addUser(const QString& id, const QString& password, const QString& last, const QString& first) {
        db.Run(QString("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, "
                       "DepartmentID, CanEditUserSettings) VALUES ('%1', '%2', '%3', '', '%4', '7', 0)")
                   .arg(id, last, first, HashPassword(password, PasswordHashCost::Minimal)));
    }

    // Every right the ledger looks at, and the ledger itself.
    void grantLedgerRights(const QString& id) {
        db.Run("INSERT INTO tbFinancialUserSettings (UserID, FormType, Reports, PartitionAccount, SOA, UpdateBill, AdjustBill, "
               "PatientLedger, RecomputeBill, ResetPartation, ExcludePhic, MedicareAdjustment, BadDebt) "
               "VALUES ('" + id + "', '3', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)");
    }

    // Patients 100001 (Mr. Juan dela Cruz) and 100002 (Ms. Maria Santos); admission 26001 of
    // 100001, discharged, a receivable with its bill lines; visit P0000101 of 100001; admission
    // 26002 of 100002, discharged but never made a receivable.
    void addFixtures() {
        db.Run(R"(
INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA CITY', 'BATANGAS');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Status, isEmployee) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'NATIONAL HIGHWAY', 'A', 0);
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Status, isEmployee) VALUES ('EMP001', 'EMPLOYEES ACCOUNT', 'HOSPITAL', 'A', 1);
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Status, isEmployee) VALUES ('HMO001', 'MEDICARD', 'MAKATI', 'A', 0);
INSERT INTO Build_File..tbCoRoom (RoomID, RoomRate, RoomClassID, Status) VALUES ('301', 4500, 'C', 'A');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('B5', 'HOSPITAL BILL');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('MD', 'PROFESSIONAL FEE');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('MC', 'MEDICARE (PHIC)');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('PY', 'PAYMENT');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('PH', 'PHARMACY');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, HouseStreet, Barangay, ZipCode, TelNum, PatientStatus)
    VALUES ('100001', 'DELA CRUZ ', 'JUAN', 'SANTOS', 'M', '12 MABINI ST. ', 'POBLACION', '4217', '0917-555-1000', '');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, HouseStreet, Barangay, ZipCode, TelNum, PatientStatus)
    VALUES ('100002', 'SANTOS', 'MARIA', 'LOPEZ', 'F', '45 RIZAL AVE.', 'SAN-JOSE', '4217', '0917-555-1001', 'b');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, AdmittingClerk, BillingClerk, DischargeClerk, BadDebt, isPHIC, isAdjust)
    VALUES ('26001', '100001', '01/05/2026 08:30', '01/07/2026 14:05', '01/07/2026 16:00', 'CO0101', '301', 'ADMCLERK', 'BILLCLERK', 'DCRCLERK', 0, 0, 0);
INSERT INTO Patient_Data..tbPatient2 (IDNum, Remarks, PackageID) VALUES ('26001', 'FOR FOLLOW-UP', NULL);
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus, UserID, LastUpdateAR)
    VALUES ('26001', '100001', 'I', 'CO0101', '0', 'CLERK1', '01/08/2026 09:00');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'B5', 10000, '01/07/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'MD', 'D001', 3000, '01/07/2026', 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'PHIC01', 'MC', 2500, '01/10/2026', 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'OR1001', 'PY', 1500, '01/20/2026', 'C');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, AdmittingClerk1, BillingClerk, BadDebt, isPHIC, isAdjust)
    VALUES ('P0000101', '100001', '02/02/2026 09:15', '02/02/2026 11:45', '02/02/2026', 'HMO001', 'ADMCLERK', 'BILLCLERK', 0, 0, 0);
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('P0000101', '100001', 'O', 'HMO001', '0');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('P0000101', '100001', 'B5', 800, '02/02/2026', 'D');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES ('26002', '100002', '03/01/2026 10:00', '03/03/2026 12:00', '100002', '301');
INSERT INTO Patient_Data..tbPatient2 (IDNum) VALUES ('26002');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'B5', 5000, '03/03/2026', 'D');
)");
    }

    // Opens the ledger of the account as the search list does, runs `whileOpen` on the
    // shown window (the window closes afterwards unless it closed itself).
    void openLedger(const QString& hospNum, const QString& admissionNumber, const QString& accountNum,
                    const std::function<void(frmPatientsLedger&)>& whileOpen = {}) {
        scripted->onModal("frmPatientsLedger", [whileOpen](QWidget* w) {
            if (whileOpen) whileOpen(*static_cast<frmPatientsLedger*>(w));
        });
        OpenLedger(hospNum, admissionNumber, accountNum);
    }

    // Every update of the table fails with `message`, as a locked row would.
    void refuseUpdates(const QString& database, const QString& table, const QString& message) {
        const QByteArray sql = QString("CREATE TRIGGER %1.trRefuse%2 BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
                                   .arg(database, table, message)
                                   .toUtf8();
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db.server().Handle(), sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }

    // The statements the program sent since the last look, and forgets them.
    QStringList sent() {
        QStringList log = db.Log();
        db.ClearLog();
        return log;
    }

    static QStringList messageTexts(const ScriptedUi& ui) {
        QStringList texts;
        for (const auto& m : ui.messages()) texts << m.text;
        return texts;
    }
};

}  // namespace ar::test
