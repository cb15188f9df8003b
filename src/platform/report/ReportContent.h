#pragma once
// A report's rows as output sees them, and the writers of the exports: the Excel workbook,
// plain text and rich text. The printed pages are ReportLayout's.
#include "ReportDefinition.h"
#include "ReportLayout.h"

#include <QSizeF>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>


namespace ar::report {

struct Cell {
    QVariant value;  // as read (totals: the sum); invalid for an empty cell
    QString text;    // as shown, formatted
};

enum class LineKind { GroupHeader, Detail, GroupFooter, GrandTotal };

struct Line {
    LineKind kind = LineKind::Detail;
    int level = 0;              // the group's level (0 the outermost)
    QString text;               // group heading, or the label of a total line
    std::vector<Cell> cells;    // one per column: details and totals
};

struct Content {
    QString name;               // a subreport's name
    QStringList header;         // resolved, empty lines left out
    QString title;
    QStringList subtitle;
    Orientation orientation = Orientation::Auto;
    double fontSize = 8.5;
    double minFontSize = 7;
    std::vector<ColumnDef> columns;
    std::vector<Line> lines;
    std::vector<Content> subreports;
    int recordCount = 0;
};

// The export writers. Each throws ReportError when the file cannot be written.
void writeWorkbook(const Content& content, const QString& path);
void writePlainText(const Content& content, const QString& path);
void writeRichText(const Content& content, const QString& path);

// Whether each column lines up on the right: as its definition says, else when its values
// are numbers.
std::vector<bool> rightColumns(const Content& c);
// The columns a total line's label spans: those before its first total.
int labelSpan(const Line& line);

// True for the number types a value read from the server (or given to a parameter) has.
bool isNumber(const QVariant& v);

// Text of a value as a cell shows it: formatted with the column's pattern, dates without a
// pattern as "mm/dd/yyyy", numbers in VB's general form.
QString cellText(const QVariant& value, const QString& format);

}  // namespace ar::report
