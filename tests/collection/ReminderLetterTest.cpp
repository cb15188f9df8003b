// The collection letters: the letter offered on opening by the account's reminder stamps
// and site, the stored notices, the notice's saving statement, the letters printed with
// their stamps, the refusals, and the ledger's hand-over.
#include "CollectionTestSupport.h"

#include "collection/ReminderLetterLists.h"
#include "platform/vb/Vb.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QRadioButton>

namespace ar::test {
namespace {

// The fixture gives admission 26001 seven doctors' fees, more than the first five rows of the fee
// list, and opens the window through the same fields the ledger fills. Tests pass a callback that
// runs while the modal window is shown.
class ReminderLetter : public CollectionTest {
protected:
    void SetUp() override {
        // The base setup has to run first: it prepares the database that the inserts below go
        // into.
        CollectionTest::SetUp();
        // Six more doctors' fees of admission 26001 after the 3,000.00 of D001: D00n charges n00.
        for (int n = 2; n <= 7; ++n) {
            db.Run(QString("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D00%1', 'DOCTOR%1', 'ANA')").arg(n));
            db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                           "VALUES ('26001', '100001', 'MD', 'D00%1', %2, '01/07/2026', 'P')").arg(n).arg(n * 100));
        }
        // The log is emptied so that the setup's own statements are not counted as the window's.
        db.ClearLog();
    }

    // The stamps of admission 26001: "" none, "A" the first, "AB" both.
    void stamp(const QString& stamps) {
        // Each letter is looked for on its own and nothing is cleared, so the stamps are added to
        // what the admission already has.
        if (stamps.contains('A')) db.Run("UPDATE Billing..tbVelkMaster SET FirstReminderDate = '11/01/2026' WHERE IDNum = '26001'");
        if (stamps.contains('B')) db.Run("UPDATE Billing..tbVelkMaster SET SecondReminderdate = '12/01/2026' WHERE IDNum = '26001'");
    }

    void atSite(const QString& site) {
        // The site name and the report folder are switched together, because each site has its own
        // files for the letters. The folder is created under the test's directory so that it
        // exists when a letter is opened.
        gClientName = site;
        QDir(dir.path()).mkpath("REPORTS_" + site);
        gReportFolder = dir.filePath("REPORTS_" + site);
    }

    // Opens the letters of the admission as the ledger hands them over, runs `whileOpen` on
    // the shown window.
    void openLetter(const QString& admission, const std::function<void(frmReminderLetter&)>& whileOpen) {
        // The window is a single shared instance, so the account's fields are set on each opening;
        // whatever is not set here carries over from the opening before unless the window resets
        // it.
        frmReminderLetter& letter = frmReminderLetter::instance();
        letter.AdmissionNumber = admission;
        letter.Address1 = "12 Mabini St. Poblacion";
        letter.Address2 = "Lipa City";
        // fromUnits counts ten-thousandths: 75005000 is 7,500.50 and 30000000 is 3,000.00, which
        // together give the 10500.5 that the tests look for.
        letter.HospitalBill = Currency::fromUnits(75005000);
        letter.ProfFee = Currency::fromUnits(30000000);
        letter.PatientName = "Juan Dela Cruz";
        letter.LastName("Dela Cruz");
        letter.ConfinementDate = "01/05/2026 - 01/07/2026";
        // The callback is registered before showModal, which runs it; a later registration would
        // come too late.
        scripted->onModal("frmReminderLetter", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmReminderLetter*>(w)); });
        ui().showModal(&letter);
    }

    static void choose(frmReminderLetter& letter, int option) {
        // setChecked moves the mark but does not emit clicked, so the click handler is called by
        // hand. Without it the button would change and the letter's fields would not.
        letter.optReminderOption[size_t(option)]->setChecked(true);
        letter.optReminderOption_Click(option);
    }

    static int chosen(const frmReminderLetter& letter) {
        for (int i = 0; i < 6; ++i)
            if (letter.optReminderOption[size_t(i)]->isChecked()) return i;
        return -1;
    }

    static QString offered(const frmReminderLetter& letter) {
        QString options;
        // isHidden tells whether a button itself was hidden, whatever its parents do, unlike
        // isVisible. The result lists the option numbers in order, "023" meaning that buttons 1, 4
        // and 5 are hidden.
        for (int i = 0; i < 6; ++i)
            if (!letter.optReminderOption[size_t(i)]->isHidden()) options += QString::number(i);
        return options;
    }

    // The values go into the statement as they are, so callers bring their own quotes, and their
    // order must match the columns.
    void storeNotice(const QString& type, const QString& columns, const QString& values) {
        db.Run("INSERT INTO Billing..tbVelkCollectionNotice (IDNum, NoticeType, " + columns + ") VALUES ('26001', '" + type + "', " +
               values + ")");
    }
};

// --- Opening -------------------------------------------------------------------------------

struct OpeningCase {
    const char* site;
    const char* admission;
    const char* stamps;
    int option;            // -1: none
    const char* offered;   // the option buttons shown
    const char* type;
    bool settlementShown;
    bool doctors;
};

