/*
 * Notes which report the program has open, with its parameter values and those of its subreports,
 * whenever the viewer is shown or a print job starts. RecordShownReports hangs this on the
 * scripted Ui's hooks, and OpenReportNow takes the snapshot from gReport.
 */
#include "support/ShownReports.h"

#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportDefinition.h"
#include "shell/Globals.h"
#include "shell/frmReportViewervbModal.h"
#include "support/ScriptedUi.h"

#include <QFile>

namespace ar::test {

namespace {

QVariantList currentValues(Report& report) {
    QVariantList values;
    for (const ParameterField& p : report.ParameterFields()) values << p.CurrentValue();
    return values;
}

// The names of the subreports the report's file declares.
QStringList subreportNames(const QString& reportName) {
    QFile file(ResolveReportFile(reportName));
    // A report file that cannot be opened counts as having no subreports.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::shared_ptr<const report::Definition> definition = report::parseDefinition(file.readAll(), reportName);
    QStringList names;
    for (const auto& sub : definition->subreports) names << sub->name;
    return names;
}

}  // namespace

ShownReport OpenReportNow() {
    ShownReport shown;
    if (!gReport) return shown;
    shown.file = gReport->FileName();
    shown.values = currentValues(*gReport);
    for (const QString& name : subreportNames(shown.file)) shown.subreports[name] = currentValues(*gReport->OpenSubreport(name));
    return shown;
}

// The hooks keep references to the list and the flag, so both must outlive them. The flag is read
// at each showing, so a test can switch counting on later.
void RecordShownReports(ScriptedUi& ui, QList<ShownReport>& reports, const bool* countRecords) {
    ui.onModal("frmReportViewervbModal", [&reports, countRecords](QWidget* w) {
        ShownReport shown = OpenReportNow();
        if (countRecords && *countRecords && gReport) shown.recordCount = gReport->Content().recordCount;
        shown.caption = w->windowTitle();
        shown.groupTree = static_cast<frmReportViewervbModal*>(w)->ShowGroupTree;
        reports << shown;
    });
    // Takes the place of an earlier print hook. Printed entries get no caption, group tree or
    // record count.
    ui.onPrint([&reports] {
        ShownReport shown = OpenReportNow();
        shown.printed = true;
        reports << shown;
    });
}

}  // namespace ar::test
