// Who paid stays with the money: a payment whose line names no account is the money of the
// account that was the bill's when it was written, whatever later changes the bill's
// account, on every road that changes it, read back per account by the share rule, the
// account's ledger and the refund voucher's offer.
#include "RestructuringTestSupport.h"

#include "accounts/LedgerSupport.h"
#include "payments/frmRefundVoucher.h"
#include "platform/db/DbError.h"
#include "platform/vb/Vb.h"

#include <functional>
#include <map>
#include <vector>

namespace ar::test {
namespace {

// Admission 26001 of the restructuring fixture, the company CO0101's: hospital bill 1,000.00,
// fees 4,000.00 (D001 2,500.00, D002 1,500.00). CO0101 paid 600.00 on the hospital bill on
// receipt OR9001, whose line names no account (a payment on a doctor's fee keeps its fee with
// its payer: a change that would move it away is refused, see the paid fees' tests). Visit P0000102 (its
// receivable row added, CO0101's) was charged 800.00 and paid 300.00 by CO0101 on OR1, a line
// naming no account.
class WhoPaid : public RestructuringTest {
protected:
    void SetUp() override {
        RestructuringTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
    ('26001', '100001', 'OR9001', 'PY', NULL, 1, 600, 'C', '01/08/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('P0000102', '100001', 'O', 'CO0101', '0');
)");
        db.ClearLog();
    }

    using Step = std::function<void(WhoPaid&)>;
    // The bill's account changed by each of its writers.
    static Step Edit(const char* id, const char* account) {
        return [=](WhoPaid& t) {
            t.db.Run(QStringLiteral("Billing..sp_Velk_ManualPosting  '100001' , '%1', '', '', '%2',  '', '', '', '', '', '', 'E042', "
                                    "'01/05/2026', '', '0', '0', '0', '0'")
                         .arg(id, account));
        };
    }
    static Step Update(const char* id, const char* account) {
        return [=](WhoPaid& t) { t.db.Run(QStringLiteral("Billing..sp_VELK_UpdateAccountNum '%1',  '%2', 'E042'").arg(id, account)); };
    }
    static Step Billing(const char* id, const char* account) {
        return [=](WhoPaid& t) {
            t.db.Run(QStringLiteral("Billing..sp_billing_update_account '%1', '%2', '%3'").arg(id, account, id[0] == 'P' ? "2" : "1"));
        };
    }
    static Step Receivables(const char* id, const char* account) {
        return [=](WhoPaid& t) {
            t.db.Run(QStringLiteral("Billing..sp_Velk_Update_All_Receivable_Accounts '%1', '%2'").arg(id, account));
        };
    }
    // The visit registered again by hand under another account (its out-patient row is written
    // anew).
    static Step Register(const char* id, const char* account) {
        return [=](WhoPaid& t) {
            t.db.Run(QStringLiteral("DELETE FROM Patient_Data..tbOutPatient WHERE IDNum = '%1'").arg(id));
            t.db.Run(QStringLiteral("Billing..sp_Velk_Manual_Register_To_tbOutpatient '100001', '%1', '%2', '02/03/2026', '02/04/2026'")
                         .arg(id, account));
        };
    }
    // The new account pays on a receipt naming no account, as the allocation writes it.
    static Step Pays(const char* id, const char* amount) {
        return [=](WhoPaid& t) {
            const QString table = id[0] == 'P' ? "tbBillOPDailyOut" : "tbBillDailyBill";
            t.db.Run(QStringLiteral("INSERT INTO Billing..%1 (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, DrCr, TransDate) "
                                    "VALUES ('%2', '100001', 'OR9002', 'PY', 1, %3, 'C', '02/10/2026')")
                         .arg(table, id, amount));
        };
    }
    static Step Reset(const char* id) {
        return [=](WhoPaid& t) { t.db.Run(QStringLiteral("Billing..sp_velk_ResetPartation '%1', 'E042'").arg(id)); };
    }

