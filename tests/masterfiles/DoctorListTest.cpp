// The doctor window's list, record display, search box and list keys.
#include "DoctorTestSupport.h"

namespace ar::test {
namespace {

// Drives the doctor window with key presses and mouse clicks and checks the list row, the record
// fields and the mode label after each. Doctors are put in the database before open() runs the
// steps, because the list is read when the window becomes active. Tests that change the tables
// while the window is open do so to tell a fresh read from text already on screen. Besides the
// fields, they look at the messages shown, the statements sent and the remarks of the login log.
const char* kListStatement = "build_file..sp_bui_search_Doctor '','','','3'";

class DoctorList : public DoctorTest {
protected:
    // The names are in alphabetical order, so code and list row agree: SALAZAR is D008 in row 8
    // and TAN is D012 in row 12. Four names start with S, which lets a search narrow letter by
    // letter. Inserting a name shifts the rows the tests expect.
    void addTwelve() {
        const char* names[] = {"ABAD",   "BAUTISTA", "CRUZ",   "DIAZ",   "ESTRADA", "FLORES",
                               "GARCIA", "SALAZAR",  "SMITH",  "SMYTHE", "SY",      "TAN"};
        int n = 1;
        // The number is padded to three digits, so 1 becomes D001 and 12 becomes D012.
        for (const char* name : names) addDoctor(QString("D%1").arg(n++, 3, 10, QChar('0')), name);
    }
};

TEST_F(DoctorList, AnEmptyFileIsToldAtEveryActivationAndLeavesEditDisabled) {
    open([this](frmDoctorBF& w) {
        const QString message =
            QString("The Doctor build file has no records. Click ADD to insert records!|%1|Notification").arg(vbInformation);
        // shown() hands over the messages since its last call: the same single message is expected
        // again after the pick list closes, not two.
        EXPECT_EQ(shown(), QStringList{message});
        EXPECT_FALSE(w.cmdEdit->isEnabled());
        // With no rows the label has no brackets, unlike "[1]  out of  [12]" for a list that was
        // read. The 12 here counts nothing.
        EXPECT_EQ(w.lblRecordNum->text(), "1  out of 12");
        EXPECT_EQ(w.lblMode->text(), "( VIEW )");
        EXPECT_EQ(w.Grid1->rowCount(), 0);
        // A pick list closing makes the window active again: the message comes again.
        scripted->onModal("frmHelpSearch", [](QWidget*) {});
        // The hook does nothing, so the pick list closes without a choice and only the activation
        // that follows is tested.
        w.SpecializationLookUp(0);
        EXPECT_EQ(shown(), QStringList{message});
        EXPECT_EQ(w.lblRecordNum->text(), "1  out of 12");
    });
    // Read after the window has closed. Only the end is compared, as the remarks may already hold
    // text from the sign-in.
    EXPECT_TRUE(remarks().endsWith("Open Doctor;"));
}

// The opening is logged once the list has been read: a list that cannot be read is told, and
// nothing is written, the log's remark included.
TEST_F(DoctorList, TheOpeningIsLoggedOnceTheListIsRead) {
    addTwelve();
    const struct {
        const char* name;
        const char* before;  // run before the opening
        const char* remarks;
        bool told;
    } cases[] = {
        {"a list that is read", nullptr, "Login;Open Doctor;", false},
        {"a list that cannot be read", "DROP TABLE Build_File..tbCoDoctor", "Login;", true},
    };
    // The order of the cases matters: the second drops the doctor table and nothing puts it back,
    // so a case that needs the list must come before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the remarks, or "Open Doctor;" from the first case would still be there in the
        // second.
        db.Run("UPDATE Billing..tbBilling_UserLogin SET Remarks = 'Login;'");
        if (c.before) db.Run(c.before);
        open([&](frmDoctorBF& w) {
            EXPECT_EQ(!shown().isEmpty(), c.told);
            w.close();
        });
        EXPECT_EQ(remarks(), c.remarks);
    }
}

TEST_F(DoctorList, TheFirstActivationShowsRowOneAndLaterOnesKeepWhatIsTyped) {
    addTwelve();
    open([this](frmDoctorBF& w) {
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(w.windowTitle(), "  Doctor Build File");
        EXPECT_EQ(w.lblRecordNum->text(), "[1]  out of  [12]");
        // The currentRow helper counts from 1, while the grid's own item() counts from 0: row 1
        // here is item(0, ...) below.
        EXPECT_EQ(currentRow(w), 1);
        EXPECT_EQ(w.txtDoctorID->text(), "D001");
        EXPECT_EQ(w.Grid1->columnCount(), 5);
        EXPECT_EQ(w.Grid1->horizontalHeaderItem(4)->text(), "Tax. No.");
        EXPECT_EQ(w.Grid1->item(0, 1)->text(), "ABAD, A B");
        // Only "Rental" can be brought up.
        EXPECT_EQ(w.SSTab1->currentIndex(), 2);
        EXPECT_FALSE(w.SSTab1->isTabEnabled(0));
        EXPECT_FALSE(w.SSTab1->isTabEnabled(1));
        EXPECT_FALSE(w.cmdPrint->isVisible());
        EXPECT_FALSE(w.cmdSave->isEnabled());

        selectRow(w, 3);
        EXPECT_EQ(w.lblRecordNum->text(), "[3]  out of  [12]");
        EXPECT_EQ(w.txtDoctorID->text(), "D003");
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        EXPECT_EQ(w.lblMode->text(), "( EDIT )");
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);  // the focus went to the last name
        EXPECT_TRUE(w.txtLastName->hasFocus());
        // A text that is not in the database, so a reload of the record at the next activation
        // would wipe it and show up.
        w.txtLastName->setText("CRUZ-TYPED");
        // Added behind the window's back: the count can reach 13 only if the list is read again.
        // ZAMORA sorts last, so row 3 stays the same doctor.
        addDoctor("D013", "ZAMORA");
        // Called to throw away the statements sent so far, so that the list statement found below
        // belongs to the second activation.
        sent();
        scripted->onModal("frmHelpSearch", [](QWidget*) {});
        w.SpecializationLookUp(1);
        EXPECT_TRUE(sent().contains(kListStatement));
        EXPECT_EQ(w.Grid1->rowCount(), 13);
        EXPECT_EQ(w.txtLastName->text(), "CRUZ-TYPED");
        EXPECT_EQ(w.txtDoctorID->text(), "D003");
        EXPECT_EQ(w.lblMode->text(), "( EDIT )");
        EXPECT_EQ(w.lblRecordNum->text(), "[3]  out of  [13]");
    });
}

