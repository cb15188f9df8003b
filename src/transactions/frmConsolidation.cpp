#include "frmConsolidation.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/FlexGrid.h"
#include "lookups/GridDataSource.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"
#include "shell/MoneyFigures.h"
#include "shell/modStartup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

QString dateText(const QDateTime& date) { return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QString companyText(const AccountRecord& account) {
    return vb::Trim(account.AccountNumber).isEmpty() ? account.Company : account.AccountNumber + " - " + account.Company;
}

// An amount of the bill as the workstation shows it, read back: rounded to its cents.
// An amount of the bill as the window shows it, to the centavo, read exactly at any size.
Currency shownAmount(const QVariant& value) { return value.isNull() ? Currency() : CentavoAmount(vb::CStr(value)); }

QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

}  // namespace

frmConsolidation& frmConsolidation::instance() {
    return OneWindow<frmConsolidation>([] { return new frmConsolidation; });
}

frmConsolidation* frmConsolidation::existing() { return WindowSlot<frmConsolidation>().data(); }

frmConsolidation::frmConsolidation() {
    setObjectName(QStringLiteral("frmConsolidation"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewHeadingLabel(QStringLiteral("  Consolidation of In patient and OPD Charges")));

    auto* patient = new QGroupBox(QStringLiteral("Patient's Info"), this);
    patient->setObjectName(QStringLiteral("fraPatient"));
    auto* pg = new QGridLayout(patient);
    txtHospNum = NewDisabledLineEdit(patient, QStringLiteral("txtHospNum"));
    AddLabelledField(pg, 0, 0, QStringLiteral("Hospital #"), txtHospNum);
    for (int i = 0; i < 3; ++i) {
        txtPxName << NewDisabledLineEdit(patient, QStringLiteral("txtPxName_%1").arg(i));
        pg->addWidget(txtPxName[i], 1, 2 * i, 1, 2);
    }
    txtBirthDate = NewDisabledLineEdit(patient, QStringLiteral("txtBirthDate"));
    txtAge = NewDisabledLineEdit(patient, QStringLiteral("txtAge"));
    AddLabelledField(pg, 2, 0, QStringLiteral("Birth Date"), txtBirthDate);
    AddLabelledField(pg, 2, 2, QStringLiteral("Age"), txtAge);
    optSex << new QRadioButton(QStringLiteral("M"), patient) << new QRadioButton(QStringLiteral("F"), patient);
    for (int i = 0; i < 2; ++i) {
        optSex[i]->setObjectName(QStringLiteral("optSex_%1").arg(i));
        pg->addWidget(optSex[i], 2, 4 + i);
    }
    layout->addWidget(patient);

    auto* stays = new QHBoxLayout;
    const auto billPanel = [this, stays](const QString& caption, const QString& prefix, QLineEdit*& id, QLineEdit*& admDate,
                                         QLineEdit*& dcrDate, QLineEdit*& billingDate, QLineEdit*& company,
                                         QLineEdit*& hospitalBill, QLineEdit*& medicalFee, QLineEdit*& totalBill,
                                         const QStringList& billNames) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName("fra" + prefix);
        auto* g = new QGridLayout(box);
        const auto named = [box, &prefix](const QString& name) { return NewDisabledLineEdit(box, "txt" + prefix + name); };
        id = NewDisabledLineEdit(box, prefix.isEmpty() ? QStringLiteral("txtIDNum") : QStringLiteral("txtOPDID"));
        admDate = named(QStringLiteral("AdmDate"));
        dcrDate = named(QStringLiteral("DcrDate"));
        billingDate = named(QStringLiteral("BillingDate"));
        company = named(QStringLiteral("Company"));
        hospitalBill = NewDisabledLineEdit(box, billNames[0]);
        medicalFee = NewDisabledLineEdit(box, billNames[1]);
        totalBill = NewDisabledLineEdit(box, billNames[2]);
        AddLabelledField(g, 0, 0, QStringLiteral("Adm #"), id);
        AddLabelledField(g, 1, 0, QStringLiteral("Adm Date"), admDate);
        AddLabelledField(g, 2, 0, QStringLiteral("Dcr Date"), dcrDate);
        AddLabelledField(g, 3, 0, QStringLiteral("Billing Date"), billingDate);
        AddLabelledField(g, 4, 0, QStringLiteral("Company"), company);
        AddLabelledField(g, 5, 0, QStringLiteral("Hosp Bill"), hospitalBill);
        AddLabelledField(g, 6, 0, QStringLiteral("Med Fee"), medicalFee);
        AddLabelledField(g, 7, 0, QStringLiteral("Total Bill"), totalBill);
        stays->addWidget(box);
        return g;
    };
    billPanel(QStringLiteral("In Patient"), QString(), txtIDNum, txtAdmDate, txtDcrDate, txtBillingDate, txtCompany,
              txtHospitalBill, txtMedicalFee, txtTotalBill, {"txtHospitalBill", "txtMedicalFee", "txtTotalBill"});
    QGridLayout* opd = billPanel(QStringLiteral("Out Patient"), QStringLiteral("OPD"), txtOPDID, txtOPDAdmDate, txtOPDDcrDate,
                                 txtOPDBillingDate, txtOPDCompany, txtOPDHospBill, txtOPDMedFee, txtOPDTotalBill,
                                 {"txtOPDHospBill", "txtOPDMedFee", "txtOPDTotalBill"});
    cmdSearch = NewFindButton(QStringLiteral("cmdSearch"));
    opd->addWidget(cmdSearch, 0, 2);
    txtTotalPayment = NewDisabledLineEdit(this, QStringLiteral("txtTotalPayment"));
    opd->addWidget(txtTotalPayment, 8, 1);
    layout->addLayout(stays);

    auto* charges = new QGroupBox(QStringLiteral("List of OPD Charges"), this);
    charges->setObjectName(QStringLiteral("fraCharges"));
    grdList = new QTableWidget(charges);
    grdList->setObjectName(QStringLiteral("grdList"));
    PrepareFlexGrid(grdList);
    (new QVBoxLayout(charges))->addWidget(grdList);
    layout->addWidget(charges, 1);

    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&Consolidate"), QStringLiteral("&Close")});
    layout->addLayout(buttons);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdOptions[0], &QPushButton::clicked, this, [this] { cmdOptions_Click(0); });
    connect(cmdOptions[1], &QPushButton::clicked, this, [this] { cmdOptions_Click(1); });
}

