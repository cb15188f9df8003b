/*
 * Opens the master file window on a patient of a test database, works its boxes and buttons, and
 * checks the statements sent, the messages shown and the rows stored. A case passes a script to
 * open(), which runs it while the window is up; checks on the outcome stand in the script or after
 * open() returns. sent() and shown() hand over what has gathered since their last call and start
 * afresh, so a bare call before a click drops earlier entries. The expected save call comes from
 * loadedArgs(), changed by position, and update().
 */
#include "AccountCommands2TestSupport.h"

#include "accounts/frmPatientMasterFileInfo.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

using namespace ar;
using namespace ar::test;

namespace {

class MasterFileInfo : public AccountFilesTest {
protected:
    // Opens the window on the patient and runs `script` while it is shown.
    void open(const QString& hospNum, const std::function<void(frmPatientMasterFileInfo&)>& script) {
        frmPatientMasterFileInfo& w = frmPatientMasterFileInfo::instance();
        bool ran = false;
        // The script is registered before LoadForm() because the window is shown, and the script
        // run, inside that call. The captured locals are therefore still alive when the script
        // uses them.
        scripted->onModal("frmPatientMasterFileInfo", [&](QWidget*) {
            ran = true;
            script(w);
        });
        w.InitializeParms(hospNum);
        w.LoadForm();
        // Without this check, a window that never came up would skip the script with its
        // expectations, and the case would pass.
        EXPECT_TRUE(ran);
    }

    static QString update(const QStringList& args) {
        // The joined separator supplies the inner quotes and the ends supply the outer ones: A and
        // B become 'A','B'. Nothing is escaped here, so a value with an apostrophe must be passed
        // with it already doubled.
        return "Patient_Data..sp_Velk_Update_Master_File_Info '" + args.join("','") + "'";
    }

