/*
 * Lets a clerk move one bill, an admission or an out-patient visit, to another paying account.
 * Form_Load clears the boxes, notes the bill's version and fills them through loadAdmission or
 * loadVisit, chosen by the form of the number. Save stays disabled until txtAccount_Validate
 * accepts the new code as the patient's own hospital number or as a company. The save then writes
 * the account and refreshes the receivable in one transaction, checked against the version held
 * since loading. The hospital and admission numbers must be set before Show, because loading and
 * saving both work from them.
 */
#include "frmUpDateAccountNum.h"
#include "PartitionSlots.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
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
#include "shell/MaskedDateEdit.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {

// A stay's date in the box: the admission date falls back on the sign-in date, the
// discharge date on the empty mask.
void showDate(MaskedDateEdit* box, const QDateTime& date, bool admission) {
    // The two patterns differ only because the formatters do: Qt reads MM as the month and mm as
    // minutes, while VB's Format reads mm as the month here. Both give 03/05/2024 for 5 March
    // 2024, so neither pattern can be copied to the other call.
    if (date.isValid()) box->SetText(date.toString(QStringLiteral("MM/dd/yyyy")));
    else if (admission) box->SetText(vb::Format(gCurDate, QStringLiteral("mm/dd/yyyy")));
    else box->SetText(MaskedDateEdit::BlankText());
}

// The signed-in user's object takes precedence; the global code is used only while that object
// does not exist.
QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

}  // namespace

frmUpDateAccountNum& frmUpDateAccountNum::instance() {
    return OneWindow<frmUpDateAccountNum>([] { return new frmUpDateAccountNum; });
}

// Passes no factory, unlike instance(), so asking for the window here does not build one.
frmUpDateAccountNum* frmUpDateAccountNum::existing() { return WindowSlot<frmUpDateAccountNum>().data(); }

