/*
 * Builds a single shared window that shows one account and saves its zone through a stored
 * procedure. Show holds back the focus checks while Form_Load empties the boxes and refills them
 * from the admission or out-patient visit, the patient master and billing. Leaving a barangay box
 * then runs barangayLeft, whose successful lookup enables Save; save writes the entries and closes
 * the window. AdmissionNumber and HospNum must be set before Show, because the load looks
 * everything up by them, and save reads AdmissionNumber again.
 */
#include "frmZoningEntry.h"

#include "AccountWindowKit.h"
#include "AccountCommands2.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "shell/ModKeys.h"
#include "shell/modStartup.h"
#include "shell/TextBox.h"

#include <QApplication>
#include <QCloseEvent>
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

// Qt patterns write the month as MM, since mm means minutes there; the vb::Format calls below use
// the VB spelling mm/dd/yyyy. Both are meant to give the same text, such as 03/07/2024, so the two
// patterns must not be swapped.
QString dateText(const QDateTime& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

}  // namespace

// The lambda stands inside a member function because the constructor is private and OneWindow
// could not call it directly.
frmZoningEntry& frmZoningEntry::instance() {
    return OneWindow<frmZoningEntry>([] { return new frmZoningEntry; });
}

// Reads the slot without building a window, so callers must test the pointer before using it.
frmZoningEntry* frmZoningEntry::existing() { return WindowSlot<frmZoningEntry>().data(); }

frmZoningEntry::frmZoningEntry() {
    setObjectName(QStringLiteral("frmZoningEntry"));
    setWindowTitle(QStringLiteral("Zoning Entry"));
    auto* layout = new QVBoxLayout(this);

    lblTitle = NewTitleLabel(QStringLiteral("Zoning Entry"), this);
    layout->addWidget(lblTitle);

    auto* top = new QGridLayout;
    // The disabled boxes only display the account. save takes the number from AdmissionNumber, not
    // from txtIDNum.
    txtIDNum = NewDisabledLineEdit(this, QStringLiteral("txtIDNum"));
    txtHospNum = NewDisabledLineEdit(this, QStringLiteral("txtHospNum"));
    txtAccountNum = NewDisabledLineEdit(this, QStringLiteral("txtAccountNum"));
    AddLabelledField(top, 0, 0, QStringLiteral("Admission #"), txtIDNum);
    AddLabelledField(top, 0, 2, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(top, 0, 4, QStringLiteral("Account #"), txtAccountNum);
    layout->addLayout(top);

    auto* name = new QGroupBox(QStringLiteral("Patient's Name"), this);
    name->setObjectName(QStringLiteral("fraName"));
    auto* ng = new QGridLayout(name);
    const char* nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        txtPatientName << NewDisabledLineEdit(name, QStringLiteral("txtPatientName_%1").arg(i));
        // Each name takes two grid columns, label and box, so the three pairs start at columns 0,
        // 2 and 4.
        AddLabelledField(ng, 0, 2 * i, QString::fromLatin1(nameLabels[i]), txtPatientName[i]);
    }
    layout->addWidget(name);

    auto* address = new QGroupBox(QStringLiteral("Patient's Address"), this);
    address->setObjectName(QStringLiteral("fraAddress"));
    auto* ag = new QGridLayout(address);
    // The keys are 0, 1 and 3, with no entry 2. Reading txtAddress[2] through the map's operator
    // would insert a null pointer, so loop over the existing keys.
    for (int i : {0, 1, 3}) txtAddress[i] = NewDisabledLineEdit(address, QStringLiteral("txtAddress_%1").arg(i));
    txtZipCode = NewDisabledLineEdit(address, QStringLiteral("txtZipCode"));
    AddLabelledField(ag, 0, 0, QStringLiteral("House/St."), txtAddress[0], 3);
    AddLabelledField(ag, 1, 0, QStringLiteral("Barangay"), txtAddress[1]);
    AddLabelledField(ag, 1, 2, QStringLiteral("Zip Code"), txtZipCode);
    AddLabelledField(ag, 2, 0, QStringLiteral("Town/Prov."), txtAddress[3], 3);
    layout->addWidget(address);

    auto* entries = new QGridLayout;
    txtAdmDate = NewMaskedDateEdit(this, QStringLiteral("txtAdmDate"));
    txtDcrDate = NewMaskedDateEdit(this, QStringLiteral("txtDcrDate"));
    txtHospitalBill = NewLineEdit(this, QStringLiteral("txtHospitalBill"), 30);
    txtMedicalFee = NewLineEdit(this, QStringLiteral("txtMedicalFee"), 30);
    AddLabelledField(entries, 0, 0, QStringLiteral("Adm. Date"), txtAdmDate);
    AddLabelledField(entries, 0, 2, QStringLiteral("Dcr. Date"), txtDcrDate);
    AddLabelledField(entries, 1, 0, QStringLiteral("Hospital Bill"), txtHospitalBill);
    AddLabelledField(entries, 1, 2, QStringLiteral("Medical Fee"), txtMedicalFee);
    txtBarangay << NewLineEdit(this, QStringLiteral("txtBarangay_0")) << NewLineEdit(this, QStringLiteral("txtBarangay_1"));
    LimitToColumn(txtBarangay[0], QStringLiteral("Billing..tbVelkZoning"), QStringLiteral("Zone"));
    cmdFind = new QPushButton(QStringLiteral("..."), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    entries->addWidget(new QLabel(QStringLiteral("Barangay")), 2, 0);
    entries->addWidget(txtBarangay[0], 2, 1);
    entries->addWidget(cmdFind, 2, 2);
    entries->addWidget(txtBarangay[1], 2, 3);
    layout->addLayout(entries);

    auto* buttons = new QHBoxLayout;
    optOptions = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    for (QPushButton* b : optOptions) b->setFlat(true);
    layout->addLayout(buttons);

    // The calls form a chain: each one places its second widget after its first, so a new box has
    // to be linked in at both sides to keep the order down to Cancel.
    setTabOrder(txtAdmDate, txtDcrDate);
    setTabOrder(txtDcrDate, txtHospitalBill);
    setTabOrder(txtHospitalBill, txtMedicalFee);
    setTabOrder(txtMedicalFee, txtBarangay[0]);
    setTabOrder(txtBarangay[0], cmdFind);
    setTabOrder(cmdFind, txtBarangay[1]);
    setTabOrder(txtBarangay[1], optOptions[0]);
    setTabOrder(optOptions[0], optOptions[1]);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add({txtBarangay[0], txtBarangay[1]}, [this] { return barangayLeft(); });

    // Esc closes the window at once, without the question of Cancel.
    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, rules);

    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtBarangay[0], false); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { save(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { cancel(); });
}

