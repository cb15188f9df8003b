// The HMO charge pick-list: its marks, total and revenue list, the HMO statement by
// department it prints, and the statement-line viewer.
#include "StatementTestSupport.h"

#include "lookups/RecordsetModel.h"
#include "statements/frmForHMODetailed.h"
#include "statements/frmStatementOfAccountViewing.h"
#include "support/BillRows.h"
#include "shell/ModAmounts.h"
#include "platform/db/Recordset.h"

#include <QKeyEvent>
#include <QTableView>

namespace ar::test {
namespace {

using PickList = frmForHMODetailed;

// Counts statements, not occurrences: an entry that contains the part twice still adds one. The
// match is case-sensitive, so the part must be spelled as the window sends it.
int sentMatching(const QStringList& log, const QString& part) {
    int count = 0;
    for (const QString& s : log)
        if (s.contains(part)) ++count;
    return count;
}

// Admission 26050 of patient 100001 (MEDICARD), admitted on 7 March 2024 at 14:05 and not
// yet discharged: a room, two drugs and a test; out-patient visit P0000150 with three
// lines of one revenue.
class PickListTest : public StatementTest {
protected:
    // The base set-up runs first because the seeding below needs its database. The two globals are
    // printed on the statement: OkPrintsTheStatementByDepartment expects them as the 17th and 18th
    // of its nineteen values.
    void SetUp() override {
        StatementTest::SetUp();
        gTinNo = "000-123-456";
        gContactNo = "043-555-0100";
        // RM and LB are inserted, but PH is only updated: its row, with the name PHARMACY that the
        // tests expect, has to be there already. The doctor's line (DrCr 'P', no RefNum) is there
        // to be left out: the pick-list shows three lines for 26050, not four. Tests rely on these
        // amounts: RB01 9000 for two days, C101 1380, C103 350.
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, LGRP) VALUES ('RM', 'ROOM AND BOARD', 'N', 'H');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, LGRP) VALUES ('LB', 'LABORATORY', 'Y', 'H');
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'Y', LGRP = 'H', LocationID = 'PHARM' WHERE RevenueID = 'PH';
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID, AttendingDr1) VALUES ('26050', '100001', '03/07/2024 14:05', 'HMO001', '301', 'D001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'RB01', 'RM', '301', 2, 9000, '03/08/2024', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, LocationID) VALUES ('26050', '100001', 'C101', 'PH', 'CEFUROXIME', 6, 1380, '03/07/2024 15:00', 'D', 'PHARM');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'C103', 'LB', 'CBC', 1, 350, '03/08/2024 09:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'MD', 'D001', 3000, '03/09/2024', 'P');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('P0000150', '100001', '03/07/2024 09:00', 'HMO001');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('P0000150', '100001', 'C201', 'LB', 'CBC', 350, '03/07/2024 09:30', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('P0000150', '100001', 'C202', 'LB', 'FBS', 150, '03/07/2024 09:40', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('P0000150', '100001', 'C203', 'LB', 'UA', 100, '03/07/2024 09:50', 'D');
)");
        // Drops the seeding statements, so that tests which search the log find only what the
        // windows sent.
        db.ClearLog();
    }

    // Both windows are kept as single instances, so they are deleted here, before the base class
    // takes its part down; otherwise a mark, filter or detail could carry over into the next test.
    void TearDown() override {
        delete PickList::existing();
        delete frmStatementOfAccountViewing::existing();
        StatementTest::TearDown();
    }

    // Runs one whole opening of the pick-list. The callback has to be registered before showModal,
    // which runs it while the window is open, and both numbers have to be set before the window is
    // shown. Successive calls within a test reuse the same instance, which is what the tests of a
    // second opening rely on. An ASSERT that fails inside the callback leaves only the callback,
    // not the test.
    void open(const QString& admission, const QString& hospNum, const std::function<void(PickList&)>& whileOpen) {
        scripted->onModal("frmForHMODetailed", [whileOpen](QWidget* w) { whileOpen(*static_cast<PickList*>(w)); });
        PickList& list = PickList::instance();
        list.AdmissionNumber(admission);
        list.HospNumber(hospNum);
        ui().showModal(&list);
    }

    // Finds a line by its reference number in column 4, because the tests should not depend on the
    // order of the grid. The first match wins, and -1 means the line is not listed.
    static int rowOf(const PickList& w, const QString& refnum) {
        for (int r = 0; r < w.grdForHMO->model()->rowCount(); ++r)
            if (w.CellText(r, 4) == refnum) return r;
        return -1;
    }

