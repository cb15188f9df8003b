#include "ReportTestSupport.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportLayout.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

using namespace ar;
using namespace ar::test;

namespace {

// The group headings and total lines of a report's content, one text a line, in order.
QStringList groupLines(const report::Content& c) {
    QStringList out;
    for (const report::Line& line : c.lines) {
        switch (line.kind) {
        case report::LineKind::GroupHeader: out << QString(line.level * 2, ' ') + line.text; break;
        case report::LineKind::Detail: out << "- " + line.cells.at(0).text; break;
        case report::LineKind::GroupFooter:
        case report::LineKind::GrandTotal: {
            QStringList cells;
            for (const report::Cell& cell : line.cells)
                if (!cell.text.isEmpty()) cells << cell.text;
            out << line.text + " = " + cells.join(' ');
            break;
        }
        }
    }
    return out;
}

// A heading printed twice under the same enclosing group, or empty text when none is.
QString repeatedHeading(const report::Content& c) {
    QSet<QString> seen;
    QStringList open;
    for (const report::Line& line : c.lines) {
        if (line.kind != report::LineKind::GroupHeader) continue;
        while (open.size() > line.level) open.removeLast();
        const QString path = open.join(QChar(0x1f)) + QChar(0x1e) + line.text;
        if (seen.contains(path)) return line.text;
        seen.insert(path);
        open << line.text;
    }
    for (const report::Content& sub : c.subreports)
        if (QString s = repeatedHeading(sub); !s.isEmpty()) return sub.name + ": " + s;
    return {};
}

class ReportGroupingTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        db.Run("CREATE TABLE tbGroupRows (Seq int, Company varchar(20), Kind varchar(2), Month varchar(7), Taken datetime, Amount money)");
        // Companies, kinds and months interleaved as a procedure ordered by date returns them.
        db.Run("INSERT INTO tbGroupRows VALUES (1, 'BETA', 'I', '12/2025', '12/03/2025', 10);"
               "INSERT INTO tbGroupRows VALUES (2, 'ALPHA', 'O', '01/2026', '01/04/2026', 20);"
               "INSERT INTO tbGroupRows VALUES (3, 'BETA', 'O', '02/2026', '02/05/2026', 30);"
               "INSERT INTO tbGroupRows VALUES (4, 'ALPHA', 'I', '12/2025', '12/20/2025', 40);"
               "INSERT INTO tbGroupRows VALUES (5, 'BETA', 'I', '01/2026', '01/21/2026', 50);"
               "INSERT INTO tbGroupRows VALUES (6, 'ALPHA', 'O', '02/2026', '02/22/2026', 60)");
    }

    report::Content render(const QByteArray& groups, const QByteArray& extra = {}) {
        const QByteArray json = R"({"title": "T", "query": "SELECT * FROM Billing..tbGroupRows ORDER BY Seq",
            "columns": [{"heading": "Seq", "field": "Seq"}, {"heading": "Amount", "field": "Amount", "format": "#,##0.00"}],
            "groups": )" + groups + R"(, "totals": ["Amount"])" + extra + "}";
        return open(writeReport("Grouped", json))->Content();
    }
};

// Rows reach a report in whatever order the query gives; every group prints once, with the
// query's order kept inside it and subtotals over all of its rows.
TEST_F(ReportGroupingTest, EachGroupPrintsOnceInTheOrderItFirstAppears) {
    const report::Content c = render(R"([{"field": "Company", "footer": "Total {Company}", "totals": ["Amount"]},
                                          {"field": "Kind", "footer": "Kind {Kind}", "totals": ["Amount"]}])");
    EXPECT_EQ(groupLines(c), QStringList({"BETA", "  I", "- 1", "- 5", "Kind I = 60.00", "  O", "- 3", "Kind O = 30.00",
                                          "Total BETA = 90.00", "ALPHA", "  O", "- 2", "- 6", "Kind O = 80.00", "  I", "- 4",
                                          "Kind I = 40.00", "Total ALPHA = 120.00", "Grand Total = 210.00"}));
    EXPECT_EQ(c.recordCount, 6);
}

