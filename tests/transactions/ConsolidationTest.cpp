// The consolidation of an out-patient visit into the patient's admission.
#include "RestructuringTestSupport.h"
#include "support/AmountFigures.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"

#include <QRadioButton>

namespace ar::test {
namespace {

class Consolidation : public RestructuringTest {
protected:
    frmConsolidation& load(const QString& admission = "26001", const QString& hospNum = "100001") {
        frmConsolidation& w = frmConsolidation::instance();
        w.AdmissionNumber(admission);
        w.HospNum(hospNum);
        w.Form_Load();
        return w;
    }

    // The visit pick list chooses `code`, or closes without a choice when it is empty.
    void pickVisit(const QString& code) {
        scripted->onModal("frmSearchOPDVisit", [code](QWidget* w) {
            if (code.isEmpty()) return;
            auto* list = w->findChild<QTableWidget*>("grdList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->item(r, 0)->text() == code) list->selectRow(r);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
    }
};

TEST_F(Consolidation, LoadsTheAdmissionAndAChosenVisit) {
    db.Run("UPDATE Patient_Data..tbMaster SET Sex = 'F', BirthDate = '03/14/1961' WHERE HospNum = '100001'");
    frmConsolidation& w = load();
    EXPECT_EQ(w.txtIDNum->text(), "26001");
    EXPECT_EQ(w.txtCompany->text(), "CO0101 - BATANGAS POWER CORP.");
    EXPECT_EQ(w.txtHospitalBill->text(), "1000.00");
    EXPECT_EQ(w.txtMedicalFee->text(), "4000.00");
    EXPECT_EQ(w.txtTotalBill->text(), "5000.00");
    EXPECT_EQ(w.txtPxName[0]->text(), "DELA CRUZ");
    EXPECT_EQ(w.txtBirthDate->text(), "03/14/1961");
    EXPECT_TRUE(w.optSex[1]->isChecked());
    EXPECT_FALSE(w.cmdOptions[0]->isEnabled());

    pickVisit("P0000102");
    w.cmdSearch_Click();
    EXPECT_EQ(w.txtOPDID->text(), "P0000102");
    EXPECT_EQ(w.txtOPDCompany->text(), "CO0101 - BATANGAS POWER CORP.");
    EXPECT_EQ(w.txtOPDHospBill->text(), "500.00");
    EXPECT_EQ(w.txtOPDTotalBill->text(), "500.00");
    EXPECT_EQ(w.txtTotalPayment->text(), "500");
    EXPECT_EQ(w.grdList->rowCount(), 2);
    EXPECT_EQ(w.grdList->columnCount(), 8);
    EXPECT_TRUE(w.grdList->isColumnHidden(0)) << "the lines' key column is not shown";
    EXPECT_TRUE(sentLike("BILLING..sp_BILLING_LoadOPDCharges 'P0000102'").size() == 1);
    EXPECT_TRUE(w.cmdOptions[0]->isEnabled());

    // A look-up without a choice disables Consolidate again.
    pickVisit("");
    w.cmdSearch_Click();
    EXPECT_FALSE(w.cmdOptions[0]->isEnabled());
}

TEST_F(Consolidation, TheVisitNumberChoosesTheBillStatement) {
    frmConsolidation& w = load();
    struct Case {
        const char* visit;
        const char* sent;
    };
    for (const Case c : {Case{"P0000102", "Billing..sp_VELK_LoadConfinementBill_HUNE'P0000102'"},
                         Case{"P12B", "Billing..sp_VELK_LoadConfinementBill_HUNE'P12B'"},
                         Case{"1200B", "Billing..sp_VELK_LoadConfinementBill_OutPatient'1200B'"},
                         Case{"T0001", "Billing..sp_VELK_LoadConfinementBill 'T0001'"}}) {
        SCOPED_TRACE(c.visit);
        db.ClearLog();
        w.txtOPDID->setText(c.visit);
        w.LoadVisitBill();
        EXPECT_EQ(db.Log().value(0), c.sent);
    }
    // A visit without a bill leaves nothing of the one before: its amounts are 0.
    w.txtOPDID->setText("P0000102");
    w.LoadVisitBill();
    EXPECT_EQ(w.UnpaidHospitalBill(), Currency(500));
    w.txtOPDID->setText("P0000999");
    w.LoadVisitBill();
    EXPECT_EQ(w.UnpaidHospitalBill(), Currency());
    EXPECT_EQ(w.ProfessionalFee(), Currency());
    EXPECT_EQ(w.txtTotalPayment->text(), "0");
}

TEST_F(Consolidation, ConsolidateChecksTheVisitAndSendsItsUnpaidAmount) {
    db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) "
           "VALUES ('P0000102', '100001', 'MD', 'D001', 1, 250.5, 'P', '02/03/2026')");
    frmConsolidation& w = load();
    pickVisit("P0000102");
    w.cmdSearch_Click();

    // Pending requests stop it.
    db.Run("INSERT INTO Billing..tbBillPendingRequest (IDNum, RequestDate, DeptCode, Status) VALUES ('P0000102', '02/03/2026', 'LAB', 'P')");
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().title, "Important!");
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Out Patient Bill has pending requests.\r\n"));
    db.Run("DELETE FROM Billing..tbBillPendingRequest");

