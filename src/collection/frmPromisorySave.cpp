// The promissory note's buttons: saving the note, printing it with its doctors' note, and
// the reprint of a stored note.
#include "frmPromisory.h"

#include "accounts/LedgerSupport.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Format.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"
#include "shell/ReportOutput.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace ar {

using accounts::Literal;

namespace {

bool ShowsAdditionalValues() { return gClientName == QLatin1String("DEFAULT") || gClientName == QLatin1String("RVW"); }

// The forms of a value in the saving statement.
QString Number(const QString& text) { return SavedNumberText(text); }
QString DateLiteral(const QDateEdit* picker) { return Literal(picker->date().toString(QStringLiteral("MM/dd/yyyy"))); }
QString Flag(const QCheckBox* box) { return box->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"); }

QString PickerText(const QDateEdit* picker) { return picker->date().toString(QStringLiteral("MM/dd/yyyy")); }

// A box's number as the printed note is handed it: the whole text as a number, 0 when empty.
QVariant PrintedAmount(const QString& text) { return PrintedNumber(NumberReading(text)); }

}  // namespace

QString frmPromisory::UpdateStatement() const {
    QStringList v;
    const auto text = [&v](const QString& value) { v << Literal(value); };
    const auto trimmed = [&v](const QString& value) { v << Literal(vb::Trim(value)); };
    const auto number = [&v](const QString& value) { v << Number(value); };
    const auto grid = [this](int row, int col) { return grdMaker->GetText(row, col); };
    text(AdmissionNumber);                     // 1
    v << DateLiteral(dtpDueDate);              // 2
    text(txtPN->text());                       // 3
    text(grid(1, 2));                          // 4
    text(grid(2, 2));                          // 5
    number(txtAmount->text());                 // 6
    trimmed(txtRemarks->toPlainText());        // 7
    text(grid(1, 3));                          // 8
    text(grid(1, 4));                          // 9
    text(grid(2, 3));                          // 10
    text(grid(2, 4));                          // 11
    number(txtInterestRate->text());           // 12
    number(txtDeduction->text());              // 13
    number(txtTotal->text());                  // 14
    number(txtPF->text());                     // 15
    number(txtARBalance->text());              // 16
    number(txtLOA->text());                    // 17
    number(txtCreditCard->text());             // 18
    number(txtMBF->text());                    // 19
    text(HospNum);                             // 20
    text(dcrDate);                             // 21
    v << DateLiteral(dtpNoticeDate);           // 22
    for (const QLineEdit* box : {txtApprovedBy, txtAdmitting, txtBilling, txtAR, txtCollateral, txtTermofPayment})
        trimmed(box->text());                  // 23 to 28
    for (int row = 1; row <= 5; ++row) text(grid(row, 1));  // 29 to 33
    for (const QLineEdit* box : txtAdd) text(box->text());  // 34 to 39
    for (const QLineEdit* box : txtAddVal) number(box->text());  // 40 to 45
    for (const QLineEdit* box : {txtGuarantee1, txtGuarantee2, txtGuarantee3, txtGuarantee4}) number(box->text());  // 46 to 49
    for (const QLineEdit* box : txtDescription) text(box->text());  // 50 to 56
    for (const QLineEdit* box : txtSAmount) number(box->text());    // 57 to 63
    for (const QDateEdit* date : txtSDate) v << DateLiteral(date);  // 64 to 70
    number(txtLOAPF->text());                  // 71
    if (ShowsAdditionalValues())
        for (const QLineEdit* box : txtAddVal) text(box->text());  // 72 to 77
    return "Billing..sp_VELK_UpdatePromisory " + v.join(',');
}

bool frmPromisory::UpdatePromisory() {
    ui().setHourglass(true);
    const QString call = UpdateStatement();
    m_saveFailure.clear();
    try {
        // The note and its collateral flags are one unit: flags that cannot be written take
        // the note back with them.
        accounts::InTransaction([&](Connection& db) {
            db.Execute(call);
            if (gClientName == QLatin1String("YQRT"))
                db.Execute("Update Billing..tbVelkPromisory set TCT = '" + Flag(chkTCT) + "', RCM = '" + Flag(chkRCM) + "', CHM = '" +
                           Flag(chkCHM) + "', PostDated = '" + Flag(chkPostDated) + "', Others = '" + Flag(chkOthers) +
                           "' where IDNum = " + Literal(AdmissionNumber) + ' ');
        });
    } catch (const std::exception& e) {
        if (const auto* db = dynamic_cast<const DbError*>(&e); db && !StorageFailureCause(db->Description()).isEmpty())
            m_saveFailure = ErrorDescription(e);
        ui().setHourglass(false);
        return false;
    }
    ui().setHourglass(false);
    return true;
}

QVariantList frmPromisory::NoteValues(bool reprint) const {
    const auto grid = [this](int row, int col) { return QVariant(grdMaker->GetText(row, col)); };
    const auto checked = [](const QCheckBox* box) { return QVariant(box->checkState() == Qt::Checked); };
    QVariantList v{AdmissionNumber,
                   PatientName,
                   PrintedAmount(txtAmount->text()),
                   PickerText(dtpNoticeDate),
                   PickerText(dtpDueDate),
                   PrintedAmount(txtTotal->text()),
                   txtApprovedBy->text(),
                   txtAdmitting->text(),
                   txtBilling->text(),
                   txtAR->text(),
                   Address,
                   TelNum,
                   grid(1, 2),
                   grid(1, 3),
                   grid(1, 4),
                   grid(2, 2),
                   grid(2, 3),
                   grid(2, 4),
                   txtCollateral->text(),
                   txtRemarks->toPlainText(),
                   txtTermofPayment->text(),
                   reprint ? QStringLiteral("REPRINT") : QString(),
                   gCompany,
                   gAddress1,
                   txtPN->text(),
                   checked(chkTCT),
                   checked(chkRCM),
                   checked(chkCHM),
                   checked(chkPostDated),
                   checked(chkOthers)};
    for (const QLineEdit* box : txtAdd) v << box->text();
    for (const QLineEdit* box : txtAddVal) v << PrintedAmount(box->text());
    for (const QLineEdit* box : {txtGuarantee1, txtGuarantee2, txtGuarantee3, txtGuarantee4}) v << PrintedAmount(box->text());
    for (const QLineEdit* box : txtDescription) v << box->text();
    for (const QLineEdit* box : txtSAmount) v << PrintedAmount(box->text());
    for (const QDateEdit* date : txtSDate) v << PickerText(date);
    v << ConfinementDate << isWithEmployeeAccount;
    // Every co-maker signs the note: the second to fourth follow the fixed values, name,
    // address and telephone each.
    for (int row = 3; row <= 5; ++row) v << grid(row, 2) << grid(row, 3) << grid(row, 4);
    return v;
}

QVariantList frmPromisory::DoctorsNoteValues() const {
    return {AdmissionNumber,
            PatientName,
            PickerText(dtpDueDate),
            gCurrentUser ? gCurrentUser->employeename() : QString(),
            PrintedNumber(RoundedReading(txtPF->text())),
            cboMD->currentText(),
            ConfinementDate};
}

void frmPromisory::cmdOptions_Click(int index) {
    // A report that cannot be opened is told, and the window stays as it was.
    try {
        switch (index) {
        case 0:
            SaveAndPrint();
            break;
        case 1:
            reject();
            break;
        case 2:
            Reprint();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void frmPromisory::PrintNote(bool reprint) {
    OpenReportFile(gReportFolder + "\\PromissoryNote.rpt", NoteValues(reprint));
    // The fees' subreport gets the admission at every site, so that a note lists the same
    // fees when printed and when reprinted.
    SetSubreportParameters(QStringLiteral("ProfessionalFees"), {AdmissionNumber});
    ShowReport(false, QStringLiteral("Promissory Note"), false, true);
    const Recordset fees = SQLConnection()->Execute("Billing..sp_Billing_LoadPF " + Literal(AdmissionNumber));
    if (!fees.Eof()) {
        // Every value of the doctors' note, the reprint's too: the fee, the doctor and the
        // confinement were left blank on reprints.
        OpenReportFile(gReportFolder + "\\DoctorsNote.rpt", DoctorsNoteValues());
        ShowReport(false, QStringLiteral("Doctors Note"), false, true);
    }
    accept();
}

bool frmPromisory::ScheduleCoversAmountDue() {
    // Only a note that has a schedule is held to it: a line counts once it has a
    // description or an amount.
    Currency scheduled;
    bool hasSchedule = false;
    for (size_t i = 0; i < txtSAmount.size(); ++i) {
        const Currency amount = AmountReading(txtSAmount[i]->text());
        scheduled += amount;
        hasSchedule = hasSchedule || amount != Currency() || !vb::Trim(txtDescription[i]->text()).isEmpty();
    }
    const Currency due = AmountReading(txtAmount->text());
    if (!hasSchedule || scheduled >= due) return true;
    const QString question = QStringLiteral("The schedule of payment totals %1, less than the amount due of %2.\n\nSave the note anyway?")
                                 .arg(vb::Format(scheduled, QStringLiteral("#,##0.00")), vb::Format(due, QStringLiteral("#,##0.00")));
    if (ui().MsgBox(question, vbYesNo | vbExclamation | vbDefaultButton2) == vbYes) return true;
    // Back to the schedule, on the first line that can take the rest.
    QLineEdit* line = txtSAmount[0];
    for (QLineEdit* box : txtSAmount)
        if (AmountReading(box->text()) == Currency()) {
            line = box;
            break;
        }
    line->setFocus();
    line->selectAll();
    return false;
}

bool frmPromisory::NoteFiguresHold() {
    const auto refuse = [](QLineEdit* box, const QString& refusal) {
        ui().MsgBox(refusal, vbExclamation);
        box->setFocus();
        box->selectAll();
        return false;
    };
    // Worked out exactly at any size: seven lines each near money's top add up past it.
    const auto units = [](const QLineEdit* box) { return MoneyFigures::UnitsOfText(box->text()); };
    // An LOA lessens the balance it is given against: above it, the note would come out below
    // zero (an LOA of 922,337,203,685,477.58 on a balance of 17,889.00).
    const struct {
        QLineEdit *loa, *balance;
        const char *loaField, *balanceField;
    } lessened[] = {{txtLOA, txtARBalance, "LOA HB", "the AR Balance"}, {txtLOAPF, txtPF, "LOA PF", "the PF"}};
    for (const auto& l : lessened)
        if (units(l.loa) > units(l.balance))
            return refuse(l.loa, QStringLiteral("%1 cannot be more than %2 of %3!")
                                     .arg(QString::fromLatin1(l.loaField), QString::fromLatin1(l.balanceField),
                                          MoneyFigures::AmountText(units(l.balance))));
    for (const auto& [box, field] : {std::pair{txtTotal, "Total Hosp"}, std::pair{txtAmount, "Amount Due"}})
        if (units(box) < 0) return refuse(box, QStringLiteral("%1 cannot be less than zero!").arg(QString::fromLatin1(field)));
    // The schedule pays the note: its lines together never more than the amount due.
    __int128 scheduled = 0;
    for (const QLineEdit* box : txtSAmount) scheduled += units(box);
    if (scheduled > units(txtAmount))
        return refuse(txtSAmount[0], QStringLiteral("The Schedule of Payment totals %1, more than the Amount Due of %2!")
                                         .arg(MoneyFigures::AmountText(scheduled), MoneyFigures::AmountText(units(txtAmount))));
    return true;
}

void frmPromisory::SaveAndPrint() {
    if (!NumberBoxesAccept(this)) return;
    if (!NoteFiguresHold()) return;
    if (!ScheduleCoversAmountDue()) return;
    if (!UpdatePromisory()) {
        // A full or read-only disk is said in so many words: the clerk can do something about it.
        const QString said = QStringLiteral("An error occured while saving the data!");
        ui().MsgBox(m_saveFailure.isEmpty() ? said : said + QStringLiteral("\n\n") + m_saveFailure, vbCritical, QStringLiteral("Error"));
        return;
    }
    ui().MsgBox(QStringLiteral("Data successfully saved"), vbInformation);
    PrintNote(false);
}

void frmPromisory::Reprint() {
    InfoCount(AdmissionNumber);
    if (!NoteExists) return;
    PrintNote(true);
}

}  // namespace ar
