// Interest on unpaid bills: the checks of the rate and account, the set the server builds
// and the grid it fills, the charge run in one transaction, and the printed list.
#include "BillingTestSupport.h"

#include "billing/frmInterest.h"
#include "shell/ctlGrid.h"

#include <QAction>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace ar::test {
namespace {

// Two patients' own accounts discharged in May 2024: 26005 (JUAN DELA CRUZ, 2,000.00 less a
// payment of 500.00) and 26006 (PEDRO REYES, 12,345.60).
class InterestTest : public BillingTest {
protected:
    // The base fixture comes first because it opens the database and adds patients 100001 and
    // 100003, whose numbers serve here as account numbers. The log is cleared last, so
    // sentStarting sees what the test itself sends and not this seeding.
    void SetUp() override {
        BillingTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26005', '100001', 'I', '100001', '05/05/2024 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26006', '100003', 'I', '100003', '05/06/2024 10:00');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26005', 'B5', 2000, '05/05/2024', 'D', '05/05/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26005', 'PY', 500, '05/06/2024', 'C', '05/06/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26006', 'B5', 12345.60, '05/06/2024', 'D', '05/06/2024');
)");
        db.ClearLog();
    }
    // The first window is a shared instance that outlives its dialogue, so it is deleted here and
    // the next test starts with fresh boxes. The base goes last because it takes down the session
    // underneath.
    void TearDown() override {
        delete frmUnpaidBill::existing();
        BillingTest::TearDown();
    }
    // Runs the dialogue: the first window's boxes, OK, then `work` in the interest window.
    void run(const QString& account, const QString& rate, const std::function<void(frmInterest&)>& work = {}) {
        // Both hooks must be in place before the menu command, which shows the windows and returns
        // when the dialogue is over. The hooks hold references to run's parameters, so they are
        // good only while run is on the stack.
        scripted->onModal("frmUnpaidBill", [&](QWidget* w) {
            auto& first = *static_cast<frmUnpaidBill*>(w);
            // Validating PERSONAL changes this name to PERSONAL, so a test that calls run more
            // than once also checks that a new opening restores the longer name.
            EXPECT_EQ(first.txtAccount[1]->text(), "PERSONAL ACCOUNTS");
            first.txtAccount[0]->setText(account);
            // An empty account is left unvalidated, so it is the OK button that meets the empty
            // box and the test sees that button's own refusal.
            if (!account.isEmpty()) {
                EXPECT_TRUE(first.txtAccount_Validate());
            }
            // The range covers the discharges of 05/05 and 05/06. The last day counts in full: the
            // server is sent 05/17/2024 23:59:59.99.
            first.dtpStartDate->setDate(QDate(2024, 5, 1));
            first.dtpEndDate->setDate(QDate(2024, 5, 17));
            first.txtRate->setText(rate);
            first.optOptions[0]->click();
        });
        // This hook runs only when the first window accepts its boxes, so a refused entry never
        // calls work.
        scripted->onModal("frmInterest", [&](QWidget* w) {
            if (work) work(*static_cast<frmInterest*>(w));
        });
        mnuChargeInterest_Click();
    }
    // Reads the six data columns: hospital number, admission, name, balance, interest and the
    // include flag. Row 0 holds the headings, so patients start at row 1.
    static QStringList row(const ctlGrid* grid, int r) {
        QStringList out;
        for (int c = 1; c <= 6; ++c) out << grid->GetText(r, c);
        return out;
    }
    // IsNull turns the sum over no rows into 0, so an admission without an interest line reads as
    // 0 instead of null. Several charges to one admission come back added up.
    double chargedInterest(const QString& admission) {
        Recordset rs = db.connection()->Execute("SELECT IsNull(Sum(Amount), 0) FROM Billing..tbBillDailyBill WHERE RevenueID = 'IN' AND IDNum = '" +
                                                admission + "'");
        return rs.Fields(0).toDouble();
    }
};

