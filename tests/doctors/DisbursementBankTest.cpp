// The disbursement window's work on a listed or posted period: the bank payroll file on
// drive A and its rewrite, the bank's supporting copies, the posted, accounting and local
// copies, unposting, the remittance date, the consolidated report, and the report files
// over the demo's posted documents.
#include "reports/ReportsTestSupport.h"

#include "DisbursementTestSupport.h"

#include "doctors/RegisterDoctors.h"
#include "doctors/disbursement/DisbursementClass.h"
#include "doctors/disbursement/frmAcctConso.h"
#include "doctors/disbursement/frmPerDoctorPerOR.h"
#include "platform/components/FileSystemObject.h"
#include "platform/components/Settings.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportLayout.h"
#include "platform/vb/Vb.h"
#include "shell/frmMain.h"
#include "support/PrivateSettings.h"
#include "support/ReportLayoutCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <sys/stat.h>

namespace ar::test {
namespace {

using namespace disbursement;


// A file that can't be opened reads as empty, so a missing file shows up as a failed comparison of
// contents.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rewrite works line by line. One leading blank is dropped from a line, so two blanks leave
// one. An empty line after the first is left out, but one that becomes empty by losing its single
// blank stays, and so does an empty first line. Trailing blanks and tabs are untouched. Each line
// written ends in CR LF, even if the input had bare line feeds or no ending at all, and empty
// input gives empty output.
TEST(DisbursementBankCodes, TheRewriteKeepsTheBanksLines) {
    struct Case {
        const char* name;
        QByteArray in;
        QByteArray out;
    };
    // The bytes are compared as they are, one byte per character. In the N-with-tilde row the
    // literal is split after \xD1 because a hex escape takes in every hex digit that follows, and
    // the A would become part of it.
    const Case cases[] = {
        {"four lines to three", " A\r\n\r\n  B\r\nC\r\n", "A\r\n B\r\nC\r\n"},
        {"a one-blank line stays empty", "A\r\n \r\nB\r\n", "A\r\n\r\nB\r\n"},
        {"a leading empty line", "\r\nA\r\nB\r\n", "\r\nA\r\nB\r\n"},
        {"several empty lines", "A\r\n\r\n\r\n\r\nB", "A\r\nB\r\n"},
        {"trailing blanks remain", " A  \r\nB \r\n", "A  \r\nB \r\n"},
        {"a tab is no blank", "\tA\r\n", "\tA\r\n"},
        {"N with tilde is one byte", QByteArray(" PE\xD1" "A, ANA\r\n"), QByteArray("PE\xD1" "A, ANA\r\n")},
        {"bare line feeds", "A\nB\n", "A\r\nB\r\n"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RewriteExportFile(c.in), c.out) << c.name;
}

// A number is the class letter, the period's end as yymmdd and a two-letter code: an in-patient
// check period ending 12/15/2026 gives I261215CH. Check and card matter for in-patients alone (CH,
// CD, or CC for neither). The rows for the other classes set one of the flags to show that it is
// ignored: cash stays CA, out-patients CC and AR stays AR.
TEST(DisbursementBankCodes, DocumentNumbersAndTransactionTitles) {
    struct Case {
        PatientClass cls;
        bool check, card;
        QDate end;
        const char* number;
        const char* title;
    };
    const Case cases[] = {
        {PatientClass::InPatient, false, true, QDate(2027, 1, 31), "I270131CD", "CARD TRANSACTION"},
        {PatientClass::Cash, true, false, QDate(2027, 3, 5), "C270305CA", "CASH TRANSACTION"},
        {PatientClass::InPatient, true, false, QDate(2026, 12, 15), "I261215CH", "CHECK TRANSACTION"},
        {PatientClass::InPatient, false, false, QDate(2005, 6, 30), "I050630CC", "IN-PATIENT TRANSACTION - CASH"},
        {PatientClass::OutPatient, true, false, QDate(2026, 12, 15), "O261215CC", "OUT-PATIENT TRANSACTION"},
        {PatientClass::AR, false, true, QDate(2026, 12, 15), "A261215AR", "AR TRANSACTION"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DocumentNumber(c.cls, c.check, c.card, c.end), c.number);
        EXPECT_EQ(PostedTransactionOf(c.cls, c.check, c.card).title, c.title) << c.number;
    }
}

// Pins the exact text of the statements and file names, down to the spacing. AR has its own
// unposting procedure, while cash and out-patients share the general one and are told apart by the
// class letter at the end.
TEST(DisbursementBankCodes, StatementsAndFiles) {
    EXPECT_EQ(UnpostDisbursementSql(PatientClass::Cash, "12/01/2026", "12/15/2026", "E1", "CA"),
              "Billing..sp_Velk_UnpostDisbursement '12/01/2026', '12/15/2026', 'E1', 'CA', 'C'");
    EXPECT_EQ(UnpostDisbursementSql(PatientClass::AR, "12/01/2026", "12/15/2026", "E1", "AR"),
              "Billing..sp_Velk_UnpostDisbursement_AR '12/01/2026', '12/15/2026', 'E1', 'AR', 'A'");
    EXPECT_EQ(UnpostDisbursementSql(PatientClass::OutPatient, "a", "b", "E1", "CC"), "Billing..sp_Velk_UnpostDisbursement 'a', 'b', 'E1', 'CC', 'O'");
    EXPECT_EQ(UpdateRemittanceDateSql("I261215CH", "12/20/2026"),
              "Update Billing..tbbillPostedDisbHeader set RemittanceDate = '12/20/2026' where DocNumber = 'I261215CH'");
    EXPECT_EQ(RemittanceLogSql("I261215CH", "12/20/2026", "E1"),
              "Insert into Billing..tbVelkRemittanceLog(Transdate, DocNum, RemittanceDate, UserID) values(GetDate(), 'I261215CH', '12/20/2026', 'E1' )");
    EXPECT_EQ(BankRemittanceSql(DetailedBankSource(PatientClass::Cash).procedure, "12/01/2026", "12/15/2026"),
              "Billing..sp_Report_BankRemittance_Disk_Cash '12/01/2026', '12/15/2026'");
    // Each class has its own bank procedure. The check source has a procedure of its own too but
    // prints with the in-patient report file. The file names start with a backslash because they
    // are appended to a folder.
    const std::pair<BankSource, BankSource> sources[] = {
        {DetailedBankSource(PatientClass::OutPatient), {"Billing..sp_Report_BankRemittance_Disk_OP", "\\DiskStringReportOP.rpt"}},
        {DetailedBankSource(PatientClass::AR), {"Billing..sp_Report_BankRemittance_Disk_AR", "\\DiskStringReportAR.rpt"}},
        {DetailedBankSource(PatientClass::InPatient), {"Billing..sp_Report_BankRemittance_Disk", "\\DiskStringReport.rpt"}},
        {CardBankSource(), {"Billing..sp_Report_BankRemittance_Disk_Card", "\\DiskStringReportCard.rpt"}},
        {CheckBankSource(), {"Billing..sp_Report_BankRemittance_Disk_Check", "\\DiskStringReport.rpt"}},
    };
    for (const auto& [got, want] : sources) {
        EXPECT_EQ(got.procedure, want.procedure);
        EXPECT_EQ(got.report, want.report);
    }
    // The first flag adds _Details and the second _GroupbyWTax, each independently of the other.
    EXPECT_EQ(AccountingReportFile(true, true), "\\rptDoctorsReport_AR_POSTED_Details_GroupbyWTax.rpt");
    EXPECT_EQ(AccountingReportFile(true, false), "\\rptDoctorsReport_AR_POSTED_Details.rpt");
    EXPECT_EQ(AccountingReportFile(false, true), "\\rptDoctorsReport_AR_POSTED_GroupbyWTax.rpt");
    EXPECT_EQ(AccountingReportFile(false, false), "\\rptDoctorsReport_AR_POSTED.rpt");
    EXPECT_EQ(PostedReportFile(true), "\\rptDoctorsReportDetailsPosted.rpt");
    EXPECT_EQ(PostedReportFile(false), "\\rptDoctorsReportPosted.rpt");
}

// Drives the disbursement window over the first half of December 2026. SetUp points drive A at a
// temporary folder and collects one card-paid fee for each of three doctors. A test calls open
// with a mode, clicks the window's options and buttons, and checks the statements sent, the
// messages, the recorded reports, the files written and the tables. Tests that need a posted
// period call postCash first, which leaves the messages and the log empty.
class DisbursementBankTest : public ReportsTest {
protected:
    // Constructed before SetUp and destroyed after TearDown, so it spans both writes of the
    // diskette setting.
    PrivateSettings settings;
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir appData;
    // The folder that plays drive A. A test removes it to act out a missing diskette.
    QString diskette;

    void SetUp() override {
        ReportsTest::SetUp();
        // Sends Qt's standard data and configuration locations to its test folders, away from
        // those of the person running the tests.
        QStandardPaths::setTestModeEnabled(true);
        diskette = appData.filePath("A");
        QDir().mkpath(diskette);
        // Saved before the file system object is made, so drive A leads to the temporary folder
        // whether the object reads the setting when it is built or later.
        SaveSetting("TarvenAR", "FILESYSTEM", "DISKETTEFOLDER", diskette);
        gFileSystem = std::make_shared<FileSystemObject>();
        RegisterDoctors();
        // Two doctors with a bank account and one without, each with a cash patient's fee
        // paid by card.
        db.Run(R"(
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount, WithholdingTax) VALUES ('D001', 'SANTIAGO', 'RAMON', '001234567890', 10);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount, WithholdingTax) VALUES ('D002', 'REYES', 'ANA', '009876543210', 15);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount, WithholdingTax) VALUES ('D003', 'AQUINO', 'TERESA', '', 15);
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, ClassCode, TransType, Amount, TaxRate) VALUES ('OR1', '12/02/2026 09:00', 'D002', '26001', '100001', 'C', 'CD', 18500, 0.15);
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, ClassCode, TransType, Amount, TaxRate) VALUES ('OR2', '12/03/2026 09:00', 'D001', '26002', '100002', 'C', 'CD', 24000, 0.10);
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, ClassCode, TransType, Amount, TaxRate) VALUES ('OR3', '12/04/2026 09:00', 'D003', '26003', '100003', 'C', 'CD', 5000, 0.15);
)");
        // The seeding must not show up among the statements a test reads back.
        db.ClearLog();
    }

    // The windows are shared instances and would carry their options into the next test. The
    // diskette setting is cleared because the folder it names disappears with the fixture.
    void TearDown() override {
        delete frmPerDoctorPerOR::existing();
        delete frmAcctConso::existing();
        delete frmMain::existing();
        SaveSetting("TarvenAR", "FILESYSTEM", "DISKETTEFOLDER", "");
        ReportsTest::TearDown();
    }

    // The window is one shared instance, so a reference from an earlier call still points to the
    // same window after a later one. The even indexes are period starts and the odd ones ends, set
    // for all three pairs so that a test need not know which pair its page reads; index 6, the
    // remittance date, is left alone. Mode 5 is modal: there OpenDisbursement returns after the
    // window has been worked, and a test has to set that mode's dates in its modal handler.
    frmPerDoctorPerOR& open(int mode) {
        OpenDisbursement(mode);
        frmPerDoctorPerOR& w = frmPerDoctorPerOR::instance();
        for (int i : {0, 2, 4}) w.dtpReportDate[i]->setDate(QDate(2026, 12, 1));
        for (int i : {1, 3, 5}) w.dtpReportDate[i]->setDate(QDate(2026, 12, 15));
        return w;
    }

    // Posts the cash patients' disbursement of the period from the DETAILED page.
    void postCash() {
        frmPerDoctorPerOR& w = open(1);
        w.optCash->click();
        w.cmdPost->click();
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on and
        // will probably fail again further down.
        ASSERT_EQ(scripted->lastMessage().text, "Disbursement successfully posted!");
        // Posting leaves its own messages and statements behind; callers want to see only what
        // comes after.
        scripted->clearMessages();
        db.ClearLog();
    }

    QString payroll() const { return QDir(diskette).filePath("PAYROLL.dat"); }
    int count(const QString& sql) { return db.Scalar(sql).toInt(); }
};

