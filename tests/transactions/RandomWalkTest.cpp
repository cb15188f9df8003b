// A random walk of a bill's writers over the demo's bills: charges, corrections, returns,
// discounts, payments and refunds naming an account, receipts allocated to the hospital bill
// and to a doctor's fee, a pharmacy slip moved out and back, a partition stored by the
// partition procedure, line splits stored as the departmental partition stores them and an
// account's per-item allocation, an out-patient visit consolidated into the admission and
// separated again, the bill's account changed, a lump-sum batch's doctors' part saved for a
// receipt of an account (now and then with a second bill, or an account not of the bill:
// refused whole), a doctor's fee deducted from an employee's salary or such a deduction
// corrected. After every step, of every bill walked and of
// the visits that may be carried into one:
//   - no share of the stored partition below zero; no line split, per-item allocation or
//     allocation summary below zero or above what its item nets on the bill;
//   - the accounts' shares add up to the bill, and the summarized statement's balance to the
//     bill with the HMO's part taken off where the statement takes it off;
//   - every reader of an account's figure reads it as the share rule does, account by account:
//     the ledger report, the patients' aging, the aging of accounts, the statement of accounts,
//     the refund voucher's offer (only what an account paid beyond its share) and the
//     employees' salary-deduction list;
//   - a slip moved out and back, and a visit consolidated and separated again, give the first
//     figures in every reader;
//   - every salary deduction of a fee is the payment of an employee's account of the bill.
// A refused step writes nothing. The seed is fixed and printed on a failure;
// AR_RANDOM_WALK_STEPS runs a longer walk, AR_RANDOM_WALK_SEED another.
#include "DemoDatabaseTestSupport.h"

#include "accounts/LedgerSupport.h"
#include "payments/frmRefundVoucher.h"
#include "platform/db/DbError.h"
#include "platform/vb/Vb.h"
#include "support/BillRows.h"

#include <map>
#include <random>
#include <set>

namespace ar::test {
namespace {

using AccountFigures = std::map<QString, Currency>;
using BillFigures = std::map<QString, AccountFigures>;

QString text(const Currency& amount) { return vb::Format(amount, "0.00"); }
QString text(const AccountFigures& figures) {
    QStringList out;
    for (const auto& [account, amount] : figures) out << account + " " + text(amount);
    return out.join(", ");
}
// Accounts whose figure is nothing are not listed by the readers that list only what is owed.
AccountFigures owed(AccountFigures figures) {
    std::erase_if(figures, [](const auto& p) { return p.second == Currency(); });
    return figures;
}

class RandomWalk : public DemoDatabaseTest {
protected:
    // The bills walked, each with a pharmacy slip of its own charged on it.
    const QStringList bills{"26040", "26005", "26002"};
    const QStringList accounts{"CO0101", "CO0102", "HMO001", "HMO002", "EMP001", "EMP002"};
    // The out-patient visits of the patient of 26040 and 26002 that may be consolidated into
    // either admission.
    const QString visitPatient = QStringLiteral("100008");
    const QStringList visits{"P0000102", "P0000116"};
    QStringList checked;
    std::set<QString> companies;
    std::map<QString, QString> employees;  // account, its name on the deduction list

    void SetUp() override {
        DemoDatabaseTest::SetUp();
        // A slip on each bill that has none, charged to the bill's account.
        for (const QString& bill : bills) {
            if (bill == "26040") continue;
            const QString ref = "RW" + bill;
            run(QString("INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) "
                        "SELECT '%1', 'PH001', 1, 700, '%2', 'PHARMACY', PayingAccount FROM Billing..tbVelkMaster WHERE IDNum = '%1'")
                    .arg(bill, ref));
            run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate, "
                        "AccountNum) SELECT '%1', HospNum, '%2', 'PH', 'PH001', 1, 700, 'D', '03/05/2026', PayingAccount "
                        "FROM Billing..tbVelkMaster WHERE IDNum = '%1'")
                    .arg(bill, ref));
        }
        checked = bills + visits;
        for (Recordset rs = demo->Execute("SELECT AccountNum, Company, isEmployee FROM Build_File..tbCoCompany"); !rs.Eof(); rs.MoveNext()) {
            companies.insert(vb::Trim(rs.Text("AccountNum")));
            if (rs.Fields("isEmployee").toInt() == 1) employees[vb::Trim(rs.Text("AccountNum"))] = vb::Trim(rs.Text("Company"));
        }
    }

