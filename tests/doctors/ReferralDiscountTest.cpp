// The doctors' referral-discount window and the revocation of its documents: the posting of a
// range under the next document number (the counter's seed, the posted-range check, the
// header and the counter filed together), the reprint and view of a posted range, the
// summary, the revocation with its checks, the toolbar's command and the report files on the
// server's rows.
#include "reports/ReportsTestSupport.h"

#include "doctors/RegisterDoctors.h"
#include "platform/ui/TitleBarWidth.h"
#include "platform/ui/Ui.h"
#include "doctors/referral/frmReportDocNumRevoke.h"
#include "doctors/referral/frmReportPeriodDocReferral.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportLayout.h"
#include "shell/frmMain.h"
#include "support/ReportLayoutCheck.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ar::test {
namespace {

// A null QVariant, which is what counter() gives while tbDoctorLastNum is empty. The summary test
// compares with it to show that not even the first number was seeded.
const QVariant kNoRow;

// Shared ground for the tests on the fixture's database: the seeded discounts, the helpers that
// drive the posting window through the scripted Ui, and the two readers, postingStatements() and
// counter(), that tell what a posting sent and what it left behind.
class ReferralDiscountTest : public ReportsTest {
protected:
    // Many expected figures below come from these four lines. The range 12/01 to 12/10/2026 holds
    // three of them: 400 + 300 for D001 and 50 for D002, 750 in total. The 50 is stamped 16:30 on
    // the last day, so a range that stopped at midnight of 12/10 would give 700. The 25 of 11/20
    // lies outside and serves the November cases. Change an amount or a date here and those totals
    // change too.
    void SetUp() override {
        ReportsTest::SetUp();
        gClientName = "ZKP";
        db.Run(R"(
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D002', 'AQUINO', 'TERESA', 'M');
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, TransDate, DoctorID)
    VALUES ('26002', 'I', 'DR', 'HOSPITAL BILL', 'B5', 8000, 400, 'R001', '12/02/2026', 'D001');
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, TransDate, DoctorID)
    VALUES ('26003', 'I', 'DR', 'HOSPITAL BILL', 'B5', 6000, 300, 'R002', '12/03/2026', 'D001');
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, TransDate, DoctorID)
    VALUES ('26003', 'I', 'DR', 'LABORATORY', 'LB', 1000, 50, 'R003', '12/10/2026 16:30', 'D002');
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, TransDate, DoctorID)
    VALUES ('26002', 'I', 'DR', 'X-RAY', 'XR', 500, 25, 'R004', '11/20/2026', 'D002');
)");
        db.ClearLog();
    }

    // The windows are single objects that outlive the modal call, so they are deleted here;
    // otherwise the next test would find the dates, choice and text left by this one. They go
    // before the base fixture takes down its own part.
    void TearDown() override {
        delete frmReportDocNumRevoke::existing();
        delete frmReportPeriodDocReferral::existing();
        delete frmMain::existing();
        ReportsTest::TearDown();
    }

    // The step is registered under the window's name first, because the opening call is modal and
    // the step runs inside it. By the time open() returns the step is done, so a step may capture
    // the test's locals by reference. The cast relies on the name being that of this class.
    void open(const std::function<void(frmReportPeriodDocReferral&)>& step) {
        scripted->onModal("frmReportPeriodDocReferral", [step](QWidget* w) { step(*static_cast<frmReportPeriodDocReferral*>(w)); });
        OpenDoctorsReferralDiscount();
    }

    // Posts the range with "Detailed" chosen.
    void post(const QDate& from, const QDate& to) {
        // Detailed has to be chosen before the posting button is pressed: the window starts on
        // Summary, where that button is hidden.
        open([&](frmReportPeriodDocReferral& w) {
            w.dtpPeriod[0]->setDate(from);
            w.dtpPeriod[1]->setDate(to);
            w.optDetailed->click();
            w.cmdPostTrans->click();
        });
    }

    // The statements of the posting the window sent, in order.
    QStringList postingStatements() {
        // The prefixes are matched with case. "Insert into Billing..tbDoctor" takes in both the
        // counter's seed and the document header, while the tests' own rows, written "INSERT
        // INTO", are passed over. The filing of the document's lines is not part of the expected
        // lists; tests that care about the lines count them in TbDoctorsReferral instead.
        QStringList out;
        for (const QString& s : sent())
            if (s.startsWith("Billing.dbo.[VELK_") || s.startsWith("Insert into Billing..tbDoctor") || s.startsWith("Update Billing..tbDoctorLastNum"))
                out << s;
        return out;
    }

    // The number last taken, not the next one: at 41 the next document is 42. The seed is the
    // exception, since the 1 it writes is itself the number of the first document.
    QVariant counter() { return db.Scalar("SELECT DocNum FROM Billing..tbDoctorLastNum"); }
};