// A record is 69 bytes: the account in 16, the name in 40 and the net amount in centavos as 13
// digits. REYES collected 18500 less 15% tax, which is 15725.00 and is written 0000001572500.
const QByteArray kReyes = "009876543210    REYES, ANA                              0000001572500";
// 24000 less 10% is 21600.00, written 0000002160000.
const QByteArray kSantiago = "001234567890    SANTIAGO, RAMON                         0000002160000";

// Covers the export from the view button and then from the card page. Both give the same two
// records, because the three seeded fees are cash patients' fees paid by card and the third
// doctor, AQUINO, has no bank account to pay into.
TEST_F(DisbursementBankTest, TheDetailedPageWritesTheBankFileOnTheDiskette) {
    // The bank's file lists doctors' accounts: its user's alone, whatever the umask.
    const mode_t umaskBefore = ::umask(002);
    // An old file of another case goes first.
    QFile old(QDir(diskette).filePath("Payroll.dat"));
    // On a case-sensitive disk Payroll.dat and PAYROLL.dat are two files, so writing the new one
    // would not replace the old. The listing below expects the new file alone.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD RECORDS\r\n");
    old.close();
    frmPerDoctorPerOR& w = open(3);
    w.optCash->click();
    scripted->pushAnswer(vbYes);
    w.cmdView->click();
    // value(0) gives an empty string when nothing was sent, so a missing call fails the comparison
    // and does not crash the test.
    EXPECT_EQ(sentStarting("Billing..sp_Report").value(0), "Billing..sp_Report_BankRemittance_Disk_Cash '12/01/2026', '12/15/2026'");
    const QByteArray bytes = readAll(payroll());
    EXPECT_EQ(bytes, kReyes + "\r\n" + kSantiago + "\r\n");
    // Two records of 69 bytes, each with its CR LF: 2 x 71.
    EXPECT_EQ(bytes.size(), 142);
    EXPECT_EQ(QDir(diskette).entryList(QDir::Files), QStringList{"PAYROLL.dat"});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(payroll()).constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type that stat stores in the same
    // field. Under the umask set above an ordinary new file would be open to its group.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::umask(umaskBefore);
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(scripted->messages()[0].text, "Do you want to export the file?");
    EXPECT_EQ(scripted->messages()[0].icon(), vbInformation);
    // The message names the folder the file was written to.
    EXPECT_EQ(scripted->messages()[1].text, "Report was successfully exported to " + QDir::toNativeSeparators(payroll()));
    EXPECT_EQ(scripted->messages()[1].title, "Information");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "DiskStringReportCash.rpt");
    EXPECT_EQ(reports[0].caption, "P. S. Disbursements");
    // The bank report gets no values: its period comes from the procedure run just before.
    EXPECT_TRUE(reports[0].values.isEmpty());

    // The Card page, on the same fees: the records as exported, each ending in CR LF.
    scripted->clearMessages();
    scripted->pushAnswer(vbYes);
    w.cmdViewCard->click();
    EXPECT_EQ(readAll(payroll()), kReyes + "\r\n" + kSantiago + "\r\n");
    EXPECT_EQ(scripted->lastMessage().text, "Report was successfully exported to " + QDir::toNativeSeparators(payroll()));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(QFileInfo(reports[1].file).fileName(), "DiskStringReportCard.rpt");
}

