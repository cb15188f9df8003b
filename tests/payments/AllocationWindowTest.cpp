#include "PaymentsTestSupport.h"
#include "platform/db/DbError.h"
#include "platform/db/HoldRow.h"
#include "platform/vb/Vb.h"

#include <QTemporaryDir>

#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

using namespace ar;
using namespace ar::test;

namespace {

class AllocationWindow : public PaymentsTest {
protected:
    // The withholding-tax rate typed and entered.
    static void enterRate(frmAllocationPayment& f, const QString& rate) {
        typeInto(f.txtPaymentFor, rate);
        QTest::keyClick(f.txtPaymentFor, Qt::Key_Return);
    }

    // Types into the grid's cell and presses Enter there.
    static void typeInCell(frmAllocationPayment& f, int row, int col, const QString& text) {
        ctlGrid* g = f.grdRevenueEntry;
        g->SetRow(row);
        g->SetCol(col);
        g->setFocus(Qt::OtherFocusReason);
        g->ShowEntry();
        f.txtRevenueEntry->selectAll();
        QTest::keyClick(f.txtRevenueEntry, Qt::Key_Delete);
        QTest::keyClicks(f.txtRevenueEntry, text);
        QTest::keyClick(f.txtRevenueEntry, Qt::Key_Return);
    }

    // The hospital bill: the amount entered, Yes to the tax question, then the discount.
    void fillHospitalBill(frmAllocationPayment& f, const QString& amount, const QString& discount) {
        typeInto(f.txtAmount[3], amount);
        scripted->pushAnswer(vbYes);
        QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
        if (discount.isEmpty()) return;
        typeInto(f.txtAmount[1], discount);
        QTest::keyClick(f.txtAmount[1], Qt::Key_Tab);
    }

    // The allocation of the save test: the fee of 112.00 at 2% (2.24 tax) with a discount of
    // 5.00, 104.76 paid, and 1,000 on the hospital bill at 2% (20.00 tax) less 10 discount.
    void fillAllocation(frmAllocationPayment& f) {
        enterRate(f, "2");
        f.grdRevenueEntry->SetText(1, 4, "5.00");
        f.grdRevenueEntry->SetText(1, 5, "104.76");
        fillHospitalBill(f, "1000", "10");
        ASSERT_EQ(f.txtAmount[3]->text().toStdString(), "1000.00");
        ASSERT_EQ(f.txtAmount[0]->text().toStdString(), "970");
    }

    void save(frmAllocationPayment& f) {
        scripted->pushAnswer(vbYes);
        db.ClearLog();
        f.cmdOptions[0]->click();
    }
};

TEST_F(AllocationWindow, LoadingFillsTheBoxesTotalsDatesAndFees) {
    db.Run("INSERT INTO Billing..tbVELKARTransdate (RefNum, TransDate) VALUES ('OR300001', '12/01/2026')");
    bool ran = false;
    openAllocation("P", [&](frmAllocationPayment& f) {
        ran = true;
        EXPECT_EQ(f.txtPaymentCode->text(), "RECEIVABLE");
        EXPECT_EQ(f.txtIDNum->text(), "26100");
        EXPECT_GT(f.txtIDNum->width(), f.txtIDNum->fontMetrics().horizontalAdvance("P0000118") + 6) << "an out-patient's number shows whole";
        EXPECT_EQ(f.txtAccount[0]->text(), "HMO001");
        // Amounts show with their two decimals, as the window's other amounts do.
        EXPECT_EQ(f.txtRemittance->text(), "10000.00");
        EXPECT_EQ(f.txtDocNum->text(), "OR300001");
        EXPECT_EQ(f.txtHospBill->text(), "5000.00");
        EXPECT_EQ(f.txtProfFee->text(), "112.00");
        EXPECT_EQ(f.AccountBalance(), Currency(5112));
        EXPECT_EQ(f.lblTitle->text(), "Allocation of Payment");
        EXPECT_EQ(f.dtpORDate->date(), QDate(2026, 11, 20));
        EXPECT_EQ(f.dtpPostingDate->date(), QDate(2026, 12, 1));
        EXPECT_TRUE(f.dtpORDate->isVisibleTo(&f));
        EXPECT_FALSE(f.txtModeOfPayment->isVisibleTo(&f));
        EXPECT_FALSE(f.txtTaxPercent->isVisibleTo(&f));
        EXPECT_FALSE(f.txtAmount[2]->isEnabled());
        EXPECT_TRUE(f.optAR->isChecked());
        ctlGrid* g = f.grdRevenueEntry;
        EXPECT_EQ(g->Cols(), 9);
        EXPECT_EQ(g->GetText(0, 3), "W/ Tax");
        EXPECT_EQ(g->GetText(1, 1), "D001");
        EXPECT_EQ(g->GetText(1, 2), "DR. SANTIAGO, RAMON");
        EXPECT_EQ(g->GetText(1, 5), "112.00");
        EXPECT_EQ(g->GetText(1, 6), "112.00");
        EXPECT_EQ(g->GetColWidth(6), 0);
        EXPECT_EQ(g->Rows(), 16);
    });
    EXPECT_TRUE(ran);
    // The bill's change number first, before the account's figures.
    EXPECT_EQ(db.Log().mid(0, 2), QStringList({"SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26100'",
                                               "Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26100'"}));
    EXPECT_TRUE(db.Log().contains("Billing..sp_VELK_LoadProfFees '26100', 'HMO001'"));
}

TEST_F(AllocationWindow, TitleFollowsTheModeAndOtherSitesShowTheModeOfPayment) {
    gClientName = "YQRT";
    for (const auto& [mode, title] : {std::pair{"A", "Adjustment/Correction"}, {"P", "Allocation of Payment"},
                                      {"X", "Allocation of Payment"}}) {
        openAllocation(mode, [&, title = title](frmAllocationPayment& f) {
            EXPECT_EQ(f.lblTitle->text(), title);
            EXPECT_EQ(f.lblSTitle->text(), title);
            EXPECT_TRUE(f.txtModeOfPayment->isVisibleTo(&f));
            EXPECT_FALSE(f.dtpPostingDate->isVisibleTo(&f));
        });
    }
}

TEST_F(AllocationWindow, AFailedLoadShowsItsTextAndTheWindowDoesNotOpen) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_LoadProfFees @a varchar(10), @b varchar(20) AS SELECT * FROM tbNoSuchTable");
    bool ran = false;
    openAllocation("P", [&](frmAllocationPayment&) { ran = true; });
    EXPECT_FALSE(ran);
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->lastMessage().text.contains("tbNoSuchTable"));
}

TEST_F(AllocationWindow, FifteenAndSixteenFeesEachLeaveOneBlankRowAfterThem) {
    for (int fees : {15, 16}) {
        db.Run("DELETE FROM Billing..tbBillDailyBill");
        for (int i = 0; i < fees; ++i) addFee("26100", i % 2 ? "D002" : "D001", QString::number(100 + i));
        openAllocation("P", [&](frmAllocationPayment& f) {
            ctlGrid* g = f.grdRevenueEntry;
            EXPECT_EQ(g->Rows(), fees + 2) << fees;
            EXPECT_EQ(g->GetText(fees, 5), QString::number(100 + fees - 1) + ".00");
            EXPECT_TRUE(f.BlankRow(fees + 1));
        });
    }
}

TEST_F(AllocationWindow, TheRateRecomputesLoadedFeesAndKeepsRowsTypedByHand) {
    for (const auto& [vat, tax, paid, divisor] :
         {std::tuple{true, "2.00", "110.00", "1.12"}, std::tuple{false, "2.24", "109.76", "0"}}) {
        openAllocation("P", [&, vat = vat, tax = tax, paid = paid, divisor = divisor](frmAllocationPayment& f) {
            ctlGrid* g = f.grdRevenueEntry;
            g->SetText(2, 1, "D002");
            g->SetText(2, 3, "1.00");
            g->SetText(2, 5, "50.00");
            f.chkVAT->setChecked(vat);
            enterRate(f, "2");
            EXPECT_EQ(g->GetText(1, 3), tax);
            EXPECT_EQ(g->GetText(1, 5), paid);
            EXPECT_EQ(g->GetText(2, 3), "1.00");
            EXPECT_EQ(g->GetText(2, 5), "50.00");
            for (int row = 1; row < g->Rows(); ++row) EXPECT_EQ(g->GetText(row, 8), divisor) << row;
        });
    }
}

