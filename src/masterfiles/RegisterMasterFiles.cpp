#include "RegisterMasterFiles.h"

#include "frmCompanyBF.h"
#include "frmDoctorBF.h"
#include "frmIndividualAssess.h"
#include "frmPayment.h"
#include "frmQTNRentals.h"
#include "frmRentals.h"
#include "shell/frmMain.h"

namespace ar {

void RegisterMasterFiles() {
    frmMain::RegisterCommand(QStringLiteral("mnuDoctor"), mnuDoctor_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuCompanyInfo"), mnuCompanyInfo_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuElectric"), mnuElectric_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuElectric2"), mnuElectric2_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuIndividualAssess"), mnuIndividualAssess_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuPayment"), mnuPayment_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuRevoke"), mnuRevoke_Click);
}

}  // namespace ar
