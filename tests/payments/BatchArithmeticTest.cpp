#include "payments/BatchAllocation.h"

#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "support/AmountFigures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ar;

namespace {

// A grid of cells in memory, heading row included.
struct Cells : BatchCells {
    std::vector<std::vector<QString>> cells;
    int cols;
    explicit Cells(int rows, int columns = BatchCol::Count) : cells(size_t(rows), std::vector<QString>(size_t(columns))), cols(columns) {}
    int Rows() const override { return int(cells.size()); }
    QString GetText(int row, int col) const override { return cells.at(size_t(row)).at(size_t(col)); }
    void SetText(int row, int col, const QString& text) override { cells.at(size_t(row)).at(size_t(col)) = text; }
    QString& operator()(int row, int col) { return cells.at(size_t(row)).at(size_t(col)); }
};

// One patient of 500.00 hospital bill and 300.00 fees, freshly listed, then an empty row.
Cells onePatient(const char* bill = "500") {
    Cells g(3);
    WriteBatchPatient(g, 1, {"26100", "REYES, ANA", ToCurrency(bill), ToCurrency("300"), Currency()});
    return g;
}

QStringList hospitalCells(Cells& g, int row = 1) {
    QStringList out;
    for (int c = BatchCol::DiscountPct; c <= BatchCol::Balance; ++c) out << g(row, c);
    return out;
}

TEST(BatchArithmetic, ApplyProposesDiscountTaxAndTheRestAsPayment) {
    struct Case {
        const char* bill;
        const char* discount;
        const char* tax;
        bool net;
        QStringList cells;  // D%, W%, payment, discount, tax, balance after GetTotal
    } cases[] = {
        {"500", "10", "2", false, {"10", "2", "440.00", "50", "10.00", "0.00"}},
        {"500", "10", "2", true, {"10", "2", "441.00", "50", "9.00", "0.00"}},
        {"500", "12.5", "abc", false, {"12.5", "0", "437.50", "62.5", "0.00", "0.00"}},
        // Discounts are whole cents, a half going to the even cent, as the tax.
        {"100.05", "10", "0", false, {"10", "0", "90.05", "10", "0.00", "0.00"}},
        {"100.15", "10", "0", false, {"10", "0", "90.13", "10.02", "0.00", "0.00"}},
        {"1.25", "10", "10", false, {"10", "10", "1.01", "0.12", "0.12", "0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bill) + " " + c.discount + " " + c.tax);
        Cells g = onePatient(c.bill);
        ApplyBatchPercentages(g, c.discount, c.tax, c.net);
        const BatchTotals t = GetBatchTotals(g, c.net);
        EXPECT_EQ(hospitalCells(g), c.cells);
        EXPECT_EQ(BatchAmountText(t.Payment + t.Discount + t.Tax), BatchAmountText(ToCurrency(c.bill)));
        // The empty last row is left alone and counts nothing.
        EXPECT_TRUE(hospitalCells(g, 2).join("").isEmpty());
    }
}

TEST(BatchArithmetic, TypedAmountsStandUntilTheirOwnPercentageChanges) {
    Cells g = onePatient();
    BatchTotals t = GetBatchTotals(g, false);
    EXPECT_EQ(BatchAmountText(t.Payment), BatchAmountText(t.HospitalBill));
    EXPECT_EQ(g(1, BatchCol::Balance), "0.00");

    // A discount and a payment typed by hand; the parameter box changed without Apply.
    g(1, BatchCol::Discount) = "20";
    EnterBatchRow(g, 1);  // the discount changed: the payment becomes the rest
    EXPECT_EQ(g(1, BatchCol::Payment), "480.00");
    g(1, BatchCol::Payment) = "400.00";
    EnterBatchRow(g, 1);  // nothing changed: the typed payment stands
    EXPECT_EQ(g(1, BatchCol::Payment), "400.00");
    t = GetBatchTotals(g, false);
    EXPECT_EQ(g(1, BatchCol::Discount), "20");
    EXPECT_EQ(g(1, BatchCol::Balance), "80.00");
    EXPECT_EQ(BatchAmountText(t.Balance), "80.00");

    // The row's own percentage typed: its discount follows it; the typed payment stands
    // through the next entry, and what it leaves is the row's balance.
    g(1, BatchCol::DiscountPct) = "5";
    GetBatchTotals(g, false);
    EXPECT_EQ(g(1, BatchCol::Discount), "25");
    EXPECT_EQ(g(1, BatchCol::Payment), "400.00");
    EnterBatchRow(g, 1);
    EXPECT_EQ(g(1, BatchCol::Payment), "400.00");
    EXPECT_EQ(g(1, BatchCol::Balance), "75.00");
    // A discount typed beside a typed payment leaves the payment as typed.
    g(1, BatchCol::Discount) = ".7";
    EXPECT_TRUE(EnterBatchRow(g, 1));  // the balance shown changed: the totals follow
    EXPECT_EQ(g(1, BatchCol::Payment), "400.00");
    EXPECT_EQ(g(1, BatchCol::Balance), "99.30");
    EXPECT_FALSE(EnterBatchRow(g, 1));
    // A tax typed by hand stays through later totals while W% is unchanged.
    g(1, BatchCol::Tax) = "7.00";
    GetBatchTotals(g, true);
    EXPECT_EQ(g(1, BatchCol::Tax), "7.00");
    g(1, BatchCol::TaxPct) = "2";
    GetBatchTotals(g, true);
    EXPECT_EQ(g(1, BatchCol::Tax), "9.99");
}

TEST(BatchArithmetic, RowAndReceiptChecksPassEqualityAndRefuseACentMore) {
    Cells g = onePatient();
    EXPECT_EQ(BatchRowRefusal(g), "");
    g(1, BatchCol::Payment) = "500.01";
    EXPECT_EQ(BatchRowRefusal(g), "Total Deduction is greater than the Hospital Bill Charges for patient 26100 - REYES, ANA. "
                                  "Can't Proceed with the saving process.");
    g(1, BatchCol::Payment) = "500.00";
    g(1, BatchCol::FeePayment) = "290";
    g(1, BatchCol::FeeTax) = "10.01";
    EXPECT_EQ(BatchRowRefusal(g), "Total Prof. Deduction is greater than the Professional Fee for patient 26100-REYES, ANA. "
                                  "Can't Proceed with the saving process.");
    // A negative typed amount is refused as it stands, never paid as its opposite.
    g(1, BatchCol::FeeTax) = "0.00";
    for (int col : {BatchCol::Payment, BatchCol::Discount, BatchCol::FeePayment, BatchCol::DiscountPct}) {
        Cells n = onePatient();
        n(1, col) = "-5.00";
        EXPECT_TRUE(BatchRowRefusal(n).contains("of patient 26100 - REYES, ANA is -5.00; it cannot be less than zero."))
            << BatchRowRefusal(n).toStdString();
    }
    EXPECT_EQ(BatchReceiptRefusal(ToCurrency("500").units(), ToCurrency("290").units(), ToCurrency("790")), "");
    EXPECT_EQ(BatchReceiptRefusal(ToCurrency("500").units(), ToCurrency("290.01").units(), ToCurrency("790")),
              "Total Payment is greater than the UnAllocated Amount. Please check your entries.");
}

// At money's top figures the grid works on: two rows paying the top figure each, or a
// discount of 200% of it, are shown to the centavo, the rows' balances too, and refused in a
// sentence before a save; nothing on the way stops at a bare "Overflow".
TEST(BatchArithmetic, FiguresPastMoneysRangeAreShownAndRefusedInASentence) {
    const QString top = QStringLiteral("922337203685477.58");
    struct Case {
        const char* name;
        std::function<void(Cells&)> enter;
        const char* payments;  // the HB Payment total
        const char* discounts;
        const char* balance;   // the HB Balance total
        const char* refusal;   // the row's, or the receipt's
    };
    const Case cases[] = {
        {"two rows of the top figure", [&](Cells&) {}, "1,844,674,407,370,955.16", "0.00", "0.00",
         "Total Payment is greater than the UnAllocated Amount. Please check your entries."},
        {"the top figure one centavo short of the bill",
         [&](Cells& g) {
             g(1, BatchCol::Payment) = "922,337,203,685,477.57";
             EnterBatchRow(g, 1);
         },
         "1,844,674,407,370,955.15", "0.00", "0.01", "Total Payment is greater than the UnAllocated Amount. Please check your entries."},
        {"a discount of 200% of the top figure",
         [&](Cells& g) { ApplyBatchPercentages(g, "200", "0", false); },
         "-1,844,674,407,370,955.16", "3,689,348,814,741,910.32", "0.00",
         "The HB Payment of patient 26100 - REYES, ANA is -922,337,203,685,477.58; it cannot be less than zero. Can't Proceed with "
         "the saving process."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cells g(4);
        WriteBatchPatient(g, 1, {"26100", "REYES, ANA", ToCurrency(top), Currency(), Currency()});
        WriteBatchPatient(g, 2, {"26101", "CRUZ, JOSE", ToCurrency(top), Currency(), Currency()});
        c.enter(g);
        const BatchTotals t = GetBatchTotals(g, false);
        EXPECT_EQ(BatchAmountText(t.Payment), c.payments);
        EXPECT_EQ(BatchAmountText(t.Discount), c.discounts);
        EXPECT_EQ(BatchAmountText(t.Balance), c.balance);
        EXPECT_EQ(BatchAmountText(t.HospitalBill), "1,844,674,407,370,955.16");
        QString refusal = BatchRowRefusal(g);
        if (refusal.isEmpty()) refusal = BatchReceiptRefusal(t.Payment, t.FeePayment, ToCurrency(top));
        EXPECT_EQ(refusal, c.refusal);
    }
    // A discount past the range on a row whose payment was typed is named as such.
    Cells g(3);
    WriteBatchPatient(g, 1, {"26100", "REYES, ANA", ToCurrency(top), Currency(), Currency()});
    g(1, BatchCol::Payment) = "0";
    g(1, BatchCol::DiscountPct) = "300";
    GetBatchTotals(g, false);
    EXPECT_EQ(g(1, BatchCol::Discount), "2,767,011,611,056,432.74");
    EXPECT_EQ(g(1, BatchCol::Balance), "-1,844,674,407,370,955.16");
    EXPECT_EQ(BatchRowRefusal(g), "The HB Disc of patient 26100 - REYES, ANA would come to 2,767,011,611,056,432.74, more than the "
                                  "largest amount money holds (922,337,203,685,477.58). Nothing was saved.");
}

// A typed figure of 31 digits is refused as past money's range, naming the cell, not read as
// 0.00 and passed on to fail at the save.
TEST(BatchArithmetic, AFigureOf31DigitsIsRefusedNotReadAsNothing) {
    const struct {
        int col;
        const char* heading;
    } cells[] = {{BatchCol::Payment, "HB Payment"}, {BatchCol::FeePayment, "PF Payment"}, {BatchCol::DiscountPct, "D%"}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.heading);
        Cells g = onePatient();
        g(1, cell.col) = test::figures::k31Digits;
        EXPECT_EQ(BatchRowRefusal(g), "The " + QString(cell.heading) +
                                          " of patient 26100 - REYES, ANA would come to 1,234,567,890,123,456,789,012,345,678,901.00, "
                                          "more than the largest amount money holds (922,337,203,685,477.58). Nothing was saved.");
    }
}

TEST(BatchArithmetic, ARowWritesItsLinesInOrderUnderTheReceipt) {
    Cells g(4);
    WriteBatchPatient(g, 1, {"26100", "REYES, ANA", ToCurrency("1000"), ToCurrency("300"), Currency()});
    g(1, BatchCol::Payment) = "880.00";
    g(1, BatchCol::Discount) = "100";
    g(1, BatchCol::Tax) = "20.00";
    WriteBatchPatient(g, 2, {"P0000103", "TAN, CARLOS", ToCurrency("850"), ToCurrency("0"), Currency()});
    g(2, BatchCol::Payment) = "0.00";
    g(2, BatchCol::Discount) = "12.5";
    const BatchLineContext context{"QTN", "E042", "BPC-01", "OR200130", " CO0101"};
    const auto codes = [&](int row, const BatchLineContext& c) {
        QStringList out;
        for (const QString& sql : BatchRowStatements(g, row, c, "100008"))
            out << (sql.startsWith("Billing..spVelk_UpdateReceivableInfo") ? "stamp" : sql.section(u'\'', 7, 7));
        return out;
    };
    EXPECT_EQ(codes(1, context), (QStringList{"CP", "AI", "stamp", "CD", "AI", "WT", "AI"}));
    BatchLineContext gozmc = context;
    gozmc.ClientName = "GOZMC";
    EXPECT_EQ(codes(1, gozmc), (QStringList{"CP", "AI", "stamp", "XD", "AI", "WT", "AI"}));
    EXPECT_EQ(codes(2, context), (QStringList{"CD", "AI"}));
    EXPECT_TRUE(codes(3, context).isEmpty());

    const QStringList lines = BatchRowStatements(g, 1, context, "100008");
    EXPECT_EQ(lines[0], "Billing..sp_VELK_SaveAllocatedCharges 'I', '26100', '100008', 'CP', '880', 'E042', 'C', 'HM801', 'H', 'P', "
                        "'AR', 'BPC-01', 'OR200130', ' 1300', ' CO0101', '', 0, 0, 0, ''");
    EXPECT_EQ(lines[1], "Billing..sp_VELK_SaveAllocatedCharges 'I', '', '100008', 'AI', '880', 'E042', 'C', 'HM801', 'H', 'P', "
                        "'AR', 'BPC-01', 'OR200130', ' 1300', ' CO0101', '', 0, 0, 0, ''");
    EXPECT_EQ(lines[2], "Billing..spVelk_UpdateReceivableInfo '26100', NULL ,'E042'");
    // The discount and tax carry the balance the row's hospital-bill part leaves.
    EXPECT_EQ(lines[3], "Billing..sp_VELK_SaveAllocatedCharges 'I', '26100', '100008', 'CD', '100', 'E042', 'C', '', 'H', 'P', "
                        "'AR', '', 'OR200130', ' 300', ' CO0101', '', 0, 0, 0, ''");
    EXPECT_EQ(lines[6].section(u'\'', 27, 27), " 300");
    EXPECT_EQ(BatchRowStatements(g, 2, context, "100008")[0].section(u'\'', 1, 1), "O");
    EXPECT_EQ(BatchRowStatements(g, 2, context, "100008")[0].section(u'\'', 9, 9), "12.5");
}

TEST(BatchArithmetic, DoctorDeductionsByPercentageAndTheirTotals) {
    Cells g(3, DoctorCol::Count);
    WriteBatchDoctor(g, 1, {"D001", "DR. SANTIAGO, RAMON", ToCurrency("500"), {}, {}, {}, {}, {}});
    WriteBatchDoctor(g, 2, {"D002", "DR. AQUINO, TERESA", ToCurrency("1000"), ToCurrency("100"), {}, {}, {}, {}});
    for (bool net : {false, true}) {
        SCOPED_TRACE(net);
        ApplyDoctorPercentages(g, "10", "2", net);
        const DoctorTotals t = GetDoctorTotals(g, net);
        EXPECT_EQ(g(1, DoctorCol::Discount), "50.00");
        EXPECT_EQ(g(1, DoctorCol::Tax), net ? "9.00" : "10.00");
        EXPECT_EQ(g(1, DoctorCol::Payment), net ? "441.00" : "440.00");
        EXPECT_EQ(g(1, DoctorCol::Left), "0.00");
        EXPECT_EQ(BatchAmountText(t.Payment + t.Discount + t.Tax), "1,500.00");
    }
    // A tax typed by hand stays while its W% is 0; a D% change moves only the discount.
    g(1, DoctorCol::TaxPct) = "0";
    g(1, DoctorCol::Tax) = "3.00";
    g(1, DoctorCol::DiscountPct) = "5";
    GetDoctorTotals(g, true);
    EXPECT_EQ(g(1, DoctorCol::Tax), "3.00");
    EXPECT_EQ(g(1, DoctorCol::Discount), "25.00");
    EXPECT_EQ(g(1, DoctorCol::Payment), "441.00");
    EXPECT_EQ(g(1, DoctorCol::Left), "31.00");
    EXPECT_TRUE(DoctorsOverBalance(g).isEmpty());
    g(1, DoctorCol::Payment) = "472.01";
    g(2, DoctorCol::Payment) = "1,000.00";
    EXPECT_EQ(DoctorsOverBalance(g), (QStringList{"DR. SANTIAGO, RAMON", "DR. AQUINO, TERESA"}));
}

TEST(BatchStatementText, EveryCallAsSentWithTypedTextEscaped) {
    BatchDoctor d;
    d.ItemID = "D001";
    d.FP = ToCurrency("440");
    d.FD = ToCurrency("50");
    d.ProfTax = ToCurrency("12.5");
    d.DiscPer = ToCurrency("10");
    d.WTPer = ToCurrency("2.5");
    const std::pair<QString, const char*> cases[] = {
        {BatchSql::CheckInvoice(" 0000'4730 "), "Billing..VELK_CheckInvoiceNumber '0000''4730'"},
        {BatchSql::DumpInvoice(" 00004730 ", "CO0101 ", "E042"), "Billing..VELK_DumpBatchInvoicePayment '00004730', 'CO0101', 'E042'"},
        {BatchSql::LoadList("E042", "I"), "BILLING..VELK_LoadBatchPatientListDetails 'E042', 'I'"},
        {BatchSql::PickerQuery("E042"), "Billing..VELK_LoadBatchPatientListDetails'E042', 'A'"},
        {BatchSql::LoadReceipt(" OR200130 "), "Billing..VELK_LoadCPReceiptInfo 'OR200130'"},
        {BatchSql::DumpByAccount(" CO0101 ", "E042", " 26004 "),
         "Billing..VELK_DumpBatchInvoicePayment_ByAccountNum 'CO0101', 'E042','26004'"},
        {BatchSql::LoadByPatient("Billing", "E042", "26004"), "Billing..VELK_LoadBatchPatientListDetails_ByPatient 'E042', '26004'"},
        {BatchSql::LoadByPatient("BILLING", "E042", " 26004"), "BILLING..VELK_LoadBatchPatientListDetails_ByPatient 'E042', ' 26004'"},
        {BatchSql::CheckNonInvoice("CO0101 ", " P0000103"), "Billing..VELK_CheckNonInvoiceNumber 'CO0101','P0000103'"},
        {BatchSql::SaveProfessionalFees("E042", " OR200130", "A"), "Billing..BatchAllocationSaveProf 'E042', 'OR200130', 'A'"},
        {BatchSql::LoadDoctors("E042", "26004"), "Billing..VELK_LoadBatchDoctor 'E042', '26004'"},
        {BatchSql::UpdateDoctor("E042", " 26004 ", d, true),
         "Billing..VELK_BatchUpdateProfDeduction 'E042', '26004', 'D001', 440, 50, 12.5, 10, 2.5, 1"},
        {BatchSql::LoadApplyToPF("O'BRIEN"), "Billing..sp_Velk_LoadApplyToPF 'O''BRIEN'"},
        {BatchSql::LoadApplyToPFAdmission("26013"), "BILLING..sp_Velk_LoadApplyToPF_Admission '26013'"},
    };
    for (const auto& [sent, expected] : cases) EXPECT_EQ(sent, QString::fromLatin1(expected));
}

}  // namespace