    static QStringList comboItems(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
};

// Follows the total through a series of clicks: 0.00, then 1,380.00 with the drug, 10,380.00 with
// the room added, and 9,000.00 once the drug is unmarked. The test line C103 is stored with isHMO
// '2', which makes it locked: its 350 never enters the total.
TEST_F(PickListTest, MarksLinesForTheHMOAndTotalsThem) {
    db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, TransDate, Amount, isHMO) VALUES ('26050', 'C103', 'LB', 'CBC', '03/08/2024 09:00', 350, '2')");
    open("26050", "100001", [&](PickList& w) {
        ASSERT_EQ(w.grdForHMO->model()->rowCount(), 3);
        EXPECT_EQ(w.grdForHMO->model()->columnCount(), 13);
        const int drug = rowOf(w, "C101");
        const int test = rowOf(w, "C103");
        EXPECT_EQ(w.MarkPicture(drug), 0);
        EXPECT_EQ(w.MarkPicture(test), -1) << "a locked line shows no picture";
        EXPECT_EQ(w.txtTotal->text(), "0.00");
        EXPECT_EQ(comboItems(w.cboRevenueID), QStringList({"LB - LABORATORY", "RM - ROOM AND BOARD", "PH - PHARMACY"}));
        // Discards what the opening sent, so that the check after the click sees only the click's
        // own statements.
        sent();

        // One click marks the line in column 12, changes the picture, adds the amount and writes
        // the mark at once. The update names admission, reference, revenue and item together, so
        // that it reaches this line only.
        w.grdForHMO_Click(drug);
        EXPECT_EQ(w.CellText(drug, 12), "1");
        EXPECT_EQ(w.MarkPicture(drug), 1);
        EXPECT_EQ(w.txtTotal->text(), "1,380.00");
        EXPECT_TRUE(sent().contains("Update Billing..tmpHMO set isHMO = '1' where IDNum = '26050' and Refnum = 'C101' "
                                    "and RevenueiD = 'PH' and ItemID = 'CEFUROXIME'"));
        w.grdForHMO_Click(rowOf(w, "RB01"));
        EXPECT_EQ(w.txtTotal->text(), "10,380.00");
        // A second click on a marked line takes the mark back: 10,380 less 1,380 leaves 9,000.
        w.grdForHMO_Click(drug);
        EXPECT_EQ(w.MarkPicture(drug), 0);
        EXPECT_EQ(w.txtTotal->text(), "9,000.00");

        // A locked line answers with a message and keeps its '2'; neither the mark nor the total
        // moves.
        w.grdForHMO_Click(test);
        EXPECT_EQ(scripted->lastMessage().text, "Patient already selected!");
        EXPECT_EQ(scripted->lastMessage().icon(), 0);
        EXPECT_EQ(w.CellText(test, 12), "2");
        EXPECT_EQ(w.txtTotal->text(), "9,000.00");

        // Narrowing the list keeps the total of every marked line.
        w.cboRevenueID->setCurrentIndex(2);
        // The handler is called directly after the entry is chosen in code. Entry 2 is PH, whose
        // only line, C101, is unmarked by now, so the 9,000.00 still shown comes from the room
        // line that the filter hides.
        w.cboRevenueID_Click();
        EXPECT_EQ(w.RevenueFilter(), "PH");
        EXPECT_EQ(w.grdForHMO->model()->rowCount(), 1);
        EXPECT_EQ(w.txtTotal->text(), "9,000.00");
    });
    // The marks stay for the next opening.
    open("26050", "100001", [&](PickList& w) {
        // The mark was written by the click itself; OK was never pressed in the first opening.
        EXPECT_EQ(w.CellText(rowOf(w, "RB01"), 12), "1");
        EXPECT_EQ(w.txtTotal->text(), "9,000.00");
        EXPECT_EQ(w.grdForHMO->model()->rowCount(), 3) << "every opening lists all revenues";
    });
}

