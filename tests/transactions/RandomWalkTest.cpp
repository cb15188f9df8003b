// A random walk of a bill's writers over the demo's bills: charges, corrections, returns,
// discounts, payments and refunds naming an account, a pharmacy slip moved out and back, a
// partition stored by the partition procedure, the bill's account changed. After every step:
// no share of the stored partition below zero, the accounts' shares add up to the bill, the
// ledger report reads each account as the share rule does, and a slip moved out and back gives
// the first figures. A refused step writes nothing. The seed is fixed and printed on a failure;
// AR_RANDOM_WALK_STEPS runs a longer walk, AR_RANDOM_WALK_SEED another.
#include "DemoDatabaseTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/vb/Vb.h"
#include "support/BillRows.h"

#include <map>
#include <random>

namespace ar::test {
namespace {

class RandomWalk : public DemoDatabaseTest {
protected:
    // The bills walked, each with a pharmacy slip of its own charged on it.
    const QStringList bills{"26040", "26005", "26002"};
    const QStringList accounts{"CO0101", "CO0102", "HMO001", "HMO002"};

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
    }

    void run(const QString& sql) { demo->Execute(sql).Close(); }
    QString slipOf(const QString& bill) const { return bill == "26040" ? QStringLiteral("C4001AR") : "RW" + bill; }

    // Each account's share of the bill by the share rule, "account amount".
    std::map<QString, Currency> shares(const QString& bill) {
        std::map<QString, Currency> out;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '" + bill + "'"); !rs.Eof(); rs.MoveNext())
            out[vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Amount"));
        return out;
    }
    QString figures(const QString& bill) {
        QStringList out;
        for (const auto& [account, amount] : shares(bill)) out << account + " " + vb::Format(amount, "0.00");
        // A stored row naming no further account is no partition: the primary has the bill.
        QStringList places;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadPartitionShares '" + bill + "'"); !rs.Eof(); rs.MoveNext())
            places << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("HospBill"), "0.00") + "/" +
                          vb::Format(rs.Fields("ProfFee"), "0.00");
        if (places.size() > 1) out << places;
        return out.join(", ");
    }

