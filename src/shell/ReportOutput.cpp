/*
 * Opens a report into the shared gReport, points its tables at a database under the signed-in
 * user's log-on, fills its parameters, and then prints, shows or exports it. Opening comes first:
 * subreport parameters, direct printing and export throw when gReport is empty. Opening another
 * report replaces the one held, and direct printing lets it go once printed, while showing or
 * exporting leaves it in place here.
 */
#include "ReportOutput.h"

#include "Globals.h"
#include "ModAR.h"
#include "frmReportViewer.h"
#include "frmReportViewervbModal.h"

#include "platform/components/clsCurrentUser.h"
#include "platform/report/Report.h"
#include "platform/ui/Ui.h"
#include "platform/vb/PrivateFiles.h"
#include "platform/vb/Vb.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace ar {

// The connection is asked for first, so that with nobody signed in its exception comes before
// gCurrentUser is dereferenced.
ReportLogOn CurrentUserLogOn() {
    ReportLogOn logOn;
    logOn.Connection = SQLConnection();  // throws when nobody is signed in
    logOn.ServerName = gCurrentUser->ServerName();
    logOn.UserId = gCurrentUser->UserId();
    logOn.Password = gCurrentUser->serverpassword();
    return logOn;
}

QString BillingTableLocation(const QString& location) { return TableLocationIn(QStringLiteral("Billing"), location); }

// Swaps what stands before the first point for `database` and keeps the rest, point included:
// "Old.dbo.Fees" has its point at 4, so ".dbo.Fees" is kept and "Billing" gives
// "Billing.dbo.Fees". A location already moved comes out the same. One without a point throws,
// since no database part can be told from it.
QString TableLocationIn(const QString& database, const QString& location) {
    const int point = vb::InStr(location, ".");
    if (point == 0) throw VbError::InvalidProcedureCall();
    return database + vb::Mid(location, point);
}

namespace {

// Every table of the report moved to the database (Billing unless told) and logged on with
// the user's log-on.
void logOnTables(Report& report, const ReportLogOn& logOn, const QString& database = QStringLiteral("Billing")) {
    for (DatabaseTable& table : report.Database()) {
        table.SetLocation(TableLocationIn(database, table.Location()));
        table.LogOnServer(logOn.ServerName, database, logOn.UserId, logOn.Password);
    }
    report.SetConnection(logOn.Connection);
}

// The fields in the report's order take the values in the list's order, as far as both go.
void fillParameters(Report& report, const QVariantList& values) {
    // Held by reference, so the values land in the report itself. With three fields and two values
    // the third field is left untouched; values beyond the last field are ignored.
    std::vector<ParameterField>& fields = report.ParameterFields();
    const qsizetype count = std::min<qsizetype>(qsizetype(fields.size()), values.size());
    for (qsizetype i = 0; i < count; ++i) fields[size_t(i)].SetCurrentValue(values[i]);
}

}  // namespace

void OpenReportFile(const QString& fileName, const QVariantList& values) {
    // The log-on is gathered before the other overload runs, so when nobody is signed in the
    // report already open stays open.
    OpenReportFile(fileName, values, CurrentUserLogOn());
}

void OpenReportFile(const QString& fileName, const QVariantList& values, const ReportLogOn& logOn) {
    // The earlier report is let go before the new one is opened; if opening throws, gReport stays
    // empty.
    gReport.reset();
    {
        // The application object lives only for this block; the report outlives it.
        ReportApplication application;
        gReport = application.OpenReport(fileName, 1);
    }
    gReport->ReportTitle = vb::UCase(gCompany);
    gReport->ReportComments = ProperCase(gAddress1);
    logOnTables(*gReport, logOn);
    fillParameters(*gReport, values);
}

void OpenReportFileOnDatabase(const QString& fileName, const QString& database, const QVariantList& values) {
    // Read before the reset below, so a failed log-on leaves the open report alone.
    const ReportLogOn logOn = CurrentUserLogOn();
    gReport.reset();
    {
        ReportApplication application;
        gReport = application.OpenReport(fileName, 1);
    }
    // Unlike OpenReportFile, the company name keeps its own case here and no address is put in the
    // comments.
    gReport->ReportTitle = gCompany;
    logOnTables(*gReport, logOn, database);
    fillParameters(*gReport, values);
}

