// The employee-patient report windows: which report each prints for its mode and option,
// with which values, and their code-pair checks.
#include "DeductionsTestSupport.h"

#include "deductions/frmAccountsReceivable.h"
#include "deductions/frmEmployeesMeds.h"
#include "deductions/frmEmployeesPayments.h"
#include "support/ShownReports.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>

namespace ar::test {
namespace {

// Opens the report windows under a scripted interface and compares what they print with the
// expected files, values and captions. The fixture seeds accounts, classes and a certifier, then
// open() runs a test's steps while the window is modal, and the prints land in the shared reports
// list. Windows are single instances that keep state between openings, so they are deleted after
// each test, and the list is cleared between cases. Employees and FiscalAging are the same window;
// the text given to ReportType beforehand tells them apart.
enum class Window { Employees, FiscalAging, Payments, Medicines };

class EmployeeReports : public DeductionsTest {
protected:
    // The base set-up has to come first, because the seeding and the report recording use its
    // database and scripted interface.
    void SetUp() override {
        DeductionsTest::SetUp();
        gClientName = "RVW";
        db.Run(R"(
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('E', 'EMPLOYEES'), ('X', 'EXECUTIVES');
UPDATE Build_File..tbCoCompany SET BusinessClassID = 'E' WHERE AccountNum IN ('EMP001', 'EMP002');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Class, Status, isEmployee) VALUES
    ('MED001', 'Medicine Benefit Program', 'Main Building', 'S', 'A', 0);
INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH01', 'ROSARIO M. VILLAR', 'CREDIT SUPERVISOR', 'Y');
)");
        db.ClearLog();
        RecordShownReports(*scripted, reports);
    }

    // A window left alive would carry its boxes, option and mode into the next test. Deleting a
    // null pointer does nothing, so a window the test did not create needs no check. The windows
    // go before the base tears down what they were used with.
    void TearDown() override {
        delete frmAccountsReceivable::existing();
        delete frmEmployeesPayments::existing();
        delete frmEmployeesMeds::existing();
        DeductionsTest::TearDown();
    }

    QDialog& window(Window which) {
        switch (which) {
        case Window::Employees:
        case Window::FiscalAging:
            return frmAccountsReceivable::instance();
        case Window::Payments:
            return frmEmployeesPayments::instance();
        case Window::Medicines:
            return frmEmployeesMeds::instance();
        }
        // Each enumerator returns above; this line only gives the function a value on the path
        // after the switch.
        return frmEmployeesMeds::instance();
    }

    // Shows the window modally with `steps` done in it; answers whether it was still open
    // when the steps ended.
    bool open(Window which, const std::function<void(QDialog&)>& steps) {
        QDialog& w = window(which);
        bool openAtEnd = false;
        // The handler is registered under the window's object name before showModal runs it. It
        // captures locals by reference, which is sound because showModal returns before they go
        // out of scope.
        scripted->onModal(w.objectName(), [&](QWidget*) {
            steps(w);
            // Visibility is read inside the handler, since after showModal returns the window is
            // closed in either case. A print that closes its window gives false here, one that
            // leaves it open gives true.
            openAtEnd = w.isVisible();
        });
        ui().showModal(&w);
        return openAtEnd;
    }