// Without a diskette, Yes to the export ends in a message and no report opens. With No the
// diskette is never asked for and the report opens. In both cases the bank's procedure has already
// run, no file is written and the hourglass is off again.
TEST_F(DisbursementBankTest, NoDisketteOrNoExportWritesNothing) {
    struct Case {
        const char* name;
        bool folder;
        int answer;
        QStringList messages;
        int shown;
    };
    const Case cases[] = {
        {"no diskette", false, vbYes, {"Do you want to export the file?", "Please insert Diskette."}, 0},
        {"no export", true, vbNo, {"Do you want to export the file?"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.folder) QDir(diskette).removeRecursively();
        reports.clear();
        scripted->clearMessages();
        frmPerDoctorPerOR& w = open(3);
        w.optInPatient->click();
        scripted->pushAnswer(c.answer);
        w.cmdView->click();
        // The procedure ran and the report opened either way.
        EXPECT_EQ(sentStarting("Billing..sp_Report").value(0), "Billing..sp_Report_BankRemittance_Disk '12/01/2026', '12/15/2026'");
        EXPECT_EQ(messageTexts(), c.messages);
        if (!c.folder) {
            EXPECT_EQ(scripted->lastMessage().title, "MESSAGE");
        }
        EXPECT_EQ(reports.size(), c.shown);
        EXPECT_FALSE(QFileInfo::exists(payroll()));
        EXPECT_FALSE(ui().hourglassOn());
    }
    // The Check page's No leaves the diskette alone and says nothing more.
    QDir().mkpath(diskette);
    // The folder was put back just above, so the missing file further down is due to the answer
    // and not to a missing diskette.
    scripted->clearMessages();
    frmPerDoctorPerOR& w = open(3);
    scripted->pushAnswer(vbNo);
    w.cmdCheckView->click();
    EXPECT_EQ(sentStarting("Billing..sp_Report").value(0), "Billing..sp_Report_BankRemittance_Disk_Check '12/01/2026', '12/15/2026'");
    EXPECT_EQ(messageTexts(), QStringList{"Do you want to export the file?"});
    EXPECT_FALSE(QFileInfo::exists(payroll()));
}

// An exported copy is named after its report file plus the moment of export: at 14:05:09 on
// 12/03/2026 the card copy ends in .2026.12.03.14.05.09.txt. The card and check pages offer the
// export at ZKP too, as text; the view button offers it at QTN and writes a workbook. The view
// button also passes the class letter, which the other two do not.
TEST_F(DisbursementBankTest, SupportingCopiesGoToTheDocumentsFolder) {
    vb::setClockOverride(QDateTime(QDate(2026, 12, 3), QTime(14, 5, 9)));
    struct Case {
        const char* site;
        const char* button;
        const char* file;
        QStringList values;
        QString exported;  // empty: no export offered
    };
    const Case cases[] = {
        {"ZKP", "cmdViewCard", "rptDoctorsReportMBTC_Card.rpt", {"12/01/2026", "12/15/2026"}, "rptDoctorsReportMBTC_Card.2026.12.03.14.05.09.txt"},
        {"ZKP", "cmdCheckView", "rptDoctorsReportMBTC_Check.rpt", {"12/01/2026", "12/15/2026"}, "rptDoctorsReportMBTC_Check.2026.12.03.14.05.09.txt"},
        {"ZKP", "cmdView", "rptDoctorsReportMBTC.rpt", {"12/01/2026", "12/15/2026", "C"}, ""},
        {"QTN", "cmdView", "rptDoctorsReportMBTC.rpt", {"12/01/2026", "12/15/2026", "C"}, "rptDoctorsReportMBTC.2026.12.03.14.05.09.xls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.button);
        gClientName = c.site;
        reports.clear();
        scripted->clearMessages();
        frmPerDoctorPerOR& w = open(4);
        w.optCash->click();
        // An answer is queued only where a question is expected. One left over would be taken by
        // the next case's question.
        if (!c.exported.isEmpty()) scripted->pushAnswer(vbYes);
        // The table holds object names. findChild returns null for a name that matches no button,
        // so a renamed button has to be renamed in the table as well.
        w.findChild<QPushButton*>(c.button)->click();
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(QFileInfo(reports[0].file).fileName(), c.file);
        EXPECT_EQ(texts(reports[0].values), c.values);
        if (c.exported.isEmpty()) {
            EXPECT_TRUE(scripted->messages().isEmpty());
            continue;
        }
        const QString path = QDir(home.filePath("My Documents")).filePath(c.exported);
        // Accepts .xls as well as .xlsx, since the writer may add the x.
        EXPECT_TRUE(QFileInfo::exists(path) || QFileInfo::exists(path + "x")) << path.toStdString();
        EXPECT_TRUE(scripted->lastMessage().text.startsWith("Report was successfully exported to " + QDir::toNativeSeparators(path)));
    }
    // The bank's copy lists the doctors with a bank account, in plain text.
    const QString card = QDir(home.filePath("My Documents")).filePath("rptDoctorsReportMBTC_Card.2026.12.03.14.05.09.txt");
    // The text copy is decoded byte by byte as Latin-1.
    const QString text = QString::fromLatin1(readAll(card));
    EXPECT_TRUE(text.contains("REYES, ANA")) << text.toStdString();
    // AQUINO has a collected fee but an empty bank account, so she must be missing here.
    EXPECT_FALSE(text.contains("AQUINO"));
    // Without a profile folder the copy goes to the workstation's documents folder.
    qputenv("USERPROFILE", "");
    // The clock is still fixed, so the second copy has the same name as the first and differs only
    // in its folder.
    scripted->pushAnswer(vbYes);
    open(4).cmdViewCard->click();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_TRUE(QFileInfo::exists(QDir(documents).filePath("rptDoctorsReportMBTC_Card.2026.12.03.14.05.09.txt")));
}

// Posts, unposts, tries again with nothing posted, and finally posts once more and unposts an AR
// period beside it.
TEST_F(DisbursementBankTest, UnpostingTakesBackWhatWasPostedAndRefusesTheRest) {
    postCash();
    // One header row for each of the three fees, the doctor without a bank account included. The
    // number is C for cash, 261215 for the period's end and CA.
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbbillPostedDisbHeader WHERE DocNumber = 'C261215CA'"), 3);
    frmPerDoctorPerOR& w = open(7);
    w.optCash->click();
    w.cmdView->click();
    EXPECT_EQ(sentStarting("Billing..sp_Velk_"), (QStringList{"Billing..sp_Velk_UnpostDisbursement '12/01/2026', '12/15/2026', 'E042', 'CA', 'C'"}));
    EXPECT_EQ(scripted->lastMessage().text, "Transaction successfully unposted!");
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbbillPostedDisbHeader"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkPostedDoctorsReport"), 0);
    // Unposting also clears the marks on the collected fees. If they stayed, the second postCash
    // below would have no fees to post.
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkDoctorsFeeCollected WHERE PostedDate IS NOT NULL OR DocNumber IS NOT NULL"), 0);

    // Nothing posted: refused, and nothing runs.
    struct Case {
        const char* option;
        QString refusal;
    };
    const Case cases[] = {
        {"optCash", "Transaction for 12/01/2026 to 12/15/2026 has not been posted."},
        {"optAR", "Transaction for 12/01/2026 to 12/15/2026 has not been posted."},
    };
    for (const Case& c : cases) {
        scripted->clearMessages();
        w.findChild<QRadioButton*>(c.option)->click();
        w.cmdView->click();
        // The refusal comes before the procedure is called, so nothing is sent.
        EXPECT_TRUE(sentStarting("Billing..sp_Velk_Unpost").isEmpty()) << c.option;
        EXPECT_EQ(messageTexts(), QStringList{c.refusal});
        EXPECT_FALSE(w.Success());
    }
    // The AR class goes to its own procedure; the period can be posted again.
    postCash();
    // None of the seeded fees is an AR fee, so the posting is entered by hand. This row is enough
    // for the window to take the period as posted.
    db.Run("INSERT INTO Billing..tbVelkPostedDoctorsReport (StartDate, EndDate, TransType, ClassCode, UserId, DatePosted) "
           "VALUES ('12/01/2026', '12/15/2026', 'AR', 'A', 'C001', '12/10/2026')");
    open(7).optAR->click();
    // The same window as the one just opened, so this runs with the AR option clicked on the line
    // above.
    w.cmdView->click();
    EXPECT_EQ(sentStarting("Billing..sp_Velk_Unpost"), QStringList{"Billing..sp_Velk_UnpostDisbursement_AR '12/01/2026', '12/15/2026', 'E042', 'AR', 'A'"});
    // The AR posting is gone and the cash posting of the same period is untouched.
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkPostedDoctorsReport"), 1);
}

