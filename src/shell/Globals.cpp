#include "Globals.h"
#include "SignedInUser.h"

#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"

namespace ar {

std::shared_ptr<clsCurrentUser> gCurrentUser;
std::shared_ptr<clsCodeSearch> gCodeSearch;
std::shared_ptr<clsPatientSearch> gPatientSearch;
std::shared_ptr<clsBilling> gBilling;
std::shared_ptr<FileSystemObject> gFileSystem;
QString gConnectionString;
std::shared_ptr<clsPatientClass> gPatientClass;
std::shared_ptr<clsAdmission> gAdmission;

ConnectionPtr SQLConnection() {
    ConnectionPtr connection = gCurrentUser ? gCurrentUser->SQLConnection() : nullptr;
    if (!connection) throw DbError("Operation is not allowed when the object is closed.");
    return connection;
}

QString gEmployeeCode;

QString SignedInEmployeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }
QString gCompany;
QString gAddress1;
QString gTinNo;
QString gContactNo;
QString gFinanceOfficer;
QString gCurDate;
QString gMTSServerName;
QString gReceivablePassword;
double gWQZHCLimit = 0;
QString gClientName;
bool gIsChargeUnusedPackageItems = false;
bool gIsHMOItemized = false;
bool gIsHMOTabular = false;
bool gIsLoyaltyCard = false;
bool gIsSOAColumnar = false;
QString gReportViewerSize;
bool gIsAllowDiscountRange = false;
bool gIsAllowZeroHBAllocate = false;
QString gReportFolder;
QString gLoginEmployeeCode;

std::shared_ptr<Report> gReport;

QString gSelHospNum;
QString gSelIDNum;
QString gSelAccountNum;
QString gSelDischargeDate;
bool gSelIsDischarged = false;

QVariant gLookupResult;
short gUtilityListType = 0;
QString gIncomeReportType;
bool gPasswordAccepted = false;
bool gSearchRequested = false;
QString gAccountStatus;
QString gBreakdownAccountName;
QString gBreakdownAccountNum;
bool gUsePHICPackageSOA = false;
qint16 gGridVisibleRows = 0;

QStringList gCollectors;
QString gCollectionHead;
QString gCollectionHeadTitle;
QString gHeadName;

std::shared_ptr<clsPatientList> gPatientList;

void ResetGlobals() {
    gCurrentUser.reset();
    gCodeSearch.reset();
    gPatientSearch.reset();
    gBilling.reset();
    gFileSystem.reset();
    gConnectionString.clear();
    gPatientClass.reset();
    gAdmission.reset();
    gEmployeeCode = gCompany = gAddress1 = gTinNo = gContactNo = gFinanceOfficer = QString();
    gCurDate = gMTSServerName = gReceivablePassword = gClientName = gReportViewerSize = gReportFolder = QString();
    gLoginEmployeeCode.clear();
    gWQZHCLimit = 0;
    gIsChargeUnusedPackageItems = gIsHMOItemized = gIsHMOTabular = gIsLoyaltyCard = false;
    gIsSOAColumnar = gIsAllowDiscountRange = gIsAllowZeroHBAllocate = false;
    gReport.reset();
    gSelHospNum = gSelIDNum = gSelAccountNum = gSelDischargeDate = QString();
    gSelIsDischarged = false;
    gLookupResult = QVariant();
    gUtilityListType = 0;
    gIncomeReportType.clear();
    gPasswordAccepted = gSearchRequested = false;
    gAccountStatus.clear();
    gBreakdownAccountName.clear();
    gBreakdownAccountNum.clear();
    gUsePHICPackageSOA = false;
    gCollectors.clear();
    gCollectionHead = gCollectionHeadTitle = gHeadName = QString();
    gPatientList.reset();
}

}  // namespace ar
