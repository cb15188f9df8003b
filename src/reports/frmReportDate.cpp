#include "frmReportDate.h"

#include "PeriodReportCatalogue.h"
#include "ReportWindowKit.h"
#include "accounts/AccountWindowKit.h"
#include "platform/db/FailedSave.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/ModDates.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <algorithm>

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kDesignDateCaption = QStringLiteral(" Discharge Date");

// The maintenance runs: the statements, in order, and the message of success.
struct MaintenanceRun {
    QString key;
    QStringList procedures;
    QString success;  // "%1" stands for the date
};

const QList<MaintenanceRun>& maintenanceRuns() {
    static const QList<MaintenanceRun> runs = {
        {QStringLiteral("PURGING"), {QStringLiteral("Billing..sp_Velk_Purging")}, QStringLiteral("Purging as of %1 successfull!")},
        {QStringLiteral("RECOMPUTE AR - IN PATIENT"),
         {QStringLiteral("Billing..sp_VELK_ComputeCloseInPatients"), QStringLiteral("Billing..sp_VELK_TransferCloseInPatients")},
         QStringLiteral("AR In Patient was successfully recomputed")},
        {QStringLiteral("RECOMPUTE AR - OUT PATIENT"),
         {QStringLiteral("Billing..sp_VELK_ComputeCloseOutPatients"), QStringLiteral("Billing..sp_VELK_TransferCloseOutPatients")},
         QStringLiteral("AR Out Patient was successfully recomputed")},
    };
    return runs;
}

const QString kAssessRentals = QStringLiteral("ASSESS RENTALS");

}  // namespace

const std::vector<DateReportEntry>& DateReportCatalogue() {
    using V = DateValue;
    static const std::vector<DateReportEntry> entries = {
        {"DAILY COLLECTION REPORT", "DailyCollection.rpt", {V::Date, V::Address}, "Daily Collection Report", true},
        {"BREAKDOWN OF DAILY COLLECTION", "BreakdownOfDailyCollection.rpt", {V::Date, V::Address, V::Collectors}, "Breakdown of Daily Collection", false},
        {"PAYMENT SUMMARY REPORT", "PaymentSummaryReport.rpt", {V::Date, V::Address}, "Payment Summary Report", false},
        {"BREAKDOWN ANALYSIS", "BreakdownAnalysis.rpt", {V::Date, V::Address}, "Breakdown Analysis", false},
        {"LIST OF ZERO ACCOUNTS (FOR PURGING)", "ListOfZeroAccounts.rpt", {V::Date, V::Address}, "List of Zero Accounts(For Purging)", false},
        {"QA PART 1", "VelkQAPart1.rpt", {V::Date}, "QA PART 1", false},
        {"QA PART 2", "VelkQAPart2.rpt", {V::Date}, "QA PART 2", false},
        {"QA AGING", "QA_SummaryOfAccountAging.rpt", {V::Date, V::Company, V::Address}, "QA Aging", false},
    };
    return entries;
}

const DateReportEntry* FindDateReport(const QString& reportType) {
    const QString key = reportType.toUpper();
    for (const DateReportEntry& entry : DateReportCatalogue())
        if (entry.key == key) return &entry;
    return nullptr;
}

QVariantList DateReportValues(const DateReportEntry& entry, const QDate& date) {
    QVariantList values;
    for (DateValue v : entry.values) {
        switch (v) {
        case DateValue::Date: values << ReportDateText(date); break;
        case DateValue::Address: values << gAddress1; break;
        case DateValue::Company: values << gCompany; break;
        case DateValue::Collectors:
            for (int i = 0; i < 5; ++i) values << gCollectors.value(i);
            break;
        }
    }
    return values;
}

frmReportDate& frmReportDate::instance() {
    return OneWindow<frmReportDate>([] { return new frmReportDate; });
}

frmReportDate* frmReportDate::existing() { return WindowSlot<frmReportDate>().data(); }