// These texts are compared whole with what the window sends, so a change of spacing, letter case
// or date format in the window's statements shows up as a failure.
const QString kGetLast = "Billing.dbo.[VELK_GetLastDocNum]";
// Expected just where the counter table starts empty and the range has something to post or is
// already posted. A document numbered by the seed needs no counter update afterwards.
const QString kSeed = "Insert into Billing..tbDoctorLastNum values(1)";
const QString kCheck = "Billing.dbo.[VELK_CheckIfPosted] '12/01/2026','12/10/2026'";
// The range, employee code and filing time are literals, so this fits only a posting of 12/01 to
// 12/10/2026 made under the fixture's user and clock.
QString header(const QString& number) {
    return "Insert into Billing..tbDoctorsReferralHeader values('" + number + "','E042','12/01/2026','12/10/2026','12/12/2026 10:00:00','P')";
}

// One starting state and everything that posting 12/01 to 12/10/2026 from it must show, send and
// leave in the tables.
struct PostingCase {
    const char* name;
    const char* setup;
    int answer;                // the answer to the reprint-or-view question; 0 when none is asked
    QStringList statements;    // of the posting, in order
    QString message;           // the one message shown, if any
    // In order: first day, last day, document number, and a mode that is "" for a fresh posting,
    // "0" for a reprint and "1" for a view.
    QVariantList reportValues; // empty: no report
    QVariant counterAfter;
    QStringList headersAfter;  // DocNum of the posted headers
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure,
// where it would otherwise dump the struct's bytes.
void PrintTo(const PostingCase& c, std::ostream* os) { *os << c.name; }

class ReferralPostings : public ReferralDiscountTest, public ::testing::WithParamInterface<PostingCase> {};

// Checks a posting from four sides: the statements sent, the message, the report opened, and the
// counter and headers left in the tables. A case that stops early, such as a reprint, must
// therefore also show that it wrote nothing.
TEST_P(ReferralPostings, PostOrOfferTheRange) {
    const PostingCase& c = GetParam();
    if (*c.setup) db.Run(c.setup);
    db.ClearLog();
    // The answer has to be queued before the window opens, because the question comes up inside
    // the modal call. Zero means the case expects no question, so nothing is queued.
    if (c.answer) scripted->pushAnswer(c.answer);
    post(QDate(2026, 12, 1), QDate(2026, 12, 10));

    EXPECT_EQ(postingStatements(), c.statements);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
    } else {
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text, c.message);
    }
    if (c.reportValues.isEmpty()) {
        EXPECT_TRUE(reports.isEmpty());
    } else {
        // An ASSERT, because the lines after it read reports[0], which does not exist if no report
        // was opened.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "DoctorsReferralDiscountReportDetailed.rpt");
        EXPECT_EQ(reports[0].caption, "Doctors Referral Discount Detailed Report");
        EXPECT_FALSE(reports[0].groupTree);
        EXPECT_EQ(reports[0].values, c.reportValues);
    }
    EXPECT_EQ(counter(), c.counterAfter);
    QStringList posted;
    // Cancelled headers are left out, which is why the case with the cancelled document 12 expects
    // "42" alone. DocNum is sorted as text, so a new case that mixes numbers of different lengths
    // would list "12" before "7".
    Recordset rs = db.connection()->Execute("SELECT DocNum FROM Billing..tbDoctorsReferralHeader WHERE Status = 'P' ORDER BY DocNum");
    for (; !rs.Eof(); rs.MoveNext()) posted << rs.Fields(0).toString();
    EXPECT_EQ(posted, c.headersAfter);
}

// Document 12 covers 12/05 to 12/20, so it overlaps the posted range without holding its first
// days. It has a header but no lines in TbDoctorsReferral, so what it holds can be told only from
// its dates.
const char* kPostedTwelve = "INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('12', 'E001', '12/05/2026', '12/20/2026', '12/11/2026 09:00', 'P');"
                            "INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (41);";
// The same document, starting on 11/30 so that it covers the whole of 12/01 to 12/10. Nothing is
// then left to post, and the clerk is asked about a reprint instead.
const char* kPostedWhole = "INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('12', 'E001', '11/30/2026', '12/20/2026', '12/11/2026 09:00', 'P');"
                           "INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (41);";
const QString kQuestion = "This Date Range has been Posted by Document Number: 12\r\nClick YES to REPRINT and NO to VIEW.";

