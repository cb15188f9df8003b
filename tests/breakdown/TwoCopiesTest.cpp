// Two clerks on one bill, through each window that saves a bill's line splits, per-item splits or
// HMO marks: a save that changed nothing writes nothing (no row, not the bill's change number);
// a save over another copy's change of the bill is refused with nothing of it written; another
// copy's change of another bill refuses nothing. "The other copy" writes through the procedures
// its windows call, between this window's opening and its save.
#include "BreakdownTestSupport.h"

#include "breakdown/frmSOABreakdownPerItem.h"
#include "statements/frmForHMODetailed.h"
#include "support/BillRows.h"

#include <QPushButton>

namespace ar::test {
namespace {

const QString kStaleSentence = QStringLiteral(
    "Another user has changed this bill since this window was opened: nothing was saved.");
const QString kSavedSentence = QStringLiteral("Data successfully saved!");
const QString kUnchangedSentence = QStringLiteral("Nothing was changed, so nothing was saved.");

// The other copy's change of a bill's line split, as the departmental window writes one: the
// bill's change number moved first, its splits cleared and stored anew.
QString otherCopysSplit(const QString& bill) {
    return "EXEC Billing..sp_VELK_MoveBillVersion '" + bill + "' "
           "EXEC Billing..sp_BILLING_ClearPxHMO '" + bill + "' "
           "EXEC Billing..sp_BILLING_SaveHMO '" + bill + "', 'RM', '301', 'ROOM AND BOARD', 9000, 0, 2500, 6500, 0, 'D', 'H', 0, '1'";
}

class TwoCopies : public BreakdownTest {
public:
    // The table's drivers work the windows as the tests here do.
    using BreakdownTest::openPartition;
    using BreakdownTest::openPartitionVer2;
    using BreakdownTest::typeShare;
    using BreakdownTest::request;
    using LedgerTest::scripted;
    using DbTest::db;

protected:
    void SetUp() override {
        BreakdownTest::SetUp();
        // Another admission of the same patient: the other copy's work there touches 26050 in nothing.
        db.Run(R"(
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID) VALUES ('26051', '100001', '04/07/2024', '04/09/2024', '04/09/2024', 'HMO001', '301');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('26051', '100001', 'I', 'HMO001', '0');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26051', '100001', 'RB02', 'RM', '301', 2, 9000, '04/08/2024', 'D');
)");
        gClientName = "QTN";
    }
    void TearDown() override {
        delete frmForHMODetailed::existing();
        BreakdownTest::TearDown();
    }

    QString rows(const QString& bill = "26050") { return BillRows(db.server(), bill); }

public:
    static int rowOf(const ctlGrid* grid, int col, const QString& text) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->GetText(r, col) == text) return r;
        return -1;
    }
};

// One window's save: opens it on 26050, runs `meanwhile` (the other copy's work) while it is
// open, changes a share (or a mark) when `change`, saves, and answers what the clerk was told.
using Save = std::function<QString(TwoCopies&, const std::function<void()>& meanwhile, bool change)>;

struct WindowCase {
    const char* name;
    Save save;
    std::function<void(TwoCopies&)> prepare = nullptr;  // what the bill holds before
};

// What the other copy writes on a bill, through another window.
struct WriterCase {
    const char* name;
    QString (*statement)(const QString& bill);
};

// The other copy's writes of a bill's rows through the windows that do not hold the bill's
// version themselves: each moves it all the same, as every write of a bill's rows does.
QString billWrite(const char* statement, const QString& bill) { return QString::fromLatin1(statement).arg(bill); }

