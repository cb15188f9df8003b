// Opening the promissory note: the proposed number of a new note, a stored note at each
// site, null dates, reprint mode, the fees and the maker grid.
#include "CollectionTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>

namespace ar::test {
namespace {

// Each row is one run of the test. The name becomes the end of the test's name, so GoogleTest
// needs it unique in the table and free of blanks and punctuation.
struct NumberCase {
    const char* name;
    const char* stored;  // a stored note's number at another admission, or none
    const char* proposed;
};

class NoteNumber : public CollectionTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NoteNumber, ANewNoteProposesTheNextNumberInEightDigits) {
    const NumberCase& c = GetParam();
    // An empty text in `stored` leaves the table without a note. The stored note belongs to 26099,
    // so opening 26001 still finds none of its own and has to propose a number.
    if (*c.stored) storeNote("PnNumber", QString("'%1'").arg(c.stored), "26099");
    QString shown;
    openNote("26001", false, [&](frmPromisory& note) { shown = note.txtPN->text(); });
    EXPECT_EQ(shown, c.proposed);
}

// The proposal is the stored number plus one, 123 giving 00000124. 99999999 plus one is 100000000,
// nine digits; the expected text is its first eight, 10000000.
const NumberCase kNumbers[] = {
    {"EmptyTable", "", "00000001"},
    {"AfterOneHundredTwentyThree", "00000123", "00000124"},
    {"AfterEightNines", "99999999", "10000000"},
};
INSTANTIATE_TEST_SUITE_P(Note, NoteNumber, ::testing::ValuesIn(kNumbers),
                         [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST_F(CollectionTest, ANewNoteTakesTodayAndTheCurrentBill) {
    openNote("26001", false, [](frmPromisory& note) {
        // 26001: hospital charges 10,000 less medicare 2,500 and a payment of 1,500; fees 3,000.
        EXPECT_EQ(note.txtARBalance->text(), "6000.00");
        // The boxes are compared as text, so the form counts too: 10,000 - 2,500 - 1,500 shows as
        // 6000.00 in the balance and as 6000 in the total; the amount due is 6,000 + 3,000.
        EXPECT_EQ(note.txtTotal->text(), "6000");
        EXPECT_EQ(note.txtPF->text(), "3000.00");
        EXPECT_EQ(note.txtAmount->text(), "9000");
        EXPECT_EQ(note.txtInterestRate->text(), "0");
        EXPECT_EQ(note.dtpDueDate->date(), kToday);
        EXPECT_EQ(note.txtSDate[6]->date(), kToday);
        // Row 0 holds the headings, so column 9 is the last of the ten and makers start at row 1.
        EXPECT_EQ(note.grdMaker->Rows(), 6);
        EXPECT_EQ(note.grdMaker->Cols(), 10);
        EXPECT_EQ(note.grdMaker->GetText(0, 9), "REMARKS");
        // An ASSERT inside the callback ends the callback alone, not the test. It stands before
        // the item checks because itemText gives an empty text for an index past the end, which
        // would pass for the blank first entry.
        ASSERT_EQ(note.cboMD->count(), 2);
        EXPECT_EQ(note.cboMD->itemText(0), "");
        EXPECT_EQ(note.cboMD->itemText(1), "DR. RAMON SANTIAGO");
    });
}

TEST_F(CollectionTest, FeesAreShownWithTwoIntegerDigitsAndNoBillRowShowsZero) {
    // The fee of 5 must come out as 05.00, while the admission without a fee row shows 0.00, so
    // the missing row does not go through the same two-digit form.
    db.Run("UPDATE tbBillDailyBill SET Amount = 5 WHERE IDNum = '26001' AND RevenueID = 'MD'");
    openNote("26001", false, [](frmPromisory& note) { EXPECT_EQ(note.txtPF->text(), "05.00"); });
    openNote("P0000101", false, [](frmPromisory& note) {
        EXPECT_EQ(note.txtPF->text(), "0.00");
        EXPECT_EQ(note.cboMD->count(), 1) << "a visit without fees lists only the empty doctor";
    });
}

// The note promises what is still owed: a payment on the doctor's fee is not promised
// again. The doctors' note names the attending physician unless the clerk picks another; one
// without a fee of his own is added to the list.
TEST_F(CollectionTest, TheNoteAsksTheFeesStillOwedAndNamesTheAttendingPhysician) {
    // The FP line is the payment on D001's fee: 3,000 - 1,000 leaves 2,000.00. The hospital part
    // stays 6,000, so the amount due drops from 9,000 to 8,000.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
           "VALUES ('26001', '100001', 'FP', 'D001', 1000, '01/08/2026', 'P')");
    db.Run("UPDATE Patient_Data..tbPatient SET AttendingDr1 = 'D001' WHERE IDNum = '26001'");
    openNote("26001", false, [](frmPromisory& note) {
        EXPECT_EQ(note.txtPF->text(), "2000.00");
        EXPECT_EQ(note.txtAmount->text(), "8000");
        EXPECT_EQ(note.cboMD->currentText(), "DR. RAMON SANTIAGO");
        EXPECT_EQ(note.DoctorsNoteValues().value(5), "DR. RAMON SANTIAGO");
    });
    // D009 has no fee line on the admission, so this doctor can enter the list just through
    // AttendingDr1. The count goes from two to three: the blank, the doctor with the fee, then
    // this one.
    db.Run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D009', 'VILLAR', 'NORA')");
    db.Run("UPDATE Patient_Data..tbPatient SET AttendingDr1 = 'D009' WHERE IDNum = '26001'");
    openNote("26001", false, [](frmPromisory& note) {
        ASSERT_EQ(note.cboMD->count(), 3);
        EXPECT_EQ(note.cboMD->itemText(1), "DR. RAMON SANTIAGO");
        EXPECT_EQ(note.cboMD->currentText(), "DR. NORA VILLAR");
    });
}

struct SiteCase {
    const char* site;
    bool additionalsShown;
    const char* add1;     // the first additional line's label and value as shown
    const char* addVal1;
    bool tctChecked;
    bool collateralShown;
    bool guaranteesShown;
    const char* admittingCaption;
};

class StoredNoteAtSite : public CollectionTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(StoredNoteAtSite, LoadsTheStoredFieldsWithTheSitesVariants) {
    const SiteCase& c = GetParam();
    gClientName = c.site;
    // The stored values let a wrong source show: HospBill 99999 and ProfFee 1 differ from the
    // bill's figures, and the first additional line is stored twice, once as OLD LABEL with a
    // number and once as NEW LABEL with texts padded by blanks.
    storeNote("PnNumber, PromisoryDate, DueDate, Amount, Terms, MakerCode, CoMakerCode, CoMaker3, Remarks, Collateral, "
              "InterestRate, HospBill, ProfFee, loa, loaPF, CreditCard, MBF, deduction, Guarantee1, Guarantee3, Add1, Addval1, "
              "Additional1, AdditionalValue1, Description1, SAmount1, Sdate1, ApprovedBy, TCT, RCM",
              "'00000007', '11/02/2026', NULL, 4000, 'MONTHLY', 'CM0001', '', 'CM0002', 'PAY ON TIME', 'LAND TITLE', "
              "2.5, 99999, 1, 500, 0, 0, 0, 500.00, 100, 50.5, 'OLD LABEL', 125, '  NEW LABEL ', ' 125.00 ', 'FIRST', 1500, "
              "'12/01/2026', 'LUZ DIMAANO', 1, NULL");
    openNote("26001", false, [&](frmPromisory& note) {
        EXPECT_EQ(note.txtPN->text(), "00000007");
        EXPECT_EQ(note.dtpNoticeDate->date(), QDate(2026, 11, 2));
        EXPECT_EQ(note.dtpDueDate->date(), kToday) << "a null due date opens as today";
        EXPECT_EQ(note.txtRemarks->toPlainText(), "PAY ON TIME");
        EXPECT_EQ(note.txtCollateral->text(), "LAND TITLE");
        EXPECT_EQ(note.txtTermofPayment->text(), "MONTHLY");
        EXPECT_EQ(note.txtInterestRate->text(), "2.5");
        EXPECT_EQ(note.txtApprovedBy->text(), "LUZ DIMAANO");
        EXPECT_EQ(note.txtLOA->text(), "500");
        EXPECT_EQ(note.txtMBF->text(), "0");
        EXPECT_EQ(note.txtGuarantee1->text(), "100");
        EXPECT_EQ(note.txtGuaranteeTotal->text(), "150.5");
        EXPECT_EQ(note.txtDescription[0]->text(), "FIRST");
        EXPECT_EQ(note.txtSAmount[0]->text(), "1500");
        EXPECT_EQ(note.txtSDate[0]->date(), QDate(2026, 12, 1));
        // The stored bill figures give way to the current bill's: Total Hosp is AR Balance
        // less the stored LOA HB.
        EXPECT_EQ(note.txtARBalance->text(), "6000.00");
        EXPECT_EQ(note.txtTotal->text(), "5500");
        EXPECT_EQ(note.txtPF->text(), "3000.00");
        // Worked through: 6,000 less the stored loa of 500 is 5,500, and with fees of 3,000 (loaPF
        // is 0) the amount due is 8,500, not the stored 4,000.
        EXPECT_EQ(note.txtAmount->text(), "8500");
        EXPECT_EQ(note.txtAdd[0]->text(), c.add1);
        EXPECT_EQ(note.txtAddVal[0]->text(), c.addVal1);
        EXPECT_EQ(note.FrameAdditionals->isVisible(), c.additionalsShown);
        // TCT is stored as 1 whatever the site, so a cleared box means that the site does not load
        // the flag. The null RCM opens as not checked.
        EXPECT_EQ(note.chkTCT->isChecked(), c.tctChecked);
        EXPECT_FALSE(note.chkRCM->isChecked());
        EXPECT_EQ(note.FrameCollateral->isVisible(), c.collateralShown);
        EXPECT_EQ(note.FrameGuarantees->isVisible(), c.guaranteesShown);
        // The deductions and guarantees frames take turns: at each site in the table exactly one
        // of them is visible.
        EXPECT_EQ(note.FrameDeductions->isVisible(), !c.guaranteesShown);
        EXPECT_EQ(note.lblAdmitting->text(), c.admittingCaption);
        // Codes in rows 1 and 3 only: their rows are filled, row 2 stays blank.
        EXPECT_EQ(note.grdMaker->GetText(1, 1), "CM0001");
        EXPECT_EQ(note.grdMaker->GetText(1, 2), "BAUTISTA, RICARDO SANTOS");
        EXPECT_EQ(note.grdMaker->GetText(1, 3), "14 MAHOGANY ST. 4217");
        EXPECT_EQ(note.grdMaker->GetText(1, 9), "RELIABLE");
        EXPECT_EQ(note.grdMaker->GetText(2, 2), "");
        EXPECT_EQ(note.grdMaker->GetText(3, 2), "DELA CRUZ, TERESITA ") << "no middle name: one trailing blank";
    });
}

const SiteCase kSites[] = {
    {"DEFAULT", true, "NEW LABEL", "125.00", false, false, false, "Admitting"},
    {"RVW", true, "NEW LABEL", "125.00", false, false, false, "Admitting"},
    {"YQRT", false, "OLD LABEL", "125", true, true, false, "Admitting"},
    {"CALOZ", false, "OLD LABEL", "125", false, false, true, "Admitting"},
    {"ZKP", false, "OLD LABEL", "125", false, false, false, "P.N. IN CHARGE"},
};
INSTANTIATE_TEST_SUITE_P(Note, StoredNoteAtSite, ::testing::ValuesIn(kSites),
                         [](const ::testing::TestParamInfo<SiteCase>& info) { return std::string(info.param.site); });

TEST_F(CollectionTest, AReprintTakesTheBalanceBeforePayments) {
    // The stored Amount of 1 must not come through: 10,000 - 2,500 gives 7,500, and the fees of
    // 3,000 make it 10,500.
    storeNote("PnNumber, Amount", "'00000003', 1");
    openNote("26001", true, [](frmPromisory& note) {
        // Hospital charges 10,000 less the medicare share of 2,500; the payment stays in.
        EXPECT_EQ(note.txtARBalance->text(), "7500");
        EXPECT_EQ(note.txtTotal->text(), "7500");
        EXPECT_EQ(note.txtAmount->text(), "10500");
        EXPECT_FALSE(note.cmdOptions[0]->isVisible());
        EXPECT_TRUE(note.cmdOptions[2]->isVisible());
    });
}

TEST_F(CollectionTest, EachOpeningStartsFromAnEmptyWindow) {
    // The first opening has to fill the window, or the empty fields of the second would prove
    // nothing. The second admission has no note, so it gets number 3 + 1.
    storeNote("PnNumber, MakerCode, Collateral", "'00000003', 'CM0001', 'CAR'");
    openNote("26001", false, [](frmPromisory& note) { EXPECT_EQ(note.txtCollateral->text(), "CAR"); });
    openNote("P0000101", false, [](frmPromisory& note) {
        EXPECT_EQ(note.txtPN->text(), "00000004");
        EXPECT_EQ(note.txtCollateral->text(), "");
        EXPECT_EQ(note.grdMaker->GetText(1, 1), "");
        EXPECT_EQ(note.grdMaker->GetText(1, 2), "");
    });
}

}  // namespace
}  // namespace ar::test
