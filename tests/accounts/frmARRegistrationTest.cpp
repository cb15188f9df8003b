#include "frmManualPostingSupport.h"

#include "accounts/AccountCommands1.h"
#include "accounts/ProfFeeGrid.h"
#include "shell/ctlGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace ar;
using namespace ar::test;

namespace {

class Registration : public PostingWindowTest {
protected:
    frmARRegistration* form = nullptr;

    void SetUp() override {
        PostingWindowTest::SetUp();
        db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, Age, "
               "CivilStatus, HouseStreet, Barangay, ZipCode, SSSGSIS, NationalityID, ReligionID, AccountNum) VALUES ('100001', "
               "'DELA CRUZ', 'MARIA', 'SANTOS', 'F', '03/15/1980', 'LIPA', 46, '2', '12 RIZAL ST.', 'POBLACION', '4217', "
               "'33-1234567-8', '01', '01', 'HMO001')");
        db.Run("INSERT INTO Patient_Data..tbAdmLastNumber (LastHospNum, LastOPDNum, LastTempIDNum) VALUES (100001, 42, 0)");
        db.ClearLog();
    }

    // Opens the registration as the main window's command does and makes it the active window.
    frmARRegistration& open() {
        mnuManualPostingNew_Click();
        form = frmARRegistration::existing();
        EXPECT_TRUE(form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return *form;
    }

    // Opens it with a known last name typed, since an empty last name cannot be left.
    frmARRegistration& openNamed() {
        frmARRegistration& f = open();
        typeInto(f.txtPatientName[0], "dela cruz");
        return f;
    }

    ctlGrid& grid() { return *form->grdProfFee; }

    // A registration that passes every check, typed where nothing is looked up: a new
    // out-patient with a hospital bill and no fees.
    void fillValid(frmARRegistration& f) {
        f.txtPatientName[0]->setText("DELA CRUZ");
        f.txtPatientName[1]->setText("ANA");
        f.txtAccount[0]->setText("HMO001");
        f.dtpAdmDate->setDate(QDate(2026, 10, 28));
        f.dtpDcrDate->setDate(QDate(2026, 10, 31));
        f.txtBirthDate->SetText("03/15/1980");
        f.txtAge->setText("46");
        f.optSex[1]->setChecked(true);
        f.txtAmount->setText("2500");
    }

    // Types a code and then an amount on the grid's current line, each confirmed with Enter.
    void typeFee(const QString& code, const QString& amount) {
        QTest::keyClicks(grid().txtEntry, code);
        QTest::keyClick(grid().txtEntry, Qt::Key_Return);
        QTest::keyClicks(grid().txtEntry, amount);
        QTest::keyClick(grid().txtEntry, Qt::Key_Return);
    }

    void save() { QTest::mouseClick(form->cmdOptions[0], Qt::LeftButton); }

    // Keeps only the statements of the save: the numbers and the transaction.
    static QStringList ofSave(const QStringList& log) {
        QStringList out;
        for (const QString& sql : log)
            if (sql.contains("GetNew") || sql.contains("GetTempIDNum") || sql.contains("TRANSACTION") ||
                sql.contains("UpdateMasterFile") || sql.contains("ManualPosting") || sql.contains("SaveCharges"))
                out << sql;
        return out;
    }

    void defineChargesRefusing(const QString& amount) {
        db.Define("Billing", "CREATE PROCEDURE sp_VELK_SaveCharges @PatientType varchar(1), @IDNum varchar(10), "
                             "@HospNum varchar(8), @RefNum varchar(20), @RevenueID varchar(5), @ItemID varchar(20), "
                             "@Quantity varchar(20), @Amount varchar(30), @UserID varchar(20), @RoomID varchar(10), "
                             "@DrCr varchar(1), @PostingCode varchar(10) AS BEGIN IF @Amount = '" + amount + "' "
                             "RAISERROR('The doctor is not accredited.', 16, 1) ELSE INSERT INTO tbBillOPDailyOut "
                             "(IDNum, HospNum, RevenueID, ItemID, Amount) VALUES (@IDNum, @HospNum, @RevenueID, @ItemID, "
                             "Convert(money, @Amount)) END");
    }
};

TEST_F(Registration, ANewPatientsConsultationIsSavedInOneTransaction) {
    frmARRegistration& f = open();
    EXPECT_EQ(f.windowTitle().toStdString(), "Beginning Balance (Account Info)");
    EXPECT_EQ(f.txtSSSNum->text().toStdString(), "COMPANY");
    EXPECT_EQ(f.cboCivilStatus->currentText().toStdString(), "Single");
    EXPECT_EQ(f.cboPatientType->currentText().toStdString(), "Out-Patient");
    EXPECT_EQ(f.dtpAdmDate->maximumDate(), QDate(2026, 12, 11));  // the day before the server's date
    EXPECT_EQ(f.dtpDcrDate->date(), QDate(2026, 12, 11));

    typeInto(f.txtPatientName[0], "reyes");
    typeInto(f.txtPatientName[1], "ana");  // the last name is checked on the way
    EXPECT_EQ(shown(), QStringList({"The last name ' REYES ' may not be spelled correctly. Select the 'Yes' botton if correct "
                                    "or 'No' botton if not..."}));  // answered Yes
    // The master search finds nobody: a new patient, numbered at the save.
    QTest::mouseClick(f.cmdBuild[1], Qt::LeftButton);
    activate(&f);
    EXPECT_EQ(scripted->modalsShown(), QStringList({"frmMasterSearch"}));
    EXPECT_EQ(f.txtHospNum->text().toStdString(), "TO BE GENERATED");
    EXPECT_TRUE(f.txtPatientName[2]->hasFocus());
    typeInto(f.txtAccount[0], "hmo001");
    leave(f.txtAccount[0]);
    EXPECT_EQ(f.txtAccount[1]->text().toStdString(), "MEDICARD HEALTH PLANS INC.");
    f.dtpAdmDate->setDate(QDate(2026, 10, 28));
    f.dtpDcrDate->setDate(QDate(2026, 10, 31));
    typeDate(f.txtBirthDate, "03151980");
    leave(f.txtBirthDate);
    EXPECT_EQ(f.txtAge->text().toStdString(), "46");
    EXPECT_TRUE(f.txtAge->isReadOnly());
    QTest::mouseClick(f.optSex[1], Qt::LeftButton, {}, QPoint(6, f.optSex[1]->height() / 2));
    f.cboCivilStatus->setCurrentText("Married");
    typeInto(f.txtAmount, "2500");
    EXPECT_EQ(f.txtAmount->text().toStdString(), "2500");
    QTest::keyClick(f.txtAmount, Qt::Key_Return);  // into the fee grid, at the code column
    ASSERT_TRUE(grid().txtEntry->hasFocus());
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().Col(), 2);
    typeFee("d001", "1500");
    QString openedOn;
    pickNext("frmListDoctor", "D002", &openedOn);
    typeFee("aq", "250");
    activate(&f);
    EXPECT_EQ(openedOn.toStdString(), "AQ");
    EXPECT_EQ(grid().GetText(1, ProfFeeGrid::ColName).toStdString(), "DR. SANTIAGO, RAMON");
    EXPECT_EQ(grid().GetText(1, ProfFeeGrid::ColAmount).toStdString(), "1500.00");
    EXPECT_EQ(grid().GetText(2, ProfFeeGrid::ColName).toStdString(), "DR. AQUINO, TERESA");
    EXPECT_EQ(grid().GetText(2, ProfFeeGrid::ColKind).toStdString(), "MD");
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_TRUE(shown().isEmpty());

