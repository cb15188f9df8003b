#pragma once
// The printed pages of a report: its columns laid out from what they hold (the rule is
// written down in ReportDefinition.h), the page size and font it fits, and its pages cut as
// they are needed. Only where each page begins is kept; a page's texts are placed again
// each time it is painted, so a report of a thousand pages holds no more than its rows.
#include "ReportDefinition.h"
#include "platform/ui/TextWidths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace ar::report {

struct Content;

// Space kept between neighbouring columns, in pixels of 1/96 inch (an eighth of an inch).
inline constexpr double kColumnGap = 12;

// The least margin a printed page keeps at each edge, in points: a quarter inch (6.35 mm),
// inside what most printers can print.
inline constexpr double kPrintableMargin = 18;

// One column of the printed table: where it stands, how wide it is, how it lines up.
struct ColumnPlan {
    double x = 0;
    double width = 0;
    ColumnKind kind = ColumnKind::Text;  // never Auto
    bool right = false;
    bool wraps() const { return kind == ColumnKind::Text; }
};

// What a column's values and heading measure at one font size (see measureColumns).
struct ColumnMeasure {
    ColumnKind kind = ColumnKind::Text;
    bool right = false;
    double value = 0;     // the widest value (totals in bold)
    double word = 0;      // text columns: the widest word of a value
    double headWord = 0;  // the widest word of the heading
    double heading = 0;   // the whole heading on one line
};

class ReportFonts;

// The measures of a report's columns, then of each subreport's, with the fonts (of one
// size) that took them.
struct ContentMeasures {
    std::shared_ptr<const ReportFonts> fonts;
    std::vector<std::vector<ColumnMeasure>> columns;
};

// The orientation and font size a report prints with, and its columns' measures at that
// size when the fit took them (its layout then lays them out without measuring every line
// again).
struct PageFit {
    bool landscape = false;
    double fontSize = 8.5;
    std::shared_ptr<const ContentMeasures> measures;
};

// The kind of a column for the rows the report has: its own when the file gives one.
ColumnKind columnKind(const Content& c, int column);

// The columns of `c` across `width` pixels at `pointSize`. `fits` (when given) tells whether
// they fit without breaking a word or a fixed value.
std::vector<ColumnPlan> planColumns(const Content& c, double width, double pointSize, bool* fits = nullptr);

// The orientation and font size for a report (and its subreports), given the printable
// area of a page in pixels of 1/96 inch in either orientation.
PageFit choosePageFit(const Content& c, QSizeF portraitBody, QSizeF landscapeBody);

// One line of text as it is painted on a page.
struct PlacedText {
    enum Role { Title, Heading, Cell, GroupHeading, TotalLabel, Total, PageNumber };
    Role role = Cell;
    int section = 0;  // 0 the report, 1 onwards its subreports
    int line = -1;    // the line of the section's content; -1 for titles and headings
    int column = -1;  // the column; -1 for a text across columns
    QRectF rect;      // in pixels of 1/96 inch from the top left of the printable area
    QString text;
    bool bold = false;
    bool big = false;  // the large type of the report's first lines and title
};

// The texts of a report measured with one font: plain, bold and the large bold of titles.
class ReportFonts {
public:
    explicit ReportFonts(double pointSize);
    ~ReportFonts();
    enum Style { Plain, Bold, Big };
    const QFont& font(Style s) const { return m_fonts[s]; }
    const QFontMetricsF& metrics(Style s) const { return m_widths[s]->Metrics(); }
    // A text's width; fast for the characters of Latin-1.
    double advance(const QString& text, Style s) const;
    // The widest blank-separated word.
    double widestWord(const QString& text, Style s) const;
    // The lines a text takes in `width`: at blanks (`wordsOnly`), else at blanks and, for a
    // word wider than the width, inside it. A text that fits is one line.
    QStringList wrap(const QString& text, double width, Style s, bool wordsOnly) const;
    QImage* device() const { return m_device.get(); }
    double pointSize() const { return m_size; }

private:
    double m_size;
    std::unique_ptr<QImage> m_device;  // 96 dots per inch: every measure is in its pixels
    std::array<QFont, 3> m_fonts;
    std::array<std::unique_ptr<TextWidths>, 3> m_widths;
};

// The pages of a report for one page body and font. Pages are cut in order, as far as they
// are asked for (layOutUpTo) or a little at a time (layOutMore), and every group's page is
// known once the pages have reached it. Totals are the content's, computed from the rows.
class Layout {
public:
    struct GroupMark {
        QString text;
        int level = 0;
        int page = 0;  // 0-based
    };

    // bodySize: the printable area of a page in pixels of 1/96 inch. Without a font size,
    // the report's own.
    // `measures`, when given, are the content's measures at `fontSize` (PageFit's).
    Layout(std::shared_ptr<const Content> content, QSizeF bodySize, double fontSize = 0,
           std::shared_ptr<const ContentMeasures> measures = {});
    Layout(const Content& content, QSizeF bodySize, double fontSize = 0);
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    QSizeF bodySize() const { return m_body; }
    double fontSize() const { return m_fonts.pointSize(); }
    const Content& content() const { return *m_content; }
    // The columns of section 0 (the report) or of a subreport (1 onwards).
    const std::vector<ColumnPlan>& columns(int section = 0) const;

    // Pages cut so far (every page once isComplete()).
    int pageCount() const;
    bool isComplete() const { return m_complete; }
    // Cuts pages until page `page` (0-based) is whole or the report has ended.
    void layOutUpTo(int page);
    void layOutAll();
    // Cuts pages for about `milliseconds`; answers whether the report is whole.
    bool layOutMore(int milliseconds);
    // The groups the cut pages have reached, in order.
    const std::vector<GroupMark>& groups() const { return m_groups; }

    // The texts of page `page` (0-based; cut first when need be) as they are painted,
    // with the page number under the body.
    std::vector<PlacedText> pageTexts(int page);
    // Paints page `page` with the painter's unit one pixel of 1/96 inch and its origin at
    // the top left of the printable area.
    void paintPage(QPainter* painter, int page);
    // Every text of the report, line by line, cells separated by tabs (tests, searching).
    QString plainText();

private:
    struct Section;
    struct Pos {
        int section = 0;
        int item = 0;  // -2 the titles, -1 the column headings, 0 onwards the lines
        bool operator==(const Pos&) const = default;
    };
    struct Rule {
        QLineF line;
        double width = 1;
        bool isDouble = false;
    };

    void init(const ContentMeasures* measures);
    double itemHeight(const Pos& p) const;
    bool next(Pos& p) const;  // false past the end
    void step();
    void place(const Pos& p, double y, std::vector<PlacedText>* texts, std::vector<Rule>* rules) const;
    void placeHeadings(int section, double y, std::vector<PlacedText>* texts, std::vector<Rule>* rules) const;
    void placePage(int page, std::vector<PlacedText>* texts, std::vector<Rule>* rules);
    double pageHeight() const;

    std::shared_ptr<const Content> m_content;
    QSizeF m_body;
    std::shared_ptr<const ReportFonts> m_ownFonts;
    const ReportFonts& m_fonts;
    std::vector<Section> m_sections;
    std::vector<Pos> m_pageStarts;
    std::vector<GroupMark> m_groups;
    Pos m_next;
    double m_y = 0;
    double m_pageTop = 0;
    bool m_complete = false;
    bool m_empty = false;
};

}  // namespace ar::report
