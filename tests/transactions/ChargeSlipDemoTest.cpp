// The demo database as the program ships it: a clerk redeems a doctor's points on an
// admission and sees the credit in its ledger, writes a special procedure's specification,
// verifies an official receipt, and moves a pharmacy slip to another account; the
// verification and charge-slip reports list what the demo holds.
#include "shell/NumberBox.h"
#include "DemoDatabaseTestSupport.h"

#include "lookups/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportLayout.h"
#include "support/BillRows.h"
#include "support/ReportLayoutCheck.h"
#include "shell/ModAmounts.h"
#include "support/ShownReports.h"
#include "transactions/frmLoyaltyCardRedeem.h"
#include "transactions/frmSpecialProcedures.h"
#include "transactions/frmUpdateStockcardAccountNum.h"
#include "transactions/frmVerification.h"

#include <QPrinter>
#include <QRadioButton>

#include <map>

namespace ar::test {
namespace {

// Drives the billing windows, reports and stored procedures against the demo database and compares
// what they show or store with known figures. Handlers and answers are queued on the scripted
// shell first, because a modal window or question runs inside the call that opens it. Window tests
// work on shared form instances, which teardown deletes. The slip tests further down skip the
// windows, call the move procedure directly and read the accounts' shares back as text. The
// figures rest on the rows the demo holds, so a change to that data changes the expected values
// here.
class ChargeSlipDemo : public DemoDatabaseTest {
protected:
    // instance() hands out a shared form that outlives the test body, so each is deleted here and
    // the next test starts with fresh fields. The forms go before the base teardown, so none is
    // destroyed after the base fixture has finished its own cleanup.
    void TearDown() override {
        delete frmLoyaltyCardRedeem::existing();
        delete frmSpecialProcedures::existing();
        delete frmUpdateStockcardAccountNum::existing();
        delete frmVerification::existing();
        DemoDatabaseTest::TearDown();
    }

    // Gives the first field of the first row. With no row the QVariant is invalid and converts to
    // 0 or an empty string, so an expected 0 cannot tell a missing row from a stored zero.
    QVariant scalar(const QString& sql) {
        Recordset rs = demo->Execute(sql);
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }
};

TEST_F(ChargeSlipDemo, RedeemADoctorsPointsAndSeeTheCreditInTheLedger) {
    QStringList bills;
    // The handlers are keyed by window name, not run in the order written here. They must be in
    // place before OpenLedger, during which the windows open.
    scripted->onModal("frmLoyaltyCardRedeem", [](QWidget* w) {
        auto& d = *static_cast<frmLoyaltyCardRedeem*>(w);
        d.chkWithCard->click();
        d.txtCardNo->setText("D001");
        // An ASSERT inside a handler leaves only that handler: the card is then not accepted, and
        // the test goes on to fail at the ledger figures.
        ASSERT_TRUE(d.txtCardNo_Validate());
        EXPECT_EQ(d.txtPoints->text(), "1200");
        d.txtAmount->setText("1000");
        ASSERT_TRUE(d.txtAmount_Validate());
        d.cmdAccept_Click();
    });
    scripted->onModal("frmTransactionEntry", [](QWidget* w) { static_cast<frmTransactionEntry*>(w)->cmdOptions_Click(5); });
    // The two readings straddle option 3, so the redemption has to be complete, and the total
    // refreshed, by the time that click returns.
    scripted->onModal("frmPatientsLedger", [&](QWidget* shown) {
        auto& ledger = *static_cast<frmPatientsLedger*>(shown);
        bills << ledger.txtTotalBill->text();
        ledger.cmdOptions_Click(3);
        bills << ledger.txtTotalBill->text();
    });
    OpenLedger("100022", "26019", "");
    // Shows that the ledger handler ran through once, and protects the two indexes below.
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(TypedFigure(bills[0]) - TypedFigure(bills[1]), 1000);
    // The card showed 1200 points and 1000 were redeemed, so the doctor's rows must now add up to
    // 200.
    EXPECT_EQ(scalar("SELECT Sum(HospitalPoints) FROM Billing..DoctorsLoyaltyTrans WHERE DoctorID = 'D001'").toDouble(), 200);
    // Exactly one credit row: a redemption posted twice would give 2 here.
    EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = '26019' AND RevenueID = 'DL' AND DrCr = 'C'").toInt(), 1);
}

TEST_F(ChargeSlipDemo, WriteASpecificationVerifyAReceiptAndMoveASlip) {
    frmSpecialProcedures& specification = frmSpecialProcedures::instance();
    // The admission has to be set before Form_Load, which fills the list for it.
    specification.AdmissionNumber("26014");
    specification.Form_Load();
    // Row 1 is clicked and read back below, so the grid must have a second row.
    ASSERT_EQ(FlexRows(specification.mshList), 2);
    specification.mshList_Click(1);
    EXPECT_EQ(specification.lblAmount->text(), "3,500.00");
    specification.txtSpecification->setText("UPPER GI ENDOSCOPY WITH BIOPSY");
    specification.cmdSave_Click();
    // Reads the grid, not the text box, so the save must also have brought the new text into the
    // row that was clicked.
    EXPECT_EQ(FlexText(specification.mshList, 1, 7), "UPPER GI ENDOSCOPY WITH BIOPSY");

    QList<ShownReport> reports;
    // Recording starts before the first OK click; a report shown earlier would be missing from the
    // list.
    RecordShownReports(*scripted, reports);
    gReportFolder = "/opt/ar/REPORTS_QTN";
    gReportViewerSize = "100";
    frmVerification& verification = frmVerification::instance();
    verification.ReportType("Allocation Verification");
    verification.Form_Load();
    verification.txtRefNum->setText("OR200202");
    verification.cmdOK_Click();
    // The same OK button opens a different report once this option is chosen, which is why the two
    // recorded file names differ.
    verification.optDoctorPHIC->setChecked(true);
    verification.txtRefNum->setText("OR310901");
    verification.cmdOK_Click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].file, gReportFolder + "/AllocationVerification.rpt");
    EXPECT_EQ(reports[1].file, gReportFolder + "/MedicareDoctorPayment.rpt");