// A refusal has to come before the server gathers the bills. Each case therefore checks the
// message and also the statements sent: a refused entry sends no VELK_InsertUnpaidBills, an
// accepted one sends it once and then loads with the cleaned rate.
TEST_F(InterestTest, TheRateAndAccountAreCheckedBeforeAnything) {
    // The load text is the exact statement expected for an accepted rate. It stays empty in the
    // refused cases, where it is not read.
    struct Case {
        const char* account;
        const char* rate;
        const char* refusal;  // empty: the interest window opens
        const char* load;
    };
    // Zero is outside the range and 100 is inside it: 0.00 is answered like an empty box, 100 is
    // sent on and 100.5 is refused. Blanks around the rate and one percent sign are dropped, so "
    // 2.5 % " is sent as 2.5, but a second percent sign is refused.
    const Case cases[] = {
        {"PERSONAL", "", "Please enter the Interest Rate.", ""},
        {"PERSONAL", "0", "Please enter the Interest Rate.", ""},
        // Any other text the rate's rule refuses is refused in its one sentence naming the
        // box, never by what its leading digits would say.
        {"PERSONAL", "ABC", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "0x10", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "150abc", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "-5x", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "0abc", "Please enter a numeric value for Interest Rate!", ""},
        {"", "2", "Please enter the Company Account to be generated.", ""},
        // The rate charged is the whole text or nothing: "1,2" is not charged as 1%. A
        // percent sign after the rate is the rate's own.
        {"PERSONAL", "2.5%", "", "BILLING..VELK_LoadUnpaidBills 'E042', 2.5"},
        {"PERSONAL", " 2.5 % ", "", "BILLING..VELK_LoadUnpaidBills 'E042', 2.5"},
        {"PERSONAL", "2.5x", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "2.5%%", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "1,2%", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "1,2", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "5'", "Please enter a numeric value for Interest Rate!", ""},
        {"PERSONAL", "2.5", "", "BILLING..VELK_LoadUnpaidBills 'E042', 2.5"},
        {"PERSONAL", "-5", "Interest Rate cannot be less than zero!", ""},
        {"PERSONAL", "-0.01", "Interest Rate cannot be less than zero!", ""},
        {"PERSONAL", "0.00", "Please enter the Interest Rate.", ""},
        // Refused before the unpaid bills are gathered: no rows are left in the work table.
        {"PERSONAL", "100.5", "Interest Rate cannot be more than 100!", ""},
        {"PERSONAL", "150", "Interest Rate cannot be more than 100!", ""},
        {"PERSONAL", "1234567890123456.78", "Interest Rate cannot be more than 100!", ""},
        {"PERSONAL", "100", "", "BILLING..VELK_LoadUnpaidBills 'E042', 100"},
    };
    // Messages and log are emptied for each case, since the checks below compare whole lists and
    // leftovers of an earlier case would fail them.
    for (const Case& c : cases) {
        scripted->clearMessages();
        db.ClearLog();
        bool shown = false;
        run(c.account, c.rate, [&](frmInterest&) { shown = true; });
        // The interest window must open exactly when the refusal text is empty.
        EXPECT_EQ(shown, !*c.refusal) << c.rate;
        if (*c.refusal) {
            EXPECT_EQ(messageTexts(), QStringList{c.refusal});
            EXPECT_EQ(scripted->lastMessage().title, "IMPORTANT");
            EXPECT_TRUE(sentStarting("Billing..VELK_InsertUnpaidBills").isEmpty()) << c.rate;
        } else {
            // sentStarting ignores case when it picks statements, but the comparison with the
            // expected text does not, so the differing capitals of the two procedure calls matter
            // here.
            EXPECT_EQ(sentStarting("Billing..VELK_InsertUnpaidBills"),
                      QStringList{"Billing..VELK_InsertUnpaidBills 'PERSONAL', 'E042', '05/01/2024', '05/17/2024 23:59:59.99'"});
            EXPECT_EQ(sentStarting("BILLING..VELK_LoadUnpaidBills"), QStringList{c.load});
        }
    }
}