    db.ClearLog();
    save();
    EXPECT_EQ(ofSave(db.Log()),
              QStringList({"BEGIN TRANSACTION", "Patient_Data..sp_adm_GetNewHospNum @HospNum",
                           "Patient_Data..sp_aopd_GetNewOPDID @IdNum",
                           "Billing..sp_VELK_UpdateMasterFile '100002', 'REYES', 'ANA', '', '', '', '', 'F', '03/15/1980', "
                           "'46', '2', 'COMPANY'",
                           "Billing..sp_Velk_ManualPosting  '100002' , 'P0000043', '10/31/2026', '10/31/2026', 'HMO001',  "
                           "'11/30/2026', '', '', '', '', '', 'E042', '10/28/2026', '46', 'O'",
                           "BILLING..sp_VELK_SaveCharges 'O', 'P0000043', '100002', '', 'B5', '', '1', '2500', 'E042', 'OPD', "
                           "'D', ''",
                           "BILLING..sp_VELK_SaveCharges 'O', 'P0000043', '100002', '', 'MD', 'D001', '1', '1500.00', 'E042', "
                           "'OPD', 'P', ''",
                           "BILLING..sp_VELK_SaveCharges 'O', 'P0000043', '100002', '', 'MD', 'D002', '1', '250.00', 'E042', "
                           "'OPD', 'P', ''",
                           "COMMIT TRANSACTION"}));
    EXPECT_EQ(shown(), QStringList({"Data successfully saved!"}));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(scripted->hourglassOn());
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbMaster Where HospNum = '100002' And LastName = 'REYES' And "
                       "CivilStatus = '2' And Sex = 'F' And UserID = 'E042'"),
              1);
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbVelkMaster Where IDNum = 'P0000043' And PatientType = 'O' And "
                       "DueDate = '11/30/2026'"),
              1);
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbBillOPDailyOut Where IDNum = 'P0000043'"), 3);
    // The lines written with the bill are the bill: none is late for it, and the transmittal
    // takes the bill at once.
    EXPECT_EQ(db.Count("Select Count(*) From Billing..vwVelkLateLines Where IDNum = 'P0000043'"), 0);
}

