// The report files of the site receivable windows over the demo database, with the values
// their windows send for November 2026: the company receivable aging and the receivable
// movement of ZKP, the subsidiary ledger of TOBEX and the transaction report by revenue of RVW.
#include "aging/CompanyAgingCatalogue.h"
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/ReportLayoutCheck.h"

#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

namespace ar::test {
namespace {

const QString kFrom = QStringLiteral("11/01/2026");
const QString kTo = QStringLiteral("11/30/2026");

class SiteReportFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true); }
    static void TearDownTestSuite() { demo.reset(); }
    static std::shared_ptr<EmbeddedServer> demo;

    static void expectText(const QString& text, const QStringList& shows, const QStringList& omits, const QString& name) {
        for (const QString& s : shows) EXPECT_TRUE(text.contains(s)) << name.toStdString() << " lacks " << s.toStdString() << "\n" << text.toStdString();
        for (const QString& s : omits) EXPECT_FALSE(text.contains(s)) << name.toStdString() << " shows " << s.toStdString();
    }
};

std::shared_ptr<EmbeddedServer> SiteReportFiles::demo;

// The industrial-estates class: IND001 owes on 27001 (24,500.00 and a fee of 5,000.00, less
// 4,500.00 paid) and 27002 (12,750.50); IND002 paid 1,200.00 beyond the bill of 27003. The
// personal accounts: 27007 owes 7,250.00, 27008 was paid 500.00 beyond its bill.
TEST_F(SiteReportFiles, TheAgingFilesAgeTheirAccountsOnTheirSides) {
    for (bool summary : {true, false})
        for (bool withPF : {true, false})
            for (AgingAccounts accounts : {AgingAccounts::SpecificAccount, AgingAccounts::SpecificClassification, AgingAccounts::PersonalOnly})
                for (AgingSides sides : {AgingSides::Both, AgingSides::DebitOnly, AgingSides::CreditOnly}) {
                    const CompanyAgingRow row = CompanyAgingReport({summary, withPF, accounts, sides});
                    const QString name = row.file.mid(1).chopped(4);
                    QString code;
                    QStringList owing, overpaid;
                    switch (accounts) {
                    case AgingAccounts::SpecificAccount:
                        code = sides == AgingSides::CreditOnly ? "IND002" : "IND001";
                        owing = summary ? QStringList{"SANTO TOMAS STEEL WORKS"} : QStringList{"27001", "27002"};
                        overpaid = summary ? QStringList{"MALVAR FOODS"} : QStringList{"27003"};
                        break;
                    case AgingAccounts::SpecificClassification:
                        code = "IND";
                        owing = summary ? QStringList{"SANTO TOMAS STEEL WORKS", "TANAUAN ELECTRONICS"} : QStringList{"27001", "27005"};
                        overpaid = summary ? QStringList{"MALVAR FOODS"} : QStringList{"27003"};
                        break;
                    case AgingAccounts::PersonalOnly:
                        owing = summary ? QStringList{"RAMIREZ, DANILO"} : QStringList{"27007"};
                        overpaid = summary ? QStringList{"SALAZAR, MYRNA"} : QStringList{"27008"};
                        break;
                    }
                    const QString text = ExpectFilePrints(demo, "ZKP", name, CompanyAgingValues(code, QDate(2026, 11, 1), QDate(2026, 11, 30), row));
                    // Settled accounts are no part of any aging.
                    QStringList omits;
                    if (!summary) omits << "27004";
                    QStringList shows;
                    if (accounts == AgingAccounts::SpecificAccount) {
                        shows = sides == AgingSides::CreditOnly ? overpaid : owing;
                        if (sides != AgingSides::CreditOnly) omits << overpaid;
                    } else {
                        if (sides != AgingSides::CreditOnly) shows << owing;
                        else omits << owing;
                        if (sides != AgingSides::DebitOnly) shows << overpaid;
                        else omits << overpaid;
                    }
                    expectText(text, shows, omits, name);
                    // A company's aging totals its lines, with the fees where the file takes them.
                    if (accounts == AgingAccounts::SpecificAccount && sides != AgingSides::CreditOnly)
                        expectText(text, {withPF ? "37,750.50" : "32,750.50"}, {}, name);
                }
}

