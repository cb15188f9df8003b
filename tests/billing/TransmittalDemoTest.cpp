// The transmittal road on the demo database at site QTN, as a person takes it: PHILCARE's
// November discharges, the patient with late charges refused, the others generated, the
// export declined, the statement previewed, and the number read back for an included
// patient as the ledger reads it.
#include "shell/NumberBox.h"
#include "BillingTestSupport.h"

#include "platform/report/ReportContent.h"

#include "accounts/frmPatientsLedger.h"
#include "billing/frmInterest.h"
#include "billing/frmInvoiceCancellation.h"
#include "billing/frmInvoiceReprinting.h"
#include "billing/frmStatementOfAccounts.h"
#include "billing/frmUnpaidbyInvoice.h"
#include "shell/ModAmounts.h"
#include "shell/ctlGrid.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/DemoClerk.h"

namespace ar::test {
namespace {

class TransmittalDemo : public ::testing::Test {
protected:
    std::shared_ptr<EmbeddedServer> demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    ScriptedUi* scripted = nullptr;
    QTemporaryDir dir;
    QList<ShownReport> reports;
    bool countRecords = true;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        ASSERT_NO_FATAL_FAILURE(SignInDemoClerk(demo));
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(demo->ConnectionString());
        vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        gCurDate = QStringLiteral("12/12/2026 10:00:00 AM");
        gClientName = QStringLiteral("QTN");
        gReportViewerSize = QStringLiteral("100");
        QDir(dir.path()).mkpath(QStringLiteral("REPORTS_QTN"));
        gReportFolder = dir.filePath(QStringLiteral("REPORTS_QTN"));
        RecordShownReports(*scripted, reports, &countRecords);
    }

    void TearDown() override {
        scripted->clearModalHooks();
        delete frmInvoicing::existing();
        delete frmInvoiceReprinting::existing();
        delete frmInvoiceCancellation::existing();
        delete frmUnpaidbyInvoice::existing();
        delete frmStatementOfAccounts::existing();
        delete frmPatientsLedger::existing();
        delete frmUnpaidBill::existing();
        gReport.reset();
        ResetGlobals();
        vb::clearClockOverride();
        setUi(nullptr);
    }

    static QStringList admissions(const QTableWidget* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out << (grid->item(r, 2) ? grid->item(r, 2)->text() : QString());
        return out;
    }

    // PHILCARE's November discharges but the one waiting for a recompute, generated as
    // 00004732 with the export declined.
    void billPhilcare() {
    scripted->onModal("frmInvoicing", [&](QWidget* window) {
        auto& w = *static_cast<frmInvoicing*>(window);
        w.txtAccount[0]->setText("hmo004");
        ASSERT_TRUE(w.txtAccount_Validate());
        EXPECT_EQ(w.txtAccount[0]->text(), "HMO004");
        w.dtpStartDate->setDate(QDate(2026, 11, 1));
        w.dtpEndDate->setDate(QDate(2026, 11, 30));
        w.cmdSearchPatients->click();
        ASSERT_EQ(admissions(w.grdPatients).size(), 4);
        w.cmdOptions[1]->click();  // refused: one of them waits for a recompute
        EXPECT_EQ(admissions(w.grdAdjustment), QStringList{"26103"});
        while (admissions(w.grdPatients).size() > 1) {
            for (int r = 0; r < w.grdPatients->rowCount(); ++r)
                if (w.grdPatients->item(r, 2)->text() != "26103") w.grdPatients->setCurrentCell(r, 1);
            w.cmdOptions[0]->click();
        }
        EXPECT_EQ(admissions(w.grdPatients), QStringList{"26103"});
        EXPECT_EQ(admissions(w.grdIncludedPatients).size(), 3);
        scripted->pushAnswer(vbNo);  // "Do you wish to export the report?"
        w.cmdSave->click();
    });
    mnuInvoicingNew_Click();
    }
};

TEST_F(TransmittalDemo, APersonBillsPhilcaresNovemberDischarges) {
    billPhilcare();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.value(1), "PHILCARE HEALTH PLANS");
    EXPECT_EQ(reports[0].values.value(8), "00004732");
    Recordset rs = demo->Execute("SELECT Billing.dbo.fn_GetInvoiceNumber('26101') AS n");
    EXPECT_EQ(rs.Fields(0).toString(), "00004732");
    EXPECT_TRUE(IsAccountInvoiced("26104", "HMO004"));
    EXPECT_FALSE(IsAccountInvoiced("26103", "HMO004"));
}