    // "hospital/fees" each account owes by the share rule.
    std::map<QString, QString> shareRule(const QString& id) {
        std::map<QString, QString> out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '" + id + "'"); !rs.Eof(); rs.MoveNext())
            out[vb::Trim(rs.Text("AccountNum"))] =
                vb::Format(rs.Fields("HospBill"), "0.00") + "/" + vb::Format(rs.Fields("ProfFee"), "0.00");
        return out;
    }
    // What each account's ledger comes to for the stay.
    std::map<QString, QString> ledger(const QString& id) {
        std::map<QString, Currency> sums;
        for (Recordset rs = db.Execute("Billing..sp_VELK_RepAccountLedger '01/01/2026', '12/31/2026', '', '', 0"); !rs.Eof();
             rs.MoveNext())
            if (vb::Trim(rs.Text("IDNum")) == id) sums[vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Net"));
        std::map<QString, QString> out;
        for (const auto& [account, sum] : sums) out[account] = vb::Format(sum, "0.00");
        return out;
    }
};

TEST_F(WhoPaid, EveryWriterOfTheBillsAccountLeavesEachAccountTheMoneyItPaid) {
    struct Owed {
        const char* account;
        const char* hospital;
        const char* fees;
        const char* refundable;  // the refund voucher's offer to it
    };
    const struct Road {
        const char* name;
        const char* id;
        std::vector<Step> steps;
        std::vector<Owed> owed;
    } roads[] = {
        // HMO002 has the whole bill; CO0101 keeps its 600.00 with a share of 0.00.
        {"Update of Account Number", "26001", {Update("26001", "HMO002")},
         {{"HMO002", "1000.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        {"Edit", "26001", {Edit("26001", "HMO002")},
         {{"HMO002", "1000.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        {"the billing's account update", "26001", {Billing("26001", "HMO002")},
         {{"HMO002", "1000.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        {"the receivables' account update", "26001", {Receivables("26001", "HMO002")},
         {{"HMO002", "1000.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        // HMO002 pays 300.00 in no name while the bill is its own; changed back, CO0101 owes
        // the bill less its own 600.00 and HMO002 keeps its 300.00.
        {"Update, a payment by the new account, Update back", "26001",
         {Update("26001", "HMO002"), Pays("26001", "300"), Update("26001", "CO0101")},
         {{"CO0101", "400.00", "4000.00", "0.00"}, {"HMO002", "-300.00", "0.00", "300.00"}}},
        {"Edit, a payment by the new account, the billing's update back", "26001",
         {Edit("26001", "HMO002"), Pays("26001", "300"), Billing("26001", "CO0101")},
         {{"CO0101", "400.00", "4000.00", "0.00"}, {"HMO002", "-300.00", "0.00", "300.00"}}},
        {"the same, then a reset", "26001",
         {Edit("26001", "HMO002"), Pays("26001", "300"), Receivables("26001", "CO0101"), Reset("26001")},
         {{"CO0101", "400.00", "4000.00", "0.00"}, {"HMO002", "-300.00", "0.00", "300.00"}}},
        // Nothing paid by the new account: changing back leaves no partition, every line the
        // company's own as it was.
        {"Update and back", "26001", {Update("26001", "HMO002"), Update("26001", "CO0101")},
         {{"CO0101", "400.00", "4000.00", "0.00"}}},
        // The visit: 800.00 charged, CO0101's 300.00.
        {"a visit registered again under the HMO", "P0000102", {Register("P0000102", "HMO002")},
         {{"HMO002", "800.00", "0.00", "0.00"}, {"CO0101", "-300.00", "0.00", "300.00"}}},
        {"a visit's account updated, paid by the HMO, updated back", "P0000102",
         {Billing("P0000102", "HMO002"), Pays("P0000102", "500"), Billing("P0000102", "CO0101")},
         {{"CO0101", "500.00", "0.00", "0.00"}, {"HMO002", "-500.00", "0.00", "500.00"}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Each road from the fixture's state.
        db.Run(R"(
DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'OR9002';
DELETE FROM Billing..tbBillOPDailyOut WHERE RefNum = 'OR9002';
UPDATE Billing..tbBillDailyBill SET AccountNum = NULL WHERE IDNum = '26001';
UPDATE Billing..tbBillOPDailyOut SET AccountNum = NULL WHERE IDNum = 'P0000102';
DELETE FROM Billing..tbVelkMultipleCompanyMaster;
DELETE FROM Billing..tbVelkProfFeeTransfer;
UPDATE Billing..tbVelkMaster SET AccountNum = 'CO0101', isMultiple = 0 WHERE IDNum IN ('26001', 'P0000102');
UPDATE Patient_Data..tbPatient SET AccountNum = 'CO0101', isMultiple = 0 WHERE IDNum = '26001';
DELETE FROM Patient_Data..tbOutPatient WHERE IDNum = 'P0000102';
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('P0000102', '100001', '02/03/2026', 'CO0101');
)");
        for (const Step& step : road.steps) step(*this);
        std::map<QString, QString> owed, owedTotal, offered, offers;
        for (const Owed& o : road.owed) {
            owed[o.account] = QString(o.hospital) + "/" + o.fees;
            owedTotal[o.account] = vb::Format(vb::CCur(QString(o.hospital)) + vb::CCur(QString(o.fees)), "0.00");
            offered[o.account] = o.refundable;
            const std::optional<Currency> part = frmRefundVoucher::AccountPart(*db.connection(), road.id, o.account);
            const Currency own = part && *part < Currency() ? -*part : Currency();
            offers[o.account] = vb::Format(own, "0.00");
        }
        EXPECT_EQ(shareRule(road.id), owed) << "share rule";
        EXPECT_EQ(ledger(road.id), owedTotal) << "account's ledger";
        EXPECT_EQ(offers, offered) << "refund voucher's offer";
    }
}

// What an account paid is its money, and nothing else: on the company CO0101's stay (hospital
// bill 1,000.00, fees 4,000.00, its 600.00 on OR9001 in no name) one more line of each kind in
// no name, then the bill's account changed to HMO002 by each writer. A payment or a deposit is
// CO0101's and stays with it; a refund given back to it lowers its money; a deduction, a
// discount and a pharmacy return lower the bill for HMO002, which now carries it, and are never
// CO0101's credit. A discount naming CO0101 follows the bill as well, named for HMO002: only
// what CO0101 paid is refunded to it. Figures worked out by hand.
TEST_F(WhoPaid, OnlyWhatAnAccountPaidStaysItsMoneyWhenTheBillsAccountChanges) {
    struct Owed {
        const char* account;
        const char* hospital;
        const char* fees;
        const char* refundable;
    };
    const struct Kind {
        const char* name;
        const char* line;  // RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum of the line added
        std::vector<Owed> owed;
    } kinds[] = {
        {"a payment", "'PY', NULL, 1, 200, 'C', NULL",
         {{"HMO002", "1000.00", "4000.00", "0.00"}, {"CO0101", "-800.00", "0.00", "800.00"}}},
        {"a deposit applied", "'DP', NULL, 1, 300, 'C', NULL",
         {{"HMO002", "1000.00", "4000.00", "0.00"}, {"CO0101", "-900.00", "0.00", "900.00"}}},
        {"a refund given back", "'RV', NULL, 1, 200, 'D', NULL",
         {{"HMO002", "1000.00", "4000.00", "0.00"}, {"CO0101", "-400.00", "0.00", "400.00"}}},
        {"a PhilHealth deduction", "'MC', NULL, 1, 250, 'C', NULL",
         {{"HMO002", "750.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        // An excess of the medicare deduction given back is no one's money either: it raises the
        // bill for whoever carries it.
        {"a refund of an excess medicare payment", "'99', NULL, 1, 200, 'D', NULL",
         {{"HMO002", "1200.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        {"a discount", "'DS', NULL, 1, 100, 'C', NULL",
         {{"HMO002", "900.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        {"a pharmacy return", "'PH', 'PH001', 1, 9, 'C', NULL",
         {{"HMO002", "991.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
        {"a discount naming CO0101", "'DS', NULL, 1, 100, 'C', 'CO0101'",
         {{"HMO002", "900.00", "4000.00", "0.00"}, {"CO0101", "-600.00", "0.00", "600.00"}}},
    };
    const struct Writer {
        const char* name;
        Step step;
    } writers[] = {
        {"Update of Account Number", Update("26001", "HMO002")},
        {"Edit", Edit("26001", "HMO002")},
        {"the billing's account update", Billing("26001", "HMO002")},
        {"the receivables' account update", Receivables("26001", "HMO002")},
    };
    for (const Kind& kind : kinds)
        for (const Writer& writer : writers) {
            SCOPED_TRACE(std::string(kind.name) + " / " + writer.name);
            db.Run(R"(
DELETE FROM Billing..tbBillDailyBill WHERE RefNum = 'X1';
UPDATE Billing..tbBillDailyBill SET AccountNum = NULL WHERE IDNum = '26001';
DELETE FROM Billing..tbVelkMultipleCompanyMaster;
UPDATE Billing..tbVelkMaster SET AccountNum = 'CO0101', isMultiple = 0 WHERE IDNum = '26001';
UPDATE Patient_Data..tbPatient SET AccountNum = 'CO0101', isMultiple = 0 WHERE IDNum = '26001';
)");
            db.Run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, "
                                  "AccountNum, TransDate) VALUES ('26001', '100001', 'X1', %1, '01/09/2026')")
                       .arg(kind.line));
            writer.step(*this);
            std::map<QString, QString> owed, owedTotal, offered, offers;
            for (const Owed& o : kind.owed) {
                owed[o.account] = QString(o.hospital) + "/" + o.fees;
                owedTotal[o.account] = vb::Format(vb::CCur(QString(o.hospital)) + vb::CCur(QString(o.fees)), "0.00");
                offered[o.account] = o.refundable;
                const std::optional<Currency> part = frmRefundVoucher::AccountPart(*db.connection(), "26001", o.account);
                offers[o.account] = vb::Format(part && *part < Currency() ? -*part : Currency(), "0.00");
            }
            EXPECT_EQ(shareRule("26001"), owed) << "share rule";
            EXPECT_EQ(ledger("26001"), owedTotal) << "account's ledger";
            EXPECT_EQ(offers, offered) << "refund voucher's offer";
            // No line that is not money paid is left in the old account's name.
            EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..vwVelkInPatientLines WHERE IDNum = '26001' AND Paid = 0 "
                                "AND OfAccount = 1 AND AccountNum = 'CO0101'").toInt(), 0);
        }
}

// Each kind of line, named for CO0101, on CO0101's stay (hospital bill 1,000.00, fees D001
// 2,500.00 and D002 1,500.00, its 600.00 on OR9001 in no name), then the bill's account
// changed to HMO002 and back. Money CO0101 paid (a payment, a deposit, a tax withheld from its
// payment, less a refund given back to it) stays its own and refundable to it; a deduction, a
// discount, a return, a fee discount or a fee credit is no one's money and follows the bill,
// lowering HMO002's part and then CO0101's again. A payment on a doctor's fee (with its tax)
// would be left on a fee CO0101 no longer carries: the change is refused, naming what it paid,
// and nothing is written. Changing back gives the first parts again. By hand, line 300.00:
struct KindAtAChange {
    const char* name;
    const char* line;        // RevenueID, ItemID, DrCr of the line added, 300.00 in CO0101's name
    const char* refused;     // the refusal's opening, or "" when the change is taken
    const char* hmo;         // HMO002 "hospital/fees" after the change
    const char* company;     // CO0101 "hospital/fees" after the change (before it, when refused)
    const char* refundable;  // the refund voucher's offer to CO0101 then
    const char* back;        // CO0101 "hospital/fees" once changed back, alone on the bill
};

const KindAtAChange kKindsAtAChange[] = {
    {"Payment", "'PY', NULL, 'C'", "", "1000.00/4000.00", "-900.00/0.00", "900.00", "100.00/4000.00"},
    {"Deposit", "'DP', NULL, 'C'", "", "1000.00/4000.00", "-900.00/0.00", "900.00", "100.00/4000.00"},
    {"TaxWithheld", "'WT', NULL, 'C'", "", "1000.00/4000.00", "-900.00/0.00", "900.00", "100.00/4000.00"},
    {"RefundGivenBack", "'RV', NULL, 'D'", "", "1000.00/4000.00", "-300.00/0.00", "300.00", "700.00/4000.00"},
    {"PhilHealthDeduction", "'MC', NULL, 'C'", "", "700.00/4000.00", "-600.00/0.00", "600.00", "100.00/4000.00"},
    {"Discount", "'DS', NULL, 'C'", "", "700.00/4000.00", "-600.00/0.00", "600.00", "100.00/4000.00"},
    {"PharmacyReturn", "'PH', 'PH001', 'C'", "", "700.00/4000.00", "-600.00/0.00", "600.00", "100.00/4000.00"},
    {"FeeDiscount", "'FD', 'D001', 'P'", "", "1000.00/3700.00", "-600.00/0.00", "600.00", "400.00/3700.00"},
    {"FeeCredit", "'MD', 'D001', 'C'", "", "1000.00/3700.00", "-600.00/0.00", "600.00", "400.00/3700.00"},
    {"FeePayment", "'FP', 'D001', 'C'", "CO0101 has paid 300.00 on the fee of ", "", "400.00/3700.00", "0.00", ""},
    {"DoctorsFeePayment", "'PD', 'D001', 'P'", "CO0101 has paid 300.00 on the fee of ", "", "400.00/3700.00", "0.00", ""},
    {"FeeTaxWithheld", "'66', 'D001', 'P'", "CO0101 has paid 300.00 on the fee of ", "", "400.00/3700.00", "0.00", ""},
    // Taken from the employee's salary: of the hospital bill a payment, of a fee a payment of it.
    {"SalaryDeduction", "'SD', NULL, 'C'", "", "1000.00/4000.00", "-900.00/0.00", "900.00", "100.00/4000.00"},
    {"FeeSalaryDeduction", "'SF', 'D001', 'P'", "CO0101 has paid 300.00 on the fee of ", "", "400.00/3700.00", "0.00", ""},
};

class KindsAtAChange : public WhoPaid, public ::testing::WithParamInterface<KindAtAChange> {};

TEST_P(KindsAtAChange, OnlyPaidMoneyStaysWithTheOldAccountAndTheRestFollowsTheBillBack) {
    const KindAtAChange& c = GetParam();
    db.Run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, DrCr, Quantity, Amount, "
                          "AccountNum, TransDate) VALUES ('26001', '100001', 'X1', %1, 1, 300, 'CO0101', '01/09/2026')")
               .arg(c.line));
    // As Update of Account Number sends it.
    const auto change = [&](const char* account) {
        try {
            db.Execute(QStringLiteral("Billing..sp_VELK_UpdateAccountNum '26001', '%1', 'E042'").arg(account)).Close();
        } catch (const DbError& e) {
            return e.Description();
        }
        return QString();
    };
    const auto refundable = [&] {
        const std::optional<Currency> part = frmRefundVoucher::AccountPart(*db.connection(), "26001", "CO0101");
        return vb::Format(part && *part < Currency() ? -*part : Currency(), "0.00");
    };

    const QString refusal = change("HMO002");
    std::map<QString, QString> after{{"CO0101", c.company}};
    if (*c.refused) {
        EXPECT_TRUE(refusal.startsWith(c.refused)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("(D001)")) << refusal.toStdString();
        EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toString(), "CO0101");
        EXPECT_EQ(db.Count("Billing..tbVelkMultipleCompanyMaster"), 0);
    } else {
        EXPECT_EQ(refusal, "");
        after["HMO002"] = c.hmo;
    }
    EXPECT_EQ(shareRule("26001"), after) << "share rule";
    EXPECT_EQ(refundable(), c.refundable) << "refund voucher's offer";
    if (*c.refused) return;

    EXPECT_EQ(change("CO0101"), "");
    EXPECT_EQ(shareRule("26001"), (std::map<QString, QString>{{"CO0101", c.back}})) << "changed back";
    EXPECT_EQ(ledger("26001"), (std::map<QString, QString>{
                                   {"CO0101", vb::Format(vb::CCur(QString(c.back).section('/', 0, 0)) + vb::CCur(QString(c.back).section('/', 1)), "0.00")}}))
        << "account's ledger";
}

INSTANTIATE_TEST_SUITE_P(LinesNamedForTheOldAccount, KindsAtAChange, ::testing::ValuesIn(kKindsAtAChange),
                         [](const auto& info) { return std::string(info.param.name); });

// A salary deduction is the employee's payment wherever it is posted: the salary deduction
// list's hospital deduction (an "SD" credit naming no account) and its doctors' fee deduction
// (recorded by the fee dialog, posted by the list's save) on the stay of CO0101, here an
// employee's account, are CO0101's money, 1,000.00 and 500.00 of D001's fee. A change of the bill's account would leave the fee paid
// on a fee CO0101 no longer carries: it is refused, and CO0101 keeps all it paid from salary.
TEST_F(WhoPaid, ASalaryDeductionOfAFeeIsTheEmployeesPaymentOfIt) {
    db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('SD', 'SALARY DEDUCTION', 'C', 'P'), "
           "('SF', 'SALARY DEDUCTION - PROF. FEE', 'P', 'P')");
    db.Run("UPDATE Build_File..tbCoCompany SET isEmployee = 1 WHERE AccountNum = 'CO0101'");
    db.Run("BILLING..sp_VELK_SaveCharges 'I', '26001', '', '', 'SD', '', '1', '1000.00', 'E042', '', 'C', ''");
    db.Run("Billing..VELK_UpdateProfDeduction '26001', 'E042', 'D001', 500");
    db.Run("Billing..VELK_SaveProfSalaryDeduction 'E042'");
    EXPECT_EQ(db.Scalar("SELECT RevenueID + ' ' + DrCr + ' ' + ItemID + ' ' + AccountNum + ' ' + LineKind FROM Billing..vwVelkInPatientLines "
                        "WHERE IDNum = '26001' AND RefNum = 'SALARY DEDUCTION'").toString(),
              "SF P D001 CO0101 FEEPAYMENT");
    const std::map<QString, QString> owed{{"CO0101", "-600.00/3500.00"}};
    EXPECT_EQ(shareRule("26001"), owed);
    // What CO0101 paid: the receipt's 600.00 and 1,500.00 from salary.
    Recordset paid = db.Execute("Billing..sp_VELK_LoadAccountsPaid '26001'");
    ASSERT_FALSE(paid.Eof());
    EXPECT_EQ(vb::Trim(paid.Text("AccountNum")) + " " + vb::Format(paid.Fields("Paid"), "0.00"), "CO0101 2100.00");
    paid.Close();

    try {
        db.Execute("Billing..sp_VELK_UpdateAccountNum '26001',  'HMO002', 'E042'").Close();
        ADD_FAILURE() << "the fee paid from salary was left on a fee its payer no longer carries";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Description().startsWith("CO0101 has paid 500.00 on the fee of ")) << e.Description().toStdString();
    }
    EXPECT_EQ(shareRule("26001"), owed);
}

// A bill shared before its account changes: HMO002 holds a place with a share of 600.00 of the
// hospital bill and a discount of 100.00 in its name; CO0101, the primary, a PhilHealth
// deduction of 250.00 in its name and its 600.00 paid. Changed to HMO002, the two trade
// places, each place with its credits: HMO002 carries the rest of the bill less the deduction,
// CO0101 the 600.00 share less the discount and its own money. Changed back, the first parts.
// By hand: before, HMO002 600.00 - 100.00 = 500.00; CO0101 1,000.00 - 600.00 - 250.00 - 600.00
// = -450.00 and the fees 4,000.00. After, HMO002 400.00 - 250.00 = 150.00 and 4,000.00;
// CO0101 600.00 - 100.00 - 600.00 = -100.00.
TEST_F(WhoPaid, EachPlacesCreditsGoWithItsPlaceAndComeBack) {
    db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, DrCr, Quantity, Amount, AccountNum, TransDate) VALUES
    ('26001', '100001', 'X1', 'DS', NULL, 'C', 1, 100, 'HMO002', '01/09/2026'),
    ('26001', '100001', 'X2', 'MC', NULL, 'C', 1, 250, 'CO0101', '01/09/2026');
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount, HospBillPrimary,
    HospBill1, ProfFeePrimary, ProfFee1) VALUES ('26001', 'CO0101', 'HMO002', 4400, 600, 400, 600, 4000, 0);
)");
    const std::map<QString, QString> first{{"CO0101", "-450.00/4000.00"}, {"HMO002", "500.00/0.00"}};
    EXPECT_EQ(shareRule("26001"), first);
    Update("26001", "HMO002")(*this);
    EXPECT_EQ(shareRule("26001"), (std::map<QString, QString>{{"HMO002", "150.00/4000.00"}, {"CO0101", "-100.00/0.00"}}));
    Update("26001", "CO0101")(*this);
    EXPECT_EQ(shareRule("26001"), first);
}

// What the clerk is told after a change of the bill's account says of each account what is
// true of it: what it owes, or its credit and how much of it is refundable (what it paid), and
// that it keeps money it paid only where it paid some. By hand:
//   the stay, shared with HMO002 (600.00 of the hospital bill, nothing paid), moved to CO0303:
//     CO0101 keeps its 600.00; HMO002 owes 600.00; CO0303 1,000.00 - 600.00 + 4,000.00 = 4,400.00;
//   the visit (800.00 charged, CO0101's 300.00 in no name, a PhilHealth deduction of 1,300.00
//     in CO0101's name) moved to HMO002: the deduction follows the bill, so HMO002 holds
//     800.00 - 1,300.00 = a credit of 500.00, none of it refundable; CO0101 keeps its 300.00.
TEST_F(WhoPaid, TheChangeSentenceSaysWhatEachAccountOwesOrHolds) {
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount, "
           "HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1) VALUES ('26001', 'CO0101', 'HMO002', 4400, 600, 400, 600, 4000, 0)");
    db.Execute("Billing..sp_VELK_UpdateAccountNum '26001', 'CO0303', 'E042'").Close();
    EXPECT_EQ(accounts::SharedBillNote("26001").toStdString(),
              "\r\n\r\nThe bill is shared among its accounts: HMO002 owes 600.00; CO0101 keeps the money it paid on it, a credit of "
              "600.00 refundable to it; CO0303 owes 4,400.00.");

    db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, DrCr, AccountNum, TransDate) "
           "VALUES ('P0000102', '100001', 'X3', 'MC', 1, 1300, 'C', 'CO0101', '02/04/2026')");
    db.Execute("Billing..sp_billing_update_account 'P0000102', 'HMO002', '2'").Close();
    EXPECT_EQ(accounts::SharedBillNote("P0000102").toStdString(),
              "\r\n\r\nThe bill is shared among its accounts: CO0101 keeps the money it paid on it, a credit of 300.00 refundable to "
              "it; HMO002 holds a credit of 500.00, none of it refundable to it.");
}

// The patient's own bill (account 100001) paid by the patient on OR9001, a line naming no
// account, moved to the company CO0303 through Update of Account Number: the company owes the
// bill, 1,000.00 + 4,000.00; the patient keeps the 600.00 paid, a credit refundable to the
// patient, and the payment stays the patient's on the statement; the clerk is told the bill
// is now shared, with both figures.
TEST_F(WhoPaid, AccountNumberUpdateOfAPersonalBillKeepsThePatientsPaymentAndSaysSo) {
    db.Run("UPDATE Billing..tbVelkMaster SET AccountNum = '100001' WHERE IDNum = '26001'");
    db.Run("UPDATE Patient_Data..tbPatient SET AccountNum = '100001' WHERE IDNum = '26001'");
    // Update of Account Number of the stay to the company, as the clerk saves it.
    const auto update = [](const char* stay) {
        frmUpDateAccountNum& w = frmUpDateAccountNum::instance();
        w.HospNum("100001");
        w.AdmissionNumber(stay);
        w.Form_Load();
        w.txtAccount[0]->setText("CO0303");
        ASSERT_TRUE(w.txtAccount_Validate());
        w.optOptions_Click(0);
    };
    update("26001");
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "Data successfully saved!\r\n\r\nThe bill is shared among its accounts: 100001 keeps the money it paid on it, a "
              "credit of 600.00 refundable to it; CO0303 owes 5,000.00.");
    EXPECT_EQ(shareRule("26001"), (std::map<QString, QString>{{"CO0303", "1000.00/4000.00"}, {"100001", "-600.00/0.00"}}));
    const std::optional<Currency> patient = frmRefundVoucher::AccountPart(*db.connection(), "26001", "100001");
    ASSERT_TRUE(patient);
    EXPECT_EQ(vb::Format(*patient, "0.00"), "-600.00");
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..vwVelkHeadedLines WHERE RefNum = 'OR9001' AND PaidByPatient = 1").toInt(), 1);
    EXPECT_EQ(db.Scalar("SELECT Heading FROM Billing..vwVelkHeadedLines WHERE RefNum = 'OR9001' AND RevenueID = 'PY'").toString(),
              "PAYMENT");

    // A change that leaves no account's money behind says only that it saved.
    update("P0000101");
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
}

}  // namespace
}  // namespace ar::test