    QList<ShownReport> reports;
};

TEST_F(EmployeeReports, EachWindowModeAndOptionPrintsItsReport) {
    const QString address = "12 main st.";
    const struct {
        const char* name;
        Window window;
        int option;
        QString file;
        QVariantList values;
        QVariantList breakdown;
        QString caption;
        bool staysOpen;
    } cases[] = {
        // "All Employees" passes the classification name box's text, which the boxes held
        // before the option changed.
        {"employees, all", Window::Employees, 0, "Employees_All.rpt", {"01/10/2028", "EMPLOYEES", address}, {}, "Employees", false},
        {"employees, classification", Window::Employees, 1, "Employees.rpt", {"01/10/2028", " e", "EMPLOYEES", address}, {}, "Employees", false},
        {"fiscal aging", Window::FiscalAging, 1, "ARSummaryReport.rpt", {"E042", "01/10/2028", " e", 1, "Test Hospital", address},
         {"E042", "01/10/2028", " e", 1}, "Employees", true},
        {"payments, all", Window::Payments, 0, "EmployeesPayments_All.rpt", {"01/02/2028", "01/10/2028", "EMPLOYEES", address}, {}, "Employees Payments",
         false},
        {"payments, classification", Window::Payments, 1, "EmployeesPayments.rpt", {"01/02/2028", "01/10/2028", " e", "EMPLOYEES", address}, {},
         "Employees Payments", false},
        {"medicines, summary", Window::Medicines, 0, "EmployeesMeds_Summary.rpt", {address}, {}, "Employees Medicines", true},
        {"medicines, specific", Window::Medicines, 1, "EmployeesMeds.rpt",
         {"MED001", address, "ROSARIO M. VILLAR", "CREDIT SUPERVISOR", "MEDICINE BENEFIT PROGRAM", "MAIN BUILDING", "2028"}, {},
         "Employees Medicines", true},
        {"medicines, per year", Window::Medicines, 2, "EmployeesMeds_SummaryPerYear.rpt", {address}, {}, "Employees Medicines", true},
    };
    for (const auto& c : cases) {
        reports.clear();
        // Set for each case, empty text included, because the mode stays on the shared window:
        // without the reset, a plain employees case after a fiscal one would print the aging
        // report.
        frmAccountsReceivable::instance().ReportType(c.window == Window::FiscalAging ? "FISCAL AGING REPORT - BREAKDOWN" : "");
        const bool openAfter = open(c.window, [&](QDialog& dialog) {
            if (auto* meds = qobject_cast<frmEmployeesMeds*>(&dialog)) {
                meds->optOption[c.option]->click();
                // The blanks around the code must not reach the report: the specific case expects
                // MED001 alone.
                meds->txtAccount[0]->setText(" MED001 ");
                meds->txtCollector[0]->setText("SH01");
                // Printing does not look the certifier up, so this check has to fill the name and
                // title first. A failed ASSERT leaves only this lambda; nothing is then printed,
                // and the count of reports below fails too.
                ASSERT_TRUE(meds->CertifierCheck());
                meds->cmdOptions_Click(0);
                // The medicines window has its own boxes and must not fall through to the cast
                // below, which is meant for the class report windows.
                return;
            }
            auto& w = static_cast<ClassReportWindow&>(dialog);
            // The class boxes are filled before the option is clicked, so the cases for all
            // employees can show that EMPLOYEES is still passed once the option has changed. The
            // code goes in as typed: " e" is expected in the values with its blank and lower case.
            w.txtClass[0]->setText(" e");
            w.txtClass[1]->setText("EMPLOYEES");
            w.optOptions[c.option]->click();
            // Only a window with two dates has a start date to set. The last date is left at its
            // default, so payments print from 01/02/2028 to 01/10/2028.
            if (w.dtpPeriod.size() > 1) w.dtpPeriod[0]->setDate(QDate(2028, 1, 2));
            // Ticked for the plain employees cases as well, where no value reflects it; in the
            // fiscal aging case it is the 1 after the class code.
            if (auto* ar = qobject_cast<frmAccountsReceivable*>(&dialog)) ar->chkCutOff->setChecked(true);
            w.cmdOptions_Click(0);
        });
        ASSERT_EQ(reports.size(), 1) << c.name << shown().join("; ").toStdString();
        EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file) << c.name;
        EXPECT_EQ(reports[0].values, c.values) << c.name;
        // A report without this subreport yields an empty list from value(), which matches the
        // empty breakdown of the other cases.
        EXPECT_EQ(reports[0].subreports.value("Breakdown"), c.breakdown) << c.name;
        EXPECT_EQ(reports[0].caption, c.caption) << c.name;
        EXPECT_FALSE(reports[0].groupTree) << c.name;
        EXPECT_EQ(openAfter, c.staysOpen) << c.name;
        EXPECT_EQ(shown(), QStringList{}) << c.name;
        EXPECT_FALSE(scripted->hourglassOn()) << c.name;
    }
}

