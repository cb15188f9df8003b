// Adding, editing and saving a doctor; the next doctor number.
#include "DoctorTestSupport.h"

#include <sqlite3.h>

namespace ar::test {
namespace {

class DoctorSave : public DoctorTest {
protected:
    void SetUp() override {
        DoctorTest::SetUp();
        addDoctor("D001", "AQUINO", "TERESA", "M",
                  "Sex = 'F', Status = 'A', schedday1 = '9-12', Visiting = 'Y', isResident = 1, BankAccount = '0123', "
                  "CategoryID = '3', RentalVAT = 12, License = 'LIC-A', PMCC = 'PM-A'");
        addDoctor("D002", "BAUTISTA", "JOSE", "R", "Sex = 'M', Status = 'A'");
        db.ClearLog();
    }

    // Fills what a new doctor needs.
    static void fillNew(frmDoctorBF& w, const QString& code) {
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        typeInto(w.txtDoctorID, code);
        w.txtLastName->setText("CRUZ");
        w.txtFirstName->setText("ANA");
        w.optFemale->setChecked(true);
    }

    int doctors() { return db.Count("Build_File..tbCoDoctor"); }

    void refuseDoctorUpdates() {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db.server().Handle(),
                               "CREATE TRIGGER Build_File.trRefuse BEFORE UPDATE ON tbCoDoctor BEGIN "
                               "SELECT RAISE(ABORT, 'refused'); END",
                               nullptr, nullptr, &error),
                  SQLITE_OK)
            << error;
    }
};

// Rental figures being edited belong to the doctor they were typed for: another doctor
// cannot be chosen until they are saved or cancelled.
TEST_F(DoctorSave, RentalEditsKeepTheirDoctorChosenUntilSavedOrCancelled) {
    open([&](frmDoctorBF& w) {
        selectRow(w, 1);
        EXPECT_EQ(w.txtDoctorID->text(), "D001");
        for (QPushButton* finish : {w.cmdRentalCancel, w.cmdRentalSave}) {
            QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
            w.txtGrossRental->setText("7500");
            for (QWidget* chooser : std::initializer_list<QWidget*>{w.Grid1, w.txtSearch, w.cmdRefresh, w.cmdAdd, w.cmdEdit})
                EXPECT_FALSE(chooser->isEnabled()) << chooser->objectName().toStdString();
            selectRow(w, 2);
            EXPECT_EQ(w.txtDoctorID->text(), "D001");
            EXPECT_EQ(w.txtGrossRental->text(), "7500");
            QTest::mouseClick(finish, Qt::LeftButton);
            for (QWidget* chooser : std::initializer_list<QWidget*>{w.Grid1, w.txtSearch, w.cmdRefresh, w.cmdAdd, w.cmdEdit})
                EXPECT_TRUE(chooser->isEnabled()) << chooser->objectName().toStdString();
        }
        selectRow(w, 2);
        EXPECT_EQ(w.txtDoctorID->text(), "D002");
    });
    EXPECT_DOUBLE_EQ(column("D001", "GrossRental").toDouble(), 7500);
    EXPECT_TRUE(column("D002", "GrossRental").isNull() || column("D002", "GrossRental").toDouble() == 0);
}

TEST_F(DoctorSave, EachRefusalWritesNothingAndKeepsTheMode) {
    open([this](frmDoctorBF& w) {
        const QString app = ui().appTitle();
        // A code of blanks.
        fillNew(w, "   ");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"Unable to save. Doctors Code Missing.|0|" + app});
        EXPECT_TRUE(w.txtDoctorID->hasFocus());
        // A code that exists, typed in small letters.
        w.txtDoctorID->setText("d001");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"There is already another doctor with exactly the same code. Please choose another "
                                       "code.|0|Notification"});
        EXPECT_TRUE(w.txtDoctorID->hasFocus());
        // A name that exists: Cancel stops.
        w.txtDoctorID->setText("D003");
        w.txtLastName->setText("aquino");
        w.txtFirstName->setText("TERESA");
        w.txtMiddleName->setText("M");
        scripted->pushAnswer(vbCancel);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"Warning : There is already another doctor with exactly the same name. Click Ok to "
                                       "Continue.|1|Notification"});
        EXPECT_TRUE(w.txtLastName->hasFocus());
        // No sex.
        w.txtLastName->setText("CRUZ");
        w.optFemale->setAutoExclusive(false);
        w.optFemale->setChecked(false);
        w.optFemale->setAutoExclusive(true);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"You must toggle the doctor's sex.|0|Notification"});
        EXPECT_TRUE(w.optMale->hasFocus());
        EXPECT_EQ(w.lblMode->text(), "( ADD ) ");
        EXPECT_EQ(doctors(), 2);
        EXPECT_TRUE(sentWith("sp_Bui_Insert_Doctor").isEmpty());
        // EDIT with a blank last name.
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        w.txtLastName->setText("   ");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"Last Name field must not be left blank.|0|Notification"});
        EXPECT_EQ(w.lblMode->text(), "( EDIT )");
        EXPECT_TRUE(sentWith("sp_Bui_Update_Doctor").isEmpty());
    });
}

