/*
 * Drives the batch allocation window, which spreads one company receipt over the hospital bills
 * and doctors' fees of many patients, against a scripted UI and a test database. A typical test
 * loads an invoice, accepts a receipt, edits cells or opens the doctor window, saves, and then
 * compares the messages, the grid and the ledger lines. Doctors' figures live in work rows kept
 * per user and patient, which both windows and the tests' own SQL share. A test that sets a fee by
 * procedure therefore also sets the patient's cell, because the save compares the two.
 */
#include "PaymentsTestSupport.h"

#include "lookups/frmSearchPatientBatch.h"
#include "payments/AccountShareParts.h"
#include "payments/BatchAllocation.h"
#include "payments/RegisterPayments.h"
#include "payments/frmBatchAllocation.h"
#include "payments/frmBatchInvoiceProf.h"
#include "payments/frmShowAllocationPF.h"
#include "shell/frmMain.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace ar;
using namespace ar::test;

namespace {

// The company CO0101 (ID BPC-01) with invoice 00004730 over two in-patients, 26004 (bill
// 6,000.00; doctors D001 4,000.00 and D002 1,000.00) and 26013 (bill 5,000.00; D001
// 2,000.00), a cancelled invoice 00004731, an out-patient visit P0000103 not invoiced
// (bill 850.00), and receipts of the company: OR400001 (20,000.00), OR400002 cancelled,
// OR400004 used up, OR400005 with 0.01 left.
class BatchAllocation : public PaymentsTest {
protected:
    // Owned by the window class as its single instance. SetUp borrows it and TearDown destroys it
    // through existing(), so the pointer must not be used outside a running test.
    frmBatchAllocation* f = nullptr;

    void SetUp() override {
        PaymentsTest::SetUp();
        // The used amounts of OR400004 and OR400005 are put both in the allocation table and in
        // the ledger: 100 - 100 leaves 0 and 100.01 - 100 leaves 0.01. These two allocation rows
        // are the 2 that the storedLines() expectations start from, so a receipt line added here
        // shifts those counts.
        db.Run(R"(
            INSERT INTO Build_File..tbCoCompany (AccountNum, Company, CompanyID) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'BPC-01');
            INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26004', '100200', 'I', 'CO0101');
            INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26013', '100201', 'I', 'CO0101');
            INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('P0000103', '100202', 'O', 'CO0101');
            INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr) VALUES
                ('26004', '100200', 'B5', NULL, 1, 6000, 'D'), ('26004', '100200', 'MD', 'D001', 1, 4000, 'P'),
                ('26004', '100200', 'MD', 'D002', 1, 1000, 'P'),
                ('26013', '100201', 'B5', NULL, 1, 5000, 'D'), ('26013', '100201', 'MD', 'D001', 1, 2000, 'P');
            INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr) VALUES
                ('P0000103', '100202', 'B5', NULL, 1, 850, 'D');
            INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('00004730', 'CO0101', 'A');
            INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('00004731', 'CO0101', 'C');
            INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES
                ('00004730', '26004', 'CO0101', 11000), ('00004730', '26013', 'CO0101', 7000);
            INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, Amount, Status) VALUES
                ('OR400001', '12/01/2026', 'CO0101', 'BPC-01', 20000, NULL), ('OR400002', '12/01/2026', 'CO0101', 'BPC-01', 500, 'C'),
                ('OR400004', '12/01/2026', 'CO0101', 'BPC-01', 100, NULL), ('OR400005', '12/01/2026', 'CO0101', 'BPC-01', 100.01, NULL);
            INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, TransCode, Amount, DrCr, RefNum) VALUES
                ('I', '26100', 'CP', 100, 'C', 'OR400004'), ('I', '26100', 'CP', 100, 'C', 'OR400005');
            INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr, RefNum) VALUES
                ('26100', 'CP', 100, 'C', 'OR400004'), ('26100', 'CP', 100, 'C', 'OR400005');
        )");
        addPatient("100200", "MABINI", "APOLINARIO", "LUNA");
        addPatient("100201", "VILLANUEVA", "LIZA", "CRUZ");
        addPatient("100202", "TAN", "CARLOS", "LIM");
        f = &frmBatchAllocation::instance();
        // PatientsAddedOneByOneGoAfterTheListed reads the first entry of the log, so whatever the
        // setup logged has to be gone before the test body starts.
        db.ClearLog();
    }

    // The windows are single instances that would otherwise carry their state into the next test.
    // The doctor window goes first, then the batch window, and the base fixture last.
    void TearDown() override {
        delete frmBatchInvoiceProf::existing();
        delete frmBatchAllocation::existing();
        PaymentsTest::TearDown();
    }

    // Row 0 holds the headings, so reading starts at 1. A grid without patients still has one
    // blank row, which is why an empty list is expected as {""} and not as {}.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 1; r < f->grdPatient->Rows(); ++r) out << f->grdPatient->GetText(r, c);
        return out;
    }

    // Calls the click handler directly, so it returns when the load is done. setText also works on
    // a read-only field, so the helper can be called again after an accepted invoice has locked
    // the number.
    void loadInvoice(const QString& invoice = "00004730") {
        f->txtInvoiceNumber->setText(invoice);
        f->cmdLoad_Click();
    }

    void acceptReceipt(const QString& receipt = "OR400001") {
        f->txtORNumber->setText(receipt);
        f->cmdReceipt_Click();
    }

    // The batch picker answers with the work row of `id`, or is cancelled for an empty id.
    void pickInPicker(const QString& id) {
        // Only registers what to do when the picker opens later, so the id is captured by value:
        // the argument of pickInPicker is gone by the time the handler runs.
        scripted->onModal("frmSearchPatientBatch", [id](QWidget* w) {
            auto& picker = *static_cast<frmSearchPatientBatch*>(w);
            if (id.isEmpty()) {
                picker.cmdCancel->click();
                return;
            }
            for (int r = 1; r <= picker.DataRows(); ++r)
                if (picker.GridText(r, 1) == id) {
                    // GridText counts the data rows from 1 while the table widget counts from 0,
                    // so the patient found at r = 1 is selected as row 0.
                    picker.grdDispWindow->setCurrentCell(r - 1, 1);
                    picker.cmdSelect->click();
                    return;
                }
            ADD_FAILURE() << "no row " << id.toStdString();
        });
    }

    // Picker handler and answer must both be in place before the click, because the search runs
    // the picker and the question before it returns. An answer of 0 means that no question is
    // expected and none is queued; vbYes and vbNo are both nonzero.
    void addOne(const QString& id, int answer = vbYes) {
        pickInPicker(id);
        if (answer) scripted->pushAnswer(answer);
        f->txtIDNum->setText(id);
        f->cmdSearchPatient_Click();
    }

    // Runs `sql` when the clerk is asked whether to save: another receipt's payment that
    // comes between the checks before the question and the save.
    void paidMeanwhile(const QString& sql) {
        // The hook stays installed after the question is answered, so a test that saves again has
        // to remove it with onMessage({}), or the SQL runs a second time. It matches on the
        // opening words of the question and leaves other messages alone.
        scripted->onMessage([this, sql](const ScriptedUi::Message& m) {
            if (m.text.startsWith("Are you sure")) db.Run(sql);
        });
    }
    // What the ledger of the admission holds of the receipt: code and amount per line.
    QStringList ledger(const QString& id) {
        // Lines are read in LineID order, so the expected lists also check the order of writing. A
        // line with an item reads "CP BPC-01 5280" and one without reads "CD 600". The receipt is
        // fixed to OR400001, so payments of other receipts that a test inserts do not show up.
        QStringList out;
        Recordset rs = db.Execute("SELECT RevenueID, ItemID, Amount FROM Billing..tbBillDailyBill WHERE IDNum = '" + id +
                                  "' AND RefNum = 'OR400001' ORDER BY LineID");
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Text("RevenueID") + (rs.Text("ItemID").isEmpty() ? "" : " " + rs.Text("ItemID")) + " " + vb::CStr(rs.Fields("Amount"));
        return out;
    }
};