class Opening : public ReminderLetter, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, OffersTheNextLetterByTheStamps) {
    const OpeningCase c = GetParam();
    atSite(c.site);
    // The stamps have to be written before the window opens, since the letter is picked on
    // opening: none gives the first, A the second, both the third.
    stamp(c.stamps);
    openLetter(c.admission, [&](frmReminderLetter& letter) {
        EXPECT_EQ(chosen(letter), c.option);
        EXPECT_EQ(offered(letter), c.offered);
        EXPECT_EQ(letter.NoticeType, c.type);
        // The settlement shows where the interest and the total's date are hidden and the other
        // way round, so one flag decides all three checks.
        EXPECT_EQ(!letter.txtSettlement->isHidden(), c.settlementShown);
        EXPECT_EQ(!letter.txtInterest->isHidden(), !c.settlementShown);
        EXPECT_EQ(!letter.txtTotalAmountAsof->isHidden(), !c.settlementShown);
        // The fee button is enabled in the rows that open on the third notice.
        EXPECT_EQ(letter.cmdOptions[3]->isEnabled(), c.doctors);
        EXPECT_TRUE(letter.fraDoctors->isHidden());
        EXPECT_EQ(letter.lblAdmissionNum->text(), c.admission);
        EXPECT_EQ(letter.lblPatientName->text(), "Juan Dela Cruz");
        EXPECT_EQ(letter.txtPayeeName->text(), "Juan Dela Cruz");
        EXPECT_EQ(letter.txtAddress2->text(), "Lipa City");
        EXPECT_EQ(letter.txtAmount->text(), "7500.5") << "the bill unformatted";
        EXPECT_EQ(letter.txtHBPF->text(), "10500.5");
        EXPECT_EQ(letter.optReminderOption[2]->text(),
                  QString(c.site) == "KXRB" ? "2nd Collection Notice" : "Third Collection Notice");
    });
}

// Admission 26002 opens with no letter chosen at both sites that try it. At TOBEX the stamp A
// picks letter 1 although that button is not among the offered 0345, so the choice follows the
// stamps and not the visible buttons.
INSTANTIATE_TEST_SUITE_P(
    SitesAndStamps, Opening,
    ::testing::Values(OpeningCase{"QTN", "26002", "", -1, "012345", "", true, false},
                      OpeningCase{"QTN", "26001", "", 0, "012345", "1", true, false},
                      OpeningCase{"QTN", "26001", "A", 1, "012345", "2", false, false},
                      OpeningCase{"QTN", "26001", "AB", 2, "012345", "3", false, true},
                      OpeningCase{"TOBEX", "26001", "", 0, "0345", "1", true, false},
                      OpeningCase{"TOBEX", "26001", "A", 1, "0345", "2", false, false},
                      OpeningCase{"KXRB", "26001", "AB", 2, "023", "3", false, true},
                      OpeningCase{"KXRB", "26002", "", -1, "023", "", true, false},
                      OpeningCase{"NWF", "26001", "A", 1, "0123", "2", false, false}));

TEST_F(ReminderLetter, AReopenedWindowKeepsNoLetterOfItsLastOpening) {
    // The first opening leaves the most behind: a type, the interest fields and the fee rows. The
    // second, on the same window, must show none of it.
    stamp("AB");
    openLetter("26001", [](frmReminderLetter& letter) { EXPECT_EQ(letter.NoticeType, "3"); });
    openLetter("26002", [](frmReminderLetter& letter) {
        EXPECT_EQ(chosen(letter), -1);
        EXPECT_EQ(letter.NoticeType, "");
        EXPECT_FALSE(letter.cmdOptions[3]->isEnabled());
        EXPECT_TRUE(letter.txtInterest->isHidden()) << "the design's fields again";
        EXPECT_EQ(letter.txtFileValue[0]->text(), "") << "no fee rows of the other admission";
    });
}

// --- Stored notices ------------------------------------------------------------------------

TEST_F(ReminderLetter, ALetterWithoutAStoredNoticeTakesTheNewNoticesDefaults) {
    openLetter("26001", [](frmReminderLetter& letter) {
        // The date differs from today, so a picker that was not reset can be told apart.
        const QDate other(2026, 1, 31);
        for (QDateEdit* d : {letter.txtDueDate, letter.txtNoticeDate, letter.txtAccountAsOf, letter.txtTotalAmountAsof,
                             letter.txtInterestFrom, letter.txtInterestTo})
            d->setDate(other);
        letter.txtSettlement->setText("PAY AT CASHIER");
        letter.txtInterest->setText("12");
        letter.txtPayeeName->setText("PEDRO DELA CRUZ");
        letter.txtAmount->setText("1234.5");
        // No notice of type 2 is stored, so choosing the letter takes the default path: dates to
        // today, settlement empty, interest 0.00. The total is recalculated from the amount kept
        // in the box, 1,234.50 + 0.00.
        choose(letter, 1);
        for (QDateEdit* d : {letter.txtDueDate, letter.txtNoticeDate, letter.txtAccountAsOf, letter.txtTotalAmountAsof,
                             letter.txtInterestFrom, letter.txtInterestTo})
            EXPECT_EQ(d->date(), kToday) << d->objectName().toStdString();
        EXPECT_EQ(letter.txtSettlement->text(), "");
        EXPECT_EQ(letter.txtInterest->text(), "0.00");
        EXPECT_EQ(letter.txtTotalAmount->text(), "1,234.50");
        EXPECT_EQ(letter.txtPayeeName->text(), "PEDRO DELA CRUZ") << "the payee carries over";
        EXPECT_EQ(letter.txtAmount->text(), "1234.5");
    });
}

struct StoredCase {
    int option;
    const char* type;
    const char* columns;
    const char* values;
    // Box or picker name -> what it shows.
    std::vector<std::pair<const char*, const char*>> shown;
};