TEST_F(EmployeeReports, TheOptionsEnableTheBoxesTheirReportReads) {
    open(Window::Medicines, [&](QDialog& dialog) {
        auto& w = static_cast<frmEmployeesMeds&>(dialog);
        const bool enabledFor[] = {false, true, false};
        EXPECT_FALSE(w.txtAccount[0]->isEnabled());
        // The order crosses both ways: on for 1, off for 2, on again for 1, off for 0. A box that
        // was only ever switched on, or only off, would fail one of the steps.
        for (int option : {1, 2, 1, 0}) {
            w.optOption[option]->click();
            EXPECT_EQ(w.txtAccount[0]->isEnabled(), enabledFor[option]) << option;
            EXPECT_EQ(w.cmdFind->isEnabled(), enabledFor[option]) << option;
        }
        EXPECT_EQ(w.dtpReportYear->date(), QDate(2028, 1, 10));
        EXPECT_EQ(w.dtpReportYear->maximumDate(), QDate(2028, 1, 10));
    });
    for (Window which : {Window::Payments, Window::Employees}) {
        open(which, [&](QDialog& dialog) {
            auto& w = static_cast<ClassReportWindow&>(dialog);
            // The classification option is expected to be chosen on opening, so option 0 is
            // clicked first to make a real change.
            EXPECT_TRUE(w.optOptions[1]->isChecked());
            w.optOptions[0]->click();
            EXPECT_FALSE(w.txtClass[0]->isEnabled());
            EXPECT_FALSE(w.cmdFind->isEnabled());
            w.optOptions[1]->click();
            EXPECT_TRUE(w.txtClass[0]->isEnabled());
            for (QDateEdit* picker : w.dtpPeriod) EXPECT_EQ(picker->maximumDate(), QDate(2028, 1, 10));
        });
    }
}

TEST_F(EmployeeReports, ThePairChecksTakeRefuseOrLookUp) {
    // The search windows get handlers that do nothing, so a check that opens one gets no choice
    // back from it.
    scripted->onModal("frmSearchCompanyAccount", [](QWidget*) {});
    scripted->onModal("frmSearchSectionHead", [](QWidget*) {});
    scripted->onModal("frmSearchBusinessClass", [](QWidget*) {});
    open(Window::Medicines, [&](QDialog& dialog) {
        auto& w = static_cast<frmEmployeesMeds&>(dialog);
        const struct {
            const char* typed;
            bool passes;
            const char* boxes;
            QStringList messages;
        } accounts[] = {
            {"12345", true, "12345|", {}},  // a number is taken as typed
            {"med001", true, "MED001|Medicine Benefit Program", {}},
            {"EMP001", false, "|", {"This option is only allowed for Employees Medicines Benefits!|64|"}},
            {"NOSUCH", false, "|", {"Account Code does not exist...|16|"}},
        };
        for (const auto& c : accounts) {
            w.txtAccount[0]->setText(c.typed);
            // A marker in the name box shows what the check does to it: a number passes but clears
            // the name, a found account replaces it, and a refusal empties both boxes.
            w.txtAccount[1]->setText("KEPT");
            EXPECT_EQ(w.AccountCheck(), c.passes) << c.typed;
            EXPECT_EQ(w.txtAccount[0]->text() + "|" + w.txtAccount[1]->text(), c.boxes) << c.typed;
            EXPECT_EQ(shown(), c.messages) << c.typed;
        }
        w.txtCollector[0]->setText("sh01");
        EXPECT_TRUE(w.CertifierCheck());
        EXPECT_EQ(w.txtCollector[1]->text(), "ROSARIO M. VILLAR");
        EXPECT_EQ(w.CertifierTitle(), "CREDIT SUPERVISOR");
        w.txtCollector[0]->setText("NOBODY");
        // An unknown certifier clears the boxes and the title found just before, yet gives no
        // message, unlike an unknown account.
        EXPECT_FALSE(w.CertifierCheck());
        EXPECT_EQ(w.txtCollector[0]->text() + "|" + w.txtCollector[1]->text(), "|");
        EXPECT_EQ(w.CertifierTitle(), "");
        EXPECT_EQ(shown(), QStringList{});
    });
    open(Window::Payments, [&](QDialog& dialog) {
        auto& w = static_cast<ClassReportWindow&>(dialog);
        expectBusinessClassCheck(w.txtClass, [&] { return w.ClassCheck(); });
    });
}

