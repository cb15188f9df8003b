#include "accounts/frmManualPosting.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/db/Connection.h"
#include "platform/db/FailedSave.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/NumberBox.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "shell/ModAmounts.h"
#include "shell/ModKeys.h"
#include "shell/ModPosting.h"
#include "shell/ModText.h"
#include "shell/MoneyFigures.h"
#include "shell/modStartup.h"
#include "shell/TextBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {

// An amount column as the window shows it: "0.00", empty for a null or empty value.
QString amountText(const QVariant& value) {
    if (!value.isValid() || value.isNull() || vb::Trim(value.toString()).isEmpty()) return {};
    return vb::Format(value, QStringLiteral("0.00"));
}

// A box's amount as the posting sends it: two decimals, no separators, "0.00" for an
// empty box.
QString sentAmount(const QLineEdit* box) { return FormatAmountText(vb::Trim(box->text()), 1); }

// The parts of a credit line added up exactly, in ten-thousandths: a part that does not read
// as a number counts nothing (the save refuses it).
__int128 sumOfParts(std::initializer_list<const QLineEdit*> parts) {
    __int128 sum = 0;
    for (const QLineEdit* part : parts) {
        sum += MoneyFigures::UnitsOfText(part->text());
    }
    return sum;
}

QString guarantorText(const QLineEdit* box) { return QuoteToBacktick(vb::Trim(box->text())); }

// Whether the admission has its receivable row, read inside the save.
bool IsReceivable(Connection& connection, const QString& admission) {
    return !connection.Execute("Select IDNum from Billing..tbVelkMaster where IDNum = '" + EscapeQuotes(admission) + "'").Eof();
}

}  // namespace

frmManualPosting& frmManualPosting::instance() {
    return OneWindow<frmManualPosting>([] { return new frmManualPosting; });
}

frmManualPosting* frmManualPosting::existing() { return WindowSlot<frmManualPosting>().data(); }

