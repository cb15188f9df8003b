// The demo database as the program ships it: the senior in-patient's ledger opens the
// discount window, the senior-citizen type computes its lines and totals, and an ordinary
// type without preset rates shows the rate frame whose steps change the discounts.
#include "shell/NumberBox.h"
#include "DiscountTestSupport.h"

#include "accounts/LedgerDemoSupport.h"
#include "accounts/LedgerSupport.h"
#include "discounts/frmSpecialDiscount.h"
#include "platform/report/ReportContent.h"
#include "support/ShownReports.h"

#include <QTest>
#include <cmath>
#include <tuple>

namespace ar::test {
namespace {

// The tests here reach the discount window as a clerk does, through the ledger of a named
// admission, and run against the demo data the base class sets up. Figures are checked twice over:
// first as the window shows them, then as SQL reads them back after a save. Because a save changes
// that data for whatever runs after it, the tests that save sit in derived suites, and the ones in
// this suite only compute and look.
class DiscountDemoTest : public LedgerDemoTestBase {
protected:
    // The discount window is registered after the base set-up, so that the ledger has something to
    // open under its option 14.
    void SetUp() override {
        LedgerDemoTestBase::SetUp();
        RegisterDiscounts();
    }

    // These are static calls on state that outlives the fixture object. The windows are unloaded
    // and option 14 is emptied before the base goes, so the next test does not meet this one's
    // window.
    void TearDown() override {
        frmDiscountComputation::Unload();
        frmSpecialDiscount::Unload();
        frmPatientsLedger::RegisterOptionWindow(14, nullptr);
        LedgerDemoTestBase::TearDown();
    }