    void run(const QString& sql) { demo->Execute(sql).Close(); }
    Currency amount(const QString& sql) { return vb::CCur(demo->Execute(sql).Fields(0)); }
    QString slipOf(const QString& bill) const { return bill == "26040" ? QStringLiteral("C4001AR") : "RW" + bill; }
    QString hospNumOf(const QString& bill) { return vb::Trim(demo->Execute("SELECT HospNum FROM Billing..tbVelkMaster WHERE IDNum = '" + bill + "'").Text("HospNum")); }
    Currency balanceOf(const QString& bill) {
        return amount("SELECT IsNull(Sum(Balance), 0) FROM Billing..vwVelkLedgerLines WHERE IDNum = '" + bill + "'");
    }

    // Each account's share of the bill by the share rule, on either side.
    struct Share {
        Currency hosp, fee;
        Currency whole() const { return hosp + fee; }
    };
    std::map<QString, Share> shareParts(const QString& bill) {
        std::map<QString, Share> out;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '" + bill + "'"); !rs.Eof(); rs.MoveNext()) {
            Share& s = out[vb::Trim(rs.Text("AccountNum"))];
            s.hosp += vb::CCur(rs.Fields("HospBill"));
            s.fee += vb::CCur(rs.Fields("ProfFee"));
        }
        return out;
    }
    AccountFigures shares(const QString& bill) {
        AccountFigures out;
        for (const auto& [account, share] : shareParts(bill)) out[account] = share.whole();
        return out;
    }
    // The share rule's accounts as the aging readers name them: an account without a row in
    // the accounts file (the patient's own) is "PERSONAL".
    AccountFigures byCompany(const AccountFigures& rule) {
        AccountFigures out;
        for (const auto& [account, amount] : rule) out[companies.count(account) ? account : QStringLiteral("PERSONAL")] += amount;
        return owed(out);
    }
    // What the share rule takes as each account's money paid on the bill: the lines that are a
    // payment, each the account's whose money the rule makes it.
    AccountFigures paidByRule(const QString& bill) {
        AccountFigures out;
        Recordset rs = demo->Execute(
            "CREATE TABLE #ShareAdmissions (IDNum varchar(10)) INSERT INTO #ShareAdmissions (IDNum) VALUES ('" + bill + "')\n"
            "SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount, CAST(NULL AS int) AS OwnerSlot "
            "INTO #ShareLines FROM Billing..vwVelkLedgerLines l WHERE l.IDNum = '" + bill + "'\n"
            "CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)\n"
            "EXEC Billing..sp_VELK_FillAdmissionSharesOfLines\n"
            "SELECT IsNull(a.AccountNum, (SELECT Min(p.AccountNum) FROM #AdmissionShares p WHERE p.IsPrimary = 1)) AS AccountNum, "
            "-Sum(l.HospitalAmount + l.FeeAmount) AS Paid "
            "FROM #ShareLines l LEFT JOIN #AdmissionShares a ON a.Slot = l.OwnerSlot AND a.Slot > 0 WHERE l.IsPaid = 1 "
            "GROUP BY IsNull(a.AccountNum, (SELECT Min(p.AccountNum) FROM #AdmissionShares p WHERE p.IsPrimary = 1))");
        for (; !rs.Eof(); rs.MoveNext()) out[vb::Trim(rs.Text("AccountNum")).toUpper()] += vb::CCur(rs.Fields("Paid"));
        rs.Close();
        run("DROP TABLE #AdmissionShares DROP TABLE #ShareLines DROP TABLE #ShareAdmissions");
        return owed(out);
    }

    QString figures(const QString& bill) { return figures(bill, shares(bill)); }
    QString figures(const QString& bill, const AccountFigures& rule) {
        QStringList out{text(rule)};
        // A stored row naming no further account is no partition: the primary has the bill.
        QStringList places;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadPartitionShares '" + bill + "'"); !rs.Eof(); rs.MoveNext())
            places << vb::Trim(rs.Text("AccountNum")) + " " + text(vb::CCur(rs.Fields("HospBill"))) + "/" + text(vb::CCur(rs.Fields("ProfFee")));
        if (places.size() > 1) out << places;
        return out.join(", ");
    }

    // What each reader of accounts' figures answers, bill by bill. The readers of the whole
    // receivable are asked once for all the bills.
    struct Readings {
        BillFigures ledger, aging, agingOfAccounts, statementOfAccounts;
        std::map<QString, std::map<QString, QString>> deductions;  // bill, employee, "HB/MD"
    };
    Readings readAll() {
        Readings r;
        const auto byBill = [&](const QString& sql, BillFigures& into, const char* value) {
            for (Recordset rs = demo->Execute(sql); !rs.Eof(); rs.MoveNext()) {
                const QString bill = vb::Trim(rs.Text("IDNum"));
                if (checked.contains(bill)) into[bill][vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields(value));
            }
        };
        byBill("Billing..sp_VELK_RepAccountLedger '01/01/2000', '12/31/2099', '', '', 0", r.ledger, "Net");
        byBill("Billing..sp_VELK_RepPatientAging '01/01/2000', '12/31/2099 23:59:59.99', '', '', '1', '1', '0', '0', 0", r.aging, "Balance");
        byBill("Billing..sp_VELK_RepAgingOfAccounts '12/31/2099', '12/31/2099 23:59:59', '', 0", r.agingOfAccounts, "Balance");
        run("Billing..sp_BILLING_RepAgingRecompute_ByAccount '01/01/2000', '12/31/2099', ''");
        byBill("SELECT IDNum, AccountNum, Balance FROM Billing..tbRepAgingByAccount", r.statementOfAccounts, "Balance");
        run("Billing..sp_VELK_ShowEmployeesUnpaidAccount_Ver2 '12/31/2099', '', 'RWALK'");
        for (Recordset rs = demo->Execute("Billing..VELK_LoadForSalaryDeduction 'RWALK'"); !rs.Eof(); rs.MoveNext()) {
            const QString bill = vb::Trim(rs.Text("IDNum"));
            if (checked.contains(bill))
                r.deductions[bill][vb::Trim(rs.Text("Employee"))] = text(vb::CCur(rs.Fields("HB"))) + "/" + text(vb::CCur(rs.Fields("MD")));
        }
        return r;
    }

    // The refund voucher's offer to each account of the bill: the credit it may give back.
    AccountFigures refundOffers(const QString& bill) {
        AccountFigures out;
        for (const frmRefundVoucher::BillAccount& a : frmRefundVoucher::BillAccounts(*demo, bill)) {
            const Currency part = a.refundablePart();
            out[a.account.toUpper()] = part < Currency() ? -part : Currency();
        }
        return owed(out);
    }
    // The summarized statement's balance column and its HMO column, with the HMO's part
    // taken off (as the block statements load it) or not.
    std::pair<Currency, Currency> statementSummary(const QString& bill, bool withHMO) {
        run("Billing..sp_VELK_FillSOASummary '" + bill + "', 'Y', 'RWALK', " + (withHMO ? "1" : "0") + ", 0, 'N'");
        Recordset rs = demo->Execute("SELECT IsNull(Sum(Balance), 0) AS Balance, IsNull(Sum(HMO), 0) AS HMO FROM Billing..tbBillSOASummary "
                                     "WHERE IDNum = '" + bill + "' AND UserID = 'RWALK'");
        return {vb::CCur(rs.Fields("Balance")), vb::CCur(rs.Fields("HMO"))};
    }
    // The stored splits of the bill's items: line splits, per-item allocations and their summary.
    QString splits(const QString& bill) {
        return StoredRowsText(*demo, {"SELECT RevenueID, ItemID, HMO, HMO2, AccountNum, Amount FROM Billing..tbBillHMOCharges WHERE IDNum = '" +
                                          bill + "' ORDER BY LineID",
                                      "SELECT RevenueID, ItemID, Accountnum, HMO FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE IDNum = '" +
                                          bill + "' ORDER BY LineID"});
    }

    // Every reader's figures of one bill, for an out-and-back; with the stored splits and the
    // statement with the HMO taken off when asked.
    QString readings(const Readings& all, const QString& bill, bool withSplits) {
        QStringList out{figures(bill)};
        const auto of = [&](const BillFigures& f) { return f.count(bill) ? text(owed(f.at(bill))) : QString(); };
        out << "ledger " + of(all.ledger) << "aging " + of(all.aging) << "aging of accounts " + of(all.agingOfAccounts)
            << "statement of accounts " + of(all.statementOfAccounts) << "refund " + text(refundOffers(bill));
        if (all.deductions.count(bill))
            for (const auto& [employee, figure] : all.deductions.at(bill)) out << "deduction " + employee + " " + figure;
        out << "summary " + text(statementSummary(bill, false).first);
        if (withSplits) {
            const auto [balance, hmo] = statementSummary(bill, true);
            out << "summary less HMO " + text(balance) + " HMO " + text(hmo) << splits(bill);
        }
        return out.join("\n");
    }
    QString readings(const QStringList& ofBills, bool withSplits) {
        const Readings all = readAll();
        QStringList out;
        for (const QString& bill : ofBills) out << bill + ": " + readings(all, bill, withSplits);
        return out.join("\n");
    }

    // What must hold of every bill after every step.
    void check(const QString& bill, const Readings& all) {
        const std::map<QString, Share> parts = shareParts(bill);
        AccountFigures rule;
        Currency total;
        for (const auto& [account, share] : parts) total += rule[account] = share.whole();
        SCOPED_TRACE(bill.toStdString() + ": " + figures(bill, rule).toStdString());
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadPartitionShares '" + bill + "'"); !rs.Eof(); rs.MoveNext()) {
            EXPECT_GE(vb::CCur(rs.Fields("HospBill")), Currency());
            EXPECT_GE(vb::CCur(rs.Fields("ProfFee")), Currency());
        }
        checkSplits(bill);
        const Currency balance = balanceOf(bill);
        EXPECT_EQ(total, balance) << "the accounts add up to the bill";
        EXPECT_EQ(statementSummary(bill, false).first, balance) << "the summarized statement owes the bill";
        // A stored row naming no further account is no partition.
        const bool partitioned =
            amount("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '" + bill + "' AND (LTrim(RTrim(IsNull(Account1, ''))) <> '' "
                   "OR LTrim(RTrim(IsNull(Account2, ''))) <> '' OR LTrim(RTrim(IsNull(Account3, ''))) <> '' OR LTrim(RTrim(IsNull(Account4, ''))) <> '' "
                   "OR LTrim(RTrim(IsNull(Account5, ''))) <> '')") > Currency();
        const auto [lessHMO, hmo] = statementSummary(bill, true);
        EXPECT_EQ(partitioned ? lessHMO : lessHMO + hmo, balance) << "the summarized statement less the HMO's part";

        const auto of = [&](const BillFigures& f) { return f.count(bill) ? owed(f.at(bill)) : AccountFigures(); };
        EXPECT_EQ(text(of(all.ledger)), text(owed(rule))) << "the ledger report";
        EXPECT_EQ(text(of(all.aging)), text(byCompany(rule))) << "the patients' aging";
        EXPECT_EQ(text(of(all.agingOfAccounts)), text(byCompany(rule))) << "the aging of accounts";
        EXPECT_EQ(text(of(all.statementOfAccounts)), text(byCompany(rule))) << "the statement of accounts";

        // The refund voucher offers an account only what it paid beyond its share, and what
        // it paid is what the share rule counts as its money.
        const AccountFigures paid = paidByRule(bill);
        EXPECT_EQ(text(owed(ar::accounts::AccountsPaid(*demo, bill))), text(paid)) << "what each account paid";
        AccountFigures offers;
        for (const auto& [account, share] : rule) {
            const Currency credit = share < Currency() ? -share : Currency();
            const Currency itPaid = paid.count(account.toUpper()) ? std::max(paid.at(account.toUpper()), Currency()) : Currency();
            offers[account.toUpper()] = std::min(credit, itPaid);
        }
        EXPECT_EQ(text(refundOffers(bill)), text(owed(offers))) << "the refund voucher's offer";

        // The salary-deduction list gives each employee's share of the bill that it still owes on.
        std::map<QString, QString> deductions;
        for (const auto& [account, share] : parts)
            if (employees.count(account) && (share.hosp > Currency() || share.fee > Currency()))
                deductions[employees.at(account)] = text(share.hosp) + "/" + text(share.fee);
        const std::map<QString, QString> listed = all.deductions.count(bill) ? all.deductions.at(bill) : std::map<QString, QString>();
        EXPECT_EQ(listed, deductions)
            << "the salary-deduction list";

        // Every salary deduction of a fee names an employee's account of the bill.
        for (Recordset rs = demo->Execute("SELECT LTrim(RTrim(IsNull(AccountNum, ''))) AS AccountNum, Amount FROM Billing..tbBillDailyBill "
                                          "WHERE IDNum = '" + bill + "' AND RevenueID = 'SF'");
             !rs.Eof(); rs.MoveNext()) {
            const QString account = rs.Text("AccountNum");
            EXPECT_TRUE(employees.count(account) && parts.count(account)) << "a fee's salary deduction of " << account.toStdString();
        }
    }
    // No split of an item is below zero or above what the item nets on the bill: the line
    // splits (both HMOs' together), the per-item allocations of all accounts together and
    // the allocation summary built from them.
    void checkSplits(const QString& bill) {
        std::map<QString, Currency> net;
        const QString item = "CASE WHEN a.Side = 'F' THEN 'MD' ELSE a.RevenueID END + '|' + "
                             "CASE WHEN a.Side = 'F' THEN IsNull(a.DoctorID, '') ELSE IsNull(a.ItemID, '') END";
        const QString netOf = "CASE WHEN a.Side = 'F' THEN a.FeeCharge WHEN a.HospitalCharge <> 0 AND a.OfAccount = 0 THEN a.Amount ELSE 0 END";
        for (const QString& view : {QStringLiteral("vwVelkInPatientLines"), QStringLiteral("vwVelkOutPatientLines")})
            for (Recordset rs = demo->Execute("SELECT " + item + " AS Item, Sum(" + netOf + ") AS Net FROM Billing.." + view +
                                              " a WHERE a.IDNum = '" + bill + "' AND (a.Side = 'F' OR a.RevenueID <> 'MD') GROUP BY " + item);
                 !rs.Eof(); rs.MoveNext())
                net[rs.Text("Item")] += vb::CCur(rs.Fields("Net"));
        const auto within = [&](const QString& kind, const QString& sql) {
            std::map<QString, Currency> split;
            for (Recordset rs = demo->Execute(sql); !rs.Eof(); rs.MoveNext()) {
                const Currency share = vb::CCur(rs.Fields("Share")), share2 = vb::CCur(rs.Fields("Share2"));
                EXPECT_GE(share, Currency()) << kind.toStdString() << " " << rs.Text("Item").toStdString();
                EXPECT_GE(share2, Currency()) << kind.toStdString() << " " << rs.Text("Item").toStdString();
                split[rs.Text("Item")] += share + share2;
            }
            for (const auto& [name, share] : split) {
                const Currency most = net.count(name) && net.at(name) > Currency() ? net.at(name) : Currency();
                EXPECT_LE(share, most) << kind.toStdString() << " of " << name.toStdString() << " above what it nets on the bill\n"
                                       << splits(bill).toStdString();
            }
        };
        const QString key = "RevenueID + '|' + IsNull(ItemID, '') AS Item";
        within("line split", "SELECT " + key + ", IsNull(HMO, 0) AS Share, IsNull(HMO2, 0) AS Share2 FROM Billing..tbBillHMOCharges "
                             "WHERE IDNum = '" + bill + "' AND IsNull(AccountNum, '') = ''");
        within("allocation summary", "SELECT " + key + ", IsNull(HMO, Amount) AS Share, 0 AS Share2 FROM Billing..tbBillHMOCharges "
                                     "WHERE IDNum = '" + bill + "' AND IsNull(AccountNum, '') <> ''");
        within("per-item allocation", "SELECT " + key + ", IsNull(HMO, 0) AS Share, 0 AS Share2 FROM Billing..tbBillHMOChargesDetailed_TEMP "
                                      "WHERE IDNum = '" + bill + "'");
    }
    void checkAll() {
        const Readings all = readAll();
        for (const QString& bill : checked) check(bill, all);
    }

    // The bill's items as the partition windows list them, with what each nets on the bill.
    struct Item {
        QString revenue, item;
        Currency net;
    };
    QList<Item> itemsOf(const QString& bill) {
        QList<Item> out;
        for (Recordset rs = demo->Execute(
                 "SELECT CASE WHEN Side = 'F' THEN 'MD' ELSE RevenueID END AS Revenue, "
                 "CASE WHEN Side = 'F' THEN IsNull(DoctorID, '') ELSE IsNull(ItemID, '') END AS Item, "
                 "Sum(CASE WHEN Side = 'F' THEN FeeCharge ELSE Amount END) AS Net FROM Billing..vwVelkInPatientLines "
                 "WHERE IDNum = '" + bill + "' AND ((Side = 'F' AND FeeCharge <> 0) OR (RevenueID <> 'MD' AND HospitalCharge <> 0 AND OfAccount = 0)) "
                 "GROUP BY CASE WHEN Side = 'F' THEN 'MD' ELSE RevenueID END, CASE WHEN Side = 'F' THEN IsNull(DoctorID, '') ELSE IsNull(ItemID, '') END "
                 "ORDER BY 1, 2");
             !rs.Eof(); rs.MoveNext())
            out.append({rs.Text("Revenue"), rs.Text("Item"), vb::CCur(rs.Fields("Net"))});
        return out;
    }
    QString quoted(QString value) { return "'" + value.replace('\'', "''") + "'"; }
    // The doctors charged a fee on the bill.
    QStringList doctorsOf(const QString& bill) {
        QStringList out;
        for (Recordset rs = demo->Execute("SELECT DISTINCT IsNull(DoctorID, '') AS DoctorID FROM Billing..vwVelkInPatientLines "
                                          "WHERE IDNum = '" + bill + "' AND Side = 'F' AND FeeCharge > 0 ORDER BY 1");
             !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("DoctorID"));
        return out;
    }

    // A visit of the patient not carried into an admission, or none.
    QString freeVisit(int pick) {
        QStringList free;
        for (const QString& visit : visits)
            if (demo->Execute("SELECT IsNull(AdmNum, '') AS AdmNum FROM Patient_Data..tbOutPatient WHERE IDNum = '" + visit + "'").Text("AdmNum").trimmed().isEmpty())
                free << visit;
        return free.isEmpty() ? QString() : free[pick % free.size()];
    }
    bool carriesVisits(const QString& admission) {
        return !demo->Execute("Billing..sp_Billing_CheckIfConsolidated '" + admission + "'").Eof();
    }

    // Runs the statements of one save together, as the window that sends them does; a refused
    // save writes nothing of any bill it touches.
    void save(const QStringList& statements, const QStringList& touched) {
        QStringList before;
        for (const QString& bill : touched) before << BillRows(*demo, bill);
        demo->BeginTrans();
        try {
            for (const QString& sql : statements) run(sql);
            demo->CommitTrans();
        } catch (const DbError&) {
            demo->RollbackTrans();
            QStringList after;
            for (const QString& bill : touched) after << BillRows(*demo, bill);
            EXPECT_EQ(after, before) << "a refused step writes nothing";
        }
    }
};