// The cases share one window, and the live invoice comes last because the checks after the loop
// read the state it leaves.
TEST_F(BatchAllocation, AnInvoiceListsItsPatientsOnlyWhenItIsLive) {
    struct Case {
        const char* invoice;
        QStringList messages;
        QStringList ids;
        bool locked;
    } cases[] = {
        {"", {"No Invoice Number was entered!"}, {""}, false},
        {"99999999", {"Invoice Number 99999999 was not found! Please make sure that you entered the right Invoice Number."}, {""}, false},
        {"00004731", {"The entered invoice was canceled! Please make sure that you entered the right Invoice Number."}, {""}, false},
        {"00004730", {}, {"26004", "26013"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invoice);
        f->cmdCancel_Click();
        // A planted value: the check after the loop finds CO0101 here, so the account shown must
        // come from the invoice that was loaded.
        f->txtAccountNum->setText("OLD");
        loadInvoice(c.invoice);
        EXPECT_EQ(shown(), c.messages);
        EXPECT_EQ(column(BatchCol::IDNum), c.ids);
        EXPECT_EQ(f->txtInvoiceNumber->isReadOnly(), c.locked);
        // The patient list stays disabled even for a live invoice; it opens once a receipt has
        // been accepted.
        EXPECT_FALSE(f->fraList->isEnabled());
    }
    EXPECT_EQ(f->txtAccountNum->text(), "CO0101");
    EXPECT_EQ(f->txtCompany->text(), "BATANGAS POWER CORP.");
    EXPECT_EQ(f->lblCompanyID->text(), "BPC-01");
    EXPECT_EQ(column(BatchCol::PxName), (QStringList{"MABINI, APOLINARIO LUNA", "VILLANUEVA, LIZA CRUZ"}));
    // The doctors' charges are kept out of the hospital bill: 26004 shows 6,000.00 here and 4,000
    // + 1,000 = 5,000.00 under fees. The payment proposed is the whole hospital bill, while the
    // fees are left for the doctor window.
    EXPECT_EQ(column(BatchCol::HospitalBill), (QStringList{"6,000.00", "5,000.00"}));
    EXPECT_EQ(column(BatchCol::ProfFee), (QStringList{"5,000.00", "2,000.00"}));
    EXPECT_EQ(column(BatchCol::Payment), (QStringList{"6,000.00", "5,000.00"}));
    EXPECT_EQ(f->txtCP->text(), f->txtHB->text());
    // One work row per patient and doctor: D001 and D002 for 26004 and D001 for 26013.
    EXPECT_EQ(db.Count("Billing..tbVelkBatchDoctorWork WHERE UserID = 'E042'"), 3);

    // A list replaces every row shown: the type options, then ALL again.
    f->optIn->setChecked(true);
    // Both patients of the invoice are in-patients, so the out-patient list comes back as the
    // single blank row. Returning to A gives the heading row plus the two patients again.
    f->optType_Click("O");
    EXPECT_EQ(column(BatchCol::IDNum), QStringList{""});
    f->optType_Click("A");
    EXPECT_EQ(f->grdPatient->Rows(), 3);
}

// A long invoice: every patient's bill and fee is worked out from that patient's own lines,
// whichever of the three kinds of patient it is and however many went before it.
TEST_F(BatchAllocation, ALongInvoiceGivesEveryPatientItsOwnBillAndDoctors) {
    // RF is entered below as a 'D' charge just like B5, yet its amount is expected among the fees
    // and not in the hospital bill. The two codes differ here in LGRP, F against H.
    db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('B5', 'ROOM AND BOARD', 'H'), "
           "('RF', 'READERS FEE', 'F'), ('FP', 'PAYMENT - PROFESSIONAL FEE', 'F')");
    db.Run("INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('00004740', 'CO0101', 'A')");
    struct Kind {
        const char* what;
        bool outPatient;
        int bill;  // charges 1000 + i, less what each kind takes off
        int fee;   // fee of D001 2000 + i, less what each kind paid
        int doctors;
    } kinds[] = {
        {"in-patient, 300 paid on the bill, D001 whole", false, 1000 - 300, 2000, 1},
        // The reader's fee names no doctor: it is a fee of its own, listed under no code.
        {"in-patient, a reader's fee of 600, D001 paid 500, D002 paid whole", false, 1000, 2000 - 500 + 600, 2},
        {"out-patient, 50 paid on the bill, D001 and D002 (700) whole", true, 1000 - 50, 2000 + 700, 2},
    };
    // Must stay a multiple of 3: the loop deals out the kinds by i % 3, and the last check expects
    // exactly a third of the patients to have D002 listed.
    constexpr int kPatients = 60;
    QStringList expectedBills, expectedFees;
    int expectedDoctors = 0;
    for (int i = 1; i <= kPatients; ++i) {
        // The index into kinds and the switch further down both use i % 3, so the order of the
        // array and of the cases has to be changed together.
        const Kind& k = kinds[i % 3];
        const QString id = k.outPatient ? QString("P%1").arg(270000 + i, 7, 10, QChar('0')) : QString::number(27000 + i);
        const QString hosp = QString::number(300000 + i);
        const QString table = k.outPatient ? "Billing..tbBillOPDailyOut" : "Billing..tbBillDailyBill";
        const QString into = "INSERT INTO " + table + " (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr) VALUES ";
        const auto line = [&](const QString& revenue, const QString& item, int amount, const QString& drCr) {
            return "('" + id + "', '" + hosp + "', '" + revenue + "', " + (item.isEmpty() ? "NULL" : "'" + item + "'") + ", 1, " +
                   QString::number(amount) + ", '" + drCr + "')";
        };
        // Adding i gives each patient figures of its own, so a total carried over from a neighbour
        // cannot go unnoticed. Patient 1 is charged 1,001 and 2,001, patient 2 is charged 1,002
        // and 2,002.
        QStringList lines{line("B5", "", 1000 + i, "D"), line("MD", "D001", 2000 + i, "P")};
        // Worked through: i = 3 has a bill of 1,003 - 300 = 703 and a fee of 2,003. i = 1 has a
        // bill of 1,001 and a fee of 2,001 - 500 + 600 = 2,101, as D002's 400 is fully paid. i = 2
        // has a bill of 1,002 - 50 = 952 and a fee of 2,002 + 700 = 2,702.
        switch (i % 3) {
        case 0: lines << line("CP", "", 300, "C"); break;
        case 1: lines << line("RF", "", 600, "D") << line("FP", "D001", 500, "C") << line("MD", "D002", 400, "P")
                      << line("FP", "D002", 400, "C"); break;
        default: lines << line("CP", "", 50, "P") << line("MD", "D002", 700, "P"); break;
        }
        db.Run(into + lines.join(", "));
        addPatient(hosp, QString("PATIENT %1").arg(i, 3, 10, QChar('0')), "ONE");
        db.Run("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('" + id + "', '" + hosp + "', '" +
               (k.outPatient ? "O" : "I") + "', 'CO0101')");
        // The invoice amount is 1 for each patient, far from the real charges, so the expected
        // bills can come only from the patient's own charge lines.
        db.Run("INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004740', '" + id +
               "', 'CO0101', 1)");
        expectedBills << BatchAmountText(Currency(double(k.bill + i)));
        expectedFees << BatchAmountText(Currency(double(k.fee + i)));
        expectedDoctors += k.doctors;
    }
    loadInvoice("00004740");
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(column(BatchCol::HospitalBill), expectedBills);
    EXPECT_EQ(column(BatchCol::ProfFee), expectedFees);
    EXPECT_EQ(column(BatchCol::Payment), expectedBills);
    // Twenty patients of each kind with 1, 2 and 2 rows make 100. A doctor whose fee is settled
    // gets no row; the reader's fee without a doctor does get one.
    EXPECT_EQ(db.Count("Billing..tbVelkBatchDoctorWork WHERE UserID = 'E042'"), expectedDoctors);
    // D002 is charged in two of the kinds but is paid in full in one of them. That leaves the 20
    // out-patients; 40 would mean that settled doctors are listed too.
    EXPECT_EQ(db.Count("Billing..tbVelkBatchDoctorWork WHERE UserID = 'E042' AND ItemID = 'D002'"), kPatients / 3);
}

