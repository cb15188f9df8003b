#include "frmManualPostingSupport.h"
#include "support/AmountFigures.h"

#include "platform/vb/Conversion.h"

#include "accounts/AccountCommands1.h"
#include "shell/ModAccounts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace ar;
using namespace ar::test;

namespace {

class ManualPosting : public PostingWindowTest {
protected:
    void SetUp() override {
        PostingWindowTest::SetUp();
        db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, Age, HouseStreet, Barangay, "
               "ZipCode) VALUES ('100001', 'DELA CRUZ ', 'JUAN', 'SANTOS', 'M', 45, '12 RIZAL ST.', 'POBLACION', '4217')");
        // A discharged admission and one still without a discharge date.
        db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age, "
               "Guarantor, GuarantorAddress, GuarantorTelNum, GuarantorEmployer) VALUES ('2601234', '100001', '11/20/2026', "
               "'11/25/2026', '11/25/2026', 'HMO001', '301', 44, 'PEDRO DELA CRUZ', '', '555-1234', '')");
        db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID, Age) VALUES ('2601235', "
               "'100001', '12/01/2026', 'CO0101', '302', 45)");
        db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum) VALUES "
               "('P0000042', '100001', '12/01/2026', '12/01/2026', '12/02/2026', 'CO0101')");
        db.Run("INSERT INTO Patient_Data..tbAdmLastNumber (LastHospNum, LastOPDNum, LastTempIDNum) VALUES (100001, 42, 0)");
        db.ClearLog();
    }

    // Shows the window for the account; `drive` acts on it as a person would.
    void open(const QString& hospNum, const QString& admissionNumber, const std::function<void(frmManualPosting&)>& drive) {
        scripted->onModal("frmManualPosting", [drive](QWidget* w) { drive(*static_cast<frmManualPosting*>(w)); });
        OpenManualPosting(hospNum, admissionNumber);
    }

    QStringList postings() const {
        QStringList out;
        for (const QString& sql : db.Log())
            if (sql.startsWith("Billing..sp_Velk_ManualPosting")) out << sql;
        return out;
    }

    // The statements of the save: from the transaction's start on.
    QStringList saveStatements() const {
        const QStringList log = db.Log();
        const qsizetype begin = log.indexOf("BEGIN TRANSACTION");
        return begin < 0 ? QStringList() : log.mid(begin);
    }

    void restoreProcedure(const QString& db_, const QString& name) {
        QFile file(":/server/procedures/" + db_ + "/" + name + ".sql");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        db.Define(db_, QString::fromUtf8(file.readAll()));
    }
};

