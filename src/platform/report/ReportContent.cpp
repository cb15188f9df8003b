/*
 * Turns a report's laid-out content into cell text and into export files: an Excel workbook, plain
 * text or rich text. The three writers work alike: the main content goes through a part function
 * (writeSheetPart, textPart or rtfPart), then each direct subreport goes through the same one, so
 * the parts follow each other in one file. A part function writes the title block, then the
 * headings, then the lines in order, choosing the form by each line's kind. The workbook gets
 * typed values with number formats, while the two text writers take each cell's ready-made text
 * and build the whole file in memory before writeFile stores it. A file that cannot be written
 * ends in a ReportError.
 */
#include "ReportContent.h"
#include "Report.h"

#include "platform/vb/Vb.h"

#include <QFile>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <map>

namespace ar::report {

// ---------------------------------------------------------------------------------------------
// Cells

bool isNumber(const QVariant& v) {
    // Currency is a registered type whose id is not a compile-time constant, so it cannot be a
    // case label and is tested before the switch. Booleans and dates fall to the default and do
    // not count as numbers.
    if (v.metaType() == QMetaType::fromType<Currency>()) return true;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

namespace {

bool isDate(const QVariant& v) { return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate; }

// An amount in whole centavos in the reports' amount patterns "#,##0.00" and "0.00", written
// straight from its units as the general formatter writes it (a minus sign, at least one
// digit before the point, no rounding to do). False for any other pattern or value. A
// statement's running balance is a new figure on every line: through the general
// formatter, its figures cost more than laying out the pages.
bool centavoText(const QVariant& value, const QString& format, QString& text) {
    if (value.metaType() != QMetaType::fromType<Currency>()) return false;
    bool grouped = false;
    if (format == QLatin1String("#,##0.00")) grouped = true;
    else if (format != QLatin1String("0.00")) return false;
    const qint64 units = value.value<Currency>().units();
    // A unit is a ten-thousandth, so units that do not divide by 100 carry a fraction of a centavo
    // and need the general formatter's rounding.
    if (units % 100 != 0) return false;
    // Whole centavos of money's range are far from the ends of a 64-bit number: no sign to overflow.
    const qint64 whole = units / 100;
    quint64 cents = quint64(whole < 0 ? -whole : whole);
    // The text is built from its last character backwards, `at` marking the first one used. The
    // longest 64-bit amount takes 23 characters: 17 digits, 4 commas, the point and the sign.
    // Example: -12345600 units are 123456 centavos; 6, 5 and the point go in first, then 4, 3, 2,
    // a comma and 1, then the sign, giving "-1,234.56".
    char buffer[40];
    int at = int(sizeof buffer);
    buffer[--at] = char('0' + cents % 10);
    cents /= 10;
    buffer[--at] = char('0' + cents % 10);
    cents /= 10;
    buffer[--at] = '.';
    int digits = 0;
    // The loop runs at least once, so an amount under one peso still gets its zero: 5 centavos
    // give "0.05".
    do {
        if (grouped && digits > 0 && digits % 3 == 0) buffer[--at] = ',';
        buffer[--at] = char('0' + cents % 10);
        cents /= 10;
        ++digits;
    } while (cents > 0);
    if (units < 0) buffer[--at] = '-';
    text = QString(qsizetype(sizeof buffer) - at, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = at; i < int(sizeof buffer); ++i) *out++ = QLatin1Char(buffer[i]);
    return true;
}

}  // namespace

// Whether a column lines up on the right: as its definition says, else when its values are
// numbers.
std::vector<bool> rightColumns(const Content& c) {
    // Columns start as left-aligned, and an automatic column without a single value stays so.
    std::vector<bool> right(c.columns.size(), false);
    for (size_t i = 0; i < c.columns.size(); ++i) {
        const ColumnDef& col = c.columns[i];
        if (col.align != Align::Auto) {
            right[i] = col.align == Align::Right;
            continue;
        }
        // The first detail line with a value in this column decides and ends the search. Values in
        // other lines, such as totals, count only provisionally, until a detail value is found.
        for (const Line& line : c.lines) {
            if (line.cells.size() <= i || !line.cells[i].value.isValid()) continue;
            right[i] = col.rightAligned(line.cells[i].value);
            if (line.kind == LineKind::Detail) break;
        }
    }
    return right;
}

// Counts the leading cells without a value, which is the room a total line's label may take. Cells
// of {none, none, 10} give 2. A null value that still has a type is valid and ends the span,
// although it prints as empty text.
int labelSpan(const Line& line) {
    int span = 0;
    while (span < int(line.cells.size()) && !line.cells[span].value.isValid()) ++span;
    return span;
}

// The order of the tests matters: the quick amount path comes first, then an explicit format wins
// for every type, and only values without a format reach the defaults by type below.
QString cellText(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull()) return {};
    if (QString text; centavoText(value, format, text)) return text;
    if (!format.isEmpty()) return vb::Format(value, format);
    if (isDate(value)) {
        const QDateTime d = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        // A time of exactly midnight is taken as a date without a time, so only other times are
        // shown.
        return vb::Format(d, d.time() == QTime(0, 0) ? "mm/dd/yyyy" : "mm/dd/yyyy hh:nn AM/PM");
    }
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isNumber(value)) return vb::CStr(value);
    return value.toString();
}