void SetSubreportParameters(const QString& subreportName, const QVariantList& values) {
    SetSubreportParameters(subreportName, values, CurrentUserLogOn());
}

void SetSubreportParameters(const QString& subreportName, const QVariantList& values, const ReportLogOn& logOn) {
    if (!gReport) throw ReportError(QStringLiteral("There is no open report for the subreport '%1'.").arg(subreportName));
    std::shared_ptr<Report> subreport = gReport->OpenSubreport(subreportName);
    // The subreport's tables go to Billing, even when its report was opened on another database.
    logOnTables(*subreport, logOn);
    fillParameters(*subreport, values);
}

void ShowReport(bool showGroupTree, const QString& caption, bool printDirectly, bool wait) {
    // Direct printing wins over `wait`: no viewer is made. The report is released only after
    // PrintOut returns, so if that throws it is still open.
    if (printDirectly) {
        if (!gReport) throw ReportError(QStringLiteral("There is no open report to print."));
        gReport->DisplayProgressDialog = false;
        gReport->PrintOut(false);
        gReport.reset();
        return;
    }
    if (wait) {
        // The viewer belongs to the window that asked for it (a modal window open over the
        // main one): when it closes, the desktop gives that window back, not the main window
        // over it.
        QWidget* owner = QApplication::activeModalWidget();
        // With no modal window active, the main window is the owner. The viewer is destroyed on
        // return, after showModal ends.
        auto viewer = std::make_unique<frmReportViewervbModal>(owner ? owner : ui().mainWindow());
        viewer->ShowGroupTree = showGroupTree;
        viewer->SetCaption(caption);
        viewer->DirectPrint = printDirectly;
        ui().showModal(viewer.get());
        return;
    }
    auto viewer = std::make_unique<frmReportViewer>();
    viewer->ShowGroupTree = showGroupTree;
    viewer->SetCaption(caption);
    viewer->DirectPrint = printDirectly;
    ui().showChild(viewer.release(), true);  // it deletes itself when it closes
}

// ---------------------------------------------------------------------------------------------
// Documents-folder export

QString DocumentsFolder() {
    // When the variable is set the path is only put together; the folder is not created here.
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty()) return QDir(QDir::fromNativeSeparators(profile)).filePath("My Documents");
    // No profile folder here: the workstation's own documents folder stands in for it.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    MakePrivateFolder(documents);
    return documents;
}

// The time goes down to the second, so exports a second apart get names of their own, while two
// within one second share a name. `extension` brings its own point, as the default ".xls" does.
QString DocumentsFolderExportFile(const QString& reportFile, const QString& extension) {
    const QString base = ReportFileBaseName(reportFile);
    const QString name = base + "." + vb::Now().toString("yyyy.MM.dd.HH.mm.ss") + (extension.isEmpty() ? QStringLiteral(".xls") : extension);
    return QDir(DocumentsFolder()).filePath(name);
}

// The extension is left as ExportOffer starts it; the file's ending has to suit the Excel format
// chosen here.
ExportOffer DirectExportOffer() {
    ExportOffer offer;
    offer.question = QStringLiteral("Do you want to export the file?");
    offer.icon = vbInformation;
    offer.title.clear();
    offer.formatType = crEFTExcel50;
    return offer;
}

QString OfferDocumentsFolderExport(const QString& reportFile, const ExportOffer& offer) {
    // Named before the question is put, so the time in the name is that of the asking, not of the
    // answer.
    const QString file = DocumentsFolderExportFile(reportFile, offer.extension);
    // Any answer but Yes returns an empty path, and gReport need not be open for that.
    if (ui().MsgBox(offer.question, vbYesNo | offer.icon, offer.title) != vbYes) return {};
    if (!gReport) throw ReportError(QStringLiteral("There is no open report to export."));
    ExportOptions& options = gReport->GetExportOptions();
    options.DestinationType = crEDTDiskFile;
    options.FormatType = offer.formatType;
    options.DiskFileName = file;
    // The message and the caller get the path Export returns, not the one asked for; if it throws,
    // no success is announced.
    const QString written = gReport->Export();
    ui().MsgBox("Report was successfully exported to " + QDir::toNativeSeparators(written), vbInformation, "Information");
    return written;
}

}  // namespace ar