    // No at the question sends nothing.
    scripted->pushAnswer(vbNo);
    db.ClearLog();
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "Are you sure you want to consolidate these records?");
    EXPECT_TRUE(sentLike("Billing..sp_BILLING_Consolidate").isEmpty());

    scripted->pushAnswer(vbYes);
    w.cmdOptions_Click(0);
    EXPECT_EQ(sentLike("Billing..sp_BILLING_Consolidate"),
              QStringList{"Billing..sp_BILLING_Consolidate '26001', 'P0000102','100001', '750.5', 'E042'"});
    EXPECT_EQ(scripted->lastMessage().text, "The patients In patient and out patient charges were successfully consolidated");
    EXPECT_FALSE(db.Execute("Billing..sp_Billing_CheckIfConsolidated '26001'").Eof());

    // Consolidated once, the server refuses it again and the window says so.
    scripted->pushAnswer(vbYes);
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "An error occurred while consolidating the patients");
}

TEST_F(Consolidation, TheVisitsBalanceMovesIntoTheAdmissionAndBackOnUnconsolidating) {
    db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) "
           "VALUES ('P0000102', '100001', 'MD', 'D001', 1, 250.5, 'P', '02/03/2026')");
    db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) "
           "VALUES ('P0000102', '100001', 'PY', NULL, 1, 100, 'C', '02/03/2026')");
    // What is left to pay of a stay, and of one doctor's fee on it.
    const auto owed = [this](const char* id, const char* source) {
        return db.Execute(QString("SELECT Billing.dbo.fn_VELK_BillPart('%1', '%2', 'H') + Billing.dbo.fn_VELK_BillPart('%1', '%2', 'F')"
                                  " - Billing.dbo.fn_VELK_BillPart('%1', '%2', 'M') - Billing.dbo.fn_VELK_BillPart('%1', '%2', 'P')")
                              .arg(id, source))
            .Fields(0)
            .toDouble();
    };
    const auto fee = [this](const char* id) {
        return db.Execute(QString("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('%1', 'D001')").arg(id)).Fields(0).toDouble();
    };
    const double admission = owed("26001", "I"), visit = owed("P0000102", "O"), admissionFee = fee("26001");
    ASSERT_EQ(visit, 650.5);

    frmConsolidation& w = load();
    pickVisit("P0000102");
    w.cmdSearch_Click();
    scripted->pushAnswer(vbYes);
    w.cmdOptions_Click(0);
    ASSERT_EQ(scripted->lastMessage().text, "The patients In patient and out patient charges were successfully consolidated");
    EXPECT_EQ(owed("P0000102", "O"), 0);
    EXPECT_EQ(owed("26001", "I"), admission + visit);
    EXPECT_EQ(fee("26001"), admissionFee + 250.5) << "the fee stays its doctor's";
    EXPECT_EQ(fee("P0000102"), 0);

    // Splits the breakdown stored on the admission: one of the fee carried in, one of a line of its own.
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, ItemID, HMO) VALUES ('26001', 'MD', 'D001', 250.5), "
           "('26001', 'ZZ', 'OWN1', 100)");
    db.Execute("Billing..sp_BILLING_UnConsolidate '26001', '100001', 'E042'");
    EXPECT_EQ(owed("P0000102", "O"), visit);
    EXPECT_EQ(owed("26001", "I"), admission);
    // The fee carried in leaves; the admission's own fee of the doctor stays and keeps the split,
    // which it can carry. A split of an item the admission does not charge is left nothing.
    QStringList splits;
    for (Recordset rs = db.Execute("SELECT ItemID, HMO FROM Billing..tbBillHMOCharges WHERE IDNum = '26001' ORDER BY ItemID"); !rs.Eof();
         rs.MoveNext())
        splits << rs.Text("ItemID") + " " + vb::Format(rs.Fields("HMO").toDouble(), "0.00");
    EXPECT_EQ(splits.join(", "), "D001 250.50, OWN1 0.00") << "a line leaving the admission takes only its own part of a split";
    EXPECT_TRUE(db.Execute("Billing..sp_Billing_CheckIfConsolidated '26001'").Eof());
    EXPECT_TRUE(db.Execute("SELECT * FROM Billing..tbBillConsolidation WHERE IDNum = '26001'").Eof())
        << "the record of the consolidation goes with its lines";
}