// One rule of the record display: the columns are an SQL assignment list applied to the doctor,
// and check looks at the window that then shows that doctor.
struct ShowCase {
    const char* name;
    const char* columns;  // set on the doctor
    std::function<void(frmDoctorBF&)> check;
};

TEST_F(DoctorList, TheRecordShowsEachColumnAsItsRuleSays) {
    const ShowCase cases[] = {
        {"female", "Sex = 'F'", [](frmDoctorBF& w) { EXPECT_TRUE(w.optFemale->isChecked()); }},
        {"lower-case f", "Sex = 'f'", [](frmDoctorBF& w) { EXPECT_TRUE(w.optMale->isChecked()); }},
        {"no sex", "Sex = NULL", [](frmDoctorBF& w) { EXPECT_TRUE(w.optMale->isChecked()); }},
        {"active", "Status = 'A'", [](frmDoctorBF& w) { EXPECT_TRUE(w.chkStatus->isChecked()); }},
        {"lower-case a", "Status = 'a'", [](frmDoctorBF& w) { EXPECT_FALSE(w.chkStatus->isChecked()); }},
        // Status holds one character: a blank one is no active status.
        {"blank", "Status = ' '", [](frmDoctorBF& w) { EXPECT_FALSE(w.chkStatus->isChecked()); }},
        {"no birthday", "Birthday = NULL", [](frmDoctorBF& w) { EXPECT_EQ(w.txtBday->Text(), "  /  /    "); }},
        {"birthday", "Birthday = '03/07/1965'", [](frmDoctorBF& w) { EXPECT_EQ(w.txtBday->Text(), "03/07/1965"); }},
        {"null figures", "GrossRental = NULL, RentalVAT = NULL, WithholdingTax = NULL, RoomId = NULL",
         [](frmDoctorBF& w) {
             // Each of the three boxes reads "0" for NULL, which joined gives "000"; the room,
             // being text, stays empty.
             EXPECT_EQ(w.txtGrossRental->text() + w.txtRentalVat->text() + w.txtWithTax->text(), "000");
             EXPECT_EQ(w.txtRoomID->text(), "");
         }},
        {"figures", "GrossRental = 15.5, ElectricRate = 11.25, RoomId = 'M-1'",
         [](frmDoctorBF& w) {
             EXPECT_EQ(w.txtGrossRental->text(), "15.5");
             EXPECT_EQ(w.txtRate->text(), "11.25");
             EXPECT_EQ(w.txtRoomID->text(), "M-1");
         }},
        {"name", "LastName = 'abc', FirstName = 'def', MiddleName = NULL",
         [](frmDoctorBF& w) {
             // Names are shown in capitals whatever their case in the table. The last blank comes
             // before the middle name, which is NULL here.
             EXPECT_EQ(w.txtName->text(), "ABC, DEF ");
             EXPECT_EQ(w.txtCode->text(), "D001");
         }},
        {"flags", "Visiting = 'y', isForOpdCheckup = 'N', isResident = 1, isCourtesy = NULL",
         [](frmDoctorBF& w) {
             // A lower-case "y" counts as yes here, while sex and status accept only the capital
             // letter.
             EXPECT_TRUE(w.chkVisiting->isChecked());
             EXPECT_FALSE(w.chkOPDCheckup->isChecked());
             EXPECT_TRUE(w.chkResident->isChecked());
             EXPECT_FALSE(w.chkCourtesy->isChecked());
         }},
        {"texts", "BankAccount = ' 01-ab ', TelNo = ' tel ', schedday7 = ' sun ', schedday1 = 'mon'",
         [](frmDoctorBF& w) {
             // Three treatments of text: the bank account loses its outer blanks but keeps its
             // case, the telephone is also put in capitals, and the schedule is shown exactly as
             // stored.
             EXPECT_EQ(w.txtBankAccount->text(), "01-ab");
             EXPECT_EQ(w.txtTelephone->text(), "TEL");
             EXPECT_EQ(w.txtSchedule[0]->text(), " sun ");
             EXPECT_EQ(w.txtSchedule[1]->text(), "mon");
         }},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves one doctor per case, so the first activation shows that doctor without a row
        // being chosen.
        db.Run("DELETE FROM Build_File..tbCoDoctor");
        addDoctor("D001", "X", "Y", "Z", c.columns);
        open([&](frmDoctorBF& w) { c.check(w); });
    }
}

