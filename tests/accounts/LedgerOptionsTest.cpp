// Which options the ledger enables, and what each option runs, opens or sends.
#include "LedgerTestSupport.h"

#include "accounts/LedgerSupport.h"
#include "lookups/frmLookUp.h"
#include "shell/modRights.h"

#include <QTableWidget>

using namespace ar;
using namespace ar::test;

namespace {

class LedgerOptionsTest : public LedgerTest {
protected:
    // The options enabled and visible after the load, as "0 1 2 ..." texts.
    static QString enabledOptions(const frmPatientsLedger& l) {
        QStringList on;
        for (int i = 0; i < frmPatientsLedger::kOptionCount; ++i)
            if (l.cmdOptions[size_t(i)]->isEnabled() && !l.cmdOptions[size_t(i)]->isHidden()) on << QString::number(i);
        return on.join(' ');
    }
};

// The rights of ApplyLedgerRights, one column at a time, on controls of their own.
TEST_F(LedgerOptionsTest, EachRightGovernsItsControlsAndNoRowGrantsNone) {
    const struct {
        const char* column;  // nullptr: no row at all
        QList<int> options;
        bool reset, phic, badDebt, adjust;
    } cases[] = {
        {nullptr, {}, false, false, false, false},
        {"RecomputeBill", {10}, false, false, false, false},
        {"SOA", {0}, false, false, false, false},
        {"UpdateBill", {3, 14}, false, false, false, false},
        {"Reports", {4}, false, false, false, false},
        {"AdjustBill", {8}, false, false, false, false},
        {"PartitionAccount", {11}, false, false, false, false},
        {"ResetPartation", {}, true, false, false, false},
        {"ExcludePhic", {}, false, true, false, false},
        {"BadDebt", {}, false, false, true, false},
        {"MedicareAdjustment", {}, false, false, false, true},
    };
    QWidget holder;
    LedgerRightsControls controls;
    for (int i = 0; i < frmPatientsLedger::kOptionCount; ++i) controls.cmdOptions << new QPushButton(&holder);
    controls.vkResetPartation = new QPushButton(&holder);
    controls.chkPHICOptional = new QCheckBox(&holder);
    controls.chkBadDebt = new QCheckBox(&holder);
    controls.chkMedAdjustment = new QCheckBox(&holder);
    const QList<int> governed{10, 0, 3, 14, 4, 8, 11};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column ? c.column : "no row");
        db.Run("DELETE FROM tbFinancialUserSettings WHERE UserID = 'U9'");
        if (c.column) db.Run(QString("INSERT INTO tbFinancialUserSettings (UserID, FormType, %1) VALUES ('U9', '3', 1)").arg(c.column));
        // A row of another program grants nothing here.
        db.Run("DELETE FROM tbFinancialUserSettings WHERE UserID = 'U9' AND FormType = '1';"
               "INSERT INTO tbFinancialUserSettings (UserID, FormType, RecomputeBill, SOA, UpdateBill, Reports, AdjustBill, "
               "PartitionAccount, ResetPartation, ExcludePhic, BadDebt, MedicareAdjustment) VALUES ('U9', '1', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)");
        QString module = "1";
        ApplyLedgerRights(controls, "U9", module);
        EXPECT_EQ(module, "3");
        for (int i = 0; i < frmPatientsLedger::kOptionCount; ++i)
            EXPECT_EQ(controls.cmdOptions[i]->isEnabled(), !governed.contains(i) || c.options.contains(i)) << i;
        EXPECT_EQ(!controls.vkResetPartation->isHidden(), c.reset);
        EXPECT_EQ(controls.chkPHICOptional->isEnabled(), c.phic);
        EXPECT_EQ(controls.chkBadDebt->isEnabled(), c.badDebt);
        EXPECT_EQ(controls.chkMedAdjustment->isEnabled(), c.adjust);
        for (QWidget* w : controls.cmdOptions) w->setEnabled(true);
    }
}

