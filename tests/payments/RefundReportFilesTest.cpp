#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportLayout.h"
#include "support/ReportLayoutCheck.h"

#include <QPrinter>

using namespace ar;
using namespace ar::test;

namespace {

// The refund and lump-sum report files over the demo database: each opens by the name the
// windows give it, takes their values and lists what the demo holds for them.
class RefundReportFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true); }
    static void TearDownTestSuite() { demo.reset(); }
    static std::shared_ptr<EmbeddedServer> demo;
};

std::shared_ptr<EmbeddedServer> RefundReportFiles::demo;

TEST_F(RefundReportFiles, EachReportListsTheDemoRowsItIsAbout) {
    struct FileCase {
        const char* name;
        QVariantList values;
        int records;
        QStringList shows;
        QStringList omits;
    };
    const FileCase cases[] = {
        {"RefundVoucher", {"00000041R", "D", "26028"}, 11, {"R.V. No. 00000041R", "MANALO, CORAZON VILLAR", "DR. AQUINO, TERESA", "720.00", "80.00", "PROF. FEE PAYMENT"}, {}},
        {"RefundVoucher", {"00000041R", "D", "26027"}, 0, {}, {"MANALO"}},
        {"ReportRefund", {"100562", "123 Demo Avenue", "MANALO, CORAZON VILLAR", "8 LAUREL ST.", "1"}, 1, {"00000041R", "26028", "CORAZON V. MANALO", "720.00"}, {}},
        {"ReportRefundWD", {"100562", "08/01/2026", "08/31/2026", "123 Demo Avenue", "MANALO, CORAZON VILLAR", "", "2"}, 1, {"00000041R", "From 08/01/2026 to 08/31/2026"}, {}},
        {"ReportRefundWD", {"100562", "09/01/2026", "09/30/2026", "123 Demo Avenue", "MANALO, CORAZON VILLAR", "", "1"}, 0, {}, {"00000041R"}},
        {"ListOfLumpsumPayments", {"D", "A", "123 Demo Avenue"}, -1, {"OR200101", "OR200102"}, {}},
        {"ListOfLumpsumPayments", {"A", "D", "123 Demo Avenue"}, -1, {"OR200101", "OR200102"}, {}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_QTN/%1.rpt").arg(c.name), 1);
            report->SetConnection(demo);
            report->ReportTitle = "TARVEN DEMO MEDICAL CENTER";
            for (int i = 0; i < c.values.size(); ++i) report->ParameterFields().at(size_t(i)).SetCurrentValue(c.values[i]);
            const report::Content& content = report->Content();
            if (c.records >= 0) EXPECT_EQ(content.recordCount, c.records);
            const QString text = report::Layout(content, QSizeF(1000, 700)).plainText();
            for (const QString& s : c.shows) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
            for (const QString& s : c.omits) EXPECT_FALSE(text.contains(s)) << s.toStdString();
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            ExpectCleanPages(*report->LayoutFor(&printer), c.name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(RefundReportFiles, TheDemoHasAnOverpaidAdmissionAndTheCounterAtItsLastVoucher) {
    Recordset bill = demo->Execute("Billing..sp_VELK_LoadConfinementBill '26027'");
    ASSERT_FALSE(bill.Eof());
    const double total = bill.Fields("HospitalBill").toDouble() + bill.Fields("ProfFee").toDouble() - bill.Fields("Medicare").toDouble() -
                         bill.Fields("TotalPayment").toDouble();
    EXPECT_DOUBLE_EQ(total, -850.50);
    EXPECT_EQ(demo->Execute("SELECT LastRVNum FROM Billing..tbBillRefundVoucherNumber").Fields("LastRVNum").toInt(), 41);
    EXPECT_EQ(demo->Execute("Billing..spVelk_SearchDoctorWithHolding 'D001'").Fields("WithHoldTax").toDouble(), 0.10);
    Recordset voucher = demo->Execute("Billing..sp_Billing_Search_Refund_Voucher '00000041R'");
    ASSERT_FALSE(voucher.Eof());
    EXPECT_EQ(voucher.Text("RefundType"), "D");
}

// The ledger and the voucher take an admission's account from the admission, the readers by
// account from its receivable row: in the demo the two name the same account everywhere.
TEST_F(RefundReportFiles, TheDemosAdmissionsNameTheAccountsOfTheirReceivableRows) {
    QStringList differing;
    for (const char* visits : {"tbPatient", "tbOutPatient"}) {
        Recordset rs = demo->Execute(QStringLiteral("SELECT v.IDNum FROM Billing..tbVelkMaster v JOIN Patient_Data..%1 p ON p.IDNum = v.IDNum "
                                                    "WHERE Upper(LTrim(RTrim(IsNull(v.AccountNum, '')))) <> "
                                                    "Upper(LTrim(RTrim(IsNull(p.AccountNum, '')))) ORDER BY v.IDNum").arg(visits));
        for (; !rs.Eof(); rs.MoveNext()) differing << rs.Text("IDNum");
    }
    EXPECT_EQ(differing.join(", ").toStdString(), "");
}

}  // namespace
