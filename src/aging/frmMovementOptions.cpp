#include "frmMovementOptions.h"

#include "accounts/AccountWindowKit.h"
#include "dataaccess/clsSearchProcedures.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

// A column of the first row as text: a null is empty text.
QString columnText(const SharedRecordsetPtr& rs, const char* column) {
    const QVariant v = rs->Fields(QString::fromLatin1(column));
    return v.isNull() ? QString() : TrimUpper(v.toString());
}

}  // namespace

frmMovementOptions& frmMovementOptions::instance() {
    return OneWindow<frmMovementOptions>([] { return new frmMovementOptions; });
}

frmMovementOptions* frmMovementOptions::existing() { return WindowSlot<frmMovementOptions>().data(); }

frmMovementOptions::frmMovementOptions()
    : CutOffOptionsWindow(QStringLiteral("frmMovementOptions"), QStringLiteral("Receivable Movement Options"),
                          QStringLiteral("Specify the beginning and ending discharge dates.")) {
    QGroupBox* account = NewFrame(this, QStringLiteral("fraAccount"), QStringLiteral("Account"));
    txtFirstCompany = NewLineEdit(account, QStringLiteral("txtFirstCompany"), 100);
    cmdHelp1 = new QPushButton(QStringLiteral("..."), account);
    cmdHelp1->setObjectName(QStringLiteral("cmdHelp1"));
    auto* accountRow = new QHBoxLayout(account);
    accountRow->addWidget(txtFirstCompany, 1);
    accountRow->addWidget(cmdHelp1);
    m_layout->addWidget(account);

    cmdOk = addOptionFramesAndButtons(QStringLiteral("cmdOk"));
    chkUnderPayment = NewCheckBox(fraPrintOptions, QStringLiteral("chkUnderPayment"), QStringLiteral("PHIC Under Payment"));
    fraPrintOptions->layout()->addWidget(chkUnderPayment);
    chkUnderPayment->setVisible(false);
    setTabOrder(txtFirstCompany, cmdHelp1);

    InstallCutOffKeys(this, DTPicker1, DTPicker2, {txtFirstCompany});
    // Detailed does not consult "Include PF": it is ticked and closed; Summary opens it ticked.
    connect(optDetailed, &QRadioButton::toggled, this, [this](bool on) {
        chkProfFee->setChecked(true);
        chkProfFee->setEnabled(!on);
    });
    // A tick set from code chains like a person's click.
    for (QCheckBox* box : {chkDebit, chkCredit, chkProfFee})
        connect(box, &QCheckBox::toggled, this, [this, box](bool ticked) { printOptionTicked(box, ticked); });
    connect(chkUnderPayment, &QCheckBox::toggled, this, [this](bool ticked) { printOptionTicked(chkUnderPayment, ticked); });
    connect(cmdHelp1, &QPushButton::clicked, this, [this] { cmdHelp1_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void frmMovementOptions::Form_Load() {
    optSummary->setChecked(true);
    chkUnderPayment->setChecked(false);
    chkDebit->setChecked(true);
    chkCredit->setChecked(true);
    chkProfFee->setChecked(true);
    chkProfFee->setEnabled(true);
    DTPicker1->setDate(PreviousMonthFirstDay());
    DTPicker2->setDate(PreviousMonthLastDay());
    txtFirstCompany->clear();
    txtFirstCompany->setFocus();
}

void frmMovementOptions::printOptionTicked(QCheckBox* box, bool ticked) {
    if (box != chkUnderPayment) {
        if (ticked) chkUnderPayment->setChecked(false);
        return;
    }
    for (QCheckBox* option : {chkDebit, chkCredit, chkProfFee}) option->setChecked(!ticked);
}

void frmMovementOptions::cmdHelp1_Click() {
    RunGuarded([this] {
        if (!ShowPickList(gSearchProcedures->Accounts(txtFirstCompany->text().trimmed(), 3), 20005))
            Notify(QStringLiteral("The company build file has no record. You may contact your local EDP for support."));
    });
}

MovementAccount frmMovementOptions::ReadAccount(const QString& code) {
    MovementAccount account;
    account.code = code;
    const bool patient = !code.isEmpty() && code[0].isDigit();
    SharedRecordsetPtr rs = patient ? gSearchProcedures->HospitalNumber(code, QString(), QString(), QStringLiteral("99"))
                                    : gSearchProcedures->Accounts(code, 1);
    if (rs->Eof()) {
        rs->Close();
        return account;
    }
    account.name = columnText(rs, patient ? "PatientName" : "Company");
    account.address = columnText(rs, "Housestreet") + QStringLiteral(", ") + columnText(rs, "Barangay");
    const QString zip = columnText(rs, "ZipCode");
    rs->Close();
    if (IsBlank(zip)) return account;
    rs = gSearchProcedures->ZipCode(zip, QString(), 3);
    account.town = rs->Eof() ? zip : columnText(rs, "Town") + QStringLiteral(", ") + columnText(rs, "Province");
    rs->Close();
    return account;
}

void frmMovementOptions::cmdOk_Click() {
    RunGuarded([this] {
        if (!CheckCutOffDates(DTPicker1, DTPicker2)) return;
        QString code;
        if (!ResolveAccountBox(txtFirstCompany, code)) return;
        MovementChoices choices;
        choices.summary = optSummary->isChecked();
        choices.withPF = chkProfFee->isChecked();
        choices.debit = chkDebit->isChecked();
        choices.credit = chkCredit->isChecked();
        choices.underPayment = chkUnderPayment->isChecked();
        if (!choices.debit && !choices.credit && !choices.underPayment) {
            Notify(QStringLiteral("You must toggle at least one of the check boxes on the Print Options frame."));
            chkDebit->setFocus();
            return;
        }
        const MovementAccount account = ReadAccount(code);
        const MovementRow row = MovementReport(choices);
        OpenReportFile(gReportFolder + row.file,
                       MovementValues(row, choices.summary, account, DTPicker1->date(), DTPicker2->date(), vb::Date()));
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Schedule of Collection"), false, true);
    });
}

}  // namespace ar
