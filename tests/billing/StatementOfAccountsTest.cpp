// The company statement windows: what each kind offers at each site, the step it runs first,
// the file, values and caption it prints, the account, certifier and user boxes, and the
// client company's format.
#include "BillingTestSupport.h"
#include "aging/RegisterAging.h"

#include "platform/report/ReportContent.h"

#include "billing/frmStatementOfAccounts.h"

#include <QAction>

namespace ar::test {
namespace {

// Opens the statement windows as the menu does and checks what they show, send and print. A test
// queues any answer it needs, then has inWindowOf hook the modal, run its opener and work the
// controls while the window is up. What the window printed, asked and sent is read afterwards from
// reports, the scripted messages and the database log, which the tests share through the fixture.
// Whether the window is still open has to be read inside the hook. One group runs a table of
// report kinds by site; the rest cover layouts, boxes, record counts and the menu.
class StatementTest : public BillingTest {
protected:
    void SetUp() override {
        BillingTest::SetUp();
        db.Run("INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title) VALUES ('SH1', 'ROSA MENDOZA', 'CHIEF CASHIER')");
        // Clears the log after seeding, so the insert is not among the statements a test later
        // reads back.
        db.ClearLog();
    }
    void TearDown() override {
        // The windows are single instances, so one left standing would carry its boxes into the
        // next test. They go before the base fixture takes down what they use.
        delete frmStatementOfAccounts::existing();
        delete frmStatementOfAccountsVumoFormat::existing();
        BillingTest::TearDown();
    }
    // Opens the window through `opener` and runs `work` in it.
    template <class Window>
    void inWindowOf(void (*opener)(), const std::function<void(Window&)>& work) {
        // Expectations inside a hook that never ran would pass unnoticed; this flag turns that
        // into a failure.
        bool ran = false;
        // The hook must be in place before opener() runs, because the work is done while the
        // opener is still showing the window. The name comes from Window itself, so the template
        // argument has to be the class the opener shows, or the cast below would be wrong.
        scripted->onModal(Window::instance().objectName(), [&](QWidget* w) {
            ran = true;
            work(*static_cast<Window*>(w));
        });
        opener();
        EXPECT_TRUE(ran) << "the window was not shown";
    }
    // Takes the base class so that both the statement window and the client company's format can
    // use it. Setting text in code is not the same as leaving the box, so each validation is
    // called by hand; it looks up the name that the reports print.
    static void choosePeriodAndPeople(StatementWindowBase& w) {
        w.dtpBeginningDate->setDate(QDate(2024, 5, 1));
        w.dtpEndingDate->setDate(QDate(2024, 5, 17));
        w.txtAccount[0]->setText("HMO001");
        EXPECT_TRUE(w.txtAccount_Validate());
        w.txtCollector[0]->setText("SH1");
        EXPECT_TRUE(w.txtCollector_Validate());
    }
};

// ---------------------------------------------------------------------------------------
// Kinds by site

struct KindCase {
    const char* name;
    const char* site;
    // A plain function pointer, so a menu function that takes an index is wrapped in a lambda
    // without captures, as the detailed and summary aging cases do.
    void (*opener)();
    // Empty means the recompute must not be sent at all, not that it goes unchecked.
    QString preStep;  // the statement sent first, if any
    const char* file;
    QVariantList values;
    const char* caption;
    bool closes;  // the window closed before the preview
};

class Kinds : public StatementTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(Kinds, PrintTheirReportWithItsValues) {
    const KindCase& c = GetParam();
    gClientName = c.site;
    // No expected value list holds this name, so a report that printed gHeadName would fail its
    // case.
    gHeadName = "HEAD NAME";
    // The answer is queued before the window opens because the question comes up during the print
    // click. Other sites must ask nothing, which the last check holds them to.
    if (gClientName == "QTN") scripted->pushAnswer(vbNo);  // "Do you wish to export the report?"
    bool open = false;
    inWindowOf<frmStatementOfAccounts>(c.opener, [&](frmStatementOfAccounts& w) {
        choosePeriodAndPeople(w);
        w.optOptions[0]->click();
        open = w.isVisible();
    });
    EXPECT_EQ(sentStarting("Billing..sp_BILLING_RepAgingRecompute_ByAccount"), c.preStep.isEmpty() ? QStringList() : QStringList{c.preStep});
    ASSERT_EQ(reports.size(), 1);
    // The separator is part of the match: without it OverAllStatementOfAccount.rpt would also pass
    // for StatementOfAccount.rpt. Either slash is accepted.
    EXPECT_TRUE(reports[0].file.endsWith(QString("\\") + c.file) || reports[0].file.endsWith(QString("/") + c.file)) << reports[0].file.toStdString();
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_EQ(open, !c.closes);
    if (gClientName == "QTN") EXPECT_EQ(scripted->messages().first().text, "Do you wish to export the report?");
    else EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
}

// The ten values in the order the report takes them; the list is compared whole, so order and
// count matter. The ninth is the kind: I, O or A. The tenth is a QVariant because RVW sends the
// number 0 where the other sites send the hospital's name.
QVariantList statementValues(const char* kind, QVariant tenth) {
    return {"HMO001", "12 Main St.", "05/01/2024", "05/17/2024", "ROSA MENDOZA", "CHIEF CASHIER", "MEDICARD", "MAKATI CITY", kind, tenth};
}

// Each case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. The two invoice agings differ only in their fourth value, 1 against 3.
// The endorsement kinds print an empty third value because no user is chosen, and they alone close
// the window.
INSTANTIATE_TEST_SUITE_P(
    Sites, Kinds,
    ::testing::Values(
        KindCase{"InPatientsElsewhere", "JLU", mnuInPatientSOA_Click, "", "OverAllStatementOfAccount_CutOff.rpt",
                 statementValues("I", "Test Hospital"), "Report Viewing", false},
        KindCase{"OutPatientsAtQtn", "QTN", mnuOutPatientSOA_Click, "", "OverAllStatementOfAccount_CutOff.rpt",
                 statementValues("O", "Test Hospital"), "Report Viewing", false},
        KindCase{"AllAtRvw", "RVW", mnuAllSOA_Click, "", "StatementOfAccount.rpt", statementValues("A", 0), "Report Viewing", false},
        KindCase{"AgingByCompany", "JLU", mnuAgingbyCompany_Click,
                 "Billing..sp_BILLING_RepAgingRecompute_ByAccount '05/01/2024','05/17/2024', 'HMO001'", "Aging.rpt",
                 {"05/01/2024", "05/17/2024", "12 Main St.", "MEDICARD", "MAKATI CITY", "LIZA SANTOS", "ERLINDA MACARAEG", "ROSA MENDOZA"},
                 "Aging by CompanyMEDICARD", false},
        KindCase{"AgingWithInvoice", "TOBEX", mnuAgingbyCompanyWithInvoice_Click, "", "Aging_Invoice.rpt",
                 {"05/01/2024", "05/17/2024", "HMO001", "1", "12 Main St.", "MEDICARD", "MAKATI CITY", "LIZA SANTOS", "E. MACARAEG",
                  "ROSA MENDOZA", "JUAN P. REYES"},
                 "Aging by Company With Invoice Number MEDICARD", false},
        KindCase{"AgingOpdInvoice", "TOBEX", mnuAgingbyCompanyOPDInvoice_Click, "", "Aging_Invoice.rpt",
                 {"05/01/2024", "05/17/2024", "HMO001", "3", "12 Main St.", "MEDICARD", "MAKATI CITY", "LIZA SANTOS", "E. MACARAEG",
                  "ROSA MENDOZA", "JUAN P. REYES"},
                 "Aging by Company With Invoice Number MEDICARD", false},
        KindCase{"AgingDetailed", "TOBEX", [] { mnuAgingDetailed_Click(1); }, "", "AgingDetailedVer2.rpt",
                 {"05/01/2024", "05/17/2024", "HMO001", "12 Main St."}, "Aging Detailed (Reports Format)", false},
        KindCase{"AgingSummary", "TOBEX", [] { mnuAgingDetailed_Click(2); }, "", "AgingSummaryVer2.rpt",
                 {"05/01/2024", "05/17/2024", "HMO001", "12 Main St."}, "Aging Summarized (Reports Format)", false},
        KindCase{"EndorsementSummaryAtQtn", "QTN", mnuEndorsementSummary_Click, "", "EndorsementSummary.rpt",
                 {"05/01/2024", "05/17/2024", ""}, "Endorsement", true},
        KindCase{"TransmittalDetails", "RVW", mnuTransDetailed_Click, "", "TransmittalDetails.rpt",
                 {"05/01/2024", "05/17/2024", "", "Test Hospital", "12 Main St."}, "Endorsement Detailed", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct LayoutCase {
    const char* site;
    // The boxes as they are set before the SD summary is clicked. The RVW row therefore has cutOff
    // true although the click then clears it.
    bool talbin, details, cutOff, sdSummary;
    const char* file;
};

// Asks for the layout file without printing. The rows show that details count only together with
// the cut-off: Talbin with both gives the _withCutOff_Details file, but with the cut-off cleared
// the details tick is ignored and plain TalbinFoundation.rpt is chosen.
TEST_F(StatementTest, TheStatementLayoutFollowsTheBoxes) {
    const LayoutCase cases[] = {
        {"QTN", true, true, true, false, "TalbinFoundation_withCutOff_Details.rpt"},
        {"QTN", true, false, true, false, "TalbinFoundation_withCutOff.rpt"},
        {"QTN", true, true, false, false, "TalbinFoundation.rpt"},
        {"QTN", false, false, false, false, "OverAllStatementOfAccount.rpt"},
        {"RVW", false, false, true, true, "StatementOfAccountII.rpt"},
    };
    for (const LayoutCase& c : cases) {
        gClientName = c.site;
        inWindowOf<frmStatementOfAccounts>(mnuInPatientSOA_Click, [&](frmStatementOfAccounts& w) {
            EXPECT_EQ(!w.chkTalbin->isHidden(), gClientName == "QTN");
            // Some rows clear this box and nothing here resets it, so opening the window must tick
            // it again.
            EXPECT_TRUE(w.chkCutOff->isChecked());
            w.chkTalbin->setChecked(c.talbin);
            EXPECT_EQ(!w.chkTalbinDetails->isHidden(), c.talbin);
            w.chkTalbinDetails->setChecked(c.details);
            // The box starts ticked, so one click clears it; clicking when cutOff is true would
            // undo it.
            if (!c.cutOff) w.chkCutOff->click();
            if (c.sdSummary) {
                w.chkSDSummary->click();
                EXPECT_FALSE(w.chkCutOff->isChecked()) << "the two exclude each other";
            }
            EXPECT_EQ(StatementLayoutFile(w.CurrentChoice()), c.file) << c.file;
        });
    }
}

TEST_F(StatementTest, WhatEachKindOffers) {
    gClientName = "RVW";
    inWindowOf<frmStatementOfAccounts>(mnuAgingbyCompany_Click, [&](frmStatementOfAccounts& w) {
        EXPECT_TRUE(w.chkCutOff->isHidden());
        EXPECT_FALSE(w.Frame2->isHidden());
        EXPECT_TRUE(w.Frame3->isHidden());
        EXPECT_FALSE(w.chkRVWFormat->isHidden());
        EXPECT_EQ(w.lblTitle->text(), "Statement of Accounts");
        EXPECT_EQ(w.dtpEndingDate->maximumDate(), QDate(2024, 5, 17)) << "the sign-in date";
    });
    // Opening another kind must undo what the aging kind set: the two frames change places and the
    // RVW box goes.
    inWindowOf<frmStatementOfAccounts>(mnuTransDetailed_Click, [&](frmStatementOfAccounts& w) {
        EXPECT_TRUE(w.Frame2->isHidden());
        EXPECT_FALSE(w.Frame3->isHidden());
        EXPECT_TRUE(w.chkRVWFormat->isHidden());
        EXPECT_EQ(w.lblTitle->text(), "Endorsement Detailed");
    });
    frmStatementOfAccounts& w = frmStatementOfAccounts::instance();
    // A name that merely begins with Endorsement keeps the statement title and brings the RVW box
    // back.
    w.ReportType("Endorsement IN PATIENT");
    EXPECT_EQ(w.lblTitle->text(), "Statement of Accounts");
    EXPECT_FALSE(w.chkRVWFormat->isHidden());
}

TEST_F(StatementTest, AllSendsNoAccountAndANumericCodeIsTakenAsTyped) {
    gClientName = "JLU";
    inWindowOf<frmStatementOfAccounts>(mnuAllSOA_Click, [&](frmStatementOfAccounts& w) {
        // A marker: a numeric code passes validation without a lookup, so the name box must keep
        // this text.
        w.txtAccount[1]->setText("KEPT");
        w.txtAccount[0]->setText("100001");
        EXPECT_TRUE(w.txtAccount_Validate());
        EXPECT_EQ(w.txtAccount[1]->text(), "KEPT");
        w.optOption[0]->click();
        EXPECT_FALSE(w.txtAccount[0]->isEnabled());
        w.optOptions[0]->click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.value(0), "");
    // Exactly one lookup, with an empty code. Had the typed 100001 been looked up, a second entry
    // would stand here.
    EXPECT_EQ(sentStarting("Billing..sp_VELK_GetAccountName"), QStringList{"Billing..sp_VELK_GetAccountName ''"});
}

TEST_F(StatementTest, ACertifierNotChosenEmptiesItsBoxesAndTitleSilently) {
    inWindowOf<frmStatementOfAccounts>(mnuInPatientSOA_Click, [&](frmStatementOfAccounts& w) {
        // A valid certifier comes first, so that there is a name and a title for the refusal to
        // clear.
        w.txtCollector[0]->setText("SH1");
        EXPECT_TRUE(w.txtCollector_Validate());
        EXPECT_EQ(w.CertifierTitle(), "CHIEF CASHIER");
        w.txtCollector[0]->setText("NOBODY");
        EXPECT_FALSE(w.txtCollector_Validate());
        EXPECT_EQ(w.txtCollector[1]->text(), "");
        EXPECT_EQ(w.CertifierTitle(), "");
    });
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(StatementTest, AUserCodeOfNoUserIsRefused) {
    gClientName = "JLU";
    inWindowOf<frmStatementOfAccounts>(mnuEndorsementSummary_Click, [&](frmStatementOfAccounts& w) {
        w.optUserOption[1]->click();
        EXPECT_TRUE(w.txtUserID[0]->isEnabled());
        // An unknown code, one whose apostrophe could end a quoted SQL text early, and an empty
        // one. Each must give the same refusal, hence the three messages expected below.
        for (const char* code : {"NOBODY", "O'NEIL", ""}) {
            w.txtUserID[0]->setText(code);
            EXPECT_FALSE(w.txtUserID_Validate()) << code;
        }
        w.txtUserID[0]->setText(" E042 ");
        EXPECT_TRUE(w.txtUserID_Validate());
        EXPECT_EQ(w.txtUserID[1]->text(), "LIZA SANTOS");
        w.optOptions[0]->click();
    });
    EXPECT_EQ(messageTexts(), QStringList(3, "Invalid User Code entered."));
    ASSERT_EQ(reports.size(), 1);
    // No dates were chosen, so both are the window's own, the sign-in date. The user code is
    // printed without the blanks typed around it.
    EXPECT_EQ(reports[0].values, QVariantList({"05/17/2024", "05/17/2024", "E042"}));
}

TEST_F(StatementTest, TheReportsReadTheTransmittalsAndReceivables) {
    // One transmittal with two admissions, 1,000.00 and 1,250.75, which add up to its 2,250.75.
    // The counts of 1 and 2 for the endorsement reports below come from these rows.
    db.Run(R"(
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, SenderCode, AccountNum, PatientType, Amount, Status) VALUES ('00000120', '05/02/2024', 'LIZA SANTOS', 'E042', 'HMO001', 'I', 2250.75, 'A');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000120', '26001', 'HMO001', 1000);
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000120', '26002', 'HMO001', 1250.75);
)");
    gClientName = "TOBEX";
    countRecords = true;
    const auto records = [&](void (*opener)()) {
        // Emptied for each report, so the size check sees only this opening. Anything but one
        // preview returns -1, which no expected count can equal.
        reports.clear();
        inWindowOf<frmStatementOfAccounts>(opener, [&](frmStatementOfAccounts& w) {
            choosePeriodAndPeople(w);
            w.optOptions[0]->click();
        });
        return reports.size() == 1 ? reports[0].recordCount : -1;
    };
    EXPECT_EQ(records(mnuInPatientSOA_Click), 4) << "Medicard's May discharges";
    EXPECT_EQ(records(mnuAgingbyCompany_Click), 4);
    EXPECT_EQ(records(mnuAgingbyCompanyWithInvoice_Click), 2);
    EXPECT_EQ(records([] { mnuAgingDetailed_Click(1); }), 4);
    // Summarized, the same account and period that gave four detailed records give one.
    EXPECT_EQ(records([] { mnuAgingDetailed_Click(2); }), 1);
    EXPECT_EQ(records(mnuEndorsementSummary_Click), 1);
    EXPECT_EQ(records(mnuTransDetailed_Click), 2);
}

// ---------------------------------------------------------------------------------------
// The client company's format

TEST_F(StatementTest, TheVumoFormatPrintsItsEightValuesAndStaysOpen) {
    int shown = 0;
    inWindowOf<frmStatementOfAccountsVumoFormat>(mnuSOAVumoFormat_Click, [&](frmStatementOfAccountsVumoFormat& w) {
        EXPECT_FALSE(w.optOption[0]->isEnabled());
        EXPECT_EQ(w.Frame1->title(), "Cut off Date");
        choosePeriodAndPeople(w);
        w.optOptions[0]->click();
        // The second print in the same opening shows that nothing of the first is carried over:
        // the account's name and address and the certifier come out blank, while 12 Main St. stays
        // because it does not depend on the account.
        w.txtAccount[0]->setText("100009");  // a code of no account: no name, no address
        w.txtCollector[0]->setText("NOBODY");
        w.txtCollector_Validate();
        w.optOptions[0]->click();
        shown = w.isVisible();
    });
    EXPECT_TRUE(shown);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].file.endsWith("StatementOfAccountVumoFormat.rpt"));
    EXPECT_EQ(reports[0].caption, "Statement of Account(Vumo Format)");
    EXPECT_EQ(reports[0].values, QVariantList({"HMO001", "05/01/2024", "05/17/2024", "12 Main St.", "ROSA MENDOZA", "CHIEF CASHIER",
                                               "MEDICARD", "MAKATI CITY"}));
    EXPECT_EQ(reports[1].values, QVariantList({"100009", "05/01/2024", "05/17/2024", "12 Main St.", "", "", "", ""}));
}

TEST_F(StatementTest, TheMenuCommandsOpenTheWindows) {
    // The commands have to be registered before the menu items are triggered.
    RegisterBilling();
    RegisterAging();  // its Aging > Detailed and Summary hand TOBEX over to the statement window
    gClientName = "TOBEX";
    frmMain& main = frmMain::instance();
    for (const char* name : {"mnuInPatientSOA", "mnuOutPatientSOA", "mnuAllSOA", "mnuAgingbyCompany", "mnuAgingbyCompanyWithInvoice",
                             "mnuAgingbyCompanyOPDInvoice", "mnuEndorsementSummary", "mnuTransDetailed", "mnuSOAVumoFormat"}) {
        QAction* action = main.menuItem(name);
        // Stops the test here, since the next line uses the pointer.
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    for (int index : {1, 2}) main.menuItem("mnuAgingDetailed", index)->trigger();
    // In the order triggered: eight statement kinds, the client company's format, then the two
    // indexed aging commands.
    EXPECT_EQ(scripted->modalsShown(), QStringList({"frmStatementOfAccounts", "frmStatementOfAccounts", "frmStatementOfAccounts",
                                                    "frmStatementOfAccounts", "frmStatementOfAccounts", "frmStatementOfAccounts",
                                                    "frmStatementOfAccounts", "frmStatementOfAccounts", "frmStatementOfAccountsVumoFormat",
                                                    "frmStatementOfAccounts", "frmStatementOfAccounts"}));
}

}  // namespace
}  // namespace ar::test