// A window that PrepareShared turns down is left as it is, without a reload. The checks are
// suspended during the load because filling the boxes is not the user leaving them. An error in
// the load is reported and the window still opens, with Save disabled by clearControls.
void frmZoningEntry::Show(bool modal) {
    if (!ui().PrepareShared(this, modal)) return;
    m_checks->setSuspended(true);
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    // showModal returns only after the window closes, so the checks must be on again before it.
    // The other path turns them on after showChild, which keeps focus changes during opening from
    // starting a lookup.
    if (modal) {
        m_checks->setSuspended(false);
        ui().showModal(this);
        return;
    }
    ui().showChild(this);
    m_checks->setSuspended(false);
}

void frmZoningEntry::clearControls() {
    // findChildren searches all levels, so the boxes inside the two group boxes are emptied too.
    // Without this, a reload that finds nothing would keep the previous account's values.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->clear();
    // Save stays disabled until barangayLeft finds a zone for the account now loaded.
    optOptions[0]->setEnabled(false);
}

// The order matters: clearing comes first, then the account and its patient, then the master
// patient, which may overwrite the patient boxes.
void frmZoningEntry::Form_Load() {
    clearControls();
    txtIDNum->setText(AdmissionNumber);

    const auto fillAccount = [this](const AccountRecord& account, const QDateTime& admitted, const QDateTime& discharged) {
        txtAccountNum->setText(account.AccountNumber);
        // An account without an admission date shows the current date instead, while a missing
        // discharge date shows the blank mask, which save turns into an empty text.
        txtAdmDate->SetText(admitted.isValid() ? dateText(admitted) : vb::Format(gCurDate, QStringLiteral("mm/dd/yyyy")));
        if (discharged.isValid()) txtDcrDate->SetText(dateText(discharged));
        else txtDcrDate->SetText(MaskedDateEdit::BlankText());
    };
    const auto fillPatient = [this](const clsPatientMaster& patient) {
        ShowPatientBoxes(patient, !HospNum.isEmpty(), {txtHospNum, txtPatientName, txtAddress, txtZipCode});
    };

    // The form of the number picks the source: one such as 12345 is opened as an admission, one
    // containing letters such as 12345B as an out-patient visit.
    if (vb::IsNumeric(AdmissionNumber)) {
        // This is a reference to the shared admission object, so OpenAdmission changes what its
        // other users see.
        clsAdmission& admission = *gAdmission;
        if (admission.OpenAdmission(AdmissionNumber, HospNum)) {
            fillAccount(admission.Account, admission.AdmissionDate, admission.DischargeDate);
            fillPatient(admission.Patient);
        }
    } else {
        clsOutPatient& visit = gPatientSearch->PatientClass()->clsoutpatient;
        bool found = false;
        // A failed out-patient lookup counts as not found, so the master patient and the bills
        // below are still loaded. An exception from the admission branch instead ends the load and
        // is reported by Show.
        try {
            found = visit.OpenOutPatient(AdmissionNumber);
        } catch (const std::exception&) {
            found = false;
        }
        if (found) fillAccount(visit.Account, visit.AdmissionDate, visit.DischargeDate);
    }
    // The master file's patient replaces what the admission showed; a number it does not
    // hold (an empty one included) leaves the admission's patient on screen rather than
    // blanking it.
    clsPatientMaster master(gPatientSearch->Connection());
    if (master.LoadPatient(HospNum)) fillPatient(master);

    // The bills are fetched by number even when neither lookup found an account. They are only
    // starting values: save sends whatever text the boxes hold by then.
    txtHospitalBill->setText(gBilling->HospitalBill(AdmissionNumber));
    txtMedicalFee->setText(gBilling->MedicalFee(AdmissionNumber));
}

