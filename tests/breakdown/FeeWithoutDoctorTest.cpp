// A doctor's fee may be charged without its doctor. Every list of the fees per doctor shows it
// as a row of its own, code '', named "PROFESSIONAL FEE" as the discount window names it and
// settled by the credits that name no doctor; the breakdown windows keep its discount and
// save its shares and its move under that empty code.
//
// Admission 26060 (MEDICARD, HMO001), worked out by hand:
//   RM ROOM AND BOARD            5,000.00   PY paid 2,000.00 (the hospital bill's, not a fee's)
//   MD D001 (SANTIAGO, RAMON)    4,000.00   FP paid 1,000.00, tax 66 100.00      paid  1,100.00
//                                           discount entry 400.00, PHIC 150.00   owed  2,500.00
//   MD without a doctor          3,500.00   FP paid 500.00 naming no doctor      paid    500.00
//                                           FD 200.00 naming no doctor (the
//                                           allocation's) and discount entry
//                                           350.00                           discount  550.00
//                                                                                owed  2,450.00
//   The discount entry books its discount twice, as a details row (the Discount column) and
//   as a fee discount line under its control number (D601), which is therefore no payment.
//   MD D777 (not in the file)    1,200.00   a discount saved per item (999.00, its summary row
//                                           names no doctor): no one's discount
//   stored splits:   D001 HMO 500.00; no doctor HMO 1,000.00, HMO2 250.00
//   per-item shares: no doctor 700.00 to HMO001, 50.00 to CO0101
//   moves:           no doctor 1,500.00 from HMO001 to CO0101
#include "BreakdownTestSupport.h"

#include "accounts/frmPatientsLedger.h"

#include <QComboBox>
#include <QPushButton>

namespace ar::test {
namespace {

class FeeWithoutDoctor : public BreakdownTest {
protected:
    void SetUp() override {
        BreakdownTest::SetUp();
        db.Run(R"(
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID) VALUES ('26060', '100001', '04/01/2024 08:00', '04/03/2024 10:00', '04/03/2024 12:00', 'HMO001', '301');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('26060', '100001', 'I', 'HMO001', '0');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES
    ('26060', '100001', 'RB01', 'RM', '301', 1, 5000, '04/02/2024', 'D'),
    ('26060', '100001', NULL, 'MD', 'D001', 1, 4000, '04/03/2024', 'P'),
    ('26060', '100001', NULL, 'MD', NULL, 1, 3500, '04/03/2024', 'P'),
    ('26060', '100001', NULL, 'MD', 'D777', 1, 1200, '04/03/2024', 'P'),
    ('26060', '100001', 'OR601', 'PY', NULL, 1, 2000, '04/04/2024', 'C'),
    ('26060', '100001', 'OR601', 'FP', 'D001', 1, 1000, '04/04/2024', 'P'),
    ('26060', '100001', 'OR601', '66', 'D001', 1, 100, '04/04/2024', 'P'),
    ('26060', '100001', 'OR601', 'FP', NULL, 1, 500, '04/04/2024', 'P'),
    ('26060', '100001', 'DS601', 'FD', '', 1, 200, '04/04/2024', 'P'),
    ('26060', '100001', 'D601', 'FD', 'D001', 1, 400, '04/05/2024', 'P'),
    ('26060', '100001', 'D601', 'FD', NULL, 1, 350, '04/05/2024', 'P');
INSERT INTO Billing..tbBillDiscountDetails (IDNum, DiscountCode, RevenueID, ItemID, Amount, PHIC, Discount, ControlNum) VALUES
    ('26060', 'SC', 'MD', NULL, 3500, 0, 350, 'D601'),
    ('26060', 'SC', 'MD', 'D001', 4000, 150, 400, 'D601'),
    ('26060', 'GD', 'MD', NULL, 1200, 0, 999, 'D602');
INSERT INTO Billing..tbBillDiscountedItems (IDNum, DiscountCode, ItemID, Amount, Discount, RevenueID, ControlNum) VALUES
    ('26060', 'GD', 'D777', 1200, 999, 'MD', 'D602');
)");
        db.ClearLog();
    }