class StoredNotice : public ReminderLetter, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredNotice, FillsTheLettersFields) {
    const StoredCase c = GetParam();
    storeNotice(c.type, c.columns, c.values);
    stamp("A");  // the window opens on the second notice, without a stored notice
    openLetter("26001", [&](frmReminderLetter& letter) {
        choose(letter, c.option);
        // Options 2 and 4 share the type 3 record, and options 3 and 5 have types 4 and 5, so an
        // option number cannot be used as a type.
        const char* const types[6] = {"1", "2", "3", "4", "3", "5"};
        EXPECT_EQ(letter.NoticeType, types[c.option]);
        for (const auto& [name, text] : c.shown) {
            QWidget* w = letter.findChild<QWidget*>(name);
            ASSERT_TRUE(w) << name;
            QString actual;
            // The widget's class decides how it is read; a name that fits none of the three leaves
            // the text empty.
            if (auto* box = qobject_cast<QLineEdit*>(w)) actual = box->text();
            else if (auto* date = qobject_cast<QDateEdit*>(w)) actual = date->date().toString("MM/dd/yyyy");
            else if (auto* label = qobject_cast<QLabel*>(w)) actual = label->text();
            EXPECT_EQ(actual, text) << name;
        }
    });
}

// Fee boxes come in blocks of ten, five names then five amounts: box 10 is the name in row 6 and
// box 16 the amount in row 7, hence DOCTOR6 and 700.00.
INSTANTIATE_TEST_SUITE_P(
    ByType, StoredNotice,
    ::testing::Values(
        StoredCase{0, "1", "Address1, Address2, PayeeName, Amount, DueDate, NoticeDate, Settlement",
                   "'7 LUNA ST.', 'TANAUAN', 'PEDRO DELA CRUZ', 1500, '12/31/2026', '12/01/2026', 'Pay in two'",
                   {{"txtPayeeName", "PEDRO DELA CRUZ"}, {"txtAddress1", "7 LUNA ST."}, {"txtAmount", "1,500.00"},
                    {"txtDueDate", "12/31/2026"}, {"txtNoticeDate", "12/01/2026"}, {"txtSettlement", "Pay in two"}}},
        StoredCase{1, "2", "PayeeName, Amount, AccountAsOf, Interest, TotalAmount, TotalAmountAsOf, InterestFrom, InterestTo",
                   "'PEDRO DELA CRUZ', 2000, '11/30/2026', 60, 2060, '12/01/2026', '11/01/2026', '11/30/2026'",
                   {{"txtAmount", "2,000.00"}, {"txtAccountAsOf", "11/30/2026"}, {"txtInterest", "60.00"},
                    {"txtTotalAmount", "2,060.00"}, {"txtTotalAmountAsof", "12/01/2026"}, {"txtInterestFrom", "11/01/2026"},
                    {"txtInterestTo", "11/30/2026"}, {"txtSettlement", ""}}},
        // The final notice reads the third notice's record, with the admission's fee rows.
        StoredCase{4, "3", "PayeeName, Amount, Interest, TotalAmount, InterestFrom, DueDate",
                   "'PEDRO DELA CRUZ', 4000, 120, 4120, '11/02/2026', '01/15/2027'",
                   {{"txtAmount", "4,000.00"}, {"txtInterest", "120.00"}, {"txtTotalAmount", "4,120.00"},
                    {"txtInterestFrom", "11/02/2026"}, {"txtDueDate", "01/15/2027"}, {"txtFileValue_0", "DR. SANTIAGO, RAMON"},
                    {"txtFileValue_5", "3,000.00"}, {"txtFileValue_10", "DR. DOCTOR6, ANA"}, {"txtFileValue_16", "700.00"}}},
        StoredCase{3, "4", "Address1, PayeeName, DueDate, Settlement", "'CITY HALL', 'THE MAYOR', '01/31/2027', 'Final demand'",
                   {{"txtPayeeName", "THE MAYOR"}, {"txtAddress1", "CITY HALL"}, {"txtDueDate", "01/31/2027"},
                    {"txtSettlement", "Final demand"}, {"lblAdmissionNum", "26001"}, {"txtAmount", "7500.5"}}},
        // The reminder letter has its own record: the first notice's is not its.
        StoredCase{5, "1", "PayeeName, Amount", "'PEDRO DELA CRUZ', 1500",
                   {{"txtPayeeName", "Juan Dela Cruz"}, {"txtAmount", "7500.5"}, {"txtInterest", "0.00"}}}));

TEST_F(ReminderLetter, TheFeeRowsStopAtTwenty) {
    // Seven fees exist already, so X8 takes row 8 and X20 row 20; X21 to X25 find no row.
    for (int n = 8; n <= 25; ++n)
        db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                       "VALUES ('26001', '100001', 'MD', 'X%1', %1, '01/07/2026', 'P')").arg(n));
    openLetter("26001", [](frmReminderLetter& letter) {
        choose(letter, 2);
        EXPECT_EQ(letter.Tag(frmReminderLetter::DoctorNameBox(20)), "X20");
        EXPECT_EQ(letter.txtFileValue[39]->text(), "20.00");
        EXPECT_EQ(letter.Tag(frmReminderLetter::DoctorNameBox(11)), "X11");
        // Both mappings follow from blocks of ten boxes for five rows: row 11 starts the third
        // block at box 20, row 6 the second at 10, with its amount five further, 15.
        EXPECT_EQ(frmReminderLetter::DoctorNameBox(11), 20);
        EXPECT_EQ(frmReminderLetter::DoctorAmountBox(6), 15);
    });
}