TEST_F(BatchAllocation, AReceiptIsAcceptedOnlyWhenItIsTheCompanysAndHasSomethingLeft) {
    loadInvoice();
    const QString other = "The entered receipt belongs to MEDICARD HEALTH PLANS INC.. Please check if you entered the right receipt number.";
    struct Case {
        const char* receipt;
        QString message;
        // What the amount field holds afterwards. It keeps its text when no number was given or
        // the receipt does not exist, is emptied when the receipt was found but refused, and shows
        // the remainder when it was accepted.
        const char* left;
    } cases[] = {
        {"", "No Receipt Number was entered!", "kept"},
        {"OR999999", "Receipt Number OR999999 does not exist. Please make sure that you entered the correct Receipt Number.", "kept"},
        {"OR400002", "Sorry but the Receipt Number that you have entered was cancelled! Please make sure that you entered the correct "
                     "Receipt Number.", ""},
        {"OR300001", other, ""},
        {"OR400004", "The entered Receipt has 0 UnAllocated Amount. Please enter a different receipt number.", ""},
        {"OR400005", "", "0.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receipt);
        f->txtUnAllocatedAmount->setText("kept");
        acceptReceipt(c.receipt);
        EXPECT_EQ(shown(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(f->txtUnAllocatedAmount->text(), c.left);
    }
    EXPECT_TRUE(f->txtORNumber->isReadOnly());
    EXPECT_TRUE(f->fraList->isEnabled());
    EXPECT_TRUE(f->cmdAllocate->isEnabled());
    // The received amount and the remainder are separate fields: 100.01 was received and 0.01 of
    // it is still free. These checks read the last case, so the accepted receipt has to stay at
    // the end of the list.
    EXPECT_EQ(f->txtAmount->text(), "100.01");
    EXPECT_EQ(f->txtReceiptDate->text(), "12/1/2026");

    // Without a receipt there is nothing to allocate to.
    f->cmdReset_Click();
    EXPECT_FALSE(f->cmdAllocate->isEnabled());
    EXPECT_FALSE(f->txtORNumber->isReadOnly());
    EXPECT_EQ(f->txtUnAllocatedAmount->text(), "");
    // Reset lets go of the receipt alone; the patients of the invoice stay listed, so another
    // receipt can be entered for the same batch.
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013"}));
}

// Tab out of a typed receipt number loads it as Enter does.
TEST_F(BatchAllocation, TabLoadsTheTypedReceiptAsEnterDoes) {
    loadInvoice();
    const struct {
        const char* receipt;
        const char* message;
        bool loaded;
    } cases[] = {
        {"OR999999", "Receipt Number OR999999 does not exist. Please make sure that you entered the correct Receipt Number.", false},
        {"OR400005", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receipt);
        f->txtORNumber->setText(c.receipt);
        // A real key event is sent instead of calling the handler, so the test covers the wiring
        // from the key to the load. The refused number goes first: it leaves the field editable
        // for the second case.
        QTest::keyClick(f->txtORNumber, Qt::Key_Tab);
        EXPECT_EQ(shown(), *c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(f->txtORNumber->isReadOnly(), c.loaded);
    }
    EXPECT_EQ(f->txtUnAllocatedAmount->text(), "0.01");
}

TEST_F(BatchAllocation, PatientsAddedOneByOneGoAfterTheListed) {
    // A pick cancelled: the dump ran, nothing is added.
    f->txtAccount->setText("CO0101");
    // No invoice is loaded at this point, so the account typed above is what the patient search
    // passes to the procedure. With the pick cancelled no question follows, hence the answer 0.
    addOne("", 0);
    EXPECT_EQ(shown(), QStringList{"Patient does not exist..."});
    EXPECT_TRUE(db.Log().first().startsWith("Billing..VELK_DumpBatchInvoicePayment_ByAccountNum 'CO0101', 'E042',''"));

    loadInvoice();
    // Not invoiced: No adds nothing, Yes adds it after the invoice's patients.
    addOne("P0000103", vbNo);
    EXPECT_EQ(shown(), QStringList{"This Patient was not yet invoiced. Do you still want to proceed?"});
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013"}));
    addOne("P0000103", vbYes);
    // Reading the messages also empties them. Without this call the question about P0000103 would
    // still be counted when the refusal of 26013 is checked below.
    shown();
    // Adding a patient by hand leaves a blank row at the end for the next one, unlike a loaded
    // invoice. The grid therefore has 5 rows here: the headings, three patients and the blank one.
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013", "P0000103", ""}));
    EXPECT_EQ(f->grdPatient->GetText(3, BatchCol::HospitalBill), "850.00");
    EXPECT_EQ(f->txtIDNum->text(), "");
    // Invoiced and listed already.
    addOne("26013", 0);
    EXPECT_EQ(shown(), QStringList{"Patient is already in the list!"});
    EXPECT_EQ(f->grdPatient->Rows(), 5);
}

TEST_F(BatchAllocation, TheSaveWritesEachRowsLinesThenTheDoctorsInOneTransaction) {
    loadInvoice();
    acceptReceipt();
    f->txtDiscount->setText("10");
    f->txtWtax->setText("2");
    f->cmdApply_Click();
    // Both percentages are taken from the full bill of 11,000: 10 % is 1,100, 2 % is 220, and the
    // payment is the remaining 9,680. Tax on the discounted bill would give 198 instead.
    EXPECT_EQ(f->txtCD->text(), "1,100.00");
    EXPECT_EQ(f->txtWT->text(), "220.00");
    EXPECT_EQ(f->txtCP->text(), "9,680.00");
    // 26004's doctors: D001 paid in full, D002 with 10 % discount (net 900).
    db.Execute("Billing..VELK_BatchUpdateProfDeduction 'E042', '26004', 'D001', 4000, 0, 0, 0, 0, 0");
    db.Execute("Billing..VELK_BatchUpdateProfDeduction 'E042', '26004', 'D002', 900, 100, 0, 10, 0, 0");
    // The cells have to agree with the two work rows set above: 4,000 + 900 = 4,900 paid and 100
    // discount. A payment cell that differs from its doctors' sum makes the save refuse the batch.
    f->grdPatient->SetText(1, BatchCol::FeePayment, "4,900.00");
    f->grdPatient->SetText(1, BatchCol::FeeDiscount, "100.00");
    db.ClearLog();
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown(), (QStringList{"Are you sure you want to save the allocated entries?",
                                    "Lumpsum Payment has been successfully allocated!"}));
    // Each patient goes through the same seven steps: the payment with its AI mirror, the update,
    // the discount with its mirror and the tax with its mirror. One BEGIN and one COMMIT enclose
    // both patients, so a failure on the second also undoes the first.
    EXPECT_EQ(saveSteps(), (QStringList{"BEGIN TRANSACTION", "CP", "AI", "update", "CD", "AI", "WT", "AI", "CP", "AI", "update", "CD",
                                        "AI", "WT", "AI", "COMMIT TRANSACTION"}));
    EXPECT_EQ(ledger("26004"), (QStringList{"CP BPC-01 5280", "CD 600", "WT 120", "FP D001 4000", "FP D002 900", "FD D002 100"}));
    EXPECT_EQ(ledger("26013"), (QStringList{"CP BPC-01 4400", "CD 500", "WT 100"}));
    // The 2 seeded rows, six hospital-bill rows for each of the two patients (three lines and
    // their mirrors), and five fee rows.
    EXPECT_EQ(storedLines(), 2 + 12 + 5);
    // Every line of the batch, mirrors too, carries the admission's hospital number.
    EXPECT_EQ(db.Count("Billing..tbVELKAllocatedCharges WHERE RefNum = 'OR400001' AND IsNull(HospNum, '') = ''"), 0);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR400001' AND IsNull(HospNum, '') = ''"), 0);
    // CP, CD and WT make three. The AI mirrors are written to the allocation table but not to the
    // patient's ledger.
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR400001' AND IDNum = '26013' AND HospNum = '100201'"), 3);
    QStringList fees;
    Recordset stored = db.Execute("SELECT TransCode, IsNull(IDNum, '-') AS IDNum, PayeeCode, Amount FROM Billing..tbVELKAllocatedCharges "
                                  "WHERE BillType = 'P' ORDER BY AllocationID");
    for (; !stored.Eof(); stored.MoveNext())
        fees << stored.Text("TransCode") + " " + stored.Text("IDNum") + " " + stored.Text("PayeeCode") + " " + vb::CStr(stored.Fields("Amount"));
    // The mirrors of the fee payments follow after the doctors' lines and carry no patient ID,
    // which is why the query replaces a null with a dash. The fee discount gets no mirror, so two
    // payments and one discount give five rows.
    EXPECT_EQ(fees, (QStringList{"FP 26004 D001 4000", "FP 26004 D002 900", "FD 26004 D002 100", "AI - D001 4000", "AI - D002 900"}));
    // 26004 owed 6,000 of hospital bill and 5,000 of fees: each line carries the balance left
    // by the lines before it (a tax or discount the balance after its payment), down to 0.
    QStringList balances;
    Recordset steps = db.Execute("SELECT TransCode, Balance FROM Billing..tbVELKAllocatedCharges WHERE RefNum = 'OR400001' "
                                 "AND HospNum = '100200' ORDER BY AllocationID");
    for (; !steps.Eof(); steps.MoveNext()) balances << steps.Text("TransCode") + " " + vb::CStr(steps.Fields("Balance"));
    // The bill's 5,280 + 600 + 120 = 6,000 bring 11,000 down to 5,000. D001's 4,000 then leaves
    // 1,000, and D002's 900 + 100 leaves 0. A mirror repeats the balance of the payment, discount
    // or tax it belongs to.
    EXPECT_EQ(balances, (QStringList{"CP 11000", "AI 11000", "CD 5000", "AI 5000", "WT 5000", "AI 5000", "FP 5000", "FP 1000",
                                     "FD 0", "AI 5000", "AI 1000"}));
    // The window is empty again and the doctors carry what is left.
    EXPECT_EQ(column(BatchCol::IDNum), QStringList{""});
    EXPECT_FALSE(f->cmdAllocate->isEnabled());
    EXPECT_EQ(db.Scalar("SELECT Sum(MedFee) FROM Billing..tbVelkBatchDoctorWork WHERE IDNum = '26004'").toDouble(), 0.0);
    // The receipt has 20,000 - 9,680 - 4,900 left.
    Recordset rs = db.Execute("Billing..VELK_LoadCPReceiptInfo 'OR400001'");
    // Payments alone draw on the receipt. The discounts and the tax settle part of the bills but
    // take nothing from the 20,000.
    EXPECT_EQ(vb::CStr(rs.Fields("UnAllocatedamount")), "5420");
}

// The fee save allocates what each doctor is set to in the fee window: a PF Payment typed
// straight into the patient's cell is refused in a sentence, nothing written, never said
// allocated; once the doctors carry it, the same row is saved. A batch with no figure at all
// is not said allocated either.
TEST_F(BatchAllocation, APFPaymentTypedIntoTheCellIsRefusedUntilTheDoctorsCarryIt) {
    loadInvoice();
    acceptReceipt();
    // With both hospital payments at zero, a fee is the only thing that could be saved, so the
    // first attempt has nothing at all to allocate and the later one writes a fee line alone.
    for (int r : {1, 2}) f->grdPatient->SetText(r, BatchCol::Payment, "0.00");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "No patient of the list has a payment, discount or withholding tax to allocate. Nothing was saved.");

    f->grdPatient->SetText(1, BatchCol::FeePayment, "3,000.00");
    // The messages of the first attempt are dropped so that the count of exactly one message below
    // belongs to the second attempt.
    scripted->clearMessages();
    f->cmdAllocate_Click();
    const QStringList said = shown();
    EXPECT_EQ(said.size(), 1) << "refused before the clerk is asked to save";
    EXPECT_EQ(said.last(), "Patient 26004 - " + f->grdPatient->GetText(1, BatchCol::PxName) +
                               ": the PF Payment of 3,000.00 is not what the doctors are set to settle (0.00).\r\n"
                               "A professional fee is allocated doctor by doctor: press the button of the PF Payment cell to set "
                               "each doctor's payment. Nothing was saved.");
    EXPECT_FALSE(said.join(' ').contains("successfully"));
    EXPECT_EQ(storedLines(), 2);
    EXPECT_EQ(ledger("26004"), QStringList{});
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013"})) << "the window keeps the batch";

    // Brings D001's work row to the 3,000.00 that the refused save left standing in the cell. The
    // two now agree, and the same row passes without being typed again.
    db.Execute("Billing..VELK_BatchUpdateProfDeduction 'E042', '26004', 'D001', 3000, 0, 0, 0, 0, 0");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "Lumpsum Payment has been successfully allocated!");
    EXPECT_EQ(ledger("26004"), QStringList{"FP D001 3000"});
}

TEST_F(BatchAllocation, PaymentsUpToWhatIsLeftPassAndACentMoreWritesNothing) {
    loadInvoice();
    acceptReceipt("OR400005");  // 0.01 left
    for (int r : {1, 2}) f->grdPatient->SetText(r, BatchCol::Payment, "0.00");
    // One centavo above the 0.01 left, and the only nonzero payment of the batch, so the refusal
    // must come from the total and not from a patient's balance.
    f->grdPatient->SetText(2, BatchCol::Payment, "0.02");
    // Refused before the clerk is asked to save.
    f->cmdAllocate_Click();
    EXPECT_EQ(shown(), QStringList{"Total Payment is greater than the UnAllocated Amount. Please check your entries."});
    EXPECT_EQ(storedLines(), 2);

    // Shown 0.01 left, but another allocation took it meanwhile: refused inside the save.
    f->grdPatient->SetText(2, BatchCol::Payment, "0.01");
    // The other allocation goes into both the allocation table and the ledger, as in the setup, so
    // the receipt is used up whichever of them is read. The window still believes that 0.01 is
    // left.
    db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, TransCode, Amount, DrCr, RefNum) "
           "VALUES ('I', '26100', 'CP', 0.01, 'C', 'OR400005')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr, RefNum) VALUES ('26100', 'CP', 0.01, 'C', 'OR400005')");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "Total Payment is greater than the UnAllocated Amount. Please check your entries.");
    // The 2 seeded rows and the one inserted just above; the refused save added none.
    EXPECT_EQ(storedLines(), 3);
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013"}));

    db.Run("DELETE FROM Billing..tbVELKAllocatedCharges WHERE Amount = 0.01");
    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE Amount = 0.01");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "Lumpsum Payment has been successfully allocated!");
    // The successful save adds the CP line of 0.01 and its AI mirror.
    EXPECT_EQ(storedLines(), 2 + 2);
}