    frmUpdateStockcardAccountNum& slip = frmUpdateStockcardAccountNum::instance();
    slip.txtRefNum->setText("C1003AR");
    slip.LoadChargeslipAccount();
    EXPECT_EQ(slip.txtCurrentAccount->text(), "100022");
    slip.txtAccount[0]->setText("HMO001");
    // Validation looks up the code in box 0 and puts the account's name in box 1.
    ASSERT_TRUE(slip.txtAccount_Validate());
    EXPECT_EQ(slip.txtAccount[1]->text(), "MEDICARD HEALTH PLANS INC.");
    // The bill is the patient's own: the slip's 1,380.00 becomes the HMO's part of it, the bill
    // shared between them.
    const auto shares = [&] {
        // Each share becomes text such as "HMO001 1380.00", with two decimals and no thousands
        // separator, so lists compare exactly and the amount can be parsed back. The order is the
        // procedure's own.
        QStringList out;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26019'"); !rs.Eof(); rs.MoveNext())
            out << rs.Text("AccountNum").trimmed() + " " + QString::number(rs.Fields("Amount").toDouble(), 'f', 2);
        return out;
    };
    const QStringList before = shares();
    // A single share means its amount is the whole bill, which the expected split below is worked
    // out from.
    ASSERT_EQ(before.size(), 1);
    const double whole = before[0].section(' ', 1).toDouble();
    // The confirmation is asked inside cmdOK_Click, so the answer must be waiting beforehand.
    scripted->pushAnswer(vbYes);
    slip.cmdOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Account has been successfully changed.");
    EXPECT_EQ(scalar("SELECT Min(AccountNum) FROM Inventory..tbInvStockCard WHERE RefNum = 'C1003AR'").toString(), "HMO001");
    // Min and Max joined prove that the slip's rows agree: one row left on 100022 would give
    // "100022HMO001". Rows with a NULL account are ignored by both.
    EXPECT_EQ(scalar("SELECT Min(AccountNum) + Max(AccountNum) FROM Billing..tbBillDailyBill WHERE RefNum = 'C1003AR'").toString(),
              "HMO001HMO001");
    EXPECT_EQ(shares(), (QStringList{"100022 " + QString::number(whole - 1380, 'f', 2), "HMO001 1380.00"}));
    // Moved back, the bill is the patient's alone as it was.
    slip.txtRefNum->setText("C1003AR");
    slip.LoadChargeslipAccount();
    slip.txtAccount[0]->setText("100022");
    scripted->pushAnswer(vbYes);
    slip.cmdOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Account has been successfully changed.");
    EXPECT_EQ(shares(), before);
    // The return must remove the bill's sharing record altogether, not leave one behind with a
    // zero share.
    EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26019'").toInt(), 0);
}