// A letter asks each doctor's fee as it is still owed: what was paid or discounted on it is
// not asked again, and a fee paid in full is asked as nothing.
TEST_F(ReminderLetter, TheFeeRowsAskWhatEachDoctorIsStillOwed) {
    // Each text fills one placeholder with three SQL values. D003 charges 300 and has 150 paid and
    // 50 discounted, leaving 100.00; D004's 400 is paid in full and must stay in the list at 0.00.
    for (const char* line : {"'FP', 'D003', 150", "'FD', 'D003', 50", "'FP', 'D004', 400"})
        db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                       "VALUES ('26001', '100001', %1, '01/08/2026', 'P')").arg(line));
    openLetter("26001", [](frmReminderLetter& letter) {
        choose(letter, 2);
        QMap<QString, QString> asked;
        // Rows are found by the doctor's code in the tag, so their order does not matter. A doctor
        // without a row would give an empty text and fail the check.
        for (int row = 1; row <= 20; ++row)
            asked[letter.Tag(frmReminderLetter::DoctorNameBox(row))] = letter.txtFileValue[size_t(frmReminderLetter::DoctorAmountBox(row))]->text();
        EXPECT_EQ(asked.value("D003"), "100.00");
        EXPECT_EQ(asked.value("D004"), "0.00");
        EXPECT_EQ(asked.value("D005"), "500.00");
    });
}

// --- Saving the notice ---------------------------------------------------------------------

struct SaveCase {
    const char* site;
    const char* statement;
    // Rows of the fee table after the save: five at the site whose call has five fee rows, seven
    // where it has twenty.
    int feeRowsKept;
};

class SaveStatement : public ReminderLetter, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveStatement, SendsTheSitesArgumentsWithTheirSeparators) {
    const SaveCase c = GetParam();
    atSite(c.site);
    // Both stamps make the window open on the third notice, the type '3' at the head of the
    // expected call.
    stamp("AB");
    openLetter("26001", [&](frmReminderLetter& letter) {
        letter.txtAddress1->setText("12 MABINI ST.");
        letter.txtAddress2->setText("LIPA CITY");
        letter.txtPayeeName->setText("JUAN O'BRIEN");  // pasted past the key filter
        letter.txtDueDate->setDate(QDate(2026, 12, 31));
        letter.txtAmount->setText("1,234.50");
        letter.txtSettlement->setText("PAY AT CASHIER");
        letter.txtInterest->setText("");
        letter.txtTotalAmount->setText("1,234.50");
        db.ClearLog();
        ASSERT_TRUE(letter.SaveNotice());
        // The whole text is compared, blanks after commas included. The apostrophe is doubled in
        // the call, and the empty interest goes out as 0.
        EXPECT_EQ(sentStarting("Billing..sp_VELK_UpdateNotice"), QStringList{c.statement});
        EXPECT_EQ(scripted->lastMessage().text, "Collection Notice is successfully saved.");
        EXPECT_EQ(scripted->lastMessage().title, "Message");
    });
    // In the table the apostrophe is single again, so the doubling was quoting, not content.
    EXPECT_EQ(db.Scalar("SELECT PayeeName FROM Billing..tbVelkCollectionNotice WHERE IDNum = '26001' AND NoticeType = '3'").toString(),
              "JUAN O'BRIEN");
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbVelkCollectionNotice WHERE IDNum = '26001'").toDouble(), 1234.5);
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkCollectionNoticeFee WHERE IDNum = '26001'").toInt(), c.feeRowsKept);
}

// The KXRB call is the QTN call with rows 6 to 20 appended after the user, in three groups of five
// codes and five amounts. Rows without a doctor go out as '' and 0 and are not kept, so seven rows
// remain.
INSTANTIATE_TEST_SUITE_P(
    Sites, SaveStatement,
    ::testing::Values(
        SaveCase{"QTN",
                 "Billing..sp_VELK_UpdateNotice '3','26001','12 MABINI ST.', 'LIPA CITY', 'JUAN O''BRIEN', '12/31/2026',"
                 "'12/12/2026',1234.5,'12/12/2026','PAY AT CASHIER',0,1234.5,'12/12/2026','12/12/2026','12/12/2026',"
                 "'D001','D002','D003','D004','D005',3000, 200,300,400,500,'CLERK1'",
                 5},
        SaveCase{"KXRB",
                 "Billing..sp_VELK_UpdateNotice '3','26001','12 MABINI ST.', 'LIPA CITY', 'JUAN O''BRIEN', '12/31/2026',"
                 "'12/12/2026',1234.5,'12/12/2026','PAY AT CASHIER',0,1234.5,'12/12/2026','12/12/2026','12/12/2026',"
                 "'D001','D002','D003','D004','D005',3000, 200,300,400,500,'CLERK1',"
                 "'D006','D007','','','',600, 700,0,0,0,'','','','','',0,0,0,0,0,'','','','','',0,0,0,0,0",
                 7}));

TEST_F(ReminderLetter, SavingAgainReplacesTheStoredNotice) {
    openLetter("26001", [](frmReminderLetter& letter) {
        letter.txtAmount->setText("100");
        ASSERT_TRUE(letter.SaveNotice());
        // Both saves are of the same letter for the same admission, so the second has to change
        // the row and not add one.
        letter.txtAmount->setText("250.75");
        ASSERT_TRUE(letter.SaveNotice());
    });
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkCollectionNotice WHERE IDNum = '26001'").toInt(), 1);
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbVelkCollectionNotice WHERE IDNum = '26001'").toDouble(), 250.75);
}

