/*
 * Drives the zoning entry window through its own widgets, then compares the statements it sends,
 * the messages it shows and the rows left in tbVelkZoning. The tests share one window instance, so
 * each loads an account first, either by the toolbar command or by setting the key fields and
 * calling Show. A zone look-up then has to succeed before the save button, optOptions[0], can be
 * clicked. Reading sent() or shown() also empties it, so a bare call just before an action leaves
 * only that action's output to compare.
 */
#include "AccountCommands2TestSupport.h"

#include "accounts/AccountCommands2.h"
#include "accounts/frmZoningEntry.h"
#include "shell/MaskedDateEdit.h"

using namespace ar;
using namespace ar::test;

namespace {

class ZoningEntry : public AccountFilesTest {
protected:
    // The toolbar command for the selected account; the window is left open and active.
    frmZoningEntry& zone(const QString& hospNum, const QString& admission) {
        selectPatient(hospNum, admission);
        Zoning_Click();
        frmZoningEntry& w = frmZoningEntry::instance();
        // Focus changes drive the zone look-up, and Qt gives keyboard focus only within an active
        // window.
        activate(&w);
        return w;
    }

    // The separators stay when boxes are empty, so "|||" means that all four are blank.
    static QString names(const frmZoningEntry& w) {
        return w.txtHospNum->text() + "|" + w.txtPatientName[0]->text() + "|" + w.txtPatientName[1]->text() + "|" +
               w.txtPatientName[2]->text();
    }
    // txtAddress[2] is left out; the last part is the zip code.
    static QString address(const frmZoningEntry& w) {
        return w.txtAddress[0]->text() + "|" + w.txtAddress[1]->text() + "|" + w.txtAddress[3]->text() + "|" + w.txtZipCode->text();
    }
};

TEST_F(ZoningEntry, ZonesAnAdmissionWithItsDischargeDateAndBill) {
    frmZoningEntry& w = zone("100001", "26001");
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmZoningEntry"});
    EXPECT_EQ(w.txtIDNum->text(), "26001");
    EXPECT_EQ(names(w), "100001|DELA CRUZ|JUAN|SANTOS");
    EXPECT_EQ(address(w), "12 MABINI ST.|POBLACION|LIPA CITY, BATANGAS|4217");
    EXPECT_EQ(w.txtAccountNum->text(), "CO0101");
    EXPECT_EQ(w.txtAdmDate->Text(), "01/05/2026");
    EXPECT_EQ(w.txtDcrDate->Text(), "01/07/2026");
    EXPECT_EQ(w.txtHospitalBill->text(), "1450.00");
    EXPECT_EQ(w.txtMedicalFee->text(), "3000.00");
    // Saving is barred until a zone has been looked up.
    EXPECT_FALSE(w.optOptions[0]->isEnabled());

    // Typed: upper case, no apostrophe; an exact zone is taken without a pick list.
    typeAndLeave(w.txtBarangay[0], "z'01");
    EXPECT_EQ(w.txtBarangay[0]->text() + "|" + w.txtBarangay[1]->text(), "Z01|POBLACION");
    EXPECT_TRUE(w.optOptions[0]->isEnabled());

    // What is sent: the discharge date and amounts as they stand, not the admission date.
    w.txtAdmDate->SetText("01/04/2026");
    // Both dates and the fee now differ from what was loaded (01/07/2026 and 3000.00), so the
    // statement shows whether the boxes or the loaded values are sent.
    w.txtDcrDate->SetText("01/08/2026");
    w.txtMedicalFee->setText("2,500.00");
    sent();
    QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
    // The whole list is compared, so the save must be one procedure call inside its own
    // transaction. The fee goes out as typed, comma included.
    EXPECT_EQ(sent(), (QStringList{"BEGIN TRANSACTION",
                                   "Billing..sp_VELK_SaveZoning '26001',  'Z01', '01/08/2026',   '1450.00', '2,500.00'",
                                   "COMMIT TRANSACTION"}));
    EXPECT_EQ(shown(), QStringList{"Data successfully saved!|64|Notification"});
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(db.Scalar("SELECT Zone + '|' + Convert(varchar(10), DcrDate, 101) FROM Billing..tbVelkZoning WHERE IDNum = '26001'")
                  .toString(),
              "Z01|01/08/2026");
    // The text "2,500.00" is stored as the number 2500.
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT MedicalFee FROM Billing..tbVelkZoning WHERE IDNum = '26001'").toDouble(), 2500.0);
}

TEST_F(ZoningEntry, AnAdmissionWithoutDatesOrHospitalNumber) {
    frmZoningEntry& w = frmZoningEntry::instance();
    // Set directly instead of through the toolbar command, so that the hospital number can be
    // empty.
    w.HospNum = "";
    w.AdmissionNumber = "26002";
    w.Show();
    activate(&w);
    EXPECT_EQ(w.txtAdmDate->Text(), "03/20/2026");  // the sign-in date stands in
    EXPECT_EQ(w.txtDcrDate->Text(), MaskedDateEdit::BlankText());
    // The names stay blank without a hospital number, while the address and account are still
    // filled for the admission.
    EXPECT_EQ(names(w), "|||");
    EXPECT_EQ(address(w), "45 RIZAL AVE.|SAN JOSE|BATANGAS CITY, BATANGAS|4200");
    EXPECT_EQ(w.txtAccountNum->text(), "HMO001");
    typeAndLeave(w.txtBarangay[0], "Z02");
    sent();
    QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
    EXPECT_TRUE(sent().contains("Billing..sp_VELK_SaveZoning '26002',  'Z02', '',   '0.00', '0.00'"));
    // The blank date was sent as '' and must not be stored as a real date.
    EXPECT_FALSE(db.Scalar("SELECT DcrDate FROM Billing..tbVelkZoning WHERE IDNum = '26002'").isValid());
}

TEST_F(ZoningEntry, AnEmptyZoneIsRefusedEvenAfterAnEarlierLookUp) {
    frmZoningEntry& w = zone("100001", "26001");
    // The find button looks up what is typed; nothing chosen empties both boxes.
    pickOnShowing("frmSearchBarangay", "");
    QTest::mouseClick(w.cmdFind, Qt::LeftButton);
    EXPECT_FALSE(w.optOptions[0]->isEnabled());
    activate(&w);
    // The choice is arranged before the click, because the click is what opens the pick list.
    pickOnShowing("frmSearchBarangay", "Z02");
    QTest::mouseClick(w.cmdFind, Qt::LeftButton);
    EXPECT_EQ(w.txtBarangay[0]->text() + "|" + w.txtBarangay[1]->text(), "Z02|SAN JOSE");
    activate(&w);
    pickOnShowing("frmSearchBarangay", "");
    typeAndLeave(w.txtBarangay[0], "ZZ");
    // Three look-ups in order: two clicks with an empty box, then the typed "ZZ", which matches no
    // zone exactly and so opens the list.
    EXPECT_EQ(pickListTexts, (QStringList{"", "", "ZZ"}));
    EXPECT_EQ(w.txtBarangay[0]->text() + "|" + w.txtBarangay[1]->text(), "|");
    EXPECT_TRUE(w.optOptions[0]->isEnabled());  // stays enabled once a look-up succeeded

    // Blanks alone count as no zone, just like an empty box.
    for (const char* zoneCode : {"", "   "}) {
        // Out of the zone box (its look-up runs as it is left), then the zone as given.
        w.txtHospitalBill->setFocus();
        activate(&w);
        w.txtHospitalBill->setFocus();
        // Set by code with the focus elsewhere, so no look-up runs to replace the value before the
        // save is clicked.
        w.txtBarangay[0]->setText(zoneCode);
        shown();
        sent();
        QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"Please enter patient's barangay!|64|Warning"});
        // The refusal comes before BEGIN TRANSACTION, so nothing at all is sent.
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(w.txtBarangay[0]->hasFocus());
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(ZoningEntry, AFailedSaveIsRolledBackAndTheWindowStays) {
    refuseWrites("Billing", "tbVelkZoning");
    frmZoningEntry& w = zone("100001", "26001");
    typeAndLeave(w.txtBarangay[0], "Z01");
    QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"There was an error in saving the data!|16|Error"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtBarangay[0]->text(), "Z01");
    // Level 0 means the failed save left no transaction open on the connection.
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
    EXPECT_EQ(db.Count("Billing..tbVelkZoning"), 0);
}

