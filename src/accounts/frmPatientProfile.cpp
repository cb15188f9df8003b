/*
 * Puts one patient's master-file entry on screen, lets a clerk fill or change it, and writes it
 * back. When the window shows, Form_Load clears the controls and, if HospNum names a patient,
 * copies the shared record gAdmission->Patient into them; a name search can bring in another
 * patient later. As the focus leaves a box, the functions given to m_checks look up its code and
 * fill the description beside it. save() runs ValidateProfile and then SaveProfile, which copies
 * the boxes back into the shared record and stores it. m_recordLoaded tells SaveProfile whether
 * that record may be built upon.
 */
#include "frmPatientProfile.h"

#include "shell/SignedInUser.h"

#include "AccountWindowKit.h"
#include "AccountCommands2.h"
#include "platform/db/FailedSave.h"
#include "platform/components/Admission.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "shell/ModKeys.h"
#include "shell/WindowHeading.h"
#include "shell/frmMasterSearch.h"
#include "shell/modStartup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

// The civil-status texts of the list, in the order of their codes "0" to "5".
const QStringList& civilStatusTexts() {
    // The place in the list is the stored code: SaveProfile writes the index, so "Married" at
    // index 2 is saved as "2". A text inserted anywhere but at the end would shift the codes of
    // those after it.
    static const QStringList texts = {QStringLiteral("Child"),     QStringLiteral("Single"),
                                      QStringLiteral("Married"),   QStringLiteral("Widow"),
                                      QStringLiteral("Separated"), QStringLiteral("Divorced")};
    return texts;
}

// A box that only shows what the window or a look-up puts in; it still takes the focus,
// so that leaving it runs its pair's look-up.
QLineEdit* displayBox(QWidget* parent, const QString& name) {
    // Read-only rather than disabled, because a disabled box could not take the focus and its
    // pair's check would not see it being left.
    QLineEdit* edit = NewLineEdit(parent, name);
    edit->setReadOnly(true);
    return edit;
}

QPushButton* findButton(QWidget* parent, int index) {
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QStringLiteral("cmdBuild_%1").arg(index));
    // In a QDialog, Enter presses an auto-default button. With that off, Enter in a box is left to
    // the key rule that moves on to the next field.
    b->setAutoDefault(false);
    return b;
}

// The result already carries its surrounding quotes, so callers join it straight into a statement
// and add none of their own.
QString q(const QString& text) { return "'" + EscapeQuotes(text) + "'"; }

}  // namespace

frmPatientProfile& frmPatientProfile::instance() {
    return OneWindow<frmPatientProfile>([] { return new frmPatientProfile; });
}

// Reads the slot without passing a maker, so it creates no window and the caller must be ready for
// null.
frmPatientProfile* frmPatientProfile::existing() { return WindowSlot<frmPatientProfile>().data(); }