frmManualPosting::frmManualPosting() {
    setObjectName(QStringLiteral("frmManualPosting"));
    setWindowTitle(QStringLiteral("Manual Posting of Receivables"));

    lblHeading = NewHeadingLabel(QStringLiteral("Manual Posting of Receivables"));

    // Patient's name.
    auto* nameFrame = new QGroupBox(QStringLiteral("Patient's Name"));
    auto* nameGrid = new QGridLayout(nameFrame);
    const QStringList nameLabels = {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")};
    for (int i = 0; i < 3; ++i) {
        txtPatientName[i] = NewLineEdit(nullptr, QStringLiteral("txtPatientName_%1").arg(i), 30);
        nameGrid->addWidget(new QLabel(nameLabels[i]), 0, i);
        nameGrid->addWidget(txtPatientName[i], 1, i);
    }

    // Patient's address.
    auto* addressFrame = new QGroupBox(QStringLiteral("Patient's Address"));
    auto* addressGrid = new QGridLayout(addressFrame);
    for (int i = 0; i < 4; ++i) txtAddress[i] = NewLineEdit(nullptr, QStringLiteral("txtAddress_%1").arg(i));
    cmdBuild[0] = NewFindButton(QStringLiteral("cmdBuild_0"));
    AddLabelledField(addressGrid, 0, 0, QStringLiteral("House/St."), txtAddress[0], 3);
    AddLabelledField(addressGrid, 1, 0, QStringLiteral("Barangay"), txtAddress[1], 3);
    AddLabelledField(addressGrid, 2, 0, QStringLiteral("Zip Code"), txtAddress[2]);
    addressGrid->addWidget(cmdBuild[0], 2, 2);
    addressGrid->addWidget(txtAddress[3], 2, 3);

    // The person responsible for the account.
    auto* guarantorFrame = new QGroupBox(QStringLiteral("Responsible for the Patient's Account "));
    auto* guarantorGrid = new QGridLayout(guarantorFrame);
    const QStringList guarantorLabels = {QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Tel. #"),
                                         QStringLiteral("Employer"), QStringLiteral("Emp. Add.")};
    const int guarantorLimits[] = {50, 50, 15, 50, 15};
    for (int i = 0; i < 5; ++i) {
        txtGuarantor[i] = NewLineEdit(nullptr, QStringLiteral("txtGuarantor_%1").arg(i), guarantorLimits[i]);
        AddLabelledField(guarantorGrid, i, 0, guarantorLabels[i], txtGuarantor[i]);
    }

    // The paying account and the credit limit.
    auto* companyFrame = new QGroupBox(QStringLiteral("Company"));
    auto* companyGrid = new QGridLayout(companyFrame);
    txtAccount[0] = NewLineEdit(nullptr, QStringLiteral("txtAccount_0"));
    LimitToColumn(txtAccount[0], QStringLiteral("Billing..tbVelkMaster"), QStringLiteral("AccountNum"));
    txtAccount[1] = NewLookUpResultBox(nullptr, QStringLiteral("txtAccount_1"));
    cmdBuild[2] = NewFindButton(QStringLiteral("cmdBuild_2"));
    AddLabelledField(companyGrid, 0, 0, QStringLiteral("Account #"), txtAccount[0]);
    companyGrid->addWidget(cmdBuild[2], 0, 2);
    companyGrid->addWidget(txtAccount[1], 0, 3, 1, 3);
    txtCreditLimit = NewLineEdit(nullptr, QStringLiteral("txtCreditLimit"));
    txtCheck = NewLineEdit(nullptr, QStringLiteral("txtCheck"));
    txtLOA = NewLineEdit(nullptr, QStringLiteral("txtLOA"));
    txtCard = NewLineEdit(nullptr, QStringLiteral("txtCard"));
    const QStringList creditLabels = {QStringLiteral("Credit Limit"), QStringLiteral("Check"), QStringLiteral("LOA"),
                                      QStringLiteral("Card")};
    const std::array<QLineEdit*, 4> creditBoxes = {txtCreditLimit, txtCheck, txtLOA, txtCard};
    for (int i = 0; i < 4; ++i) {
        lblCreditLimit[i] = new QLabel(creditLabels[i]);
        lblCreditLimit[i]->setObjectName(QStringLiteral("lblCreditLimit_%1").arg(i));
        creditBoxes[i]->setAlignment(Qt::AlignRight);
        companyGrid->addWidget(lblCreditLimit[i], 1 + i / 2, (i % 2) * 3);
        companyGrid->addWidget(creditBoxes[i], 1 + i / 2, (i % 2) * 3 + 1, 1, 2);
        // Each amount is one the procedure takes as text: taken whole as typed, to the centavo,
        // or refused naming its box; its keys (an apostrophe too) all reach the box.
        NumberRule rule = AmountCellRule();
        rule.negativeAllowed = true;
        MakeNumberBox(creditBoxes[i], creditLabels[i], rule);
    }

    // The admission.
    auto* admissionFrame = new QGroupBox(QStringLiteral("Admission Info"));
    auto* admissionGrid = new QGridLayout(admissionFrame);
    txtHospNum = NewLineEdit(nullptr, QStringLiteral("txtHospNum"), 30);
    txtIDNum = NewLineEdit(nullptr, QStringLiteral("txtIDNum"), 30);
    txtRoom = NewLineEdit(nullptr, QStringLiteral("txtRoom"), 30);
    txtAdmDate = NewMaskedDateEdit(nullptr, QStringLiteral("txtAdmDate"));
    txtDcrDate = NewMaskedDateEdit(nullptr, QStringLiteral("txtDcrDate"));
    txtDueDate = NewMaskedDateEdit(nullptr, QStringLiteral("txtDueDate"));
    txtBillingDate = NewMaskedDateEdit(nullptr, QStringLiteral("txtBillingDate"));
    const QList<QPair<QString, QWidget*>> admissionFields = {
        {QStringLiteral("Hosp. #"), txtHospNum},        {QStringLiteral("Adm. #"), txtIDNum},
        {QStringLiteral("Room #"), txtRoom},            {QStringLiteral("Adm. Date"), txtAdmDate},
        {QStringLiteral("Dcr. Date"), txtDcrDate},      {QStringLiteral("Due Date"), txtDueDate},
        {QStringLiteral("Billing Date"), txtBillingDate}};
    for (int i = 0; i < admissionFields.size(); ++i) {
        AddLabelledField(admissionGrid, i, 0, admissionFields[i].first, admissionFields[i].second);
    }

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> options =
        AddButtonRow(buttons, nullptr, QStringLiteral("optOptions"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        optOptions[i] = options[i];
        optOptions[i]->setAutoDefault(false);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(nameFrame);
    left->addWidget(addressFrame);
    left->addWidget(guarantorFrame);
    auto* right = new QVBoxLayout;
    right->addWidget(admissionFrame);
    right->addWidget(companyFrame);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // The window sees every key first: Enter moves on, an apostrophe is dropped, letters
    // are upper-cased, Esc closes without a question.
    InstallKeyFilter(this, EntryWindowKeys());

    for (QWidget* box : std::initializer_list<QWidget*>{txtAccount[0], txtDcrDate, txtDueDate}) box->installEventFilter(this);
    for (QLineEdit* component : {txtCard, txtCheck, txtLOA})
        connect(component, &QLineEdit::textChanged, this, &frmManualPosting::recomputeCreditLimit);
    connect(cmdBuild[2], &QPushButton::clicked, this, [this] { RequestFind(txtAccount[0]); });
    connect(optOptions[0], &QPushButton::clicked, this, &frmManualPosting::Save);
    connect(optOptions[1], &QPushButton::clicked, this, &frmManualPosting::Cancel);
}

void frmManualPosting::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_closing = false;
        Form_Load();
    }
}

void frmManualPosting::done(int result) {
    m_closing = true;
    m_loaded = false;
    m_boxChecks.forgetBoxLeftForSave();
    QDialog::done(result);
}

// ---- loading -----------------------------------------------------------------------------

void frmManualPosting::clearFields() {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->clear();
        edit->setReadOnly(false);
    }
    txtAccount[1]->setReadOnly(true);
    for (QLineEdit* component : {txtCheck, txtLOA, txtCard}) component->setVisible(true);
    for (QLabel* label : lblCreditLimit) label->setVisible(true);
    cmdBuild[0]->setEnabled(true);
    cmdBuild[2]->setEnabled(true);
    m_postingNumber.clear();
    m_age.clear();
    m_boxChecks.forgetBoxLeftForSave();
    gSearchRequested = false;
}