    // The 27 arguments of patient 100001 as loaded.
    static QStringList loadedArgs() {
        // Cases replace entries by index: 0 is the hospital number, 1 the street, 3 the zip code,
        // 5 the birth date, 7 the occupation and 22 the contact. The order is that of the
        // procedure's arguments, and each call returns a fresh list that a case may change.
        return {"100001",         "12 MABINI ST.", "POBLACION",       "4217",     "0917-555-1000", "03/15/1980",
                "33-1234500-0",   "TEACHER",       "R. PANGANIBAN",   "",         "ROSA DELA CRUZ", "SAME",
                "111",            "PEDRO DELA CRUZ", "LUNA ST.",      "222",      "LUZ DELA CRUZ", "LUNA ST.",
                "333",            "LIPA NHS",      "MARAWOY",         "444",      "ANA DELA CRUZ", "MABINI ST.",
                "555",            "SISTER",        "E-01"};
    }
};

TEST_F(MasterFileInfo, LoadsThePatientAndSavesEveryEntryInOneEscapedCall) {
    open("100001", [this](frmPatientMasterFileInfo& w) {
        // The whole list is compared, so a second statement during the opening would fail the case
        // as well.
        EXPECT_EQ(sent(), QStringList{"Billing..sp_Velk_Load_Master_File_Info '100001'"});
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(w.txtStreet->text(), "12 MABINI ST.");
        EXPECT_EQ(w.txtTown->text(), "LIPA CITY, BATANGAS");
        EXPECT_EQ(w.txtBirthDate->text(), "03/15/1980");
        EXPECT_EQ(w.txtCivilStatus->text(), "MARRIED");
        EXPECT_EQ(w.txtNationalilty->text(), "FILIPINO");
        EXPECT_EQ(w.txtReligion->text(), "ROMAN CATHOLIC");
        EXPECT_EQ(w.txtEmployeeNo->text(), "E-01");
        EXPECT_EQ(w.txtContactRelation->text(), "SISTER");
        EXPECT_TRUE(w.optMale->isChecked());
        EXPECT_FALSE(w.fraSex->isEnabled());
        EXPECT_FALSE(w.chkBlockListed->isChecked());
        for (QLineEdit* display : {w.txtTown, w.txtCivilStatus, w.txtNationalilty, w.txtReligion}) EXPECT_FALSE(display->isEnabled());

        // The zip-code search opens with an empty text; without a choice nothing changes.
        pickOnShowing("frmListAddress", "");
        // The choice is arranged before the click, since the pick list opens and closes while the
        // click is being handled.
        QTest::mouseClick(w.cmdSearchZipCode, Qt::LeftButton);
        EXPECT_EQ(w.txtTown->text(), "LIPA CITY, BATANGAS");
        pickOnShowing("frmListAddress", "4200");
        QTest::mouseClick(w.cmdSearchZipCode, Qt::LeftButton);
        EXPECT_EQ(pickListTexts, (QStringList{"", ""}));
        EXPECT_EQ(w.txtTown->text(), "BATANGAS CITY, BATANGAS");

        // No key handling: lower case and apostrophes arrive as typed, Enter moves nowhere.
        activate(&w);
        // The date is entered without leading zeros on purpose: 1/2/1990 has to reach the
        // procedure as 01/02/1990, month first.
        w.txtBirthDate->setText("1/2/1990");
        w.txtOccupation->setFocus();
        w.txtOccupation->clear();
        // Real key events are used because setText() would pass by a key handler and prove nothing
        // about one.
        QTest::keyClicks(w.txtOccupation, "o'neil's aide");
        QTest::keyClick(w.txtOccupation, Qt::Key_Return);
        EXPECT_TRUE(w.txtOccupation->hasFocus());
        EXPECT_EQ(w.txtOccupation->text(), "o'neil's aide");
        // A pasted apostrophe in a box of the second master table too.
        w.txtContact->setText("ANA D'CRUZ");
        // Drops the load and the zip code look-ups, so that the list compared after open() holds
        // the save alone.
        sent();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    });
    QStringList args = loadedArgs();
    // The zip code is what gets saved. The town shown beside it is display text and has no place
    // among the arguments.
    args[3] = "4200";
    args[5] = "01/02/1990";
    args[7] = "o''neil''s aide";
    args[22] = "ANA D''CRUZ";
    // Exact equality also fixes the order: the one update call stands between the start and the
    // commit of its transaction.
    EXPECT_EQ(sent(), (QStringList{"BEGIN TRANSACTION", update(args), "COMMIT TRANSACTION"}));
    EXPECT_EQ(shown(), QStringList{"Record was updated.|0|Notification"});
    EXPECT_FALSE(frmPatientMasterFileInfo::instance().isVisible());
    EXPECT_EQ(db.Scalar("SELECT ZipCode FROM Patient_Data..tbMaster WHERE HospNum = '100001'").toString(), "4200");
    // Style 101 makes the server return mm/dd/yyyy, so the comparison does not depend on how a
    // date value is turned into text.
    EXPECT_EQ(db.Scalar("SELECT Convert(varchar(10), BirthDate, 101) FROM Patient_Data..tbMaster WHERE HospNum = '100001'").toString(),
              "01/02/1990");
    // The doubled apostrophes belong to the SQL literal; the stored text has single ones again.
    EXPECT_EQ(db.Scalar("SELECT Occupation FROM Patient_Data..tbMaster2 WHERE HospNum = '100001'").toString(), "o'neil's aide");

    // The next opening reads what was written.
    open("100001", [](frmPatientMasterFileInfo& w) {
        EXPECT_EQ(w.txtOccupation->text(), "o'neil's aide");
        EXPECT_EQ(w.txtContact->text(), "ANA D'CRUZ");
        EXPECT_EQ(w.txtTown->text(), "BATANGAS CITY, BATANGAS");
        EXPECT_EQ(w.txtBirthDate->text(), "01/02/1990");
    });
}

// A loaded value is shown whole, from its first letter: a name cut at its start reads as
// another person's.
TEST_F(MasterFileInfo, LoadedValuesShowWholeFromTheirFirstLetter) {
    db.Run("UPDATE Patient_Data..tbMaster2 SET BarangayCaptain = 'ROGELIO M. PANGANIBAN', "
           "EmployerAddress = 'KM. 4 NATIONAL HIGHWAY, BARANGAY MARAWOY' WHERE HospNum = '100001'");
    open("100001", [this](frmPatientMasterFileInfo& w) {
        activate(&w);
        // Pending layout events are handled first, so that the widths measured below are the final
        // ones.
        QCoreApplication::processEvents();
        for (QLineEdit* box : {w.txtBarangayCaptain, w.txtEmployerAddress, w.txtStreet}) {
            SCOPED_TRACE(box->objectName().toStdString());
            // A QLineEdit scrolls to keep its cursor in view, and setText() leaves the cursor at
            // the end. Position 0 is what keeps the first letter of a long value visible.
            EXPECT_EQ(box->cursorPosition(), 0);
            EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(box->text()));
        }
        EXPECT_EQ(w.txtBarangayCaptain->text(), "ROGELIO M. PANGANIBAN");
    });
}

