#include "clsDeleteProcedures.h"

#include "RecordArguments.h"

namespace ar {

ProgramWide<clsDeleteProcedures> gDeleteProcedures;

clsDeleteProcedures::clsDeleteProcedures() { gRsWrite.Object(); }

void clsDeleteProcedures::Endorsement(const QString& ReferenceNumber, const QString& AdmissionNumber,
                                      const QString& AccountNumber) {
    OpenWrite("Billing..sp_Velk_Delete_Endorsement " +
              records::AllUpper({ReferenceNumber, AdmissionNumber, AccountNumber}));
}

void clsDeleteProcedures::TbVelkReceivableVimbel() { OpenWrite("Billing..sp_Velk_Delete_tbVelkReceivableVimbel"); }

bool clsDeleteProcedures::EstablishedConnection(const QString&, const QString&) { return false; }

}  // namespace ar