TEST_F(ChargeSlipDemo, TheReportsListTheDocumentsOfTheNumber) {
    // PHIC's receipt allocated as the allocation window saves it: its medicare share of
    // 26040's hospital bill and part of D002's fee there, PHIC an account of the bill.
    demo->Execute("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1, UserID) "
                  "VALUES ('26040', 'HMO002', 'PHIC01', 0, 0, 'DEMO')");
    demo->Execute("Billing..sp_VELK_SaveAllocatedCharges 'I', '26040', '100008', 'MC', '4500', 'DEMO', 'C', 'MC', 'H', '', "
                  "'AR', '', 'OR310901', '0', 'PHIC01', '', 0, 0, 0, ''");
    // The fee part differs from the hospital part by its 'P' and by naming the doctor. Both carry
    // OR310901, the number the two medicare reports are asked for.
    demo->Execute("Billing..sp_VELK_SaveAllocatedCharges 'I', '26040', '100008', 'PD', '2000', 'DEMO', 'P', 'PD', 'P', '', "
                  "'AR', 'D002', 'OR310901', '0', 'PHIC01', '', 0, 0, 0, ''");
    struct FileCase {
        const char* name;
        // Parameter values by position, in the order the report declares its parameters.
        QVariantList values;
        int records;
        // Pieces of text that must appear somewhere on the laid-out page; their order is not
        // checked.
        QStringList shows;
    };
    // ChargeSlip gets its number with a trailing blank and must still find the slip.
    const FileCase cases[] = {
        {"Verification", {"C1003AR", "123 Demo Avenue"}, 1, {"Reference # C1003AR", "CEFUROXIME 750MG", "1,380.00"}},
        {"AllocationVerification", {"OR200202", "123 Demo Avenue"}, 1, {"O.R. # OR200202", "26018", "9,000.00"}},
        {"MedicarePaymentReportDetails", {"OR310901"}, 1, {"26040", "4,500.00"}},
        {"MedicareDoctorPayment", {"OR310901"}, 1, {"D002", "AQUINO, TERESA", "2,000.00"}},
        {"ChargeSlip", {"C1003AR ", "123 Demo Avenue"}, 1, {"Charge Slip # C1003AR", "CEFUROXIME 750MG", "1,380.00"}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_QTN/%1.rpt").arg(c.name), 1);
        report->SetConnection(demo);
        report->ReportTitle = "TARVEN DEMO MEDICAL CENTER";
        // Parameters and connection are set before Content(), which reads the records with them.
        for (int i = 0; i < c.values.size(); ++i) report->ParameterFields().at(size_t(i)).SetCurrentValue(c.values[i]);
        const report::Content& content = report->Content();
        EXPECT_EQ(content.recordCount, c.records);
        // This layout on a plain 1000 by 700 page serves only to search the text; the page check
        // below uses a second layout made for a Letter printer.
        const QString text = report::Layout(content, QSizeF(1000, 700)).plainText();
        for (const QString& s : c.shows) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        ExpectCleanPages(*report->LayoutFor(&printer), c.name);
    }
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// Slips moved on the demo's shared bills, figures worked out by hand. 26040 of HMO002 charges
// 19,375.00 on the hospital bill (9.00 returned on C4002AR, which HMO002 carries) and 11,500.00
// of fees; CO0101 holds a whole of 25,000.00: 19,366.00 of the hospital bill and 5,634.00 of the
// fees, HMO002 the rest (5,866.00). Slip C4001AR (1,380.00) goes to CO0102: CO0102 gains
// 1,380.00, HMO002 loses it (4,486.00), CO0101 keeps its 25,000.00 (17,986.00 and 7,014.00).
class SlipsOnTheDemo : public ChargeSlipDemo {
protected:
    // Lists the bill's shares as one line, such as "CO0101 25,000.00, HMO002 5,866.00". Sorting
    // makes the result independent of the order in which the procedure returns the accounts.
    QString owed(const QString& bill) {
        QStringList out;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '" + bill + "'"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("Amount"), "#,##0.00");
        out.sort();
        return out.join(", ");
    }
    // Builds the same line as owed() from another source, the account ledger, by adding up each
    // account's net entries on the bill. The map keeps accounts in code order, matching the sorted
    // list. An account whose entries cancel out still appears, with 0.00.
    QString ledger(const QString& bill) {
        std::map<QString, Currency> sums;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_RepAccountLedger '01/01/2026', '12/31/2026', '', '', 0"); !rs.Eof(); rs.MoveNext())
            if (vb::Trim(rs.Text("IDNum")) == bill) sums[vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Net"));
        QStringList out;
        for (const auto& [account, sum] : sums) out << account + " " + vb::Format(sum, "#,##0.00");
        return out.join(", ");
    }
    // Returns an empty string when the move succeeds and the database's error text when it is
    // refused, so a test can compare either outcome.
    QString move(const QString& slip, const QString& account) {
        try {
            demo->Execute("Billing..VELK_UpdateChargeslipAccount '" + slip + "', '" + account + "'").Close();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_F(SlipsOnTheDemo, ASlipPastAWholeAboveTheHospitalBillMovesItsChargesAndBack) {
    demo->Execute("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account1Amount) "
                  "VALUES ('26040', 'HMO002', 'CO0101', 25000)").Close();
    // Works out what is left to the primary account: 19,366.00 + 11,500.00 - 25,000.00 = 5,866.00
    // for HMO002.
    demo->Execute("Billing..sp_VELK_StorePrimaryShare '26040'").Close();
    const QString first = BillRows(*demo, "26040");
    ASSERT_EQ(owed("26040"), "CO0101 25,000.00, HMO002 5,866.00");
    // CO0102 has no share yet and gets one of 1,380.00; CO0101 already holds a whole, which grows
    // to 26,380.00. HMO002 falls to 4,486.00 either way. Each round ends by moving the slip back,
    // so the second starts from the same figures.
    for (const char* to : {"CO0102", "CO0101"}) {
        SCOPED_TRACE(to);
        EXPECT_EQ(move("C4001AR", to), "");
        EXPECT_EQ(owed("26040"), QString(to) == "CO0102" ? "CO0101 25,000.00, CO0102 1,380.00, HMO002 4,486.00"
                                                         : "CO0101 26,380.00, HMO002 4,486.00");
        // The shares and the ledger must tell the same story after a move, not just add up to the
        // same total.
        EXPECT_EQ(ledger("26040"), owed("26040"));
        EXPECT_EQ(move("C4001AR", "HMO002"), "");
        // CO0102 must be gone from the list after the return, not listed with 0.00.
        EXPECT_EQ(owed("26040"), "CO0101 25,000.00, HMO002 5,866.00");
    }
}

// A slip whose returns pass its charges takes them off the share of the account it goes to:
// never below zero. 26004's EMP002 holds a whole of 600.00, the demo's 26002 has no place for
// CO0102 yet (a share of 0.00): refused naming the account, nothing written.
TEST_F(SlipsOnTheDemo, AReturnSlipNeverTakesAShareBelowZero) {
    const struct {
        const char* bill;
        const char* carrier;
        const char* to;
        const char* refusal;
    } cases[] = {
        {"26004", "MED001", "EMP002",
         "Charge slip RT9 was not moved: its returns on 26004 pass its charges by 700.00, more than EMP002's share of the hospital bill "
         "(600.00), which would go below zero."},
        {"26002", "HMO001", "CO0102",
         "Charge slip RT9 was not moved: its returns on 26002 pass its charges by 700.00, more than CO0102's share of the hospital bill "
         "(0.00), which would go below zero."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        // The slip charges 800 and returns 1,500 as a negative debit, a net of -700: EMP002's
        // 600.00 would become -100.00. Deleting first keeps a single RT9 row on the stock card,
        // that of the current bill.
        demo->Execute(QString("DELETE FROM Inventory..tbInvStockCard WHERE RefNum = 'RT9' "
                              "INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) "
                              "VALUES ('%1', 'PH001', 1, 800, 'RT9', 'PHARMACY', '%2') "
                              "INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate, AccountNum) "
                              "VALUES ('%1', 'RT9', 'PH', 'PH001', 1, 800, 'D', '03/01/2026', '%2'), "
                              "('%1', 'RT9', 'PH', 'PH001', -2, -1500, 'D', '03/02/2026', '%2')")
                          .arg(c.bill, c.carrier))
            .Close();
        // Taken after the slip is inserted, so the comparison below shows only what the refused
        // move changed.
        const QString before = BillRows(*demo, c.bill);
        const QString owedBefore = owed(c.bill);
        // Only the start is compared, as the error text may run on. The second move, for the
        // message, is evaluated only when the check fails.
        EXPECT_TRUE(move("RT9", c.to).startsWith(c.refusal)) << move("RT9", c.to).toStdString();
        // A refusal must come before any write or undo it, so the bill's rows and shares are both
        // compared.
        EXPECT_EQ(BillRows(*demo, c.bill), before);
        EXPECT_EQ(owed(c.bill), owedBefore);
    }
}

}  // namespace
}  // namespace ar::test