TEST_F(BatchAllocation, EachPatientIsProposedTheAccountsOpenShareNeverBelowZero) {
    // 26004 was overpaid by 38 (its bill is -38); 26013 is partitioned: CO0101 holds 1,500.00
    // of its hospital bill, the primary HMO001 the rest; P0000103 is added unpartitioned.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, DrCr, RefNum) "
           "VALUES ('26004', '100200', 'PY', 6038, 'C', 'OR100001')");
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, HospBillPrimary, ProfFeePrimary, Account1, "
           "HospBill1, ProfFee1) VALUES ('26013', 'HMO001', 3500, 2000, 'CO0101', 1500, 0)");
    loadInvoice();
    // 26004 was charged 6,000 and paid 6,038, and the resulting -38 is shown as 0.00. 26013's bill
    // of 5,000 is split 3,500 to the primary account and 1,500 to CO0101, so only the latter is
    // offered.
    EXPECT_EQ(column(BatchCol::HospitalBill), (QStringList{"0.00", "1,500.00"}));
    EXPECT_EQ(column(BatchCol::Payment), (QStringList{"0.00", "1,500.00"}));
    f->txtAccount->setText("CO0101");
    addOne("P0000103");
    EXPECT_EQ(column(BatchCol::Payment), (QStringList{"0.00", "1,500.00", "850.00", ""}));
    acceptReceipt();
    // A negative payment typed is refused as it stands, before the question, and nothing is written.
    f->grdPatient->SetText(3, BatchCol::Payment, "-5.00");
    // Removes the question about the patient not yet invoiced, so that the refusal can be compared
    // as the only message.
    scripted->clearMessages();
    f->cmdAllocate_Click();
    EXPECT_EQ(shown(), QStringList{"The HB Payment of patient P0000103 - TAN, CARLOS LIM is -5.00; it cannot be less than zero. "
                                   "Can't Proceed with the saving process."});
    EXPECT_EQ(storedLines(), 2);
    // Putting the proposed amount back makes the batch savable: 1,500 + 850 = 2,350, well within
    // the 20,000 of the receipt.
    f->grdPatient->SetText(3, BatchCol::Payment, "850.00");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "Lumpsum Payment has been successfully allocated!");
    // Nothing is written for the overpaid admission, no negative line anywhere.
    EXPECT_EQ(ledger("26004"), QStringList{});
    EXPECT_EQ(ledger("26013"), (QStringList{"CP BPC-01 1500"}));
    EXPECT_EQ(db.Count("Billing..tbVELKAllocatedCharges WHERE Amount < 0"), 0);
}

