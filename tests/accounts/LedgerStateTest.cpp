// The ledger's changes of the account's state, judged by the rows they leave.
#include "LedgerTestSupport.h"

#include "platform/vb/Vb.h"

using namespace ar;
using namespace ar::test;

namespace {

class LedgerStateTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        db.Run("INSERT INTO Billing..tbCashCollector (CollectorID, Name, Status) VALUES ('AR01', 'RODEL ANDAYA', 'Y');"
               "INSERT INTO Billing..tbCashCollector (CollectorID, Name, Status) VALUES ('AR02', 'MARISSA DE LEON', 'Y');"
               "INSERT INTO Billing..tbCashCollector (CollectorID, Name, Status) VALUES ('AR03', 'NOEL FAJARDO', 'N');"
               "UPDATE Billing..tbVelkMaster SET ARCollectorID = 'AR02' WHERE IDNum = '26001'");
        db.ClearLog();
    }

    QVariant receivable(const QString& column, const QString& id = "26001") {
        return db.Scalar("Select " + column + " From Billing..tbVelkMaster Where IDNum = '" + id + "'");
    }

    // 26001 partitioned: CO0101 primary, the patient and HMO001 further accounts, D001's fee
    // moved to both; HMO001 paid 1,200.00 and was refunded 200.00 of it.
    void partitionWithTheHmosMoney() {
        db.Run("Billing..sp_VELK_MultipleCompany '26001', 'CO0101', '100001', 'HMO001', '', '', '', 6000, 3000, 4000, 0, 0, 0, "
               "'E042', 5000, 2000, 3000, 0, 0, 0, 1000, 1000, 1000, 0, 0, 0");
        db.Run("INSERT INTO Billing..tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount) VALUES "
               "('26001', 'D001', '100001', 'CO0101', 1000), ('26001', 'D001', 'HMO001', 'CO0101', 1000);"
               "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr, AccountNum) VALUES "
               "('26001', '100001', 'OR1002', 'PY', 1200, '01/21/2026', 'C', 'HMO001'),"
               "('26001', '100001', '00000001R', 'RV', 200, '01/22/2026', 'D', 'HMO001')");
    }
    // "account amount" of each paying account of 26001, as the share rule gives what it owes.
    QStringList owed() {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26001'"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("Amount"), "0.00");
        return out;
    }
};

TEST_F(LedgerStateTest, SaveWritesStatusRemarksAndCollectorTogether) {
    const struct {
        const char* name;
        int status;             // list position chosen
        const char* remarks;
        int collector;          // -1: left as loaded
        const char* storedStatus;
        const char* storedCollector;
    } cases[] = {
        {"untouched", -1, nullptr, -1, "0", "AR02"},
        {"bad debt with an apostrophe", 2, "O'NEIL WILL PAY; '' DROP", -1, "2", "AR02"},
        {"doubtful, another collector", 1, "CALLED", 1, "1", "AR01"},
        {"collector cleared", 0, "", 0, "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clearMessages();
        QString remarksBefore = db.Scalar("Select Remarks From Patient_Data..tbPatient2 Where IDNum = '26001'").toString();
        openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
            EXPECT_EQ(l.cboCollector->itemText(0), "");
            EXPECT_EQ(l.cboCollector->itemText(1), "AR01 - RODEL ANDAYA");
            EXPECT_EQ(l.cboCollector->itemText(2), "AR02 - MARISSA DE LEON");
            if (c.status >= 0) l.cmbStatus->setCurrentIndex(c.status);
            if (c.remarks) l.txtRemarks->setText(c.remarks);
            if (c.collector >= 0) l.cboCollector->setCurrentIndex(c.collector);
            QTest::mouseClick(l.cmdOptions[13], Qt::LeftButton);
        });
        EXPECT_EQ(receivable("AccountStatus").toString(), c.storedStatus);
        EXPECT_EQ(receivable("UserID").toString(), "CLERK1");
        EXPECT_EQ(receivable("IsNull(ARCollectorID, '')").toString(), c.storedCollector);
        EXPECT_EQ(db.Scalar("Select Remarks From Patient_Data..tbPatient2 Where IDNum = '26001'").toString(),
                  c.remarks ? QString(c.remarks) : remarksBefore);
        EXPECT_EQ(gAccountStatus, c.storedStatus);
        EXPECT_EQ(scripted->lastMessage().text, "Receivable Status and Remarks info were updated.");
        EXPECT_EQ(scripted->lastMessage().title, "Notification");
        const QStringList log = sent();
        EXPECT_TRUE(log.contains("BEGIN TRANSACTION"));
        EXPECT_TRUE(log.contains("COMMIT TRANSACTION"));
    }
}

