// The transmittal window: what each opening starts from, the site boxes, the account check,
// the patient list and its statement, the late-charge check and the moves between the lists.
#include "BillingTestSupport.h"

#include "shell/GridColumns.h"

#include "platform/db/DbError.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace ar::test {
namespace {

TEST_F(BillingTest, EveryOpeningStartsWithInPatientsAndTheServersMonth) {
    for (void (*opener)() : {mnuInvoicingNew_Click, mnuInvoicingIn_Click, mnuInvoicingOut_Click, mnuInvoicingAll_Click}) {
        inWindow(
            [&](frmInvoicing& w) {
                EXPECT_EQ(w.PatientType(), "I");
                EXPECT_TRUE(w.optPatientType[0]->isChecked());
                EXPECT_TRUE(w.optCompany->isChecked());
                EXPECT_EQ(w.Label1->text(), "Company");
                EXPECT_EQ(w.windowTitle(), "Invoicing");
                EXPECT_EQ(w.dtpStartDate->date(), QDate(2024, 5, 1));
                EXPECT_EQ(w.dtpEndDate->date(), QDate(2024, 5, 17));
                EXPECT_EQ(admissions(w.grdPatients), QStringList{""});
                EXPECT_EQ(w.grdPatients->horizontalHeaderItem(2)->text(), "Adm #");
                EXPECT_TRUE(w.frmAdjustment->isHidden());
                EXPECT_TRUE(w.lblBufferMsg->isHidden());
                // What an earlier opening left is gone.
                w.txtAccount[0]->setText("HMO001");
                w.optPatientType[2]->click();
            },
            opener);
    }
}

TEST_F(BillingTest, TheBalanceDateIsTheWorkstationsDate) {
    gCurDate = "04/30/2024 9:00:00 AM";
    inWindow([&](frmInvoicing& w) {
        EXPECT_EQ(w.dtpStartDate->date(), QDate(2024, 4, 1));
        EXPECT_EQ(w.dtpEndDate->date(), QDate(2024, 4, 30));
        EXPECT_EQ(w.dtpBalDate->date(), QDate(2024, 5, 17));
    });
}

struct SiteCase {
    const char* site;
    bool hmoFormat, begBal, doctor, remarks, both, exclude;
};

class SiteBoxes : public BillingTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(SiteBoxes, AreShownAtTheirSiteOnly) {
    const SiteCase& c = GetParam();
    gClientName = c.site;
    inWindow([&](frmInvoicing& w) {
        EXPECT_EQ(!w.chkHMOFormat->isHidden(), c.hmoFormat);
        EXPECT_EQ(!w.fraBegBal->isHidden(), c.begBal);
        EXPECT_EQ(!w.chkDoctor->isHidden(), c.doctor);
        EXPECT_EQ(!w.fraRemarks->isHidden(), c.remarks);
        EXPECT_EQ(!w.optPatientType[2]->isHidden(), c.both);
        EXPECT_EQ(w.chkExcludeDate->isChecked(), c.exclude);
    });
}

INSTANTIATE_TEST_SUITE_P(Sites, SiteBoxes,
                         ::testing::Values(SiteCase{"QTN", false, false, false, false, true, false},
                                           SiteCase{"ZEPT", true, false, false, false, true, false},
                                           SiteCase{"JLU", false, true, false, false, true, false},
                                           SiteCase{"YQRT", false, false, true, false, true, false},
                                           SiteCase{"RVW", false, false, false, true, true, false},
                                           SiteCase{"TOBEX", false, false, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.site); });

TEST_F(BillingTest, TheOutPatientFormatTakesBothAwayAndStaysCheckedInClassMode) {
    gClientName = "ZEPT";
    inWindow([&](frmInvoicing& w) {
        w.optPatientType[2]->click();
        EXPECT_EQ(w.PatientType(), "A");
        w.chkHMOFormat->click();
        EXPECT_TRUE(w.optPatientType[1]->isChecked());
        EXPECT_FALSE(w.optPatientType[2]->isEnabled());
        EXPECT_EQ(w.PatientType(), "O");
        w.txtAccount[0]->setText("HMO001");
        w.optClass->setChecked(true);
        EXPECT_TRUE(w.chkHMOFormat->isHidden());
        EXPECT_TRUE(w.chkHMOFormat->isChecked());
        EXPECT_EQ(w.Label1->text(), "Class");
        EXPECT_TRUE(w.txtAccount[0]->text().isEmpty()) << "a mode change empties the account";
        w.optCompany->setChecked(true);
        EXPECT_FALSE(w.chkHMOFormat->isHidden());
        w.chkHMOFormat->click();
        EXPECT_TRUE(w.optPatientType[2]->isEnabled());
    });
}

// ---------------------------------------------------------------------------------------
// The account check

TEST_F(BillingTest, ANumericCodeIsTakenAsTypedAndKeepsTheName) {
    inWindow([&](frmInvoicing& w) {
        w.txtAccount[1]->setText("EARLIER NAME");
        for (const char* code : {"1234", "1,234", " 12.5 "}) {
            w.txtAccount[0]->setText(code);
            EXPECT_TRUE(w.txtAccount_Validate()) << code;
            EXPECT_EQ(w.txtAccount[0]->text(), code);
            EXPECT_EQ(w.txtAccount[1]->text(), "EARLIER NAME");
        }
    });
    EXPECT_TRUE(scripted->modalsShown() == QStringList{"frmInvoicing"}) << "no look-up";
}

TEST_F(BillingTest, AnyOtherCodeIsLookedUpByItsTrimmedText) {
    inWindow([&](frmInvoicing& w) {
        w.txtAccount[0]->setText(" hmo001 ");
        EXPECT_TRUE(w.txtAccount_Validate());
        EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");
        EXPECT_EQ(w.txtAccount[1]->text(), "Medicard");
        w.optClass->setChecked(true);
        w.txtAccount[0]->setText("CORP");
        EXPECT_TRUE(w.txtAccount_Validate());
        EXPECT_EQ(w.txtAccount[1]->text(), "CORPORATE ACCOUNTS");
    });
}

TEST_F(BillingTest, NothingChosenEmptiesBothBoxesAndFailsTheCheck) {
    QStringList searched;
    scripted->onModal("frmSearchCompanyAccount", [&](QWidget* list) {
        searched << list->findChild<QLineEdit*>("txtSearch")->text();
    });
    inWindow([&](frmInvoicing& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.txtAccount[0]->setFocus();
        w.txtAccount[0]->setText("NO SUCH'S");
        w.txtAccount[1]->setText("OLD");
        w.cmdFind->click();  // sends the focus through the code box
        EXPECT_TRUE(gSearchRequested);
        EXPECT_TRUE(w.txtAccount[0]->text().isEmpty());
        EXPECT_TRUE(w.txtAccount[1]->text().isEmpty());
        // The failed check is what keeps the focus in the box (the window's leave checks).
        w.txtAccount[0]->setText("NONE");
        EXPECT_FALSE(w.txtAccount_Validate());
    });
    EXPECT_EQ(searched, QStringList({"NO SUCH'S", "NONE"}));
    EXPECT_EQ(messageTexts(), QStringList({"Account Code does not exist...", "Account Code does not exist..."}));
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
}

// ---------------------------------------------------------------------------------------
// The patient list

TEST_F(BillingTest, TheListShowsTheAccountsPatientsWithTheirAmounts) {
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        EXPECT_TRUE(w.grdPatients->isEnabled());
        EXPECT_EQ(admissions(w.grdPatients), QStringList({"26001", "26003", "26002"}));
        EXPECT_EQ(cell(w.grdPatients, 0, 1), "DELA CRUZ, JUAN S");
        EXPECT_EQ(cell(w.grdPatients, 2, 3), "05/10/2024");
        EXPECT_EQ(cell(w.grdPatients, 2, 4), "1,250.75");
        EXPECT_EQ(cell(w.grdPatients, 2, 5), "HMO001");
        EXPECT_EQ(cell(w.grdPatients, 2, 6), "HEALTH MAINTENANCE ORGANIZATIONS");
        EXPECT_EQ(w.grdPatients->horizontalHeaderItem(4)->text(), "Amount");
        EXPECT_TRUE(w.grdPatients->isColumnHidden(0));
    });
    EXPECT_EQ(sentStarting("Billing..sp_VELK_LoadPatientsPerAccountNum_New"),
              QStringList{"Billing..sp_VELK_LoadPatientsPerAccountNum_New 'HMO001', 'I', '05/01/2024', '05/17/2024', '', '0'"});
}

