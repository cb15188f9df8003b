/*
 * Hands the main window a handler for each menu command and gives the per-doctor disbursement
 * window its routines. Nothing opens here: the handlers are stored and run when a command is
 * chosen, so whatever they need is captured by value. Commands that share a window differ only in
 * the arguments passed, such as a report title, a mode text or a number.
 */
#include "RegisterDoctors.h"

#include "commission/frmCommission.h"
#include "disbursement/frmAcctConso.h"
#include "disbursement/frmPerDoctorPerOR.h"
#include "feereports/frmMedicalFeeCollection.h"
#include "referral/frmMedicalStaffBenefits.h"
#include "referral/frmReportPeriodDocReferral.h"
#include "shell/frmMain.h"

namespace ar {

void RegisterDoctors() {
    // This command and the reprint below open the same report with the same option; only the
    // second argument tells them apart, "NEW" here and empty for the reprint.
    frmMain::RegisterCommand(QStringLiteral("mnuMedicalFeeCollectionReport"), [] {
        OpenFeeReport(QStringLiteral("Medical Fee Collection"), QStringLiteral("NEW"), FeeReportOption::Category);
    });
    frmMain::RegisterCommand(QStringLiteral("mnuMedicalFeeCollectionReportReprint"), [] {
        OpenFeeReport(QStringLiteral("Medical Fee Collection"), QString(), FeeReportOption::Category);
    });
    frmMain::RegisterCommand(QStringLiteral("mnuDoctorsCharges"),
                             [] { OpenFeeReport(QStringLiteral("Doctors Report"), QString(), FeeReportOption::Balances); });
    frmMain::RegisterCommand(QStringLiteral("mnuOCDetailed"),
                             [] { OpenFeeReport(QStringLiteral("DOCTOR CHARGES DETAILED"), QString(), FeeReportOption::Balances); });
    frmMain::RegisterCommand(QStringLiteral("mnuPaymentstoDoctor"),
                             [] { OpenFeeReport(QStringLiteral("Doctors Payment Report"), QString(), FeeReportOption::None); });
    frmMain::RegisterCommand(QStringLiteral("mnuOutstandingDoctorCharges"),
                             [] { OpenFeeReport(QStringLiteral("Outstanding Doctor Charges"), QString(), FeeReportOption::None); });
    // The two items of the professional-fee family share one handler given the index.
    const auto pfPatientLedger = [](int index) {
        OpenFeeReport(index == 0 ? QStringLiteral("PF Patient's Ledger") : QStringLiteral("PF AR Report"), QString(), FeeReportOption::None);
    };
    // Both items are registered under one name and told apart by index: 0 opens the ledger and 1
    // the AR report. The lambda copies the handler and the index, since both are gone once this
    // function returns.
    for (int index : {0, 1}) frmMain::RegisterCommand(QStringLiteral("mnuPFPatientLedger"), index, [pfPatientLedger, index] { pfPatientLedger(index); });
    // The number alone selects what OpenDisbursement does, so each of 1 to 8 must stay with its
    // menu name. They do not follow one another without a break: mnuCommission sits between 2 and
    // 3 and has its own opener.
    frmMain::RegisterCommand(QStringLiteral("mnuDetails"), [] { OpenDisbursement(1); });
    frmMain::RegisterCommand(QStringLiteral("mnuSummary"), [] { OpenDisbursement(2); });
    frmMain::RegisterCommand(QStringLiteral("mnuCommission"), [] { OpenCommission(); });
    frmMain::RegisterCommand(QStringLiteral("mnuATM"), [] { OpenDisbursement(3); });
    frmMain::RegisterCommand(QStringLiteral("mnuSupport"), [] { OpenDisbursement(4); });
    frmMain::RegisterCommand(QStringLiteral("mnuPosted"), [] { OpenDisbursement(5); });
    frmMain::RegisterCommand(QStringLiteral("mnuAcct"), [] { OpenDisbursement(6); });
    frmMain::RegisterCommand(QStringLiteral("mnuUnpost"), [] { OpenDisbursement(7); });
    frmMain::RegisterCommand(QStringLiteral("mnuLocalPosting"), [] { OpenDisbursement(8); });
    frmMain::RegisterCommand(QStringLiteral("mnuConso"), [] { OpenAcctConso(); });

    using Routine = frmPerDoctorPerOR::Routine;
    // Pairs each routine key with the member function that carries it out; a new routine needs a
    // row here to be wired by the loop below.
    const std::pair<Routine, void (frmPerDoctorPerOR::*)()> routines[] = {
        {Routine::ExportDiskette, &frmPerDoctorPerOR::ExportDiskette},
        {Routine::ExportSupportingCopy, &frmPerDoctorPerOR::ExportSupportingCopy},
        {Routine::ExportDiskette_Card, &frmPerDoctorPerOR::ExportDiskette_Card},
        {Routine::ExportSupportingCopy_Card, &frmPerDoctorPerOR::ExportSupportingCopy_Card},
        {Routine::ExportDiskette_Check, &frmPerDoctorPerOR::ExportDiskette_Check},
        {Routine::ExportSupportingCopy_Check, &frmPerDoctorPerOR::ExportSupportingCopy_Check},
        {Routine::ViewPostedTransaction, &frmPerDoctorPerOR::ViewPostedTransaction},
        {Routine::ViewPostedTransactionAcctng, &frmPerDoctorPerOR::ViewPostedTransactionAcctng},
        {Routine::UnpostDisbursement, &frmPerDoctorPerOR::UnpostDisbursement},
        {Routine::ViewLocalCopy, &frmPerDoctorPerOR::ViewLocalCopy},
    };
    // The member pointer is copied into the lambda because the table is local, and it is applied
    // to whichever window is passed in at the time of the call.
    for (const auto& [routine, member] : routines) frmPerDoctorPerOR::SetRoutine(routine, [member](frmPerDoctorPerOR& w) { (w.*member)(); });
    // Registered with an empty menu name; the text in the list is what identifies this command.
    frmMain::RegisterCommand(QString(), [] { OpenDoctorsReferralDiscount(); }, {QStringLiteral("DocDiscRef")});
    frmMain::RegisterCommand(QStringLiteral("mnuDoctorCommissionOthers"), [] { OpenDoctorsCommission(QStringLiteral("NEW")); });
    frmMain::RegisterCommand(QStringLiteral("mnuDoctorCommissionReprint"), [] { OpenDoctorsCommission(QStringLiteral("REPRINT")); });
    frmMain::RegisterCommand(QStringLiteral("mnuMedicalStaffBenefits"), [] { OpenMedicalStaffBenefits(); });
}

}  // namespace ar