// Builds the boxes first, then the leave check, the key rules and the button connections, which
// all need the widgets they are given to exist. No bill is read here; that is left to Form_Load,
// so one window can serve bill after bill.
frmUpDateAccountNum::frmUpDateAccountNum() {
    setObjectName(QStringLiteral("frmUpDateAccountNum"));
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewTitleLabel(QStringLiteral("Account Number Update"), this));

    auto* top = new QGridLayout;
    txtHospNum = NewDisabledLineEdit(this, QStringLiteral("txtHospNum"));
    txtIDNum = NewDisabledLineEdit(this, QStringLiteral("txtIDNum"));
    txtAccountNum = NewDisabledLineEdit(this, QStringLiteral("txtAccountNum"));
    AddLabelledField(top, 0, 0, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(top, 0, 2, QStringLiteral("Adm. #"), txtIDNum);
    AddLabelledField(top, 0, 4, QStringLiteral("Account #"), txtAccountNum);
    layout->addLayout(top);

    auto* other = new QGroupBox(QStringLiteral("Other Info"), this);
    other->setObjectName(QStringLiteral("fraOtherInfo"));
    auto* og = new QGridLayout(other);
    txtCompany = NewDisabledLineEdit(other, QStringLiteral("txtCompany"));
    txtRoom = NewDisabledLineEdit(other, QStringLiteral("txtRoom"));
    txtAdmDate = NewMaskedDateEdit(other, QStringLiteral("txtAdmDate"));
    txtDcrDate = NewMaskedDateEdit(other, QStringLiteral("txtDcrDate"));
    txtAdmDate->setEnabled(false);
    txtDcrDate->setEnabled(false);
    AddLabelledField(og, 0, 0, QStringLiteral("Company"), txtCompany, 3);
    AddLabelledField(og, 1, 0, QStringLiteral("Room #"), txtRoom);
    AddLabelledField(og, 1, 2, QStringLiteral("Adm. Date"), txtAdmDate);
    AddLabelledField(og, 2, 2, QStringLiteral("Dcr. Date"), txtDcrDate);
    layout->addWidget(other);

    auto* name = new QGroupBox(QStringLiteral("Patient's Name"), this);
    name->setObjectName(QStringLiteral("fraName"));
    auto* ng = new QGridLayout(name);
    // The boxes are appended, so the order of creation is also the index by which the rest of the
    // code finds them.
    for (int i = 0; i < 3; ++i) {
        txtPatientName << NewDisabledLineEdit(name, QStringLiteral("txtPatientName_%1").arg(i));
        ng->addWidget(txtPatientName[i], 0, i);
    }
    layout->addWidget(name);

    auto* address = new QGroupBox(QStringLiteral("Patient's Address"), this);
    address->setObjectName(QStringLiteral("fraAddress"));
    auto* ag = new QGridLayout(address);
    // Index 2 gets no box here, so code that walks txtAddress must not expect one at each
    // position.
    for (int i : {0, 1, 3}) txtAddress[i] = NewDisabledLineEdit(address, QStringLiteral("txtAddress_%1").arg(i));
    txtZipCode = NewDisabledLineEdit(address, QStringLiteral("txtZipCode"));
    ag->addWidget(txtAddress[0], 0, 0, 1, 2);
    ag->addWidget(txtAddress[1], 1, 0);
    ag->addWidget(txtZipCode, 1, 1);
    ag->addWidget(txtAddress[3], 2, 0, 1, 2);
    layout->addWidget(address);

    auto* guarantor = new QGroupBox(QStringLiteral("Responsible for the Patient's Account "), this);
    guarantor->setObjectName(QStringLiteral("fraGuarantor"));
    auto* gg = new QGridLayout(guarantor);
    // The order is shared with the field list in loadVisit and the indexes in loadAdmission: row 3
    // is the employer, row 4 the employer's address. A label moved here must be moved there too.
    const char* guarantorLabels[] = {"Name", "Address", "Tel. #", "Employer", "Emp. Add."};
    for (int i = 0; i < 5; ++i) {
        // The person responsible is shown, not edited here: the window saves the account only.
        txtGuarantor << NewDisplayOnlyBox(guarantor, QStringLiteral("txtGuarantor_%1").arg(i));
        AddLabelledField(gg, i, 0, QString::fromLatin1(guarantorLabels[i]), txtGuarantor[i]);
    }
    layout->addWidget(guarantor);

    layout->addWidget(new QLabel(
        QStringLiteral("Type the Hospital Number of the Patient if PERSONAL ACCOUNT or Search type of COMPANY"), this));
    auto* entry = new QHBoxLayout;
    txtAccount << NewLineEdit(this, QStringLiteral("txtAccount_0"), 20) << NewLineEdit(this, QStringLiteral("txtAccount_1"));
    txtAccount[1]->setReadOnly(true);
    cmdBuild[2] = NewFindButton(QStringLiteral("cmdBuild_2"));
    entry->addWidget(new QLabel(QStringLiteral("New Acct. #"), this));
    entry->addWidget(txtAccount[0]);
    entry->addWidget(cmdBuild[2]);
    entry->addWidget(txtAccount[1], 1);
    layout->addLayout(entry);

    auto* buttons = new QHBoxLayout;
    // The position in this list is the index passed to optOptions_Click: 0 saves, 1 cancels.
    optOptions = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&Save "), QStringLiteral("&Cancel")});
    layout->addLayout(buttons);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add({txtAccount[0], txtAccount[1]}, [this] { return txtAccount_Validate(); });

    // Esc closes the window at once, without the question of Cancel.
    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, rules);

    connect(cmdBuild[2], &QPushButton::clicked, this, [this] { cmdBuild_Click(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { optOptions_Click(0); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { optOptions_Click(1); });
}

// Nothing is loaded when PrepareShared refuses. Otherwise the load runs with the leave checks
// suspended, so that clearing and filling the boxes does not set off a lookup or its error
// message.
void frmUpDateAccountNum::Show(bool modal) {
    if (!ui().PrepareShared(this, modal)) return;
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
    if (modal) {
        ui().showModal(this);
        return;
    }
    ui().showChild(this);
    // Shown again while it stands in the main window's area, it comes to the front ready
    // for the new code as it did the first time.
    focusNewCode();
}

void frmUpDateAccountNum::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Skipping them leaves the focus where the clerk had it. The modal path depends on this
    // handler, since Show returns there before its own call to focusNewCode.
    if (!event->spontaneous()) focusNewCode();
}

void frmUpDateAccountNum::focusNewCode() {
    // The clerk types the new code as soon as the window stands, in the main window's area
    // as in a dialog of its own: its box has the focus, so that the keys (Esc among them)
    // reach the window without a click into it first.
    if (txtAccount[0]->isEnabled()) txtAccount[0]->setFocus(Qt::OtherFocusReason);
}

void frmUpDateAccountNum::Form_Load() {
    HourglassGuard hourglass;
    // Emptying the boxes first means that a loader which returns early, on a bill it cannot open,
    // leaves no details of the previous bill on screen.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->clear();
    txtAdmDate->SetText(MaskedDateEdit::BlankText());
    txtDcrDate->SetText(MaskedDateEdit::BlankText());
    txtHospNum->setText(m_hospNum);
    txtIDNum->setText(m_admissionNumber);
    // Each load starts with Save disabled; a code that passes txtAccount_Validate is what enables
    // it.
    optOptions[0]->setEnabled(false);
    // Dropped before the test for NEW, so that a window opened without a stored bill does not keep
    // the version of the one before.
    m_version.Release();
    if (m_admissionNumber == QLatin1String("NEW")) return;
    // Read before the details, so a change made by another copy between the two reads leaves this
    // window holding the older version. In the opposite order it could show old details under a
    // new version.
    m_version.Read(m_admissionNumber);
    // A number such as 12345 is loaded as an admission; one that is not numeric, such as A123, as
    // an out-patient visit.
    if (vb::IsNumeric(QVariant(m_admissionNumber))) loadAdmission();
    else loadVisit();
}

// Fills the boxes from the shared gAdmission object, then asks the database separately for the
// account and company. If the admission does not open, only the two numbers set by Form_Load
// remain. The employer's address, box 4, is not filled on this path.
void frmUpDateAccountNum::loadAdmission() {
    clsAdmission& admission = *gAdmission;
    if (!admission.OpenAdmission(m_admissionNumber, m_hospNum)) return;
    txtGuarantor[0]->setText(admission.Guarantor.GuarantorName.trimmed());
    txtGuarantor[1]->setText(admission.Guarantor.GuarantorAddress.trimmed());
    txtGuarantor[2]->setText(admission.Guarantor.GuarantorTelNumber.trimmed());
    txtGuarantor[3]->setText(admission.Guarantor.GuarantorEmployer.trimmed());
    showDate(txtAdmDate, admission.AdmissionDate, true);
    showDate(txtDcrDate, admission.DischargeDate, false);
    txtRoom->setText(admission.Room.RoomId);
    ShowPatientBoxes(admission.Patient, !m_hospNum.isEmpty(), {txtHospNum, txtPatientName, txtAddress, txtZipCode});
    Recordset rs =
        SQLConnection()->Execute("Billing..sp_VELK_LoadAccountNumFromtbPatient " + accounts::Literal(m_admissionNumber));
    if (!rs.Eof()) {
        txtAccountNum->setText(rs.Text("AccountNum").trimmed());
        txtCompany->setText(rs.Text("Company").trimmed());
    }
}

void frmUpDateAccountNum::loadVisit() {
    clsOutPatient& visit = gPatientSearch->PatientClass()->clsoutpatient;
    bool found = false;
    // An error while opening the visit is treated like a visit that was not found: the window
    // still appears, with its details blank.
    try {
        found = visit.OpenOutPatient(m_admissionNumber);
    } catch (const std::exception&) {
        found = false;
    }
    if (!found) return;
    showDate(txtAdmDate, visit.AdmissionDate, true);
    showDate(txtDcrDate, visit.DischargeDate, false);
    Recordset rs =
        SQLConnection()->Execute("Billing..sp_VELK_LoadOutPatientGuarantor " + accounts::Literal(m_admissionNumber));
    if (!rs.Eof()) {
        // Listed in the order of the guarantor boxes, so field i belongs in box i;
        // EmployerAddress, the fifth, goes to txtGuarantor[4].
        const char* fields[] = {"GuarantorName", "GuarantorAddress", "GuarantorTelNum", "GuarantorEmployer", "EmployerAddress"};
        for (int i = 0; i < 5; ++i) txtGuarantor[i]->setText(rs.Text(QString::fromLatin1(fields[i])).trimmed());
        txtAccountNum->setText(rs.Text("AccountNum").trimmed());
        txtCompany->setText(rs.Text("Company").trimmed());
    }
    clsPatientMaster master(gPatientSearch->Connection());
    master.LoadPatient(m_hospNum);
    ShowPatientBoxes(master, !m_hospNum.isEmpty(), {txtHospNum, txtPatientName, txtAddress, txtZipCode});
}

// The patient's hospital number is tested first, so a personal account needs no company search:
// with hospital number 1234, typing 1234 shows PERSONAL at once. Either match enables Save and
// returns true.
bool frmUpDateAccountNum::txtAccount_Validate() {
    if (txtAccount[0]->text() == txtHospNum->text()) {
        txtAccount[1]->setText(QStringLiteral("PERSONAL"));
        optOptions[0]->setEnabled(true);
        return true;
    }
    clsSearch& search = *gBilling->clsSearch;
    if (search.SearchCompany(txtAccount[0]->text().trimmed())) {
        // The code of the company found replaces what was typed, and save() sends this box, so the
        // bill receives the company's code and not the search text.
        txtAccount[0]->setText(search.CompanyCode);
        txtAccount[1]->setText(search.CompanyName);
        optOptions[0]->setEnabled(true);
        return true;
    }
    // A rejected code is removed together with any name left by an earlier match, so the two boxes
    // cannot show a mismatched pair.
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
    optOptions[0]->setEnabled(false);
    return false;
}

// Does no search itself: it puts the focus in the code box and sends it a Tab, so that leaving the
// box runs the same check as typing does.
void frmUpDateAccountNum::cmdBuild_Click() {
    txtAccount[0]->setFocus(Qt::OtherFocusReason);
    SendTab(txtAccount[0]);
}

void frmUpDateAccountNum::optOptions_Click(int index) {
    if (index == 0) {
        save();
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbQuestion | vbYesNo,
                    QStringLiteral("Vreification")) == vbYes)
        close();
}

