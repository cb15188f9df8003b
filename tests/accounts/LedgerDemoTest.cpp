// The demo database as the program ships it: the ledger shows its accounts' true figures
// and the ledger's report files list what the demo holds for them.
#include "LedgerDemoSupport.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportContent.h"
#include "support/ReportLayoutCheck.h"

#include <QPrinter>

using namespace ar;
using namespace ar::test;

namespace {

class LedgerDemoTest : public LedgerDemoTestBase {
protected:
    // Runs check inside the modal hook, while the ledger is up. The hook must be registered before
    // OpenLedger, and it may hold this call's locals by reference because the window is shown
    // before OpenLedger returns. A ledger that does not open never runs check, so the flag turns
    // that into a failure, printed with the last message shown.
    void open(const QString& hospNum, const QString& admission, const std::function<void(frmPatientsLedger&)>& check) {
        bool shown = false;
        scripted->onModal("frmPatientsLedger", [&](QWidget* w) {
            shown = true;
            check(*static_cast<frmPatientsLedger*>(w));
        });
        OpenLedger(hospNum, admission, "");
        EXPECT_TRUE(shown) << scripted->lastMessage().text.toStdString();
    }
};

TEST_F(LedgerDemoTest, TheLedgerShowsTheDemoAccountsAsTheirLinesMakeThem) {
    // Charges 9,175 and fees 2,000, less PhilHealth's 2,500 and a payment of 1,000; a
    // doubtful account followed by a collector.
    open("100029", "26005", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.mPatientName, "Ms. CLARA PLASENCIA");
        EXPECT_EQ(l.txtTotalHospBill->text(), "9,175.00");
        EXPECT_EQ(l.txtProfFee->text(), "2,000.00");
        EXPECT_EQ(l.txtTotalMedicare->text(), "2,500.00");
        EXPECT_EQ(l.txtTotalPayment->text(), "1,000.00");
        // 9,175 + 2,000 - 2,500 - 1,000 = 7,675. The bill is not shared, so slot 3 below carries
        // the same figure.
        EXPECT_EQ(l.txtTotalBill->text(), "7,675.00");
        EXPECT_EQ(l.txtTransferAmount[3]->text(), "7,675.00");
        EXPECT_EQ(l.cmbStatus->currentText(), "D.A.");
        EXPECT_EQ(l.cboCollector->currentText(), "AR01 - RODEL T. ANDAYA");
        EXPECT_EQ(l.txtRemarks->text(), "PROMISED TO PAY EVERY 15TH");
        EXPECT_EQ(l.txtUser->text(), "RECEIVABLES CLERK");
        EXPECT_EQ(l.txtAge->text(), "120 Days & Over");
    });
    // A bill shared among six accounts, PhilHealth's share invoiced.
    open("100022", "26004", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.txtTotalBill->text(), "6,424.00");
        EXPECT_EQ(l.txtInvoiceNumber->text(), "00004720");
        // The primary account sits in slot 3 and is listed first. The six shares add up to the
        // Total Bill: 2,000 + 1,500 + 1,000 + 800 + 600 + 524 = 6,424.
        const std::pair<int, const char*> shares[] = {{3, "2,000.00"}, {0, "1,500.00"}, {1, "1,000.00"},
                                                      {2, "800.00"},   {4, "600.00"},   {5, "524.00"}};
        for (const auto& [slot, amount] : shares) EXPECT_EQ(l.txtTransferAmount[size_t(slot)]->text(), amount) << slot;
        EXPECT_EQ(l.txtInvoice[0]->text(), "00004720");
        EXPECT_EQ(l.txtCompany[5]->text(), "PERSONAL");
    });
    open("100029", "26010", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.cmbStatus->currentText(), "B.D.");
        EXPECT_TRUE(l.chkBadDebt->isChecked());
        EXPECT_EQ(l.txtCompany[3]->text(), "PERSONAL");
    });
    open("100015", "26008", [](frmPatientsLedger& l) {
        EXPECT_TRUE(l.chkLateCharges->isChecked());
        EXPECT_TRUE(l.chkMedAdjustment->isChecked());
        EXPECT_EQ(l.txtTotalMedicare->text(), "4,000.00");
    });
    open("100029", "26015", [](frmPatientsLedger& l) { EXPECT_EQ(l.txtPackage->text(), "NORMAL DELIVERY PACKAGE"); });
    open("100028", "P0000106", [](frmPatientsLedger& l) {
        EXPECT_EQ(l.txtPackage->text(), "EXECUTIVE CHECK-UP");
        EXPECT_EQ(l.txtRoom->text(), "OPD");
    });
    EXPECT_EQ(demo->Execute("Billing..sp_Billing_CheckIfConsolidated '26012'").RecordCount(), 1);
    // What is left to pay agrees with the billing component's totals.
    for (const char* id : {"26004", "26005", "26008", "P0000104"}) {
        // The first letter picks the procedure: P0000104 gives
        // "sp_VELK_LoadConfinementBill_HUNE'P0000104'", while 26004 gives the plain name, a space
        // and '26004'.
        Recordset bill = demo->Execute(QString("Billing..sp_VELK_LoadConfinementBill%1'%2'").arg(id[0] == 'P' ? "_HUNE" : " ", id));
        const double left = bill.Fields("HospitalBill").toDouble() + bill.Fields("ProfFee").toDouble() -
                            bill.Fields("Medicare").toDouble() - bill.Fields("TotalPayment").toDouble();
        // The two functions' sum is compared with the bill after Medicare and payments, so between
        // them they must already allow for both deductions.
        const double component = demo->Execute(QString("Select Billing.dbo.fn_VELK_HospitalBill('%1') + Billing.dbo.fn_VELK_MedicalFee('%1')").arg(id))
                                     .Fields(0).toDouble();
        // Both sides are sums of doubles made in a different order, so the comparison allows the
        // few last-place steps by which they may differ.
        EXPECT_DOUBLE_EQ(left, component) << id;
    }
}