// A sort field orders the groups by its value: a "MM/yyyy" month in time, not as text.
TEST_F(ReportGroupingTest, ASortFieldOrdersTheGroupsByItsValue) {
    const report::Content c = render(R"([{"field": "Month", "sortField": "Taken", "footer": "Month {Month}", "totals": ["Amount"]}])");
    EXPECT_EQ(groupLines(c), QStringList({"12/2025", "- 1", "- 4", "Month 12/2025 = 50.00", "01/2026", "- 2", "- 5",
                                          "Month 01/2026 = 70.00", "02/2026", "- 3", "- 6", "Month 02/2026 = 90.00",
                                          "Grand Total = 210.00"}));
}

// The balance line is the debit total less the credit total, under the credit column.
TEST_F(ReportGroupingTest, TheBalanceLineNetsTheTwoColumns) {
    const QByteArray json = R"({"title": "T",
        "query": "SELECT Seq, CASE WHEN Kind = 'I' THEN Amount ELSE 0 END AS Debit, CASE WHEN Kind = 'O' THEN Amount ELSE 0 END AS Credit FROM Billing..tbGroupRows",
        "columns": [{"heading": "Seq", "field": "Seq"}, {"heading": "Debit", "field": "Debit", "format": "#,##0.00"},
                    {"heading": "Credit", "field": "Credit", "format": "#,##0.00"}],
        "totals": ["Debit", "Credit"], "totalLabel": "Total",
        "balance": {"label": "Balance Due", "debit": "Debit", "credit": "Credit"}})";
    const report::Content c = open(writeReport("Balance", json))->Content();
    ASSERT_GE(c.lines.size(), size_t(2));
    EXPECT_EQ(groupLines(c).mid(c.lines.size() - 2), QStringList({"Total = 100.00 110.00", "Balance Due = -10.00"}));
    EXPECT_FALSE(c.lines.back().cells.at(1).value.isValid());
    EXPECT_THROW(ReportApplication().OpenReport(writeReport("BadBalance", QByteArray(json).replace(R"("credit": "Credit")", R"("credit": "Nothing")"))),
                 ReportError);
}

// Header texts as a reader wants them: a line repeated (the hospital's name as the title and
// as a value) once, a period end without its time, a code as its word.
TEST_F(ReportGroupingTest, HeaderTextsShowEachLineOnceDatesWithoutTimeAndCodesAsWords) {
    const QByteArray json = R"({"title": "T", "header": ["{ReportTitle}", "{?Company}", "{?Address}", "{ReportComments}"],
        "subtitle": ["From {?Start} to {?End}", "Patients: {?Kind}"],
        "parameters": [{"name": "Start", "type": "string"}, {"name": "End", "type": "string"}, {"name": "Company", "type": "string"},
                       {"name": "Address", "type": "string"}, {"name": "Kind", "type": "string", "shown": {"I": "IN-PATIENT", "O": "OUT-PATIENT"}}],
        "query": "SELECT 1 AS One", "columns": [{"heading": "One", "field": "One"}]})";
    struct Case {
        const char* end;
        const char* kind;
        const char* comments;
        QStringList header;
        QStringList subtitle;
    };
    const Case cases[] = {
        {"12/31/2026 23:59:59.99", "I", "123 Demo Avenue", {"TARVEN MEDICAL", "123 Demo Avenue"}, {"From 01/01/2026 to 12/31/2026", "Patients: IN-PATIENT"}},
        {"12/31/2026 23:59", "o", "", {"TARVEN MEDICAL", "123 Demo Avenue"}, {"From 01/01/2026 to 12/31/2026", "Patients: OUT-PATIENT"}},
        // A time of day that is not the day's end is part of what was asked for; an unknown code
        // prints as it is.
        {"12/31/2026 10:30", "X", "Branch", {"TARVEN MEDICAL", "123 Demo Avenue", "Branch"}, {"From 01/01/2026 to 12/31/2026 10:30", "Patients: X"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.end);
        auto report = open(writeReport("Headings", json));
        report->ReportTitle = "TARVEN MEDICAL";
        report->ReportComments = k.comments;
        const QVariant values[] = {"01/01/2026", k.end, "Tarven  Medical", "123 Demo Avenue", k.kind};
        for (size_t i = 0; i < std::size(values); ++i) report->ParameterFields().at(i).SetCurrentValue(values[i]);
        EXPECT_EQ(report->Content().header, k.header);
        EXPECT_EQ(report->Content().subtitle, k.subtitle);
    }
}