void frmManualPosting::Form_Load() {
    clearFields();
    txtHospNum->setText(m_hospNum);
    txtIDNum->setText(m_admissionNumber);
    m_version.Release();
    m_loadedPosting.clear();
    try {
        if (m_admissionNumber != QLatin1String("NEW")) {
            // Read before the bill itself, so that a change made while it is read counts as made since.
            m_version.Read(m_admissionNumber);
            if (vb::IsNumeric(m_admissionNumber)) {
                if (gAdmission && gAdmission->OpenAdmission(m_admissionNumber, m_hospNum)) fillFromAdmission();
            } else {
                bool found = false;
                try {
                    found = gPatientClass && gPatientClass->clsoutpatient.OpenOutPatient(m_admissionNumber);
                } catch (const std::exception&) {
                    found = false;  // a visit that cannot be read counts as not found
                }
                if (found) fillFromOutPatient();
            }
        }
        m_loadedAccount = vb::Trim(txtAccount[0]->text());
        fillFromPatientRecord();
        loadCreditLimit();
    } catch (const std::exception& e) {
        // The window opens with what could be read; the clerk sees what is missing.
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error!"));
    }
    setFieldStates();
    if (m_admissionNumber != QLatin1String("NEW")) m_loadedPosting = postingStatement(m_admissionNumber);
}

void frmManualPosting::fillFromAdmission() {
    const clsAdmission& admission = *gAdmission;
    m_age = QString::number(admission.Age);
    txtAccount[0]->setText(admission.Account.AccountNumber);
    txtAccount[1]->setText(admission.Account.Company);
    txtGuarantor[0]->setText(vb::Trim(admission.Guarantor.GuarantorName));
    txtGuarantor[1]->setText(vb::Trim(admission.Guarantor.GuarantorAddress));
    txtGuarantor[2]->setText(vb::Trim(admission.Guarantor.GuarantorTelNumber));
    txtGuarantor[3]->setText(vb::Trim(admission.Guarantor.GuarantorEmployer));
    txtBillingDate->SetDate(admission.BillingDate.date());
    txtAdmDate->SetDate(admission.AdmissionDate.isValid() ? admission.AdmissionDate.date() : ServerToday());
    txtDcrDate->SetDate(admission.DischargeDate.date());
    loadDueDate(admission.DischargeDate.date());
    txtRoom->setText(admission.Room.RoomId);
    const clsPatientMaster& patient = admission.Patient;
    if (!vb::Trim(m_hospNum).isEmpty()) {
        txtHospNum->setText(patient.HospitalNumber);
        txtPatientName[0]->setText(vb::Trim(patient.LastName));
        txtPatientName[1]->setText(vb::Trim(patient.FirstName));
        txtPatientName[2]->setText(vb::Trim(patient.MiddleName));
    }
    txtAddress[0]->setText(vb::Trim(patient.Address.Housestreet));
    txtAddress[1]->setText(vb::Trim(patient.Address.Barangay));
    txtAddress[3]->setText(vb::Trim(patient.Address.Town) + ", " + patient.Address.Province);
    txtAddress[2]->setText(patient.Address.ZipCode);
}