// The stored fee rows add up to the fees the notice asks: the fee charged without a doctor is
// kept as a row of its own, a blank row is not.
TEST_F(ReminderLetter, TheStoredFeeRowsKeepTheFeeWithoutADoctor) {
    // Row 2 has 700 but no doctor and is kept, so the rows add up to the 3,700 asked; rows 3 to 5
    // have neither and are left out.
    db.Run("Billing..sp_VELK_UpdateNotice '3','26001','', '', '', '12/31/2026','12/12/2026',3700,'12/12/2026','',0,3700,"
           "'12/12/2026','12/12/2026','12/12/2026','D001','','','','',3000, 700,0,0,0,'CLERK1'");
    const Recordset rs = db.Execute("SELECT RowNo, IsNull(ItemID, '') AS ItemID, Amount FROM Billing..tbVelkCollectionNoticeFee "
                                    "WHERE IDNum = '26001' AND NoticeType = '3' ORDER BY RowNo");
    QStringList rows;
    // The loop moves through a copy because rs is const. The blank code leaves two spaces in "2
    // 700.00".
    for (Recordset r = rs; !r.Eof(); r.MoveNext())
        rows << QString("%1 %2 %3").arg(r.Fields("RowNo").toInt()).arg(r.Text("ItemID")).arg(r.Fields("Amount").toDouble(), 0, 'f', 2);
    EXPECT_EQ(rows, (QStringList{"1 D001 3000.00", "2  700.00"}));
}

// --- Refusals ------------------------------------------------------------------------------

TEST_F(ReminderLetter, SaveWithoutALetterChosenIsRefused) {
    // 26002 opens with no letter chosen, so Save has no notice type to work with and must stop at
    // the message.
    openLetter("26002", [this](frmReminderLetter& letter) {
        db.ClearLog();
        letter.cmdOptions[0]->click();
        EXPECT_EQ(scripted->lastMessage().text, "Please choose the letter to print.");
    });
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_UpdateNotice").isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

struct RefusedAmount {
    const char* box;
    const char* text;
    const char* message;
    const char* title;
};

class AmountRefusal : public ReminderLetter, public ::testing::WithParamInterface<RefusedAmount> {};

TEST_P(AmountRefusal, WritesNothingAndPrintsNothing) {
    const RefusedAmount c = GetParam();
    // Both stamps open the third notice, which brings in the fee rows, so a fee box can be refused
    // as well.
    stamp("AB");
    openLetter("26001", [&](frmReminderLetter& letter) {
        auto* box = letter.findChild<QLineEdit*>(c.box);
        ASSERT_TRUE(box);
        // The text is set without entering or leaving the box, so the refusal comes from the
        // save's own check and not from the one on leaving.
        box->setText(c.text);
        db.ClearLog();
        letter.cmdOptions[0]->click();
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_EQ(scripted->lastMessage().title, c.title);
        EXPECT_EQ(letter.focusWidget(), box);
    });
    // The notice and the stamp are both looked for: a stamp without a saved and printed letter
    // would move the account to its next letter.
    for (const QString& statement : db.Log()) {
        EXPECT_FALSE(statement.startsWith("Billing..sp_VELK_UpdateNotice")) << statement.toStdString();
        EXPECT_FALSE(statement.startsWith("Billing..sp_VELK_UpdateReminderDate")) << statement.toStdString();
    }
    EXPECT_TRUE(reports.isEmpty());
}

// Two checks with different words are at work. Texts that are no number at all get the general
// message, texts that are a number in some reading get one naming the box. Box 36 is the amount in
// row 17, a row with no doctor here, so blank rows are judged too.
INSTANTIATE_TEST_SUITE_P(
    Boxes, AmountRefusal,
    ::testing::Values(RefusedAmount{"txtAmount", "ABC", "Amount due should be of numeric value.", "Notification"},
                      RefusedAmount{"txtAmount", "", "Amount due should be of numeric value.", "Notification"},
                      RefusedAmount{"txtInterest", "1O0", "Invalid amount entered.", "Warning!"},
                      RefusedAmount{"txtTotalAmount", "N/A", "Invalid amount entered.", "Warning!"},
                      RefusedAmount{"txtFileValue_36", "FREE", "Invalid amount entered.", "Warning!"},
                      RefusedAmount{"txtAmount", "1234567890123456.78", "Amount cannot be more than 922,337,203,685,477.58!", "Warning!"},
                      RefusedAmount{"txtInterest", "9999999999999999999", "Interest cannot be more than 922,337,203,685,477.58!",
                                    "Warning!"},
                      // A text a loose reading takes for another figure is no amount.
                      RefusedAmount{"txtAmount", "1e3", "Please enter a numeric value for Amount!", "Warning!"},
                      RefusedAmount{"txtInterest", "1,2,3", "Please enter a numeric value for Interest!", "Warning!"},
                      RefusedAmount{"txtTotalAmount", "12.345", "Total Amount cannot have more than 2 decimals!", "Warning!"}));

// Typed into the boxes as a clerk types them: a text the loose reading would turn into
// another figure is refused when the box is left, and stays for the clerk to mend; a notice
// saved from the Amount box without leaving it (Alt+S) stores the total of what the box holds
// now. By hand: 17,639.00 + 984.56 interest = 18,623.56; the earlier 17,000.00 gave 17,984.56.
TEST_F(ReminderLetter, TypedAmountsAreJudgedWholeAndTheTotalFollowsTheBoxAtTheSave) {
    stamp("AB");
    const struct {
        const char* box;
        const char* typed;
        const char* told;
    } refused[] = {
        {"txtAmount", "1e3", "Please enter a numeric value for Amount!"},
        {"txtAmount", "1,2,3", "Please enter a numeric value for Amount!"},
        {"txtInterest", "1e3", "Please enter a numeric value for Interest!"},
    };
    openLetter("26001", [&](frmReminderLetter& letter) {
        letter.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&letter));
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            auto* box = letter.findChild<QLineEdit*>(c.box);
            box->setFocus();
            box->selectAll();
            scripted->clearMessages();
            QTest::keyClicks(box, c.typed);
            // Tab tries to leave the box, which runs the check; after a refusal the focus must be
            // in the box again, as asserted below.
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(messageTexts(*scripted), QStringList{c.told});
            EXPECT_EQ(box->text(), c.typed);
            EXPECT_EQ(QApplication::focusWidget(), box);
            // A figure that passes is put in before the next round, since the refused text would
            // stop the focus from leaving this box again.
            box->setText("1");
        }
        letter.txtInterest->setText("984.56");
        letter.txtAmount->setFocus();
        letter.txtAmount->selectAll();
        QTest::keyClicks(letter.txtAmount, "17000");
        QTest::keyClick(letter.txtAmount, Qt::Key_Tab);
        EXPECT_EQ(letter.txtTotalAmount->text(), "17,984.56");
        letter.txtAmount->setFocus();
        letter.txtAmount->selectAll();
        QTest::keyClicks(letter.txtAmount, "17639");
        // The focus is still in the box, so its check on leaving has not run; the new total can
        // come from the save alone.
        ASSERT_EQ(QApplication::focusWidget(), letter.txtAmount);
        EXPECT_TRUE(letter.SaveNotice());
        EXPECT_EQ(letter.txtTotalAmount->text(), "18,623.56");
    });
    EXPECT_EQ(db.Scalar("SELECT TotalAmount FROM Billing..tbVelkCollectionNotice WHERE IDNum = '26001'").toDouble(), 18623.56);
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbVelkCollectionNotice WHERE IDNum = '26001'").toDouble(), 17639.0);
}