// The date is set twice to show the difference between the two tables: the header rows keep the
// last date, while the log gains a row each time.
TEST_F(DisbursementBankTest, TheRemittanceDateIsSetAndLogged) {
    postCash();
    frmPerDoctorPerOR& w = open(6);
    w.optCash->click();
    for (const QDate& date : {QDate(2026, 12, 20), QDate(2026, 12, 22)}) {
        // Index 6 is the remittance date, apart from the three period pairs that open sets.
        w.dtpReportDate[6]->setDate(date);
        w.cmdUpdate->click();
        EXPECT_EQ(scripted->lastMessage().text, "Remittance Date successfully updated!");
        EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    }
    // The text with the equals sign occurs in the updates but not in the log's insert, so value(1)
    // is the second update.
    EXPECT_EQ(sent().filter("RemittanceDate = ").value(1),
              "Update Billing..tbbillPostedDisbHeader set RemittanceDate = '12/22/2026' where DocNumber = 'C261215CA'");
    // All three header rows share the document number and are updated together.
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbbillPostedDisbHeader WHERE RemittanceDate = Convert(datetime, '12/22/2026')"), 3);
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkRemittanceLog WHERE DocNum = 'C261215CA' AND UserID = 'E042'"), 2);
    // The maximum is taken over mm/dd/yyyy text, which sorts properly here because both dates fall
    // in the same month and year.
    EXPECT_EQ(db.Scalar("SELECT Max(Convert(varchar(10), RemittanceDate, 101)) FROM Billing..tbVelkRemittanceLog").toString(), "12/22/2026");

    // A document number never posted: nothing written.
    w.optInPatient->click();
    // In-patient and check give the number I261215CH, which postCash never created.
    w.optCheck->click();
    scripted->clearMessages();
    w.cmdUpdate->click();
    EXPECT_EQ(messageTexts(), QStringList{"Document Number I261215CH has not been posted."});
    // Still the two rows from the cash document.
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkRemittanceLog"), 2);
    EXPECT_FALSE(ui().hourglassOn());
}