// A header line may name a field: its value on the query's first row, nothing without rows.
TEST_F(ReportGroupingTest, HeaderLinesTakeFieldsFromTheFirstRow) {
    const QByteArray json = R"({"title": "T", "subtitle": ["No. 7   Date: {Taken}"],
        "parameters": [{"name": "Seq", "type": "number"}],
        "query": "SELECT Seq, Convert(varchar(10), Taken, 101) AS Taken FROM Billing..tbGroupRows WHERE Seq >= {?Seq} ORDER BY Seq",
        "columns": [{"heading": "Seq", "field": "Seq"}]})";
    const std::pair<int, const char*> cases[] = {{4, "No. 7   Date: 12/20/2025"}, {9, "No. 7   Date: "}};
    for (const auto& [seq, line] : cases) {
        auto report = open(writeReport("FieldInHeader", json));
        report->ParameterFields().at(0).SetCurrentValue(seq);
        EXPECT_EQ(report->Content().subtitle, QStringList{line});
    }
}

// A number parameter with a format prints in it in texts (a statement's shares): grouped with
// two decimals, and nothing for a zero when the pattern's third section is empty; one without
// prints as it is.
TEST_F(ReportGroupingTest, NumberParametersPrintInTheirFormatInTexts) {
    const QByteArray json = R"({"title": "T", "subtitle": ["Shares: {?Company} {?Share}  {?Other} {?OtherShare} / {?Plain}"],
        "parameters": [{"name": "Company", "type": "string"}, {"name": "Share", "type": "number", "format": "#,##0.00;-#,##0.00;\"\""},
                       {"name": "Other", "type": "string", "default": ""},
                       {"name": "OtherShare", "type": "number", "default": 0, "format": "#,##0.00;-#,##0.00;\"\""},
                       {"name": "Plain", "type": "number"}],
        "query": "SELECT 1 AS One", "columns": [{"heading": "One", "field": "One"}]})";
    const struct {
        double share;
        const char* subtitle;
    } cases[] = {
        {1321.1, "Shares: ACME 1,321.10    / 1321.1"},
        {0, "Shares: ACME     / 1321.1"},
        {-12.5, "Shares: ACME -12.50    / 1321.1"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.share);
        auto report = open(writeReport("Shares", json));
        const QVariant values[] = {"ACME", k.share, "", 0.0, 1321.1};
        for (size_t i = 0; i < std::size(values); ++i) report->ParameterFields().at(i).SetCurrentValue(values[i]);
        EXPECT_EQ(report->Content().subtitle, QStringList{k.subtitle});
    }
    EXPECT_THROW(ReportApplication().OpenReport(writeReport("BadFormat", QByteArray(json).replace(R"("name": "Company", "type": "string")",
                                                                                                  R"("name": "Company", "type": "string", "format": "0")"))),
                 ReportError);
}

// ---------------------------------------------------------------------------------------------
// Every report file's groups read back over two accounts of one name.

// Fields that name something rather than tell it apart: two accounts may share one (every
// personal account is "PERSONAL"), as may two patients, classes or doctors.
const QStringList kNames = {"Company",  "BusinessClass",  "PatientName",     "Revenue",       "Doctor",     "DoctorName",
                            "DoctorLastName", "DoctorFirstName", "Employee", "EmployeeName", "GuarantorName", "Department",
                            "SectionName", "Section"};

bool isName(const QString& field) { return kNames.contains(field, Qt::CaseInsensitive); }

// The fields a definition reads: its columns', its groups' and those its group texts print.
QStringList fieldsRead(const QJsonObject& def) {
    static const QRegularExpression placeholder(R"(\{([^?{}]+)\})");
    QStringList out;
    auto add = [&](const QString& f) {
        if (!f.isEmpty() && !out.contains(f, Qt::CaseInsensitive) && f != "ReportTitle" && f != "ReportComments") out << f;
    };
    for (const QJsonValue& c : def.value("columns").toArray()) add(c.toObject().value("field").toString());
    for (const QJsonValue& g : def.value("groups").toArray()) {
        const QJsonObject o = g.toObject();
        add(o.value("field").toString());
        add(o.value("sortField").toString());
        for (const QString key : {"heading", "footer"})
            for (auto it = placeholder.globalMatch(o.value(key).toString()); it.hasNext();) add(it.next().captured(1));
    }
    return out;
}

