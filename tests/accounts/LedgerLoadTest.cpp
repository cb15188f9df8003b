// Opening the ledger and what it shows: the patient and confinement panels, the bill, the
// paying-account slots, the receivable information and its aging label.
#include "LedgerTestSupport.h"

using namespace ar;
using namespace ar::test;

namespace {

class LedgerLoadTest : public LedgerTest {};

// Follows one admission through each panel of the window, then checks which statements the load
// sent. The figures of 26001 seen here are the base from which the later tests of this file start.
TEST_F(LedgerLoadTest, AnInPatientAdmissionShowsItsPatientConfinementAndTrueBill) {
    bool shown = false;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& l) {
        shown = true;
        EXPECT_EQ(l.windowTitle(), "Patient's Ledger");
        EXPECT_EQ(l.AccountNum(), "CO0101");
        EXPECT_EQ(l.txtHospNum->text(), "100001");
        EXPECT_EQ(l.txtPatientName[0]->text(), "DELA CRUZ");
        EXPECT_EQ(l.txtPatientName[1]->text(), "JUAN");
        EXPECT_EQ(l.txtPatientName[2]->text(), "SANTOS");
        EXPECT_EQ(l.mPatientName, "Mr. JUAN DELA CRUZ");
        EXPECT_EQ(l.mAddress, "12 MABINI ST. POBLACION LIPA CITY, BATANGAS 4217");
        EXPECT_EQ(l.mAddress1, "12 MABINI ST. POBLACION");
        EXPECT_EQ(l.mAddress2, "LIPA CITY");
        EXPECT_EQ(l.mTelNum, "0917-555-1000");
        EXPECT_EQ(l.mCompany, "BATANGAS POWER CORP.");
        EXPECT_TRUE(l.lblBlockListed->isHidden());

        EXPECT_EQ(l.txtAccount[0]->text(), "CO0101");
        EXPECT_EQ(l.txtIDNum->text(), "26001");
        EXPECT_EQ(l.txtRoom->text(), "301");
        EXPECT_EQ(l.txtAdmDate->text(), "01/05/2026");
        EXPECT_EQ(l.txtAdmTime->text(), "08:30 AM");
        EXPECT_EQ(l.txtDcrDate->text(), "01/07/2026");
        EXPECT_EQ(l.txtDcrTime->text(), "02:05 PM");
        EXPECT_EQ(l.txtBillingDate->text(), "01/07/2026");
        EXPECT_EQ(l.txtAdmClerk->text(), "ROSA AQUINO");
        EXPECT_EQ(l.txtBillingClerk->text(), "BEN LUNA");
        EXPECT_EQ(l.txtDischargeClerk->text(), "CORA TAN");
        EXPECT_FALSE(l.mAdmDate.isEmpty());
        EXPECT_FALSE(l.mDcrDate.isEmpty());

        // Charges 10,000 and fees 3,000, less the medicare share 2,500 and a payment 1,500.
        EXPECT_EQ(l.txtTotalHospBill->text(), "10,000.00");
        EXPECT_EQ(l.txtProfFee->text(), "3,000.00");
        EXPECT_EQ(l.txtTotalMedicare->text(), "2,500.00");
        EXPECT_EQ(l.txtTotalPayment->text(), "1,500.00");
        // 10,000 + 3,000 - 2,500 - 1,500 = 9,000. With nothing else to receive, the Total
        // Receivable is the same figure.
        EXPECT_EQ(l.txtTotalBill->text(), "9,000.00");
        EXPECT_EQ(l.txtTotalReceivable->text(), "9,000.00");
        // Not partitioned: the admission's own account carries the whole bill.
        EXPECT_EQ(l.txtAccountTransfer[3]->text(), "CO0101");
        EXPECT_EQ(l.txtCompany[3]->text(), "BATANGAS POWER CORP.");
        EXPECT_EQ(l.txtTransferAmount[3]->text(), "9,000.00");
        // Slot 3 is the primary account's, so on a bill that is not shared the five others must
        // stay empty.
        for (int slot : {0, 1, 2, 4, 5}) EXPECT_TRUE(l.txtCompany[size_t(slot)]->text().isEmpty()) << slot;

        // The aging starts at the discharge date, here the same 01/07/2026 that txtDcrDate shows.
        EXPECT_EQ(l.txtStartDate->text(), "01/07/2026");
        EXPECT_EQ(l.txtAge->text(), "120 Days & Over");
        EXPECT_EQ(l.cmbStatus->currentText(), "O.K.");
        EXPECT_EQ(l.txtUser->text(), "ANA REYES");
        EXPECT_EQ(l.txtRemarks->text(), "FOR FOLLOW-UP");
        EXPECT_TRUE(l.txtPackage->text().isEmpty());
    });
    // The checks above sit in a callback that runs when the window opens; without this line a
    // ledger that stayed closed would pass.
    EXPECT_TRUE(shown);
    const QStringList log = sent();
    EXPECT_TRUE(log.contains("Billing..sp_VELK_LoadConfinementBill '26001'"));
    EXPECT_TRUE(log.contains("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26001'"));
    EXPECT_TRUE(log.contains("BILLING..spVelk_SearchReceivableInfo '26001'"));
    EXPECT_TRUE(log.contains("Select Billing.dbo.fn_GetInvoiceNumber('26001') as InvoiceNumber"));
}