// Money's top in the Amount box with an interest, saved at once (Alt+S): the total past the
// range is never shown; it is refused by name and the save writes nothing; never a bare
// "Overflow" followed by a notice saved with the last total.
TEST_F(ReminderLetter, ATotalPastMoneysTopIsRefusedByNameAndNothingIsWritten) {
    openLetter("26001", [&](frmReminderLetter& letter) {
        letter.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&letter));
        // The amount typed below is itself in range; it is the 100.00 of interest that takes the
        // sum past the top.
        letter.txtInterest->setText("100.00");
        letter.txtAmount->setFocus();
        letter.txtAmount->selectAll();
        // The total shown before is kept to prove that a refused sum leaves the box as it was.
        const QString totalBefore = letter.txtTotalAmount->text();
        QTest::keyClicks(letter.txtAmount, "922337203685477.58");
        db.ClearLog();
        scripted->clearMessages();
        EXPECT_FALSE(letter.SaveNotice());
        EXPECT_EQ(messageTexts(*scripted), QStringList{"Total Amount cannot be more than 922,337,203,685,477.58!"});
        EXPECT_EQ(letter.txtTotalAmount->text(), totalBefore);
        for (const QString& statement : db.Log()) EXPECT_FALSE(statement.startsWith("Billing..sp_VELK_UpdateNotice")) << statement.toStdString();
    });
}

// --- Checks while typing -------------------------------------------------------------------

TEST_F(ReminderLetter, TheAmountAndInterestChecksReformatAndTotal) {
    openLetter("26001", [this](frmReminderLetter& letter) {
        letter.txtInterest->setText("100");
        letter.txtAmount->setText("abc");
        // The checks return true when the text is accepted. They are called directly here, so no
        // focus has to move.
        EXPECT_FALSE(letter.txtAmount_Validate());
        EXPECT_EQ(scripted->lastMessage().text, "Invalid amount entered.");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);

        letter.txtAmount->setText("0");
        // The answer is queued before the check asks. No is the default button and leaves the text
        // untouched; Yes accepts it and formats it as 0.00.
        scripted->pushAnswer(vbNo);
        EXPECT_FALSE(letter.txtAmount_Validate());
        EXPECT_EQ(scripted->lastMessage().text, "Amount entered is less than zero.\nIs this correct?");
        EXPECT_EQ(scripted->lastMessage().buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_EQ(letter.txtAmount->text(), "0");
        scripted->pushAnswer(vbYes);
        EXPECT_TRUE(letter.txtAmount_Validate());
        EXPECT_EQ(letter.txtAmount->text(), "0.00");

        letter.txtAmount->setText("1234.5");
        EXPECT_TRUE(letter.txtAmount_Validate());
        EXPECT_EQ(letter.txtAmount->text(), "1,234.50");
        // 1,234.50 + 100 of interest: accepting the amount also refreshes the total.
        EXPECT_EQ(letter.txtTotalAmount->text(), "1,334.50");

        // A large amount is formatted whole, never cut to the box's length afterwards; one
        // beyond what money holds is refused, naming the box, as typed.
        letter.txtAmount->setText("1234567890123.45");
        EXPECT_TRUE(letter.txtAmount_Validate());
        EXPECT_EQ(letter.txtAmount->text(), "1,234,567,890,123.45");
        letter.txtAmount->setText("1234567890123456.78");
        EXPECT_FALSE(letter.txtAmount_Validate());
        EXPECT_EQ(scripted->lastMessage().text, "Amount cannot be more than 922,337,203,685,477.58!");
        // The refused amount is replaced first, so that the interest check below has a usable
        // 1,234.50 to work with: less 34.50 it gives 1,200.00.
        letter.txtAmount->setText("1234.5");
        EXPECT_TRUE(letter.txtAmount_Validate());

        letter.txtInterest->setText("-34.5");
        EXPECT_TRUE(letter.txtInterest_Validate()) << "a negative interest is taken";
        EXPECT_EQ(letter.txtInterest->text(), "-34.50");
        EXPECT_EQ(letter.txtTotalAmount->text(), "1,200.00");
        // An empty interest is refused on leaving the box, though the save takes an empty one as
        // 0.
        letter.txtInterest->setText("");
        EXPECT_FALSE(letter.txtInterest_Validate());
    });
}