void frmConsolidation::ShowModal() {
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    ui().showModal(this);
}

void frmConsolidation::Form_Load() {
    HourglassGuard hourglass;
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->clear();
    ClearFlex(grdList);
    SetFlexRows(grdList, 1);
    cmdOptions[0]->setEnabled(false);
    // Amounts of a visit chosen in an earlier opening are no part of this one.
    m_unpaidHospitalBill = Currency();
    m_profFee = Currency();
    m_admissionOpened = gAdmission->OpenAdmission(m_admissionNumber, m_hospNum);
    if (!m_admissionOpened) return;
    const clsAdmission& admission = *gAdmission;
    txtHospNum->setText(m_hospNum);
    txtIDNum->setText(m_admissionNumber);
    txtAdmDate->setText(dateText(admission.AdmissionDate));
    txtDcrDate->setText(dateText(admission.DischargeDate));
    txtBillingDate->setText(dateText(admission.BillingDate));
    txtCompany->setText(companyText(admission.Account));
    if (!m_hospNum.isEmpty()) {
        txtPxName[0]->setText(admission.Patient.LastName);
        txtPxName[1]->setText(admission.Patient.FirstName);
        txtPxName[2]->setText(admission.Patient.MiddleName);
    }
    loadPatient();
    showBills(m_admissionNumber, txtHospitalBill, txtMedicalFee, txtTotalBill);
}

void frmConsolidation::loadPatient() {
    clsPatientMaster master(gPatientSearch->Connection());
    master.LoadPatient(m_hospNum);
    txtHospNum->setText(m_hospNum);
    if (m_hospNum.isEmpty()) return;
    txtHospNum->setText(master.HospitalNumber);
    txtPxName[0]->setText(master.LastName.trimmed());
    txtPxName[1]->setText(master.FirstName.trimmed());
    txtPxName[2]->setText(master.MiddleName.trimmed());
    txtBirthDate->setText(dateText(master.BirthDate));
    txtAge->setText(QString::number(master.Age));
    if (master.Sex == QLatin1String("F")) optSex[1]->setChecked(true);
}

void frmConsolidation::showBills(const QString& number, QLineEdit* hospitalBill, QLineEdit* medicalFee, QLineEdit* totalBill) {
    medicalFee->setText(vb::Format(QVariant(TypedFigure(gBilling->MedicalFee(number))), QStringLiteral("0.00")));
    hospitalBill->setText(vb::Format(QVariant(TypedFigure(gBilling->HospitalBill(number))), QStringLiteral("0.00")));
    totalBill->setText(
        vb::Format(QVariant(TypedFigure(hospitalBill->text()) + TypedFigure(medicalFee->text())), QStringLiteral("0.00")));
}