void frmManualPosting::fillFromOutPatient() {
    const clsOutPatient& visit = gPatientClass->clsoutpatient;
    txtAccount[0]->setText(visit.Account.AccountNumber);
    txtAccount[1]->setText(visit.Account.Company);
    txtBillingDate->SetDate(visit.BillingDate.date());
    txtAdmDate->SetDate(visit.AdmissionDate.isValid() ? visit.AdmissionDate.date() : ServerToday());
    txtDcrDate->SetDate(visit.DischargeDate.date());
    loadDueDate(visit.DischargeDate.date());
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadOutPatientGuarantor '" + EscapeQuotes(m_admissionNumber) + "'");
    if (!rs.Eof()) {
        const char* columns[] = {"GuarantorName", "GuarantorAddress", "GuarantorTelNum", "GuarantorEmployer", "EmployerAddress"};
        for (int i = 0; i < 5; ++i) txtGuarantor[i]->setText(vb::Trim(rs.Text(QString::fromLatin1(columns[i]))));
    }
}

void frmManualPosting::fillFromPatientRecord() {
    // A record of its own, so nothing of a patient another window loaded shows here.
    clsPatientMaster patient(gPatientSearch && gPatientSearch->Connection() ? gPatientSearch->Connection() : SQLConnection());
    if (!patient.LoadPatient(m_hospNum)) return;
    txtHospNum->setText(patient.HospitalNumber);
    txtPatientName[0]->setText(vb::Trim(patient.LastName));
    txtPatientName[1]->setText(vb::Trim(patient.FirstName));
    txtPatientName[2]->setText(vb::Trim(patient.MiddleName));
    m_age = QString::number(patient.Age);
    txtAddress[0]->setText(vb::Trim(patient.Address.Housestreet));
    txtAddress[1]->setText(vb::Trim(patient.Address.Barangay));
    txtAddress[3]->setText(vb::Trim(patient.Address.Town) + ", " + patient.Address.Province);
    txtAddress[2]->setText(patient.Address.ZipCode);
}

void frmManualPosting::loadDueDate(const QDate& dischargeDate) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadDueDate '" + EscapeQuotes(m_admissionNumber) + "'");
    const QDateTime stored = rs.Eof() ? QDateTime() : DateOfField(rs.Fields(QStringLiteral("DueDate")));
    if (stored.isValid()) txtDueDate->SetDate(stored.date());
    else if (dischargeDate.isValid()) txtDueDate->SetDate(dischargeDate.addDays(30));
    else txtDueDate->SetText(QString());
}

void frmManualPosting::loadCreditLimit() {
    Recordset rs = SQLConnection()->Execute("Billing..spVelk_Search_CreditLimit '" + EscapeQuotes(m_admissionNumber) + "'");
    if (rs.Eof()) {
        for (QLineEdit* box : {txtCreditLimit, txtCheck, txtCard, txtLOA}) box->setText(QStringLiteral("0.00"));
        txtCreditLimit->setReadOnly(true);  // the sum of its parts
        return;
    }
    if (vb::IsNumeric(m_admissionNumber)) {
        txtCreditLimit->setText(amountText(rs.Fields(QStringLiteral("Creditline"))));
        // Each part recomputes the limit as it is set: the limit shown is their sum.
        txtCheck->setText(amountText(rs.Fields(QStringLiteral("Check"))));
        txtCard->setText(amountText(rs.Fields(QStringLiteral("Card"))));
        txtLOA->setText(amountText(rs.Fields(QStringLiteral("loa"))));
        txtCreditLimit->setReadOnly(true);
    } else {
        const QVariant line = rs.Fields(QStringLiteral("Creditline"));
        txtCreditLimit->setText(line.isValid() && !line.isNull() ? vb::CStr(line) : QString());
        txtCreditLimit->setReadOnly(false);
        for (QLineEdit* component : {txtCheck, txtLOA, txtCard}) component->setVisible(false);
        for (int i = 1; i < 4; ++i) lblCreditLimit[i]->setVisible(false);
    }
}