TEST_F(AllocationWindow, DoctorCodesAreLookedUpWithEnter) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        ctlGrid* g = f.grdRevenueEntry;
        typeInCell(f, 2, 1, "D002");
        EXPECT_EQ(g->GetText(2, 1), "D002");
        EXPECT_EQ(g->GetText(2, 2), "DR. AQUINO, TERESA");
        EXPECT_EQ(g->Col(), 3);  // on to the tax
        EXPECT_TRUE(shown().isEmpty());

        typeInCell(f, 3, 1, "ZZZ");
        EXPECT_EQ(shown(), QStringList{"Invalid Code"});
        EXPECT_EQ(scripted->messages().size(), 0);
        EXPECT_TRUE(f.txtRevenueEntry->isVisible());
        EXPECT_EQ(g->Row(), 3);
        EXPECT_EQ(g->Col(), 1);
        EXPECT_TRUE(g->GetText(3, 2).isEmpty());

        // Amounts entered are written with two decimals; Enter on the last row's amount
        // appends a row and goes to its code.
        const int last = g->Rows() - 1;
        typeInCell(f, last, 5, "12.5");
        EXPECT_EQ(g->GetText(last, 5), "12.50");
        EXPECT_EQ(g->Rows(), last + 2);
        EXPECT_EQ(g->Row(), last + 1);
        EXPECT_EQ(g->Col(), 1);
    });
}

TEST_F(AllocationWindow, ExcludingARowMovesTheRowsBelowUpAndEmptiesTheLast) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        ctlGrid* g = f.grdRevenueEntry;
        const int last = g->Rows() - 1;
        g->SetText(2, 1, "D002");
        g->SetText(3, 1, "D003");
        g->SetText(last, 1, "D009");
        g->SetText(last, 5, "9.00");

        g->SetRow(5);  // a blank row: nothing is asked
        f.cmdExclude->click();
        EXPECT_TRUE(scripted->messages().isEmpty());

        g->SetRow(2);
        scripted->pushAnswer(vbYes);
        f.cmdExclude->click();
        EXPECT_EQ(scripted->lastMessage().text, "Are you sure you want to exclude this entry?");
        EXPECT_EQ(g->GetText(1, 1), "D001");
        EXPECT_EQ(g->GetText(2, 1), "D003");
        EXPECT_EQ(g->GetText(last - 1, 1), "D009");
        EXPECT_EQ(g->GetText(last - 1, 5), "9.00");
        EXPECT_TRUE(f.BlankRow(last));

        scripted->pushAnswer(vbNo);
        f.cmdExclude->click();
        EXPECT_EQ(g->GetText(2, 1), "D003");
    });
}

TEST_F(AllocationWindow, TheRemarkLookUpOffersTheHospitalBillOnlyForAnEmptyAmount) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        typeInto(f.txtRemarks[0], "R01");
        QTest::keyClick(f.txtRemarks[0], Qt::Key_Return);
        EXPECT_EQ(f.txtRemarks[1]->text(), "PARTIAL PAYMENT");
        EXPECT_EQ(f.txtAmount[3]->text(), "5000.00");

        typeInto(f.txtAmount[3], "700");
        typeInto(f.txtRemarks[0], "R01");
        QTest::keyClick(f.txtRemarks[0], Qt::Key_Tab);
        EXPECT_EQ(f.txtAmount[3]->text(), "700.00");  // as the box was left, not the bill
    });
}

// The remark is optional: an empty box is left without the list, and the amount is offered.
TEST_F(AllocationWindow, AnEmptyRemarkIsLeftWithoutTheList) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        f.txtRemarks[0]->setFocus();
        QTest::keyClick(f.txtRemarks[0], Qt::Key_Tab);
        EXPECT_EQ(scripted->modalsShown(), QStringList{"frmAllocationPayment"});  // the window itself, no list
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(f.txtRemarks[1]->text(), "");
        EXPECT_EQ(f.txtAmount[3]->text(), "5000.00");
        EXPECT_NE(QApplication::focusWidget(), f.txtRemarks[0]);
    });
}

TEST_F(AllocationWindow, EnterInTheAmountRefusesAZeroBillInPaymentMode) {
    // The hospital bill was paid in full before.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, Amount, DrCr) VALUES ('26100', 'OR1', 'PY', 5000, 'C')");
    openAllocation("P", [&](frmAllocationPayment& f) {
        typeInto(f.txtAmount[3], "500");
        QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
        EXPECT_EQ(shown(), QStringList{"Hospital Bill for HMO001 account was already zero!"});
        EXPECT_TRUE(f.txtAmount[3]->text().isEmpty());
    });
    openAllocation("A", [&](frmAllocationPayment& f) {
        typeInto(f.txtAmount[3], "500");
        scripted->pushAnswer(vbNo);
        QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
        EXPECT_EQ(shown(), QStringList{"With WithHolding Tax?"});
        EXPECT_EQ(f.txtAmount[0]->text(), "500");
        EXPECT_EQ(f.txtAmount[2]->text(), "0");
    });
}

TEST_F(AllocationWindow, APaymentSavesAllItsLinesInOneTransactionInOrder) {
    bool closed = false;
    openAllocation("P", [&](frmAllocationPayment& f) {
        fillAllocation(f);
        save(f);
        closed = !f.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(saveSteps(), QStringList({"BEGIN TRANSACTION", "date", "FP", "AI", "66", "FD", "update", "CP", "AI", "CD", "AI",
                                        "WT", "AI", "update", "COMMIT TRANSACTION"}));
    const QString head = "Billing..sp_VELK_SaveAllocatedCharges ";
    EXPECT_EQ(lines().join("\n").toStdString(),
              QStringList({head + "'I', '26100', '100100', 'FP', '104.76', 'E042', 'P', 'MM506', 'P', '', 'AR', 'D001', "
                                  "'OR300001', ' 5112', 'HMO001', 'AR', 2.24, 2, 0, '12/12/2026'",
                           head + "'I', '', '100100', 'AI', '107.00', 'E042', 'P', 'HA801', 'P', '', 'AR', 'D001', "
                                  "'OR300001', ' 5112', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '26100', '100100', '66', '2.24', 'E042', 'P', 'MM504', 'P', '', 'WT', 'D001', "
                                  "'OR300001', ' 5000', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '26100', '100100', 'FD', '5.00', 'E042', 'P', 'MM500', 'P', '', 'DS', 'D001', "
                                  "'OR300001', ' 5000', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '26100', '100100', 'CP', '970', 'E042', 'C', 'HM801', 'H', '', 'AR', 'CMP01', "
                                  "'OR300001', ' 5000', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '', '100100', 'AI', '970', 'E042', 'C', 'HA801', 'H', '', 'AR', 'CMP01', "
                                  "'OR300001', ' 5000', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '26100', '100100', 'CD', '10.00', 'E042', 'C', '', 'H', '', 'AR', '', "
                                  "'OR300001', ' 4000', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '', '100100', 'AI', '10.00', 'E042', 'C', '', 'H', '', 'AR', '', "
                                  "'OR300001', ' 4000', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '26100', '100100', 'WT', '20.00', 'E042', 'C', '', 'H', '', 'AR', '', "
                                  "'OR300001', ' 4000', 'HMO001', '', 0, 0, 0, ''",
                           head + "'I', '', '100100', 'AI', '20.00', 'E042', 'C', '', 'H', '', 'AR', '', "
                                  "'OR300001', ' 4000', 'HMO001', '', 0, 0, 0, ''"}).join("\n").toStdString());
    EXPECT_TRUE(db.Log().contains("Billing..spVelk_UpdateReceivableInfo '26100', NULL ,'E042'"));
    EXPECT_EQ(shown().last(), "Data has been successfully saved!");
    // The ledger carries the six lines of the admission under the receipt; the status stays.
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR300001'"), 6);
    EXPECT_EQ(db.Scalar("SELECT AccountStatus FROM Billing..tbVelkMaster WHERE IDNum = '26100'").toString(), "1");
    EXPECT_EQ(db.Scalar("SELECT Convert(varchar(10), TransDate, 101) FROM Billing..tbVELKARTransdate WHERE RefNum = 'OR300001'")
                  .toString(),
              "12/12/2026");
    EXPECT_EQ(storedLines(), 10);
}

TEST_F(AllocationWindow, TheRemittanceUsedByAnotherSaveSinceOpeningIsRefusedInsideTheSave) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        typeInto(f.txtAmount[3], "5000");
        scripted->pushAnswer(vbNo);
        QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
        // Another workstation allocates 6,000.00 of the same receipt to another admission meanwhile.
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) "
               "VALUES ('26101', '100101', 'OR300001', 'CP', 6000, 'C', 'HMO001')");
        db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, PayeeCode, "
               "RefNum, AccountNum) VALUES ('I', '26101', '100101', 'CP', 6000, 'C', 'CMP01', 'OR300001', 'HMO001')");
        save(f);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(shown().last().toStdString(),
              "Total amount entered is greater than remaining remittance.\r\n"
              "The receipt has 4,000.00 left; the entries pay 5,112.00.");  // D001's 112.00 proposed beside it
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR300001' AND IDNum = '26100'"), 0);
    // What the re-check reads is held to the commit on SQL Server.
    const QStringList log = db.Log();
    const auto at = [&](const QString& sql) { return log.indexOf(sql); };
    const int hold = at("SELECT IDNum FROM Billing..tbVelkMaster WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = '26100'");
    EXPECT_GT(hold, at("BEGIN TRANSACTION"));
    EXPECT_GT(at("SELECT RefNum FROM Billing..tbCashORMaster WITH (UPDLOCK, HOLDLOCK) WHERE RefNum = 'OR300001'"), hold);
}

