// Every figure of an account is read from the one definition of a ledger line: the ledger,
// the statement, the certification, the aging and receivable reports, the paying accounts'
// shares and what a receipt has left must agree for every admission and visit of the demo
// and for the accounts a clerk's day makes.
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/vb/Vb.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace ar::test {
namespace {

std::shared_ptr<EmbeddedServer> demo;

QString q(const QString& text) { return '\'' + QString(text).replace('\'', "''") + '\''; }

double sum(const QString& sql, const QString& field) {
    double total = 0;
    for (Recordset rs = demo->Execute(sql); !rs.Eof(); rs.MoveNext()) total += rs.Fields(field).toDouble();
    return total;
}

double scalar(const QString& sql) {
    Recordset rs = demo->Execute(sql);
    return rs.Eof() ? 0 : rs.Fields(0).toDouble();
}

// Rounds to the centavo so that sums of two-decimal amounts compare exactly.
qint64 cents(double amount) { return std::llround(amount * 100); }

// A posting as the charge, discount and correction windows write it.
void post(const QString& type, const QString& idNum, const QString& hospNum, const QString& ref, const QString& code,
          const QString& item, const QString& amount, const QString& drCr, const QString& account = {}) {
    demo->Execute("BILLING..sp_VELK_SaveCharges " + q(type) + ", " + q(idNum) + ", " + q(hospNum) + ", " + q(ref) + ", " + q(code) +
                  ", " + q(item) + ", '1', " + q(amount) + ", 'DEMO', 'OPD', " + q(drCr) + ", NULL, NULL, " + q(account));
}

// One line of an allocation as the allocation windows write it, with its mirror.
void allocate(const QString& type, const QString& idNum, const QString& hospNum, const QString& code, const QString& amount,
              const QString& drCr, const QString& billType, const QString& payee, const QString& receipt, const QString& account) {
    const QString tail = ", " + q(payee) + ", " + q(receipt) + ", '0', " + q(account) + ", '', 0, 0, 0, ''";
    demo->Execute("Billing..sp_VELK_SaveAllocatedCharges " + q(type) + ", " + q(idNum) + ", " + q(hospNum) + ", " + q(code) +
                  ", " + q(amount) + ", 'DEMO', " + q(drCr) + ", 'MA500', " + q(billType) + ", '', 'AR'" + tail);
    demo->Execute("Billing..sp_VELK_SaveAllocatedCharges " + q(type) + ", '', " + q(hospNum) + ", 'AI', " + q(amount) +
                  ", 'DEMO', " + q(drCr) + ", 'MA500', " + q(billType) + ", '', 'AR'" + tail);
}

void receipt(const QString& number, const QString& account, const QString& amount) {
    demo->Execute("INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, Amount, UserID) VALUES (" + q(number) +
                  ", GetDate(), " + q(account) + ", " + amount + ", 'DEMO')");
}

// A line of the discount window: the bill's share under the type's code, a doctor's share
// as "FD" (on a fee that may name no doctor), or the reversal of either (quantity -1).
void discountLine(const QString& idNum, const QString& hospNum, const QString& ref, const QString& code, const QString& doctor,
                  const QString& quantity, const QString& amount) {
    demo->Execute("BILLING..sp_VELK_SaveCharges_Discount 'I', " + q(idNum) + ", " + q(hospNum) + ", " + q(ref) + ", " + q(code) +
                  ", " + q(doctor) + ", " + q(quantity) + ", " + q(amount) + ", 'DEMO', '201', " +
                  (code == "FD" ? "'P'" : "'C'") + ", '', ''");
}

// The total of one column of a report file's subreport, read as the statement or report
// window opens it (the shipped report folder, the values in order).
double subreportTotal(const QString& file, const QString& name, const QVariantList& values, const QString& field) {
    auto report = ReportApplication().OpenReport("/opt/ar/REPORTS_DEFAULT/" + file + ".rpt", 1);
    report->SetConnection(demo);
    auto sub = report->OpenSubreport(name);
    for (int i = 0; i < values.size(); ++i) sub->ParameterFields().at(size_t(i)).SetCurrentValue(values[i]);
    const report::Content& content = sub->Content();
    size_t column = content.columns.size();
    for (size_t c = 0; c < content.columns.size(); ++c)
        if (content.columns[c].field == field) column = c;
    EXPECT_LT(column, content.columns.size()) << file.toStdString() << " " << name.toStdString() << " has no " << field.toStdString();
    double total = 0;
    for (const report::Line& line : content.lines)
        if (line.kind == report::LineKind::Detail && column < line.cells.size()) total += line.cells[column].value.toDouble();
    return total;
}

// The new clerk's day: a new patient's out-patient visit with charges of three kinds, a
// correction, a discount on the bill and on the fee, a receipt allocated to bill and fee;
// a second receipt by batch on a demo admission; a refund; a fund disbursement.
void ClerksDay() {
    demo->Execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                  "VALUES ('101009', 'DELA PAZ', 'ROWENA', 'M')");
    demo->Execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) "
                  "VALUES ('P0000541', '101009', GetDate(), GetDate())");
    demo->Execute("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) "
                  "VALUES ('P0000541', '101009', 'O', '101009', GetDate(), GetDate())");
    post("O", "P0000541", "101009", "C500001AR", "LB", "LB001", "250", "D");
    post("O", "P0000541", "101009", "C500002AR", "XR", "XR001", "450", "D");
    post("O", "P0000541", "101009", "C500003AR", "MD", "D005", "1500", "P");
    post("O", "P0000541", "101009", "CS500001", "XR", "XR001", "-150", "D");
    post("O", "P0000541", "101009", "DS500001", "CF", "", "27.50", "C");
    post("O", "P0000541", "101009", "DS500001", "FD", "D005", "75", "P");
    receipt("OR500001", "101009", "1000");
    allocate("O", "P0000541", "101009", "CP", "400", "C", "H", "101009", "OR500001", "101009");
    allocate("O", "P0000541", "101009", "FP", "600", "P", "P", "D005", "OR500001", "101009");

    // A company's receipt allocated in batch to an admission of the demo that it pays.
    receipt("OR500002", "HMO001", "2000");
    allocate("I", "26011", "", "CP", "1500", "C", "H", "HMO001", "OR500002", "HMO001");

    // A second visit on a package, saved twice as the package window does (the earlier
    // posting reversed), then consolidated into the patient's new confinement.
    demo->Execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('P0000542', '101009', GetDate(), GetDate())");
    demo->Execute("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) "
                  "VALUES ('P0000542', '101009', 'O', '101009', GetDate(), GetDate())");
    post("O", "P0000542", "101009", "C500010AR", "LB", "LB001", "1200", "D");
    post("O", "P0000542", "101009", "C500011AR", "MD", "D005", "800", "P");
    for (int save = 0; save < 2; ++save) {
        demo->Execute("BILLING..spPre_SavePDealOut_Reverse 'P0000542', 'DEMO'");
        for (const auto& [code, amount] : {std::pair<QString, QString>{"PK", "300"}, {"EP", "-250"}})
            demo->Execute("BILLING..sp_VELK_SaveCharges 'O', 'P0000542', '101009', 'PKG500001', " + q(code) + ", '', '1', " + q(amount) +
                          ", 'DEMO', 'OPD', 'D', NULL, NULL, '101009', 'PK', 'PKG01'");
    }
    receipt("OR500003", "101009", "500");
    allocate("O", "P0000542", "101009", "CP", "500", "C", "H", "101009", "OR500003", "101009");
    demo->Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('26950', '101009', GetDate(), GetDate())");
    demo->Execute("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) "
                  "VALUES ('26950', '101009', 'I', '101009', GetDate(), GetDate())");
    post("I", "26950", "101009", "C500020AR", "XR", "XR001", "900", "D");
    demo->Execute("BILLING..sp_BILLING_Consolidate '26950', 'P0000542', '101009', 1550, 'DEMO'");

    // The new confinement is shared with a company that pays part of the hospital bill and
    // of a second doctor's fee; the doctor's fee is discounted and the company pays on it.
    post("I", "26950", "101009", "C500021AR", "MD", "D003", "2400", "P");
    post("I", "26950", "101009", "DS500021", "FD", "D003", "300", "P");
    demo->Execute("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1, UserID) "
                  "VALUES ('26950', '101009', 'CO0101', 600, 1000, 'DEMO')");
    receipt("OR500004", "CO0101", "400");
    allocate("I", "26950", "101009", "FP", "400", "P", "P", "D003", "OR500004", "CO0101");

    // A demo confinement whose doctor's fee names no doctor: a discount of the bill and of
    // the fee, saved, saved again (the first one reversed) and an adjustment of the bill.
    discountLine("27001", "101001", "DS500030", "CF", "", "1", "500");
    discountLine("27001", "101001", "DS500030", "FD", "", "1", "1000");
    discountLine("27001", "101001", "DS500030", "CF", "", "-1", "-500");
    demo->Execute("Billing..sp_BILLING_ReverseEarlierDiscountFees '27001', 'CF', 'DEMO'");
    discountLine("27001", "101001", "DS500031", "CF", "", "1", "725");
    discountLine("27001", "101001", "DS500031", "FD", "", "1", "750");
    post("I", "27001", "101001", "AJ500030", "AJ", "", "300", "C");

    // A refund of an overpaid visit and a fund paid out for a patient.
    post("O", "P0000541", "101009", "00000099R", "RV", "", "20", "D");
    post("I", "26011", "", "RF500001", "FP", "RF1", "800", "D");
}