// A doctor's line is checked inside the save against what the company still owes of his
// fee: another receipt of the company paid part of it while the batch was open.
TEST_F(BatchAllocation, ADoctorsLineAboveWhatTheAccountOwesOfHisFeeIsRefusedInsideTheSave) {
    // CO0101 holds 1,500.00 of 26013's hospital bill and 500.00 of its fees.
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, HospBillPrimary, ProfFeePrimary, Account1, "
           "HospBill1, ProfFee1) VALUES ('26013', 'HMO001', 3500, 1500, 'CO0101', 1500, 500)");
    loadInvoice();
    EXPECT_EQ(column(BatchCol::ProfFee), (QStringList{"5,000.00", "500.00"}));
    acceptReceipt();
    // Set to the full 500.00 the account owes at this moment, which passes the checks made before
    // the question. The 200 paid meanwhile lowers that to 300.00, so only the check inside the
    // save can catch it.
    db.Execute("Billing..VELK_BatchUpdateProfDeduction 'E042', '26013', 'D001', 500, 0, 0, 0, 0, 0");
    f->grdPatient->SetText(2, BatchCol::FeePayment, "500.00");
    // The other receipt's line is written while the clerk is asked to save.
    paidMeanwhile("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, RefNum, AccountNum) "
                  "VALUES ('26013', '100201', 'FP', 'D001', 1, 200, 'P', 'OR400009', 'CO0101')");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    scripted->onMessage({});
    EXPECT_EQ(shown().last(), "Patient 26013 - VILLANUEVA, LIZA CRUZ: The payment to DR. SANTIAGO, RAMON (D001) of 500.00 is greater "
                              "than what CO0101 owes of that fee, 300.00.\r\nPlease edit the amount before proceeding.");
    // The hospital payments of both patients were valid, yet they are not kept either: one refused
    // doctor's line undoes the whole batch.
    EXPECT_EQ(storedLines(), 2);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR400001'"), 0);
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013"}));
}

// Every row is checked inside the save against what the company owes of its bill now, the
// whole batch at once: another receipt paid part of 26004's bill while the batch was open.
TEST_F(BatchAllocation, ARowAboveWhatTheAccountOwesOfTheBillIsRefusedAndNothingIsSaved) {
    loadInvoice();
    acceptReceipt();
    EXPECT_EQ(column(BatchCol::Payment), (QStringList{"6,000.00", "5,000.00"}));
    paidMeanwhile("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Quantity, Amount, DrCr, RefNum, AccountNum) "
                  "VALUES ('26004', '100200', 'CP', 1, 1000, 'C', 'OR400009', 'CO0101')");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    // Needed before the second attempt. With the hook still in place the other 1,000 would be
    // inserted once more, the account would owe 4,000, and the corrected 5,000.00 would be
    // refused.
    scripted->onMessage({});
    EXPECT_EQ(shown().last(), "Patient 26004 - MABINI, APOLINARIO LUNA: The hospital-bill entries settle 6,000.00 but CO0101 owes "
                              "5,000.00 of the hospital bill.\r\nPlease edit the amount before proceeding.");
    EXPECT_EQ(storedLines(), 2);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR400001'"), 0);
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013"}));
    // Exactly what it owes passes, and its neighbour's row with it.
    f->grdPatient->SetText(1, BatchCol::Payment, "5,000.00");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "Lumpsum Payment has been successfully allocated!");
    EXPECT_EQ(ledger("26004"), (QStringList{"CP BPC-01 5000"}));
    EXPECT_EQ(ledger("26013"), (QStringList{"CP BPC-01 5000"}));
}