// A ledger whose charges add up past money's range (a line of money's top figure beside
// 10,000.00 of others, saved before the range was kept on what a save makes) opens: the
// parts that hold are shown and the clerk is told which does not.
TEST_F(LedgerLoadTest, ALedgerWithAFigurePastMoneysRangeOpensAndSaysWhich) {
    // This line is already the largest amount money holds, so with the 10,000.00 on file the sum
    // would be 922,337,203,695,477.58, which is 10,000 past the limit. The line itself can be
    // stored; it is the adding up that fails.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) "
           "VALUES ('26001', '100001', 'B5', 922337203685477.58, '01/07/2026', 'D')");
    bool shown = false;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& l) {
        shown = true;
        // A figure that cannot be summed is left blank, not shown as zero or cut to the limit. The
        // Total Bill is blank as well, since it is built on the hospital bill, while the three
        // other parts keep their figures.
        EXPECT_EQ(l.txtTotalHospBill->text(), "");
        EXPECT_EQ(l.txtProfFee->text(), "3,000.00");
        EXPECT_EQ(l.txtTotalMedicare->text(), "2,500.00");
        EXPECT_EQ(l.txtTotalPayment->text(), "1,500.00");
        EXPECT_EQ(l.txtTotalBill->text(), "");
    });
    QStringList said;
    for (const auto& m : scripted->messages()) said << m.text;
    // If the window stayed closed, the messages joined here tell why.
    EXPECT_TRUE(shown) << said.join(" | ").toStdString();
    ASSERT_FALSE(scripted->messages().isEmpty());
    // Comparing the whole list also proves that the clerk is told once, in a single message that
    // names both failing parts.
    EXPECT_EQ(said, QStringList{"Some figures of admission 26001 add up to more than the largest amount money holds "
                                "(922,337,203,685,477.58): the Total Hosp. Bill, the paying accounts' shares. A line of this ledger "
                                "carries an amount its sums cannot hold; its other figures are shown."});
}

