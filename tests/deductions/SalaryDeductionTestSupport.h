#pragma once
// The salary-deduction windows headless: the transaction entry's fixture (clerk E042, the
// components, patient 100001 with admission 26001 in room 301 of class C, visits P0000101
// of an HMO and P0000102, revenue codes with XR an examination section, doctor D001) at
// site RVW, with
//   - revenue codes "SD" (a credit without items) and "SF" (a payment-type line);
//   - charge items under "SD" priced by rate class (SD001; SD002 priced at 0) and an other
//     charge under "XR" (XRX01);
//   - salary deductions posted on admission 26001 (500.00, one) and visit P0000102 (300.00,
//     two).
#include "SalaryDeductionWalk.h"
#include "transactions/TransactionTestSupport.h"

#include "deductions/frmSalaryDedCancellation.h"
#include "deductions/frmSalaryDeductionEntry.h"

#include <QDateEdit>
#include <QLabel>

namespace ar::test {

class SalaryDeductionTest : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        gClientName = QStringLiteral("RVW");
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode) VALUES
    ('SD', 'SALARY DEDUCTION', 'N', 0, '', 'C', 'P', '1130-01', '1130-91'),
    ('SF', 'SALARY DEDUCTION - PROF. FEE', 'N', 0, '', 'P', 'P', '1130-02', '1130-92');
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
    ('SD', 'SD001', 'SALARY DEDUCTION - MEDICINES', 100, 110, 125.456, 130, 140, 150, 160, 300),
    ('SD', 'SD002', 'SALARY DEDUCTION - SUPPLIES', 0, 0, 0, 0, 0, 0, 0, 0),
    ('XR', 'XRX01', 'X-RAY READING (OUTSIDE FILM)', 200, 200, 220, 220, 240, 240, 260, 260);
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr)
    VALUES ('26001', '100001', 'SD-0001', 'SD', 'SD001', 1, 500, 'DEMO', '11/30/2026', '301', 'C');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr)
    VALUES ('P0000102', '100001', 'SD-0002', 'SD', NULL, 2, 300, 'DEMO', '11/30/2026', 'OPD', 'C');
)");
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        if (auto* w = frmSalaryDeductionEntry::existing()) {
            w->close();
            delete w;
        }
        if (auto* w = frmSalaryDedCancellation::existing()) {
            w->close();
            delete w;
        }
        TransactionTest::TearDown();
    }

    // The entry window (or its twin) loaded as its opener leaves it, not shown.
    template <class Window = frmSalaryDeductionEntry>
    Window& load(const QString& admission, const QString& formType = "Salary Deduction Entry",
                 const QString& hospNum = "100001") {
        Window& w = Window::instance();
        w.HospNum(hospNum);
        w.AdmissionNumber(admission);
        w.FormType(formType);
        w.Form_Load();
        return w;
    }

    // The revenue record "SD" as the billing component is to give it.
    void setSD(const QString& withItems, const QString& drCr) {
        db.Run("UPDATE Build_File..tbCoRevenueCode SET WithItems = " + (withItems.isNull() ? QString("NULL") : "'" + withItems + "'") +
               ", DrCr = '" + drCr + "' WHERE RevenueID = 'SD'");
    }

    static QStringList walk(SalaryDeductionLines& lines, const QStringList& texts, bool passOn = true) {
        return WalkLines(lines, texts, passOn);
    }
};

}  // namespace ar::test