// The load applies the rights, then its own rules: an account without a discharge date
// takes none of options 1 to 13 but 9; at any site but RVW the salary-deduction options
// are hidden.
TEST_F(LedgerOptionsTest, TheLoadDisablesByTheAccountsDischargeAndHidesBySite) {
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID) VALUES ('26009', '100001', '12/01/2026 08:00', 'CO0101', '301');"
           "INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('26009', '100001', 'I', 'CO0101', '0')");
    const struct {
        const char* site;
        const char* admission;
        bool withRights;
        const char* enabled;
        bool remarks;
    } cases[] = {
        {"QTN", "26001", true, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 18", true},
        {"RVW", "26001", true, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", true},
        {"QTN", "26009", true, "0 9 14 15 18", false},
        {"RVW", "26009", true, "0 9 14 15 16 17 18", false},
        {"QTN", "26001", false, "1 2 5 6 7 9 12 13 15 18", true},
        {"QTN", "26009", false, "9 15 18", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.site, c.admission, c.withRights ? "rights" : "no rights").toStdString());
        gClientName = c.site;
        db.Run("UPDATE tbFinancialUserSettings SET RecomputeBill = " + QString(c.withRights ? "1" : "0") +
               ", SOA = " + (c.withRights ? "1" : "0") + ", UpdateBill = " + (c.withRights ? "1" : "0") +
               ", Reports = " + (c.withRights ? "1" : "0") + ", AdjustBill = " + (c.withRights ? "1" : "0") +
               ", PartitionAccount = " + (c.withRights ? "1" : "0") + " WHERE UserID = 'CLERK1'");
        openLedger("100001", c.admission, "", [&](frmPatientsLedger& l) {
            EXPECT_EQ(enabledOptions(l), c.enabled);
            EXPECT_EQ(l.txtRemarks->isEnabled(), c.remarks);
            EXPECT_EQ(l.cmbStatus->isEnabled(), c.remarks);
        });
    }
}

// A reload of the open ledger (after a window it opened closes) leaves it as wide as it
// opened: the options a site never offers are not shown on the way.
TEST_F(LedgerOptionsTest, AReloadKeepsTheOpenLedgersWidth) {
    gClientName = "QTN";
    frmPatientsLedger::RegisterOptionWindow(14, [](frmPatientsLedger&) {});
    openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
        QCoreApplication::processEvents();
        const int width = l.width();
        l.cmdOptions_Click(14);
        QCoreApplication::processEvents();
        EXPECT_EQ(l.width(), width);
        EXPECT_FALSE(l.cmdOptions[16]->isVisible());
        EXPECT_FALSE(l.cmdOptions[17]->isVisible());
    });
    frmPatientsLedger::RegisterOptionWindow(14, nullptr);
}

// The discharge that decides is the ledger's own account's, not the search window's row.
TEST_F(LedgerOptionsTest, TheSearchRowsDischargeFlagDoesNotDecide) {
    gSelIsDischarged = false;
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { EXPECT_TRUE(l.cmdOptions[13]->isEnabled()); });
}