// With an empty counter the seed is sent before the range check, so it stays even when the check
// refuses the range: in FirstEverPostedRange document 7 shares just the day 12/01, the message
// carries no number, and the counter still ends at 1. With the counter at 41, a free or partly
// free range takes 42 and files the header before the counter's update, while a range held whole
// leaves 41 untouched.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ReferralPostings,
    ::testing::Values(
        PostingCase{"FirstEverFreeRange", "", 0, {kGetLast, kSeed, kCheck, header("1")}, "", {"12/01/2026", "12/10/2026", "1", ""}, 1, {"1"}},
        PostingCase{"FirstEverPostedRange",
                    "INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('7', 'E001', '11/25/2026', '12/01/2026', '12/02/2026 09:00', 'P')",
                    0, {kGetLast, kSeed, kCheck}, "This Date Range has been Posted", {}, 1, {"7"}},
        PostingCase{"CounterAt41FreeRange", "INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (41)", 0,
                    {kGetLast, kCheck, header("42"), "Update Billing..tbDoctorLastNum set DocNum = '42'"}, "",
                    {"12/01/2026", "12/10/2026", "42", ""}, 42, {"42"}},
        // The document holding the whole range is printed by its number, over its own range.
        PostingCase{"PostedRangeReprinted", kPostedWhole, vbYes, {kGetLast, kCheck}, kQuestion, {"11/30/2026", "12/20/2026", "12", "0"}, 41, {"12"}},
        PostingCase{"PostedRangeViewed", kPostedWhole, vbNo, {kGetLast, kCheck}, kQuestion, {"11/30/2026", "12/20/2026", "12", "1"}, 41, {"12"}},
        // A document holding part of the range: the lines of the range it does not hold (12/02
        // and 12/03) are posted under the next number, and the clerk is told both numbers.
        PostingCase{"PostedInPartTheRestIsPosted", kPostedTwelve, 0,
                    {kGetLast, kCheck, header("42"), "Update Billing..tbDoctorLastNum set DocNum = '42'"},
                    "This Date Range overlaps Document Number: 12.\r\n2 referral discount line(s) of the range that it does not hold "
                    "were posted as Document Number: 42.",
                    {"12/01/2026", "12/10/2026", "42", ""}, 42, {"12", "42"}},
        PostingCase{"ACancelledDocumentFreesItsRange",
                    "INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('12', 'E001', '12/05/2026', '12/20/2026', '12/11/2026 09:00', 'C');"
                    "INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (41);",
                    0, {kGetLast, kCheck, header("42"), "Update Billing..tbDoctorLastNum set DocNum = '42'"}, "",
                    {"12/01/2026", "12/10/2026", "42", ""}, 42, {"42"}}));

// A range without a referral discount posts no document: no number is taken, not even the
// counter's first, no header is filed, no report is shown, and the clerk is told.
TEST_F(ReferralDiscountTest, AnEmptyRangePostsNoDocument) {
    // Run once with no counter row and once with the counter at 41. The range 11/16 to 11/19 ends
    // one day before the discount line of 11/20, so it is empty by the narrowest margin.
    for (const char* counterSetup : {"", "INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (41)"}) {
        SCOPED_TRACE(counterSetup);
        // Both rounds share one database, so the counter is emptied and the messages, reports and
        // log are cleared before each posting.
        db.Run("DELETE FROM Billing..tbDoctorLastNum");
        if (*counterSetup) db.Run(counterSetup);
        const QVariant before = counter();
        scripted->clearMessages();
        reports.clear();
        db.ClearLog();
        post(QDate(2026, 11, 16), QDate(2026, 11, 19));
        // Without a counter row the window stops after asking for the last number: neither the
        // seed nor the range check is sent. With a row the range check still goes out before the
        // posting is given up.
        QStringList expected = {kGetLast};
        if (*counterSetup) expected << "Billing.dbo.[VELK_CheckIfPosted] '11/16/2026','11/19/2026'";
        EXPECT_EQ(postingStatements(), expected);
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text, "There is no doctors' referral discount from 11/16/2026 to 11/19/2026 to post. No document was posted.");
        EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_EQ(counter(), before);
        EXPECT_EQ(db.Count("Billing..tbDoctorsReferralHeader"), 0);
        EXPECT_EQ(db.Count("Billing..TbDoctorsReferral"), 0);
    }
}

