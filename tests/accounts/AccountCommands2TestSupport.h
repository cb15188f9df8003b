#pragma once
// A signed-in clerk on a fresh test server with the patient, billing and code look-up
// components connected to it, the scripted Ui, a fixed clock and a report folder of the
// test's own, and the rows the master-file and account side-file windows work on: two
// patients with their code files, an in-patient admission with bill lines, an out-patient
// visit, barangays and approving officers.
#include <QString>
#include "support/QtPrinting.h"
#include <ostream>


#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/Settings.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/vb/Clock.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "support/ScriptedUi.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QSettings>
#include "support/PrivateSettings.h"
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace ar::test {

inline const QDate kAccountFilesToday(2026, 3, 20);

class AccountFilesTest : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;
    QTemporaryDir dir;
    PrivateSettings settings;  // the per-user settings are written into a store of the test's own

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(db.connection());
        vb::setClockOverride(QDateTime(kAccountFilesToday, QTime(14, 35)));

        db.Run("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID) "
               "VALUES ('CLERK1', 'REYES', 'ANA', 'M', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("CLERK1", "pw", db.connection()->ConnectionString()), QString());
        gEmployeeCode = "CLERK1";
        gCurDate = "03/20/2026 08:15:00";
        gCompany = "TEST HOSPITAL";
        gAddress1 = "123 Demo Avenue, Sample City";
        gClientName = "QTN";
        gReportViewerSize = "100";
        QDir(dir.path()).mkpath("REPORTS_QTN");
        gReportFolder = dir.filePath("REPORTS_QTN");

        gPatientSearch = std::make_shared<clsPatientSearch>();
        ASSERT_TRUE(gPatientSearch->InitConnection(db.connection()->ConnectionString(), "MTS"));
        gPatientClass = gPatientSearch->PatientClass();
        gAdmission = gPatientSearch->Admission();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->SearchMode = true;
        gCodeSearch->Initialize_Classes();
        gCodeSearch->Connection = db.connection();
        addFixtures();
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        SetPatientSearchReader(nullptr);
        ResetGlobals();
        vb::clearClockOverride();
        setUi(nullptr);
    }

    // Patients 100001 (Juan dela Cruz, with a second master row) and 100002 (Maria Santos);
    // admission 26001 of 100001 with bill lines and a remark; visit P0000101 of 100002.
    void addFixtures() {
        db.Run(R"(
INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA CITY', 'BATANGAS');
INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4200', 'BATANGAS CITY', 'BATANGAS');
INSERT INTO Build_File..tbCoNationality (NationalityID, Nationality) VALUES ('01', 'FILIPINO');
INSERT INTO Build_File..tbCoNationality (NationalityID, Nationality) VALUES ('02', 'AMERICAN');
INSERT INTO Build_File..tbCoReligion (ReligionID, Religion) VALUES ('01', 'ROMAN CATHOLIC');
INSERT INTO Build_File..tbCoReligion (ReligionID, Religion) VALUES ('02', 'IGLESIA NI CRISTO');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('CO0101', 'BATANGAS POWER CORP.');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('HMO001', 'MEDICARD');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D002', 'AQUINO', 'TERESA', 'M');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('RB', 'ROOM AND BOARD');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY');
INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z01', 'POBLACION');
INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z02', 'SAN JOSE');
INSERT INTO Billing..tbVelkApprovingOfficer (ApprovedBy, ApproveByName, Status) VALUES ('AP01', 'ROSARIO M. VILLAR', 'Y');
INSERT INTO Billing..tbVelkApprovingOfficer (ApprovedBy, ApproveByName, Status) VALUES ('AP02', 'LEONORA S. DIZON', 'Y');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, Age, CivilStatus, HouseStreet, Barangay, ZipCode, TelNum, SSSGSIS, NationalityID, ReligionID, SpouseName, FatherName, MotherName, AccountNum, PatientStatus, SeqNum) VALUES ('100001', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', '03/15/1980', 'SAN PABLO CITY', 46, '2', '12 MABINI ST.', 'POBLACION', '4217', '0917-555-1000', '33-1234500-0', '01', '01', 'ROSA DELA CRUZ', 'PEDRO DELA CRUZ', 'LUZ DELA CRUZ', 'CO0101', '', 'P-778');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, Age, CivilStatus, HouseStreet, Barangay, ZipCode, TelNum, SSSGSIS, NationalityID, ReligionID, AccountNum, PatientStatus) VALUES ('100002', 'SANTOS', 'MARIA', 'LOPEZ', 'F', '07/04/1975', 'LUCENA CITY', 50, '1', '45 RIZAL AVE.', 'SAN JOSE', '4200', '0917-555-1001', '33-1234501-1', '02', '02', 'HMO001', 'B');
INSERT INTO Patient_Data..tbMaster2 (HospNum, Occupation, EmployeeNo, BarangayCaptain, SpouseAddress, SpouseTelNum, FatherAddress, FatherTelNum, MotherAddress, MotherTelNum, Employer, EmployerAddress, EmployerTelNum, ContactName, ContactAddress, ContactTelNum, ContactRelation) VALUES ('100001', 'TEACHER', 'E-01', 'R. PANGANIBAN', 'SAME', '111', 'LUNA ST.', '222', 'LUNA ST.', '333', 'LIPA NHS', 'MARAWOY', '444', 'ANA DELA CRUZ', 'MABINI ST.', '555', 'SISTER');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES ('26001', '100001', '01/05/2026 08:30', '01/07/2026 14:00', 'CO0101', '301');
INSERT INTO Patient_Data..tbPatient2 (IDNum, Remarks) VALUES ('26001', 'FOR FOLLOW-UP');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES ('26002', '100002', NULL, NULL, 'HMO001', '302');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('P0000101', '100002', '02/02/2026 09:15', '02/02/2026 11:45', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26001', '100001', 'RB', '', 1200, 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26001', '100001', 'LB', '', 300, 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26001', '100001', 'LB', '', 50, 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26001', '100001', 'MD', 'D002', 3000, 'P');
INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID, Module, LogInDate, Remarks) VALUES (1, 'CLERK1', 'AR', '03/20/2026 08:00', 'Login;');
)");
    }

    // The statements the program sent since the last look, and forgets them.
    // The statements sent, without the boxes' questions of their column lengths: those are
    // asked once a run, by whichever test first builds the window.
    QStringList sent() {
        QStringList log = db.Log();
        db.ClearLog();
        log.removeIf([](const QString& sql) { return sql.startsWith("SELECT COL_LENGTH("); });
        return log;
    }

    // The messages shown, as "text|buttons|title", and forgets them.
    QStringList shown() {
        QStringList out;
        for (const auto& m : scripted->messages()) out << QString("%1|%2|%3").arg(m.text).arg(m.buttons).arg(m.title);
        scripted->clearMessages();
        return out;
    }

    // The window's Cancel asks before the entries are lost: No keeps it open, Yes closes it,
    // and the question is the one message shown.
    void expectCancelAsks(QWidget& window, QAbstractButton* cancel) {
        scripted->pushAnswer(vbNo);
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{QString("Are you sure you want to exit w/o saving?|%1|Vreification").arg(vbQuestion | vbYesNo)});
        EXPECT_TRUE(window.isVisible());
        scripted->pushAnswer(vbYes);
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(shown().size(), 1);
    }

    // The patient search window's current row: hospital and admission number.
    void selectPatient(const QString& hospNum, const QString& admissionNumber) {
        SetPatientSearchReader([hospNum, admissionNumber] {
            PatientSearchSelection s;
            s.listEnabled = s.hasCurrentRow = true;
            s.row = QStringList{hospNum, admissionNumber, "", "", "", "", "", "", ""};
            return s;
        });
    }

    // The next showing of the component pick list `name` chooses the row of `code`, or
    // closes without a choice when `code` is empty; the text it opened with is kept.
    QStringList pickListTexts;
    void pickOnShowing(const QString& name, const QString& code) {
        scripted->onModal(name, [this, code](QWidget* w) {
            pickListTexts << w->findChild<QLineEdit*>("txtSearch")->text();
            if (code.isEmpty()) return;
            auto* list = w->findChild<QTableWidget*>("grdList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->item(r, 0)->text() == code) list->selectRow(r);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
    }

    // Makes the window the active one, so that focus moves as it does for a person.
    static void activate(QWidget* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Types into a box from its start and leaves it with Tab.
    static void typeAndLeave(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Leaves the box that has the focus with Tab.
    static void leave(QWidget* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // A server-side refusal of every row written to the table: the step that writes it
    // fails with `message`.
    void refuseWrites(const QString& database, const QString& table, const QString& when = "INSERT") {
        const QByteArray sql = QString("CREATE TRIGGER %1.trRefuse%2 BEFORE %3 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(database, table, when)
                                   .toUtf8();
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db.server().Handle(), sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }

    // The per-user switch of the master-file window, as the user-settings window writes it.
    static void setUpdateMasterFileSwitch(const QString& value) {
        SaveSetting("TarvenAR", "USERSETTING", "ENABLEUPDATEMASTERFILE", value);
    }
};

}  // namespace ar::test
