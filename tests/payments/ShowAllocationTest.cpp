/*
 * Drives the receipt list window through its widgets and checks both what it shows and the exact
 * SQL it sends. A test hands its steps to openList, which registers them for the modal window and
 * then runs a menu command, so the steps execute while that command is still in progress. The
 * statement log in db is shared by set-up, windows and checks, so it has to be emptied just before
 * a step whose statements are to be examined.
 */
#include "PaymentsTestSupport.h"

#include "payments/RegisterPayments.h"
#include "shell/frmMain.h"

#include <QAction>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

using namespace ar;
using namespace ar::test;

namespace {

class ReceiptList : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        // A second receipt on the same account, smaller than OR300001 (2500 against 10000), gives
        // the sorting and narrowing checks two rows to tell apart.
        db.Run("INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, CollectorID, CheckNum, Amount) "
               "VALUES ('OR300002', '11/21/2026', 'HMO001', 'CMP01', 'AR02', 'CHK-2', 2500)");
        db.ClearLog();
    }

    // Opens the list in the mode; `drive` acts on it while it is open.
    void openList(const QString& formType, const std::function<void(frmShowAllocation&)>& drive) {
        // Registered before the menu command, because that call does not return until the modal
        // window is done. The lambda keeps its own copy of drive. The cast is unchecked, so the
        // name must belong to a frmShowAllocation.
        scripted->onModal("frmShowAllocation", [drive](QWidget* w) { drive(*static_cast<frmShowAllocation*>(w)); });
        // Only "A" opens adjustment mode; any other text falls through to payment mode.
        if (formType == "A") mnuAdjustmentCorrection_Click();
        else mnuSubAllocationOfPayment_Click();
    }

    static QStringList column(const QTreeWidget* list, int c) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(c);
        return out;
    }

    // Returns what was sent since the last clear and empties the log, so consecutive calls each
    // see only their own step. The copy must be taken before the clear.
    QStringList sentSince() {
        const QStringList log = db.Log();
        db.ClearLog();
        return log;
    }
};

TEST_F(ReceiptList, EveryActivationReadsTheReceiptsIntoEightColumns) {
    openList("P", [&](frmShowAllocation& f) {
        // Comparing the whole list, not just its first entry, also proves that opening sends a
        // single statement. The trailing space is part of the expected text.
        EXPECT_EQ(sentSince(), QStringList{"Billing..sp_VELK_SearchAllocatedPayments '', 'P' "});
        EXPECT_TRUE(f.lvwLookUp->isEnabled());
        EXPECT_EQ(f.lvwLookUp->columnCount(), 8);
        EXPECT_EQ(f.lvwLookUp->headerItem()->text(6), "Collector ID");
        EXPECT_EQ(column(f.lvwLookUp, 0), QStringList({"OR300001", "OR300002"}));
        const QTreeWidgetItem* first = f.lvwLookUp->topLevelItem(0);
        EXPECT_EQ(first->text(1), "HMO001");
        EXPECT_EQ(first->text(2), "MEDICARD HEALTH PLANS INC.");
        EXPECT_EQ(first->text(3), "11/20/2026");
        EXPECT_EQ(first->text(5), "10,000.00") << "amounts show in the amount format";
        EXPECT_TRUE(first->textAlignment(5) & Qt::AlignRight);
        EXPECT_EQ(first->text(7), "CMP01");

        // Keys moving in the list show the OR number reached; the loading shows none.
        EXPECT_TRUE(f.txtORNum->text().isEmpty());
        QTest::keyClick(f.lvwLookUp, Qt::Key_Down);
        EXPECT_EQ(f.txtORNum->text(), "OR300002");
        f.txtORNum->clear();

        // One sort order for every column, switched by each click.
        // Amounts sort by value: 10000 stands above 2500 going down, below it going up.
        f.lvwLookUp->header()->sectionClicked(5);
        EXPECT_EQ(column(f.lvwLookUp, 0), QStringList({"OR300001", "OR300002"}));
        f.lvwLookUp->header()->sectionClicked(5);
        EXPECT_EQ(column(f.lvwLookUp, 0), QStringList({"OR300002", "OR300001"}));
        // The previous click left the order ascending, so this one turns it descending although
        // the column changed: OR300002 comes before OR300001.
        f.lvwLookUp->header()->sectionClicked(0);
        EXPECT_EQ(column(f.lvwLookUp, 0), QStringList({"OR300002", "OR300001"}));

        // A typed OR number narrows the list; a pasted apostrophe cannot change the statement.
        f.txtORNum->setText("OR'3");
        f.cmdFind[1]->click();
        EXPECT_EQ(sentSince().first(), "Billing..sp_VELK_SearchAllocatedPayments 'OR''3', 'P' ");
        // A search that finds nothing disables the list but keeps its columns, and Select then
        // answers with a message.
        EXPECT_FALSE(f.lvwLookUp->isEnabled());
        EXPECT_EQ(f.lvwLookUp->columnCount(), 8);
        f.cmdSelect->click();
        EXPECT_EQ(scripted->lastMessage().text,
                  "Please select Allocated Payment above!\r\nNote: Be sure you have searched records");
    });
}