class BooksAgree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
        ClerksDay();
    }
    static void TearDownTestSuite() { demo.reset(); }
};

// The statement by department heads and names every line, and owes what the visit owes;
// its department and period narrow it.
TEST_F(BooksAgree, TheDepartmentStatementNamesItsLinesAndItsBalance) {
    const QString today = q(vb::Format(QVariant(vb::Now()), "mm/dd/yyyy"));
    const QString exam = scalar("SELECT Count(*) FROM Build_File..tbCoExam WHERE RevenueID = 'LB' AND ExamID = 'LB001'") > 0
                             ? demo->Execute("SELECT Description FROM Build_File..tbCoExam WHERE RevenueID = 'LB' AND ExamID = 'LB001'")
                                   .Text("Description")
                             : QString("LB001");
    struct Case {
        QString idNum, code, department, description;
    };
    const QList<Case> cases = {
        {"P0000541", "LB", "LABORATORY", exam},
        {"P0000541", "CF", "DISCOUNT - SENIOR CITIZEN", ""},
        {"P0000541", "CP", "PAYMENT", ""},            // the patient's own payment
        {"26011", "CP", "COMPANY PAYMENT", ""},       // a company's
    };
    for (const Case& c : cases) {
        Recordset rs = demo->Execute("Billing..sp_VELK_RepSOALines " + q(c.idNum) + ", 1, " + q(c.code) + ", NULL, NULL");
        ASSERT_FALSE(rs.Eof()) << c.idNum.toStdString() << " " << c.code.toStdString();
        for (; !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.Text("RevenueID"), c.code);
            EXPECT_EQ(rs.Text("Department").trimmed(), c.department) << c.code.toStdString();
            if (!c.description.isEmpty()) EXPECT_EQ(rs.Text("Description").trimmed(), c.description.trimmed());
        }
    }
    // The certification, the summarized statement and the processing sheet head the lines alike.
    QStringList particulars;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepCertHospitalBill 'P0000541'"); !rs.Eof(); rs.MoveNext())
        particulars << rs.Text("Particulars").trimmed();
    EXPECT_TRUE(particulars.contains("PAYMENT")) << particulars.join(", ").toStdString();
    EXPECT_TRUE(particulars.contains("DISCOUNT - SENIOR CITIZEN")) << particulars.join(", ").toStdString();
    EXPECT_FALSE(particulars.contains("COMPANY PAYMENT"));
    QStringList revenues;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepHBPS 'P0000541'"); !rs.Eof(); rs.MoveNext()) revenues << rs.Text("Revenue").trimmed();
    EXPECT_TRUE(revenues.contains("PAYMENT") && revenues.contains("DISCOUNT - SENIOR CITIZEN")) << revenues.join(", ").toStdString();
    demo->Execute("Billing..sp_VELK_FillSOASummary 'P0000541', 'Y', 'BOOKS', 0, 0, 'N'");
    QStringList summary;
    for (Recordset rs = demo->Execute("SELECT Particulars FROM Billing..tbBillSOASummary WHERE IDNum = 'P0000541' AND UserID = 'BOOKS'");
         !rs.Eof(); rs.MoveNext())
        summary << rs.Text("Particulars").trimmed();
    EXPECT_TRUE(summary.contains("PAYMENT") && summary.contains("DISCOUNT - SENIOR CITIZEN")) << summary.join(", ").toStdString();
    double due = 0;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepSOALines 'P0000541', 1, '', " + today + ", " + today); !rs.Eof();
         rs.MoveNext())
        due += rs.Fields("Debit").toDouble() - rs.Fields("Credit").toDouble();
    EXPECT_EQ(cents(due), 96750);
    EXPECT_TRUE(demo->Execute("Billing..sp_VELK_RepSOALines 'P0000541', 1, '', '01/01/2020', '01/31/2020'").Eof());
}