// The balance is charges less payments and the interest is the rate on that balance. For 26005,
// 2,000.00 less 500.00 leaves 1,500.00, and 2.5% of it is 37.50. For 26006, 2.5% of 12,345.60 is
// 308.64.
TEST_F(InterestTest, TheGridListsThePersonalAccountsWithTheirInterest) {
    run("PERSONAL", "2.5", [&](frmInterest& w) {
        // Four rows are the headings, two patients and a blank row at the end. Code that walks the
        // grid has to expect that blank row.
        ASSERT_EQ(w.grdCharges->Rows(), 4) << "one row more than the list";
        EXPECT_EQ(w.grdCharges->GetText(0, 6), "INCLUDE?");
        EXPECT_EQ(row(w.grdCharges, 1), QStringList({"100001", "26005", "DELA CRUZ, JUAN S", "1,500.00", "37.50", "Y"}));
        EXPECT_EQ(row(w.grdCharges, 2), QStringList({"100003", "26006", "REYES, PEDRO C", "12,345.60", "308.64", "Y"}));
        EXPECT_EQ(row(w.grdCharges, 3), QStringList(6, ""));
        // The list opens on its first column with the last one in view, not scrolled to the
        // column being edited.
        const QTableView* view = w.grdCharges->grdGrid;
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
        EXPECT_GE(view->columnViewportPosition(1), 0);
        // The right edge of the last column must lie within the viewport, so all six columns fit
        // without scrolling.
        EXPECT_LE(view->columnViewportPosition(6) + view->columnWidth(6), view->viewport()->width());
        w.cmdPrint->click();
        EXPECT_FALSE(w.isVisible()) << "printing the list ends the dialogue";
    });
    // Printing closes the first window as well. Its instance still exists afterwards, merely
    // hidden, which is why it can be asked here.
    EXPECT_FALSE(frmUnpaidBill::existing()->isVisible());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("SubjectforInterestCharging.rpt"));
    EXPECT_EQ(reports[0].caption, "List of Patients Subject for Interest Charging");
    // The rate is handed to the report twice, as the number 2.5 and as the text "2.5". The list
    // compares by position, so a change in the order of the values fails here.
    EXPECT_EQ(reports[0].values, QVariantList({"E042", 2.5, "Test Hospital", "12 Main St.", "PERSONAL", "PERSONAL", "05/01/2024",
                                               "05/17/2024", "2.5"}));
    EXPECT_EQ(chargedInterest("26005"), 0) << "printing posts nothing";
}

// The charge run sends one statement for each row whose flag is exactly "Y", with the interest and
// balance shown in that row. SetText puts "YES" straight into the cell, past the check made on
// typing, so the run itself has to leave 26006 out.
TEST_F(InterestTest, ChargingPostsTheIncludedRowsFiguresAsShown) {
    run("PERSONAL", "2.5", [&](frmInterest& w) {
        w.dtpDate->setDate(QDate(2024, 5, 31));
        w.grdCharges->SetText(2, 6, "YES");  // only "Y" includes
        EXPECT_TRUE(w.fltAssess_Click());
    });
    // The arguments are hospital number, admission, interest, clerk, charge date, rate and the
    // balance the interest was worked on. The date is the one picked in the window, not the
    // server's current date.
    EXPECT_EQ(sentStarting("BILLING..VELK_ChargeInterestUnpaid"),
              QStringList{"BILLING..VELK_ChargeInterestUnpaid '100001', '26005' , 37.5, 'E042', '05/31/2024', 2.5, 1500"});
    EXPECT_EQ(scripted->lastMessage().text, "Data was successfully saved.");
    EXPECT_DOUBLE_EQ(chargedInterest("26005"), 37.5);
    EXPECT_EQ(chargedInterest("26006"), 0);
    // The hospital bill of 26005 is now 1,500.00 plus 37.50. This reads it through the server's
    // own function, so the new line must be one that function counts.
    Recordset rs = db.connection()->Execute("SELECT Billing.dbo.fn_VELK_HospitalBill('26005')");
    EXPECT_DOUBLE_EQ(rs.Fields(0).toDouble(), 1537.5) << "the ledger counts the charge";
}