TEST_F(LedgerStateTest, AnAdmissionWithoutItsSideRowGetsOneForTheRemark) {
    db.Run("DELETE FROM Patient_Data..tbPatient2 WHERE IDNum = '26001'");
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        l.txtRemarks->setText("PROMISED TO PAY ON THE 30TH");
        l.cmdOptions_Click(13);
    });
    EXPECT_EQ(db.Scalar("Select Remarks From Patient_Data..tbPatient2 Where IDNum = '26001'").toString(),
              "PROMISED TO PAY ON THE 30TH");
    EXPECT_EQ(db.Count("Patient_Data..tbPatient2 Where IDNum = '26001'"), 1);
    EXPECT_EQ(scripted->lastMessage().text, "Receivable Status and Remarks info were updated.");
}

// An admission not on the receivable file keeps the remark saved on it: reopened, the
// ledger shows it, and a save without touching it leaves it stored.
TEST_F(LedgerStateTest, TheRemarkOfAnAdmissionWithoutItsReceivableRowIsShownAgainAndKept) {
    openLedger("100002", "26002", "", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.cmbStatus->currentText(), "O.K.");
        l.txtRemarks->setText("REFERRED TO COLLECTION");
        l.cmdOptions_Click(13);
    });
    EXPECT_EQ(scripted->lastMessage().text, "Receivable Status and Remarks info were updated.");
    QString shown;
    openLedger("100002", "26002", "", [&](frmPatientsLedger& l) {
        shown = l.txtRemarks->text();
        EXPECT_EQ(l.cmbStatus->currentText(), "O.K.");
        EXPECT_FALSE(l.chkLateCharges->isChecked());
        l.cmdOptions_Click(13);
    });
    EXPECT_EQ(shown, "REFERRED TO COLLECTION");
    EXPECT_EQ(db.Scalar("Select Remarks From Patient_Data..tbPatient2 Where IDNum = '26002'").toString(), "REFERRED TO COLLECTION");
    EXPECT_EQ(db.Count("Billing..tbVelkMaster Where IDNum = '26002'"), 0);
}

TEST_F(LedgerStateTest, AFailedRemarksUpdateLeavesStatusAndCollectorAsStored) {
    refuseUpdates("Patient_Data", "tbPatient2", "Remarks are locked");
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        l.cmbStatus->setCurrentIndex(2);
        l.cboCollector->setCurrentIndex(1);
        l.cmdOptions_Click(13);
    });
    EXPECT_EQ(receivable("AccountStatus").toString(), "0");
    EXPECT_EQ(receivable("ARCollectorID").toString(), "AR02");
    EXPECT_EQ(gAccountStatus, "0");
    EXPECT_EQ(scripted->lastMessage().text, "Remarks are locked");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_TRUE(sent().contains("ROLLBACK TRANSACTION"));
}

TEST_F(LedgerStateTest, AnInactiveCollectorOfTheAccountIsKeptBySaving) {
    db.Run("UPDATE Billing..tbVelkMaster SET ARCollectorID = 'AR03' WHERE IDNum = '26001'");
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.cboCollector->currentText(), "AR03 - NOEL FAJARDO");
        EXPECT_EQ(l.txtCollectorID->text(), "AR03");
        EXPECT_EQ(l.mCollectorID, "AR03");
        l.cmdOptions_Click(13);
    });
    EXPECT_EQ(receivable("ARCollectorID").toString(), "AR03");
}

