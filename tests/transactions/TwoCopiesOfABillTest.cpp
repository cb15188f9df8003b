// Two clerks on one demo bill, through each window that saves a bill's account, partition or
// guarantee figures: a save that changed nothing writes nothing; a save over another copy's
// change of the bill is refused with nothing of it written and the other copy's change whole;
// another copy's change of another bill refuses nothing. The other copy writes through the
// procedures its windows call, while this window is open.
#include "DemoDatabaseTestSupport.h"

#include "accounts/AccountCommands1.h"
#include "accounts/LedgerSupport.h"
#include "accounts/frmManualPosting.h"
#include "accounts/frmPatientsLedger.h"
#include "discounts/frmDiscountComputation.h"
#include "discounts/frmPackageEntry.h"
#include "payments/frmAllocationPayment.h"
#include "payments/frmApplyPF.h"
#include "payments/frmRefundVoucher.h"
#include "lookups/frmHelpSearch.h"
#include "platform/db/DbError.h"
#include "shell/ctlGrid.h"
#include "support/BillMoneyRows.h"
#include "support/BillRows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ar::test {
namespace {

const QString kStaleText = QStringLiteral(
    "Another user has changed this bill since this window was opened: nothing was saved.");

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

class TwoCopiesOfABillBase : public DemoDatabaseTest {
protected:
    void TearDown() override {
        frmDiscountComputation::Unload();
        frmPackageEntry::Unload();
        delete frmAllocationPayment::existing();
        delete frmRefundVoucher::existing();
        delete frmApplyPF::existing();
        DemoDatabaseTest::TearDown();
    }
    QString rows(const QString& bill) { return BillRows(*demo, bill) + '\n' + BillMoneyRows(*demo, bill); }
};

class TwoCopiesOfABill : public TwoCopiesOfABillBase, public ::testing::WithParamInterface<WindowCase> {
protected:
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
        EXPECT_EQ(told, "Nothing was changed, so nothing was saved.") << "nothing written is not said to be saved";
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
    // Takes back 100.00 of the doctor's fee, a line posted without a reference number.
    {"TransactionCorrection", "26002",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool) {
         t.onModal("frmTransactionEntry", [&](QWidget* shown) {
             auto& w = *static_cast<frmTransactionEntry*>(shown);
             meanwhile();
             ChargeLineGrid& lines = w.Lines();
             lines.PlaceEditor();
             EXPECT_EQ(lines.Enter("MD"), ChargeLineGrid::Outcome::Moved);
             EXPECT_EQ(lines.Enter("100"), ChargeLineGrid::Outcome::Moved);
             w.cmdOptions_Click(0);
             if (w.isVisible()) w.close();
         });
         frmTransactionEntry& w = frmTransactionEntry::instance();
         w.HospNum("100008");
         w.AdmissionNumber("26002");
         w.FormType("Transaction Correction Entry");
         w.ShowModal();
         return lastText(t);
     },
     "Data has been successfully saved!", kOtherCopysPartition, kOtherBillsAccount, false},
};

// The other copy's save of a bill's figures, with the change number its save moves.
QString otherCopysSave(const QString& bill, const QString& writes) {
    return writes + " EXEC Billing..sp_VELK_MoveBillVersion '" + bill + "'";
}