// The INCLUDE? cell takes Y or N: other text is refused where it is typed, with what the
// cell takes, and the row keeps what it had.
TEST_F(InterestTest, TheIncludeCellTakesYOrNOnly) {
    // The cases run in order on one cell, and each starts from what the last one left. The cell
    // opens at Y, a refused x leaves Y, n gives N, a refused ? leaves N, y gives Y and the final n
    // leaves N. Reordering them changes the expected values.
    const struct {
        const char* typed;
        const char* cell;
        bool refused;
    } cases[] = {{"x", "Y", true}, {"n", "N", false}, {"?", "N", true}, {"y", "Y", false}, {"n", "N", false}};
    run("PERSONAL", "2.5", [&](frmInterest& w) {
        w.show();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            scripted->clearMessages();
            // The entry box works on the grid's current cell, so row and column are set before
            // ShowEntry. Return is what hands the typed text to the cell's check.
            w.grdCharges->setFocus();
            w.grdCharges->SetRow(2);
            w.grdCharges->SetCol(6);
            w.grdCharges->ShowEntry();
            w.grdCharges->txtEntry->clear();
            QTest::keyClicks(w.grdCharges->txtEntry, c.typed);
            QTest::keyClick(w.grdCharges->txtEntry, Qt::Key_Return);
            if (c.refused) {
                ASSERT_EQ(scripted->messages().size(), 1);
                EXPECT_EQ(scripted->lastMessage().text, "INCLUDE? takes Y (charge the interest) or N (leave it out).");
                // After a refusal the cell's own value is put back and entered with Return, so the
                // next case does not start with the refused text still in the box.
                w.grdCharges->txtEntry->clear();
                w.grdCharges->txtEntry->insert(w.grdCharges->GetText(2, 6));
                QTest::keyClick(w.grdCharges->txtEntry, Qt::Key_Return);
            } else {
                EXPECT_TRUE(scripted->messages().isEmpty());
            }
            EXPECT_EQ(w.grdCharges->GetText(2, 6), c.cell);
        }
        // The last case left row 2 at N, so this charge posts 37.50 to 26005 and nothing to 26006.
        // A small n typed by the clerk is stored as a capital, which is the form the charge run
        // goes by.
        w.dtpDate->setDate(QDate(2024, 5, 31));
        EXPECT_TRUE(w.fltAssess_Click());
    });
    EXPECT_DOUBLE_EQ(chargedInterest("26005"), 37.5);
    EXPECT_EQ(chargedInterest("26006"), 0);
}

// The list reads each admission's balance as the ledger gives it: fees and what settles them
// count, a fee discount is taken off, and an account in credit or at zero is left out.
TEST_F(InterestTest, TheListReadsTheLedgersBalanceAndLeavesOutWhatIsNotOwed) {
    // 26028 has charges of 6,500 and 720 and an MD line of 1,500, less 720 (FP), 80 (WD) and a
    // payment of 8,800, which comes to -880. 26019 has 15,000 plus 4,389 less 1,500 (PD), which is
    // 17,889. 26020 has 1,000 charged and 1,000 paid, so zero.
    db.Run(R"(
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26028', '100001', 'I', '100001', '05/07/2024 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26019', '100002', 'I', '100002', '05/08/2024 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26020', '100002', 'I', '100002', '05/09/2024 10:00');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26028', 'B5', NULL, 6500, '05/07/2024', 'D', '05/07/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26028', 'RV', NULL, 720, '05/07/2024', 'D', '05/07/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26028', 'MD', 'D001', 1500, '05/07/2024', 'P', '05/07/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26028', 'FP', 'D001', 720, '05/07/2024', 'P', '05/07/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26028', 'WD', 'D001', 80, '05/07/2024', 'P', '05/07/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26028', 'PY', NULL, 8800, '05/07/2024', 'C', '05/07/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26019', 'B5', NULL, 15000, '05/08/2024', 'D', '05/08/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26019', 'MD', 'D001', 4389, '05/08/2024', 'P', '05/08/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26019', 'PD', 'D001', 1500, '05/08/2024', 'P', '05/08/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26020', 'B5', NULL, 1000, '05/09/2024', 'D', '05/09/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) VALUES ('26020', 'PY', NULL, 1000, '05/09/2024', 'C', '05/09/2024');
)");
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT Billing.dbo.fn_VELK_AccountBalance('26028')").toDouble(), -880);
    // At 5% the three balances still owed give 75.00, 617.28 and 894.45. The blank last row is
    // skipped by its empty admission, and 26028 and 26020 must not show up at all.
    run("PERSONAL", "5", [&](frmInterest& w) {
        QStringList listed;
        for (int r = 1; r < w.grdCharges->Rows(); ++r)
            if (!w.grdCharges->GetText(r, 2).isEmpty()) listed << row(w.grdCharges, r).join(" | ");
        EXPECT_EQ(listed, QStringList({"100001 | 26005 | DELA CRUZ, JUAN S | 1,500.00 | 75.00 | Y",
                                       "100003 | 26006 | REYES, PEDRO C | 12,345.60 | 617.28 | Y",
                                       "100002 | 26019 | SANTOS, MARIA L | 17,889.00 | 894.45 | Y"}));
    });
}