TEST_F(ManualPosting, AnAdmissionLoadsFromTheRecordsAndPostsTheEighteenValuesInOneTransaction) {
    bool checked = false;
    open("100001", "2601234", [&](frmManualPosting& f) {
        EXPECT_EQ(f.txtPatientName[0]->text().toStdString(), "DELA CRUZ");
        EXPECT_EQ(f.txtPatientName[1]->text().toStdString(), "JUAN");
        EXPECT_EQ(f.txtAddress[0]->text().toStdString(), "12 RIZAL ST.");
        EXPECT_EQ(f.txtAddress[2]->text().toStdString(), "4217");
        EXPECT_EQ(f.txtAddress[3]->text().toStdString(), "LIPA CITY, BATANGAS");
        EXPECT_EQ(f.txtRoom->text().toStdString(), "301");
        EXPECT_EQ(f.txtAccount[1]->text().toStdString(), "MEDICARD HEALTH PLANS INC.");
        EXPECT_EQ(f.txtAdmDate->Text().toStdString(), "11/20/2026");
        EXPECT_EQ(f.txtBillingDate->Text().toStdString(), "11/25/2026");
        EXPECT_EQ(f.txtDueDate->Text().toStdString(), "12/25/2026");  // discharge + 30 days
        for (QLineEdit* amount : {f.txtCreditLimit, f.txtCheck, f.txtCard, f.txtLOA}) EXPECT_EQ(amount->text().toStdString(), "0.00");
        // What the records give is closed; what they leave empty is open.
        EXPECT_TRUE(f.txtDcrDate->isReadOnly());
        EXPECT_TRUE(f.txtPatientName[0]->isReadOnly());
        EXPECT_TRUE(f.txtGuarantor[0]->isReadOnly());
        EXPECT_FALSE(f.txtGuarantor[1]->isReadOnly());
        EXPECT_TRUE(f.txtGuarantor[2]->isReadOnly());
        EXPECT_FALSE(f.txtGuarantor[3]->isReadOnly());
        EXPECT_FALSE(f.txtGuarantor[4]->isReadOnly());
        EXPECT_FALSE(f.cmdBuild[0]->isEnabled());

        typeInto(f.txtGuarantor[1], "main st.");
        EXPECT_EQ(f.txtGuarantor[1]->text().toStdString(), "MAIN ST.");
        // Pasted (Ctrl+V): the apostrophe a key would lose reaches the save as a backtick.
        f.txtGuarantor[3]->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("O'hara shipping"));
        QTest::keySequence(f.txtGuarantor[3], QKeySequence::Paste);
        EXPECT_EQ(f.txtGuarantor[3]->text().toStdString(), "O`HARA SHIPPING");
        typeInto(f.txtGuarantor[4], "pier 4");
        db.ClearLog();
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        checked = true;
    });
    ASSERT_TRUE(checked);
    // First in the transaction, the bill as the window read it; the posting's text is its own;
    // last, the number the save leaves.
    QStringList save = saveStatements();
    ASSERT_GE(save.size(), 2);
    EXPECT_TRUE(save.takeAt(1).startsWith("Billing..sp_VELK_MoveBillVersion '2601234', "));
    EXPECT_EQ(save,
              QStringList({"BEGIN TRANSACTION",
                           "Billing..sp_Velk_ManualPosting  '100001' , '2601234', '11/25/2026', '11/25/2026', 'HMO001',  "
                           "'12/25/2026', 'PEDRO DELA CRUZ', 'MAIN ST.', 'O`HARA SHIPPING', '555-1234', 'PIER 4', 'E042', "
                           "'11/20/2026', '45', '0.00', '0.00', '0.00', '0.00'",
                           "SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '2601234'", "COMMIT TRANSACTION"}));
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text.toStdString(), "Data has been successfully saved!");
    EXPECT_EQ(scripted->lastMessage().title.toStdString(), "Notification");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_FALSE(frmManualPosting::instance().isVisible());
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbVelkMaster Where IDNum = '2601234' And PatientType = 'I' And "
                       "GuarantorEmployer = 'O`HARA SHIPPING' And DueDate = '12/25/2026'"),
              1);
    EXPECT_EQ(frmManualPosting::instance().AdmissionNumber().toStdString(), "2601234");
}

// Edit opened before another copy changed the bill's account: its save is refused, saying so,
// and the other copy's account stays. Opened again, the change is saved and written to the
// history of account changes, as the update of the account number writes it.
TEST_F(ManualPosting, AStaleEditIsRefusedAndAnAccountChangeIsWrittenToTheHistory) {
    open("100001", "2601234", [&](frmManualPosting& f) {
        db.Run("Billing..sp_VELK_UpdateAccountNum '2601234', 'CO0101', 'E001'");
        f.txtAccount[0]->setText("CO0102");
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        f.reject();
    });
    EXPECT_TRUE(scripted->lastMessage().text.contains("Another user has changed this bill"))
        << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = '2601234'").toString().trimmed(), "CO0101");
    EXPECT_EQ(db.Count("Billing..tbVelkAccountNumHistory WHERE IDNum = '2601234'"), 1);

    open("100001", "2601234", [&](frmManualPosting& f) {
        f.txtAccount[0]->setText("CO0102");
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
    });
    EXPECT_EQ(db.Scalar("SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = '2601234'").toString().trimmed(), "CO0102");
    EXPECT_EQ(db.Count("Billing..tbVelkAccountNumHistory WHERE IDNum = '2601234' AND OldAccountNum = 'CO0101' AND NewAccountNum = 'CO0102' "
                       "AND UserID = 'E042'"),
              1);
}

