// The ledger's controls that change the account's state: the four flags, the receivable
// status with its remarks and collector, the blocklisted mark, the partition reset and the
// consolidation of out-patient charges with an admission.
#include "frmPatientsLedger.h"

#include "LedgerSupport.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ar {

using accounts::BillVersionArgument;
using accounts::InTransaction;
using accounts::IsSet;
using accounts::KeptAccountSentence;
using accounts::Literal;

// The window "Consolidate" opens, registered by its folder (see the options part).
frmPatientsLedger::WindowOpener& ConsolidationWindowOpener();

namespace {

QString flagDigit(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// Writes a flag the user changed; when the write fails the box goes back to what is
// stored and the failure reaches the caller.
void writeFlag(QCheckBox* box, const QString& sql) {
    try {
        SQLConnection()->Execute(sql);
    } catch (...) {
        box->setChecked(!box->isChecked());
        throw;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Flags

void frmPatientsLedger::LoadPHIC() {
    const QString id = vb::Trim(txtIDNum->text());
    const QString table = vb::IsNumeric(QVariant(id)) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    Recordset rs = SQLConnection()->Execute("Select * from " + table + " where IDNum = " + Literal(id));
    bool phic = false;
    bool badDebt = false;
    if (!rs.Eof()) {
        phic = IsSet(rs.Fields("isPHIC"));
        badDebt = IsSet(rs.Fields("BadDebt"));
    }
    chkPHICOptional->setChecked(phic);
    chkBadDebt->setChecked(badDebt);
}

void frmPatientsLedger::chkBadDebt_Click() {
    const QString id = vb::Trim(txtIDNum->text());
    const QString table = vb::IsNumeric(QVariant(id)) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    writeFlag(chkBadDebt, "Update " + table + " set BadDebt = '" + flagDigit(chkBadDebt) + "' where IDNum = " + Literal(id));
}

void frmPatientsLedger::chkPHICOptional_Click() {
    const QString id = vb::Trim(txtIDNum->text());
    const QString table = vb::IsNumeric(QVariant(id)) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    writeFlag(chkPHICOptional, "Update " + table + " set isPHIC = '" + flagDigit(chkPHICOptional) + "' where IDNum = " + Literal(id));
}

void frmPatientsLedger::chkMedAdjustment_Click() {
    // The admission number as it was handed in, not the box's trimmed text.
    const QString table = vb::IsNumeric(QVariant(m_admissionNumber)) ? QStringLiteral("Patient_Data..tbPatient")
                                                                      : QStringLiteral("Patient_Data..tbOutPatient");
    writeFlag(chkMedAdjustment, "Update " + table + " set isAdjust = '" + flagDigit(chkMedAdjustment) + "' where IDNum = " +
                                    Literal(m_admissionNumber));
}

void frmPatientsLedger::chkLateCharges_Click() {
    if (chkLateCharges->isChecked() && !vb::IsNumeric(QVariant(m_admissionNumber)) && IsConsolidatedVisit(m_admissionNumber)) {
        ui().MsgBox("Patient is currently consolidated with In-Patient Bill.\nPlease unconsolidate first to proceed.", vbInformation,
                    "Information!");
        chkLateCharges->setChecked(false);
        return;
    }
    const QString action = chkLateCharges->isChecked() ? QStringLiteral("OPEN") : QStringLiteral("CLOSE");
    const QString flag = flagDigit(chkLateCharges);
    // The log row and the flag are one change: neither is kept without the other.
    try {
        InTransaction([&](Connection& connection) {
            connection.Execute("Billing..Velk_Save_LateChargesLog " + Literal(m_admissionNumber) + ", " + Literal(gEmployeeCode) +
                               ", " + Literal(action));
            connection.Execute("Billing..sp_Velk_UpdateReceivableOtherInfo " + Literal(m_admissionNumber) + "," + Literal(flag));
        });
    } catch (...) {
        chkLateCharges->setChecked(!chkLateCharges->isChecked());
        throw;
    }
}

bool frmPatientsLedger::IsConsolidatedVisit(const QString& admissionNumber) {
    Recordset rs = SQLConnection()->Execute("Select isnull(AdmNum,'') as AdmNum from Patient_data..tboutpatient where Idnum = " +
                                            Literal(admissionNumber) + " and isnull(AdmNum,'') <> '' ");
    return !rs.Eof();
}

// ---------------------------------------------------------------------------------------
// Receivable status, remarks and collector

void frmPatientsLedger::SaveReceivableStatus() {
    QString status = gAccountStatus;
    const QString shown = vb::Trim(cmbStatus->currentText());
    if (shown == QLatin1String("O.K.")) status = QStringLiteral("0");
    else if (shown == QLatin1String("D.A.")) status = QStringLiteral("1");
    else if (shown == QLatin1String("B.D.")) status = QStringLiteral("2");

    const QString id = txtIDNum->text();
    const QString remarksTable = vb::IsNumeric(QVariant(id)) ? QStringLiteral("Patient_Data..tbPatient2")
                                                             : QStringLiteral("Patient_Data..tbOutPatient");
    // Status, remarks and collector are saved together or not at all.
    // The bill's receivable row is the bill's: the ledger's own write moves its change number,
    // and the ledger keeps the number it leaves when it held the one before, so that its own
    // later writes are not refused for it.
    accounts::InOwnBillTransaction(m_admissionNumber, [&](Connection& connection) {
        connection.Execute("Billing..spVelk_UpdateReceivableInfo " + Literal(m_admissionNumber) + "," + Literal(status) + "," +
                           Literal(employeeCode()));
        long long updated = 0;
        connection.Execute("Update " + remarksTable + " Set Remarks =" + Literal(txtRemarks->text()) + " WHERE Idnum = " + Literal(id),
                           &updated);
        // An admission without its side row yet gets one, so that the remark said to be
        // updated is not lost.
        if (updated == 0 && remarksTable.endsWith(QLatin1String("tbPatient2")))
            connection.Execute("Insert Into Patient_Data..tbPatient2 (IDNum, Remarks) Values (" + Literal(id) + "," +
                               Literal(txtRemarks->text()) + ")");
        connection.Execute("Update Billing..tbVelkmaster Set ARCollectorID =" + Literal(mCollectorID) + " WHERE Idnum = " + Literal(id));
    });
    m_billVersion.TakeOwnSaves();
    gAccountStatus = status;
    m_loadedEntries = shownEntries();
}

frmPatientsLedger::UnsavedEntries frmPatientsLedger::shownEntries() const {
    return {cmbStatus->currentIndex(), txtRemarks->text(), cboCollector->currentText()};
}

void frmPatientsLedger::ReloadKeepingTyped(const std::function<void()>& reload) {
    const UnsavedEntries typed = shownEntries();
    const UnsavedEntries loadedBefore = m_loadedEntries;
    reload();
    m_loadedEntries = shownEntries();
    // Only what the clerk changed goes back: an entry left as loaded shows what is stored now.
    if (typed.status != loadedBefore.status) cmbStatus->setCurrentIndex(typed.status);
    if (typed.remarks != loadedBefore.remarks) txtRemarks->setText(typed.remarks);
    if (typed.collector != loadedBefore.collector) {
        int index = cboCollector->findText(typed.collector);
        if (index < 0) {
            cboCollector->addItem(typed.collector);
            index = cboCollector->count() - 1;
        }
        cboCollector->setCurrentIndex(index);
    }
}

void frmPatientsLedger::LoadCollectorList() {
    cboCollector->clear();
    cboCollector->addItem(QString());
    Recordset rs = SQLConnection()->Execute("Select CollectorID as CollectorID,Name as Name from Billing..tbCashCollector where status='Y'");
    for (; !rs.Eof(); rs.MoveNext()) cboCollector->addItem(rs.Text("CollectorID") + " - " + rs.Text("Name"));
}

QString frmPatientsLedger::GetAccountCollector(const QString& admissionNumber) {
    Recordset rs = SQLConnection()->Execute("Select b.CollectorID as CollectorID, b.Name as Name"
                                            " from Billing..tbVelkMaster a"
                                            " left join Billing..tbCashCollector b on a.ARCollectorID = b.CollectorID"
                                            " where a.IDNum = " +
                                            Literal(admissionNumber) + " and isnull(B.CollectorID,'') <> '' ");
    return rs.Eof() ? QString() : rs.Text("CollectorID") + " - " + rs.Text("Name");
}

void frmPatientsLedger::ShowAccountCollector() {
    const QString entry = GetAccountCollector(txtIDNum->text());
    int index = entry.isEmpty() ? 0 : cboCollector->findText(entry);
    // A collector no longer active is still the account's: it is listed for this account
    // so that saving keeps it.
    if (index < 0) {
        cboCollector->addItem(entry);
        index = cboCollector->count() - 1;
    }
    if (cboCollector->currentIndex() == index) cboCollector_Changed();
    else cboCollector->setCurrentIndex(index);
}

void frmPatientsLedger::cboCollector_Changed() {
    const QString entry = cboCollector->currentText();
    const int dash = entry.indexOf(QLatin1Char('-'));
    mCollectorID = vb::Trim(dash < 0 ? entry : entry.left(dash));
    txtCollectorID->setText(mCollectorID);
}

// ---------------------------------------------------------------------------------------
// Blocklisted mark

bool frmPatientsLedger::IsBlocklisted(const QString& hospNum) {
    Recordset rs = SQLConnection()->Execute("Select PatientStatus from Patient_Data..tbMaster Where HospNum = " + Literal(hospNum));
    return !rs.Eof() && vb::UCase(rs.Text("PatientStatus")) == QLatin1String("B");
}

void frmPatientsLedger::ShowBlocklistMark() { lblBlockListed->setVisible(IsBlocklisted(m_hospNum)); }

// ---------------------------------------------------------------------------------------
// Partition reset, consolidation

void frmPatientsLedger::vkResetPartation_Click() {
    if (!txtInvoiceNumber->text().isEmpty()) {
        ui().MsgBox(" You are not allowed to Reset Partition with invoice number !!", vbInformation, "Message");
        return;
    }
    if (ui().MsgBox("Are you sure you want to Reset Partition Account? ", vbYesNo) != vbYes) return;
    // The reset keeps in the partition, with a share of 0.00, each account that holds money of
    // its own on the bill: each is named with its money.
    QStringList kept;
    InTransaction([&](Connection& connection) {
        connection.Execute("Billing..sp_velk_ResetPartation " + Literal(m_admissionNumber) + ", " + Literal(employeeCode()) + ", " +
                           BillVersionArgument(m_billVersion.Version()));
        Recordset rs = connection.Execute(
            "SELECT LTrim(RTrim(l.AccountNum)) AS AccountNum, -Sum(l.HospitalAmount) AS Hospital, -Sum(l.FeeAmount) AS Fee "
            "FROM Billing..vwVelkLedgerLines l JOIN Billing..tbVelkMultipleCompanyMaster m ON m.IDNum = l.IDNum "
            "WHERE l.IDNum = " + Literal(m_admissionNumber) + " AND l.Paid = 1 AND LTrim(RTrim(l.AccountNum)) IN "
            "(LTrim(RTrim(m.Account1)), LTrim(RTrim(m.Account2)), LTrim(RTrim(m.Account3)), LTrim(RTrim(m.Account4)), "
            "LTrim(RTrim(m.Account5))) GROUP BY LTrim(RTrim(l.AccountNum)) ORDER BY LTrim(RTrim(l.AccountNum))");
        for (; !rs.Eof(); rs.MoveNext())
            kept << KeptAccountSentence(rs.Text("AccountNum"), CentavoAmount(vb::CStr(rs.Fields("Hospital"))),
                                        CentavoAmount(vb::CStr(rs.Fields("Fee"))));
    });
    ui().MsgBox(kept.isEmpty() ? QStringLiteral("Reset Partition  successfully done")
                               : "Reset Partition  successfully done\r\n\r\n" + kept.join(QStringLiteral("\r\n\r\n")),
                vbInformation);
    close();
}

void frmPatientsLedger::mnuConsolidate_Click() {
    if (!vb::IsNumeric(QVariant(m_admissionNumber))) {
        ui().MsgBox("Sorry, you are not allowed to use this option to OPD", vbCritical);
        return;
    }
    Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_CheckIfConsolidated " + Literal(m_admissionNumber));
    if (!rs.Eof()) {
        ui().MsgBox("The patient has already been consolidated", vbInformation);
        return;
    }
    rs.Close();
    if (const frmPatientsLedger::WindowOpener& opener = ConsolidationWindowOpener()) {
        opener(*this);
        // A consolidation carries the visit's lines into the admission: the figures change.
        ReloadKeepingTyped([this] { LoadLedger(); });
    }
}

void frmPatientsLedger::mnuUnconsolidate_Click() {
    if (!vb::IsNumeric(QVariant(m_admissionNumber))) {
        ui().MsgBox("Sorry, you are not allowed to use this option to OPD", vbCritical);
        return;
    }
    {
        Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_CheckIfConsolidated " + Literal(m_admissionNumber));
        if (rs.Eof()) {
            ui().MsgBox("The patient was not consolidated with OPD bill!", vbInformation);
            return;
        }
    }
    if (ui().MsgBox("Are you sure you want to unconsolidate OPD with In patient bill?", vbQuestion | vbYesNo) != vbYes) return;
    bool done = false;
    {
        HourglassGuard hourglass;
        done = Unconsolidate(m_admissionNumber, m_hospNum);
    }
    if (done) {
        ui().MsgBox("In patient charges has been successfully unconsolidated with OPD charges", vbInformation);
        ReloadKeepingTyped([this] { LoadLedger(); });
    } else ui().MsgBox("An error occurred while consolidating the patients", vbCritical);
}

bool frmPatientsLedger::Unconsolidate(const QString& admissionNumber, const QString& hospNum) {
    try {
        InTransaction([&](Connection& connection) {
            connection.Execute("Billing..sp_BILLING_UnConsolidate " + Literal(admissionNumber) + ", " + Literal(hospNum) + ", " +
                               Literal(employeeCode()));
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace ar
