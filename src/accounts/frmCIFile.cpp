#include "frmCIFile.h"

#include "AccountWindowKit.h"
#include "AccountCommands2.h"
#include "platform/components/Admission.h"
#include "platform/components/clsBilling.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/modStartup.h"
#include "shell/TextBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

frmCIFile& frmCIFile::instance() {
    return OneWindow<frmCIFile>([] { return new frmCIFile; });
}

frmCIFile* frmCIFile::existing() { return WindowSlot<frmCIFile>().data(); }

frmCIFile::frmCIFile() {
    setObjectName(QStringLiteral("frmCIFile"));
    setWindowTitle(QStringLiteral("Credit Investigation File"));
    auto* layout = new QVBoxLayout(this);

    lblTitle = NewTitleLabel(QStringLiteral("Credit Investigation File"), this);
    layout->addWidget(lblTitle);

    auto* frame = new QGroupBox(QStringLiteral(" Patient Information "), this);
    frame->setObjectName(QStringLiteral("fraPatient"));
    auto* grid = new QGridLayout(frame);
    txtHospNum = NewDisabledLineEdit(frame, QStringLiteral("txtHospNum"));
    txtIDNum = NewDisabledLineEdit(frame, QStringLiteral("txtIDNum"));
    txtAccount << NewDisabledLineEdit(frame, QStringLiteral("txtAccount_0"));
    for (int i = 0; i < 3; ++i) txtPatientName << NewDisabledLineEdit(frame, QStringLiteral("txtPatientName_%1").arg(i));
    AddLabelledField(grid, 0, 0, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(grid, 0, 2, QStringLiteral("Adm. #"), txtIDNum);
    AddLabelledField(grid, 0, 4, QStringLiteral("Account #"), txtAccount[0]);
    const char* names[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) AddLabelledField(grid, 1, 2 * i, QString::fromLatin1(names[i]), txtPatientName[i]);
    layout->addWidget(frame);

    auto* entries = new QGridLayout;
    txtRemark = new QPlainTextEdit(this);
    txtRemark->setObjectName(QStringLiteral("txtRemark"));
    txtRemark->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemark->setTabChangesFocus(true);
    LimitBoxLength(txtRemark, ColumnLength(QStringLiteral("Patient_Data..tbPatient2"), QStringLiteral("Remarks")));
    entries->addWidget(new QLabel(QStringLiteral("Remark")), 0, 0, Qt::AlignTop);
    entries->addWidget(txtRemark, 0, 1, 1, 3);
    txtApproved << NewLineEdit(this, QStringLiteral("txtApproved_0")) << NewLineEdit(this, QStringLiteral("txtApproved_1"));
    LimitToColumn(txtApproved[0], QStringLiteral("Billing..tbVelkCreditInvestigation"), QStringLiteral("ApprovedBy"));
    cmdFind = new QPushButton(QStringLiteral("..."), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    entries->addWidget(new QLabel(QStringLiteral("Approved By")), 1, 0);
    entries->addWidget(txtApproved[0], 1, 1);
    entries->addWidget(cmdFind, 1, 2);
    entries->addWidget(txtApproved[1], 1, 3);
    layout->addLayout(entries);

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("Sa&ve"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdFind, cmdSave, cmdCancel}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    setTabOrder(txtRemark, txtApproved[0]);
    setTabOrder(txtApproved[0], cmdFind);
    setTabOrder(cmdFind, txtApproved[1]);
    setTabOrder(txtApproved[1], cmdSave);
    setTabOrder(cmdSave, cmdCancel);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add({txtApproved[0], txtApproved[1]}, [this] { return approvedLeft(); });

    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, rules);
    // The remark takes no line breaks from the keyboard, and the buttons are not pressed by
    // it: Enter moves on there as well.
    txtRemark->installEventFilter(this);
    for (QPushButton* b : {cmdFind, cmdSave, cmdCancel}) b->installEventFilter(this);

    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtApproved[0], false); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool frmCIFile::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtRemark || qobject_cast<QPushButton*>(watched)) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCIFile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmCIFile::done(int result) {
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
}

void frmCIFile::Form_Load() {
    ui().setHourglass(true);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->clear();
    txtRemark->clear();
    txtHospNum->setText(HospNum);
    txtIDNum->setText(AdmissionNumber);
    clsAdmission& admission = *gAdmission;
    if (admission.OpenAdmission(AdmissionNumber, HospNum)) {
        txtAccount[0]->setText(admission.Account.AccountNumber);
        txtIDNum->setText(AdmissionNumber);
        txtRemark->setPlainText(admission.Remarks);
        if (!HospNum.isEmpty()) {
            txtHospNum->setText(admission.Patient.HospitalNumber);
            txtPatientName[0]->setText(admission.Patient.LastName.trimmed());
            txtPatientName[1]->setText(admission.Patient.FirstName.trimmed());
            txtPatientName[2]->setText(admission.Patient.MiddleName.trimmed());
        }
    }
    ui().setHourglass(false);
    txtRemark->setFocus();
}

bool frmCIFile::approvedLeft() {
    clsSearch& search = *gBilling->clsSearch;
    if (search.SearchApprovedBy(txtApproved[0]->text().trimmed())) {
        txtApproved[0]->setText(search.ApprovedBy);
        txtApproved[1]->setText(search.ApproveByName);
    } else {
        txtApproved[0]->clear();
        txtApproved[1]->clear();
    }
    return true;
}

void frmCIFile::save() {
    // The boxes refuse a typed apostrophe but not a pasted one: every value is escaped.
    const QString sql = "Billing..sp_VELK_UpdateRemarks '" + EscapeQuotes(AdmissionNumber) + "', '" +
                        EscapeQuotes(txtRemark->toPlainText()) + "', '" + EscapeQuotes(txtApproved[0]->text()) + "'";
    // The procedure writes the admission's remark and the investigation file: one unit,
    // so that a failure leaves neither written.
    if (!ExecuteInTransaction(sql)) {
        ui().MsgBox(QStringLiteral("There was an error in saving!"), vbCritical, QStringLiteral("Error"));
        return;
    }
    ui().MsgBox(QStringLiteral("Data was successfully saved!"), vbInformation, QStringLiteral("Notifiction"));
    accept();
}

}  // namespace ar