// ---------------------------------------------------------------------------------------------
// Excel

namespace {

// Owns the libxlsxwriter book and the formats made for it. The book must be closed exactly once,
// because closing both writes the file and frees the book with its formats.
class Workbook {
public:
    explicit Workbook(const QString& path) : m_path(path) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_FALSE;
        m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_book) throw ReportError(QStringLiteral("The export file '%1' cannot be written.").arg(path));
    }
    ~Workbook() {
        // Reached with a book only when an exception skipped close(). The result is dropped
        // because a destructor must not throw.
        if (m_book) workbook_close(m_book);
    }

    lxw_workbook* book() { return m_book; }

    // Keeps one format for each pattern and weight, so that a long report does not add a new
    // format for every cell. The suffix keeps the two weights apart: "0.00|" is plain and "0.00|b"
    // is bold.
    lxw_format* numberFormat(const QString& pattern, bool bold) {
        const QString key = pattern + (bold ? "|b" : "|");
        auto it = m_formats.find(key);
        if (it != m_formats.end()) return it->second;
        lxw_format* f = workbook_add_format(m_book);
        if (!pattern.isEmpty()) format_set_num_format(f, pattern.toUtf8().constData());
        if (bold) format_set_bold(f);
        m_formats[key] = f;
        return f;
    }

    void close() {
        lxw_workbook* book = m_book;
        // Cleared before the call because workbook_close frees the book even when it fails;
        // otherwise the destructor would close it a second time during the throw.
        m_book = nullptr;
        const lxw_error error = workbook_close(book);
        if (error != LXW_NO_ERROR)
            throw ReportError(QStringLiteral("The export file '%1' cannot be written: %2.").arg(m_path, QString::fromUtf8(lxw_strerror(error))));
    }

private:
    QString m_path;
    lxw_workbook* m_book = nullptr;
    std::map<QString, lxw_format*> m_formats;
};