// A mark the data refuses (another copy holds it past the wait) is undone on the line, and the
// sentence says what the window shows: not "what you entered is still in the window".
TEST_F(PickListTest, AMarkRefusedAsLockedSaysTheLineKeepsItsMark) {
    // The room is marked while the table can still be written, so that there is an earlier saved
    // mark which the refused one must leave alone. Only the click on the drug meets the lock.
    open("26050", "100001", [&](PickList& w) {
        const int drug = rowOf(w, "C101");
        const int room = rowOf(w, "RB01");
        w.grdForHMO_Click(room);
        db.LockOnUpdate("Billing", "tmpHMO");
        w.grdForHMO_Click(drug);
        db.LetGo("Billing");
        EXPECT_EQ(scripted->lastMessage().text,
                  "Nothing was saved: the data is locked by another copy of the program. The line keeps the mark it had, and the "
                  "marks clicked before it are saved; try again when the other copy has finished.");
        // The cell goes back to empty, the value it had before the click, and the drug's 1,380 is
        // not left in the total.
        EXPECT_EQ(w.CellText(drug, 12), "");
        EXPECT_EQ(w.MarkPicture(drug), 0);
        EXPECT_EQ(w.CellText(room, 12), "1");
        EXPECT_EQ(w.txtTotal->text(), "9,000.00");
    });
    // Checks the stored rows as well as the window: only the room's mark was written.
    EXPECT_EQ(db.Count("Billing..tmpHMO WHERE IDNum = '26050' AND isHMO = '1'"), 1);
}

// A charge whose revenue code is missing from the revenue file is listed and can be marked;
// the revenue list has no entry to narrow to it.
TEST_F(PickListTest, AChargeOfARevenueCodeTheFileLacksIsListedWithoutARevenueEntry) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
           "VALUES ('26050', '100001', 'C109', 'ZZ', 'Z1', 1, 125, '03/08/2024 11:00', 'D')");
    scripted->clearMessages();
    // Set by the callback and checked at the end: if the window never opened, the expectations
    // inside would be skipped without a failure.
    bool listed = false;
    open("26050", "100001", [&](PickList& w) {
        listed = true;
        EXPECT_EQ(comboItems(w.cboRevenueID), QStringList({"LB - LABORATORY", "RM - ROOM AND BOARD", "PH - PHARMACY"}));
        const int row = rowOf(w, "C109");
        ASSERT_GE(row, 0);
        w.grdForHMO_Click(row);
        EXPECT_EQ(w.txtTotal->text(), "125.00");
    });
    EXPECT_TRUE(listed);
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
}

// A kept mark follows its line: corrected after it was marked, the line is listed, totalled and
// billed by the statement by department at what it nets now. Opening the list writes nothing,
// and a mark kept for a line the bill no longer has is neither listed nor counted.
TEST_F(PickListTest, AKeptMarkIsListedAndBilledAtWhatItsLineNetsNow) {
    // Both marks are stored without an amount, so whatever is listed for RB01 has to come from the
    // bill. GONE1 has no bill line at all.
    db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) VALUES ('26050', 'RB01', 'RM', '301', '1'), "
           "('26050', 'GONE1', 'LB', 'FBS', '1')");
    struct Case {
        const char* name;
        const char* line;  // what is posted on RB01 after it was marked
        const char* amount;
        const char* quantity;
        const char* total;
    };
    // The cases build on each other, because each posts its line on top of those before it: 9000,
    // then 9000 - 4500 = 4500, then 0, then -1000 after the credit. The quantity goes 2, 1, 0, 0:
    // a debit with a negative amount takes its quantity off, and the credit carries none.
    // Reordering the cases would change the expected figures.
    const Case cases[] = {
        {"as charged", nullptr, "9000", "2", "9,000.00"},
        // Trans. Correction posts the negative of the line on its own reference.
        {"one day corrected", "'D', -4500, 1", "4500", "1", "4,500.00"},
        {"cancelled", "'D', -4500, 1", "0", "0", "0.00"},
        {"a credit on it", "'C', 1000, 0", "-1000", "0", "-1,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.line)
            db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, DrCr, Amount, Quantity, TransDate) "
                           "VALUES ('26050', '100001', 'RB01', 'RM', '301', %1, '03/09/2024')").arg(c.line));
        // Taken after the case's own line is posted and before the window opens, so that any
        // difference afterwards is the opening's doing.
        const QString rows = BillRows(db.server(), "26050");
        open("26050", "100001", [&](PickList& w) {
            const int room = rowOf(w, "RB01");
            ASSERT_GE(room, 0);
            EXPECT_EQ(rowOf(w, "GONE1"), -1);
            EXPECT_EQ(w.CellText(room, 12), "1");
            // Both sides are converted, so that amounts are compared and not the way they are
            // written.
            EXPECT_EQ(ToCurrency(w.CellText(room, 7)), ToCurrency(c.amount));
            EXPECT_EQ(w.CellText(room, 2).toDouble(), QString(c.quantity).toDouble());
            EXPECT_EQ(w.txtTotal->text(), c.total);
        });
        EXPECT_EQ(BillRows(db.server(), "26050"), rows) << "opening writes nothing";
        // The statement has to agree with the list and hold exactly one row, even when the line
        // nets to 0: the marked room stays, and GONE1 is not billed.
        Recordset billed = db.Execute("Billing..sp_VELK_RepHMOStatementByDepartment '26050'");
        ASSERT_FALSE(billed.Eof());
        EXPECT_EQ(billed.Text("Refnum"), "RB01");
        EXPECT_EQ(billed.Text("Department"), "ROOM AND BOARD");
        EXPECT_EQ(ToCurrency(billed.Text("Amount")), ToCurrency(c.amount));
        billed.MoveNext();
        EXPECT_TRUE(billed.Eof());
    }
}