// Two accounts A and B of one name, their lines in the order a query sorted by name gives
// them: A's 1.00, B's 10.00, A's 2.00, B's 20.00. The fields of the groups around level
// `level` are the same for both (two accounts of one class, one patient type, one day), names
// too; every other field is the account's own ("IDNUM-A"), amounts and dates the line's.
QString twoAccountsOfOneName(const QJsonObject& def, int level) {
    QStringList shared;
    const QJsonArray groups = def.value("groups").toArray();
    for (int g = 0; g < level; ++g) shared << groups[g].toObject().value("field").toString() << groups[g].toObject().value("sortField").toString();
    QSet<QString> amounts, dates;
    for (const QJsonValue& c : def.value("columns").toArray()) {
        const QJsonObject o = c.toObject();
        const QString format = o.value("format").toString(), kind = o.value("kind").toString();
        if (kind == "date" || format.contains("yy", Qt::CaseInsensitive)) dates << o.value("field").toString().toLower();
        else if (kind == "amount" || kind == "number" || format.contains('0') || format.contains('#')) amounts << o.value("field").toString().toLower();
    }
    auto addTotals = [&](const QJsonArray& totals) {
        for (const QJsonValue& t : totals) amounts << t.toString().toLower();
    };
    addTotals(def.value("totals").toArray());
    for (const QJsonValue& g : groups) addTotals(g.toObject().value("totals").toArray());
    const std::pair<char, int> lines[] = {{'A', 1}, {'B', 10}, {'A', 2}, {'B', 20}};
    QStringList selects;
    for (const auto& [account, amount] : lines) {
        QStringList values;
        for (const QString& f : fieldsRead(def)) {
            const bool same = shared.contains(f, Qt::CaseInsensitive);
            QString v;
            if (amounts.contains(f.toLower())) v = QString("CAST(%1 AS money)").arg(same ? 5 : amount);
            else if (dates.contains(f.toLower())) v = QString("CAST('12/%1/2026' AS datetime)").arg(same ? 5 : amount, 2, 10, QChar('0'));
            else if (isName(f)) v = "'PERSONAL'";
            else v = QString("'%1-%2'").arg(f.toUpper()).arg(same ? 'X' : account);
            values << v + " AS [" + f + "]";
        }
        selects << "SELECT " + values.join(", ");
    }
    return selects.join(" UNION ALL ");
}

// The account a text or a value belongs to: 'A', 'B', or 0 for none.
char accountOf(const report::Cell& cell) {
    if (report::isNumber(cell.value)) {
        const double v = cell.value.toDouble();
        return v == 1 || v == 2 ? 'A' : v == 10 || v == 20 ? 'B' : 0;
    }
    const QString text = cell.value.toString();
    return text.endsWith("-A") ? 'A' : text.endsWith("-B") ? 'B' : 0;
}

char accountNamedIn(const QString& heading) {
    static const QRegularExpression a("[A-Z]-A\\b"), b("[A-Z]-B\\b");
    const bool isA = a.match(heading).hasMatch(), isB = b.match(heading).hasMatch();
    return isA == isB ? 0 : isA ? 'A' : 'B';
}

// Each group heading at `level` that names an account holds that account's lines only, and
// its subtotals are theirs. Answers the accounts the headings named.
QSet<char> expectLinesUnderTheirOwnAccount(const report::Content& c, int level, const std::string& what) {
    QSet<char> named;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const report::Line& head = c.lines[i];
        if (head.kind != report::LineKind::GroupHeader || head.level != level) continue;
        const char account = accountNamedIn(head.text);
        if (!account) continue;
        named << account;
        std::vector<double> sums(c.columns.size(), 0);
        for (size_t j = i + 1; j < c.lines.size(); ++j) {
            const report::Line& line = c.lines[j];
            if (line.kind == report::LineKind::Detail) {
                for (size_t k = 0; k < line.cells.size(); ++k) {
                    const char owner = accountOf(line.cells[k]);
                    EXPECT_TRUE(owner == 0 || owner == account)
                        << what << ": a line of account " << owner << " under \"" << head.text.toStdString() << "\"";
                    if (report::isNumber(line.cells[k].value)) sums[k] += line.cells[k].value.toDouble();
                }
            } else if (line.kind == report::LineKind::GroupFooter && line.level == level) {
                for (size_t k = 0; k < line.cells.size(); ++k)
                    if (line.cells[k].value.isValid())
                        EXPECT_NEAR(line.cells[k].value.toDouble(), sums[k], 0.005)
                            << what << ": the subtotal \"" << line.text.toStdString() << "\" of " << c.columns[k].heading.toStdString();
                break;
            } else if (line.kind == report::LineKind::GrandTotal || (line.kind != report::LineKind::Detail && line.level < level) ||
                       (line.kind == report::LineKind::GroupHeader && line.level == level)) {
                break;
            }
        }
    }
    return named;
}

