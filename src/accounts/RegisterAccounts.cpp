#include "RegisterAccounts.h"

#include "AccountCommands1.h"
#include "AccountCommands2.h"
#include "accounts/frmZoningEntry.h"
#include "lookups/frmLookUp.h"
#include "shell/frmMain.h"

namespace ar {

void RegisterAccountCommands() {
    frmMain::RegisterCommand("mnuManualPostingNew", mnuManualPostingNew_Click, {"Registration", "ManualPostingNew"});
    frmMain::RegisterCommand("mnuManualPostingSelect", mnuManualPostingSelect_Click, {"ManualPostingSelect"});
    frmMain::RegisterCommand("mnuCompanyProfileNew", mnuCompanyProfileNew_Click, {"PatientProfileNew"});
    frmMain::RegisterCommand("mnuCompanyProfileSelect", mnuCompanyProfileSelect_Click, {"PatientProfileSelect"});
    frmMain::RegisterCommand("mnuARInfo", mnuARInfo_Click);
    frmMain::RegisterCommand(QString(), Zoning_Click, {"Zoning"});
    frmMain::RegisterCommand(QString(), CIFile_Click, {"CIFile"});
    frmMain::RegisterCommand(QString(), ER_Click, {"ER"});
    // The consultation look-up's choices whose windows live here.
    frmLookUp::RegisterOpener(QStringLiteral("MANUAL POSTING"),
                              [](const QString& hospNum, const QString& admissionNumber, const QString&, const QString&) {
                                  OpenManualPosting(hospNum, admissionNumber);
                              });
    frmLookUp::RegisterOpener(QStringLiteral("ZONING ENTRY"),
                              [](const QString& hospNum, const QString& admissionNumber, const QString&, const QString&) {
                                  frmZoningEntry& window = frmZoningEntry::instance();
                                  window.HospNum = hospNum;
                                  window.AdmissionNumber = admissionNumber;
                                  window.Show(true);
                              });
}

}  // namespace ar