// The windows that save figures they computed from the bill: each saves with them whatever it
// is told (a save always writes).
const WindowCase kFigureWindows[] = {
    {"DiscountEntry", "26011",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool) {
         t.onModal("frmDiscountComputation", [&](QWidget* shown) {
             auto& w = *static_cast<frmDiscountComputation*>(shown);
             for (int i = 0; i < w.cmbDiscount->count(); ++i)
                 if (w.cmbDiscount->itemText(i).startsWith("EM")) w.cmbDiscount->setCurrentIndex(i);
             w.cmdGo->click();
             w.cmdCompute->click();
             meanwhile();
             w.cmdSaveDiscount->click();
             w.close();
         });
         frmDiscountComputation& w = frmDiscountComputation::instance();
         w.IDNum = "26011";
         w.HospNum = "100001";
         w.RoomNo = "202";
         w.Account = "HMO001";
         w.ShowModal();
         return lastText(t);
     },
     "Discount Successfully Saved!",
     otherCopysSave("26011", "EXEC Billing..sp_VELK_SaveCharges_Discount 'I', '26011', '100001', '900D', 'EM', '', '1', '280', 'DEMO', "
                             "'202', 'C', '', ''"),
     kOtherBillsAccount, false},
    {"PackageEntry", "26281",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool) {
         frmHelpSearch::instance().isSelectOk = false;
         t.onModal("frmPackageEntry", [&](QWidget* shown) {
             auto& w = *static_cast<frmPackageEntry*>(shown);
             w.txtPackageCode->setText("MAT01");
             QTest::keyClick(w.txtPackageCode, Qt::Key_Return);
             meanwhile();
             w.Command2->click();
             if (w.isVisible()) w.close();
         });
         frmPackageEntry& w = frmPackageEntry::instance();
         w.IDNum("26281");
         w.HospNum = "100281";
         w.Gender = "F";
         w.ShowModal();
         return lastText(t);
     },
     "Data successfully saved!",
     otherCopysSave("26281", "EXEC Billing..sp_VELK_SaveCharges 'I', '26281', '100281', 'CS900', 'LB', 'LB001', '1', '350', 'DEMO', "
                             "'', 'D', '', '', '', '', ''"),
     kOtherBillsAccount, false},
    {"AllocationOfPayment", "26004",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool) {
         t.onModal("frmAllocationPayment", [&](QWidget* shown) {
             auto& f = *static_cast<frmAllocationPayment*>(shown);
             // 100.00 of the first doctor's fee, which the account still owes.
             f.grdRevenueEntry->SetText(1, 5, "100");
             meanwhile();
             t.pushAnswer(vbYes);
             f.cmdOptions[0]->click();
             if (f.isVisible()) f.reject();
         });
         frmAllocationPayment& f = frmAllocationPayment::instance();
         f.AdmissionNumber("26004");
         f.HospNum("100022");
         f.AccountNum("CO0101");
         f.CompanyID("CO0101");
         f.Remittance("8000");
         f.DocNum("OR200102");
         f.CheckNum("BPI-118820");
         f.FormType("P");
         f.CollectorID("AR01");
         f.PaymentDate("11/23/2026");
         ui().showModal(&f);
         return lastText(t);
     },
     "Data has been successfully saved!",
     otherCopysSave("26004", "EXEC Billing..sp_VELK_SaveCharges 'I', '26004', '100022', 'OR100999', 'PY', '', '1', '100', 'DEMO', "
                             "'', 'C', '', '', 'CO0101', '', ''"),
     kOtherBillsAccount, false},
    {"RefundVoucher", "26027",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool) {
         QString told;
         t.onModal("frmRefundVoucher", [&](QWidget* shown) {
             auto& f = *static_cast<frmRefundVoucher*>(shown);
             f.cmdNew_Click();
             f.txtAmount->setText("100.00");
             f.optRefundType[0]->setChecked(true);
             f.optRefundType_Click(0);
             f.txtRecipient->setText("CORAZON MANALO");
             meanwhile();
             f.cmdIssue_Click();
             // What the save said, not what the print of the voucher after it says.
             for (const auto& m : t.messages())
                 if (m.text.contains(kStaleText) || m.text.startsWith("Data was successfully saved.")) told = m.text;
             f.reject();
         });
         frmRefundVoucher& f = frmRefundVoucher::instance();
         f.InitializeParms("26027", "100562", "100562", Currency(-850.50));
         f.LoadForm();
         return told.isEmpty() ? lastText(t) : told;
     },
     "Data was successfully saved.",
     otherCopysSave("26027", "EXEC Billing..sp_VELK_SaveCharges 'I', '26027', '100562', 'OR100990', 'PY', '', '1', '50', 'DEMO', "
                             "'', 'C', '', '', '100562', '', ''"),
     kOtherBillsAccount, false},
    {"DepositToTheFees", "24510",
     [](ScriptedUi& t, const Meanwhile& meanwhile, bool) {
         t.onModal("frmApplyPF", [&](QWidget* shown) {
             auto& a = *static_cast<frmApplyPF*>(shown);
             a.txtRvNum->setText("DP-000412");
             meanwhile();
             a.cmdIssue_Click();
             if (a.isVisible()) a.reject();
         });
         frmApplyPF& a = frmApplyPF::instance();
         a.InitializeParms("24510", "100514", "", Currency(), Currency(5000), Currency(3700), "SANTOS, OFELIA");
         a.LoadForm();
         return lastText(t);
     },
     "Data was successfully saved.",
     otherCopysSave("24510", "EXEC Billing..sp_VELK_SaveCharges 'I', '24510', '100514', 'DP-000412', 'AF', 'D004', '1', '2500', 'DEMO', "
                             "'', 'D', '', '', '', '', ''"),
     kOtherBillsAccount, false},
};