// A group whose heading prints a code beside a name is grouped by the code: two accounts
// named "PERSONAL" print apart, each under its own code with its own subtotal, in every
// report file (and subreport) of every site's folder.
TEST_F(ReportGroupingTest, EveryGroupThatPrintsACodeHoldsThatCodesLinesOnly) {
    static const QRegularExpression placeholder(R"(\{([^?{}]+)\})");
    QStringList checked;
    QDirIterator it(":/reports", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QJsonObject file = QJsonDocument::fromJson(readFile(path)).object();
        std::vector<QJsonObject> definitions{file};
        for (const QJsonValue& sub : file.value("subreports").toArray()) definitions.push_back(sub.toObject());
        for (QJsonObject def : definitions) {
            const QJsonArray groups = def.value("groups").toArray();
            for (int level = 0; level < groups.size(); ++level) {
                // Groups whose heading prints a code (their own field's or another's).
                const QJsonObject group = groups[level].toObject();
                bool printsACode = false;
                for (auto m = placeholder.globalMatch(group.value("heading").toString()); m.hasNext();) {
                    const QString f = m.next().captured(1);
                    printsACode |= !isName(f) && f != "ReportTitle" && f != "ReportComments";
                }
                if (!printsACode) continue;
                const std::string what = QString("%1 %2 level %3").arg(path, def.value("name").toString()).arg(level).toStdString();
                QJsonObject fixture = def;
                for (const QString key : {"header", "subtitle", "parameters", "tables", "subreports", "name"}) fixture.remove(key);
                fixture["title"] = "T";
                fixture["query"] = twoAccountsOfOneName(def, level);
                try {
                    const report::Content c = open(writeReport("Groups", QJsonDocument(fixture).toJson()))->Content();
                    // A heading that prints a rate or a year names no account.
                    const QSet<char> named = expectLinesUnderTheirOwnAccount(c, level, what);
                    if (!named.isEmpty()) EXPECT_EQ(named, (QSet<char>{'A', 'B'})) << what << "\n" << groupLines(c).join('\n').toStdString();
                } catch (const std::exception& e) {
                    ADD_FAILURE() << what << ": " << e.what();
                }
                checked << QFileInfo(path).completeBaseName();
            }
        }
    }
    // The reports the fault was seen in are among those read.
    for (const char* name : {"UnallocatedPayments", "AccountsReceivable", "rptARCollectionDetailed", "SummaryOfAccountsAgingDetails",
                             "UnTransmittedAccountsDetailed", "DailyOPDChargesBC"})
        EXPECT_TRUE(checked.contains(name)) << name;
}

// ---------------------------------------------------------------------------------------------
// The program's report files over the demo database.

class DemoReportsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true); }
    static void TearDownTestSuite() { demo.reset(); }

    // The file opened with its values; `subreports` get the admission number as the statement
    // window gives it to them.
    static std::shared_ptr<Report> openFile(const QString& site, const QString& name, const QVariantList& values,
                                            const QStringList& subreports = {}) {
        auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_%1/%2.rpt").arg(site, name), 1);
        report->SetConnection(demo);
        report->ReportTitle = "TARVEN DEMO MEDICAL CENTER";
        for (int i = 0; i < values.size(); ++i) report->ParameterFields().at(size_t(i)).SetCurrentValue(values[i]);
        for (const QString& sub : subreports) report->OpenSubreport(sub)->ParameterFields().at(0).SetCurrentValue(values.at(0));
        return report;
    }

    static double grandTotal(const report::Content& c, const QString& label, const QString& heading) {
        for (const report::Line& line : c.lines) {
            if (line.kind != report::LineKind::GrandTotal || line.text != label) continue;
            for (size_t i = 0; i < c.columns.size(); ++i)
                if (c.columns[i].heading == heading) return line.cells.at(i).value.toDouble();
        }
        ADD_FAILURE() << "no line " << label.toStdString() << " with " << heading.toStdString();
        return 0;
    }

    static std::shared_ptr<EmbeddedServer> demo;
};