struct Account {
    QString idNum;
    bool outPatient = false;
    bool discharged = false;
};

QList<Account> Accounts() {
    QList<Account> list;
    for (Recordset rs = demo->Execute("SELECT IDNum, PatientType, DcrDate FROM Billing..tbVelkMaster ORDER BY IDNum"); !rs.Eof();
         rs.MoveNext())
        list.append({rs.Text("IDNum"), !vb::IsNumeric(rs.Fields("IDNum")), rs.Fields("DcrDate").isValid() && !rs.Fields("DcrDate").isNull()});
    return list;
}

// The clerk's visit owes 947.50: a bill of 122.50 and a fee of 825.00, and its refund.
TEST_F(BooksAgree, TheClerksVisitOwesWhatItsLinesSay) {
    EXPECT_EQ(cents(scalar("SELECT Billing.dbo.fn_VELK_HospitalBill('P0000541')")), 12250 + 2000);
    EXPECT_EQ(cents(scalar("SELECT Billing.dbo.fn_VELK_MedicalFee('P0000541')")), 82500);
    EXPECT_EQ(cents(scalar("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('P0000541', 'D005')")), 82500);
    // Unpartitioned, the visit's own account owes all of it.
    Recordset shares = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 'P0000541'");
    ASSERT_FALSE(shares.Eof());
    EXPECT_EQ(shares.Text("AccountNum"), "101009");
    EXPECT_EQ(cents(shares.Fields("HospBill").toDouble()), 14250);
    EXPECT_EQ(cents(shares.Fields("ProfFee").toDouble()), 82500);
    // The charges of the day are the charges, not the discounts or payments.
    const QString today = vb::Format(QVariant(vb::Now()), "mm/dd/yyyy");
    EXPECT_EQ(cents(sum("Billing..sp_Velk_RepDailyCharges 'PERSONAL', '', " + q(today) + ", " + q(today) + ", 'O', 'D', 0 ", "Amount")),
              205000);
    EXPECT_EQ(cents(sum("Billing..sp_Velk_RepDailyCharges '101009', '', " + q(today) + ", " + q(today) + ", 'O', 'D', 0 ", "Amount")),
              205000);
    // The receipt paid 400 on the bill and 600 on the fee, and has nothing left.
    Recordset r = demo->Execute("Billing..sp_VELK_RepReceipts " + q(today) + ", " + q(today) + ", '', 0");
    for (; !r.Eof() && r.Text("RefNum") != "OR500001"; r.MoveNext()) {}
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(cents(r.Fields("HospitalBill").toDouble()), 40000);
    EXPECT_EQ(cents(r.Fields("ProfFee").toDouble()), 60000);
    EXPECT_EQ(cents(r.Fields("Unallocated").toDouble()), 0);
    // The receivable detail: payments are payments, discounts other credits.
    Recordset d = demo->Execute("Billing..sp_VELK_RepReceivables '01/01/2000', " + q(today) + ", '', '', 0, 1, 0, 0");
    for (; !d.Eof() && d.Text("IDNum") != "P0000541"; d.MoveNext()) {}
    ASSERT_FALSE(d.Eof());
    EXPECT_EQ(cents(d.Fields("HospitalBill").toDouble()), 57000);
    EXPECT_EQ(cents(d.Fields("ProfFee").toDouble()), 150000);
    EXPECT_EQ(cents(d.Fields("Payments").toDouble()), 100000);
    EXPECT_EQ(cents(d.Fields("Adjustments").toDouble()), 10250);
    EXPECT_EQ(cents(d.Fields("Balance").toDouble()), 96750);
}

// The package saved twice counts once, and the consolidated visit owes nothing while the
// confinement owes its own charge and what the visit did, its doctor's fee under him.
TEST_F(BooksAgree, APackageAndAConsolidationMoveTheVisitsMoneyWhole) {
    EXPECT_EQ(cents(scalar("SELECT Billing.dbo.fn_VELK_AccountBalance('P0000542')")), 0);
    EXPECT_EQ(cents(scalar("SELECT Billing.dbo.fn_VELK_HospitalBill('26950')")), 90000 + 120000 + 30000 - 25000 - 50000);
    EXPECT_EQ(cents(scalar("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('26950', 'D005')")), 80000);
    EXPECT_EQ(cents(scalar("SELECT Billing.dbo.fn_VELK_ReceiptLeft('OR500003')")), 0);
}

// A fund paid out for a patient is owed on the hospital bill, not paid on a fee.
TEST_F(BooksAgree, AFundDisbursementIsOwedOnTheBill) {
    EXPECT_EQ(cents(scalar("SELECT Sum(FeeAmount) FROM Billing..vwVelkLedgerLines WHERE IDNum = '26011' AND ItemID = 'RF1'")), 0);
    EXPECT_EQ(cents(scalar("SELECT Sum(HospitalAmount) FROM Billing..vwVelkLedgerLines WHERE IDNum = '26011' AND ItemID = 'RF1'")),
              80000);
}

// A doctor's fee taken back by a credit of its own code lowers what the doctor is owed.
TEST(BooksAgreeLines, AFeeCreditLowersTheDoctorsFee) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, DrCr) VALUES ('9001', 'MD', 'D001', 1000, 'D')");
    server->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, DrCr) VALUES ('9001', 'MD', 'D001', 200, 'C')");
    server->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, DrCr) VALUES ('9001', 'LB', NULL, 550, 'D')");
    for (const char* sql : {"SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('9001', 'D001')", "SELECT Billing.dbo.fn_VELK_MedicalFee('9001')",
                            "SELECT Billing.dbo.fn_VELK_FeeBalance('9001')"}) {
        Recordset rs = server->Execute(sql);
        EXPECT_EQ(cents(rs.Fields(0).toDouble()), 80000) << sql;
    }
    Recordset rs = server->Execute("SELECT Billing.dbo.fn_VELK_HospitalBill('9001')");
    EXPECT_EQ(cents(rs.Fields(0).toDouble()), 55000);
    // The list of the doctors' fee lines shows the fee, not its credit as a second fee; the
    // list of what each doctor is still owed takes the credit off his fee.
    for (const auto& [sql, fee] : {std::pair{"Billing..sp_VELK_LoadProfFees '9001', ''", 100000}, std::pair{"Billing..sp_Billing_LoadPF '9001'", 80000}}) {
        QList<qint64> fees;
        for (Recordset f = server->Execute(sql); !f.Eof(); f.MoveNext()) fees << cents(f.Fields("Amount").toDouble());
        EXPECT_EQ(fees, QList<qint64>{fee}) << sql;
    }
}

