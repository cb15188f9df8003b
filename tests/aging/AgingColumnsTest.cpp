// The patients' aging puts each bill in the column of its age, the days from its discharge
// date to the report's end date counted from date to date: a table of bills discharged on
// each side of every column's edge, at the start and at the end of their day, read through
// the detail, the summary by account and the summary by year, with the end written with its
// time and without.
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QMap>
#include <QString>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace ar::test {
namespace {

struct AgedBill {
    const char* id;
    const char* discharged;
    int days;            // to 12/12/2026, worked out from the calendar
    const char* column;  // where its balance stands
    qint64 cents;
};

// Each bill owes one charge of its own amount, so a figure in the wrong column shows which.
const AgedBill kBills[] = {
    {"A00", "12/12/2026 23:59:59", 0, "AgeCurrent", 10001},
    {"A30", "11/12/2026 00:00:00", 30, "AgeCurrent", 20002},
    {"A31", "11/11/2026 23:59:59", 31, "Age30Day", 30003},
    {"A60", "10/13/2026 08:00:00", 60, "Age30Day", 40004},
    {"A61", "10/12/2026 23:00:00", 61, "Age60Day", 50005},
    {"A90", "09/13/2026 00:00:00", 90, "Age60Day", 60006},
    {"A91", "09/12/2026 12:00:00", 91, "Age90Day", 70007},
    {"A120", "08/14/2026 00:00:00", 120, "Age90Day", 80008},
    {"A121", "08/13/2026 23:59:59", 121, "Age120Day", 90009},
    {"A706", "01/05/2025 10:30:00", 706, "Age120Day", 100010},
};
const char* const kColumns[] = {"AgeCurrent", "Age30Day", "Age60Day", "Age90Day", "Age120Day"};

qint64 cents(const QVariant& v) { return std::llround(v.toDouble() * 100); }

class AgingColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
        server->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, BusinessClassID) VALUES ('CO1', 'ACME CARE', 'C', 'CORP')");
        for (const AgedBill& b : kBills) {
            server->Execute(QString("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) "
                                    "VALUES ('%1', 'H%1', 'I', 'CO1', '01/01/2025', '%2')")
                                .arg(b.id, b.discharged));
            server->Execute(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                                    "VALUES ('%1', 'C%1', 'LB', 'LB01', %2, '01/01/2025', 'D')")
                                .arg(b.id)
                                .arg(double(b.cents) / 100, 0, 'f', 2));
        }
        // Discharged the day after the end: not in the report.
        server->Execute("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) "
                        "VALUES ('LATE', 'HLATE', 'I', 'CO1', '12/01/2026', '12/13/2026 00:00:00')");
        server->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                        "VALUES ('LATE', 'CLATE', 'LB', 'LB01', 999, '12/01/2026', 'D')");
    }
    static void TearDownTestSuite() { server.reset(); }
    static Recordset aging(const QString& end, int level) {
        return server->Execute(QString("Billing..sp_VELK_RepPatientAging '01/01/2025', '%1', '', '', '1', '12', '0', '0', %2").arg(end).arg(level));
    }
    static std::shared_ptr<EmbeddedServer> server;
};
std::shared_ptr<EmbeddedServer> AgingColumns::server;

TEST_F(AgingColumns, EachBillStandsInTheColumnOfItsAge) {
    for (const QString end : {"12/12/2026 23:59:59.99", "12/12/2026"}) {
        QMap<QString, const AgedBill*> expected;
        for (const AgedBill& b : kBills) expected[b.id] = &b;
        int rows = 0;
        for (Recordset rs = aging(end, 0); !rs.Eof(); rs.MoveNext(), ++rows) {
            const QString id = rs.Text("IDNum").trimmed();
            ASSERT_TRUE(expected.contains(id)) << qPrintable(end) << " " << qPrintable(id);
            const AgedBill& b = *expected[id];
            EXPECT_EQ(rs.Fields("Days").toInt(), b.days) << qPrintable(end) << " " << b.id;
            for (const char* column : kColumns)
                EXPECT_EQ(cents(rs.Fields(column)), QString(column) == b.column ? b.cents : 0) << qPrintable(end) << " " << b.id << " " << column;
            EXPECT_EQ(cents(rs.Fields("Balance")), b.cents) << b.id;
        }
        EXPECT_EQ(rows, int(std::size(kBills))) << qPrintable(end);
    }
}

TEST_F(AgingColumns, TheSummariesAddTheColumnsByAccountAndByYear) {
    // By account: every column's bills added. By year: the bill of 2025 alone, the rest in 2026.
    QMap<QString, qint64> byColumn, of2025, of2026;
    for (const AgedBill& b : kBills) {
        byColumn[b.column] += b.cents;
        (QString(b.discharged).contains("2025") ? of2025 : of2026)[b.column] += b.cents;
    }
    Recordset summary = aging("12/12/2026", 1);
    ASSERT_EQ(summary.RecordCount(), 1);
    EXPECT_EQ(summary.Text("AccountNum").trimmed(), "CO1");
    EXPECT_EQ(summary.Fields("Patients").toInt(), int(std::size(kBills)));
    for (const char* column : kColumns) EXPECT_EQ(cents(summary.Fields(column)), byColumn.value(column)) << column;

    Recordset byYear = aging("12/12/2026", 2);
    ASSERT_EQ(byYear.RecordCount(), 2);
    for (; !byYear.Eof(); byYear.MoveNext()) {
        const int year = byYear.Fields("DcrYear").toInt();
        ASSERT_TRUE(year == 2025 || year == 2026) << year;
        const QMap<QString, qint64>& expected = year == 2025 ? of2025 : of2026;
        EXPECT_EQ(byYear.Fields("Patients").toInt(), year == 2025 ? 1 : int(std::size(kBills)) - 1);
        for (const char* column : kColumns) EXPECT_EQ(cents(byYear.Fields(column)), expected.value(column)) << year << " " << column;
    }
}

}  // namespace
}  // namespace ar::test