// Modes 5, 6 and 8 send value lists of different lengths: ten for the posted copy, twelve for the
// accounting copy with its type and title, eleven for the local copy. The fifth value tells which
// copy is printed: 1 local, 2 bank, 3 all.
TEST_F(DisbursementBankTest, PostedAccountingAndLocalCopies) {
    struct Case {
        int mode;
        QStringList options;
        const char* doctor;
        const char* file;
        QStringList values;
    };
    const QStringList head = {"12/01/2026", "12/15/2026", "D001", "Test Hospital"};
    const QString user = "LIZA SANTOS";
    // In mode 5 the start date is sent twice, because the second date box is hidden. The fifth row
    // clicks neither optDetailed nor optGroupWTax but expects both in the file name, so it relies
    // on what the window already holds; keep the rows in order. That row also clicks optCard, yet
    // the cash class decides the code: CA, not CD.
    const Case cases[] = {
        {5, {"optAll", "optSummary"}, "", "rptDoctorsReportPosted.rpt",
         {"12/01/2026", "12/01/2026", "", "Test Hospital", "3", "12 Main St.", user, "W", "", "I"}},
        {5, {"optBank", "optDetailed", "optOutPatient"}, " D001", "rptDoctorsReportDetailsPosted.rpt",
         {"12/01/2026", "12/01/2026", " D001", "Test Hospital", "2", "12 Main St.", user, "W", "BANK COPY", "O"}},
        {6, {"optInPatient", "optCheck", "optLocal", "optSummary", "optCashNone"}, "", "rptDoctorsReport_AR_POSTED.rpt",
         {"12/01/2026", "12/15/2026", "", "Test Hospital", "1", "12 Main St.", user, "W", " - LOCAL COPY", "I", "CH", "CHECK TRANSACTION"}},
        {6, {"optInPatient", "optCC", "optAll", "optDetailed", "optGroupWTax"}, "", "rptDoctorsReport_AR_POSTED_Details_GroupbyWTax.rpt",
         {"12/01/2026", "12/15/2026", "", "Test Hospital", "3", "12 Main St.", user, "W", "", "I", "CC", "IN-PATIENT TRANSACTION - CASH"}},
        {6, {"optCard", "optCash", "optBank"}, "", "rptDoctorsReport_AR_POSTED_Details_GroupbyWTax.rpt",
         {"12/01/2026", "12/15/2026", "", "Test Hospital", "2", "12 Main St.", user, "W", " - BANK COPY", "C", "CA", "CASH TRANSACTION"}},
        {8, {"optAR"}, "D001", "rptDoctorsReportDetailsPayroll.rpt",
         {"12/01/2026", "12/15/2026", "D001", "Test Hospital", "1", "12 Main St.", user, "", " - LOCAL COPY", "A", "AR TRANSACTIONS"}},
        {8, {"optInPatient"}, "D001", "rptDoctorsReportDetailsPayroll.rpt",
         {"12/01/2026", "12/15/2026", "D001", "Test Hospital", "1", "12 Main St.", user, "", " - LOCAL COPY", "I", "IN-PATIENT TRANSACTIONS (CASH)"}},
    };
    // At this site these copies open without an export question, which is why no message is
    // expected after the loop.
    gClientName = "ZKP";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        reports.clear();
        // The posted window is modal, so its options have to be chosen in a handler registered
        // before it opens. The other modes return at once and are worked afterwards.
        if (c.mode == 5) {
            scripted->onModal("frmPerDoctorPerOR", [&](QWidget* window) {
                auto& w = *static_cast<frmPerDoctorPerOR*>(window);
                w.dtpReportDate[0]->setDate(QDate(2026, 12, 1));
                w.dtpReportDate[1]->setDate(QDate(2026, 12, 31));  // hidden: not read
                for (const QString& o : c.options) w.findChild<QRadioButton*>(o)->click();
                w.txtDoctorID->setText(c.doctor);
                w.cmdView->click();
            });
            open(5);
        } else {
            frmPerDoctorPerOR& w = open(c.mode);
            // Clicked in the listed order; a later option can undo an earlier one.
            for (const QString& o : c.options) w.findChild<QRadioButton*>(o)->click();
            w.txtDoctorID->setText(c.doctor);
            w.cmdView->click();
        }
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(QFileInfo(reports[0].file).fileName(), c.file);
        EXPECT_EQ(reports[0].caption, "P. S. Disbursements");
        EXPECT_EQ(texts(reports[0].values), c.values);
    }
    EXPECT_TRUE(scripted->messages().isEmpty());
    // The local copy refuses to run without a doctor.
    frmPerDoctorPerOR& w = open(8);
    w.txtDoctorID->clear();
    reports.clear();
    w.cmdView->click();
    // The refusal comes before a report is opened, so the list of reports stays empty.
    EXPECT_EQ(messageTexts(), QStringList{"Please choose a doctor for the local copy."});
    EXPECT_TRUE(reports.isEmpty());
}