// Purging removes the accounts whose lines come to nothing and no other: a mirror line is
// no payment, and a fee settled by its payment is settled.
TEST(BooksAgreeLines, PurgingRemovesOnlySettledAccounts) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    const char* lines[] = {
        // 9101 owes 2,000: half its bill paid, the payment's mirror beside it.
        "('9101', 'B5', NULL, 4000, 'D')", "('9101', 'PY', NULL, 2000, 'C')", "('9101', 'AI', NULL, 2000, 'C')",
        // 9102 owes nothing: its bill and its doctor's fee paid.
        "('9102', 'B5', NULL, 1000, 'D')", "('9102', 'PY', NULL, 1000, 'C')", "('9102', 'MD', 'D001', 3000, 'P')",
        "('9102', 'FP', 'D001', 2500, 'P')", "('9102', 'FD', 'D001', 500, 'P')"};
    for (const char* line : lines)
        server->Execute(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES ") +
                        QString(line).replace(")", ", '12/01/2026')"));
    for (const char* id : {"9101", "9102"})
        server->Execute(QString("INSERT INTO Billing..tbVelkMaster (IDNum, PatientType, AdmDate, DcrDate) VALUES ('%1', 'I', '11/28/2026', '12/01/2026')").arg(id));
    QStringList listed;
    for (Recordset rs = server->Execute("Billing..sp_VELK_RepListOfZeroAccounts '12/31/2026'"); !rs.Eof(); rs.MoveNext())
        listed << rs.Text("IDNum");
    EXPECT_EQ(listed, QStringList{"9102"});
    server->Execute("Billing..sp_Velk_Purging '12/31/2026'");
    EXPECT_EQ(cents(server->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = '9101'").Fields(0).toDouble()), 300);
    EXPECT_EQ(cents(server->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = '9102'").Fields(0).toDouble()), 0);
    EXPECT_FALSE(server->Execute("SELECT IDNum FROM Billing..tbVelkMaster WHERE IDNum = '9101'").Eof());
}

// Every admission and visit: one balance in every window and report.
TEST_F(BooksAgree, EveryAccountShowsOneBalanceEverywhere) {
    // Every line counts, those dated after today too: the reports are run to a far date.
    const QString end = "12/31/2099";
    QMap<QString, double> agingWith, agingWithout, agingOfAccounts, receivablesWith, receivablesWithout;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepPatientAging '01/01/2000', " + q(end) + ", '', '', 'Y', 'Y', '0', '0', 0");
         !rs.Eof(); rs.MoveNext())
        agingWith[rs.Text("IDNum")] += rs.Fields("Balance").toDouble();
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepPatientAging '01/01/2000', " + q(end) + ", '', '', 'N', 'Y', '0', '0', 0");
         !rs.Eof(); rs.MoveNext())
        agingWithout[rs.Text("IDNum")] += rs.Fields("Balance").toDouble();
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepAgingOfAccounts " + q(end) + ", " + q(end + " 23:59:59") + ", '', 0");
         !rs.Eof(); rs.MoveNext())
        agingOfAccounts[rs.Text("IDNum")] += rs.Fields("Balance").toDouble();
    // The summary aging, one row per account, owes what its admissions do.
    for (const char* pf : {"Y", "N"}) {
        double byAdmission = 0, byAccount = 0;
        for (Recordset rs = demo->Execute(QString("Billing..sp_VELK_RepPatientAging '01/01/2000', %1, '', '', '%2', 'Y', '0', '0', %3").arg(q(end), pf, "0"));
             !rs.Eof(); rs.MoveNext())
            byAdmission += rs.Fields("Balance").toDouble();
        for (Recordset rs = demo->Execute(QString("Billing..sp_VELK_RepPatientAging '01/01/2000', %1, '', '', '%2', 'Y', '0', '0', %3").arg(q(end), pf, "1"));
             !rs.Eof(); rs.MoveNext())
            byAccount += rs.Fields("Balance").toDouble();
        EXPECT_EQ(cents(byAccount), cents(byAdmission)) << "summary aging, fees " << pf;
    }
    for (int withPF : {1, 0})
        for (Recordset rs = demo->Execute("Billing..sp_VELK_RepReceivables '01/01/2000', " + q(end) + ", '', '', 0, " +
                                          QString::number(withPF) + ", 0, 0");
             !rs.Eof(); rs.MoveNext())
            (withPF ? receivablesWith : receivablesWithout)[rs.Text("IDNum")] += rs.Fields("Balance").toDouble();
    // The transactions by revenue, self-paying and company accounts together; the discharges
    // prooflist; the zero accounts that purging would remove.
    QMap<QString, double> byRevenue, prooflist;
    for (const char* selfPay : {"Y", "N"})
        for (Recordset rs = demo->Execute("Billing..sp_VELK_RepTransactionByRevenue '01/01/2000', " + q(end) + ", '" + selfPay + "', '', '', 0");
             !rs.Eof(); rs.MoveNext())
            byRevenue[rs.Text("IDNum")] += rs.Fields("Net").toDouble();
    demo->Execute("Billing..DichargeProoflist_DumpData '01/01/2000', " + q(end) + ", 'BOOKS'");
    for (Recordset rs = demo->Execute("SELECT IDNum, Balance FROM Billing..tbVelkDischargeProoflist WHERE EmployeeCode = 'BOOKS'"); !rs.Eof();
         rs.MoveNext())
        prooflist[rs.Text("IDNum")] = rs.Fields("Balance").toDouble();
    QSet<QString> zero;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepListOfZeroAccounts " + q(end)); !rs.Eof(); rs.MoveNext())
        zero.insert(rs.Text("IDNum"));

    const QList<Account> accounts = Accounts();
    ASSERT_GT(accounts.size(), 20);
    for (const Account& a : accounts) {
        SCOPED_TRACE(a.idNum.toStdString());
        const QString id = q(a.idNum);
        const double balance = scalar("SELECT Billing.dbo.fn_VELK_AccountBalance(" + id + ")");
        const double hospital = scalar("SELECT Billing.dbo.fn_VELK_HospitalBill(" + id + ")");
        const double fee = scalar("SELECT Billing.dbo.fn_VELK_MedicalFee(" + id + ")");
        EXPECT_EQ(cents(hospital + fee), cents(balance)) << "bill + fees";

        // The ledger's account information.
        const QString load = a.idNum.startsWith('P') ? "Billing..sp_VELK_LoadConfinementBill_HUNE"
                             : a.idNum.endsWith('B') ? "Billing..sp_VELK_LoadConfinementBill_OutPatient"
                                                     : "Billing..sp_VELK_LoadConfinementBill ";
        Recordset bill = demo->Execute(load + id);
        if (!bill.Eof())
            EXPECT_EQ(cents(bill.Fields("HospitalBill").toDouble() + bill.Fields("ProfFee").toDouble() -
                            bill.Fields("Medicare").toDouble() - bill.Fields("TotalPayment").toDouble()),
                      cents(balance))
                << "ledger";

        // The statement (its running balance) and the certification.
        Recordset soa = demo->Execute("Billing..sp_VELK_RepSOALines " + id + ", 1");
        double running = 0;
        for (; !soa.Eof(); soa.MoveNext()) running = soa.Fields("Balance").toDouble();
        EXPECT_EQ(cents(running), cents(balance)) << "statement";
        EXPECT_EQ(cents(sum("Billing..sp_VELK_RepCertHospitalBill " + id, "Amount")), cents(hospital)) << "certification, bill";
        EXPECT_EQ(cents(sum("Billing..sp_VELK_RepCertMedicalFee " + id, "Amount")), cents(fee)) << "certification, fees";

        // The paying accounts' open shares are the open balance.
        Recordset shares = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 " + id);
        double shared = 0;
        for (; !shares.Eof(); shares.MoveNext()) {
            shared += shares.Fields("Amount").toDouble();
            if (balance >= 0) EXPECT_GE(cents(shares.Fields("Amount").toDouble()), 0) << "share of " << shares.Text("AccountNum").toStdString();
        }
        EXPECT_EQ(cents(shared), cents(balance)) << "shares";

        // The aging and receivable reports, with and without the fees.
        if (a.discharged) {
            EXPECT_EQ(cents(agingWith.value(a.idNum)), cents(balance)) << "aging with fees";
            EXPECT_EQ(cents(agingWithout.value(a.idNum)), cents(hospital)) << "aging without fees";
            EXPECT_EQ(cents(receivablesWith.value(a.idNum)), cents(balance)) << "receivables with fees";
            EXPECT_EQ(cents(receivablesWithout.value(a.idNum)), cents(hospital)) << "receivables without fees";
            EXPECT_EQ(cents(agingOfAccounts.value(a.idNum)), cents(balance)) << "aging of accounts";
        }

        EXPECT_EQ(cents(byRevenue.value(a.idNum)), cents(balance)) << "transactions by revenue";
        if (prooflist.contains(a.idNum)) EXPECT_EQ(cents(prooflist.value(a.idNum)), cents(balance)) << "discharges prooflist";
        if (a.discharged && scalar("SELECT Count(*) FROM Billing..vwVelkLedgerLines WHERE IDNum = " + id) > 0)
            EXPECT_EQ(zero.contains(a.idNum), cents(balance) == 0) << "zero accounts";

        // No doctor is paid more than his fee.
        for (Recordset d = demo->Execute("SELECT DoctorID, Sum(FeeCharge) AS Fee, Sum(FeePayment) AS Paid FROM Billing..vwVelkLedgerLines "
                                         "WHERE IDNum = " + id + " AND DoctorID IS NOT NULL GROUP BY DoctorID");
             !d.Eof(); d.MoveNext())
            EXPECT_LE(cents(d.Fields("Paid").toDouble()), cents(d.Fields("Fee").toDouble())) << d.Text("DoctorID").toStdString();
    }
}