TEST_F(SiteReportFiles, TheMovementFilesListTheAccountsMovement) {
    const auto values = [](const char* account, const char* code, const char* title, bool summary) {
        const MovementRow row{title, code, QString()};
        return MovementValues(row, summary, {account, "SANTO TOMAS STEEL WORKS", "KM 64 NATIONAL HIGHWAY, TAMBO", "LIPA CITY, BATANGAS"},
                              QDate(2026, 11, 1), QDate(2026, 11, 30), QDate(2026, 12, 12));
    };
    const struct {
        const char* name;
        QVariantList values;
        QStringList shows;
        QStringList omits;
    } cases[] = {
        {"receivablemovementsummaryall", values("IND001", "2", "Over-all Statement of Accounts (Summary)", true),
         {"27001", "27002", "37,750.50", "January 12, 2027", "LIPA CITY, BATANGAS"}, {"27003"}},
        {"receivablemovementsummarycredit", values("HMO002", "3", "Summary Of Overpayments (PHIC/Company)", true), {"27006", "-1,500.00"}, {"27001"}},
        {"receivablemovementsummaryallwithoutpf", values("IND001", "4", "Summary of Unpaid Bills", true), {"27002", "32,750.50"}, {"Prof. Fee"}},
        {"receivablemovementdetailedall", values("IND001", "2", "Over-all Statement of Accounts (Detailed)", false),
         {"OR27001", "Over-all Statement of Accounts (Detailed)", "37,750.50"}, {"27003"}},
    };
    for (const auto& c : cases) expectText(ExpectFilePrints(demo, "ZKP", c.name, c.values), c.shows, c.omits, c.name);
}

TEST_F(SiteReportFiles, TheSubsidiaryLedgersListUnpaidOrSettledAdmissions) {
    const QVariantList values{kFrom, kTo, "IND003", "TARVEN DEMO MEDICAL CENTER", "LIPA CITY", "TANAUAN ELECTRONICS CORP.", "8 TRADE ST., TANAUAN"};
    expectText(ExpectFilePrints(demo, "TOBEX", "SubsidiaryledgerUnpaid", values), {"27005", "TANAUAN ELECTRONICS CORP.", "15,300.00"}, {"27004"},
               "SubsidiaryledgerUnpaid");
    expectText(ExpectFilePrints(demo, "TOBEX", "SubsidiaryledgerFullPaid", values), {"27004", "OR27004"}, {"27005"}, "SubsidiaryledgerFullPaid");
}

// The transaction reports with their subreport "Summary" filled as the window fills it.
TEST_F(SiteReportFiles, TheTransactionReportsListLinesByRevenueWithTheirSummary) {
    const struct {
        const char* name;
        const char* flag;
        const char* account;
        const char* classCode;
        QStringList shows;
        QStringList omits;
    } cases[] = {
        {"TransactionReportbyRevenue", "N", "", "IND", {"27001", "27005", "OR27003", "SUMMARY BY REVENUE"}, {"27007", "27006"}},
        {"TransactionReportbyRevenue", "Y", "", "", {"27007", "OR27008"}, {"27001"}},
        {"TransactionReportbyRevenue_Summary", "N", "IND001", "", {"SANTO TOMAS STEEL WORKS", "SUMMARY BY REVENUE"}, {"MALVAR"}},
    };
    for (const auto& c : cases) {
        auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_RVW/%1.rpt").arg(c.name), 1);
        report->SetConnection(demo);
        const QVariantList values{kFrom, kTo, "LIPA CITY", c.flag, c.account, c.classCode, "", ""};
        ASSERT_EQ(report->ParameterFields().size(), size_t(values.size()));
        for (int i = 0; i < values.size(); ++i) report->ParameterFields().at(size_t(i)).SetCurrentValue(values[i]);
        auto summary = report->OpenSubreport("Summary");
        const QVariantList summaryValues{kFrom, kTo, c.flag, c.account, c.classCode};
        ASSERT_EQ(summary->ParameterFields().size(), size_t(summaryValues.size()));
        for (int i = 0; i < summaryValues.size(); ++i) summary->ParameterFields().at(size_t(i)).SetCurrentValue(summaryValues[i]);
        const report::Content& content = report->Content();
        EXPECT_GT(content.recordCount, 0) << c.name;
        ASSERT_EQ(content.subreports.size(), size_t(1));
        EXPECT_GT(content.subreports[0].recordCount, 0) << c.name;
        expectText(report::Layout(content, QSizeF(1000, 700)).plainText(), c.shows, c.omits, c.name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        ExpectCleanPages(*report->LayoutFor(&printer), c.name);
    }
}

}  // namespace
}  // namespace ar::test