// The Total Bill is its parts' sum to the centavo at any size money holds: the ledger hands
// it on (the refund voucher's net bill). 26001 holds 10,000.00 of hospital bill, 3,000.00 of
// fees, 2,500.00 of Medicare and 1,500.00 paid.
TEST_F(LedgerLoadTest, TheTotalBillIsItsPartsSumToTheCentavoAtAnySize) {
    // Each line is added to the 10,000.00 on file, and the other parts then take off 1,000 (3,000
    // - 2,500 - 1,500). The second case lands exactly on money's top figure,
    // 922,337,203,685,477.58: adding the fees to it before the deductions would pass the range,
    // though the final total fits. At that size neighbouring doubles lie 0.125 apart, so a sum
    // carried in double could not keep the centavos. The third case does the same near the lower
    // end.
    const struct {
        const char* line;
        const char* hospitalBill;
        const char* totalBill;
    } cases[] = {
        {"12345678901234.56", "12,345,678,911,234.56", "12,345,678,910,234.56"},
        {"922337203675477.58", "922,337,203,685,477.58", "922,337,203,684,477.58"},
        {"-922337203675477.57", "-922,337,203,665,477.57", "-922,337,203,666,477.57"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Takes out the line of the case before, so that each case adds just one line to the
        // 10,000.00. On the first pass there is none to delete.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'BIG'");
        // The amount goes into the statement as its written digits, so no C++ double rounds it on
        // the way to the table.
        db.Run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr) "
                              "VALUES ('26001', '100001', 'BIG', 'B5', %1, '01/07/2026', 'D')").arg(c.line));
        openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& l) {
            EXPECT_EQ(l.txtTotalHospBill->text(), c.hospitalBill);
            EXPECT_EQ(l.txtTotalBill->text(), c.totalBill);
        });
    }
}