frmPatientProfile::frmPatientProfile() {
    setObjectName(QStringLiteral("frmPatientProfile"));
    // The window has no caption of its own: the title label names it.
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QGridLayout;
    lblTitleShadow = new QLabel(QStringLiteral("Patient/Company Profile"), this);
    lblTitleShadow->setObjectName(QStringLiteral("lblTitleShadow"));
    lblTitle = new QLabel(QStringLiteral("Patient/Company Profile"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    PlaceHeading(heading, 0, 0, lblTitle, lblTitleShadow);  // the heading drawn once, with its shadow
    layout->addLayout(heading);
    Label3 = new QLabel(
        QStringLiteral("Type the LastName / Hospital Number / Company Number of the Patient or <ESC>/Close to exit"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(Label3);

    // Made before the frames because each frame places its own buttons by index. Adding a button
    // to a frame's layout makes it that frame's child.
    for (int i = 0; i < 5; ++i) cmdBuild << findButton(this, i);

    auto* numbers = new QGridLayout;
    txtHospNum = NewLineEdit(this, QStringLiteral("txtHospNum"), 8);
    txtLinkNum = NewLineEdit(this, QStringLiteral("txtLinkNum"), 8);
    AddLabelledField(numbers, 0, 0, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(numbers, 0, 2, QStringLiteral("Linked PNO:"), txtLinkNum);
    layout->addLayout(numbers);

    fraName = new QGroupBox(QStringLiteral("Patient's Name"), this);
    fraName->setObjectName(QStringLiteral("fraName"));
    auto* ng = new QGridLayout(fraName);
    const char* nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) txtPatientName << NewLineEdit(fraName, QStringLiteral("txtPatientName_%1").arg(i), 30);
    AddLabelledField(ng, 0, 0, QString::fromLatin1(nameLabels[0]), txtPatientName[0]);
    AddLabelledField(ng, 0, 2, QString::fromLatin1(nameLabels[1]), txtPatientName[1]);
    ng->addWidget(cmdBuild[4], 0, 4);
    AddLabelledField(ng, 0, 5, QString::fromLatin1(nameLabels[2]), txtPatientName[2]);
    layout->addWidget(fraName);

    fraAddress = new QGroupBox(QStringLiteral("Patient's Address"), this);
    fraAddress->setObjectName(QStringLiteral("fraAddress"));
    auto* ag = new QGridLayout(fraAddress);
    // The map has keys 0, 1 and 3 only. Reading txtAddress[2] with the index operator would add a
    // null entry, so code that walks the boxes must not count from 0 to 3.
    txtAddress[0] = NewLineEdit(fraAddress, QStringLiteral("txtAddress_0"));
    txtAddress[1] = NewLineEdit(fraAddress, QStringLiteral("txtAddress_1"));
    txtZipCode = NewLineEdit(fraAddress, QStringLiteral("txtZipCode"));
    txtAddress[3] = displayBox(fraAddress, QStringLiteral("txtAddress_3"));
    LimitToMasterFile(txtAddress[0], "HouseStreet");
    LimitToMasterFile(txtAddress[1], "Barangay");
    LimitToMasterFile(txtZipCode, "ZipCode");
    AddLabelledField(ag, 0, 0, QStringLiteral("House/St."), txtAddress[0], 4);
    AddLabelledField(ag, 1, 0, QStringLiteral("Barangay"), txtAddress[1]);
    AddLabelledField(ag, 1, 2, QStringLiteral("Zip Code"), txtZipCode);
    ag->addWidget(cmdBuild[0], 1, 4);
    AddLabelledField(ag, 2, 0, QStringLiteral("Town/Prov."), txtAddress[3], 4);
    layout->addWidget(fraAddress);

    auto* personal = new QGridLayout;
    txtBirthDate = NewMaskedDateEdit(this, QStringLiteral("txtBirthDate"));
    txtBirthPlace = NewLineEdit(this, QStringLiteral("txtBirthPlace"));
    txtNationality << NewLineEdit(this, QStringLiteral("txtNationality_0")) << displayBox(this, QStringLiteral("txtNationality_1"));
    optSex << new QRadioButton(QStringLiteral("Male"), this) << new QRadioButton(QStringLiteral("Female"), this);
    optSex[0]->setObjectName(QStringLiteral("optSex_0"));
    optSex[1]->setObjectName(QStringLiteral("optSex_1"));
    txtReligion << NewLineEdit(this, QStringLiteral("txtReligion_0")) << displayBox(this, QStringLiteral("txtReligion_1"));
    cboCivilStatus = new QComboBox(this);
    cboCivilStatus->setObjectName(QStringLiteral("cboCivilStatus"));
    // Editable, because fillFromRecord puts in the record's own description, which need not be one
    // of the six texts. SaveProfile copes with such a text by leaving the stored code as it is.
    cboCivilStatus->setEditable(true);
    cboCivilStatus->addItems(civilStatusTexts());
    txtSSSNum = NewLineEdit(this, QStringLiteral("txtSSSNum"));
    txtAccount << NewLineEdit(this, QStringLiteral("txtAccount_0")) << displayBox(this, QStringLiteral("txtAccount_1"));
    txtSpouseName = NewLineEdit(this, QStringLiteral("txtSpouseName"));
    txtFathersName = NewLineEdit(this, QStringLiteral("txtFathersName"));
    txtMothersName = NewLineEdit(this, QStringLiteral("txtMothersName"));
    const std::pair<QLineEdit*, const char*> personalColumns[] = {
        {txtBirthPlace, "BirthPlace"}, {txtNationality[0], "NationalityID"}, {txtReligion[0], "ReligionID"},
        {txtSSSNum, "SSSGSIS"},        {txtAccount[0], "AccountNum"},        {txtSpouseName, "SpouseName"},
        {txtFathersName, "FatherName"}, {txtMothersName, "MotherName"}};
    for (const auto& [box, column] : personalColumns) LimitToMasterFile(box, column);

    AddLabelledField(personal, 0, 0, QStringLiteral("Date Of Birth"), txtBirthDate);
    AddLabelledField(personal, 0, 2, QStringLiteral("Birth Place"), txtBirthPlace, 3);
    AddLabelledField(personal, 1, 0, QStringLiteral("Nationality"), txtNationality[0]);
    personal->addWidget(cmdBuild[3], 1, 2);
    personal->addWidget(txtNationality[1], 1, 3, 1, 3);
    auto* sex = new QHBoxLayout;
    sex->addWidget(optSex[0]);
    sex->addWidget(optSex[1]);
    personal->addLayout(sex, 2, 1);
    AddLabelledField(personal, 3, 0, QStringLiteral("Religion"), txtReligion[0]);
    personal->addWidget(cmdBuild[1], 3, 2);
    personal->addWidget(txtReligion[1], 3, 3, 1, 3);
    AddLabelledField(personal, 4, 0, QStringLiteral("Civil Status"), cboCivilStatus);
    AddLabelledField(personal, 4, 2, QStringLiteral("SSS #:"), txtSSSNum, 3);
    AddLabelledField(personal, 5, 0, QStringLiteral("Acct. #"), txtAccount[0]);
    personal->addWidget(cmdBuild[2], 5, 2);
    personal->addWidget(txtAccount[1], 5, 3, 1, 3);
    AddLabelledField(personal, 6, 0, QStringLiteral("Spouse's Name"), txtSpouseName, 5);
    AddLabelledField(personal, 7, 0, QStringLiteral("Father's Name"), txtFathersName, 5);
    AddLabelledField(personal, 8, 0, QStringLiteral("Mother's Name"), txtMothersName, 5);
    layout->addLayout(personal);

    auto* buttons = new QHBoxLayout;
    optOptions = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    for (QPushButton* b : optOptions) b->setAutoDefault(false);
    layout->addLayout(buttons);

    // The tab order of the field table.
    const QList<QWidget*> order = {txtHospNum,        txtLinkNum,        txtPatientName[0], txtPatientName[1], cmdBuild[4],
                                   txtPatientName[2], txtAddress[0],     txtAddress[1],     txtZipCode,        cmdBuild[0],
                                   txtAddress[3],     txtBirthDate,      txtBirthPlace,     txtNationality[0], cmdBuild[3],
                                   txtNationality[1], optSex[0],         optSex[1],         txtReligion[0],    cmdBuild[1],
                                   txtReligion[1],    cboCivilStatus,    txtSSSNum,         txtAccount[0],     cmdBuild[2],
                                   txtAccount[1],     txtSpouseName,     txtFathersName,    txtMothersName,    optOptions[0],
                                   optOptions[1]};
    // Each call puts the second widget right after the first, so the pairs must run from front to
    // back: 31 widgets make 30 calls. All of them must exist and belong to this window by now.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtHospNum, [this] { return hospNumLeft(); });
    m_checks->add(txtBirthDate, [this] { return birthDateLeft(); });
    m_checks->add(txtZipCode, [this] { return zipCodeLeft(); });
    // Code and description are registered together, so both boxes share one check. The description
    // box can be left too, and that has to end in the same look-up.
    m_checks->add({txtReligion[0], txtReligion[1]}, [this] { return religionLeft(); });
    m_checks->add({txtNationality[0], txtNationality[1]}, [this] { return nationalityLeft(); });
    m_checks->add({txtAccount[0], txtAccount[1]}, [this] { return accountLeft(); });

    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, rules);

    // The order must match cmdBuild 0 to 3: zip code, religion, account, nationality. A swapped
    // pair would make a button look up another box's code.
    QLineEdit* const codeBoxes[] = {txtZipCode, txtReligion[0], txtAccount[0], txtNationality[0]};
    for (int i = 0; i < 4; ++i)
        connect(cmdBuild[i], &QPushButton::clicked, this, [this, codeBox = codeBoxes[i]] { m_checks->find(codeBox, true); });
    // The fifth button stands outside the loop because it has no code box; it opens the search by
    // name.
    connect(cmdBuild[4], &QPushButton::clicked, this, [this] { searchName(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { save(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { cancel(); });
}

void frmPatientProfile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The checks are off while Form_Load fills the boxes and moves the focus; otherwise a box
    // could be checked on values that are only half in place.
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmPatientProfile::done(int result) {
    // Accepting and rejecting both end here. Hiding the window moves the focus, and a check still
    // active would then question the box being left. Clearing m_loaded makes the next showing load
    // afresh, which matters because the window is reused.
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
}

void frmPatientProfile::clearControls() {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // The combo box's inner edit is also found as a QLineEdit child. It is left to the
        // civil-status lines below, which give it the default text.
        if (edit == cboCivilStatus->lineEdit()) continue;
        edit->clear();
    }
    m_accountBefore[0].clear();
    m_accountBefore[1].clear();
    // An earlier patient may have left these disabled: Form_Load locks the number box and
    // LoadFoundPatient the name boxes.
    for (QLineEdit* edit : {txtHospNum, txtPatientName[0], txtPatientName[1], txtPatientName[2]}) edit->setEnabled(true);
    cmdBuild[1]->setEnabled(true);
    optSex[0]->setChecked(true);
    // A new entry starts as Male and, at index 1, "Single". A loaded record then puts its own
    // values over these defaults.
    cboCivilStatus->setCurrentIndex(1);
    cboCivilStatus->setEditText(civilStatusTexts().at(1));
    m_recordLoaded = false;
}

// Handles three cases. An empty HospNum gives a blank new entry; a number that loads fills the
// boxes and locks the number; a number that does not load leaves the blank form with
// m_recordLoaded false, so that a save starts from an empty record.
void frmPatientProfile::Form_Load() {
    clearControls();
    clsPatientMaster& patient = gAdmission->Patient;
    if (HospNum.isEmpty()) {
        txtHospNum->setEnabled(true);
    } else if (patient.LoadPatient(HospNum)) {
        fillFromRecord();
        // hospNumLeft refuses a number that is already in the master file, which a loaded
        // patient's own number is. Disabled, the box cannot take the focus and so is not checked
        // against itself.
        txtHospNum->setEnabled(false);
        m_recordLoaded = true;
    }
    loadLinkNumber(HospNum);
    // Opened again, the window starts at its first field that takes the focus, not where its
    // last use left it: leaving that box would check it on entries just cleared.
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        // Passes over labels, hidden widgets and disabled boxes, so with a loaded patient the
        // locked number box is skipped.
        if (next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) && !next->isHidden()) {
            next->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    ui().setHourglass(false);
}

// Copies the shared record into the boxes without any look-up: the descriptions come from the
// record beside their codes. It sets neither m_recordLoaded nor the linked number, so both callers
// do that themselves.
void frmPatientProfile::fillFromRecord() {
    const clsPatientMaster& patient = gAdmission->Patient;
    txtHospNum->setText(patient.HospitalNumber);
    txtPatientName[0]->setText(patient.LastName.trimmed());
    txtPatientName[1]->setText(patient.FirstName.trimmed());
    txtPatientName[2]->setText(patient.MiddleName.trimmed());
    if (patient.BirthDate.isValid()) txtBirthDate->SetText(patient.BirthDate.toString(QStringLiteral("MM/dd/yyyy")));
    else txtBirthDate->SetText(MaskedDateEdit::BlankText());
    // Any value other than "F", an empty one included, selects Male.
    optSex[patient.Sex == QLatin1String("F") ? 1 : 0]->setChecked(true);
    txtBirthPlace->setText(patient.BirthPlace);
    txtAddress[0]->setText(patient.Address.Housestreet.trimmed());
    txtAddress[1]->setText(patient.Address.Barangay.trimmed());
    txtAddress[3]->setText(patient.Address.Town.trimmed() + ", " + patient.Address.Province);
    txtZipCode->setText(patient.Address.ZipCode);
    // Without a code the list keeps the text it had, which after clearControls is "Single".
    if (!patient.CivilStatus.code.isEmpty()) cboCivilStatus->setEditText(patient.CivilStatus.Description);
    txtNationality[1]->setText(patient.Nationality.Description);
    txtReligion[1]->setText(patient.Religion.Description);
    txtSpouseName->setText(patient.Spouse.SpouseName.trimmed());
    txtFathersName->setText(patient.Father.FatherName.trimmed());
    txtMothersName->setText(patient.Mother.MotherName.trimmed());
    txtAccount[0]->setText(patient.Account.AccountNumber);
    txtAccount[1]->setText(patient.Account.Company);
    // The loaded account is the first value accountLeft can fall back on, so these copies must be
    // taken after both boxes are filled.
    m_accountBefore[0] = txtAccount[0]->text();
    m_accountBefore[1] = txtAccount[1]->text();
    txtSSSNum->setText(patient.SSSGSIS);
    txtNationality[0]->setText(patient.Nationality.code);
    txtReligion[0]->setText(patient.Religion.code);
}

void frmPatientProfile::loadLinkNumber(const QString& hospNum) {
    Recordset rs =
        SQLConnection()->Execute("Select isnull(SeqNum,'') as SeqNum from Patient_Data..tbMaster where HospNum = " + q(hospNum));
    // A null SeqNum arrives as empty text. With no row for the number, the box is left as it was.
    if (!rs.Eof()) txtLinkNum->setText(rs.Text(QStringLiteral("SeqNum")));
}

// Starts the search from the names typed so far and takes over the patient picked. If none is
// picked, the form goes back to an entry without a number: names open again, focus on the middle
// name.
void frmPatientProfile::searchName() {
    frmMasterSearch& search = frmMasterSearch::instance();
    search.LastName = txtPatientName[0]->text();
    search.FirstName = txtPatientName[1]->text();
    search.MiddleName = txtPatientName[2]->text();
    search.ReturnColumn = 3;
    ui().showModal(&search);
    // Read only after the modal search has closed. HospNum is replaced even when the result is
    // empty, so the number given by the caller is lost then.
    HospNum = search.HospNumber;
    if (!HospNum.isEmpty()) {
        LoadFoundPatient();
        cmdBuild[1]->setEnabled(false);
        return;
    }
    HospNum.clear();
    txtHospNum->clear();
    for (QLineEdit* name : txtPatientName) name->setEnabled(true);
    txtPatientName[2]->setFocus();
}

void frmPatientProfile::LoadFoundPatient() {
    if (!gAdmission->Patient.LoadPatient(HospNum)) {
        // After a failed load the shared record cannot be taken as the patient on screen, so the
        // next save has to clear it first.
        m_recordLoaded = false;
        return;
    }
    fillFromRecord();
    m_recordLoaded = true;
    loadLinkNumber(HospNum);
    // The names are locked once they come from a found patient; searchName opens them again when a
    // later search returns nothing.
    for (QLineEdit* name : txtPatientName) name->setEnabled(false);
}

// Returns true when the number is still free, which lets the focus go. A failed query also returns
// true after its message, so a database error does not hold the clerk in this box.
bool frmPatientProfile::hospNumLeft() {
    Recordset rs;
    try {
        rs = SQLConnection()->Execute("Select hospNum from Patient_Data..tbMaster where HospNum = " + q(txtHospNum->text().trimmed()));
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
        return true;
    }
    if (rs.Eof()) return true;
    // Both answers keep the focus here: OK leaves the typed number for correction, Cancel empties
    // the box.
    if (ui().MsgBox(QStringLiteral("Hospital Number already exist in the masterfile.\nPlease type another Hosp. Number"),
                    vbOKCancel | vbInformation, QStringLiteral("Warning")) == vbCancel)
        txtHospNum->clear();
    return false;
}

bool frmPatientProfile::birthDateLeft() {
    const QString text = txtBirthDate->Text();
    if (txtBirthDate->IsBlank() || !vb::IsDate(text)) {
        // A date that does not exist goes back to what the box held before it was typed,
        // rather than standing in the box for the save to find.
        if (!txtBirthDate->IsBlank()) txtBirthDate->SetText(txtBirthDate->TextOnEntry());
        ui().MsgBox(QStringLiteral("Invalid Date!"), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    // The program's own current date is preferred, and the workstation's date serves only when
    // gCurDate is not a date.
    const QDate today = vb::IsDate(gCurDate) ? vb::CDate(gCurDate).date() : vb::Date();
    // Only a later day is refused; a child born today passes. The refused date stays in the box
    // for correction.
    if (vb::CDate(text).date() > today) {
        ui().MsgBox(QStringLiteral("Birth date can't be later than today!"), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    return true;
}

// Three cases: a typed code is searched and replaced by the code found, a requested search starts
// with empty text whatever the box holds, and a blank box without a request clears the town. Only
// a search without result keeps the focus.
bool frmPatientProfile::zipCodeLeft() {
    bool ok = true;
    if (!txtZipCode->text().trimmed().isEmpty() || gSearchRequested) {
        const QString search = gSearchRequested ? QString() : txtZipCode->text();
        if (gCodeSearch->SearchListing(search, clsCodeSearch::ListAddress)) {
            const AddressItem& address = gCodeSearch->AddressRecord;
            txtZipCode->setText(address.ResultCode);
            txtAddress[3]->setText(address.Town.trimmed() + ", " + address.Province);
        } else {
            ok = false;
        }
    } else {
        txtAddress[3]->clear();
    }
    // The request flag is shared by the code look-ups and counts once. Left set, it would make the
    // next box that is left ignore its typed code.
    gSearchRequested = false;
    return ok;
}

// Works as zipCodeLeft does, on the religion list: the code found replaces what was typed, so box
// 0 ends with a code from the list, and a failed search holds the focus.
bool frmPatientProfile::religionLeft() {
    bool ok = true;
    if (!txtReligion[0]->text().trimmed().isEmpty() || gSearchRequested) {
        const QString search = gSearchRequested ? QString() : txtReligion[0]->text();
        if (gCodeSearch->SearchListing(search, clsCodeSearch::ListReligion)) {
            txtReligion[0]->setText(gCodeSearch->ReligionRecord.ResultCode);
            txtReligion[1]->setText(gCodeSearch->ReligionRecord.Religion);
        } else {
            ok = false;
        }
    } else {
        txtReligion[1]->clear();
    }
    gSearchRequested = false;
    return ok;
}

// Differs from the other code look-ups in its answer: it returns true even when the search finds
// nothing, so nationality never holds the focus.
bool frmPatientProfile::nationalityLeft() {
    if (!txtNationality[0]->text().trimmed().isEmpty() || gSearchRequested) {
        const QString search = gSearchRequested ? QString() : txtNationality[0]->text();
        if (gCodeSearch->SearchListing(search, clsCodeSearch::ListNationality)) {
            txtNationality[0]->setText(gCodeSearch->NationalityRecord.ResultCode);
            txtNationality[1]->setText(gCodeSearch->NationalityRecord.Nationality);
        }
    } else {
        txtNationality[1]->clear();
    }
    gSearchRequested = false;
    return true;
}

bool frmPatientProfile::accountLeft() {
    const QString typed = txtAccount[0]->text();
    // A patient's own number (more than four characters, the first six all digits) is
    // taken as typed: it names no company.
    if (typed.size() > 4 && vb::IsNumeric(typed.left(6))) return true;
    bool ok = true;
    if (!typed.trimmed().isEmpty() || gSearchRequested) {
        clsSearch& search = *gBilling->clsSearch;
        if (search.SearchCompany(typed.trimmed())) {
            txtAccount[0]->setText(search.CompanyCode);
            txtAccount[1]->setText(search.CompanyName);
            // The accepted pair becomes the new fall-back. If "C001" is accepted and "XX" is typed
            // next and refused, the box shows "C001" and its company again.
            m_accountBefore[0] = search.CompanyCode;
            m_accountBefore[1] = search.CompanyName;
        } else {
            txtAccount[0]->setText(m_accountBefore[0]);
            txtAccount[1]->setText(m_accountBefore[1]);
            ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
            ok = false;
        }
    } else {
        txtAccount[1]->clear();
    }
    gSearchRequested = false;
    return ok;
}

// Each test is worked out while the array is built, before any message appears. Each failed one
// then gets its own message, and the focus ends on the last: with birthday and address both
// missing there are two messages and the clerk lands in the house/street box.
bool frmPatientProfile::ValidateProfile() {
    const struct {
        bool failed;
        const char* message;
        QWidget* focus;
    } checks[] = {
        {!vb::IsDate(txtBirthDate->Text()) || txtBirthDate->IsBlank(), "Please enter the patient's birthday!", txtBirthDate},
        {txtPatientName[0]->text().isEmpty(), "Please enter the patient's last name!", txtPatientName[0]},
        {txtPatientName[1]->text().isEmpty(), "Please enter the patient's first name!", txtPatientName[1]},
        {txtAddress[0]->text().isEmpty(), "Please enter the patient's Address!", txtAddress[0]},
    };
    bool valid = true;
    // The setFocus calls below would otherwise run the check of the box being left and mix its
    // messages with these.
    m_checks->setSuspended(true);
    for (const auto& c : checks) {
        if (!c.failed) continue;
        ui().MsgBox(QString::fromLatin1(c.message), vbInformation, QStringLiteral("Warning"));
        c.focus->setFocus();
        valid = false;
    }
    m_checks->setSuspended(false);
    return valid;
}

// Copies the boxes into the shared record and stores it. A database failure comes back as false
// rather than an exception, and save() turns that into a message.
bool frmPatientProfile::SaveProfile() {
    ui().setHourglass(true);
    clsPatientMaster& patient = gAdmission->Patient;
    // A record that does not hold the patient on screen may still hold another patient's
    // values (the record is shared by the whole program): a new entry starts empty.
    if (!m_recordLoaded) patient.Clear();
    ConnectionPtr db = SQLConnection();
    bool updated = false;
    try {
        // The trimmed number goes back into the box, so the record and the linked-number update
        // below use the same key.
        txtHospNum->setText(txtHospNum->text().trimmed());
        patient.HospitalNumber = txtHospNum->text();
        patient.LastName = txtPatientName[0]->text();
        patient.FirstName = txtPatientName[1]->text();
        patient.MiddleName = txtPatientName[2]->text();
        // A patient without an account pays for himself: with hospital number "123456" and a blank
        // account box, the account number stored is "123456".
        patient.Account.AccountNumber = txtAccount[0]->text().trimmed().isEmpty() ? patient.HospitalNumber : txtAccount[0]->text();
        patient.Address.Housestreet = txtAddress[0]->text();
        patient.Address.Barangay = txtAddress[1]->text();
        patient.Address.ZipCode = txtZipCode->text();
        patient.Sex = optSex[0]->isChecked() ? QStringLiteral("M") : optSex[1]->isChecked() ? QStringLiteral("F") : QString();
        // The conversion relies on ValidateProfile having refused a blank or impossible date
        // beforehand.
        patient.BirthDate = vb::CDate(txtBirthDate->Text());
        const int civil = civilStatusTexts().indexOf(cboCivilStatus->currentText());
        // A text outside the list gives -1 and leaves the code as it was, so a loaded record keeps
        // its own.
        if (civil >= 0) patient.CivilStatus.code = QString::number(civil);
        patient.SSSGSIS = txtSSSNum->text();
        patient.BirthPlace = txtBirthPlace->text();
        patient.Nationality.code = txtNationality[0]->text();
        patient.Religion.code = txtReligion[0]->text();
        patient.Spouse.SpouseName = txtSpouseName->text();
        patient.Mother.MotherName = txtMothersName->text();
        patient.Father.FatherName = txtFathersName->text();
        patient.UserID = SignedInEmployeeCode();

        // The record and its linked number are one save: both are written or neither.
        db->BeginTrans();
        updated = patient.Update();
        if (updated) {
            // Must follow Update: for a new patient there is no master row to carry the linked
            // number until then.
            db->Execute("Update Patient_Data..tbMaster Set SeqNum = " + q(txtLinkNum->text().trimmed()) +
                        " where HospNum = " + q(txtHospNum->text().trimmed()));
            db->CommitTrans();
        } else {
            db->RollbackTrans();
        }
    } catch (const std::exception&) {
        RollbackFailedSave(*db);
        // Needed when Update succeeded but the linked number or the commit failed: the flag is
        // already true by then, though nothing was kept.
        updated = false;
    }
    // From here the shared record matches the screen, so a further save would build on it instead
    // of clearing it.
    if (updated) m_recordLoaded = true;
    ui().setHourglass(false);
    return updated;
}

// The window closes only after a successful save. After a failed check or save it stays open with
// the entries, so the clerk can correct them and try again.
void frmPatientProfile::save() {
    if (!ValidateProfile()) return;
    if (SaveProfile()) {
        ui().MsgBox(QStringLiteral("Patient/Company profile was successfully saved!"), vbInformation,
                    QStringLiteral("Notification"));
        accept();
        return;
    }
    ui().MsgBox(QStringLiteral("An Error occured while saving the data!\nPlease check the data entered and try saving it again"),
                vbCritical, QStringLiteral("Notification"));
}

void frmPatientProfile::cancel() {
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbQuestion | vbYesNo,
                    QStringLiteral("Vreification")) == vbYes)
        reject();
}

}  // namespace ar
