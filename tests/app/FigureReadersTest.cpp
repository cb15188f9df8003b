// No figure a clerk types is read by its leading digits: "1,234.56" read so is 1, "1e3" is
// 1, and the save writes that figure without a word. Boxes and cells are read whole, by the
// number rule's own readers (TypedMoney, TypedFigure, TypedNumberText) once the rule took
// their text. This test reads the program's sources and names each place where a
// leading-digits reader (Val, ValText, the leading-amount helpers, a text's toDouble or
// ToDouble) is still used, unless the place is in the short list below with its reason:
// none of those reads a box or a cell the clerk types into.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace ar::test {
namespace {

struct Allowed {
    const char* file;      // under src/
    const char* fragment;  // a piece of the line that uses the reader
    const char* reason;
};

const char* const kServerFigure = "a figure the server gave, never typed by a clerk";
const char* const kDatePart = "a part of a date the program split (digits only)";

const Allowed kAllowed[] = {
    {"shell/ModAmounts.h", "", "the leading-amount helpers themselves"},
    {"shell/ModAmounts.cpp", "", "the leading-amount helpers themselves"},
    {"shell/MoneyFigures.h", "LeadingUnits(const QString& text)", "the leading-units helper itself"},
    {"shell/MoneyFigures.cpp", "LeadingUnits(const QString& text)", "the leading-units helper itself"},
    {"collection/PromissoryAmounts.cpp", "LeadingUnits(text)",
     "the note's worked-out boxes (Total Hosp, Amount Due) follow the typing as its readings say; every box of the note is "
     "judged whole by its rule, and the save reads each box whole"},
    {"collection/frmPromisory.cpp", "vb::Val(gBilling->clsAR->MedicalFee(", kServerFigure},
    {"deductions/PayrollSchedule.cpp", "vb::Val(vb::CStr(value)) == 15", kServerFigure},
    {"breakdown/PartitionStatements.cpp", "vb::Val(amount)", kServerFigure},
    {"statements/frmStatementOfAccountOptions.cpp", "vb::Val(vb::Format(QVariant(a.Creditline)", kServerFigure},
    {"statements/frmStatementOfAccountPrint.cpp", "vb::Val(text) == 0", kServerFigure},
    {"statements/frmStatementOfAccountPrint.cpp", "vb::Val(credit.toString())", kServerFigure},
    {"statements/frmStatementOfAccountFormats.cpp", "vb::Val(rs.Text(\"Amount\"))", kServerFigure},
    {"accounts/frmPatientMasterFileInfo.cpp", "vb::Val(t) != 0", "a stored switch (True, False or a number) read as a yes or no"},
    {"transactions/ChargeItemListing.cpp", "vb::Val(vb::Format(QVariant(rate)", "a price the program rounds itself"},
    {"lookups/clsDoctorBill.cpp", "vb::Val(chosen)", "the number of a bill picked from the program's own list"},
    {"billing/frmInterest.cpp", "vb::Val(txtRate->text())",
     "only the order of the window's first sentences (no rate, below zero, too high); the rate charged is the box's "
     "whole text, judged by its rule right after"},
    {"shell/frmMasterSearch.cpp", "vb::Val(t) < 10", kDatePart},
    {"shell/frmMasterSearch.cpp", "vb::Val(strMonth)", kDatePart},
    {"shell/frmMasterSearch.cpp", "vb::Val(strDay)", kDatePart},
    {"shell/ModDates.cpp", "vb::Val(yearText)", kDatePart},
    {"shell/ModDates.cpp", "vb::Val(monthText)", kDatePart},
};

// The folder holding the program's sources: above this file, the test program or the folder
// the test runs in.
QString sourceRoot() {
    QStringList starts{QFileInfo(QString::fromUtf8(__FILE__)).absolutePath(), QCoreApplication::applicationDirPath(),
                       QDir::currentPath()};
    for (QString dir : starts) {
        for (int up = 0; up < 8 && !dir.isEmpty(); ++up) {
            if (QFileInfo::exists(dir + "/src/shell/NumberBox.h")) return dir + "/src";
            const QString parent = QFileInfo(dir).absolutePath();
            if (parent == dir) break;
            dir = parent;
        }
    }
    return {};
}

// The code of a line without its comment, so that a sentence naming Val is no use of it.
QString codeOf(const QString& line) {
    bool inString = false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'"') inString = !inString;
        if (!inString && c == u'/' && line[i + 1] == u'/') return line.left(i);
    }
    return line;
}

TEST(FigureReaders, NoBoxOrCellIsReadByItsLeadingDigits) {
    const QString root = sourceRoot();
    ASSERT_FALSE(root.isEmpty()) << "the program's sources were not found";
    // Val and its kin read as far as the leading digits go; ToDouble and a QString's
    // toDouble take "1e3" for 1000 and give 0 for "1,2".
    static const QRegularExpression reader(
        QStringLiteral(R"((?<![\w.>:])(?:vb::)?(?:Val|ValText)\s*\(|(?:\bLeadingAmount|\bLeadingMoney|\bLeadingUnits|(?<![\w.>])ToDouble)\s*\()"
                       R"(|(?:text\(\)|Text\([^()]*\)|TextEntry\(\)|GetText\([^()]*\))\s*\.\s*toDouble\s*\()"));
    std::vector<int> used(std::size(kAllowed), 0);
    QStringList offending;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The VB runtime defines Val; what it reads is judged where it is called.
        if (relative.startsWith(QLatin1String("platform/vb/"))) continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        ++read;
        QTextStream in(&file);
        int number = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++number;
            const QString code = codeOf(line);
            if (!reader.match(code).hasMatch()) continue;
            bool allowed = false;
            for (size_t i = 0; i < std::size(kAllowed); ++i) {
                if (relative != QLatin1String(kAllowed[i].file) || !code.contains(QString::fromUtf8(kAllowed[i].fragment))) continue;
                ++used[i];
                allowed = true;
                break;
            }
            if (!allowed) offending << QStringLiteral("src/%1:%2: %3").arg(relative).arg(number).arg(line.trimmed());
        }
    }
    EXPECT_GT(read, 100) << "the sources were read";
    EXPECT_TRUE(offending.isEmpty()) << "a leading-digits reader where a box or cell may be read; read it whole "
                                        "(TypedMoney, TypedFigure) or give the reason in the list:\n"
                                     << offending.join(u'\n').toStdString();
    // A reason for a use that is gone is taken out, so that the list stays the true one.
    for (size_t i = 0; i < std::size(kAllowed); ++i)
        EXPECT_GT(used[i], 0) << "no longer used: src/" << kAllowed[i].file << " " << kAllowed[i].fragment;
}

}  // namespace
}  // namespace ar::test