TEST_F(LedgerLoadTest, TheActivityLogGetsTheOpeningRemark) {
    db.Run("INSERT INTO tbBilling_UserLogin (LogSequence, EmployeeID, Module, LogInDate, Remarks) "
           "VALUES (1, 'CLERK1', 'LogIn (VELK):', '12/12/2026 08:00', 'Start;')");
    // The load appends its remark to the text already in the row: "Start;" becomes "Start;Open
    // Patient Info 26001;".
    openLedger("100001", "26001", "CO0101");
    EXPECT_EQ(db.Scalar("Select Remarks From tbBilling_UserLogin Where LogSequence = 1").toString(), "Start;Open Patient Info 26001;");

    // A load that cannot read the account (its receivable row's table gone, as a damaged
    // file would leave it) opens nothing, and nothing is written: the remark neither.
    db.Run("UPDATE tbBilling_UserLogin SET Remarks = 'Start;'");
    db.Run("DROP TABLE Billing..tbVelkMaster");
    // The failed load may end in an exception or just return; both are accepted here, because what
    // counts is the remark read afterwards. It must still be the bare "Start;" set above, so the
    // remark may be written only once the account has been read.
    try {
        openLedger("100001", "26001", "CO0101");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(db.Scalar("Select Remarks From tbBilling_UserLogin Where LogSequence = 1").toString(), "Start;");
}

// The admission number decides the panel and the bill procedure.
TEST_F(LedgerLoadTest, TheAdmissionNumberChoosesThePanelAndTheBillProcedure) {
    // Adds a visit whose number ends in a letter, with 650 in the out-patient lines, and an
    // admission that begins with one, with 1,200 in the in-patient lines. The differing amounts
    // show which lines a bill was read from.
    db.Run(R"(
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('1234B', '100001', '03/02/2026 10:00', '03/02/2026 11:00', 'EMP001');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('1234B', '100001', 'B5', 650, '03/02/2026', 'D');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID) VALUES ('T0005', '100001', '12/10/2026 07:00', 'CO0101', '301');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('T0005', '100001', 'B5', 1200, '12/10/2026', 'D');
)");
    // The statements are compared as exact text, and the spacing differs: the plain procedure has
    // a space before the quoted number, the two with an ending have none. The number 26001 goes to
    // the plain one, P0000101 to _HUNE and 1234B to _OutPatient.
    const struct {
        const char* admission;
        const char* statement;
        const char* room;
        const char* account;
        const char* hospitalBill;
    } cases[] = {
        {"26001", "Billing..sp_VELK_LoadConfinementBill '26001'", "301", "CO0101", "10,000.00"},
        {"P0000101", "Billing..sp_VELK_LoadConfinementBill_HUNE'P0000101'", "OPD", "HMO001", "800.00"},
        {"1234B", "Billing..sp_VELK_LoadConfinementBill_OutPatient'1234B'", "OPD", "EMP001", "650.00"},
        // A temporary admission: not numeric, so the visit panel, which finds no visit; the
        // plain bill procedure still reads its in-patient lines.
        {"T0005", "Billing..sp_VELK_LoadConfinementBill 'T0005'", "", "", "1,200.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admission);
        // No account is passed in, so the account shown has to come from the admission or visit
        // itself.
        openLedger("100001", c.admission, "", [&](frmPatientsLedger& l) {
            EXPECT_EQ(l.txtRoom->text(), c.room);
            EXPECT_EQ(l.txtAccount[0]->text(), c.account);
            EXPECT_EQ(l.txtTotalHospBill->text(), c.hospitalBill);
            // The number asked for is shown even for T0005, whose room and account stay empty
            // because no visit was found.
            EXPECT_EQ(l.txtIDNum->text(), c.admission);
        });
        EXPECT_TRUE(sent().contains(c.statement));
    }
}

TEST_F(LedgerLoadTest, AnAccountWithoutBillOrReceivableRowsShowsZeroAndTheDefaultStatus) {
    db.Run("DELETE FROM tbBillDailyBill WHERE IDNum = '26002'");
    // Stands for a status left over from a ledger opened earlier. The load must put it back to
    // "0", or this account would take on the status of the one before it.
    gAccountStatus = "2";
    openLedger("100002", "26002", "", [](frmPatientsLedger& l) {
        // Parts without rows leave their boxes empty, while the totals worked out from them read
        // "0.00": a missing part counts as zero in the sum but is not shown as one.
        for (QLineEdit* box : {l.txtTotalHospBill, l.txtProfFee, l.txtTotalMedicare, l.txtTotalPayment})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_EQ(l.txtTotalBill->text(), "0.00");
        EXPECT_EQ(l.txtTotalReceivable->text(), "0.00");
        EXPECT_EQ(l.cmbStatus->currentText(), "O.K.");
        EXPECT_EQ(gAccountStatus, "0");
        EXPECT_FALSE(l.chkLateCharges->isChecked());
        EXPECT_FALSE(l.chkMedAdjustment->isChecked());
        EXPECT_TRUE(l.txtUser->text().isEmpty());
        EXPECT_TRUE(l.txtLastUpdatedAR->text().isEmpty());
        EXPECT_TRUE(l.txtRemarks->text().isEmpty());
        // Her own account, whatever its name: "PERSONAL". Ms. by her sex; the "b" mark is
        // the blocklist's too.
        EXPECT_EQ(l.txtAccountTransfer[3]->text(), "100002");
        EXPECT_EQ(l.txtCompany[3]->text(), "PERSONAL");
        EXPECT_EQ(l.mPatientName, "Ms. MARIA SANTOS");
        EXPECT_FALSE(l.lblBlockListed->isHidden());
    });
}

// The stored values must reach the boxes without the boxes' own change handling saving them back,
// so the test looks at the window first and then at what was sent.
TEST_F(LedgerLoadTest, StoredStatusFlagsAndPackageShowWithoutBeingWritten) {
    db.Run(R"(
INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Amount) VALUES ('PK001', 'NORMAL DELIVERY PACKAGE', 18000);
UPDATE Patient_Data..tbPatient2 SET PackageID = 'PK001', Remarks = 'FOR WRITE-OFF' WHERE IDNum = '26001';
UPDATE Patient_Data..tbPatient SET BadDebt = 1, isPHIC = 1, isAdjust = 1 WHERE IDNum = '26001';
UPDATE Billing..tbVelkMaster SET AccountStatus = '2', LateCharges = 1 WHERE IDNum = '26001';
)");
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.cmbStatus->currentText(), "B.D.");
        // The stored status '2' shows as "B.D." in the list and is also kept in the global, so
        // both have to follow the account that was loaded.
        EXPECT_EQ(gAccountStatus, "2");
        EXPECT_EQ(l.txtRemarks->text(), "FOR WRITE-OFF");
        EXPECT_TRUE(l.chkLateCharges->isChecked());
        EXPECT_TRUE(l.chkMedAdjustment->isChecked());
        EXPECT_TRUE(l.chkBadDebt->isChecked());
        EXPECT_TRUE(l.chkPHICOptional->isChecked());
        EXPECT_EQ(l.txtPackage->text(), "NORMAL DELIVERY PACKAGE");
    });
    // Two checks are needed because a write can go out as a plain Update statement or through a
    // procedure, whose call does not begin with that word.
    for (const QString& statement : sent()) {
        EXPECT_FALSE(statement.startsWith("Update", Qt::CaseInsensitive)) << statement.toStdString();
        EXPECT_FALSE(statement.contains("UpdateReceivable")) << statement.toStdString();
    }
}