void frmManualPosting::setFieldStates() {
    for (QLineEdit* edit : txtPatientName) edit->setReadOnly(true);
    for (QLineEdit* edit : txtAddress) edit->setReadOnly(true);
    for (QLineEdit* edit : {txtHospNum, txtIDNum, txtRoom}) edit->setReadOnly(true);
    txtAdmDate->setReadOnly(true);
    txtBillingDate->setReadOnly(true);
    cmdBuild[0]->setEnabled(false);
    for (int i = 0; i < 4; ++i) txtGuarantor[i]->setReadOnly(!vb::Trim(txtGuarantor[i]->text()).isEmpty());
    txtGuarantor[4]->setReadOnly(false);
    txtDcrDate->setReadOnly(!txtDcrDate->IsBlank());
    txtDueDate->setReadOnly(false);
    txtAccount[0]->setReadOnly(false);
    cmdBuild[2]->setEnabled(true);
    m_admissionFollowsDischarge = txtAdmDate->IsBlank();
    m_billingFollowsDischarge = txtBillingDate->IsBlank();
}

void frmManualPosting::recomputeCreditLimit() {
    // Exact at any size, and shown as it is even past money's range, for the save to refuse.
    txtCreditLimit->setText(MoneyFigures::AmountText(sumOfParts({txtCheck, txtCard, txtLOA}), false));
}

// ---- leaving boxes -----------------------------------------------------------------------

bool frmManualPosting::boxLeft(QWidget* box) {
    if (box == txtAccount[0]) return CompanyCodeLeft(txtAccount[0], txtAccount[1]);
    if (box == txtDcrDate) return dischargeLeft();
    if (box == txtDueDate) return dueDateLeft();
    return true;
}

bool frmManualPosting::dischargeLeft() {
    const QString title = QStringLiteral("Warning");
    if (!txtDcrDate->IsValidDate()) {
        ui().MsgBox(QStringLiteral("Invalid Date!"), vbCritical, title);
        return false;
    }
    const QDate discharged = txtDcrDate->Date();
    bool ok = true;
    if (discharged >= ServerToday()) {
        ui().MsgBox(QStringLiteral("Please enter a date earlier than today!"), vbCritical, title);
        ok = false;
    }
    if (!txtAdmDate->IsBlank() && txtAdmDate->Date() > discharged) {
        ui().MsgBox(QStringLiteral("Please enter a date not earlier than the Admission Date or Admission Date!"), vbCritical,
                    title);
        ok = false;
    }
    if (!ok) return false;
    // A visit posted without a record of its own is admitted and billed on the day it
    // ends; the dates a record gave stay as they are.
    if (m_admissionFollowsDischarge) txtAdmDate->SetDate(discharged);
    if (m_billingFollowsDischarge) txtBillingDate->SetDate(discharged);
    return true;
}

bool frmManualPosting::dueDateLeft() {
    if (txtDueDate->IsValidDate()) return true;
    ui().MsgBox(QStringLiteral("Invalid Date!"), vbCritical, QStringLiteral("Warning"));
    return false;
}

bool frmManualPosting::eventFilter(QObject* watched, QEvent* event) {
    if (!m_closing && isVisible()) m_boxChecks.eventSeen(watched, event, optOptions[0], optOptions[1]);
    return QDialog::eventFilter(watched, event);
}

// ---- saving ------------------------------------------------------------------------------

QString frmManualPosting::postingStatement(const QString& postingNumber) const {
    const QString employee = gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode;
    QString sql = "Billing..sp_Velk_ManualPosting  '" + EscapeQuotes(vb::Trim(txtHospNum->text())) + "' , '" + EscapeQuotes(postingNumber);
    sql += "', '" + txtDcrDate->DateText() + "', '" + txtBillingDate->DateText();
    sql += "', '" + EscapeQuotes(vb::Trim(txtAccount[0]->text())) + "',  '" + txtDueDate->DateText();
    // The employer goes before the telephone.
    for (int i : {0, 1, 3, 2, 4}) sql += "', '" + EscapeQuotes(guarantorText(txtGuarantor[i]));
    sql += "', '" + EscapeQuotes(employee) + "', '" + txtAdmDate->DateText() + "', '" + EscapeQuotes(m_age) + "', ";
    // The procedure takes its amounts as text: each goes as text literal, so that every digit
    // reaches it as typed rather than as a number converted to text by the server.
    QStringList amounts;
    for (const QLineEdit* box : {txtCreditLimit, txtCard, txtCheck, txtLOA}) amounts << "'" + sentAmount(box) + "'";
    sql += amounts.join(QStringLiteral(", "));
    return sql;
}

