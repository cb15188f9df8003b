#pragma once
// What the disbursement window's routines share: the viewer's caption, the path of a report
// file named as the tables name it ("\rptX.rpt") and the signed-in user's name and code.
#include <QString>

namespace ar::disbursement {

// "P. S. Disbursements": the caption of every disbursement report's viewer.
QString ViewerCaption();
// A report file as the report folder holds it.
QString ReportPath(const QString& file);
QString UserName();
QString UserCode();

}  // namespace ar::disbursement