// Two workstations allocating the whole share on the embedded server: the second cannot
// write while the first is open, and once the first has committed the share it reads is
// paid and it is refused.
TEST(AllocationTwoConnections, TheSecondAllocationOfTheWholeShareIsRefused) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    auto first = std::make_shared<EmbeddedServer>(folder, "Embedded=" + folder, false);
    auto second = std::make_shared<EmbeddedServer>(folder, "Embedded=" + folder, false);
    first->Execute("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26100', '100100', 'I', 'HMO001')");
    first->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, DrCr) VALUES ('26100', '100100', 'LB', 800, 'D')");
    // Allocates 800 to HMO001's hospital share when it still owes as much; false when refused.
    const auto allocate = [](Connection& c) {
        HoldRowForSave(c, "Billing..tbVelkMaster", "IDNum", "26100");
        Recordset rs = c.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26100'");
        const double owed = rs.Eof() ? 0 : vb::CDbl(rs.Fields("HospBill"));
        if (owed < 800) return false;
        c.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) "
                  "VALUES ('26100', '100100', 'OR1', 'CP', 800, 'C', 'HMO001')");
        return true;
    };
    first->BeginTrans();
    EXPECT_TRUE(allocate(*first));
    // A save takes the write lock as it starts: the second waits for it, then gives up.
    EXPECT_THROW(second->BeginTrans(), DbError);
    first->CommitTrans();
    second->BeginTrans();
    EXPECT_FALSE(allocate(*second));
    second->RollbackTrans();
    EXPECT_EQ(vb::CStr(first->Execute("SELECT Count(*) AS N FROM Billing..tbBillDailyBill WHERE RevenueID = 'CP'").Fields("N")), "1");
}

TEST_F(AllocationWindow, AnAdjustmentPostsEveryAmountNegated) {
    // What the receipt posted, so that all of it may be taken back: its payments, and the
    // discounts and taxes beside them.
    for (const char* line : {"'CP', NULL, 2000, 'C'", "'CD', NULL, 10, 'C'", "'WT', NULL, 20, 'C'", "'FP', 'D001', 104.76, 'P'",
                             "'66', 'D001', 2.24, 'P'", "'FD', 'D001', 5, 'P'"})
        db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) "
                       "VALUES ('26100', '100100', 'OR300001', %1)").arg(line));
    openAllocation("A", [&](frmAllocationPayment& f) {
        fillAllocation(f);
        f.optOB->setChecked(true);
        save(f);
    });
    EXPECT_EQ(saveSteps(), QStringList({"BEGIN TRANSACTION", "date", "FP", "AI", "66", "FD", "update", "CP", "AI", "CD", "AI",
                                        "WT", "AI", "update", "COMMIT TRANSACTION"}));
    QStringList amounts, codes, balances;
    for (const QString& line : lines()) {
        amounts << line.section(u'\'', 9, 9);
        codes << line.section(u'\'', 15, 15);
        balances << line.section(u'\'', 27, 27);
    }
    EXPECT_EQ(amounts, QStringList({"-104.76", "-107", "-2.24", "-5", "-970", "-970", "-10", "-10", "-20", "-20"}));
    EXPECT_EQ(codes, QStringList({"MA506", "HM801", "MA500", "MA500", "HA801", "HM801", "", "", "", ""}));
    // The account owed 5,000.00 - 2,000.00 - 10.00 - 20.00 on the bill and 112.00 - 104.76 -
    // 2.24 - 5.00 of the fee, 2,970.00; the balance rises by what each part takes back, the
    // discounts and taxes included: 112.00 for the fee, then 1,000.00 for the bill.
    EXPECT_EQ(balances, QStringList({" 2970", " 2970", " 3082", " 3082", " 3082", " 3082", " 4082", " 4082", " 4082", " 4082"}));
    // An OB package records no AR flag and an empty posting date.
    EXPECT_TRUE(lines().first().endsWith("'HMO001', '', -2.24, 2, 0, ''"));
    EXPECT_TRUE(db.Log().contains("Billing..sp_Velk_InsertARTransdate 'OR300001', ''"));
}

TEST_F(AllocationWindow, ASecondSaveSeesWhatTheFirstPaidAndAsksBeforePayingBeyondIt) {
    // 40.00 of the 112.00 fee and 1,000 of the hospital bill.
    openAllocation("P", [&](frmAllocationPayment& f) {
        f.grdRevenueEntry->SetText(1, 5, "40.00");
        typeInto(f.txtAmount[3], "1000");
        scripted->pushAnswer(vbNo);
        QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
        save(f);
    });
    ASSERT_EQ(shown().last(), "Data has been successfully saved!");
    const QStringList first = lines();
    ASSERT_EQ(first.size(), 4);
    // The mirror records the part of the fee paid, and the balance drops by that part only.
    EXPECT_EQ(first[1].section(u'\'', 7, 9), "AI', '40.00");
    EXPECT_EQ(first[2].section(u'\'', 27, 27), " 5072");

    // Opened again, the window shows what is left and asks before a fee is paid above its
    // balance; declined, the cursor is back on that fee's amount.
    QString remittance, bill, fees, owed;
    bool open = false, onGrid = false;
    int refusedRow = 0, refusedCol = 0;
    openAllocation("P", [&](frmAllocationPayment& f) {
        remittance = f.txtRemittance->text();
        bill = f.txtHospBill->text();
        fees = f.txtProfFee->text();
        owed = f.grdRevenueEntry->GetText(1, 5);
        f.grdRevenueEntry->SetText(1, 5, "72.01");
        // Asked before the save question.
        scripted->pushAnswer(vbNo);
        db.ClearLog();
        f.cmdOptions[0]->setFocus();
        f.cmdOptions[0]->click();
        open = f.isVisible();
        // The focus is back on the refused amount, not on Save.
        refusedRow = f.grdRevenueEntry->Row();
        refusedCol = f.grdRevenueEntry->Col();
        QWidget* focused = f.focusWidget();
        onGrid = focused && (focused == f.grdRevenueEntry || f.grdRevenueEntry->isAncestorOf(focused));
    });
    EXPECT_EQ(refusedRow, 1);
    EXPECT_EQ(refusedCol, 5);
    EXPECT_TRUE(onGrid);
    EXPECT_EQ(remittance, "8960.00");
    EXPECT_EQ(bill, "4000.00");
    EXPECT_EQ(fees, "72.00");
    EXPECT_EQ(owed, "72.00");
    EXPECT_TRUE(open);
    EXPECT_EQ(shown().last(), "The payment to DR. SANTIAGO, RAMON (D001) of 72.01 is greater than what HMO001 owes of that fee, 72.00."
                              "\r\nAfter this payment HMO001 is 0.01 in credit on the professional fees and owes 4,000.00 of the "
                              "hospital bill: in all it still owes 3,999.99 on the bill and holds no credit.\r\n"
                              "Do you want to allocate it anyway?");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(storedLines(), 4);
}

// The fee rows offer what the doctors' fees still owe, but no more than the account's
// share of the fees where the bill was partitioned; the rest is another account's to pay.
struct FeeShareCase {
    const char* name;
    const char* partition;  // run before the window opens, or empty
    const char* secondFee;  // a second fee line of 50 for D002, or not
    const char* first;
    const char* second;
};