// An admission is charged interest once for a period: a second run for the same date is
// refused with what was charged and posts nothing, neither again nor on the interest.
TEST_F(InterestTest, AnAdmissionChargedForThePeriodIsNotChargedAgain) {
    // Row 2 is set to N so that 26005 alone is charged and the sums below concern one admission.
    // The result of fltAssess_Click is not checked here because one of the runs is meant to be
    // refused; the callers judge by message and ledger.
    const auto charge = [&](const QDate& period) {
        run("PERSONAL", "2.5", [&](frmInterest& w) {
            w.dtpDate->setDate(period);
            w.grdCharges->SetText(2, 6, "N");
            w.fltAssess_Click();
        });
    };
    charge(QDate(2024, 5, 31));
    EXPECT_EQ(scripted->lastMessage().text, "Data was successfully saved.");
    scripted->clearMessages();
    charge(QDate(2024, 5, 31));
    // The refusal must stand alone. A second message would mean the run had gone on to report
    // something else after it.
    ASSERT_EQ(scripted->messages().size(), 1);
    const QString refusal = scripted->lastMessage().text;
    EXPECT_TRUE(refusal.startsWith("Interest of 37.50 was already charged to 26005 for 05/31/2024.")) << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith("No interest was charged."));
    EXPECT_DOUBLE_EQ(chargedInterest("26005"), 37.5) << "charged once";
    scripted->clearMessages();
    // The balance now includes the first interest: 1,500.00 plus 37.50 is 1,537.50, and 2.5% of
    // that is 38.4375, posted as 38.44.
    charge(QDate(2024, 6, 30));  // the next period is charged, on the balance with the interest
    EXPECT_EQ(scripted->lastMessage().text, "Data was successfully saved.");
    EXPECT_DOUBLE_EQ(chargedInterest("26005"), 37.5 + 38.44);
}

// A rate below zero never reaches a posting: neither through a window given one nor straight
// at the server.
// 26005's ledger holds 2,500.00 of lines (a charge of 2,000.00 and a payment of 500.00): an
// interest that brings its lines to money's top figure is charged; one centavo more is
// refused in a sentence before any charge is posted.
TEST_F(InterestTest, AnInterestThatWouldPassMoneysRangeOnTheLedgerIsRefusedBeforeAnyCharge) {
    // The limit is on the line amounts added up, so the payment adds to the total instead of
    // reducing it: 2,000 plus 500 plus 922,337,203,682,977.58 is exactly the top figure. The
    // interest is kept as text because a double cannot tell the two cases apart: at this size
    // doubles lie 0.125 apart, so both would become the same number.
    struct Case {
        const char* interest;
        const char* said;
        int charged;
    };
    const Case cases[] = {
        {"922337203682977.58", "Data was successfully saved.", 1},
        {"922337203682977.59",
         "The ledger of admission 26005, its lines' amounts added up, would come to 922,337,203,685,477.59, more than the largest "
         "amount money holds (922,337,203,685,477.58). Nothing was saved.",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interest);
        // An interest line left by the first case would count in the ledger total and as a charge
        // already made for the period, so the second case could be refused for the wrong reason.
        // The work table is emptied as well, so that row 1 is the row inserted below.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'IN'");
        db.Run("DELETE FROM Billing..tbVelkUnpaidBills");
        db.Run("INSERT INTO Billing..tbVelkUnpaidBills (EmployeeCode, HospNum, IDNum, PxName, Amount, Include) "
               "VALUES ('E042', '100001', '26005', 'DELA CRUZ, JUAN S', 1500, 'Y')");
        // The window is built directly, without the first window, so the rate has to be handed
        // over through Interest and the work table filled by hand before it is shown.
        frmInterest w;
        w.Interest(2.5);
        scripted->onModal("frmInterest", [&](QWidget*) {
            w.dtpDate->setDate(QDate(2024, 5, 31));
            // Column 5 is the interest. The charge takes the figure standing in the cell and does
            // not work it out again from rate and balance, which lets the test put in an amount
            // the rate could never give.
            w.grdCharges->SetText(1, 5, c.interest);
            w.fltAssess_Click();
        });
        ui().showModal(&w);
        EXPECT_EQ(scripted->lastMessage().text.toStdString(), std::string(c.said));
        // Rows are counted instead of amounts summed, since a double could not show a difference
        // of one centavo at this size.
        EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RevenueID = 'IN'"), c.charged);
    }
}

