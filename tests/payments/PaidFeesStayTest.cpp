// A payment on a doctor's fee stays on that fee and its payer's, whatever changes around the
// bill: every writer that changes who carries a fee refuses a change that would leave an
// account less of a fee than it paid on it, and writes nothing; what it accepts leaves every
// reader by doctor (the share rule, the allocation window's offer, the departmental window)
// offering exactly the fee less what was paid on it.
//
// The demo's confinement 26012 (patient 100008, bill account HMO002): hospital bill 12,272.00,
// fees D003 2,000.00 (the demo's) and D001 2,500.00, D005 1,200.00 added here; 17,972.00.
// Partitioned as the Multiple Company window saves it:
//   HMO002 (primary)  hospital 6,772.00  fees 3,200.00 (D003 2,000.00, D005 1,200.00)
//   CO0101 (1st)      hospital 4,000.00  fees 2,500.00 (D001 moved whole)
//   100008 (2nd)      hospital 1,500.00  fees     0.00
// Paid through the allocation: HMO002 3,000.00 on the hospital bill (OR901201); CO0101
// 2,000.00 on the hospital bill and 1,000.00 on D001 (OR901202).
// By hand, each account owes:
//   HMO002  hospital 6,772.00 - 3,000.00 = 3,772.00   D003 2,000.00  D005 1,200.00
//   CO0101  hospital 4,000.00 - 2,000.00 = 2,000.00   D001 2,500.00 - 1,000.00 = 1,500.00
//   100008  hospital 1,500.00
// and per doctor the fee less what was paid on it: D001 1,500.00, D003 2,000.00, D005 1,200.00.
#include "support/QtPrinting.h"
#include "support/BillRows.h"

#include "payments/AccountShareParts.h"
#include "payments/AllocationLine.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <memory>

using namespace ar;

// Named apart: the test files of a folder are compiled together.
namespace paid_fees_stay {

const QString kBill = QStringLiteral("26012");
const QStringList kDoctors{QStringLiteral("D001"), QStringLiteral("D003"), QStringLiteral("D005")};

QString money(const QVariant& v) { return vb::Format(v.isValid() ? v : QVariant(0), QStringLiteral("0.00")); }
QString money(const Currency& c) { return money(QVariant::fromValue(c)); }

class PaidFeesStay : public ::testing::Test {
protected:
    void SetUp() override {
        demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
        run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, "
            "RoomID, DrCr) VALUES ('26012', '100008', NULL, 'MD', 'D001', 1, 2500.00, 'E042', '06/04/2026', 'OPD', 'P'), "
            "('26012', '100008', NULL, 'MD', 'D005', 1, 1200.00, 'E042', '06/04/2026', 'OPD', 'P')");
        save({"Billing..sp_VELK_MultipleCompany '26012', 'HMO002', 'CO0101', '100008', '', '', '', 9972.00, 6500.00, 1500.00, "
              "0.00, 0.00, 0.00, 'E042', 6772.00, 4000.00, 1500.00, 0.00, 0.00, 0.00, 3200.00, 2500.00, 0.00, 0.00, 0.00, 0.00",
              "Billing..sp_VELK_UpdateAccountProfessionalFees '26012', 'D001', 'CO0101', 'HMO002', 2500, 'E042'",
              "Billing..sp_VELK_CheckPaidFees '26012'"});
        allocate("OR901201", "HMO002", "3000.00", {});
        allocate("OR901202", "CO0101", "2000.00", {{"D001", "1000.00"}});
    }

    void run(const QString& sql) { demo->Execute(sql).Close(); }

    // A save as the windows make one: its statements in one transaction, rolled back whole on
    // a failure, whose text is returned ("" when it was saved).
    QString save(const QStringList& statements) {
        demo->BeginTrans();
        try {
            for (const QString& sql : statements) run(sql);
        } catch (const DbError& e) {
            demo->RollbackTrans();
            return e.Description();
        }
        demo->CommitTrans();
        return {};
    }

    // One receipt's allocation, line by line as the allocation window saves them.
    void allocate(const QString& receipt, const QString& account, const QString& hospital,
                  const std::vector<std::pair<QString, QString>>& fees) {
        AllocationContext c;
        c.FormType = QStringLiteral("P");
        c.ClientName = QStringLiteral("QTN");
        c.AdmissionNumber = kBill;
        c.HospNum = QStringLiteral("100008");
        c.UserID = QStringLiteral("E042");
        c.RefNum = receipt;
        c.AccountNum = account;
        const AllocationLine pay = HospitalPaymentLine(c, hospital, Currency());
        run(AllocatedChargesStatement(pay));
        run(AllocatedChargesStatement(MirrorLine(c, pay, hospital)));
        for (const auto& [doctor, paid] : fees) {
            const AllocationLine line = FeePaymentLine(c, doctor, paid, Currency(), QString(), Currency(), 0, 0, QString());
            run(AllocatedChargesStatement(line));
            run(AllocatedChargesStatement(MirrorLine(c, line, paid)));
        }
    }

    // The share rule, per account: "ACCOUNT hospital D001 D003 D005", what it owes of the
    // hospital bill (below zero where it is in credit) and what a payment of it may settle on
    // each doctor's fee.
    std::map<QString, QString> shareRule() {
        Recordset rs = demo->Execute(
            "CREATE TABLE #ShareAdmissions (IDNum varchar(10)) INSERT INTO #ShareAdmissions (IDNum) VALUES ('26012')\n"
            "CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)\n"
            "CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money, Payable money)\n"
            "EXEC Billing..sp_VELK_FillAdmissionShareDoctors\n"
            "SELECT s.AccountNum, s.HospBill, d.DoctorID, d.Payable FROM #AdmissionShares s "
            "LEFT JOIN #AdmissionShareDoctors d ON d.AccountNum = s.AccountNum ORDER BY s.Slot");
        std::map<QString, QString> hospital;
        std::map<QString, std::map<QString, QString>> doctors;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString account = vb::Trim(rs.Text("AccountNum"));
            hospital[account] = money(rs.Fields("HospBill"));
            if (!rs.Fields("DoctorID").isNull()) doctors[account][vb::Trim(rs.Text("DoctorID"))] = money(rs.Fields("Payable"));
        }
        run("DROP TABLE #AdmissionShareDoctors DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions");
        std::map<QString, QString> out;
        for (const auto& [account, bill] : hospital) {
            QString text = account + " " + bill;
            for (const QString& doctor : kDoctors) {
                const auto it = doctors[account].find(doctor);
                text += " " + (it == doctors[account].end() ? QStringLiteral("0.00") : it->second);
            }
            out[account] = text;
        }
        return out;
    }

    // The allocation window's offer to one account: "ACCOUNT D001 D003 D005".
    QString offer(const QString& account) {
        const AccountShareParts parts = LoadAccountShareParts(*demo, kBill, account);
        QString text = account;
        for (const QString& doctor : kDoctors) text += " " + money(QVariant(double(parts.OwedTo(doctor)) / 100.0));
        return text;
    }

    // The departmental partition window's fee lines: "DOCTOR left", the fee less what was paid,
    // discounted and given by PHIC on it.
    QStringList departmental() {
        QStringList out;
        Recordset rs = demo->Execute("Billing..sp_BILLING_LoadProfessionalFees '26012'");
        std::map<QString, QString> left;
        for (; !rs.Eof(); rs.MoveNext())
            left[vb::Trim(rs.Text("ItemID"))] = money(ToCurrency(vb::CStr(rs.Fields("Amount"))) - ToCurrency(vb::CStr(rs.Fields("Payment"))) -
                                                      ToCurrency(vb::CStr(rs.Fields("Discount"))) - ToCurrency(vb::CStr(rs.Fields("PHIC"))));
        for (const QString& doctor : kDoctors) out << doctor + " " + left[doctor];
        return out;
    }

    QString stamp() { return BillRows(*demo, "26012"); }

    std::shared_ptr<EmbeddedServer> demo;
};

// One road: the writer's statements (one save), the refusal's opening ("" when accepted) and
// each account's figures after it, by hand ("ACCOUNT hospital D001 D003 D005").
struct Road {
    const char* name;
    QStringList before;  // accepted saves that lead to the road
    QStringList statements;
    const char* refusal;
    QStringList figures;
};

const char* const kMovesD001Away =
    "CO0101 has paid 1,000.00 on the fee of DR. SANTIAGO, RAMON (D001), but this change would leave it only 0.00 of that fee";

const QStringList kFirst{"HMO002 3772.00 0.00 2000.00 1200.00", "CO0101 2000.00 1500.00 0.00 0.00", "100008 1500.00 0.00 0.00 0.00"};
// Changed to CO0102, an account outside the partition: it takes the primary's place and the
// rest of the bill; HMO002 stays with a share of 0.00 and its 3,000.00 as its credit.
const QStringList kOutside{"CO0102 6772.00 0.00 2000.00 1200.00", "CO0101 2000.00 1500.00 0.00 0.00",
                           "100008 1500.00 0.00 0.00 0.00", "HMO002 -3000.00 0.00 0.00 0.00"};
const QString kToOutside = QStringLiteral("Billing..sp_VELK_UpdateAccountNum '26012', 'CO0102', 'E042'");

QString partition(const char* coHospital, const char* coFees, const char* personalFees) {
    // HMO002's shares are what the others leave of 12,272.00 and 5,700.00.
    const Currency coH = ToCurrency(coHospital), coF = ToCurrency(coFees), pF = ToCurrency(personalFees);
    const Currency hH = ToCurrency("12272") - coH - ToCurrency("1500"), hF = ToCurrency("5700") - coF - pF;
    auto t = [](const Currency& c) { return vb::Format(QVariant::fromValue(c), QStringLiteral("0.00")); };
    return "Billing..sp_VELK_MultipleCompany '26012', 'HMO002', 'CO0101', '100008', '', '', '', " + t(hH + hF) + ", " + t(coH + coF) +
           ", " + t(ToCurrency("1500") + pF) + ", 0, 0, 0, 'E042', " + t(hH) + ", " + t(coH) + ", 1500.00, 0, 0, 0, " + t(hF) + ", " +
           t(coF) + ", " + t(pF) + ", 0, 0, 0";
}
QString move(const char* doctor, const char* to, const char* amount) {
    return QStringLiteral("Billing..sp_VELK_UpdateAccountProfessionalFees '26012', '%1', '%2', 'HMO002', %3, 'E042'").arg(doctor, to, amount);
}
const QString kCheck = QStringLiteral("Billing..sp_VELK_CheckPaidFees '26012'");

const Road kRoads[] = {
    // The bill's account changed to CO0101 swaps the roles: HMO002 would take CO0101's place and
    // D001 with it, on which CO0101 paid 1,000.00. Refused by every writer of the account.
    {"EditToThePayerByUpdateOfAccountNumber", {}, {"Billing..sp_VELK_UpdateAccountNum '26012', 'CO0101', 'E042'"}, kMovesD001Away, kFirst},
    {"EditToThePayerByTheBillingUpdate", {}, {"Billing..sp_billing_update_account '26012', 'CO0101', '1'"}, kMovesD001Away, kFirst},
    {"EditToThePayerByTheReceivableUpdate", {}, {"Billing..sp_Velk_Update_All_Receivable_Accounts '26012', 'CO0101'"}, kMovesD001Away, kFirst},
    {"EditToThePayerByManualPosting",
     {},
     {"Billing..sp_Velk_ManualPosting '100008', '26012', '06/04/2026', '06/04/2026', 'CO0101', '07/04/2026', '', '', '', '', '', "
      "'E042', '05/28/2026', '27', '35000', '0', '0', '0'"},
     kMovesD001Away,
     kFirst},
    {"EditToAnAccountOutsideThePartition", {}, {kToOutside}, "", kOutside},
    {"EditBackAfterAnOutsideAccount", {kToOutside}, {"Billing..sp_VELK_UpdateAccountNum '26012', 'HMO002', 'E042'"}, "", kFirst},
    // The partition window's save, other shares: D003 to CO0101 instead of D001.
    {"OtherSharesMovingThePaidFeeAway", {}, {partition("4000", "2000", "0"), move("D003", "CO0101", "2000"), kCheck}, kMovesD001Away, kFirst},
    // Other shares that leave CO0101 its D001: less of the hospital bill, D005 to the patient.
    {"OtherSharesKeepingThePaidFee",
     {},
     {partition("3000", "2500", "1200"), move("D001", "CO0101", "2500"), move("D005", "100008", "1200"), kCheck},
     "",
     {"HMO002 4772.00 0.00 2000.00 0.00", "CO0101 1000.00 1500.00 0.00 0.00", "100008 1500.00 0.00 0.00 1200.00"}},
    // D001 moved back to the primary: whole, refused; 1,000.00 of it, CO0101 keeps 1,500.00, of
    // which its 1,000.00 is paid, and HMO002 is offered the 1,000.00 moved back.
    {"FeeMovedBackWhole", {}, {partition("4000", "0", "0"), kCheck}, kMovesD001Away, kFirst},
    {"FeeMovedBackInPart",
     {},
     {partition("4000", "1500", "0"), move("D001", "CO0101", "1500"), kCheck},
     "",
     {"HMO002 3772.00 1000.00 2000.00 1200.00", "CO0101 2000.00 500.00 0.00 0.00", "100008 1500.00 0.00 0.00 0.00"}},
    // A reset keeps CO0101 with a share of 0.00 and gives D001 back to the primary: refused.
    {"Reset", {}, {"Billing..sp_velk_ResetPartation '26012', 'E042'"}, kMovesD001Away, kFirst},
};

