#include "frmERFile.h"

#include "AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/modStartup.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ar {

frmERFile& frmERFile::instance() {
    return OneWindow<frmERFile>([] { return new frmERFile; });
}

frmERFile* frmERFile::existing() { return WindowSlot<frmERFile>().data(); }

frmERFile::frmERFile() {
    setObjectName(QStringLiteral("frmERFile"));
    setWindowTitle(QStringLiteral("ER Findings"));
    auto* layout = new QVBoxLayout(this);

    lblTitle = NewTitleLabel(QStringLiteral("ER Findings"), this);
    layout->addWidget(lblTitle);

    auto* grid = new QGridLayout;
    txtIDNum = NewDisabledLineEdit(this, QStringLiteral("txtIDNum"));
    txtPatientName = NewDisabledLineEdit(this, QStringLiteral("txtPatientName"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Adm. #"), txtIDNum);
    AddLabelledField(grid, 1, 0, QStringLiteral("Patient's Name"), txtPatientName);
    layout->addLayout(grid);

    auto* frame = new QGroupBox(QStringLiteral("Findings"), this);
    frame->setObjectName(QStringLiteral("fraFindings"));
    auto* frameLayout = new QVBoxLayout(frame);
    txtFindings = new QTextEdit(frame);
    txtFindings->setObjectName(QStringLiteral("txtFindings"));
    txtFindings->setReadOnly(true);
    frameLayout->addWidget(txtFindings);
    layout->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFlat(true);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    // Closed by its button only: Esc closes nothing here.
    SetEscLeaves(this, EscLeaves::Not);
}

void frmERFile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void frmERFile::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmERFile::Form_Load() {
    txtIDNum->setText(AdmissionNumber);
    txtPatientName->clear();
    txtFindings->clear();
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadERFindings '" + EscapeQuotes(AdmissionNumber) + "'");
    if (rs.Eof()) return;
    txtPatientName->setText(rs.Text(QStringLiteral("PxName")));
    txtFindings->setPlainText(rs.Text(QStringLiteral("Findings")));
}

}  // namespace ar
