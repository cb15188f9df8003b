/*
 * Opens the patient profile through the menu commands for New and Edit, enters data as a clerk
 * would, and checks messages, focus and the stored row. open() picks the command, activates the
 * window and runs the case's script on it. Many checks run when the focus leaves a box, so the
 * order of focus moves, typed text and prepared answers matters, and the window is activated again
 * after a list or message has taken the focus. sent() and shown() empty what they return, while
 * pickListTexts keeps growing until cleared. Expected ages and date limits rest on 03/20/2026 as
 * the current day.
 */
#include "AccountCommands2TestSupport.h"

#include "accounts/AccountCommands2.h"
#include "accounts/frmPatientProfile.h"
#include "platform/components/Admission.h"
#include "shell/MaskedDateEdit.h"
#include "shell/frmMasterSearch.h"

#include <QComboBox>
#include <QRadioButton>

using namespace ar;
using namespace ar::test;

namespace {

class PatientProfile : public AccountFilesTest {
protected:
    // Opens the profile (New when `hospNum` is empty, else Edit of that patient) and runs
    // `script` on it while it is shown.
    void open(const QString& hospNum, const std::function<void(frmPatientProfile&)>& script) {
        bool ran = false;
        scripted->onModal("frmPatientProfile", [&](QWidget* w) {
            ran = true;
            // hasFocus() is true just for a widget of the active window, so without this the focus
            // checks in the scripts would fail.
            activate(w);
            script(*static_cast<frmPatientProfile*>(w));
        });
        if (hospNum.isEmpty()) {
            mnuCompanyProfileNew_Click();
        } else {
            // The Edit command takes its patient from the current selection, which therefore has
            // to be set before the command runs.
            selectPatient(hospNum, "");
            mnuCompanyProfileSelect_Click();
        }
        EXPECT_TRUE(ran);
    }

    // The entries a new patient needs.
    static void fillNewPatient(frmPatientProfile& w, const QString& hospNum) {
        // These values are set by code, so a case may overwrite one of them afterwards, as the age
        // cases do with the birth date.
        w.txtHospNum->setText(hospNum);
        w.txtPatientName[0]->setText("BAUTISTA");
        w.txtPatientName[1]->setText("LIZA");
        w.txtBirthDate->SetText("05/05/1990");
        w.txtAddress[0]->setText("1 NEW ST.");
    }

    // Leaves the window with Esc, as a case ends: Esc asks as Cancel does, and its question is
    // answered Yes and not counted among the case's messages.
    void escape(QWidget* from) {
        QTest::keyClick(from, Qt::Key_Escape);
        scripted->clearMessages();
    }