void frmManualPosting::Save() {
    if (!m_boxChecks.checkBoxLeftForSave()) return;

    const QString title = QStringLiteral("Warning");
    bool refused = false;
    if (!txtDueDate->IsValidDate()) {
        ui().MsgBox(QStringLiteral("Please enter a valid Due date!"), vbCritical, title);
        refused = true;
    }
    if (!txtDcrDate->IsBlank() && !txtDcrDate->IsValidDate()) {
        ui().MsgBox(QStringLiteral("Please enter a valid Discharge date!"), vbCritical, title);
        refused = true;
    }
    // The amounts enter the statement as bare numbers: anything else (pasted text) is refused.
    // An amount beyond what its money column holds, or with more decimals than the centavo it
    // is saved to, is refused too, naming the box, rather than failing inside the save with
    // the server's words or saved as another figure. The boxes typed in are told first: a
    // Credit Limit that is the sum of its parts is past the range only as their total.
    for (int i : {3, 1, 2, 0}) {
        QLineEdit* box = std::array{txtCreditLimit, txtCheck, txtLOA, txtCard}[size_t(i)];
        if (box == txtCreditLimit && box->isReadOnly()) {
            const __int128 sum = sumOfParts({txtCheck, txtCard, txtLOA});
            if (!FitsMoney(sum)) {
                ui().MsgBox(MoneyFigures::RangeSentence(QStringLiteral("The Credit Limit, its Check, LOA and Card added up,"), sum),
                            vbCritical);
                refused = true;
                break;
            }
        }
        // Text that is no amount is refused in the rule's words, naming the box.
        if (!NumberBoxAccepts(box)) {
            refused = true;
            break;
        }
    }
    if (refused) return;

    // A new visit's number is issued inside the posting's transaction, so that a posting
    // that fails takes its number back with it.
    const bool newVisit = m_admissionNumber == QLatin1String("NEW");
    bool written = false;
    ui().setHourglass(true);
    try {
        // An edit is not saved over another copy's change of the bill's account, partition or
        // guarantee figures. An edit that changed nothing writes nothing, but only where the
        // admission is a receivable already: one without its receivable row is posted as
        // shown, which is what makes it one. A new visit has no bill to compare.
        accounts::InHeldBillTransaction(
            m_version,
            [&](Connection& connection) {
                m_postingNumber = newVisit ? GetNewOPDNum() : m_admissionNumber;
                const QString posting = postingStatement(m_postingNumber);
                if (!newVisit && posting == m_loadedPosting && IsReceivable(connection, m_postingNumber)) return;
                m_version.Move(connection);
                connection.Execute(posting);
                written = true;
            },
            accounts::BillVersionMove::BeforeFirstWrite);
    } catch (const NumberNotIssued&) {
        ui().setHourglass(false);
        ShowHeldMessages();  // the number procedure's, told now that the save is given back
        return;
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error!"));
        return;
    }
    ui().setHourglass(false);
    if (!written) {
        ui().MsgBox(accounts::NothingChangedSentence(), vbInformation, QStringLiteral("Notification"));
        accept();
        return;
    }
    // A change of the bill's account that leaves it shared is told as Update of Account Number
    // tells it.
    const bool accountChanged = vb::Trim(txtAccount[0]->text()).compare(m_loadedAccount, Qt::CaseInsensitive) != 0;
    ui().MsgBox(QStringLiteral("Data has been successfully saved!") +
                    (accountChanged ? accounts::SharedBillNote(m_postingNumber) : QString()),
                vbInformation, QStringLiteral("Notification"));
    accept();
}

void frmManualPosting::Cancel() {
    m_boxChecks.forgetBoxLeftForSave();
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbQuestion | vbYesNo,
                    QStringLiteral("Vreification")) == vbYes)
        reject();
}

}  // namespace ar
