#include "ReportShellSupport.h"

#include "platform/report/ReportViewer.h"
#include "platform/vb/VbError.h"
#include "shell/MainReports.h"
#include "shell/ModAccounts.h"
#include "shell/ReportOutput.h"
#include "shell/frmReportViewervbModal.h"
#include "shell/frmReports.h"
#include "shell/frmSelectQuarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace ar;
using namespace ar::test;

namespace {

// What the modal viewer was shown with: its caption, whether the group tree was on, and the
// values of the report's parameter fields.
struct Shown {
    QString caption;
    bool groupTree = false;
    QVariantList values;
};

// Shared fixture: the viewer handler appends to the list during a command, and the tests read it
// once the command has returned. The list grows across several commands within one test, so later
// checks count the total, not the latest showing alone.
class MainCommandsTest : public ReportShellTest {
protected:
    QList<Shown> shown;

    void SetUp() override {
        ReportShellTest::SetUp();
        // The caption, tree state and parameter values are copied while the viewer is open, since
        // the report is a global that a later command may replace.
        scripted->onModal("frmReportViewervbModal", [this](QWidget* w) {
            // The cast is unchecked, so it relies on the handler's name belonging to this very
            // form class.
            auto* viewer = static_cast<frmReportViewervbModal*>(w);
            Shown s{viewer->windowTitle(), viewer->CRViewer1->GroupTree()->isVisible(), {}};
            for (const ParameterField& p : gReport->ParameterFields()) s.values << p.CurrentValue();
            shown << s;
        });
    }

    void TearDown() override {
        // The reader is global state set by selectPatient; clearing it keeps one test's selection
        // from reaching the next.
        SetPatientSearchReader(nullptr);
        ReportShellTest::TearDown();
    }

    // Makes the commands see a patient list with this number in the current row's first column.
    // The number is captured by value because the reader runs after this function has returned.
    void selectPatient(const QString& hospNum) {
        SetPatientSearchReader([hospNum] {
            PatientSearchSelection s;
            s.listEnabled = s.hasCurrentRow = true;
            s.row = QStringList{hospNum, "26001", "", "", "", "", "01/07/2026", "", "PERSONAL"};
            return s;
        });
    }

    // Chooses the row with `code` in the billing component's pick list `name`.
    void pickOnShowing(const QString& name, const QString& code) {
        // The code is captured by value, as the handler runs later, when a command opens the list.
        // If no row matches, OK is still pressed with whatever selection the list already had.
        scripted->onModal(name, [code](QWidget* w) {
            auto* list = w->findChild<QTableWidget*>("grdList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->item(r, 0)->text() == code) list->selectRow(r);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
    }

    bool called(const QString& statement) const { return db.Log().contains(statement); }
};

// Only a capital 'B' counts as blocklisted: 'b', NULL and a number with no master row at all lead
// to the question about blocklisting. The procedure is called with the same argument form in both
// directions, so it is the procedure that decides which way the status flips.
TEST_F(MainCommandsTest, BlocklistingAsksByTheStatusAndCallsTheProcedureEitherWay) {
    db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, PatientStatus) VALUES ('100013', 'TAN', 'B');"
           "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, PatientStatus) VALUES ('100020', 'LIM', 'b');"
           "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, PatientStatus) VALUES ('100021', 'GO', NULL);");
    const struct {
        const char* hospNum;
        const char* question;
        const char* done;
    } cases[] = {
        {"100013", "Are you sure you want to revoke blocklisting of the patient?", "Revoke blocklisting successfull"},
        {"100020", "Are you sure you want to blocklist the patient?", "The patient has been successfully blocklisted"},
        {"100021", "Are you sure you want to blocklist the patient?", "The patient has been successfully blocklisted"},
        {"999999", "Are you sure you want to blocklist the patient?", "The patient has been successfully blocklisted"},
    };
    for (const auto& c : cases) {
        scripted->clearMessages();
        // Emptied for each case, so that a call logged by an earlier patient cannot satisfy the
        // check below.
        db.ClearLog();
        selectPatient(c.hospNum);
        scripted->pushAnswer(vbYes);
        mnuBlocklist_Click();
        // A recorded message reads as text, button flags and title joined by bars. Comparing the
        // whole list also proves the order: the question first, the notification second, and
        // nothing else.
        EXPECT_EQ(messages(), (QStringList{QString("%1|%2|Warning").arg(c.question).arg(vbYesNo | vbQuestion),
                                           QString("%1|%2|Notification").arg(c.done).arg(vbInformation)}))
            << c.hospNum;
        EXPECT_TRUE(called(QString("Billing..sp_Velk_BlockListOrRevokeBlocklisting '%1'").arg(c.hospNum))) << c.hospNum;
        EXPECT_FALSE(scripted->hourglassOn());
    }
    // An empty string matches here whether the column was blanked or set to NULL.
    EXPECT_EQ(db.Scalar("Select PatientStatus From Patient_Data..tbMaster Where HospNum = '100013'").toString(), "");
    EXPECT_EQ(db.Scalar("Select PatientStatus From Patient_Data..tbMaster Where HospNum = '100020'").toString(), "B");
}

// After No, the question is the one message and the status stays 'B'. Without a reader, both
// commands must stop before touching the database or the viewer.
TEST_F(MainCommandsTest, NoToTheBlocklistQuestionOrNoSelectedPatientChangesNothing) {
    db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, PatientStatus) VALUES ('100013', 'TAN', 'B')");
    selectPatient("100013");
    scripted->pushAnswer(vbNo);
    mnuBlocklist_Click();
    EXPECT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(db.Scalar("Select PatientStatus From Patient_Data..tbMaster Where HospNum = '100013'").toString(), "B");