TEST_F(DoctorSave, ASameNameConfirmedAndANewDoctorStartEmpty) {
    open([this](frmDoctorBF& w) {
        EXPECT_EQ(w.txtSchedule[1]->text(), "9-12");  // the doctor shown before
        fillNew(w, "D003");
        EXPECT_EQ(w.lblRecordNum->text(), "NEW");
        EXPECT_TRUE(w.chkStatus->isChecked());
        EXPECT_EQ(w.txtSchedule[1]->text(), "");
        EXPECT_FALSE(w.chkVisiting->isChecked());
        EXPECT_FALSE(w.chkResident->isChecked());
        EXPECT_EQ(w.txtBankAccount->text(), "");
        EXPECT_EQ(w.txtCategoryID->text(), "");
        EXPECT_EQ(w.txtRentalVat->text(), "0");
        w.txtLastName->setText("AQUINO");
        w.txtFirstName->setText("TERESA");
        w.txtMiddleName->setText("M");
        scripted->pushAnswer(vbOK);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown().last(), "Doctor Information was registered in the build file.|0|Notification");
        EXPECT_EQ(w.lblMode->text(), "( VIEW )");
        EXPECT_EQ(w.txtSearch->text(), "");
        EXPECT_TRUE(w.txtSearch->hasFocus());
        EXPECT_EQ(w.txtDoctorID->text(), "D003");
        EXPECT_EQ(w.SSTab1->currentIndex(), 2);
    });
    EXPECT_EQ(column("D003", "schedday1").toString(), "");
    EXPECT_EQ(column("D003", "Visiting").toString(), "");
    EXPECT_EQ(column("D003", "isResident").toInt(), 0);
    EXPECT_EQ(column("D003", "Status").toString(), "A");
    EXPECT_FALSE(column("D003", "Birthday").isValid());  // the empty mask
    EXPECT_FALSE(column("D003", "CategoryID").toString().size());
}

TEST_F(DoctorSave, LicenceAndAccreditationComeBackInTheirBoxesAfterAddAndEdit) {
    for (int i = 1; i <= 57; ++i) db.Run(QString("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName) VALUES ('%1', 'N%1')").arg(i));
    db.Run("DELETE FROM Build_File..tbCoDoctor WHERE DoctorID LIKE 'D%'");
    open([this](frmDoctorBF& w) {
        fillNew(w, "58");
        w.txtLicense->setText("lic-1");
        w.txtPMCC->setText("pm-1");
        w.txtTelephone->setText("o'neil");
        w.txtWithTax->setText("12abc");
        w.chkCourtesy->setChecked(true);
        sent();
        // A tax that is not a number is refused by name; nothing is written.
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_TRUE(sentWith("sp_Bui_Insert_Doctor").isEmpty());
        EXPECT_EQ(shown().last().section('|', 0, 0), "Please enter a numeric value for With Holding Tax!");
        EXPECT_TRUE(w.txtWithTax->hasFocus());
        // Typed key by key, the four decimals its rule takes all reach the box.
        w.txtWithTax->selectAll();
        QTest::keyClicks(w.txtWithTax, "12.25");
        EXPECT_EQ(w.txtWithTax->text(), "12.25");
        w.txtWithTax->setText("12");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        const QStringList inserts = sentWith("sp_Bui_Insert_Doctor");
        ASSERT_EQ(inserts.size(), 1);
        EXPECT_TRUE(inserts[0].contains("'O''NEIL'"));
        EXPECT_EQ(w.txtLicense->text(), "LIC-1");
        EXPECT_EQ(w.txtPMCC->text(), "PM-1");
        EXPECT_EQ(w.txtWithTax->text(), "12");
        EXPECT_TRUE(w.chkCourtesy->isChecked());
        EXPECT_EQ(w.txtDoctorID->text(), "58");

        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        EXPECT_FALSE(w.txtDoctorID->isEnabled());
        w.txtLicense->setText("LIC-2");
        w.txtFirstName->setText("MARIA");
        w.chkCourtesy->setChecked(false);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown().last(), "Doctor information was updated in the build file.|0|Notification");
        EXPECT_EQ(w.txtLicense->text(), "LIC-2");
        EXPECT_EQ(w.txtPMCC->text(), "PM-1");
        EXPECT_EQ(w.txtFirstName->text(), "MARIA");
        EXPECT_FALSE(w.chkCourtesy->isChecked());
    });
    // The remark names the doctor saved, not the next free number.
    EXPECT_TRUE(remarks().contains("Click add; Click Save; Sign Doctor Code : 58;Click Edit;Click Save; Sign Doctor Code : 58;"))
        << remarks().toStdString();
    EXPECT_EQ(column("58", "License").toString(), "LIC-2");
    EXPECT_EQ(column("58", "PMCC").toString(), "PM-1");
}