const WriterCase kWriters[] = {
    {"LineSplit", otherCopysSplit},
    // Trans. Correction cancels half of the room.
    {"Correction",
     [](const QString& bill) {
         return billWrite("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, "
                          "DrCr) VALUES ('%1', '100001', 'RB01', 'RM', '301', 1, -4500, '03/10/2024', 'D')",
                          bill);
     }},
    {"NewCharge",
     [](const QString& bill) {
         return billWrite("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, "
                          "DrCr) VALUES ('%1', '100001', 'C190', 'LB', 'FBS', 1, 150, '03/10/2024', 'D')",
                          bill);
     }},
    // A fee discount of 175.00 on D001.
    {"Discount",
     [](const QString& bill) {
         return billWrite("INSERT INTO Billing..tbBillDiscountDetails (IDNum, RevenueID, ItemID, Amount, PHIC, Discount) "
                          "VALUES ('%1', 'MD', 'D001', 3000, 0, 175)",
                          bill);
     }},
    {"Allocation",
     [](const QString& bill) {
         return billWrite("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, RevenueCode, "
                          "RefNum, AccountNum, TransDate) VALUES ('I', '%1', '100001', 'CP', 1000, 'C', 'CP', 'OR5001', 'HMO001', "
                          "'03/10/2024')",
                          bill);
     }},
    {"Refund",
     [](const QString& bill) {
         return billWrite("INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, AccountNum, "
                          "TransDate) VALUES ('RV-%1', '%1', '100001', 500, 'H', '100001', '03/10/2024')",
                          bill);
     }},
    {"Package",
     [](const QString& bill) {
         return billWrite("INSERT INTO Billing..tbPackage_Transaction (IDNum, RevenueID, ItemID, Description, Amount, Quantity, PackageID, "
                          "RefNum, TransDate) VALUES ('%1', 'RM', '301', 'ROOM AND BOARD', 4000, 1, 'PK01', 'RB01', '03/10/2024')",
                          bill);
     }},
};

class TwoCopiesOnOneBill : public TwoCopies, public ::testing::WithParamInterface<std::tuple<WindowCase, WriterCase>> {
protected:
    const WindowCase& window() const { return std::get<0>(GetParam()); }
    const WriterCase& writer() const { return std::get<1>(GetParam()); }
    QString save(const std::function<void()>& meanwhile, bool change) {
        scripted->clearMessages();
        const QString told = window().save(*this, meanwhile, change);
        return told;
    }
};

TEST_P(TwoCopiesOnOneBill, AnUnchangedSaveWritesNothingAndOnlyAnotherCopysChangeOfThisBillRefuses) {
    if (window().prepare) window().prepare(*this);

    // Saved as it opened: nothing written, the change number not moved, so a copy that read the
    // bill before still saves.
    const QString before = rows();
    EXPECT_EQ(save([] {}, false), kUnchangedSentence);
    EXPECT_EQ(rows(), before);

    // Another copy changed this bill meanwhile: refused, and its change stands whole.
    QString theirs;
    const QString refused = save(
        [&] {
            db.Run(writer().statement("26050"));
            theirs = rows();
        },
        true);
    EXPECT_TRUE(refused.contains(kStaleSentence)) << refused.toStdString();
    EXPECT_EQ(rows(), theirs);

    // Another copy changed another bill: the save passes and writes its change.
    const qint64 version = StoredBillVersion(db.server(), "26050");
    QString other;
    EXPECT_EQ(save(
                  [&] {
                      db.Run(writer().statement("26051"));
                      other = rows("26051");
                  },
                  true),
              kSavedSentence);
    EXPECT_EQ(rows("26051"), other);
    EXPECT_GT(StoredBillVersion(db.server(), "26050"), version);
}

QString departmentalSave(TwoCopies& t, const std::function<void()>& meanwhile, bool change) {
    t.openPartition([&](frmSOABreakDownPartition& w) {
        meanwhile();
        if (change) TwoCopies::typeShare(w.grdHospCharges, 4, 5, "1,000.00");
        t.scripted->pushAnswer(vbNo);  // not several companies
        w.optOptions[0]->click();
        if (w.isVisible()) w.optOptions[1]->click();
    });
    return t.scripted->messages().isEmpty() ? QString() : t.scripted->lastMessage().text;
}

QString twoHMOsSave(TwoCopies& t, const std::function<void()>& meanwhile, bool change) {
    gClientName = "YQRT";
    t.openPartitionVer2([&](frmSOABreakDownPartitionVer2& w) {
        meanwhile();
        if (change) TwoCopies::typeShare(w.grdProfFee, 1, 7, "1,000");
        w.optOptions[0]->click();
        if (w.isVisible()) w.optOptions[1]->click();
    });
    return t.scripted->messages().isEmpty() ? QString() : t.scripted->lastMessage().text;
}