// The collection letters, the promissory note, the doctors' reports, the receivable ledger
// and the aging by account, each read as its window or report reads it, against the figure
// the account's lines give: reader -> figure, for every admission and visit.
TEST_F(BooksAgree, EveryReaderOfAnAccountGivesItsLinesFigure) {
    const QString end = "12/31/2099";
    // The readers that run once for every account.
    QMap<QString, double> outstanding, charges, pfLedger;  // "IDNum/doctor"
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepDoctorsPayment '', '01/01/2000', " + q(end) + ", '2', ''"); !rs.Eof(); rs.MoveNext())
        outstanding[rs.Text("IDNum") + '/' + rs.Text("DoctorID")] += rs.Fields("Amount").toDouble();
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepDoctorsCharges '', '01/01/2000', " + q(end) + ", 1"); !rs.Eof(); rs.MoveNext())
        charges[rs.Text("IDNum") + '/' + rs.Text("DoctorID")] += rs.Fields("Balance").toDouble();
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepPFAccountLedger '', '01/01/2000', " + q(end) + ", ''"); !rs.Eof(); rs.MoveNext())
        pfLedger[rs.Text("IDNum") + '/' + rs.Text("DoctorID")] += rs.Fields("Debit").toDouble() - rs.Fields("Credit").toDouble();
    QMap<QString, double> agedByAccount;  // "IDNum/account"
    QMap<QString, double> agedAdmission;
    demo->Execute("Billing..sp_BILLING_RepAgingRecompute_ByAccount '01/01/2000', " + q(end) + ", ''");
    for (Recordset rs = demo->Execute("SELECT IDNum, AccountNum, Balance FROM Billing..tbRepAgingByAccount"); !rs.Eof(); rs.MoveNext()) {
        agedByAccount[rs.Text("IDNum") + '/' + rs.Text("AccountNum")] += rs.Fields("Balance").toDouble();
        agedAdmission[rs.Text("IDNum")] += rs.Fields("Balance").toDouble();
    }
    // The discharges prooflist over every day, and its adjustments of those days.
    QMap<QString, std::pair<double, double>> prooflistParts;
    demo->Execute("Billing..DichargeProoflist_DumpData '01/01/2000', " + q(end) + ", 'BOOKS'");
    for (Recordset rs = demo->Execute("SELECT IDNum, Payments, Adjustments FROM Billing..tbVelkDischargeProoflist WHERE EmployeeCode = 'BOOKS'");
         !rs.Eof(); rs.MoveNext())
        prooflistParts[rs.Text("IDNum")] = {rs.Fields("Payments").toDouble(), rs.Fields("Adjustments").toDouble()};
    QMap<QString, double> adjustments;
    {
        auto report = ReportApplication().OpenReport("/opt/ar/REPORTS_DEFAULT/ReceivableDischarges_QTNProoflist.rpt", 1);
        report->SetConnection(demo);
        auto sub = report->OpenSubreport("ADJUSTMENT");
        sub->ParameterFields().at(0).SetCurrentValue("01/01/2000");
        sub->ParameterFields().at(1).SetCurrentValue(end);
        for (const report::Line& line : sub->Content().lines)
            if (line.kind == report::LineKind::Detail) adjustments[line.cells.at(0).text] += line.cells.at(3).value.toDouble();
    }
    // The transmittal's list of billable patients, every account and every date.
    QMap<QString, double> billable;
    for (Recordset a = demo->Execute("SELECT DISTINCT AccountNum FROM Billing..tbVelkMaster WHERE AccountNum IS NOT NULL"); !a.Eof(); a.MoveNext())
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadPatientsPerAccountNum_New " + q(a.Text("AccountNum")) +
                                          ", 'A', '01/01/2000', " + q(end) + ", '', '1'");
             !rs.Eof(); rs.MoveNext())
            billable[rs.Text("IDNum")] += rs.Fields("Amount").toDouble();
    QMap<QString, double> ledgerAll, ledgerBill;
    QSet<QString> patients;
    for (Recordset rs = demo->Execute("SELECT DISTINCT HospNum FROM Billing..tbVelkMaster WHERE HospNum IS NOT NULL"); !rs.Eof(); rs.MoveNext())
        patients.insert(rs.Text("HospNum"));
    for (const QString& patient : patients) {
        for (Recordset rs = demo->Execute("Billing..sp_VELK_RepReceivableLedger " + q(patient) + ", 'P'"); !rs.Eof(); rs.MoveNext())
            ledgerAll[rs.Text("IDNum")] += rs.Fields("Net").toDouble();
        for (Recordset rs = demo->Execute("Billing..sp_VELK_RepReceivableLedger " + q(patient) + ", 'C'"); !rs.Eof(); rs.MoveNext())
            ledgerBill[rs.Text("IDNum")] += rs.Fields("Net").toDouble();
    }

    for (const Account& a : Accounts()) {
        SCOPED_TRACE(a.idNum.toStdString());
        const QString id = q(a.idNum);
        const QString lines = "FROM Billing..vwVelkLedgerLines WHERE IDNum = " + id;
        const double hospital = scalar("SELECT Sum(HospitalAmount) " + lines);
        const double fees = scalar("SELECT Sum(FeeAmount) " + lines);
        const double charged = scalar("SELECT Sum(HospitalCharge) " + lines);
        const double deducted = scalar("SELECT Sum(HospitalCredit) " + lines + " AND LineKind IN ('MEDICARE', 'DISCOUNT', 'ADJUSTMENT')");
        const bool registered = scalar("SELECT Count(*) FROM Patient_Data..tbPatient WHERE IDNum = " + id) +
                                    scalar("SELECT Count(*) FROM Patient_Data..tbOutPatient WHERE IDNum = " + id) > 0;
        const bool admission = scalar("SELECT Count(*) FROM Patient_Data..tbPatient WHERE IDNum = " + id) > 0;
        struct Figure {
            const char* reader;
            double shown, lines;
        };
        QList<Figure> figures;
        if (registered) {
            // The letter asks for what is owed; the note's bill and fees are the same figures.
            figures << Figure{"letter: hospital bill", scalar("Billing..sp_VELK_ComputeCompleteHospitalBill " + id), hospital}
                    << Figure{"letter: fees", scalar("Billing..sp_VELK_ComputeCompleteMedicalFee " + id), fees}
                    << Figure{"note reprint: bill before payments", scalar("Billing..sp_VELK_ComputeCompleteHospitalBill_WithOutPayment " + id),
                              charged - deducted}
                    << Figure{"note: bill and fees", scalar("SELECT Billing.dbo.fn_VELK_HospitalBill(" + id + ") + Billing.dbo.fn_VELK_MedicalFee(" + id + ")"),
                              hospital + fees};
        }
        if (admission)
            figures << Figure{"partition: charges before deductions", scalar("Billing..sp_VELK_ComputeCompleteHospitalBill_NoDeductions " + id), charged}
                    << Figure{"partition: fees before deductions", scalar("Billing..sp_VELK_ComputeConfinementMedicalFee_NoDeductions " + id),
                              scalar("SELECT Sum(FeeCharge) " + lines)};
        if (scalar("SELECT Count(*) FROM Billing..tbVelkMaster WHERE IsNull(HospNum, '') <> '' AND IDNum = " + id) > 0)
            figures << Figure{"receivable ledger, complete with fees", ledgerAll.value(a.idNum), hospital + fees}
                    << Figure{"receivable ledger, hospital bill", ledgerBill.value(a.idNum), hospital};
        if (a.discharged) figures << Figure{"aging by account", agedAdmission.value(a.idNum), hospital + fees};
        // A bill shared among paying accounts is listed and offered by each account's part
        // (the table of readers by account reads those); the others whole.
        const bool partitioned = scalar("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = " + id) > 0;
        if (billable.contains(a.idNum) && !partitioned)
            figures << Figure{"transmittal list: hospital bill", billable.value(a.idNum), hospital};

        // The summarized statement, its hospital bill and its professional fees apart.
        demo->Execute("Billing..sp_VELK_FillSOASummary " + id + ", 'Y', 'BOOKS', 0, 0, 'N'");
        const QString summary = "SELECT Sum(Balance) FROM Billing..tbBillSOASummary WHERE UserID = 'BOOKS' AND IDNum = " + id;
        figures << Figure{"summarized statement: hospital bill", scalar(summary + " AND Section = 'HB'"), hospital}
                << Figure{"summarized statement: professional fees", scalar(summary + " AND Section = 'PF'"), fees};
        // What the patient paid himself, as the statement's cash payments list it: every
        // payment line whose account is no company; a line naming no account is the bill's
        // primary account's (the partition's primary, else the bill's own account), as the
        // share rule credits it.
        figures << Figure{"statement: cash payments",
                          subreportTotal("SOA_Summarized_Columns", "CashAssessment", {a.idNum}, "Amount"),
                          scalar("SELECT Sum(l.HospitalPayment + l.FeePayment) FROM Billing..vwVelkLedgerLines l "
                                 "LEFT JOIN Billing..tbVelkMaster v ON v.IDNum = l.IDNum "
                                 "LEFT JOIN Billing..tbVelkMultipleCompanyMaster p ON p.IDNum = l.IDNum "
                                 "WHERE l.IDNum = " + id + " AND NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany c "
                                 "WHERE c.AccountNum = Coalesce(NullIf(RTrim(l.AccountNum), ''), NullIf(RTrim(p.PrimaryAccount), ''), "
                                 "NullIf(RTrim(v.AccountNum), ''), l.HospNum) AND c.AccountNum <> IsNull(l.HospNum, '') "
                                 "AND IsNull(c.Class, '') <> 'P')")};
        // The discharges prooflist: its payments, its other credits and the day's adjustments.
        if (prooflistParts.contains(a.idNum)) {
            const double paid = scalar("SELECT Sum(HospitalPayment + FeePayment) " + lines);
            const double credited = scalar("SELECT Sum(HospitalCredit + FeeCredit) " + lines);
            figures << Figure{"discharges prooflist: payments", prooflistParts[a.idNum].first, paid}
                    << Figure{"discharges prooflist: other credits", prooflistParts[a.idNum].second, credited}
                    << Figure{"discharges prooflist: adjustments of the day",
                              adjustments.value(a.idNum), credited};
        }

        // Each doctor: what the doctors' reports and the deposit window say he is owed.
        for (Recordset d = demo->Execute("SELECT DoctorID, Sum(FeeAmount) AS Owed, Sum(CASE WHEN LineKind = 'FEE' THEN 1 ELSE 0 END) AS Fees " +
                                         lines + " AND IsNull(DoctorID, '') <> '' GROUP BY DoctorID");
             !d.Eof(); d.MoveNext()) {
            const QString key = a.idNum + '/' + d.Text("DoctorID");
            const double owed = d.Fields("Owed").toDouble();
            figures << Figure{"outstanding doctor charges", outstanding.value(key), owed}
                    << Figure{"PF account ledger", pfLedger.value(key), owed};
            if (d.Fields("Fees").toInt() > 0) figures << Figure{"doctors report with balances", charges.value(key), owed};
        }
        double applyToPF = 0;
        for (Recordset f = demo->Execute("Billing..sp_Velk_LoadApplyToPF_Admission " + id); !f.Eof(); f.MoveNext())
            applyToPF += f.Fields("Amount").toDouble();
        if (!partitioned)
            figures << Figure{"deposit to fees: doctors owed", applyToPF,
                          scalar("SELECT Sum(Owed) FROM (SELECT Sum(FeeAmount) AS Owed " + lines +
                                 " AND IsNull(DoctorID, '') <> '' GROUP BY DoctorID HAVING Sum(FeeAmount) > 0) x")};

        // A bill shared among paying accounts stands under each of them by its share.
        for (Recordset sh = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 " + id); a.discharged && !sh.Eof(); sh.MoveNext())
            // The report files the patients' own accounts under "PERSONAL".
            figures << Figure{"aging by account: the account's share",
                              agedByAccount.value(a.idNum + '/' + (sh.Text("Company") == "PERSONAL" ? QString("PERSONAL") : sh.Text("AccountNum"))),
                              sh.Fields("Amount").toDouble()};

        for (const Figure& f : figures) EXPECT_EQ(cents(f.shown), cents(f.lines)) << f.reader;
    }
}