TEST_F(MasterFileInfo, TheBlocklistedMarkIsConfirmedBeforeItIsSaved) {
    const struct {
        const char* name;
        bool ticked;
        int answer;  // 0: no question expected
        const char* stored;  // null: nothing written
    } cases[] = {
        {"cleared saves without a question", false, 0, ""},
        {"ticked and confirmed", true, vbYes, "B"},
        {"ticked and denied", true, vbNo, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a status that is neither the mark nor an expected result, so a
        // value left by the round before cannot make it pass.
        db.Run("UPDATE Patient_Data..tbMaster SET PatientStatus = 'X' WHERE HospNum = '100002'");
        open("100002", [&](frmPatientMasterFileInfo& w) {
            EXPECT_FALSE(w.chkBlockListed->isChecked());  // only "B" is the mark
            w.chkBlockListed->setChecked(c.ticked);
            sent();
            // The answer has to be waiting before the click, because the question is asked and
            // answered while the click is handled.
            if (c.answer) scripted->pushAnswer(c.answer);
            QTest::mouseClick(w.cmdSave, Qt::LeftButton);
            const QStringList messages = shown();
            if (c.answer) {
                // Guards first() against an empty list. A failed ASSERT leaves just this lambda,
                // not the whole test.
                ASSERT_FALSE(messages.isEmpty());
                // The second button, No, is the default, so pressing Enter without reading does
                // not confirm the mark.
                EXPECT_EQ(messages.first(), QString("This patient was marked as BLOCKLISTED.\nIs this correct?|%1|Verification")
                                                .arg(vbYesNo | vbCritical | vbDefaultButton2));
            }
            // After a No the save stops before its transaction begins: no statement goes out, the
            // window stays open and the tick remains for the clerk to change.
            if (!c.stored) {
                EXPECT_TRUE(sent().isEmpty());
                EXPECT_TRUE(w.isVisible());
                EXPECT_TRUE(w.chkBlockListed->isChecked());
                EXPECT_EQ(messages.size(), 1);
            } else {
                // A confirmed mark gives two messages, the question and the notice after the save;
                // a cleared one gives the notice alone.
                EXPECT_EQ(messages.size(), c.answer ? 2 : 1);
                EXPECT_EQ(db.Scalar("SELECT PatientStatus FROM Patient_Data..tbMaster WHERE HospNum = '100002'").toString(), c.stored);
            }
        });
        if (c.stored) {
            // The mark reads back as saved.
            open("100002", [&](frmPatientMasterFileInfo& w) { EXPECT_EQ(w.chkBlockListed->isChecked(), QString(c.stored) == "B"); });
        }
    }
}

TEST_F(MasterFileInfo, AnInvalidBirthDateIsRefusedAndAnEmptyOneIsSentEmpty) {
    open("100001", [this](frmPatientMasterFileInfo& w) {
        w.txtBirthDate->setText("13/45/1990");
        sent();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        // Month 13 and day 45 do not exist. The refusal comes before the transaction, so not even
        // its opening statement is sent.
        EXPECT_EQ(shown(), QStringList{"Birth date is invalid.|0|Input validation"});
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(w.isVisible());

        w.txtBirthDate->clear();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    });
    QStringList args = loadedArgs();
    args[5] = "";
    EXPECT_TRUE(sent().contains(update(args)));
    // The column must hold no date at all. SQL Server converts an empty string to 01/01/1900,
    // which would otherwise be stored as a birthday.
    EXPECT_FALSE(db.Scalar("SELECT BirthDate FROM Patient_Data..tbMaster WHERE HospNum = '100001'").isValid());
}

TEST_F(MasterFileInfo, TheSwitchMakesTheWholeWindowReadOnly) {
    const struct {
        const char* value;  // null: never written
        bool gated;
    } cases[] = {{nullptr, false}, {"True", true}, {"False", false}, {"true", true}};
    // The unset case has to run first, since no round removes the switch once it is written.
    // "true" beside "True" shows that letter case does not matter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value) setUpdateMasterFileSwitch(c.value);
        open("100001", [&](frmPatientMasterFileInfo& w) {
            const QStringList messages = shown();
            if (c.gated)
                EXPECT_EQ(messages, QStringList{QString("Access denied. Patient information entries are disabled.|%1|%2")
                                                    .arg(vbInformation)
                                                    .arg(ui().appTitle())});
            else
                EXPECT_TRUE(messages.isEmpty());
            for (QLineEdit* box : {w.txtStreet, w.txtBirthDate, w.txtOccupation, w.txtContactRelation, w.txtEmployeeNo})
                EXPECT_EQ(box->isEnabled(), !c.gated) << box->objectName().toStdString();
            EXPECT_EQ(w.txtStreet->text(), "12 MABINI ST.");  // the data still shows
            EXPECT_EQ(w.chkBlockListed->isEnabled(), !c.gated);
            EXPECT_EQ(w.cmdSearchZipCode->isEnabled(), !c.gated);
            EXPECT_EQ(w.cmdSave->isEnabled(), !c.gated);
            // Cancel stays usable in the read-only window as the way out, and leaving through it
            // sends nothing.
            EXPECT_TRUE(w.cmdCancel->isEnabled());
            sent();
            QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
            EXPECT_FALSE(w.isVisible());
            EXPECT_TRUE(sent().isEmpty());
        });
    }
}

