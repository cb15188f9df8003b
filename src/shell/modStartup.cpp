#include "modStartup.h"
#include "ClerkActions.h"

#include "Globals.h"
#include "frmMain.h"
#include "ModKeys.h"
#include "platform/components/CreateObject.h"
#include "platform/components/FileSystemObject.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"

#include <QCoreApplication>

namespace ar {

namespace {

// A bit column read as a Boolean; a null cannot be one.
bool toBoolean(const QVariant& value) {
    if (!value.isValid() || value.isNull()) throw VbError::InvalidUseOfNull();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
        if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
        if (!vb::IsNumeric(text)) throw VbError::TypeMismatch();
        return vb::CDbl(text) != 0;
    }
    return vb::CDbl(value) != 0;
}

// A field that has a rule for nulls: a null gives `whenNull`.
bool toBooleanOr(const QVariant& value, bool whenNull) {
    return value.isValid() && !value.isNull() ? toBoolean(value) : whenNull;
}

// A field appended to an empty text: a null gives the empty text.
QString textOrEmpty(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CStr(value) : QString(); }

// Copies the site's settings row into the program-wide settings, each with its rule for a null.
void readSettingsRow(const Recordset& rs) {
    gCompany = vb::CStr(rs["Company"]);
    gAddress1 = vb::CStr(rs["Address1"]);
    gTinNo = textOrEmpty(rs["TinNo"]);
    gContactNo = textOrEmpty(rs["ContactNo"]);
    gFinanceOfficer = textOrEmpty(rs["FinanceOfficer"]);
    gCurDate = vb::CStr(rs["CurDate"]);
    gMTSServerName = vb::CStr(rs["MTSServerName"]);
    gReceivablePassword = vb::CStr(rs["ReceivablePassword"]);
    const QVariant limit = rs["WQZHCLimit"];
    gWQZHCLimit = limit.isValid() && !limit.isNull() ? vb::CDbl(limit) : 0;
    gClientName = textOrEmpty(rs["ClientName"]);
    gIsChargeUnusedPackageItems = toBoolean(rs["isChargeUnusedPackageItems"]);
    gIsHMOItemized = toBoolean(rs["isHMOItemized"]);
    gIsHMOTabular = toBoolean(rs["isHMOTabular"]);
    gIsLoyaltyCard = toBoolean(rs["isLoyaltyCard"]);
    gIsSOAColumnar = toBooleanOr(rs["isSOAColumnar"], false);
    gReportViewerSize = vb::CStr(rs["ReportViewerSize"]);
    gIsAllowDiscountRange = toBooleanOr(rs["IsAllowDiscountRange"], false);
    gIsAllowZeroHBAllocate = toBoolean(rs["isAllowZeroHBAllocate"]);
}

}  // namespace

QString ErrorDescription(const std::exception& failure) {
    return ErrorDescription(failure, QStringLiteral("What you entered is still in the window"));
}

QString ErrorDescription(const std::exception& failure, const QString& whatStays) {
    if (const auto* db = dynamic_cast<const DbError*>(&failure)) {
        // A statement that only read, with no save open, saved nothing: it could not read.
        if (db->WhileReading())
            if (const QString sentence = StorageReadFailure(db->Description()); !sentence.isEmpty()) return sentence;
        const QString cause = StorageFailureCause(db->Description());
        if (cause.isEmpty()) return db->Description();
        return QStringLiteral("Nothing was saved: %1. %2; %3.").arg(cause, whatStays, StorageFailureRemedy(db->Description()));
    }
    if (const auto* vbError = dynamic_cast<const VbError*>(&failure)) return vbError->Description();
    return QString::fromUtf8(failure.what());
}

QString ReadFailureDescription(const std::exception& failure) {
    if (const auto* db = dynamic_cast<const DbError*>(&failure)) {
        const QString sentence = StorageReadFailure(db->Description());
        if (!sentence.isEmpty()) return sentence;
    }
    return ErrorDescription(failure);
}

QVariant GetNextLogSequence() {
    Recordset rs = SQLConnection()->Execute("Select Max(logsequence) + 1  as LogSequence from Billing..tbBilling_UserLogin");
    const QVariant next = rs.Eof() ? QVariant() : rs["LogSequence"];
    rs.Close();
    return next;
}

