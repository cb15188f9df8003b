#pragma once
// What the report procedures showed or printed: each report that reached the modal viewer
// or the printer, with its file, caption, group tree, parameter values and the values of
// every subreport its file names.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

namespace ar {
class ScriptedUi;
}

namespace ar::test {

struct ShownReport {
    QString file;
    QString caption;  // empty for a report printed directly
    QVariantList values;
    QHash<QString, QVariantList> subreports;
    bool groupTree = false;
    bool printed = false;
    int recordCount = -1;  // the records the report read, when counting was asked for
};

// Hooks the modal viewer and the printer of the scripted Ui and appends to `reports` what
// each showed or printed. The hooks stay until the Ui's hooks are cleared. While the flag
// `countRecords` points at is set, each report is also run to count its records: the
// report is gone once its viewer closes, so that is the last moment to read it.
void RecordShownReports(ScriptedUi& ui, QList<ShownReport>& reports, const bool* countRecords = nullptr);

// The open report as it stands: file, values and subreports.
ShownReport OpenReportNow();

}  // namespace ar::test
