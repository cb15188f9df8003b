// Verification by reference number: the two modes, the PHIC options of the allocation
// mode, the report each prints and the keys of the window.
#include "TransactionTestSupport.h"

#include "support/ShownReports.h"
#include "transactions/frmVerification.h"

#include <QRadioButton>

namespace ar::test {
namespace {

// Each test runs the verification window against one seeded charge slip and one seeded receipt.
// SetUp has the shown reports recorded into `reports`; a test then loads the window in a mode,
// gives it a number and confirms. The results are read from three places: the recorded reports,
// the scripted messages and the log of SQL sent.
class Verification : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        // CS77 exists only as a charge line and OR55 only as a receipt, whose 900 is allocated as
        // 600 with no payee and 300 to D001.
        db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
    ('26001', '100001', 'CS77', 'LB', 'LB001', 1, 250, 'D', '01/06/2026');
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, Amount) VALUES ('OR55', '03/10/2026', 'HMO001', 900);
INSERT INTO Billing..tbVELKAllocatedCharges (IDNum, HospNum, TransCode, Amount, RefNum, AccountNum, PayeeCode) VALUES
    ('26001', '100001', 'PY', 600, 'OR55', 'HMO001', NULL),
    ('26001', '100001', 'PD', 300, 'OR55', 'HMO001', 'D001');
)");
        gReportFolder = "/nowhere/REPORTS_QTN";
        gAddress1 = "123 Demo Avenue";
        gReportViewerSize = "100";
        RecordShownReports(*scripted, reports);
        // Drops the seeding statements, so the log holds only what the test itself causes.
        db.ClearLog();
    }

    void TearDown() override {
        // The window is a single shared instance, so it is deleted here lest its mode and text
        // reach the next test.
        delete frmVerification::existing();
        TransactionTest::TearDown();
    }

    // Sets the mode before Form_Load. Repeated calls reuse the same window, so whatever an earlier
    // case left in it is still there when Form_Load runs.
    frmVerification& load(const QString& reportType) {
        frmVerification& w = frmVerification::instance();
        w.ReportType(reportType);
        w.Form_Load();
        return w;
    }

    QList<ShownReport> reports;
};

TEST_F(Verification, EachModeAndOptionPrintsItsReport) {
    enum Option { None, Phic, DoctorPhic };
    struct Case {
        const char* reportType;
        Option option;
        const char* typed;
        const char* file;  // empty: nothing printed
        QVariantList values;
        const char* caption;
    };
    const QString address = "123 Demo Avenue";
    // The second row shows that the mode's letter case doesn't matter and that a checked PHIC
    // option changes nothing outside the allocation mode. The two Medicare reports take the number
    // alone, the others the address too.
    const Case cases[] = {
        {"OR Verification", None, "CS77", "Verification.rpt", {"CS77", address}, "Charge Slip Verification"},
        {"or verification", Phic, "  CS77 ", "Verification.rpt", {"CS77", address}, "Charge Slip Verification"},
        {"Allocation Verification", None, "OR55", "AllocationVerification.rpt", {"OR55", address}, "Payment Allocation Verification"},
        {"Allocation Verification", Phic, " OR55", "MedicarePaymentReportDetails.rpt", {"OR55"}, "Payment Allocation Verification"},
        {"Allocation Verification", DoctorPhic, "OR55 ", "MedicareDoctorPayment.rpt", {"OR55"}, "Payment Allocation Verification"},
        {"Charge Slip", None, "CS77", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reportType) + " " + c.typed);
        reports.clear();
        frmVerification& w = load(c.reportType);
        const bool allocation = QString(c.reportType) == "Allocation Verification";
        // isVisibleTo gives the option's visibility relative to the window, which this test never
        // shows.
        EXPECT_EQ(w.optPHIC->isVisibleTo(&w), allocation);
        EXPECT_EQ(w.optDoctorPHIC->isVisibleTo(&w), allocation);
        // A choice made in the previous row must not survive the reload.
        EXPECT_FALSE(w.optPHIC->isChecked() || w.optDoctorPHIC->isChecked());
        if (c.option == Phic) w.optPHIC->setChecked(true);
        if (c.option == DoctorPhic) w.optDoctorPHIC->setChecked(true);
        w.txtRefNum->setText(c.typed);
        db.ClearLog();
        w.cmdOK_Click();
        // The number is searched for without its outer spaces: "  CS77 " is sent as 'CS77'.
        // value(0) yields an empty string if nothing was sent, so the check fails cleanly.
        EXPECT_EQ(sentLike("Billing..sp_VELK_SearchRefNum").value(0), "Billing..sp_VELK_SearchRefNum '" + QString(c.typed).trimmed() + "'");
        // An unrecognised mode still runs the search but prints nothing.
        if (!*c.file) {
            EXPECT_TRUE(reports.isEmpty());
            continue;
        }
        // Must stop the test here, since the lines below index reports[0].
        ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
        EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
        EXPECT_EQ(reports[0].values, c.values);
        EXPECT_EQ(reports[0].caption, c.caption);
        EXPECT_FALSE(reports[0].groupTree);
        EXPECT_FALSE(reports[0].printed);
        EXPECT_EQ(w.txtRefNum->text(), c.typed);  // kept for the next look
        EXPECT_TRUE(scripted->messages().isEmpty());
    }
}

TEST_F(Verification, AnUnknownNumberPrintsNothing) {
    // Quotes are doubled after trimming, and an empty number is still searched for, as ''.
    const std::pair<const char*, const char*> cases[] = {{"CS78", "'CS78'"}, {" O'BRIEN ", "'O''BRIEN'"}, {"", "''"}};
    for (const auto& [typed, literal] : cases) {
        SCOPED_TRACE(typed);
        frmVerification& w = load("OR Verification");
        w.txtRefNum->setText(typed);
        // Each case expects the same message, so one left from the case before would hide a
        // missing one.
        scripted->clearMessages();
        db.ClearLog();
        w.cmdOK_Click();
        EXPECT_EQ(scripted->lastMessage().text, "Document does not exist.");
        EXPECT_EQ(scripted->lastMessage().title, "Notification");
        EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
        EXPECT_TRUE(reports.isEmpty());
        // Comparing the whole list also proves that the search ran exactly once.
        EXPECT_EQ(sentLike("Billing..sp_VELK_SearchRefNum"), QStringList{QString("Billing..sp_VELK_SearchRefNum ") + literal});
    }
}

TEST_F(Verification, EnterLooksUpAndEscCloses) {
    frmVerification& w = frmVerification::instance();
    w.ReportType("OR Verification");
    // Registered before ShowModal, because the keys have to be sent while the window is open.
    scripted->onModal("frmVerification", [&](QWidget*) {
        QTest::keyClicks(w.txtRefNum, "cs77");
        EXPECT_EQ(w.txtRefNum->text(), "CS77");
        QTest::keyClick(w.txtRefNum, Qt::Key_Return);
        EXPECT_EQ(reports.size(), 1);
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(w.txtRefNum, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    w.ShowModal();
    // Proves that the window was really shown; otherwise the checks inside the handler could be
    // skipped unnoticed.
    EXPECT_EQ(scripted->modalsShown().first(), "frmVerification");
}

}  // namespace
}  // namespace ar::test
