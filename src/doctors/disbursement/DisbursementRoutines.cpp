// The disbursement window's work on a period already listed or posted: the bank payroll
// file and the bank's supporting copies (modes 3 and 4), the posted, accounting and local
// copies (modes 5, 6 and 8), the unposting (mode 7) and the remittance date (mode 6).
#include "DisbursementExport.h"
#include "DisbursementSupport.h"
#include "accounts/LedgerSupport.h"
#include "frmPerDoctorPerOR.h"
#include "platform/components/FileSystemObject.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/ui/Ui.h"
#include "platform/vb/PrivateFiles.h"
#include "platform/vb/Vb.h"
#include "platform/vb/VbError.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>

namespace ar {

using namespace disbursement;

namespace {

// Falls back to a default-built FileSystemObject while gFileSystem is unset, so callers can use
// the reference without a null test.
const FileSystemObject& fileSystem() {
    static const FileSystemObject fallback;
    return gFileSystem ? *gFileSystem : fallback;
}

// A:\PAYROLL.dat, built as the bank's file is named.
QString payrollFile() { return fileSystem().BuildPath(QStringLiteral("A:\\"), fileSystem().GetBaseName(QStringLiteral("PAYROLL")) + ".dat"); }

bool askToExport() {
    return ui().MsgBox(QStringLiteral("Do you want to export the file?"), vbYesNo | vbInformation) == vbYes;
}

// The open report as the engine's plain text, to a file of this workstation.
void exportPlainText(const QString& path) {
    // Without an open report the throw comes before any export option is touched.
    if (!gReport) throw ReportError(QStringLiteral("There is no open report to export."));
    // This is a reference to the open report's own options, so the three settings take effect only
    // if made before Export.
    ExportOptions& options = gReport->GetExportOptions();
    options.DestinationType = crEDTDiskFile;
    options.FormatType = crEFTText;
    options.DiskFileName = path;
    gReport->Export();
}

// The exported bank file rewritten in place, in one write.
void rewriteFile(const QString& path) {
    // The file is read whole and closed before it is replaced; on Windows a handle still open
    // could block the replacement.
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) throw VbError(53, "File not found");
    const QByteArray rewritten = RewriteExportFile(in.readAll());
    in.close();
    // The bank's file lists doctors' accounts and amounts: its user's alone.
    PrivateFile kept(path);
    // QSaveFile writes to a temporary file and swaps it in on commit, so a short write or a failed
    // commit does not leave a half-written file under this name.
    QSaveFile out(path);
    if (!kept.ok() || !out.open(QIODevice::WriteOnly) || out.write(rewritten) != rewritten.size() || !out.commit())
        throw VbError(70, "Permission denied");
    // Reached only after a successful commit; each throw above leaves without it.
    kept.Keep();
}

void exported(const QString& path) {
    ui().MsgBox("Report was successfully exported to " + path, vbInformation, QStringLiteral("Information"));
}

// Shows whichever report is open at the moment, so OpenReportFile must have run before.
void showDisbursementReport() {
    ui().setHourglass(false);
    ShowReport(false, ViewerCaption(), false, true);
}

// The picker's number is its place in dtpReportDate: 0 and 1 are the detailed page's period, 2 and
// 3 the card page's, 4 and 5 the check page's.
QString dateOf(const frmPerDoctorPerOR& w, int picker) { return DisbursementDate(w.dtpReportDate[picker]->date()); }

}  // namespace

// Runs the bank's procedure, opens its report, offers the payroll file and then shows the report.
// Answering No skips only the file; a missing diskette ends the method before the report is shown.
void frmPerDoctorPerOR::ExportDiskette() {
    const BankSource source = DetailedBankSource(DetailedClass());
    // Executed before the question is asked, so it has run even when the clerk answers No.
    SQLConnection()->Execute(BankRemittanceSql(source.procedure, dateOf(*this, 0), dateOf(*this, 1)));
    OpenReportFile(ReportPath(source.report), {});
    const QString target = payrollFile();
    if (askToExport()) {
        // Tested before the old file is deleted and the new one exported, so a missing drive gives
        // a plain message instead of a failed export.
        if (!fileSystem().DriveExists(QStringLiteral("A"))) {
            ui().setHourglass(false);
            ui().MsgBox(QStringLiteral("Please insert Diskette."), vbInformation, QStringLiteral("MESSAGE"));
            return;
        }
        if (fileSystem().FileExists(QStringLiteral("A:\\Payroll.dat"))) fileSystem().DeleteFile(QStringLiteral("A:\\Payroll.dat"));
        // The message names the file as written on this workstation (the diskette's folder).
        const QString local = fileSystem().LocalPath(target);
        exportPlainText(local);
        // The export has to be complete on disk first, because the rewriting reads that same file
        // back and replaces it.
        rewriteFile(local);
        exported(QDir::toNativeSeparators(local));
    }
    showDisbursementReport();
}

