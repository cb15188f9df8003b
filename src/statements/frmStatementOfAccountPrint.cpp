// The statement window's print command: what Print and View share for every layout, and
// the detail layouts, which differ only in their report file and value list.
#include "frmStatementOfAccountOptions.h"

#include "accounts/LedgerSupport.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ReportOutput.h"

#include <QComboBox>
#include <QLineEdit>

#include <map>

namespace ar {

using accounts::Literal;

namespace {

QString signedInUserName() { return gCurrentUser ? gCurrentUser->employeename() : QString(); }
QString signedInUserCode() { return gCurrentUser ? gCurrentUser->employeecode() : QString(); }

// An age read from the database: its trimmed text unless it is null, empty or the number 0.
// A text that is not a number is passed as it stands rather than taken for no age.
QString ageText(const QVariant& age) {
    if (!age.isValid() || age.isNull()) return {};
    const QString text = vb::Trim(age.toString());
    if (text.isEmpty() || (vb::IsNumeric(QVariant(text)) && vb::Val(text) == 0)) return {};
    return text;
}

}  // namespace

void frmStatementOfAccountOptions::cmdOptions_Click(int index) {
    if (index == 1) {
        // Cancel reads nothing: it closes whatever the server holds.
        ui().setHourglass(false);
        close();
        return;
    }
    guarded([this, index] { PrintOrView(index == 0); });
    ui().setHourglass(false);
}

void frmStatementOfAccountOptions::PrintOrView(bool printDirectly) {
    PatientAge = QStringLiteral("0");
    ControlNum.clear();
    AdmissionRemarks.clear();
    CreditLineText.clear();
    PreparerName = gClientName == QLatin1String("ZEPT") ? GetPreparerName(m_admissionNumber) : signedInUserName();
    ReadPatientData();

    ui().setHourglass(true);
    LoadHeadInfo();

    const StatementLayout& layout = kStatementLayouts[size_t(ChosenLayout())];
    SaveFooterLines();
    const QString letterHead = LetterHead(layout);

    if (layout.kind == StatementLayoutKind::Detail)
        ProduceDetailLayout(layout, letterHead);
    else
        ProduceLayout(layout, letterHead, printDirectly);

    ui().setHourglass(false);
    if (layout.kind != StatementLayoutKind::HMODetailed)
        ShowReport(layout.groupTree, QStringLiteral("Statement Of Account Patients Ledger"), printDirectly, true);
}

void frmStatementOfAccountOptions::ReadPatientData() {
    if (vb::IsNumeric(QVariant(m_admissionNumber))) {
        Recordset rs = SQLConnection()->Execute("select CreditLine, Remarks from PATIENT_DATA..tbPatient2 where IDNum = " +
                                                Literal(m_admissionNumber));
        if (!rs.Eof()) {
            const QVariant credit = rs.Fields("CreditLine");
            if (credit.isValid() && !credit.isNull() && vb::Val(credit.toString()) != 0)
                CreditLineText = vb::Format(credit, QStringLiteral("#,##0.00"));
            AdmissionRemarks = rs.Text("Remarks");
        }
    }
    ReadPatientAge();
}

void frmStatementOfAccountOptions::ReadPatientAge() {
    const bool yqrt = gClientName == QLatin1String("YQRT");
    if (vb::IsNumeric(QVariant(m_admissionNumber))) {
        Recordset rs = SQLConnection()->Execute("select * from PATIENT_DATA..tbPatient where IDNum = " + Literal(m_admissionNumber));
        if (rs.Eof()) return;
        if (yqrt) ControlNum = rs.Text("ControlNum");
        if (const QString age = ageText(rs.Fields("Age")); !age.isEmpty()) {
            PatientAge = age;
            return;
        }
        // An admission registered without the age states the patient's, as a visit does.
    } else if (yqrt) {
        Recordset rs = SQLConnection()->Execute("Select * from Patient_Data..tbOutPatient where IDNum = " + Literal(m_admissionNumber));
        if (!rs.Eof()) ControlNum = rs.Text("ControlNum");
    }
    Recordset rs = SQLConnection()->Execute("select * from PATIENT_DATA..tbMaster where HospNum = " + Literal(m_hospNum));
    if (rs.Eof()) return;
    if (const QString age = ageText(rs.Fields("Age")); !age.isEmpty()) {
        PatientAge = age;
        return;
    }
    // Without a recorded age, the years from the birth date to today.
    const QVariant born = rs.Fields("BirthDate");
    if (!born.isValid() || born.isNull() || !vb::IsDate(born)) return;
    const QDate birth = vb::CDate(born).date();
    const QDate today = vb::Date();
    int years = today.year() - birth.year();
    if (QDate(today.year(), birth.month(), 1).addDays(birth.day() - 1) > today) --years;
    if (years > 0) PatientAge = QString::number(years);
}

QString frmStatementOfAccountOptions::DepartmentAge() {
    Recordset rs = vb::IsNumeric(QVariant(m_admissionNumber))
                       ? SQLConnection()->Execute("select * from PATIENT_DATA..tbPatient where IDNum = " + Literal(m_admissionNumber))
                       : SQLConnection()->Execute("select * from PATIENT_DATA..tbMaster where HospNum = " + Literal(m_hospNum));
    return rs.Eof() ? QString() : ageText(rs.Fields("Age"));
}

void frmStatementOfAccountOptions::SaveFooterLines() {
    QList<int> changed;
    for (int i = 0; i < kFooterCount; ++i)
        if (vb::Trim(txtFooter[size_t(i)]->text()) != vb::Trim(footerTags[size_t(i)])) changed << i;
    if (changed.isEmpty()) return;
    // The changed lines are stored together or not at all. What was loaded stays the mark a
    // line is compared with: a line changed since the window opened is sent again at every
    // print, with the clerk who prints.
    const QString code = signedInUserCode();
    accounts::InTransaction([&](Connection& connection) {
        for (int i : changed)
            connection.Execute("Billing..sp_VELK_UpdateFooterNew " + Literal(m_admissionNumber) + "," +
                               Literal(vb::Trim(txtFooter[size_t(i)]->text())) + "," + Literal(code) + "," +
                               Literal(QString::number(i + 1)));
    });
}

QString frmStatementOfAccountOptions::LetterHead(const StatementLayout& layout) {
    if (gClientName != QLatin1String("RVW")) return QStringLiteral("N");
    switch (layout.index) {
    case 1: case 4: case 5: case 7: case 16: case 18:
        return QStringLiteral("N");
    default:
        break;
    }
    return AskLetterHead();
}

QString frmStatementOfAccountOptions::AskLetterHead() {
    if (gClientName != QLatin1String("RVW")) return QStringLiteral("N");
    const int answer = ui().MsgBox(QStringLiteral("Are you using paper with letter head?"), vbYesNo | vbQuestion | vbDefaultButton2);
    return answer == vbYes ? QStringLiteral("Y") : QStringLiteral("N");
}

StatementValues frmStatementOfAccountOptions::statementValues(const QString& letterHead) const {
    StatementValues v;
    v.admissionNumber = m_admissionNumber;
    v.hospNum = m_hospNum;
    v.accountChoice = cboAccount->currentText();
    v.payingAccountNum = m_values.payingAccountNum;
    v.payingAccountName = m_values.payingAccountName;
    v.hospitalAddress = gAddress1;
    v.patientName = m_values.patientName;
    v.patientAddress = m_values.patientAddress;
    v.admissionDate = m_values.admissionDate;
    v.dischargeDate = m_values.dischargeDate;
    v.billingDate = m_values.billingDate;
    v.admissionTime = m_values.admissionTime;
    v.dischargeTime = m_values.dischargeTime;
    v.billingTime = m_values.billingTime;
    v.room = m_values.room;
    v.roomRate = m_values.roomRate;
    v.userName = signedInUserName();
    v.tinNo = gTinNo;
    v.contactNo = gContactNo;
    v.creditLine = m_values.creditLine;
    v.patientAge = PatientAge;
    v.letterHead = letterHead;
    for (int i = 0; i < kFooterCount; ++i) v.footers[size_t(i)] = txtFooter[size_t(i)]->text();
    v.attendingDoctor = m_values.attendingDoctor;
    v.creditLineText = CreditLineText;
    v.admissionRemarks = AdmissionRemarks;
    v.preparerName = PreparerName;
    v.employeeCode = signedInUserCode();
    v.controlNum = ControlNum;
    // What the ledger handed over from its first company box: reading the ledger itself
    // would make one, or give the last patient it showed.
    v.firstCompany = m_companies[0];
    return v;
}

StatementCompanies frmStatementOfAccountOptions::companies() const {
    StatementCompanies c;
    c.primaryName = m_primaryCompany;
    c.primaryAmount = m_primaryAmount;
    c.names = m_companies;
    c.amounts = m_amounts;
    return c;
}

void frmStatementOfAccountOptions::ProduceDetailLayout(const StatementLayout& layout, const QString& letterHead) {
    const StatementValues values = statementValues(letterHead);
    OpenReportFile(StatementReportFile(layout, gReportFolder, m_admissionNumber),
                   StatementParameterList(values, layout.listSize == 36));
    if (layout.detailSubreports) {
        const QVariantList subreport = StatementSubreportList(values);
        SetSubreportParameters(QStringLiteral("HospitalBill"), subreport);
        SetSubreportParameters(QStringLiteral("MedicalFee"), subreport);
    }
}

}  // namespace ar