const WindowCase kWindows[] = {
    // The partition windows store every line shown while the bill holds other splits: an
    // earlier save has stored them as the window shows them.
    {"Departmental", departmentalSave, [](TwoCopies& t) { departmentalSave(t, [] {}, false); }},
    {"TwoHMOs", twoHMOsSave, [](TwoCopies& t) { twoHMOsSave(t, [] {}, false); }},
    {"PerItem",
     [](TwoCopies& t, const std::function<void()>& meanwhile, bool change) {
         frmPatientsLedger& ledger = frmPatientsLedger::instance();
         ledger.txtCompany[3]->setText("MEDICARD");
         ledger.txtAccountTransfer[3]->setText("HMO001");
         ledger.txtTransferAmount[3]->setText("1,100.00");
         ledger.show();
         t.scripted->onModal("frmSOABreakdownPerItem", [&](QWidget* shown) {
             auto& w = *static_cast<frmSOABreakdownPerItem*>(shown);
             meanwhile();
             if (change) {
                 // 50.00 of CBC moves to D002's fee: the account's total stays 1,100.00.
                 const bool moved = w.grdHospCharges->GetText(TwoCopies::rowOf(w.grdHospCharges, 2, "CBC"), 7) == "50.00";
                 TwoCopies::typeShare(w.grdHospCharges, TwoCopies::rowOf(w.grdHospCharges, 2, "CBC"), 7, moved ? "100.00" : "50.00");
                 TwoCopies::typeShare(w.grdProfFee, 2, 8, moved ? "1000" : "1050");
             }
             w.optOptions->click();
             if (w.isVisible()) w.optOptionsCancel->click();
         });
         RegisteredBreakdownWindows().perItem(TwoCopies::request());
         return t.scripted->messages().isEmpty() ? QString() : t.scripted->lastMessage().text;
     },
     // The account's shares as an earlier save stored them: 100.00 of CBC, 1,000.00 of D002.
     [](TwoCopies& t) {
         t.db.Run("Billing..sp_BILLING_SaveHMO_Detailed_TEMP '26050', 'LB', 'CBC', 'CBC', 350, 50, 100, 165, 35, 'D', 'H', 0, '', "
                  "'HMO001', 165, '03/10/2024'");
         t.db.Run("Billing..sp_BILLING_SaveHMO_Detailed_TEMP '26050', 'MD', 'D002', 'DR. AQUINO, TERESA', 2000, 0, 1000, 500, 0, "
                  "'P', 'F', 500, '', 'HMO001', 500, '03/10/2024'");
     }},
    {"ItemMarker",
     // A mark is written as it is clicked; a click on a line another clerk took ("2") changes
     // nothing and writes nothing.
     [](TwoCopies& t, const std::function<void()>& meanwhile, bool change) {
         constexpr int kRefnum = 4;
         t.scripted->onModal("frmForHMODetailed", [&](QWidget* shown) {
             auto& marker = *static_cast<frmForHMODetailed*>(shown);
             meanwhile();
             const QString line = change ? "C101" : "C103";
             for (int row = 0; row < marker.grdForHMO->model()->rowCount(); ++row)
                 if (marker.CellText(row, kRefnum) == line) marker.grdForHMO_Click(row);
         });
         t.openPartition([&](frmSOABreakDownPartition& w) {
             t.scripted->clearMessages();
             w.cmdHMODetailed->click();
             w.optOptions[1]->click();
         });
         for (const auto& m : t.scripted->messages())
             if (m.text.contains(kStaleSentence)) return m.text;
         // The marks say nothing when they pass: a click that wrote nothing stands for an
         // unchanged save, one that wrote its mark for a save.
         return change ? kSavedSentence : kUnchangedSentence;
     },
     [](TwoCopies& t) {
         t.db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) VALUES ('26050', 'C103', 'LB', 'CBC', '2')");
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, TwoCopiesOnOneBill, ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::ValuesIn(kWriters)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A bill of 400 marked lines: another copy changing the last mark from 1 to 2 refuses the next
// mark of a window opened before, and the other copy's mark stands.
TEST_F(TwoCopies, TheLastOfFourHundredMarksChangedByAnotherCopyRefusesTheNextMark) {
    db.Run("DECLARE @i int SET @i = 1 WHILE @i <= 400 BEGIN "
           "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
           "VALUES ('26050', '100001', 'L' + Right('000' + Convert(varchar(4), @i), 4), 'LB', 'CBC', 1, 10, '03/08/2024', 'D') "
           "SET @i = @i + 1 END");
    db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) "
           "SELECT IDNum, RefNum, RevenueID, ItemID, '1' FROM Billing..tbBillDailyBill WHERE IDNum = '26050' AND RefNum LIKE 'L%'");
    ASSERT_EQ(db.Count("Billing..tmpHMO WHERE IDNum = '26050' AND isHMO = '1'"), 400);
    QString theirs;
    scripted->onModal("frmForHMODetailed", [&](QWidget* shown) {
        auto& marker = *static_cast<frmForHMODetailed*>(shown);
        // The other copy's marker takes the last line: its write moves the bill's number.
        db.Run("EXEC Billing..sp_VELK_MoveBillVersion '26050' "
               "UPDATE Billing..tmpHMO SET isHMO = '2' WHERE IDNum = '26050' AND Refnum = 'L0400'");
        theirs = rows();
        for (int row = 0; row < marker.grdForHMO->model()->rowCount(); ++row)
            if (marker.CellText(row, 4) == "C101") marker.grdForHMO_Click(row);
    });
    openPartition([&](frmSOABreakDownPartition& w) {
        scripted->clearMessages();
        w.cmdHMODetailed->click();
        w.optOptions[1]->click();
    });
    bool told = false;
    for (const auto& m : scripted->messages()) told = told || m.text.contains(kStaleSentence);
    EXPECT_TRUE(told);
    EXPECT_EQ(rows(), theirs);
    EXPECT_EQ(db.Scalar("SELECT isHMO FROM Billing..tmpHMO WHERE IDNum = '26050' AND Refnum = 'L0400'").toString(), "2");
}