    QVariant column(const QString& hospNum, const QString& name) {
        // The name goes into the statement as it stands, so an SQL expression works too: "Sex +
        // CivilStatus + SeqNum" reads three columns as one text.
        return db.Scalar("SELECT " + name + " FROM Patient_Data..tbMaster WHERE HospNum = '" + hospNum + "'");
    }
};

TEST_F(PatientProfile, EditsAPatientAndWritesTheRecordWithItsLinkedNumber) {
    open("100001", [this](frmPatientProfile& w) {
        EXPECT_TRUE(db.Log().contains("Select isnull(SeqNum,'') as SeqNum from Patient_Data..tbMaster where HospNum = '100001'"));
        EXPECT_EQ(w.txtHospNum->text(), "100001");
        // The number identifies the row being updated, so it is locked while an existing patient
        // is edited.
        EXPECT_FALSE(w.txtHospNum->isEnabled());
        EXPECT_EQ(w.txtLinkNum->text(), "P-778");
        EXPECT_EQ(w.txtPatientName[0]->text() + "|" + w.txtPatientName[1]->text() + "|" + w.txtPatientName[2]->text(),
                  "DELA CRUZ|JUAN|SANTOS");
        EXPECT_EQ(w.txtBirthDate->Text(), "03/15/1980");
        EXPECT_TRUE(w.optSex[0]->isChecked());
        EXPECT_EQ(w.txtAddress[3]->text(), "LIPA CITY, BATANGAS");
        EXPECT_EQ(w.cboCivilStatus->currentText(), "Married");
        EXPECT_EQ(w.txtNationality[0]->text() + "|" + w.txtNationality[1]->text(), "01|FILIPINO");
        EXPECT_EQ(w.txtReligion[0]->text() + "|" + w.txtReligion[1]->text(), "01|ROMAN CATHOLIC");
        EXPECT_EQ(w.txtAccount[0]->text() + "|" + w.txtAccount[1]->text(), "CO0101|BATANGAS POWER CORP.");
        EXPECT_EQ(w.txtMothersName->text(), "LUZ DELA CRUZ");

        // Typed text is upper-cased without apostrophes.
        w.txtLinkNum->setFocus();
        w.txtLinkNum->clear();
        // The key filter drops the apostrophe and raises the letter, so p'-900 becomes P-900. Text
        // set by code goes past that filter, which is why the values set below keep their
        // apostrophes and need doubling in the SQL.
        QTest::keyClicks(w.txtLinkNum, "p'-900");
        EXPECT_EQ(w.txtLinkNum->text(), "P-900");
        w.txtLinkNum->setText("P-9'00");  // pasted
        w.optSex[1]->setChecked(true);
        w.cboCivilStatus->setCurrentIndex(w.cboCivilStatus->findText("Widow"));
        w.txtSpouseName->setText("ROSA D'CRUZ");  // pasted
        sent();
        QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    const QStringList statements = sent();
    // Stops here if the list is too short for first() and for the last two entries taken below.
    ASSERT_GE(statements.size(), 3);
    EXPECT_EQ(statements.first(), "BEGIN TRANSACTION");
    // The linked number is written by its own statement after the rest of the record but before
    // the commit, so both are kept or undone together.
    EXPECT_EQ(statements.mid(statements.size() - 2),
              (QStringList{"Update Patient_Data..tbMaster Set SeqNum = 'P-9''00' where HospNum = '100001'", "COMMIT TRANSACTION"}));
    EXPECT_EQ(shown(), QStringList{"Patient/Company profile was successfully saved!|64|Notification"});
    // Reads as F for the second sex button, 3 for Widow, and the linked number with its apostrophe
    // single again.
    EXPECT_EQ(column("100001", "Sex + CivilStatus + SeqNum").toString(), "F3P-9'00");
    EXPECT_EQ(column("100001", "SpouseName").toString(), "ROSA D'CRUZ");
    // What the window does not show is kept.
    EXPECT_EQ(column("100001", "TelNum").toString(), "0917-555-1000");
    EXPECT_EQ(column("100001", "Age").toInt(), 46);
}

TEST_F(PatientProfile, ANewPatientStartsFromAnEmptyRecord) {
    // Another window left a patient in the shared record.
    ASSERT_TRUE(gAdmission->Patient.LoadPatient("100002"));
    // An empty number makes open() use the New command, which must clear the record loaded above
    // before it fills the boxes.
    open("", [this](frmPatientProfile& w) {
        EXPECT_TRUE(w.txtHospNum->isEnabled());
        EXPECT_TRUE(w.txtHospNum->text().isEmpty());
        EXPECT_TRUE(w.txtLinkNum->text().isEmpty());
        EXPECT_TRUE(w.optSex[0]->isChecked());
        EXPECT_EQ(w.cboCivilStatus->currentText(), "Single");
        fillNewPatient(w, "200001");
        w.txtLinkNum->setText("L-1");
        QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(shown(), QStringList{"Patient/Company profile was successfully saved!|64|Notification"});
    // No account was entered, so the hospital number 200001 stands in as the account number. Civil
    // status 1 is Single and M the first sex button, the two defaults checked above.
    EXPECT_EQ(column("200001", "LastName + '|' + FirstName + '|' + AccountNum + '|' + CivilStatus + '|' + Sex + '|' + SeqNum").toString(),
              "BAUTISTA|LIZA|200001|1|M|L-1");
    // Nothing of the other patient travels into the new one.
    for (const char* other : {"TelNum", "SSSGSIS", "BirthPlace", "NationalityID", "ReligionID", "PatientStatus"})
        EXPECT_EQ(column("200001", QString("IsNull(%1, '')").arg(other)).toString(), "") << other;
    // The age goes with the birth date (05/05/1990, on 03/20/2026); the row names its maker.
    EXPECT_EQ(column("200001", "Age").toInt(), 35);
    EXPECT_EQ(column("200001", "UserID").toString(), "CLERK1");
}

// The age of a new patient is counted from the birthday, as of the day of the save.
TEST_F(PatientProfile, ANewPatientsAgeIsCountedFromTheBirthday) {
    // The year difference counts in full once the birthday is reached: 2026 less 1990 is 36 for
    // 03/20, but 35 for 03/21. A child born on February 29, 2024 has passed the second birthday by
    // March 20, and one born on the day itself is 0.
    const struct { const char* hospNum; const char* born; int age; } cases[] = {
        {"200011", "03/20/1990", 36},  // the birthday is today
        {"200012", "03/21/1990", 35},  // tomorrow
        {"200013", "02/29/2024", 2},
        {"200014", "03/20/2026", 0},
    };
    for (const auto& c : cases) {
        open("", [&](frmPatientProfile& w) {
            // Fills a birth date of its own, so the date of the case has to be set after it.
            fillNewPatient(w, c.hospNum);
            w.txtBirthDate->SetText(c.born);
            QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
        });
        EXPECT_EQ(column(c.hospNum, "Age").toInt(), c.age) << c.born;
    }
}

TEST_F(PatientProfile, RequiredEntriesAreCheckedTogether) {
    // The checks do not stop at the first gap. With everything missing, four messages follow one
    // another and the focus ends on the last box refused, the address. In the second case the
    // three blanks count as a name, so the birthday is the one complaint.
    const struct {
        const char* name;
        bool birthDate;
        const char* lastName;
        QStringList messages;
        const char* focus;
    } cases[] = {
        {"all missing", false, "",
         {"Please enter the patient's birthday!", "Please enter the patient's last name!", "Please enter the patient's first name!",
          "Please enter the patient's Address!"},
         "txtAddress_0"},
        {"a last name of blanks passes", false, "   ", {"Please enter the patient's birthday!"}, "txtBirthDate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("", [&](frmPatientProfile& w) {
            // The date box has a mask, so its empty state is the mask's blank text.
            if (!c.birthDate) w.txtBirthDate->SetText(MaskedDateEdit::BlankText());
            if (*c.lastName) {
                w.txtPatientName[0]->setText(c.lastName);
                w.txtPatientName[1]->setText("LIZA");
                w.txtAddress[0]->setText("1 NEW ST.");
            }
            sent();
            QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
            QStringList expected;
            for (const QString& m : c.messages) expected << m + "|64|Warning";
            EXPECT_EQ(shown(), expected);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
            // Nothing is written (a look-up as the focus leaves the number box may run).
            QStringList writes = sent();
            // Look-ups are taken out of the list, so whatever remains would be a write or the
            // start of a transaction.
            writes.removeIf([](const QString& s) { return s.trimmed().startsWith("Select", Qt::CaseInsensitive); });
            EXPECT_TRUE(writes.isEmpty()) << writes.join("\n").toStdString();
            EXPECT_TRUE(w.isVisible());
            escape(w.txtPatientName[1]);
        });
    }
}

TEST_F(PatientProfile, AFailedSaveLeavesNoNewPatientBehind) {
    // The linked number is written last in a save, so refusing just that column lets the earlier
    // writes through. The new row can then disappear only by a rollback.
    refuseWrites("Patient_Data", "tbMaster", "UPDATE OF SeqNum");
    open("", [this](frmPatientProfile& w) {
        fillNewPatient(w, "200001");
        QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"An Error occured while saving the data!\nPlease check the data entered and try saving it "
                                       "again|16|Notification"});
        EXPECT_TRUE(w.isVisible());
        // The entries stay in the boxes, so the clerk can try again without retyping them.
        EXPECT_EQ(w.txtPatientName[0]->text(), "BAUTISTA");
        escape(w.txtPatientName[0]);
    });
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
    EXPECT_EQ(db.Count("SELECT * FROM Patient_Data..tbMaster WHERE HospNum = '200001'"), 0);
}

TEST_F(PatientProfile, CodeLookUpsRunAsTheFocusLeaves) {
    open("", [this](frmPatientProfile& w) {
        // An exact zip code is taken without a pick list.
        typeAndLeave(w.txtZipCode, "4200");
        EXPECT_EQ(w.txtAddress[3]->text(), "BATANGAS CITY, BATANGAS");
        EXPECT_TRUE(pickListTexts.isEmpty());

        // The find button searches with an empty text; nothing chosen keeps the focus.
        pickOnShowing("frmListAddress", "");
        QTest::mouseClick(w.cmdBuild[0], Qt::LeftButton);
        // The box still holds 4200, yet the list opens without it: a find button offers the whole
        // choice and does not search for the code in the box.
        EXPECT_EQ(pickListTexts, QStringList{""});
        // The pick list was the active window, so the profile is activated again before its focus
        // is checked.
        activate(&w);
        EXPECT_TRUE(w.txtZipCode->hasFocus());
        // The request flag is global and outlives the click, so it is expected to be down again
        // once the search is over.
        EXPECT_FALSE(gSearchRequested);

        pickOnShowing("frmListReligion", "");
        // Code 99 has no match and nothing is chosen from the list, so the religion box holds the
        // focus. The nationality box below lets it go in the same situation.
        typeAndLeave(w.txtReligion[0], "99");
        activate(&w);
        EXPECT_TRUE(w.txtReligion[0]->hasFocus());
        // Leaving it for the find button checks it first: blank, nothing to look up.
        w.txtReligion[0]->clear();
        w.txtReligion[1]->setText("OLD");
        pickOnShowing("frmListReligion", "02");
        QTest::mouseClick(w.cmdBuild[1], Qt::LeftButton);
        EXPECT_EQ(w.txtReligion[0]->text() + "|" + w.txtReligion[1]->text(), "02|IGLESIA NI CRISTO");
        activate(&w);
        // Emptying the code takes the name with it, so no religion is shown without its code, and
        // no list opens.
        typeAndLeave(w.txtReligion[0], "");
        EXPECT_EQ(w.txtReligion[1]->text(), "");
        EXPECT_FALSE(gSearchRequested);

        // A nationality not chosen keeps both boxes and lets the focus go.
        w.txtNationality[1]->setText("OLD");
        pickOnShowing("frmListNationality", "");
        typeAndLeave(w.txtNationality[0], "99");
        activate(&w);
        EXPECT_EQ(w.txtNationality[0]->text() + "|" + w.txtNationality[1]->text(), "99|OLD");
        EXPECT_FALSE(w.txtNationality[0]->hasFocus());
        // The four lists in order: the zip code button, religion 99, the religion button and
        // nationality 99. The exact zip code and the emptied religion opened none.
        EXPECT_EQ(pickListTexts, (QStringList{"", "99", "", "99"}));  // never the typed code of a find button
        escape(w.txtSSSNum);
    });
}

TEST_F(PatientProfile, AnAccountOfMoreThanFourDigitsIsTakenAsTyped) {
    // Five digits or more are accepted without a company, while the four of 1234 are searched and
    // refused when nothing is chosen. co0101 is raised to capitals and matches exactly; HMO is
    // just a beginning, so the list opens with it. In the pick column, null means no list may
    // open, and a blank one that it closes without a choice.
    const struct {
        const char* typed;
        const char* pick;       // null: no pick list expected
        const char* code;
        const char* company;
        bool refused;
    } cases[] = {
        {"123456", nullptr, "123456", "", false},
        {"12345", nullptr, "12345", "", false},
        {"co0101", nullptr, "CO0101", "BATANGAS POWER CORP.", false},
        {"1234", "", "", "", true},
        {"HMO", "HMO001", "HMO001", "MEDICARD", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open("", [&](frmPatientProfile& w) {
            // Reading this list does not empty it, so the texts of the round before have to be
            // cleared.
            pickListTexts.clear();
            if (c.pick) pickOnShowing("frmSearchCompanyAccount", c.pick);
            typeAndLeave(w.txtAccount[0], c.typed);
            activate(&w);
            EXPECT_EQ(pickListTexts, c.pick ? QStringList{QString(c.typed)} : QStringList());
            EXPECT_EQ(w.txtAccount[0]->text() + "|" + w.txtAccount[1]->text(), QString("%1|%2").arg(c.code, c.company));
            EXPECT_EQ(shown(), c.refused ? QStringList{QString("Account Code does not exist...|16|%1").arg(ui().appTitle())}
                                         : QStringList());
            // A refused code keeps the focus in its box; an accepted one lets it move on.
            EXPECT_EQ(w.txtAccount[0]->hasFocus(), c.refused);
            escape(w.txtAccount[0]);
        });
    }
}

// A code refused on an edited patient brings back the account the box showed, so that a
// save keeps the stored account instead of a default.
TEST_F(PatientProfile, ARefusedAccountCodeRestoresTheAccountShown) {
    // Read from the row before the window opens, so the box is compared with the database and not
    // with a fixed code.
    const QString stored = column("100001", "AccountNum").toString();
    open("100001", [&](frmPatientProfile& w) {
        const QString company = w.txtAccount[1]->text();
        EXPECT_EQ(w.txtAccount[0]->text(), stored);
        pickOnShowing("frmSearchCompanyAccount", "");
        typeAndLeave(w.txtAccount[0], "ZZZ");
        activate(&w);
        EXPECT_EQ(shown(), QStringList{QString("Account Code does not exist...|16|%1").arg(ui().appTitle())});
        // Both boxes return together, so code and company still belong to each other. A new entry
        // has no earlier account to return to, which is why its refused 1234 leaves both boxes
        // empty.
        EXPECT_EQ(w.txtAccount[0]->text() + "|" + w.txtAccount[1]->text(), stored + "|" + company);
        escape(w.txtAccount[0]);
    });
}

TEST_F(PatientProfile, ANumberTheMasterFileHoldsIsQuestioned) {
    // Both answers keep the focus on the number. OK leaves the typed number there to be corrected,
    // while Cancel empties the box.
    for (int answer : {vbOK, vbCancel}) {
        open("", [&](frmPatientProfile& w) {
            scripted->pushAnswer(answer);
            typeAndLeave(w.txtHospNum, "100001");
            EXPECT_EQ(shown(), QStringList{QString("Hospital Number already exist in the masterfile.\nPlease type another Hosp. "
                                                   "Number|%1|Warning")
                                               .arg(vbOKCancel | vbInformation)});
            EXPECT_TRUE(w.txtHospNum->hasFocus());
            EXPECT_EQ(w.txtHospNum->text(), answer == vbOK ? "100001" : "");
            // This number is not in the master file, so no question comes up and no answer has to
            // be prepared.
            typeAndLeave(w.txtHospNum, "200009");
            EXPECT_TRUE(shown().isEmpty());
            EXPECT_FALSE(w.txtHospNum->hasFocus());
            escape(w.txtLinkNum);
        });
    }
}

TEST_F(PatientProfile, ABirthDateMustBeADateNotAfterTheSignInDate) {
    open("", [this](frmPatientProfile& w) {
        const struct {
            const char* text;
            bool refused;
        } cases[] = {{"", true}, {"02/30/1990", true}, {"03/21/2026", true}, {"03/20/2026", false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            activate(&w);
            w.txtBirthDate->setFocus();
            w.txtBirthDate->SetText(c.text);
            // Setting the text does not check it; the check runs as Tab moves the focus out of the
            // box.
            QTest::keyClick(w.txtBirthDate, Qt::Key_Tab);
            const QStringList messages = shown();
            EXPECT_EQ(messages.size(), c.refused ? 1 : 0);
            if (c.refused) {
                // The refused dates need not share one wording, so just the icon and the title are
                // compared.
                EXPECT_TRUE(messages.first().endsWith("|16|Warning"));
            }
            EXPECT_EQ(w.txtBirthDate->hasFocus(), c.refused);
        }
        escape(w.txtBirthPlace);
    });
}

// A birth date that does not exist goes back to the date the box held, with the focus kept
// for another try.
TEST_F(PatientProfile, ADateThatDoesNotExistGoesBack) {
    open("100001", [this](frmPatientProfile& w) {
        w.txtPatientName[2]->setFocus(Qt::TabFocusReason);
        // Coming from another box gives the date box a real focus-in while it holds the stored
        // date, as when a clerk tabs through the form.
        w.txtBirthDate->setFocus(Qt::TabFocusReason);
        w.txtBirthDate->selectAll();
        // The old date is selected, so the digits replace it. The mask supplies the slashes, which
        // makes this 02/30/1980.
        QTest::keyClicks(w.txtBirthDate, "02301980");
        QTest::keyClick(w.txtBirthDate, Qt::Key_Tab);
        EXPECT_EQ(shown(), QStringList{QString("Invalid Date!|%1|Warning").arg(vbCritical)});
        EXPECT_EQ(w.txtBirthDate->Text(), "03/15/1980");
        EXPECT_TRUE(w.txtBirthDate->hasFocus());
        QTest::keyClick(w.txtBirthDate, Qt::Key_Tab);  // the date it went back to is taken
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_FALSE(w.txtBirthDate->hasFocus());
        // The Tab has moved on to the next box, so Esc goes to whichever widget has the focus now.
        escape(QApplication::focusWidget());
    });
}

TEST_F(PatientProfile, TheNameSearchTurnsANewEntryIntoAnEdit) {
    open("", [this](frmPatientProfile& w) {
        w.txtPatientName[0]->setText("DELA CRUZ");
        w.txtPatientName[1]->setText("JUAN");
        // The search window is driven by this handler, which has to be in place before the button
        // is clicked.
        scripted->onModal("frmMasterSearch", [](QWidget* s) {
            auto& search = *static_cast<frmMasterSearch*>(s);
            EXPECT_EQ(search.LastName + "|" + search.FirstName, "DELA CRUZ|JUAN");
            EXPECT_EQ(search.ReturnColumn, 3);
            // The row is found by its hospital number in column 3, the column the profile asked to
            // get back, so the order of the results does not matter.
            for (int r = 0; r < search.grdPatient->rowCount(); ++r)
                if (search.grdPatient->item(r, 3)->text() == "100001") search.grdPatient->setCurrentCell(r, 0);
            QTest::keyClick(search.grdPatient, Qt::Key_Return);
        });
        QTest::mouseClick(w.cmdBuild[4], Qt::LeftButton);
        activate(&w);
        EXPECT_EQ(w.HospNum, "100001");
        EXPECT_EQ(w.txtHospNum->text(), "100001");
        // The number box stays open here, unlike in an Edit started from the menu, where it is
        // locked.
        EXPECT_TRUE(w.txtHospNum->isEnabled());
        EXPECT_EQ(w.txtLinkNum->text(), "P-778");
        EXPECT_EQ(w.txtAddress[0]->text(), "12 MABINI ST.");
        // The names are those of the picked patient and are locked, as is the find button for the
        // religion.
        for (QLineEdit* name : w.txtPatientName) EXPECT_FALSE(name->isEnabled());
        EXPECT_FALSE(w.cmdBuild[1]->isEnabled());
        // The number is the picked patient's own, and the master file holds it.
        scripted->pushAnswer(vbOK);
        // An entry that began as New still checks its number on leaving, so the known number
        // brings up the question answered above.
        leave(w.txtHospNum);
        EXPECT_EQ(shown().size(), 1);

        // A search that picks nobody leaves a plain new entry.
        scripted->onModal("frmMasterSearch", [](QWidget*) {});
        QTest::mouseClick(w.cmdBuild[4], Qt::LeftButton);
        activate(&w);
        // The patient picked before is dropped as well: number and names are free again, and the
        // window is back to a new entry.
        EXPECT_TRUE(w.HospNum.isEmpty());
        EXPECT_TRUE(w.txtHospNum->text().isEmpty());
        for (QLineEdit* name : w.txtPatientName) EXPECT_TRUE(name->isEnabled());
        EXPECT_TRUE(w.txtPatientName[2]->hasFocus());
        escape(w.txtPatientName[2]);
    });
}

// Cancel asks before the entries are lost; Esc closes the window at once, without the question.
TEST_F(PatientProfile, CancelAsksAndEscClosesAtOnce) {
    open("100001", [this](frmPatientProfile& w) { expectCancelAsks(w, w.optOptions[1]); });
    open("100001", [this](frmPatientProfile& w) {
        // The key is sent directly because escape() clears the messages afterwards and would hide
        // a question.
        QTest::keyClick(w.txtSSSNum, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(shown(), QStringList{});
    });
}

// Opened again, the window starts at its first field: the box its last use was left in is
// not checked, empty, as the first click of the new entry takes the focus from it.
TEST_F(PatientProfile, OpenedAgainItStartsAtItsFirstField) {
    open("", [this](frmPatientProfile& w) {
        // Leaves the window from a blank birth date, a box that refuses to be left empty. If the
        // next opening kept the focus there, the first click elsewhere would bring up its message.
        w.txtBirthDate->setFocus();
        escape(&w);
    });
    shown();
    open("", [this](frmPatientProfile& w) {
        EXPECT_TRUE(w.txtHospNum->hasFocus());
        // Moves the focus off the empty number box, which is accepted without a message.
        QTest::mouseClick(w.txtPatientName[0], Qt::LeftButton);
        EXPECT_TRUE(shown().isEmpty());
        escape(&w);
    });
}

TEST_F(PatientProfile, EditOfANumberTheMasterFileLacksOpensEmpty) {
    // The number is looked up but not found, so the window falls back to an entry with a free,
    // empty number box and does not carry 999999 over.
    open("999999", [this](frmPatientProfile& w) {
        EXPECT_TRUE(db.Log().contains("Select isnull(SeqNum,'') as SeqNum from Patient_Data..tbMaster where HospNum = '999999'"));
        EXPECT_TRUE(w.txtHospNum->isEnabled());
        EXPECT_TRUE(w.txtHospNum->text().isEmpty());
        EXPECT_TRUE(w.txtPatientName[0]->text().isEmpty());
        escape(w.txtPatientName[0]);
    });
    // With no reader to supply the selected patient, the Edit command has nobody to open. The list
    // of windows shown therefore still has the one entry from the opening above.
    SetPatientSearchReader(nullptr);
    mnuCompanyProfileSelect_Click();
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmPatientProfile"});
}

}  // namespace
