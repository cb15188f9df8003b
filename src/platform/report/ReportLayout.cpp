/*
 * Fits a report's content to pages and draws them. Columns are measured in one font, the measures
 * are shared out over the page width, and choosePageFit repeats this over orientations and sizes
 * until everything fits. A Layout then walks title, headings and lines as one sequence of items,
 * with step() noting where each page starts. Pages are laid out on demand, and placePage walks the
 * same items again to position their texts. itemHeight and place must therefore agree on every
 * height and wrap, or rows would drift from the page breaks.
 */
#include "ReportLayout.h"
#include "ReportContent.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace ar::report {

namespace {

constexpr double kPad = 2;             // above and below the text of a row
constexpr double kFooterHeight = 22;   // the page number under the body
// Taken off the width a heading may wrap in as well: at level 2 the text starts at 32 and has 32
// less to use.
constexpr double kGroupIndent = 16;    // per level of a group heading
constexpr double kBigScale = 1.35;     // the report's first line and title
// A word longer than this share of the width may break inside itself rather than widen
// its column further.
constexpr double kLongestWordShare = 0.35;

// Everything but Text keeps its full width. Auto does not arrive here from measured columns, since
// columnKind() settles it first.
bool isFixed(ColumnKind k) { return k != ColumnKind::Text; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fonts and measures

ReportFonts::ReportFonts(double pointSize) : m_size(pointSize) {
    // 96 dots per inch: 3780 dots per metre.
    m_device = std::make_unique<QImage>(8, 8, QImage::Format_RGB32);
    m_device->setDotsPerMeterX(3780);
    m_device->setDotsPerMeterY(3780);
    QFont plain = QGuiApplication::font();
    plain.setPointSizeF(pointSize);
    // Unhinted glyphs measure the same on the screen, in a PDF and on paper, and in
    // proportion to the size.
    plain.setHintingPreference(QFont::PreferNoHinting);
    plain.setWeight(QFont::Normal);
    QFont bold = plain;
    bold.setWeight(QFont::Bold);
    QFont big = bold;
    big.setPointSizeF(pointSize * kBigScale);
    // The order must be that of the Style values, because a Style is used directly as the index
    // into both m_fonts and m_widths. All three are bound to the small image so that measuring
    // uses its resolution and not the screen's.
    m_fonts = {QFont(plain, m_device.get()), QFont(bold, m_device.get()), QFont(big, m_device.get())};
    for (int s = 0; s < 3; ++s) {
        m_widths[s] = std::make_unique<TextWidths>(QFontMetricsF(m_fonts[s], m_device.get()));
    }
}

ReportFonts::~ReportFonts() = default;

double ReportFonts::advance(const QString& text, Style s) const {
    return m_widths[s]->Advance(text);
}

// Adds up single characters and starts again at each blank, so it needs no copies of the words.
// The last word has no blank after it, hence the final max.
double ReportFonts::widestWord(const QString& text, Style s) const {
    double widest = 0, current = 0;
    for (QChar ch : text) {
        if (ch.isSpace()) {
            widest = std::max(widest, current);
            current = 0;
            continue;
        }
        current += m_widths[s]->Advance(ch);
    }
    return std::max(widest, current);
}

// Returns the lines `text` takes within `width`. With `wordsOnly` a word that is too wide stays
// whole and sticks out; otherwise it is broken by characters. For example, with a width of 50, a
// blank of 3 and words of 20, 25 and 10, the first two share a line (48) and the third starts
// another.
QStringList ReportFonts::wrap(const QString& text, double width, Style s, bool wordsOnly) const {
    // An empty text still counts as one line, so callers that multiply the number of lines by the
    // line spacing keep a row's height.
    if (text.isEmpty()) return {QString()};
    // The quick way out for the common case; it keeps the text as it is, with its runs of blanks.
    // The 0.01 absorbs rounding: a column made exactly as wide as its widest value must not wrap
    // that value.
    if (!text.contains('\n') && advance(text, s) <= width + 0.01) return {text};
    // Words filled greedily into lines, measured as every other text is, so a line placed
    // here is never wider than the width it was given.
    const double space = advance(QStringLiteral(" "), s);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString current;
        double used = 0;
        // Runs of blanks shrink to one once a text is wrapped, because empty parts are skipped and
        // words are joined with a single blank.
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const double w = advance(word, s);
            if (!current.isEmpty() && used + space + w <= width + 0.01) {
                current += ' ' + word;
                used += space + w;
                continue;
            }
            if (!current.isEmpty()) lines << current;
            current = word;
            used = w;
            if (w <= width + 0.01 || wordsOnly) continue;
            // A word wider than the whole width breaks where the width ends.
            current.clear();
            used = 0;
            for (QChar ch : word) {
                const double cw = advance(QString(ch), s);
                // The check for an empty line lets at least one character through even when the
                // width is smaller than that character; without it the loop would emit empty
                // lines.
                if (!current.isEmpty() && used + cw > width + 0.01) {
                    lines << current;
                    current.clear();
                    used = 0;
                }
                current += ch;
                used += cw;
            }
        }
        // Adds the last line, including the tail of a broken word, which following words may have
        // joined. A paragraph with no words adds an empty line, so blank lines in the text
        // survive.
        lines << current;
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Columns

ColumnKind columnKind(const Content& c, int column) {
    // The definition's own kind wins, then the format, then the values. Auto is never returned, so
    // what follows can treat the result as final.
    const ColumnDef& def = c.columns[size_t(column)];
    if (def.kind != ColumnKind::Auto) return def.kind;
    if (!def.format.isEmpty()) {
        const QString f = def.format.toLower();
        const bool numeric = f.contains('#') || f.contains('0');
        const bool dated = f.contains('y') || f.contains('d') || f.contains('m') || f.contains('h') || f.contains('n');
        // A pattern decides only when it is clearly one or the other: "mm/dd/yyyy" gives Date,
        // "#,##0.00" Amount and "0" Number. One with signs of both, or of neither, falls through
        // to the values.
        if (dated && !numeric) return ColumnKind::Date;
        if (numeric && !dated) return (f.contains('.') || f.contains(',')) ? ColumnKind::Amount : ColumnKind::Number;
    }
    bool any = false;
    for (const Line& line : c.lines) {
        if (line.kind != LineKind::Detail || size_t(column) >= line.cells.size()) continue;
        const Cell& cell = line.cells[size_t(column)];
        if (!cell.value.isValid() || cell.value.isNull()) continue;
        // The first value present settles numbers, dates and truth values for the whole column.
        // Only when it is none of these are the texts examined, and then one long text or one with
        // a blank inside is enough to make the column Text.
        if (!any) {
            any = true;
            if (isNumber(cell.value)) return ColumnKind::Number;
            const int type = cell.value.typeId();
            if (type == QMetaType::QDate || type == QMetaType::QDateTime) return ColumnKind::Date;
            if (type == QMetaType::Bool) return ColumnKind::Code;
        }
        const QString t = cell.text.trimmed();
        if (t.size() > 24) return ColumnKind::Text;
        for (QChar ch : t)
            if (ch.isSpace()) return ColumnKind::Text;
    }
    // A column without any value counts as Text, which leaves it free to wrap and to take spare
    // width.
    return any ? ColumnKind::Code : ColumnKind::Text;
}

namespace {

// What a column needs, measured on its heading and values.
std::vector<ColumnMeasure> measureColumns(const Content& c, const ReportFonts& f) {
    const int n = int(c.columns.size());
    std::vector<ColumnMeasure> m{size_t(n)};
    const std::vector<bool> right = rightColumns(c);
    for (int i = 0; i < n; ++i) {
        m[size_t(i)].kind = columnKind(c, i);
        m[size_t(i)].right = right[size_t(i)];
        // Both are needed later: the widest word is the least width a heading allows, the full
        // advance is what it would take to print on one line.
        m[size_t(i)].headWord = f.widestWord(c.columns[size_t(i)].heading, ReportFonts::Bold);
        m[size_t(i)].heading = f.advance(c.columns[size_t(i)].heading, ReportFonts::Bold);
    }
    // A detail cell's text is most often the very text of the detail above it (an amount
    // of 0.00, a date, a name over its admissions: the report's texts share one copy of a
    // value formatted before): measured once.
    struct Last {
        const QChar* data = nullptr;
        qsizetype size = 0;
    };
    std::vector<Last> last(static_cast<size_t>(n));
    for (const Line& line : c.lines) {
        if (line.kind == LineKind::GroupHeader) continue;
        const bool detail = line.kind == LineKind::Detail;
        // In a total line the cells under the label are left out, since place() does not print
        // them either. Group headings are skipped altogether because they span the page and put no
        // demand on a column.
        const int first = detail ? 0 : labelSpan(line);
        const ReportFonts::Style style = detail ? ReportFonts::Plain : ReportFonts::Bold;
        for (int i = first; i < n && i < int(line.cells.size()); ++i) {
            const QString& text = line.cells[size_t(i)].text;
            if (text.isEmpty()) continue;
            if (detail) {
                Last& seen = last[size_t(i)];
                // Compares address and length, not characters. The texts all live in `c` while
                // this runs, so the same address and length mean the same buffer; equal texts in
                // different buffers are merely measured again. Totals bypass this, as they are
                // measured in bold.
                if (seen.data == text.constData() && seen.size == text.size()) continue;
                seen = {text.constData(), text.size()};
            }
            ColumnMeasure& cm = m[size_t(i)];
            const double w = f.advance(text, style);
            // A text narrower than the widest word so far holds no wider word.
            if (cm.kind == ColumnKind::Text && w > cm.word) cm.word = std::max(cm.word, f.widestWord(text, style));
            cm.value = std::max(cm.value, w);
        }
    }
    return m;
}

// Lays measured columns across `width`; `scale` turns the measures to another font size.
std::vector<ColumnPlan> allocate(const std::vector<ColumnMeasure>& m, double width, double scale, bool* fits) {
    const size_t n = m.size();
    std::vector<ColumnPlan> plan(n);
    if (n == 0) {
        if (fits) *fits = true;
        return plan;
    }
    // The gaps lie between columns, so n columns have n - 1 of them. The floor of 1 keeps the
    // shares below from being computed out of a zero or negative width.
    const double avail = std::max(1.0, width - kColumnGap * double(n - 1));
    std::vector<double> need(n), natural(n), w(n);
    double fixedSum = 0, minSum = 0;
    bool anyText = false;
    for (size_t i = 0; i < n; ++i) {
        plan[i].kind = m[i].kind;
        plan[i].right = m[i].right;
        const double value = m[i].value * scale, headWord = m[i].headWord * scale;
        if (isFixed(m[i].kind)) {
            // A fixed column needs its widest value or its heading's widest word, whichever is
            // wider, and has no further wish.
            need[i] = std::max(value, headWord);
            natural[i] = need[i];
            fixedSum += need[i];
        } else {
            anyText = true;
            // One very long word may claim only 35% of the width: with 500 available, a word of
            // 300 asks for 175 and will be broken by wrap(). A heading's word is not capped,
            // because headings are wrapped at blanks only.
            need[i] = std::max(headWord, std::min(m[i].word * scale, avail * kLongestWordShare));
            natural[i] = std::max(value, need[i]);
        }
        minSum += need[i];
    }
    const bool fitting = minSum <= avail + 0.01;
    if (fits) *fits = fitting;

    if (!fitting) {
        if (anyText && fixedSum < avail) {
            // Only the text columns give way, in proportion to what they need.
            const double textNeed = minSum - fixedSum;
            // With 400 available, 300 of it fixed, and text columns needing 120 and 80, the
            // remaining 100 is split 60 to 40. The divisor is above zero here, since the needs
            // exceed the width while the fixed part does not.
            for (size_t i = 0; i < n; ++i) w[i] = isFixed(m[i].kind) ? need[i] : need[i] * (avail - fixedSum) / textNeed;
        } else {
            // The fixed columns alone fill the page, or there are no others, so every column
            // shrinks by the same factor and the table still ends at the page's edge.
            for (size_t i = 0; i < n; ++i) w[i] = need[i] * avail / minSum;
        }
    } else {
        w = need;
        double spare = avail - minSum;
        // Give each its share of `wanted` extra, as far as the spare width goes.
        auto widen = [&](const std::vector<double>& wanted) {
            const double total = std::accumulate(wanted.begin(), wanted.end(), 0.0);
            if (total <= 0 || spare <= 0) return;
            const double share = std::min(1.0, spare / total);
            for (size_t i = 0; i < n; ++i) w[i] += wanted[i] * share;
            spare -= total * share;
        };
        std::vector<double> wanted(n);
        // First the headings on one line, then the text columns to their widest values.
        for (size_t i = 0; i < n; ++i) wanted[i] = std::max(0.0, m[i].heading * scale - w[i]);
        widen(wanted);
        // Measured against the widths after the first round, so room already given for a heading
        // is not granted twice.
        for (size_t i = 0; i < n; ++i) wanted[i] = isFixed(m[i].kind) ? 0 : std::max(0.0, natural[i] - w[i]);
        widen(wanted);
        // What is left spans the page: to the text columns by their widest values, else to
        // every column alike.
        if (spare > 0) {
            // The floor of 1 for text columns keeps the total above zero even when all of them are
            // empty, so the division below is sound.
            for (size_t i = 0; i < n; ++i) wanted[i] = !anyText ? 1.0 : isFixed(m[i].kind) ? 0 : std::max(1.0, natural[i]);
            const double total = std::accumulate(wanted.begin(), wanted.end(), 0.0);
            for (size_t i = 0; i < n; ++i) w[i] += spare * wanted[i] / total;
        }
    }
    double x = 0;
    for (size_t i = 0; i < n; ++i) {
        plan[i].x = x;
        plan[i].width = w[i];
        x += w[i] + kColumnGap;
    }
    return plan;
}

// Measures and allocates in one go, for callers that have no measures to reuse. The scale is 1
// because the fonts already have the size that will print.
std::vector<ColumnPlan> planWith(const Content& c, double width, const ReportFonts& fonts, bool* fits) {
    return allocate(measureColumns(c, fonts), width, 1.0, fits);
}

}  // namespace

std::vector<ColumnPlan> planColumns(const Content& c, double width, double pointSize, bool* fits) {
    return planWith(c, width, ReportFonts(pointSize), fits);
}

// Tries the report's own size in each allowed orientation, portrait first, and shrinks the font
// only after both have failed. The result carries the measures so that a Layout of the same size
// need not take them again.
PageFit choosePageFit(const Content& c, QSizeF portraitBody, QSizeF landscapeBody) {
    // Glyphs do not grow quite in proportion to the size: each size is measured as it prints.
    // The measures at one size serve both orientations; those of the size that fits are
    // handed on with it. A subreport is measured only once the parts above it fit.
    std::shared_ptr<ContentMeasures> measured;
    // Keeps the measures as long as the size stays the same, so landscape reuses those of
    // portrait. A new size gets a new object rather than overwriting the old one.
    auto fitsAt = [&](bool landscape, double size) {
        if (!measured || measured->fonts->pointSize() != size) {
            measured = std::make_shared<ContentMeasures>();
            measured->fonts = std::make_shared<const ReportFonts>(size);
        }
        const double width = landscape ? landscapeBody.width() : portraitBody.width();
        bool fits = true;
        // Index 0 is the main report and k the subreport k - 1, the order Layout::init() expects
        // as well. The loop stops at the first part that does not fit, so `columns` may hold fewer
        // entries than there are parts; a later call picks up at the next one.
        for (size_t k = 0; fits && k <= c.subreports.size(); ++k) {
            if (measured->columns.size() <= k)
                measured->columns.push_back(measureColumns(k == 0 ? c : c.subreports[k - 1], *measured->fonts));
            allocate(measured->columns[k], width, 1.0, &fits);
        }
        return fits;
    };
    const double base = c.fontSize;
    // Auto passes both conditions and gets portrait, then landscape; a pinned orientation leaves
    // one entry. The list is thus never empty, which back() below relies on.
    std::vector<bool> orientations;
    if (c.orientation != Orientation::Landscape) orientations.push_back(false);
    if (c.orientation != Orientation::Portrait) orientations.push_back(true);
    for (bool landscape : orientations)
        if (fitsAt(landscape, base)) return {landscape, base, measured};
    const bool widest = orientations.back();
    // With 8.5 and a smallest size of 7 this tries 8 and 7.5. The smallest itself is not tested:
    // it is the answer whether or not it fits, as there is nothing further to try. The 1e-9 keeps
    // rounding from letting it into the loop.
    for (double size = base - 0.5; size > c.minFontSize + 1e-9; size -= 0.5)
        if (fitsAt(widest, size)) return {widest, size, measured};
    // No measures are handed on, because none were taken at this size; the Layout takes its own.
    return {widest, std::min(base, c.minFontSize), {}};
}

// ---------------------------------------------------------------------------------------------
// Pages

struct Layout::Section {
    // Points into the content held by the Layout's m_content, so it is good only as long as that
    // is.
    const Content* content = nullptr;
    std::vector<ColumnPlan> columns;
    struct TitleLine {
        QString text;
        ReportFonts::Style style = ReportFonts::Plain;
    };
    std::vector<TitleLine> titles;
    // Set for subreports: one empty line parts them from what stands above, and is counted in
    // titleHeight.
    bool blankBefore = false;
    bool hasTitle = false;
    double titleHeight = 0;
    // One entry per column, already wrapped to its width; a column without a heading has an empty
    // list. Kept because the headings are placed again on every page the table continues on.
    std::vector<QStringList> headings;
    bool hasHeading = false;
    double headingHeight = 0;
    double tableWidth = 0;
};

namespace {

// The fonts of `size`: those the measures were taken with when they are of that size.
std::shared_ptr<const ReportFonts> fontsOf(double size, const std::shared_ptr<const ContentMeasures>& measures) {
    // Sharing the fonts is also how the constructor recognises usable measures: it compares the
    // pointers, which match only if this returned the measures' own fonts.
    return measures && measures->fonts->pointSize() == size ? measures->fonts : std::make_shared<const ReportFonts>(size);
}

}  // namespace

// A font size of zero or less means the content's own. Content, own fonts and the reference to
// them build on one another, so the class must declare those members in that order. Measures taken
// at another size are ignored, as their widths would be wrong for these fonts.
Layout::Layout(std::shared_ptr<const Content> content, QSizeF bodySize, double fontSize, std::shared_ptr<const ContentMeasures> measures)
    : m_content(std::move(content)),
      m_body(bodySize),
      m_ownFonts(fontsOf(fontSize > 0 ? fontSize : m_content->fontSize, measures)),
      m_fonts(*m_ownFonts) {
    // The measures serve only when they were taken with these fonts.
    init(measures && measures->fonts == m_ownFonts ? measures.get() : nullptr);
}

// Copies the content, so the caller's object need not outlive the Layout.
Layout::Layout(const Content& content, QSizeF bodySize, double fontSize)
    : Layout(std::make_shared<const Content>(content), bodySize, fontSize) {}

Layout::~Layout() = default;

// The floor of 50 leaves a body that is very low, or empty, with some room for rows above the page
// number.
double Layout::pageHeight() const { return std::max(50.0, m_body.height() - kFooterHeight); }

// Prepares one Section per part, the main report first and then its subreports, and finds the
// first item to lay out. No page is cut here; that is left to step().
void Layout::init(const ContentMeasures* measures) {
    const double width = m_body.width();
    std::vector<const Content*> parts{m_content.get()};
    for (const Content& sub : m_content->subreports) parts.push_back(&sub);
    // choosePageFit's measures line up with the parts by index, so a set of another length cannot
    // be matched and everything is measured again.
    if (measures && measures->columns.size() != parts.size()) measures = nullptr;
    for (size_t k = 0; k < parts.size(); ++k) {
        const Content& c = *parts[k];
        Section s;
        s.content = &c;
        // Whether the columns fit no longer matters at this point: if they do not, allocate() has
        // squeezed them to the width.
        s.columns = measures ? allocate(measures->columns[k], width, 1.0, nullptr) : planWith(c, width, m_fonts, nullptr);
        if (!s.columns.empty()) s.tableWidth = s.columns.back().x + s.columns.back().width;
        for (int i = 0; i < c.header.size(); ++i)
            s.titles.push_back({c.header[i], i == 0 ? ReportFonts::Big : ReportFonts::Plain});
        if (!c.title.isEmpty()) s.titles.push_back({c.title, ReportFonts::Big});
        for (const QString& line : c.subtitle) s.titles.push_back({line, ReportFonts::Plain});
        s.blankBefore = k > 0;
        s.hasTitle = s.blankBefore || !s.titles.empty();
        if (s.hasTitle) {
            // Adds up the same wraps and line spacings that place() goes through for the titles,
            // and one blank line below them. A change to one must be made in the other.
            double h = s.blankBefore ? m_fonts.metrics(ReportFonts::Plain).lineSpacing() : 0;
            for (const auto& t : s.titles)
                h += double(m_fonts.wrap(t.text, width, t.style, false).size()) * m_fonts.metrics(t.style).lineSpacing();
            if (!s.titles.empty()) h += m_fonts.metrics(ReportFonts::Plain).lineSpacing();  // a blank line under them
            s.titleHeight = h;
        }
        int tallest = 0;
        for (size_t i = 0; i < c.columns.size(); ++i) {
            const QString& heading = c.columns[i].heading;
            // Wrapped at blanks only: a heading word wider than a squeezed column sticks out
            // rather than being broken.
            s.headings.push_back(heading.isEmpty() ? QStringList{} : m_fonts.wrap(heading, s.columns[i].width, ReportFonts::Bold, true));
            if (!heading.isEmpty()) s.hasHeading = true;
            tallest = std::max(tallest, int(s.headings.back().size()));
        }
        // Padding above and below, the lines of the tallest heading, and 1 for the rule under
        // them.
        if (s.hasHeading) s.headingHeight = 2 * kPad + tallest * m_fonts.metrics(ReportFonts::Bold).lineSpacing() + 1;
        m_sections.push_back(std::move(s));
    }

    // The first item of the first section that has one.
    m_complete = true;
    for (int k = 0; k < int(m_sections.size()); ++k) {
        const Section& s = m_sections[size_t(k)];
        // An item's number says what it is: -2 the title block, -1 the column headings, 0 and up
        // the content's lines. 1 << 30 stands for a section with nothing to print, which is passed
        // over.
        const int first = s.hasTitle ? -2 : s.hasHeading ? -1 : s.content->lines.empty() ? 1 << 30 : 0;
        if (first < (1 << 30)) {
            m_next = {k, first};
            m_complete = false;
            break;
        }
    }
    if (m_complete) {
        // The page start is there so that pageCount() gives 1; placePage() checks m_empty and does
        // not look up the item.
        m_empty = true;  // one page with its number only
        m_pageStarts.push_back({0, 0});
    }
}

// Sections count from 0, the main report, with subreports following. An index out of range throws
// std::out_of_range.
const std::vector<ColumnPlan>& Layout::columns(int section) const { return m_sections.at(size_t(section)).columns; }

// Moves `p` to the item after it, into the next section that has something to print if need be.
// Returns false at the end and leaves `p` as it was.
bool Layout::next(Pos& p) const {
    const Section& s = m_sections[size_t(p.section)];
    int item = p.item + 1;
    if (item == -1 && !s.hasHeading) item = 0;
    // The cast matters: -1 for the headings must compare as a signed number, so that headings are
    // found even over a table with no lines.
    if (item < int(s.content->lines.size())) {
        p.item = item;
        return true;
    }
    for (int k = p.section + 1; k < int(m_sections.size()); ++k) {
        const Section& t = m_sections[size_t(k)];
        const int first = t.hasTitle ? -2 : t.hasHeading ? -1 : 0;
        if (first < 0 || !t.content->lines.empty()) {
            p = {k, first};
            return true;
        }
    }
    return false;
}

namespace {

// The width a total line's label has: the columns before its first total.
double spanWidth(const std::vector<ColumnPlan>& cols, int span) {
    // From the left edge of the first column to the right edge of the last one spanned, gaps
    // between them included.
    if (span <= 0) return 0;
    return cols[size_t(span - 1)].x + cols[size_t(span - 1)].width - cols[0].x;
}

}  // namespace

// The height place() will use for the same item. Both wrap with the same widths and styles, and
// step() and placePage() both advance by this value, which keeps page breaks and painted rows
// together.
double Layout::itemHeight(const Pos& p) const {
    const Section& s = m_sections[size_t(p.section)];
    if (p.item == -2) return s.titleHeight;
    if (p.item == -1) return s.headingHeight;
    const Line& line = s.content->lines[size_t(p.item)];
    const double plain = m_fonts.metrics(ReportFonts::Plain).lineSpacing();
    const double bold = m_fonts.metrics(ReportFonts::Bold).lineSpacing();
    switch (line.kind) {
    case LineKind::GroupHeader: {
        const double indent = line.level * kGroupIndent;
        return 2 * kPad + double(m_fonts.wrap(line.text, m_body.width() - indent, ReportFonts::Bold, false).size()) * bold;
    }
    case LineKind::Detail: {
        int tallest = 1;
        // Only wrapping columns can make a row taller; the others print one line, so there is no
        // need to wrap their texts here.
        for (size_t i = 0; i < s.columns.size() && i < line.cells.size(); ++i)
            if (s.columns[i].wraps())
                tallest = std::max(tallest, int(m_fonts.wrap(line.cells[i].text, s.columns[i].width, ReportFonts::Plain, false).size()));
        return 2 * kPad + tallest * plain;
    }
    case LineKind::GroupFooter:
    case LineKind::GrandTotal: {
        const int span = labelSpan(line);
        int tallest = 1;
        if (span > 0 && !line.text.isEmpty())
            tallest = int(m_fonts.wrap(line.text, spanWidth(s.columns, span), ReportFonts::Bold, false).size());
        for (size_t i = size_t(std::max(span, 0)); i < s.columns.size() && i < line.cells.size(); ++i)
            if (s.columns[i].wraps())
                tallest = std::max(tallest, int(m_fonts.wrap(line.cells[i].text, s.columns[i].width, ReportFonts::Bold, false).size()));
        // The extra space is for the rule above the totals: 1 for a single line, 3 for the grand
        // total's double one. place() moves its texts down by the same amounts.
        return 2 * kPad + tallest * bold + (line.kind == LineKind::GrandTotal ? 3 : 1);
    }
    }
    return plain;
}

// Places one item: opens a page for it if needed, records group headings and moves on to the next
// item. It changes only the running state (m_y, m_pageTop, m_next), so layout can stop after any
// step and be resumed.
void Layout::step() {
    if (m_complete) return;
    const Pos p = m_next;
    const Section& s = m_sections[size_t(p.section)];
    const double h = itemHeight(p);
    double need = h;
    // Titles, column headings and group headings stay with what follows them.
    const bool heads = p.item < 0 || s.content->lines[size_t(p.item)].kind == LineKind::GroupHeader;
    // Looks one item ahead, within the section. With a page height of 678 and 650 used, a group
    // heading of 20 would fit, but with its 15 high first row it needs 685 and so both move to the
    // next page.
    if (heads) {
        Pos q = p;
        if (next(q) && q.section == p.section) need += itemHeight(q);
    }
    // The first item opens the first page. Afterwards a new page begins when the item does not
    // fit, but only if something stands below the page's top already: an item taller than a page
    // is placed where it is, since a fresh page would not hold it either.
    if (m_pageStarts.empty()) {
        m_pageStarts.push_back(p);
        m_y = 0;
        m_pageTop = 0;
    } else if (m_y + need > pageHeight() && m_y > m_pageTop + 0.01) {
        m_pageStarts.push_back(p);
        // m_pageTop takes this height too, so repeated headings alone do not count as content when
        // deciding on the next break.
        m_y = p.item >= 0 ? s.headingHeight : 0;  // the headings again over a continued table
        m_pageTop = m_y;
    }
    if (p.item >= 0) {
        const Line& line = s.content->lines[size_t(p.item)];
        // Recorded after the page decision, so the heading gets the page it really lands on,
        // counted from 0.
        if (line.kind == LineKind::GroupHeader) m_groups.push_back({line.text, line.level, int(m_pageStarts.size()) - 1});
    }
    m_y += h;
    Pos q = p;
    if (next(q)) m_next = q;
    else m_complete = true;
}

// Until the layout is complete the last page started is still filling, so it is not counted: three
// starts mean two finished pages.
int Layout::pageCount() const {
    const int cut = int(m_pageStarts.size());
    return m_complete ? cut : std::max(0, cut - 1);
}

// A page's end is known only from the start of the one after it. For page 0 that takes two starts,
// hence page + 2; the loop also ends when the report does.
void Layout::layOutUpTo(int page) {
    while (!m_complete && int(m_pageStarts.size()) < page + 2) step();
}

void Layout::layOutAll() {
    while (!m_complete) step();
}

// Lays out for roughly the given time, for callers that must not block, and returns whether the
// report is finished. The clock is read after every 64 items, so even a time of 0 makes progress
// and a call may run somewhat over.
bool Layout::layOutMore(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!m_complete) {
        for (int i = 0; i < 64 && !m_complete; ++i) step();
        if (clock.elapsed() >= milliseconds) break;
    }
    return m_complete;
}

// Shared by the heading item itself and by pages on which a table continues. A null `rules` means
// the caller wants only the texts.
void Layout::placeHeadings(int section, double y, std::vector<PlacedText>* texts, std::vector<Rule>* rules) const {
    const Section& s = m_sections[size_t(section)];
    const double ls = m_fonts.metrics(ReportFonts::Bold).lineSpacing();
    for (size_t i = 0; i < s.columns.size(); ++i) {
        const ColumnPlan& col = s.columns[i];
        for (int k = 0; k < s.headings[i].size(); ++k) {
            const QString& part = s.headings[i][k];
            const double w = m_fonts.advance(part, ReportFonts::Bold);
            // Each line of a heading is set to the right by its own width, so wrapped headings end
            // flush with the numbers below them.
            const double x = col.right ? col.x + col.width - w : col.x;
            texts->push_back({PlacedText::Heading, section, -1, int(i), QRectF(x, y + kPad + k * ls, w, ls), part, true, false});
        }
    }
    if (rules) rules->push_back({QLineF(0, y + s.headingHeight - 0.5, s.tableWidth, y + s.headingHeight - 0.5), 1, false});
}

// Appends the texts and rules of one item with its top at `y`. It does not say how far it got; the
// caller advances by itemHeight().
void Layout::place(const Pos& p, double y, std::vector<PlacedText>* texts, std::vector<Rule>* rules) const {
    const Section& s = m_sections[size_t(p.section)];
    const double width = m_body.width();
    if (p.item == -2) {
        if (s.blankBefore) y += m_fonts.metrics(ReportFonts::Plain).lineSpacing();
        for (const auto& t : s.titles) {
            const double ls = m_fonts.metrics(t.style).lineSpacing();
            for (const QString& part : m_fonts.wrap(t.text, width, t.style, false)) {
                const double w = m_fonts.advance(part, t.style);
                texts->push_back({PlacedText::Title, p.section, -1, -1, QRectF((width - w) / 2, y, w, ls), part,
                                  t.style != ReportFonts::Plain, t.style == ReportFonts::Big});
                y += ls;
            }
        }
        return;
    }
    if (p.item == -1) {
        placeHeadings(p.section, y, texts, rules);
        return;
    }
    const Line& line = s.content->lines[size_t(p.item)];
    // Captures `y` by reference and reads it at each call, which the total lines below make use
    // of. Line numbers count empty parts too, so a blank line inside a cell keeps its space.
    auto cell = [&](size_t i, const QString& text, PlacedText::Role role, ReportFonts::Style style) {
        const ColumnPlan& col = s.columns[i];
        const QStringList parts = col.wraps() ? m_fonts.wrap(text, col.width, style, false) : QStringList{text};
        const double ls = m_fonts.metrics(style).lineSpacing();
        for (int k = 0; k < parts.size(); ++k) {
            if (parts[k].isEmpty()) continue;
            const double w = m_fonts.advance(parts[k], style);
            const double x = col.right ? col.x + col.width - w : col.x;
            texts->push_back({role, p.section, p.item, int(i), QRectF(x, y + kPad + k * ls, w, ls), parts[k], style != ReportFonts::Plain, false});
        }
    };
    switch (line.kind) {
    case LineKind::GroupHeader: {
        const double indent = line.level * kGroupIndent;
        const double ls = m_fonts.metrics(ReportFonts::Bold).lineSpacing();
        const QStringList parts = m_fonts.wrap(line.text, width - indent, ReportFonts::Bold, false);
        for (int k = 0; k < parts.size(); ++k)
            texts->push_back({PlacedText::GroupHeading, p.section, p.item, -1,
                              QRectF(indent, y + kPad + k * ls, m_fonts.advance(parts[k], ReportFonts::Bold), ls), parts[k], true, false});
        break;
    }
    case LineKind::Detail:
        for (size_t i = 0; i < s.columns.size() && i < line.cells.size(); ++i)
            if (!line.cells[i].text.isEmpty()) cell(i, line.cells[i].text, PlacedText::Cell, ReportFonts::Plain);
        break;
    case LineKind::GroupFooter:
    case LineKind::GrandTotal: {
        const bool grand = line.kind == LineKind::GrandTotal;
        // A double rule is stored as one line with a flag; paintPage() draws the second 2 lower,
        // at 2.5, inside the 3 set aside for it.
        if (rules) rules->push_back({QLineF(0, y + 0.5, s.tableWidth, y + 0.5), 1, grand});
        const double top = y + (grand ? 3 : 1);
        const int span = labelSpan(line);
        if (span > 0 && !line.text.isEmpty()) {
            const double ls = m_fonts.metrics(ReportFonts::Bold).lineSpacing();
            const QStringList parts = m_fonts.wrap(line.text, spanWidth(s.columns, span), ReportFonts::Bold, false);
            for (int k = 0; k < parts.size(); ++k)
                texts->push_back({PlacedText::TotalLabel, p.section, p.item, -1,
                                  QRectF(s.columns[0].x, top + kPad + k * ls, m_fonts.advance(parts[k], ReportFonts::Bold), ls), parts[k],
                                  true, false});
        }
        // `cell` places at `y`, so it is moved below the rule for the totals and put back
        // afterwards.
        const double saved = y;
        y = top;
        for (size_t i = size_t(std::max(span, 0)); i < s.columns.size() && i < line.cells.size(); ++i)
            if (!line.cells[i].text.isEmpty()) cell(i, line.cells[i].text, PlacedText::Total, ReportFonts::Bold);
        y = saved;
        break;
    }
    }
}

// Lays out as far as needed, then walks the items from the page's start to the start of the next
// page. A page number past the end gives the last page.
void Layout::placePage(int page, std::vector<PlacedText>* texts, std::vector<Rule>* rules) {
    layOutUpTo(page);
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (!m_empty) {
        Pos p = m_pageStarts[size_t(page)];
        const bool last = size_t(page + 1) >= m_pageStarts.size();
        double y = 0;
        // A page that begins in the middle of a table gets its headings again. step() started m_y
        // at the same height for such pages, so the rows end where it reckoned.
        if (p.item >= 0 && m_sections[size_t(p.section)].hasHeading) {
            placeHeadings(p.section, 0, texts, rules);
            y = m_sections[size_t(p.section)].headingHeight;
        }
        for (;;) {
            place(p, y, texts, rules);
            y += itemHeight(p);
            if (!next(p)) break;
            if (!last && p == m_pageStarts[size_t(page + 1)]) break;
            if (last && !m_complete && p == m_next) break;
        }
    }
    // The total is printed only once it is known; before that the same page reads "Page 3" instead
    // of "Page 3 of 12".
    const QString number = m_complete ? QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount()) : QStringLiteral("Page %1").arg(page + 1);
    const double w = m_fonts.advance(number, ReportFonts::Plain);
    const double ls = m_fonts.metrics(ReportFonts::Plain).lineSpacing();
    texts->push_back({PlacedText::PageNumber, 0, -1, -1, QRectF(m_body.width() - w, m_body.height() - ls, w, ls), number, false, false});
}