// PHILCARE pays 1,000.00 of 26101's bill before it is billed: the payment is no late charge,
// and the bill goes on the transmittal for what is left. 26103, with an item issued after its
// cut-off, is refused until the ledger's Recompute Bill takes the item in.
TEST_F(TransmittalDemo, APaidBillIsBilledAndARecomputedOneNext) {
    // The receipt's lines as the allocation window writes them: the payment and its mirror.
    const QString head = "Billing..sp_VELK_SaveAllocatedCharges ";
    demo->Execute(head + "'I', '26101', '100002', 'CP', '1000.00', 'DEMOCLERK', 'C', 'HM801', 'H', '', 'AR', 'HMO004', "
                         "'OR880101', ' 8420.5', 'HMO004', '', 0, 0, 0, ''");
    demo->Execute(head + "'I', '', '100002', 'AI', '1000.00', 'DEMOCLERK', 'C', 'HA801', 'H', '', 'AR', 'HMO004', "
                         "'OR880101', ' 8420.5', 'HMO004', '', 0, 0, 0, ''");
    ASSERT_EQ(demo->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = '26101' AND RefNum = 'OR880101' "
                            "AND CutOffDate IS NULL").Fields(0).toInt(), 1);
    const auto add = [&](frmInvoicing& w, const QString& admission) {
        for (int r = 0; r < w.grdPatients->rowCount(); ++r)
            if (w.grdPatients->item(r, 2) && w.grdPatients->item(r, 2)->text() == admission) w.grdPatients->setCurrentCell(r, 1);
        w.cmdOptions[0]->click();
    };
    const auto openTransmittal = [&](const std::function<void(frmInvoicing&)>& work) {
        scripted->onModal("frmInvoicing", [&](QWidget* window) {
            auto& w = *static_cast<frmInvoicing*>(window);
            w.txtAccount[0]->setText("HMO004");
            ASSERT_TRUE(w.txtAccount_Validate());
            w.dtpStartDate->setDate(QDate(2026, 11, 1));
            w.dtpEndDate->setDate(QDate(2026, 11, 30));
            w.cmdSearchPatients->click();
            work(w);
        });
        mnuInvoicingNew_Click();
    };
    openTransmittal([&](frmInvoicing& w) {
        add(w, "26101");
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{"26101"});
        EXPECT_EQ(w.grdIncludedPatients->item(0, 4)->text(), "7,420.50") << "8,420.50 less the 1,000.00 paid";
        EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
        add(w, "26103");
        EXPECT_EQ(admissions(w.grdIncludedPatients), QStringList{"26101"});
    });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->lastMessage().text.contains("Admission 26103 has charges posted after its bill was cut off"));

    // Recompute Bill in 26103's ledger.
    RegisterPatientsLedger();
    demo->Execute("INSERT INTO Billing..tbFinancialUserSettings (UserID, FormType, PatientLedger, RecomputeBill) "
                  "VALUES ('DEMOCLERK', '3', 1, 1)");
    gPatientSearch = std::make_shared<clsPatientSearch>();
    ASSERT_TRUE(gPatientSearch->InitConnection(demo->ConnectionString(), "MTS"));
    gAdmission = gPatientSearch->Admission();
    scripted->onModal("frmPatientsLedger", [&](QWidget* window) {
        auto& l = *static_cast<frmPatientsLedger*>(window);
        ASSERT_TRUE(l.cmdOptions[10]->isEnabled());
        l.cmdOptions[10]->click();
    });
    OpenLedger("100005", "26103", "HMO004");
    EXPECT_EQ(scripted->lastMessage().text, "Patient's confinement bill has been recomputed");
    EXPECT_EQ(demo->Execute("SELECT Convert(varchar(10), CutOffDate, 101) FROM Inventory..tbInvStockCard WHERE IDNum = '26103' "
                            "AND ItemID = 'MED-0312'").Fields(0).toString(), "12/12/2026");
    // The payment keeps its own date: the recompute of 26101 does not cut it off.
    demo->Execute("Billing..sp_VELK_RecomputeInPatient '26101'");
    EXPECT_EQ(demo->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE RefNum = 'OR880101' AND CutOffDate IS NULL")
                  .Fields(0).toInt(), 1);

    scripted->clearMessages();
    openTransmittal([&](frmInvoicing& w) {
        w.cmdOptions[1]->click();
        EXPECT_EQ(admissions(w.grdIncludedPatients).size(), 4);
        EXPECT_TRUE(w.frmAdjustment->isHidden());
    });
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
}