TEST_F(DoctorList, AColumnMissingFromTheRecordReadsAsNullAndLeavesItsBoxAlone) {
    // Each value is the opposite of what a missing column gives, so the change to the second
    // doctor can be seen: female turns to male, the checks go off and the birthday empties.
    addDoctor("D001", "SANTOS", "A", "B", "Sex = 'F', isResident = 1, Status = 'A', Birthday = '01/02/1970'");
    addDoctor("D002", "TAN");
    open([this](frmDoctorBF& w) {
        EXPECT_TRUE(w.optFemale->isChecked());
        EXPECT_EQ(w.txtLastName->text(), "SANTOS");
        // Replaces the procedure while the window is open. Type 3 still gives a list, but a single
        // record now has only the code and the first name, so the last name, sex, flags and
        // birthday are missing from it.
        db.Define("Build_File", "CREATE PROCEDURE sp_Bui_Search_Doctor @a varchar(50), @b varchar(50), @c varchar(50), "
                                "@t varchar(1) AS BEGIN IF @t = '3' SELECT LastName AS Doctor, DoctorID AS Code, '' AS L, '' AS T "
                                "FROM tbCoDoctor ORDER BY LastName ELSE SELECT DoctorID, FirstName FROM tbCoDoctor "
                                "WHERE DoctorID = @a END");
        // Choosing the row reads the second doctor through the replaced procedure. Text boxes
        // without a column keep the first doctor's text, while options, checks and the date are
        // set as if the column were NULL.
        selectRow(w, 2);
        EXPECT_EQ(w.txtDoctorID->text(), "D002");
        EXPECT_EQ(w.txtLastName->text(), "SANTOS");  // kept
        EXPECT_TRUE(w.optMale->isChecked());
        EXPECT_FALSE(w.chkResident->isChecked());
        EXPECT_FALSE(w.chkStatus->isChecked());
        EXPECT_EQ(w.txtBday->Text(), "  /  /    ");
    });
}