TEST_F(ManualPosting, AnAdmissionsCreditLimitIsTheSumOfItsParts) {
    db.Run("INSERT INTO tbVelkMaster (IDNum, HospNum, CreditLimit, Card, [Check], LOA, DueDate) VALUES ('2601234', '100001', "
           "999, 100, 0, 50, '01/15/2027')");
    open("100001", "2601234", [&](frmManualPosting& f) {
        EXPECT_EQ(f.txtDueDate->Text().toStdString(), "01/15/2027");  // the stored due date wins
        EXPECT_EQ(f.txtCreditLimit->text().toStdString(), "150.00");   // not the stored 999
        EXPECT_TRUE(f.txtCreditLimit->isReadOnly());
        EXPECT_EQ(f.txtCard->text().toStdString(), "100.00");
        EXPECT_EQ(f.txtCheck->text().toStdString(), "0.00");
        typeInto(f.txtCard, "200");
        EXPECT_EQ(f.txtCreditLimit->text().toStdString(), "250.00");
        typeInto(f.txtCheck, "");  // an empty part counts nothing and is sent as 0.00
        EXPECT_EQ(f.txtCreditLimit->text().toStdString(), "250.00");
        db.ClearLog();
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
    });
    ASSERT_EQ(postings().size(), 1);
    EXPECT_TRUE(postings()[0].endsWith("'01/15/2027', 'PEDRO DELA CRUZ', '', '', '555-1234', '', 'E042', '11/20/2026', '45', "
                                       "'250.00', '200.00', '0.00', '50.00'"))
        << postings()[0].toStdString();
}

TEST_F(ManualPosting, AVisitShowsItsStoredCreditLineAndTheGuarantorOfItsReceivable) {
    db.Run("INSERT INTO tbVelkMaster (IDNum, HospNum, CreditLimit, Card, [Check], LOA, GuarantorName, GuarantorAddress, "
           "GuarantorTelNum, GuarantorEmployer, EmployerAddress) VALUES ('P0000042', '100001', 1500, 10, 20, 30, "
           "'ANA REYES', 'LIPA', '555-9876', 'BPC', 'BATANGAS CITY')");
    open("100001", "P0000042", [&](frmManualPosting& f) {
        EXPECT_EQ(f.txtCreditLimit->text().toStdString(), "1500");  // as stored, open to typing
        EXPECT_FALSE(f.txtCreditLimit->isReadOnly());
        for (QWidget* part : {static_cast<QWidget*>(f.txtCheck), static_cast<QWidget*>(f.txtCard),
                              static_cast<QWidget*>(f.txtLOA), static_cast<QWidget*>(f.lblCreditLimit[1]),
                              static_cast<QWidget*>(f.lblCreditLimit[2]), static_cast<QWidget*>(f.lblCreditLimit[3])})
            EXPECT_TRUE(part->isHidden()) << part->objectName().toStdString();
        EXPECT_EQ(f.txtRoom->text().toStdString(), "");
        EXPECT_EQ(f.txtAccount[1]->text().toStdString(), "BATANGAS POWER CORP.");
        EXPECT_EQ(f.txtGuarantor[4]->text().toStdString(), "BATANGAS CITY");
        EXPECT_TRUE(f.txtGuarantor[3]->isReadOnly());
        EXPECT_EQ(f.txtDueDate->Text().toStdString(), "12/31/2026");
        typeInto(f.txtCreditLimit, "2000.5");
        db.ClearLog();
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
    });
    EXPECT_EQ(postings(), QStringList({"Billing..sp_Velk_ManualPosting  '100001' , 'P0000042', '12/01/2026', '12/02/2026', "
                                       "'CO0101',  '12/31/2026', 'ANA REYES', 'LIPA', 'BPC', '555-9876', 'BATANGAS CITY', 'E042', "
                                       "'12/01/2026', '45', '2000.50', '0.00', '0.00', '0.00'"}));
}