// Each report file of the ledger, opened by the name the ledger gives it, lists the demo's rows.
TEST_F(LedgerDemoTest, TheLedgersReportsListTheDemoRows) {
    // The values go to the report's parameters by position, so their order is part of each case.
    // The second value changes what ReceivableLedger lists: with "C" it gives 9 records for this
    // patient, with "M" just 1.
    const struct {
        const char* name;
        QVariantList values;
        QHash<QString, QVariantList> subreports;
        int records;
        QStringList shows;
    } cases[] = {
        {"ReceivableLedger", {"100029", "C", "123 Demo Avenue", "PLASENCIA, CLARA O'HARA", ""}, {}, 9,
         {"26005", "MEDICARE (PHIC)", "PLASENCIA, CLARA O'HARA"}},
        {"ReceivableLedger", {"100029", "M", "123 Demo Avenue", "", ""}, {}, 1, {"PHARMACY", "1,320.00"}},
        {"HBPSCommunication", {"26005", "123 Demo Avenue"}, {}, 7, {"CHARGES", "LESS", "7,675.00"}},
        {"HistoryOfRoomAccomodation", {"26005", "Ms. CLARA PLASENCIA"}, {}, 2, {"101", "301", "Ms. CLARA PLASENCIA"}},
        {"PatientInformation",
         {"26005", "123 Demo Avenue"},
         {{"Diagnosis", {"26005"}}, {"Exams", {"26005", "PLASENCIA, CLARA O'HARA", "26005", "100029"}}},
         11,
         {"PLASENCIA, CLARA O'HARA", "COMMUNITY-ACQUIRED PNEUMONIA", "COMPLETE BLOOD COUNT", "CHEST PA"}},
        {"AccountNumHistory", {"26004", "Mr. APOLINARIO MABINI"}, {}, 1, {"BATANGAS POWER CORP.", "PERSONAL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An exception from one report is recorded as a failure of its case, and the loop goes on
        // to the next report.
        try {
            auto report = ReportApplication().OpenReport(QString("/opt/ar/REPORTS_QTN/%1.rpt").arg(c.name), 1);
            report->SetConnection(demo);
            report->ReportTitle = "TARVEN DEMO MEDICAL CENTER";
            for (int i = 0; i < c.values.size(); ++i) report->ParameterFields().at(size_t(i)).SetCurrentValue(c.values[i]);
            // Subreports are opened by name and have parameters of their own, which are filled
            // before the content is asked for. QHash gives them in no fixed order, which does not
            // matter as each is filled on its own.
            for (auto it = c.subreports.begin(); it != c.subreports.end(); ++it) {
                auto sub = report->OpenSubreport(it.key());
                for (int i = 0; i < it.value().size(); ++i) sub->ParameterFields().at(size_t(i)).SetCurrentValue(it.value()[i]);
            }
            const report::Content& content = report->Content();
            EXPECT_EQ(content.recordCount, c.records);
            // The expected words are searched in a layout of fixed size, so this check does not
            // depend on a printer. The page check below uses a second layout, made for Letter
            // paper at the printer's resolution.
            const QString text = report::Layout(content, QSizeF(1000, 700)).plainText();
            for (const QString& s : c.shows) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            ExpectCleanPages(*report->LayoutFor(&printer), c.name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace
