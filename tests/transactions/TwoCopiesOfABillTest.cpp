// Two clerks on one demo bill, through each window that saves a bill's account, partition or
// guarantee figures: a save that changed nothing writes nothing; a save over another copy's
// change of the bill is refused with nothing of it written and the other copy's change whole;
// another copy's change of another bill refuses nothing. The other copy writes through the
// procedures its windows call, while this window is open.
#include "DemoDatabaseTestSupport.h"

#include "accounts/AccountCommands1.h"
#include "accounts/frmManualPosting.h"
#include "accounts/frmPatientsLedger.h"
#include "platform/db/DbError.h"
#include "support/BillRows.h"

#include <QLineEdit>
#include <QPushButton>

namespace ar::test {
namespace {

const QString kStaleText = QStringLiteral(
    "Another user has changed this bill's account, partition or HMO items since this window was opened: nothing was saved.");

// The other copy's partition of 26002 (CO0101 with 1,000.00 of the hospital bill), as Multiple
// Company stores it; and its change of another bill's account.
const QString kOtherCopysPartition = QStringLiteral(
    "Billing..sp_VELK_MultipleCompany '26002', 'HMO001', 'CO0101', '', '', '', '', 0, 0, 0, 0, 0, 0, 'DEMO', 0, 1000.00, 0, 0, 0, 0, "
    "0, 2500.00, 0, 0, 0, 0");
const QString kOtherBillsAccount = QStringLiteral("Billing..sp_VELK_UpdateAccountNum '26013', 'CO0102', 'DEMO'");

using Meanwhile = std::function<void()>;

struct WindowCase {
    const char* name;
    const char* bill;
    // Opens the window on the bill, runs `meanwhile` while it is open, changes what it shows
    // when `change`, saves; answers the clerk's last message.
    std::function<QString(ScriptedUi&, const Meanwhile&, bool change)> save;
    const char* saved;  // the sentence of a save that passed (its start)
    QString otherCopy;  // the other copy's change of the bill
    QString otherBill;  // the other copy's change of another bill
    bool canSaveUnchanged = true;
};

class TwoCopiesOfABill : public DemoDatabaseTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    QString rows(const QString& bill) { return BillRows(*demo, bill); }
    QString save(const Meanwhile& meanwhile, bool change) {
        scripted->clearMessages();
        return GetParam().save(*scripted, meanwhile, change);
    }
};

TEST_P(TwoCopiesOfABill, AnUnchangedSaveWritesNothingAndOnlyAnotherCopysChangeOfThisBillRefuses) {
    const WindowCase& c = GetParam();
    if (c.canSaveUnchanged) {
        const QString before = rows(c.bill);
        const QString told = save([] {}, false);
        EXPECT_TRUE(told.startsWith(c.saved)) << told.toStdString();
        EXPECT_EQ(rows(c.bill), before) << "no row written, the change number not moved";
    }

    QString theirs;
    const QString refused = save(
        [&] {
            demo->Execute(c.otherCopy).Close();
            theirs = rows(c.bill);
        },
        true);
    EXPECT_TRUE(refused.contains(kStaleText)) << refused.toStdString();
    EXPECT_EQ(refused.count(QStringLiteral("nothing was saved"), Qt::CaseInsensitive), 1) << "told once: " << refused.toStdString();
    EXPECT_EQ(rows(c.bill), theirs) << "the other copy's change stands whole";

    QString other;
    const qint64 version = StoredBillVersion(*demo, c.bill);
    const QString passed = save(
        [&] {
            demo->Execute(c.otherBill).Close();
            other = rows(c.otherBill.contains("26013") ? "26013" : "26002");
        },
        true);
    EXPECT_TRUE(passed.startsWith(c.saved)) << passed.toStdString();
    EXPECT_EQ(rows(c.otherBill.contains("26013") ? "26013" : "26002"), other);
    EXPECT_GT(StoredBillVersion(*demo, c.bill), version);
}

QString lastText(ScriptedUi& s) {
    for (qsizetype i = s.messages().size() - 1; i >= 0; --i)
        if (s.messages()[i].text.contains(kStaleText)) return s.messages()[i].text;
    return s.messages().isEmpty() ? QString() : s.lastMessage().text;
}

const WindowCase kWindows[] = {
    {"MultipleCompany", "26002",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool change) {
         t.onModal("frmTransferAccount", [&](QWidget* shown) {
             auto& w = *static_cast<frmTransferAccount*>(shown);
             meanwhile();
             if (change) {
                 // 500.00 more or less of the hospital bill to CO0101, whichever it did not hold.
                 w.txtHospital[0]->setText(w.txtHospital[0]->text() == "1,500.00" ? "1200" : "1500");
                 w.txtHospital_Validate(0);
             }
             w.cmdAccountOK_Click();
             if (w.isVisible()) w.cmdAccountCancel_Click();
         });
         frmTransferAccount& w = frmTransferAccount::instance();
         w.HospNum("100008");
         w.AdmissionNumber("26002");
         w.ShowModal();
         return lastText(t);
     },
     "Account successfully transferred... ", kOtherCopysPartition, kOtherBillsAccount},
    {"UpdateOfAccountNumber", "26002",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool change) {
         frmUpDateAccountNum& w = frmUpDateAccountNum::instance();
         w.HospNum("100008");
         w.AdmissionNumber("26002");
         w.Show();
         meanwhile();
         const QString now = w.txtAccountNum->text();
         w.txtAccount[0]->setText(!change ? now : now == "CO0102" ? "HMO001" : "CO0102");
         EXPECT_TRUE(w.txtAccount_Validate());
         w.optOptions_Click(0);
         w.close();
         return lastText(t);
     },
     "Data successfully saved!", kOtherCopysPartition, kOtherBillsAccount},
    {"ManualPostingEdit", "26002",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool change) {
         t.onModal("frmManualPosting", [&](QWidget* shown) {
             auto& f = *static_cast<frmManualPosting*>(shown);
             meanwhile();
             if (change) f.txtLOA->setText(f.txtLOA->text() == "200.00" ? "300.00" : "200.00");
             f.optOptions[0]->click();
             if (f.isVisible()) f.reject();
         });
         OpenManualPosting("100008", "26002");
         return lastText(t);
     },
     "Data has been successfully saved!", kOtherCopysPartition, kOtherBillsAccount},
    {"ResetPartition", "26002",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool) {
         t.onModal("frmPatientsLedger", [&](QWidget* shown) {
             auto& l = *static_cast<frmPatientsLedger*>(shown);
             meanwhile();
             l.txtInvoiceNumber->clear();  // 26002's invoice forbids a reset: not the rule walked here
             t.pushAnswer(vbYes);
             l.vkResetPartation->click();
             if (l.isVisible()) l.close();
         });
         frmPatientsLedger& ledger = frmPatientsLedger::instance();
         ledger.HospNum("100008");
         ledger.AdmissionNumber("26002");
         ledger.AccountNum("HMO001");
         ledger.Open();
         return lastText(t);
     },
     "Reset Partition  successfully done", kOtherCopysPartition, kOtherBillsAccount, false},
};

