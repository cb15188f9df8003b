#include "RegisterMasterFiles.h"

#include "frmDoctorBF.h"
#include "shell/frmMain.h"

namespace ar {

void RegisterMasterFiles() { frmMain::RegisterCommand(QStringLiteral("mnuDoctor"), mnuDoctor_Click); }

}  // namespace ar