    // What must hold of every bill after every step.
    void check(const QString& bill) {
        SCOPED_TRACE(bill.toStdString());
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadPartitionShares '" + bill + "'"); !rs.Eof(); rs.MoveNext()) {
            EXPECT_GE(vb::CCur(rs.Fields("HospBill")), Currency()) << figures(bill).toStdString();
            EXPECT_GE(vb::CCur(rs.Fields("ProfFee")), Currency()) << figures(bill).toStdString();
        }
        const std::map<QString, Currency> rule = shares(bill);
        Currency total;
        for (const auto& [account, amount] : rule) total += amount;
        EXPECT_EQ(total, vb::CCur(demo->Execute("SELECT IsNull(Sum(Balance), 0) FROM Billing..vwVelkLedgerLines WHERE IDNum = '" + bill + "'")
                                      .Fields(0)))
            << "the accounts add up to the bill: " << figures(bill).toStdString();
    }
    // The ledger report reads every account of every bill as the share rule does.
    void checkLedger() {
        std::map<QString, std::map<QString, Currency>> ledger;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_RepAccountLedger '01/01/2000', '12/31/2099', '', '', 0"); !rs.Eof(); rs.MoveNext())
            ledger[vb::Trim(rs.Text("IDNum"))][vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Net"));
        for (const QString& bill : bills) {
            std::map<QString, Currency> rule = shares(bill), read = ledger[bill];
            std::erase_if(rule, [](const auto& p) { return p.second == Currency(); });
            std::erase_if(read, [](const auto& p) { return p.second == Currency(); });
            EXPECT_EQ(read, rule) << bill.toStdString() << ": " << figures(bill).toStdString();
        }
    }
};

TEST_F(RandomWalk, EveryWriterLeavesTheSharesWhole) {
    const unsigned seed = qEnvironmentVariableIsSet("AR_RANDOM_WALK_SEED") ? unsigned(qEnvironmentVariableIntValue("AR_RANDOM_WALK_SEED")) : 20261105u;
    const int steps = qEnvironmentVariableIsSet("AR_RANDOM_WALK_STEPS") ? qEnvironmentVariableIntValue("AR_RANDOM_WALK_STEPS") : 150;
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
        QString sql;
        bool outAndBack = false;
        switch (pick(9)) {
        case 0: what = "charge"; sql = "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'LB', 'LB001', '1', '" + money(2000) + "', 'E042', '', 'D', ''"; break;
        case 1: what = "correction"; sql = "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'LB', 'LB001', '1', '-" + money(500) + "', 'E042', '', 'D', ''"; break;
        case 2: what = "return"; sql = "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', '" + slipOf(bill) + "', 'PH', 'PH001', '-1', '-" + money(300) + "', 'E042', '', 'D', ''"; break;
        case 3: what = "discount"; sql = "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'CD', '', '1', '" + money(300) + "', 'E042', '', 'C', '', '', '" + payer + "'"; break;
        case 4: what = "payment"; sql = "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'PY', '', '1', '" + money(1000) + "', 'E042', '', 'C', '', '', '" + payer + "'"; break;
        case 5: what = "refund"; sql = "Billing..sp_VELK_SaveCharges 'I', '" + bill + "', '', 'RW', 'RV', '', '1', '" + money(200) + "', 'E042', '', 'D', '', '', '" + payer + "'"; break;
        case 6: what = "slip out and back"; outAndBack = true; break;
        case 7: {
            what = "partition";
            const QString primary = demo->Execute("SELECT PayingAccount FROM Billing..tbVelkMaster WHERE IDNum = '" + bill + "'").Text("PayingAccount");
            QString further = accounts[pick(int(accounts.size()))];
            if (further == primary) further = "";
            const QString hosp = money(6000), fee = pick(2) ? money(2000) : QStringLiteral("0.00");
            sql = "Billing..sp_VELK_MultipleCompany '" + bill + "', '" + primary + "', '" + further + "', '', '', '', '', 0, 0, 0, 0, 0, 0, 'E042', 0, " +
                  hosp + ", 0, 0, 0, 0, 0, " + fee + ", 0, 0, 0, 0";
            if (!pick(3)) sql = "Billing..sp_velk_ResetPartation '" + bill + "', 'E042'";
            break;
        }
        default: what = "account"; sql = "Billing..sp_VELK_UpdateAccountNum '" + bill + "', '" + account + "', 'E042'"; break;
        }
        SCOPED_TRACE(QString("step %1: %2 on %3 %4").arg(step).arg(what, bill, sql).toStdString());
        if (outAndBack) {
            const QString slip = slipOf(bill);
            // The account that carries the slip: the one it names when that is an account of the
            // bill, else the bill's primary.
            QString carrier = vb::Trim(demo->Execute("SELECT Min(AccountNum) FROM Inventory..tbInvStockCard WHERE RefNum = '" + slip + "'").Fields(0).toString());
            if (!ofBill.contains(carrier))
                carrier = vb::Trim(demo->Execute("SELECT IsNull(NullIf(LTrim(RTrim(m.PrimaryAccount)), ''), v.PayingAccount) FROM Billing..tbVelkMaster v "
                                                 "LEFT JOIN Billing..tbVelkMultipleCompanyMaster m ON m.IDNum = v.IDNum WHERE v.IDNum = '" + bill + "'")
                                       .Fields(0).toString());
            if (carrier == account) continue;
            const QString before = figures(bill);
            try {
                run("Billing..VELK_UpdateChargeslipAccount '" + slip + "', '" + account + "'");
            } catch (const DbError&) {
                EXPECT_EQ(figures(bill), before) << "a refused move writes nothing";
                continue;
            }
            check(bill);
            checkLedger();
            run("Billing..VELK_UpdateChargeslipAccount '" + slip + "', '" + carrier + "'");
            EXPECT_EQ(figures(bill), before) << "out and back";
        } else {
            const QString before = BillRows(*demo, bill);
            try {
                run(sql);
            } catch (const DbError&) {
                EXPECT_EQ(BillRows(*demo, bill), before) << "a refused step writes nothing";
            }
        }
        check(bill);
        checkLedger();
    }
}

}  // namespace
}  // namespace ar::test
