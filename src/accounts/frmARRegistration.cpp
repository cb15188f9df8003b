#include "accounts/frmARRegistration.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/ProfFeeGrid.h"
#include "platform/db/FailedSave.h"
#include "platform/components/PatientRecord.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "shell/ModKeys.h"
#include "shell/ModPosting.h"
#include "shell/ModText.h"
#include "shell/NumberBox.h"
#include "shell/ctlGrid.h"
#include "shell/frmMasterSearch.h"
#include "shell/modStartup.h"
#include "shell/TextBox.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kToBeGenerated = QStringLiteral("TO BE GENERATED");
const QStringList kCivilStatuses = {QStringLiteral("Child"), QStringLiteral("Single"), QStringLiteral("Married"),
                                    QStringLiteral("Widow"), QStringLiteral("Separated"), QStringLiteral("Divorced")};

QDateEdit* datePicker(const QString& name) {
    auto* picker = new QDateEdit;
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    SelectClickedDatePart(picker);
    return picker;
}

QString mmddyyyy(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

// Dates compare as "yyyy/mm/dd" texts.
QString sortable(const QString& dateText) { return vb::CDate(dateText).date().toString(QStringLiteral("yyyy/MM/dd")); }

bool isBound(const QString& dateText) { return !MaskedDateEdit::IsBlankText(dateText) && vb::IsDate(dateText); }

}  // namespace

frmARRegistration& frmARRegistration::instance() {
    return OneWindow<frmARRegistration>([] { return new frmARRegistration; });
}

frmARRegistration* frmARRegistration::existing() { return WindowSlot<frmARRegistration>().data(); }