TEST_F(ReceiptList, LeavingTheTypedORNumberOrEnterOnFindSearchesTheReceipts) {
    openList("P", [&](frmShowAllocation& f) {
        // Qt gives keyboard focus only within an active window, and the search below depends on
        // the field losing focus.
        activate(&f);
        typeInto(f.txtORNum, "or300002");
        db.ClearLog();
        QTest::keyClick(f.txtORNum, Qt::Key_Tab);
        // The text was typed as "or300002" but is sent in capitals.
        EXPECT_EQ(sentSince().first(), "Billing..sp_VELK_SearchAllocatedPayments 'OR300002', 'P' ");
        EXPECT_EQ(column(f.lvwLookUp, 0), QStringList{"OR300002"});
        f.txtORNum->clear();
        QTest::keyClick(f.cmdFind[1], Qt::Key_Return);
        EXPECT_EQ(sentSince().first(), "Billing..sp_VELK_SearchAllocatedPayments '', 'P' ");
        EXPECT_EQ(f.lvwLookUp->topLevelItemCount(), 2);
    });
}

TEST_F(ReceiptList, ThePatientSearchCarriesTheFieldChosenAndTheReceipt) {
    // Ties INV77 to admission 26100, so the invoice search has one patient to find.
    db.Run("INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('INV77', '26100', 'HMO001', 8000)");
    openList("P", [&](frmShowAllocation& f) {
        f.lvwLookUp->setCurrentItem(f.lvwLookUp->topLevelItem(0));
        // setCurrentItem does not emit itemClicked, so the signal is raised by hand to run what a
        // real click would.
        f.lvwLookUp->itemClicked(f.lvwLookUp->topLevelItem(0), 0);
        f.cboSearch->setCurrentText("Invoice #");
        f.txtLastName->setText("INV77");
        db.ClearLog();
        f.cmdFind[0]->click();
        // The invoice number travels as the last argument, after the receipt, while the three
        // arguments behind the account stay empty.
        EXPECT_EQ(sentSince(), QStringList{"Billing..sp_VELK_ListOfPatientsForAllocatedAccount 'HMO001', '', '', '',  'P', "
                                           "'OR300001', 'INV77'"});
        ASSERT_TRUE(f.lvwPatients->isEnabled());
        // item() returns null for a missing cell, so the row count is asserted first. A failed
        // ASSERT leaves only this lambda, not the whole test.
        ASSERT_EQ(f.lvwPatients->rowCount(), 1);
        EXPECT_EQ(f.lvwPatients->item(0, 1)->text(), "100100");
        EXPECT_EQ(f.lvwPatients->item(0, 2)->text(), "REYES, ANA CRUZ");
        EXPECT_EQ(f.lvwPatients->item(0, 6)->text(), "26100");

        f.cboSearch->setCurrentText("Last Name");
        f.txtLastName->setText("NOBODY");
        f.cmdFind[0]->click();
        EXPECT_FALSE(f.lvwPatients->isEnabled());
        EXPECT_EQ(f.lvwPatients->rowCount(), 0);
        // Found nobody: the columns still carry their headings.
        ASSERT_NE(f.lvwPatients->horizontalHeaderItem(1), nullptr);
        EXPECT_EQ(f.lvwPatients->horizontalHeaderItem(1)->text(), "Hospital #");
        EXPECT_EQ(f.lvwPatients->horizontalHeaderItem(6)->text(), "Admission #");
    });
}

TEST_F(ReceiptList, EachOpeningStartsWithoutThePatientsOfTheLast) {
    openList("P", [&](frmShowAllocation& f) {
        f.lvwLookUp->setCurrentItem(f.lvwLookUp->topLevelItem(0));
        f.lvwLookUp->itemClicked(f.lvwLookUp->topLevelItem(0), 0);
        f.cmdFind[0]->click();  // all patients of the receipt's account
        // Without a patient listed here, the empty table at the second opening would prove
        // nothing.
        ASSERT_EQ(f.lvwPatients->rowCount(), 1);
        f.cmdCancel->click();
    });
    openList("P", [&](frmShowAllocation& f) {
        EXPECT_EQ(f.lvwPatients->rowCount(), 0);
        // Empty but enabled sets a fresh opening apart from a search that found nobody, which
        // leaves the table disabled.
        EXPECT_TRUE(f.lvwPatients->isEnabled());
    });
}