TEST_F(BillingTest, TheListStatementByModeAndSite) {
    gClientName = "TOBEX";
    inWindow([&](frmInvoicing& w) {
        w.optClass->setChecked(true);
        w.optPatientType[1]->click();
        search(w, "HMO");
        EXPECT_EQ(admissions(w.grdPatients), QStringList{"P0001"});
        w.optCompany->setChecked(true);
        w.txtAccount[0]->setText("O'NEIL");  // pasted past the key filter
        w.cmdSearchPatients->click();
    });
    EXPECT_EQ(sentStarting("Billing..sp_VELK_LoadPatientsPerAccountNum_New"),
              QStringList({"Billing..sp_VELK_LoadPatientsPerAccountNum_New '', 'O', '05/01/2024', '05/17/2024', 'HMO', '1'",
                           "Billing..sp_VELK_LoadPatientsPerAccountNum_New 'O''NEIL', 'O', '05/01/2024', '05/17/2024', '', '1'"}));
}

TEST_F(BillingTest, NoPatientFoundDisablesTheListAndANewSearchEmptiesTheIncludedList) {
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[0]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{"26001"});
        w.dtpStartDate->setDate(QDate(2024, 1, 1));
        w.dtpEndDate->setDate(QDate(2024, 1, 31));
        w.cmdSearchPatients->click();
        EXPECT_FALSE(w.grdPatients->isEnabled());
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
    });
    EXPECT_EQ(messageTexts(), QStringList{"No patient found!"});
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
}