TEST_F(ManualPosting, ADischargeDateTypedWhereTheRecordHasNone) {
    open("100001", "2601235", [&](frmManualPosting& f) {
        EXPECT_FALSE(f.txtDcrDate->isReadOnly());
        EXPECT_TRUE(f.txtDueDate->IsBlank());
        EXPECT_EQ(f.txtDueDate->Text().toStdString(), "  /  /    ");
        f.txtDueDate->SetText(MaskedDateEdit::BlankText());
        EXPECT_EQ(f.txtDueDate->Text().toStdString(), "  /  /    ");
        EXPECT_TRUE(f.txtDueDate->DateText().isEmpty());
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList({"Please enter a valid Due date!"}));
        f.txtDcrDate->SetText("02/30/2026");
        f.txtDueDate->SetText("13/01/2026");
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList({"Please enter a valid Due date!", "Please enter a valid Discharge date!"}));
        EXPECT_TRUE(postings().isEmpty());
        f.txtDueDate->SetText("01/31/2027");
        struct Step { const char* digits; const char* message; };
        const Step steps[] = {
            {"", "Invalid Date!"},
            {"13012026", "Invalid Date!"},
            {"12122026", "Please enter a date earlier than today!"},
            {"11302026", "Please enter a date not earlier than the Admission Date or Admission Date!"},
            {"12012026", nullptr},  // the admission's own day passes
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.digits);
            typeDate(f.txtDcrDate, step.digits);
            leave(f.txtDcrDate);
            const QStringList messages = shown();
            if (step.message) {
                EXPECT_EQ(messages, QStringList({step.message}));
                EXPECT_EQ(scripted->messages().isEmpty(), true);
                EXPECT_TRUE(f.txtDcrDate->hasFocus());
            } else {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
                EXPECT_FALSE(f.txtDcrDate->hasFocus());
            }
        }
        // The admission keeps its recorded date; the billing date, blank before, follows.
        EXPECT_EQ(f.txtAdmDate->Text().toStdString(), "12/01/2026");
        EXPECT_EQ(f.txtBillingDate->Text().toStdString(), "12/01/2026");
    });
}

TEST_F(ManualPosting, ANewVisitTakesItsNumberInsideThePostingsTransaction) {
    open("100001", "NEW", [&](frmManualPosting& f) {
        EXPECT_EQ(f.txtIDNum->text().toStdString(), "NEW");
        EXPECT_EQ(f.txtPatientName[0]->text().toStdString(), "DELA CRUZ");
        EXPECT_TRUE(f.txtAdmDate->IsBlank());
        EXPECT_TRUE(f.txtBillingDate->IsBlank());
        for (QLineEdit* g : f.txtGuarantor) EXPECT_FALSE(g->isReadOnly());
        EXPECT_EQ(f.txtCreditLimit->text().toStdString(), "0.00");
        // The admission and billing dates follow the first accepted discharge date, which
        // then bounds the next one. The focus moves on into the due date, which cannot be
        // left blank.
        typeDate(f.txtDcrDate, "12052026");
        leave(f.txtDcrDate);
        EXPECT_EQ(f.txtAdmDate->Text().toStdString(), "12/05/2026");
        EXPECT_EQ(f.txtBillingDate->Text().toStdString(), "12/05/2026");
        EXPECT_TRUE(f.txtDueDate->hasFocus());
        leave(f.txtDueDate);
        EXPECT_EQ(shown(), QStringList({"Invalid Date!"}));
        typeDate(f.txtDueDate, "01052027");
        typeDate(f.txtDcrDate, "12042026");
        leave(f.txtDcrDate);
        EXPECT_EQ(shown(), QStringList({"Please enter a date not earlier than the Admission Date or Admission Date!"}));
        typeDate(f.txtDcrDate, "12062026");
        leave(f.txtDcrDate);
        EXPECT_EQ(f.txtAdmDate->Text().toStdString(), "12/06/2026");
        EXPECT_TRUE(shown().isEmpty());

        // A refused save issues no number.
        f.txtCard->setText("12X");  // pasted
        db.ClearLog();
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList({"Please enter a numeric value for Card!"}));
        EXPECT_TRUE(db.Log().filter("GetNewOPDID").isEmpty());
        f.txtCard->clear();
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
    });
    EXPECT_EQ(saveStatements(),
              QStringList({"BEGIN TRANSACTION", "Patient_Data..sp_aopd_GetNewOPDID @IdNum",
                           "Billing..sp_Velk_ManualPosting  '100001' , 'P0000043', '12/06/2026', '12/06/2026', '',  "
                           "'01/05/2027', '', '', '', '', '', 'E042', '12/06/2026', '45', '0.00', '0.00', '0.00', '0.00'",
                           "COMMIT TRANSACTION"}));
    EXPECT_EQ(db.Count("Select Count(*) From Patient_Data..tbOutPatient Where IDNum = 'P0000043' And HospNum = '100001'"), 1);
    EXPECT_EQ(frmManualPosting::instance().AdmissionNumber().toStdString(), "NEW");
}