// Options × account state → what is asked, sent and opened, and whether the ledger stays.
TEST_F(LedgerOptionsTest, EachOptionRunsItsCommandForTheAccountInView) {
    const struct {
        const char* name;
        int option;
        const char* admission;
        int answer;               // to the manual-posting question; 0: none expected
        const char* statement;    // sent by the option; nullptr: nothing
        const char* message;      // the last message; nullptr: none
        const char* report;       // the report shown; nullptr: none
        bool closes;
    } cases[] = {
        {"entry on a receivable", 3, "26001", 0, "Select * from Billing..tbVelkMaster where IDNum = '26001'", nullptr, nullptr, false},
        {"entry, not a receivable, No", 3, "26002", vbNo, nullptr, nullptr, nullptr, false},
        {"entry, not a receivable, Yes", 3, "26002", vbYes, nullptr, nullptr, nullptr, true},
        {"correction, not a receivable", 8, "26002", vbNo, nullptr, nullptr, nullptr, false},
        {"discount, not a receivable", 14, "26002", vbYes, nullptr, nullptr, nullptr, true},
        {"salary deduction cancellation", 16, "26002", vbNo, nullptr, nullptr, nullptr, false},
        {"salary deduction", 17, "26002", vbNo, nullptr, nullptr, nullptr, false},
        {"package entry needs no receivable", 15, "26002", 0, nullptr, nullptr, nullptr, false},
        {"listing of AR entries", 6, "26001", 0, nullptr, nullptr, "ListOfAREntries.rpt", false},
        {"close", 9, "26001", 0, nullptr, nullptr, nullptr, true},
        {"recompute an admission", 10, "26001", 0, "Billing..sp_VELK_RecomputeInPatient '26001'",
         "Patient's confinement bill has been recomputed", nullptr, false},
        {"recompute a visit", 10, "P0000101", 0, "Billing..sp_VELK_RecomputeOutPatient 'P0000101'",
         "Patient's confinement bill has been recomputed", nullptr, false},
        {"save", 13, "26001", 0, "Billing..spVelk_UpdateReceivableInfo '26001','0','CLERK1'",
         "Receivable Status and Remarks info were updated.", nullptr, false},
        {"a menu button's click", 2, "26001", 0, nullptr, nullptr, nullptr, false},
    };
    gClientName = "RVW";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clearMessages();
        reports.clear();
        if (c.answer) scripted->pushAnswer(c.answer);
        bool stillOpen = false;
        const QString hospNum = QString(c.admission) == "26002" ? "100002" : "100001";
        openLedger(hospNum, c.admission, "", [&](frmPatientsLedger& l) {
            sent();
            // A menu button's own click would pop its menu up; its handler is run instead.
            if (l.cmdOptions[size_t(c.option)]->menu()) l.cmdOptions_Click(c.option);
            else QTest::mouseClick(l.cmdOptions[size_t(c.option)], Qt::LeftButton);
            stillOpen = l.isVisible();
        });
        const QStringList log = sent();
        EXPECT_EQ(stillOpen, !c.closes);
        if (c.statement) EXPECT_TRUE(log.contains(c.statement)) << log.join("\n").toStdString();
        const QStringList texts = messageTexts(*scripted);
        const bool asked = std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith("Sorry you are not allowed to use this option to non-AR patients!\r\n"
                                "To post charges to this patient you have to manually post it.\r\n"
                                "Do you want to proceed with manual posting?");
        });
        EXPECT_EQ(asked, c.answer != 0);
        if (asked) {
            EXPECT_EQ(scripted->messages().first().title, "Notification");
            EXPECT_EQ(scripted->messages().first().icon(), vbQuestion);
        }
        if (c.message) EXPECT_EQ(scripted->lastMessage().text, c.message);
        else if (!asked) EXPECT_TRUE(texts.isEmpty()) << texts.join("|").toStdString();
        ASSERT_EQ(reports.size(), c.report ? 1 : 0);
        if (c.report) {
            EXPECT_TRUE(reports[0].file.endsWith(c.report));
            EXPECT_EQ(reports[0].caption, "List of AR Entries");
            EXPECT_EQ(reports[0].values, (QVariantList{"26001", "123 Demo Avenue, Sample City"}));
        }
        EXPECT_FALSE(scripted->hourglassOn());
    }
}

// "Patient Information" (and F1) opens the patient's master-file information; the
// blocklisted mark follows what was saved there.
TEST_F(LedgerOptionsTest, PatientInformationOpensTheMasterFileAndRefreshesTheBlocklistMark) {
    QStringList shownFor;
    scripted->onModal("frmPatientMasterFileInfo", [&](QWidget*) {
        shownFor << "info";
        db.Run("UPDATE Patient_Data..tbMaster SET PatientStatus = 'B' WHERE HospNum = '100001'");
    });
    openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
        EXPECT_TRUE(l.lblBlockListed->isHidden());
        QTest::mouseClick(l.cmdOptions[12], Qt::LeftButton);
        EXPECT_FALSE(l.lblBlockListed->isHidden());
        QTest::keyClick(l.txtRemarks, Qt::Key_F1);
        EXPECT_TRUE(l.isVisible());
    });
    EXPECT_EQ(shownFor.size(), 2);
    EXPECT_TRUE(db.Log().contains("Select PatientStatus from Patient_Data..tbMaster Where HospNum = '100001'"));
}