TEST_F(BillingTest, TheListLeavesOutLiveTransmittalsOnlyAndTheLineProcedureRefusesThem) {
    db.Run("INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum) VALUES ('00000050', '26001', 'HMO001')");
    db.Run("INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('00000050', 'HMO001', 'A')");
    db.Run("INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum) VALUES ('00000051', '26002', 'HMO001')");
    db.Run("INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('00000051', 'HMO001', 'C')");
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        EXPECT_EQ(admissions(w.grdPatients), QStringList({"26003", "26002"}));
    });
    EXPECT_THROW(db.Execute("Billing..sp_Velk_UpdateBSNum '26001', '00000099','HMO001'"), DbError);
    db.Execute("Billing..sp_Velk_UpdateBSNum '26002', '00000099','HMO001'");
    EXPECT_EQ(db.Count("Billing..tbVelkInvoiceDetail WHERE InvoiceNumber = '00000099'"), 1);
}

// ---------------------------------------------------------------------------------------
// Late charges

struct LateCase {
    const char* table;
    const char* admission;
    bool cutOff;
};

class LateCharges : public BillingTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateCharges, AreLinesWithoutACutOffDate) {
    const LateCase& c = GetParam();
    db.Run(QString("INSERT INTO %1 (IDNum, Amount, TransDate, CutOffDate) VALUES ('%2', 10, '05/17/2024', %3)")
               .arg(c.table, c.admission, c.cutOff ? "'05/17/2024'" : "NULL"));
    EXPECT_EQ(frmInvoicing::HasLateCharges(c.admission), !c.cutOff);
    // The daily bill of in-patients is never read for a visit, nor the visits' for an admission.
    EXPECT_FALSE(frmInvoicing::HasLateCharges(QString(c.admission) == "26001" ? "P0001" : "26001"));
}

INSTANTIATE_TEST_SUITE_P(Tables, LateCharges,
                         ::testing::Values(LateCase{"Billing..tbBillDailyBill", "26001", false}, LateCase{"Billing..tbBillDailyBill", "26001", true},
                                           LateCase{"Billing..tbBillOPDailyOut", "P0001", false}, LateCase{"Billing..tbBillOPDailyOut", "P0001", true},
                                           LateCase{"Inventory..tbInvStockCard", "26001", false}, LateCase{"Inventory..tbInvStockCard", "26001", true}),
                         [](const auto& info) {
                             return caseName(info.param.table) + (info.param.cutOff ? "_CutOff" : "_Late");
                         });

TEST_F(BillingTest, TheLateChargeQueryIsSentAsWritten) {
    frmInvoicing::HasLateCharges("26001");
    frmInvoicing::HasLateCharges("P0'1");
    EXPECT_EQ(db.Log(),
              QStringList({"Select CutOffDate from Billing..tbbilldailybill where IDNum = '26001' and isnull(CutOffDate,'')= '' Union All  "
                           "Select CutOffDate from Inventory..tbinvstockcard where IDNum = '26001' and isnull(CutOffDate,'')= ''",
                           "Select CutOffDate from Billing..tbbillopdailyout where IDNum = 'P0''1' and isnull(CutOffDate,'')= '' Union All  "
                           "Select CutOffDate from Inventory..tbinvstockcard where IDNum = 'P0''1' and isnull(CutOffDate,'')= ''"}));
}