TEST_F(TransmittalDemo, APersonReprintsReceivesPicksAndCancelsTheTransmittal) {
    billPhilcare();
    ASSERT_EQ(reports.size(), 1);
    const auto listed = [](const InvoiceListWindow& w) {
        QStringList out;
        for (int r = 0; r < w.grdInvoices->rowCount(); ++r) out << w.ListedText(r, 2);
        return out;
    };
    // The reprint, and the receipt recorded in the list.
    scripted->onModal("frmInvoiceReprinting", [&](QWidget* window) {
        auto& w = *static_cast<frmInvoiceReprinting*>(window);
        w.txtAccount[0]->setText("00004732");
        ASSERT_TRUE(w.txtAccount_Validate());
        ASSERT_EQ(listed(w), QStringList{"00004732"});
        w.fltOptions[0]->click();
        w.grdInvoices->setCurrentCell(0, ReceiverAt);
        w.txtEntry->setText("L. BAUTISTA");
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        w.grdInvoices->setCurrentCell(0, FirstDateAt);
        w.txtEntry->setText("12/14/2026");
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
    });
    mnuInvoicingReprint_Click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[1].file.endsWith("OriginalBillingStatementReprint.rpt"));
    EXPECT_EQ(reports[1].values.value(1), "PHILCARE HEALTH PLANS");
    Recordset received = demo->Execute("SELECT Receiver, Convert(varchar(10), DateReceived, 101) FROM Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '00004732'");
    EXPECT_EQ(received.Fields(0).toString(), "L. BAUTISTA");
    EXPECT_EQ(received.Fields(1).toString(), "12/14/2026");

    // The unpaid bills of the transmittal, picked from PHILCARE's list.
    scripted->onModal("frmInvoiceReprinting", [&](QWidget* window) {
        auto& w = *static_cast<frmInvoiceReprinting*>(window);
        w.txtAccount[0]->setText("HMO004");
        ASSERT_TRUE(w.txtAccount_Validate());
        w.fltOptions[0]->click();
    });
    mnuUnpaidbyInvoice_Click();
    frmUnpaidbyInvoice& unpaid = frmUnpaidbyInvoice::instance();
    unpaid.optByInvoice->click();
    unpaid.cmdAccountOK->click();
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[2].values, QVariantList({"HMO004", "00004732", gCompany, gAddress1, "PHILCARE HEALTH PLANS"}));
    EXPECT_EQ(reports[2].recordCount, 3) << "three admissions wait for payment";

    // The cancellation: gone from the list and from the patients' ledgers.
    scripted->onModal("frmInvoiceCancellation", [&](QWidget* window) {
        auto& w = *static_cast<frmInvoiceCancellation*>(window);
        w.txtAccount[0]->setText("HMO004");
        ASSERT_TRUE(w.txtAccount_Validate());
        ASSERT_EQ(listed(w), QStringList{"00004732"});
        scripted->pushAnswer(vbYes);
        w.fltOptions[0]->click();
        EXPECT_FALSE(w.grdInvoices->isEnabled());
    });
    mnuInvoiceCancellation_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Invoice # 00004732 was successfully cancelled");
    EXPECT_FALSE(IsAccountInvoiced("26101", "HMO004"));
    Recordset rs = demo->Execute("SELECT IsNull(Billing.dbo.fn_GetInvoiceNumber('26101'), '') AS n");
    EXPECT_EQ(rs.Fields(0).toString(), "");
}

