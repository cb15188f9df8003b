/*
 * Small helpers over the shell's shared state; without a signed-in user, name and code are empty.
 */
#include "DisbursementSupport.h"

#include "platform/components/clsCurrentUser.h"
#include "shell/Globals.h"

namespace ar::disbursement {

QString ViewerCaption() { return QStringLiteral("P. S. Disbursements"); }

// One leading backslash is dropped: "\rptX.rpt" becomes the folder plus "/rptX.rpt".
QString ReportPath(const QString& file) { return gReportFolder + "/" + (file.startsWith('\\') ? file.mid(1) : file); }

QString UserName() { return gCurrentUser ? gCurrentUser->employeename() : QString(); }
QString UserCode() { return gCurrentUser ? gCurrentUser->employeecode() : QString(); }

}  // namespace ar::disbursement