// Sets no site itself, so the question depends on the one the base fixture leaves in gClientName.
// Declining it still opens the report.
TEST_F(DisbursementBankTest, TheAccountingAndLocalCopiesOfferTheirExportAtQTN) {
    for (int mode : {6, 8}) {
        scripted->clearMessages();
        reports.clear();
        frmPerDoctorPerOR& w = open(mode);
        w.txtDoctorID->setText("D001");
        scripted->pushAnswer(vbNo);
        w.cmdView->click();
        EXPECT_EQ(messageTexts(), QStringList{"Do you wish to export the report?"}) << mode;
        EXPECT_EQ(reports.size(), 1);
    }
}

// Two choices, summary or detailed and grouped by tax or not, select one of four files. All four
// get the same five values, and declining the export does not stop the report.
TEST_F(DisbursementBankTest, TheConsolidatedReport) {
    struct Case {
        const char* type;
        bool byTax;
        const char* file;
    };
    const Case cases[] = {
        {"optSummary", false, "rptDoctorsReport_Acctng_Consolidated.rpt"},
        {"optSummary", true, "rptDoctorsReport_Acctng_Consolidated_WTax.rpt"},
        {"optDetailed", false, "rptDoctorsReport_Acctng_Consolidated_Details.rpt"},
        {"optDetailed", true, "rptDoctorsReport_Acctng_Consolidated_Details_WTax.rpt"},
    };
    frmMain::instance().menuItem("mnuConso")->trigger();
    frmAcctConso& w = frmAcctConso::instance();
    EXPECT_EQ(w.windowTitle(), "Disbursement - Accounting Report (Consolidated)");
    EXPECT_TRUE(w.optSummary->isChecked());
    EXPECT_FALSE(w.chkGroupbyTax->isChecked());
    for (QDateEdit* d : w.dtpReportDate) EXPECT_EQ(d->date(), kToday);
    // Index 1 is sent as the first value; 0 and 2 are the period's start and end and are sent
    // last. They are not laid out in pairs as in the disbursement window.
    w.dtpReportDate[1]->setDate(QDate(2026, 12, 20));
    w.dtpReportDate[0]->setDate(QDate(2026, 12, 1));
    w.dtpReportDate[2]->setDate(QDate(2026, 12, 15));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        reports.clear();
        scripted->clearMessages();
        w.findChild<QRadioButton*>(c.type)->click();
        w.chkGroupbyTax->setChecked(c.byTax);
        // The export is asked for on each save, so every pass needs its own answer.
        scripted->pushAnswer(vbNo);
        w.cmdSave->click();
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(QFileInfo(reports[0].file).fileName(), c.file);
        EXPECT_EQ(texts(reports[0].values), (QStringList{"12/20/2026", "Test Hospital", " - BANK COPY", "12/01/2026", "12/15/2026"}));
        EXPECT_EQ(messageTexts(), QStringList{"Do you want to export the file?"});
    }
    // Yes at any site: the Excel 5.0 workbook under the stamped name.
    gClientName = "ZKP";
    scripted->clearMessages();
    scripted->pushAnswer(vbYes);
    w.cmdSave->click();
    // The window still holds the loop's last choice, detailed and by tax, and the stamp is the
    // fixture's clock, 12/12/2026 at 10:00:00.
    const QString path = QDir(home.filePath("My Documents")).filePath("rptDoctorsReport_Acctng_Consolidated_Details_WTax.2026.12.12.10.00.00.xls");
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Report was successfully exported to " + QDir::toNativeSeparators(path)));
    // Saving leaves the window open for another report.
    EXPECT_FALSE(w.isHidden());
}

