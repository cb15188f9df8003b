#include "AccountCommands2TestSupport.h"
#include "support/ReportLayoutCheck.h"

#include "accounts/frmClearance.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"

#include <QDateEdit>
#include <QFile>
#include <QTimeEdit>

using namespace ar;
using namespace ar::test;

namespace {

struct Slip {
    QString file;
    QString caption;
    QVariantList values;
    QVariant counterWhileShown;
    QString text;
};

class Clearance : public AccountFilesTest {
protected:
    QList<Slip> slips;

    void SetUp() override {
        AccountFilesTest::SetUp();
        scripted->onModal("frmReportViewervbModal", [this](QWidget* w) {
            Slip s{gReport->FileName(), w->windowTitle(), {}, counter(), {}};
            for (const ParameterField& f : gReport->ParameterFields()) s.values << f.CurrentValue();
            s.text = report::Layout(gReport->Content(), QSizeF(1000, 700)).plainText();
            ExpectCleanPages(*gReport->LayoutFor(ui().printer()), "ClearanceSlip");
            slips << s;
        });
    }

    QVariant counter() { return db.Scalar("SELECT CertNum FROM Billing..tbVelkLastCertNum"); }
    QString logRemarks() { return db.Scalar("SELECT Remarks FROM Billing..tbBilling_UserLogin WHERE LogSequence = 1").toString(); }

    void open(const std::function<void(frmClearance&)>& script) {
        frmClearance& w = frmClearance::instance();
        w.PatientName = "DELA CRUZ, JUAN S.";
        w.AdmNum = "26001";
        w.HospAddress = gAddress1;
        w.Sex = "M";
        w.Room = "301";
        scripted->onModal("frmClearance", [&](QWidget*) { script(w); });
        ui().showModal(&w);
    }
};

TEST_F(Clearance, EachSlipTakesTheNextNumberBeforeItIsShown) {
    db.Run("INSERT INTO Billing..tbVelkLastCertNum (CertNum) VALUES (41)");
    open([this](frmClearance& w) {
        // The pickers open on the sign-in date and the clock's time.
        EXPECT_EQ(w.dtpDate->date(), QDate(2026, 3, 20));
        EXPECT_EQ(w.txtTime->time(), QTime(14, 35));
        w.dtpDate->setDate(QDate(2026, 3, 21));
        w.txtTime->setTime(QTime(9, 5));
        w.dtpRoomDate->setDate(QDate(2026, 3, 22));
        w.dtpRoomTime->setTime(QTime(18, 0));
        w.txtClearanceRemark->setText("O'NEIL TO SETTLE PF");
        sent();
        QTest::mouseClick(w.cmdClearanceSlip, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());  // open for the next slip
        const QStringList statements = sent();
        const QStringList expected = {"Update Billing..tbVelkLastCertNum Set CertNum = CertNum",
                                      "Select top 1 isnull(CertNum,0) as CertNum from Billing..tbVelkLastCertNum",
                                      "Update Billing..tbVelkLastCertNum Set CertNum =  42", "COMMIT TRANSACTION"};
        const int begin = int(statements.indexOf("BEGIN TRANSACTION"));
        ASSERT_GE(begin, 0);
        EXPECT_EQ(statements.mid(begin + 1, 4), expected);
        QTest::mouseClick(w.cmdClearanceSlip, Qt::LeftButton);
    });
    ASSERT_EQ(slips.size(), 2);
    EXPECT_EQ(slips[0].file, gReportFolder + "/ClearanceSlip.rpt");
    EXPECT_EQ(slips[0].caption, "Clearance Slip");
    EXPECT_EQ(slips[0].values,
              (QVariantList{"123 Demo Avenue, Sample City", "DELA CRUZ, JUAN S.", "M", "301", "March 21, 2026", "09:05 AM", "ANA M REYES",
                            " 42", "26001", "O'NEIL TO SETTLE PF", "March 22, 2026", "06:00 PM"}));
    EXPECT_EQ(slips[0].counterWhileShown.toInt(), 42);  // taken before printing, not after the viewer
    for (const char* line : {"CLEARANCE SLIP", "No. 42", "March 21, 2026 09:05 AM", "March 22, 2026 06:00 PM", "O'NEIL TO SETTLE PF",
                             "ANA M REYES"})
        EXPECT_TRUE(slips[0].text.contains(line)) << line << "\n" << slips[0].text.toStdString();
    EXPECT_EQ(slips[1].values.value(7), " 43");
    EXPECT_EQ(counter().toInt(), 43);
    // Left open, the window is closed by its close box at the end, which is its Cancel.
    EXPECT_EQ(logRemarks(), "Login;Click OK (Clearance Tab) [26001];Click OK (Clearance Tab) [26001];Click Cancel (Clearance Tab);");
}

TEST_F(Clearance, ACounterWithoutANumberStartsAtOne) {
    const struct {
        const char* name;
        const char* fixture;
    } cases[] = {{"an empty table", ""}, {"a null counter", "INSERT INTO Billing..tbVelkLastCertNum (CertNum) VALUES (NULL)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbVelkLastCertNum");
        if (*c.fixture) db.Run(c.fixture);
        slips.clear();
        open([](frmClearance& w) {
            QTest::mouseClick(w.cmdClearanceSlip, Qt::LeftButton);
            QTest::mouseClick(w.cmdClearanceSlip, Qt::LeftButton);
        });
        ASSERT_EQ(slips.size(), 2);
        EXPECT_EQ(slips[0].values.value(7), " 1");
        EXPECT_EQ(slips[1].values.value(7), " 2");
        EXPECT_EQ(db.Count("Billing..tbVelkLastCertNum"), 1);
        EXPECT_EQ(counter().toInt(), 2);
    }
}

TEST_F(Clearance, ASlipThatCannotBeBuiltLeavesTheCounterAlone) {
    db.Run("INSERT INTO Billing..tbVelkLastCertNum (CertNum) VALUES (41)");
    QFile broken(gReportFolder + "/ClearanceSlip.json");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not a report");
    broken.close();
    open([this](frmClearance& w) {
        QTest::mouseClick(w.cmdClearanceSlip, Qt::LeftButton);
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_FALSE(scripted->hourglassOn());
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(slips.isEmpty());
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
    EXPECT_EQ(counter().toInt(), 41);
}

TEST_F(Clearance, CancelLogsAndClosesWithoutANumber) {
    db.Run("INSERT INTO Billing..tbVelkLastCertNum (CertNum) VALUES (41)");
    open([](frmClearance& w) {
        QTest::mouseClick(w.cmdcancelClearanceslip, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(slips.isEmpty());
    EXPECT_EQ(counter().toInt(), 41);
    EXPECT_EQ(logRemarks(), "Login;Click Cancel (Clearance Tab);");
}

}  // namespace