// A doctor's fee charged without its doctor is discounted, and its discount taken back, on
// the fees' side: the bill and the fees of 27001 (a fee of 5,000.00 without its doctor)
// after a discount saved twice, the first one reversed, and an adjustment of the bill.
TEST_F(BooksAgree, AFeeWithoutItsDoctorIsDiscountedOnTheFeesSide) {
    demo->Execute("Billing..sp_VELK_FillSOASummary '27001', 'Y', 'SPLIT', 0, 0, 'N'");
    const QString summary = "SELECT Sum(Balance) FROM Billing..tbBillSOASummary WHERE UserID = 'SPLIT' AND IDNum = '27001' AND Section = ";
    struct Case {
        const char* reader;
        double shown;
        qint64 expected;
    };
    const Case cases[] = {
        {"fees", scalar("SELECT Billing.dbo.fn_VELK_MedicalFee('27001')"), 425000},
        {"hospital bill", scalar("SELECT Billing.dbo.fn_VELK_HospitalBill('27001')"), 1897500},
        {"summarized statement: professional fees", scalar(summary + "'PF'"), 425000},
        {"summarized statement: hospital bill", scalar(summary + "'HB'"), 1897500},
        {"certification: fees", sum("Billing..sp_VELK_RepCertMedicalFee '27001'", "Amount"), 425000},
        {"certification: bill", sum("Billing..sp_VELK_RepCertHospitalBill '27001'", "Amount"), 1897500},
        // The ledger shows the fees charged and takes every credit off the total.
        {"ledger: fees charged", demo->Execute("Billing..sp_VELK_LoadConfinementBill '27001'").Fields("ProfFee").toDouble(), 500000},
    };
    for (const Case& c : cases) EXPECT_EQ(cents(c.shown), c.expected) << c.reader;
    // Each save's lines, and their reversals, stand on one side and for one doctor.
    for (Recordset rs = demo->Execute("SELECT RefNum, RevenueID, Count(DISTINCT Side) AS Sides, Count(DISTINCT IsNull(DoctorID, '')) AS Doctors "
                                      "FROM Billing..vwVelkLedgerLines WHERE IDNum = '27001' AND RevenueID IN ('CF', 'FD') GROUP BY RefNum, RevenueID");
         !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.Fields("Sides").toInt(), 1) << rs.Text("RefNum").toStdString() << " " << rs.Text("RevenueID").toStdString();
        EXPECT_EQ(rs.Fields("Doctors").toInt(), 1) << rs.Text("RefNum").toStdString() << " " << rs.Text("RevenueID").toStdString();
    }
    EXPECT_EQ(scalar("SELECT Count(*) FROM Billing..vwVelkLedgerLines WHERE IDNum = '27001' AND RevenueID = 'FD' AND Side <> 'F'"), 0);
}