// Admission 26099 has no charges. The grid still has one row with all 13 columns, so a click can
// land on row 0, and it must not be taken for a charge.
TEST_F(PickListTest, AnEmptyListWritesNoMark) {
    open("26099", "100001", [&](PickList& w) {
        EXPECT_EQ(w.grdForHMO->model()->rowCount(), 1);
        EXPECT_EQ(w.grdForHMO->model()->columnCount(), 13);
        sent();
        w.grdForHMO_Click(0);
        EXPECT_EQ(sentMatching(sent(), "Update Billing..tmpHMO"), 0);
        EXPECT_EQ(w.txtTotal->text(), "0.00");
    });
}

// The visit has three lines of one revenue, and the list gets an entry for each, not one for the
// revenue. An arrow key leaves the list usable, while a letter locks it; after that the arrow no
// longer moves the selection.
TEST_F(PickListTest, VisitListsEachLineOfItsRevenueAndTypingLocksTheList) {
    open("P0000150", "100001", [&](PickList& w) {
        EXPECT_EQ(comboItems(w.cboRevenueID), QStringList({"LB - LABORATORY", "LB - LABORATORY", "LB - LABORATORY"}));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(w.cboRevenueID, &down);
        EXPECT_FALSE(w.RevenueListLocked());
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, "L");
        QCoreApplication::sendEvent(w.cboRevenueID, &letter);
        EXPECT_TRUE(w.RevenueListLocked());
        // Read after the lock, since the first arrow key may already have moved the selection.
        const int before = w.cboRevenueID->currentIndex();
        QCoreApplication::sendEvent(w.cboRevenueID, &down);
        EXPECT_EQ(w.cboRevenueID->currentIndex(), before);
    });
}