// A posted document is reprinted (and viewed) as it was posted, whatever range is typed to
// find it and whatever was saved in its range since: its own lines and totals.
TEST_F(ReferralDiscountTest, APostedDocumentIsReprintedAsPosted) {
    db.Run("INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (43)");
    post(QDate(2026, 12, 1), QDate(2026, 12, 10));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values[2], "44");
    // The lines of 400, 300 and 50 are copied into the document when it is posted. That copy is
    // what lets a later reprint differ from the current discounts of the same dates.
    EXPECT_EQ(db.Count("Billing..TbDoctorsReferral WHERE DocNum = '44'"), 3);
    // Saved after the posting, in the document's range: posting a range that holds it posts
    // it, alone, under the next number, and names both documents.
    db.Run("INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, TransDate, DoctorID) "
           "VALUES ('26002', 'I', 'DR', 'PHARMACY', 'PH', 2000, 100, 'R005', '12/04/2026', 'D001')");
    reports.clear();
    // This range holds two lines: the 300 of 12/03, already in document 44, and the new 100 of
    // 12/04. Just the second is free, so document 45 gets one line with a total of 100, and
    // document 44 keeps its three.
    post(QDate(2026, 12, 3), QDate(2026, 12, 4));
    EXPECT_EQ(scripted->lastMessage().text, "This Date Range overlaps Document Number: 44.\r\n1 referral discount line(s) of the range that "
                                            "it does not hold were posted as Document Number: 45.");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values, (QVariantList{"12/03/2026", "12/04/2026", "45", ""}));
    EXPECT_EQ(db.Count("Billing..TbDoctorsReferral WHERE DocNum = '45'"), 1);
    EXPECT_EQ(db.Scalar("SELECT Sum(Discount) FROM Billing..TbDoctorsReferral WHERE DocNum = '45'").toDouble(), 100);
    EXPECT_EQ(db.Count("Billing..TbDoctorsReferral WHERE DocNum = '44'"), 3);
    // The same range once more. Its 300 now belongs to document 44 and its 100 to document 45, so
    // nothing is left to post and the question comes up, naming 44.
    for (int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer);
        reports.clear();
        scripted->pushAnswer(answer);
        post(QDate(2026, 12, 3), QDate(2026, 12, 4));
        EXPECT_EQ(scripted->lastMessage().text, "This Date Range has been Posted by Document Number: 44\r\nClick YES to REPRINT and NO to VIEW.");
        ASSERT_EQ(reports.size(), 1);
        // The typed dates, 12/03 to 12/04, serve to find the document; the report is given the
        // document's own range, 12/01 to 12/10.
        EXPECT_EQ(reports[0].values, (QVariantList{"12/01/2026", "12/10/2026", "44", answer == vbYes ? "0" : "1"}));
        // The file is opened with the very values the window passed, so this checks the window and
        // the report file together.
        OpenReportFile(gReportFolder + "/DoctorsReferralDiscountReportDetailed.rpt", reports[0].values);
        const auto& content = gReport->Content();
        EXPECT_EQ(content.recordCount, 3);
        int column = -1;
        for (int i = 0; i < int(content.columns.size()); ++i)
            if (content.columns[i].field == "Discount") column = i;
        // The column is looked up by field name and stays -1 if the report lacks it. Stopping here
        // keeps the loop below from indexing cells with -1.
        ASSERT_GE(column, 0);
        double total = 0;
        QString heading;
        for (const auto& line : content.lines) {
            if (line.kind == report::LineKind::Detail) total += line.cells[column].value.toDouble();
            if (line.kind == report::LineKind::GroupHeader && heading.isEmpty()) heading = line.text.trimmed();
        }
        // 400 + 300 + 50 as posted. The 100 saved later for 12/04 also falls within the document's
        // dates, so a reprint that gathered the discounts afresh would come to 850.
        EXPECT_DOUBLE_EQ(total, 750);
        EXPECT_EQ(heading, answer == vbYes ? "Document No. 44  REPRINT" : "Document No. 44  VIEW ONLY");
    }
}

// The day 12/19 has no discount line at all, yet it lies inside document 12's range. A posted
// range is therefore recognised before an empty one is reported, and the clerk gets the question,
// not the notice that there is nothing to post.
TEST_F(ReferralDiscountTest, TheReprintOrViewQuestionNamesTheDocumentHoldingTheRange) {
    const QString second = "\r\nClick YES to REPRINT and NO to VIEW.";
    db.Run(kPostedTwelve);
    scripted->pushAnswer(vbNo);
    post(QDate(2026, 12, 19), QDate(2026, 12, 19));
    EXPECT_EQ(scripted->lastMessage().text, "This Date Range has been Posted by Document Number: 12" + second);
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    // The low three bits of a message box style hold the button set, and vbYesNo is 4. The mask
    // drops the icon and other higher bits.
    EXPECT_EQ(scripted->lastMessage().buttons & 7, vbYesNo);
}

// The first attempt seeds the counter with 1 and is refused, because document 7 ends on 12/01. The
// second starts a day later, clear of it, and reads the counter as 1, so it takes 2. No document
// numbered 1 is ever filed here.
TEST_F(ReferralDiscountTest, AfterASeedOnAPostedRangeTheNextRangeIsNumberTwo) {
    db.Run("INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('7', 'E001', '11/25/2026', '12/01/2026', '12/02/2026 09:00', 'P')");
    post(QDate(2026, 12, 1), QDate(2026, 12, 10));
    EXPECT_EQ(scripted->lastMessage().text, "This Date Range has been Posted");
    reports.clear();
    post(QDate(2026, 12, 2), QDate(2026, 12, 10));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values[2], "2");
    EXPECT_EQ(counter(), 2);
}

