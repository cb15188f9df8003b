/*
 * Checks that a reference number exists, then opens a report chosen by m_reportType and, for
 * allocations, by the PHIC options. ReportType has to be set before ShowModal, because Form_Load
 * lays the options out from it; cmdOK_Click reads it again to pick the report file, its values and
 * its caption. OK and Enter in the reference box lead to the same method. A filter on the whole
 * application catches that Enter.
 */
#include "frmVerification.h"

#include "accounts/AccountWindowKit.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ar {

frmVerification& frmVerification::instance() {
    return OneWindow<frmVerification>([] { return new frmVerification; });
}

frmVerification* frmVerification::existing() { return WindowSlot<frmVerification>().data(); }

frmVerification::frmVerification() {
    setObjectName(QStringLiteral("frmVerification"));
    setWindowTitle(QStringLiteral("Verification"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Reference Number  or <ESC>/Cancel to exit"), this));
    auto* grid = new QGridLayout;
    txtRefNum = NewLineEdit(this, QStringLiteral("txtRefNum"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Reference #: "), txtRefNum);
    optPHIC = new QRadioButton(QStringLiteral("PHIC PAYMENT"), this);
    optPHIC->setObjectName(QStringLiteral("optPHIC"));
    optDoctorPHIC = new QRadioButton(QStringLiteral("PHIC DOCTOR's PAYMENT"), this);
    optDoctorPHIC->setObjectName(QStringLiteral("optDoctorPHIC"));
    // One group whose options may all be off: the window starts with none chosen.
    auto* group = new QButtonGroup(this);
    group->addButton(optPHIC);
    group->addButton(optDoctorPHIC);
    grid->addWidget(optPHIC, 1, 1);
    grid->addWidget(optDoctorPHIC, 2, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    cmdOK = row[0];
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = row[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a QDialog are auto-default, which lets Enter press one of them from another
    // control. With that off, Enter is left to the event filters.
    for (QPushButton* b : row) b->setAutoDefault(false);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    InstallKeyFilter(this, OptionWindowKeys());
    // Seen before the key conventions (a filter installed later runs first): Enter in the
    // reference box runs OK instead of moving on.
    qApp->installEventFilter(this);
}

// Form_Load runs at each showing, so a PHIC choice from the last use does not carry over. The
// reference number is not cleared.
void frmVerification::ShowModal() {
    Form_Load();
    ui().showModal(this);
}

void frmVerification::Form_Load() {
    // Compared in upper case, so "Allocation Verification" matches; with any other type the PHIC
    // options are hidden.
    const bool allocation = vb::UCase(m_reportType) == QLatin1String("ALLOCATION VERIFICATION");
    for (QRadioButton* option : {optPHIC, optDoctorPHIC}) {
        // An exclusive group ignores an attempt to uncheck its checked button. With optPHIC
        // chosen, setChecked(false) alone would leave it on, so exclusivity is lifted for the
        // change and then restored.
        option->group()->setExclusive(false);
        option->setChecked(false);
        option->group()->setExclusive(true);
        option->setVisible(allocation);
    }
    txtRefNum->setFocus(Qt::OtherFocusReason);
}

void frmVerification::cmdOK_Click() {
    const QString refNum = vb::Trim(txtRefNum->text());
    const QString mode = vb::UCase(m_reportType);
    try {
        HourglassGuard hourglass;
        // This search only answers whether the document exists: no field of the row is read, and
        // the report gets the number itself.
        Recordset found = SQLConnection()->Execute("Billing..sp_VELK_SearchRefNum '" + EscapeQuotes(refNum) + "'");
        if (found.Eof()) {
            // The guard is still in scope while the message waits for an answer, so the hourglass
            // is turned off by hand first.
            ui().setHourglass(false);
            ui().MsgBox(QStringLiteral("Document does not exist."), vbInformation, QStringLiteral("Notification"));
            txtRefNum->setFocus(Qt::OtherFocusReason);
            return;
        }
        found.Close();
        QString file;
        QVariantList values;
        QString caption;
        if (mode == QLatin1String("OR VERIFICATION")) {
            file = QStringLiteral("/Verification.rpt");
            values = {refNum, gAddress1};
            caption = QStringLiteral("Charge Slip Verification");
        } else if (mode == QLatin1String("ALLOCATION VERIFICATION")) {
            caption = QStringLiteral("Payment Allocation Verification");
            // With neither option chosen, which is how the window opens, the general allocation
            // report below is used. That one also takes the hospital's address, while the two PHIC
            // reports take the number alone.
            if (optPHIC->isChecked()) {
                file = QStringLiteral("/MedicarePaymentReportDetails.rpt");
                values = {refNum};
            } else if (optDoctorPHIC->isChecked()) {
                file = QStringLiteral("/MedicareDoctorPayment.rpt");
                values = {refNum};
            } else {
                file = QStringLiteral("/AllocationVerification.rpt");
                values = {refNum, gAddress1};
            }
        } else {
            // For any other report type nothing is opened; the search above has still run, so an
            // unknown number is reported first.
            return;
        }
        // The folder and the name are joined without a separator, which is why each file name
        // starts with a slash: a folder ending in "REPORTS_QTN" gives
        // "REPORTS_QTN/Verification.rpt".
        OpenReportFile(gReportFolder + file, values);
        ui().setHourglass(false);
        ShowReport(false, caption, false, true);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
    }
}

bool frmVerification::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application and sees the events of other objects too, so the watched
    // object is tested first.
    if (watched == txtRefNum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both run OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOK_Click();
            // Returning true consumes the key, so neither the key conventions nor the box acts on
            // the same Enter again.
            return true;
        }
    }
    // Selects the last number so that the next one replaces it; the event then goes on as usual.
    if (watched == txtRefNum && event->type() == QEvent::FocusIn) SelectAllText(txtRefNum);
    return QDialog::eventFilter(watched, event);
}

}  // namespace ar
