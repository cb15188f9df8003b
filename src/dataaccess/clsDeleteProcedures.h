#pragma once
// The delete side of the receivable procedures: one member per statement, run on the
// shared write recordset; nothing is read back.
#include "SharedRecordsets.h"

#include <QString>

namespace ar {

class clsDeleteProcedures {
public:
    clsDeleteProcedures();

    // Empties the commission run's work table of fully paid admissions.
    void TbVelkReceivableVimbel();
    // Removes an endorsement.
    void Endorsement(const QString& ReferenceNumber, const QString& AdmissionNumber, const QString& AccountNumber);
    // Kept for its callers' sake: it connects nothing and answers false.
    bool EstablishedConnection(const QString& ServerName, const QString& Databasename);
};

extern ProgramWide<clsDeleteProcedures> gDeleteProcedures;

}  // namespace ar