TEST_F(ManualPosting, APostingTheServerRefusesLeavesNoRowAndTakesItsNumberBack) {
    db.Define("Billing", "CREATE PROCEDURE sp_Velk_ManualPosting @a varchar(10), @b varchar(10), @c varchar(30), "
                         "@d varchar(30), @e varchar(20), @f varchar(30), @g varchar(50), @h varchar(100), @i varchar(50), "
                         "@j varchar(30), @k varchar(100), @l varchar(20), @m varchar(30), @n varchar(10), @o varchar(30), "
                         "@p varchar(30), @q varchar(30), @r varchar(30) AS BEGIN "
                         "INSERT INTO tbVelkMaster (IDNum, HospNum) VALUES (@b, @a) "
                         "RAISERROR('The receivable ledger is closed for posting.', 16, 1) END");
    open("100001", "NEW", [&](frmManualPosting& f) {
        typeDate(f.txtDcrDate, "12052026");
        typeDate(f.txtDueDate, "01052027");
        db.ClearLog();
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList({"The receivable ledger is closed for posting."}));
        EXPECT_EQ(scripted->lastMessage().title.toStdString(), "");
        EXPECT_TRUE(db.Log().contains("ROLLBACK TRANSACTION"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtDueDate->Text().toStdString(), "01/05/2027");  // everything as it was

        restoreProcedure("Billing", "sp_Velk_ManualPosting");
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
    });
    const QStringList posted = postings();
    ASSERT_EQ(posted.size(), 2);
    // The second attempt posts under the number the failed one had been given.
    EXPECT_TRUE(posted[0].startsWith("Billing..sp_Velk_ManualPosting  '100001' , 'P0000043'"));
    EXPECT_TRUE(posted[1].startsWith("Billing..sp_Velk_ManualPosting  '100001' , 'P0000043'"));
    EXPECT_EQ(db.Count("Billing..tbVelkMaster"), 1);
}

// Saved untouched: an admission without its receivable row is posted as shown, which makes it a
// receivable; once it has the row, an untouched save writes nothing and does not say it saved.
TEST_F(ManualPosting, AnUntouchedSavePostsOnlyWhatHasNoReceivableRow) {
    const struct {
        const char* what;
        bool posted;
        const char* message;
    } saves[] = {
        {"no receivable row yet", true, "Data has been successfully saved!"},
        {"its receivable row now there", false, "Nothing was changed, so nothing was saved."},
    };
    for (const auto& c : saves) {
        SCOPED_TRACE(c.what);
        db.ClearLog();
        open("100001", "2601234", [&](frmManualPosting& f) { QTest::mouseClick(f.optOptions[0], Qt::LeftButton); });
        EXPECT_EQ(postings().size(), c.posted ? 1 : 0);
        EXPECT_EQ(shown(), QStringList{c.message});
        EXPECT_EQ(scripted->hourglassOn(), false);
        EXPECT_FALSE(frmManualPosting::instance().isVisible());
        EXPECT_EQ(db.Count("Billing..tbVelkMaster WHERE IDNum = '2601234' AND AccountNum = 'HMO001' AND PatientType = 'I' "
                           "AND DueDate = '12/25/2026'"),
                  1);
    }
}