class FeeShare : public AllocationWindow, public ::testing::WithParamInterface<FeeShareCase> {};

TEST_P(FeeShare, CapsTheOfferedFees) {
    const FeeShareCase& c = GetParam();
    if (*c.partition) db.Run(c.partition);
    if (*c.secondFee) addFee("26100", "D002", c.secondFee);
    QString first, second;
    openAllocation("P", [&](frmAllocationPayment& f) {
        first = f.grdRevenueEntry->GetText(1, 5);
        second = f.grdRevenueEntry->GetText(2, 5);
    });
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
}

const FeeShareCase kFeeShares[] = {
    {"AShareAboveTheFeesOffersThemWhole", "", "50", "112.00", "50.00"},
    // Another paying account holds 32.00 of the fees with no fee moved to it: its part takes the
    // first doctor's fee, so the primary is offered what is left of D001's and D002's whole.
    {"AShareBelowTheFeesIsOfferedWhatTheOtherAccountLeft",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', ProfFee1 = 32 WHERE IDNum = '26100'", "50", "80.00",
     "50.00"},
    {"AShareOfNothingOffersNothing",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', ProfFee1 = 112 WHERE IDNum = '26100'", "", "0.00", ""},
    {"AnUnpartitionedBillOffersTheFeesWhole", "DELETE FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26100'", "",
     "112.00", ""},
};
INSTANTIATE_TEST_SUITE_P(Allocation, FeeShare, ::testing::ValuesIn(kFeeShares),
                         [](const ::testing::TestParamInfo<FeeShareCase>& info) { return std::string(info.param.name); });

TEST_F(AllocationWindow, TheReceiptIsReadAgainInsideTheSave) {
    bool open = false;
    openAllocation("P", [&](frmAllocationPayment& f) {
        EXPECT_EQ(f.txtRemittance->text(), "10000.00");
        // Another workstation allocates 9,950 of the receipt while this window is open.
        db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, TransCode, Amount, RefNum) "
               "VALUES ('I', '26999', 'CP', 9950, 'OR300001')");
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, Amount, DrCr) VALUES ('26999', 'OR300001', 'CP', 9950, 'C')");
        f.grdRevenueEntry->SetText(1, 5, "60.00");
        save(f);
        open = f.isVisible();
    });
    EXPECT_TRUE(open);
    EXPECT_TRUE(shown().last().startsWith("Total amount entered is greater than remaining remittance.\r\n"
                                          "The receipt has 50.00 left; the entries pay 60.00."));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(saveSteps().contains("ROLLBACK TRANSACTION")) << saveSteps().join(",").toStdString();
    EXPECT_EQ(storedLines(), 1);
}

TEST_F(AllocationWindow, ARowTypedByHandPostsItsAmountPlusTaxAsItsFee) {
    db.Run("DELETE FROM Billing..tbBillDailyBill");
    addFee("26100", "D002", "100");  // the fee the typed row pays in full
    openAllocation("P", [&](frmAllocationPayment& f) {
        ctlGrid* g = f.grdRevenueEntry;
        g->SetText(1, 1, "D002");
        g->SetText(1, 3, "3.00");
        g->SetText(1, 5, "97.00");
        save(f);
    });
    const QStringList sent = lines();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].section(u'\'', 7, 9), "AI', '100.00");
}

// A fee's W/ Tax or Discount left with Esc keeps the figure the cell had: what was typed is
// dropped, never read by its leading digits ("12 34" as 1234, "5-" as 5). And a cell that
// holds such a text anyway is read by its column's rule at the save: refused, naming the
// column, with nothing written.
TEST_F(AllocationWindow, AFeeFigureLeftWithEscIsDroppedAndTheSaveReadsEveryCellByItsRule) {
    const struct {
        int col;
        const char* heading;
    } columns[] = {{3, "W/ Tax"}, {4, "Discount"}};
    for (const auto& column : columns) {
        for (const char* typed : {"12 34", "5-", "(5)", "1,2"}) {
            SCOPED_TRACE(std::string(column.heading) + " " + typed);
            openAllocation("P", [&](frmAllocationPayment& f) {
                ctlGrid* g = f.grdRevenueEntry;
                const QString before = g->GetText(1, column.col);
                g->SetRow(1);
                g->SetCol(column.col);
                g->setFocus(Qt::OtherFocusReason);
                g->ShowEntry();
                f.txtRevenueEntry->selectAll();
                QTest::keyClick(f.txtRevenueEntry, Qt::Key_Delete);
                QTest::keyClicks(f.txtRevenueEntry, QString::fromLatin1(typed));
                QTest::keyClick(f.txtRevenueEntry, Qt::Key_Escape);
                EXPECT_FALSE(f.txtRevenueEntry->isVisible());
                EXPECT_EQ(g->GetText(1, column.col), before);
                EXPECT_TRUE(f.isVisible()) << "Esc closed the entry, not the window";

                g->SetText(1, column.col, QString::fromLatin1(typed));
                shown();
                db.ClearLog();
                f.cmdOptions[0]->click();
                EXPECT_EQ(shown(), QStringList{QStringLiteral("Please enter a numeric value for %1!").arg(column.heading)});
                EXPECT_TRUE(lines().isEmpty());
                EXPECT_EQ(g->Row() * 10 + g->Col(), 10 + column.col) << "back on the cell refused";
                f.reject();
            });
            EXPECT_EQ(storedLines(), 0);
        }
    }
}

// Each refusal shows its message and writes nothing.
struct Refusal {
    const char* name;
    const char* mode;
    const char* remittance;
    std::function<void(TestServer&)> data;
    std::function<void(frmAllocationPayment&, ScriptedUi&)> entries;
    const char* message;
    bool asked = true;  // whether the save question comes before the refusal
    int amountRow = 0;  // the fee row whose Amount cell takes the cursor back, if any
    const char* focusBox = nullptr;  // the box that takes the focus back, if any
};

class Refusals : public PaymentsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, WriteNothing) {
    const Refusal& t = GetParam();
    if (t.data) t.data(db);
    const int ledgerBefore = db.Count("Billing..tbBillDailyBill");
    bool open = false;
    int row = 0, col = 0;
    bool editing = false;
    QString focused;
    openAllocation(t.mode, [&](frmAllocationPayment& f) {
        t.entries(f, *scripted);
        scripted->clearMessages();
        if (t.asked) scripted->pushAnswer(vbYes);
        db.ClearLog();
        f.cmdOptions[0]->click();
        open = f.isVisible();
        row = f.grdRevenueEntry->Row();
        col = f.grdRevenueEntry->Col();
        editing = f.txtRevenueEntry->isVisible() && f.txtRevenueEntry->hasFocus();
        focused = f.focusWidget() ? f.focusWidget()->objectName() : QString();
    }, t.remittance);
    EXPECT_TRUE(open);
    EXPECT_EQ(scripted->lastMessage().text.toStdString(), t.message);
    bool asked = false;
    for (const auto& m : scripted->messages()) asked |= m.text.startsWith("Are you sure you want to save");
    EXPECT_EQ(asked, t.asked);
    EXPECT_TRUE(saveSteps().isEmpty());
    EXPECT_EQ(storedLines(), 0);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill"), ledgerBefore);
    if (t.focusBox) EXPECT_EQ(focused, t.focusBox);
    if (t.amountRow) {
        EXPECT_EQ(row, t.amountRow);
        EXPECT_EQ(col, 5);
        EXPECT_TRUE(editing);
    }
}

void feeAndBill(frmAllocationPayment& f, ScriptedUi& s, const QString& fee, const QString& amount) {
    f.grdRevenueEntry->SetText(1, 5, fee);
    typeInto(f.txtAmount[3], amount);
    s.pushAnswer(vbNo);
    QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
}

// Fills a fee row's cells: its code (nullptr keeps the loaded one), W/ Tax, Discount, Amount.
void feeRow(frmAllocationPayment& f, int row, const char* code, const char* tax, const char* discount, const char* amount) {
    if (code) f.grdRevenueEntry->SetText(row, 1, code);
    f.grdRevenueEntry->SetText(row, 3, tax);
    f.grdRevenueEntry->SetText(row, 4, discount);
    f.grdRevenueEntry->SetText(row, 5, amount);
}

