/*
 * Sends delete statements for receivable, statement and charge data, some as procedure calls and
 * some as direct delete commands. A member builds its text and hands it to OpenWrite, which runs
 * it on the write recordset shared with the insert side. Errors pass straight to the caller, and
 * the number of rows removed is not reported. Procedure arguments go by position, so their order
 * must be kept.
 */
#include "clsDeleteProcedures.h"

#include "RecordArguments.h"
#include "SqlArguments.h"
#include "platform/vb/Vb.h"
#include "shell/ModText.h"

namespace ar {

ProgramWide<clsDeleteProcedures> gDeleteProcedures;

// Creates the shared write recordset if it is not there yet; no statement runs here.
clsDeleteProcedures::clsDeleteProcedures() { gRsWrite.Object(); }

void clsDeleteProcedures::Endorsement(const QString& ReferenceNumber, const QString& AdmissionNumber,
                                      const QString& AccountNumber) {
    OpenWrite("Billing..sp_Velk_Delete_Endorsement " +
              records::AllUpper({ReferenceNumber, AdmissionNumber, AccountNumber}));
}

void clsDeleteProcedures::TbVelkReceivableVimbel() { OpenWrite("Billing..sp_Velk_Delete_tbVelkReceivableVimbel"); }

bool clsDeleteProcedures::EstablishedConnection(const QString&, const QString&) { return false; }

void clsDeleteProcedures::SOA_Lines(const QString& UserId) {
    // Neither trimmed nor upper-cased, just as SOA_Line sends it when adding lines; changing only
    // one of the two could leave lines uncleared.
    OpenWrite("Billing..sp_billing_soa_delete_lines '" + sqlarg::Text(UserId) + "'");
}

void clsDeleteProcedures::Receivable_Discharges(const QString& UserId) {
    OpenWrite("Billing..sp_velk_delete_receivable_discharges " + records::AllUpper({UserId}));
}

void clsDeleteProcedures::Summary_of_OPD_Services(const QString& UserId) {
    OpenWrite("Billing..sp_Velk_Delete_Summary_of_OPD_Services " + records::AllUpper({UserId}));
}

void clsDeleteProcedures::Discharges_Summary(const QString& UserId) {
    OpenWrite("Billing..sp_Velk_Delete_tbVelkDischargesSummary " + records::AllUpper({UserId}));
}

void clsDeleteProcedures::Revoke_Discharge_Notice(const QString& AdmissionNumber) {
    OpenWrite("delete Station..tbNurseDischargeNotice where idnum = '" + sqlarg::TrimmedUpper(AdmissionNumber) + "'");
}

void clsDeleteProcedures::Admission_Receivable(const QString&, const QString&) {}

void clsDeleteProcedures::Admission_Receivable_Details(const QString& AdmissionNumber) {
    OpenWrite("Billing..sp_Velk_Delete_Admission_Receivable_Details " + records::AllUpper({AdmissionNumber}));
}

void clsDeleteProcedures::Doctor_Transaction(const QString& AdmissionNumber, const QString& RevenueID,
                                             const QString& ItemID, const QString& TransactionDate,
                                             const QString& ReferenceNumber, const Currency& Amount, const QString& UserId) {
    // One day text serves as both ends of the range below. The server appends 23:59:59 to the
    // second, since the bare day would end the range at midnight and miss charges made later that
    // day.
    const QString day = TrimUpper(sqlarg::Date(TransactionDate));
    // The admission number picks the table: t123 is tested as T123, the out-patient form, and goes
    // to tbbillopdailyout, while a number not in that form goes to tbbilldailybill. The amount
    // stands bare with two decimals, so 1500.5 is compared as 1500.50.
    OpenWrite(sqlarg::ByPatientKind(AdmissionNumber, "delete billing..tbbilldailybill where idnum = '",
                                    "delete billing..tbbillopdailyout where idnum = '") +
              sqlarg::TrimmedUpper(AdmissionNumber) + "' and revenueid = '" + sqlarg::TrimmedUpper(RevenueID) + "' " +
              "and itemid = '" + sqlarg::TrimmedUpper(ItemID) + "' and convert(datetime,transdate,105) between '" +
              day + "' and '" + day + "' +  ' 23:59:59' " + "and ltrim(rtrim(isnull(refnum,''))) = '" +
              sqlarg::TrimmedUpper(ReferenceNumber) + "' and amount = " + vb::Format(Amount, "########0.00") +
              " and userid = '" + sqlarg::TrimmedUpper(UserId) + "'");
}

void clsDeleteProcedures::Inpatient_Total_Bill_Table() { OpenWrite("delete billing..tbbillinpatienttotalbill"); }

}  // namespace ar