// With nothing marked, OK still closes the window, but it gives an information message and
// produces no statement.
TEST_F(PickListTest, OkWithoutMarksPrintsNothing) {
    open("26050", "100001", [&](PickList& w) {
        w.cmdSavePrint->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(scripted->lastMessage().text, "There are no entries to save!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_TRUE(statements.isEmpty());
}

// The nineteen values for an admission and for a visit.
TEST_F(PickListTest, OkPrintsTheStatementByDepartment) {
    // One mark for each kind of patient, stored directly, so that OK finds something to print in
    // both openings.
    db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, Amount, isHMO) VALUES ('26050', 'C101', 'PH', 'CEFUROXIME', 1380, '1')");
    db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, Amount, isHMO) VALUES ('P0000150', 'C202', 'LB', 'FBS', 150, '1')");
    open("26050", "100001", [&](PickList& w) { w.cmdSavePrint->click(); });
    open("P0000150", "100001", [&](PickList& w) { w.cmdSavePrint->click(); });
    ASSERT_EQ(statements.size(), 2);
    EXPECT_TRUE(statements[0].file.endsWith("StatementOfAccountHMOByDepartment.rpt"));
    EXPECT_EQ(statements[0].caption, "HMO Statement of Account Detailed");
    EXPECT_TRUE(statements[0].groupTree);
    // The admission's date and time are separate values: 03/07/2024 14:05 gives "03/07/2024" at
    // index 7 and "02:05 PM" at index 11. Room 301 is at index 9, and the last value is the
    // attending doctor, put together as last name, first name and middle initial.
    EXPECT_EQ(statements[0].values,
              QVariantList({"26050", "HMO001", "123 Demo Avenue, Sample City", "DELA CRUZ, JUAN SANTOS",
                            "12 MABINI ST. POBLACION LIPA CITY, BATANGAS 4217", "MEDICARD", "100001", "03/07/2024", "", "301", "4500",
                            "02:05 PM", "", "ANA REYES", "", "", "000-123-456", "043-555-0100", "SANTIAGO, RAMON L"}));
    // The size is checked before the values are read by position. A visit keeps the same nineteen
    // places and leaves those for the room empty, so the later values do not shift.
    const QVariantList& visit = statements[1].values;
    ASSERT_EQ(visit.size(), 19);
    EXPECT_EQ(visit[0].toString(), "P0000150");
    EXPECT_EQ(visit[7].toString(), "03/07/2024");
    EXPECT_EQ(visit[11].toString(), "09:00 AM");
    EXPECT_EQ(visit[9].toString(), "") << "no room for a visit";
    EXPECT_EQ(visit[10].toString(), "");
    EXPECT_EQ(scripted->lastMessage().text, "Data Successfullt Saved");
}

// An unparsable definition is put in the report folder under the statement's name, so that the
// failure comes from the report itself. A mark is stored first, because without one OK would stop
// earlier with "There are no entries to save!".
TEST_F(PickListTest, AReportThatFailsIsToldAndNoSuccess) {
    QFile broken(QDir(gReportFolder).filePath("StatementOfAccountHMOByDepartment.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not a report");
    broken.close();
    db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, Amount, isHMO) VALUES ('26050', 'C101', 'PH', 'CEFUROXIME', 1380, '1')");
    bool stayedOpen = false;
    open("26050", "100001", [&](PickList& w) {
        w.cmdSavePrint->click();
        // Noted inside the callback, right after the click, because it is the state while the
        // window is still open that counts.
        stayedOpen = w.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    // Goes through all messages, since a success told before the error would not be the last one.
    for (const auto& m : scripted->messages()) EXPECT_NE(m.text, "Data Successfullt Saved");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_TRUE(statements.isEmpty());
}

// Both openings use the same window object. No admission 26777 is seeded, so nothing replaces the
// details of 26050, and they have to be emptied.
TEST_F(PickListTest, DetailsOfAnEarlierOpeningDoNotRemain) {
    open("26050", "100001", [](PickList&) {});
    EXPECT_EQ(PickList::instance().Details().room, "301");
    open("26777", "", [](PickList&) {});
    EXPECT_EQ(PickList::instance().Details().room, "");
    EXPECT_EQ(PickList::instance().Details().accountNumber, "");
    EXPECT_EQ(PickList::instance().Details().patientName, "");
}

// The window is never opened here: the values are only set and read back, and the transmittal has
// to come back as the same pointer.
TEST_F(PickListTest, StoredOnlyPropertiesKeepWhatTheyAreGiven) {
    PickList& w = PickList::instance();
    w.MemberType("M");
    w.Refiled(true);
    w.PatientType(2);
    w.isHemo(1);
    QObject transmittal;
    w.Transmittal(&transmittal);
    EXPECT_EQ(w.MemberType().toString(), "M");
    EXPECT_TRUE(w.Refiled().toBool());
    EXPECT_EQ(w.PatientType(), 2);
    EXPECT_EQ(w.isHemo(), 1);
    EXPECT_EQ(w.Transmittal(), &transmittal);
}

// ---- the statement-line viewer ------------------------------------------------------------

TEST_F(PickListTest, ViewerListsTheLinesAndPrintsThemDirectly) {
    // The viewer counts four lines for 26050 where the pick-list shows three: it includes the
    // doctor's line with DrCr 'P'.
    scripted->onModal("frmStatementOfAccountViewing", [&](QWidget* w) {
        auto& viewer = *static_cast<frmStatementOfAccountViewing*>(w);
        EXPECT_EQ(viewer.lblTotal->text(), " 4");
        EXPECT_EQ(viewer.Lines().Text(0, 6), "CEFUROXIME");
        viewer.cmdPrint->click();
    });
    frmStatementOfAccountViewing& viewer = frmStatementOfAccountViewing::instance();
    viewer.AdmissionNumber("26050");
    viewer.SortType("");
    ui().showModal(&viewer);
    // Exactly one such query may be in the log, although the lines are both listed and printed.
    // The report gets the same two values, admission and sort type, and goes straight to the
    // printer.
    EXPECT_TRUE(sentMatching(db.Log(), "Billing..sp_VELK_RepStatementOfAccountViewing '26050', ''") == 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].printed);
    EXPECT_EQ(reports[0].values, QVariantList({"26050", ""}));
    EXPECT_TRUE(printed());
}

}  // namespace
}  // namespace ar::test