TEST_F(TransmittalDemo, APersonPrintsStatementsAndChargesInterest) {
    // MEDICARD's overall statement of accounts for the year, and the transmittal report.
    const auto printed = [&](void (*opener)(), const QString& account) {
        scripted->onModal("frmStatementOfAccounts", [&](QWidget* window) {
            auto& w = *static_cast<frmStatementOfAccounts*>(window);
            w.dtpBeginningDate->setDate(QDate(2026, 1, 1));
            w.dtpEndingDate->setDate(QDate(2026, 12, 12));
            if (!account.isEmpty()) {
                w.txtAccount[0]->setText(account);
                EXPECT_TRUE(w.txtAccount_Validate());
            }
            scripted->pushAnswer(vbNo);  // "Do you wish to export the report?"
            w.optOptions[0]->click();
        });
        const qsizetype before = reports.size();
        opener();
        return reports.size() > before ? reports.last().recordCount : -1;
    };
    EXPECT_GT(printed(mnuAllSOA_Click, "HMO001"), 0);
    EXPECT_EQ(reports.last().values.value(6), "MEDICARD HEALTH PLANS INC.");
    EXPECT_GE(printed(mnuEndorsementSummary_Click, QString()), 1) << "the received transmittal 00004711";

    // Interest on the patients' own accounts, seen in the bill of one of them.
    const auto bill = [&] { return demo->Execute("SELECT Billing.dbo.fn_VELK_HospitalBill('26010') AS b").Fields(0).toDouble(); };
    const double before = bill();
    scripted->onModal("frmUnpaidBill", [&](QWidget* window) {
        auto& w = *static_cast<frmUnpaidBill*>(window);
        w.dtpStartDate->setDate(QDate(2026, 1, 1));
        w.dtpEndDate->setDate(QDate(2026, 12, 12));
        w.txtRate->setText("2");
        w.optOptions[0]->click();
    });
    double interest = 0;
    scripted->onModal("frmInterest", [&](QWidget* window) {
        auto& w = *static_cast<frmInterest*>(window);
        for (int r = 1; r < w.grdCharges->Rows(); ++r)
            if (w.grdCharges->GetText(r, 2) == "26010") interest = TypedFigure(w.grdCharges->GetText(r, 5));
        EXPECT_TRUE(w.fltAssess_Click());
    });
    mnuChargeInterest_Click();
    EXPECT_GT(interest, 0);
    EXPECT_DOUBLE_EQ(bill(), before + interest);
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// Every counter the demo seeds stands on or above the numbers its own rows already use, so
// the first number a person takes on the demo is a new one.
TEST(DemoCounters, StandAboveTheNumbersInUse) {
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    const auto number = [&demo](const QString& sql) { return demo->Execute(sql).Fields(0).toLongLong(); };
    struct Case {
        const char* counter;
        const char* inUse;
    };
    const Case cases[] = {
        {"SELECT BSNum FROM Billing..tbVelkBSNum",
         "SELECT Max(Convert(int, InvoiceNumber)) FROM (SELECT InvoiceNumber FROM Billing..tbVelkInvoiceMaster UNION ALL "
         "SELECT InvoiceNumber FROM Billing..tbVelkInvoiceDetail) n"},
        {"SELECT Convert(int, LastCommissionNum) FROM Billing..tbVelkLastCommissionNum",
         "SELECT Max(Convert(int, CommissionNum)) FROM Billing..tbVelkCommission"},
        {"SELECT LastHospNum FROM Patient_Data..tbAdmLastNumber",
         "SELECT Max(Convert(int, HospNum)) FROM Patient_Data..tbMaster WHERE IsNumeric(HospNum) = 1"},
        {"SELECT LastOPDNum FROM Patient_Data..tbAdmLastNumber",
         "SELECT Max(Convert(int, SubString(IDNum, 2, 9))) FROM Patient_Data..tbOutPatient WHERE IDNum LIKE 'P%' AND IsNumeric(SubString(IDNum, 2, 9)) = 1"},
        {"SELECT DocNum FROM Billing..tbDoctorLastNum", "SELECT Max(Convert(int, DocNum)) FROM Billing..tbDoctorsReferralHeader"},
    };
    for (const Case& c : cases) EXPECT_GE(number(c.counter), number(c.inUse)) << c.counter;
    // And the next transmittal number is a new one.
    demo->Execute("Billing..sp_VELK_GetNewBSNum");
    EXPECT_EQ(number("SELECT BSNum FROM Billing..tbVelkBSNum"), 4732);
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// A transmittal on the demo bills what its admissions add up to: the reprint totals the
// admissions, the lists show the transmittal's own amount, and both must say the same.
TEST(DemoTransmittals, EachAmountIsTheSumOfItsAdmissions) {
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    Recordset rs = demo->Execute(
        "SELECT M.InvoiceNumber, M.Amount, Sum(D.Amount) FROM Billing..tbVelkInvoiceMaster M "
        "INNER JOIN Billing..tbVelkInvoiceDetail D ON D.InvoiceNumber = M.InvoiceNumber "
        "GROUP BY M.InvoiceNumber, M.Amount");
    ASSERT_FALSE(rs.Eof());
    for (; !rs.Eof(); rs.MoveNext())
        EXPECT_EQ(qRound64(rs.Fields(1).toDouble() * 100), qRound64(rs.Fields(2).toDouble() * 100)) << rs.Fields(0).toString().toStdString();
}

}  // namespace
}  // namespace ar::test