std::shared_ptr<EmbeddedServer> DemoReportsTest::demo;

// A value for each parameter a window could pass: the whole demo period for dates, empty
// codes (every account), the file's own defaults.
QVariant demoValue(const ParameterField& p) {
    const QString name = p.Name().toLower();
    const bool end = name.contains("end") || name.contains("asof") || name.contains("to") || name == "reportdate";
    const QString date = end ? QStringLiteral("12/31/2026") : QStringLiteral("01/01/2020");
    if (p.ValueType() == "date") return date;
    if (p.ValueType() == "number") return p.DefaultValue().isValid() ? p.DefaultValue() : QVariant(0);
    if (p.ValueType() == "boolean") return false;
    if (p.DefaultValue().isValid()) return p.DefaultValue();
    if (name.contains("date") || name == "asof") return date;
    return QStringLiteral("");
}

TEST_F(DemoReportsTest, NoGroupedReportPrintsAGroupHeadingTwice) {
    QDirIterator it(":/reports", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QByteArray json = [&] {
            QFile f(file.filePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        if (!json.contains("\"groups\"")) continue;
        const QString site = file.dir().dirName().startsWith("REPORTS_") ? file.dir().dirName().mid(8) : QStringLiteral("TEST");
        SCOPED_TRACE(file.filePath().toStdString());
        try {
            auto report = openFile(site, file.completeBaseName(), {});
            for (ParameterField& p : report->ParameterFields()) p.SetCurrentValue(demoValue(p));
            for (const QJsonValue& sub : QJsonDocument::fromJson(json).object().value("subreports").toArray())
                for (ParameterField& p : report->OpenSubreport(sub.toObject().value("name").toString())->ParameterFields())
                    p.SetCurrentValue(demoValue(p));
            const report::Content& c = report->Content();
            EXPECT_EQ(repeatedHeading(c), QString()) << groupLines(c).join('\n').toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Cancelled receipts (OR200131, 5,000.00) and transmittals (00004731, 850.00) are printed
// apart or not at all, never added.
TEST_F(DemoReportsTest, CancelledDocumentsStayOutOfTheTotals) {
    struct Case {
        const char* name;
        QVariantList values;
        const char* label;
        const char* heading;
        double total;
    };
    // The year's receipts less the cancelled OR200131 (5,000.00): 123,375.00.
    const Case cases[] = {
        {"ScheduleOfCollection", {"01/01/2026", "12/31/2026", "123 Demo Avenue"}, "Total Collections", "Amount", 123375.00},
        {"OverAllCollection", {"01/01/2026", "12/31/2026", "1", "TARVEN DEMO MEDICAL CENTER", "123 Demo Avenue", "0"}, "Total Collections", "Amount", 123375.00},
        {"OverAllCollectionSummary", {"01/01/2026", "12/31/2026", "1", "TARVEN DEMO MEDICAL CENTER", "123 Demo Avenue", "0"}, "Total Collections", "Amount", 123375.00},
        // The transmittals' own amounts and their admissions add up to the same total.
        {"ListOfTransmittedSOA", {"11/01/2026", "12/12/2026", "TARVEN DEMO MEDICAL CENTER", "123 Demo Avenue"}, "Grand Total", "Amount", 79059.00},
        // Per admission: 00004730 lists 51,009.00 over its three admissions.
        {"ListOfTransmittedSOADetailed", {"11/01/2026", "12/12/2026", "TARVEN DEMO MEDICAL CENTER", "123 Demo Avenue"}, "Grand Total", "Amount", 79059.00},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto report = openFile("QTN", k.name, k.values);
        const report::Content& c = report->Content();
        EXPECT_NEAR(grandTotal(c, k.label, k.heading), k.total, 0.005);
        const QString text = report::Layout(c, QSizeF(1400, 900)).plainText();
        EXPECT_FALSE(text.contains("OR200131")) << text.toStdString();
    }
    // The transmittal list still shows the cancelled one, its amount apart.
    const QString text = report::Layout(openFile("QTN", "ListOfTransmittedSOA", cases[3].values)->Content(), QSizeF(1400, 900)).plainText();
    EXPECT_TRUE(QRegularExpression(R"(00004731.*850\.00.*CANCELLED)").match(text).hasMatch()) << text.toStdString();
}

// Every statement layout of an admission ends on the balance its ledger holds: the hospital
// bill and the doctors' fees still owed, payments made after the discharge included.
TEST_F(DemoReportsTest, StatementsBalanceAsTheLedgerDoes) {
    const char* layouts[] = {"SOADetailed", "SOACompleteDetailed", "SOA_ConfinementDepartmental", "SOA_CompleteDepartmental",
                             "SOA_ConfinementByUser", "SOA_CompleteByUser", "SOA_ConfinementChargeslip", "SOA_CompleteChargeslip",
                             "SOACompleteByDate", "SOA_CompleteDepartmental_ByORDate"};
    for (const char* admission : {"26001", "26004", "26017", "24510"}) {
        const double ledger = demo->Execute(QString("SELECT Billing.dbo.fn_VELK_HospitalBill('%1') + Billing.dbo.fn_VELK_MedicalFee('%1')").arg(admission))
                                  .Fields(0).toDouble();
        for (const char* layout : layouts) {
            SCOPED_TRACE(std::string(layout) + " " + admission);
            const bool withSections = QString(layout) == "SOADetailed" || QString(layout) == "SOACompleteDetailed";
            auto report = openFile("QTN", layout, {admission}, withSections ? QStringList{"HospitalBill", "MedicalFee"} : QStringList{});
            EXPECT_NEAR(grandTotal(report->Content(), "Balance Due", "Credit"), ledger, 0.005);
        }
    }
    // The statement of 26001 shows its payment of 01/20/2026 as a credit.
    const QString text = report::Layout(openFile("QTN", "SOADetailed", {"26001"}, {"HospitalBill", "MedicalFee"})->Content(), QSizeF(1400, 900)).plainText();
    EXPECT_TRUE(QRegularExpression(R"(01/20/2026\s+OR100231.*7,231\.00)").match(text).hasMatch()) << text.toStdString();
}

// The headings of reports the windows fill with the hospital's name twice or a period end
// with its time.
TEST_F(DemoReportsTest, HeadingsCarryNoTimeAndNoDoubledLine) {
    const QString name = "TARVEN DEMO MEDICAL CENTER", address = "123 Demo Avenue";
    const std::pair<const char*, QVariantList> cases[] = {
        {"Aging_Ver2", {"01/01/2025", "12/31/2026 23:59:59.99", address, "", "", "0", "0", "0"}},
        {"AgingWAdd_Ver2", {"01/01/2025", "12/31/2026 23:59:59.99", address, "", "", "0", "0", "0"}},
        {"RentalSummary", {"01/01/2026", "12/31/2026", name, address}},
        {"RentalMonthlyReport", {"01/01/2026", "12/31/2026", name, address}},
        {"Report_SalaryDeduction", {"01/01/2026", "12/31/2026", name, address}},
        {"LabDoctorsCommisionPaid", {"01/01/2026", "12/31/2026", name, address, "DEMO"}},
        {"TransmittalDetails", {"01/01/2026", "12/31/2026", "DEMO", name, address}},
    };
    for (const auto& [file, values] : cases) {
        SCOPED_TRACE(file);
        auto report = openFile("QTN", file, values);
        const report::Content& c = report->Content();
        const QStringList lines = c.header + c.subtitle;
        EXPECT_EQ(lines.filter(name, Qt::CaseInsensitive).size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter(address).size(), 1) << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.join('\n').contains("23:59")) << lines.join('\n').toStdString();
    }
    // The aging layouts with an address column fill it.
    const QString text = report::Layout(openFile("QTN", "AgingWAdd_Ver2", cases[1].second)->Content(), QSizeF(1600, 900)).plainText();
    EXPECT_TRUE(text.contains("11 LAUREL ST. POBLACION")) << text.toStdString();
}

}  // namespace