TEST_F(MasterFileInfo, AFailingUpdateLeavesNothingWritten) {
    // The refusal hits the second table while the changed telephone number belongs to the first,
    // so a change kept from half a save would show in tbMaster.
    refuseWrites("Patient_Data", "tbMaster2", "UPDATE");
    open("100001", [this](frmPatientMasterFileInfo& w) {
        w.txtTelNo->setText("0999-000-0000");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        const QStringList messages = shown();
        ASSERT_EQ(messages.size(), 1);
        // The procedure's transaction, left open by the failure, is rolled back and the clerk told so.
        EXPECT_TRUE(messages.first().startsWith("refused\n\nNothing was saved.|16|")) << messages.first().toStdString();
        EXPECT_TRUE(w.isVisible());
    });
    // A level above 0 would mean a transaction is still open, and later statements on this
    // connection would fall into it.
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
    EXPECT_EQ(db.Scalar("SELECT TelNum FROM Patient_Data..tbMaster WHERE HospNum = '100001'").toString(), "0917-555-1000");
}

TEST_F(MasterFileInfo, APatientWithoutARowOpensEmpty) {
    open("999999", [this](frmPatientMasterFileInfo& w) {
        for (QLineEdit* box : w.findChildren<QLineEdit*>()) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_FALSE(w.optMale->isChecked());
        EXPECT_FALSE(w.optFemale->isChecked());
        w.txtStreet->setText("NEW ST.");
        sent();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    });
    QStringList args;
    // A patient without a row still gives a full call of 27 arguments, with just the number and
    // the typed street filled.
    for (int i = 0; i < 27; ++i) args << "";
    args[0] = "999999";
    args[1] = "NEW ST.";
    EXPECT_TRUE(sent().contains(update(args)));
    // The call is sent, yet the table keeps its one row: saving does not create a record for an
    // unknown number.
    EXPECT_EQ(db.Count("Patient_Data..tbMaster2"), 1);
}

}  // namespace
