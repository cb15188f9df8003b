#pragma once
// Program-wide settings and hand-over values: filled at start-up (and by the few
// procedures that own them), read everywhere for the whole run.
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace ar {

class clsCurrentUser;
class clsCodeSearch;
class clsPatientSearch;
class clsBilling;
class FileSystemObject;
class Report;
class clsPatientList;
class clsPatientClass;
class clsAdmission;

// Outside components and the connection.
extern std::shared_ptr<clsCurrentUser> gCurrentUser;
extern std::shared_ptr<clsCodeSearch> gCodeSearch;
extern std::shared_ptr<clsPatientSearch> gPatientSearch;
extern std::shared_ptr<clsBilling> gBilling;
extern std::shared_ptr<FileSystemObject> gFileSystem;
extern QString gConnectionString;
extern std::shared_ptr<clsPatientClass> gPatientClass;  // the patient component's PatientClass
extern std::shared_ptr<clsAdmission> gAdmission;        // the patient component's Admission

// The one database connection of the system: the current user's SQLConnection.
ConnectionPtr SQLConnection();

// Settings of the signed-in user and the site.
extern QString gEmployeeCode;
extern QString gCompany;
extern QString gAddress1;
extern QString gTinNo;
extern QString gContactNo;
extern QString gFinanceOfficer;
extern QString gCurDate;            // the server's date and time at sign-in, as text
extern QString gMTSServerName;
extern QString gReceivablePassword;
extern double gWQZHCLimit;
extern QString gClientName;         // the site code
extern bool gIsChargeUnusedPackageItems;
extern bool gIsHMOItemized;
extern bool gIsHMOTabular;
extern bool gIsLoyaltyCard;
extern bool gIsSOAColumnar;
extern QString gReportViewerSize;
extern bool gIsAllowDiscountRange;
extern bool gIsAllowZeroHBAllocate;
extern QString gReportFolder;       // the program's folder, "/REPORTS_" and the site code
// The employee code of the login row written at start-up. A stand-by sign-in replaces
// gEmployeeCode; when another user takes over, the stand-by closes the first user's row
// and empties this, else it is kept so that the exit closes that row.
extern QString gLoginEmployeeCode;

// The one open report (at most one at a time).
extern std::shared_ptr<Report> gReport;

// Selection settings of the patient search window.
extern QString gSelHospNum;
extern QString gSelIDNum;
extern QString gSelAccountNum;
extern QString gSelDischargeDate;
extern bool gSelIsDischarged;

// Hand-over values between windows.
extern QVariant gLookupResult;
extern short gUtilityListType;
extern QString gIncomeReportType;
extern bool gPasswordAccepted;
extern bool gSearchRequested;
extern QString gAccountStatus;
extern QString gBreakdownAccountName;
extern QString gBreakdownAccountNum;
// Set by the statement's "PHIC Package" just before its tabular summary, which prints the
// package form and clears it.
extern bool gUsePHICPackageSOA;

// The rows a list grid shows before it needs a scroll bar, for FitGridWidth; nothing
// assigns it, so it stays 0.
extern qint16 gGridVisibleRows;

// Signatories, loaded on request.
extern QStringList gCollectors;     // five names
extern QString gCollectionHead;
extern QString gCollectionHeadTitle;
extern QString gHeadName;

// The activity log shared by every window.
extern std::shared_ptr<clsPatientList> gPatientList;

// Back to the state before start-up (tests).
void ResetGlobals();

}  // namespace ar