// The lump-sum batch of an invoice proposes, for each of its admissions, what the batch
// adding that admission alone proposes: the account's open share of the bill and fees.
TEST_F(BooksAgree, TheInvoiceBatchProposesWhatEachAdmissionAloneDoes) {
    int rows = 0, compared = 0;
    for (Recordset inv = demo->Execute("SELECT DISTINCT InvoiceNumber, AccountNum FROM Billing..tbVelkInvoiceDetail ORDER BY InvoiceNumber");
         !inv.Eof(); inv.MoveNext()) {
        const QString invoice = inv.Text("InvoiceNumber"), account = inv.Text("AccountNum");
        demo->Execute("Billing..VELK_DumpBatchInvoicePayment " + q(invoice) + ", " + q(account) + ", 'INVOICE'");
        for (Recordset p = demo->Execute("SELECT IDNum, HospFee, MedFee FROM Billing..tbVelkBatchPatientWork WHERE UserID = 'INVOICE'");
             !p.Eof(); p.MoveNext(), ++rows) {
            SCOPED_TRACE((invoice + " " + p.Text("IDNum")).toStdString());
            demo->Execute("DELETE FROM Billing..tbVelkBatchDoctorWork WHERE UserID = 'ALONE'");
            demo->Execute("DELETE FROM Billing..tbVelkBatchPatientWork WHERE UserID = 'ALONE'");
            demo->Execute("Billing..VELK_DumpBatchInvoicePayment_ByAccountNum " + q(account) + ", 'ALONE', " + q(p.Text("IDNum")));
            Recordset alone = demo->Execute("SELECT HospFee, MedFee FROM Billing..tbVelkBatchPatientWork WHERE UserID = 'ALONE'");
            // An invoiced visit the account no longer pays is not offered alone.
            if (alone.Eof()) continue;
            ++compared;
            EXPECT_EQ(cents(p.Fields("HospFee").toDouble()), cents(alone.Fields("HospFee").toDouble())) << "bill";
            EXPECT_EQ(cents(p.Fields("MedFee").toDouble()), cents(alone.Fields("MedFee").toDouble())) << "fees";
            EXPECT_GE(cents(p.Fields("HospFee").toDouble()), 0);
        }
    }
    EXPECT_GT(compared, 3);
    EXPECT_GE(rows, compared);
}

