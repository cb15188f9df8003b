// The site receivable windows: the company receivable aging and the receivable movement of
// ZKP, the subsidiary ledger of TOBEX and the transaction report by revenue of RVW, driven
// through the main window's commands on a fixed clock (today 12/12/2026).
#include "ReceivableReportsTest.h"

#include "aging/CompanyAgingCatalogue.h"
#include "aging/frmAgingOptions.h"
#include "aging/frmMovementOptions.h"
#include "aging/frmSubsidiary.h"
#include "aging/frmTransactionReport.h"
#include "accounts/AccountWindowKit.h"
#include "dataaccess/SharedRecordsets.h"
#include "lookups/frmUtilities.h"

#include <QAction>
#include <QApplication>

namespace ar::test {
namespace {

// Fixture for the four windows' tests. SetUp seeds the addresses and the one-letter class that
// expected values further down depend on, drive runs steps inside a modal window, and
// expectNotification checks the last message shown. The subsidiary window is not modal, so its
// tests trigger the menu items themselves and then work on the instance directly.
class SiteReportsTest : public ReceivableReportsTest {
protected:
    void SetUp() override {
        ReceivableReportsTest::SetUp();
        db.Run(R"(
UPDATE Build_File..tbCoCompany SET Housestreet = 'KM 5 NATIONAL HIGHWAY', Barangay = 'TAMBO', ZipCode = '4217' WHERE AccountNum = 'CO0101';
UPDATE Build_File..tbCoCompany SET Housestreet = '8/F ATRIUM BLDG.', Barangay = 'SAN LORENZO', ZipCode = '1223' WHERE AccountNum = 'HMO001';
UPDATE Patient_Data..tbMaster SET HouseStreet = '12 RIZAL ST.', Barangay = 'POBLACION', ZipCode = '4217' WHERE HospNum = '100003';
INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA CITY', 'BATANGAS');
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('I', 'INDUSTRIAL ESTATES');
)");
        // Empties the statement log after the seeding, so that a test which counts statements does
        // not find these among them.
        db.ClearLog();
    }

    // The windows are single instances that outlive a test, so they are deleted here to keep one
    // test's entries and dates out of the next. A window that the test did not open gives a null
    // pointer, which delete accepts. The base fixture is taken down last, while nothing of these
    // windows is left.
    void TearDown() override {
        delete frmAgingOptions::existing();
        delete frmMovementOptions::existing();
        delete frmSubsidiary::existing();
        delete frmTransactionReport::existing();
        ReceivableReportsTest::TearDown();
    }

    // Opens a modal window by its command and takes the steps on it while it is open.
    template <class Window>
    void drive(const char* menu, const std::function<void(Window&)>& steps) {
        // The steps are registered under the window's object name before the command is triggered,
        // because a modal command does not return until its window is closed. The steps therefore
        // run inside trigger(), and the references captured by the lambda are still valid then.
        frmMain& main = mainWindow();
        scripted->onModal(Window::instance().objectName(), [&](QWidget* widget) {
            auto& w = *static_cast<Window*>(widget);
            // QApplication::focusWidget() gives a widget only while a window of the application is
            // active, so the focus checks in the steps depend on this wait. A failed ASSERT leaves
            // just this lambda: the steps are skipped and the test goes on after drive. That is
            // why tests start their result flags at the value that fails.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            steps(w);
        });
        main.menuItem(menu)->trigger();
    }

