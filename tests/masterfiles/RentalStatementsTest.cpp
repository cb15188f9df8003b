// The statements of the clinic-rental windows as functions of what the windows hold.
#include "masterfiles/RentalStatements.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <QString>
#include <ostream>


namespace ar::test {
namespace {

RentalChargeRow tenant(double light, double watts, double misc, double balance, double goodWill = 0) {
    RentalChargeRow row;
    row.hospNum = "0D002R";
    row.idNum = "0D002B";
    row.occupant = "O'NEIL, ANA";
    row.refNum = "D0021226R";
    row.light = Currency(light);
    row.watts = watts;
    row.misc = Currency(misc);
    row.balance = Currency(balance);
    row.goodWill = Currency(goodWill);
    return row;
}

const QString kHead = "BILLING..sp_Velk_SaveBill '0D002R', '0D002B', 'O''NEIL, ANA', 'D0021226R', ";

TEST(RentalStatements, AnAssessmentRowRecordsItsNonZeroLinesInOrder) {
    const QDate to(2026, 12, 31);
    const struct {
        const char* name;
        RentalChargeRow row;
        QStringList expected;
    } cases[] = {
        {"light only", tenant(1350.5, 120, 0, 0), {kHead + "'13', '12/31/2026', 'E1', 1350.5, 120,'',''"}},
        {"misc only", tenant(0, 0, 250, 0), {kHead + "'MC', '12/31/2026', 'E1', 250,'',''"}},
        {"nothing", tenant(0, 35, 0, 0), {}},
        {"all three",
         tenant(12, 1, 3.25, 1000),
         {kHead + "'13', '12/31/2026', 'E1', 12, 1,'',''", kHead + "'MC', '12/31/2026', 'E1', 3.25,'',''",
          kHead + "'BB', '12/31/2026', 'E1', 1000,'',''"}},
        {"a negative balance still records", tenant(0, 0, 0, -75.5), {kHead + "'BB', '12/31/2026', 'E1', -75.5,'',''"}},
    };
    for (const auto& c : cases) EXPECT_EQ(AssessmentStatements(c.row, to, "E1"), c.expected) << c.name;

    RentalChargeRow noReference = tenant(10, 1, 1, 1);
    noReference.refNum.clear();
    EXPECT_TRUE(AssessmentStatements(noReference, to, "E1").isEmpty());
}

TEST(RentalStatements, ReAssessmentAndLightBillLines) {
    RentalBalanceRow balance;
    balance.hospNum = "0D003R";
    balance.idNum = "0D003B";
    balance.occupant = "CRUZ, B";
    balance.refNum = "D0031026R";
    balance.rental = Currency(8075.0);
    balance.electricity = Currency(1912.5);
    balance.other = Currency();
    const QString head = "BILLING..sp_Velk_SaveReAssessBill '0D003R', '0D003B', 'CRUZ, B', 'D0031026R', ";
    EXPECT_EQ(ReAssessmentStatements(balance, QDate(2026, 11, 30), "E1"),
              (QStringList{head + "'13', '11/30/2026', 'E1', 1912.5", head + "'28', '11/30/2026', 'E1', 8075"}));

    const QString light = "BILLING..sp_Velk_SaveLightBill '0D002R', '0D002B', 'O''NEIL, ANA', 'D0021226R', ";
    EXPECT_EQ(LightBillStatements(tenant(900, 80, 0, 0, 500), QDate(2026, 12, 31), "E1"),
              (QStringList{light + "'13', '12/31/2026', 'E1', 900, 80", light + "'MH', '12/31/2026', 'E1', 500"}));
    // A zero consumption still records the electricity; no good will, no good-will line.
    EXPECT_EQ(LightBillStatements(tenant(900, 0, 0, 0, 0), QDate(2026, 12, 31), "E1"),
              QStringList{light + "'13', '12/31/2026', 'E1', 900, 0"});
}

TEST(RentalStatements, TheTenantsNumbersAndReference) {
    EXPECT_EQ(TenantHospNum(" 123 "), "0123R");
    EXPECT_EQ(TenantIDNum("123"), "0123B");
    const struct {
        QDate start;
        QDate end;
        const char* reference;
    } cases[] = {
        {{2026, 5, 1}, {2026, 5, 31}, "123526R"},
        {{2026, 1, 1}, {2026, 1, 31}, "123126R"},
        {{2026, 12, 1}, {2026, 12, 31}, "1231226R"},
        {{2026, 12, 15}, {2027, 1, 14}, "1231227R"},  // the year of the end
    };
    for (const auto& c : cases) EXPECT_EQ(RentalReference(" 123", c.start, c.end), c.reference) << c.reference;
}

TEST(RentalStatements, AnIndividualAssessment) {
    IndividualAssessment entry;
    entry.doctorId = "123";
    entry.occupant = "  REYES, JOSE";
    entry.revenueId = " 13 ";
    entry.start = QDate(2026, 5, 1);
    entry.end = QDate(2026, 5, 31);
    entry.amount = Currency(1250.0);
    entry.quantity = 110.5;
    EXPECT_EQ(IndividualAssessmentStatement(entry, "E1"),
              "Billing..sp_Velk_SaveBill '0123R', '0123B', 'REYES, JOSE', '123526R', '13', '05/01/2026', 'E1', 1250, "
              "110.5,'05/31/2026',''");
    entry.kwh = " 42 ";
    EXPECT_TRUE(IndividualAssessmentStatement(entry, "E1").endsWith(",'05/31/2026','42'"));
}

TEST(RentalStatements, PaymentAndRevocationTouchOnlyOpenLines) {
    EXPECT_EQ(RentalPaymentStatement("D0051226R", "28", "OR'1"),
              "Update Billing..tbCashassessment set ORNumber = 'OR''1', RecordStatus = '1', isPartial = 1 where Refnum = "
              "'D0051226R' and RevenueID in ('28','WT') and isnull(ORNumber,'') = '' and isnull(RecordStatus,'') "
              "not in ('R','C')");
    EXPECT_TRUE(RentalPaymentStatement("A", "13", "B").contains("and RevenueID = '13' and"));
    EXPECT_EQ(RentalRevocationStatement("D0051226R", "13"),
              "Update Billing..tbCashassessment set ORNumber = 'REVOKED', RecordStatus = 'R' where Refnum = 'D0051226R' and "
              "RevenueID = '13' and isnull(ORNumber,'') = '' and not exists (select 1 from Billing..tbCashAssessPayment p "
              "where p.Refnum = 'D0051226R' and p.RevenueID = '13')");
    EXPECT_TRUE(RentalRevocationStatement("X", "28").contains("RevenueID in ('28','WT')"));
    EXPECT_TRUE(RentalRevocationStatement("X", "WT").contains("RevenueID = 'WT'"));
    // The tax withheld on a rental stays while a receipt has paid part of that rental.
    EXPECT_TRUE(RentalRevocationStatement("X", "WT").contains("p.RevenueID in ('28','WT')"));
}

}  // namespace
}  // namespace ar::test