// The first five commands show the window and return, so its mode can be read afterwards. The
// posted copy opens it modally, and the handler proves that. It is registered after the loop so
// that it can answer for that command alone.
TEST_F(DisbursementBankTest, TheMenuCommandsOpenTheirModes) {
    const std::pair<const char*, int> commands[] = {{"mnuATM", 3}, {"mnuSupport", 4}, {"mnuAcct", 6}, {"mnuUnpost", 7}, {"mnuLocalPosting", 8}};
    frmMain& main = frmMain::instance();
    for (const auto& [name, mode] : commands) {
        main.menuItem(name)->trigger();
        EXPECT_EQ(frmPerDoctorPerOR::instance().ReportType(), mode) << name;
        EXPECT_FALSE(frmPerDoctorPerOR::instance().isHidden()) << name;
    }
    bool modal = false;
    scripted->onModal("frmPerDoctorPerOR", [&](QWidget*) { modal = true; });
    main.menuItem("mnuPosted")->trigger();
    EXPECT_TRUE(modal);
    // The shared instance keeps its mode after the modal window has closed.
    EXPECT_EQ(frmPerDoctorPerOR::instance().ReportType(), 5);
}

// The report files over the demo's posted and remitted first half of November.
TEST(DisbursementBankReportFiles, EveryFileListsTheDemoDocuments) {
    // A separate server held in memory, so none of the fixture's rows are involved.
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    // The bank's disk reports take no parameters, as checked at the end, so their period has to
    // come from running the procedure first.
    demo->Execute("Billing..sp_Report_BankRemittance_Disk '11/01/2026', '11/15/2026'");
    // A posted document is found by its end date, which is therefore given for both dates.
    const QVariantList posted = {"11/15/2026", "11/15/2026", "", "TARVEN", 3, "ADDRESS", "CLERK", "W", "", "I"};
    const QVariantList accounting = {"11/01/2026", "11/15/2026", "", "TARVEN", 3, "ADDRESS", "CLERK", "W", "", "I", "CC", "IN-PATIENT TRANSACTION - CASH"};
    // The remittance date comes first and the period last, in the order the consolidated window
    // sends them.
    const QVariantList consolidated = {"11/20/2026", "TARVEN", " - BANK COPY", "11/01/2026", "11/15/2026"};
    const QVariantList period = {"11/01/2026", "11/15/2026", "I"};
    struct File {
        const char* name;
        QVariantList values;
        // A text that must appear in the printed pages: a total line, a document number such as
        // I261115CC (in-patient, period ending 11/15/2026) or an account.
        const char* shows;
    };
    const File files[] = {
        {"rptDoctorsReportPosted", posted, "Grand Total"},
        {"rptDoctorsReportDetailsPosted", posted, "I261115CC"},
        {"rptDoctorsReport_AR_POSTED", accounting, "Grand Total"},
        {"rptDoctorsReport_AR_POSTED_Details", accounting, "I261115CC"},
        {"rptDoctorsReport_AR_POSTED_GroupbyWTax", accounting, "Grand Total"},
        {"rptDoctorsReport_AR_POSTED_Details_GroupbyWTax", accounting, "Grand Total"},
        {"rptDoctorsReport_Acctng_Consolidated", consolidated, "C261115CA"},
        {"rptDoctorsReport_Acctng_Consolidated_Details", consolidated, "I261115CC"},
        {"rptDoctorsReport_Acctng_Consolidated_WTax", consolidated, "Grand Total"},
        {"rptDoctorsReport_Acctng_Consolidated_Details_WTax", consolidated, "Grand Total"},
        {"rptDoctorsReportMBTC", period, "Grand Total"},
        {"rptDoctorsReportMBTC_Card", {"11/01/2026", "11/30/2026"}, "Grand Total"},
        {"rptDoctorsReportMBTC_Check", {"11/01/2026", "11/30/2026"}, "Grand Total"},
        {"DiskStringReport", {}, "0012-3456-01"},
    };
    for (const File& f : files) {
        // Each file is printed from the demo server with its values, and the text comes back for
        // the search below.
        const QString text = ExpectFilePrints(demo, "QTN", f.name, f.values);
        EXPECT_TRUE(text.contains(f.shows)) << f.name << "\n" << text.toStdString();
    }
    // The other classes' and the card's bank files take the same record.
    for (const char* name : {"DiskStringReportOP", "DiskStringReportCash", "DiskStringReportAR", "DiskStringReportCard"}) {
        auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_QTN/%1.rpt").arg(name), 1);
        // The connection has to be set before Content is read, since that is where the records
        // come from.
        report->SetConnection(demo);
        EXPECT_TRUE(report->ParameterFields().empty()) << name;
        // Only the in-patient procedure has run, yet each of these files must show records: they
        // all read what it left behind.
        EXPECT_GT(report->Content().recordCount, 0) << name;
    }
}

}  // namespace
}  // namespace ar::test