// The aging label counts from the discharge date, or from today without one.
TEST_F(LedgerLoadTest, TheAgeShowsTheBucketOfTheDischargeDate) {
    // The label names the lower end of its bucket: 45 days read "30 Days", 75 read "60 Days", 100
    // read "90 Days", and day 120 itself already counts as "120 Days & Over". A discharge date
    // still to come has no bucket and leaves the label empty, unlike a missing date, which reads
    // "Current".
    const struct {
        const char* name;
        QString dischargeDate;  // NULL for none
        const char* age;
    } cases[] = {
        {"not discharged", "NULL", "Current"},   {"ten days", "'" + daysBefore(10) + "'", "Current"},
        {"45 days", "'" + daysBefore(45) + "'", "30 Days"},   {"75 days", "'" + daysBefore(75) + "'", "60 Days"},
        {"100 days", "'" + daysBefore(100) + "'", "90 Days"}, {"120 days", "'" + daysBefore(120) + "'", "120 Days & Over"},
        {"tomorrow", "'" + daysBefore(-1) + "'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The date is pasted in as a piece of SQL, which is why the cases carry their own quotes
        // and NULL goes without them.
        db.Run("UPDATE Patient_Data..tbPatient SET DcrDate = " + c.dischargeDate + " WHERE IDNum = '26001'");
        openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
            EXPECT_EQ(l.txtAge->text(), c.age);
            // The quotes are taken off again to get the text the box shows. Without a discharge
            // date the start date stays empty, even though the age is still worked out.
            EXPECT_EQ(l.txtStartDate->text(), c.dischargeDate == "NULL" ? QString() : QString(c.dischargeDate).remove('\''));
        });
    }
}

// The bill shared among paying accounts: the primary account in slot 3, the others in
// slots 0, 1, 2, 4 and 5 in their order, each with its share and invoice.
TEST_F(LedgerLoadTest, SixPayingAccountsFillTheSixSlots) {
    // The shares add up to the bill of 26001: 3,000 + 2,500 + 1,234.50 + 1,000 + 765.50 + 500 =
    // 9,000. One invoice is entered, for HMO001, so one slot alone may show a number.
    db.Run(R"(
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account2, Account3, Account4, Account5,
    PrimaryAccountAmount, Account1Amount, Account2Amount, Account3Amount, Account4Amount, Account5Amount)
VALUES ('26001', 'CO0101', 'HMO001', 'EMP001', 'PHIC01', 'MED001', '100001', 3000, 2500, 1234.5, 1000, 765.5, 500);
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004711', '26001', 'HMO001', 2500);
)");
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        // Slot 3 is skipped when the further accounts are placed: Account1 to Account3 go to slots
        // 0 to 2, and Account4 and Account5 to slots 4 and 5.
        const struct {
            int slot;
            const char* account;
            const char* name;
            const char* amount;
            const char* invoice;
        } shares[] = {
            {3, "CO0101", "BATANGAS POWER CORP.", "3,000.00", ""}, {0, "HMO001", "MEDICARD", "2,500.00", "00004711"},
            {1, "EMP001", "EMPLOYEES ACCOUNT", "1,234.50", ""},     {2, "PHIC01", "PERSONAL", "1,000.00", ""},
            {4, "MED001", "PERSONAL", "765.50", ""},                {5, "100001", "PERSONAL", "500.00", ""},
        };
        for (const auto& s : shares) {
            SCOPED_TRACE(s.slot);
            EXPECT_EQ(l.txtAccountTransfer[size_t(s.slot)]->text(), s.account);
            EXPECT_EQ(l.txtCompany[size_t(s.slot)]->text(), s.name);
            EXPECT_EQ(l.txtTransferAmount[size_t(s.slot)]->text(), s.amount);
            EXPECT_EQ(l.txtInvoice[size_t(s.slot)]->text(), s.invoice);
        }
        // The ledger's own invoice box shows the number although it belongs to a further account
        // and the primary account has none.
        EXPECT_EQ(l.txtInvoiceNumber->text(), "00004711");
    });
}

