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

// A line is late by its kind: what was charged to the bill after its cut-off; money paid or
// credited on the bill after it is not.
TEST_F(BillingTest, OnlyChargesWithoutACutOffDateAreLate) {
    db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('AN', 'ANESTHESIA FEE', 'F')");
    const struct {
        const char* name;
        const char* table;
        const char* admission;
        const char* revenue;
        const char* drCr;
        const char* cutOff;
        bool late;
    } cases[] = {
        {"charge", "Billing..tbBillDailyBill", "26001", "B5", "D", "NULL", true},
        {"charge cut off", "Billing..tbBillDailyBill", "26001", "B5", "D", "'05/17/2024'", false},
        {"charge on an empty cut-off", "Billing..tbBillDailyBill", "26001", "B5", "D", "''", true},
        {"doctor's fee", "Billing..tbBillDailyBill", "26001", "MD", "P", "NULL", true},
        {"fee of a fees' revenue code", "Billing..tbBillDailyBill", "26001", "AN", "D", "NULL", true},
        {"fund paid out", "Billing..tbBillDailyBill", "26001", "FP", "D", "NULL", true},
        {"payment", "Billing..tbBillDailyBill", "26001", "CP", "C", "NULL", false},
        {"payment's mirror", "Billing..tbBillDailyBill", "26001", "AI", "C", "NULL", false},
        {"fee payment", "Billing..tbBillDailyBill", "26001", "FP", "P", "NULL", false},
        {"withholding tax", "Billing..tbBillDailyBill", "26001", "WT", "C", "NULL", false},
        {"discount", "Billing..tbBillDailyBill", "26001", "CD", "C", "NULL", false},
        {"medicare", "Billing..tbBillDailyBill", "26001", "MC", "C", "NULL", false},
        {"fee taken back", "Billing..tbBillDailyBill", "26001", "AN", "C", "NULL", false},
        {"refund", "Billing..tbBillDailyBill", "26001", "RV", "D", "NULL", false},
        {"deposit moved to a fee", "Billing..tbBillDailyBill", "26001", "AF", "D", "NULL", false},
        {"line of no side", "Billing..tbBillDailyBill", "26001", "B5", "NULL", "NULL", false},
        {"visit's charge", "Billing..tbBillOPDailyOut", "P0001", "B5", "D", "NULL", true},
        {"visit's payment", "Billing..tbBillOPDailyOut", "P0001", "PY", "C", "NULL", false},
        {"admission's charge among the visits' lines", "Billing..tbBillOPDailyOut", "26001", "B5", "D", "NULL", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run(QString("DELETE FROM %1 WHERE IDNum = '%2'").arg(c.table, c.admission));
        db.Run(QString("INSERT INTO %1 (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES ('%2', '%3', 10, '05/17/2024', %4, %5)")
                   .arg(c.table, c.admission, c.revenue, QString(c.drCr) == "NULL" ? "NULL" : "'" + QString(c.drCr) + "'", c.cutOff));
        EXPECT_EQ(frmInvoicing::HasLateCharges(c.admission), c.late);
        EXPECT_FALSE(frmInvoicing::HasLateCharges("26003")) << "another admission's line";
        db.Run(QString("DELETE FROM %1 WHERE IDNum = '%2'").arg(c.table, c.admission));
    }
    // An item issued is a charge.
    db.Run("INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate, CutOffDate) VALUES ('26002', 'MED1', 50, '05/17/2024', '05/17/2024')");
    EXPECT_FALSE(frmInvoicing::HasLateCharges("26002"));
    db.Run("INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate) VALUES ('26002', 'MED2', 50, '05/17/2024')");
    EXPECT_TRUE(frmInvoicing::HasLateCharges("26002"));
}

// The check of a whole list is one query, and finds what the check of each finds: the numbers
// come back as they were given, quoted where they hold an apostrophe.
TEST_F(BillingTest, TheLateAdmissionsOfAListAreFoundInOneQuery) {
    db.Run(R"(
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate) VALUES ('26002', 'MED1', 50, '05/17/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26003', 'CP', 500, '05/17/2024', 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26004', 'MD', 'D001', 700, '05/17/2024', 'P');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('P0001', 'LB', 80, '05/17/2024', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('P0''1', 'LB', 80, '05/17/2024', 'D');
)");
    const QStringList all{"26001", "26002", "26003", "26004", "P0001", "p0001 ", "P0'1", "NONE"};
    db.ClearLog();
    const QSet<QString> late = frmInvoicing::LateAdmissions(all);
    EXPECT_EQ(db.Log().size(), 1);
    EXPECT_EQ(late, QSet<QString>({"26002", "26004", "P0001", "p0001 ", "P0'1"}));
    for (const QString& admission : all) EXPECT_EQ(frmInvoicing::HasLateCharges(admission), late.contains(admission)) << admission.toStdString();
    EXPECT_TRUE(frmInvoicing::LateAdmissions({}).isEmpty());
}

// "Add All >>" lists for recompute exactly the patients "Add >" refuses one by one.
TEST_F(BillingTest, AddAllFindsThePatientsAddRefusesOneByOne) {
    db.Run(R"(
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate) VALUES ('26002', 'MED1', 50, '05/17/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26003', 'CP', 500, '05/17/2024', 'C');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('P0001', 'LB', 80, '05/17/2024', 'D');
)");
    QStringList listed, refused, toRecompute;
    inWindow([&](frmInvoicing& w) {
        w.optPatientType[2]->click();
        search(w, "HMO001");
        listed = admissions(w.grdPatients);
        w.cmdOptions[1]->click();
        toRecompute = admissions(w.grdAdjustment);
        for (const QString& admission : listed) {
            selectRow(w.grdPatients, admission);
            const qsizetype before = scripted->messages().size();
            w.cmdOptions[0]->click();
            if (scripted->messages().size() > before) refused << admission;
        }
    });
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(toRecompute, refused);
    EXPECT_EQ(QSet<QString>(refused.begin(), refused.end()), QSet<QString>({"26002", "P0001"}));
}