TEST_F(BatchAllocation, AFailingLineKeepsNothingAndTheWindowAsItWas) {
    loadInvoice();
    acceptReceipt();
    // The procedure can be created although its table does not exist; the error comes when the
    // save calls it. In the order of the save the update follows the first payment and its mirror,
    // so the checks below show that lines already written are rolled back.
    db.Define("Billing", "CREATE PROCEDURE spVelk_UpdateReceivableInfo @a varchar(10), @b varchar(1), @c varchar(20) AS "
                         "SELECT * FROM tbNoSuchTable");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    const QStringList messages = shown();
    // Fatal on purpose, because the next check indexes the second message and would read past the
    // end of a shorter list.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains("tbNoSuchTable")) << messages[1].toStdString();
    EXPECT_EQ(storedLines(), 2);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR400001'"), 0);
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", "26013"}));
    EXPECT_TRUE(f->cmdAllocate->isEnabled());
    EXPECT_EQ(f->txtORNumber->text(), "OR400001");
}

TEST_F(BatchAllocation, DoctorsOfPatientsNoLongerListedAreNotAllocated) {
    loadInvoice();
    acceptReceipt();
    // 26013's doctor is set to receive 2,000 before the patient is deleted, so there is a fee to
    // write by mistake if the save went by doctors and not by the listed patients.
    db.Execute("Billing..VELK_BatchUpdateProfDeduction 'E042', '26013', 'D001', 2000, 0, 0, 0, 0, 0");
    f->grdPatient->SetRow(2);
    const QStringList before{f->txtHB->text(), f->txtPF->text()};
    f->cdmDelete_Click();
    EXPECT_EQ(column(BatchCol::IDNum), (QStringList{"26004", ""}));
    // The totals follow the deleted row at once.
    const QStringList after{f->txtHB->text(), f->txtPF->text()};
    EXPECT_NE(after, before);
    // Adding up again must change nothing, which shows that the deletion had already brought the
    // totals up to date.
    f->GetTotal();
    EXPECT_EQ((QStringList{f->txtHB->text(), f->txtPF->text()}), after);
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "Lumpsum Payment has been successfully allocated!");
    EXPECT_TRUE(ledger("26013").isEmpty());
    EXPECT_EQ(db.Count("Billing..tbVELKAllocatedCharges WHERE TransCode = 'FP'"), 0);
    // The professional-fee save was sent with the type the options select.
    EXPECT_TRUE(db.Log().contains("Billing..BatchAllocationSaveProf 'E042', 'OR400001', 'A'"));
}

// A fee of 26013 charged without a doctor (200.00, of which CO0101 paid 150.00 under no
// code) is offered as its own row and allocated under no code; a payment beyond the 50.00
// left is refused before the clerk is asked to save, naming the fee.
TEST_F(BatchAllocation, AFeeWithoutADoctorIsOfferedAndAllocatedAsItsOwnRow) {
    // The charge has a null doctor and the payment an empty one, and they still have to be matched
    // as one fee: 200 - 150 = 50. With D001's 2,000 that gives the 2,050.00 checked below.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum) VALUES "
           "('26013', '100201', NULL, 'MD', NULL, 1, 200, 'P', NULL), ('26013', '100201', 'OR400009', 'FP', '', 1, 150, 'P', 'CO0101')");
    loadInvoice();
    EXPECT_EQ(column(BatchCol::ProfFee), (QStringList{"5,000.00", "2,050.00"}));
    acceptReceipt();
    for (int r : {1, 2}) f->grdPatient->SetText(r, BatchCol::Payment, "0.00");
    // Captures by reference, which is sound because the doctor window is opened and closed within
    // each call. The competing payment is inserted after the window has closed, so the window
    // still accepts the full 50.00.
    const auto payDoctors = [&](const QString& beyond) {
        scripted->onModal("frmBatchInvoiceProf", [&](QWidget* w) {
            auto& p = *static_cast<frmBatchInvoiceProf*>(w);
            EXPECT_EQ((QStringList{p.grdProf->GetText(1, DoctorCol::DoctorID), p.grdProf->GetText(1, DoctorCol::DoctorName),
                                   p.grdProf->GetText(1, DoctorCol::Balance)}),
                      (QStringList{"", "PROFESSIONAL FEE", "50.00"}));
            for (int r : {1, 2}) p.grdProf->SetText(r, DoctorCol::Payment, "0.00");
            // The balance the window shows is what is left now: the refusal below comes of
            // another payment of the fee while the batch was open.
            p.grdProf->SetText(1, DoctorCol::Payment, "50.00");
            p.cmdSave_Click();
        });
        f->grdPatient->SetRow(2);
        f->grdPatient->SetCol(BatchCol::FeePayment);
        f->grdPatient_Browse();
        if (!beyond.isEmpty())
            db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum) "
                   "VALUES ('26013', '100201', 'OR400010', 'FP', NULL, 1, " + beyond + ", 'P', 'CO0101')");
    };
    // The other receipt takes 10 of the 50 left, so the account owes 40.00 when the save is
    // pressed, and the payment of 50.00 is refused.
    payDoctors("10");
    EXPECT_EQ(f->grdPatient->GetText(2, BatchCol::FeePayment), "50.00");
    scripted->clearMessages();
    f->cmdAllocate_Click();
    EXPECT_EQ(shown(), QStringList{"Patient 26013 - VILLANUEVA, LIZA CRUZ: The payment to the fee \"PROFESSIONAL FEE\" without a doctor of "
                                   "50.00 is greater than what CO0101 owes of that fee, 40.00.\r\nPlease edit the amount before proceeding."});
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR400001'"), 0);

    db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR400010'");
    scripted->pushAnswer(vbYes);
    f->cmdAllocate_Click();
    EXPECT_EQ(shown().last(), "Lumpsum Payment has been successfully allocated!");
    EXPECT_EQ(ledger("26013"), QStringList{"FP 50"});
    EXPECT_EQ(db.Count("Billing..tbVELKAllocatedCharges WHERE RefNum = 'OR400001' AND TransCode = 'FP' AND PayeeCode = ''"), 1);
    // Read back from the ledger in whole centavos: the fee without a doctor is down to 0, and
    // D001, who was paid nothing, still has 200000, that is 2,000.00.
    const AccountShareParts left = LoadAccountShareParts(*db.connection(), "26013", "CO0101");
    EXPECT_EQ(left.OwedTo(""), 0);
    EXPECT_EQ(left.OwedTo("D001"), 200000);
}

TEST_F(BatchAllocation, TheWorkRowsOfABatchNeverSavedGoWhenTheWindowOpensAndCloses) {
    const auto workRows = [this] {
        return db.Count("Billing..tbVelkBatchDoctorWork WHERE UserID = 'E042'") +
               db.Count("Billing..tbVelkBatchPatientWork WHERE UserID = 'E042'");
    };
    loadInvoice();  // a batch left behind, as by a window that was never closed
    ASSERT_GT(workRows(), 0);
    // A count cannot be negative, so if the window were never shown, the -1 would make both checks
    // fail instead of passing unnoticed.
    int atOpening = -1, whileOpen = -1;
    scripted->onModal("frmBatchAllocation", [&](QWidget* w) {
        atOpening = workRows();
        loadInvoice();
        whileOpen = workRows();
        // Closes the window without saving, after a batch has been loaded into it, so the final
        // count shows that closing clears the work rows as well.
        static_cast<QDialog*>(w)->reject();
    });
    ui().showModal(f);
    EXPECT_EQ(atOpening, 0);
    EXPECT_GT(whileOpen, 0);
    EXPECT_EQ(workRows(), 0);
}

// ---- the doctors of one patient ------------------------------------------------------------