TEST_F(LedgerOptionsTest, RecomputeStoresTheBillAndReloadsTheLedger) {
    openLedger("100001", "26001", "", [this](frmPatientsLedger& l) {
        // A charge posted meanwhile shows after the reload that follows the recompute.
        db.Run("INSERT INTO tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'PH', 400, '01/07/2026', 'D')");
        l.cmdOptions_Click(10);
        EXPECT_EQ(l.txtTotalHospBill->text(), "10,400.00");
        EXPECT_EQ(l.txtTotalBill->text(), "9,400.00");
    });
    Recordset rs = db.Execute("Select HospitalBill, Medicare, ProfFee, TotalPayment From tbVelkConfinementBill Where IDNum = '26001'");
    ASSERT_FALSE(rs.Eof());
    EXPECT_DOUBLE_EQ(rs.Fields("HospitalBill").toDouble(), 10400);
    EXPECT_DOUBLE_EQ(rs.Fields("Medicare").toDouble(), 2500);
    EXPECT_DOUBLE_EQ(rs.Fields("ProfFee").toDouble(), 3000);
    EXPECT_DOUBLE_EQ(rs.Fields("TotalPayment").toDouble(), 1500);
}

// The windows that move money (a refund, a consolidation) leave the ledger showing the
// figures they left, as the entry windows do.
TEST_F(LedgerOptionsTest, WindowsThatMoveMoneyRefreshTheFiguresWhenTheyClose) {
    const auto post = [this](frmPatientsLedger&) {
        db.Run("INSERT INTO tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'PY', 500, '01/07/2026', 'C')");
    };
    frmPatientsLedger::RegisterOptionWindow(5, post);
    frmPatientsLedger::RegisterConsolidationWindow(post);
    const std::function<void(frmPatientsLedger&)> commands[] = {
        [](frmPatientsLedger& l) { l.cmdOptions_Click(5); },
        [](frmPatientsLedger& l) { l.mnuConsolidate->trigger(); },
    };
    for (const auto& command : commands) {
        db.Run("DELETE FROM tbBillDailyBill WHERE RevenueID = 'PY' AND Amount = 500");
        openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
            const double before = accounts::AmountOf(l.txtTotalBill->text());
            command(l);
            EXPECT_EQ(accounts::AmountOf(l.txtTotalBill->text()), before - 500);
        });
    }
    frmPatientsLedger::RegisterOptionWindow(5, nullptr);
    frmPatientsLedger::RegisterConsolidationWindow(nullptr);
}

// A partition saved in a window the Statement of Account opened (its departmental window)
// shows in the ledger's paying accounts when the statement closes, without opening the ledger
// again: 26001 (CO0101's: 10,000.00 of hospital charges and 3,000.00 of fees, less its
// 4,000.00 of credits, owes 9,000.00) shared with HMO001 for 2,000.00 of the hospital bill
// leaves CO0101 7,000.00.
TEST_F(LedgerOptionsTest, APartitionSavedFromTheStatementShowsWhenItCloses) {
    frmPatientsLedger::RegisterOptionWindow(0, [this](frmPatientsLedger&) {
        db.Run("Billing..sp_VELK_MultipleCompany '26001', 'CO0101', 'HMO001', '', '', '', '', 11000, 2000, 0, 0, 0, 0, 'E042', "
               "8000, 2000, 0, 0, 0, 0, 3000, 0, 0, 0, 0, 0");
    });
    openLedger("100001", "26001", "", [&](frmPatientsLedger& l) {
        EXPECT_EQ(l.txtTransferAmount[3]->text(), "9,000.00");
        l.cmdOptions_Click(0);
        EXPECT_EQ(l.txtAccountTransfer[3]->text() + " " + l.txtTransferAmount[3]->text(), "CO0101 7,000.00");
        EXPECT_EQ(l.txtAccountTransfer[0]->text() + " " + l.txtTransferAmount[0]->text(), "HMO001 2,000.00");
    });
    frmPatientsLedger::RegisterOptionWindow(0, nullptr);
}