// A window the ledger opens changes the bill, and here also the stored status and remarks.
// When it closes the figures are read again; what the clerk changed and has not saved stays
// on screen, the rest shows what is stored now, and Save stores what is shown. Recompute
// reloads the same way without a window.
TEST_F(LedgerStateTest, AReloadKeepsWhatTheClerkChangedAndHasNotSaved) {
    const auto windowChangesTheAccount = [this](frmPatientsLedger&) {
        db.Run("INSERT INTO tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'PY', 500, '01/07/2026', 'C');"
               "UPDATE Patient_Data..tbPatient2 SET Remarks = 'NOTED BY BILLING' WHERE IDNum = '26001';"
               "UPDATE Billing..tbVelkMaster SET AccountStatus = '1' WHERE IDNum = '26001'");
    };
    const int windows[] = {3, 5, 8, 11, 14, 15};
    for (int option : windows) frmPatientsLedger::RegisterOptionWindow(option, windowChangesTheAccount);
    const struct {
        const char* name;
        int option;            // 10: recompute, the change made before the click
        int status;            // list position chosen; -1 left as loaded
        const char* remarks;   // nullptr: left as loaded
        int collector;         // list position chosen; -1 left as loaded
    } cases[] = {
        {"Package Entry, everything changed", 15, 2, "WILL PAY ON FRIDAY", 1},
        {"Discount Entry, remarks only", 14, -1, "ASKED FOR A DISCOUNT", -1},
        {"Refund Voucher, status only", 5, 2, nullptr, -1},
        {"Transaction Entry, collector cleared", 3, -1, nullptr, 0},
        {"Trans. Correction, remarks emptied", 8, -1, "", -1},
        {"Multiple Company, status and remarks", 11, 2, "SPLIT WITH THE HMO", -1},
        {"Recompute Bill, remarks", 10, -1, "RECOMPUTED ON REQUEST", -1},
        {"nothing changed", 15, -1, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM tbBillDailyBill WHERE RevenueID = 'PY' AND Amount = 500;"
               "UPDATE Patient_Data..tbPatient2 SET Remarks = 'FOR FOLLOW-UP' WHERE IDNum = '26001';"
               "UPDATE Billing..tbVelkMaster SET ARCollectorID = 'AR02', AccountStatus = '0' WHERE IDNum = '26001'");
        const QString status = c.status >= 0 ? QStringList{"O.K.", "D.A.", "B.D."}[c.status] : QStringLiteral("D.A.");
        const QString remarks = c.remarks ? QString(c.remarks) : QStringLiteral("NOTED BY BILLING");
        const QString collector = c.collector == 0   ? QString()
                                  : c.collector == 1 ? QStringLiteral("AR01 - RODEL ANDAYA")
                                                     : QStringLiteral("AR02 - MARISSA DE LEON");
        openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
            EXPECT_EQ(l.txtTotalBill->text(), "9,000.00");
            if (c.status >= 0) l.cmbStatus->setCurrentIndex(c.status);
            if (c.remarks) l.txtRemarks->setText(c.remarks);
            if (c.collector >= 0) l.cboCollector->setCurrentIndex(c.collector);
            if (c.option == 10) windowChangesTheAccount(l);
            l.cmdOptions_Click(c.option);
            EXPECT_EQ(l.txtTotalBill->text(), "8,500.00");
            EXPECT_EQ(l.cmbStatus->currentText(), status);
            EXPECT_EQ(l.txtRemarks->text(), remarks);
            EXPECT_EQ(l.cboCollector->currentText(), collector);
            EXPECT_EQ(l.txtCollectorID->text(), collector.left(4));
            l.cmdOptions_Click(13);
        });
        EXPECT_EQ(db.Scalar("Select Remarks From Patient_Data..tbPatient2 Where IDNum = '26001'").toString(), remarks);
        EXPECT_EQ(receivable("AccountStatus").toString(), c.status >= 0 ? QString::number(c.status) : QStringLiteral("1"));
        EXPECT_EQ(receivable("IsNull(ARCollectorID, '')").toString(), collector.left(4));
    }
    for (int option : windows) frmPatientsLedger::RegisterOptionWindow(option, nullptr);
}

TEST_F(LedgerStateTest, TheCollectorListMovesWithTheArrowsAndLocksOnAnyOtherKey) {
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.cboCollector->currentIndex(), 2);
        QTest::keyClick(l.cboCollector, Qt::Key_Up);
        EXPECT_EQ(l.cboCollector->currentIndex(), 1);
        EXPECT_EQ(l.txtCollectorID->text(), "AR01");
        EXPECT_FALSE(l.CollectorListLocked());
        QTest::keyClick(l.cboCollector, Qt::Key_A);
        EXPECT_TRUE(l.CollectorListLocked());
        QTest::keyClick(l.cboCollector, Qt::Key_Down);
        EXPECT_EQ(l.cboCollector->currentIndex(), 1);
    });
    // Opened again, the list moves again.
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        EXPECT_FALSE(l.CollectorListLocked());
        QTest::keyClick(l.cboCollector, Qt::Key_Up);
        EXPECT_EQ(l.cboCollector->currentIndex(), 1);
    });
}