TEST_F(DoctorList, TheSearchBoxFindsAsTheUserTypes) {
    addTwelve();
    open([this](frmDoctorBF& w) {
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, "s");
        EXPECT_EQ(w.txtSearch->text(), "S");
        EXPECT_EQ(w.txtDoctorID->text(), "D008");  // SALAZAR
        QTest::keyClicks(w.txtSearch, "m");
        EXPECT_EQ(w.txtSearch->text(), "SM");
        EXPECT_EQ(w.txtDoctorID->text(), "D009");  // SMITH
        EXPECT_EQ(w.lblRecordNum->text(), "[9]  out of  [12]");
        // "SMY" finds SMYTHE in row 10; "SMYQ" finds nobody, and the row and the record stay as
        // they are.
        QTest::keyClicks(w.txtSearch, "yq");        // SMYTHE, then no match: stays
        EXPECT_EQ(w.txtDoctorID->text(), "D010");
        // Backspace searches with the text before the deletion.
        QTest::keyClick(w.txtSearch, Qt::Key_Backspace);
        EXPECT_EQ(w.txtSearch->text(), "SMY");
        EXPECT_EQ(currentRow(w), 10);
        QTest::keyClick(w.txtSearch, Qt::Key_Backspace);
        // A search for "SM" would have gone to SMITH in row 9, so row 10 shows which text was
        // used.
        EXPECT_EQ(currentRow(w), 10);  // "SMY" still, not "SM"
        // Refused keys.
        const struct {
            const char* before;
            const char* typed;
            const char* after;
        } refused[] = {{"", ",", ""}, {"", " ", ""}, {"S,", ",", "S,"}, {"S", "&", "S"}, {"S", "*", "S"}};
        // setText puts the starting text in without key presses, so only the typed character meets
        // the key filter. The third case shows that a second comma is refused.
        for (const auto& r : refused) {
            w.txtSearch->setText(r.before);
            QTest::keyClicks(w.txtSearch, r.typed);
            EXPECT_EQ(w.txtSearch->text(), r.after) << r.typed;
        }
        // Backspace with one character selects row 1; only a searching key shows its doctor.
        w.txtSearch->setText("T");
        QTest::keyClick(w.txtSearch, Qt::Key_Backspace);
        EXPECT_EQ(currentRow(w), 1);
        EXPECT_EQ(w.txtDoctorID->text(), "D010");
        QTest::keyClick(w.txtSearch, Qt::Key_Home);  // moves the caret and shows the current doctor
        EXPECT_EQ(w.txtDoctorID->text(), "D001");
        // Enter starts EDIT once.
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        EXPECT_EQ(w.lblMode->text(), "( EDIT )");
    });
    // Counted after the window has closed, so an edit started twice by one press of Enter would
    // show as 2.
    EXPECT_EQ(remarks().count("Click Edit;"), 1);
}