TEST_F(ReminderLetter, LeavingThePayeeTurnsApostrophesAndCapitals) {
    openLetter("26001", [](frmReminderLetter& letter) {
        // Focus changes carry this test, and keyboard focus is given in the active window alone.
        letter.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&letter));
        letter.txtPayeeName->setFocus();
        // setText puts the apostrophe in past the key filter; the change to a backtick and to
        // capitals comes when the next line takes the focus away.
        letter.txtPayeeName->setText("juan o'brien");
        letter.txtSettlement->setFocus();
        EXPECT_EQ(letter.txtPayeeName->text(), "JUAN O`BRIEN");
        letter.txtSettlement->setText("pay o'clock");
        letter.txtAddress1->setFocus();
        EXPECT_EQ(letter.txtSettlement->text(), "pay o`clock") << "the settlement keeps its letters";
    });
}

TEST_F(ReminderLetter, TheDoctorsPanelOpensAndCloses) {
    stamp("AB");
    openLetter("26001", [](frmReminderLetter& letter) {
        // While the panel is open its button is disabled; closing the panel with button 2 enables
        // it again.
        letter.cmdOptions[3]->click();
        EXPECT_FALSE(letter.fraDoctors->isHidden());
        EXPECT_FALSE(letter.cmdOptions[3]->isEnabled());
        EXPECT_EQ(letter.focusWidget(), letter.txtFileValue[0]);
        letter.cmdOptions[2]->click();
        EXPECT_TRUE(letter.fraDoctors->isHidden());
        EXPECT_TRUE(letter.cmdOptions[3]->isEnabled());
        letter.cmdOptions[1]->click();
        EXPECT_FALSE(letter.isVisible()) << "Cancel closes";
    });
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_UpdateNotice").isEmpty());
}

// --- Printing and stamping -----------------------------------------------------------------

struct PrintCase {
    int option;
    const char* site;
    const char* file;
    int values;
    const char* caption;
    const char* stamp;  // empty: none
};

