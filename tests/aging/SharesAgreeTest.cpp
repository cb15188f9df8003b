// What each paying account may be paid, what a receipt paid, a commission run, a salary
// deduction's amount granted, a referral document and a clinic-rental payment read the one
// definition of a ledger line: on a clerk's day over the demo, every reader's figure is the
// figure the rows give.
#include "deductions/PayrollSchedule.h"
#include "doctors/commission/clsAccountStatus.h"
#include "doctors/referral/frmReportPeriodDocReferral.h"
#include "masterfiles/RentalPayments.h"
#include "payments/AccountShareParts.h"
#include "platform/components/ConnectionPool.h"
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "support/DemoClerk.h"
#include "support/ScriptedUi.h"
#include "support/ShownReports.h"

#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace ar::test::sharesagree {
namespace {

qint64 centavos(double amount) { return std::llround(amount * 100); }

class SharesAgree : public ::testing::Test {
protected:
    std::shared_ptr<EmbeddedServer> demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    ScriptedUi* scripted = nullptr;
    QTemporaryDir reportDir;
    QList<ShownReport> reports;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        ASSERT_NO_FATAL_FAILURE(SignInDemoClerk(demo));
        gEmployeeCode = "DEMOCLERK";
        gCompany = "TARVEN DEMO MEDICAL CENTER";
        gAddress1 = "123 Demo Avenue";
        gReportViewerSize = "100";
        vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        QDir(reportDir.path()).mkpath("REPORTS_QTN");
        gReportFolder = reportDir.filePath("REPORTS_QTN");
        RecordShownReports(*scripted, reports);
        ClerksDay();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        delete frmReportPeriodDocReferral::existing();
        gReport.reset();
        ResetGlobals();
        vb::clearClockOverride();
        setUi(nullptr);
    }

    void run(const QString& sql) { demo->Execute(sql); }
    double scalar(const QString& sql) {
        Recordset rs = demo->Execute(sql);
        return rs.Eof() ? 0 : rs.Fields(0).toDouble();
    }
    // A figure the rows give: a sum over the admission's ledger lines.
    qint64 rows(const QString& column, const QString& idNum, const QString& more = {}) {
        return centavos(scalar("SELECT Sum(" + column + ") FROM Billing..vwVelkLedgerLines WHERE IDNum = '" + idNum + "'" + more));
    }

    void post(const QString& type, const QString& idNum, const QString& ref, const QString& code, const QString& item,
              const QString& amount, const QString& drCr, const QString& account = {}) {
        run("BILLING..sp_VELK_SaveCharges '" + type + "', '" + idNum + "', '101020', '" + ref + "', '" + code + "', '" + item +
            "', '1', '" + amount + "', 'DEMO', 'OPD', '" + drCr + "', NULL, NULL, '" + account + "'");
    }

    // The clerk's day: a new patient's confinement whose hospital bill a company shares
    // (the company's share is of the bill only) with a doctor's fee, the company's receipt
    // allocated to its share; an x-ray of another confinement posted among the out-patient
    // lines and one paid; a referral discount before a posted document's range and one in it;
    // a salary-deduction schedule.
    void ClerksDay() {
        run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('101020', 'SALCEDO', 'MARIBEL', 'T')");
        for (const char* id : {"26991", "26992", "26993"}) {
            run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AttendingDr1) VALUES ('%1', '101020', "
                               "'12/01/2026', 'D004')").arg(id));
            run(QStringLiteral("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate) VALUES ('%1', "
                               "'101020', 'I', '101020', '12/01/2026')").arg(id));
        }
        post("I", "26991", "C600001AR", "LB", "LB001", "2400", "D");
        post("I", "26991", "C600002AR", "MD", "D004", "1800", "P");
        run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1) "
            "VALUES ('26991', '101020', 'CO0101', 1600, 0)");
        run("INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, Amount, UserID) VALUES ('OR600001', GetDate(), "
            "'CO0101', 2000, 'DEMO')");
        for (const char* mirror : {"26991", ""})
            run(QStringLiteral("Billing..sp_VELK_SaveAllocatedCharges 'I', '%1', '101020', '%2', '1600', 'DEMO', 'C', 'HM801', 'H', '', "
                               "'AR', 'CO0101', 'OR600001', '0', 'CO0101', '', 0, 0, 0, ''")
                    .arg(mirror, *mirror ? "CP" : "AI"));

        // The commission's x-rays: 26992's unpaid, among the out-patient lines; 26993's paid.
        run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) "
            "VALUES ('26992', '101020', 'C600010AR', 'XR', 'XR001', 1, 375, 'D', '11/05/2026')");
        run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) "
            "VALUES ('26993', '101020', 'C600011AR', 'XR', 'XR001', 1, 375, 'D', '11/06/2026'), "
            "('26993', '101020', 'OR600002', 'PY', '', 1, 375, 'C', '11/07/2026')");

        // Referral discounts of D004: 01/05 outside the posted document 61 (01/10 to 01/14),
        // 01/12 filed under it.
        run("INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, "
            "ControlNum, TransDate, DoctorID) VALUES ('26991', 'I', 'DR', 'LABORATORY', 'LB', 2400, 144, 'R600001', '01/05/2027', "
            "'D004'), ('26992', 'I', 'DR', 'X-RAY', 'XR', 375, 22.5, 'R600002', '01/12/2027', 'D004')");
        run("INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('61', 'DEMO', '01/10/2027', '01/14/2027', '01/15/2027 09:00', 'P')");
        run("INSERT INTO Billing..TbDoctorsReferral (DocNum, DetailID, DoctorID, IDNum, Discount) SELECT '61', DetailID, DoctorID, "
            "IDNum, Discount FROM Billing..tbBillDiscountDetails WHERE ControlNum = 'R600002'");
        run("DELETE FROM Billing..tbDoctorLastNum");
        run("INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (61)");
    }
};