const Refusal kRefusals[] = {
    {"NegativeFee", "A", "10000", nullptr, [](frmAllocationPayment& f, ScriptedUi& s) { feeAndBill(f, s, "-5.00", "100"); },
     "You are not allowed to enter a negative Amount for DR. SANTIAGO, RAMON."},
    // A negative discount or tax of a fee: a payment would raise what is owed, an
    // adjustment give a discount instead of taking one back.
    {"NegativeFeeDiscountOfAnAdjustment", "A", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) { feeRow(f, 1, nullptr, "", "-5.00", "50.00"); },
     "You are not allowed to enter a negative Discount for DR. SANTIAGO, RAMON."},
    {"NegativeFeeTaxOfAPayment", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) { feeRow(f, 1, nullptr, "-2.24", "", "50.00"); },
     "You are not allowed to enter a negative W/ Tax for DR. SANTIAGO, RAMON."},
    {"FeesAndNetTogetherOverWhatTheReceiptHasLeft", "P", "10000",
     [](TestServer& db) { db.Run("INSERT INTO Billing..tbCashLumpSum (RefNum, Amount) VALUES ('OR300001', 9000)"); },
     [](frmAllocationPayment& f, ScriptedUi& s) { feeAndBill(f, s, "100.00", "900.01"); },
     "Total amount entered is greater than remaining remittance.\r\nPlease edit the amount before proceeding."},
    {"DiscountWithoutNetAmount", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) {
         typeInto(f.txtRemarks[0], "R01");
         typeInto(f.txtAmount[3], "");  // leaving the remark box offered the bill as the amount
         typeInto(f.txtAmount[1], "10");
     },
     "Please enter the Net Amount of the hospital bill before its discount or withholding tax.", false, 0, "txtAmount_3"},
    {"AnAmountShownWithoutItsNetAmount", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) { typeInto(f.txtAmount[3], "4000.00"); },
     "The hospital-bill Amount 4000.00 has no Net Amount and would not be saved.\r\n"
     "Press Enter in Amount to work out the Net Amount, or clear the Amount.", false, 0, "txtAmount_3"},
    {"NegativeHospitalBillPayment", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi& s) { feeAndBill(f, s, "0", "-50"); },
     "You are not allowed to enter a negative amount for the hospital bill.", false},
    {"NegativeHospitalBillAdjustment", "A", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi& s) { feeAndBill(f, s, "0", "-50"); },
     "You are not allowed to enter a negative amount for the hospital bill.", false},
    {"NothingLeftAfterSeveralLumpSums", "A", "10000",
     [](TestServer& db) {
         db.Run("INSERT INTO Billing..tbCashLumpSum (RefNum, Amount) VALUES ('OR300001', 6000)");
         db.Run("INSERT INTO Billing..tbCashLumpSum (RefNum, Amount) VALUES ('OR300001', 4000)");
     },
     [](frmAllocationPayment& f, ScriptedUi& s) { feeAndBill(f, s, "0", "100"); },
     "There are zero amount remaining for adjustment\r\nPlease check your entry before proceeding."},
    // A doctor's row whose code was cleared pays no one (a fee charged without a doctor is
    // loaded as such and paid under no code): refused before the question.
    {"AFeeWithoutItsDoctor", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) {
         f.grdRevenueEntry->SetText(1, 1, "");
         f.grdRevenueEntry->SetText(1, 5, "50.00");
     },
     "The fee \"DR. SANTIAGO, RAMON\" names no doctor and cannot be allocated.\r\nClear its amount, discount and tax before saving.", false, 1},
    {"ADiscountOfAFeeWithoutItsDoctor", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) { feeRow(f, 1, "", "", "5.00", ""); },
     "The fee \"DR. SANTIAGO, RAMON\" names no doctor and cannot be allocated.\r\nClear its amount, discount and tax before saving.", false, 1},
    // A doctor's discount or tax is posted only beside his row's Amount: without it the save
    // would pass the row over, in either mode.
    {"AFeeDiscountWithoutItsAmount", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) { feeRow(f, 1, nullptr, "", "5.00", ""); },
     "Please enter the Amount of the professional fee of D001 before its discount or withholding tax.", false, 1},
    {"AFeeTaxWithoutItsAmountOnASecondRowOfAnAdjustment", "A", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi&) {
         feeRow(f, 1, nullptr, "", "", "50.00");
         feeRow(f, 2, "D002", "2.24", "", "0.00");
     },
     "Please enter the Amount of the professional fee of D002 before its discount or withholding tax.", false, 2},
    // What the row settles is its amount and discount summed exactly: as doubles,
    // 449,999,999,999,999.98 + 0.01 would be told as 450,000,000,000,000.00.
    {"AFeeSettledAboveWhatIsOwed", "P", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi& s) {
         feeAndBill(f, s, "449999999999999.98", "100");
         f.grdRevenueEntry->SetText(1, 4, "0.01");
         s.pushAnswer(vbNo);  // not allocated beyond the fee
     },
     "The payment to DR. SANTIAGO, RAMON (D001) of 449,999,999,999,999.99 is greater than what HMO001 owes of that fee, "
     "112.00.\r\nAfter this payment HMO001 is 449,999,999,999,887.99 in credit on the professional fees and owes 4,900.00 of "
     "the hospital bill: in all it holds a credit of 449,999,999,994,987.99 on the bill.\r\nDo you want to allocate it anyway?",
     false},
    {"AdjustmentOverWhatWasAllocated", "A", "10000", nullptr,
     [](frmAllocationPayment& f, ScriptedUi& s) { feeAndBill(f, s, "0", "0.01"); },
     "Total amount entered is greater than remaining amount for adjustment.\r\nPlease check your entry before proceeding."},
};