class Printing : public ReminderLetter, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(Printing, PreviewsTheSitesLetterAndStampsWhenTheViewerHasClosed) {
    const PrintCase c = GetParam();
    atSite(c.site);
    // -1 differs from any count, so if the viewer never opened the check for 0 would fail.
    int stampsWhileShown = -1;
    scripted->onModal("frmReportViewervbModal", [&](QWidget* w) {
        ShownReport shown = OpenReportNow();
        shown.caption = w->windowTitle();
        reports << shown;
        // The log is counted inside the viewer's handler, while the letter is still shown. Zero
        // here and one statement afterwards, for the letters that stamp, prove that the stamp is
        // sent after the viewer closes.
        stampsWhileShown = int(sentStarting("Billing..sp_VELK_UpdateReminderDate").size());
        // The letter's file reads as it stands on the server.
        gReport->SetConnection(db.connection());
        EXPECT_GT(gReport->Content().recordCount, 0);
    });
    openLetter("26001", [&](frmReminderLetter& letter) {
        choose(letter, c.option);
        // The list built directly and the one handed to the report below must have the same
        // length, so the site's choice of list and its file are checked against each other.
        EXPECT_EQ(LetterValues(LetterFor(c.option, c.site).list, letter.Values()).size(), c.values);
        db.ClearLog();
        letter.cmdOptions[0]->click();
        EXPECT_TRUE(letter.isVisible()) << "the window stays open";
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith(QString("\\%1.rpt").arg(c.file))) << reports[0].file.toStdString();
    EXPECT_EQ(reports[0].values.size(), c.values) << "the site's own file takes the list";
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_EQ(stampsWhileShown, 0);
    const QStringList stamps = sentStarting("Billing..sp_VELK_UpdateReminderDate");
    if (QString(c.stamp).isEmpty()) {
        EXPECT_TRUE(stamps.isEmpty());
    } else {
        EXPECT_EQ(stamps, QStringList{QString("Billing..sp_VELK_UpdateReminderDate '26001', '%1'").arg(c.stamp)});
        const QString column = QString(c.stamp) == "A" ? "FirstReminderDate" : "SecondReminderdate";
        EXPECT_FALSE(db.Scalar("SELECT " + column + " FROM Billing..tbVelkMaster WHERE IDNum = '26001'").isNull());
    }
}

// Option 5 stamps A like the first letter, and options 2 to 4 stamp nothing. The list of 56 values
// is the one of 36 with ten more names and ten more amounts.
INSTANTIATE_TEST_SUITE_P(
    OptionsAndSites, Printing,
    ::testing::Values(PrintCase{0, "QTN", "FirstNotice", 11, "First Collection Notice", "A"},
                      PrintCase{1, "CALOZ", "SecondNotice", 11, "Second Collection Notice", "B"},
                      PrintCase{1, "KXRB", "SecondNotice", 16, "Second Collection Notice", "B"},
                      PrintCase{2, "CALOZ", "ThirdNotice", 11, "Third Collection Notice", ""},
                      PrintCase{2, "KXRB", "ThirdNotice", 56, "Third Collection Notice", ""},
                      PrintCase{2, "QTN", "ThirdNotice", 36, "Third Collection Notice", ""},
                      PrintCase{4, "CALOZ", "FinalNotice", 36, "Third Collection Notice", ""},
                      PrintCase{5, "QTN", "Reminder", 11, "First Collection Notice", "A"},
                      PrintCase{3, "KXRB", "DemandLetter", 11, "Demand Letter", ""},
                      PrintCase{3, "QTN", "DemandLetter", 11, "Demand Letter", ""}));

TEST(ReminderLetterLists, TheValuesTakeTheirForms) {
    ReminderLetterValues v;
    v.AdmissionNumber = "26001";
    v.PatientName = "Juan Dela Cruz";
    v.NoticeDate = QDate(2026, 12, 1);
    v.DueDate = QDate(2026, 12, 31);
    v.AccountAsOf = v.TotalAmountAsOf = v.InterestFrom = v.InterestTo = QDate(2026, 11, 30);
    // The amounts are given as the boxes hold them, as texts. Each list decides whether to pass
    // the text on or turn it into a number.
    v.Amount = "1,234.50";
    v.TotalAmount = "1300";
    v.PayeeName = "JUAN";
    v.Address1 = "A1";
    v.Address2 = "A2";
    v.Confinement = "01/05/2026 - 01/07/2026";
    v.Settlement = "  PAY NOW  ";
    v.EmployeeName = "REYES, ANA";
    v.DoctorNames[0] = "DR. A";
    v.DoctorAmounts[0] = "3,000.00";
    // Index 10 is the eleventh doctor, the first that the list for ten has to leave out.
    v.DoctorNames[10] = "DR. K";
    v.DoctorAmounts[10] = "50";

    EXPECT_EQ(LetterValues(LetterList::Short, v),
              (QVariantList{"26001", "Juan Dela Cruz", "12/01/2026", "12/31/2026", "1,234.50", "JUAN", "A1", "A2",
                            "01/05/2026 - 01/07/2026", "  PAY NOW  ", "REYES, ANA"}));
    const QVariantList interest = LetterValues(LetterList::Interest, v);
    EXPECT_EQ(interest[4], QVariant(1234.5));
    EXPECT_EQ(interest[10], QVariant(0.0)) << "an empty interest is 0";
    EXPECT_EQ(interest[11], QVariant(1300.0));
    EXPECT_EQ(interest[15], "REYES, ANA");
    const QVariantList ten = LetterValues(LetterList::Doctors10, v);
    EXPECT_EQ(ten[3], QVariant(1234.5));
    EXPECT_EQ(ten[13], "DR. A");
    // The ten names take 13 to 22 and the amounts 23 to 32; an empty amount goes as 0.
    EXPECT_EQ(ten[23], QVariant(3000.0));
    EXPECT_EQ(ten[24], QVariant(0.0));
    EXPECT_EQ(ten[33], "12/31/2026");
    EXPECT_EQ(ten[35], "26001");
    EXPECT_FALSE(ten.contains("DR. K"));
    const QVariantList twenty = LetterValues(LetterList::Doctors20, v);
    // The list for twenty starts its extra ten names at 36, right after the 36 values of the
    // shorter list, and their amounts at 46.
    EXPECT_EQ(twenty[36], "DR. K");
    EXPECT_EQ(twenty[46], QVariant(50.0));
    const QVariantList demand = LetterValues(LetterList::DemandFromTotal, v);
    // The total used here is not TotalAmount, which holds 1300; it is one that this test leaves
    // empty.
    EXPECT_EQ(demand[3], "") << "an empty total goes as an empty text";
    // The demand letter trims the settlement, which the short list passes on with its blanks.
    EXPECT_EQ(demand[8], "PAY NOW");
    EXPECT_EQ(demand[9], "12/31/2026");
    EXPECT_EQ(LetterValues(LetterList::DemandFromAmount, v)[3], "1,234.50");
}

// --- The ledger's hand-over ----------------------------------------------------------------

TEST_F(ReminderLetter, TheLedgerHandsTheAccountAndItsBillOver) {
    QString patient, address1, confinement, lastName;
    // Both start at -1, so a callback that never ran cannot be mistaken for a bill.
    Currency bill(-1.0), fees(-1.0);
    bool owned = false;
    scripted->onModal("frmReminderLetter", [&](QWidget* w) {
        auto& letter = *static_cast<frmReminderLetter*>(w);
        patient = letter.PatientName;
        address1 = letter.Address1;
        confinement = letter.ConfinementDate;
        lastName = letter.LastName();
        bill = letter.HospitalBill;
        fees = letter.ProfFee;
        // The owner is compared inside the callback, while the ledger that opened the letters
        // still exists.
        owned = letter.parentWidget() == frmPatientsLedger::existing();
    });
    openLedger("100001", "26001", "CO0101", [](frmPatientsLedger& ledger) { ledger.mnuReminder->trigger(); });
    EXPECT_EQ(patient, "Juan Dela Cruz") << "\"Mr. \" dropped";
    EXPECT_EQ(address1, "12 Mabini St. Poblacion");
    EXPECT_EQ(lastName, "Dela Cruz");
    EXPECT_EQ(confinement, "01/05/2026 - 01/07/2026");
    EXPECT_EQ(bill, vb::CCur(db.Scalar("Billing..sp_VELK_ComputeCompleteHospitalBill '26001'")));
    EXPECT_EQ(fees, vb::CCur(db.Scalar("Billing..sp_VELK_ComputeCompleteMedicalFee '26001'")));
    // Without these two checks a hand-over of 0 would pass whenever the procedures gave 0 as well.
    EXPECT_GT(bill, Currency());
    EXPECT_GT(fees, Currency());
    EXPECT_TRUE(owned);

    // An admission the bill procedures do not know gives no bill row: both are 0.
    openLedger("100001", "26001", "CO0101", [](frmPatientsLedger& ledger) {
        // The number is changed after the ledger has opened, so the letters are asked for an
        // admission without a bill. The callback registered above runs again and must replace the
        // positive amounts with 0.
        ledger.AdmissionNumber("99999");
        ledger.mnuReminder->trigger();
    });
    EXPECT_EQ(bill, Currency());
    EXPECT_EQ(fees, Currency());
}

}  // namespace
}  // namespace ar::test
