// The account-number update window and the main window's command that opens it.
#include "RestructuringTestSupport.h"

#include "lookups/frmLookUp.h"
#include "shell/MaskedDateEdit.h"
#include "shell/ModAccounts.h"
#include "transactions/RegisterTransactions.h"
#include "transactions/RestructuringCommands.h"

#include <QPalette>
#include <QRegularExpression>
#include <QTableWidget>

namespace ar::test {
namespace {

class AccountNumber : public RestructuringTest {
protected:
    void SetUp() override {
        RestructuringTest::SetUp();
        db.Run(R"(
UPDATE Patient_Data..tbPatient SET Guarantor = ' PEDRO DELA CRUZ ', GuarantorEmployer = 'PLDT' WHERE IDNum = '26001';
UPDATE Billing..tbVelkMaster SET GuarantorName = 'ANA DELA CRUZ', EmployerAddress = ' MAKATI ' WHERE IDNum = 'P0000101';
)");
        db.ClearLog();
    }

    void TearDown() override {
        SetPatientSearchReader({});
        RestructuringTest::TearDown();
    }

    frmUpDateAccountNum& load(const QString& admission, const QString& hospNum = "100001") {
        frmUpDateAccountNum& w = frmUpDateAccountNum::instance();
        w.HospNum(hospNum);
        w.AdmissionNumber(admission);
        w.Form_Load();
        return w;
    }

    void select(const QString& hospNum, const QString& admission, const QString& account) {
        SetPatientSearchReader([=] {
            PatientSearchSelection s;
            s.listEnabled = s.hasCurrentRow = true;
            s.row = QStringList{hospNum, admission, "", "", "", "", "", "", account};
            return s;
        });
    }
};

TEST_F(AccountNumber, LoadsTheAdmissionTheVisitOrNothing) {
    frmUpDateAccountNum& stay = load("26001");
    EXPECT_EQ(stay.txtAccountNum->text(), "CO0101");
    EXPECT_EQ(stay.txtCompany->text(), "BATANGAS POWER CORP.");
    EXPECT_EQ(stay.txtRoom->text(), "301");
    EXPECT_EQ(stay.txtGuarantor[0]->text(), "PEDRO DELA CRUZ");
    EXPECT_EQ(stay.txtGuarantor[3]->text(), "PLDT");
    EXPECT_EQ(stay.txtGuarantor[4]->text(), "");
    // The person responsible is shown only, and the boxes look it: typing reaches none.
    for (QLineEdit* box : stay.txtGuarantor) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
    }
    QTest::keyClicks(stay.txtGuarantor[0], "X");
    EXPECT_EQ(stay.txtGuarantor[0]->text(), "PEDRO DELA CRUZ");
    EXPECT_EQ(stay.txtAdmDate->Text(), "01/05/2026");
    EXPECT_EQ(stay.txtDcrDate->Text(), MaskedDateEdit::BlankText());
    EXPECT_EQ(stay.txtPatientName[0]->text(), "DELA CRUZ");
    EXPECT_FALSE(stay.optOptions[0]->isEnabled());

    frmUpDateAccountNum& visit = load("P0000101");
    EXPECT_EQ(visit.txtIDNum->text(), "P0000101");
    EXPECT_EQ(visit.txtAccountNum->text(), "HMO001");
    EXPECT_EQ(visit.txtCompany->text(), "MEDICARD");
    EXPECT_EQ(visit.txtGuarantor[0]->text(), "ANA DELA CRUZ");
    EXPECT_EQ(visit.txtGuarantor[4]->text(), "MAKATI");
    EXPECT_EQ(visit.txtRoom->text(), "");
    EXPECT_EQ(visit.txtAdmDate->Text(), "02/02/2026");
    EXPECT_EQ(visit.txtPatientName[1]->text(), "JUAN");

    db.ClearLog();
    frmUpDateAccountNum& none = load("NEW");
    EXPECT_EQ(none.txtIDNum->text(), "NEW");
    EXPECT_EQ(none.txtAccountNum->text(), "");
    EXPECT_EQ(none.txtPatientName[0]->text(), "");
    EXPECT_TRUE(sentLike("Billing..sp_VELK_Load").isEmpty());
}

TEST_F(AccountNumber, NewCodeIsPersonalACompanyOrRefused) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* code;
        const char* name;
    };
    for (const Case c : {Case{"100001", true, "100001", "PERSONAL"}, Case{" CO0303", true, "CO0303", "QUEZON MILLS"},
                         Case{"100001 ", false, "", ""}, Case{"NOSUCH", false, "", ""}}) {
        SCOPED_TRACE(c.typed);
        frmUpDateAccountNum& w = load("26001");
        scripted->clearMessages();
        w.txtAccount[0]->setText(c.typed);
        EXPECT_EQ(w.txtAccount_Validate(), c.accepted);
        EXPECT_EQ(w.txtAccount[0]->text(), c.code);
        EXPECT_EQ(w.txtAccount[1]->text(), c.name);
        EXPECT_EQ(w.optOptions[0]->isEnabled(), c.accepted);
        EXPECT_EQ(scripted->lastMessage().text, c.accepted ? "" : "Account Code does not exist...");
    }
}

