#include "frmPatientMasterFileInfo.h"
#include "platform/ui/LeavingButton.h"

#include "AccountWindowKit.h"
#include "platform/components/Settings.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/TextBox.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QFontMetrics>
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

// The switch's text as VB's CBool reads it: "True" or a number other than 0.
bool switchValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t.isEmpty()) return false;
    return vb::IsNumeric(t) && vb::Val(t) != 0;
}

}  // namespace

frmPatientMasterFileInfo& frmPatientMasterFileInfo::instance() {
    return OneWindow<frmPatientMasterFileInfo>([] { return new frmPatientMasterFileInfo; });
}

frmPatientMasterFileInfo* frmPatientMasterFileInfo::existing() { return WindowSlot<frmPatientMasterFileInfo>().data(); }

frmPatientMasterFileInfo::frmPatientMasterFileInfo() {
    // Esc closes the window at once, as Cancel does: nothing is written.
    SetEscLeaves(this, EscLeaves::ByLeavingButton);
    setObjectName(QStringLiteral("frmPatientMasterFileInfo"));
    setWindowTitle(QStringLiteral("Patient Master File Information"));

    auto* layout = new QVBoxLayout(this);

    auto* personal = new QGroupBox(QStringLiteral("Personal Information"), this);
    personal->setObjectName(QStringLiteral("fraPersonal"));
    auto* pg = new QGridLayout(personal);
    txtStreet = NewLineEdit(personal, QStringLiteral("txtStreet"), 50);
    txtBarangay = NewLineEdit(personal, QStringLiteral("txtBarangay"), 50);
    txtTown = NewDisabledLineEdit(personal, QStringLiteral("txtTown"));
    cmdSearchZipCode = new QPushButton(QStringLiteral("..."), personal);
    cmdSearchZipCode->setObjectName(QStringLiteral("cmdSearchZipCode"));
    txtTelNo = NewLineEdit(personal, QStringLiteral("txtTelNo"), 15);
    txtBirthDate = NewLineEdit(personal, QStringLiteral("txtBirthDate"), 10);
    txtSSS = NewLineEdit(personal, QStringLiteral("txtSSS"), 15);
    txtCivilStatus = NewDisabledLineEdit(personal, QStringLiteral("txtCivilStatus"));
    txtNationalilty = NewDisabledLineEdit(personal, QStringLiteral("txtNationalilty"));
    txtReligion = NewDisabledLineEdit(personal, QStringLiteral("txtReligion"));
    txtOccupation = NewLineEdit(personal, QStringLiteral("txtOccupation"), 30);
    txtBarangayCaptain = NewLineEdit(personal, QStringLiteral("txtBarangayCaptain"));
    txtEmployeeNo = NewLineEdit(personal, QStringLiteral("txtEmployeeNo"));
    fraSex = new QGroupBox(QStringLiteral("Sex"), personal);
    fraSex->setObjectName(QStringLiteral("fraSex"));
    auto* sexLayout = new QHBoxLayout(fraSex);
    optMale = new QRadioButton(QStringLiteral("Male"), fraSex);
    optMale->setObjectName(QStringLiteral("optMale"));
    optFemale = new QRadioButton(QStringLiteral("Female"), fraSex);
    optFemale->setObjectName(QStringLiteral("optFemale"));
    sexLayout->addWidget(optMale);
    sexLayout->addWidget(optFemale);
    fraSex->setEnabled(false);
    chkBlockListed = new QCheckBox(QStringLiteral("Blocklisted"), personal);
    chkBlockListed->setObjectName(QStringLiteral("chkBlockListed"));

    AddLabelledField(pg, 0, 0, QStringLiteral("Street"), txtStreet, 4);
    AddLabelledField(pg, 1, 0, QStringLiteral("Barangay"), txtBarangay, 4);
    AddLabelledField(pg, 2, 0, QStringLiteral("Town / Prov."), txtTown, 3);
    pg->addWidget(cmdSearchZipCode, 2, 4);
    AddLabelledField(pg, 3, 0, QStringLiteral("Tel. No."), txtTelNo);
    AddLabelledField(pg, 3, 2, QStringLiteral("Birth date"), txtBirthDate);
    AddLabelledField(pg, 4, 0, QStringLiteral("SSS / GSIS"), txtSSS);
    AddLabelledField(pg, 4, 2, QStringLiteral("Civil Status"), txtCivilStatus);
    AddLabelledField(pg, 5, 0, QStringLiteral("Nationality"), txtNationalilty);
    AddLabelledField(pg, 5, 2, QStringLiteral("Religion"), txtReligion);
    AddLabelledField(pg, 6, 0, QStringLiteral("Occupation"), txtOccupation);
    AddLabelledField(pg, 6, 2, QStringLiteral("B. Captain"), txtBarangayCaptain, 2);
    AddLabelledField(pg, 7, 0, QStringLiteral("Emp. No."), txtEmployeeNo);
    pg->addWidget(fraSex, 7, 2, 1, 2);
    pg->addWidget(chkBlockListed, 7, 4);
    layout->addWidget(personal);

    auto* family = new QGroupBox(QStringLiteral("Family Information"), this);
    family->setObjectName(QStringLiteral("fraFamily"));
    auto* fg = new QGridLayout(family);
    txtSpouse = NewLineEdit(family, QStringLiteral("txtSpouse"));
    txtSpouseAddress = NewLineEdit(family, QStringLiteral("txtSpouseAddress"));
    txtSpouseTelNo = NewLineEdit(family, QStringLiteral("txtSpouseTelNo"));
    txtFather = NewLineEdit(family, QStringLiteral("txtFather"));
    txtFatherAddress = NewLineEdit(family, QStringLiteral("txtFatherAddress"));
    txtFatherTelNo = NewLineEdit(family, QStringLiteral("txtFatherTelNo"));
    txtMother = NewLineEdit(family, QStringLiteral("txtMother"));
    txtMotherAddress = NewLineEdit(family, QStringLiteral("txtMotherAddress"));
    txtMotherTelNo = NewLineEdit(family, QStringLiteral("txtMotherTelNo"));
    const struct {
        const char* label;
        QLineEdit* name;
        QLineEdit* address;
        QLineEdit* tel;
    } relatives[] = {{"Spouse", txtSpouse, txtSpouseAddress, txtSpouseTelNo},
                     {"Father", txtFather, txtFatherAddress, txtFatherTelNo},
                     {"Mother", txtMother, txtMotherAddress, txtMotherTelNo}};
    int row = 0;
    for (const auto& r : relatives) {
        AddLabelledField(fg, row, 0, QString::fromLatin1(r.label), r.name, 3);
        AddLabelledField(fg, row + 1, 0, QStringLiteral("Address"), r.address);
        AddLabelledField(fg, row + 1, 2, QStringLiteral("Tel. No."), r.tel);
        row += 2;
    }
    layout->addWidget(family);

    auto* employer = new QGroupBox(QStringLiteral("Employer Information"), this);
    employer->setObjectName(QStringLiteral("fraEmployer"));
    auto* eg = new QGridLayout(employer);
    txtEmployer = NewLineEdit(employer, QStringLiteral("txtEmployer"));
    txtEmployerAddress = NewLineEdit(employer, QStringLiteral("txtEmployerAddress"));
    txtEmployerTelNo = NewLineEdit(employer, QStringLiteral("txtEmployerTelNo"), 15);
    AddLabelledField(eg, 0, 0, QStringLiteral("Name"), txtEmployer, 3);
    AddLabelledField(eg, 1, 0, QStringLiteral("Address"), txtEmployerAddress);
    AddLabelledField(eg, 1, 2, QStringLiteral("Tel. No."), txtEmployerTelNo);
    layout->addWidget(employer);

    auto* contact = new QGroupBox(QStringLiteral("Other Contact Information"), this);
    contact->setObjectName(QStringLiteral("fraContact"));
    auto* cg = new QGridLayout(contact);
    txtContact = NewLineEdit(contact, QStringLiteral("txtContact"));
    txtContactAddress = NewLineEdit(contact, QStringLiteral("txtContactAddress"));
    txtContactTelNo = NewLineEdit(contact, QStringLiteral("txtContactTelNo"), 15);
    txtContactRelation = NewLineEdit(contact, QStringLiteral("txtContactRelation"));
    AddLabelledField(cg, 0, 0, QStringLiteral("Name"), txtContact, 3);
    AddLabelledField(cg, 1, 0, QStringLiteral("Address"), txtContactAddress);
    AddLabelledField(cg, 1, 2, QStringLiteral("Tel. No."), txtContactTelNo);
    AddLabelledField(cg, 2, 0, QStringLiteral("Relation"), txtContactRelation);
    // The boxes without a shorter limit of their own hold what their column holds: the
    // names are the master file's, the rest its second table's.
    const struct {
        QLineEdit* box;
        const char* table;
        const char* column;
    } columns[] = {{txtSpouse, "Patient_Data..tbMaster", "SpouseName"},
                   {txtFather, "Patient_Data..tbMaster", "FatherName"},
                   {txtMother, "Patient_Data..tbMaster", "MotherName"},
                   {txtBarangayCaptain, "Patient_Data..tbMaster2", "BarangayCaptain"},
                   {txtEmployeeNo, "Patient_Data..tbMaster2", "EmployeeNo"},
                   {txtSpouseAddress, "Patient_Data..tbMaster2", "SpouseAddress"},
                   {txtSpouseTelNo, "Patient_Data..tbMaster2", "SpouseTelNum"},
                   {txtFatherAddress, "Patient_Data..tbMaster2", "FatherAddress"},
                   {txtFatherTelNo, "Patient_Data..tbMaster2", "FatherTelNum"},
                   {txtMotherAddress, "Patient_Data..tbMaster2", "MotherAddress"},
                   {txtMotherTelNo, "Patient_Data..tbMaster2", "MotherTelNum"},
                   {txtEmployer, "Patient_Data..tbMaster2", "Employer"},
                   {txtEmployerAddress, "Patient_Data..tbMaster2", "EmployerAddress"},
                   {txtContact, "Patient_Data..tbMaster2", "ContactName"},
                   {txtContactAddress, "Patient_Data..tbMaster2", "ContactAddress"},
                   {txtContactRelation, "Patient_Data..tbMaster2", "ContactRelation"}};
    for (const auto& c : columns) LimitToColumn(c.box, QString::fromLatin1(c.table), QString::fromLatin1(c.column));
    layout->addWidget(contact);

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdSearchZipCode, cmdSave, cmdCancel}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdSearchZipCode, &QPushButton::clicked, this, [this] { searchZipCode(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveMasterFileInfo(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool frmPatientMasterFileInfo::UpdateMasterFileSwitch() {
    return switchValue(GetSetting(QStringLiteral("TarvenAR"), QStringLiteral("USERSETTING"),
                                  QStringLiteral("ENABLEUPDATEMASTERFILE"), QStringLiteral("False")));
}

void frmPatientMasterFileInfo::InitializeParms(const QString& pstrHospNum) { mHospNum = pstrHospNum; }

void frmPatientMasterFileInfo::LoadForm() {
    clearControls();
    applyAccessGate();
    try {
        LoadMasterFileInfo();
    } catch (const std::exception& e) {
        // The window still opens, empty, so the user sees what failed and may close it.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    ui().setHourglass(false);
    ui().showModal(this);
}

void frmPatientMasterFileInfo::clearControls() {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->clear();
        if (edit != txtTown && edit != txtCivilStatus && edit != txtNationalilty && edit != txtReligion) edit->setEnabled(true);
    }
    optMale->setAutoExclusive(false);
    optMale->setChecked(false);
    optFemale->setChecked(false);
    optMale->setAutoExclusive(true);
    chkBlockListed->setChecked(false);
    chkBlockListed->setEnabled(true);
    cmdSearchZipCode->setEnabled(true);
    cmdSave->setEnabled(true);
    mZipCode.clear();
}

void frmPatientMasterFileInfo::applyAccessGate() {
    if (!UpdateMasterFileSwitch()) return;
    ui().MsgBox(QStringLiteral("Access denied. Patient information entries are disabled."), vbInformation);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setEnabled(false);
    // The mark, the zip code and Save are entries too: with the gate on nothing can be
    // changed here, only looked at.
    chkBlockListed->setEnabled(false);
    cmdSearchZipCode->setEnabled(false);
    cmdSave->setEnabled(false);
}

namespace {

// A value loaded into a box shows from its first letter and, up to sixty characters, whole:
// a name cut at its start reads as another name.
void showWhole(QLineEdit* box) {
    box->setCursorPosition(0);
    const QFontMetrics metrics(box->font());
    const int text = std::min(metrics.horizontalAdvance(box->text()), 60 * metrics.averageCharWidth());
    const QMargins margins = box->textMargins();
    const int needed = text + margins.left() + margins.right() + 2 * metrics.averageCharWidth() + 8;
    if (box->minimumWidth() < needed) box->setMinimumWidth(needed);
}

}  // namespace

void frmPatientMasterFileInfo::LoadMasterFileInfo() {
    Recordset rs = SQLConnection()->Execute("Billing..sp_Velk_Load_Master_File_Info '" + EscapeQuotes(mHospNum) + "'");
    if (rs.RecordCount() <= 0) return;
    const struct {
        QLineEdit* edit;
        const char* column;
    } fields[] = {
        {txtStreet, "Street"},
        {txtBarangay, "Barangay"},
        {txtTown, "Town"},
        {txtTelNo, "TelNo"},
        {txtSSS, "SSS"},
        {txtCivilStatus, "CivilStatus"},
        {txtNationalilty, "Nationality"},
        {txtReligion, "Religion"},
        {txtOccupation, "Occupation"},
        {txtBarangayCaptain, "BarangayCaptain"},
        {txtEmployeeNo, "EmployeeNo"},
        {txtSpouse, "Spouse"},
        {txtSpouseAddress, "SpouseAddress"},
        {txtSpouseTelNo, "SpouseTelNo"},
        {txtFather, "Father"},
        {txtFatherAddress, "FatherAddress"},
        {txtFatherTelNo, "FatherTelNo"},
        {txtMother, "Mother"},
        {txtMotherAddress, "MotherAddress"},
        {txtMotherTelNo, "MotherTelNo"},
        {txtEmployer, "Employer"},
        {txtEmployerAddress, "EmployerAddress"},
        {txtEmployerTelNo, "EmployerTelNo"},
        {txtContact, "Contact"},
        {txtContactAddress, "ContactAddress"},
        {txtContactTelNo, "ContactTelNo"},
        {txtContactRelation, "ContactRelation"},
    };
    for (const auto& f : fields) {
        f.edit->setText(rs.Text(QString::fromLatin1(f.column)));
        showWhole(f.edit);
    }
    const QVariant birth = rs.Fields(QStringLiteral("Birthdate"));
    txtBirthDate->setText(rs.Text(QStringLiteral("Birthdate")).trimmed().isEmpty() ? QString() : vb::Format(birth, QStringLiteral("mm/dd/yyyy")));
    if (rs.Text(QStringLiteral("Sex")).toUpper() == QLatin1String("M")) optMale->setChecked(true);
    else optFemale->setChecked(true);
    chkBlockListed->setChecked(rs.Text(QStringLiteral("PatientStatus")).toUpper() == QLatin1String("B"));
    mZipCode = rs.Text(QStringLiteral("ZipCode"));
}

void frmPatientMasterFileInfo::searchZipCode() {
    try {
        if (!gCodeSearch->SearchListing(QString(), clsCodeSearch::ListAddress)) return;
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    mZipCode = gCodeSearch->AddressRecord.ResultCode;
    txtTown->setText(gCodeSearch->AddressRecord.Town.trimmed() + ", " + gCodeSearch->AddressRecord.Province);
}

void frmPatientMasterFileInfo::SaveMasterFileInfo() {
    if (!cmdSave->isEnabled()) return;
    const QString birthText = txtBirthDate->text();
    if (!birthText.isEmpty() && !vb::IsDate(birthText)) {
        ui().MsgBox(QStringLiteral("Birth date is invalid."), vbOKOnly, QStringLiteral("Input validation"));
        return;
    }
    QString status;
    if (chkBlockListed->isChecked()) {
        if (ui().MsgBox(QStringLiteral("This patient was marked as BLOCKLISTED.\nIs this correct?"),
                        vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Verification")) == vbNo)
            return;
        status = QStringLiteral("B");
    }
    const QString birth = birthText.isEmpty() ? QString() : vb::Format(birthText, QStringLiteral("mm/dd/yyyy"));
    // Every value is escaped: the boxes have no key filter, and a typed or pasted
    // apostrophe would otherwise end its literal.
    const QStringList args = {
        mHospNum,
        txtStreet->text(),
        txtBarangay->text(),
        mZipCode,
        txtTelNo->text(),
        birth,
        txtSSS->text(),
        txtOccupation->text(),
        txtBarangayCaptain->text(),
        status,
        txtSpouse->text(),
        txtSpouseAddress->text(),
        txtSpouseTelNo->text(),
        txtFather->text(),
        txtFatherAddress->text(),
        txtFatherTelNo->text(),
        txtMother->text(),
        txtMotherAddress->text(),
        txtMotherTelNo->text(),
        txtEmployer->text(),
        txtEmployerAddress->text(),
        txtEmployerTelNo->text(),
        txtContact->text(),
        txtContactAddress->text(),
        txtContactTelNo->text(),
        txtContactRelation->text(),
        txtEmployeeNo->text(),
    };
    QStringList escaped;
    for (const QString& a : args) escaped << EscapeQuotes(a);
    // The procedure writes the master row and the second master table: one unit, so that
    // a failure leaves neither written.
    QString failure;
    if (!ExecuteInTransaction("Patient_Data..sp_Velk_Update_Master_File_Info '" + escaped.join(QStringLiteral("','")) + "'",
                              &failure)) {
        ui().MsgBox(failure, vbCritical);
        return;
    }
    ui().MsgBox(QStringLiteral("Record was updated."), vbOKOnly, QStringLiteral("Notification"));
    accept();
}

}  // namespace ar
