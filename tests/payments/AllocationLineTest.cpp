/*
 * Checks, without a database, the values that go into a saved allocation line and the statement
 * that carries them. context() supplies one fixed admission and receipt, and small builders of a
 * shared signature make each kind of line from it, so the table can run the same builder as a
 * payment ("P") and as an adjustment ("A"). The parameterized test compares texts row by row; the
 * plain tests after it cover the site's discount code, the number texts and the finished
 * statement.
 */
#include "payments/AllocationLine.h"

#include "shell/ModAmounts.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace ar;

namespace {

AllocationContext context(const QString& formType, const QString& site = QStringLiteral("QTN")) {
    AllocationContext c;
    c.FormType = formType;
    c.ClientName = site;
    c.AdmissionNumber = "26100";
    c.HospNum = "100100";
    c.UserID = "E042";
    c.RemarkCode = "R01";
    c.RefNum = "OR300001";
    c.AccountNum = "HMO001";
    c.CompanyID = "CMP01";
    return c;
}

struct LineCase {
    const char* name;
    const char* formType;
    // what the line is built from
    AllocationLine (*build)(const AllocationContext&);
    // V4, V5, V8, V11, V12, V14
    const char* code;
    const char* amount;
    const char* revenue;
    const char* second;
    const char* payee;
    const char* balance;
};

AllocationLine cp(const AllocationContext& c) { return HospitalPaymentLine(c, "250.75", Currency(8000)); }
// A mirror takes the payee and balance of its main line but its own amount text, and the opposite
// revenue code: HM801 in a payment mirrors to HA801, HA801 in an adjustment to HM801.
AllocationLine cpMirror(const AllocationContext& c) { return MirrorLine(c, HospitalPaymentLine(c, "250.75", Currency(8000)), "250.75"); }
AllocationLine cd(const AllocationContext& c) { return HospitalDiscountLine(c, "10.00", Currency(8000)); }
AllocationLine cdMirror(const AllocationContext& c) { return MirrorLine(c, HospitalDiscountLine(c, "10.00", Currency(8000)), "10.00"); }
AllocationLine wt(const AllocationContext& c) { return HospitalTaxLine(c, "2.24", Currency(-12.5)); }
// 109.76 paid plus 2.24 withheld is the fee of 112.00, the amount the mirror below is given; the
// tax line's balance of 7888 is 8000 less that 112.
AllocationLine fp(const AllocationContext& c) {
    return FeePaymentLine(c, "D001", "109.76", Currency(8000), "AR", Currency(2.24), 2, 1.12, "12/12/2026");
}
AllocationLine fpMirror(const AllocationContext& c) { return MirrorLine(c, fp(c), "112.00"); }
AllocationLine tax66(const AllocationContext& c) { return FeeTaxLine(c, "D001", "2.24", Currency(7888)); }
AllocationLine fd(const AllocationContext& c) { return FeeDiscountLine(c, "D001", "5.00", Currency()); }

// A payment keeps "10.00" as typed, an adjustment writes the negated number, "-10". A balance of
// zero or more has a blank where the minus would stand. On fee lines tax and discount differ in a
// payment (MM504, MM500) but share MA500 in an adjustment.
const LineCase kLines[] = {
    {"CP_payment", "P", cp, "CP", "250.75", "HM801", "AR", "CMP01", " 8000"},
    {"CP_adjustment", "A", cp, "CP", "-250.75", "HA801", "AR", "CMP01", " 8000"},
    {"CP_mirror_payment", "P", cpMirror, "AI", "250.75", "HA801", "AR", "CMP01", " 8000"},
    {"CP_mirror_adjustment", "A", cpMirror, "AI", "-250.75", "HM801", "AR", "CMP01", " 8000"},
    {"CD_payment", "P", cd, "CD", "10.00", "", "AR", "", " 8000"},
    {"CD_mirror_adjustment", "A", cdMirror, "AI", "-10", "", "AR", "", " 8000"},
    {"WT_payment", "P", wt, "WT", "2.24", "", "AR", "", "-12.5"},
    {"FP_payment", "P", fp, "FP", "109.76", "MM506", "AR", "D001", " 8000"},
    {"FP_adjustment", "A", fp, "FP", "-109.76", "MA506", "AR", "D001", " 8000"},
    {"FP_mirror_payment", "P", fpMirror, "AI", "112.00", "HA801", "AR", "D001", " 8000"},
    {"FP_mirror_adjustment", "A", fpMirror, "AI", "-112", "HM801", "AR", "D001", " 8000"},
    {"66_payment", "P", tax66, "66", "2.24", "MM504", "WT", "D001", " 7888"},
    {"66_adjustment", "A", tax66, "66", "-2.24", "MA500", "WT", "D001", " 7888"},
    {"FD_payment", "P", fd, "FD", "5.00", "MM500", "DS", "D001", " 0"},
    {"FD_adjustment", "A", fd, "FD", "-5", "MA500", "DS", "D001", " 0"},
};

class LineTexts : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTexts, CodeAndModeGiveTheLinesValues) {
    const LineCase& t = GetParam();
    const AllocationLine line = t.build(context(t.formType));
    EXPECT_EQ(line.TransactionCode.toStdString(), t.code);
    EXPECT_EQ(line.Amount.toStdString(), t.amount);
    EXPECT_EQ(line.RevenueCode.toStdString(), t.revenue);
    EXPECT_EQ(line.SecondCode.toStdString(), t.second);
    EXPECT_EQ(line.PayeeCode.toStdString(), t.payee);
    EXPECT_EQ(SignedDecimalText(line.Balance).toStdString(), t.balance);
    // Only a main line names the admission; only "FP" carries the disbursement and the tax.
    EXPECT_EQ(line.AdmissionNumber.isEmpty(), line.TransactionCode == "AI");
    // Comparing two conditions for equality checks both ways: FP must carry a tax and every other
    // code must not, FP's own mirror included.
    EXPECT_EQ(line.WithholdingTax != Currency(), line.TransactionCode == "FP");
    EXPECT_EQ(!line.PostingDate.isEmpty(), line.TransactionCode == "FP");
    // D001 is the one doctor in the table, so any other payee, the empty one of CD and WT
    // included, means a hospital line.
    const bool hospital = line.PayeeCode != "D001";
    EXPECT_EQ(line.DrCr, hospital ? "C" : "P");
    EXPECT_EQ(line.BillType, hospital ? "H" : "P");
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Allocation, LineTexts, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AllocationLine, TheDiscountCodeIsXDOnlyAtGOZMCSpelledExactly) {
    EXPECT_EQ(HospitalDiscountLine(context("P", "GOZMC"), "1", Currency()).TransactionCode, "XD");
    EXPECT_EQ(HospitalDiscountLine(context("P", "gozmc"), "1", Currency()).TransactionCode, "CD");
    EXPECT_EQ(HospitalDiscountLine(context("P", "GOZMC "), "1", Currency()).TransactionCode, "CD");
    EXPECT_EQ(HospitalDiscountLine(context("P", "QTN"), "1", Currency()).TransactionCode, "CD");
}

TEST(AllocationLine, AmountTextsFollowTheMode) {
    EXPECT_EQ(AllocationAmountText("250.75", "A"), "-250.75");
    EXPECT_EQ(AllocationAmountText("250.75", "P"), "250.75");
    EXPECT_EQ(AllocationAmountText("100", "P"), "100");
    // A payment's amount is the figure its rule read, not the text as it stands.
    EXPECT_EQ(AllocationAmountText("1,234.50", "P"), "1234.5");
    EXPECT_EQ(AllocationAmountText(" 12", "P"), "12");
    EXPECT_EQ(AllocationAmountText("12abc", "P"), "0");
    EXPECT_EQ(AllocationAmountText("0.00", "A"), " 0");  // never "-0"
    EXPECT_EQ(AllocationAmountText("-3.5", "A"), " 3.5");
    EXPECT_EQ(AllocationAmountText("12abc", "A"), " 0");  // no amount: never its leading digits
    // Every digit money holds is written back: through a double the centavos would change.
    EXPECT_EQ(AllocationAmountText("922337203685477.58", "A"), "-922337203685477.58");
    // A payment lowers the balance by each part, the empty text counting as nothing: .03 - .01 -
    // .01 = .01. An adjustment raises it: .03 + .01 = .04.
    EXPECT_EQ(SignedDecimalText(BalanceAfter(ToCurrency("900000000000000.03"), "P", {"0.01", "", "0.01"})), " 900000000000000.01");
    EXPECT_EQ(SignedDecimalText(BalanceAfter(ToCurrency("900000000000000.03"), "A", {"0.01"})), " 900000000000000.04");
    EXPECT_EQ(SignedDecimalText(0), " 0");
    // Unlike SignedDecimalText, no blank leads the number.
    EXPECT_EQ(BareNumberText(1.12), "1.12");
    EXPECT_EQ(BareNumberText(-0.0), "0");
    EXPECT_EQ(AllocationPatientType("26100"), "I");
    EXPECT_EQ(AllocationPatientType("P0000101"), "O");
}

TEST(AllocationLine, TheStatementCarriesTheTwentyValuesWithApostrophesDoubled) {
    AllocationContext c = context("P");
    c.RemarkCode = "O'BRIEN";
    // With no disbursement or tax on a CP line, values sixteen to twenty are empty texts and bare
    // zeros; the FP line below fills them with 'AR', 2.24, 2, 1.12 and the date.
    EXPECT_EQ(AllocatedChargesStatement(HospitalPaymentLine(c, "970", Currency(8000))).toStdString(),
              "Billing..sp_VELK_SaveAllocatedCharges 'I', '26100', '100100', 'CP', '970', 'E042', 'C', 'HM801', 'H', "
              "'O''BRIEN', 'AR', 'CMP01', 'OR300001', ' 8000', 'HMO001', '', 0, 0, 0, ''");
    EXPECT_EQ(AllocatedChargesStatement(fp(c)).toStdString(),
              "Billing..sp_VELK_SaveAllocatedCharges 'I', '26100', '100100', 'FP', '109.76', 'E042', 'P', 'MM506', 'P', "
              "'O''BRIEN', 'AR', 'D001', 'OR300001', ' 8000', 'HMO001', 'AR', 2.24, 2, 1.12, '12/12/2026'");
}

}  // namespace