INSTANTIATE_TEST_SUITE_P(Save, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A payment naming the account is its money whatever it settles: above what its share still
// owes it is asked about with the figures, at every site, before the save question (No keeps
// the window and writes nothing); a fee the account owes nothing of is refused.
struct OverShareCase {
    const char* name;
    const char* partition;  // run before the window opens, or empty
    bool siteAllows;
    const char* fee;
    const char* amount;
    const char* message;
};

class OverShare : public PaymentsTest, public ::testing::WithParamInterface<OverShareCase> {};

TEST_P(OverShare, IsAskedAboutOrRefusedBeforeTheSaveQuestion) {
    const OverShareCase& c = GetParam();
    if (*c.partition) db.Run(c.partition);
    gIsAllowZeroHBAllocate = c.siteAllows;
    bool open = false;
    openAllocation("P", [&](frmAllocationPayment& f) {
        feeAndBill(f, *scripted, c.fee, c.amount);
        scripted->clearMessages();
        if (QString(c.message).contains("Do you want")) scripted->pushAnswer(vbNo);
        db.ClearLog();
        f.cmdOptions[0]->click();
        open = f.isVisible();
    });
    EXPECT_TRUE(open);
    QStringList texts;
    for (const auto& m : scripted->messages()) texts << m.text;
    EXPECT_EQ(texts.join("|").toStdString(), c.message);
    EXPECT_TRUE(saveSteps().isEmpty());
    EXPECT_EQ(storedLines(), 0);
}

const OverShareCase kOverShares[] = {
    {"TheHospitalBillOfAnUnpartitionedShare", "", false, "0", "5000.01",
     "The hospital-bill entries settle 5,000.01 but HMO001 owes 5,000.00 of the hospital bill.\r\n"
     "After this payment HMO001 is 0.01 in credit on the hospital bill and owes 112.00 of the professional fees: in all it "
     "still owes 111.99 on the bill and holds no credit.\r\nDo you want to allocate it anyway?"},
    {"TheHospitalPartOfAPartitionedShare",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', HospBill1 = 4000, ProfFee1 = 0 WHERE IDNum = '26100'",
     false, "0", "1000.01",
     "The hospital-bill entries settle 1,000.01 but HMO001 owes 1,000.00 of the hospital bill.\r\n"
     "After this payment HMO001 is 0.01 in credit on the hospital bill and owes 112.00 of the professional fees: in all it "
     "still owes 111.99 on the bill and holds no credit.\r\nDo you want to allocate it anyway?"},
    {"AFeeItOwesPartOf",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', HospBill1 = 4999, ProfFee1 = 100 WHERE IDNum = '26100'",
     false, "112.00", "0",
     "The payment to DR. SANTIAGO, RAMON (D001) of 112.00 is greater than what HMO001 owes of that fee, 12.00.\r\n"
     "After this payment HMO001 is 100.00 in credit on the professional fees and owes 1.00 of the hospital bill: in all it "
     "holds a credit of 99.00 on the bill.\r\nDo you want to allocate it anyway?"},
    {"AFeeAnotherAccountCarriesWhole",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = 'CO0101', HospBill1 = 0, ProfFee1 = 112 WHERE IDNum = '26100'",
     false, "112.00", "0",
     "The payment to DR. SANTIAGO, RAMON (D001) of 112.00 is greater than what HMO001 owes of that fee, 0.00.\r\n"
     "Please edit the amount before proceeding."},
    {"ASiteThatAllowsAZeroBillAsksTheSame", "", true, "0", "5000.01",
     "The hospital-bill entries settle 5,000.01 but HMO001 owes 5,000.00 of the hospital bill.\r\n"
     "After this payment HMO001 is 0.01 in credit on the hospital bill and owes 112.00 of the professional fees: in all it "
     "still owes 111.99 on the bill and holds no credit.\r\nDo you want to allocate it anyway?"},
};
INSTANTIATE_TEST_SUITE_P(Allocation, OverShare, ::testing::ValuesIn(kOverShares),
                         [](const auto& info) { return std::string(info.param.name); });

// An adjustment takes back at most what the receipt paid to the doctor or to the bill: the
// receipt's payments on file, earlier adjustments off, read inside the save's transaction;
// and of the discounts and withholding taxes, at most what the receipt's own lines on the
// admission gave the bill or that doctor.
struct ReceiptLine {
    const char* code;
    const char* payee;
    const char* amount;
    const char* receipt = "OR300001";
};

struct TakeBackCase {
    const char* name;
    const char* earlierAdjustment = "";  // an earlier FP of D001 from the receipt, or empty
    const char* fee = "0";
    const char* amount = "0";
    const char* message = "";  // empty: saved
    std::vector<ReceiptLine> given = {};  // the receipt's discounts and taxes on file
    const char* billDiscount = "";
    const char* billTax = "";
    const char* feeDiscount = "";
    const char* feeTax = "";
    const char* left = "";  // saved: the discounts and taxes the receipt's lines still give
};

class TakeBack : public PaymentsTest, public ::testing::WithParamInterface<TakeBackCase> {
protected:
    // A line the receipt's allocation wrote: kept with the allocation and in the ledger.
    void allocated(const QString& code, const QString& payee, const QString& amount, const QString& receipt = "OR300001") {
        const QString drCr = code == "CP" || code == "CD" || code == "WT" ? "C" : "P";
        db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, PayeeCode, "
               "RefNum, AccountNum) VALUES ('I', '26100', '100100', '" + code + "', " + amount + ", '" + drCr + "', '" + payee +
               "', '" + receipt + "', 'HMO001')");
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, "
               "AccountNum) VALUES ('26100', '100100', '" + receipt + "', '" + code + "', '" + payee + "', 1, " + amount + ", '" +
               drCr + "', 'HMO001')");
    }

    // The discounts and taxes of OR300001 on 26100, by kind, as "KIND amount|...".
    QString allowancesLeft() {
        QStringList out;
        Recordset rs = db.connection()->Execute(
            "SELECT LineKind, Sum(Amount) AS Amount FROM Billing..vwVelkLedgerLines WHERE RefNum = 'OR300001' AND IDNum = '26100' "
            "AND LineKind IN ('DISCOUNT', 'TAX', 'FEEDISCOUNT', 'FEETAX') GROUP BY LineKind ORDER BY LineKind");
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Text("LineKind") + " " + vb::Format(rs.Fields("Amount"), "0.00");
        return out.join("|");
    }
};

TEST_P(TakeBack, NeverMoreThanTheReceiptPaid) {
    const TakeBackCase& c = GetParam();
    // OR300001 paid D001 100.00 and the bill 4,000.00 on 26100.
    allocated("FP", "D001", "100");
    allocated("CP", "CMP01", "4000");
    if (*c.earlierAdjustment) allocated("FP", "D001", c.earlierAdjustment);
    for (const ReceiptLine& line : c.given) allocated(line.code, line.payee, line.amount, line.receipt);
    const int before = storedLines();
    const int ledgerBefore = db.Count("Billing..tbBillDailyBill");
    bool open = false;
    openAllocation("A", [&](frmAllocationPayment& f) {
        feeAndBill(f, *scripted, c.fee, c.amount);
        feeRow(f, 1, nullptr, c.feeTax, c.feeDiscount, c.fee);
        // The tax, then the discount, each taken off the Net Amount as the boxes do.
        if (*c.billTax) f.txtAmount[2]->setText(c.billTax);
        if (*c.billDiscount) typeInto(f.txtAmount[1], c.billDiscount);
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);
        db.ClearLog();
        f.cmdOptions[0]->click();
        open = f.isVisible();
    });
    const QStringList steps = saveSteps();
    if (!*c.message) {
        EXPECT_FALSE(open);
        EXPECT_EQ(scripted->lastMessage().text, "Data has been successfully saved!");
        EXPECT_EQ(steps.last(), "COMMIT TRANSACTION");
        EXPECT_EQ(allowancesLeft().toStdString(), c.left);
        return;
    }
    EXPECT_TRUE(open);
    EXPECT_EQ(scripted->lastMessage().text.toStdString(), c.message);
    EXPECT_EQ(steps, QStringList({"BEGIN TRANSACTION", "ROLLBACK TRANSACTION"}));
    EXPECT_EQ(storedLines(), before);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill"), ledgerBefore);
}

const TakeBackCase kTakeBacks[] = {
    {"AboveWhatTheDoctorWasPaid", "", "100.01", "0",
     "The adjustment of DR. SANTIAGO, RAMON (D001) of 100.01 is greater than what OR300001 paid to that doctor, 100.00.\r\n"
     "Please check your entry before proceeding."},
    {"AboveWhatTheBillWasPaid", "", "0", "4000.01",
     "The adjustment of the hospital bill of 4,000.01 is greater than what OR300001 paid to the bill, 4,000.00.\r\n"
     "Please check your entry before proceeding."},
    {"AnEarlierAdjustmentIsOff", "-60", "40.01", "0",
     "The adjustment of DR. SANTIAGO, RAMON (D001) of 40.01 is greater than what OR300001 paid to that doctor, 40.00.\r\n"
     "Please check your entry before proceeding."},
    {"AllThatWasPaidMayBeTakenBack", "", "100.00", "4000", ""},
    // Net 100.00 and a discount of 50.25 on a bill the receipt paid without a discount.
    {.name = "ABillDiscountTheReceiptNeverGave", .amount = "150.25",
     .message = "The adjustment of the discount of the hospital bill of 50.25 is greater than the discount OR300001 gave the bill, "
                "0.00.\r\nPlease check your entry before proceeding.",
     .billDiscount = "50.25"},
    {.name = "AllTheBillDiscountItGave", .amount = "150.25", .given = {{"CD", "", "50.25"}}, .billDiscount = "50.25",
     .left = "DISCOUNT 0.00"},
    {.name = "ABillDiscountAboveWhatItGave", .amount = "150.25",
     .message = "The adjustment of the discount of the hospital bill of 50.25 is greater than the discount OR300001 gave the bill, "
                "50.00.\r\nPlease check your entry before proceeding.",
     .given = {{"CD", "", "50"}}, .billDiscount = "50.25"},
    {.name = "AnEarlierAdjustmentOfTheDiscountIsOff", .amount = "120.01",
     .message = "The adjustment of the discount of the hospital bill of 20.01 is greater than the discount OR300001 gave the bill, "
                "20.00.\r\nPlease check your entry before proceeding.",
     .given = {{"CD", "", "50"}, {"CD", "", "-30"}}, .billDiscount = "20.01"},
    {.name = "AnotherReceiptsDiscountIsNotThisOnes", .amount = "150.25",
     .message = "The adjustment of the discount of the hospital bill of 50.25 is greater than the discount OR300001 gave the bill, "
                "0.00.\r\nPlease check your entry before proceeding.",
     .given = {{"CD", "", "50.25", "OR300002"}}, .billDiscount = "50.25"},
    {.name = "LessBillTaxThanItWithheld", .amount = "110", .given = {{"WT", "", "20"}}, .billTax = "10", .left = "TAX 10.00"},
    {.name = "MoreBillTaxThanItWithheld", .amount = "120.01",
     .message = "The adjustment of the withholding tax of the hospital bill of 20.01 is greater than the withholding tax OR300001 "
                "withheld from the bill, 20.00.\r\nPlease check your entry before proceeding.",
     .given = {{"WT", "", "20"}}, .billTax = "20.01"},
    {.name = "AFeeDiscountTheReceiptNeverGave", .fee = "50.00",
     .message = "The adjustment of the discount of DR. SANTIAGO, RAMON (D001) of 5.00 is greater than the discount OR300001 gave "
                "that doctor, 0.00.\r\nPlease check your entry before proceeding.",
     .feeDiscount = "5.00"},
    {.name = "AnotherDoctorsDiscountIsNotHis", .fee = "50.00",
     .message = "The adjustment of the discount of DR. SANTIAGO, RAMON (D001) of 5.00 is greater than the discount OR300001 gave "
                "that doctor, 0.00.\r\nPlease check your entry before proceeding.",
     .given = {{"FD", "D002", "5"}}, .feeDiscount = "5.00"},
    {.name = "AllTheFeeDiscountAndTaxItGave", .fee = "50.00", .given = {{"FD", "D001", "5"}, {"66", "D001", "2.24"}},
     .feeDiscount = "5.00", .feeTax = "2.24", .left = "FEEDISCOUNT 0.00|FEETAX 0.00"},
    {.name = "MoreFeeTaxThanItWithheld", .fee = "50.00",
     .message = "The adjustment of the withholding tax of DR. SANTIAGO, RAMON (D001) of 2.25 is greater than the withholding tax "
                "OR300001 withheld from that doctor, 2.24.\r\nPlease check your entry before proceeding.",
     .given = {{"66", "D001", "2.24"}}, .feeTax = "2.25"},
};
INSTANTIATE_TEST_SUITE_P(Adjustment, TakeBack, ::testing::ValuesIn(kTakeBacks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllocationWindow, NoToTheQuestionWritesNothingAndCancelClosesWithoutOne) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        fillAllocation(f);
        scripted->clearMessages();
        scripted->pushAnswer(vbNo);
        db.ClearLog();
        f.cmdOptions[0]->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtAmount[0]->text(), "970");
        f.cmdOptions[1]->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(shown(), QStringList{"Are you sure you want to save the allocated entries?"});
    EXPECT_TRUE(saveSteps().isEmpty());
}