// The flag boxes write the user's changes, each to its table and by its key.
TEST_F(LedgerStateTest, TheFlagBoxesWriteTheirColumnByTheAdmissionOrVisit) {
    const struct {
        const char* name;
        const char* admission;
        QCheckBox* frmPatientsLedger::*box;
        const char* statement;
        const char* check;
    } cases[] = {
        {"bad debt", "26001", &frmPatientsLedger::chkBadDebt, "Update Patient_Data..tbPatient set BadDebt = '1' where IDNum = '26001'",
         "Select BadDebt From Patient_Data..tbPatient Where IDNum = '26001'"},
        {"PHIC on a visit", "P0000101", &frmPatientsLedger::chkPHICOptional,
         "Update Patient_Data..tbOutPatient set isPHIC = '1' where IDNum = 'P0000101'",
         "Select isPHIC From Patient_Data..tbOutPatient Where IDNum = 'P0000101'"},
        {"bad debt trims the box", " 26001 ", &frmPatientsLedger::chkBadDebt,
         "Update Patient_Data..tbPatient set BadDebt = '0' where IDNum = '26001'",
         "Select 1 - BadDebt From Patient_Data..tbPatient Where IDNum = '26001'"},
        {"medicare adjustment as handed in", " 26001 ", &frmPatientsLedger::chkMedAdjustment,
         "Update Patient_Data..tbPatient set isAdjust = '1' where IDNum = ' 26001 '", nullptr},
        {"medicare adjustment", "26001", &frmPatientsLedger::chkMedAdjustment,
         "Update Patient_Data..tbPatient set isAdjust = '1' where IDNum = '26001'",
         "Select isAdjust From Patient_Data..tbPatient Where IDNum = '26001'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openLedger("100001", c.admission, "", [&](frmPatientsLedger& l) {
            sent();
            (l.*c.box)->click();
        });
        EXPECT_TRUE(sent().contains(c.statement));
        if (c.check) EXPECT_EQ(db.Scalar(c.check).toInt(), 1);
    }
}

TEST_F(LedgerStateTest, LateChargesAreLoggedAndSetTogether) {
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.chkLateCharges->click(); });
    EXPECT_TRUE(receivable("LateCharges").toBool());
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        EXPECT_TRUE(l.chkLateCharges->isChecked());
        l.chkLateCharges->click();
    });
    EXPECT_FALSE(receivable("LateCharges").toBool());
    const QStringList log = db.Log();
    EXPECT_TRUE(log.contains("Billing..Velk_Save_LateChargesLog '26001', 'CLERK1', 'OPEN'"));
    EXPECT_TRUE(log.contains("Billing..sp_Velk_UpdateReceivableOtherInfo '26001','1'"));
    EXPECT_TRUE(log.contains("Billing..Velk_Save_LateChargesLog '26001', 'CLERK1', 'CLOSE'"));
    EXPECT_TRUE(log.contains("Billing..sp_Velk_UpdateReceivableOtherInfo '26001','0'"));
    Recordset rs = db.Execute("Select Action, UserID From tbVelkLateChargesLog Order By LogID");
    QStringList actions;
    for (; !rs.Eof(); rs.MoveNext()) actions << rs.Text("Action") + "/" + rs.Text("UserID");
    EXPECT_EQ(actions, (QStringList{"OPEN/CLERK1", "CLOSE/CLERK1"}));
}

TEST_F(LedgerStateTest, LateChargesOfAConsolidatedVisitAreRefusedAndAFailedFlagKeepsNoLogRow) {
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('26004', '100001', '02/03/2026', 'CO0101');"
           "UPDATE Patient_Data..tbOutPatient SET AdmNum = '26004' WHERE IDNum = 'P0000101'");
    openLedger("100001", "P0000101", "", [](frmPatientsLedger& l) {
        l.chkLateCharges->click();
        EXPECT_FALSE(l.chkLateCharges->isChecked());
    });
    EXPECT_EQ(scripted->lastMessage().text, "Patient is currently consolidated with In-Patient Bill.\nPlease unconsolidate first to proceed.");
    EXPECT_EQ(scripted->lastMessage().title, "Information!");
    EXPECT_EQ(db.Count("tbVelkLateChargesLog"), 0);

    db.Define("Billing", "CREATE PROCEDURE sp_Velk_UpdateReceivableOtherInfo @IDNum varchar(10), @L varchar(1) AS BEGIN RAISERROR('Receivable is locked', 16, 1) END");
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        l.chkLateCharges->click();
        EXPECT_FALSE(l.chkLateCharges->isChecked());
    });
    EXPECT_EQ(scripted->lastMessage().text, "Receivable is locked");
    EXPECT_EQ(db.Count("tbVelkLateChargesLog"), 0);
}

