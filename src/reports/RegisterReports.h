#pragma once

#include <QString>

namespace ar {

// Puts the report windows' commands on the main window's menu items, and gives the statement
// of account its report date dialog. Called once, before the main window is made.
void RegisterReports();

// Opens the date window for a report type; a caption given replaces its date label's.
void OpenDateReport(const QString& reportType, const QString& dateCaption, bool modal);
// The comparative credit and collection report: after the month window closes, a start
// date that is not a date (after Cancel, the empty text) is shown as a message.
void OpenComparativeReport();
// The monthly summary of charges, its period row shown.
void OpenMonthlySummaryOfAR();
// The daily-charges window laid out by each of its three commands.
void OpenDailyCharges();
void OpenOutPatientAccountStatus();
void OpenReceivableReportDetailed();
// The list of zero accounts; no command of the main window calls it.
void OpenListOfZeroAccounts();

}  // namespace ar