// The recompute of a discharged bill takes its late charges in: they get the recompute's date
// as their cut-off, and the transmittal takes the bill. A payment keeps its own date, a line
// cut off keeps its cut-off, and a bill not discharged stays open.
TEST_F(BillingTest, TheRecomputeCutsOffTheLateChargesOfADischargedBill) {
    db.Run(R"(
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26009', '100002', 'I', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', 'LB', 150, '05/16/2024', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', 'CP', 400, '05/16/2024', 'C');
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Amount, TransDate) VALUES ('26002', 'MED1', 50, '05/16/2024');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26009', 'LB', 150, '05/16/2024', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('P0001', 'LB', 80, '05/16/2024', 'D');
)");
    const auto cutOffs = [&](const QString& sql) {
        QStringList out;
        for (Recordset rs = db.connection()->Execute(sql); !rs.Eof(); rs.MoveNext())
            out << (rs.Fields(0).isNull() ? QStringLiteral("none") : rs.Fields(0).toDateTime().date().toString("MM/dd/yyyy"));
        return out;
    };
    const QString today = "05/17/2024";  // the server's clock
    db.Execute("Billing..sp_VELK_RecomputeInPatient '26002'");
    db.Execute("Billing..sp_VELK_RecomputeInPatient '26009'");
    db.Execute("Billing..sp_VELK_RecomputeOutPatient 'P0001'");
    EXPECT_EQ(cutOffs("SELECT CutOffDate FROM Billing..tbBillDailyBill WHERE IDNum = '26002' ORDER BY LineID"),
              QStringList({"05/10/2024", today, "none"}));
    EXPECT_EQ(cutOffs("SELECT CutOffDate FROM Inventory..tbInvStockCard WHERE IDNum = '26002'"), QStringList{today});
    EXPECT_EQ(cutOffs("SELECT CutOffDate FROM Billing..tbBillOPDailyOut WHERE IDNum = 'P0001' ORDER BY LineID"),
              QStringList({"05/12/2024", today}));
    EXPECT_EQ(cutOffs("SELECT CutOffDate FROM Billing..tbBillDailyBill WHERE IDNum = '26009'"), QStringList{"none"});
    EXPECT_EQ(db.Scalar("SELECT HospitalBill FROM Billing..tbVelkConfinementBill WHERE IDNum = '26002'").toDouble(), 1400.75);
    inWindow([&](frmInvoicing& w) {
        search(w, "HMO001");
        w.cmdOptions[1]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients).size(), 3);
    });
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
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

// Leaving the box empty opens the look-up with an empty search text; choosing nothing there
// refuses the box. Searching or generating with no company chosen says so.
TEST_F(BillingTest, AnAccountMustBeChosenFirst) {
    QStringList searched;
    scripted->onModal("frmSearchCompanyAccount", [&](QWidget* list) {
        searched << list->findChild<QLineEdit*>("txtSearch")->text();
    });
    inWindow([&](frmInvoicing& w) {
        EXPECT_FALSE(w.txtAccount_Validate());
        w.cmdSearchPatients->click();
        w.cmdSave->click();
        w.optClass->setChecked(true);
        w.cmdSearchPatients->click();
    });
    EXPECT_EQ(searched, QStringList{""});
    EXPECT_EQ(messageTexts(), QStringList({"Account Code does not exist...", "Please choose the company first.",
                                           "Please choose the company first.", "Please choose the business class first."}));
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
    // What the check found is said too, and where the recompute is.
    EXPECT_EQ(scripted->messages().first().text,
              "There's an adjustment that has been processed. Please recompute bill before proceeding.\n\n"
              "Admission 26002 has charges posted after its bill was cut off: Recompute Bill in the patient's ledger takes "
              "them into the bill.");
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
              "The patients listed have charges posted after their bills were cut off: Recompute Bill in each patient's "
              "ledger takes them into the bill.");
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