TEST_F(AccountNumber, SaveChangesTheAccountAndRefreshesTheReceivableTogether) {
    frmUpDateAccountNum& w = load("26001");
    w.txtAccount[0]->setText("CO0303");
    ASSERT_TRUE(w.txtAccount_Validate());
    db.ClearLog();
    w.optOptions_Click(0);
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    // With the bill's change number as the window read it.
    EXPECT_EQ(db.Log().filter(QRegularExpression("^Billing\\.\\.sp_VELK_UpdateAccountNum '26001',  'CO0303', 'E042', \\d+$")).size(), 1)
        << db.Log().join("\n").toStdString();
    EXPECT_TRUE(db.Log().contains("Billing..spVelk_UpdateReceivableInfo '26001', NULL ,'E042'"));
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = '26001'").toString(), "CO0303");
    EXPECT_EQ(db.Scalar("SELECT AccountStatus FROM Billing..tbVelkMaster WHERE IDNum = '26001'").toString(), "1");
    EXPECT_EQ(db.Scalar("SELECT OldAccountNum + '>' + NewAccountNum FROM Billing..tbVelkAccountNumHistory").toString(), "CO0101>CO0303");

    // A failing refresh undoes the account change.
    db.Define("Billing", "CREATE PROCEDURE spVelk_UpdateReceivableInfo @IDNum varchar(10), @AccountStatus varchar(1), "
                         "@UserID varchar(20) AS BEGIN RAISERROR('refresh failed', 16, 1) END");
    frmUpDateAccountNum& again = load("26001");
    again.txtAccount[0]->setText("100001");
    again.txtAccount_Validate();
    again.optOptions_Click(0);
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("There was an error in saving the data!"));
    EXPECT_EQ(scripted->lastMessage().title, "Error");
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = '26001'").toString(), "CO0303");
    EXPECT_EQ(db.Count("Billing..tbVelkAccountNumHistory"), 1);
}

TEST_F(AccountNumber, CancelAsksFirst) {
    frmUpDateAccountNum& w = load("26001");
    w.show();
    scripted->pushAnswer(vbNo);
    w.optOptions_Click(1);
    EXPECT_EQ(scripted->lastMessage().title, "Vreification");
    EXPECT_TRUE(w.isVisible());
    scripted->pushAnswer(vbYes);
    w.optOptions_Click(1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(AccountNumber, MainWindowCommandRefusesInvoicedThenMultipleAccounts) {
    db.Run(R"(
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, isMultiple) VALUES ('26011', '100001', '03/01/2026', 'CO0101', 1);
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, isMultiple) VALUES ('26012', '100001', '03/02/2026', 'CO0101', 1);
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('INV1', '26012', 'CO0101', 10);
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('INV2', '26001', 'HMO001', 10);
)");
    struct Case {
        const char* admission;
        const char* account;
        const char* message;
    };
    const Case cases[] = {
        {"26001", "HMO001", "You cannot update primary account number \r\nPatient's account has already been invoiced."},
        {"26011", "CO0101", "You cannot update primary account number because this patient has multiple accounts."},
        {"26012", "CO0101", "You cannot update primary account number \r\nPatient's account has already been invoiced."},
        {"26001", "CO0101", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.admission);
        scripted->clearMessages();
        select("100001", c.admission, c.account);
        mnuUpdateOfAccountNumber_Click();
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_EQ(scripted->childrenShown().size(), QString(c.message).isEmpty() ? 1 : 0);
    }
    EXPECT_EQ(frmUpDateAccountNum::existing()->txtAccountNum->text(), "CO0101");

    // Used again on the open window: it loads the new hand-over.
    select("100001", "P0000101", "HMO001");
    mnuUpdateOfAccountNumber_Click();
    EXPECT_EQ(frmUpDateAccountNum::existing()->txtIDNum->text(), "P0000101");
    EXPECT_EQ(frmUpDateAccountNum::existing()->txtAccountNum->text(), "HMO001");
}

TEST_F(AccountNumber, ConsultationLookUpOpensItModally) {
    RegisterTransactions();
    QString shown;
    scripted->onModal("frmUpDateAccountNum", [&](QWidget* w) {
        shown = static_cast<frmUpDateAccountNum*>(w)->txtIDNum->text();
    });
    scripted->onModal("frmLookUp", [&](QWidget* w) {
        auto* l = static_cast<frmLookUp*>(w);
        l->grdLookup->setCurrentCell(0, 1);
        l->cmdSelect_Click();
    });
    frmLookUp& lookUp = frmLookUp::instance();
    lookUp.FormType("UPDATE ACCOUNT NUMBER");
    lookUp.SearchCriteria("100001");
    ui().showModal(&lookUp);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(scripted->modalsShown().contains("frmUpDateAccountNum"));
}

}  // namespace
}  // namespace ar::test