// Codes are compared trimmed and without regard to case: with HMO1 on the bill, typing hmo1 counts
// as unchanged. A failure on either path shows the error and leaves the window open with its
// entries, while success on either path closes it.
void frmUpDateAccountNum::save() {
    const QString admission = EscapeQuotes(m_admissionNumber);
    const QString employee = EscapeQuotes(employeeCode());
    // The account it already has is no change: nothing is written, and so nothing is said to
    // be saved; only a bill changed by another copy since is told.
    const bool unchanged = vb::Trim(txtAccount[0]->text()).compare(vb::Trim(txtAccountNum->text()), Qt::CaseInsensitive) == 0;
    try {
        HourglassGuard hourglass;
        // The receivable is refreshed with the account change, so the two never disagree.
        if (unchanged) {
            // The body is empty because only the version check is wanted: a bill changed elsewhere
            // raises an error, which the catch below reports.
            accounts::InHeldBillTransaction(m_version, [](Connection&) {}, accounts::BillVersionMove::BeforeFirstWrite);
        } else {
            // Both statements must stay inside this one call, so that a failed refresh also undoes
            // the account change. The version passed is the one read at loading, so the bill is
            // compared with what the clerk was shown.
            accounts::InTransaction([&](Connection& db) {
                db.Execute("Billing..sp_VELK_UpdateAccountNum '" + admission + "', " + " '" + EscapeQuotes(txtAccount[0]->text()) +
                           "', '" + employee + "', " + accounts::BillVersionArgument(m_version.Version()));
                db.Execute("Billing..spVelk_UpdateReceivableInfo '" + admission + "', NULL ,'" + employee + "'");
            });
        }
    } catch (const std::exception& e) {
        ui().MsgBox("There was an error in saving the data!\r\n" + ErrorDescription(e), vbCritical, QStringLiteral("Error"));
        return;
    }
    // The addition binds tighter than the conditional, so the shared-bill note follows only the
    // saved message, not the one for an unchanged account.
    ui().MsgBox(unchanged ? accounts::NothingChangedSentence() : QStringLiteral("Data successfully saved!") + SharedBillNote(m_admissionNumber),
                vbInformation, QStringLiteral("Notification"));
    close();
}

// The accounts:: prefix is essential: without it the name would find this member again and the
// call would never end.
QString frmUpDateAccountNum::SharedBillNote(const QString& admission) { return accounts::SharedBillNote(admission); }

// Suspended before the window goes, so that the code box losing the focus does not run its check
// and raise a message during closing.
void frmUpDateAccountNum::closeEvent(QCloseEvent* event) {
    m_checks->setSuspended(true);
    QWidget::closeEvent(event);
}

}  // namespace ar