TEST_F(AllocationWindow, AFailingStatementRollsEverythingBackAndKeepsTheWindowOpen) {
    db.Define("Billing", "CREATE PROCEDURE spVelk_UpdateReceivableInfo @a varchar(10), @b varchar(1), @c varchar(20) AS "
                         "SELECT * FROM tbNoSuchTable");
    bool open = false;
    Currency balance;
    openAllocation("P", [&](frmAllocationPayment& f) {
        fillAllocation(f);
        scripted->clearMessages();
        save(f);
        open = f.isVisible();
        balance = f.AccountBalance();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(balance, Currency(5112));  // a second try starts from the loaded balance
    EXPECT_TRUE(scripted->lastMessage().text.contains("tbNoSuchTable")) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(saveSteps().last(), "ROLLBACK TRANSACTION");
    EXPECT_EQ(storedLines(), 0);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR300001'"), 0);
    EXPECT_EQ(db.Count("Billing..tbVELKARTransdate"), 0);
}

TEST_F(AllocationWindow, TheUnusedRoutinesAndTheChargeLine) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        ctlGrid* g = f.grdRevenueEntry;
        g->SetText(2, 1, "D002");
        g->SetText(2, 3, "1");
        g->SetText(2, 4, "2.5");
        g->SetText(2, 5, "7x");
        g->SetRow(2);
        f.FormatAmountCell();
        EXPECT_EQ(g->GetText(2, 5), "0.00") << "no amount, never its leading digits";
        g->SetText(2, 5, "7");
        f.FormatAmountCell();
        EXPECT_EQ(g->GetText(2, 5), "7.00");
        f.SumFeeGrid();
        EXPECT_EQ(f.txtAmount[0]->text(), "122.50");  // 112 + 7 + 2.5 + 1
        EXPECT_FALSE(f.IsDuplicateCode(1));
        db.ClearLog();
        EXPECT_TRUE(f.SaveARChargeLine("I", "OR'9", "12/01/2026", "LB001", "LB", "1", "P", "250"));
        EXPECT_EQ(db.Log().last(), "Billing..sp_VELK_SaveARCharges 'I', '26100', '100100', 'OR''9', 'LB', 'E042', "
                                   "'LB001', '1', '250', 'P', '12/01/2026'");
        db.Define("Billing", "CREATE PROCEDURE sp_VELK_SaveARCharges @a varchar(1) AS SELECT * FROM tbNoSuchTable");
        scripted->clearMessages();
        EXPECT_FALSE(f.SaveARChargeLine("I", "", "", "", "", "", "", ""));
        EXPECT_TRUE(scripted->messages().isEmpty());
    });
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RevenueID = 'LB' AND Amount = 250"), 1);
}

}  // namespace

namespace {

// What the receipt paid on an admission or a visit is its payment lines there (the tax withheld
// beside a payment paid nothing); what it has for adjustment, its amount less its lump sums.
TEST_F(AllocationWindow, TheReceiptQueriesReadThePaymentLinesAndTheLumpSums) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, Amount, DrCr) VALUES ('26100', 'OR300001', 'CP', 700, 'C')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, Amount, DrCr) VALUES ('26100', 'OR300001', 'WT', 14, 'C')");
    db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RefNum, RevenueID, Amount, DrCr) VALUES ('P0000101', 'OR300001', 'CP', 55, 'C')");
    db.Run("INSERT INTO Billing..tbCashLumpSum (RefNum, Amount) VALUES ('OR300001', 1000)");
    db.Run("INSERT INTO Billing..tbCashLumpSum (RefNum, Amount) VALUES ('OR300001', 500)");
    openAllocation("P", [&](frmAllocationPayment& f) {
        EXPECT_EQ(f.GetAllocatedAmount("OR300001", "26100"), Currency(700));
        EXPECT_EQ(f.GetAllocatedAmount("OR300001", "P0000101"), Currency(55));
        EXPECT_EQ(f.GetAllocatedAmount("OR300001", "26999"), Currency(0));  // no line: a null sum
        EXPECT_EQ(f.GetRemainingRemittance("OR300001"), Currency(8500));
        EXPECT_EQ(f.GetRemainingRemittance("OR'X"), Currency(0));
    });
}

}  // namespace