TEST_F(ReferralDiscountTest, ANumberIssuedElsewhereMeanwhileRollsThePostingBack) {
    // Another workstation read the same counter and filed 42 first, for another range.
    db.Run("INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (41);"
           "INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('42', 'E001', '01/01/2026', '01/31/2026', '12/12/2026 09:59', 'P');");
    open([&](frmReportPeriodDocReferral& w) {
        w.dtpPeriod[0]->setDate(QDate(2026, 12, 1));
        w.dtpPeriod[1]->setDate(QDate(2026, 12, 10));
        w.optDetailed->click();
        // The window works out 41 + 1 = 42, which is already a filed header. The posting must then
        // leave nothing behind: the counter stays at 41, the one header is still that of E001, no
        // report opens, and the window remains up behind a critical message.
        w.cmdPostTrans->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(counter(), 41);
    EXPECT_EQ(db.Count("Billing..tbDoctorsReferralHeader"), 1);
    EXPECT_EQ(db.Scalar("SELECT EmployeeCode FROM Billing..tbDoctorsReferralHeader").toString(), "E001");
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_FALSE(scripted->lastMessage().text.isEmpty());
}

// The summary only reads. Besides the swap of the buttons, this test shows that it sends no
// posting statement and leaves the counter without a row, so looking at a summary never uses up a
// document number.
TEST_F(ReferralDiscountTest, TheChoiceSwapsTheButtonsAndTheSummaryWritesNothing) {
    open([&](frmReportPeriodDocReferral& w) {
        EXPECT_EQ(w.windowTitle(), "DOCTORS REFERRAL DISCOUNT");
        EXPECT_TRUE(w.optSummary->isChecked());
        EXPECT_TRUE(w.cmdOkTrans->isVisible());
        EXPECT_FALSE(w.cmdPostTrans->isVisible());
        EXPECT_EQ(w.dtpPeriod[0]->date(), kToday);
        w.optDetailed->click();
        EXPECT_FALSE(w.cmdOkTrans->isVisible());
        EXPECT_TRUE(w.cmdPostTrans->isVisible());
        w.optSummary->click();
        EXPECT_TRUE(w.cmdOkTrans->isVisible());
        // A period that ends before it starts is refused aloud, by both buttons.
        w.dtpPeriod[0]->setDate(QDate(2026, 12, 10));
        w.dtpPeriod[1]->setDate(QDate(2026, 12, 1));
        // One of the two buttons is hidden at this point, but click() works on a hidden button as
        // long as it is enabled, so both paths to the period check are tried. The messages are
        // cleared each time so that the second button cannot pass on the first one's message.
        for (QPushButton* run : {w.cmdOkTrans, w.cmdPostTrans}) {
            scripted->clearMessages();
            run->click();
            EXPECT_EQ(scripted->lastMessage().text, "Invalid Report Period...");
        }
        EXPECT_TRUE(reports.isEmpty());
        w.dtpPeriod[0]->setDate(QDate(2026, 12, 1));
        w.dtpPeriod[1]->setDate(QDate(2026, 12, 10));
        w.cmdOkTrans->click();
        EXPECT_TRUE(w.isVisible());
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "DoctorsReferralDiscountReportSummary.rpt");
    EXPECT_EQ(reports[0].caption, "Doctors Referral Discount Summary Report");
    // The summary belongs to no document, so the number is empty.
    EXPECT_EQ(reports[0].values, (QVariantList{"12/01/2026", "12/10/2026", "", "1"}));
    EXPECT_EQ(postingStatements(), QStringList());
    EXPECT_EQ(counter(), kNoRow);
}

// In a dialog, Return can reach the default button. Here it must move the focus out of the picker
// while the window stays open and no report starts.
TEST_F(ReferralDiscountTest, EnterInAPickerMovesOnAndStartsNothing) {
    open([&](frmReportPeriodDocReferral& w) {
        w.activateWindow();
        // Focus and key events need an active window. An ASSERT inside a step leaves just the
        // lambda, so the checks after open() still run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.dtpPeriod[0]->setFocus();
        QTest::keyClick(w.dtpPeriod[0], Qt::Key_Return);
        EXPECT_NE(w.focusWidget(), w.dtpPeriod[0]);
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(reports.isEmpty());
}

// Goes through the shell instead of calling the opening function directly. The doctors' module is
// registered first, then the button is fetched by its key and triggered.
TEST_F(ReferralDiscountTest, TheToolbarButtonAndTheCancellationMenuOpenTheirWindows) {
    RegisterDoctors();
    frmMain& main = frmMain::instance();
    QAction* button = main.toolbarButton("DocDiscRef");
    ASSERT_NE(button, nullptr);
    bool revokeShown = false;
    // The revocation window opens from the referral window's menu while that one is still modal,
    // so its step must be in place before the button is triggered. The checks inside a step never
    // run if its window does not open; the two flags, tested at the end, catch that.
    scripted->onModal("frmReportDocNumRevoke", [&](QWidget* w) {
        auto& revoke = *static_cast<frmReportDocNumRevoke*>(w);
        revokeShown = true;
        EXPECT_EQ(revoke.label2[0]->text(), "REVOKE DOCTOR NUM");
        EXPECT_EQ(revoke.label2[1]->text(), "REVOKE DOCTOR NUM");
        EXPECT_FALSE(revoke.lblStatus->isVisible());
        EXPECT_EQ(revoke.txtDocNum->text(), "");
    });
    bool shown = false;
    scripted->onModal("frmReportPeriodDocReferral", [&](QWidget* w) {
        auto& window = *static_cast<frmReportPeriodDocReferral*>(w);
        shown = true;
        EXPECT_EQ(window.windowTitle(), "DOCTORS REFERRAL DISCOUNT");
        // The window takes the width its caption needs, as the Ui gives it when shown.
        struct TitleWidening : Ui {
            using Ui::widenForTitle;
        };
        // The derived struct's using declaration makes Ui's function callable from here. Pending
        // events are processed before the width is read, so that the resize has taken effect.
        TitleWidening::widenForTitle(&window, window.windowTitle());
        QCoreApplication::processEvents();
        EXPECT_GE(window.width(), TitleBarWidth(window.windowTitle()));
        // Returns after the nested revocation window has closed; the referral window must still be
        // there.
        window.mnuCancel->trigger();
        EXPECT_TRUE(window.isVisible());
    });
    button->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(revokeShown);
}

// The revocation window, given its caller's report type and shown.
class RevocationTest : public ReferralDiscountTest {
protected:
    // Document 12 is posted with two lines, and 13 is already cancelled. The line of document 14
    // has no header and belongs to no test's number: it is there to show that a revocation deletes
    // the lines of its own document and no others.
    void SetUp() override {
        ReferralDiscountTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('12', 'E001', '12/01/2026', '12/10/2026', '12/11/2026 09:00', 'P');
INSERT INTO Billing..tbDoctorsReferralHeader VALUES ('13', 'E001', '11/01/2026', '11/10/2026', '11/11/2026 09:00', 'C');
INSERT INTO Billing..TbDoctorsReferral (DocNum, DoctorID, IDNum, Discount) VALUES ('12', 'D001', '26002', 400);
INSERT INTO Billing..TbDoctorsReferral (DocNum, DoctorID, IDNum, Discount) VALUES ('12', 'D001', '26003', 300);
INSERT INTO Billing..TbDoctorsReferral (DocNum, DoctorID, IDNum, Discount) VALUES ('14', 'D002', '26003', 50);
)");
        db.ClearLog();
    }

    // The report type is set before the window is shown, as the window shows it in its labels and
    // its OK button acts on it. The default is the type under which OK revokes.
    void revoke(const std::function<void(frmReportDocNumRevoke&)>& step, const QString& reportType = "REVOKE DOCTOR NUM") {
        scripted->onModal("frmReportDocNumRevoke", [step](QWidget* w) { step(*static_cast<frmReportDocNumRevoke*>(w)); });
        frmReportDocNumRevoke& window = frmReportDocNumRevoke::instance();
        window.ReportType(reportType);
        ui().showModal(&window);
    }

    QString status(const QString& number) {
        return db.Scalar("SELECT Status FROM Billing..tbDoctorsReferralHeader WHERE DocNum = '" + number + "'").toString();
    }
    // Just the two statements of a revocation, in the order sent, so a test can check both their
    // text and their sequence.
    QStringList writes() {
        QStringList out;
        for (const QString& s : sent())
            if (s.startsWith("UPDATE Billing..TbDoctorsReferralHeader") || s.startsWith("DELETE from Billing..TbDoctorsReferral")) out << s;
        return out;
    }
};

// What is typed and answered, and what must follow: the question, the status line, and the state
// of document 12 afterwards.
struct RevokeCase {
    const char* typed;
    int answer;
    QString question;
    QString statusLine;     // empty: hidden
    QString status12;
    int linesOf12;
    bool written;
};

// The typed text is quoted so that the blanks of " 12 " can be seen in a failure.
void PrintTo(const RevokeCase& c, std::ostream* os) { *os << '"' << c.typed << "\" " << (c.answer == vbYes ? "Yes" : "No"); }

class Revocations : public RevocationTest, public ::testing::WithParamInterface<RevokeCase> {};

// In each case the question is asked exactly once and repeats the text as typed, even for a number
// that is then turned down. The window stays open with the entry unchanged, so the clerk can
// correct it.
TEST_P(Revocations, OnlyAPostedNumberIsRevoked) {
    const RevokeCase& c = GetParam();
    scripted->pushAnswer(c.answer);
    revoke([&](frmReportDocNumRevoke& w) {
        w.txtDocNum->setText(c.typed);
        w.cmdOK->click();
        EXPECT_EQ(w.lblStatus->isVisible(), !c.statusLine.isEmpty());
        if (!c.statusLine.isEmpty()) {
            EXPECT_EQ(w.lblStatus->text(), c.statusLine);
        }
        EXPECT_EQ(w.txtDocNum->text(), c.typed);
        EXPECT_TRUE(w.isVisible());
    });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, c.question);
    EXPECT_EQ(scripted->messages()[0].icon(), vbInformation);
    EXPECT_EQ(status("12"), c.status12);
    EXPECT_EQ(status("13"), "C");
    EXPECT_EQ(db.Count("Billing..TbDoctorsReferral WHERE DocNum = '12'"), c.linesOf12);
    EXPECT_EQ(db.Count("Billing..TbDoctorsReferral WHERE DocNum = '14'"), 1);
    const QStringList w = writes();
    if (c.written) {
        // The header is marked 'C' first and the lines are deleted after it. Both statements carry
        // the trimmed number, also when " 12 " was typed.
        EXPECT_EQ(w, (QStringList{"UPDATE Billing..TbDoctorsReferralHeader SET Status = 'C'  where DocNum = '12'",
                                  "DELETE from Billing..TbDoctorsReferral where DocNum = '12'"}));
    } else {
        EXPECT_TRUE(w.isEmpty()) << w.join("\n").toStdString();
    }
}

const QString kAsk = "Do you really want to revoke Document Number:";
// With "12.0" the answer decides the status line: the entry check has already shown "Invalid
// Character!" when the text was set, and No leaves it there, while Yes goes on to the check behind
// OK, which replaces it. Numbers 99, with no header, and 13, already cancelled, pass that check
// but are not posted, so nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Revocations,
    ::testing::Values(RevokeCase{"12", vbYes, kAsk + "12", "Document Number: 12 Revoked.", "C", 0, true},
                      RevokeCase{" 12 ", vbYes, kAsk + " 12 ", "Document Number: 12 Revoked.", "C", 0, true},
                      RevokeCase{"12", vbNo, kAsk + "12", "", "P", 2, false},
                      RevokeCase{"99", vbYes, kAsk + "99", "Document Number: 99 is not a posted document.", "P", 2, false},
                      RevokeCase{"13", vbYes, kAsk + "13", "Document Number: 13 is not a posted document.", "P", 2, false},
                      RevokeCase{"12.0", vbYes, kAsk + "12.0", "Unable to Process Character!", "P", 2, false},
                      RevokeCase{"12.0", vbNo, kAsk + "12.0", "Invalid Character!", "P", 2, false},
                      RevokeCase{"1'2", vbYes, kAsk + "1'2", "Unable to Process Character!", "P", 2, false}));

// The entry goes "1", "1x", "1", then empty, and the status line follows each change: hidden,
// shown, hidden, shown. An empty entry counts as invalid just as a letter does, and pressing OK on
// it still asks the question, with nothing after the colon, before refusing.
TEST_F(RevocationTest, TheEntryCheckRunsOnEveryChange) {
    revoke([&](frmReportDocNumRevoke& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.txtDocNum->setFocus();
        QTest::keyClicks(w.txtDocNum, "1");
        EXPECT_FALSE(w.lblStatus->isVisible());
        QTest::keyClicks(w.txtDocNum, "x");
        EXPECT_TRUE(w.lblStatus->isVisible());
        EXPECT_EQ(w.lblStatus->text(), "Invalid Character!");
        QTest::keyClick(w.txtDocNum, Qt::Key_Backspace);
        EXPECT_FALSE(w.lblStatus->isVisible());
        QTest::keyClick(w.txtDocNum, Qt::Key_Backspace);
        EXPECT_TRUE(w.lblStatus->isVisible());
        EXPECT_EQ(w.lblStatus->text(), "Invalid Character!");
        scripted->pushAnswer(vbYes);
        w.cmdOK->click();
        EXPECT_EQ(scripted->lastMessage().text, kAsk);
        EXPECT_EQ(w.lblStatus->text(), "Unable to Process Character!");
    });
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(RevocationTest, AFailingDeleteLeavesTheDocumentPosted) {
    // With the table gone, the DELETE fails after the header's UPDATE. The status must read 'P'
    // again, so the two have to succeed or fail together; otherwise a cancelled document could
    // keep its lines.
    db.Run("DROP TABLE Billing..TbDoctorsReferral");
    scripted->pushAnswer(vbYes);
    revoke([&](frmReportDocNumRevoke& w) {
        w.txtDocNum->setText("12");
        w.cmdOK->click();
        EXPECT_FALSE(w.lblStatus->isVisible());
    });
    EXPECT_EQ(status("12"), "P");
    // The question, then the error. The status line stays hidden, so the clerk is not told of a
    // revocation that was undone.
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
}

// OK is tied to the report type: under another one it does not even ask, and document 12 stays
// posted.
TEST_F(RevocationTest, OkDoesNothingForAnotherReportType) {
    revoke(
        [&](frmReportDocNumRevoke& w) {
            EXPECT_EQ(w.label2[0]->text(), "Revoke Something");
            w.txtDocNum->setText("12");
            w.cmdOK->click();
        },
        "Revoke Something");
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(status("12"), "P");
}

// The report files on the server's rows: what each lists, under which headings, and its total.
TEST_F(ReferralDiscountTest, TheReportFilesListTheRangesDiscountsPerDoctor) {
    db.Run(kPostedTwelve);
    struct Case {
        const char* file;
        QVariantList values;
        int rows;
        QStringList headings;
        double discount;
    };
    // The doctors are listed by name, not by ID, so AQUINO (D002) comes before SANTIAGO (D001). In
    // the reprint case the number is passed empty and the heading still says 12, found from the
    // range; of that document's dates, 12/05 to 12/20, just the 50 of 12/10 has a discount. No
    // document covers November, so its heading has a gap where the number would be, and its total
    // is the 25 of 11/20.
    const Case cases[] = {
        {"DoctorsReferralDiscountReportSummary", {"12/01/2026", "12/10/2026", "", "1"}, 3,
         {"D002  DR. AQUINO, TERESA M", "D001  DR. SANTIAGO, RAMON L"}, 750},
        {"DoctorsReferralDiscountReportDetailed", {"12/01/2026", "12/10/2026", "42", ""}, 3,
         {"Document No. 42", "D002  DR. AQUINO, TERESA M", "D001  DR. SANTIAGO, RAMON L"}, 750},
        // Document 12 filed no lines: its reprint lists the discounts of its own range.
        {"DoctorsReferralDiscountReportDetailed", {"12/01/2026", "12/10/2026", "", "0"}, 1,
         {"Document No. 12  REPRINT", "D002  DR. AQUINO, TERESA M"}, 50},
        {"DoctorsReferralDiscountReportDetailed", {"11/01/2026", "11/30/2026", "", "1"}, 1,
         {"Document No.   VIEW ONLY", "D002  DR. AQUINO, TERESA M"}, 25},
    };
    for (const Case& c : cases) {
        OpenReportFile(gReportFolder + "/" + c.file + ".rpt", c.values);
        const auto& content = gReport->Content();
        EXPECT_EQ(content.recordCount, c.rows) << c.file;
        QStringList headings;
        int column = -1;
        for (int i = 0; i < int(content.columns.size()); ++i)
            if (content.columns[i].field == "Discount") column = i;
        ASSERT_GE(column, 0) << c.file;
        double total = 0;
        for (const auto& line : content.lines) {
            if (line.kind == report::LineKind::GroupHeader) headings << line.text.trimmed();
            if (line.kind == report::LineKind::Detail) total += line.cells[column].value.toDouble();
        }
        EXPECT_EQ(headings, c.headings) << c.file;
        EXPECT_DOUBLE_EQ(total, c.discount) << c.file;
    }
}

// The demo's referral document, counters and examinations: the posted range answers its own
// document, and every report file of the referral and commission windows lists the demo's
// rows and prints cleanly on letter paper.
TEST(ReferralDemo, TheDemoRowsServeThePostingAndTheReports) {
    // Uses a server of its own in memory and no fixture, so the rows seeded above play no part and
    // the figures come from the demo data.
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    Recordset last = demo->Execute("Billing.dbo.[VELK_GetLastDocNum]");
    ASSERT_FALSE(last.Eof());
    EXPECT_EQ(last.Fields("DocNum").toInt(), 41);
    // A range within posted dates answers with its document, while the free range checked below
    // answers with no row at all. The window tells the two apart in the same way.
    Recordset posted = demo->Execute("Billing.dbo.[VELK_CheckIfPosted] '11/10/2026','11/20/2026'");
    ASSERT_FALSE(posted.Eof());
    EXPECT_EQ(posted.Fields("DocNum").toString(), "1");
    EXPECT_TRUE(demo->Execute("Billing.dbo.[VELK_CheckIfPosted] '12/01/2026','12/10/2026'").Eof());
    EXPECT_GT(demo->Execute("SELECT Count(*) FROM Billing..TbDoctorsReferral WHERE DocNum = '1'").Fields(0).toInt(), 0);
    // Has to run before the files are printed: the DoctorsCommisionPaid entry below asks for this
    // same number, 00000042, with the same XR and dates.
    demo->Execute("Billing..spVelk_GenerateDoctorsCommisionPaid '12/01/2026','12/10/2026','00000042','XR',''");
    const std::pair<const char*, QVariantList> files[] = {
        {"DoctorsReferralDiscountReportSummary", {"11/01/2026", "12/12/2026", "", "1"}},
        {"DoctorsReferralDiscountReportDetailed", {"12/01/2026", "12/10/2026", "42", ""}},
        {"DoctorsReferralDiscountReportDetailed", {"11/01/2026", "11/15/2026", "", "0"}},
        {"MedicalStaffBenefits", {"12/01/2026", "12/10/2026", "XR", "ADDRESS"}},
        {"DoctorsCommisionPaid", {"XR", "00000042", "TARVEN", "ADDRESS", "CLERK", "12/01/2026", "12/10/2026", "12/12/2026", "10:00:00", ""}},
    };
    // Each printed file must contain a "Total", so a report that opens but lists nothing to add up
    // is not taken as a success. The name is added to the failure text because the loop shares one
    // expectation.
    for (const auto& [name, values] : files) EXPECT_TRUE(ExpectFilePrints(demo, "ZKP", name, values).contains("Total")) << name;
}

}  // namespace
}  // namespace ar::test
