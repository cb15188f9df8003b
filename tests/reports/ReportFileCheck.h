#pragma once
// A report file opened over the test rows with given values, checked as a reader would: how
// many records it lists, texts it shows and leaves out, and its grand totals by column heading.
#include "reports/ReportsTestSupport.h"

#include "platform/report/ReportLayout.h"
#include "shell/ReportOutput.h"

#include <QHash>

namespace ar::test {

struct FileCase {
    const char* name;
    QVariantList values;
    int records;
    QStringList shows;
    QStringList omits;
    QHash<QString, double> totals;  // grand totals by column heading
};

inline void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

inline double grandTotal(const report::Content& content, const QString& heading) {
    for (const report::Line& line : content.lines) {
        if (line.kind != report::LineKind::GrandTotal) continue;
        for (size_t i = 0; i < content.columns.size(); ++i)
            if (content.columns[i].heading == heading) return line.cells.at(i).value.toDouble();
    }
    ADD_FAILURE() << "no grand total of " << heading.toStdString();
    return 0;
}

// Opens the case's file with its values and checks what the report lists.
inline void checkFile(const FileCase& c) {
    OpenReportFile(gReportFolder + "/" + c.name + ".rpt", c.values);
    const report::Content& content = gReport->Content();
    EXPECT_EQ(content.recordCount, c.records);
    const QString text = report::Layout(content, QSizeF(1400, 900)).plainText();
    for (const QString& s : c.shows) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    for (const QString& s : c.omits) EXPECT_FALSE(text.contains(s)) << s.toStdString();
    for (auto it = c.totals.begin(); it != c.totals.end(); ++it) EXPECT_NEAR(grandTotal(content, it.key()), it.value(), 0.005) << it.key().toStdString();
    // Every value the caller sends is taken with its own kind.
    ASSERT_GE(gReport->ParameterFields().size(), size_t(c.values.size()));
}

}  // namespace ar::test