class PaidFeesRoads : public PaidFeesStay, public ::testing::WithParamInterface<Road> {};

TEST_P(PaidFeesRoads, EveryReaderByDoctorOffersTheFeeLessWhatWasPaidOnIt) {
    const Road& road = GetParam();
    for (const QString& sql : road.before) ASSERT_EQ(save({sql}), "") << sql.toStdString();
    const QString before = stamp();
    const int history = demo->Execute("SELECT Count(*) AS N FROM Billing..tbVelkAccountNumHistory WHERE IDNum = '26012'").Fields("N").toInt();

    const QString refusal = save(road.statements);
    if (*road.refusal) {
        EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(road.refusal))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("Please correct or refund that payment first.")) << refusal.toStdString();
        // Nothing written: the account, the partition row, the fee moves and the history as they were.
        EXPECT_EQ(stamp(), before);
        EXPECT_EQ(demo->Execute("SELECT Count(*) AS N FROM Billing..tbVelkAccountNumHistory WHERE IDNum = '26012'").Fields("N").toInt(),
                  history);
    } else {
        EXPECT_EQ(refusal, "");
    }

    // Each account, by the share rule and by the allocation window's offer, against the hand.
    const std::map<QString, QString> rule = shareRule();
    QStringList ruled, offered, expectedOffers;
    std::map<QString, Currency> perDoctor;
    for (const QString& figures : road.figures) {
        const QString account = figures.section(' ', 0, 0);
        ruled << rule.at(account);
        offered << offer(account);
        const QStringList parts = figures.split(' ');
        expectedOffers << account + " " + parts.mid(2).join(' ');
        for (int d = 0; d < kDoctors.size(); ++d) perDoctor[kDoctors[d]] += ToCurrency(parts[2 + d]);
    }
    EXPECT_EQ(int(rule.size()), road.figures.size());
    EXPECT_EQ(ruled, road.figures);
    EXPECT_EQ(offered, expectedOffers);
    // The departmental window: per doctor what the accounts are offered together.
    QStringList doctors;
    for (const QString& doctor : kDoctors) doctors << doctor + " " + money(perDoctor[doctor]);
    EXPECT_EQ(departmental(), doctors);
}

INSTANTIATE_TEST_SUITE_P(Bill26012, PaidFeesRoads, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

// Once CO0101's payment on D001 is refunded, the fee may go back to the primary: the reset is
// accepted and HMO002 is offered the whole fee.
TEST_F(PaidFeesStay, ARefundedPaymentLetsTheFeeGo) {
    run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, "
        "DrCr, AccountNum) VALUES ('26012', '100008', 'OR901202', 'FP', 'D001', 1, -1000.00, 'E042', '06/20/2026', 'P', 'CO0101')");
    EXPECT_EQ(save({"Billing..sp_velk_ResetPartation '26012', 'E042'"}), "");
    EXPECT_EQ(offer("HMO002"), "HMO002 2500.00 2000.00 1200.00");
    EXPECT_EQ(departmental(), (QStringList{"D001 2500.00", "D003 2000.00", "D005 1200.00"}));
}

}  // namespace paid_fees_stay