TEST_F(ManualPosting, TheErrorOfAFailedPostingCarriesItsTitle) {
    db.Define("Billing", "CREATE PROCEDURE sp_Velk_ManualPosting @a varchar(10), @b varchar(10), @c varchar(30), "
                         "@d varchar(30), @e varchar(20), @f varchar(30), @g varchar(50), @h varchar(100), @i varchar(50), "
                         "@j varchar(30), @k varchar(100), @l varchar(20), @m varchar(30), @n varchar(10), @o varchar(30), "
                         "@p varchar(30), @q varchar(30), @r varchar(30) AS BEGIN RAISERROR('Posting refused.', 16, 1) END");
    open("100001", "2601234", [&](frmManualPosting& f) {
        f.txtGuarantor[4]->setText(QStringLiteral("PIER 5"));  // an edit that changes something is posted
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text.toStdString(), "Posting refused.");
        EXPECT_EQ(scripted->lastMessage().title.toStdString(), "Error!");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_FALSE(scripted->hourglassOn());
    });
    EXPECT_EQ(db.Count("Billing..tbVelkMaster"), 0);
}

// Edit from the patient's own account to a company, on a bill the patient paid 700.00 on
// (a receipt naming no account) with a PhilHealth deduction of 300.00 and 2,000.00 charged: the
// patient keeps the 700.00 paid, the company carries the bill less the deduction, 1,700.00, and
// the clerk is told so as Update of Account Number tells it. An Edit that leaves everything as
// it was writes nothing and says so.
TEST_F(ManualPosting, AnEditThatLeavesTheBillSharedSaysSo) {
    db.Run("UPDATE Patient_Data..tbPatient SET AccountNum = '100001', DcrDate = '12/05/2026', BillingDate = '12/05/2026' "
           "WHERE IDNum = '2601235'");
    db.Run("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('2601235', '100001', "
           "'I', '100001', '0')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, DrCr, TransDate) VALUES "
           "('2601235', '100001', 'LB1', 'LB', 1, 2000, 'D', '12/01/2026'), ('2601235', '100001', 'PHIC1', 'MC', 1, 300, 'C', "
           "'12/02/2026'), ('2601235', '100001', 'OR1', 'PY', 1, 700, 'C', '12/02/2026')");
    const auto edit = [&](const char* account) {
        open("100001", "2601235", [&](frmManualPosting& f) {
            typeInto(f.txtAccount[0], account);
            leave(f.txtAccount[0]);
            QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        });
        scripted->clearModalHooks();
    };
    edit("100001");
    EXPECT_EQ(scripted->lastMessage().text.toStdString(), "Nothing was changed, so nothing was saved.");
    edit("CO0101");
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "Data has been successfully saved!\r\n\r\nThe bill is shared among its accounts: 100001 keeps the money it paid "
              "on it, a credit of 700.00 refundable to it; CO0101 owes 1,700.00.");
}

