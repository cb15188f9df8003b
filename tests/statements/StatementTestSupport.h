#pragma once
// The ledger's signed-in clerk and demo-like rows, with the statement window registered as
// in the program, a signatory row, and every statement the modal viewer was shown.
#include "accounts/LedgerTestSupport.h"

#include "platform/report/ReportContent.h"
#include "shell/ReportOutput.h"
#include "statements/RegisterStatements.h"
#include "statements/frmStatementOfAccountOptions.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QButtonGroup>
#include <QTableWidget>

namespace ar::test {

struct ShownStatement {
    QString file;
    QString caption;
    bool groupTree = false;
    QVariantList values;
    QHash<QString, QVariantList> subreports;
    QStringList groupNames;  // the group tree's entries
    QString contentError;    // what building the report's rows raised, if anything
};

// Records every statement the modal viewer is shown: its file, caption, group tree, values,
// the values of its subreports, and whether its rows could be built.
inline void RecordShownStatements(ScriptedUi& scripted, QList<ShownStatement>& statements) {
    scripted.onModal("frmReportViewervbModal", [&statements](QWidget* w) {
        ShownStatement shown;
        shown.file = gReport->FileName();
        shown.caption = w->windowTitle();
        shown.groupTree = static_cast<frmReportViewervbModal*>(w)->ShowGroupTree;
        for (const ParameterField& p : gReport->ParameterFields()) shown.values << p.CurrentValue();
        for (const char* name : {"HospitalBill", "MedicalFee", "ReportFooter", "CashAssessment", "PartitionCharges", "PHIC_getdiagnosis"}) {
            try {
                auto sub = gReport->OpenSubreport(name);
                for (const ParameterField& p : sub->ParameterFields())
                    if (p.HasCurrentValue()) shown.subreports[name] << p.CurrentValue();
            } catch (const std::exception&) {
            }
        }
        try {
            (void)gReport->Content();
        } catch (const std::exception& e) {
            shown.contentError = QString::fromUtf8(e.what());
        }
        statements << shown;
    });
}

class StatementTest : public LedgerTest {
protected:
    QList<ShownStatement> statements;

    void SetUp() override {
        LedgerTest::SetUp();
        RegisterStatementCommands();
        db.Run("INSERT INTO tbVelkARInfo (CollectionHead, Title, HeadName) VALUES ('LUZ DIMAANO', 'CREDIT AND COLLECTION HEAD', 'DR. ROSALES')");
        db.Run("UPDATE Password..tbPasswordMain SET LastName = 'REYES' WHERE EmployeeID = 'CLERK1'");
        RecordShownStatements(*scripted, statements);
        db.ClearLog();
    }

    void TearDown() override {
        if (auto* soa = frmStatementOfAccountOptions::existing()) {
            soa->close();
            delete soa;
        }
        RegisterBreakdownWindows({});
        LedgerTest::TearDown();
    }

    // Opens the statement window as the main window's command does, runs `whileOpen` while
    // it is shown.
    frmStatementOfAccountOptions& openStatement(const QString& hospNum, const QString& admissionNumber,
                                                const QString& accountNum = {}) {
        frmStatementOfAccountOptions& soa = frmStatementOfAccountOptions::instance();
        soa.HospNum(hospNum);
        soa.AdmissionNumber(admissionNumber);
        soa.AccountNum(accountNum.isEmpty() ? hospNum : accountNum);
        soa.ShowChild();
        return soa;
    }

    bool printed() const { return QFile::exists(scripted->printerOutputPath()) && QFile(scripted->printerOutputPath()).size() > 0; }
    void forgetPrinted() { QFile::remove(scripted->printerOutputPath()); }

    QStringList footerUpdates() {
        QStringList updates;
        for (const QString& s : sent())
            if (s.contains("sp_VELK_UpdateFooterNew")) updates << s;
        return updates;
    }
};

}  // namespace ar::test