// Runs for either barangay box but searches by the zone code in box 0 alone, so text typed into
// the name box is replaced by the name found or cleared. The result is true in both cases and does
// not tell whether a zone was found.
bool frmZoningEntry::barangayLeft() {
    clsSearch& search = *gBilling->clsSearch;
    if (search.SearchBarangay(txtBarangay[0]->text().trimmed())) {
        txtBarangay[0]->setText(search.Zone);
        txtBarangay[1]->setText(search.Barangay);
        // A failed lookup does not touch this state; it empties the zone box, which save checks
        // for itself.
        optOptions[0]->setEnabled(true);
    } else {
        txtBarangay[0]->clear();
        txtBarangay[1]->clear();
    }
    return true;
}

// Sends five arguments by position: admission number, zone code, discharge date, hospital bill and
// medical fee. Their order must match the procedure's parameters.
void frmZoningEntry::save() {
    if (txtBarangay[0]->text().trimmed().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please enter patient's barangay!"), vbInformation, QStringLiteral("Warning"));
        txtBarangay[0]->setFocus();
        return;
    }
    // An unfilled date mask is spaces around two slashes, and trimming the outer spaces leaves a
    // slash, two spaces and a slash. That text is sent as an empty date rather than passed to
    // vb::Format.
    const QString dcrDate = txtDcrDate->Text().trimmed() == QLatin1String("/  /")
                                ? QString()
                                : vb::Format(txtDcrDate->Text(), QStringLiteral("mm/dd/yyyy"));
    // The boxes refuse a typed apostrophe but not a pasted one: every value is escaped.
    const QString sql = "Billing..sp_VELK_SaveZoning '" + EscapeQuotes(AdmissionNumber) + "', " + " '" +
                        EscapeQuotes(txtBarangay[0]->text()) + "', '" + EscapeQuotes(dcrDate) + "',  " + " '" +
                        EscapeQuotes(txtHospitalBill->text()) + "', '" + EscapeQuotes(txtMedicalFee->text()) + "'";
    // On failure the window stays open with its entries, so the user can try again.
    if (!ExecuteInTransaction(sql)) {
        ui().MsgBox(QStringLiteral("There was an error in saving the data!"), vbCritical, QStringLiteral("Error"));
        return;
    }
    ui().MsgBox(QStringLiteral("Data successfully saved!"), vbInformation, QStringLiteral("Notification"));
    close();
}

void frmZoningEntry::cancel() {
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbQuestion | vbYesNo,
                    QStringLiteral("Vreification")) == vbYes)
        close();
}

// Closing takes the focus out of the boxes, which must not start a lookup on a window that is
// going away. The next Show turns the checks on again.
void frmZoningEntry::closeEvent(QCloseEvent* event) {
    m_checks->setSuspended(true);
    QWidget::closeEvent(event);
}

}  // namespace ar