    SetPatientSearchReader(nullptr);
    scripted->clearMessages();
    // Drops the statements of the first half, so the empty log below speaks for the two commands
    // without a patient.
    db.ClearLog();
    mnuBlocklist_Click();
    mnuConsolidatedPatientsAR_Click();
    // One message from each of the two commands; the text check that follows looks at the second
    // one.
    EXPECT_EQ(scripted->messages().size(), 2);
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Please select patient's record from the grid!"));
    EXPECT_TRUE(db.Log().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

// The bill row alone does not fill the report table; the procedure must run for the count to
// become 1, and it must do so for the patient selected in the list.
TEST_F(MainCommandsTest, TheConsolidatedReceivableIsFilledOnTheServerThenShown) {
    db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('100001', 'DELA CRUZ', 'JUAN');"
           "INSERT INTO tbVelkMaster (IDNum, HospNum, PatientType, AccountNum) VALUES ('26001', '100001', 'I', 'PERSONAL');"
           "INSERT INTO tbBillDailyBill (IDNum, HospNum, Amount, DrCr, TransDate) VALUES ('26001', '100001', 500, 'D', '01/07/2026');");
    selectPatient("100001");
    mnuConsolidatedPatientsAR_Click();
    EXPECT_TRUE(called("Billing..sp_Velk_RepConsolidatedPatientsAR '100001'"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Consolidated AR Patients");
    EXPECT_FALSE(shown[0].groupTree);
    EXPECT_EQ(shown[0].values, QVariantList{gAddress1});
    EXPECT_EQ(db.Count("Billing..tbVelkRepConsolidatedAR"), 1);
    EXPECT_FALSE(scripted->hourglassOn());
}

TEST_F(MainCommandsTest, TheCoMakerReportTakesTheChosenCoMaker) {
    // CM0003 has an apostrophe, doubled for SQL, and no middle name. The printed name must come
    // out in capitals as O'CONNOR, MARGARET, with nothing trailing for the missing part.
    db.Run("INSERT INTO tbVelkCoMaker (Code, LastName, FirstName, MiddleName) VALUES ('CM0001', 'Bautista', 'Ricardo', 'Santos');"
           "INSERT INTO tbVelkCoMaker (Code, LastName, FirstName, MiddleName) VALUES ('CM0003', 'O''Connor', 'Margaret', NULL);");
    pickOnShowing("frmSearchCoMaker", "CM0003");
    mnuCoMakerReport_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Co-Maker Report");
    EXPECT_EQ(shown[0].values, (QVariantList{"CM0003", gCompany, gAddress1, "O'CONNOR, MARGARET"}));
    EXPECT_TRUE(scripted->messages().isEmpty());  // not site QTN: no export question

    // Nothing chosen: nothing to print.
    scripted->onModal("frmSearchCoMaker", [](QWidget*) {});
    mnuCoMakerReport_Click();
    EXPECT_EQ(messages(), QStringList{QString("No data to print.|%1|%2").arg(vbCritical).arg(ui().appTitle())});
    EXPECT_EQ(shown.size(), 1);
}

// With no guarantors the command reports it and never opens the pick list. With guarantors but no
// choice it ends silently, unlike the co-maker report, which shows a message in that case.
TEST_F(MainCommandsTest, TheGuarantorInquiryNeedsGuarantorsAndAChoice) {
    mnuInquiryOfGuarantor_Click();
    EXPECT_EQ(messages(), QStringList{QString("No data to print.|%1|%2").arg(vbInformation).arg(ui().appTitle())});
    EXPECT_TRUE(scripted->modalsShown().isEmpty());

    db.Run("INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName) VALUES ('G0001', '26006', '100001', 'DELA CRUZ, TERESITA');"
           "INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName) VALUES ('G0002', '26010', '100029', 'REYES, ANTONIO');");
    // Cleared here and checked at the end, so the silence covers both the abandoned and the
    // completed inquiry.
    scripted->clearMessages();
    scripted->onModal("frmSearchGuarantor", [](QWidget* w) {
        // The search text given is a blank: every guarantor is listed.
        EXPECT_EQ(w->findChild<QLineEdit*>("txtSearch")->text(), " ");
        EXPECT_EQ(w->findChild<QTableWidget*>("grdList")->rowCount(), 2);
    });
    mnuInquiryOfGuarantor_Click();  // closed without a choice
    EXPECT_TRUE(shown.isEmpty());
    pickOnShowing("frmSearchGuarantor", "G0002");
    mnuInquiryOfGuarantor_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Inquiry By Guarantor");
    EXPECT_EQ(shown[0].values, (QVariantList{"G0002", gAddress1}));
    EXPECT_TRUE(scripted->messages().isEmpty());
}

// No patient is selected and no rows are added, yet the viewer is still expected, with the address
// as the single parameter.
TEST_F(MainCommandsTest, ReceivablesWithoutAccountNumber) {
    mnuReceivablesWNoAccountNumber_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Recevables W/ no Account #");
    EXPECT_EQ(shown[0].values, QVariantList{gAddress1});
    EXPECT_FALSE(scripted->hourglassOn());
}

TEST_F(MainCommandsTest, AtSiteQtnTheListIsOfferedForExportToTheDocumentsFolder) {
    gClientName = "QTN";
    // Points the user's profile at the test directory, so the export lands there and not in a real
    // documents folder.
    qputenv("USERPROFILE", dir.path().toLocal8Bit());
    QDir(dir.path()).mkpath("My Documents");
    // The file name carries the clock time to the second, so a fixed clock makes it predictable:
    // 16:30:05 on 12 December 2026 becomes 2026.12.12.16.30.05.
    vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(16, 30, 5)));
    const QString file = dir.filePath("My Documents/BlockListedPatients.2026.12.12.16.30.05.xls");
    EXPECT_EQ(DocumentsFolderExportFile(reportFile("BlockListedPatients")), file);

    scripted->pushAnswer(vbYes);
    mnuBlocklistedPatients_Click();
    // The proposed name ends in .xls, but the file written has an x added, and the message names
    // the file really written.
    EXPECT_EQ(messages(), (QStringList{QString("Do you wish to export the report?|%1|Export Report to Disk").arg(vbYesNo),
                                       QString("Report was successfully exported to %1x|%2|Information").arg(file).arg(vbInformation)}));
    // An .xlsx workbook is a ZIP archive, and these four bytes open one; this shows real content
    // was written, not just an empty file.
    EXPECT_TRUE(readFile(file + "x").startsWith("PK\x03\x04"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Blocklisted Patients");

    // A second later the file has a name of its own; No exports nothing and still shows.
    vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(16, 30, 6)));
    EXPECT_EQ(DocumentsFolderExportFile(reportFile("BlockListedPatients")),
              dir.filePath("My Documents/BlockListedPatients.2026.12.12.16.30.06.xls"));
    scripted->clearMessages();
    scripted->pushAnswer(vbNo);
    mnuBlocklistedPatients_Click();
    EXPECT_EQ(scripted->messages().size(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("My Documents/BlockListedPatients.2026.12.12.16.30.06.xlsx")));
    EXPECT_EQ(shown.size(), 2);

    // Elsewhere the list goes straight to the viewer.
    gClientName = "QTNX";
    scripted->clearMessages();
    mnuBlocklistedPatients_Click();
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(MainCommandsTest, TheWithholdingTaxReportTakesTheQuarterPicked) {
    // On this date the picker proposes the third quarter of 2026, so the 2025 and second quarter
    // checked below can only come from the handler's input.
    vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    scripted->onModal("frmSelectQuarter", [](QWidget* w) {
        auto* picker = static_cast<frmSelectQuarter*>(w);
        picker->txtYear->setText(" 2025 ");
        // The options count from 0 and the report from 1, so index 1 arrives as quarter 2. The
        // blanks around the year must not prevent it from arriving as 2025.
        picker->optQuarter[1]->setChecked(true);
        QTest::mouseClick(picker->cmdOption[0], Qt::LeftButton);
    });
    mnuForm2307_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Quarterly Withholding Tax Report");
    EXPECT_TRUE(shown[0].groupTree);
    // Stops the test if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(shown[0].values.size(), 4);
    EXPECT_EQ(shown[0].values[0].toInt(), 2025);
    EXPECT_EQ(shown[0].values[1].toInt(), 2);
    EXPECT_EQ(shown[0].values.mid(2), (QVariantList{gCompany, gAddress1}));

    // Cancelled: nothing is printed.
    scripted->onModal("frmSelectQuarter", [](QWidget* w) {
        QTest::mouseClick(static_cast<frmSelectQuarter*>(w)->cmdOption[1], Qt::LeftButton);
    });
    PrintWithholdingTaxQuarterReport();
    EXPECT_EQ(shown.size(), 1);
}

// ---------------------------------------------------------------------------------------------
// The quarter picker

TEST_F(MainCommandsTest, TheQuarterPickerProposesTheQuarterBeforeToday) {
    const struct {
        QDate today;
        const char* year;
        int option;
    } cases[] = {
        {QDate(2027, 5, 31), "2027", 0},
        {QDate(2027, 1, 10), "2026", 3},
        {QDate(2027, 2, 15), "2026", 3},
        {QDate(2026, 12, 3), "2026", 2},
        {QDate(2026, 4, 1), "2026", 0},
    };
    // The same form instance is shown for each date, so the proposal has to be worked out at every
    // showing, not once at construction.
    frmSelectQuarter& picker = frmSelectQuarter::instance();
    for (const auto& c : cases) {
        vb::setClockOverride(QDateTime(c.today, QTime(10, 0)));
        // Stays -1 if no option is checked, which matches none of the expected indexes.
        int checked = -1;
        QString year;
        scripted->onModal("frmSelectQuarter", [&](QWidget*) {
            year = picker.txtYear->text();
            for (int i = 0; i < 4; ++i)
                if (picker.optQuarter[i]->isChecked()) checked = i;
        });
        ui().showModal(&picker);
        EXPECT_EQ(year, c.year) << c.today.toString().toStdString();
        EXPECT_EQ(checked, c.option) << c.today.toString().toStdString();
    }
    // The ampersand marks the letter after it as the keyboard shortcut in Qt, here the u.
    EXPECT_EQ(picker.optQuarter[3]->text(), "F&ourth Quarter");
}

TEST_F(MainCommandsTest, TheQuarterPickerRefusesAYearThatIsNoYearAndIsValidOnlyAfterOk) {
    frmSelectQuarter& picker = frmSelectQuarter::instance();
    scripted->onModal("frmSelectQuarter", [&](QWidget*) {
        // The year is checked when its box loses the focus, so the box must hold the focus before
        // OK is clicked.
        picker.txtYear->setFocus();
        picker.txtYear->setText("20x6");
        QTest::mouseClick(picker.cmdOption[0], Qt::LeftButton);  // the focus leaves the year box
        EXPECT_TRUE(picker.isVisible());  // Ok did not act
        // The focus is back in the year box only after pending events have run, so they are
        // processed before checking it.
        QCoreApplication::processEvents();
        EXPECT_TRUE(picker.txtYear->hasFocus());
        picker.txtYear->setText(" 2026 ");
        picker.optQuarter[3]->setChecked(true);
        QTest::mouseClick(picker.cmdOption[0], Qt::LeftButton);
    });
    ui().showModal(&picker);
    EXPECT_EQ(messages(), QStringList{QString("20x6 is not a valid year.|%1|%2").arg(vbExclamation).arg(ui().appTitle())});
    EXPECT_TRUE(picker.Valid());
    EXPECT_EQ(picker.Year(), "2026");
    EXPECT_EQ(picker.Quarter(), 4);

    // Cancel after an earlier Ok: not valid, the earlier year and quarter kept.
    scripted->onModal("frmSelectQuarter", [&](QWidget*) {
        // 1999 is typed but never confirmed, so the year read afterwards must still be 2026.
        picker.txtYear->setText("1999");
        QTest::mouseClick(picker.cmdOption[1], Qt::LeftButton);
    });
    ui().showModal(&picker);
    EXPECT_FALSE(picker.Valid());
    EXPECT_EQ(picker.Year(), "2026");
    EXPECT_EQ(picker.Quarter(), 4);

    // Ok, then a later showing closed with the close box: not valid either.
    scripted->onModal("frmSelectQuarter", [&](QWidget*) { QTest::mouseClick(picker.cmdOption[0], Qt::LeftButton); });
    ui().showModal(&picker);
    EXPECT_TRUE(picker.Valid());
    // The flag was true from the OK just before, so a showing must clear it even when no button is
    // pressed.
    scripted->onModal("frmSelectQuarter", [&](QWidget* w) { w->close(); });
    ui().showModal(&picker);
    EXPECT_FALSE(picker.Valid());

    // Help does nothing.
    scripted->onModal("frmSelectQuarter", [&](QWidget*) {
        QTest::mouseClick(picker.cmdOption[3], Qt::LeftButton);
        EXPECT_TRUE(picker.isVisible());
    });
    ui().showModal(&picker);
}

// ---------------------------------------------------------------------------------------------
// The list of companies

TEST_F(MainCommandsTest, TheCompanyListTakesTheStatusChosenAndTheSitesOwnName) {
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status, Class) VALUES ('HMO001', 'MEDICARD', 'A', 'H');"
           "INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status, Class) VALUES ('HMO003', 'VALUCARE', 'I', 'H');");
    frmReports& window = frmReports::instance();
    const struct {
        QRadioButton* option;
        const char* code;
    } cases[] = {{window.optAll, "1"}, {window.optActive, "8"}, {window.optInactive, "9"}};
    window.SetWhatReport("COMPANY");
    window.show();
    EXPECT_EQ(window.windowTitle(), "COMPANY");
    for (const auto& c : cases) {
        c.option->setChecked(true);
        EXPECT_EQ(window.GetReportType(), c.code);
        QTest::mouseClick(window.cmdPrint, Qt::LeftButton);
        // Guards the calls to last(), which must not be made on an empty list.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().caption, "List of Company");
        EXPECT_EQ(shown.last().values, (QVariantList{gAddress1, "TEST HOSPITAL OF ST. JUDE", "", c.code}));
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_EQ(shown.size(), 3);
    // This window is a shared instance that outlives the test, so its selection is put back to all
    // and it is hidden.
    window.optAll->setChecked(true);
    window.hide();

    // Only "COMPANY" itself prints.
    for (const char* what : {"", "company"}) {
        // A separate window per title, so nothing set on the shared one carries over. Lower-case
        // "company" still becomes the title, but Print does nothing; an empty name falls back to
        // "Report Viewing".
        auto fresh = std::make_unique<frmReports>();
        fresh->SetWhatReport(what);
        fresh->show();
        EXPECT_EQ(fresh->windowTitle(), QString(what).isEmpty() ? "Report Viewing" : what);
        QTest::mouseClick(fresh->cmdPrint, Qt::LeftButton);
    }
    EXPECT_EQ(shown.size(), 3);
    EXPECT_TRUE(scripted->messages().isEmpty());
}

}  // namespace

namespace {

// The monthly receivable generator is another program of the suite, started from the
// program's own folder without waiting; a missing one fails as the file it is.
TEST(MonthlyReceivableGenerator, StartsTheProgramOfTheOwnFolderOrFailsWithoutIt) {
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("prjGarnock.exe");
    // Must hold before going on: an existing program would spoil the missing-file half, and the
    // second half would overwrite and then delete it.
    ASSERT_FALSE(QFileInfo::exists(program)) << "a generator left in the test folder";
    try {
        StartMonthlyReceivableGenerator();
        ADD_FAILURE() << "a missing generator was started";
    } catch (const VbError& e) {
        // 53 is Visual Basic's "File not found" error.
        EXPECT_EQ(e.Number(), 53);
    }
    QTemporaryDir dir;
    const QString marker = dir.filePath("started");
    {
        // The inner scope closes the file before it is started; otherwise the script might be
        // incomplete, or the system might refuse to run a file still open for writing.
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Despite its .exe name this is a shell script, which leaves a marker file as proof that
        // it ran.
        script.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    }
    // A newly written file is not executable by default on Unix, so the owner's execute permission
    // is added.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    StartMonthlyReceivableGenerator();
    // The start does not wait for the program, so the marker is polled for up to 50 times 100 ms,
    // about five seconds.
    for (int i = 0; i < 50 && !QFileInfo::exists(marker); ++i) QTest::qWait(100);
    // Removed before the result is checked, so the next run finds the folder without the program,
    // as the assertion at the top demands.
    QFile::remove(program);
    EXPECT_TRUE(QFileInfo::exists(marker));
}

}  // namespace
