#pragma once
// Checks on a report's rendered pages, as a reader would look at them: no two texts overlap,
// a date, amount, number or code stands whole on one line inside its column, a text column
// and a heading break only between words.
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportLayout.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace ar::test {

inline const report::Content& sectionContent(const report::Layout& layout, int section) {
    return section == 0 ? layout.content() : layout.content().subreports.at(size_t(section - 1));
}

// Whether every word of `part` is a whole word of `text`.
inline bool wholeWords(const QString& part, const QString& text) {
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (const QString& w : part.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (!words.contains(w)) return false;
    return true;
}

// Adds a failure for everything wrong on the pages of `layout` (all of them are cut).
inline void ExpectCleanPages(report::Layout& layout, const std::string& what) {
    layout.layOutAll();
    for (int page = 0; page < layout.pageCount(); ++page) {
        const std::vector<report::PlacedText> texts = layout.pageTexts(page);
        for (size_t a = 0; a < texts.size(); ++a) {
            const report::PlacedText& t = texts[a];
            EXPECT_GE(t.rect.left(), -0.5) << what << ": " << t.text.toStdString() << " leaves the page";
            EXPECT_LE(t.rect.right(), layout.bodySize().width() + 0.5) << what << ": " << t.text.toStdString() << " leaves the page";
            for (size_t b = a + 1; b < texts.size(); ++b) {
                const QRectF inner = texts[b].rect.adjusted(0.25, 0.25, -0.25, -0.25);
                EXPECT_FALSE(t.rect.adjusted(0.25, 0.25, -0.25, -0.25).intersects(inner))
                    << what << ", page " << page + 1 << ": \"" << t.text.toStdString() << "\" overlaps \"" << texts[b].text.toStdString() << "\"";
            }
            if (t.column < 0) continue;
            const report::ColumnPlan& col = layout.columns(t.section).at(size_t(t.column));
            EXPECT_GE(t.rect.left(), col.x - 0.5) << what << ": \"" << t.text.toStdString() << "\" left of its column";
            EXPECT_LE(t.rect.right(), col.x + col.width + 0.5) << what << ": \"" << t.text.toStdString() << "\" right of its column";
            const report::Content& c = sectionContent(layout, t.section);
            if (t.role == report::PlacedText::Heading) {
                EXPECT_TRUE(wholeWords(t.text, c.columns.at(size_t(t.column)).heading))
                    << what << ": the heading breaks inside a word: " << t.text.toStdString();
                continue;
            }
            const QString& cell = c.lines.at(size_t(t.line)).cells.at(size_t(t.column)).text;
            if (col.wraps())
                EXPECT_TRUE(wholeWords(t.text, cell)) << what << ": \"" << cell.toStdString() << "\" breaks inside a word: " << t.text.toStdString();
            else
                EXPECT_EQ(t.text, cell) << what << ": a fixed value does not stand whole";
        }
    }
}

// Opens a report file of the site's folder over `connection` with its values, checks that
// it lists rows and prints cleanly on letter paper, and answers its text laid out on a wide
// page (empty when the file could not run).
inline QString ExpectFilePrints(const ConnectionPtr& connection, const QString& site, const QString& name, const QVariantList& values) {
    try {
        auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_%1/%2.rpt").arg(site, name), 1);
        report->SetConnection(connection);
        report->ReportTitle = "TARVEN DEMO MEDICAL CENTER";
        EXPECT_EQ(report->ParameterFields().size(), size_t(values.size())) << name.toStdString();
        for (int i = 0; i < values.size() && size_t(i) < report->ParameterFields().size(); ++i)
            report->ParameterFields().at(size_t(i)).SetCurrentValue(values[i]);
        const report::Content& content = report->Content();
        EXPECT_GT(content.recordCount, 0) << name.toStdString();
        const QString text = report::Layout(content, QSizeF(1000, 700)).plainText();
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        ExpectCleanPages(*report->LayoutFor(&printer), name.toStdString());
        return text;
    } catch (const std::exception& e) {
        ADD_FAILURE() << name.toStdString() << ": " << e.what();
        return {};
    }
}

}  // namespace ar::test
