// The statement layouts with value lists of their own: the summarized formats (columns and
// blocks, the partition summary and the second HMO's statement), the multiple-company
// statements, and the PHIC and HMO statements. Each prepares the admission on the server
// when its report needs it, then opens the report with its values by position.
#include "frmStatementOfAccountOptions.h"

#include "accounts/LedgerSupport.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ReportOutput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

namespace ar {

using accounts::Literal;

namespace {

const QString kSummaryCaption = QStringLiteral("Summarized Statement Of Accounts");

QString flagOf(bool value) { return value ? QStringLiteral("Y") : QStringLiteral("N"); }

void subreportOfAdmission(const char* name, const QString& admissionNumber) {
    SetSubreportParameters(QString::fromLatin1(name), {admissionNumber});
}

// The PHIC-package flag serves one statement: it is cleared when that statement ends,
// also when it fails on the way.
struct PackageFlagReset {
    ~PackageFlagReset() { gUsePHICPackageSOA = false; }
};

}  // namespace

void frmStatementOfAccountOptions::ProduceLayout(const StatementLayout& layout, const QString& letterHead, bool printDirectly) {
    const bool tabular = mnuFormat1->isChecked();
    switch (layout.kind) {
    case StatementLayoutKind::Detail:
        ProduceDetailLayout(layout, letterHead);
        break;
    case StatementLayoutKind::Summary:
        tabular ? PrintSummaryColumns(layout.complete) : PrintSummaryBlock(layout.complete);
        break;
    case StatementLayoutKind::ExecutivePlan:
        tabular ? PrintExecutivePlanColumns(layout.complete) : PrintExecutivePlanBlock(layout.complete);
        break;
    case StatementLayoutKind::PHICPackage:
        gUsePHICPackageSOA = true;
        PrintSummaryColumns(true);
        break;
    case StatementLayoutKind::MultipleCompanySummary:
        ProduceMultipleCompanySummary(letterHead);
        break;
    case StatementLayoutKind::MultipleCompanyDepartmental:
        ProduceMultipleCompanyDepartmental(letterHead);
        break;
    case StatementLayoutKind::MultipleCompanyTabular:
        ProduceMultipleCompanyTabular(letterHead);
        break;
    case StatementLayoutKind::PHICSummary:
        ProducePHICSummary();
        break;
    case StatementLayoutKind::HMODetailed:
        ProduceHMODetailed(printDirectly);
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Several paying accounts

double frmStatementOfAccountOptions::HMOChargesTotal() {
    Recordset rs = SQLConnection()->Execute(
        "Select sum(isnull(Amount,0)) as Amount from Billing..tbBillHMOCharges where IDNum = " + Literal(m_admissionNumber) +
        " Group by IDNum having sum(Amount) > 0 ");
    return rs.Eof() ? 0 : vb::Val(rs.Text("Amount"));
}

void frmStatementOfAccountOptions::ProduceMultipleCompanySummary(const QString& letterHead) {
    const StatementShares shares = CompanyShares(companies(), cboAccount->currentText(), HMOChargesTotal(), true);
    const StatementValues values = statementValues(letterHead);
    OpenReportFile(StatementReportFile(kStatementLayouts[10], gReportFolder, m_admissionNumber), MultipleCompanySummaryList(values));
    SetSubreportParameters(QStringLiteral("HospitalBill"), MultipleCompanyHospitalBillList(values));
    SetSubreportParameters(QStringLiteral("MedicalFee"), MultipleCompanyMedicalFeeList(values, companies(), shares));
}

void frmStatementOfAccountOptions::ProduceMultipleCompanyDepartmental(const QString& letterHead) {
    const StatementShares shares = CompanyShares(companies(), cboAccount->currentText(), 0, false);
    OpenReportFile(StatementReportFile(kStatementLayouts[14], gReportFolder, m_admissionNumber),
                   MultipleCompanyDepartmentalList(statementValues(letterHead), companies(), shares));
}

void frmStatementOfAccountOptions::ProduceMultipleCompanyTabular(const QString& letterHead) {
    const StatementShares shares = CompanyShares(companies(), cboAccount->currentText(), HMOChargesTotal(), true);
    const StatementValues values = statementValues(letterHead);
    SQLConnection()->Execute("BILLING..sp_VELK_LoadSOA " + Literal(m_admissionNumber) + ",'','Y'," + Literal(values.employeeCode));
    OpenReportFile(StatementReportFile(kStatementLayouts[15], gReportFolder, m_admissionNumber),
                   MultipleCompanyTabularList(values, companies(), shares));
    if (gClientName == QLatin1String("KWO")) subreportOfAdmission("CashAssessment", m_admissionNumber);
    subreportOfAdmission("ReportFooter", m_admissionNumber);
}

// ---------------------------------------------------------------------------------------
// PHIC and HMO

void frmStatementOfAccountOptions::ProducePHICSummary() {
    const StatementValues values = statementValues(QStringLiteral("N"));
    QString memberAddress = values.patientAddress;
    if (gClientName == QLatin1String("QTN")) {
        Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_GetPHICMemAddress " + Literal(m_admissionNumber));
        if (!rs.Eof()) memberAddress = rs.Text("MemAddress");
    }
    const QString load = gClientName == QLatin1String("BRUX") ? QStringLiteral("BILLING..sp_VELK_LoadSOA_PHIC ")
                                                                : QStringLiteral("BILLING..sp_VELK_LoadSOA ");
    SQLConnection()->Execute(load + Literal(m_admissionNumber) + ",'','Y'," + Literal(values.employeeCode));
    QString footerFlag = QStringLiteral("N");
    if (gClientName == QLatin1String("RVW")) {
        const int answer = ui().MsgBox(QStringLiteral("Do you want to include the FOOTER (Remarks) in the Print-out?"),
                                       vbYesNo | vbQuestion | vbDefaultButton2);
        footerFlag = flagOf(answer == vbYes);
    }
    OpenReportFile(StatementReportFile(kStatementLayouts[16], gReportFolder, m_admissionNumber),
                   PHICSummaryList(values, memberAddress, footerFlag));
    subreportOfAdmission("ReportFooter", m_admissionNumber);
}

void frmStatementOfAccountOptions::ProduceHMODetailed(bool printDirectly) {
    const BreakdownWindows& windows = RegisteredBreakdownWindows();
    // The per-item breakdown decides: without it nothing can be printed from here.
    const bool printRequest = windows.perItem && windows.perItem(breakdownRequest());
    if (printRequest) PrintHMODetailed(printDirectly);
}

void frmStatementOfAccountOptions::PrintHMODetailed(bool printDirectly) {
    const StatementShares shares =
        CompanyShares(companies(), cboAccount->currentText(), HMOChargesTotal(), true, gBreakdownAccountName);
    OpenReportFile(StatementReportFile(kStatementLayouts[17], gReportFolder, m_admissionNumber),
                   HMODetailedList(statementValues(QStringLiteral("N")), companies(), shares, gBreakdownAccountNum,
                                   gBreakdownAccountName));
    // The shares handed over leave out the account whose statement this is; every paying
    // account prints with its whole share from the stored partition.
    subreportOfAdmission("PartitionCharges", m_admissionNumber);
    ui().setHourglass(false);
    ShowReport(false, QStringLiteral("Statement Of Account Patients Ledger"), printDirectly, true);
}

// ---------------------------------------------------------------------------------------
// Summarized formats

void frmStatementOfAccountOptions::LoadSummary(const QString& procedure, bool complete, bool executivePlan) {
    const QString code = statementValues(QStringLiteral("N")).employeeCode;
    SQLConnection()->Execute("BILLING.." + procedure + " " + Literal(m_admissionNumber) + ",''," + Literal(flagOf(complete)) +
                             "," + Literal(code) + (executivePlan ? ",'Y'" : ""));
}

QString frmStatementOfAccountOptions::SiteLookup(const QString& site, const QString& procedure, const char* field) {
    if (gClientName != site) return {};
    Recordset rs = SQLConnection()->Execute("Billing.." + procedure + " " + Literal(m_admissionNumber));
    return rs.Eof() ? QString() : rs.Text(QString::fromLatin1(field));
}

void frmStatementOfAccountOptions::SummaryColumns(SummaryColumnsForm form, bool complete, bool afterBreakdown) {
    const QString letterHead = AskLetterHead();
    StatementValues values = statementValues(letterHead);
    if (form == SummaryColumnsForm::Summary)
        values.medicareType = SiteLookup(QStringLiteral("YQRT"), QStringLiteral("Billing_GetMedicareType"), "MedicareType");
    if (form != SummaryColumnsForm::ExecutivePlan)
        values.discountName = SiteLookup(QStringLiteral("HUNE"), QStringLiteral("sp_Billing_GetDiscountName"), "Description");

    QString file;
    switch (form) {
    case SummaryColumnsForm::Summary:
        if (gIsHMOTabular) {
            LoadSummary(QStringLiteral("sp_VELK_LoadSOA"), complete);
            file = gUsePHICPackageSOA ? QStringLiteral("\\SOA_Summarized_Columns_PHICPackage.rpt")
                                      : QStringLiteral("\\SOA_Summarized_Columns.rpt");
        } else {
            LoadSummary(QStringLiteral("sp_VELK_LoadSOA_NoHMO"), complete);
            file = QStringLiteral("\\SOA_Summarized_Columns_NoHMO.rpt");
        }
        break;
    case SummaryColumnsForm::Partition:
        LoadSummary(QStringLiteral("sp_VELK_LoadSOA"), true);
        file = gUsePHICPackageSOA ? QStringLiteral("\\SOA_Summarized_Columns_PHICPackage.rpt")
                                  : QStringLiteral("\\SOA_Summarized_ColumnsHMO.rpt");
        break;
    case SummaryColumnsForm::ExecutivePlan:
        LoadSummary(QStringLiteral("sp_VELK_LoadSOA"), complete, true);
        file = QStringLiteral("\\SOA_Summarized_Columns.rpt");
        break;
    }
    OpenReportFile(gReportFolder + file, SummaryColumnsList(values, form, complete));
    // The paying accounts of a partitioned stay print wherever the statement has their
    // section, after a breakdown at every site.
    if ((gClientName == QLatin1String("JLU") && form != SummaryColumnsForm::ExecutivePlan) || form == SummaryColumnsForm::Partition ||
        afterBreakdown)
        subreportOfAdmission("PartitionCharges", m_admissionNumber);
    if (gClientName == QLatin1String("KWO") && form == SummaryColumnsForm::Summary)
        subreportOfAdmission("CashAssessment", m_admissionNumber);
    subreportOfAdmission("ReportFooter", m_admissionNumber);
    ui().setHourglass(false);
}

void frmStatementOfAccountOptions::PrintSummaryColumns(bool Complete, bool afterBreakdown) {
    PackageFlagReset reset;
    SummaryColumns(SummaryColumnsForm::Summary, Complete, afterBreakdown);
}

void frmStatementOfAccountOptions::PrintExecutivePlanColumns(bool Complete) {
    SummaryColumns(SummaryColumnsForm::ExecutivePlan, Complete);
}

void frmStatementOfAccountOptions::PrintPartitionSummary() {
    PackageFlagReset reset;
    SummaryColumns(SummaryColumnsForm::Partition, true);
    ShowReport(false, kSummaryCaption, false, true);
}

void frmStatementOfAccountOptions::PrintSecondHMOColumns(bool Complete) {
    Recordset hmo = SQLConnection()->Execute("Billing..Billing_GetHMO2 " + Literal(m_admissionNumber));
    // Without a second HMO there is nothing to state.
    if (hmo.Eof()) return;
    const QString company = hmo.Text("Company");
    const QString accountNum = hmo.Text("AccountNum");
    StatementValues values = statementValues(QStringLiteral("N"));
    values.medicareType = SiteLookup(QStringLiteral("YQRT"), QStringLiteral("Billing_GetMedicareType"), "MedicareType");
    LoadSummary(QStringLiteral("sp_VELK_LoadSOA"), Complete);
    OpenReportFile(gReportFolder + "\\SOA_Summarized_Columns_HMO2.rpt", SecondHMOColumnsList(values, accountNum, company, Complete));
    subreportOfAdmission("ReportFooter", m_admissionNumber);
    ui().setHourglass(false);
    ShowReport(false, kSummaryCaption, false, true);
}

void frmStatementOfAccountOptions::SummaryBlock(const QString& file) {
    // The block statements print the package, at WERIQA, where the remarks would be.
    const QString package = GetPackageName(m_admissionNumber);
    AdmissionRemarks = gClientName == QLatin1String("WERIQA") ? package : QString();
    const StatementValues values = statementValues(QStringLiteral("N"));
    OpenReportFile(gReportFolder + file, SummaryBlockList(values));
    const QVariantList bill = SummaryBlockBillList(values);
    if (!file.endsWith(QLatin1String("_PF.rpt"))) SetSubreportParameters(QStringLiteral("HospitalBill"), bill);
    if (!file.endsWith(QLatin1String("_HB.rpt"))) SetSubreportParameters(QStringLiteral("MedicalFee"), bill);
    subreportOfAdmission("PHIC_getdiagnosis", m_admissionNumber);
    subreportOfAdmission("ReportFooter", m_admissionNumber);
    ui().setHourglass(false);
}

void frmStatementOfAccountOptions::PrintSummaryBlock(bool Complete) {
    LoadSummary(QStringLiteral("sp_VELK_LoadSOA_Ver2"), Complete);
    SummaryBlock(SummaryBlockFile(chkSOA[0]->isChecked(), chkSOA[1]->isChecked()));
}

void frmStatementOfAccountOptions::PrintExecutivePlanBlock(bool Complete) {
    LoadSummary(QStringLiteral("sp_VELK_LoadSOA_Ver2"), Complete);
    SummaryBlock(SummaryBlockFile(true, true));
}

}  // namespace ar