// The certifier's title is the window's own: a later opening starts with empty boxes and the
// title last found, which a report printed before another certifier is chosen carries.
TEST_F(EmployeeReports, TheCertifiersTitleIsKeptAcrossOpenings) {
    open(Window::Medicines, [&](QDialog& dialog) {
        auto& w = static_cast<frmEmployeesMeds&>(dialog);
        w.txtCollector[0]->setText("SH01");
        ASSERT_TRUE(w.CertifierCheck());
    });
    open(Window::Medicines, [&](QDialog& dialog) {
        auto& w = static_cast<frmEmployeesMeds&>(dialog);
        EXPECT_EQ(w.txtCollector[0]->text(), "");
        EXPECT_EQ(w.txtCollector[1]->text(), "");
        EXPECT_EQ(w.CertifierTitle(), "CREDIT SUPERVISOR");
        w.optOption[1]->click();
        w.txtAccount[0]->setText("MED001");
        w.cmdOptions_Click(0);
    });
    ASSERT_EQ(reports.size(), 1);
    // Positions 2 and 3 hold the certifier's name and title: the name comes from the emptied box,
    // the title from the earlier opening.
    EXPECT_EQ(reports[0].values.mid(2, 2), (QVariantList{"", "CREDIT SUPERVISOR"}));
}

// Printing verifies no box: a specific classification left empty prints with empty texts,
// without a look-up or a message.
TEST_F(EmployeeReports, PrintingVerifiesNoBox) {
    const struct {
        Window window;
        const char* file;
        QVariantList values;
    } cases[] = {
        {Window::Employees, "Employees.rpt", {"01/10/2028", "", "", "12 main st."}},
        {Window::Payments, "EmployeesPayments.rpt", {"01/10/2028", "01/10/2028", "", "", "12 main st."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        reports.clear();
        open(c.window, [&](QDialog& dialog) {
            auto& w = static_cast<ClassReportWindow&>(dialog);
            // The case relies on the option chosen by default, so a changed default stops here
            // rather than showing up as a wrong file.
            ASSERT_TRUE(w.optOptions[1]->isChecked());
            w.cmdOptions_Click(0);
        });
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
        EXPECT_EQ(reports[0].values, c.values);
        EXPECT_EQ(shown(), QStringList{});
    }
}

TEST_F(EmployeeReports, TheHiddenGenerationPreparesTheUsersFiscalAging) {
    frmAccountsReceivable::instance().ReportType("FISCAL AGING REPORT - BREAKDOWN");
    open(Window::FiscalAging, [&](QDialog& dialog) {
        auto& w = static_cast<frmAccountsReceivable&>(dialog);
        EXPECT_TRUE(w.FiscalMode());
        EXPECT_FALSE(w.cmdGenerate->isVisible());
        w.chkCutOff->setChecked(true);
        // The result is dropped on purpose: reading it discards the statements sent while opening,
        // leaving only the procedure call for the comparison below.
        sent();
        // The button is hidden, so its handler is called directly. The ticked cut-off box becomes
        // the final 1 of the statement, after the date and the user.
        w.cmdGenerate_Click();
        EXPECT_EQ(sent(), QStringList{"Billing..VELK_GenerateARSummaryReport '01/10/2028', 'E042', 1"});
        EXPECT_EQ(shown(), QStringList{"Data has been successfully generated.|64|MESSAGE"});
    });
    // Empty text must end fiscal mode, which the cases above rely on when they reuse this window.
    frmAccountsReceivable::instance().ReportType("");
    EXPECT_FALSE(frmAccountsReceivable::instance().FiscalMode());
}

}  // namespace
}  // namespace ar::test