// Serves both pages through fromPicker: 2 reads pickers 2 and 3 for cards, 4 reads pickers 4 and 5
// for checks. It returns with the report open and not shown, whether the answer is Yes or No; the
// page's view button shows it.
void frmPerDoctorPerOR::exportCardOrCheckDiskette(const BankSource& source, int fromPicker) {
    SQLConnection()->Execute(BankRemittanceSql(source.procedure, dateOf(*this, fromPicker), dateOf(*this, fromPicker + 1)));
    OpenReportFile(ReportPath(source.report), {});
    const QString target = payrollFile();
    if (!askToExport()) return;
    // No drive test here: a missing diskette fails the export itself.
    const QString local = fileSystem().LocalPath(target);
    // Unlike ExportDiskette, the engine's text is kept as exported, without rewriteFile.
    exportPlainText(local);
    exported(QDir::toNativeSeparators(local));
}

void frmPerDoctorPerOR::ExportDiskette_Card() { exportCardOrCheckDiskette(CardBankSource(), 2); }
void frmPerDoctorPerOR::ExportDiskette_Check() { exportCardOrCheckDiskette(CheckBankSource(), 4); }

// The supporting copy takes the detailed page's period and patient class, and its report is shown
// whether or not an export was offered.
void frmPerDoctorPerOR::ExportSupportingCopy() {
    const QString file = ReportPath(QStringLiteral("\\rptDoctorsReportMBTC.rpt"));
    OpenReportFile(file, {dateOf(*this, 0), dateOf(*this, 1), ClassLetter(DetailedClass())});
    ui().setHourglass(false);
    if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(file);
    showDisbursementReport();
}

// Opens the page's report for pickers fromPicker and fromPicker + 1 and offers it as text. Showing
// it is left to the page's view button, as with the diskette files.
void frmPerDoctorPerOR::exportCardOrCheckCopy(const QString& reportFile, int fromPicker) {
    const QString file = ReportPath(reportFile);
    OpenReportFile(file, {dateOf(*this, fromPicker), dateOf(*this, fromPicker + 1)});
    ui().setHourglass(false);
    OfferDisbursementExport(file, crEFTText, QStringLiteral(".txt"));
}

void frmPerDoctorPerOR::ExportSupportingCopy_Card() { exportCardOrCheckCopy(QStringLiteral("\\rptDoctorsReportMBTC_Card.rpt"), 2); }
void frmPerDoctorPerOR::ExportSupportingCopy_Check() { exportCardOrCheckCopy(QStringLiteral("\\rptDoctorsReportMBTC_Check.rpt"), 4); }

// A posted report is looked up by a single date: mode 5 hides the second picker, so picker 0 is
// passed as both start and end.
void frmPerDoctorPerOR::ViewPostedTransaction() {
    const QString reportDate = dateOf(*this, 0);
    const CopyChoice copy = DetailedCopy();
    const QString file = ReportPath(PostedReportFile(optDetailed->isChecked()));
    // The values are matched to the report by position, so their order and number must stay in
    // step with it.
    OpenReportFile(file, {reportDate, reportDate, txtDoctorID->text(), gCompany, CopyKind(copy), gAddress1, UserName(), TaxLetter(WithTax()),
                          PostedCopyCaption(copy), optOutPatient->isChecked() ? QStringLiteral("O") : QStringLiteral("I")});
    showDisbursementReport();
}

// Same course as ViewPostedTransaction, but over a whole period and with the transaction's type
// and title, which follow from the class and the Check and Card options.
void frmPerDoctorPerOR::ViewPostedTransactionAcctng() {
    const CopyChoice copy = DetailedCopy();
    const PatientClass cls = DetailedClass();
    const PostedTransaction transaction = PostedTransactionOf(cls, optCheck->isChecked(), optCard->isChecked());
    const QString file = ReportPath(AccountingReportFile(optDetailed->isChecked(), optGroupWTax->isChecked()));
    OpenReportFile(file, {dateOf(*this, 0), dateOf(*this, 1), txtDoctorID->text(), gCompany, CopyKind(copy), gAddress1, UserName(),
                          TaxLetter(WithTax()), PostedCopySuffix(copy), ClassLetter(cls), transaction.type, transaction.title});
    if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(file);
    showDisbursementReport();
}