// Excel refuses these characters in a sheet name and allows at most 31 characters. They become
// spaces, which are then collapsed: "Aging: A/R" gives "Aging A R". A title made only of such
// characters ends up empty and falls back to "Report".
QString sheetName(const Content& c) {
    QString name = c.title.isEmpty() ? QStringLiteral("Report") : c.title;
    for (QChar ch : QStringLiteral("[]:*?/\\")) name.replace(ch, ' ');
    name = name.simplified().left(31);
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

// Writes the value itself rather than its text, so that Excel can sort and add it; the column's
// format only governs how it looks. Only values that are not numbers, dates or booleans go in as
// the cell's text. A missing or null value leaves the cell untouched.
void writeCell(Workbook& wb, lxw_worksheet* ws, int row, int col, const Cell& cell, const ColumnDef& def, bool bold) {
    const QByteArray text = cell.text.toUtf8();
    const QVariant& v = cell.value;
    if (!v.isValid() || v.isNull()) return;
    if (isNumber(v)) {
        worksheet_write_number(ws, row, col, v.toDouble(), wb.numberFormat(def.format, bold));
    } else if (isDate(v)) {
        const QDateTime d = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        lxw_datetime dt{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                        double(d.time().second())};
        // Excel stores a date as a number, so without a date pattern the cell would show that
        // number. With this default a time of day stays in the value but is not shown.
        const QString pattern = def.format.isEmpty() ? QStringLiteral("mm/dd/yyyy") : def.format;
        worksheet_write_datetime(ws, row, col, &dt, wb.numberFormat(pattern, bold));
    } else if (v.typeId() == QMetaType::Bool) {
        worksheet_write_boolean(ws, row, col, v.toBool(), wb.numberFormat(QString(), bold));
    } else {
        worksheet_write_string(ws, row, col, text.constData(), wb.numberFormat(QString(), bold));
    }
}

// Writes one part from `row` down and answers the row after its last line. With two header lines,
// a title and one subtitle starting at row 0, row 4 stays blank, the headings stand in row 5 and
// the lines begin in row 6.
int writeSheetPart(Workbook& wb, lxw_worksheet* ws, const Content& c, int row) {
    lxw_format* bold = wb.numberFormat(QString(), true);
    // Made directly, since the cache in Workbook tells formats apart only by pattern and weight,
    // not by size or border.
    lxw_format* big = workbook_add_format(wb.book());
    format_set_bold(big);
    format_set_font_size(big, 12);
    lxw_format* heading = workbook_add_format(wb.book());
    format_set_bold(heading);
    format_set_bottom(heading, LXW_BORDER_THIN);

    for (int i = 0; i < c.header.size(); ++i)
        worksheet_write_string(ws, row++, 0, c.header[i].toUtf8().constData(), i == 0 ? big : nullptr);
    if (!c.title.isEmpty()) worksheet_write_string(ws, row++, 0, c.title.toUtf8().constData(), big);
    for (const QString& s : c.subtitle) worksheet_write_string(ws, row++, 0, s.toUtf8().constData(), nullptr);
    ++row;
    for (int i = 0; i < int(c.columns.size()); ++i)
        worksheet_write_string(ws, row, i, c.columns[i].heading.toUtf8().constData(), heading);
    ++row;
    for (const Line& line : c.lines) {
        switch (line.kind) {
        case LineKind::GroupHeader:
            worksheet_write_string(ws, row, 0, (QString(line.level * 2, ' ') + line.text).toUtf8().constData(), bold);
            break;
        case LineKind::Detail:
            for (int i = 0; i < int(c.columns.size()) && i < int(line.cells.size()); ++i)
                writeCell(wb, ws, row, i, line.cells[i], c.columns[i], false);
            break;
        case LineKind::GroupFooter:
        case LineKind::GrandTotal:
            // The label goes into the first column only when that column has no value of its own;
            // otherwise the value keeps the place and the label is left out.
            if (labelSpan(line) > 0 && !line.text.isEmpty())
                worksheet_write_string(ws, row, 0, line.text.toUtf8().constData(), bold);
            for (int i = labelSpan(line); i < int(c.columns.size()) && i < int(line.cells.size()); ++i)
                writeCell(wb, ws, row, i, line.cells[i], c.columns[i], true);
            break;
        }
        ++row;
    }
    return row;
}

}  // namespace

void writeWorkbook(const Content& content, const QString& path) {
    Workbook wb(path);
    lxw_worksheet* ws = workbook_add_worksheet(wb.book(), sheetName(content).toUtf8().constData());
    if (!ws) throw ReportError(QStringLiteral("The export file '%1' cannot be written.").arg(path));
    // All parts share one sheet and so its columns; each column takes the greatest width any part
    // asks for.
    std::vector<int> widths;
    auto widen = [&](const Content& c) {
        for (size_t i = 0; i < c.columns.size(); ++i) {
            if (widths.size() <= i) widths.push_back(0);
            widths[i] = qMax(widths[i], c.columns[i].width);
        }
    };
    widen(content);
    int row = writeSheetPart(wb, ws, content, 0);
    for (const Content& sub : content.subreports) {
        widen(sub);
        // Starting at row + 1 leaves one blank row between parts.
        row = writeSheetPart(wb, ws, sub, row + 1);
    }
    for (size_t i = 0; i < widths.size(); ++i) worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), widths[i] + 2, nullptr);
    // Closed explicitly because this is where the file is written, and only close() reports a
    // failure; the destructor ignores it.
    wb.close();
}

// ---------------------------------------------------------------------------------------------
// Plain text

