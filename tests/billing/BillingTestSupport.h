#pragma once
// The transmittal window headless: a signed-in clerk (E042, LIZA SANTOS) on a fresh server
// with the billing component, the server's date 05/17/2024 and the workstation's clock at
// 05/17/2024 14:03:22, a report folder of the test's own (the program's report files stand
// behind it), a documents folder, the scripted Ui recording every report shown, and:
//   MEDICARD (HMO001, class HMO) with in-patients 26001 (JUAN DELA CRUZ, 1,000.00),
//   26002 (MARIA SANTOS, 1,250.75) and 26003 (PEDRO REYES, 500.00) discharged in May 2024
//   and the visit P0001 (JUAN DELA CRUZ, 300.00); BATANGAS POWER (CO0101, class CORP) with
//   26004 (PEDRO REYES, 800.00). Every charge line is cut off. The transmittal counter
//   stands at 122 (in-patient series 1200, out-patient series 3400).
#include <QString>
#include "support/QtPrinting.h"
#include <ostream>


#include "shell/ModTestFixture.h"

#include "billing/RegisterBilling.h"
#include "billing/frmInvoicing.h"
#include "platform/components/clsBilling.h"
#include "platform/report/Report.h"
#include "shell/ModAccounts.h"
#include "shell/frmMain.h"
#include "support/ShownReports.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace ar::test {

class BillingTest : public SignedInTest {
protected:
    QTemporaryDir dir;
    QTemporaryDir home;
    QList<ShownReport> reports;
    bool countRecords = false;  // set by a test that reads what its reports hold

    void SetUp() override {
        SignedInTest::SetUp();
        vb::setClockOverride(QDateTime(QDate(2024, 5, 17), QTime(14, 3, 22)));
        gCurDate = QStringLiteral("05/17/2024 9:00:00 AM");
        gClientName = QStringLiteral("QTN");
        gCompany = QStringLiteral("Test Hospital");
        gAddress1 = QStringLiteral("12 Main St.");
        gReportViewerSize = QStringLiteral("100");
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        QDir(dir.path()).mkpath(QStringLiteral("REPORTS_QTN"));
        gReportFolder = dir.filePath(QStringLiteral("REPORTS_QTN"));
        QDir(home.path()).mkpath(QStringLiteral("My Documents"));
        qputenv("USERPROFILE", home.path().toUtf8());
        RecordShownReports(*scripted, reports, &countRecords);
        db.Run(R"(
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE ORGANIZATIONS');
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('CORP', 'CORPORATE ACCOUNTS');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Officer, Position, BusinessClassID, Status) VALUES ('HMO001', 'Medicard', 'Makati City', 'Juan P. Reyes', 'Claims Manager', 'HMO', 'A');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Officer, Position, BusinessClassID, Status) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'BATANGAS CITY', NULL, NULL, 'CORP', 'A');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26001', '100001', 'I', 'HMO001', '05/03/2024 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26002', '100002', 'I', 'HMO001', '05/10/2024 15:30');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26003', '100003', 'I', 'HMO001', '05/16/2024 11:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('P0001', '100001', 'O', 'HMO001', '05/12/2024 11:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26004', '100003', 'I', 'CO0101', '05/15/2024 09:00');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26001', 'B5', 1000, '05/03/2024', 'D', '05/03/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26002', 'B5', 1250.75, '05/10/2024', 'D', '05/10/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26003', 'B5', 500, '05/16/2024', 'D', '05/16/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26004', 'B5', 800, '05/15/2024', 'D', '05/15/2024');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('P0001', 'B5', 300, '05/12/2024', 'D', '05/12/2024');
INSERT INTO Billing..tbVelkBSNum (BSNum, BSIPDNum, BSOPDNum) VALUES (122, 1200, 3400);
INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title, HeadName) VALUES ('ERLINDA MACARAEG', 'HEAD, CREDIT AND COLLECTION', 'E. MACARAEG');
)");
        addPatient("100001", "DELA CRUZ", "JUAN", "S");
        addPatient("100002", "SANTOS", "MARIA", "L");
        addPatient("100003", "REYES", "PEDRO", "C");
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        delete frmInvoicing::existing();
        delete frmMain::existing();
        gReport.reset();
        qunsetenv("USERPROFILE");
        SignedInTest::TearDown();
    }

    // Opens the window through Reports > Transmittal > New and runs `work` in it.
    void inWindow(const std::function<void(frmInvoicing&)>& work, void (*opener)() = mnuInvoicingNew_Click) {
        bool ran = false;
        scripted->onModal(QStringLiteral("frmInvoicing"), [&](QWidget* w) {
            ran = true;
            work(*static_cast<frmInvoicing*>(w));
        });
        opener();
        EXPECT_TRUE(ran) << "the window was not shown";
    }

    // Chooses the account (as typed, then checked) and lists its patients.
    static void search(frmInvoicing& w, const QString& code) {
        w.txtAccount[0]->setText(code);
        EXPECT_TRUE(w.txtAccount_Validate());
        w.cmdSearchPatients->click();
    }

    static QString cell(const QTableWidget* grid, int row, int column) {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    // The admission numbers of a list, row by row (an empty row gives an empty text).
    static QStringList admissions(const QTableWidget* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out << cell(grid, r, 2);
        return out;
    }
    static void selectRow(QTableWidget* grid, const QString& admission) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (cell(grid, r, 2) == admission) grid->setCurrentCell(r, 1);
    }

    QStringList sentStarting(const QString& prefix) {
        QStringList out;
        for (const QString& s : db.Log())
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