// Who owes what: the share rule gives each paying account its own parts, and the parts
// together are the bill the lines give; what the company's receipt paid is its lines'.
TEST_F(SharesAgree, ThePayingAccountsOweTheBillTheirLinesGive) {
    Connection& db = *demo;
    const AccountShareParts company = LoadAccountShareParts(db, "26991", "CO0101", "OR600001");
    const AccountShareParts patient = LoadAccountShareParts(db, "26991", "101020");
    struct Figure {
        const char* reader;
        qint64 figure;
        qint64 rows;
    } figures[] = {
        {"company's hospital bill", company.billOwed, 0},
        {"company's fees", company.feesOwed, 0},
        {"company's part of D004", company.OwedTo("D004"), 0},
        {"company's receipt on the bill", company.billPaid, rows("HospitalPayment", "26991", " AND RefNum = 'OR600001'")},
        {"patient's hospital bill", patient.billOwed, rows("HospitalAmount", "26991")},
        {"patient's fees", patient.feesOwed, rows("FeeAmount", "26991")},
        {"patient's part of D004", patient.OwedTo("D004"), rows("FeeAmount", "26991", " AND DoctorID = 'D004'")},
    };
    for (const Figure& f : figures) EXPECT_EQ(f.figure, f.rows) << f.reader;
    EXPECT_EQ(company.billPaid, 160000);
    EXPECT_EQ(patient.billOwed, 80000);
    EXPECT_EQ(patient.feesOwed, 180000);
    // A payment of the company on D004's fee is refused; the patient's is not.
    ShareEntries fee;
    fee.AddDoctor("D004", 50000, "DR. D004");
    EXPECT_FALSE(FeeShareRefusal(company, fee, "CO0101").isEmpty());
    EXPECT_TRUE(FeeShareRefusal(patient, fee, "101020").isEmpty());
    // An adjustment of the company's receipt takes back at most the 1,600.00 it paid.
    ShareEntries back;
    back.bill = 160000;
    EXPECT_TRUE(AdjustmentRefusal(company, back, "OR600001").isEmpty());
    back.bill = 160001;
    EXPECT_FALSE(AdjustmentRefusal(company, back, "OR600001").isEmpty());
}

