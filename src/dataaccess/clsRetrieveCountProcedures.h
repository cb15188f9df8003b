#pragma once
// The count side of the receivable procedures: each member runs one statement on the shared
// write recordset and answers a number, either how many rows came back or the `RecCount` the
// procedure reports in its first row (0 when no row came). The recordset is closed after
// every read, a failed one included.
#include "SharedRecordsets.h"

#include <QString>

namespace ar {

class clsRetrieveCountProcedures {
public:
    clsRetrieveCountProcedures();

    // Rows: an admission's pending requests, the admissions with closed bills, the
    // discharges with open bills.
    double Pending_Request(const QString& AdmissionNumber);
    double Admission_With_Closed_Bills();
    double Discharges_With_Open_Bills();
    // Reported: the billing discharges of a day.
    double Billing_Discharges_For_The_Day(const QString& BillingDate);
    // Reported: the lines of an admission already posted under a revenue centre, and under a
    // reference number, revenue centre and item (the item code as given).
    double Duplicate_Revenue_Center_Posting_In_Billing_Tables(const QString& AdmissionNumber,
                                                              const QString& RevenueCode);
    double Duplicate_Exam_Posting_In_Billing_Tables(const QString& AdmissionNumber, const QString& ReferenceNumber,
                                                    const QString& RevenueCode, const QString& ItemCode);
    // Reported: an admission's receivable rows under a hospital number.
    double Receivable(const QString& HospitalNumber, const QString& AdmissionNumber);
    // Rows: whether a hospital number has a second master row (1 or 0).
    double Hospital_Number(const QString& HospitalNumber);
};

}  // namespace ar