// The Net Amount shown is the payment the save posts, whatever the clerk did to the Amount
// after the Enter that worked it out: leaving the box writes the Amount with its decimals and
// the same value, and an Amount changed without Enter empties the Net Amount, so the save
// refuses instead of posting the old figure; a text that is no amount is refused by the
// amount rule before that.
TEST_F(AllocationWindow, TheNetAmountShownIsThePaymentSaved) {
    struct Case {
        const char* name;
        std::function<void(frmAllocationPayment&)> afterEnter;
        const char* amount;  // the Amount shown at the save
        const char* net;     // the Net Amount shown at the save, and posted
        const char* refusal = nullptr;  // the amount rule's, when the Amount is none
    };
    const auto typeAtTheEnd = [](frmAllocationPayment& f, const QString& keys) {
        f.txtAmount[3]->setFocus(Qt::OtherFocusReason);
        f.txtAmount[3]->end(false);
        QTest::keyClicks(f.txtAmount[3], keys);
    };
    const Case cases[] = {
        {"a letter typed", [&](frmAllocationPayment& f) { typeAtTheEnd(f, "X"); }, "400.5X", "", "Please enter a numeric value for Amount!"},
        {"the box left", [](frmAllocationPayment& f) { QTest::keyClick(f.txtAmount[3], Qt::Key_Tab); }, "400.50", "400.5"},
        {"the same figure typed again", [](frmAllocationPayment& f) { typeInto(f.txtAmount[3], "400.50"); }, "400.50", "400.5"},
        {"another figure typed", [](frmAllocationPayment& f) { typeInto(f.txtAmount[3], "300"); }, "300", ""},
        {"a digit typed, then a third decimal", [&](frmAllocationPayment& f) { typeAtTheEnd(f, "19"); }, "400.519", "",
         "Amount cannot have more than 2 decimals!"},
        {"another figure typed and entered",
         [&](frmAllocationPayment& f) {
             typeInto(f.txtAmount[3], "300");
             scripted->pushAnswer(vbNo);
             QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
         },
         "300", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = storedLines();
        const QString lastLine = vb::CStr(db.Scalar("SELECT ISNULL(MAX(AllocationID), 0) FROM Billing..tbVELKAllocatedCharges"));
        QString amount, net;
        openAllocation("P", [&](frmAllocationPayment& f) {
            typeInto(f.txtAmount[3], "400.5");
            scripted->pushAnswer(vbNo);
            QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
            EXPECT_EQ(f.txtAmount[0]->text(), "400.5");
            c.afterEnter(f);
            amount = f.txtAmount[3]->text();
            net = f.txtAmount[0]->text();
            scripted->clearMessages();
            if (!net.isEmpty()) scripted->pushAnswer(vbYes);  // refused before the question otherwise
            f.cmdOptions[0]->click();
            if (f.isVisible()) f.reject();
        });
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(net, c.net);
        if (c.refusal) {
            EXPECT_EQ(shown().value(0), c.refusal);
            EXPECT_EQ(storedLines(), before);
        } else if (QString(c.net).isEmpty()) {
            EXPECT_EQ(shown().value(0), "The hospital-bill Amount " + amount + " has no Net Amount and would not be saved.\r\n"
                                        "Press Enter in Amount to work out the Net Amount, or clear the Amount.");
            EXPECT_EQ(storedLines(), before);
        } else {
            EXPECT_EQ(shown().last(), "Data has been successfully saved!");
            EXPECT_EQ(vb::CStr(db.Scalar("SELECT Amount FROM Billing..tbVELKAllocatedCharges WHERE TransCode = 'CP' AND AllocationID > " +
                                         lastLine)),
                      net);
        }
        delete frmAllocationPayment::existing();
    }
}

// The two rates are percentages taken as typed. On 1,000.00 (Yes to the tax question): a Tax
// Percentage of "12" gives 120.00 withheld and 880 paid; "1,2" is no 12% and "$5" no 5%: each
// is refused naming its box, the tax left as it was, and the save refuses it too.
TEST_F(AllocationWindow, ARateIsThePercentageTypedOrRefusedNamingItsBox) {
    const struct {
        const char* box;
        const char* typed;
        Qt::Key key;
        const char* told;  // empty: taken
        const char* tax;   // the Withholding Tax after the key
    } cases[] = {
        // Left backwards: Tab forwards goes to Save, which checks the box itself.
        {"txtTaxPercent", "12", Qt::Key_Backtab, "", "120.00"},
        {"txtTaxPercent", "1,2", Qt::Key_Backtab, "Please enter a numeric value for Tax Percentage!", "0"},
        {"txtTaxPercent", "100.5", Qt::Key_Backtab, "Tax Percentage cannot be more than 100!", "0"},
        {"txtPaymentFor", "5", Qt::Key_Return, "", "50.00"},
        {"txtPaymentFor", "$5", Qt::Key_Return, "Please enter a numeric value for Withholding Tax Percent!", "0"},
        {"txtPaymentFor", "922337203685477.58", Qt::Key_Return, "Withholding Tax Percent cannot be more than 100!", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const int before = storedLines();
        openAllocation("P", [&](frmAllocationPayment& f) {
            fillHospitalBill(f, "1000", "");
            ASSERT_EQ(f.txtAmount[2]->text().toStdString(), "0");
            auto* box = f.findChild<QLineEdit*>(c.box);
            typeInto(box, c.typed);
            shown();
            QTest::keyClick(box, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(box->text(), c.typed);
            EXPECT_EQ(f.txtAmount[2]->text(), c.tax);
            const QString told = QString::fromLatin1(c.told);
            EXPECT_EQ(shown(), told.isEmpty() ? QStringList{} : QStringList{told});
            if (told.isEmpty()) {
                f.reject();
                return;
            }
            EXPECT_TRUE(box->hasFocus());
            f.cmdOptions[0]->click();
            EXPECT_EQ(shown().value(0), told);
            f.reject();
        });
        EXPECT_EQ(storedLines(), before);
        delete frmAllocationPayment::existing();
    }
}

// A Net Amount belongs to the opening it was worked out in. 1,000.00 less 10% withheld gave
// 900 at one opening, closed unsaved; the same 1,000.00 typed at the next opening brings no
// 900 back, and the save asks for the Net Amount rather than post it. A Net Amount that is not
// the Amount less the Discount and the Withholding Tax is not posted either.
TEST_F(AllocationWindow, TheNetAmountIsWorkedOutFromTheBoxesOfThisOpening) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        enterRate(f, "10");
        fillHospitalBill(f, "1000", "");
        EXPECT_EQ(f.txtAmount[0]->text(), "900.00");
        f.reject();
    });
    const int before = storedLines();
    openAllocation("P", [&](frmAllocationPayment& f) {
        typeInto(f.txtAmount[3], "1000");
        EXPECT_EQ(f.txtAmount[0]->text(), "");
        shown();
        f.cmdOptions[0]->click();
        EXPECT_EQ(shown().value(0), "The hospital-bill Amount 1000 has no Net Amount and would not be saved.\r\n"
                                    "Press Enter in Amount to work out the Net Amount, or clear the Amount.");
        scripted->pushAnswer(vbNo);
        QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
        EXPECT_EQ(f.txtAmount[0]->text(), "1000");
        f.txtAmount[0]->setText("900");
        shown();
        f.cmdOptions[0]->click();
        EXPECT_EQ(shown().value(0), "The Net Amount 900.00 is not the Amount less the Discount and the Withholding Tax (1,000.00) and "
                                    "would not be saved as shown.\r\nPress Enter in Amount to work out the Net Amount again.");
        f.reject();
    });
    EXPECT_EQ(storedLines(), before);
}

// Leaving the hospital-bill Amount with Tab: an amount is written with its two decimals; any
// text the amount rule refuses, whether or not the loose reading of a number would take it
// ("1,2,3" as 123, "5-" as -5), is refused in the rule's one sentence naming the box and
// kept, the focus back in the box.
TEST_F(AllocationWindow, TabbingOutOfTheAmountTakesAnAmountOrRefusesTheWholeText) {
    const struct {
        const char* typed;
        const char* kept;
        const char* said;  // empty: nothing
    } cases[] = {
        {"1,234.5", "1234.50", ""},
        {"1,2,3", "1,2,3", "Please enter a numeric value for Amount!"},
        {"(100.00)", "(100.00)", "Please enter a numeric value for Amount!"},
        {"5-", "5-", "Please enter a numeric value for Amount!"},
        {"1.005", "1.005", "Amount cannot have more than 2 decimals!"},
        {"12/31/9999", "12/31/9999", "Please enter a numeric value for Amount!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openAllocation("P", [&](frmAllocationPayment& f) {
            typeInto(f.txtAmount[3], c.typed);
            shown();
            QTest::keyClick(f.txtAmount[3], Qt::Key_Tab);
            EXPECT_EQ(f.txtAmount[3]->text(), c.kept);
            const QString said = QString::fromLatin1(c.said);
            EXPECT_EQ(shown(), said.isEmpty() ? QStringList{} : QStringList{said});
            EXPECT_EQ(f.txtAmount[3]->hasFocus(), !said.isEmpty());
            f.reject();
        });
    }
}

// The window opens in the remark box; a clerk who goes from there to the doctors' fees and
// enters a fee finds the hospital-bill Amount as untouched as before, and a fee-only payment
// is not held up by a bill nobody typed. The fees then pasted as text that is no amount are
// refused naming the column, not read as the number they begin with.
TEST_F(AllocationWindow, EnteringAFeeLeavesTheUntouchedBillAmountAndRefusesPastedText) {
    openAllocation("P", [&](frmAllocationPayment& f) {
        f.txtRemarks[0]->setFocus();
        ctlGrid* g = f.grdRevenueEntry;
        typeInCell(f, 1, 5, "100");
        EXPECT_EQ(g->GetText(1, 5), "100.00");
        EXPECT_EQ(f.txtAmount[3]->text(), "");

        shown();
        g->SetRow(1);
        g->SetCol(5);
        g->setFocus(Qt::OtherFocusReason);
        g->ShowEntry();
        f.txtRevenueEntry->setText("12a34.5b");
        QTest::keyClick(f.txtRevenueEntry, Qt::Key_Return);
        EXPECT_EQ(shown(), QStringList{"Please enter a numeric value for Amount!"});
        EXPECT_NE(g->GetText(1, 5), "12.00");
    });
}