frmReportDate::frmReportDate() {
    setObjectName(QStringLiteral("frmReportDate"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    Label2 = AddOverlaidTitles(this, outer, QStringLiteral("Label2_0"), QStringLiteral("Label2_1"));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(kDesignDateCaption, this);
    label->setObjectName(QStringLiteral("Label1_0"));
    Label1 << label;
    dtpReportDate = NewDatePicker(this, QStringLiteral("dtpReportDate"));
    row->addWidget(label);
    row->addWidget(dtpReportDate);
    outer->addLayout(row);
    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    outer->addLayout(buttons);
    for (int i = 0; i < cmdOptions.size(); ++i) connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    // The option windows' keys, but Esc: the window closes by its Cancel (or a run) alone.
    KeyRules keys = OptionWindowKeys();
    keys.esc = EscLeaves::Not;
    InstallKeyFilter(this, keys);
}

void frmReportDate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Form_Load();
}

void frmReportDate::done(int result) {
    // Unloaded: the next opening finds the label as designed, for its caller to set again.
    Label1[0]->setText(kDesignDateCaption);
    QDialog::done(result);
}

void frmReportDate::Form_Load() {
    dtpReportDate->setDate(ServerToday());
    for (QLabel* title : Label2) title->setText(ReportType);
}

QString frmReportDate::dateText() const { return ReportDateText(dtpReportDate->date()); }

void frmReportDate::cmdOptions_Click(int index) {
    if (index != 0) {
        close();
        return;
    }
    const QString key = ReportType.toUpper();
    if (const DateReportEntry* entry = FindDateReport(key)) {
        runReport(*entry);
    } else if (key == kAssessRentals) {
        assessRentals();
    } else {
        runMaintenance(key);
    }
}

void frmReportDate::runReport(const DateReportEntry& entry) {
    RunGuarded([this, &entry] {
        if (std::find(entry.values.begin(), entry.values.end(), DateValue::Collectors) != entry.values.end()) LoadCollectors();
        const QString file = gReportFolder + "/" + entry.file;
        OpenReportFile(file, DateReportValues(entry, dtpReportDate->date()));
        close();
        ui().setHourglass(false);
        OfferQtnExport(file);
        ShowReport(entry.groupTree, entry.caption, false, true);
    });
}

void frmReportDate::runMaintenance(const QString& key) {
    const MaintenanceRun* run = nullptr;
    for (const MaintenanceRun& r : maintenanceRuns())
        if (r.key == key) run = &r;
    if (!run) return;  // no caller passes another type
    if (!FarDateConfirmed(dtpReportDate->date(), QStringLiteral("The report date"))) return;
    const QString date = dateText();
    // A run that removes or replaces receivable rows is confirmed first, and its statements
    // stand or fall together.
    if (ui().MsgBox("Are you sure you want to proceed with " + ReportType + " as of " + date + "?", vbYesNo | vbQuestion,
                    QStringLiteral("Verification")) != vbYes)
        return;
    ConnectionPtr db;
    try {
        ui().setHourglass(true);
        db = SQLConnection();
        db->BeginTrans();
        for (const QString& procedure : run->procedures) db->Execute(procedure + " '" + date + "'");
        db->CommitTrans();
    } catch (const std::exception& failure) {
        if (db) RollbackFailedSave(*db);
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(failure), vbCritical);
        return;
    }
    ui().setHourglass(false);
    ui().MsgBox(run->success.arg(date), vbInformation);
    close();
}

void frmReportDate::assessRentals() {
    if (!FarDateConfirmed(dtpReportDate->date(), QStringLiteral("The report date"))) return;
    const QString month = dtpReportDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    Recordset log;
    if (!RunGuarded([&] {
            log = SQLConnection()->Execute(
                "Select * from Billing..tbBillRentalAssessLog where convert(varchar(7), ReportDate, 120) = convert(varchar(7), '" + month + "', 120)");
        }))
        return;
    int answer;
    if (log.Eof()) {
        answer = ui().MsgBox(QStringLiteral("Are you sure you want to batch assess Doctor Rentals?"), vbYesNo, QStringLiteral("IMPORTANT"));
    } else {
        answer = ui().MsgBox("An assessment has been posted by user: " + vb::CStr(log.Fields(QStringLiteral("UserId"))) + " last " +
                                 vb::CStr(log.Fields(QStringLiteral("AssessDate"))) + " with report date " +
                                 vb::CStr(log.Fields(QStringLiteral("ReportDate"))) + ". Do you still want to continue? ",
                             vbYesNo, QStringLiteral("WARNING"));
    }
    ui().setHourglass(false);
    if (answer != vbYes) return;
    // The notices only inform: OK is their one answer.
    QStringList skipped;
    if (RunRentalAssessment(&skipped)) {
        QString text = QStringLiteral("Assessment successfully executed... ");
        if (!skipped.isEmpty())
            text += "\n\nAlready charged for the month, not charged again:\n" + skipped.join(QLatin1Char('\n'));
        ui().MsgBox(text, vbOKOnly | vbInformation);
        close();
    } else {
        ui().MsgBox(QStringLiteral("There was a problem while saving the data... "), vbOKOnly | vbInformation);
    }
}

bool frmReportDate::RunRentalAssessment(QStringList* skipped) {
    const QString code = gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode;
    try {
        ui().setHourglass(true);
        Recordset rs = SQLConnection()->Execute("Billing..sp_Cash_RentalCharging '" + dateText() + "','" + EscapeQuotes(code) + "'");
        for (; !rs.Eof(); rs.MoveNext())
            if (skipped)
                *skipped << rs.Text(QStringLiteral("DoctorID")) + "  " + rs.Text(QStringLiteral("Occupant")).trimmed() + "  (" +
                                rs.Text(QStringLiteral("RefNum")) + ")";
        ui().setHourglass(false);
        return true;
    } catch (const std::exception&) {
        ui().setHourglass(false);
        return false;
    }
}

}  // namespace ar