TEST_F(LedgerLoadTest, OnlyFiveFurtherAccountsAreShownAndThePatientsOwnPrimaryReadsPersonal) {
    // Puts fixed rows in place of the procedure's result to reach cases the tables would not
    // easily give. The primary row comes third, so it must be found by its mark and not by its
    // position. The mark of A5 is NULL, which has to count as not primary, and there are seven
    // further accounts for five slots.
    db.Define("Billing", R"(
CREATE PROCEDURE sp_VELK_LoadMultipleCompanies_Ver2 @IDNum varchar(10) AS
BEGIN
    SELECT 0 AS IsPrimary, 'A1' AS AccountNum, 100 AS Amount, 'FIRST' AS Company, NULL AS Invoice
    UNION ALL SELECT 0, 'A2', 200, 'SECOND', 'INV2'
    UNION ALL SELECT 1, '100001', NULL, 'SOMEBODY', NULL
    UNION ALL SELECT 0, 'A3', 300, 'THIRD', NULL
    UNION ALL SELECT 0, 'A4', 400, 'FOURTH', NULL
    UNION ALL SELECT NULL, 'A5', 500, 'FIFTH', NULL
    UNION ALL SELECT 0, 'A6', 600, 'SIXTH', NULL
    UNION ALL SELECT 0, 'A7', 700, 'SEVENTH', NULL
END)");
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        // The further rows fill the slots in the order they arrive: A1 to A3 take 0, 1 and 2, A4
        // takes 4 and A5 takes 5. A6 and A7 find no slot left and are dropped without an error.
        const std::pair<int, const char*> expected[] = {{0, "FIRST"}, {1, "SECOND"}, {2, "THIRD"}, {4, "FOURTH"}, {5, "FIFTH"}};
        for (const auto& [slot, name] : expected) EXPECT_EQ(l.txtCompany[size_t(slot)]->text(), name) << slot;
        EXPECT_EQ(l.txtInvoice[1]->text(), "INV2");
        EXPECT_EQ(l.txtTransferAmount[5]->text(), "500.00");
        EXPECT_EQ(l.txtAccountTransfer[3]->text(), "100001");
        // The row calls this account "SOMEBODY", but its number equals the patient's hospital
        // number, 100001, and that decides the name shown.
        EXPECT_EQ(l.txtCompany[3]->text(), "PERSONAL");
        EXPECT_TRUE(l.txtTransferAmount[3]->text().isEmpty());  // a null share leaves the amount as it was
    });
}

TEST_F(LedgerLoadTest, AFailedLoadIsShownAndTheWindowDoesNotOpen) {
    // The receivable information is one of several reads of a load, so an error in it shows that a
    // single failing read keeps the whole window closed.
    db.Define("Billing", "CREATE PROCEDURE spVelk_SearchReceivableInfo @IDNum varchar(10) AS BEGIN RAISERROR('Receivable file is locked', 16, 1) END");
    bool shown = false;
    openLedger("100001", "26001", "", [&](frmPatientsLedger&) { shown = true; });
    EXPECT_FALSE(shown);
    // The server's words reach the user unchanged, under the critical icon.
    EXPECT_EQ(scripted->lastMessage().text, "Receivable file is locked");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
}

}  // namespace
