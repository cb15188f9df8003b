/*
 * Turns stored-procedure calls and one plain select into numbers for callers that need a count and
 * no rows. The arguments are built into the statement text first, then one of two private helpers
 * runs it on gRsWrite: RowCount where the rows themselves are counted, ReportedCount where the
 * procedure does its own counting. The helper has to suit the statement: a procedure that reports
 * RecCount = 7 in a single row would come out as 1 through RowCount.
 */
#include "clsRetrieveCountProcedures.h"

#include "RecordArguments.h"
#include "SqlArguments.h"
#include "platform/vb/Vb.h"

namespace ar {

namespace {

// The `RecCount` of the first row; no row gives 0, a count that is no number is the caller's error.
double ReportedCount(const QString& sql) {
    const std::optional<QVariant> count = ReadFirstField(gRsWrite, sql, "RecCount");
    if (!count) return 0;
    // A first row whose RecCount is null does not take the 0 of a missing row; it reaches CDbl as
    // an empty string.
    return vb::CDbl(count->isValid() && !count->isNull() ? count->toString() : QString());
}

double RowCount(const QString& sql) { return ReadRowCount(gRsWrite, sql); }

}  // namespace

clsRetrieveCountProcedures::clsRetrieveCountProcedures() { gRsWrite.Object(); }

double clsRetrieveCountProcedures::Pending_Request(const QString& AdmissionNumber) {
    return RowCount("Billing..sp_billing_searchpendingrequests_screen_only " + records::AllUpper({AdmissionNumber}));
}

double clsRetrieveCountProcedures::Admission_With_Closed_Bills() {
    return RowCount("Billing..sp_Billing_Admissions_With_Closed_Bills");
}

double clsRetrieveCountProcedures::Discharges_With_Open_Bills() {
    return RowCount("Billing..sp_Billing_Discharges_With_Open_Bills");
}

double clsRetrieveCountProcedures::Billing_Discharges_For_The_Day(const QString& BillingDate) {
    return ReportedCount("Billing..sp_Billing_Discharges_For_The_Day_Count '" + sqlarg::Date(BillingDate) + "'");
}

double clsRetrieveCountProcedures::Duplicate_Revenue_Center_Posting_In_Billing_Tables(const QString& AdmissionNumber,
                                                                                      const QString& RevenueCode) {
    // The last argument is the patient kind, 2 for an out-patient number and 1 otherwise, sent
    // bare here but in quotes by the exam check below. In-patient number a1 with code lb gives
    // 'A1','LB',1.
    return ReportedCount("Billing..sp_Search_For_Duplicate_Revenue_Center_Posting_In_Billing_Tables '" +
                         sqlarg::TrimmedUpper(AdmissionNumber) + "','" + sqlarg::TrimmedUpper(RevenueCode) + "'," +
                         (sqlarg::OutPatient(AdmissionNumber) ? "2" : "1"));
}

double clsRetrieveCountProcedures::Duplicate_Exam_Posting_In_Billing_Tables(const QString& AdmissionNumber,
                                                                            const QString& ReferenceNumber,
                                                                            const QString& RevenueCode,
                                                                            const QString& ItemCode) {
    return ReportedCount("Billing..sp_Search_For_Duplicate_Exam_Posting_In_Billing_Tables " +
                         records::AllUpper({AdmissionNumber, ReferenceNumber, RevenueCode}) + ", '" +
                         sqlarg::Text(ItemCode) + "','" + (sqlarg::OutPatient(AdmissionNumber) ? "2" : "1") + "'");
}

double clsRetrieveCountProcedures::Receivable(const QString& HospitalNumber, const QString& AdmissionNumber) {
    // Fixes the third and fourth arguments; clsSearchProcedures::Admission_Receivable calls the
    // same procedure with the caller's own values there.
    return ReportedCount("Billing..sp_Velk_Search_Admission_Receivables " +
                         records::AllUpper({HospitalNumber, AdmissionNumber}) + ",'','99'");
}

double clsRetrieveCountProcedures::Hospital_Number(const QString& HospitalNumber) {
    return RowCount("select hospnum from patient_data..tbmaster2 where hospnum = '" +
                    sqlarg::TrimmedUpper(HospitalNumber) + "'");
}

}  // namespace ar