TEST_F(Registration, AFailingChargeLineLeavesNothingBehindAndGivesItsNumbersBack) {
    defineChargesRefusing("250.00");
    frmARRegistration& f = open();
    fillValid(f);
    grid().SetText(1, ProfFeeGrid::ColCode, "D001");
    grid().SetText(1, ProfFeeGrid::ColAmount, "1500.00");
    grid().SetText(2, ProfFeeGrid::ColCode, "D002");
    grid().SetText(2, ProfFeeGrid::ColAmount, "250.00");
    db.ClearLog();
    // Each message waits on the clerk: none may come while the save still holds the data.
    QList<int> openAtMessage;
    scripted->onMessage([&](const ScriptedUi::Message&) { openAtMessage << db.connection()->TransactionLevel(); });
    save();
    scripted->onMessage({});
    EXPECT_EQ(openAtMessage, QList<int>({0, 0}));
    EXPECT_EQ(shown(), QStringList({"The doctor is not accredited.", "There was an error in saving the data!"}));
    EXPECT_TRUE(db.Log().contains("ROLLBACK TRANSACTION"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(scripted->hourglassOn());
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbMaster Where HospNum = '100002'"), 0);
    EXPECT_EQ(db.Count("Billing..tbVelkMaster"), 0);
    EXPECT_EQ(db.Count("Billing..tbBillOPDailyOut"), 0);
    EXPECT_EQ(db.Count("Patient_Data..tbOutPatient"), 0);
    EXPECT_EQ(f.txtAmount->text().toStdString(), "2500");  // the window keeps what was entered

    grid().SetText(2, ProfFeeGrid::ColAmount, "300.00");
    f.txtAddress[0]->setText("ST. JUDE'S ST.");  // pasted: the key filter never saw it
    db.ClearLog();
    save();
    const QStringList statements = ofSave(db.Log());
    EXPECT_TRUE(statements.filter("'ANA', '', 'ST. JUDE''S ST.', '', ''").size() == 1) << statements.join("\n").toStdString();
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbMaster Where HospNum = '100002' And HouseStreet = 'ST. JUDE''S ST.'"), 1);
    // The failed save used up no number: the retry is given the same ones.
    EXPECT_TRUE(statements.contains("Patient_Data..sp_adm_GetNewHospNum @HospNum"));
    EXPECT_TRUE(statements.filter("UpdateMasterFile '100002'").size() == 1) << statements.join("\n").toStdString();
    EXPECT_TRUE(statements.filter("ManualPosting  '100002' , 'P0000043'").size() == 1) << statements.join("\n").toStdString();
    EXPECT_EQ(shown(), QStringList({"Data successfully saved!"}));
    EXPECT_EQ(db.Count("Billing..tbBillOPDailyOut"), 3);
}

TEST_F(Registration, TheEntryCheckRefusesBeforeAnyNumberIsIssued) {
    struct Case {
        const char* name;
        std::function<void(frmARRegistration&, ctlGrid&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"no first name", [](frmARRegistration& f, ctlGrid&) { f.txtPatientName[1]->setText("  "); }, "Invalid patient name..."},
        {"admitted before 1980",
         [](frmARRegistration& f, ctlGrid&) {
             f.dtpAdmDate->setDate(QDate(1979, 12, 31));
             f.txtBirthDate->SetText(QString());
         },
         "Invalid admission date..."},
        {"admitted before birth", [](frmARRegistration& f, ctlGrid&) { f.dtpAdmDate->setDate(QDate(1980, 3, 14)); },
         "Admission date must not be earlier than the patient's birthdate..."},
        {"discharged before admission", [](frmARRegistration& f, ctlGrid&) { f.dtpDcrDate->setDate(QDate(2026, 10, 27)); },
         "Please enter a date not earlier than the Admission Date or Admission Date!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmARRegistration& f = open();
        fillValid(f);
        c.change(f, grid());
        db.ClearLog();
        save();
        EXPECT_EQ(shown(), QStringList({c.message}));
        EXPECT_TRUE(ofSave(db.Log()).isEmpty()) << ofSave(db.Log()).join("\n").toStdString();
        EXPECT_TRUE(f.isVisible());
        f.close();
    }
    // The earliest admission date the check takes.
    frmARRegistration& f = open();
    fillValid(f);
    f.txtBirthDate->SetText(QString());
    f.dtpAdmDate->setDate(QDate(1980, 1, 1));
    f.dtpDcrDate->setDate(QDate(1980, 1, 31));
    save();
    EXPECT_EQ(shown(), QStringList({"Data successfully saved!"}));
    // A month-end discharge falls due on the last day of a shorter month.
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbVelkMaster Where DueDate = '02/29/1980' And AdmDate = '01/01/1980'"), 1);
}

TEST_F(Registration, NoNumberNoSave) {
    db.Define("Patient_Data", "CREATE PROCEDURE sp_adm_GetTempIDNum @IdNum varchar(10) OUTPUT AS BEGIN "
                              "RAISERROR('The counter is locked.', 16, 1) END");
    frmARRegistration& f = open();
    fillValid(f);
    f.cboPatientType->setCurrentText("In-Patient");
    db.ClearLog();
    QList<int> openAtMessage;
    scripted->onMessage([&](const ScriptedUi::Message&) { openAtMessage << db.connection()->TransactionLevel(); });
    save();
    scripted->onMessage({});
    EXPECT_EQ(openAtMessage, QList<int>({0}));
    EXPECT_EQ(shown(), QStringList({"Unable to assign a new Admission Number"}));
    EXPECT_EQ(scripted->lastMessage().title.toStdString(), "");
    EXPECT_TRUE(db.Log().contains("ROLLBACK TRANSACTION"));
    EXPECT_EQ(db.Count("Billing..tbVelkMaster"), 0);
    // The hospital number issued on the way went back with the rollback.
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbAdmLastNumber Where LastHospNum = 100001"), 1);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Registration, AFoundPatientIsRewrittenAndTheNextRegistrationStartsEmpty) {
    frmARRegistration& f = open();
    f.txtPatientName[0]->setText("DELA CRUZ");
    scripted->onModal("frmMasterSearch", [](QWidget* w) {
        auto* search = static_cast<frmMasterSearch*>(w);
        ASSERT_EQ(search->grdPatient->rowCount(), 1);
        QTest::keyClick(search->grdPatient, Qt::Key_Return);
    });
    QTest::mouseClick(f.cmdBuild[1], Qt::LeftButton);
    EXPECT_EQ(f.txtHospNum->text().toStdString(), "100001");
    EXPECT_EQ(f.txtPatientName[1]->text().toStdString(), "MARIA");
    EXPECT_TRUE(f.txtPatientName[0]->isReadOnly());
    EXPECT_FALSE(f.cmdBuild[1]->isEnabled());
    EXPECT_EQ(f.txtBirthDate->Text().toStdString(), "03/15/1980");
    EXPECT_TRUE(f.optSex[1]->isChecked());
    EXPECT_EQ(f.cboCivilStatus->currentText().toStdString(), "Married");
    EXPECT_EQ(f.txtNationality[1]->text().toStdString(), "FILIPINO");
    EXPECT_EQ(f.txtReligion[1]->text().toStdString(), "ROMAN CATHOLIC");
    EXPECT_EQ(f.txtAddress[3]->text().toStdString(), "LIPA CITY, BATANGAS");
    EXPECT_EQ(f.txtAccount[1]->text().toStdString(), "MEDICARD HEALTH PLANS INC.");
    EXPECT_EQ(f.txtSSSNum->text().toStdString(), "33-1234567-8");
    f.cboPatientType->setCurrentText("In-Patient");
    f.dtpAdmDate->setDate(QDate(2026, 11, 2));
    f.dtpDcrDate->setDate(QDate(2026, 11, 9));
    db.ClearLog();
    save();
    EXPECT_EQ(ofSave(db.Log()),
              QStringList({"BEGIN TRANSACTION", "Patient_Data..sp_adm_GetTempIDNum @IdNum",
                           "Billing..sp_VELK_UpdateMasterFile '100001', 'DELA CRUZ', 'MARIA', 'SANTOS', '12 RIZAL ST.', "
                           "'POBLACION', '4217', 'F', '03/15/1980', '46', '2', '33-1234567-8'",
                           "Billing..sp_Velk_ManualPosting  '100001' , '9000001', '11/09/2026', '11/09/2026', 'HMO001',  "
                           "'12/09/2026', '', '', '', '', '', 'E042', '11/02/2026', '46', 'I'",
                           "COMMIT TRANSACTION"}));
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbPatient Where IDNum = '9000001' And HospNum = '100001'"), 1);

    // The next registration knows nothing of this one: a chosen number that the master
    // file does not hold is no patient, and nothing of the earlier one shows.
    open();
    EXPECT_TRUE(f.txtHospNum->text().isEmpty());
    EXPECT_TRUE(f.txtNationality[1]->text().isEmpty());
    EXPECT_TRUE(f.cmdBuild[1]->isEnabled());
    EXPECT_EQ(f.txtSSSNum->text().toStdString(), "COMPANY");
    EXPECT_EQ(f.cboPatientType->currentText().toStdString(), "Out-Patient");
    scripted->onModal("frmMasterSearch", [](QWidget* w) { static_cast<frmMasterSearch*>(w)->HospNumber = "999999"; });
    QTest::mouseClick(f.cmdBuild[1], Qt::LeftButton);
    EXPECT_EQ(f.txtHospNum->text().toStdString(), "TO BE GENERATED");
    EXPECT_FALSE(f.txtPatientName[0]->isReadOnly());
    EXPECT_TRUE(f.txtNationality[1]->text().isEmpty());
    fillValid(f);
    db.ClearLog();
    save();
    EXPECT_TRUE(ofSave(db.Log()).contains("Patient_Data..sp_adm_GetNewHospNum @HospNum"));
    EXPECT_TRUE(ofSave(db.Log()).filter("UpdateMasterFile '100002'").size() == 1);
}

TEST_F(Registration, TheCommandBringsTheOpenRegistrationForward) {
    frmARRegistration& f = open();
    f.txtPatientName[1]->setText("ANA");
    mnuManualPostingNew_Click();
    EXPECT_EQ(f.txtPatientName[1]->text().toStdString(), "ANA");
    QTest::mouseClick(f.cmdOptions[1], Qt::LeftButton);  // Cancel: no question, nothing written
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(scripted->messages().isEmpty());
    open();
    EXPECT_TRUE(f.txtPatientName[1]->text().isEmpty());
    EXPECT_EQ(scripted->childrenShown().size(), 3);
}

TEST_F(Registration, PersonalParticularsAreCheckedWhenLeft) {
    frmARRegistration& f = openNamed();
    f.dtpAdmDate->setDate(QDate(2026, 10, 28));
    struct Step {
        const char* name;
        QLineEdit* box;
        const char* typed;  // digits for the birth date
        const char* message;
        bool stays;
        const char* age;
        const char* civilStatus;
    };
    f.cboCivilStatus->setCurrentText("Married");
    const Step steps[] = {
        {"birth after admission", f.txtBirthDate, "10292026", "Invalid date...", true, "", "Married"},
        {"not a date", f.txtBirthDate, "02302000", "Invalid date...", true, "", "Married"},
        {"born on the admission day", f.txtBirthDate, "10282026", nullptr, false, "0", "Single"},
        {"too old", f.txtBirthDate, "01011880", "Invalid age...", true, "146", "Single"},
        {"blank opens the age", f.txtBirthDate, "", nullptr, false, "146", "Single"},
        {"age 141", f.txtAge, "141", "Invalid Age...", true, "141", "Single"},
        {"age 140", f.txtAge, "140", nullptr, false, "140", "Single"},
        {"age 0", f.txtAge, "0", nullptr, false, "0", "Child"},
        {"last name with a suffix", f.txtPatientName[0], "CRUZ JR", "Please enter labels like Jr, Sr, II, VI or the like in "
                                                                     "the patient's firstname...", true, "0", "Child"},
        {"empty last name", f.txtPatientName[0], "", nullptr, true, "0", "Child"},
        {"known last name", f.txtPatientName[0], "dela cruz", nullptr, false, "0", "Child"},
        {"empty middle name", f.txtPatientName[2], "", nullptr, false, "0", "Child"},
        {"amount left empty", f.txtAmount, "", nullptr, false, "0", "Child"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.box == f.txtBirthDate) typeDate(f.txtBirthDate, step.typed);
        else typeInto(step.box, step.typed);
        leave(step.box);
        EXPECT_EQ(shown(), step.message ? QStringList({step.message}) : QStringList());
        EXPECT_EQ(step.box->hasFocus(), step.stays);
        EXPECT_EQ(f.txtAge->text().toStdString(), step.age);
        EXPECT_EQ(f.cboCivilStatus->currentText().toStdString(), step.civilStatus);
        if (step.stays && step.box != f.txtPatientName[0]) {
            // Back to something that passes, so the next step starts from a box that can be left.
            if (step.box == f.txtBirthDate) typeDate(f.txtBirthDate, "");
            else typeInto(step.box, "140");
            leave(step.box);
            shown();
        }
    }
    EXPECT_EQ(f.txtAmount->text().toStdString(), "0");
    f.txtAmount->setText("12..5");  // pasted
    f.txtAmount->setFocus();
    leave(f.txtAmount);
    EXPECT_EQ(shown(), QStringList({"Please enter a numeric value for Hospital Bill!"}));
    EXPECT_TRUE(f.txtAmount->hasFocus());
}

TEST_F(Registration, CodeBoxesAreLookedUpWhenLeft) {
    frmARRegistration& f = openNamed();
    struct Case {
        const char* name;
        QLineEdit* box;
        QLineEdit* description;
        QPushButton* find;
        const char* typed;
        const char* list;      // the pick list expected, null when none opens
        const char* pick;      // the row chosen there, "" for none
        const char* openedOn;
        const char* code;
        const char* shownText;
        const char* message;
        bool stays;
    };
    const Case cases[] = {
        {"nationality by code", f.txtNationality[0], f.txtNationality[1], nullptr, "02", nullptr, nullptr, "", "02", "AMERICAN",
         nullptr, false},
        {"nationality find", f.txtNationality[0], f.txtNationality[1], f.cmdBuild[3], "", "frmListNationality", "01", "", "01",
         "FILIPINO", nullptr, false},
        {"nationality emptied", f.txtNationality[0], f.txtNationality[1], nullptr, "", nullptr, nullptr, "", "", "", nullptr,
         false},
        {"religion not chosen", f.txtReligion[0], f.txtReligion[1], nullptr, "ZZ", "frmListReligion", "", "ZZ", "ZZ", "KEPT",
         nullptr, true},
        {"zip code by town", f.txtZipCode, f.txtAddress[3], nullptr, "batangas", "frmListAddress", "4200", "BATANGAS", "4200",
         "BATANGAS CITY, BATANGAS", nullptr, false},
        {"zip code find with a code typed", f.txtZipCode, f.txtAddress[3], f.cmdBuild[0], "4217", "frmListAddress", "4217", "",
         "4217", "LIPA CITY, BATANGAS", nullptr, false},
        {"account not found", f.txtAccount[0], f.txtAccount[1], nullptr, "ZZZ", "frmSearchCompanyAccount", "", "ZZZ", "", "",
         "Account Code does not exist...", true},
        {"account find", f.txtAccount[0], f.txtAccount[1], f.cmdBuild[2], "", "frmSearchCompanyAccount", "CO0101", "",
         "CO0101", "BATANGAS POWER CORP.", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.description->setText("KEPT");
        QString openedOn = "not opened";
        const int modals = int(scripted->modalsShown().size());
        if (c.list) pickNext(c.list, c.pick, &openedOn);
        typeInto(c.box, c.typed);
        if (c.find) QTest::mouseClick(c.find, Qt::LeftButton);
        else leave(c.box);
        activate(&f);
        EXPECT_EQ(c.box->text().toStdString(), c.code);
        EXPECT_EQ(c.description->text().toStdString(), c.shownText);
        EXPECT_EQ(shown(), c.message ? QStringList({c.message}) : QStringList());
        EXPECT_EQ(c.box->hasFocus(), c.stays);
        EXPECT_EQ(scripted->modalsShown().size(), modals + (c.list ? 1 : 0));
        if (c.list) {
            EXPECT_EQ(scripted->modalsShown().value(modals).toStdString(), c.list);
        }
        EXPECT_EQ(openedOn.toStdString(), c.list ? c.openedOn : "not opened");
        EXPECT_FALSE(gSearchRequested);
        scripted->clearModalHooks();
        if (c.stays) {
            c.box->clear();
            leave(c.box);
        }
    }
}

TEST_F(Registration, TheFeeGrid) {
    frmARRegistration& f = openNamed();
    ASSERT_EQ(grid().Rows(), 11);
    ASSERT_EQ(grid().Cols(), 5);
    EXPECT_EQ(grid().GetText(0, 2).toStdString(), "Code");
    EXPECT_EQ(grid().GetText(0, 3).toStdString(), "Doctor's Name");
    EXPECT_EQ(grid().GetText(0, 4).toStdString(), "Amount");
    EXPECT_EQ(grid().GetText(10, 0).toStdString(), "10");
    EXPECT_EQ(grid().GetColWidth(1), 0);

    typeInto(f.txtAmount, "0");
    leave(f.txtAmount);
    ASSERT_TRUE(grid().txtEntry->hasFocus());
    EXPECT_EQ(grid().Col(), 2);

    // A doctor not found: the cursor stays in the code column; the line is marked all the same.
    pickNext("frmListDoctor", "");
    QTest::keyClicks(grid().txtEntry, "zz");
    QTest::keyClick(grid().txtEntry, Qt::Key_Return);
    activate(&f);
    EXPECT_EQ(grid().Col(), 2);
    EXPECT_TRUE(grid().txtEntry->isVisible());
    EXPECT_EQ(grid().GetText(1, ProfFeeGrid::ColKind).toStdString(), "MD");
    // Enter on an empty code lists every doctor.
    QString openedOn = "not opened";
    pickNext("frmListDoctor", "D003", &openedOn);
    grid().SetTextEntry(QString());
    QTest::keyClick(grid().txtEntry, Qt::Key_Return);
    activate(&f);
    EXPECT_EQ(openedOn.toStdString(), "");
    EXPECT_EQ(grid().GetText(1, ProfFeeGrid::ColCode).toStdString(), "D003");
    EXPECT_EQ(grid().Col(), 4);
    QTest::keyClicks(grid().txtEntry, "1250");
    QTest::keyClick(grid().txtEntry, Qt::Key_Return);
    EXPECT_EQ(grid().GetText(1, ProfFeeGrid::ColAmount).toStdString(), "1250.00");
    EXPECT_EQ(grid().Row(), 2);
    // Choosing another doctor for a line keeps the fee typed on it.
    grid().SetRow(1);
    grid().SetCol(2);
    grid().ShowEntry();
    grid().SetTextEntry("D001");
    QTest::keyClick(grid().txtEntry, Qt::Key_Return);
    EXPECT_EQ(grid().GetText(1, ProfFeeGrid::ColName).toStdString(), "DR. SANTIAGO, RAMON");
    EXPECT_EQ(grid().GetText(1, ProfFeeGrid::ColAmount).toStdString(), "1250.00");

    // Enter on the amount of line 5 moves to line 6; on line 10 it adds an unnumbered line.
    for (int line : {5, 10}) {
        grid().SetRow(line);
        grid().SetCol(4);
        grid().ShowEntry();
        QTest::keyClicks(grid().txtEntry, "1");
        QTest::keyClick(grid().txtEntry, Qt::Key_Return);
        EXPECT_EQ(grid().Row(), line + 1);
        EXPECT_EQ(grid().Col(), 2);
    }
    EXPECT_EQ(grid().Rows(), 12);
    EXPECT_TRUE(grid().GetText(11, 0).isEmpty());

    f.ClearDetails();
    EXPECT_EQ(grid().Rows(), 11);
    EXPECT_TRUE(grid().GetText(1, ProfFeeGrid::ColCode).isEmpty());
    EXPECT_EQ(grid().GetText(0, 3).toStdString(), "Doctor's Name");
}

TEST_F(Registration, TheSpellingQuestionIsAskedOncePerChangeOfTheName) {
    frmARRegistration& f = open();
    // "No" keeps the focus in the box; leaving it again with the same name asks nothing.
    scripted->pushAnswer(vbNo);
    typeInto(f.txtPatientName[0], "dela paz");
    leave(f.txtPatientName[0]);
    EXPECT_EQ(shown().size(), 1);
    EXPECT_TRUE(f.txtPatientName[0]->hasFocus());
    leave(f.txtPatientName[0]);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(f.txtPatientName[0]->hasFocus());
    // Coming back and leaving unchanged asks nothing; a changed name is asked about anew.
    for (const char* name : {"DELA PAZ", "DELA PAZZ"}) {
        SCOPED_TRACE(name);
        f.txtPatientName[0]->setFocus();
        f.txtPatientName[0]->setText(name);
        leave(f.txtPatientName[0]);
        EXPECT_EQ(shown().size(), QLatin1String(name) == QLatin1String("DELA PAZ") ? 0 : 1);
    }
    // The middle name keeps its own answer.
    typeInto(f.txtPatientName[2], "reyes");
    leave(f.txtPatientName[2]);
    EXPECT_EQ(shown(), QStringList({"The middle name ' REYES ' may not be spelled correctly. Select the 'Yes' botton if "
                                    "correct or 'No' botton if not..."}));
    f.txtPatientName[2]->setFocus();
    leave(f.txtPatientName[2]);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Registration, SavingWithoutANameOrTheSexIsRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(frmARRegistration&)> change;
        const char* message;
        QWidget* (*focus)(frmARRegistration&);
    };
    const Case cases[] = {
        {"no last name, the focus in it",
         [](frmARRegistration& f) {
             f.txtPatientName[0]->clear();
             f.txtPatientName[0]->setFocus();
         },
         "Invalid patient name...", [](frmARRegistration& f) -> QWidget* { return f.txtPatientName[0]; }},
        {"no first name", [](frmARRegistration& f) { f.txtPatientName[1]->clear(); }, "Invalid patient name...",
         [](frmARRegistration& f) -> QWidget* { return f.txtPatientName[1]; }},
        {"no sex",
         [](frmARRegistration& f) {
             QButtonGroup* sexes = f.optSex[1]->group();
             sexes->setExclusive(false);
             f.optSex[1]->setChecked(false);
             sexes->setExclusive(true);
         },
         "Please Enter the sex of the patient...", [](frmARRegistration& f) -> QWidget* { return f.optSex[0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmARRegistration& f = open();
        fillValid(f);
        c.change(f);
        db.ClearLog();
        save();
        EXPECT_EQ(shown(), QStringList({c.message}));
        EXPECT_TRUE(ofSave(db.Log()).isEmpty()) << ofSave(db.Log()).join("\n").toStdString();
        EXPECT_TRUE(c.focus(f)->hasFocus());
        EXPECT_TRUE(f.isVisible());
        f.close();
    }
}

TEST_F(Registration, TypingIntoAZeroAmountReplacesIt) {
    frmARRegistration& f = openNamed();
    typeInto(f.txtAmount, "");
    leave(f.txtAmount);
    ASSERT_EQ(f.txtAmount->text().toStdString(), "0");
    f.txtAmount->setFocus();
    f.txtAmount->end(false);
    QTest::keyClicks(f.txtAmount, "1500");
    EXPECT_EQ(f.txtAmount->text().toStdString(), "1500");
    QTest::keyClicks(f.txtAmount, "0");  // a zero after other digits is a digit like any other
    EXPECT_EQ(f.txtAmount->text().toStdString(), "15000");
}

TEST_F(Registration, ValidateDate) {
    frmARRegistration& f = open();
    struct Case {
        const char* date;
        const char* earliest;
        const char* latest;
        bool blankAllowed;
        bool valid;
    };
    const Case cases[] = {
        {"", "", "", true, true},
        {"  /  /    ", "", "", true, true},
        {"  /  /    ", "", "", false, false},
        {"", "", "", false, false},
        {"02/30/2026", "", "", true, false},
        {"10/28/2026", "", "10/28/2026", false, true},
        {"10/29/2026", "", "10/28/2026", false, false},
        {"01/01/1980", "01/01/1980", "", false, true},
        {"12/31/1979", "01/01/1980", "", false, false},
        {"12/31/1979", "  /  /    ", "not a date", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.ValidateDate(c.date, c.earliest, c.latest, c.blankAllowed), c.valid)
            << c.date << " [" << c.earliest << ", " << c.latest << "] blank " << c.blankAllowed;
}

TEST_F(Registration, TheChargeLinesOfABillAndItsFees) {
    ctlGrid fees;
    ProfFeeGrid writer(&fees);
    writer.SetUp();
    fees.SetText(1, ProfFeeGrid::ColCode, "D001");  // a doctor without a fee is not written
    fees.SetText(2, ProfFeeGrid::ColCode, "D002");
    fees.SetText(2, ProfFeeGrid::ColAmount, "100.00");
    const QString feeLine = "BILLING..sp_VELK_SaveCharges 'I', 'T000009', '100001', '', 'MD', 'D002', '1', '100.00', 'E042', "
                            "'OPD', 'P', ''";
    struct Case { const char* bill; const char* billLine; };
    const Case cases[] = {
        {"", nullptr},
        {"0", nullptr},
        {"0.00", nullptr},
        {"   ", nullptr},
        {"250", "BILLING..sp_VELK_SaveCharges 'I', 'T000009', '100001', '', 'B5', '', '1', '250', 'E042', 'OPD', 'D', ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bill);
        db.ClearLog();
        EXPECT_TRUE(writer.WriteChargeLines("I", "T000009", "100001", c.bill));
        EXPECT_EQ(db.Log(), c.billLine ? QStringList({c.billLine, feeLine}) : QStringList({feeLine}));
        EXPECT_FALSE(scripted->hourglassOn());
    }
    // A fee without its doctor is written with its empty code, a fee of its own.
    fees.SetText(3, ProfFeeGrid::ColAmount, "50.00");
    db.ClearLog();
    EXPECT_TRUE(writer.WriteChargeLines("I", "T000009", "100001", ""));
    EXPECT_EQ(db.Log(), QStringList({feeLine, "BILLING..sp_VELK_SaveCharges 'I', 'T000009', '100001', '', 'MD', '', '1', '50.00', 'E042', "
                                              "'OPD', 'P', ''"}));
}

}  // namespace