// One clerk: the departmental window opens its own SOA Breakdown pick-list, marks a line there
// and closes it, then saves a share. The marks are the window's own child's, not another
// user's: the save passes. Opening the list writes nothing, also over a mark row of a line the
// bill no longer has. Another copy's change of the bill before the list opened, or while it
// was open, still refuses the window's save, with nothing of it written.
TEST_F(TwoCopies, TheDepartmentalWindowIsNotRefusedForItsOwnPickListsMarks) {
    constexpr int kRefnum = 4;
    db.Run("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) VALUES ('26050', 'GONE1', 'LB', 'FBS', '1')");
    enum When { Never, BeforeTheList, WhileTheListIsOpen };
    for (const When when : {Never, BeforeTheList, WhileTheListIsOpen}) {
        SCOPED_TRACE(int(when));
        const auto otherCopy = [&] { db.Run(otherCopysSplit("26050")); };
        QString opened, theirs;
        scripted->onModal("frmForHMODetailed", [&](QWidget* shown) {
            auto& marker = *static_cast<frmForHMODetailed*>(shown);
            opened = rows();
            if (when == WhileTheListIsOpen) otherCopy();
            for (int row = 0; row < marker.grdForHMO->model()->rowCount(); ++row)
                if (marker.CellText(row, kRefnum) == "C101") marker.grdForHMO_Click(row);
        });
        scripted->clearMessages();
        openPartition([&](frmSOABreakDownPartition& w) {
            if (when == BeforeTheList) otherCopy();
            const QString before = rows();
            w.cmdHMODetailed->click();
            EXPECT_EQ(opened, before) << "opening the list writes nothing";
            theirs = rows();
            typeShare(w.grdHospCharges, 4, 5, "1,000.00");
            scripted->pushAnswer(vbNo);  // not several companies
            w.optOptions[0]->click();
            if (w.isVisible()) w.optOptions[1]->click();
        });
        const QString told = scripted->lastMessage().text;
        if (when == Never) {
            EXPECT_EQ(told, kSavedSentence);
            EXPECT_EQ(db.Scalar("SELECT HMO FROM Billing..tbBillHMOCharges WHERE IDNum = '26050' AND ItemID = 'CEFUROXIME'").toDouble(),
                      1000.0);
        } else {
            EXPECT_TRUE(told.contains(kStaleSentence)) << told.toStdString();
            EXPECT_EQ(rows(), theirs);
        }
        EXPECT_EQ(db.Scalar("SELECT isHMO FROM Billing..tmpHMO WHERE IDNum = '26050' AND Refnum = 'GONE1'").toString(), "1");
        db.Run("DELETE FROM Billing..tbBillHMOCharges WHERE IDNum = '26050' "
               "DELETE FROM Billing..tmpHMO WHERE IDNum = '26050' AND Refnum = 'C101'");
    }
}

}  // namespace
}  // namespace ar::test
