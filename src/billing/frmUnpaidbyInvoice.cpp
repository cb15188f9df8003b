/*
 * Prints the unpaid bills of one account, either all of them or those of a single invoice. The
 * menu command calls Show, which resets the window before displaying it. Under "All" the user
 * enters the account, which is checked through the look-up; under "by Invoice" the invoice
 * reprinting window runs as a modal picker and its account, name and invoice are copied back. OK
 * hands the boxes to the report as positional values, closes the window and shows the result.
 */
#include "billing/frmUnpaidbyInvoice.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "billing/AccountCodeCheck.h"
#include "billing/frmInvoiceReprinting.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ar {

// Five values in the order the report expects. Account "1001" with invoice "55" in the box gives
// "1001" and "55" by invoice, but "1001" and an empty invoice under "All".
QVariantList UnpaidByInvoiceValues(const QString& account, const QString& invoice, bool byInvoice, const QString& accountName) {
    // "All" prints every transmittal of the account, whatever an earlier pick left in the box.
    return {vb::Trim(account), byInvoice ? vb::Trim(invoice) : QString(), gCompany, gAddress1, accountName};
}

frmUnpaidbyInvoice& frmUnpaidbyInvoice::instance() {
    return OneWindow<frmUnpaidbyInvoice>([] { return new frmUnpaidbyInvoice; });
}

frmUnpaidbyInvoice* frmUnpaidbyInvoice::existing() { return WindowSlot<frmUnpaidbyInvoice>().data(); }

frmUnpaidbyInvoice::frmUnpaidbyInvoice() {
    setObjectName(QStringLiteral("frmUnpaidbyInvoice"));
    setWindowTitle(QStringLiteral("Unpaid Bills "));
    optAll = new QRadioButton(QStringLiteral("All"));
    optAll->setObjectName(QStringLiteral("optAll"));
    optByInvoice = new QRadioButton(QStringLiteral("by Invoice"));
    optByInvoice->setObjectName(QStringLiteral("optByInvoice"));
    Label1 = new QLabel(QStringLiteral("Company"));
    Label1->setObjectName(QStringLiteral("Label1"));
    txtAccountNum = NewLineEdit(this, QStringLiteral("txtAccountNum"));
    txtAccountName = NewLookUpResultBox(this, QStringLiteral("txtAccountName"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    Label2 = new QLabel(QStringLiteral("Invoice Number"));
    Label2->setObjectName(QStringLiteral("Label2"));
    txtInvoice = NewLineEdit(this, QStringLiteral("txtInvoice"));
    // The number cannot be typed; it arrives from the picker in optByInvoice_Click.
    txtInvoice->setReadOnly(true);

    auto* options = new QHBoxLayout;
    options->addWidget(optAll);
    options->addWidget(optByInvoice);
    options->addStretch();
    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(txtAccountNum, 0, 1);
    fields->addWidget(cmdFind, 0, 2);
    fields->addWidget(txtAccountName, 0, 3);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(txtInvoice, 1, 1);
    fields->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmdAccount"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    cmdAccountOK = row[0];
    cmdAccountOK->setObjectName(QStringLiteral("cmdAccountOK"));
    cmdAccountCancel = row[1];
    cmdAccountCancel->setObjectName(QStringLiteral("cmdAccountCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(560, 170);

    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    // These key rules cover the account box alone, unlike the statement windows, where the filter
    // is installed on the whole window.
    InstallKeyFilter(txtAccountNum, keys);
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtAccountNum, [this] { return txtAccountNum_Validate(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtAccountNum, false); });
    connect(optAll, &QRadioButton::clicked, this, [this] { optAll_Click(); });
    connect(optByInvoice, &QRadioButton::clicked, this, [this] { optByInvoice_Click(); });
    connect(cmdAccountOK, &QPushButton::clicked, this, [this] { cmdAccountOK_Click(); });
    connect(cmdAccountCancel, &QPushButton::clicked, this, [this] { close(); });
}

// Starts each opening afresh under "All". The checks stay suspended until the window is up, so
// clearing the boxes and the first focus changes do not validate an empty account.
void frmUnpaidbyInvoice::Show() {
    m_checks->setSuspended(true);
    optAll->setChecked(true);
    ClearAll();
    // setChecked emits no clicked signal, so the two states optAll_Click would set are repeated
    // here. Keep them in step with that handler.
    txtInvoice->setEnabled(false);
    cmdFind->setEnabled(true);
    ui().showChild(this);
    m_checks->setSuspended(false);
}

void frmUnpaidbyInvoice::ClearAll() {
    txtAccountNum->clear();
    txtAccountName->clear();
    txtInvoice->clear();
}

bool frmUnpaidbyInvoice::txtAccountNum_Validate() {
    return CheckAccountCode(txtAccountNum, txtAccountName, AccountLookUp::Company);
}

// Leaves the boxes' contents alone: an account brought back by the picker can be printed in full,
// and the leftover invoice number is dropped by UnpaidByInvoiceValues.
void frmUnpaidbyInvoice::optAll_Click() {
    txtInvoice->setEnabled(false);
    cmdFind->setEnabled(true);
}

// clicked also fires when the button is already chosen, so clicking it again reopens the picker
// for another invoice. The Find button is off meanwhile, as the account comes with the invoice.
void frmUnpaidbyInvoice::optByInvoice_Click() {
    txtInvoice->setEnabled(true);
    cmdFind->setEnabled(false);
    // The picker starts empty, so that closing it without a pick brings back no earlier one.
    frmInvoiceReprinting& picker = frmInvoiceReprinting::instance();
    picker.InvoiceNum(QString());
    picker.AccountNum(QString());
    picker.AccountName(QString());
    picker.ReportType(QStringLiteral("UNPAID BILLS"));
    // Opening the picker takes the focus from this window, which could otherwise start the account
    // check behind it. The checks resume once the modal call has returned.
    m_checks->setSuspended(true);
    ui().showModal(&picker);
    m_checks->setSuspended(false);
    // The picker is a shared window that keeps its values after closing, so they are read from it
    // here. They replace whatever account was typed before.
    txtAccountNum->setText(picker.AccountNum());
    txtAccountName->setText(picker.AccountName());
    txtInvoice->setText(picker.InvoiceNum());
}

// The window closes only after the report has opened, so a failure there leaves the entries in
// place for another try. A failure in ShowReport is still reported, but by then the window is
// closed.
void frmUnpaidbyInvoice::cmdAccountOK_Click() {
    const QString file = gReportFolder + "\\UnpaidBillsInvoice.rpt";
    try {
        OpenReportFile(file, UnpaidByInvoiceValues(txtAccountNum->text(), txtInvoice->text(), optByInvoice->isChecked(),
                                                   txtAccountName->text()));
        close();
        // Restores the pointer before the report is shown; the handler below does the same before
        // its message.
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Summary of Unpaid Bills"), false, true);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void mnuUnpaidbyInvoice_Click() { frmUnpaidbyInvoice::instance().Show(); }

}  // namespace ar
