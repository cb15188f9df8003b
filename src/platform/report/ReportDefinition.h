#pragma once
// The report file format: one JSON object per report.
//
//   {
//     "title": "List of Blocklisted Patients",          the report's own title, bold
//     "orientation": "auto" | "portrait" | "landscape",  (auto when left out)
//     "fontSize": 8.5, "minFontSize": 7,                 (points; these are the defaults)
//     "header": ["{ReportTitle}", "{ReportComments}"],   lines above the title (the first bold)
//     "subtitle": ["As of {?AsOf}"],                      lines below the title
//     "parameters": [ {"name": "Address", "type": "string", "default": ""},
//                     {"name": "PatientType", "type": "string", "shown": {"I": "IN-PATIENT"}},
//                     {"name": "Share", "type": "number", "format": "#,##0.00;-#,##0.00;\"\""} ],
//     "tables": [ {"name": "tbMaster", "location": "Patient_Data.dbo.tbMaster"} ],
//     "query": "SELECT ... FROM {table:tbMaster} WHERE HospNum = {?HospNum} ORDER BY ...",
//     "columns": [ {"heading": "Balance", "field": "Balance", "format": "#,##0.00",
//                   "kind": "amount", "width": 14, "align": "right"} ],
//     "groups": [ {"field": "AccountNum", "heading": "{AccountNum} {Company}",
//                  "footer": "Total {Company}", "totals": ["Balance"], "sortField": "Company"} ],
//     "totals": ["Balance"], "totalLabel": "Grand Total",
//     "balance": {"label": "Balance Due", "debit": "Debit", "credit": "Credit"},
//     "subreports": [ { "name": "Payments", ...the same keys but "subreports"... } ]
//   }
//
// Parameter types are "string", "number", "date" and "boolean". In the query, {?Name} is the
// parameter's value as a literal: text and dates quoted with apostrophes doubled, numbers and
// truth values bare; {table:Name} is the table's current location. In header, subtitle and
// group texts {?Name} is the value as text (a number or date parameter with a "format" in
// that VB Format pattern: with an empty third section a zero prints nothing), {ReportTitle} and {ReportComments} the
// report-level texts and {Field} a field: in group texts of the group's first row, in header
// and subtitle lines of the report's first row (nothing when it has no rows). There a
// parameter's code listed under "shown" prints as its word, and a period end passed as the
// last instant of its day ("12/31/2026 23:59:59.99") prints as its date. A header line that
// repeats one above it (the hospital's name given both as the report title and as a value)
// prints once.
// Widths are in characters: they size the plain-text export's columns and the workbook's,
// never the printed page. Formats are VB Format patterns.
// Rows are grouped by the group fields whatever order the query gives them in: each group
// (within its enclosing group) is printed once, its rows in the query's order. Groups follow
// one another in the order they first appear in the query's rows, or, with "sortField",
// ascending by that field of each group's first row (e.g. a "MM/yyyy" month text group
// ordered by the date it was taken from).
// "balance" adds a line after the grand total: its label, and under the credit column the sum
// of the debit column less the sum of the credit column.
//
// How the printed page is laid out (preview, print, PDF and the rich-text export)
// ---------------------------------------------------------------------------------
// Each column is measured with the report's font on the rows the report actually has:
//   - Its kind says whether it may wrap. "date", "amount", "number" and "code" columns never
//     wrap: they are as wide as their widest value, totals included (totals are bold).
//     "text" columns wrap at blanks. Without "kind" the engine takes it from the format
//     (a date pattern such as "mm/dd/yyyy" makes a date, a number pattern such as
//     "#,##0.00" an amount or number), else from the values: dates, numbers and truth
//     values are fixed, and a text column whose values are all single words of at most 24
//     characters (account and hospital numbers, codes) is a code. Say "kind" when the values could mislead: a
//     name column whose demo rows are all one word is "text", a reference number with
//     blanks in it is "code".
//   - A heading wraps only at its blanks: a column is never narrower than the widest word
//     of its heading. Short headings over wide values ("Rate", "From") need nothing more.
//   - Neighbouring columns keep a gap of about an eighth of an inch.
//   - Text columns share what the fixed columns leave, in proportion to their widest
//     values, and never below their widest word (a word longer than about a third of the
//     page breaks where the column ends); width to spare widens the text columns (or, with
//     none, every column alike) so the table spans the page.
//   - Alignment: "align", else numbers to the right and everything else to the left.
// When the columns do not fit the page: a report whose orientation is "auto" (the default)
// prints portrait when everything fits there at its font size, else landscape; when it does
// not fit landscape either (or the file pins one orientation), the font is made smaller in
// half points down to "minFontSize"; only then may a text column break inside a word.
// Subreports print in the report's orientation and font, and count in its choice. Group
// headings and total labels span the width they have and wrap at blanks; the column
// headings are repeated at the top of every page.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace ar::report {

struct ParameterDef {
    QString name;
    QString type;  // string, number, date, boolean
    QVariant defaultValue;
    QHash<QString, QString> shown;  // code -> the word header texts print for it
    QString format;                 // VB Format pattern a number or date prints with in texts
};

struct TableDef {
    QString name;
    QString location;
};

enum class Align { Auto, Left, Center, Right };

// What a column holds, which decides whether it may wrap (see above).
enum class ColumnKind { Auto, Text, Code, Date, Amount, Number };

enum class Orientation { Auto, Portrait, Landscape };

struct ColumnDef {
    QString heading;
    QString field;
    QString format;
    int width = 12;
    Align align = Align::Auto;
    ColumnKind kind = ColumnKind::Auto;
    // Auto aligns numbers to the right, everything else to the left.
    bool rightAligned(const QVariant& value) const;
};

struct GroupDef {
    QString field;
    QString heading;
    QString footer;
    QStringList totals;
    QString sortField;  // orders the groups; empty: in the order they first appear
};

struct Definition {
    QString name;  // a subreport's name; empty for the main report
    QString title;
    Orientation orientation = Orientation::Auto;
    double fontSize = 8.5;
    double minFontSize = 7;
    QStringList header;
    QStringList subtitle;
    std::vector<ParameterDef> parameters;
    std::vector<TableDef> tables;
    QString query;
    std::vector<ColumnDef> columns;
    std::vector<GroupDef> groups;
    QStringList totals;
    QString totalLabel;
    struct Balance {
        QString label, debit, credit;  // no line when debit is empty
    } balance;
    std::vector<std::shared_ptr<const Definition>> subreports;
};

// Reads a report file's text; `source` names it in errors. Throws ReportError when the text
// is not a report of this format.
std::shared_ptr<const Definition> parseDefinition(const QByteArray& json, const QString& source);

}  // namespace ar::report