TEST_F(DoctorSave, FailingFlagsLeaveNoDoctorAndSayTheSaveFailed) {
    refuseDoctorUpdates();
    open([this](frmDoctorBF& w) {
        fillNew(w, "D003");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"An error has occured while appending the Doctor's record. Please click on SAVE "
                                       "again.|0|Notification"});
        EXPECT_EQ(w.lblMode->text(), "( ADD ) ");
        EXPECT_EQ(w.txtLastName->text(), "CRUZ");
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"An error has occured while updating the Doctor's record. Please click on SAVE "
                                       "again.|0|Notification"});
    });
    EXPECT_FALSE(column("D003", "DoctorID").isValid());
    EXPECT_FALSE(remarks().contains("Click Save"));
}

TEST_F(DoctorSave, CancelShowsTheFirstDoctorAfterAddAndTheStoredOneAfterEdit) {
    open([this](frmDoctorBF& w) {
        selectRow(w, 2);
        fillNew(w, "D009");
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        EXPECT_EQ(w.lblMode->text(), "( VIEW)");
        EXPECT_EQ(w.txtDoctorID->text(), "D001");
        EXPECT_EQ(currentRow(w), 1);
        EXPECT_TRUE(w.txtSearch->isEnabled());
        EXPECT_FALSE(w.frameDoctor->isEnabled());

        selectRow(w, 2);
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        w.txtLastName->setText("CHANGED");
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        EXPECT_EQ(w.txtDoctorID->text(), "D002");
        EXPECT_EQ(w.txtLastName->text(), "BAUTISTA");
        EXPECT_EQ(w.lblMode->text(), "( VIEW)");
        EXPECT_TRUE(w.cmdAdd->isEnabled());
        EXPECT_FALSE(w.cmdSave->isEnabled());
    });
    EXPECT_EQ(column("D002", "LastName").toString(), "BAUTISTA");
}

TEST_F(DoctorSave, TheCodeCheckKeepsTheFocusOnAnExistingCode) {
    open([this](frmDoctorBF& w) {
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        typeInto(w.txtDoctorID, "d001");
        EXPECT_EQ(w.txtDoctorID->text(), "D001");
        QTest::keyClick(w.txtDoctorID, Qt::Key_Return);
        EXPECT_EQ(shown(), QStringList{"There is already another Doctor with exactly the same name. Please choose another "
                                       "name.|0|Notification"});
        EXPECT_TRUE(w.txtDoctorID->hasFocus());
        typeInto(w.txtDoctorID, "D007");
        QTest::keyClick(w.txtDoctorID, Qt::Key_Down);
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_TRUE(w.txtLastName->hasFocus());
    });
}

TEST_F(DoctorSave, TheNextDoctorNumberIsSixteenBitsAndFailsOnCodesThatAreNoNumbers) {
    frmDoctorBF& w = frmDoctorBF::instance();
    EXPECT_THROW(w.Get_DoctorID(), std::exception);  // "D001"
    db.Run("DELETE FROM Build_File..tbCoDoctor");
    EXPECT_THROW(w.Get_DoctorID(), std::exception);  // an empty table
    for (int i = 1; i <= 57; ++i) db.Run(QString("INSERT INTO Build_File..tbCoDoctor (DoctorID) VALUES ('%1')").arg(i));
    const QVariant next = w.Get_DoctorID();
    EXPECT_EQ(next.typeId(), QMetaType::Short);
    EXPECT_EQ(next.toInt(), 58);
    db.Run("INSERT INTO Build_File..tbCoDoctor (DoctorID) VALUES ('32767')");
    EXPECT_THROW(w.Get_DoctorID(), std::exception);
}

}  // namespace
}  // namespace ar::test