TEST_F(LedgerStateTest, ResetPartitionIsRefusedWithAnInvoiceElseUndoesThePartitionAndCloses) {
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount) "
           "VALUES ('26001', 'CO0101', 'HMO001', 6000, 3000);"
           "UPDATE Billing..tbVelkMaster SET isMultiple = 1 WHERE IDNum = '26001';"
           "INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004711', '26001', 'HMO001', 3000)");
    bool open = false;
    openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
        l.vkResetPartation->click();
        open = l.isVisible();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(scripted->lastMessage().text, " You are not allowed to Reset Partition with invoice number !!");
    EXPECT_EQ(scripted->lastMessage().title, "Message");
    EXPECT_EQ(db.Count("tbVelkMultipleCompanyMaster"), 1);

    db.Run("DELETE FROM Billing..tbVelkInvoiceDetail");
    scripted->pushAnswer(vbNo);
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.vkResetPartation->click(); });
    EXPECT_EQ(db.Count("tbVelkMultipleCompanyMaster"), 1);

    scripted->pushAnswer(vbYes);
    openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
        l.vkResetPartation->click();
        open = l.isVisible();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(scripted->lastMessage().text, "Reset Partition  successfully done");
    EXPECT_EQ(db.Count("tbVelkMultipleCompanyMaster"), 0);
    EXPECT_EQ(receivable("isMultiple").toInt(), 0);
    EXPECT_EQ(db.Log().filter(QRegularExpression("^Billing\\.\\.sp_velk_ResetPartation '26001', 'CLERK1', \\d+$")).size(), 1);
}

// The ledger's own save of the receivable's status writes the bill's receivable row: its reset
// of the partition afterwards is this clerk's too, never refused as another user's change.
TEST_F(LedgerStateTest, AResetAfterTheLedgersOwnStatusSaveIsNotRefused) {
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount) "
           "VALUES ('26001', 'CO0101', 'HMO001', 6000, 3000);"
           "UPDATE Billing..tbVelkMaster SET isMultiple = 1 WHERE IDNum = '26001'");
    openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
        l.cmdOptions_Click(13);
        scripted->pushAnswer(vbYes);
        l.vkResetPartation->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Reset Partition  successfully done");
    EXPECT_EQ(db.Count("tbVelkMultipleCompanyMaster"), 0);
}

// A reset takes back the whole partition, its fee moves with it, in one transaction; an account
// whose money is on the bill (HMO001 paid 1,200.00 and was refunded 200.00 of it) stays with a
// share of 0.00, named with its money, so that its money never becomes the primary's. The
// patient's account, without money on the bill, goes. Charges: B5 10,000.00, D001 3,000.00.
TEST_F(LedgerStateTest, ResetPartitionTakesBackTheFeeMovesAndKeepsAnAccountsOwnMoney) {
    partitionWithTheHmosMoney();
    scripted->pushAnswer(vbYes);
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.vkResetPartation->click(); });
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "Reset Partition  successfully done\r\n\r\nHMO001 stays in the partition with a share of 0.00: it holds money "
              "of its own on the bill (what it paid on it, less refunds given back to it: 1,000.00 on the hospital bill, 0.00 on the "
              "professional fees).\r\nIts money stays its own, a credit refundable to it; the rest of the bill is the other "
              "accounts'.");
    EXPECT_EQ(db.Count("tbVelkProfFeeTransfer"), 0);
    Recordset row = db.Execute("SELECT PrimaryAccount, Account1, HospBill1, ProfFee1, IsNull(Account2, '') AS Account2, "
                               "HospBillPrimary, ProfFeePrimary FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26001'");
    ASSERT_FALSE(row.Eof());
    QStringList values;
    for (int c = 0; c < row.FieldCount(); ++c) values << vb::CStr(row.Fields(c));
    EXPECT_EQ(values.join(" "), "CO0101 HMO001 0 0  10000 3000");
    EXPECT_EQ(receivable("isMultiple").toInt(), 1);
    // What each owes: the company the whole bill less the 4,000.00 naming no account; the
    // HMO its 1,000.00 as a credit.
    EXPECT_EQ(owed(), (QStringList{"CO0101 9000.00", "HMO001 -1000.00"}));
}