void frmConsolidation::cmdSearch_Click() {
    try {
        clsSearch& search = *gBilling->clsSearch;
        if (!search.SearchOPDForConsolidation(m_hospNum)) {
            cmdOptions[0]->setEnabled(false);
            return;
        }
        HourglassGuard hourglass;
        const QString visitNumber = search.IDNum;
        txtOPDID->setText(visitNumber);
        clsOutPatient& visit = gPatientSearch->PatientClass()->clsoutpatient;
        bool found = false;
        try {
            found = visit.OpenOutPatient(visitNumber);
        } catch (const std::exception&) {
            found = false;
        }
        if (found) {
            txtOPDBillingDate->setText(dateText(visit.BillingDate));
            txtOPDAdmDate->setText(dateText(visit.AdmissionDate));
            txtOPDDcrDate->setText(dateText(visit.DischargeDate));
            txtOPDCompany->setText(companyText(visit.Account));
        }
        loadPatient();
        ClearFlex(grdList);
        {
            Recordset rs = SQLConnection()->Execute("BILLING..sp_BILLING_LoadOPDCharges " + accounts::Literal(visitNumber));
            SetDataSourceFromColumn0(grdList, rs);
        }
        const int widths[] = {1, 1000, 2000, 1000, 1000, 1000, 4200, 1000};
        for (int c = 0; c < 8 && c < FlexCols(grdList); ++c) SetFlexColWidth(grdList, c, widths[c]);
        LoadVisitBill();
        showBills(visitNumber, txtOPDHospBill, txtOPDMedFee, txtOPDTotalBill);
        // Without an opened admission there is nothing to consolidate into.
        cmdOptions[0]->setEnabled(m_admissionOpened);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void frmConsolidation::LoadVisitBill() {
    const QString visit = txtOPDID->text();
    QString sql;
    if (visit.startsWith(QLatin1Char('P'))) sql = "Billing..sp_VELK_LoadConfinementBill_HUNE'" + EscapeQuotes(visit) + "'";
    else if (visit.endsWith(QLatin1Char('B'))) sql = "Billing..sp_VELK_LoadConfinementBill_OutPatient'" + EscapeQuotes(visit) + "'";
    else sql = "Billing..sp_VELK_LoadConfinementBill '" + EscapeQuotes(visit) + "'";
    Recordset rs = SQLConnection()->Execute(sql);
    // A visit without a bill owes nothing: no amount of another visit stays behind.
    m_unpaidHospitalBill = Currency();
    m_profFee = Currency();
    if (!rs.Eof()) {
        m_unpaidHospitalBill = shownAmount(rs.Fields("HospitalBill")) - shownAmount(rs.Fields("TotalPayment"));
        m_profFee = shownAmount(rs.Fields("ProfFee"));
    }
    txtTotalPayment->setText(vb::CStr(m_unpaidHospitalBill));
}

void frmConsolidation::cmdOptions_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    if (!m_admissionOpened) return;
    consolidate();
}

void frmConsolidation::consolidate() {
    const QString visit = txtOPDID->text();
    if (TypedFigure(txtOPDTotalBill->text()) == 0 && TypedFigure(txtTotalPayment->text()) == 0) {
        ui().MsgBox(QStringLiteral("Sorry! You can't consolidate zero amount"), vbCritical);
        return;
    }
    try {
        if (HasPendingRequests(visit)) {
            ui().MsgBox(QStringLiteral("Out Patient Bill has pending requests.\r\n"
                                       "Please call the concerned DEPARTMENTS to CHARGE/CANCEL any pending requests\r\n"
                                       "before proceeding with the consolidation."),
                        vbInformation, QStringLiteral("Important!"));
            return;
        }
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to consolidate these records?"), vbQuestion | vbYesNo) != vbYes) return;
    QString refusal;
    try {
        HourglassGuard hourglass;
        LoadVisitBill();
        // The fees and the unpaid bill together may pass money's range though each fits.
        const __int128 units = __int128(m_profFee.units()) + m_unpaidHospitalBill.units();
        if (!FitsMoney(units)) {
            refusal = MoneyFigures::RangeSentence(QStringLiteral("The amount consolidated"), units);
        } else {
            const QString amount = vb::CStr(Currency::fromUnits(qint64(units)));
            SQLConnection()->Execute("Billing..sp_BILLING_Consolidate '" + EscapeQuotes(txtIDNum->text()) + "', '" +
                                     EscapeQuotes(visit) + "','" + EscapeQuotes(m_hospNum) + "', '" + amount + "', '" +
                                     EscapeQuotes(employeeCode()) + "'");
        }
    } catch (const std::exception&) {
        ui().MsgBox(QStringLiteral("An error occurred while consolidating the patients"), vbCritical);
        return;
    }
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbCritical);
        return;
    }
    ui().MsgBox(QStringLiteral("The patients In patient and out patient charges were successfully consolidated"), vbInformation);
    accept();
}

}  // namespace ar