// A failed step ends the option: the failure is told and no success is.
TEST_F(LedgerOptionsTest, AFailedRecomputeOrSaveIsShownInsteadOfItsConfirmation) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_RecomputeInPatient @IDNum varchar(10) AS BEGIN RAISERROR('Bill is being edited', 16, 1) END");
    db.Define("Billing", "CREATE PROCEDURE spVelk_UpdateReceivableInfo @IDNum varchar(10), @S varchar(1), @U varchar(20) AS BEGIN RAISERROR('Receivable is locked', 16, 1) END");
    for (int option : {10, 13}) {
        scripted->clearMessages();
        openLedger("100001", "26001", "", [option](frmPatientsLedger& l) { l.cmdOptions_Click(option); });
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text, option == 10 ? "Bill is being edited" : "Receivable is locked");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    }
    EXPECT_EQ(db.Count("tbVelkConfinementBill"), 0);
}

// "Next Patient" closes the ledger, lists the patient's visits and opens the one chosen.
TEST_F(LedgerOptionsTest, NextPatientMovesToAnotherVisitOfThePatient) {
    QStringList opened;
    scripted->onModal("frmPatientsLedger", [&](QWidget* w) {
        auto& l = *static_cast<frmPatientsLedger*>(w);
        opened << l.txtIDNum->text();
        if (opened.size() == 1) {
            QTest::mouseClick(l.cmdOptions[7], Qt::LeftButton);
            EXPECT_FALSE(l.isVisible());
        } else {
            // The other visit's own state decides, and its own figures show.
            EXPECT_EQ(l.AccountNum(), "HMO001");
            EXPECT_EQ(l.txtRoom->text(), "OPD");
            EXPECT_EQ(l.txtTotalHospBill->text(), "800.00");
            EXPECT_TRUE(l.cmdOptions[13]->isEnabled());
        }
    });
    QStringList listed;
    scripted->onModal("frmLookUp", [&](QWidget* w) {
        auto& lookUp = *static_cast<frmLookUp*>(w);
        EXPECT_EQ(lookUp.txtSearch->text(), "100001");
        EXPECT_EQ(lookUp.lblTotal->text(), "2");
        for (int r = 0; r < lookUp.grdLookup->rowCount(); ++r) listed << lookUp.grdLookup->item(r, 9)->text();
        lookUp.grdLookup->setCurrentCell(listed.indexOf("P0000101"), 1);
        QTest::mouseClick(lookUp.cmdSelect, Qt::LeftButton);
    });
    gSelIsDischarged = false;
    OpenLedger("100001", "26001", "CO0101");
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(listed, (QStringList{"P0000101", "26001"}));
    EXPECT_EQ(opened, (QStringList{"26001", "P0000101"}));
    EXPECT_EQ(scripted->modalsShown(), (QStringList{"frmPatientsLedger", "frmLookUp", "frmPatientsLedger"}));
    EXPECT_TRUE(db.Log().contains("Billing..sp_VELK_Load_AllConsultationsInAndOut '100001'"));
}

// After "Next Patient" the manual posting is offered for the account the ledger shows.
TEST_F(LedgerOptionsTest, TheReceivableCheckAsksAboutTheLedgersOwnAccount) {
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES ('26003', '100001', '04/01/2026', '04/03/2026', 'CO0101', '301')");
    // The search window's row is a receivable; the ledger's account is not.
    gSelIDNum = "26001";
    scripted->pushAnswer(vbNo);
    openLedger("100001", "26003", "", [](frmPatientsLedger& l) { l.cmdOptions_Click(3); });
    EXPECT_TRUE(sent().contains("Select * from Billing..tbVelkMaster where IDNum = '26003'"));
    EXPECT_EQ(scripted->messages().size(), 1);
}

}  // namespace
