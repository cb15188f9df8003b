// The ledger's option buttons and its print menus: what each runs for the account in view.
#include "frmPatientsLedger.h"

#include "LedgerSupport.h"
#include "AccountCommands1.h"
#include "frmCertification.h"
#include "frmClearance.h"
#include "frmPatientMasterFileInfo.h"

#include "lookups/frmLookUp.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ReportOutput.h"
#include "shell/frmStandBy.h"

#include <QLineEdit>

#include <map>

namespace ar {

using accounts::InTransaction;
using accounts::Literal;

namespace {

QString reportFile(const QString& name) { return gReportFolder + '/' + name; }

std::map<int, frmPatientsLedger::WindowOpener>& optionWindows() {
    static std::map<int, frmPatientsLedger::WindowOpener> openers;
    return openers;
}

}  // namespace

void frmPatientsLedger::RegisterOptionWindow(int index, WindowOpener opener) { optionWindows()[index] = std::move(opener); }

// The consolidation window is opened from the state part of the ledger.
frmPatientsLedger::WindowOpener& ConsolidationWindowOpener() {
    static frmPatientsLedger::WindowOpener opener;
    return opener;
}

void frmPatientsLedger::RegisterConsolidationWindow(WindowOpener opener) { ConsolidationWindowOpener() = std::move(opener); }

namespace {

frmPatientsLedger::PromissoryNoteOpener& PromissoryNoteWindowOpener() {
    static frmPatientsLedger::PromissoryNoteOpener opener;
    return opener;
}

}  // namespace

void frmPatientsLedger::RegisterPromissoryNoteWindow(PromissoryNoteOpener opener) {
    PromissoryNoteWindowOpener() = std::move(opener);
}

// The confinement balances are printed from the print part of the ledger.
frmPatientsLedger::WindowOpener& ConfinementBalancesWindowOpener() {
    static frmPatientsLedger::WindowOpener opener;
    return opener;
}

void frmPatientsLedger::RegisterConfinementBalancesWindow(WindowOpener opener) { ConfinementBalancesWindowOpener() = std::move(opener); }

namespace {

frmPatientsLedger::WindowOpener& ReminderLetterWindowOpener() {
    static frmPatientsLedger::WindowOpener opener;
    return opener;
}

}  // namespace

void frmPatientsLedger::RegisterReminderLetterWindow(WindowOpener opener) { ReminderLetterWindowOpener() = std::move(opener); }

void frmPatientsLedger::ReminderLetter() {
    if (const WindowOpener& opener = ReminderLetterWindowOpener()) opener(*this);
}

void frmPatientsLedger::cmdOptions_Click(int index) {
    ui().setHourglass(true);
    // A failed step ends the option and is shown; nothing after it runs and no success is told.
    guarded([this, index] {
        if (const auto opener = optionWindows().find(index); opener != optionWindows().end() && opener->second) {
            switch (index) {
            case 3: case 8: case 14: case 16: case 17:
                if (!IsReceivable()) return;
                break;
            default:
                break;
            }
            ui().setHourglass(false);
            opener->second(*this);
            ui().setHourglass(false);
            // What the ledger shows again once the window has closed. Entries, corrections
            // and loyalty redemptions change the figures; the statement of account (whose
            // breakdown windows store partitions), a refund, a partition, a discount and a
            // package change the bill, its shares and what the ledger lists, so all is read
            // again. A window that closed the ledger leaves nothing to show. What the clerk
            // typed here and has not saved stays either way.
            if (!isVisible()) return;
            // A window opened from here that saved the bill over the number read here is this
            // clerk's own change, never another user's: the reset of the partition is not
            // refused for it.
            m_billVersion.TakeOwnSaves();
            if (index == 3 || index == 8) {
                ReloadKeepingTyped([this] {
                    // The entries just saved are this clerk's own: the change number is read
                    // again with the figures, so the ledger's own writes are not refused for them.
                    m_billVersion.Read(m_admissionNumber);
                    LoadConfinementBill();
                    LoadAccountSlots();
                    LoadReceivableInfo();
                });
            } else if (index == 0 || index == 5 || index == 11 || index == 14 || index == 15) {
                ReloadKeepingTyped([this] { LoadLedger(); });
            }
            return;
        }
        switch (index) {
        case 3:   // Transaction Entry
        case 8:   // Trans. Correction
        case 14:  // Discount Entry
        case 16:  // Salary Deduction Cancellation
        case 17:  // Salary Deduction
            // Their windows come through their folders' registrations; without one the
            // option only checks the receivable.
            IsReceivable();
            break;
        case 6:
            PrintListOfAREntries();
            break;
        case 7:
            NextPatient();
            break;
        case 9:
            close();
            break;
        case 10:
            RecomputeBill();
            break;
        case 12: {
            // F1 comes here too. The window may change the blocklisted mark.
            ui().setHourglass(false);
            frmPatientMasterFileInfo& info = frmPatientMasterFileInfo::instance();
            info.InitializeParms(m_hospNum);
            info.LoadForm();
            ShowBlocklistMark();
            break;
        }
        case 1: {
            ui().setHourglass(false);
            frmCertification& certification = frmCertification::instance();
            certification.AdmissionNumber = m_admissionNumber;
            certification.Address = mAddress;
            certification.PatientName = mPatientName;
            certification.AdmDate = mAdmDate;
            certification.dcrDate = mDcrDate;
            certification.Sex = mSex;
            ui().showModal(&certification);
            break;
        }
        case 13:
            SaveReceivableStatus();
            ui().MsgBox("Receivable Status and Remarks info were updated.", vbOKOnly, "Notification");
            break;
        default:
            // 2, 4 and 18 carry menus. The windows of 0 (statement of account), 11 (account
            // partition) and 15 (package entry) are registered openers, run above.
            break;
        }
    });
    ui().setHourglass(false);
}

bool frmPatientsLedger::IsReceivable() {
    {
        Recordset rs = SQLConnection()->Execute("Select * from Billing..tbVelkMaster where IDNum = " + Literal(m_admissionNumber));
        if (!rs.Eof()) return true;
    }
    ui().setHourglass(false);
    const int answer = ui().MsgBox(
        "Sorry you are not allowed to use this option to non-AR patients!\r\n"
        "To post charges to this patient you have to manually post it.\r\n"
        "Do you want to proceed with manual posting?",
        vbYesNo | vbQuestion, "Notification");
    if (answer == vbYes) {
        close();
        // The account in view, not the search window's row (they differ after Next Patient).
        OpenManualPosting(m_hospNum, m_admissionNumber);
    }
    return false;
}

void frmPatientsLedger::RecomputeBill() {
    const QString procedure = vb::IsNumeric(QVariant(m_admissionNumber)) ? QStringLiteral("Billing..sp_VELK_RecomputeInPatient ")
                                                                          : QStringLiteral("Billing..sp_VELK_RecomputeOutPatient ");
    InTransaction([&](Connection& connection) { connection.Execute(procedure + Literal(m_admissionNumber)); });
    ReloadKeepingTyped([this] { LoadLedger(); });
    ui().MsgBox("Patient's confinement bill has been recomputed", vbOKOnly);
}

void frmPatientsLedger::mnuClearance_Click() {
    frmClearance& clearance = frmClearance::instance();
    clearance.PatientName = mPatientName;
    clearance.AdmNum = txtIDNum->text();
    clearance.HospAddress = gAddress1;
    clearance.Sex = mSex;
    clearance.Room = txtRoom->text();
    ui().showModal(&clearance);
}

void frmPatientsLedger::PrintListOfAREntries() {
    OpenReportFile(reportFile(QStringLiteral("ListOfAREntries.rpt")), {m_admissionNumber, gAddress1});
    ui().setHourglass(false);
    ShowReport(false, QStringLiteral("List of AR Entries"), false, true);
}

void frmPatientsLedger::NextPatient() {
    close();
    frmLookUp& lookUp = frmLookUp::instance();
    lookUp.FormType(QStringLiteral("Patient's Ledger"));
    lookUp.SearchCriteria(m_hospNum);
    ui().showModal(&lookUp);
}

// ---------------------------------------------------------------------------------------
// Print menus

void frmPatientsLedger::PrintReport(const QString& file, const QVariantList& values, const QString& caption, bool hourglass) {
    if (hourglass) ui().setHourglass(true);
    OpenReportFile(reportFile(file), values);
    ui().setHourglass(false);
    ShowReport(false, caption, false, true);
}

void frmPatientsLedger::PrintReceivableLedger(const QString& mode) {
    ui().setHourglass(true);
    // The account whose code is the patient's hospital number: the patient's own.
    QString name;
    QString address;
    {
        Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_GetAccountName " + Literal(vb::Trim(txtHospNum->text())));
        if (!rs.Eof()) {
            name = rs.Text("Company");
            address = rs.Text("Address");
        }
    }
    PrintReport(QStringLiteral("ReceivableLedger.rpt"), {m_hospNum, mode, gAddress1, vb::UCase(name), vb::UCase(address)},
                QStringLiteral("Receivable Ledger"), true);
}

void frmPatientsLedger::PrintPatientInformation() {
    ui().setHourglass(true);
    OpenReportFile(reportFile(QStringLiteral("PatientInformation.rpt")), {m_admissionNumber, gAddress1});
    SetSubreportParameters(QStringLiteral("Diagnosis"), {m_admissionNumber});
    const QString name = txtPatientName[0]->text() + ", " + txtPatientName[1]->text() + ' ' + txtPatientName[2]->text();
    SetSubreportParameters(QStringLiteral("Exams"), {m_admissionNumber, name, m_admissionNumber, m_hospNum});
    ui().setHourglass(false);
    ShowReport(false, QStringLiteral("Patient Information"), false, true);
}

void frmPatientsLedger::PromissoryNote(bool reprint) {
    if (!IsReceivable()) return;
    // The note prints whether one of the admission's paying accounts is an employee's.
    bool withEmployeeAccount = false;
    for (QLineEdit* account : txtAccountTransfer) {
        if (account->text().isEmpty()) continue;
        if (IsEmployeeAccount(account->text())) {
            withEmployeeAccount = true;
            break;
        }
    }
    if (const PromissoryNoteOpener& opener = PromissoryNoteWindowOpener()) opener(*this, reprint, withEmployeeAccount);
}

void frmPatientsLedger::StandByMode() { ui().showModal(&frmStandBy::instance()); }

}  // namespace ar