class BatchDoctors : public BatchAllocation {
protected:
    // Neither step shows a message, so the first call of shown() in a test returns only what the
    // test itself caused.
    void SetUp() override {
        BatchAllocation::SetUp();
        loadInvoice();
        acceptReceipt();
    }
    // Opens the doctor window from row 1's fee payment; `drive` acts on it.
    void openDoctors(const std::function<void(frmBatchInvoiceProf&)>& drive) {
        scripted->onModal("frmBatchInvoiceProf", [drive](QWidget* w) { drive(*static_cast<frmBatchInvoiceProf*>(w)); });
        f->grdPatient->SetRow(1);
        f->grdPatient->SetCol(BatchCol::FeePayment);
        // Opens the doctor window and returns when it has closed, so a test can look at the
        // patient's row right after openDoctors. The row and column must be set first, since the
        // cell in focus decides which window the button opens.
        f->grdPatient_Browse();
    }
    QStringList rowFees() const {
        return {f->grdPatient->GetText(1, BatchCol::FeePayment), f->grdPatient->GetText(1, BatchCol::FeeDiscount),
                f->grdPatient->GetText(1, BatchCol::FeeTax)};
    }
};

// The batch's amounts are shown from the exact money figure: a double would lose the last
// centavos of a large amount.
TEST(BatchAmounts, AreShownToTheLastCentavo) {
    // Doubles of this size lie 0.125 apart, so a detour through one would turn .58 into .625 and
    // the shown centavos would be wrong.
    EXPECT_EQ(BatchAmountText(ToCurrency(QStringLiteral("922337203685477.58"))), "922,337,203,685,477.58");
    EXPECT_EQ(BatchAmountText(ToCurrency(QStringLiteral("0.05"))), "0.05");
}

TEST_F(BatchDoctors, SaveWritesEveryDoctorAndHandsTheTotalsBack) {
    // The second pass runs on the work rows that the first one saved, so it also shows that
    // applying the percentages again replaces the earlier figures and does not add to them.
    for (bool net : {false, true}) {
        SCOPED_TRACE(net);
        openDoctors([&](frmBatchInvoiceProf& p) {
            EXPECT_EQ(p.lblIDNum->text(), "26004");
            EXPECT_EQ(p.lblPxName->text(), "MABINI, APOLINARIO LUNA");
            EXPECT_EQ(p.grdProf->GetText(1, DoctorCol::DoctorName), "DR. SANTIAGO, RAMON");
            EXPECT_EQ(p.grdProf->GetText(1, DoctorCol::Balance), "4,000.00");
            p.txtDiscount->setText("10");
            p.txtWtax->setText("2");
            p.chkNetAmount->setChecked(net);
            p.cmdApply_Click();
            p.cmdSave_Click();
        });
        // The discount is 500 either way. The 2 % tax is taken from 5,000, giving 100, or with the
        // net box ticked from 4,500, giving 90. The payment is what remains: 4,400 or 4,410.
        EXPECT_EQ(rowFees(), net ? (QStringList{"4,410.00", "500.00", "90.00"}) : (QStringList{"4,400.00", "500.00", "100.00"}));
        Recordset rs = db.Execute("Billing..VELK_LoadBatchDoctor 'E042', '26004'");
        // The first work row is D001's, with a fee of 4,000. It is paid 4,000 - 400 - 80 = 3,520,
        // or on the net amount 3,600 - 72 = 3,528.
        EXPECT_EQ(vb::CStr(rs.Fields("FP")), net ? "3528" : "3520");
        EXPECT_EQ(vb::CStr(rs.Fields("NetAmount")), net ? "1" : "0");
    }
    EXPECT_EQ(f->txtFP->text(), "4,410.00");
}

TEST_F(BatchDoctors, RefusalsCancelAndTheFrameHandBackAsTheyShould) {
    // Two doctors over their balance: a message each, nothing written, the window stays.
    openDoctors([&](frmBatchInvoiceProf& p) {
        // Each doctor is one centavo over the balance. Both are reported in one attempt, so the
        // check goes through the whole list and does not stop at the first refusal.
        p.grdProf->SetText(1, DoctorCol::Payment, "4,000.01");
        p.grdProf->SetText(2, DoctorCol::Payment, "1,000.01");
        db.ClearLog();
        p.cmdSave_Click();
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(db.Log().isEmpty());
        // Closed by its frame: nothing handed back.
    });
    EXPECT_EQ(shown(), (QStringList{
                           "Please check your entries for doctor DR. SANTIAGO, RAMON. Total deduction is greater than the professional fee.",
                           "Please check your entries for doctor DR. AQUINO, TERESA. Total deduction is greater than the professional fee."}));
    EXPECT_EQ(rowFees(), (QStringList{"0.00", "0.00", "0.00"}));

    // Cancel discards the edits and hands back what the work rows hold.
    db.Execute("Billing..VELK_BatchUpdateProfDeduction 'E042', '26004', 'D002', 900, 100, 0, 10, 0, 0");
    openDoctors([&](frmBatchInvoiceProf& p) {
        EXPECT_EQ(p.txtDiscount->text(), "10");
        p.grdProf->SetText(1, DoctorCol::Payment, "10.00");
        p.cmdCancel_Click();
    });
    // The 900.00 and 100.00 are D002's work row, written behind the window's back; the 10.00 typed
    // for D001 is gone. Cancel thus refreshes the patient's row, whereas closing by the frame
    // leaves it alone.
    EXPECT_EQ(rowFees(), (QStringList{"900.00", "100.00", "0.00"}));

    // A save that fails keeps nothing and hands nothing back.
    db.Define("Billing", "CREATE PROCEDURE VELK_BatchUpdateProfDeduction @a varchar(20), @b varchar(10), @c varchar(20), "
                         "@d money, @e money, @f money, @g money, @h money, @i int AS SELECT * FROM tbNoSuchTable");
    openDoctors([&](frmBatchInvoiceProf& p) {
        p.grdProf->SetText(1, DoctorCol::Payment, "5.00");
        p.cmdSave_Click();
        EXPECT_TRUE(p.isVisible());
    });
    EXPECT_TRUE(shown().last().contains("tbNoSuchTable"));
    EXPECT_EQ(rowFees(), (QStringList{"900.00", "100.00", "0.00"}));
}