std::vector<PlacedText> Layout::pageTexts(int page) {
    std::vector<PlacedText> texts;
    placePage(page, &texts, nullptr);
    return texts;
}

// Draws in the layout's own units of 96 to the inch; scaling to the painter's device is up to the
// caller. Pen changes are undone by save and restore.
void Layout::paintPage(QPainter* painter, int page) {
    std::vector<PlacedText> texts;
    std::vector<Rule> rules;
    placePage(page, &texts, &rules);
    painter->save();
    painter->setPen(QPen(Qt::black, 1));
    for (const Rule& r : rules) {
        painter->drawLine(r.line);
        if (r.isDouble) painter->drawLine(r.line.translated(0, 2));
    }
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    for (const PlacedText& t : texts) {
        // Laid out on the 96-dpi device, so the glyphs keep their measured size on any painter.
        QTextLayout layout(t.text, m_fonts.font(t.big ? ReportFonts::Big : t.bold ? ReportFonts::Bold : ReportFonts::Plain), m_fonts.device());
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The text is already wrapped and its place fixed, so the extra 100 only guards against a
        // rounding difference at the right edge.
        if (line.isValid()) line.setLineWidth(t.rect.width() + 100);
        layout.endLayout();
        layout.draw(painter, t.rect.topLeft());
    }
    painter->restore();
}

// The whole report as text, unwrapped and without pages, so it needs no layout to have run. Cells
// are separated by tabs, and an empty line precedes each subreport.
QString Layout::plainText() {
    QStringList out;
    auto add = [&](const Content& c) {
        for (const QString& h : c.header) out << h;
        if (!c.title.isEmpty()) out << c.title;
        for (const QString& s : c.subtitle) out << s;
        QStringList headings;
        for (const ColumnDef& col : c.columns) headings << col.heading;
        out << headings.join('\t');
        for (const Line& line : c.lines) {
            QStringList cells;
            for (const Cell& cell : line.cells) cells << cell.text;
            switch (line.kind) {
            case LineKind::GroupHeader: out << line.text; break;
            case LineKind::Detail: out << cells.join('\t'); break;
            case LineKind::GroupFooter:
            // The label takes the place of the cells it spans, which are dropped. With a span of 2
            // the line is the label, a tab and the cells from the third on.
            case LineKind::GrandTotal: out << line.text + '\t' + cells.mid(std::max(0, labelSpan(line))).join('\t'); break;
            }
        }
    };
    add(*m_content);
    for (const Content& sub : m_content->subreports) {
        out << QString();
        add(sub);
    }
    return out.join('\n');
}

}  // namespace ar::report