TEST_F(ManualPosting, TheAccountCodeIsLookedUpWhenLeft) {
    struct Case {
        const char* name;
        const char* typed;
        bool find;              // the "..." button instead of typing
        const char* pick;       // the row chosen in the company list; "" closes it; null: no list
        const char* openedOn;   // the list's search text
        const char* code;       // afterwards
        const char* company;
        const char* message;
    };
    const Case cases[] = {
        {"exact code", "HMO001", false, nullptr, "", "HMO001", "MEDICARD HEALTH PLANS INC.", nullptr},
        {"part of a name", "BATANGAS", false, "CO0102", "BATANGAS", "CO0102", "BATANGAS TEXTILE MILLS", nullptr},
        {"nothing chosen", "ZZZ", false, "", "ZZZ", "", "", "Account Code does not exist..."},
        {"number taken as typed", "123456789", false, nullptr, "", "123456789", "KEPT", nullptr},
        {"empty box", "", false, nullptr, "", "", "", nullptr},
        {"find button", "", true, "CO0101", "", "CO0101", "BATANGAS POWER CORP.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString openedOn = "not opened";
        if (c.pick) pickNext("frmSearchCompanyAccount", c.pick, &openedOn);
        open("100001", "2601234", [&](frmManualPosting& f) {
            f.txtAccount[1]->setText("KEPT");
            typeInto(f.txtAccount[0], c.typed);
            if (c.find) QTest::mouseClick(f.cmdBuild[2], Qt::LeftButton);
            else leave(f.txtAccount[0]);
            activate(&f);
            EXPECT_EQ(f.txtAccount[0]->text().toStdString(), c.code);
            EXPECT_EQ(f.txtAccount[1]->text().toStdString(), c.company);
            EXPECT_EQ(f.txtAccount[0]->hasFocus(), c.message != nullptr);
            EXPECT_EQ(shown(), c.message ? QStringList({c.message}) : QStringList());
            EXPECT_FALSE(gSearchRequested);
        });
        EXPECT_EQ(openedOn.toStdString(), c.pick ? c.openedOn : "not opened");
        scripted->clearModalHooks();
    }
}

TEST_F(ManualPosting, PastedTextCannotChangeThePostingStatement) {
    open("100001", "2601234", [&](frmManualPosting& f) {
        f.txtAccount[0]->setText("123456'; DELETE --");  // taken as typed: it starts with a number
        f.txtCard->setText("1); DELETE FROM Billing..tbVelkMaster --");
        db.ClearLog();
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList({"Please enter a numeric value for Card!"}));
        EXPECT_TRUE(postings().isEmpty());
        f.txtCard->setText("25");
        QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
    });
    ASSERT_EQ(postings().size(), 1);
    EXPECT_TRUE(postings()[0].contains("'11/25/2026', '123456''; DELETE --',  '12/25/2026'"))
        << postings()[0].toStdString();
    EXPECT_EQ(db.Count("Select Count(*) From Billing..tbVelkMaster Where IDNum = '2601234' And Left(AccountNum, 7) = '123456''' "
                       "And Card = 25"),
              1);
}