    // Checks the last message only, so earlier messages of the same test do not disturb it. The
    // ASSERT guards lastMessage() against an empty list, but it returns from this helper alone and
    // the calling test continues.
    void expectNotification(const QString& text) {
        ASSERT_FALSE(scripted->messages().isEmpty());
        const ScriptedUi::Message m = scripted->lastMessage();
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(m.title, "Notification");
        EXPECT_EQ(m.icon(), 0);
    }
};

// ---------------------------------------------------------------------------------------
// The catalogues

struct AgingRowCase {
    bool summary;
    bool withPF;
    AgingAccounts accounts;
    AgingSides sides;
    const char* file;
    const char* code;
    const char* caption;
};

using A = AgingAccounts;
using S = AgingSides;

// The table covers the full product of the choices: 2 (summary or detailed) x 2 (with or without
// PF) x 3 accounts x 3 sides = 36 rows. A file name is built up as account kind, "summary", side,
// "WithPF", "_ZKP.rpt", with the parts that do not apply left out. Captions are compared character
// by character, and their spacing differs between rows, so copy a caption exactly and do not
// derive it from its neighbour.
const AgingRowCase kAgingRows[] = {
    {true, true, A::SpecificAccount, S::Both, "\\agingcompanysummaryWithPF_ZKP.rpt", "10", "Aging Summary [Specific Company]"},
    {true, true, A::SpecificAccount, S::DebitOnly, "\\agingcompanysummarydebitonlyWithPF_ZKP.rpt", "10", "Aging Summary Debit Only [Specific Company]"},
    {true, true, A::SpecificAccount, S::CreditOnly, "\\agingcompanysummarycreditonlyWithPF_ZKP.rpt", "10", "Aging Summary Credit Only [Specific Company]"},
    {true, true, A::SpecificClassification, S::Both, "\\agingspecificationsummaryWithPF_ZKP.rpt", "12", "Aging Summary [Specific Company Business Class]"},
    {true, true, A::SpecificClassification, S::DebitOnly, "\\agingspecificationsummarydebitonlyWithPF_ZKP.rpt", "12",
     "Aging Summary Debit Only [Specific Company Business Class]"},
    {true, true, A::SpecificClassification, S::CreditOnly, "\\agingspecificationsummarycreditonlyWithPF_ZKP.rpt", "12",
     "Aging Summary Credit Only [Specific Company Business Class]"},
    {true, true, A::PersonalOnly, S::Both, "\\agingpersonalsummaryWithPF_ZKP.rpt", "11", "Aging Summary [Personal Accounts]"},
    {true, true, A::PersonalOnly, S::DebitOnly, "\\agingpersonalsummarydebitonlyWithPF_ZKP.rpt", "11", "Aging Summary Debit Only[Personal Accounts]"},
    {true, true, A::PersonalOnly, S::CreditOnly, "\\agingpersonalsummarycreditonlyWithPF_ZKP.rpt", "11", "Aging Summary Credit Only [Personal Accounts]"},
    {true, false, A::SpecificAccount, S::Both, "\\agingcompanysummary_ZKP.rpt", "4", "Aging Summary [Specific Company]"},
    {true, false, A::SpecificAccount, S::DebitOnly, "\\agingcompanysummarydebitonly_ZKP.rpt", "4", "Aging Summary Debit Only[Specific Company]"},
    {true, false, A::SpecificAccount, S::CreditOnly, "\\agingcompanysummarycreditonly_ZKP.rpt", "4", "Aging Summary Credit Only[Specific Company ]"},
    {true, false, A::SpecificClassification, S::Both, "\\agingspecificationsummary_ZKP.rpt", "6", "Aging Summary [Specific Company Business Class]"},
    {true, false, A::SpecificClassification, S::DebitOnly, "\\agingspecificationsummarydebitonly_ZKP.rpt", "6",
     "Aging Summary Debit Only [Specific Company Business Class]"},
    {true, false, A::SpecificClassification, S::CreditOnly, "\\agingspecificationsummarycreditonly_ZKP.rpt", "6",
     "Aging Summary Credit Only [Specific Company Business Class]"},
    {true, false, A::PersonalOnly, S::Both, "\\agingpersonalsummary_ZKP.rpt", "5", "Aging Summary [Personal Accounts]"},
    {true, false, A::PersonalOnly, S::DebitOnly, "\\agingpersonalsummarydebitonly_ZKP.rpt", "5", "Aging Summary Debit Only [Personal Accounts]"},
    {true, false, A::PersonalOnly, S::CreditOnly, "\\agingpersonalsummarycreditonly_ZKP.rpt", "5", "Aging Summary Credit Only [Personal Accounts]"},
    {false, true, A::SpecificAccount, S::Both, "\\agingcompanyWithPF_ZKP.rpt", "7", "Aging Detailed [Specific Company]"},
    {false, true, A::SpecificAccount, S::DebitOnly, "\\agingcompanydebitonlyWithPF_ZKP.rpt", "7", "Aging Detailed Debit Only [Specific Company]"},
    {false, true, A::SpecificAccount, S::CreditOnly, "\\agingcompanycreditonlyWithPF_ZKP.rpt", "7", "Aging Detailed Credit Only [Specific Company ]"},
    {false, true, A::SpecificClassification, S::Both, "\\agingspecificationWithPF_ZKP.rpt", "12", "Aging Detailed [Specific Company Business Class]"},
    {false, true, A::SpecificClassification, S::DebitOnly, "\\agingspecificationdebitonlyWithPF_ZKP.rpt", "12",
     "Aging Detailed Debit Only [Specific Company Business Class]"},
    {false, true, A::SpecificClassification, S::CreditOnly, "\\agingspecificationcreditonlyWithPF_ZKP.rpt", "12",
     "Aging Detailed Credit Only [Specific Company Business Class]"},
    {false, true, A::PersonalOnly, S::Both, "\\agingpersonalWithPF_ZKP.rpt", "8", "Aging Detailed [Personal Accounts]"},
    {false, true, A::PersonalOnly, S::DebitOnly, "\\agingpersonaldebitonlyWithPF_ZKP.rpt", "8", "Aging Detailed Debit Only [Personal Accounts]"},
    {false, true, A::PersonalOnly, S::CreditOnly, "\\agingpersonalcreditonlyWithPF_ZKP.rpt", "8", "Aging Detailed Credit Only [Personal Accounts]"},
    {false, false, A::SpecificAccount, S::Both, "\\agingcompany_ZKP.rpt", "1", "Aging Detailed [Specific Company]"},
    {false, false, A::SpecificAccount, S::DebitOnly, "\\agingcompanydebitonly_ZKP.rpt", "1", "Aging Detailed Debit Only [Specific Company]"},
    {false, false, A::SpecificAccount, S::CreditOnly, "\\agingcompanycreditonly_ZKP.rpt", "1", "Aging Detailed Credit Only [Specific Company ]"},
    {false, false, A::SpecificClassification, S::Both, "\\agingspecification_ZKP.rpt", "6", "Aging Detailed [Specific Company Business Class]"},
    {false, false, A::SpecificClassification, S::DebitOnly, "\\agingspecificationdebitonly_ZKP.rpt", "6",
     "Aging Detailed Debit Only [Specific Company Business Class]"},
    {false, false, A::SpecificClassification, S::CreditOnly, "\\agingspecificationcreditonly_ZKP.rpt", "6",
     "Aging Detailed Credit Only [Specific Company Business Class]"},
    {false, false, A::PersonalOnly, S::Both, "\\agingpersonal_ZKP.rpt", "2", "Aging Detailed [Personal Accounts]"},
    {false, false, A::PersonalOnly, S::DebitOnly, "\\agingpersonaldebitonly_ZKP.rpt", "2", "Aging Detailed Debit Only [Personal Accounts]"},
    {false, false, A::PersonalOnly, S::CreditOnly, "\\agingpersonalcreditonly_ZKP.rpt", "2", "Aging Detailed Credit Only [Personal Accounts]"},
};

// The side changes the file and the caption but not the code. Specific accounts give 10 and 4 for
// the summary with and without PF, and 7 and 1 for the detailed report. A classification gives 12
// with PF and 6 without, whether summary or detailed, so the code alone does not tell those two
// reports apart. The group tree is expected for classifications and for no other account choice.
TEST(CompanyAgingCatalogue, EveryChoiceHasItsFileCodeCaptionAndTree) {
    for (const AgingRowCase& c : kAgingRows) {
        const CompanyAgingRow row = CompanyAgingReport({c.summary, c.withPF, c.accounts, c.sides});
        EXPECT_EQ(row.file, c.file);
        EXPECT_EQ(row.code, c.code) << c.file;
        EXPECT_EQ(row.caption, c.caption) << c.file;
        EXPECT_EQ(row.groupTree, c.accounts == A::SpecificClassification) << c.file;
    }
}

// The choices are, in order, summary, PF, debit, credit and the hidden underpayment option. For
// summaries with PF, debit gives code 1, both sides 2 and credit 3; without PF the same sides give
// 4, 5 and 6. The detailed reports use 1, 2 and 3 whatever the PF flag says. Underpayment gives 7
// both with every other choice set and with none set, which shows that it is looked at before the
// sides.
TEST(MovementCatalogue, TheFirstMatchingRowWinsAndTheHiddenOptionComesFirst) {
    struct Case {
        MovementChoices choices;
        MovementRow row;
    } cases[] = {
        {{true, true, true, true, false}, {"Over-all Statement of Accounts (Summary)", "2", "\\receivablemovementsummaryall.rpt"}},
        {{true, true, true, false, false}, {"Summary of Unpaid Bills", "1", "\\receivablemovementsummaryall.rpt"}},
        {{true, true, false, true, false}, {"Summary Of Overpayments (PHIC/Company)", "3", "\\receivablemovementsummarycredit.rpt"}},
        {{true, false, true, true, false}, {"Over-all Statement of Accounts (Summary)", "5", "\\receivablemovementsummaryallwithoutpf.rpt"}},
        {{true, false, true, false, false}, {"Summary of Unpaid Bills", "4", "\\receivablemovementsummaryallwithoutpf.rpt"}},
        {{true, false, false, true, false}, {"Summary Of Overpayments (PHIC/Company)", "6", "\\receivablemovementsummaryallwithoutpf.rpt"}},
        {{false, false, true, true, false}, {"Over-all Statement of Accounts (Detailed)", "2", "\\receivablemovementdetailedall.rpt"}},
        {{false, true, true, false, false}, {"Unpaid Bills (Detailed)", "1", "\\receivablemovementdetailedall.rpt"}},
        {{false, false, false, true, false}, {"Overpayments (PHIC/Company) (Detailed", "3", "\\receivablemovementdetailedall.rpt"}},
        {{true, true, true, true, true}, {"Summary of Underpayments (PHIC)", "7", "\\receivablemovementsummaryall.rpt"}},
        {{false, false, false, false, true}, {"Medicare Underpayment (Detailed)", "7", "\\receivablemovementdetailedall.rpt"}},
    };
    for (const Case& c : cases) {
        const MovementRow row = MovementReport(c.choices);
        // The title is compared first and then names the case in the two checks below, because the
        // cases have no label of their own and several share a file.
        EXPECT_EQ(row.title, c.row.title);
        EXPECT_EQ(row.code, c.row.code) << c.row.title.toStdString();
        EXPECT_EQ(row.file, c.row.file) << c.row.title.toStdString();
    }
}

// The day is kept when the next month has it and otherwise falls back to that month's last day.
// January 31, 2027 gives February 28, January 30, 2028 gives February 29 because 2028 is a leap
// year, and March 31 gives April 30. December 12, 2026 shows the step into the next year.
TEST(MovementCatalogue, TheSummariesPrintTheDateOneMonthAhead) {
    const MovementRow row{"Summary of Unpaid Bills", "1", "\\receivablemovementsummaryall.rpt"};
    const MovementAccount account{"CO0101", "BATANGAS POWER CORP.", "KM 5, TAMBO", "LIPA CITY, BATANGAS"};
    const struct {
        QDate today;
        const char* ahead;
    } cases[] = {{QDate(2027, 1, 31), "February 28, 2027"}, {QDate(2028, 1, 30), "February 29, 2028"},
                 {QDate(2026, 12, 12), "January 12, 2027"}, {QDate(2026, 3, 31), "April 30, 2026"}};
    for (const auto& c : cases) {
        // Today is passed in as an argument, so these dates do not depend on the fixture's clock.
        // The flag true asks for the summary layout, which has 13 values with the date ahead at
        // index 8; the detailed layout tested further down has nine values and no such date.
        const QVariantList values = MovementValues(row, true, account, QDate(2026, 11, 1), QDate(2026, 11, 30), c.today);
        // An ASSERT, because the next line reads index 8 and must not be reached with a shorter
        // list.
        ASSERT_EQ(values.size(), 13);
        EXPECT_EQ(values[8].toString(), c.ahead);
    }
}

// ---------------------------------------------------------------------------------------
// Company receivable aging

TEST_F(SiteReportsTest, AgingOpensOnThePreviousMonthWithTheAccountOptionsInterlocked) {
    // With today at 12/12/2026 the previous month runs from 11/01 to 11/30. The window starts on
    // the detailed report of one account, with both sides ticked and PF left out. Tests that set
    // nothing else rely on this: they get the detailed files without PF and these two dates.
    drive<frmAgingOptions>("mnuZKPReceivableAging", [](frmAgingOptions& w) {
        EXPECT_EQ(w.windowTitle(), "Aging Options");
        EXPECT_EQ(w.DTPicker1->date(), QDate(2026, 11, 1));
        EXPECT_EQ(w.DTPicker2->date(), QDate(2026, 11, 30));
        EXPECT_TRUE(w.optCompanyRange->isChecked());
        EXPECT_TRUE(w.optDetailed->isChecked());
        EXPECT_TRUE(w.chkDebit->isChecked());
        EXPECT_TRUE(w.chkCredit->isChecked());
        EXPECT_FALSE(w.chkProfFee->isChecked());
        // The option names do not match the boxes they open: optSpecific opens the classification
        // box, while optCompanyRange opens the box for a single account. optCompanyRange stands
        // last because it is already selected when the window opens, so a click on it shows a
        // change only after another option has been chosen.
        const struct {
            QRadioButton* option;
            bool account;
            bool businessClass;
        } rows[] = {{w.optSpecific, false, true}, {w.optPersonalOnly, false, false}, {w.optCompanyRange, true, false}};
        w.txtClassification->setText("KEPT");
        for (const auto& r : rows) {
            r.option->click();
            EXPECT_EQ(w.txtFirstCompany->isEnabled(), r.account);
            EXPECT_EQ(w.cmdHelp1->isEnabled(), r.account);
            EXPECT_EQ(w.txtClassification->isEnabled(), r.businessClass);
            EXPECT_EQ(w.cmdHelp3->isEnabled(), r.businessClass);
        }
        // A closed box keeps its text.
        EXPECT_EQ(w.txtClassification->text(), "KEPT");
    });
}

// The checks run in this order: start date, end date, start against end, account or class, sides.
// A case must pass the checks that come before its own. The first case also breaks a later rule,
// since a start of 12/12 lies after the end of 11/30, and it still expects the message of the
// first check.
TEST_F(SiteReportsTest, AgingChecksRunInOrderWithTheirMessagesAndFocus) {
    struct Case {
        const char* what;
        std::function<void(frmAgingOptions&)> set;
        const char* message;
        // Returns the box that must have the focus after the refusal. It is a function because the
        // widget can be named only once the window is open.
        std::function<QWidget*(frmAgingOptions&)> focus;
    };
    const QDate today = kToday;
    // The dates are chosen around today, 12/12/2026, and the default end of 11/30. A start of
    // 12/05 is before today, so it passes the first check and fails only against the end. Both
    // dates on 12/11 pass all three date checks, which brings the blank account box to light.
    const Case cases[] = {
        {"start today", [&](frmAgingOptions& w) { w.DTPicker1->setDate(today); },
         "Start date cannot be greater than or equal to today's date.", [](frmAgingOptions& w) { return w.DTPicker1; }},
        {"end today", [&](frmAgingOptions& w) { w.DTPicker2->setDate(today); },
         "Ending date cannot be greater than or equal to today's date.", [](frmAgingOptions& w) { return w.DTPicker2; }},
        {"start after end", [](frmAgingOptions& w) { w.DTPicker1->setDate(QDate(2026, 12, 5)); },
         "Start date cannot be greater than the ending date.", [](frmAgingOptions& w) { return w.DTPicker1; }},
        // Equal dates before today pass: the account box is checked next.
        {"blank account", [&](frmAgingOptions& w) {
             w.DTPicker1->setDate(today.addDays(-1));
             w.DTPicker2->setDate(today.addDays(-1));
         },
         "You must specify the account code.", [](frmAgingOptions& w) { return w.txtFirstCompany; }},
        {"unknown account", [](frmAgingOptions& w) { w.txtFirstCompany->setText("NO SUCH CORP"); }, "Account code does not exist.",
         [](frmAgingOptions& w) { return w.txtFirstCompany; }},
        {"blank class", [](frmAgingOptions& w) { w.optSpecific->click(); }, "You must enter a company classification.",
         [](frmAgingOptions& w) { return w.txtClassification; }},
        {"unknown class", [](frmAgingOptions& w) {
             w.optSpecific->click();
             w.txtClassification->setText("NO SUCH CLASS");
         },
         "Business class does not exist.", [](frmAgingOptions& w) { return w.txtClassification; }},
        // One character that names no class is refused as a longer entry is.
        {"unknown one-character class", [](frmAgingOptions& w) {
             w.optSpecific->click();
             w.txtClassification->setText("Q");
         },
         "Business class does not exist.", [](frmAgingOptions& w) { return w.txtClassification; }},
        {"no side", [](frmAgingOptions& w) {
             w.optPersonalOnly->click();
             w.chkDebit->setChecked(false);
             w.chkCredit->setChecked(false);
         },
         "You must toggle at least one of the check boxes on the Print Options frame.", [](frmAgingOptions& w) { return w.chkDebit; }},
    };
    for (const Case& c : cases) {
        // Names the case in any failure, including those raised inside expectNotification, where
        // the line number alone would not show which case was running.
        SCOPED_TRACE(c.what);
        // Clears the messages of the case before, so that a check which stays silent fails on the
        // empty list and does not pass on an old message.
        scripted->clearMessages();
        drive<frmAgingOptions>("mnuZKPReceivableAging", [&](frmAgingOptions& w) {
            // The checks run while the window is still open, because the focus and the visibility
            // mean nothing once drive has returned. A refusal must leave the window open with the
            // user's entries, and no report may have been requested.
            c.set(w);
            w.cmdOK->click();
            expectNotification(c.message);
            EXPECT_EQ(QApplication::focusWidget(), c.focus(w));
            EXPECT_TRUE(w.isVisible());
        });
        EXPECT_TRUE(reports.isEmpty());
    }
}

// The name "BATANGAS POWER CORP." is found by the first search. "co0101" matches no name, so a
// second search by code follows. Both must end in the same report with the code CO0101, and a
// successful OK leaves the window open for another report.
TEST_F(SiteReportsTest, AgingResolvesTheAccountTextByNameThenCodeAndStaysOpen) {
    const struct {
        const char* typed;
        int searches;
    } cases[] = {{"BATANGAS POWER CORP.", 1}, {"co0101", 2}};
    for (const auto& c : cases) {
        reports.clear();
        // Starts as false so that the check at the end also fails if the steps never ran.
        bool open = false;
        drive<frmAgingOptions>("mnuZKPReceivableAging", [&](frmAgingOptions& w) {
            w.DTPicker1->setDate(QDate(2026, 12, 1));
            // December 11 is the latest end date the checks accept when today is December 12.
            w.DTPicker2->setDate(QDate(2026, 12, 11));
            w.optSummary->click();
            w.chkCredit->setChecked(false);
            w.txtFirstCompany->setText(c.typed);
            sent();
            w.cmdOK->click();
            open = w.isVisible();
        });
        // The name is tried first, the code only when no name matches.
        EXPECT_EQ(sentStarting("Billing..sp_billing_searchcompany").size(), c.searches) << c.typed;
        ASSERT_EQ(reports.size(), 1) << c.typed;
        EXPECT_TRUE(reports[0].file.endsWith("agingcompanysummarydebitonly_ZKP.rpt"));
        // The values are account code, start, end and catalogue code. The 4 is the code of a
        // summary for a specific account without PF; leaving out the credit side changes the file
        // and the caption but not this number.
        EXPECT_EQ(reports[0].values, (QVariantList{"CO0101", "12/01/2026", "12/11/2026", "4"}));
        EXPECT_EQ(reports[0].caption, "Aging Summary Debit Only[Specific Company]");
        EXPECT_FALSE(reports[0].groupTree);
        EXPECT_TRUE(open);
    }
}

// The first value passed to the report is the class code, whether a code or a name was entered:
// "i" gives I, and "CORPORATE ACCOUNTS" gives CORP. The dates stay at the defaults of 11/01 and
// 11/30, and only the two class cases expect a group tree.
TEST_F(SiteReportsTest, AgingOfAClassAndOfThePersonalAccounts) {
    const struct {
        const char* what;
        std::function<void(frmAgingOptions&)> set;
        const char* file;
        const char* code;
        bool tree;
    } cases[] = {
        {"one-character class", [](frmAgingOptions& w) {
             w.optSpecific->click();
             QTest::keyClicks(w.txtClassification, "i");
         },
         "agingspecification_ZKP.rpt", "I", true},
        {"class by name", [](frmAgingOptions& w) {
             w.optSpecific->click();
             w.chkProfFee->setChecked(true);
             w.txtClassification->setText("CORPORATE ACCOUNTS");
         },
         "agingspecificationWithPF_ZKP.rpt", "CORP", true},
        // Whatever the closed account box holds, the personal accounts pass no code.
        {"personal", [](frmAgingOptions& w) {
             w.txtFirstCompany->setText("CO0101");
             w.optPersonalOnly->click();
             w.chkDebit->setChecked(false);
         },
         "agingpersonalcreditonly_ZKP.rpt", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        drive<frmAgingOptions>("mnuZKPReceivableAging", [&](frmAgingOptions& w) {
            c.set(w);
            w.cmdOK->click();
        });
        // If OK was refused there is no report, and the messages printed here tell which check
        // refused it. The ASSERT also protects the reads of reports[0] below.
        ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
        EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
        EXPECT_EQ(reports[0].values.value(0).toString(), c.code);
        EXPECT_EQ(reports[0].values.value(1).toString(), "11/01/2026");
        EXPECT_EQ(reports[0].values.value(2).toString(), "11/30/2026");
        EXPECT_EQ(reports[0].groupTree, c.tree);
    }
}

// The account list writes the code of its pick into the box, HMO001 for MEDICARD, while the class
// list writes the name, CORPORATE ACCOUNTS. The order of the recorded titles shows that F1 opened
// the first list and the "..." button the second.
TEST_F(SiteReportsTest, AgingListsWriteTheirPickAndAnEmptyClassListClosesTheWindow) {
    QStringList lists;
    // Registered before drive because the lists open from within the steps, as a second modal
    // window on top of the options window. One handler serves both lists and tells them apart by
    // gUtilityListType, where 14000 is the account list.
    scripted->onModal("frmUtilities", [&lists](QWidget* widget) {
        auto& list = *static_cast<frmUtilities*>(widget);
        lists << list.windowTitle();
        QTest::keyClicks(list.txtSearch, gUtilityListType == 14000 ? "MEDICARD" : "CORPORATE");
        list.cmdOK->click();
    });
    drive<frmAgingOptions>("mnuZKPReceivableAging", [&](frmAgingOptions& w) {
        // F1 in the account box opens the account list as "..." does.
        w.txtFirstCompany->setFocus();
        QTest::keyClick(w.txtFirstCompany, Qt::Key_F1);
        EXPECT_EQ(w.txtFirstCompany->text(), "HMO001");
        w.optSpecific->click();
        w.cmdHelp3->click();
        EXPECT_EQ(w.txtClassification->text(), "CORPORATE ACCOUNTS");
        // The shared recordset is free again after each search.
        EXPECT_FALSE(gRsRead->IsOpen());
    });
    EXPECT_EQ(lists, (QStringList{"List of Companies", "List of Business Classes"}));

    // With the class table empty there is nothing to choose from, so the button reports this and
    // closes the options window itself. The visibility is read inside the steps, straight after
    // the click.
    db.Run("DELETE FROM Build_File..tbCoBusinessClass");
    bool closed = false;
    drive<frmAgingOptions>("mnuZKPReceivableAging", [&](frmAgingOptions& w) {
        w.optSpecific->click();
        w.cmdHelp3->click();
        closed = !w.isVisible();
    });
    expectNotification("The company business class build file has no record. Please contact your local EDP for support.");
    EXPECT_TRUE(closed);
}

// Return and Down move from the start picker to the end picker, and Up moves back, so these keys
// do not change the date here. The text is sent as key presses because setText raises no key
// events: "o'neil" arrives in capitals with the apostrophe turned into a backquote. Escape closes
// the window.
TEST_F(SiteReportsTest, AgingKeysMoveBetweenThePickersAndShapeTheBoxes) {
    drive<frmAgingOptions>("mnuZKPReceivableAging", [](frmAgingOptions& w) {
        w.DTPicker1->setFocus();
        QTest::keyClick(w.DTPicker1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.DTPicker2);
        QTest::keyClick(w.DTPicker2, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), w.DTPicker1);
        QTest::keyClick(w.DTPicker1, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), w.DTPicker2);
        w.txtFirstCompany->setFocus();
        QTest::keyClicks(w.txtFirstCompany, "o'neil");
        EXPECT_EQ(w.txtFirstCompany->text(), "O`NEIL");
        QTest::keyClick(w.txtFirstCompany, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

// ---------------------------------------------------------------------------------------
// Receivable movement

TEST_F(SiteReportsTest, MovementPassesTheAccountNameAddressAndTown) {
    const struct {
        const char* what;
        std::function<void(frmMovementOptions&)> set;
        const char* file;
        QVariantList values;
    } cases[] = {
        {"company summary", [](frmMovementOptions& w) { w.txtFirstCompany->setText("co0101"); }, "receivablemovementsummaryall.rpt",
         {"CO0101", "11/01/2026", "11/30/2026", "2", "From: 11/01/2026 - 11/30/2026", "BATANGAS POWER CORP.", "KM 5 NATIONAL HIGHWAY, TAMBO",
          "LIPA CITY, BATANGAS", "January 12, 2027", "", "", "", "Over-all Statement of Accounts (Summary)"}},
        // A zip code without a town of its own stands as the town line.
        {"company without a town", [](frmMovementOptions& w) {
             // The account is entered by name here and must still be passed as HMO001. Without PF
             // and without credit the choice is code 4. No PF also changes the file to the
             // "withoutpf" report.
             w.txtFirstCompany->setText("MEDICARD");
             w.chkProfFee->setChecked(false);
             w.chkCredit->setChecked(false);
         },
         "receivablemovementsummaryallwithoutpf.rpt",
         {"HMO001", "11/01/2026", "11/30/2026", "4", "From: 11/01/2026 - 11/30/2026", "MEDICARD", "8/F ATRIUM BLDG., SAN LORENZO", "1223",
          "January 12, 2027", "", "", "", "Summary of Unpaid Bills"}},
        // A code that begins with a digit is a patient's account.
        {"patient detailed", [](frmMovementOptions& w) {
             // The name and address come from the patient master, where SetUp has filled in
             // street, barangay and zip code for 100003. Detailed with debit unticked leaves the
             // credit side, which is code 3.
             w.txtFirstCompany->setText("100003");
             w.optDetailed->click();
             w.chkDebit->setChecked(false);
         },
         "receivablemovementdetailedall.rpt",
         {"100003", "11/01/2026", "11/30/2026", "3", "From: 11/01/2026 - 11/30/2026", "REYES, PEDRO CRUZ", "12 RIZAL ST., POBLACION",
          "LIPA CITY, BATANGAS", "Overpayments (PHIC/Company) (Detailed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        bool open = false;
        drive<frmMovementOptions>("mnuReceivableMovement", [&](frmMovementOptions& w) {
            EXPECT_EQ(w.windowTitle(), "Receivable Movement Options");
            EXPECT_EQ(QApplication::focusWidget(), w.txtFirstCompany);
            c.set(w);
            w.cmdOk->click();
            open = w.isVisible();
        });
        ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
        EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
        EXPECT_EQ(reports[0].values, c.values);
        EXPECT_EQ(reports[0].caption, "Schedule of Collection");
        EXPECT_FALSE(reports[0].groupTree);
        EXPECT_TRUE(open);
    }
}

// The messages are the same as in the aging window. The cases follow the order of the checks: the
// second changes nothing, so the default dates pass and the blank account is refused, and the
// third needs a valid account to reach the check of the sides. None of the three may request a
// report.
TEST_F(SiteReportsTest, MovementSharesTheChecksAndRefusesNoSide) {
    const struct {
        std::function<void(frmMovementOptions&)> set;
        const char* message;
    } cases[] = {
        {[](frmMovementOptions& w) { w.DTPicker2->setDate(kToday); }, "Ending date cannot be greater than or equal to today's date."},
        {[](frmMovementOptions&) {}, "You must specify the account code."},
        {[](frmMovementOptions& w) {
             w.txtFirstCompany->setText("CO0101");
             w.chkDebit->setChecked(false);
             w.chkCredit->setChecked(false);
         },
         "You must toggle at least one of the check boxes on the Print Options frame."},
    };
    for (const auto& c : cases) {
        drive<frmMovementOptions>("mnuReceivableMovement", [&](frmMovementOptions& w) {
            c.set(w);
            w.cmdOk->click();
        });
        expectNotification(c.message);
    }
    EXPECT_TRUE(reports.isEmpty());
}

// The detailed report forces PF on and locks the box, and going back to the summary unlocks it but
// does not bring back the earlier unticked state. The boxes are switched in a fixed sequence, and
// each step starts from the state the one before it left, so the order matters.
TEST_F(SiteReportsTest, MovementInterlocksIncludePFAndTheHiddenUnderpaymentOption) {
    drive<frmMovementOptions>("mnuReceivableMovement", [&](frmMovementOptions& w) {
        EXPECT_TRUE(w.optSummary->isChecked());
        EXPECT_TRUE(w.chkProfFee->isChecked());
        w.chkProfFee->setChecked(false);
        w.optDetailed->click();
        EXPECT_TRUE(w.chkProfFee->isChecked());
        EXPECT_FALSE(w.chkProfFee->isEnabled());
        w.optSummary->click();
        EXPECT_TRUE(w.chkProfFee->isChecked());
        EXPECT_TRUE(w.chkProfFee->isEnabled());

        EXPECT_FALSE(w.chkUnderPayment->isVisible());
        // setChecked works on a hidden box and raises its toggle signal, which is how the test
        // reaches an option the user does not see. Ticking it clears debit, credit and PF
        // together.
        w.chkUnderPayment->setChecked(true);
        EXPECT_FALSE(w.chkDebit->isChecked() || w.chkCredit->isChecked() || w.chkProfFee->isChecked());
        // Ticking a print option unticks the underpayment, which ticks all three again.
        w.chkCredit->setChecked(true);
        EXPECT_FALSE(w.chkUnderPayment->isChecked());
        EXPECT_TRUE(w.chkDebit->isChecked() && w.chkCredit->isChecked() && w.chkProfFee->isChecked());

        // Ticked, it passes the print-option check and chooses its own report.
        w.chkUnderPayment->setChecked(true);
        w.txtFirstCompany->setText("HMO001");
        w.cmdOk->click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("receivablemovementsummaryall.rpt"));
    // Code 7 and the underpayment title show that the hidden option chose the report, because the
    // file is the one also used by the plain summaries. Index 12 is the title, the last of the 13
    // summary values.
    EXPECT_EQ(reports[0].values.value(3).toString(), "7");
    EXPECT_EQ(reports[0].values.value(12).toString(), "Summary of Underpayments (PHIC)");
}

// The list opens narrowed to accounts that begin with the text in the box, so "bat" followed by OK
// picks BATANGAS POWER CORP. This list writes the account's name, unlike the one in the aging
// window, which writes the code. OK then turns the name back into CO0101 for the report.
TEST_F(SiteReportsTest, MovementListPicksTheAccountByName) {
    scripted->onModal("frmUtilities", [](QWidget* widget) {
        auto& list = *static_cast<frmUtilities*>(widget);
        EXPECT_EQ(gUtilityListType, 20005);
        list.cmdOK->click();
    });
    drive<frmMovementOptions>("mnuReceivableMovement", [&](frmMovementOptions& w) {
        w.txtFirstCompany->setText("bat");
        w.cmdHelp1->click();
        EXPECT_EQ(w.txtFirstCompany->text(), "BATANGAS POWER CORP.");
        w.cmdOk->click();
        // Text that begins no account name or code keeps the box as it was.
        w.txtFirstCompany->setText("ZZZ");
        w.cmdHelp1->click();
        EXPECT_EQ(w.txtFirstCompany->text(), "ZZZ");
    });
    expectNotification("The company build file has no record. You may contact your local EDP for support.");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.value(0).toString(), "CO0101");
}

// ---------------------------------------------------------------------------------------
// Subsidiary ledger

TEST_F(SiteReportsTest, SubsidiaryOptionsAreSwitchedOnTheOpenWindow) {
    // Set before the command because the date pickers are shown for this client; the next test
    // opens the window without it and expects them hidden.
    gClientName = "TOBEX";
    frmMain& main = mainWindow();
    main.menuItem("mnuUnpaid")->trigger();
    frmSubsidiary& w = frmSubsidiary::instance();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.optOption[0]->isChecked());
    EXPECT_TRUE(w.dtStartDate->isVisible());
    // The period starts at fixed dates in July 2010 and does not follow the clock, unlike the
    // previous month in the aging and movement windows.
    EXPECT_EQ(w.dtStartDate->date(), QDate(2010, 7, 1));
    EXPECT_EQ(w.dtEndDate->date(), QDate(2010, 7, 31));
    EXPECT_EQ(w.lblHint->text(), "Enter Account Number for specific company  or <ESC>/Cancel to exit");
    typeAndLeave(w.txtAccount[0], "hmo001");
    main.menuItem("mnuFullyPaid")->trigger();
    EXPECT_TRUE(w.optOption[1]->isChecked());
    EXPECT_FALSE(w.optOption[0]->isChecked());
    // The same window, its entries kept.
    EXPECT_EQ(w.txtAccount[0]->text(), "HMO001");
    EXPECT_EQ(scripted->childrenShown(), (QStringList{"frmSubsidiary", "frmSubsidiary"}));
    w.dtStartDate->setDate(QDate(2026, 12, 1));
    w.dtEndDate->setDate(kToday);
    // optOptions holds the buttons, 0 for OK and 1 for Cancel, while optOption holds the choice
    // between the unpaid and fully paid ledgers. The two names differ by one letter and are easy
    // to mix up.
    w.optOptions[0]->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("SubsidiaryledgerFullPaid.rpt"));
    // The values are start, end, account code, hospital name, hospital address, account name and
    // town. For HMO001 the town is MAKATI, while the movement report expects 1223 for the same
    // account, so the two reports do not take the town from the same place. An end date of today
    // is accepted here.
    EXPECT_EQ(reports[0].values, (QVariantList{"12/01/2026", "12/12/2026", "HMO001", "Test Hospital", "12 Main St.", "MEDICARD", "MAKATI"}));
    EXPECT_EQ(reports[0].caption, "SUBSIDIARY LEDGER ");
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_TRUE(w.isVisible());

    // Closed and chosen again, it loads afresh.
    w.close();
    // The reference w is still valid because closing hides the window without deleting it. The
    // empty account box and the 2010 date show that the next command loads the form again.
    main.menuItem("mnuUnpaid")->trigger();
    EXPECT_TRUE(w.txtAccount[0]->text().isEmpty());
    EXPECT_EQ(w.dtStartDate->date(), QDate(2010, 7, 1));
}

// The period is checked on OK even though the pickers are hidden for this client. The end may be
// today but not later, and the start may not lie after the end. A period may cross a year, as
// 12/01/2025 to 01/31/2026 does, and may be a single day.
TEST_F(SiteReportsTest, SubsidiaryChecksThePeriodOnOkAndCancelClosesWhatever) {
    frmMain& main = mainWindow();
    main.menuItem("mnuUnpaid")->trigger();
    frmSubsidiary& w = frmSubsidiary::instance();
    // The pickers belong to TOBEX.
    EXPECT_FALSE(w.dtStartDate->isVisible());
    w.txtAccount[0]->setText("12345");
    // The last period must be an accepted one: reports is cleared on each pass, and the check
    // after the loop reads the report that the last pass left.
    const struct {
        QDate start;
        QDate end;
        bool accepted;
    } periods[] = {{QDate(2026, 12, 1), kToday.addDays(1), false},
                   {QDate(2026, 12, 2), QDate(2026, 12, 1), false},
                   {QDate(2025, 12, 1), QDate(2026, 1, 31), true},
                   {kToday, kToday, true}};
    for (const auto& p : periods) {
        reports.clear();
        scripted->clearMessages();
        w.dtStartDate->setDate(p.start);
        w.dtEndDate->setDate(p.end);
        w.optOptions[0]->click();
        EXPECT_EQ(reports.size(), p.accepted ? 1 : 0);
        EXPECT_EQ(messageTexts(), p.accepted ? QStringList() : QStringList{"Invalid Report Period..."});
        if (!p.accepted) {
            // A refusal must not leave the wait cursor on, since the window stays open for a
            // correction.
            EXPECT_FALSE(scripted->hourglassOn());
        }
        EXPECT_TRUE(w.isVisible());
    }
    // A code the procedure does not know prints without a name or address.
    EXPECT_EQ(reports[0].values.mid(2), (QVariantList{"12345", "Test Hospital", "12 Main St.", "", ""}));
    // Makes the period invalid again, one day past today, to show that Cancel closes the window
    // without running the check that OK runs.
    w.dtEndDate->setDate(kToday.addDays(1));
    scripted->clearMessages();
    w.optOptions[1]->click();
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_FALSE(w.isVisible());
}

// ---------------------------------------------------------------------------------------
// Transaction report by revenue

TEST_F(SiteReportsTest, TransactionReportOptionsAndClassSummaryMakeTheRequest) {
    const struct {
        const char* what;
        std::function<void(frmTransactionReport&)> set;
        const char* file;
        const char* flag;
        QStringList boxes;  // account code, class code, account name, class name
    } cases[] = {
        {"OK at once", [](frmTransactionReport&) {}, "TransactionReportbyRevenue.rpt", "N", {"", "", "", ""}},
        {"self-pay summary", [](frmTransactionReport& w) {
             w.optOption[0]->click();
             w.chkClassSum->setChecked(true);
         },
         "TransactionReportbyRevenue_Summary.rpt", "Y", {"", "", "", ""}},
        {"company", [](frmTransactionReport& w) { typeAndLeave(w.txtAccount[0], "co0101"); }, "TransactionReportbyRevenue.rpt", "N",
         {"CO0101", "", "BATANGAS POWER CORP.", ""}},
        {"class summary", [](frmTransactionReport& w) {
             w.optOption[2]->click();
             typeAndLeave(w.txtClass[0], "corp");
             w.chkClassSum->setChecked(true);
         },
         "TransactionReportbyRevenue_Summary.rpt", "N", {"", "CORP", "", "CORPORATE ACCOUNTS"}},
        // A number is taken as typed; the name found for an earlier code is not printed for it.
        {"numeric code", [](frmTransactionReport& w) {
             // The first code fills in the name BATANGAS POWER CORP., and the second replaces the
             // code. The expected name is empty, so the earlier name must not reach the report
             // together with 12345.
             typeAndLeave(w.txtAccount[0], "co0101");
             typeAndLeave(w.txtAccount[0], "12345");
         },
         "TransactionReportbyRevenue.rpt", "N", {"12345", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        // Starts as true because this window is expected to close after printing, so the check at
        // the end fails if the steps never ran.
        bool openAfterRun = true;
        drive<frmTransactionReport>("mnuTransaction", [&](frmTransactionReport& w) {
            EXPECT_EQ(w.titles.lblTitle->text(), "Transaction Report");
            EXPECT_EQ(w.cutOff.dtpBeginningDate->date(), ServerToday());
            EXPECT_TRUE(w.optOption[1]->isChecked());
            // The chosen option's boxes are open at once.
            EXPECT_TRUE(w.txtAccount[0]->isEnabled());
            EXPECT_TRUE(w.cmdFind->isEnabled());
            EXPECT_FALSE(w.txtClass[0]->isEnabled());
            c.set(w);
            w.optOptions[0]->click();
            openAfterRun = w.isVisible();
        });
        ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
        EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
        const QString date = ServerToday().toString("MM/dd/yyyy");
        // Start and end are both the server's date, since no case changes the cut-off. The main
        // report gets the hospital address, the flag, both codes and both names, while the
        // "Summary" subreport gets the dates, the flag and the codes without address or names. The
        // two lists must be kept in step when a value is added.
        EXPECT_EQ(reports[0].values, (QVariantList{date, date, "12 Main St.", c.flag, c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3]}));
        EXPECT_EQ(reports[0].subreports.value("Summary"), (QVariantList{date, date, c.flag, c.boxes[0], c.boxes[1]}));
        EXPECT_EQ(reports[0].caption, "Transaction Report");
        // Unlike the other three windows, which stay open after a report, this one closes itself.
        EXPECT_FALSE(openAfterRun);
    }
}

// Choosing a class opens its box and button, moves the focus there and closes the account's find
// button. Self-pay then closes both pairs and also clears the class code and the name beside it,
// so nothing from the earlier choice is left. Cancel closes the window without a report.
TEST_F(SiteReportsTest, TransactionReportSelfPayClosesEveryBoxAndFindButton) {
    drive<frmTransactionReport>("mnuTransaction", [](frmTransactionReport& w) {
        w.optOption[2]->click();
        EXPECT_TRUE(w.cmdClass->isEnabled());
        EXPECT_FALSE(w.cmdFind->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w.txtClass[0]);
        typeAndLeave(w.txtClass[0], "hmo");
        w.optOption[0]->click();
        // The list type is written out because the four widgets are of different classes, and the
        // compiler cannot work out a common type from the braces alone.
        for (QWidget* b : std::initializer_list<QWidget*>{w.txtAccount[0], w.cmdFind, w.txtClass[0], w.cmdClass}) EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(w.txtClass[0]->text().isEmpty());
        EXPECT_TRUE(w.txtClass[1]->text().isEmpty());
        w.optOptions[1]->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(reports.isEmpty());
}

}  // namespace
}  // namespace ar::test