frmARRegistration::frmARRegistration() {
    setObjectName(QStringLiteral("frmARRegistration"));
    setWindowTitle(QStringLiteral("Beginning Balance (Account Info)"));

    lblHeading = NewHeadingLabel(QStringLiteral("Manual Posting of Receivables"));

    cmdBuild[0] = NewFindButton(QStringLiteral("cmdBuild_0"));
    cmdBuild[1] = NewFindButton(QStringLiteral("cmdBuild_1"));
    cmdBuild[2] = NewFindButton(QStringLiteral("cmdBuild_2"));
    cmdBuild[3] = NewFindButton(QStringLiteral("cmdBuild_3"));
    cmdBuild[4] = NewFindButton(QStringLiteral("cmdBuild_4"));

    // Admission information.
    auto* admissionFrame = new QGroupBox(QStringLiteral("Admission Information"));
    auto* admissionGrid = new QGridLayout(admissionFrame);
    const QStringList nameLabels = {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")};
    for (int i = 0; i < 3; ++i) txtPatientName[i] = NewLineEdit(nullptr, QStringLiteral("txtPatientName_%1").arg(i), 30);
    AddLabelledField(admissionGrid, 0, 0, nameLabels[0], txtPatientName[0]);
    admissionGrid->addWidget(cmdBuild[1], 0, 2);
    AddLabelledField(admissionGrid, 1, 0, nameLabels[1], txtPatientName[1]);
    AddLabelledField(admissionGrid, 2, 0, nameLabels[2], txtPatientName[2]);
    txtAccount[0] = NewLineEdit(nullptr, QStringLiteral("txtAccount_0"));
    LimitToColumn(txtAccount[0], QStringLiteral("Billing..tbVelkMaster"), QStringLiteral("AccountNum"));
    txtAccount[1] = NewLookUpResultBox(nullptr, QStringLiteral("txtAccount_1"));
    AddLabelledField(admissionGrid, 3, 0, QStringLiteral("Company"), txtAccount[0]);
    admissionGrid->addWidget(cmdBuild[2], 3, 2);
    admissionGrid->addWidget(txtAccount[1], 3, 3, 1, 2);
    txtHospNum = NewLookUpResultBox(nullptr, QStringLiteral("txtHospNum"));
    AddLabelledField(admissionGrid, 4, 0, QStringLiteral("Hosp. #"), txtHospNum);
    dtpAdmDate = datePicker(QStringLiteral("dtpAdmDate"));
    dtpDcrDate = datePicker(QStringLiteral("dtpDcrDate"));
    AddLabelledField(admissionGrid, 5, 0, QStringLiteral("Adm. Date"), dtpAdmDate);
    AddLabelledField(admissionGrid, 6, 0, QStringLiteral("Dcr. Date"), dtpDcrDate);

    // Personal information.
    auto* personalFrame = new QGroupBox(QStringLiteral("Personal Information"));
    auto* personalGrid = new QGridLayout(personalFrame);
    int row = 0;
    txtBirthPlace = NewLineEdit(nullptr, QStringLiteral("txtBirthPlace"));
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("Birth Place"), txtBirthPlace, 3);
    txtNationality[0] = NewLineEdit(nullptr, QStringLiteral("txtNationality_0"));
    txtNationality[1] = NewLookUpResultBox(nullptr, QStringLiteral("txtNationality_1"));
    AddLabelledField(personalGrid, row, 0, QStringLiteral("Nationality"), txtNationality[0]);
    personalGrid->addWidget(cmdBuild[3], row, 2);
    personalGrid->addWidget(txtNationality[1], row++, 3);
    txtReligion[0] = NewLineEdit(nullptr, QStringLiteral("txtReligion_0"));
    txtReligion[1] = NewLookUpResultBox(nullptr, QStringLiteral("txtReligion_1"));
    AddLabelledField(personalGrid, row, 0, QStringLiteral("Religion"), txtReligion[0]);
    personalGrid->addWidget(cmdBuild[4], row, 2);
    personalGrid->addWidget(txtReligion[1], row++, 3);
    txtAddress[0] = NewLineEdit(nullptr, QStringLiteral("txtAddress_0"));
    txtAddress[1] = NewLineEdit(nullptr, QStringLiteral("txtAddress_1"));
    txtAddress[3] = NewLookUpResultBox(nullptr, QStringLiteral("txtAddress_3"));
    txtZipCode = NewLineEdit(nullptr, QStringLiteral("txtZipCode"));
    LimitToMasterFile(txtAddress[0], "HouseStreet");
    LimitToMasterFile(txtAddress[1], "Barangay");
    LimitToMasterFile(txtZipCode, "ZipCode");
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("House/St."), txtAddress[0], 3);
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("Barangay"), txtAddress[1], 3);
    AddLabelledField(personalGrid, row, 0, QStringLiteral("Zip Code"), txtZipCode);
    personalGrid->addWidget(cmdBuild[0], row, 2);
    personalGrid->addWidget(txtAddress[3], row++, 3);
    txtBirthDate = NewMaskedDateEdit(nullptr, QStringLiteral("txtBirthDate"));
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("Date Of Birth"), txtBirthDate);
    m_sexGroup = new QButtonGroup(this);
    auto* sexRow = new QHBoxLayout;
    const QStringList sexes = {QStringLiteral("Male"), QStringLiteral("Female")};
    for (int i = 0; i < 2; ++i) {
        optSex[i] = new QRadioButton(sexes[i]);
        optSex[i]->setObjectName(QStringLiteral("optSex_%1").arg(i));
        m_sexGroup->addButton(optSex[i], i);
        sexRow->addWidget(optSex[i]);
    }
    sexRow->addStretch();
    personalGrid->addWidget(new QLabel(QStringLiteral("Sex")), row, 0);
    personalGrid->addLayout(sexRow, row++, 1, 1, 3);
    cboCivilStatus = new QComboBox;
    cboCivilStatus->setObjectName(QStringLiteral("cboCivilStatus"));
    cboCivilStatus->addItems(kCivilStatuses);
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("Civil Status"), cboCivilStatus);
    txtSSSNum = NewLineEdit(nullptr, QStringLiteral("txtSSSNum"));
    LimitToMasterFile(txtSSSNum, "SSSGSIS");
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("SSS #:"), txtSSSNum);
    txtAge = NewLineEdit(nullptr, QStringLiteral("txtAge"));
    txtAge->setInputMask(QStringLiteral("000"));
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("Age"), txtAge);
    cboPatientType = new QComboBox;
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    cboPatientType->addItems({QStringLiteral("Out-Patient"), QStringLiteral("In-Patient")});
    AddLabelledField(personalGrid, row++, 0, QStringLiteral("Patient Type"), cboPatientType);

    // The bill and the doctors' fees.
    txtAmount = NewLineEdit(nullptr, QStringLiteral("txtAmount"));
    MakeAmountBox(txtAmount, QStringLiteral("Hospital Bill"));
    txtAmount->setAlignment(Qt::AlignRight);
    grdProfFee = new ctlGrid;
    grdProfFee->setObjectName(QStringLiteral("grdProfFee"));
    grdProfFee->setMinimumHeight(160);
    m_fees = new ProfFeeGrid(grdProfFee, this);
    auto* billRow = new QHBoxLayout;
    billRow->addWidget(new QLabel(QStringLiteral("Hospital Bill")));
    billRow->addWidget(txtAmount);
    billRow->addStretch();

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> options =
        AddButtonRow(buttons, nullptr, QStringLiteral("cmdOptions"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        cmdOptions[i] = options[i];
        cmdOptions[i]->setAutoDefault(false);
    }

    auto* frames = new QHBoxLayout;
    frames->addWidget(admissionFrame, 1);
    frames->addWidget(personalFrame, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addLayout(frames);
    layout->addLayout(billRow);
    layout->addWidget(new QLabel(QStringLiteral("Professional Fee")));
    layout->addWidget(grdProfFee, 1);
    layout->addLayout(buttons);

    const QList<QWidget*> tabOrder = {txtPatientName[0], txtPatientName[1], cmdBuild[1], txtPatientName[2], txtAccount[0],
                                      cmdBuild[2], dtpAdmDate, dtpDcrDate, txtBirthPlace, txtNationality[0], cmdBuild[3],
                                      txtReligion[0], cmdBuild[4], txtAddress[0], txtAddress[1], txtZipCode, cmdBuild[0],
                                      txtBirthDate, optSex[0], optSex[1], cboCivilStatus, txtSSSNum, txtAge, cboPatientType,
                                      txtAmount, grdProfFee, cmdOptions[0], cmdOptions[1]};
    for (int i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The window sees every key first, except what the fee grid takes for itself: Enter
    // moves on, an apostrophe is dropped, letters are upper-cased.
    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    InstallKeyFilter(this, keys);
    KeyRules amountKeys;
    amountKeys.allowedChars = DigitChars() + ".";
    amountKeys.zeroReplaced = true;
    InstallKeyFilter(txtAmount, amountKeys);

    for (QWidget* box : std::initializer_list<QWidget*>{txtPatientName[0], txtPatientName[1], txtPatientName[2], txtAccount[0],
                                                        txtNationality[0], txtReligion[0], txtZipCode, txtBirthDate, txtAge,
                                                        txtAmount})
        box->installEventFilter(this);

    connect(cmdBuild[0], &QPushButton::clicked, this, [this] { RequestFind(txtZipCode); });
    connect(cmdBuild[1], &QPushButton::clicked, this, &frmARRegistration::MasterSearch);
    connect(cmdBuild[2], &QPushButton::clicked, this, [this] { RequestFind(txtAccount[0]); });
    connect(cmdBuild[3], &QPushButton::clicked, this, [this] { RequestFind(txtNationality[0]); });
    connect(cmdBuild[4], &QPushButton::clicked, this, [this] { RequestFind(txtReligion[0]); });
    connect(cmdOptions[0], &QPushButton::clicked, this, &frmARRegistration::Save);
    connect(cmdOptions[1], &QPushButton::clicked, this, [this] {
        m_boxChecks.forgetBoxLeftForSave();
        close();
    });
}

void frmARRegistration::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmARRegistration::closeEvent(QCloseEvent* event) {
    m_loaded = false;
    m_boxChecks.forgetBoxLeftForSave();
    QWidget::closeEvent(event);
}

void frmARRegistration::ClearDetails() { m_fees->Clear(); }

// ---- loading -----------------------------------------------------------------------------

void frmARRegistration::Form_Load() {
    const QDate latest = ServerToday().addDays(-1);
    for (QDateEdit* picker : {dtpAdmDate, dtpDcrDate}) {
        picker->setMaximumDate(latest);
        picker->setDate(latest);
    }
    // A fresh registration: no number, no patient, nothing typed before.
    m_hospNum.clear();
    m_admissionNumber.clear();
    m_fees->Clear();

    for (QLineEdit* edit : {txtPatientName[0], txtPatientName[1], txtPatientName[2], txtAccount[0], txtAccount[1], txtHospNum,
                            txtBirthPlace, txtNationality[0], txtNationality[1], txtReligion[0], txtReligion[1], txtAddress[0],
                            txtAddress[1], txtAddress[3], txtZipCode, txtSSSNum, txtAge, txtAmount})
        edit->clear();
    txtBirthDate->SetText(QString());
    for (QLineEdit* edit : txtPatientName) edit->setReadOnly(false);
    txtAge->setReadOnly(false);
    txtSSSNum->setText(QStringLiteral("COMPANY"));
    m_sexGroup->setExclusive(false);
    for (QRadioButton* option : optSex) option->setChecked(false);
    m_sexGroup->setExclusive(true);
    cboCivilStatus->setCurrentIndex(kCivilStatuses.indexOf(QStringLiteral("Single")));
    cboPatientType->setCurrentIndex(0);
    cmdBuild[1]->setEnabled(true);
    m_boxChecks.forgetBoxLeftForSave();
    m_spellingAnswered = {};
    m_hospNumIssued = false;
    gSearchRequested = false;
}

void frmARRegistration::MasterSearch() {
    frmMasterSearch& search = frmMasterSearch::instance();
    search.LastName = txtPatientName[0]->text();
    search.FirstName = txtPatientName[1]->text();
    search.MiddleName = txtPatientName[2]->text();
    // Criteria another window left in the shared search would narrow this one.
    search.Sex.clear();
    search.BirthDate.clear();
    search.ReturnColumn = 3;
    ui().showModal(&search);
    m_hospNum = search.HospNumber;

    if (!vb::Trim(m_hospNum).isEmpty()) {
        try {
            fillFromMasterFile();
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
            m_hospNum.clear();
        }
    }
    if (!m_hospNum.isEmpty()) {
        cmdBuild[1]->setEnabled(false);
        return;
    }
    // No patient: a new one, whose number the save issues.
    m_hospNum.clear();
    for (QLineEdit* edit : txtPatientName) edit->setReadOnly(false);
    txtHospNum->setText(kToBeGenerated);
    txtPatientName[2]->setFocus(Qt::OtherFocusReason);
}

void frmARRegistration::fillFromMasterFile() {
    // A record of its own, empty until loaded: nothing of a patient another window (or an
    // earlier registration) loaded can reach this one.
    clsPatientMaster patient(gPatientSearch && gPatientSearch->Connection() ? gPatientSearch->Connection() : SQLConnection());
    if (!patient.LoadPatient(m_hospNum)) {
        m_hospNum.clear();  // a number the master file does not hold is no patient
        return;
    }
    txtHospNum->setText(patient.HospitalNumber);
    m_hospNum = patient.HospitalNumber;
    txtPatientName[0]->setText(vb::Trim(patient.LastName));
    txtPatientName[1]->setText(vb::Trim(patient.FirstName));
    txtPatientName[2]->setText(vb::Trim(patient.MiddleName));
    txtBirthDate->SetDate(patient.BirthDate.isValid() ? patient.BirthDate.date() : QDate());
    optSex[patient.Sex == QLatin1String("F") ? 1 : 0]->setChecked(true);
    txtBirthPlace->setText(patient.BirthPlace);
    txtAge->setText(QString::number(patient.Age));
    txtAddress[0]->setText(vb::Trim(patient.Address.Housestreet));
    txtAddress[1]->setText(vb::Trim(patient.Address.Barangay));
    txtAddress[3]->setText(vb::Trim(patient.Address.Town) + ", " + patient.Address.Province);
    txtZipCode->setText(patient.Address.ZipCode);
    if (!patient.CivilStatus.code.isEmpty()) cboCivilStatus->setCurrentIndex(kCivilStatuses.indexOf(patient.CivilStatus.Description));
    txtNationality[0]->setText(patient.Nationality.code);
    txtNationality[1]->setText(patient.Nationality.Description);
    txtReligion[0]->setText(patient.Religion.code);
    txtReligion[1]->setText(patient.Religion.Description);
    txtAccount[0]->setText(patient.Account.AccountNumber);
    txtAccount[1]->setText(patient.Account.Company);
    txtSSSNum->setText(patient.SSSGSIS);
    for (QLineEdit* edit : txtPatientName) edit->setReadOnly(true);
}

// ---- leaving boxes -----------------------------------------------------------------------

bool frmARRegistration::boxLeft(QWidget* box) {
    if (box == txtAccount[0]) return CompanyCodeLeft(txtAccount[0], txtAccount[1]);
    if (box == txtNationality[0] || box == txtReligion[0] || box == txtZipCode) return listingLeft(static_cast<QLineEdit*>(box));
    for (int i = 0; i < 3; ++i)
        if (box == txtPatientName[i]) return nameLeft(i);
    if (box == txtBirthDate) return birthDateLeft();
    if (box == txtAge) return ageLeft();
    if (box == txtAmount) return amountLeft();
    return true;
}

bool frmARRegistration::listingLeft(QLineEdit* codeBox) {
    const QString code = vb::Trim(codeBox->text());
    bool ok = true;
    if (!code.isEmpty() || gSearchRequested) {
        if (!gCodeSearch) throw DbError(QStringLiteral("The code look-up component is not connected."));
        const QString text = gSearchRequested ? QString() : code;
        if (codeBox == txtNationality[0]) {
            ok = gCodeSearch->SearchListing(text, clsCodeSearch::ListNationality);
            if (ok) {
                txtNationality[0]->setText(gCodeSearch->NationalityRecord.ResultCode);
                txtNationality[1]->setText(gCodeSearch->NationalityRecord.Nationality);
            }
        } else if (codeBox == txtReligion[0]) {
            ok = gCodeSearch->SearchListing(text, clsCodeSearch::ListReligion);
            if (ok) {
                txtReligion[0]->setText(gCodeSearch->ReligionRecord.ResultCode);
                txtReligion[1]->setText(gCodeSearch->ReligionRecord.Religion);
            }
        } else {
            ok = gCodeSearch->SearchListing(text, clsCodeSearch::ListAddress);
            if (ok) {
                const AddressItem& address = gCodeSearch->AddressRecord;
                txtZipCode->setText(address.ResultCode);
                txtAddress[3]->setText(vb::Trim(address.Town) + ", " + address.Province);
            }
        }
    } else if (codeBox == txtNationality[0]) {
        txtNationality[1]->clear();
    } else if (codeBox == txtReligion[0]) {
        txtReligion[1]->clear();
    } else {
        txtAddress[3]->clear();
    }
    gSearchRequested = false;
    return ok;
}

bool frmARRegistration::nameLeft(int index) {
    QLineEdit* box = txtPatientName[index];
    box->setText(vb::Trim(box->text()));
    if (index == 1) return true;
    // A name the spelling question was asked about passes unasked until it is changed:
    // the person has already answered for it.
    if (!box->text().isEmpty() && box->text() == m_spellingAnswered[size_t(index)]) return true;
    QString name = box->text();  // the check pads its copy
    bool asked = false;
    const bool passed = ValidatePatientName(name, index == 2, index == 0, &asked);
    if (asked) m_spellingAnswered[size_t(index)] = box->text();
    return passed;
}

bool frmARRegistration::ValidateDate(const QString& dateText, const QString& earliestDate, const QString& latestDate,
                                     bool blankAllowed) const {
    if (dateText.isEmpty() || dateText == MaskedDateEdit::BlankText()) return blankAllowed;
    if (!vb::IsDate(dateText)) return false;
    const QString date = sortable(dateText);
    if (isBound(earliestDate) && date < sortable(earliestDate)) return false;
    if (isBound(latestDate) && date > sortable(latestDate)) return false;
    return true;
}

bool frmARRegistration::birthDateLeft() {
    txtAge->setReadOnly(true);
    const QString admitted = mmddyyyy(dtpAdmDate->date());
    if (!ValidateDate(txtBirthDate->Text(), QString(), admitted, true)) {
        ui().MsgBox(QStringLiteral("Invalid date..."));
        return false;
    }
    if (txtBirthDate->IsBlank()) {
        txtAge->setReadOnly(false);
        return true;
    }
    const qint16 age = AgeInYears(txtBirthDate->Text(), admitted);
    txtAge->setText(QString::number(age));
    cboCivilStatus->setCurrentIndex(kCivilStatuses.indexOf(QStringLiteral("Single")));
    if (age > 140 || age < 0) {
        ui().MsgBox(QStringLiteral("Invalid age..."));
        return false;
    }
    return true;
}

bool frmARRegistration::ageLeft() {
    if (txtAge->isReadOnly()) return true;
    const double age = vb::RoundHalfEven(TypedFigure(txtAge->text()));
    if (age == 0) cboCivilStatus->setCurrentIndex(kCivilStatuses.indexOf(QStringLiteral("Child")));
    if (age < 0 || age > 140) {
        ui().MsgBox(QStringLiteral("Invalid Age..."));
        return false;
    }
    return true;
}

bool frmARRegistration::amountLeft() {
    if (vb::Trim(txtAmount->text()).isEmpty()) txtAmount->setText(QStringLiteral("0"));
    if (IsTypedNumber(txtAmount->text())) return true;
    // Named as the box is, in the number rule's words.
    ui().MsgBox(NumberBoxRefusal(txtAmount), vbCritical);
    return false;
}

bool frmARRegistration::eventFilter(QObject* watched, QEvent* event) {
    if (isVisible()) m_boxChecks.eventSeen(watched, event, cmdOptions[0], cmdOptions[1]);
    return QWidget::eventFilter(watched, event);
}

// ---- saving ------------------------------------------------------------------------------

QString frmARRegistration::patientTypeLetter() const {
    return cboPatientType->currentText().toUpper() == QLatin1String("OUT-PATIENT") ? QStringLiteral("O") : QStringLiteral("I");
}

QString frmARRegistration::sexCode() const {
    if (optSex[0]->isChecked()) return QStringLiteral("M");
    if (optSex[1]->isChecked()) return QStringLiteral("F");
    return {};
}

QString frmARRegistration::civilStatusCode() const {
    const int index = kCivilStatuses.indexOf(cboCivilStatus->currentText());
    return index < 0 ? QString() : QString::number(index);
}

bool frmARRegistration::namesEntered() {
    for (int i : {0, 1}) {
        if (vb::Trim(txtPatientName[size_t(i)]->text()).isEmpty()) {
            ui().MsgBox(QStringLiteral("Invalid patient name..."));
            txtPatientName[size_t(i)]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool frmARRegistration::entryChecked() {
    if (!namesEntered()) return false;
    const QString admitted = dtpAdmDate->date().toString(QStringLiteral("yyyy/MM/dd"));
    if (admitted > vb::Date().toString(QStringLiteral("yyyy/MM/dd"))) {
        ui().MsgBox(QStringLiteral("Admission must not be later than the current date..."));
        return false;
    }
    if (txtBirthDate->IsValidDate() && admitted < txtBirthDate->Date().toString(QStringLiteral("yyyy/MM/dd"))) {
        ui().MsgBox(QStringLiteral("Admission date must not be earlier than the patient's birthdate..."));
        return false;
    }
    if (admitted < QLatin1String("1980/01/01")) {
        ui().MsgBox(QStringLiteral("Invalid admission date..."));
        return false;
    }
    // A confinement cannot end before it began.
    if (dtpDcrDate->date() < dtpAdmDate->date()) {
        ui().MsgBox(QStringLiteral("Please enter a date not earlier than the Admission Date or Admission Date!"), vbCritical,
                    QStringLiteral("Warning"));
        dtpDcrDate->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (cboCivilStatus->currentText().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please Enter the civil status of the patient..."), vbCritical);
        return false;
    }
    if (cboPatientType->currentText().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please Enter patient type..."), vbCritical);
        return false;
    }
    // A master record without its sex would later read as a male patient.
    if (sexCode().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please Enter the sex of the patient..."), vbCritical);
        optSex[0]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmARRegistration::Save() {
    // An empty name is told as such, before the check of the box left for Save, which
    // would keep the focus in an empty last name without a word.
    if (!namesEntered()) {
        m_boxChecks.forgetBoxLeftForSave();
        return;
    }
    if (!m_boxChecks.checkBoxLeftForSave()) return;
    if (!NumberBoxesAccept(this)) return;
    if (!GridFiguresAccepted({grdProfFee})) return;
    if (!entryChecked()) return;

    bool numberRefused = false;
    if (saveInTransaction(patientTypeLetter(), numberRefused)) {
        ui().MsgBox(QStringLiteral("Data successfully saved!"), vbInformation);
        close();
    } else if (!numberRefused) {
        ui().MsgBox(QStringLiteral("There was an error in saving the data!"), vbInformation);
    }
}

bool frmARRegistration::saveInTransaction(const QString& patientType, bool& numberRefused) {
    const QString employee = gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode;
    const QDate discharged = dtpDcrDate->date();
    const QString dischargeText = mmddyyyy(discharged);
    // One calendar month on; a month-end date gives the last day of a shorter next month.
    const QString dueDate = mmddyyyy(discharged.addMonths(1));
    const QString age = txtAge->text();

    const ConnectionPtr connection = SQLConnection();
    ui().setHourglass(true);
    bool saved = false;
    try {
        connection->BeginTrans();
        // The numbers are issued inside the save, so that a save that fails gives them
        // back: a new patient's number and the admission's are taken anew at the next
        // attempt, and no admission number is used up by a registration never made.
        m_admissionNumber.clear();
        try {
            if (vb::Trim(m_hospNum).isEmpty()) {
                m_hospNum = GetNewHospNum();
                m_hospNumIssued = true;
            }
            m_admissionNumber = patientType == QLatin1String("O") ? GetNewOPDNum() : GetNewTempAdmissionNum();
        } catch (const NumberNotIssued&) {
            // The number procedure has told the user.
            numberRefused = true;
            throw;
        }
        saved = UpdateMasterFile({m_hospNum, txtPatientName[0]->text(), txtPatientName[1]->text(), txtPatientName[2]->text(),
                                  txtAddress[0]->text(), txtAddress[1]->text(), txtZipCode->text(), sexCode(),
                                  txtBirthDate->DateText(), age, civilStatusCode(), txtSSSNum->text()}) &&
                PostManualReceivable({m_hospNum, m_admissionNumber, dischargeText, dischargeText, txtAccount[0]->text(), dueDate,
                                      QString(), QString(), QString(), QString(), QString(), employee,
                                      mmddyyyy(dtpAdmDate->date()), age, patientType}) &&
                m_fees->WriteChargeLines(patientType, m_admissionNumber, m_hospNum, txtAmount->text());
        // The lines written with the bill are the bill as registered, not charges come after
        // it: they are cut off with it, or the transmittal would refuse the bill as late.
        if (saved) connection->Execute("Billing..sp_VELK_CutOffLateLines '" + EscapeQuotes(m_admissionNumber) + "'");
        if (saved) connection->CommitTrans();
    } catch (const std::exception& e) {
        if (!numberRefused) ShowOrHold(ErrorDescription(e), vbCritical, QStringLiteral("Error!"));
        saved = false;
    }
    if (!saved) {
        RollbackFailedSave(*connection);
        // The rollback gave back a number issued in this attempt.
        if (m_hospNumIssued) {
            m_hospNum.clear();
            m_hospNumIssued = false;
        }
        m_admissionNumber.clear();
    }
    // What failed is told once the save no longer holds the data.
    ShowHeldMessages();
    ui().setHourglass(false);
    return saved;
}

}  // namespace ar