// Cancel asks before the entries are lost; Esc closes the window at once, without the question.
TEST_F(ManualPosting, CancelAsksAndEscClosesAtOnce) {
    scripted->clearMessages();
    open("100001", "2601234", [&](frmManualPosting& f) {
        scripted->pushAnswer(vbNo);
        QTest::mouseClick(f.optOptions[1], Qt::LeftButton);
        EXPECT_EQ(scripted->lastMessage().text.toStdString(), "Are you sure you want to exit w/o saving?");
        EXPECT_EQ(scripted->lastMessage().title.toStdString(), "Vreification");
        EXPECT_EQ(scripted->lastMessage().buttons, vbQuestion | vbYesNo);
        EXPECT_TRUE(f.isVisible());
        scripted->pushAnswer(vbYes);
        QTest::mouseClick(f.optOptions[1], Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(scripted->messages().size(), 2);
    scripted->clearMessages();
    open("100001", "2601234", [&](frmManualPosting& f) {
        QTest::keyClick(f.txtGuarantor[4], Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_TRUE(postings().isEmpty());
}

TEST_F(ManualPosting, TheEditCommandOpensTheSelectedAdmission) {
    PatientSearchSelection selection;
    SetPatientSearchReader([&selection] { return selection; });
    mnuManualPostingSelect_Click();
    EXPECT_TRUE(scripted->modalsShown().isEmpty());
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Please select patient's record from the grid!"));

    selection.listEnabled = true;
    selection.hasCurrentRow = true;
    selection.row = QStringList({"100001", "2601234", "", "", "", "", "11/25/2026", "", "HMO001"});
    QString shownNumber;
    scripted->onModal("frmManualPosting", [&](QWidget* w) { shownNumber = static_cast<frmManualPosting*>(w)->txtIDNum->text(); });
    mnuManualPostingSelect_Click();
    EXPECT_EQ(shownNumber.toStdString(), "2601234");
    OpenManualPostingOfSelectedPatient("NEW");
    EXPECT_EQ(shownNumber.toStdString(), "NEW");
    EXPECT_EQ(frmManualPosting::instance().HospNum().toStdString(), "100001");
    SetPatientSearchReader({});
}

}  // namespace

namespace {

// The demo database holds receivables whose manual posting shows real parts and guarantors.
TEST(ManualPostingDemo, TheDemoReceivablesCarryTheirCreditLimitsAndGuarantors) {
    auto demo = std::make_shared<ar::EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    ar::Recordset limit = demo->Execute("Billing..spVelk_Search_CreditLimit '26022'");
    ASSERT_FALSE(limit.Eof());
    EXPECT_EQ(limit.Fields("Card").toDouble() + limit.Fields("Check").toDouble() + limit.Fields("loa").toDouble(), 30000.0);
    ar::Recordset guarantor = demo->Execute("Billing..sp_VELK_LoadOutPatientGuarantor 'P0000117'");
    ASSERT_FALSE(guarantor.Eof());
    EXPECT_EQ(guarantor.Text("EmployerAddress").toStdString(), "CALAMBA CITY, LAGUNA");
    ar::Recordset due = demo->Execute("Billing..sp_VELK_LoadDueDate '26024'");
    ASSERT_FALSE(due.Eof());  // one row, even for an admission that is no receivable yet
    EXPECT_TRUE(due.Fields("DueDate").isNull() || !due.Fields("DueDate").isValid());
}

}  // namespace

namespace ar::test {
namespace {

// The amounts typed into the credit line are written as they show, every digit, up to
// money's largest figure; what money cannot hold, or more decimals than the centavo, is
// refused naming the box typed in, and a Credit Limit past the range as the sum it is.
TEST_F(ManualPosting, TheCreditLinesFiguresAreWrittenAsTheyShow) {
    using namespace figures;
    const auto pastTop = [](const char* box) { return QString("%1 cannot be more than 922,337,203,685,477.58!").arg(box); };
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLarge, {}, kLargeWritten, {}},
        {"money's top figure", kTop, {}, kTopWritten, {}},
        {"one centavo past it", kAboveTop, {}, {}, pastTop("Check")},
        {"a total past it", kTop, "0.01", {},
         "The Credit Limit, its Check, LOA and Card added up, would come to 922,337,203,685,477.59, more than the largest amount "
         "money holds (922,337,203,685,477.58). Nothing was saved."},
        {"31 digits", k31Digits, {}, {}, pastTop("Check")},
        {"12 decimals", k12Decimals, {}, {}, "Check cannot have more than 2 decimals!"},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        db.Run("DELETE FROM Billing..tbVelkMaster");
        scripted->clearMessages();
        db.ClearLog();
        open("100001", "2601234", [&](frmManualPosting& f) {
            f.txtCheck->setText(c.typed);
            f.txtCard->setText(c.second);
            QTest::mouseClick(f.optOptions[0], Qt::LeftButton);
            if (f.isVisible()) f.reject();
        });
        FigureOutcome out;
        out.told = shown();
        Recordset rs = db.Execute("SELECT [Check], CreditLimit FROM Billing..tbVelkMaster WHERE IDNum = '2601234'");
        if (!rs.Eof()) {
            out.written = vb::CStr(rs.Fields("Check"));
            if (c.second.isEmpty()) EXPECT_EQ(vb::CStr(rs.Fields("CreditLimit")), out.written);
        }
        return out;
    });
}

}  // namespace
}  // namespace ar::test