INSTANTIATE_TEST_SUITE_P(FigureWindows, TwoCopiesOfABill, ::testing::ValuesIn(kFigureWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// The other copy's writers of a bill's rows, none of which names the bill's change number: the
// database moves it on their every write. %1 is the bill, %2 its hospital number.
struct Writer {
    const char* name;
    const char* sql;
};

const Writer kWriters[] = {
    {"Correction",
     "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, "
     "DrCr) SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, -Quantity, -Amount, 'OTHER', TransDate, RoomID, DrCr FROM "
     "Billing..tbBillDailyBill WHERE LineID = IsNull((SELECT Min(LineID) FROM Billing..tbBillDailyBill WHERE IDNum = '%1' AND DrCr = 'D'), "
     "(SELECT Min(LineID) FROM Billing..tbBillDailyBill WHERE IDNum = '%1'))"},
    {"NewCharge", "EXEC Billing..sp_VELK_SaveCharges 'I', '%1', '%2', 'CS-OTHER', 'LB', 'LB001', '1', '350', 'OTHER', '', 'D'"},
    {"Discount", "EXEC Billing..sp_VELK_SaveCharges_Discount 'I', '%1', '%2', '900D', 'PW', '', '1', '100', 'OTHER', '', 'C', '', ''"},
    {"Allocation", "EXEC Billing..sp_VELK_SaveAllocatedCharges 'I', '%1', '%2', 'CP', '100', 'OTHER', 'C', 'CP', 'H', '', 'AR', '', "
                   "'OR-OTHER', '0', '', '', 0, 0, 0, ''"},
    {"Refund", "INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, AccountNum, TransDate) "
               "VALUES ('RV-OTHER', '%1', '%2', 50, 'H', '%2', GetDate())"},
    {"Package", "EXEC Billing..spPre_SavePackage '%1', 'LB', 'LB001', 'CBC', '350', '1', 'MAT01', '', '', ''"},
};

class AWriterOfTheBill : public TwoCopiesOfABillBase, public ::testing::WithParamInterface<std::tuple<WindowCase, Writer>> {};

// Whatever writes the bill's rows meanwhile, the window's save is refused and writes nothing.
TEST_P(AWriterOfTheBill, RefusesTheSaveOfAWindowOpenedBefore) {
    const auto& [window, writer] = GetParam();
    const QString bill = QString::fromLatin1(window.bill);
    Recordset rs = demo->Execute("SELECT HospNum FROM Billing..tbVelkMaster WHERE IDNum = '" + bill + "' UNION ALL "
                                 "SELECT HospNum FROM Patient_Data..tbPatient WHERE IDNum = '" + bill + "' UNION ALL "
                                 "SELECT HospNum FROM Patient_Data..tbOutPatient WHERE IDNum = '" + bill + "'");
    const QString hospNum = rs.Fields("HospNum").toString();
    rs.Close();
    QString theirs;
    scripted->clearMessages();
    const QString refused = window.save(
        *scripted,
        [&] {
            const qint64 before = StoredBillVersion(*demo, bill);
            demo->Execute(QString::fromLatin1(writer.sql).arg(bill, hospNum)).Close();
            EXPECT_GT(StoredBillVersion(*demo, bill), before) << "the write moved the bill's number";
            theirs = rows(bill);
        },
        true);
    EXPECT_TRUE(refused.contains(kStaleText)) << refused.toStdString();
    EXPECT_EQ(rows(bill), theirs) << "nothing of the refused save written";
}

INSTANTIATE_TEST_SUITE_P(FigureWindows, AWriterOfTheBill, ::testing::Combine(::testing::ValuesIn(kFigureWindows), ::testing::ValuesIn(kWriters)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(Windows, TwoCopiesOfABill, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// The windows that held the bill's number before every writer moved it, against those writers.
INSTANTIATE_TEST_SUITE_P(Windows, AWriterOfTheBill, ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::ValuesIn(kWriters)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A window opened from another (Discount Entry, a deduction's cancellation from the ledger) saves
// the bill over the number the opener read: the opener takes the number the save left, through
// every save of the window, and never past another copy's change.
TEST_F(DemoDatabaseTest, AWindowsOwnSavesAreNoOtherCopysChangeToTheWindowThatOpenedIt) {
    const QString bill = "26012";
    const qint64 opener = accounts::BillVersion(bill);
    accounts::HeldBillVersion window;
    window.Read(bill);
    const auto save = [&] {
        accounts::InHeldBillTransaction(window, [&](Connection& db) {
            db.Execute("Billing..sp_VELK_SaveCharges_Discount 'I', '26012', '100001', '901D', 'EM', '', '1', '100', 'DEMO', '', 'C', '', ''");
        });
    };
    save();
    save();
    EXPECT_EQ(window.Version(), StoredBillVersion(*demo, bill)) << "the window keeps what its own save left";
    EXPECT_EQ(accounts::BillVersionAfterOwnSaves(bill, opener), StoredBillVersion(*demo, bill));

    demo->Execute("Billing..sp_VELK_MoveBillVersion '26012'").Close();
    EXPECT_LT(accounts::BillVersionAfterOwnSaves(bill, opener), StoredBillVersion(*demo, bill)) << "another copy's change stays one";
    EXPECT_THROW(save(), std::exception);
    EXPECT_LT(window.Version(), StoredBillVersion(*demo, bill)) << "a refused save leaves the window the number it had";
}

// The record of the program's own saves is the data folder's: signed in to another one whose
// bills bear the same numbers at the same versions (a copy of the demo), a window there takes
// nothing of the first folder's saves for its own, and its save over a change is still refused.
TEST_F(DemoDatabaseTest, OwnSavesOnOneFolderAreNothingOnAnother) {
    const QString bill = "26012";
    const qint64 opener = accounts::BillVersion(bill);
    accounts::HeldBillVersion window;
    window.Read(bill);
    accounts::InHeldBillTransaction(window, [&](Connection& db) {
        db.Execute("Billing..sp_VELK_SaveCharges_Discount 'I', '26012', '100001', '901D', 'EM', '', '1', '100', 'DEMO', '', 'C', '', ''");
    });
    ASSERT_EQ(accounts::BillVersionAfterOwnSaves(bill, opener), StoredBillVersion(*demo, bill));

    TearDown();
    SetUp();  // another folder, the demo's bills at the demo's versions
    ASSERT_EQ(accounts::BillVersion(bill), opener);
    EXPECT_EQ(accounts::BillVersionAfterOwnSaves(bill, opener), opener) << "the other folder's save is not this one's";
    accounts::HeldBillVersion there;
    there.Read(bill);
    demo->Execute("Billing..sp_VELK_MoveBillVersion '26012'").Close();  // another copy, on this folder
    there.TakeOwnSaves();
    EXPECT_THROW(accounts::InHeldBillTransaction(there,
                                                 [&](Connection& db) {
                                                     db.Execute("Billing..sp_VELK_SaveCharges_Discount 'I', '26012', '100001', '901D', "
                                                                "'EM', '', '1', '100', 'DEMO', '', 'C', '', ''");
                                                 }),
                 std::exception);
}

// A save that may find it has nothing to write moves the number only before a write: one that
// writes nothing leaves the bill's number where it was (another copy's later save is not
// refused for it), and either is refused after another copy's change, nothing written.
TEST_F(DemoDatabaseTest, ASaveMovesTheNumberOnlyWhenItWritesAndIsRefusedWhenStaleEither) {
    // Bills of their own: the program's record of its own saves outlives one test's folder.
    const QString bill = "26017";
    const auto collector = [&] {
        return demo->Execute("SELECT ARCollectorID FROM Billing..tbVelkMaster WHERE IDNum = '26017'").Fields(0).toString();
    };
    struct Case {
        const char* name;
        bool writes;
        bool otherCopyFirst;
        const char* collector;
    };
    for (const Case c : {Case{"nothing to write", false, false, "C1"}, Case{"a write", true, false, "C2"},
                         Case{"nothing to write, stale", false, true, "C3"}, Case{"a write, stale", true, true, "C4"}}) {
        SCOPED_TRACE(c.name);
        accounts::HeldBillVersion window;
        window.Read(bill);
        if (c.otherCopyFirst) demo->Execute("Billing..sp_VELK_MoveBillVersion '26017'").Close();
        const qint64 before = StoredBillVersion(*demo, bill);
        const QString kept = collector();
        const auto save = [&] {
            accounts::InHeldBillTransaction(
                window,
                [&](Connection& db) {
                    if (!c.writes) return;
                    window.Move(db);
                    db.Execute(QString("UPDATE Billing..tbVelkMaster SET ARCollectorID = '%1' WHERE IDNum = '26017'").arg(c.collector));
                },
                accounts::BillVersionMove::BeforeFirstWrite);
        };
        if (c.otherCopyFirst) {
            try {
                save();
                ADD_FAILURE() << "a stale save passed";
            } catch (const std::exception& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(kStaleText)) << e.what();
            }
            EXPECT_EQ(StoredBillVersion(*demo, bill), before);
            EXPECT_EQ(collector(), kept);
            EXPECT_LT(window.Version(), before);
            continue;
        }
        save();
        EXPECT_EQ(collector(), c.writes ? QString(c.collector) : kept);
        if (c.writes) EXPECT_GT(StoredBillVersion(*demo, bill), before);
        else EXPECT_EQ(StoredBillVersion(*demo, bill), before);
        EXPECT_EQ(window.Version(), StoredBillVersion(*demo, bill)) << "the window goes on from what its save left";
    }
}

// A write of the bill that compares nothing (the ledger's status, a redemption) is still this
// program's own: the window that held the number it found takes it back, a window that held an
// older one does not.
TEST_F(DemoDatabaseTest, AnUncomparedWriteIsTakenBackOnlyByTheWindowThatHeldTheNumberItFound) {
    const QString bill = "26018";
    accounts::HeldBillVersion current, stale;
    stale.Read(bill);
    const qint64 staleRead = stale.Version();
    demo->Execute("Billing..sp_VELK_MoveBillVersion '26018'").Close();
    current.Read(bill);
    accounts::InOwnBillTransaction(bill, [](Connection& db) {
        db.Execute("Billing..sp_VELK_SaveCharges_Discount 'I', '26018', '100001', '901D', 'EM', '', '1', '100', 'DEMO', '', 'C', '', ''");
    });
    ASSERT_GT(StoredBillVersion(*demo, bill), current.Version()) << "the write moved the number";
    current.TakeOwnSaves();
    stale.TakeOwnSaves();
    EXPECT_EQ(current.Version(), StoredBillVersion(*demo, bill));
    EXPECT_EQ(stale.Version(), staleRead) << "another copy's change stays one";
}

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

// Writes of a bill's rows that a trigger reads more closely than "a row was written": whether
// each moves the bill's number. The set-up runs first and may move it; only the write counts.
struct CloseWrite {
    const char* name;
    const char* bill;
    const char* setup;
    const char* write;
    bool moves;
};

const CloseWrite kCloseWrites[] = {
    {"MarkedRowDeleted", "26040", "", "DELETE FROM Billing..tmpHMO WHERE IDNum = '26040' AND Refnum = 'RB1102'", true},
    {"UnmarkedRowDeleted", "26040",
     "INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) VALUES ('26040', 'NEW-1', 'LB', 'LB001', '')",
     "DELETE FROM Billing..tmpHMO WHERE IDNum = '26040' AND Refnum = 'NEW-1'", false},
    {"SelfPayHospitalNumber", "26001", "UPDATE Billing..tbVelkMaster SET AccountNum = NULL WHERE IDNum = '26001'",
     "UPDATE Billing..tbVelkMaster SET HospNum = '100002' WHERE IDNum = '26001'", true},
    {"SelfPayBlankAccountHospitalNumber", "26001", "UPDATE Billing..tbVelkMaster SET AccountNum = '  ' WHERE IDNum = '26001'",
     "UPDATE Billing..tbVelkMaster SET HospNum = '100003' WHERE IDNum = '26001'", true},
    {"NamedAccountHospitalNumber", "26002", "", "UPDATE Billing..tbVelkMaster SET HospNum = '100009' WHERE IDNum = '26002'", false},
    {"ReminderDate", "26001", "UPDATE Billing..tbVelkMaster SET AccountNum = NULL WHERE IDNum = '26001'",
     "UPDATE Billing..tbVelkMaster SET FirstReminderDate = '06/01/2026' WHERE IDNum = '26001'", false},
};

TEST_F(DemoDatabaseTest, AWriteMovesTheBillsNumberExactlyWhenItChangesWhatTheBillCharges) {
    for (const CloseWrite& c : kCloseWrites) {
        SCOPED_TRACE(c.name);
        const QString bill = QString::fromLatin1(c.bill);
        if (*c.setup) demo->Execute(QString::fromLatin1(c.setup)).Close();
        const qint64 before = StoredBillVersion(*demo, bill);
        demo->Execute(QString::fromLatin1(c.write)).Close();
        if (c.moves) EXPECT_GT(StoredBillVersion(*demo, bill), before);
        else EXPECT_EQ(StoredBillVersion(*demo, bill), before);
    }
}

}  // namespace
}  // namespace ar::test
