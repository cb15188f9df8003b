// The monthly summary of patients with diagnosis of one account, and the posting of an
// account's aging data.
#include "AgingTestSupport.h"

#include "aging/RegisterAging.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ar::test {
namespace {

class DiagnosisWindowTest : public AgingTest {
protected:
    frmSummaryOfPatientsDiagnosis& open() {
        frmSummaryOfPatientsDiagnosis& w = frmSummaryOfPatientsDiagnosis::instance();
        ui().showChild(&w);
        return w;
    }
};

TEST_F(DiagnosisWindowTest, TheMonthGivesTheFirstAndLastDayAndTheAccountComesLast) {
    struct MonthCase {
        QDate picked;
        const char* first;
        const char* last;
    };
    const MonthCase cases[] = {{QDate(2026, 1, 31), "01/01/2026", "01/31/2026"},
                               {QDate(2024, 2, 10), "02/01/2024", "02/29/2024"},
                               {QDate(2026, 11, 1), "11/01/2026", "11/30/2026"}};
    for (const MonthCase& c : cases) {
        reports.clear();
        frmSummaryOfPatientsDiagnosis& w = open();
        EXPECT_EQ(w.dtpReportDate->date(), kToday);
        EXPECT_EQ(w.dtpReportDate->displayFormat(), "MM/yyyy");
        w.dtpReportDate->setDate(c.picked);
        w.txtAccount[0]->setText("HMO001 ");
        w.cmdOptions[0]->click();
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].file, gReportFolder + "/SummaryOfPatientWithDiagnosis.rpt");
        EXPECT_EQ(reports[0].values, (QVariantList{c.first, c.last, "12 Main St.", "", "", 0.0, "HMO001"}));
        EXPECT_EQ(reports[0].caption, "Monthly Summary of Patients With Diagnosis");
        EXPECT_FALSE(reports[0].groupTree);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(DiagnosisWindowTest, ALongNumericCodeIsTakenAsTypedAndOthersAreLookedUp) {
    frmSummaryOfPatientsDiagnosis& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtAccount[0]->setFocus();
    w.txtAccount[0]->setText("10000X");  // five or more characters, the first six not a number
    QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
    EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
    w.txtAccount[0]->setFocus();
    w.txtAccount[0]->setText("100003");
    QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
    EXPECT_EQ(w.txtAccount[0]->text(), "100003");
    w.txtAccount[0]->setText("hmo001");
    w.cmdFind->click();
    EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");
    EXPECT_EQ(w.txtAccount[1]->text(), "MEDICARD");
    w.cmdOptions[1]->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(reports.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Posting of aging data

class frmQOTest : public AgingTest {
protected:
    frmQO& open() {
        frmQO& w = frmQO::instance();
        ui().showChild(&w);
        db.ClearLog();
        return w;
    }
    static void fill(frmQO& w, const QString& account, const QString& total, const QStringList& buckets) {
        w.txtAccount[0]->setText(account);
        w.txtAmount->setText(total);
        const QList<QLineEdit*> boxes = {w.txtCurrent, w.txt31To60, w.txt61To90, w.txt91To120, w.txtOver120};
        for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(buckets[i]);
    }
    int postings() { return db.Count("Billing..tbVelkPostedSummaryLog"); }
};

TEST_F(frmQOTest, TheLoadClearsEverything) {
    frmQO& w = open();
    EXPECT_EQ(w.windowTitle(), "Quality Objective Report");
    EXPECT_EQ(w.dtpPeriod[1]->date(), kToday);
    EXPECT_EQ(w.dtpPeriod[2]->date(), kToday);
    for (QLineEdit* box : {w.txtAmount, w.txtCurrent, w.txt31To60, w.txt61To90, w.txt91To120, w.txtOver120}) EXPECT_EQ(box->text(), "0.00");
    EXPECT_EQ(w.txtAccount[0]->text(), "");
}

// The account code box shows a code such as PERSONAL whole, not its tail.
TEST_F(frmQOTest, TheAccountCodeIsShownWhole) {
    frmQO& w = open();
    QCoreApplication::processEvents();
    QLineEdit* code = w.txtAccount[0];
    EXPECT_GE(code->contentsRect().width(), code->fontMetrics().horizontalAdvance(QStringLiteral("PERSONAL")) + 8);
}

TEST_F(frmQOTest, GenerateBalanceReadsTheAccountsAging) {
    frmQO& w = open();
    w.cmdGenerate->click();
    EXPECT_EQ(scripted->lastMessage().text, "Please select company account first.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(scripted->lastMessage().title, "IMPORTANT");
    EXPECT_TRUE(sentStarting("Billing..VELK_GetCompanyBalanceSOA").isEmpty());

    w.txtAccount[0]->setText("HMO001");
    w.cmdGenerate->click();
    EXPECT_EQ(sentStarting("Billing..VELK_GetCompanyBalanceSOA"), QStringList{"Billing..VELK_GetCompanyBalanceSOA '12/12/2026 23:59:59.99', 'HMO001'"});
    // MEDICARD's 3,500.00 of 26002 (6,500.00 at 10 days, the patient's own account owing the
    // other 3,000.00), P0001 (nothing open) and the aged admissions, fees included:
    // 30 days 1,100.00; 31 days 2,100.00 less 500.00; 60 days 3,100.00; 61 days 4,100.00;
    // 120 days 5,100.00; 121 days 6,100.00.
    EXPECT_EQ(w.txtCurrent->text(), "4,600.00");
    EXPECT_EQ(w.txt31To60->text(), "4,700.00");
    EXPECT_EQ(w.txt61To90->text(), "4,100.00");
    EXPECT_EQ(w.txt91To120->text(), "5,100.00");
    EXPECT_EQ(w.txtOver120->text(), "6,100.00");
    EXPECT_EQ(w.txtAmount->text(), "24,600.00");

    // An account with nothing open leaves every box at nought.
    w.txtAccount[0]->setText("CO0102");
    w.cmdGenerate->click();
    for (QLineEdit* box : {w.txtAmount, w.txtCurrent, w.txtOver120}) EXPECT_EQ(box->text(), "0.00");
}

TEST_F(frmQOTest, AZeroTotalBecomesTheSumAndIsPosted) {
    frmQO& w = open();
    w.dtpPeriod[2]->setDate(QDate(2026, 12, 14));
    fill(w, "HMO001", "0", {"100.00", "50.00", "0", "", "25.50"});
    w.cmdPost->click();
    const QStringList saves = sentStarting("Billing..VELK_SavePostedSummaryLog");
    EXPECT_EQ(saves, QStringList{"Billing..VELK_SavePostedSummaryLog '12/12/2026', 'HMO001', '12/14/2026', 175.5, 'E042', 100, 50, 0, 0, 25.5"});
    EXPECT_EQ(scripted->lastMessage().text, "Entry Successfully Posted.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_EQ(scripted->lastMessage().title, "MESSAGE");
    EXPECT_EQ(postings(), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkPostedSummaryLog WHERE TotalAmount = 175.5 AND Age120Day = 25.5 AND EmployeeCode = 'E042'"), 1);
    EXPECT_EQ(w.txtAccount[0]->text(), "");  // cleared after the posting
    EXPECT_EQ(w.txtAmount->text(), "0.00");
}

TEST_F(frmQOTest, TheTotalMustEqualTheBucketsExactly) {
    struct TotalCase {
        const char* total;
        bool posts;
        const char* said = "Please check the Total Amount Entered. Total Amount is not equal with the Total Amount entered in the breakdown.";
    };
    // A total past the centavo is no amount of the box: refused by its rule before the sum.
    const char* centavo = "Total Amount cannot have more than 2 decimals!";
    const TotalCase cases[] = {{"1,175.50", true}, {"1175.51", false}, {"1175.5001", false, centavo}, {"1175.4999", false, centavo}};
    for (const TotalCase& c : cases) {
        db.Run("DELETE FROM Billing..tbVelkPostedSummaryLog");
        scripted->clearMessages();
        frmQO& w = open();
        fill(w, "HMO001", c.total, {"1,000.00", "100", "50", "0", "25.50"});
        w.cmdPost->click();
        EXPECT_EQ(postings(), c.posts ? 1 : 0) << c.total;
        if (!c.posts) {
            EXPECT_EQ(scripted->lastMessage().text, c.said);
            if (c.said != centavo) {
                EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
                EXPECT_EQ(scripted->lastMessage().title, "IMPORTANT");
            }
            EXPECT_EQ(w.txtAmount->text(), c.total);
        }
    }
}

// Each bucket is posted as typed or refused naming it, nothing posted: a loose reading would
// post "1e3" as 1,000.00 and a date as 0.00.
TEST_F(frmQOTest, ABucketThatIsNoAmountIsRefusedNamingIt) {
    const struct {
        int bucket;
        const char* typed;
        const char* told;
    } cases[] = {
        {0, "1e3", "Please enter a numeric value for Current!"},
        {4, "12/31/2026", "Please enter a numeric value for Over 120 Days!"},
        {1, "1,2,3", "Please enter a numeric value for 31 - 60 Days!"},
        {2, "10.005", "61 - 90 Days cannot have more than 2 decimals!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        scripted->clearMessages();
        frmQO& w = open();
        fill(w, "HMO001", "0", {"0", "0", "0", "0", "0"});
        QLineEdit* box = QList<QLineEdit*>{w.txtCurrent, w.txt31To60, w.txt61To90, w.txt91To120, w.txtOver120}[c.bucket];
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.typed);
        w.cmdPost->click();
        EXPECT_EQ(scripted->lastMessage().text, c.told);
        EXPECT_TRUE(sentStarting("Billing..VELK_SavePostedSummaryLog").isEmpty());
        EXPECT_EQ(postings(), 0);
    }
}

// Two buckets at money's top: each fits, their sum does not. It is refused by name with
// nothing posted, never a bare "Overflow".
TEST_F(frmQOTest, BucketsAddingUpPastMoneysTopAreRefusedByName) {
    scripted->clearMessages();
    frmQO& w = open();
    fill(w, "HMO001", "0", {"922,337,203,685,477.58", "0.01", "0", "0", "0"});
    w.cmdPost->click();
    EXPECT_EQ(scripted->lastMessage().text,
              "The breakdown, its five buckets added up, would come to 922,337,203,685,477.59, more than the largest amount money holds "
              "(922,337,203,685,477.58). Nothing was saved.");
    EXPECT_TRUE(sentStarting("Billing..VELK_SavePostedSummaryLog").isEmpty());
    EXPECT_EQ(postings(), 0);
}

TEST_F(frmQOTest, AnEarlierPostingIsReplacedOnlyWhenConfirmed) {
    frmQO& w = open();
    fill(w, "HMO001", "300", {"100", "100", "100", "0", "0"});
    w.cmdPost->click();
    ASSERT_EQ(postings(), 1);

    fill(w, "HMO001", "0", {"200", "0", "0", "0", "0"});
    scripted->pushAnswer(vbNo);
    w.cmdPost->click();
    const ScriptedUi::Message& question = scripted->lastMessage();
    EXPECT_TRUE(question.text.startsWith("Do you want to delete existing record posted last 12/1")) << question.text.toStdString();
    EXPECT_TRUE(question.text.endsWith(" by LIZA SANTOS?")) << question.text.toStdString();
    EXPECT_EQ(question.buttons, vbYesNo);
    EXPECT_EQ(question.title, "IMPORTANT");
    EXPECT_EQ(w.txtAmount->text(), "200");  // the filled-in total stays
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkPostedSummaryLog WHERE TotalAmount = 300"), 1);

    scripted->pushAnswer(vbYes);
    w.cmdPost->click();
    EXPECT_EQ(postings(), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkPostedSummaryLog WHERE TotalAmount = 200"), 1);
}

TEST_F(frmQOTest, APostingWithoutAnAccountIsRefused) {
    frmQO& w = open();
    fill(w, "  ", "100", {"100", "0", "0", "0", "0"});
    w.cmdPost->click();
    EXPECT_EQ(scripted->lastMessage().text, "Please select company account first.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(scripted->lastMessage().title, "IMPORTANT");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(postings(), 0);
}

TEST_F(frmQOTest, AFailingSaveKeepsTheEarlierPosting) {
    frmQO& w = open();
    fill(w, "HMO001", "300", {"300", "0", "0", "0", "0"});
    w.cmdPost->click();
    ASSERT_EQ(postings(), 1);
    db.Define("Billing", R"(CREATE PROCEDURE VELK_SavePostedSummaryLog @ReportDate datetime, @AccountNum varchar(20), @SendDate datetime,
    @TotalAmount money, @EmployeeCode varchar(20), @AgeCurrent money, @Age30Day money, @Age60Day money, @Age90Day money, @Age120Day money
AS BEGIN
    DELETE FROM tbVelkPostedSummaryLog WHERE AccountNum = @AccountNum
    INSERT INTO tbNoSuchLog (AccountNum) VALUES (@AccountNum)
END)");
    fill(w, "HMO001", "50", {"50", "0", "0", "0", "0"});
    scripted->pushAnswer(vbYes);
    w.cmdPost->click();
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_NE(scripted->lastMessage().text, "Entry Successfully Posted.");
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkPostedSummaryLog WHERE TotalAmount = 300"), 1);
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
    EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");  // nothing cleared
}

TEST_F(frmQOTest, PostAgingDataOpensTheWindowModally) {
    RegisterAging();
    frmMain& main = frmMain::instance();
    main.show();
    QAction* item = main.menuItem("mnuPosting");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmQO"});
}

}  // namespace
}  // namespace ar::test