void frmPerDoctorPerOR::ViewLocalCopy() {
    // Without a doctor and "Per Doctor" there is no local copy to print.
    if (txtDoctorID->text().isEmpty() || !optReportOption[3]->isChecked()) {
        ui().setHourglass(false);
        ui().MsgBox(QStringLiteral("Please choose a doctor for the local copy."), vbInformation);
        return;
    }
    const PatientClass cls = DetailedClass();
    const QString file = ReportPath(QStringLiteral("\\rptDoctorsReportDetailsPayroll.rpt"));
    // The copy is fixed here, with kind 1 and the local caption, whichever copy option is chosen.
    OpenReportFile(file, {dateOf(*this, 0), dateOf(*this, 1), txtDoctorID->text(), gCompany, 1, gAddress1, UserName(), QString(),
                          DetailedCopyCaption(CopyChoice::Local), ClassLetter(cls), ClassTitle(cls)});
    ui().setHourglass(false);
    if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(file);
    showDisbursementReport();
}

// Takes back a posting of the detailed page's class, period and transaction type. The outcome goes
// to m_success, which cmdView_Click reads before it reports success, so it must be false whenever
// nothing was taken back.
void frmPerDoctorPerOR::UnpostDisbursement() {
    HourglassGuard hourglass;
    m_success = true;
    const PatientClass cls = DetailedClass();
    const QString from = dateOf(*this, 0);
    const QString to = dateOf(*this, 1);
    const QString type = UnpostTransactionType();
    bool posted = false;
    // The check and the unposting stand together: what is found posted is what is taken back,
    // also a period posted only in part (one doctor, or one copy).
    accounts::InTransaction([&](Connection& connection) {
        // One matching row is enough to count the period as posted; the rows' contents are not
        // read.
        Recordset rs = connection.Execute(PostedReportSql(from, to, type, ClassLetter(cls)));
        posted = !rs.Eof();
        rs.Close();
        if (posted) connection.Execute(UnpostDisbursementSql(cls, from, to, UserCode(), type));
    });
    // The message for an unposted period waits until the transaction has ended, so no transaction
    // stays open while the clerk reads it.
    if (posted) return;
    m_success = false;
    ui().setHourglass(false);
    ui().MsgBox("Transaction for " + from + " to " + to + " has not been posted.", vbInformation);
}

// Sets the remittance date of one posted document and logs the change under the user's code.
// cmdUpdate_Click relies on m_success to know whether the document was found.
void frmPerDoctorPerOR::UpdateRemittanceDate(const QString& documentNumber) {
    HourglassGuard hourglass;
    m_success = true;
    const QString remittance = DisbursementDate(dtpReportDate[6]->date());
    bool found = false;
    accounts::InTransaction([&](Connection& connection) {
        Recordset rs = connection.Execute(PostedHeaderSql(documentNumber));
        found = !rs.Eof();
        rs.Close();
        // Leaves only the lambda: the transaction ends with nothing written, and the message
        // follows below.
        if (!found) return;
        connection.Execute(UpdateRemittanceDateSql(documentNumber, remittance));
        // The log is written in the same transaction as the date, so neither is kept without the
        // other.
        connection.Execute(RemittanceLogSql(documentNumber, remittance, UserCode()));
    });
    if (found) return;
    m_success = false;
    ui().setHourglass(false);
    ui().MsgBox("Document Number " + documentNumber + " has not been posted.", vbInformation);
}

// The document number is worked out from the class, the Check and Card options and the period's
// end date (picker 1), so these must stand as they did for the posting.
void frmPerDoctorPerOR::cmdUpdate_Click() {
    UpdateRemittanceDate(DocumentNumber(DetailedClass(), optCheck->isChecked(), optCard->isChecked(), dtpReportDate[1]->date()));
    // UpdateRemittanceDate has already told the clerk that the document was not found.
    if (!m_success) return;
    ui().MsgBox(QStringLiteral("Remittance Date successfully updated!"), vbInformation);
}

}  // namespace ar