    void storeSplitsSharesAndMove() {
        db.Run(R"(
INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, ItemID, HMO, HMO2) VALUES ('26060', 'MD', '', 1000, 250), ('26060', 'MD', 'D001', 500, 0);
INSERT INTO Billing..tbBillHMOCharges (IDNum, AccountNum, RevenueID, ItemID, Amount) VALUES ('26060', 'HMO001', 'MD', '', 700);
INSERT INTO Billing..tbBillHMOChargesDetailed_TEMP (IDNum, RevenueID, ItemID, Accountnum, HMO, ExcessHMO, TransDate) VALUES
    ('26060', 'MD', '', 'HMO001', 700, 1750, '04/05/2024'), ('26060', 'MD', '', 'CO0101', 50, 1700, '04/06/2024');
INSERT INTO Billing..tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount) VALUES ('26060', '', 'CO0101', 'HMO001', 1500);
)");
    }

    // The rows of a statement, each as the named fields joined by "|"; money with two decimals.
    inline static const QStringList kTextFields{"ItemID", "Code", "DoctorID", "Description", "ToAccount", "FromAccount"};
    QStringList rowsOf(const QString& sql, const QStringList& fields) {
        QStringList rows;
        for (Recordset rs = db.connection()->Execute(sql); !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (const QString& f : fields)
                cells << (kTextFields.contains(f) ? rs.Text(f) : QString::number(rs.Fields(f).toDouble(), 'f', 2));
            rows << cells.join('|');
        }
        return rows;
    }
};

struct FeeListCase {
    const char* name;
    const char* sql;
    QStringList fields;
    QStringList rows;
};

// Each list of the fees per doctor, against the figures above.
TEST_F(FeeWithoutDoctor, EveryFeeListGivesItARowOfItsOwn) {
    storeSplitsSharesAndMove();
    const QStringList breakdown{"ItemID", "Description", "Amount", "Payment", "Discount", "PHIC", "hmo"};
    const FeeListCase cases[] = {
        {"partition fees", "Billing..sp_BILLING_LoadProfessionalFees '26060'", breakdown + QStringList{"hmo2"},
         {"D001|DR. SANTIAGO, RAMON|4000.00|1100.00|400.00|150.00|500.00|0.00",
          "|PROFESSIONAL FEE|3500.00|500.00|550.00|0.00|1000.00|250.00", "D777|D777|1200.00|0.00|0.00|0.00|0.00|0.00"}},
        {"per-item fees of the HMO", "Billing..sp_BILLING_LoadProfessionalFees_PerItem '26060','HMO001'", breakdown,
         {"D001|DR. SANTIAGO, RAMON|4000.00|1100.00|400.00|150.00|0.00", "|PROFESSIONAL FEE|3500.00|500.00|550.00|0.00|700.00",
          "D777|D777|1200.00|0.00|0.00|0.00|0.00"}},
        {"per-item fees of the company", "Billing..sp_BILLING_LoadProfessionalFees_PerItem '26060','CO0101'", {"ItemID", "hmo"},
         {"D001|0.00", "|50.00", "D777|0.00"}},
        {"fees the HMO carries", "Billing..sp_VELK_LoadProfessionalFees '26060', 'HMO001'", {"Code", "Description", "Amount"},
         {"|PROFESSIONAL FEE|2000.00", "D001|SANTIAGO, RAMON|4000.00", "D777|D777|1200.00"}},
        {"fees moved to the company", "Billing..sp_VELK_LoadProfessionalFees '26060', 'CO0101'", {"Code", "Description", "Amount"},
         {"|PROFESSIONAL FEE|1500.00"}},
        {"fees still owed", "Billing..sp_Billing_LoadPF '26060'", {"DoctorID", "Description", "Amount"},
         {"D001|DR. RAMON SANTIAGO|2500.00", "|PROFESSIONAL FEE|2450.00", "D777|D777|1200.00"}},
    };
    for (const FeeListCase& c : cases) EXPECT_EQ(rowsOf(c.sql, c.fields), c.rows) << c.name;
}

