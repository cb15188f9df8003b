#include "MainReports.h"

#include "Globals.h"
#include "ModAccounts.h"
#include "ReportOutput.h"
#include "frmSelectQuarter.h"

#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/report/Report.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"

#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace ar {

namespace {

// The patient rule: the selection is cleared, then the patient selected in the patient
// search window must be taken (GetSelectedPatient has told the user when there is none).
bool TakeSelectedPatient() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    return GetSelectedPatient();
}

// The hourglass over the main window alone, for as long as it lives.
class WindowHourglass {
public:
    WindowHourglass() : m_window(ui().mainWindow()) {
        if (m_window) m_window->setCursor(Qt::WaitCursor);
    }
    ~WindowHourglass() {
        if (m_window) m_window->unsetCursor();
    }
    WindowHourglass(const WindowHourglass&) = delete;
    WindowHourglass& operator=(const WindowHourglass&) = delete;

private:
    QPointer<QWidget> m_window;
};

bool isSiteQTN() { return gClientName == "QTN"; }

QString reportFile(const QString& name) { return gReportFolder + "/" + name; }

}  // namespace

clsSearch& BillingSearch() {
    if (!gBilling) throw DbError("The billing component is not available.");
    return *gBilling->clsSearch;
}

void mnuBlocklist_Click() {
    if (!TakeSelectedPatient()) return;
    Recordset rs = SQLConnection()->Execute("Select PatientStatus from Patient_Data..tbMaster Where HospNum = '" +
                                            EscapeQuotes(gSelHospNum) + "'");
    const bool blocklisted = !rs.Eof() && rs.Text("PatientStatus") == "B";
    rs.Close();
    const QString action = blocklisted ? "revoke blocklisting of " : "blocklist ";
    if (ui().MsgBox("Are you sure you want to " + action + "the patient?", vbYesNo | vbQuestion, "Warning") != vbYes) return;
    HourglassGuard hourglass;
    SQLConnection()->Execute("Billing..sp_Velk_BlockListOrRevokeBlocklisting '" + EscapeQuotes(gSelHospNum) + "'");
    ui().MsgBox(blocklisted ? "Revoke blocklisting successfull" : "The patient has been successfully blocklisted", vbInformation,
                "Notification");
}

void mnuConsolidatedPatientsAR_Click() {
    if (!TakeSelectedPatient()) return;
    {
        HourglassGuard hourglass;
        SQLConnection()->Execute("Billing..sp_Velk_RepConsolidatedPatientsAR '" + EscapeQuotes(gSelHospNum) + "'");
        OpenReportFile(reportFile("ConsolidatedARPatients.rpt"), {gAddress1});
    }
    ShowReport(false, "Consolidated AR Patients", false, true);
}

void mnuCoMakerReport_Click() {
    clsSearch& search = BillingSearch();
    if (!search.SearchCoMaker(QString())) {
        ui().MsgBox("No data to print.", vbCritical);
        return;
    }
    const QString file = reportFile("CoMakerReport.rpt");
    OpenReportFile(file, {search.CoMakerCode, gCompany, gAddress1, vb::UCase(search.CoMakerDesc)});
    if (isSiteQTN()) OfferDocumentsFolderExport(file);
    ShowReport(false, "Co-Maker Report", false, true);
}

void mnuBlocklistedPatients_Click() {
    const QString file = reportFile("BlockListedPatients.rpt");
    {
        WindowHourglass hourglass;
        OpenReportFile(file, {});
    }
    if (isSiteQTN()) OfferDocumentsFolderExport(file);
    ShowReport(false, "Blocklisted Patients", false, true);
}

void mnuInquiryOfGuarantor_Click() {
    Recordset rs = SQLConnection()->Execute("select top 1 * From Patient_Data..tbPatientGuarantor");
    if (rs.Eof()) {
        ui().MsgBox("No data to print.", vbInformation);
        rs.Close();
        return;
    }
    clsSearch& search = BillingSearch();
    if (search.SearchGuarantor(" ")) {
        const QString code = search.ResultCode;
        {
            HourglassGuard hourglass;
            OpenReportFile(reportFile("InquiryByGuarantor.rpt"), {code, gAddress1});
        }
        ShowReport(false, "Inquiry By Guarantor", false, true);
    }
    rs.Close();
}

void mnuReceivablesWNoAccountNumber_Click() {
    {
        HourglassGuard hourglass;
        OpenReportFile(reportFile("ReceivableWithNoAccountNumber.rpt"), {gAddress1});
    }
    ShowReport(false, "Recevables W/ no Account #", false, true);
}

void mnuForm2307_Click() { PrintWithholdingTaxQuarterReport(); }

void PrintWithholdingTaxQuarterReport() {
    const QString file = reportFile("WTaxQuarter.rpt");
    if (!ReportFileExists(file)) {
        ui().MsgBox("Cannot load Quarterly Withholding Tax Report because the file '" + file +
                        "' does not exists. Please contact EDP.",
                    vbCritical);
        return;
    }
    frmSelectQuarter& picker = frmSelectQuarter::instance();
    ui().showModal(&picker);
    if (!picker.Valid()) return;
    const QString year = picker.Year();
    const qint16 quarter = picker.Quarter();
    WindowHourglass hourglass;
    OpenReportFile(file, {QVariant(vb::CInt(QVariant(year))), QVariant(quarter), gCompany, gAddress1});
    ShowReport(true, "Quarterly Withholding Tax Report", false, true);
}

void StartMonthlyReceivableGenerator() {
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("prjGarnock.exe"));
    if (!QFileInfo(program).isFile()) throw VbError(53, "File not found");
    if (!QProcess::startDetached(program, {}, QCoreApplication::applicationDirPath())) throw VbError(53, "File not found");
}

}  // namespace ar