// The amount sent is the visit's fees and unpaid bill as they stand, to the centavo, at any
// size money holds; together past money's range it is refused in a sentence, nothing sent.
TEST_F(Consolidation, TheAmountSentIsExactAtAnySize) {
    using namespace figures;
    frmConsolidation& w = load();
    pickVisit("P0000102");
    w.cmdSearch_Click();
    // The visit's hospital bill is 500.00; the doctor's fee makes up the rest.
    const std::vector<FigureCase> cases = {
        {"past a double", "12345678900734.56", "", kLargeWritten, ""},
        {"the top figure", "922337203684977.58", "", kTopWritten, ""},
        {"a total past it", "922337203685477.58", "", "",
         "The amount consolidated would come to 922,337,203,685,977.58, more than the largest amount money holds "
         "(922,337,203,685,477.58). Nothing was saved."},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        db.Run("DELETE FROM Billing..tbBillOPDailyOut WHERE IDNum = 'P0000102' AND RevenueID = 'MD'");
        db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) "
               "VALUES ('P0000102', '100001', 'MD', 'D001', 1, " + c.typed + ", 'P', '02/03/2026')");
        db.ClearLog();
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(0);
        FigureOutcome outcome;
        const QStringList sent = sentLike("Billing..sp_BILLING_Consolidate");
        if (!sent.isEmpty()) outcome.written = sent.value(0).section('\'', 7, 7);
        for (const auto& m : scripted->messages()) outcome.told << m.text;
        db.Execute("Billing..sp_BILLING_UnConsolidate '26001', '100001', 'E042'");
        return outcome;
    });
}

TEST_F(Consolidation, ZeroAmountsAndAnUnopenedAdmissionAreRefused) {
    frmConsolidation& w = load();
    w.txtOPDID->setText("P0000101");
    w.txtOPDTotalBill->setText("0.00");
    w.txtTotalPayment->setText("0");
    db.ClearLog();
    w.cmdOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "Sorry! You can't consolidate zero amount");
    EXPECT_TRUE(db.Log().isEmpty());

    // An admission that does not open leaves Consolidate disabled even after a visit.
    frmConsolidation& none = load("99999");
    EXPECT_EQ(none.txtIDNum->text(), "");
    pickVisit("P0000102");
    none.cmdSearch_Click();
    EXPECT_FALSE(none.cmdOptions[0]->isEnabled());
    db.ClearLog();
    none.cmdOptions_Click(0);
    EXPECT_TRUE(sentLike("Billing..sp_BILLING_Consolidate").isEmpty());
}

}  // namespace
}  // namespace ar::test