// The partition window shows the row with its payment and its discount, saves its split under
// the empty code with them, and moves the secondary account's share of it (its Excess: the fee
// less what was settled on it and the primary's share) under the same code: the moves add up
// to that account's share of the fees, 8,700.00 less HMO001's 2,700.00, and HMO001 keeps of
// each fee what was paid or discounted on it in its name.
TEST_F(FeeWithoutDoctor, ThePartitionWindowSavesAndMovesIt) {
    openPartition(
        [&](frmSOABreakDownPartition& w) {
            // The Excess is what is left on the fee, as the fee move takes it.
            ASSERT_EQ(gridRows(w.grdProfFee).value(1), "MD|PROFESSIONAL FEE|3500.00|500.00|550.00|0.00|0.00|2450.00||P|F");
            // What the fee lines leave is the ledger's fee balance, but for the PHIC share the
            // discount entry gave D001 (150.00): 2,350.00 + 2,450.00 + 1,200.00 + 150.00.
            EXPECT_EQ(w.txtProfFee->text(), "6150.00");
            // HMO001 keeps of each fee what was paid, discounted and given on it in its name
            // (moved away, it would be refused), and is given nothing more of it.
            typeShare(w.grdProfFee, 1, 6, "0");
            EXPECT_EQ(w.grdProfFee->GetText(1, 7), "2350.00");
            EXPECT_EQ(w.txtPrimaryPF->text(), "2,700.00");
            w.chkMultipleCompany->click();
            w.txtAccount->setText("CO0101");
            w.CheckSecondaryAccount();
            scripted->pushAnswer(vbYes);  // partition directly
            w.optOptions[0]->click();
        },
        request("26060"));
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    EXPECT_EQ(rowsOf("SELECT ItemID, Description, Amount, Payment, Discount, HMO, Excess FROM Billing..tbBillHMOCharges "
                     "WHERE IDNum = '26060' AND RevenueID = 'MD' ORDER BY LineID",
                     {"ItemID", "Description", "Amount", "Payment", "Discount", "HMO", "Excess"}),
              QStringList({"D001|DR. SANTIAGO, RAMON|4000.00|1100.00|400.00|0.00|2350.00", "|PROFESSIONAL FEE|3500.00|500.00|550.00|0.00|2450.00",
                           "D777|D777|1200.00|0.00|0.00|0.00|1200.00"}))
        << "every fee line shown";
    // Each line's stored Excess is what moves to the secondary account.
    EXPECT_EQ(rowsOf("SELECT ItemID, ToAccount, FromAccount, Amount FROM Billing..tbVelkProfFeeTransfer WHERE IDNum = '26060' ORDER BY ItemID",
                     {"ItemID", "ToAccount", "FromAccount", "Amount"}),
              QStringList({"|CO0101|HMO001|2450.00", "D001|CO0101|HMO001|2350.00", "D777|CO0101|HMO001|1200.00"}));
    // Opened again, the row shows its stored share.
    openPartition([&](frmSOABreakDownPartition& w) { EXPECT_EQ(w.grdProfFee->GetText(2, 6), "0.00"); w.optOptions[1]->click(); },
                  request("26060"));
}

// The per-item window saves the HMO's share of the row under the empty code, the summary lists
// it for the detailed statement, and the next opening shows it again.
TEST_F(FeeWithoutDoctor, ThePerItemWindowSavesItsShare) {
    frmPatientsLedger& ledger = frmPatientsLedger::instance();
    ledger.txtCompany[3]->setText("MEDICARD");
    ledger.txtAccountTransfer[3]->setText("HMO001");
    ledger.txtTransferAmount[3]->setText("2,000.00");
    ledger.show();
    auto open = [&](const std::function<void(frmSOABreakdownPerItem&)>& whileOpen) {
        scripted->onModal("frmSOABreakdownPerItem", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmSOABreakdownPerItem*>(w)); });
        return RegisteredBreakdownWindows().perItem(request("26060"));
    };
    const bool print = open([&](frmSOABreakdownPerItem& w) {
        ASSERT_EQ(gridRows(w.grdProfFee).value(1), "MD|PROFESSIONAL FEE|||3500.00|500.00|550.00|0.00|0.00|2450.00||P|F");
        typeShare(w.grdProfFee, 2, 8, "2000");
        EXPECT_EQ(w.grdProfFee->GetText(2, 9), "450.00");
        w.optOptions->click();
    });
    EXPECT_TRUE(print) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(rowsOf("SELECT ItemID, Description, Amount, Payment, Discount, HMO, Excess, ExcessHMO FROM Billing..tbBillHMOChargesDetailed_TEMP "
                     "WHERE IDNum = '26060' AND RevenueID = 'MD' AND Accountnum = 'HMO001' ORDER BY LineID",
                     {"ItemID", "Description", "Amount", "Payment", "Discount", "HMO", "Excess", "ExcessHMO"}),
              QStringList({"|PROFESSIONAL FEE|3500.00|500.00|550.00|2000.00|450.00|450.00"}))
        << "only the line whose share was typed";
    EXPECT_EQ(rowsOf("SELECT ItemID, Amount FROM Billing..tbBillHMOCharges WHERE IDNum = '26060' AND AccountNum = 'HMO001'", {"ItemID", "Amount"}),
              QStringList{"|2000.00"});
    open([&](frmSOABreakdownPerItem& w) {
        EXPECT_EQ(w.grdProfFee->GetText(2, 8), "2000.00");
        EXPECT_EQ(w.HMOBalance->text(), "0.00");
        w.optOptionsCancel->click();
    });
}

}  // namespace
}  // namespace ar::test