TEST_F(ReceiptList, SelectHandsTheReceiptAndPatientOverAndReadsTheReceiptsAgain) {
    QStringList handed;
    // Select opens this window from inside the list's own steps, so its handler must be in place
    // beforehand. The values are copied out while the window is open and compared at the end.
    scripted->onModal("frmAllocationPayment", [&](QWidget* w) {
        auto& a = *static_cast<frmAllocationPayment*>(w);
        handed << a.txtIDNum->text() << a.txtHospNum->text() << a.txtAccount[0]->text() << a.CompanyID()
               << a.txtPatientName->text() << a.txtAdmDate->text() << a.txtRemittance->text() << a.txtCheckNum->text()
               << a.txtDocNum->text() << a.lblTitle->text();
    });
    openList("P", [&](frmShowAllocation& f) {
        f.lvwLookUp->setCurrentItem(f.lvwLookUp->topLevelItem(0));
        f.lvwLookUp->itemClicked(f.lvwLookUp->topLevelItem(0), 0);
        f.cmdFind[0]->click();  // "Hospital #" with an empty text: all patients of the account
        ASSERT_TRUE(f.lvwPatients->isEnabled());
        f.lvwPatients->setCurrentCell(0, 1);
        db.ClearLog();
        f.cmdSelect->click();
        // Back from the allocation window, the receipts are read again with the OR number shown.
        EXPECT_EQ(db.Log().last(), "Billing..sp_VELK_SearchAllocatedPayments 'OR300001', 'P' ");
        EXPECT_EQ(column(f.lvwLookUp, 0), QStringList{"OR300001"});

        // A second receipt clicked empties the patient cells: nothing to select.
        f.lvwLookUp->itemClicked(f.lvwLookUp->topLevelItem(0), 0);
        scripted->clearMessages();
        f.cmdSelect->click();
        EXPECT_EQ(scripted->lastMessage().text, "No patient was selected.");
        EXPECT_EQ(scripted->lastMessage().title, "MESSAGE");
    });
    // Ten values mean the allocation window opened exactly once; the Select without a patient
    // added none. The amount arrives as 10000.00, without the comma the list shows.
    EXPECT_EQ(handed, QStringList({"26100", "100100", "HMO001", "CMP01", "REYES, ANA CRUZ", "11/02/2026", "10000.00", "CHK-1",
                                   "OR300001", "Allocation of Payment"}));
}

TEST_F(ReceiptList, AdjustmentListsOnlyReceiptsAllocatedBefore) {
    // Only OR300002 gets an allocated charge, so adjustment mode has to leave OR300001 out.
    db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (IDNum, TransCode, RefNum, Amount) VALUES ('26100', 'CP', 'OR300002', 100)");
    openList("A", [&](frmShowAllocation& f) {
        EXPECT_EQ(db.Log().first(), "Billing..sp_VELK_SearchAllocatedPayments '', 'A' ");
        EXPECT_EQ(column(f.lvwLookUp, 0), QStringList{"OR300002"});
    });
}

TEST_F(ReceiptList, AFailingSearchShowsItsText) {
    // Selecting from a table that does not exist makes the search on opening fail, and the table's
    // name in the message shows that the database's own text reached the user.
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_SearchAllocatedPayments @a varchar(20), @b varchar(1) AS "
                         "SELECT * FROM tbNoSuchTable");
    openList("P", [&](frmShowAllocation& f) {
        EXPECT_TRUE(scripted->lastMessage().text.contains("tbNoSuchTable"));
        EXPECT_EQ(scripted->lastMessage().buttons, vbOKOnly);
        // The wait cursor must be taken back on the failing path too. Unlike a search without
        // matches, a failed one leaves the list enabled.
        EXPECT_FALSE(scripted->hourglassOn());
        EXPECT_TRUE(f.lvwLookUp->isEnabled());
        EXPECT_EQ(f.lvwLookUp->topLevelItemCount(), 0);
    });
}

TEST_F(ReceiptList, TheMainWindowsTwoCommandsOpenTheListInTheirModes) {
    // A static local is initialised once per process, so repeating this test does not register the
    // commands again.
    static const bool registered = [] {
        RegisterPayments();
        return true;
    }();
    ASSERT_TRUE(registered);
    QStringList searches;
    scripted->onModal("frmShowAllocation", [&](QWidget*) { searches << db.Log().first(); });
    frmMain& main = frmMain::instance();
    for (const char* item : {"mnuSubAllocationOfPayment", "mnuAdjustmentCorrection"}) {
        // Cleared on each pass; otherwise the second opening would still find the 'P' search as
        // the first entry.
        db.ClearLog();
        // Qt ignores trigger() on a disabled action, so the item is enabled first.
        main.menuItem(item)->setEnabled(true);  // the Allocation right governs both
        main.menuItem(item)->trigger();
    }
    // The main window is a shared instance, deleted here so that it does not carry over into later
    // tests.
    delete frmMain::existing();
    EXPECT_EQ(searches, QStringList({"Billing..sp_VELK_SearchAllocatedPayments '', 'P' ",
                                     "Billing..sp_VELK_SearchAllocatedPayments '', 'A' "}));
}

}  // namespace