// The two guards are tried apart. The window is given -5 directly, past the check in the first
// window, and must refuse to charge; then the procedure is called without any window and must
// refuse by itself.
TEST_F(InterestTest, NoInterestBelowZeroIsEverPosted) {
    db.Run("INSERT INTO Billing..tbVelkUnpaidBills (EmployeeCode, HospNum, IDNum, PxName, Amount, Include) "
           "VALUES ('E042', '100001', '26005', 'DELA CRUZ, JUAN S', 1500, 'Y')");
    frmInterest w;
    w.Interest(-5);
    scripted->onModal("frmInterest", [&](QWidget*) {
        // 1,500.00 at -5% is listed as -75.00, so the list does show the negative figure and it is
        // the charge that is stopped.
        EXPECT_EQ(w.grdCharges->GetText(1, 5), "-75.00");
        EXPECT_FALSE(w.fltAssess_Click());
    });
    ui().showModal(&w);
    EXPECT_EQ(messageTexts(), QStringList{"The Interest Rate must be above zero."});
    // The calls cover a negative rate with negative interest, negative interest under a good rate,
    // and zero interest under a good rate. The last two show that the server checks the amount as
    // well as the rate.
    for (const char* call : {"BILLING..VELK_ChargeInterestUnpaid '100001', '26005' , -75, 'E042', '05/31/2024', -5, 1500",
                             "BILLING..VELK_ChargeInterestUnpaid '100001', '26005' , -75, 'E042', '05/31/2024', 5, 1500",
                             "BILLING..VELK_ChargeInterestUnpaid '100001', '26005' , 0, 'E042', '05/31/2024', 5, 1500"}) {
        EXPECT_THROW(db.connection()->Execute(call), DbError) << call;
    }
    EXPECT_EQ(chargedInterest("26005"), 0);
}

// The procedure is replaced by one that fails for 26006, the second row, so 26005 has already been
// posted when the error comes. The charges share one transaction, and the failure must take the
// first one back too.
TEST_F(InterestTest, AFailingChargeLeavesNoneAndNothingToChargeIsSaidSo) {
    db.Define("Billing", R"(
CREATE PROCEDURE VELK_ChargeInterestUnpaid @HospNum varchar(8), @IDNum varchar(10), @Interest money, @EmployeeCode varchar(20),
    @ChargeDate varchar(30), @Rate float, @Balance money
AS
BEGIN
    IF @IDNum = '26006' RAISERROR('The charge of %s could not be posted.', 16, 1, @IDNum)
    INSERT INTO tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES (@IDNum, 'IN', @Interest, @ChargeDate, 'D')
END)");
    // The window stays open after the failure so the clerk can try again. The loop then sets every
    // row below the headings to N, and the second attempt ends with the message that there is
    // nobody to charge.
    run("PERSONAL", "2.5", [&](frmInterest& w) {
        EXPECT_FALSE(w.fltAssess_Click());
        EXPECT_TRUE(w.isVisible());
        for (int r = 1; r < w.grdCharges->Rows(); ++r) w.grdCharges->SetText(r, 6, "N");
        EXPECT_FALSE(w.fltAssess_Click());
    });
    EXPECT_EQ(chargedInterest("26005"), 0) << "the first charge was rolled back";
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_TRUE(scripted->messages()[0].text.startsWith("The charge of 26006 could not be posted.")) << scripted->messages()[0].text.toStdString();
    EXPECT_EQ(scripted->messages()[0].icon(), vbCritical);
    EXPECT_EQ(scripted->messages()[1].text, "There is no patient to charge interest.");
    // The connection is usable afterwards: no transaction was left open.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('26005', 'IN', 1, 'D')");
    // The sum is 1 and not 38.50, which confirms again that the earlier charge of 37.50 is gone.
    EXPECT_EQ(chargedInterest("26005"), 1);
}