INSTANTIATE_TEST_SUITE_P(Windows, TwoCopiesOfABill, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Manual Posting's Edit writes every guarantee figure: copy B, opened before copy A saved its
// Check, saves an LOA and is refused; A's Check stays.
TEST_F(DemoDatabaseTest, AnEditFromAStaleWindowKeepsTheOtherCopysCheck) {
    scripted->onModal("frmManualPosting", [&](QWidget* shown) {
        auto& b = *static_cast<frmManualPosting*>(shown);
        // Copy A's Edit of 26013: Check 100.00, as the window posts it.
        const QVariant read = demo->Execute("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26013'").Fields(0);
        demo->Execute("Billing..sp_VELK_MoveBillVersion '26013', " + QString::number(read.toLongLong())).Close();
        demo->Execute("Billing..sp_Velk_ManualPosting '100015', '26013', '06/12/2026', '06/12/2026', 'CO0101', '07/12/2026', '', '', "
                      "'', '', '', 'DEMO', '06/10/2026', '43', '100.00', '0.00', '100.00', '0.00'")
            .Close();
        b.txtLOA->setText("200.00");
        b.optOptions[0]->click();
        if (b.isVisible()) b.reject();
    });
    OpenManualPosting("100015", "26013");
    bool told = false;
    for (const auto& m : scripted->messages()) told = told || m.text.contains(kStaleText);
    EXPECT_TRUE(told) << scripted->lastMessage().text.toStdString();
    Recordset rs = demo->Execute("SELECT CreditLimit, [Check], LOA FROM Billing..tbVelkMaster WHERE IDNum = '26013'");
    EXPECT_EQ(rs.Fields("CreditLimit").toDouble(), 100.0);
    EXPECT_EQ(rs.Fields("Check").toDouble(), 100.0);
    EXPECT_EQ(rs.Fields("LOA").toDouble(), 0.0);
}

}  // namespace
}  // namespace ar::test