// ---------------------------------------------------------------------------------------
// Moving patients

TEST_F(BillingTest, AddAndRemoveMoveOneRowAndLeaveAnEmptyRowBehind) {
    db.Run("UPDATE Patient_Data..tbMaster SET FirstName = 'NICANOR PANGILINAN MAXIMILIANO' "
           "WHERE HospNum = (SELECT HospNum FROM Billing..tbVelkMaster WHERE IDNum = '26003')");
    inWindow([&](frmInvoicing& w) {
        w.cmdOptions[0]->click();  // the empty row of a fresh list: nothing moves
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
        search(w, "HMO001");
        selectRow(w.grdPatients, "26003");
        w.cmdOptions[0]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{"26003"}) << "the first fills the empty row";
        EXPECT_EQ(cell(w.grdIncludedPatients, 0, 4), "500.00");
        // The name shows whole there too, as in the list it came from.
        EXPECT_GE(w.grdIncludedPatients->columnWidth(1), ContentPixels(w.grdIncludedPatients, 1));
        selectRow(w.grdPatients, "26001");
        w.cmdOptions[0]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList({"26003", "26001"}));
        EXPECT_EQ(w.lblIncludedTotal->text(), "Patients: 2     Total: 1,500.00") << "the total follows the list";
        w.cmdOptions[0]->click();
        EXPECT_EQ(w.lblIncludedTotal->text(), "Patients: 3     Total: 2,750.75");
        EXPECT_EQ(admissions(w.grdPatients), QStringList{""}) << "the last leaves the empty row";
        EXPECT_TRUE(w.lblBufferMsg->isHidden());
        EXPECT_TRUE(w.cmdOptions[0]->isEnabled());
        selectRow(w.grdIncludedPatients, "26001");
        w.cmdOptions[2]->click();
        EXPECT_EQ(admissions(w.grdPatients), QStringList{"26001"});
        EXPECT_EQ(w.lblIncludedTotal->text(), "Patients: 2     Total: 1,750.75");
        w.cmdOptions[3]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
        EXPECT_EQ(admissions(w.grdPatients).size(), 3);
        EXPECT_EQ(w.lblIncludedTotal->text(), "Patients: 0     Total: 0.00");
    });
}

// "Add All" and "Remove All" take the patients in the order moving the current one again and
// again would: from the current row down, then up from the row above it.
TEST_F(BillingTest, MovingAllTakesThePatientsFromTheCurrentRowDownThenUp) {
    const struct {
        const char* current;  // of the included list at "<< Remove All"
        QStringList back;     // the patient list afterwards
    } cases[] = {
        {"26001", {"26001", "26003", "26002"}},
        {"26003", {"26003", "26002", "26001"}},
        {"26002", {"26002", "26003", "26001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        inWindow([&](frmInvoicing& w) {
            search(w, "HMO001");
            w.cmdOptions[1]->click();
            ASSERT_EQ(admissions(w.grdIncludedPatients), QStringList({"26001", "26003", "26002"}));
            EXPECT_EQ(admissions(w.grdPatients), QStringList{""});
            selectRow(w.grdIncludedPatients, c.current);
            w.cmdOptions[3]->click();
            EXPECT_EQ(admissions(w.grdPatients), c.back);
            EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
            EXPECT_EQ(w.lblIncludedTotal->text(), "Patients: 0     Total: 0.00");
        });
    }
}

// Searching or generating with no company chosen says so, and looks nothing up.
TEST_F(BillingTest, AnAccountMustBeChosenFirst) {
    bool lookedUp = false;
    scripted->onModal("frmSearchCompanyAccount", [&](QWidget*) { lookedUp = true; });
    inWindow([&](frmInvoicing& w) {
        EXPECT_TRUE(w.txtAccount_Validate()) << "leaving the box empty looks nothing up";
        w.cmdSearchPatients->click();
        w.cmdSave->click();
        w.optClass->setChecked(true);
        w.cmdSearchPatients->click();
    });
    EXPECT_FALSE(lookedUp);
    EXPECT_EQ(messageTexts(), QStringList({"Please choose the company first.", "Please choose the company first.",
                                           "Please choose the business class first."}));
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_LoadPatientsPerAccountNum_New").isEmpty());
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_GetNewBSNum").isEmpty());
}