// The bill's account changed to a partition's account (Edit of the receivable): the former
// primary takes its place and keeps its money: the 500.00 paid in its name and the 4,000.00
// written in no name while it was the bill's account. A reset then gives the whole bill to the
// bill's own account and names the former primary as the account that stays; never the bill's
// own. The HMO owes the charges 13,000.00 less its own 1,000.00.
TEST_F(LedgerStateTest, AResetAfterTheBillsAccountChangedKeepsTheFormerPrimary) {
    partitionWithTheHmosMoney();
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr, AccountNum) VALUES "
           "('26001', '100001', 'OR1003', 'PY', 500, '01/23/2026', 'C', 'CO0101')");
    db.Run("Billing..sp_Velk_ManualPosting  '100001' , '26001', '', '', 'HMO001',  '', '', '', '', '', '', 'E042', '01/02/2026', "
           "'', '0', '0', '0', '0'");
    scripted->pushAnswer(vbYes);
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.vkResetPartation->click(); });
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "Reset Partition  successfully done\r\n\r\nCO0101 stays in the partition with a share of 0.00: it holds money "
              "of its own on the bill (what it paid on it, less refunds given back to it: 2,000.00 on the hospital bill, 0.00 on the "
              "professional fees).\r\nIts money stays its own, a credit refundable to it; the rest of the bill is the other "
              "accounts'.");
    Recordset row = db.Execute("SELECT PrimaryAccount, Account1, IsNull(Account2, '') AS Account2 FROM Billing..tbVelkMultipleCompanyMaster "
                               "WHERE IDNum = '26001'");
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row.Text("PrimaryAccount") + " " + row.Text("Account1") + " " + row.Text("Account2"), "HMO001 CO0101 ");
    EXPECT_EQ(owed(), (QStringList{"HMO001 9500.00", "CO0101 -2000.00"}));
}

TEST_F(LedgerStateTest, ConsolidationMenuChecksTheAdmissionAndUnconsolidates) {
    db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AdmNum) VALUES ('P0000102', '100001', '01/04/2026', '26001')");
    const struct {
        const char* name;
        const char* admission;
        bool unconsolidate;
        int answer;
        const char* message;
        int icon;
        const char* admNumAfter;
    } cases[] = {
        {"consolidate a visit", "P0000101", false, 0, "Sorry, you are not allowed to use this option to OPD", vbCritical, "26001"},
        {"unconsolidate a visit", "P0000101", true, 0, "Sorry, you are not allowed to use this option to OPD", vbCritical, "26001"},
        {"consolidate again", "26001", false, 0, "The patient has already been consolidated", vbInformation, "26001"},
        {"unconsolidate, No", "26001", true, vbNo, "Are you sure you want to unconsolidate OPD with In patient bill?", vbQuestion, "26001"},
        {"unconsolidate", "26001", true, vbYes, "In patient charges has been successfully unconsolidated with OPD charges",
         vbInformation, ""},
        {"unconsolidate what is not", "26001", true, 0, "The patient was not consolidated with OPD bill!", vbInformation, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) scripted->pushAnswer(c.answer);
        openLedger("100001", c.admission, "", [&](frmPatientsLedger& l) {
            (c.unconsolidate ? l.mnuUnconsolidate : l.mnuConsolidate)->trigger();
        });
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_EQ(scripted->lastMessage().icon(), c.icon);
        EXPECT_EQ(db.Scalar("Select IsNull(AdmNum, '') From Patient_Data..tbOutPatient Where IDNum = 'P0000102'").toString(), c.admNumAfter);
    }
}

TEST_F(LedgerStateTest, AFailedUnconsolidationSaysSo) {
    db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AdmNum) VALUES ('P0000102', '100001', '01/04/2026', '26001')");
    db.Define("Billing", "CREATE PROCEDURE sp_BILLING_UnConsolidate @I varchar(10), @H varchar(8), @U varchar(20) AS BEGIN RAISERROR('x', 16, 1) END");
    scripted->pushAnswer(vbYes);
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.mnuUnconsolidate->trigger(); });
    EXPECT_EQ(scripted->lastMessage().text, "An error occurred while consolidating the patients");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
}

}  // namespace
