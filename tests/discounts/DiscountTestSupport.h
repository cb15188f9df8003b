#pragma once
// The ledger's signed-in clerk and rows (LedgerTestSupport.h) with what the discount window
// reads: discount types (the senior-citizen type, an ordinary type with preset rates and a
// room-accommodation rule, one without rates), rooms, and admission 26050 of patient 100050,
// born on the test day sixty years ago, in room 301 with a bill of room accommodation over
// two days, laboratory, medicines, a doctor's fee and the PHIC share of the room.
#include "accounts/LedgerTestSupport.h"

#include "discounts/DiscountComputation.h"
#include "discounts/RegisterDiscounts.h"
#include "discounts/frmDiscountComputation.h"
#include "lookups/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"

#include <QGroupBox>
#include <QTableWidget>
#include <QToolButton>

namespace ar::test {

// Chooses the type entry of the code (the empty entry for an empty code).
inline void choose(frmDiscountComputation& w, const QString& code) {
    for (int i = 0; i < w.cmbDiscount->count(); ++i)
        if (code.isEmpty() ? w.cmbDiscount->itemText(i).isEmpty() : w.cmbDiscount->itemText(i).startsWith(code)) {
            w.cmbDiscount->setCurrentIndex(i);
            return;
        }
    FAIL() << "no entry " << code.toStdString();
}

class DiscountTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        db.Run(R"(
INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName, SortOrder) VALUES ('CF', 'SENIOR CITIZEN', 1);
INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName, SortOrder) VALUES ('EM', 'EMPLOYEE', 2);
INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName, SortOrder) VALUES ('PW', 'PERSON WITH DISABILITY', 3);
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate, issemiPrivate, NoofDays, BeyondDiscount)
    VALUES ('EM', 'RA', 20, 'Y', 20, 1, 3, 50);
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'LB', 10, 'N', 25);
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'PH', 5, 'Y', 5);
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'MD', 10, 'N', 10);
INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('EM', 'LB', 'LB001', 30);
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('RA', 'ROOM ACCOMMODATION');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'SANTIAGO', 'RAMON');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, SeniorCitizenID)
    VALUES ('100050', 'VILLAREAL', 'CONSUELO', 'BAUTISTA', '12/12/1966', 'SC-0421');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID) VALUES ('26050', '100050', '11/02/2026', 'CO0101', '301');
INSERT INTO Patient_Data..tbPatient2 (IDNum, SeniorCitizen) VALUES ('26050', 1);
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('26050', '100050', 'I', 'CO0101', '0');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100050', 'RA', '301', 1, 4500, '11/02/2026 09:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100050', 'RA', '301', 1, 4500, '11/03/2026 00:05', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100050', 'LB', 'LB001', 1, 1000, '11/02/2026 10:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100050', 'LB', 'LB002', 1, 500, '11/03/2026 10:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100050', 'PH', 'PH001', 2, 800, '11/03/2026 11:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100050', 'MD', 'D001', 1, 3000, '11/03/2026 12:00', 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26050', '100050', 'PHIC1', 'MC', 'RA', 1000, '11/04/2026', 'C');
)");
        db.ClearLog();
    }

    void TearDown() override {
        frmDiscountComputation::Unload();
        frmPatientsLedger::RegisterOptionWindow(14, nullptr);
        LedgerTest::TearDown();
    }

    // A fresh window for the admission, loaded as its opening loads it, not shown.
    frmDiscountComputation& window(const QString& admission = "26050", const QString& hospNum = "100050",
                                   const QString& room = "301") {
        frmDiscountComputation::Unload();
        frmDiscountComputation& w = frmDiscountComputation::instance();
        w.IDNum = admission;
        w.HospNum = hospNum;
        w.RoomNo = room;
        w.Account = "CO0101";
        w.LastName = "VILLAREAL";
        w.FirstName = "CONSUELO";
        w.MiddleName = "BAUTISTA";
        w.Form_Load();
        return w;
    }

    static bool shown(const QWidget* w) { return !w->isHidden(); }

    // The cells of a grid row, columns 0 to the last.
    static QStringList row(const QTableWidget* grid, int r) {
        QStringList cells;
        for (int c = 0; c < FlexCols(grid); ++c) cells << FlexText(grid, r, c);
        return cells;
    }
};

}  // namespace ar::test

namespace ar::test {

// A computed window (type EM) whose main grid is then replaced by `rows`, each the 13 cells
// of a grid row, followed by the empty row the computation leaves at the end (unless
// `trailingRow` is false); the totals boxes are set as given.
inline void fillGrid(frmDiscountComputation& w, const std::vector<QStringList>& rows, bool trailingRow = true) {
    w.SetupDiscountGrid();
    QTableWidget* g = w.grdSeniorDiscount;
    SetFlexRows(g, int(rows.size()) + (trailingRow ? 2 : 1));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) SetFlexText(g, int(r) + 1, c, rows[r][c]);
}

// A grid row: revenue, description, gross, PHIC, item flag, discount, net-of-PHIC flag,
// rate, item, location and special flag; the report order and picture columns stay empty.
inline QStringList gridRow(const QString& revenue, const QString& description, const QString& gross, const QString& phic,
                           const QString& itemRow, const QString& discount, const QString& net = "N", const QString& rate = "0.0000",
                           const QString& item = "", const QString& location = "", const QString& special = "") {
    return {revenue, description, gross, phic, itemRow, "1", discount, net, rate, item, location, "", special};
}

}  // namespace ar::test