TEST_F(BillingTest, AddRefusesAPatientWithLateCharges) {
    db.Run("INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate) VALUES ('26002', 'MED1', 50, '05/17/2024')");
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        selectRow(w.grdPatients, "26002");
        w.cmdOptions[0]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
        EXPECT_TRUE(w.cmdOptions[1]->isEnabled()) << "the buttons come back after the refusal";
        // A double-click acts as "Add >".
        selectRow(w.grdPatients, "26001");
        emit w.grdPatients->cellDoubleClicked(0, 1);
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{"26001"});
        emit w.grdIncludedPatients->cellDoubleClicked(0, 1);
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
    });
    // What the check found missing is said too: recomputing the bill gives no cut-off date.
    EXPECT_EQ(scripted->messages().first().text,
              "There's an adjustment that has been processed. Please recompute bill before proceeding.\n\n"
              "Admission 26002 has charges without a cut-off date: they can be transmitted once the bill has been cut off.");
    EXPECT_EQ(scripted->messages().first().icon(), vbCritical);
    EXPECT_EQ(scripted->messages().first().title, "Important!");
}

TEST_F(BillingTest, AddAllListsEveryPatientToRecomputeAndMovesNone) {
    db.Run("UPDATE Patient_Data..tbMaster SET FirstName = 'NICANOR PANGILINAN MAXIMILIANO' "
           "WHERE HospNum = (SELECT HospNum FROM Billing..tbVelkMaster WHERE IDNum = '26001')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26003', 'LB', 50, '05/17/2024', 'D')");
    db.Run("INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate) VALUES ('26002', 'MED1', 50, '05/17/2024')");
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{""});
        EXPECT_FALSE(w.frmAdjustment->isHidden());
        EXPECT_EQ(admissions(w.grdAdjustment), QStringList({"26003", "26002"}));
        EXPECT_EQ(cell(w.grdAdjustment, 0, 1), "REYES, PEDRO C");
        // Once one is recomputed, the list shows only what is still late.
        db.Run("UPDATE Billing..tbBillDailyBill SET CutOffDate = '05/17/2024' WHERE IDNum = '26003'");
        w.cmdOptions[1]->click();
        EXPECT_EQ(admissions(w.grdAdjustment), QStringList{"26002"});
        w.ToolbarButton1->click();
        EXPECT_TRUE(w.frmAdjustment->isHidden());
        db.Run("DELETE FROM Inventory..tbInvStockCard");
        w.cmdOptions[1]->click();
        EXPECT_TRUE(w.frmAdjustment->isHidden());
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList({"26001", "26003", "26002"}));
        EXPECT_EQ(admissions(w.grdPatients), QStringList{""});
        EXPECT_EQ(w.lblIncludedTotal->text(), "Patients: 3     Total: 2,800.75") << "the total is shown once the whole list has moved";
        // The list is measured once the rows are in: the long name shows whole.
        EXPECT_GE(w.grdIncludedPatients->columnWidth(1), ContentPixels(w.grdIncludedPatients, 1));
        w.cmdOptions[3]->click();
        EXPECT_GE(w.grdPatients->columnWidth(1), ContentPixels(w.grdPatients, 1));
    });
    EXPECT_EQ(scripted->messages().first().text.section('\n', -1),
              "The patients listed have charges without a cut-off date: they can be transmitted once the bill has been cut off.");
    EXPECT_EQ(scripted->messages().first().icon(), vbInformation);
    EXPECT_EQ(scripted->messages().first().title, "Important!");
}

TEST_F(BillingTest, TheMenuCommandsOpenTheWindowModally) {
    RegisterBilling();
    frmMain& main = frmMain::instance();
    for (const char* name : {"mnuInvoicingNew", "mnuInvoicingIn", "mnuInvoicingOut", "mnuInvoicingAll"}) {
        QAction* action = main.menuItem(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    EXPECT_EQ(scripted->modalsShown(), QStringList({"frmInvoicing", "frmInvoicing", "frmInvoicing", "frmInvoicing"}));
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
}

}  // namespace
}  // namespace ar::test