// A full disk mid-charge: SQLite gives the whole transaction back by itself; the window says
// so in the storage sentence (not that the rollback found nothing to roll back), and
// nothing is charged.
TEST_F(InterestTest, AFullDiskMidChargeIsToldAndChargesNothing) {
    // The disk fills on the insert for 26006, after 26005 has been posted, so there is something
    // to give back.
    db.FillDiskOnInsert("Billing", "tbBillDailyBill", "NEW.IDNum = '26006'");
    run("PERSONAL", "2.5", [&](frmInterest& w) { EXPECT_FALSE(w.fltAssess_Click()); });
    EXPECT_EQ(messageTexts(), QStringList{"Nothing was saved: the disk that holds the data folder is full. What you entered is "
                                          "still in the window; try again when this is mended."});
    EXPECT_EQ(chargedInterest("26005"), 0);
    // The connection's count of open transactions must return to zero even though the database
    // ended the transaction itself; a count left at one would make later work look nested.
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
}

// A discharge range given backwards finds nobody: it is refused as such, not answered with
// "no patient".
TEST_F(InterestTest, AReversedDischargeRangeIsRefusedAsSuch) {
    // The windows are scripted here instead of through run, which sets the dates in the right
    // order. The first window must still be open after OK, so the clerk can correct the dates.
    bool opened = false;
    scripted->onModal("frmUnpaidBill", [&](QWidget* w) {
        auto& first = *static_cast<frmUnpaidBill*>(w);
        first.dtpStartDate->setDate(QDate(2024, 5, 17));
        first.dtpEndDate->setDate(QDate(2024, 5, 1));
        first.txtRate->setText("2.5");
        first.optOptions[0]->click();
        EXPECT_TRUE(first.isVisible());
    });
    scripted->onModal("frmInterest", [&](QWidget*) { opened = true; });
    mnuChargeInterest_Click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(messageTexts(), QStringList{"The last discharge date may not be before the first discharge date!"});
    EXPECT_TRUE(sentStarting("Billing..VELK_InsertUnpaidBills").isEmpty());
}

// Digits are taken as typed and leave the name box alone, while PERSONAL also writes the name.
// KEPT is a marker that shows the difference. No window is shown, since the check works on the
// boxes alone.
TEST_F(InterestTest, TheAccountBoxTakesPersonalAndNumbersAsTyped) {
    frmUnpaidBill& w = frmUnpaidBill::instance();
    w.txtAccount[1]->setText("KEPT");
    w.txtAccount[0]->setText("100001");
    EXPECT_TRUE(w.txtAccount_Validate());
    EXPECT_EQ(w.txtAccount[1]->text(), "KEPT");
    w.txtAccount[0]->setText("PERSONAL");
    EXPECT_TRUE(w.txtAccount_Validate());
    EXPECT_EQ(w.txtAccount[1]->text(), "PERSONAL");
    w.txtAccount[0]->setText("personal");
    EXPECT_FALSE(w.txtAccount_Validate()) << "only the capitals name the patients' own accounts";
    EXPECT_EQ(messageTexts(), QStringList{"Account Code does not exist..."});
}

// RegisterBilling connects the command to the menu, so it has to come before the trigger. No hook
// fills in the first window here, and the interest window must not follow it.
TEST_F(InterestTest, TheMenuCommandOpensTheDialogue) {
    RegisterBilling();
    frmMain::instance().menuItem("mnuChargeInterest")->trigger();
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmUnpaidBill"});
}

}  // namespace
}  // namespace ar::test