TEST_F(DoctorList, PagingInTheSearchBoxGoesNineRowsWhenTenFit) {
    // The numbers in the names are padded too, so that alphabetical order is number order and
    // NAME10 does not come before NAME2.
    for (int i = 1; i <= 20; ++i) addDoctor(QString("D%1").arg(i, 3, 10, QChar('0')), QString("NAME%1").arg(i, 2, 10, QChar('0')));
    open([](frmDoctorBF& w) {
        // Nine rows from 1 is 10, and from 12 back is 3. From 11 it would be row 2, but the list
        // goes to row 1 instead. The arrows move one row and stop at the last one.
        const struct {
            int from;
            Qt::Key key;
            int to;
        } cases[] = {{1, Qt::Key_PageDown, 10}, {11, Qt::Key_PageDown, 20}, {12, Qt::Key_PageUp, 3},
                     {11, Qt::Key_PageUp, 1},   {20, Qt::Key_Down, 20},      {2, Qt::Key_Up, 1},
                     {5, Qt::Key_Up, 4}};
        w.txtSearch->setFocus();
        for (const auto& c : cases) {
            selectRow(w, c.from);
            // Paging belongs to the search box here, so it must have the focus for the key
            // whatever selectRow did.
            w.txtSearch->setFocus();
            QTest::keyClick(w.txtSearch, c.key);
            EXPECT_EQ(currentRow(w), c.to) << c.from << " " << c.key;
            EXPECT_EQ(w.txtDoctorID->text(), QString("D%1").arg(c.to, 3, 10, QChar('0')));
        }
    });
}

TEST_F(DoctorList, TheListJumpsByInitialAndHomeAndEnd) {
    addTwelve();
    open([](frmDoctorBF& w) {
        w.Grid1->setFocus();
        QTest::keyClick(w.Grid1, Qt::Key_S);
        EXPECT_EQ(currentRow(w), 8);
        EXPECT_EQ(w.txtDoctorID->text(), "D008");
        // TAN is in row 12, so a jump that ignored Shift would leave row 8.
        QTest::keyClick(w.Grid1, Qt::Key_T, Qt::ShiftModifier);  // with Shift: nothing moves
        EXPECT_EQ(currentRow(w), 8);
        QTest::keyClick(w.Grid1, Qt::Key_End);
        EXPECT_EQ(currentRow(w), 12);
        EXPECT_EQ(w.txtDoctorID->text(), "D012");
        QTest::keyClick(w.Grid1, Qt::Key_Home);
        EXPECT_EQ(currentRow(w), 1);
        QTest::keyClick(w.Grid1, Qt::Key_Down);  // the list's own move, shown on release
        EXPECT_EQ(w.txtDoctorID->text(), "D002");
        QTest::keyClick(w.Grid1, Qt::Key_Return);
        EXPECT_EQ(w.lblMode->text(), "( EDIT )");
        // The list is locked during EDIT, so the row cannot move away from the doctor being
        // changed.
        EXPECT_FALSE(w.Grid1->isEnabled());
    });
}

TEST_F(DoctorList, RefreshReadsTheDoctorAgainButNotTheList) {
    addTwelve();
    open([this](frmDoctorBF& w) {
        // Both changes are made behind the window's back. Refresh brings in the new first name but
        // not the thirteenth doctor, who appears only when the list is next read.
        db.Run("UPDATE Build_File..tbCoDoctor SET FirstName = 'CHANGED' WHERE DoctorID = 'D001'");
        addDoctor("D013", "ZAMORA");
        QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
        EXPECT_EQ(w.txtFirstName->text(), "CHANGED");
        EXPECT_EQ(w.Grid1->rowCount(), 12);
        QTest::keyClick(w.txtSearch, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

}  // namespace
}  // namespace ar::test