// The commission run's account status reads every line of the account, wherever it stands:
// its balance is the balance the lines give, for every admission of the demo and the day,
// and an unpaid x-ray among the out-patient lines is not fully paid.
TEST_F(SharesAgree, TheCommissionsAccountStatusIsTheLinesBalance) {
    clsAccountStatus status;
    QStringList ids;
    for (Recordset rs = demo->Execute("SELECT IDNum FROM Billing..tbVelkMaster WHERE IsNumeric(IDNum) = 1 ORDER BY IDNum"); !rs.Eof();
         rs.MoveNext())
        ids << rs.Text("IDNum");
    ASSERT_TRUE(ids.contains("26992"));
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        // The account is the admission with the out-patient visit consolidated into it.
        const QString account = "IDNum = '" + id + "' OR IDNum IN (SELECT IDNum FROM Patient_Data..tbOutPatient WHERE AdmNum = '" + id + "')";
        const bool lines = status.ComputeDebitCreditAndBalance(id);
        EXPECT_EQ(lines, demo->Execute("SELECT 1 FROM Billing..vwVelkLedgerLines WHERE " + account).RecordCount() > 0);
        if (lines)
            EXPECT_EQ(centavos(status.BalanceWithMedicalFees()),
                      centavos(scalar("SELECT Sum(Balance) FROM Billing..vwVelkLedgerLines WHERE " + account)));
    }
    ASSERT_TRUE(status.ComputeDebitCreditAndBalance("26992"));
    EXPECT_EQ(centavos(status.BalanceWithMedicalFees()), 37500);
    ASSERT_TRUE(status.ComputeDebitCreditAndBalance("26993"));
    EXPECT_EQ(centavos(status.BalanceWithMedicalFees()), 0);
}

// A salary deduction grants no more than the hospital bill the lines leave owing: after the
// company's payment, 800.00.
TEST_F(SharesAgree, ADeductionGrantsNoMoreThanTheLinesLeaveOwing) {
    EXPECT_EQ(centavos(scalar("SELECT Billing.dbo.fn_ComputeHospitalBillForDeduction('26991')")), rows("HospitalAmount", "26991"));
    EXPECT_TRUE(GrantedAboveOwedRefusal(*demo, "26991", Currency::parse("800")).isEmpty());
    EXPECT_EQ(GrantedAboveOwedRefusal(*demo, "26991", Currency::parse("800.01")),
              "The amount granted for 26991, 800.01, is above what the account owes, 800.00. Please lower the amortization or the "
              "number of payments.");
}

// Posting 01/01 to 01/20 over document 61 posts the 01/05 discount it does not hold as the
// next document, which prints that discount alone.
TEST_F(SharesAgree, AReferralDocumentPostsTheLinesNoDocumentHolds) {
    gClientName = "ZKP";
    scripted->onModal("frmReportPeriodDocReferral", [](QWidget* w) {
        auto& window = *static_cast<frmReportPeriodDocReferral*>(w);
        window.dtpPeriod[0]->setDate(QDate(2027, 1, 1));
        window.dtpPeriod[1]->setDate(QDate(2027, 1, 20));
        window.optDetailed->click();
        window.cmdPostTrans->click();
    });
    OpenDoctorsReferralDiscount();
    EXPECT_EQ(scripted->lastMessage().text, "This Date Range overlaps Document Number: 61.\r\n1 referral discount line(s) of the range "
                                            "that it does not hold were posted as Document Number: 62.");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values[2], "62");
    double printed = 0;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepDoctorsReferralDiscount '01/01/2027', '01/20/2027', '62', ''"); !rs.Eof();
         rs.MoveNext())
        printed += rs.Fields("Discount").toDouble();
    EXPECT_EQ(centavos(printed), 14400);
    EXPECT_EQ(centavos(scalar("SELECT Sum(Discount) FROM Billing..tbBillDiscountDetails WHERE ControlNum = 'R600001'")), 14400);
    EXPECT_EQ(centavos(scalar("SELECT Sum(Discount) FROM Billing..TbDoctorsReferral WHERE DocNum = '61'")), 2250);
}

// A rental payment pays what is typed, and the entry then owes the rest.
TEST_F(SharesAgree, ARentalPaymentLeavesTheRestOwing) {
    const auto owing = [](const QString& revenue) {
        qint64 total = 0;
        for (const RentalOwingLine& line : RentalOwingLines("D0031026R", revenue)) total += line.owing;
        return total;
    };
    const qint64 before = owing("13");
    ASSERT_GT(before, 60000);
    run("INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, Amount, UserID) VALUES ('OR600003', GetDate(), '0D003R', "
        "2000, 'DEMO')");
    EXPECT_FALSE(PostRentalPayment("D0031026R", "13", "OR600003", 60000, "DEMO"));
    EXPECT_EQ(owing("13"), before - 60000);
    const std::optional<RentalReceipt> receipt = FindRentalReceipt("OR600003");
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->left, 140000);
    EXPECT_EQ(centavos(scalar("SELECT Billing.dbo.fn_VELK_ReceiptLeft('OR600003')")), 140000);
}

}  // namespace
}  // namespace ar::test::sharesagree