    // Opens the ledger (the senior's unless told), its Discount Entry, and runs `work` on
    // the shown window.
    void openDiscount(const std::function<void(frmDiscountComputation&)>& work, const QString& hospNum = "100561",
                      const QString& idNum = "26901") {
        // The modal handlers run inside OpenLedger, so both must be in place before it is called,
        // and by the time it returns the work is done. That is why the callers may capture their
        // locals by reference. The flag matters because the expectations live in the callback: if
        // the window never opened, none of them would run and the test would pass without checking
        // anything.
        bool shown = false;
        scripted->onModal("frmDiscountComputation", [&](QWidget* w) {
            shown = true;
            work(*static_cast<frmDiscountComputation*>(w));
        });
        // The ledger's handler clicks the option, which opens the discount window from within the
        // ledger, so the second handler runs nested in this one.
        scripted->onModal("frmPatientsLedger", [](QWidget* w) { static_cast<frmPatientsLedger*>(w)->cmdOptions_Click(14); });
        OpenLedger(hospNum, idNum, "");
        EXPECT_TRUE(shown) << scripted->lastMessage().text.toStdString();
    }
};

TEST_F(DiscountDemoTest, TheSeniorsDiscountShowsItsLinesAndTotals) {
    openDiscount([](frmDiscountComputation& w) {
        EXPECT_EQ(w.txtRoom->text(), "201");
        choose(w, "CF");
        w.cmdGo->click();
        EXPECT_TRUE(w.chkSeniorCitizen->isChecked());
        EXPECT_EQ(w.txtSeniorCitizenID->text(), "SC-0421-2019");
        ASSERT_TRUE(w.cmdCompute->isEnabled());
        w.cmdCompute->click();
        QStringList departments, discounts;
        // Row 0 is the grid's heading and the last row is left out, so the loop takes the nine
        // lines between them. FlexText counts the heading as a row, while setCurrentCell in the
        // later tests does not.
        for (int r = 1; r < FlexRows(w.grdSeniorDiscount) - 1; ++r) {
            departments << FlexText(w.grdSeniorDiscount, r, 1).trimmed();
            discounts << FlexText(w.grdSeniorDiscount, r, 6);
        }
        EXPECT_EQ(departments, QStringList({"HOSPITAL CHARGES", "CENTRAL SUPPLY", "LABORATORY", "PHARMACY", "ROOM ACCOMMODATION", "X-RAY",
                                            "PROFESSIONAL FEES", "DR. RAMON SANTIAGO", "DR. TERESA AQUINO"}));
        // The two headings carry 0. The hospital lines make 76 + 254 + 398 + 1400 + 240 = 2,368
        // and the doctors 1200 + 500 = 1,700, so the total box of 4,068.00 below holds both shares
        // and the professional box repeats the doctors' part of it.
        EXPECT_EQ(discounts, QStringList({"0", "76.00", "254.00", "398.00", "1400.00", "240.00", "0", "1200.00", "500.00"}));
        EXPECT_EQ(w.txtCharges->text(), "23,840.00");
        EXPECT_EQ(w.txtPHIC->text(), "3,500.00");
        EXPECT_EQ(w.txtDiscount->text(), "4,068.00");
        EXPECT_EQ(w.txtProfDiscount->text(), "1,700.00");
    });
}

TEST_F(DiscountDemoTest, ATypeWithoutPresetRatesIsRatedFromTheRateFrame) {
    openDiscount([](frmDiscountComputation& w) {
        choose(w, "PW");
        w.cmdGo->click();
        // The frame must be on show before its step buttons are clicked, hence an assertion that
        // ends the work here.
        ASSERT_FALSE(w.fmeRate->isHidden());
        w.cmdCompute->click();
        EXPECT_EQ(w.txtDiscount->text(), "1,192.00") << "5% of 23,840.00";
        // Two steps take the rate from 5 to 7 with no further Compute, so each step has to
        // refigure the grid itself: 7% of 23,840.00 is 1,668.80. The total is compared as a
        // number, which leaves its text form open.
        w.cmdRateUp->click();
        w.cmdRateUp->click();
        EXPECT_EQ(w.txtRate->text(), "7");
        EXPECT_EQ(TypedFigure(w.txtDiscount->text()), 1668.8);
        EXPECT_EQ(FlexText(w.grdSeniorDiscount, 5, 6), "700.00") << "the room at 7%";
    });
}

TEST_F(DiscountDemoTest, AtCalozViewDiscountListsTheSpecialItems) {
    // The client name is set before the window is opened, so that the window is built and its
    // button clicked under it.
    gClientName = "CALOZ";
    QStringList items;
    // The list is read while its window is up and checked after everything has closed. No flag is
    // needed here: if the list never opened, the count would be 0 and not 2.
    scripted->onModal("frmSpecialDiscount", [&](QWidget* shown) {
        auto* list = static_cast<frmSpecialDiscount*>(shown);
        for (int r = 1; r < FlexRows(list->mshList); ++r) items << FlexText(list->mshList, r, 2);
    });
    openDiscount([](frmDiscountComputation& w) {
        choose(w, "CF");
        w.cmdViewDiscount->click();
    });
    EXPECT_EQ(items.size(), 2);
}

// Its own suite, so that the save lands on a demo database of its own.
class DiscountDemoSave : public DiscountDemoTest {};

TEST_F(DiscountDemoSave, AClerkCorrectsAShareAndADoctorsDiscountSavesPrintsAndReprints) {
    QList<ShownReport> reports;
    bool countRecords = true;
    // Shown reports are collected in the list by this recorder, with their record counts, so that
    // the print and the reprint can be compared once the window has closed.
    RecordShownReports(*scripted, reports, &countRecords);
    gReportViewerSize = "100";
    const auto scalar = [&](const QString& sql) { return demo->Execute(sql).Fields(0).toString(); };
    openDiscount([&](frmDiscountComputation& w) {
        choose(w, "CF");
        w.cmdGo->click();
        w.cmdCompute->click();
        QTableWidget* g = w.grdSeniorDiscount;
        // The edits below address rows by number, so the two rows are first proved to be the
        // pharmacy's and the doctor's. A change in the demo data then stops the test here and not
        // at some puzzling total.
        ASSERT_EQ(FlexText(g, 4, 1).trimmed(), "PHARMACY");
        ASSERT_EQ(FlexText(g, 8, 1).trimmed(), "DR. RAMON SANTIAGO");
        // Moving to a cell opens the editor over it and Enter commits the text. The row is given
        // as FlexText counts it, heading included, and lowered by one for the table.
        const auto enter = [&](int row, int col, const QString& value) {
            g->setCurrentCell(row - 1, col);
            ASSERT_FALSE(w.txtEntry->isHidden());
            w.txtEntry->setText(value);
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
        };
        // Column 3 takes the PHIC share and column 6 the discount. The pharmacy line goes from
        // 398.00 to 498.00, which is 20% of 2,490, and the doctor's from 1200.00 to 1000.00.
        enter(4, 3, "400");
        enter(8, 6, "1000");
        EXPECT_EQ(FlexText(g, 4, 3), "400.00");
        EXPECT_EQ(FlexText(g, 4, 6), "498.00") << "a senior's line is rated on its gross once its share is typed";
        EXPECT_EQ(FlexText(g, 8, 6), "1000.00");
        // The total moves by the two differences: 4,068 + 100 - 200 = 3,968. The doctors' box
        // moves only by its own: 1,700 - 200 = 1,500. What remains for the hospital is 2,468, the
        // figure looked for in the bill below.
        EXPECT_EQ(w.txtDiscount->text(), "3968.00");
        EXPECT_EQ(w.txtProfDiscount->text(), "1500.00");
        w.cmdPrintDiscount->click();
        // Printing saves first, so the first message is the save's.
        EXPECT_EQ(scripted->messages().first().text, "Discount Successfully Saved!");
        ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
        EXPECT_EQ(reports[0].caption, "Discount Form");
        // The type is chosen and accepted again after the save, and only then is the reprint
        // button expected to be enabled.
        choose(w, "CF");
        w.cmdGo->click();
        ASSERT_TRUE(w.cmdReprintDiscount->isEnabled());
        w.cmdReprintDiscount->click();
    });
    ASSERT_EQ(reports.size(), 2);
    // The reprint must carry the same parameters as the first print, which begin with the
    // admission number and the discount code.
    EXPECT_EQ(reports[1].values, reports[0].values);
    EXPECT_EQ(reports[0].values.mid(0, 2), QVariantList({"26901", "CF"}));
    EXPECT_EQ(reports[1].recordCount, reports[0].recordCount);
    // The report shows one record for each stored detail line, so the count is taken from the
    // table and not written here as a number.
    EXPECT_EQ(reports[0].recordCount, scalar("SELECT Count(*) FROM Billing..tbBillDiscountDetails WHERE IDNum = '26901' AND DiscountCode = 'CF'").toInt());
    // The typed corrections, not the computed figures, must be what was stored.
    EXPECT_EQ(scalar("SELECT PHIC FROM Billing..tbBillDiscountDetails WHERE IDNum = '26901' AND RevenueID = 'PH'").toDouble(), 400);
    EXPECT_EQ(scalar("SELECT Discount FROM Billing..tbBillDiscountDetails WHERE IDNum = '26901' AND Description = 'DR. RAMON SANTIAGO'").toDouble(), 1000);
    // The bill takes the hospital's share, the doctors' fees their own.
    EXPECT_EQ(scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26901' AND RevenueID = 'CF'").toDouble(), 2468);
    // The doctors' share is posted under its own code, FD, and not under the discount's: 1,000
    // typed for one doctor and 500 computed for the other.
    EXPECT_EQ(scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26901' AND RevenueID = 'FD'").toDouble(), 1500);
    // Each fee discount line names its doctor, whose fee balance it lowers.
    EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = '26901' AND RevenueID = 'FD' AND IsNull(ItemID, '') = ''")
                  .toInt(),
              0);
    // The computed 1,200.00 was 20% of a 6,000 fee, so the typed 1,000 leaves 5,000. The other fee
    // of 2,500 less 500 leaves 2,000.
    EXPECT_EQ(scalar("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('26901', 'D001')").toDouble(), 5000);
    EXPECT_EQ(scalar("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('26901', 'D002')").toDouble(), 2000);

    // Reopened and saved again as it was computed: the books stand as after the one save.
    openDiscount([&](frmDiscountComputation& w) {
        choose(w, "CF");
        w.cmdGo->click();
        // On reopening, Go shows the discount that stands from the first save. This box holds the
        // hospital's share alone, without the doctors' 1,500.
        EXPECT_EQ(w.txtTotalSenior->text(), "2,468.00");
        w.cmdCompute->click();
        QTableWidget* g = w.grdSeniorDiscount;
        // Both corrections are typed again after Compute, so that the second save carries the same
        // figures as the first and any difference in the books comes from saving twice.
        for (const auto& [row, col, value] : {std::tuple{4, 3, "400"}, std::tuple{8, 6, "1000"}}) {
            g->setCurrentCell(row - 1, col);
            w.txtEntry->setText(value);
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
        }
        w.cmdSaveDiscount->click();
        EXPECT_EQ(scripted->lastMessage().text, "Discount Successfully Saved!");
    });
    // The sums include whatever the second save took back. Had the first save stayed beside the
    // second, they would read 4,936 and 3,000, and the doctors' balances would have dropped again.
    EXPECT_EQ(scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26901' AND RevenueID = 'CF'").toDouble(), 2468);
    EXPECT_EQ(scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26901' AND RevenueID = 'FD'").toDouble(), 1500);
    EXPECT_EQ(scalar("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('26901', 'D001')").toDouble(), 5000);
    EXPECT_EQ(scalar("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('26901', 'D002')").toDouble(), 2000);
    // The detail lines of doctors must be complete in their doctor, item and user, also after a
    // save that replaced an earlier one.
    EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..tbBillDiscountDetails WHERE IDNum = '26901' AND RevenueID = 'MD' "
                     "AND (DoctorID IS NULL OR ItemID IS NULL OR UserID IS NULL)")
                  .toInt(),
              0);
}

// Saved twice in one opening (Go, Compute, Save, and again): the window's own first save is
// no other copy's change of the bill, and the second takes the first back whole: one discount
// of the type stands, on the bill and on the doctor's fee, and Go finds it.
class DiscountDemoResave : public DiscountDemoTest {};

TEST_F(DiscountDemoResave, ASecondSaveInOneOpeningReplacesTheFirst) {
    const auto scalar = [&](const QString& sql) { return demo->Execute(sql).Fields(0).toDouble(); };
    // These live outside the loop because each round leaves its shares for the next round's check
    // and for the queries after the window has closed.
    double hospital = 0, fee = 0;
    openDiscount(
        [&](frmDiscountComputation& w) {
            for (int save = 0; save < 2; ++save) {
                SCOPED_TRACE(save);
                choose(w, "EM");
                w.cmdGo->click();
                // Nothing stands before the first save. In the second round Go must already find
                // the hospital's share saved moments earlier in this same window.
                EXPECT_EQ(accounts::AmountOf(w.txtTotalSenior->text()), save == 0 ? 0.0 : hospital);
                w.cmdCompute->click();
                // The total box includes the doctors' share, so it is subtracted to get what goes
                // to the bill.
                hospital = accounts::AmountOf(w.txtDiscount->text()) - accounts::AmountOf(w.txtProfDiscount->text());
                fee = accounts::AmountOf(w.txtProfDiscount->text());
                // With a share of zero the comparisons below would hold even if nothing had been
                // saved, so both are required to be positive.
                ASSERT_GT(hospital, 0);
                ASSERT_GT(fee, 0);
                // Old messages are cleared so that the one read after the save belongs to this
                // round.
                scripted->clearMessages();
                w.cmdSaveDiscount->click();
                EXPECT_EQ(scripted->lastMessage().text, "Discount Successfully Saved!");
            }
            choose(w, "EM");
            w.cmdGo->click();
            EXPECT_EQ(accounts::AmountOf(w.txtTotalSenior->text()), hospital) << "the window finds the discount it saved";
            EXPECT_TRUE(w.cmdReprintDiscount->isEnabled());
        },
        "100001", "26011");
    EXPECT_EQ(scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26011' AND RevenueID = 'EM'"), hospital);
    // Lines are grouped by their reference number and groups that cancel to zero are dropped. The
    // sum alone could be right with several partial postings left over; the count of 1 shows that
    // a single posting stands.
    EXPECT_EQ(scalar("SELECT Count(*) FROM (SELECT RefNum FROM Billing..tbBillDailyBill WHERE IDNum = '26011' AND RevenueID = 'EM' "
                     "GROUP BY RefNum HAVING Sum(Amount) <> 0) standing"),
              1);
    EXPECT_EQ(scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26011' AND RevenueID = 'FD'"), fee);
    // The detail table holds both shares under the discount's own code, unlike the bill, which
    // splits them between EM and FD.
    EXPECT_EQ(scalar("SELECT Sum(Discount) FROM Billing..tbBillDiscountDetails WHERE IDNum = '26011' AND DiscountCode = 'EM'"),
              hospital + fee);
}

// Each save of a discount, and the save after it that takes it back, leaves the bill and the
// fees where the ledger, the statement and the summarized statement (bill and fees apart)
// put them: the bill less the hospital's share, the fees less the doctors' share, whatever
// was saved before. On doctors named by their fees (26901) and on a fee that names no
// doctor (27001).
class DiscountDemoSides : public DiscountDemoTest {};

TEST_F(DiscountDemoSides, EachSaveLeavesTheBillAndTheFeesTheirOwnShare) {
    const auto scalar = [&](const QString& sql) { return demo->Execute(sql).Fields(0).toDouble(); };
    struct Admission {
        QString hospNum, idNum;
        double bill = 0, fees = 0;  // before any discount of the type
    };
    Admission admissions[] = {{"100561", "26901"}, {"101001", "27001"}};
    // The starting figures are read once, before the first save, and every case is measured
    // against them and not against the case before it. A remainder of an earlier discount
    // therefore shows up as a difference.
    for (Admission& a : admissions) {
        a.bill = scalar("SELECT Billing.dbo.fn_VELK_HospitalBill('" + a.idNum + "')");
        a.fees = scalar("SELECT Billing.dbo.fn_VELK_MedicalFee('" + a.idNum + "')");
    }
    struct Case {
        const char* name;
        bool hospital, fees;  // which shares the clerk leaves discounted
    };
    // The order counts, since each case saves over the one before it for the same admission. The
    // last one has to take back a doctors' share without posting a new one.
    const Case cases[] = {{"hospital bill only", true, false}, {"doctors' fees only", false, true}, {"both", true, true},
                          {"both, saved again", true, true}, {"hospital bill only, after both", true, false}};
    for (Admission& a : admissions)
        for (const Case& c : cases) {
            SCOPED_TRACE(a.idNum.toStdString() + ": " + c.name);
            double billShare = 0, feeShare = 0;
            openDiscount(
                [&](frmDiscountComputation& w) {
                    choose(w, "PW");
                    w.cmdGo->click();
                    w.cmdCompute->click();
                    QTableWidget* g = w.grdSeniorDiscount;
                    for (int r = 1; r < FlexRows(g); ++r) {
                        // Only lines marked Y in column 4 are discounted; headings are passed
                        // over, so their figures are not added to either share.
                        if (FlexText(g, r, 4).trimmed() != "Y") continue;
                        const bool fee = FlexText(g, r, 0).trimmed() == "MD";
                        // A line on the side this case leaves out is typed down to 0, doctors'
                        // lines (MD) and hospital lines each by their own flag. The share is then
                        // added from the cell as it stands after the edit.
                        if (fee ? !c.fees : !c.hospital) {
                            g->setCurrentCell(r - 1, 6);
                            ASSERT_FALSE(w.txtEntry->isHidden());
                            w.txtEntry->setText("0");
                            QTest::keyClick(w.txtEntry, Qt::Key_Return);
                        }
                        (fee ? feeShare : billShare) += TypedFigure(FlexText(g, r, 6));
                    }
                    w.cmdSaveDiscount->click();
                    EXPECT_EQ(scripted->lastMessage().text, "Discount Successfully Saved!");
                },
                a.hospNum, a.idNum);
            // This confirms that typing 0 emptied the side left out and that the other side still
            // holds something to save.
            EXPECT_EQ(billShare > 0, c.hospital);
            EXPECT_EQ(feeShare > 0, c.fees);
            const QString id = "'" + a.idNum + "'";
            const double bill = a.bill - billShare, fees = a.fees - feeShare;
            Recordset ledger = demo->Execute("Billing..sp_VELK_LoadConfinementBill " + id);
            double statement = 0;
            // The balance runs from line to line, so the loop lets each line overwrite the last
            // and the final one is the statement's closing balance.
            for (Recordset soa = demo->Execute("Billing..sp_VELK_RepSOALines " + id + ", 1"); !soa.Eof(); soa.MoveNext())
                statement = soa.Fields("Balance").toDouble();
            // The summary is written to a table under the user name SIDES and read back from
            // there. The same name serves every case, so a fill has to replace the rows of the
            // previous one for the sums to hold.
            demo->Execute("Billing..sp_VELK_FillSOASummary " + id + ", 'Y', 'SIDES', 0, 0, 'N'");
            const QString summary = "SELECT Sum(Balance) FROM Billing..tbBillSOASummary WHERE UserID = 'SIDES' AND IDNum = " + id;
            struct Figure {
                const char* reader;
                double shown, expected;
            };
            // Each reader reaches its figure by its own route. Those that keep the sides apart
            // must agree on each side, while the ledger total and the statement show only bill and
            // fees together.
            const Figure figures[] = {
                {"hospital bill", scalar("SELECT Billing.dbo.fn_VELK_HospitalBill(" + id + ")"), bill},
                {"doctors' fees", scalar("SELECT Billing.dbo.fn_VELK_MedicalFee(" + id + ")"), fees},
                {"ledger window: total", ledger.Fields("HospitalBill").toDouble() + ledger.Fields("ProfFee").toDouble() -
                                             ledger.Fields("Medicare").toDouble() - ledger.Fields("TotalPayment").toDouble(),
                 bill + fees},
                {"statement: balance", statement, bill + fees},
                {"summarized statement: hospital bill", scalar(summary + " AND Section = 'HB'"), bill},
                {"summarized statement: professional fees", scalar(summary + " AND Section = 'PF'"), fees},
            };
            // Amounts are compared in whole cents, because sums and differences of doubles can
            // differ in the last binary digits when the money is equal.
            for (const Figure& f : figures) EXPECT_EQ(std::llround(f.shown * 100), std::llround(f.expected * 100)) << f.reader;
            // Every discount line and its reversal stand on the side of their code.
            EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..vwVelkLedgerLines WHERE IDNum = " + id +
                             " AND ((RevenueID = 'FD' AND Side <> 'F') OR (RevenueID = 'PW' AND Side <> 'H'))"),
                      0);
        }
}

}  // namespace
}  // namespace ar::test