QString LockWaitLine(Connection::WaitFor waitingFor) {
    switch (waitingFor) {
    case Connection::WaitFor::Nothing: return {};
    case Connection::WaitFor::AnotherCopy: break;
    case Connection::WaitFor::AnotherCopyBringingUpToDate:
        return QStringLiteral("Waiting for another copy of the program, which is bringing the data folder up to date for its build "
                              "(done once; a few minutes on a large folder)...");
    case Connection::WaitFor::BringingUpToDate:
        return QStringLiteral("Bringing the data folder up to date for this build of the program (done once; a few minutes on a "
                              "large folder). Other copies wait until it is done...");
    }
    return QStringLiteral("Waiting up to %1 seconds for another copy of the program that is using the data...")
        .arg(EmbeddedServer::kLockWaitMs / 1000);
}

void ShowLockWaits() {
    Connection::SetLockWaitNotice([hourglassWas = false, shown = Connection::WaitFor::Nothing](Connection::WaitFor waitingFor) mutable {
        if (waitingFor == shown) {
            // Told again while the wait lasts: the windows repaint.
            if (waitingFor != Connection::WaitFor::Nothing) ui().repaintWhileWaiting();
            return;
        }
        if (shown == Connection::WaitFor::Nothing) {
            hourglassWas = ui().hourglassOn();
            ui().setHourglass(true);
        }
        shown = waitingFor;
        ui().setStatusLine(LockWaitLine(waitingFor));
        if (waitingFor == Connection::WaitFor::Nothing) ui().setHourglass(hourglassWas);
        else ui().repaintWhileWaiting();
    });
}

bool Main() {
    ShowLockWaits();
    InstallClerkActions();
    const QString loginDate = vb::CStr(QVariant(vb::Now()));
    const QString module = "LogIn (VELK):";
    InstallEnterPressesButtons();
    try {
        gCurrentUser = CreateObject<clsCurrentUser>();
        gCodeSearch = CreateObject<clsCodeSearch>();
        gPatientSearch = CreateObject<clsPatientSearch>();
        gBilling = CreateObject<clsBilling>();
        gFileSystem = CreateObject<FileSystemObject>();

        gCurrentUser->PasswordDeptCode = "7";
        gCurrentUser->ShowMain();
        if (!gCurrentUser->Connected()) return false;

        gEmployeeCode = gCurrentUser->employeecode();
        ui().doEvents();  // the sign-in dialog has just closed

        ConnectionPtr connection = gCurrentUser->SQLConnection();
        connection->SetCommandTimeout(120);
        {
            Recordset rs = connection->Execute("Select *, GetDate() as CurDate From Patient_Data..tbHospitalInfo");
            readSettingsRow(rs);
            rs.Close();
        }
        gConnectionString = connection->ConnectionString();

        gCodeSearch->MTS_Server = gMTSServerName;
        gBilling->InitConnection(gConnectionString);
        gCodeSearch->SearchMode = true;
        gCodeSearch->Initialize_Classes();
        gCodeSearch->Connection = connection;
        gCodeSearch->CompanyName = gCompany;

        gConnectionString = connection->ConnectionString();
        if (!gPatientSearch->InitConnection(gConnectionString, gMTSServerName)) return false;
        gPatientClass = gPatientSearch->PatientClass();
        gAdmission = gPatientSearch->Admission();

        gReportFolder = QCoreApplication::applicationDirPath() + "/REPORTS_" + gClientName;

        const QVariant sequence = GetNextLogSequence();
        const QString sequenceText = sequence.isValid() && !sequence.isNull() ? vb::CStr(sequence) : QString();
        // A sign-in that cannot be recorded (the data folder read-only or full) is told, and
        // the program still opens: a failed write never ends it.
        try {
            connection->Execute("Billing..SP_Billing_UserLogin '" + sequenceText + "','" + EscapeQuotes(gEmployeeCode) +
                                "', '" + module + "', '" + loginDate + "', ''");
        } catch (const DbError& e) {
            const QString cause = StorageFailureCause(e.Description());
            if (cause.isEmpty()) throw;
            ui().MsgBox(QStringLiteral("The sign-in could not be recorded: %1. The program opens all the same.").arg(cause), vbExclamation);
        }
        gLoginEmployeeCode = gEmployeeCode;

        frmMain::instance().showMaximized();
        return true;
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbOKOnly);
        return false;
    }
}

}  // namespace ar
