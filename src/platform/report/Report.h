#pragma once
// The report engine: a report file opened into a report object, its two report-level texts,
// its tables (location and log-on), its parameter fields in the file's order, its named
// subreports, printing without a dialog and exporting to a disk file without a prompt.
//
// Report files are JSON (see ReportDefinition.h). The system names them "<folder>/<Name>.rpt";
// such a name is read from "<folder>/<Name>.json" when that file exists, else from the
// program's own copies (":/reports/REPORTS_<site>/<Name>.json", where <site> comes from the
// folder's last component "REPORTS_<site>", then ":/reports/DEFAULT/<Name>.json").
//
// A report reads its rows when they are first needed (preview, print, export) and keeps them
// until a parameter value, a table location or the connection changes.
#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;
class QPagedPaintDevice;

namespace ar {

class Report;

namespace report {
struct Definition;
struct Content;
class Layout;
}  // namespace report

// A failure of the engine: a report file that cannot be opened, a value a parameter field
// does not take, an unknown subreport, an export that cannot be written.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description) {}
    const QString& Description() const { return m_description; }

private:
    QString m_description;
};

// Export destinations and formats, with the engine's codes.
inline constexpr int crEDTDiskFile = 1;
inline constexpr int crEFTRichText = 4;
inline constexpr int crEFTText = 8;
inline constexpr int crEFTExcel50 = 21;
inline constexpr int crEFTExcel80 = 29;

struct ExportOptions {
    int DestinationType = 0;
    int FormatType = 0;
    QString DiskFileName;
};

// One table of a report: its name in the report and its qualified location ("db.owner.name").
class DatabaseTable {
public:
    DatabaseTable(QString name, QString location) : m_name(std::move(name)), m_location(std::move(location)) {}

    const QString& Name() const { return m_name; }
    const QString& Location() const { return m_location; }
    void SetLocation(const QString& location);

    // Keeps the log-on the table's rows are read with. The password is held for the log-on
    // only: it is never shown, exported or logged.
    void LogOnServer(const QString& serverName, const QString& databaseName, const QString& userId,
                     const QString& password);
    bool IsLoggedOn() const { return m_loggedOn; }
    const QString& ServerName() const { return m_server; }
    const QString& DatabaseName() const { return m_database; }
    const QString& UserId() const { return m_user; }

private:
    friend class Report;
    QString m_name;
    QString m_location;
    QString m_server, m_database, m_user, m_password;
    bool m_loggedOn = false;
    Report* m_owner = nullptr;
};

// One parameter field: its name, its value type ("string", "number", "date", "boolean") and
// the value given by the program (none until SetCurrentValue).
class ParameterField {
public:
    ParameterField(QString name, QString type, QVariant defaultValue)
        : m_name(std::move(name)), m_type(std::move(type)), m_default(std::move(defaultValue)) {}

    const QString& Name() const { return m_name; }
    const QString& ValueType() const { return m_type; }
    // Takes a value of the field's type: a number or numeric text for a number, a date or
    // date text for a date, any value for text. Throws ReportError for anything else and for
    // a null value.
    void SetCurrentValue(const QVariant& value);
    bool HasCurrentValue() const { return m_hasValue; }
    const QVariant& CurrentValue() const { return m_value; }
    const QVariant& DefaultValue() const { return m_default; }
    // The value the report runs with: the current value, else the file's default (invalid
    // when there is neither).
    QVariant EffectiveValue() const { return m_hasValue ? m_value : m_default; }

private:
    friend class Report;
    QString m_name;
    QString m_type;
    QVariant m_default;
    QVariant m_value;
    bool m_hasValue = false;
    Report* m_owner = nullptr;
};

class Report : public std::enable_shared_from_this<Report> {
public:
    // Use ReportApplication::OpenReport or OpenSubreport.
    Report(std::shared_ptr<const report::Definition> definition, QString fileName);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // The file it was opened from, as the caller named it, and the file's own title.
    const QString& FileName() const { return m_fileName; }
    QString Title() const;
    // A subreport's name; empty for a main report.
    QString SubreportName() const;

    // The two report-level texts, which a report file shows as {ReportTitle} and
    // {ReportComments}.
    QString ReportTitle;
    QString ReportComments;
    // Whether printing shows its progress; no progress dialog is ever shown by this engine.
    bool DisplayProgressDialog = true;

    std::vector<DatabaseTable>& Database() { return m_tables; }
    std::vector<ParameterField>& ParameterFields() { return m_parameters; }

    // The connection the report's queries run on.
    void SetConnection(ConnectionPtr connection);
    ConnectionPtr DataConnection() const { return m_connection; }

    // The subreport of that name (the same object on every call). Throws ReportError when the
    // report has none of that name.
    std::shared_ptr<Report> OpenSubreport(const QString& name);

    // Prints every page on the program's printer (ui().printer()). With promptUser the printer
    // dialog comes first and a cancel prints nothing.
    void PrintOut(bool promptUser = false);

    ExportOptions& GetExportOptions() { return m_export; }
    // Writes the export file the options describe and answers the file written. Excel files
    // are workbooks: a name ending in ".xls" is written as ".xlsx", which is what they are.
    // Throws ReportError for options it cannot carry out or a file it cannot write.
    QString Export();

    // The rows as laid out for output: the report and its subreports, read on first use.
    const report::Content& Content();
    // Forgets the rows read, so the next output reads them again.
    void Refresh();

    // Paints every page onto `printer`, one page after the other.
    void PaintPages(QPrinter* printer);
    // The pages for a printer's paper: widens the printer's margins to the printable margin
    // where they are narrower (kPrintableMargin), turns the printer to the orientation the
    // report fits (see ReportDefinition.h) and answers the layout PaintPages uses, its pages cut as they
    // are asked for.
    std::shared_ptr<report::Layout> LayoutFor(QPrinter* printer);

private:
    friend class DatabaseTable;
    friend class ParameterField;
    void invalidate();
    report::Content buildContent();
    void adopt();
    // The report as a message names it: its main report's title, else its file's name.
    QString shownName() const;

    std::shared_ptr<const report::Definition> m_def;
    QString m_fileName;
    std::vector<DatabaseTable> m_tables;
    std::vector<ParameterField> m_parameters;
    std::vector<std::shared_ptr<Report>> m_subreports;
    Report* m_parent = nullptr;
    ConnectionPtr m_connection;
    ExportOptions m_export;
    std::shared_ptr<const report::Content> m_content;
    std::shared_ptr<report::Layout> m_layout;
};

// The engine's application object: opens report files.
class ReportApplication {
public:
    // Opens a report file (any open method; this engine always reads the file afresh).
    // Throws ReportError when the file does not exist or is not a valid report file.
    std::shared_ptr<Report> OpenReport(const QString& fileName, int openMethod = 1);
};

// The file a report name ("<folder>/<Name>.rpt", "\" or "/" as separators) is read from, or
// empty text when there is none.
QString ResolveReportFile(const QString& fileName);

// A report file's name without its folder and extension ("\Aging.rpt" gives "Aging"): what
// the program calls the report when it offers a file or names a print job.
QString ReportFileBaseName(const QString& fileName);

// Whether the engine can open that report name.
bool ReportFileExists(const QString& fileName);

}  // namespace ar