// The clerk's shared confinement: the letter asks for what is owed, the company owes its
// share of the bill and of the fee less what it paid, and the doctor's reports are net.
TEST_F(BooksAgree, TheSharedConfinementIsOwedByEachAccountItsShare) {
    // Bill 1,650 (charges 2,150, paid 500); fees: D005 800, D003 2,400 less 300 discount and 400 paid.
    EXPECT_EQ(cents(scalar("Billing..sp_VELK_ComputeCompleteHospitalBill '26950'")), 165000);
    EXPECT_EQ(cents(scalar("Billing..sp_VELK_ComputeCompleteHospitalBill_WithOutPayment '26950'")), 215000);
    EXPECT_EQ(cents(scalar("Billing..sp_VELK_ComputeCompleteHospitalBill_NoDeductions '26950'")), 215000);
    EXPECT_EQ(cents(scalar("Billing..sp_VELK_ComputeCompleteMedicalFee '26950'")), 250000);
    QMap<QString, double> shares;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26950'"); !rs.Eof(); rs.MoveNext())
        shares[rs.Text("AccountNum")] = rs.Fields("Amount").toDouble();
    EXPECT_EQ(cents(shares.value("CO0101")), 60000 + 100000 - 40000);
    EXPECT_EQ(cents(shares.value("101009")), 415000 - 120000);
    demo->Execute("Billing..sp_BILLING_RepAgingRecompute_ByAccount '01/01/2000', '12/31/2099', 'CO0101'");
    Recordset aged = demo->Execute("SELECT Balance FROM Billing..tbRepAgingByAccount WHERE IDNum = '26950'");
    ASSERT_FALSE(aged.Eof());
    EXPECT_EQ(cents(aged.Fields("Balance").toDouble()), 120000);
    Recordset d003 = demo->Execute("Billing..sp_VELK_RepDoctorsPayment 'D003', '01/01/2000', '12/31/2099', '2', ''");
    for (; !d003.Eof() && d003.Text("IDNum") != "26950"; d003.MoveNext()) {}
    ASSERT_FALSE(d003.Eof());
    EXPECT_EQ(cents(d003.Fields("Amount").toDouble()), 170000);
    // The company's payment heads as a company's; the patient's own as a payment.
    QStringList headings;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepReceivableLedger '101009', 'C'"); !rs.Eof(); rs.MoveNext())
        if (rs.Text("RevenueID") == "CF" || rs.Text("RevenueID") == "CP") headings << rs.Text("IDNum") + " " + rs.Text("Revenue").trimmed();
    EXPECT_TRUE(headings.contains("P0000541 DISCOUNT - SENIOR CITIZEN")) << headings.join(", ").toStdString();
    EXPECT_TRUE(headings.contains("P0000541 PAYMENT")) << headings.join(", ").toStdString();
    EXPECT_FALSE(headings.join(",").contains("COMPANY PAYMENT")) << headings.join(", ").toStdString();
}

// Every receipt: what the allocation windows say is left is what the reports say.
TEST_F(BooksAgree, EveryReceiptHasOneRemainder) {
    QMap<QString, double> unallocatedReport, collectionReport;
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepUnallocatedReceipts '01/01/2000', '12/31/2099', ''"); !rs.Eof(); rs.MoveNext())
        unallocatedReport[rs.Text("RefNum")] = rs.Fields("Unallocated").toDouble();
    for (Recordset rs = demo->Execute("Billing..sp_VELK_RepReceipts '01/01/2000', '12/31/2099', '', 0"); !rs.Eof(); rs.MoveNext())
        collectionReport[rs.Text("RefNum")] = rs.Fields("Unallocated").toDouble();
    int receipts = 0;
    for (Recordset o = demo->Execute("SELECT RefNum, Amount, Status FROM Billing..tbCashORMaster ORDER BY RefNum"); !o.Eof(); o.MoveNext()) {
        const QString ref = o.Text("RefNum");
        SCOPED_TRACE(ref.toStdString());
        ++receipts;
        Recordset info = demo->Execute("Billing..VELK_LoadCPReceiptInfo " + q(ref));
        ASSERT_FALSE(info.Eof());
        const double left = info.Fields("UnAllocatedamount").toDouble();
        EXPECT_EQ(cents(left), cents(scalar("SELECT Billing.dbo.fn_VELK_ReceiptLeft(" + q(ref) + ")")));
        if (o.Text("Status") == "C") continue;
        EXPECT_EQ(cents(unallocatedReport.value(ref)), cents(std::max(left, 0.0))) << "unallocated report";
        EXPECT_EQ(cents(collectionReport.value(ref)), cents(left)) << "collection report";
    }
    EXPECT_GT(receipts, 5);
}

}  // namespace
}  // namespace ar::test