TEST_F(ZoningEntry, RunningTheCommandAgainLoadsTheNewAccount) {
    frmZoningEntry& w = zone("100001", "26001");
    typeAndLeave(w.txtBarangay[0], "Z01");
    ASSERT_TRUE(w.optOptions[0]->isEnabled());

    zone("100002", "P0000101");  // while the first account is still on screen
    EXPECT_EQ(w.txtIDNum->text(), "P0000101");
    EXPECT_EQ(names(w), "100002|SANTOS|MARIA|LOPEZ");
    EXPECT_EQ(w.txtAccountNum->text(), "HMO001");
    EXPECT_EQ(w.txtAdmDate->Text() + "-" + w.txtDcrDate->Text(), "02/02/2026-02/02/2026");
    // Loading clears the zone and disables saving again, so the first account's Z01 cannot be
    // saved under the second.
    EXPECT_EQ(w.txtBarangay[0]->text(), "");
    EXPECT_FALSE(w.optOptions[0]->isEnabled());
    typeAndLeave(w.txtBarangay[0], "Z02");
    sent();
    QTest::mouseClick(w.optOptions[0], Qt::LeftButton);
    EXPECT_TRUE(sent().contains("Billing..sp_VELK_SaveZoning 'P0000101',  'Z02', '02/02/2026',   '0.00', '0.00'"));
    // One row only: the first account's zone was typed but never saved.
    EXPECT_EQ(db.Count("Billing..tbVelkZoning"), 1);
}

TEST_F(ZoningEntry, CancelAsksAndEscDoesNot) {
    frmZoningEntry& w = zone("100001", "26001");
    expectCancelAsks(w, w.optOptions[1]);

    zone("100001", "26001");
    // The key goes to a text box, so Esc must work while a field has the focus.
    QTest::keyClick(w.txtHospitalBill, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(sent().filter("SaveZoning").isEmpty());
}

}  // namespace
