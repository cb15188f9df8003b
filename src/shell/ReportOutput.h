#pragma once
// Report output: every report request of the program goes through these procedures, on the
// one open report gReport. A report window calls OpenReportFile once, SetSubreportParameters
// once per subreport with parameters, may export the open report, and calls ShowReport last.
#include "platform/db/Connection.h"

#include <QString>
#include <QVariantList>

namespace ar {

// The log-on given to every table of a report: the server, user id and password of the
// current user, and the connection the report's rows are read on.
struct ReportLogOn {
    QString ServerName;
    QString UserId;
    QString Password;
    ConnectionPtr Connection;
};

// The current user's log-on, read at the moment of the call.
ReportLogOn CurrentUserLogOn();

// Opens the report file (a name "<folder>/<Name>.rpt") into gReport, releasing what it held;
// writes the hospital's name (upper case) and address (proper case) into its two report
// texts; moves every table to the database "Billing" and logs it on; gives the parameter
// fields the values in order (fields beyond the list keep the report's defaults, values
// beyond the fields are ignored). Failures reach the caller; a failure after the file opened
// leaves the partly prepared report in gReport.
void OpenReportFile(const QString& fileName, const QVariantList& values);
void OpenReportFile(const QString& fileName, const QVariantList& values, const ReportLogOn& logOn);

// The same opening for a report whose tables live in another database: every table moved to
// `database` (as BillingTableLocation moves them to "Billing") and logged on to it; the
// first report text is the hospital's name as stored and the second is left as the report
// file has it.
void OpenReportFileOnDatabase(const QString& fileName, const QString& database, const QVariantList& values);

// The same for the named subreport of the open report (no report texts).
void SetSubreportParameters(const QString& subreportName, const QVariantList& values);
void SetSubreportParameters(const QString& subreportName, const QVariantList& values, const ReportLogOn& logOn);

// Prints the open report at once without a dialog and releases it, or shows it in a new
// viewer: modally with print and export commands when `wait`, else as a maximized child
// window of the main window.
void ShowReport(bool showGroupTree, const QString& caption, bool printDirectly, bool wait);

// A table location moved to the database "Billing": everything before the first "." is
// replaced ("Patient_Data.dbo.tbMaster" gives "Billing.dbo.tbMaster"). A location without a
// "." cannot be cut and throws "Invalid procedure call or argument".
QString BillingTableLocation(const QString& location);
// The same move to any database.
QString TableLocationIn(const QString& database, const QString& location);

// The documents-folder export that report windows offer (at site QTN) after opening a report
// and before showing it.
//
// The folder: the user profile folder (USERPROFILE) joined with "My Documents", else the
// documents folder of this workstation.
QString DocumentsFolder();
// The file: the report file's base name, ".", the workstation's date and time as
// "yyyy.MM.dd.hh.mm.ss" and the extension (".xls" when none is given), in the documents folder.
QString DocumentsFolderExportFile(const QString& reportFile, const QString& extension = QString());
// How the offer asks and what it writes: the question, its icon and title (no title: the
// application's), and the engine's spreadsheet format code.
struct ExportOffer {
    QString question = QStringLiteral("Do you wish to export the report?");
    int icon = 0;
    QString title = QStringLiteral("Export Report to Disk");
    int formatType = 29;  // crEFTExcel80
    QString extension;    // of the file written; empty gives ".xls"
};
// The offer of the report windows that export straight after opening their report: "Do you
// want to export the file?" with the information icon and no title of its own, in the older
// Excel 5.0 format.
ExportOffer DirectExportOffer();
// Asks the offer's question; on Yes exports the open report to that file as an Excel
// workbook and says where it was written. Answers the file written, or empty text on No. A
// failed export reaches the caller.
QString OfferDocumentsFolderExport(const QString& reportFile, const ExportOffer& offer = ExportOffer());

}  // namespace ar