TEST_F(BatchDoctors, FiguresPastMoneysRangeAreShownAndRefusedInASentenceBeforeAnythingIsWrittenOrHandedBack) {
    // Money ends at 922,337,203,685,477.5807, so .58 is the last whole centavo that fits and .59
    // the first that does not.
    const QString top = QStringLiteral("922,337,203,685,477.58");
    const QString beyond = QStringLiteral(", more than the largest amount money holds (922,337,203,685,477.58). Nothing was saved.");
    struct Case {
        const char* name;
        const char* balances;  // the two doctors' fee balances
        std::function<void(frmBatchInvoiceProf&)> enter;
        const char* totalPayment;  // as the window shows it
        QString refusal;
    };
    // Each case goes out of range in one place only. Two payments of the top figure are each
    // within their balance and fail as a sum. The huge percentage is set on a fee of 0, so the
    // discount it gives is 0 and the percentage itself is at fault. In the last case 200 % of the
    // lowest figure doubles it past the lower limit.
    const Case cases[] = {
        {"each doctor paid the top figure, their total past it", "922337203685477.58",
         [&](frmBatchInvoiceProf& p) {
             p.grdProf->SetText(1, DoctorCol::Payment, top);
             p.grdProf->SetText(2, DoctorCol::Payment, top);
         },
         "1,844,674,407,370,955.16", "The doctors' total Payment would come to 1,844,674,407,370,955.16" + beyond},
        {"a payment one centavo past the top", "4000",
         [&](frmBatchInvoiceProf& p) { p.grdProf->SetText(1, DoctorCol::Payment, "922,337,203,685,477.59"); },
         "922,337,203,685,477.59", "The Payment of DR. SANTIAGO, RAMON would come to 922,337,203,685,477.59" + beyond},
        {"a percentage past the top on a settled fee", "0",
         [&](frmBatchInvoiceProf& p) { p.grdProf->SetText(2, DoctorCol::DiscountPct, "922337203685477.59"); }, "0.00",
         "The D% of DR. AQUINO, TERESA would come to 922,337,203,685,477.59" + beyond},
        {"a discount of a credit past the smallest figure", "-922337203685477.58",
         [&](frmBatchInvoiceProf& p) { p.grdProf->SetText(1, DoctorCol::DiscountPct, "200"); }, "0.00",
         "The Discount of DR. SANTIAGO, RAMON would come to -1,844,674,407,370,955.16, less than the smallest amount money holds "
         "(-922,337,203,685,477.58). Nothing was saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives both doctors the same balance and clears what an earlier case may have left, so
        // the cases do not depend on their order.
        db.Run(QStringLiteral("UPDATE Billing..tbVelkBatchDoctorWork SET MedFee = %1, FP = 0, FD = 0, ProfTax = 0, DiscPer = 0, "
                              "WTPer = 0 WHERE IDNum = '26004'")
                   .arg(c.balances));
        openDoctors([&](frmBatchInvoiceProf& p) {
            c.enter(p);
            // The total has to be worked out and shown even when it is too large for money; the
            // refusal comes later, at the save.
            p.GetTotalDeduction();
            EXPECT_EQ(p.lblTotalDeduction->text(), c.totalPayment);
            db.ClearLog();
            p.cmdSave_Click();
            EXPECT_TRUE(p.isVisible());
            EXPECT_TRUE(db.Log().isEmpty()) << db.Log().join("\n").toStdString();
        });
        // Exactly one message is expected. A payment out of range also exceeds the fee of 4,000,
        // but the range is what gets reported.
        EXPECT_EQ(shown(), QStringList{c.refusal});
        EXPECT_EQ(rowFees(), (QStringList{"0.00", "0.00", "0.00"}));
    }

    // The top figure itself is saved and handed back to the row as it stands.
    db.Run("UPDATE Billing..tbVelkBatchDoctorWork SET MedFee = 922337203685477.58 WHERE IDNum = '26004'");
    openDoctors([&](frmBatchInvoiceProf& p) {
        // .57 and .01 add up to the top figure exactly, the largest total that may still be saved.
        p.grdProf->SetText(1, DoctorCol::Payment, "922,337,203,685,477.57");
        p.grdProf->SetText(2, DoctorCol::Payment, "0.01");
        p.cmdSave_Click();
    });
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(rowFees(), (QStringList{top, "0.00", "0.00"}));
    Recordset rs = db.Execute("SELECT FP FROM Billing..tbVelkBatchPatientWork WHERE UserID = 'E042' AND IDNum = '26004'");
    EXPECT_EQ(vb::CStr(rs.Fields("FP")), "922337203685477.58");

    // Work rows whose totals money cannot hold are shown, and Cancel hands none of them back.
    db.Run("UPDATE Billing..tbVelkBatchDoctorWork SET MedFee = 922337203685477.58, FP = 922337203685477.58 WHERE IDNum = '26004'");
    openDoctors([&](frmBatchInvoiceProf& p) {
        EXPECT_EQ(p.lblTotalDeduction->text(), "1,844,674,407,370,955.16");
        p.cmdCancel_Click();
    });
    EXPECT_EQ(shown(), QStringList{"The doctors' total Payment would come to 1,844,674,407,370,955.16" + beyond});
    // The row keeps the total of the earlier save. Cancel would normally hand back the work rows'
    // totals, but here it reports the one that does not fit and leaves the row unchanged.
    EXPECT_EQ(rowFees(), (QStringList{top, "0.00", "0.00"}));
}

// The doctors' list holds the admission's doctors only: Enter past the last one adds no
// line, and the Payment total follows each payment as it is entered.
TEST_F(BatchDoctors, EnterInTheLastDoctorsPaymentAddsNoLineAndTheTotalFollowsAtOnce) {
    openDoctors([&](frmBatchInvoiceProf& p) {
        // The headings and the two doctors. The count is checked again after each Enter, since the
        // patients' grid does grow a blank row and this one must not.
        ASSERT_EQ(p.grdProf->Rows(), 3);
        const struct {
            int row;
            const char* typed;
            const char* total;
        } entries[] = {{1, "500", "500.00"}, {2, "250.50", "750.50"}, {2, "100", "600.00"}};
        for (const auto& e : entries) {
            SCOPED_TRACE(e.typed);
            p.grdProf->SetRow(e.row);
            p.grdProf->SetCol(DoctorCol::Payment);
            p.grdProf->setFocus(Qt::OtherFocusReason);
            p.grdProf->ShowEntry();
            // Selecting the old text makes the typed figure replace it; otherwise the digits would
            // be added to what the cell already holds.
            p.grdProf->txtEntry->selectAll();
            QTest::keyClicks(p.grdProf->txtEntry, e.typed);
            QTest::keyClick(p.grdProf->txtEntry, Qt::Key_Return);
            EXPECT_EQ(p.grdProf->Rows(), 3);
            EXPECT_EQ(p.lblTotalDeduction->text(), e.total);
        }
        p.cmdCancel_Click();
    });
}

TEST_F(BatchDoctors, TheTaxAndBalanceColumnsOpenOnlyAtTobex) {
    for (const char* site : {"QTN", "TOBEX"}) {
        // Set before the window is opened, so the window and its grid work with the site of this
        // pass from the start.
        gClientName = site;
        openDoctors([&](frmBatchInvoiceProf& p) {
            p.grdProf->SetRow(1);
            p.grdProf->SetCol(DoctorCol::Tax);
            p.grdProf->setFocus(Qt::OtherFocusReason);
            p.grdProf->ShowEntry();
            EXPECT_EQ(p.grdProf->txtEntry->isVisible(), QString(site) == "TOBEX") << site;
            p.cmdCancel_Click();
        });
    }
}

TEST_F(BatchAllocation, TheMainWindowOpensTheBatchAndTheHiddenDepositList) {
    // A static initialiser runs once per process, so the windows are not registered a second time
    // when the test is repeated in the same run.
    static const bool registered = [] {
        RegisterPayments();
        return true;
    }();
    ASSERT_TRUE(registered);
    frmMain& main = frmMain::instance();
    QAction* batch = main.menuItem("mnuBatchPayment");
    QAction* deposits = main.menuItem("mnuDepositToPF");
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(deposits, nullptr);
    EXPECT_FALSE(deposits->isVisible());
    for (QAction* a : {batch, deposits}) {
        // Triggering a disabled action does nothing, so both are enabled first. The deposit list
        // stays hidden in the menu but can be triggered this way.
        a->setEnabled(true);
        a->trigger();
    }
    delete frmMain::existing();
    EXPECT_EQ(scripted->modalsShown(), (QStringList{"frmBatchAllocation", "frmShowAllocationPF"}));
    // The list opened through this menu entry must be in its P form; the type is read from the
    // single instance that the menu action used, which is deleted afterwards.
    EXPECT_EQ(frmShowAllocationPF::instance().FormType(), "P");
    delete frmShowAllocationPF::existing();
}

}  // namespace