namespace {

// Answers exactly `width` characters, which is what keeps the columns at fixed positions.
QString fit(const QString& text, int width, bool right) {
    if (text.size() >= width) return text.left(width);
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

void textPart(QStringList& out, const Content& c) {
    int total = 0;
    for (const auto& col : c.columns) total += col.width;
    // The table's width includes one space between neighbouring columns: widths 10, 20 and 12 make
    // 44, so a title of 14 characters is indented by 15. Without columns the padding is held at
    // zero.
    total += int(c.columns.size()) - 1;
    auto centred = [&](const QString& s) {
        const int pad = qMax(0, (total - int(s.size())) / 2);
        return QString(pad, ' ') + s;
    };
    for (const QString& h : c.header) out << centred(h);
    if (!c.title.isEmpty()) out << centred(c.title);
    for (const QString& s : c.subtitle) out << centred(s);
    if (!c.header.isEmpty() || !c.title.isEmpty() || !c.subtitle.isEmpty()) out << QString();

    const std::vector<bool> right = rightColumns(c);
    const int n = int(c.columns.size());
    auto row = [&](const std::vector<QString>& cells, int labelColumns, const QString& label) {
        QStringList parts;
        int i = 0;
        if (labelColumns > 0) {
            // The label also takes the spaces between the columns it covers, so the figures after
            // it stay in their columns: two columns of 10 and 20 give it 31 characters.
            int width = labelColumns - 1;
            for (int k = 0; k < labelColumns; ++k) width += c.columns[k].width;
            parts << fit(label, width, false);
            i = labelColumns;
        }
        // A line may have fewer cells than there are columns; the absent ones are filled with
        // blanks.
        for (; i < n; ++i) parts << fit(i < int(cells.size()) ? cells[i] : QString(), c.columns[i].width, right[i]);
        QString line = parts.join(' ');
        while (line.endsWith(' ')) line.chop(1);
        return line;
    };

    std::vector<QString> headings;
    for (const auto& col : c.columns) headings.push_back(col.heading);
    // When no column has a heading, both the heading row and the rule under it are left out.
    if (std::any_of(headings.begin(), headings.end(), [](const QString& h) { return !h.isEmpty(); })) {
        out << row(headings, 0, QString());
        std::vector<QString> rules;
        for (const auto& col : c.columns) rules.push_back(QString(col.width, '-'));
        out << row(rules, 0, QString());
    }
    for (const Line& line : c.lines) {
        std::vector<QString> cells;
        for (const Cell& cell : line.cells) cells.push_back(cell.text);
        switch (line.kind) {
        case LineKind::GroupHeader: out << QString(line.level * 2, ' ') + line.text; break;
        case LineKind::Detail: out << row(cells, 0, QString()); break;
        case LineKind::GroupFooter:
        case LineKind::GrandTotal: out << row(cells, labelSpan(line), line.text); break;
        }
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed export
    // leaves an existing file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ReportError(QStringLiteral("The export file '%1' cannot be written: %2.").arg(path, file.errorString()));
}

}  // namespace

void writePlainText(const Content& content, const QString& path) {
    QStringList lines;
    textPart(lines, content);
    for (const Content& sub : content.subreports) {
        lines << QString();
        textPart(lines, sub);
    }
    // Every plain-text file of the system is a bank file or its copy, whose widths count bytes:
    // the workstation's 8-bit code page, one byte a character.
    writeFile(path, (lines.join("\r\n") + "\r\n").toLatin1());
}

// ---------------------------------------------------------------------------------------------
// Rich text

namespace {

QString rtfEscape(const QString& text) {
    QString out;
    for (QChar ch : text) {
        const ushort u = ch.unicode();
        if (ch == '\\' || ch == '{' || ch == '}') out += '\\' + QString(ch);
        else if (ch == '\n') out += "\\line ";
        else if (u < 0x80) out += ch;
        else out += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return out;
}

// `textWidth` in pixels of 1/96 inch; the cells stand where the printed page has them.
void rtfPart(QString& out, const Content& c, double textWidth, double fontSize) {
    // \fs counts half points: a 9 point font gives \fs18, and the large size 24.3, rounded to
    // \fs24.
    const QString small = QStringLiteral("\\fs%1").arg(qRound(fontSize * 2));
    const QString large = QStringLiteral("\\fs%1").arg(qRound(fontSize * 2 * 1.35));
    auto para = [&](const QString& text, bool bold, bool big) {
        // One arg() call fills all the places at once, so a percent sign with a digit in the text
        // is not taken for a placeholder.
        out += QStringLiteral("\\pard\\qc%1%2 %3%4\\par\n")
                   .arg(bold ? "\\b" : "", big ? large : QString(), rtfEscape(text), QString(bold ? "\\b0" : "") + (big ? small : QString()));
    };
    for (int i = 0; i < c.header.size(); ++i) para(c.header[i], i == 0, i == 0);
    if (!c.title.isEmpty()) para(c.title, true, true);
    for (const QString& s : c.subtitle) para(s, false, false);
    out += "\\pard\\par\n";

    const int n = int(c.columns.size());
    // 15 twips to a pixel of 1/96 inch; each cell keeps half the gap on either side.
    std::vector<int> edges;
    std::vector<bool> right;
    for (const ColumnPlan& col : planColumns(c, textWidth, fontSize)) {
        // \cellx wants the position of the cell's right edge, not its width, hence the sum of x
        // and width.
        edges.push_back(qRound((col.x + col.width + kColumnGap / 2) * 15));
        right.push_back(col.right);
    }

    // One table row; `merge` cells from the first are joined into one.
    auto row = [&](const std::vector<QString>& cells, bool bold, const char* border, int merge) {
        // The row begins 90 twips left of the margin to offset the cell padding of the same size,
        // so that the text itself lines up with the margin.
        out += "\\trowd\\trgaph90\\trleft-90";
        for (int i = 0; i < n; ++i) {
            // \clmgf opens the merged cell and \clmrg continues it. A merge of 0 or 1 joins
            // nothing.
            if (merge > 1 && i == 0) out += "\\clmgf";
            else if (merge > 1 && i < merge) out += "\\clmrg";
            out += QString::fromLatin1(border) + QStringLiteral("\\cellx%1").arg(edges[i]);
        }
        out += '\n';
        // Merged cells still get their own \cell, because a row needs as many as it has \cellx
        // definitions.
        for (int i = 0; i < n; ++i) {
            // A merged label reads from the left, even over columns that line up on the right.
            const bool r = right[i] && !(merge > 1 && i < merge);
            out += QStringLiteral("\\pard\\intbl%1%2 %3%4\\cell\n")
                       .arg(r ? "\\qr" : "\\ql", bold ? "\\b" : "", rtfEscape(i < int(cells.size()) ? cells[i] : QString()),
                            bold ? "\\b0" : "");
        }
        out += "\\row\n";
    };

    std::vector<QString> headings;
    for (const auto& col : c.columns) headings.push_back(col.heading);
    row(headings, true, "\\clbrdrb\\brdrs\\brdrw10", 0);
    for (const Line& line : c.lines) {
        std::vector<QString> cells;
        for (const Cell& cell : line.cells) cells.push_back(cell.text);
        switch (line.kind) {
        case LineKind::GroupHeader: {
            std::vector<QString> one(n);
            // The text stands in the first cell, and merging all n cells lets it run across the
            // whole table.
            one[0] = QString(line.level * 2, ' ') + line.text;
            row(one, true, "", n);
            break;
        }
        case LineKind::Detail: row(cells, false, "", 0); break;
        case LineKind::GroupFooter:
        case LineKind::GrandTotal: {
            const int span = labelSpan(line);
            // A span above zero guarantees that a first cell exists and holds no value, so the
            // label overwrites nothing.
            if (span > 0) cells[0] = line.text;
            // A grand total gets a double line above it, a group total a single one.
            row(cells, true, line.kind == LineKind::GrandTotal ? "\\clbrdrt\\brdrdb" : "\\clbrdrt\\brdrs\\brdrw10", span);
            break;
        }
        }
    }
    // Leaves the table and adds an empty paragraph, without which the next part could run into it.
    out += "\\pard\\par\n";
}

}  // namespace

void writeRichText(const Content& content, const QString& path) {
    // Letter paper with half-inch margins, in twips.
    const int margin = 720;
    // The text area is offered both ways in pixels: 720 by 960 upright and 960 by 720 sideways.
    // The one fit chosen sets the paper and font size for the subreports too.
    const PageFit fit = choosePageFit(content, QSizeF((12240 - 2 * margin) / 15.0, (15840 - 2 * margin) / 15.0),
                                      QSizeF((15840 - 2 * margin) / 15.0, (12240 - 2 * margin) / 15.0));
    const bool landscape = fit.landscape;
    const int paperWidth = landscape ? 15840 : 12240;
    const int paperHeight = landscape ? 12240 : 15840;
    QString out;
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\n";
    out += QStringLiteral("%1\\paperw%2\\paperh%3\\margl%4\\margr%4\\margt%4\\margb%4\n")
               .arg(landscape ? "\\landscape" : "")
               .arg(paperWidth)
               .arg(paperHeight)
               .arg(margin);
    out += QStringLiteral("\\f0\\fs%1\n").arg(qRound(fit.fontSize * 2));
    const double textWidth = (paperWidth - 2 * margin) / 15.0;
    rtfPart(out, content, textWidth, fit.fontSize);
    for (const Content& sub : content.subreports) rtfPart(out, sub, textWidth, fit.fontSize);
    out += "}\n";
    // Nothing is lost in this conversion, since rtfEscape has already turned everything beyond
    // ASCII into codes.
    writeFile(path, out.toLatin1());
}

}  // namespace ar::report
