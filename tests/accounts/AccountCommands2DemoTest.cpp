// The demo database as the program ships it: the account side files and the master-file
// information have rows to show, and the certification's subreports agree with the
// billing component on the demo's admissions.
#include "AccountCommands2TestSupport.h"

#include "platform/db/embedded/EmbeddedServer.h"

#include <QHash>
#include <QSet>

using namespace ar;

namespace {

class AccountFilesDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true); }
    static void TearDownTestSuite() { demo.reset(); }
    static std::shared_ptr<EmbeddedServer> demo;

    static QVariant scalar(const QString& sql) {
        Recordset rs = demo->Execute(sql);
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }
};

std::shared_ptr<EmbeddedServer> AccountFilesDemo::demo;

TEST_F(AccountFilesDemo, TheSideFilesHaveRowsToShow) {
    Recordset info = demo->Execute("Billing..sp_Velk_Load_Master_File_Info '100001'");
    ASSERT_FALSE(info.Eof());
    EXPECT_EQ(info.Text("Occupation"), "TEACHER");
    EXPECT_EQ(info.Text("Town"), "LIPA CITY, BATANGAS");

    Recordset er = demo->Execute("Billing..sp_VELK_LoadERFindings 'P0000101'");
    ASSERT_FALSE(er.Eof());
    EXPECT_FALSE(er.Text("PxName").isEmpty());
    EXPECT_TRUE(er.Text("Findings").startsWith("LACERATED WOUND"));

    EXPECT_EQ(scalar("Select top 1 isnull(CertNum,0) as CertNum from Billing..tbVelkLastCertNum").toInt(), 41);
    // The zoned account and the investigation point at rows the look-ups know.
    EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..tbVelkZoning z JOIN Build_File..tbCoBarangay b ON b.Zone = z.Zone").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..tbVelkCreditInvestigation c "
                     "JOIN Billing..tbVelkApprovingOfficer o ON o.ApprovedBy = c.ApprovedBy")
                  .toInt(),
              1);
}

TEST_F(AccountFilesDemo, TheCertificationsBillAddsUpToTheComponentsFigures) {
    Recordset admissions = demo->Execute("SELECT IDNum FROM Patient_Data..tbPatient ORDER BY IDNum");
    int checked = 0;
    for (; !admissions.Eof(); admissions.MoveNext()) {
        const QString id = admissions.Text("IDNum");
        for (const auto& [procedure, function] : {std::pair{"sp_VELK_RepCertHospitalBill", "fn_VELK_HospitalBill"},
                                                  std::pair{"sp_VELK_RepCertMedicalFee", "fn_VELK_MedicalFee"}}) {
            double sum = 0;
            for (Recordset lines = demo->Execute(QString("Billing..%1 '%2'").arg(procedure, id)); !lines.Eof(); lines.MoveNext())
                sum += lines.Fields("Amount").toDouble();
            EXPECT_NEAR(sum, scalar(QString("SELECT Billing.dbo.%1('%2')").arg(function, id)).toDouble(), 0.005)
                << procedure << " " << id.toStdString();
        }
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

}  // namespace

// The server's sums over the demo's ledgers are exact: each admission's balance is its lines
// added in ten-thousandths, and a balance of zero is found by "= 0", as the transfer and
// fully-paid look-ups ask for it.
TEST_F(AccountFilesDemo, EveryLedgerSumIsItsLinesAddedExactly) {
    const QString lines = "SELECT IDNum, DrCr, Amount FROM Billing..tbBillDailyBill "
                          "UNION ALL SELECT IDNum, DrCr, Amount FROM Billing..tbBillOPDailyOut";
    QHash<QString, qint64> exact;
    for (Recordset r = demo->Execute(lines); !r.Eof(); r.MoveNext()) {
        const qint64 units = qRound64(r.Fields("Amount").toDouble() * 10000);
        exact[r.Text("IDNum")] += r.Text("DrCr") == "C" ? -units : units;
    }
    ASSERT_GT(exact.size(), 10);
    const QString balance = "Sum(CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END)";
    QSet<QString> closed;
    for (Recordset r = demo->Execute("SELECT l.IDNum, " + balance + " AS Balance FROM (" + lines + ") l GROUP BY l.IDNum");
         !r.Eof(); r.MoveNext()) {
        const QString id = r.Text("IDNum");
        EXPECT_EQ(qRound64(r.Fields("Balance").toDouble() * 10000), exact.value(id)) << id.toStdString();
        if (exact.value(id) == 0) closed << id;
    }
    QSet<QString> found;
    for (Recordset r = demo->Execute("SELECT l.IDNum FROM (" + lines + ") l GROUP BY l.IDNum HAVING " + balance + " = 0");
         !r.Eof(); r.MoveNext())
        found << r.Text("IDNum");
    EXPECT_EQ(found, closed);
}
