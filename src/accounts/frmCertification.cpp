#include "frmCertification.h"

#include "AccountWindowKit.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

// The body opens with the requester and the day left blank: the one who asks for the
// certificate is often not the patient, and the clerk writes in both.
const QString frmCertification::kBodyText = QStringLiteral(
    "       This certificate is issued upon the request of   for whatever purpose it may serve him/her best. Issued this ");

frmCertification& frmCertification::instance() {
    return OneWindow<frmCertification>([] { return new frmCertification; });
}

frmCertification* frmCertification::existing() { return WindowSlot<frmCertification>().data(); }

frmCertification::frmCertification() {
    setObjectName(QStringLiteral("frmCertification"));
    setWindowTitle(QStringLiteral("Certification"));
    auto* layout = new QVBoxLayout(this);

    lblTitle = NewTitleLabel(QStringLiteral("Certification"), this);
    layout->addWidget(lblTitle);

    auto* results = new QHBoxLayout;
    const char* captions[] = {"Recovered", "Medically Expired"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), this);
        option->setObjectName(QStringLiteral("btnResult_%1").arg(i));
        btnResult << option;
        results->addWidget(option);
    }
    results->addStretch();
    layout->addLayout(results);

    auto* frame = new QGroupBox(QStringLiteral("Additional Text"), this);
    frame->setObjectName(QStringLiteral("fraAdditionalText"));
    auto* frameLayout = new QVBoxLayout(frame);
    txtAdditionalText = new QPlainTextEdit(frame);
    txtAdditionalText->setObjectName(QStringLiteral("txtAdditionalText"));
    frameLayout->addWidget(txtAdditionalText);
    layout->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    for (QPushButton* b : cmdOptions) b->setAutoDefault(false);
    layout->addLayout(buttons);

    connect(cmdOptions[0], &QPushButton::clicked, this, [this] { print(); });
    connect(cmdOptions[1], &QPushButton::clicked, this, [this] { reject(); });

    // Cancel and printing close it; Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);
}

void frmCertification::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) Form_Load();
}

void frmCertification::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmCertification::Form_Load() {
    btnResult[0]->setChecked(true);
    txtAdditionalText->setPlainText(kBodyText);
}

void frmCertification::print() {
    ui().setHourglass(true);
    const QString result = btnResult[0]->isChecked() ? QStringLiteral("recovered") : QStringLiteral("medically expired");
    try {
        LoadHeadInfo();
        OpenReportFile(gReportFolder + "/Certification.rpt",
                       {AdmissionNumber, PatientName, Address, AdmDate, dcrDate, txtAdditionalText->toPlainText(), gCollectionHead,
                        gCollectionHeadTitle, Sex, result});
        SetSubreportParameters(QStringLiteral("HospitalBill"), {AdmissionNumber});
        SetSubreportParameters(QStringLiteral("MedicalFee"), {AdmissionNumber});
    } catch (const std::exception& e) {
        // Nothing was shown: the window stays open for another try.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    accept();
    ui().setHourglass(false);
    try {
        ShowReport(false, QStringLiteral("Certification"), false, true);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

}  // namespace ar