TEST_F(RandomWalk, EveryWriterLeavesTheSharesWhole) {
    const unsigned seed = qEnvironmentVariableIsSet("AR_RANDOM_WALK_SEED") ? unsigned(qEnvironmentVariableIntValue("AR_RANDOM_WALK_SEED")) : 20261105u;
    const int steps = qEnvironmentVariableIsSet("AR_RANDOM_WALK_STEPS") ? qEnvironmentVariableIntValue("AR_RANDOM_WALK_STEPS") : 250;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const auto money = [&](int most) { return QString::number(50 * (1 + pick(most / 50))) + ".00"; };

    for (int step = 0; step < steps && !HasFailure(); ++step) {
        const QString bill = bills[pick(int(bills.size()))];
        const QString account = accounts[pick(int(accounts.size()))];
        // Money is paid, discounted or refunded in the name of an account of the bill.
        QStringList ofBill;
        for (const auto& [code, amount] : shares(bill)) ofBill << code;
        const QString payer = ofBill.isEmpty() ? account : ofBill[pick(int(ofBill.size()))];
        QString what;
        QStringList statements;
        QStringList touched{bill};
        enum class Back { None, Slip, Consolidation } back = Back::None;
        QString visit;
        switch (pick(16)) {
        case 0: what = "charge"; statements << "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'LB', 'LB001', '1', '" + money(2000) + "', 'E042', '', 'D', ''"; break;
        case 1: what = "correction"; statements << "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'LB', 'LB001', '1', '-" + money(500) + "', 'E042', '', 'D', ''"; break;
        case 2: what = "return"; statements << "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', '" + slipOf(bill) + "', 'PH', 'PH001', '-1', '-" + money(300) + "', 'E042', '', 'D', ''"; break;
        case 3: what = "discount"; statements << "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'CD', '', '1', '" + money(300) + "', 'E042', '', 'C', '', '', '" + payer + "'"; break;
        case 4: what = "payment"; statements << "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'PY', '', '1', '" + money(1000) + "', 'E042', '', 'C', '', '', '" + payer + "'"; break;
        case 5: what = "refund"; statements << "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'RV', '', '1', '" + money(200) + "', 'E042', '', 'D', '', '', '" + payer + "'"; break;
        case 6: what = "slip out and back"; back = Back::Slip; break;
        case 7: {
            what = "partition";
            const QString primary = demo->Execute("SELECT PayingAccount FROM Billing..tbVelkMaster WHERE IDNum = '" + bill + "'").Text("PayingAccount");
            QString further = accounts[pick(int(accounts.size()))];
            if (further == primary) further = "";
            const QString hosp = money(6000), fee = pick(2) ? money(2000) : QStringLiteral("0.00");
            statements << "Billing..sp_VELK_MultipleCompany '" + bill + "', '" + primary + "', '" + further + "', '', '', '', '', 0, 0, 0, 0, 0, 0, 'E042', 0, " +
                              hosp + ", 0, 0, 0, 0, 0, " + fee + ", 0, 0, 0, 0";
            if (!pick(3)) statements = QStringList{"Billing..sp_velk_ResetPartation '" + bill + "', 'E042'"};
            break;
        }
        case 8: {
            // A receipt allocated in an account's name to the hospital bill or to a doctor's fee,
            // with the mirror line the allocation keeps of it.
            const QString doctor = vb::Trim(demo->Execute("SELECT IsNull(Min(DoctorID), '') AS DoctorID FROM Billing..vwVelkInPatientLines "
                                                          "WHERE IDNum = '" + bill + "' AND Side = 'F' AND FeeCharge > 0").Text("DoctorID"));
            const bool fee = !doctor.isEmpty() && pick(2);
            what = fee ? "fee allocation" : "hospital allocation";
            const QString hospNum = hospNumOf(bill), receipt = "ORW" + QString::number(step), paid = money(1500);
            const QString tail = ", '" + (fee ? doctor : payer) + "', '" + receipt + "', '0', '" + payer + "', '', 0, 0, 0, ''";
            const QString line = QString(fee ? "'FP', '%1', 'E042', 'P', 'MA500', 'P'" : "'CP', '%1', 'E042', 'C', 'HM801', 'H'").arg(paid) + ", '', 'AR'";
            statements << "Billing..sp_VELK_SaveAllocatedCharges 'I', '" + bill + "', '" + hospNum + "', " + line + tail
                       << "Billing..sp_VELK_SaveAllocatedCharges 'I', '', '" + hospNum + "', " + QString(line).replace(fee ? "'FP'" : "'CP'", "'AI'") + tail;
            break;
        }
        case 9: {
            // The departmental partition stores every line's split anew: each item a part of what
            // it nets, now and then more than that (refused, with the whole save).
            what = "line splits";
            statements << "Billing..sp_BILLING_ClearPxHMO '" + bill + "'";
            for (const Item& item : itemsOf(bill)) {
                // An item that nets nothing or less is mostly given nothing, as a clerk would.
                const Currency share = item.net <= Currency() && pick(4)
                                           ? Currency()
                                           : std::vector<Currency>{Currency(), item.net / 2, item.net, item.net + Currency(50)}[size_t(pick(pick(5) ? 3 : 4))];
                const QString amount = text(item.net), hmo = text(share);
                if (item.revenue == "MD")
                    statements << "BILLING..sp_BILLING_SaveHMO '" + bill + "' , 'MD' , " + quoted(item.item) + " , 'DOCTOR' , '" + amount +
                                      "' , '0' , '" + hmo + "' , '" + text(item.net - share) + "' , '0' , 'P', 'P',  '0'";
                else
                    statements << "BILLING..sp_BILLING_SaveHMO '" + bill + "' , " + quoted(item.revenue) + " , " + quoted(item.item) + " , " +
                                      quoted(item.item) + " , '" + amount + "' , '0' , '" + hmo + "' , '" + text(item.net - share) +
                                      "' , '0' , 'D', 'H', '0', ''";
            }
            break;
        }
        case 10: {
            // One account's allocation of one item, saved as the per-item window saves it, with
            // the summary built anew.
            what = "per-item allocation";
            const QList<Item> items = itemsOf(bill);
            if (items.isEmpty()) continue;
            const Item& item = items[pick(int(items.size()))];
            const Currency share = std::vector<Currency>{item.net / 2, item.net, item.net + Currency(50), Currency(100)}[size_t(pick(4))];
            const bool fee = item.revenue == "MD";
            statements << "BILLING..sp_BILLING_SaveHMO_Detailed_TEMP '" + bill + "', " + quoted(item.revenue) + ", " + quoted(item.item) + ", " +
                              quoted(item.item) + ", '" + text(item.net) + "', '0', '" + text(share) + "', '" + text(item.net - share) +
                              "', '0', '" + (fee ? "P" : "D") + "', '" + (fee ? "P" : "H") + "', '0', '', '" + payer + "', '" +
                              text(item.net - share) + "', '12/01/2026'"
                       << "Billing..sp_BILLING_SaveHMO_Summary '" + bill + "'";
            break;
        }
        case 11:
        case 12: {
            // An out-patient visit of the patient carried into the admission (now and then one
            // already carried: refused), or carried in and separated again.
            if (hospNumOf(bill) != visitPatient) continue;
            visit = freeVisit(pick(2));
            if (visit.isEmpty() || pick(5) == 0) visit = visits[pick(int(visits.size()))];
            const bool free = visit == freeVisit(0) || visit == freeVisit(1);
            touched << visit;
            const QString carried = text(balanceOf(visit));
            statements << "Billing..sp_BILLING_Consolidate '" + bill + "', '" + visit + "', '" + visitPatient + "', " + carried + ", 'E042'";
            what = "consolidation";
            if (pick(2) && free && !carriesVisits(bill)) {
                what = "consolidation out and back";
                back = Back::Consolidation;
            }
            break;
        }
        case 13:
            if (hospNumOf(bill) != visitPatient) continue;
            what = "unconsolidation";
            touched << visits;
            statements << "Billing..sp_BILLING_UnConsolidate '" + bill + "', '" + visitPatient + "', 'E042'";
            break;
        case 14: {
            // The doctors' part of a lump-sum batch saved for a receipt of an account, mostly one of
            // the bill's; now and then with a second bill of the walk in the same batch.
            const QStringList doctors = doctorsOf(bill);
            if (doctors.isEmpty()) continue;
            what = "batch allocation";
            const QString of = pick(4) ? payer : account, receipt = "ORB" + QString::number(step);
            statements << "DELETE FROM Billing..tbVelkBatchDoctorWork WHERE UserID = 'E042'"
                       << "DELETE FROM Billing..tbVelkBatchPatientWork WHERE UserID = 'E042'"
                       << "INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, Amount) VALUES ('" + receipt + "', '12/01/2026', " +
                              quoted(of) + ", 5000)";
            QStringList batch{bill};
            if (!pick(3)) batch << bills[(bills.indexOf(bill) + 1 + pick(int(bills.size()) - 1)) % bills.size()];
            for (const QString& patient : batch) {
                const QStringList fees = doctorsOf(patient);
                if (fees.isEmpty()) continue;
                if (patient != bill) touched << patient;
                statements << "INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, MedFee, FP) VALUES ('E042', '" +
                                  patient + "', 'I', " + quoted(of) + ", 0, 0)"
                           << "INSERT INTO Billing..tbVelkBatchDoctorWork (UserID, IDNum, ItemID, MedFee, FP, FD, ProfTax) VALUES ('E042', '" + patient +
                                  "', " + quoted(fees[pick(int(fees.size()))]) + ", 0, " + money(1000) + ", " +
                                  (pick(2) ? money(200) : QStringLiteral("0")) + ", " + (pick(2) ? money(100) : QStringLiteral("0")) + ")";
            }
            statements << "Billing..BatchAllocationSaveProf 'E042', '" + receipt + "', 'I'";
            break;
        }
        case 15: {
            // A doctor's fee deducted from an employee's salary, recorded and posted as the list's
            // doctors' dialog and its save do; now and then a correction of one. Half the time the
            // bill is first made the two employees': one its account, the other a further account
            // given a part of the fees.
            const QStringList doctors = doctorsOf(bill);
            if (doctors.isEmpty()) continue;
            what = "fee salary deduction";
            if (pick(2)) {
                what = "fee salary deduction, two employees";
                QString primary = vb::Trim(demo->Execute("SELECT PayingAccount FROM Billing..tbVelkMaster WHERE IDNum = '" + bill + "'").Text("PayingAccount"));
                if (!employees.count(primary)) {
                    primary = pick(2) ? "EMP001" : "EMP002";
                    statements << "Billing..sp_VELK_UpdateAccountNum '" + bill + "', '" + primary + "', 'E042'";
                }
                const QString further = primary == "EMP001" ? "EMP002" : "EMP001";
                statements << "Billing..sp_VELK_MultipleCompany '" + bill + "', '" + primary + "', '" + further +
                                  "', '', '', '', '', 0, 0, 0, 0, 0, 0, 'E042', 0, " + money(3000) + ", 0, 0, 0, 0, 0, " + money(3000) +
                                  ", 0, 0, 0, 0";
            }
            const QString deduction = pick(4) ? money(1000) : "-" + money(300);
            statements << "Billing..VELK_UpdateProfDeduction '" + bill + "', 'E042', " + quoted(doctors[pick(int(doctors.size()))]) + ", " + deduction
                       << "Billing..VELK_SaveProfSalaryDeduction 'E042'";
            break;
        }
        default: what = "account"; statements << "Billing..sp_VELK_UpdateAccountNum '" + bill + "', '" + account + "', 'E042'"; break;
        }
        SCOPED_TRACE(QString("step %1: %2 on %3 %4").arg(step).arg(what, bill, statements.join("; ")).toStdString());
        if (back == Back::Slip) {
            const QString slip = slipOf(bill);
            // The account that carries the slip: the one it names when that is an account of the
            // bill, else the bill's primary.
            QString carrier = vb::Trim(demo->Execute("SELECT Min(AccountNum) FROM Inventory..tbInvStockCard WHERE RefNum = '" + slip + "'").Fields(0).toString());
            if (!ofBill.contains(carrier))
                carrier = vb::Trim(demo->Execute("SELECT IsNull(NullIf(LTrim(RTrim(m.PrimaryAccount)), ''), v.PayingAccount) FROM Billing..tbVelkMaster v "
                                                 "LEFT JOIN Billing..tbVelkMultipleCompanyMaster m ON m.IDNum = v.IDNum WHERE v.IDNum = '" + bill + "'")
                                       .Fields(0).toString());
            if (carrier == account) continue;
            const QString before = readings({bill}, true);
            try {
                run("Billing..VELK_UpdateChargeslipAccount '" + slip + "', '" + account + "'");
            } catch (const DbError&) {
                EXPECT_EQ(readings({bill}, true), before) << "a refused move writes nothing";
                continue;
            }
            checkAll();
            run("Billing..VELK_UpdateChargeslipAccount '" + slip + "', '" + carrier + "'");
            EXPECT_EQ(readings({bill}, true), before) << "out and back";
        } else if (back == Back::Consolidation) {
            const QString before = readings({bill, visit}, true);
            try {
                run(statements.first());
            } catch (const DbError&) {
                EXPECT_EQ(readings({bill, visit}, true), before) << "a refused consolidation writes nothing";
                continue;
            }
            checkAll();
            run("Billing..sp_BILLING_UnConsolidate '" + bill + "', '" + visitPatient + "', 'E042'");
            EXPECT_EQ(readings({bill, visit}, true), before) << "out and back";
        } else {
            save(statements, touched);
        }
        checkAll();
    }
}

}  // namespace
}  // namespace ar::test
