// The doctors' commission window: the run's six steps driven tick by tick on a fixture of
// paid, overpaid, owing and line-less admissions, the statements in order, the control
// number and its counter, the ways a run goes back to idle, the one unit from the draw of
// the number to the counter, the password gate, the periods, the tabs, the reprint, the
// unpaid and the exams reports.
#include "reports/ReportsTestSupport.h"

#include "dataaccess/SharedRecordsets.h"
#include "doctors/RegisterDoctors.h"
#include "doctors/commission/clsAccountStatus.h"
#include "doctors/commission/frmCommission.h"
#include "platform/components/Settings.h"
#include "shell/frmMain.h"
#include "shell/modStartup.h"
#include "support/LockWaitClock.h"
#include "support/PrivateSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace ar::test {
namespace {

const QString kPeriodFrom = "11/01/2026", kPeriodTo = "11/30/2026";

class CommissionTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        gRsRead.Release();
        gRsWrite.Release();
        db.Run(R"(
DELETE FROM Billing..tbVelkLastCommissionNum;
INSERT INTO Billing..tbVelkLastCommissionNum (LastCommissionNum) VALUES ('0000000041');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description) VALUES ('XR', 'XR001', 'CHEST PA');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description) VALUES ('US', 'US001', 'WHOLE ABDOMEN');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AttendingDr1) VALUES ('27001', '100001', 'D001');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AttendingDr1) VALUES ('27002', '100002', 'D002');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AttendingDr1) VALUES ('27003', '100003', 'D001');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AttendingDr1) VALUES ('27004', '100001', 'D001');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AttendingDr1) VALUES ('27005', '100002', 'D002');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AttendingDr1) VALUES ('27006', '100003', 'D002');
)");
        // 27001 owes 0.004 (a doctor's fee keeps its decimals), 27002 is overpaid by 150,
        // 27003 owes 0.01, 27004's unpaid X-ray stands among the out-patient lines (its lines
        // count there too: it owes 450 and earns nothing), 27005 is listed on three rows and
        // fully paid.
        exam("tbBillDailyBill", "27001", "XR", 450, "11/03/2026 09:00");
        line("27001", "MD", 0.004, "P");
        line("27001", "PY", 450, "C");
        exam("tbBillDailyBill", "27002", "XR", 450, "11/05/2026 09:00");
        line("27002", "PY", 600, "C");
        exam("tbBillDailyBill", "27003", "XR", 450, "11/07/2026 09:00");
        line("27003", "PY", 449.99, "C");
        exam("tbBillOPDailyOut", "27004", "XR", 450, "11/09/2026 09:00");
        for (const char* day : {"11/10/2026 09:00", "11/11/2026 09:00", "11/12/2026 09:00"}) exam("tbBillDailyBill", "27005", "XR", 100, day);
        line("27005", "PY", 300, "C");
        exam("tbBillDailyBill", "27006", "US", 1200, "11/06/2026 09:00");  // the other centre
        exam("tbBillDailyBill", "27006", "XR", 450, "12/01/2026 09:00");   // after the period
        db.ClearLog();
    }

    void TearDown() override {
        delete frmCommission::existing();
        delete frmMain::existing();
        gRsRead.Release();
        gRsWrite.Release();
        ReportsTest::TearDown();
    }

    void exam(const QString& table, const QString& id, const QString& revenue, double amount, const QString& when) {
        db.Run(QString("INSERT INTO Billing..%1 (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                       "VALUES ('%2', '100001', 'R%2', '%3', '%3001', %4, '%5', 'D')")
                   .arg(table, id, revenue)
                   .arg(amount, 0, 'f', 4)
                   .arg(when));
    }
    void line(const QString& id, const QString& revenue, double amount, const QString& drCr) {
        db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) "
                       "VALUES ('%1', '%2', %3, '11/20/2026', '%4')")
                   .arg(id, revenue)
                   .arg(amount, 0, 'f', 4)
                   .arg(drCr));
    }

    // Shows the window and runs `step` while it is open.
    void open(const std::function<void(frmCommission&)>& step) {
        scripted->onModal("frmCommission", [step](QWidget* w) {
            auto& window = *static_cast<frmCommission*>(w);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            step(window);
        });
        OpenCommission();
    }

    static void unlock(frmCommission& w) {
        w.txtPassword->setFocus();
        QTest::keyClicks(w.txtPassword, "quixel.brv");
        ASSERT_TRUE(w.cmdNext->isEnabled());
    }

    // Process, then the ticks of the run until the timer rests.
    static void run(frmCommission& w) {
        w.cmdNext->click();
        for (int i = 0; i < 10000 && w.tmr1->isActive(); ++i) w.tmr1_Timer();
    }

    QStringList workTable() {
        QStringList ids;
        Recordset rs = db.Execute("SELECT IDNum FROM Billing..tbVelkReceivableVimbel ORDER BY IDNum");
        for (; !rs.Eof(); rs.MoveNext()) ids << rs.Fields(0).toString();
        return ids;
    }
    QStringList tagged(const QString& number) {
        QStringList ids;
        Recordset rs = db.Execute("SELECT IDNum FROM Billing..tbBillDailyBill WHERE CommissionNum = '" + number +
                                  "' UNION ALL SELECT IDNum FROM Billing..tbBillOPDailyOut WHERE CommissionNum = '" + number +
                                  "' ORDER BY IDNum");
        for (; !rs.Eof(); rs.MoveNext()) ids << rs.Fields(0).toString();
        return ids;
    }
    // Lines tagged by a run (the fixtures tag theirs with 0000000001).
    int taggedLines() {
        const QString tagged = " WHERE IsNull(CommissionNum, '') NOT IN ('', '0000000001')";
        return db.Scalar("SELECT Count(*) FROM Billing..tbBillDailyBill" + tagged).toInt() +
               db.Scalar("SELECT Count(*) FROM Billing..tbBillOPDailyOut" + tagged).toInt();
    }
    QString counter() { return db.Scalar("SELECT LastCommissionNum FROM Billing..tbVelkLastCommissionNum").toString(); }
    int runs() { return db.Scalar("SELECT Count(*) FROM Billing..tbVelkCommissionRun").toInt(); }

    // The statements of the run: the procedures of the commission and the transaction.
    QStringList runStatements() {
        QStringList out;
        for (const QString& s : db.Log())
            if (s.contains("ommission", Qt::CaseInsensitive) || s.contains("Vimbel", Qt::CaseInsensitive) ||
                s.contains("TRANSACTION"))
                out << s;
        return out;
    }
};

TEST_F(CommissionTest, ARunTagsRecordsAndReportsTheFullyPaidExaminationsUnderTheNextNumber) {
    open([&](frmCommission& w) {
        EXPECT_EQ(w.focusWidget(), w.txtPassword);  // nothing runs before the password
        unlock(w);
        EXPECT_EQ(w.DTPicker1->date(), QDate(2026, 11, 1));
        EXPECT_EQ(w.DTPicker2->date(), QDate(2026, 11, 30));
        run(w);
        EXPECT_EQ(w.StepsDone(), 0);  // back to idle after the report
        EXPECT_TRUE(w.cmdNext->isEnabled());
        EXPECT_TRUE(w.Combo1->isEnabled());
        EXPECT_EQ(w.CommissionControlNum(), 42);
        EXPECT_EQ(w.ListedRows(), 7);
        EXPECT_EQ(w.ListedAdmission(1), "27001");
        // The list shows its amounts as amounts, and the plain value to whoever reads it.
        const int amount = 6;
        ASSERT_EQ(w.grid1->model()->headerData(amount, Qt::Horizontal).toString(), "Amount");
        EXPECT_EQ(w.grid1->model()->index(0, amount).data().toString(), "450.00");
        EXPECT_EQ(w.grid1->model()->index(0, amount).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        EXPECT_EQ(w.grid1->model()->index(0, 0).data(Qt::TextAlignmentRole), QVariant());
        const int date = 2;
        ASSERT_EQ(w.grid1->model()->headerData(date, Qt::Horizontal).toString(), "TransDate");
        EXPECT_EQ(w.grid1->model()->index(0, date).data().toString(), "11/03/2026");
        EXPECT_EQ(w.grid1->model()->index(0, date).data(Qt::TextAlignmentRole), QVariant());
    });
    // A new opening shows no earlier run's list.
    open([&](frmCommission& w) { EXPECT_EQ(w.ListedRows(), 0); });
    EXPECT_EQ(workTable(), QStringList({"27001", "27002", "27005", "27005", "27005"}));
    EXPECT_EQ(tagged("0000000042"), QStringList({"27001", "27002", "27005", "27005", "27005"}));
    EXPECT_EQ(counter(), "0000000042");
    const QStringList sent = runStatements();
    const QStringList expectedTail = {
        "Billing..sp_velk_search_lastcommissionnum",
        "Billing..sp_Velk_Tag_Transactions_To_Be_Given_Commission '11/01/2026', '11/30/2026', '0000000042', 1",
        "Billing..sp_Velk_Insert_Commission '0000000042', '11/01/2026', '11/30/2026', '12/12/2026', '10:00 am','XR'",
        "Billing..sp_Velk_Update_LastCommissionNum '0000000042'",
        "COMMIT TRANSACTION",
        "Billing..sp_velk_search_commission_information '0000000042'"};
    ASSERT_GE(sent.size(), expectedTail.size() + 8);
    EXPECT_EQ(sent[0], "Billing..sp_Velk_Commission_Covered_By_Date_Range '11/01/2026', '11/30/2026', 1");
    // One save, from the work table, emptied and filled once the balances are known, to the
    // counter.
    EXPECT_EQ(sent.count("BEGIN TRANSACTION"), 1);
    EXPECT_EQ(sent[1], "BEGIN TRANSACTION");
    EXPECT_EQ(sent[2], "Billing..sp_Velk_Delete_tbVelkReceivableVimbel");
    EXPECT_EQ(sent.mid(8, expectedTail.size()), expectedTail);
    // The balance of an admission listed three times is asked for once, and added per row.
    EXPECT_EQ(db.Log().filter("sp_transactions_with_doctor_related_entries '27005',1").size(), 1);
    EXPECT_EQ(sent.filter("sp_velk_insert_to_tbvelkReceivableVimbel '27005'").size(), 3);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "commission.rpt");
    EXPECT_EQ(reports[0].caption, "Commission Report");
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_EQ(reports[0].values,
              QVariantList({"12/12/2026", "10:00 am", kPeriodFrom + " - " + kPeriodTo, "X-RAY COMMISSION REPORT", "0000000042"}));
    for (const auto& m : scripted->messages()) ADD_FAILURE() << m.text.toStdString();
}

// The ways a run goes back to idle before anything is tagged.
struct IdleCase {
    const char* name;
    const char* fixture;  // statements run before the run
    const char* message;
    int listed;           // rows the list holds afterwards
    bool workTableFilled;  // a run that stops gives back its own rows
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class CommissionIdle : public CommissionTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(CommissionIdle, TheRunStopsWithItsMessageAndTagsNothing) {
    const IdleCase& c = GetParam();
    db.Run(c.fixture);
    QList<int> openAtMessage;
    scripted->onMessage([&](const ScriptedUi::Message&) { openAtMessage << SQLConnection()->TransactionLevel(); });
    open([&](frmCommission& w) {
        unlock(w);
        run(w);
        EXPECT_EQ(w.StepsDone(), 0);
        EXPECT_FALSE(w.tmr1->isActive());
        EXPECT_TRUE(w.cmdNext->isEnabled());
        EXPECT_TRUE(w.DTPicker1->isEnabled());
        EXPECT_FALSE(w.pb1->isVisible());
        EXPECT_FALSE(w.ani1->isVisible());
        EXPECT_EQ(w.ListedRows(), c.listed);
    });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(openAtMessage, QList<int>({0})) << "the message waited on the clerk with the run's save open";
    EXPECT_EQ(scripted->messages()[0].text, c.message);
    EXPECT_EQ(scripted->messages()[0].title, "Notification");
    EXPECT_EQ(scripted->messages()[0].buttons, vbOKOnly);
    EXPECT_EQ(taggedLines(), 0);
    EXPECT_EQ(runs(), 0);
    EXPECT_EQ(workTable().isEmpty(), !c.workTableFilled);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(SQLConnection()->TransactionLevel(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, CommissionIdle,
    ::testing::Values(
        IdleCase{"NothingListed", "UPDATE Billing..tbBillDailyBill SET CommissionNum = '0000000001' WHERE RevenueID = 'XR'; "
                                  "UPDATE Billing..tbBillOPDailyOut SET CommissionNum = '0000000001' WHERE RevenueID = 'XR'",
                 "No more transaction to be given commission within the specified date range.", 0, false},
        IdleCase{"NothingFullyPaid", "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('27001', 'B5', 1, 'D'); "
                                     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('27002', 'B5', 151, 'D'); "
                                     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('27005', 'B5', 1, 'D'); "
                                     "UPDATE Billing..tbBillOPDailyOut SET CommissionNum = '0000000001'",
                 "No transaction with commission is fully paid.", 6, false},
        IdleCase{"NoCounterRow", "DELETE FROM Billing..tbVelkLastCommissionNum", "The table tbVelkLastCommissionNum has no data.", 7, false},
        IdleCase{"EmptyCounter", "UPDATE Billing..tbVelkLastCommissionNum SET LastCommissionNum = ''",
                 "The table tbVelkLastCommissionNum has no data.", 7, false},
        IdleCase{"TextCounter", "UPDATE Billing..tbVelkLastCommissionNum SET LastCommissionNum = 'ABC'",
                 "The table tbVelkLastCommissionNum has no data.", 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Commission is paid on collected money only: an account whose lines are not found was not
// found paid, so it earns nothing.
TEST_F(CommissionTest, AnAccountWithoutLinesIsNotFullyPaid) {
    db.Define("Billing", "CREATE PROCEDURE sp_transactions_with_doctor_related_entries @IDNum varchar(10), @Mode smallint AS "
                         "SELECT IDNum, DrCr, RevenueID, Amount FROM tbBillDailyBill WHERE 1 = 0");
    open([&](frmCommission& w) {
        unlock(w);
        run(w);
        EXPECT_EQ(w.StepsDone(), 0);
    });
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, "No transaction with commission is fully paid.");
    EXPECT_EQ(taggedLines(), 0);
    EXPECT_TRUE(workTable().isEmpty());
}

TEST_F(CommissionTest, NumbersBeyondSixteenBitsKeepTheirTenDigits) {
    db.Run("UPDATE Billing..tbVelkLastCommissionNum SET LastCommissionNum = '0000032767'");
    open([&](frmCommission& w) {
        unlock(w);
        run(w);
        EXPECT_EQ(w.CommissionControlNum(), 32768);
    });
    EXPECT_EQ(counter(), "0000032768");
    EXPECT_EQ(tagged("0000032768").size(), 5);
}

TEST_F(CommissionTest, ClosingTheWindowAfterTaggingGivesTheNumberBack) {
    open([&](frmCommission& w) {
        unlock(w);
        w.cmdNext->click();
        while (w.StepsDone() < 4) w.tmr1_Timer();
        EXPECT_EQ(tagged("0000000042").size(), 5);  // seen inside the run's unit
        w.cmdExit->click();
    });
    EXPECT_EQ(taggedLines(), 0);
    EXPECT_EQ(counter(), "0000000041");
    EXPECT_EQ(runs(), 0);
    EXPECT_EQ(SQLConnection()->TransactionLevel(), 0);
    EXPECT_EQ(frmCommission::existing()->AccountStatus(), nullptr);
}

TEST_F(CommissionTest, ARunWhoseNumberIsTakenMeanwhileIsGivenBack) {
    // Another workstation recorded run 42 after this one drew its number.
    QList<int> openAtMessage;
    scripted->onMessage([&](const ScriptedUi::Message&) { openAtMessage << SQLConnection()->TransactionLevel(); });
    open([&](frmCommission& w) {
        unlock(w);
        w.cmdNext->click();
        while (w.StepsDone() < 4) w.tmr1_Timer();
        db.Run("INSERT INTO Billing..tbVelkCommissionRun (CommissionNum, RevenueID) VALUES ('0000000042', 'US')");
        w.tmr1_Timer();
        EXPECT_EQ(w.StepsDone(), 0);
        EXPECT_TRUE(w.cmdNext->isEnabled());
    });
    EXPECT_EQ(taggedLines(), 0);
    EXPECT_EQ(counter(), "0000000041");
    EXPECT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(openAtMessage, QList<int>({0})) << "the failure was told with the run's save open";
    EXPECT_EQ(SQLConnection()->TransactionLevel(), 0);
}

TEST_F(CommissionTest, StepsTakeTheirLooksTickByTick) {
    open([&](frmCommission& w) {
        unlock(w);
        EXPECT_EQ(w.tmr1->interval(), 100);
        w.cmdNext->click();
        EXPECT_FALSE(w.Combo1->isEnabled());
        EXPECT_FALSE(w.cmdNext->isEnabled());
        for (int step = 1; step <= 5; ++step) {
            EXPECT_EQ(w.StepsDone(), step);
            for (int i = 0; i < 6; ++i) {
                const bool done = i < step;
                EXPECT_EQ(w.chk[i]->isChecked(), done);
                EXPECT_EQ(w.lbl[i]->font().underline(), done);
                EXPECT_EQ(w.lbl[i]->palette().color(QPalette::WindowText), done ? QColor(0, 0, 128) : QColor(Qt::black));
            }
            EXPECT_TRUE(w.tmr1->isActive());
            // The balances step works in slices of about 50 ms: on a busy machine it takes
            // more than one tick.
            do w.tmr1_Timer();
            while (w.StepsDone() == step && w.tmr1->isActive());
        }
        EXPECT_EQ(w.StepsDone(), 0);
        EXPECT_FALSE(w.tmr1->isActive());
    });
}

TEST_F(CommissionTest, BalancesLoadInSlicesWithTheProgressBarShowingTheRowReached) {
    // Enough listed rows that the step takes several slices.
    for (int i = 0; i < 400; ++i) exam("tbBillDailyBill", QString::number(30000 + i), "XR", 10, "11/15/2026 09:00");
    open([&](frmCommission& w) {
        unlock(w);
        w.cmdNext->click();
        w.tmr1_Timer();  // the list
        ASSERT_EQ(w.StepsDone(), 2);
        const int n = w.ListedRows();
        int slices = 0;
        int lastValue = 0;
        while (w.StepsDone() == 2 && w.tmr1->isActive()) {
            w.tmr1_Timer();
            ++slices;
            if (w.StepsDone() == 2) {
                EXPECT_TRUE(w.pb1->isVisible());
                EXPECT_EQ(w.pb1->maximum(), n);
                EXPECT_GT(w.pb1->value(), lastValue);
                EXPECT_FALSE(w.chk[2]->isChecked());
                lastValue = w.pb1->value();
            }
        }
        EXPECT_EQ(w.StepsDone(), 3);
        EXPECT_FALSE(w.pb1->isVisible());
        Q_UNUSED(slices);
    });
}

// A run over many slices writes what a save per row wrote: the work table holds the
// admission of every listed row found fully paid (an admission once per row), and the run
// tags their examinations. It writes in one save, begun with the work table after the last
// balance is read, so the balances step holds nothing while it reads.
TEST_F(CommissionTest, ARunOverManySlicesWritesTheSameRowsInOneSave) {
    QStringList paid = {"27001", "27002", "27005"};
    for (int i = 0; i < 300; ++i) {
        const QString id = QString::number(30000 + i);
        exam("tbBillDailyBill", id, "XR", 10, "11/15/2026 09:00");
        if (i % 4 == 1) exam("tbBillDailyBill", id, "XR", 10, "11/16/2026 09:00");  // listed twice
        if (i % 3 == 0) {
            line(id, "PY", i % 4 == 1 ? 20 : 10, "C");
            paid << id;
        }
    }
    db.Run("INSERT INTO Billing..tbVelkReceivableVimbel (IDNum) VALUES ('26999')");  // an earlier run's
    QStringList expected;
    open([&](frmCommission& w) {
        unlock(w);
        run(w);
        EXPECT_EQ(w.StepsDone(), 0);
        for (int row = 1; row <= w.ListedRows(); ++row)
            if (paid.contains(w.ListedAdmission(row))) expected << w.ListedAdmission(row);
    });
    for (const auto& m : scripted->messages()) ADD_FAILURE() << m.text.toStdString();
    expected.sort();
    ASSERT_EQ(expected.size(), 5 + 100 + 25);  // 100 paid, 25 of them listed twice
    EXPECT_EQ(workTable(), expected);
    EXPECT_EQ(tagged("0000000042"), expected);
    EXPECT_EQ(counter(), "0000000042");
    EXPECT_EQ(runs(), 1);

    const QStringList log = db.Log();
    EXPECT_EQ(log.filter(QRegularExpression("^(BEGIN|COMMIT) TRANSACTION$")), QStringList({"BEGIN TRANSACTION", "COMMIT TRANSACTION"}));
    const qsizetype begin = log.indexOf("BEGIN TRANSACTION"), draw = log.indexOf("Billing..sp_velk_search_lastcommissionnum");
    qsizetype lastBalance = -1;
    for (qsizetype i = 0; i < log.size(); ++i)
        if (log[i].contains("sp_transactions_with_doctor_related_entries")) lastBalance = i;
    EXPECT_LT(lastBalance, begin) << "a write of the work table before the last balance was read";
    EXPECT_EQ(log[begin + 1], "Billing..sp_Velk_Delete_tbVelkReceivableVimbel");
    EXPECT_EQ(draw - begin - 2, expected.size());
    EXPECT_EQ(log.mid(begin + 2, draw - begin - 2).filter("sp_velk_insert_to_tbvelkReceivableVimbel '").size(), expected.size());
}

// The work table's save fails (the disk fills at one of its rows): the run stops with the
// failure told, the work table keeps what it held before, and nothing is tagged or recorded.
TEST_F(CommissionTest, AWorkTableSaveThatFailsLeavesTheTableAsItWas) {
    db.Run("INSERT INTO Billing..tbVelkReceivableVimbel (IDNum) VALUES ('26999')");
    db.FillDiskOnInsert("Billing", "tbVelkReceivableVimbel", "NEW.IDNum = '27005'");
    open([&](frmCommission& w) {
        unlock(w);
        run(w);
        EXPECT_EQ(w.StepsDone(), 0);
        EXPECT_FALSE(w.tmr1->isActive());
        EXPECT_TRUE(w.cmdNext->isEnabled());
    });
    db.FreeDisk("Billing");
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->messages()[0].text.contains("disk")) << scripted->messages()[0].text.toStdString();
    EXPECT_EQ(workTable(), QStringList({"26999"}));
    EXPECT_EQ(taggedLines(), 0);
    EXPECT_EQ(runs(), 0);
    EXPECT_EQ(counter(), "0000000041");
    EXPECT_EQ(SQLConnection()->TransactionLevel(), 0);
}

// Another copy of the program is saving all through a run: the balances are read as ever,
// and the work table's save waits the one bound and is refused with the sentence of every
// save, before anything is written. Once the other copy has finished, the next run goes
// through.
TEST_F(CommissionTest, AnotherCopysSaveRefusesTheRunOnceWithNothingWritten) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    const std::shared_ptr<LockWaitClock> clock = LockWaitClock::install();
    struct ClockBack {
        ~ClockBack() { WaitClock::set(nullptr); }
    } clockBack;
    auto copy = std::make_shared<EmbeddedServer>(folder.path(), cs, false);
    for (const QString& sql : {
             "INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID) VALUES ('E042', 'SANTOS', "
             "'LIZA', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')",
             QString("INSERT INTO Billing..tbVelkLastCommissionNum (LastCommissionNum) VALUES ('0000000041')"),
             QString("INSERT INTO Billing..tbVelkReceivableVimbel (IDNum) VALUES ('26999')"),
             QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                     "VALUES ('27001', '100001', 'R27001', 'XR', 'XR001', 450, '11/03/2026 09:00', 'D')"),
             QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('27001', 'PY', 450, "
                     "'11/20/2026', 'C')")})
        copy->Execute(sql);
    adoptConnection(copy);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    ASSERT_EQ(gCurrentUser->SignIn("E042", "pw", cs), "");
    const auto workTableThere = [&] { return copy->Execute("SELECT IDNum FROM Billing..tbVelkReceivableVimbel").Text("IDNum"); };
    const auto counterThere = [&] { return copy->Execute("SELECT LastCommissionNum FROM Billing..tbVelkLastCommissionNum").Text("LastCommissionNum");
    };
    {
        HeldFile otherSave(QDir(folder.path()).filePath("Billing.db"), "BEGIN IMMEDIATE");
        open([&](frmCommission& w) {
            unlock(w);
            run(w);
            EXPECT_EQ(w.StepsDone(), 0);
            EXPECT_TRUE(w.cmdNext->isEnabled());
        });
        EXPECT_EQ(clock->waited(), EmbeddedServer::kLockWaitMs);
    }
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, "Nothing was saved: the data is locked by another copy of the program. What you entered is still "
                                            "in the window; try again when the other copy has finished.");
    EXPECT_EQ(workTableThere(), "26999");
    EXPECT_EQ(counterThere(), "0000000041");
    EXPECT_EQ(SQLConnection()->TransactionLevel(), 0);

    open([&](frmCommission& w) {
        unlock(w);
        run(w);
    });
    EXPECT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(workTableThere(), "27001");
    EXPECT_EQ(counterThere(), "0000000042");
}

// Two copies of the program on one data folder: the program's connection (this copy) and
// another copy's, with the signed-in clerk, the counter at 41 and, in November, an X-ray of
// 27001 and one of 27002 (450.00 each, both paid) and an ultrasound of 27006 (paid).
class CommissionTwoCopies : public CommissionTest {
protected:
    void SetUp() override {
        CommissionTest::SetUp();
        clock = LockWaitClock::install();
        const QString cs = "Embedded=" + folder.path();
        const auto here = std::make_shared<EmbeddedServer>(folder.path(), cs, false);
        for (const QString& sql : {
                 "INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID) VALUES ('E042', "
                 "'SANTOS', 'LIZA', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')",
                 QString("INSERT INTO Billing..tbVelkLastCommissionNum (LastCommissionNum) VALUES ('0000000041')"),
                 examRow("27001", "XR", "11/03/2026 09:00"), paidRow("27001"),
                 examRow("27002", "XR", "11/04/2026 09:00"), paidRow("27002"),
                 examRow("27006", "US", "11/05/2026 09:00"), paidRow("27006")})
            here->Execute(sql);
        adoptConnection(here);
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("E042", "pw", cs), "");
        other = std::make_shared<EmbeddedServer>(folder.path(), cs, false);
    }
    void TearDown() override {
        other.reset();
        WaitClock::set(nullptr);
        CommissionTest::TearDown();
    }
    static QString examRow(const QString& id, const QString& revenue, const QString& when) {
        return QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                       "VALUES ('%1', '100001', 'R%1', '%2', '%2001', 450, '%3', 'D')")
            .arg(id, revenue, when);
    }
    static QString paidRow(const QString& id) {
        return QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('%1', 'PY', 450, "
                       "'11/20/2026', 'C')")
            .arg(id);
    }
    // The other copy's run of the ultrasound centre, its first save: the work table emptied
    // and filled with its own fully paid admission. Answers the failure told, empty when saved.
    QString otherCopysFirstSave() {
        try {
            other->BeginTrans();
            other->Execute("Billing..sp_Velk_Delete_tbVelkReceivableVimbel");
            other->Execute("Billing..sp_velk_insert_to_tbvelkReceivableVimbel '27006'");
            other->CommitTrans();
            return {};
        } catch (const DbError& e) {
            if (other->TransactionLevel() > 0) other->RollbackTrans();
            return ErrorDescription(e);
        }
    }
    QStringList taggedThere(const QString& number) {
        QStringList ids;
        Recordset rs = other->Execute("SELECT IDNum FROM Billing..tbBillDailyBill WHERE CommissionNum = '" + number + "' ORDER BY IDNum");
        for (; !rs.Eof(); rs.MoveNext()) ids << rs.Fields(0).toString();
        return ids;
    }

    QTemporaryDir folder;
    std::shared_ptr<LockWaitClock> clock;
    std::shared_ptr<EmbeddedServer> other;
};

// The other copy's run comes between this run's save of its fully paid admissions and its
// tagging: it cannot empty or refill this run's list, so this run tags, records and prints
// its own X-rays; the other copy's save goes through once this run has finished.
TEST_F(CommissionTwoCopies, AnotherRunBetweenARunsStepsLeavesTheRunItsExaminations) {
    QString meanwhile = "(not tried)";
    double printedTotal = -1;
    int printedRows = -1;
    open([&](frmCommission& w) {
        unlock(w);
        w.cmdNext->click();
        while (w.StepsDone() < 3 && w.tmr1->isActive()) w.tmr1_Timer();
        ASSERT_EQ(w.StepsDone(), 3);
        meanwhile = otherCopysFirstSave();
        while (w.tmr1->isActive()) w.tmr1_Timer();
        EXPECT_EQ(w.StepsDone(), 0);
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.value(4).toString(), "0000000042");
    // The report as printed: its rows and their total.
    OpenReportFile(reports[0].file, reports[0].values);
    const auto& content = gReport->Content();
    printedRows = content.recordCount;
    int amount = -1;
    for (int i = 0; i < int(content.columns.size()); ++i)
        if (content.columns[i].field == "Amount") amount = i;
    ASSERT_GE(amount, 0);
    printedTotal = 0;
    for (const auto& line : content.lines)
        if (line.kind == report::LineKind::Detail) printedTotal += line.cells[amount].value.toDouble();
    EXPECT_EQ(meanwhile, "Nothing was saved: the data is locked by another copy of the program. What you entered is still in the window; "
                         "try again when the other copy has finished.");
    for (const auto& m : scripted->messages()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(taggedThere("0000000042"), QStringList({"27001", "27002"}));
    EXPECT_EQ(printedRows, 2);
    EXPECT_DOUBLE_EQ(printedTotal, 900);

    // Once the run is over, the other copy's run goes on with its own list.
    EXPECT_EQ(otherCopysFirstSave(), "");
    EXPECT_EQ(other->Execute("SELECT IDNum FROM Billing..tbVelkReceivableVimbel").Text("IDNum"), "27006");
    EXPECT_EQ(taggedThere("0000000042"), QStringList({"27001", "27002"}));
}

// A counter that cannot be read stops the run with its message; while the message is up the
// run holds nothing, so another copy saves at once.
TEST_F(CommissionTwoCopies, WhileTheCounterMessageIsUpAnotherCopySaves) {
    other->Execute("UPDATE Billing..tbVelkLastCommissionNum SET LastCommissionNum = ''");
    QString savedMeanwhile = "(no message)";
    int openAtMessage = -1;
    scripted->onMessage([&](const ScriptedUi::Message&) {
        openAtMessage = SQLConnection()->TransactionLevel();
        clock->resetWaited();
        savedMeanwhile = otherCopysFirstSave();
        if (clock->waited() > 0) savedMeanwhile += " (after a wait)";
    });
    open([&](frmCommission& w) {
        unlock(w);
        run(w);
        EXPECT_EQ(w.StepsDone(), 0);
    });
    scripted->onMessage({});
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, "The table tbVelkLastCommissionNum has no data.");
    EXPECT_EQ(openAtMessage, 0);
    EXPECT_EQ(savedMeanwhile, "");
    EXPECT_TRUE(taggedThere("0000000000").isEmpty());
    EXPECT_EQ(other->Execute("SELECT Count(*) FROM Billing..tbVelkCommissionRun").Fields(0).toInt(), 0);
}

TEST_F(CommissionTest, OneListedRowRunsWithoutTheProgressBar) {
    db.Run("UPDATE Billing..tbBillDailyBill SET CommissionNum = '0000000001' WHERE RevenueID = 'XR'");
    // 27004's X-ray, among the out-patient lines, paid by a line of its own ledger.
    line("27004", "PY", 450, "C");
    open([&](frmCommission& w) {
        unlock(w);
        w.cmdNext->click();
        w.tmr1_Timer();
        ASSERT_EQ(w.ListedRows(), 1);
        EXPECT_FALSE(w.pb1->isVisible());
        w.tmr1_Timer();
        EXPECT_EQ(w.StepsDone(), 3);
    });
}

struct PeriodCase {
    QDate today;
    QDate from, to;  // the defaults
};

class CommissionPeriods : public CommissionTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(CommissionPeriods, ThePreviousCalendarMonthIsTheDefault) {
    const PeriodCase& c = GetParam();
    vb::setClockOverride(QDateTime(c.today, QTime(9, 0)));
    open([&](frmCommission& w) {
        for (QDateEdit* from : {w.DTPicker1, w.DTPicker3}) EXPECT_EQ(from->date(), c.from);
        for (QDateEdit* to : {w.DTPicker2, w.DTPicker4}) EXPECT_EQ(to->date(), c.to);
    });
}

INSTANTIATE_TEST_SUITE_P(Months, CommissionPeriods,
                         ::testing::Values(PeriodCase{QDate(2026, 3, 31), QDate(2026, 2, 1), QDate(2026, 2, 28)},
                                           PeriodCase{QDate(2028, 3, 1), QDate(2028, 2, 1), QDate(2028, 2, 29)},
                                           PeriodCase{QDate(2027, 1, 15), QDate(2026, 12, 1), QDate(2026, 12, 31)}));

TEST_F(CommissionTest, ProcessChecksTheEndAgainstTheStart) {
    open([&](frmCommission& w) {
        unlock(w);
        w.DTPicker1->setDate(QDate(2026, 11, 10));
        w.DTPicker2->setDate(QDate(2026, 11, 9));
        w.cmdNext->click();
        EXPECT_EQ(w.StepsDone(), 0);
        EXPECT_FALSE(w.tmr1->isActive());
        EXPECT_EQ(scripted->lastMessage().text, "Ending date should be later than or equal to starting date.");
        EXPECT_EQ(scripted->lastMessage().title, "Notification");
        w.DTPicker2->setDate(QDate(2026, 11, 10));
        w.cmdNext->click();
        EXPECT_EQ(w.StepsDone(), 1);
        EXPECT_TRUE(w.tmr1->isActive());
        w.tmr1->stop();
    });
}

struct PasswordCase {
    const char* name;
    const char* typed;
    bool accepted;
};

void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

class CommissionPassword : public CommissionTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(CommissionPassword, OnlyThePasswordOpensProcess) {
    const PasswordCase& c = GetParam();
    open([&](frmCommission& w) {
        EXPECT_TRUE(w.txtPassword->isVisible());
        EXPECT_FALSE(w.cmdNext->isEnabled());
        EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);
        w.txtPassword->setFocus();
        QTest::keyClicks(w.txtPassword, c.typed);
        EXPECT_EQ(w.cmdNext->isEnabled(), c.accepted);
        EXPECT_EQ(w.txtPassword->isVisible(), !c.accepted);
        EXPECT_EQ(w.lblPassword->isVisible(), !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(w.txtPassword->text().trimmed().isEmpty());  // not kept once accepted
            run(w);
        } else {
            // Enter on a wrong password says so, and the box holds it selected for retyping.
            QTest::keyClick(w.txtPassword, Qt::Key_Return);
            EXPECT_EQ(scripted->lastMessage().text, "Incorrect password. Process stays disabled.");
            EXPECT_EQ(w.focusWidget(), w.txtPassword);
            EXPECT_EQ(w.txtPassword->selectionLength(), w.txtPassword->text().size());
        }
    });
    // The password shows in no message and reaches no statement.
    for (const auto& m : scripted->messages()) EXPECT_FALSE(m.text.contains("QUIXEL", Qt::CaseInsensitive));
    for (const QString& s : db.Log()) EXPECT_FALSE(s.contains("QUIXEL", Qt::CaseInsensitive)) << s.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Typed, CommissionPassword,
                         ::testing::Values(PasswordCase{"LowerCase", "quixel.brv", true},
                                           PasswordCase{"LeadingBlank", " quixel.brv", true},
                                           PasswordCase{"Short", "quixel.br", false},
                                           PasswordCase{"Other", "quixel-brv", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommissionTest, APasswordTextWithATrailingBlankIsAccepted) {
    open([&](frmCommission& w) {
        w.txtPassword->setText("quixel.brv ");
        EXPECT_TRUE(w.cmdNext->isEnabled());
    });
}

TEST_F(CommissionTest, ThePasswordComesFromTheSettings) {
    PrivateSettings settings;
    SaveSetting("TarvenAR", kCommissionPasswordSection, kCommissionPasswordKey, "Gamma.7");
    open([&](frmCommission& w) {
        w.txtPassword->setText("quixel.brv");
        EXPECT_FALSE(w.cmdNext->isEnabled());
        w.txtPassword->setText("gamma.7");
        EXPECT_TRUE(w.cmdNext->isEnabled());
    });
}

TEST_F(CommissionTest, TabsSwitchPanelsWithTheirLooks) {
    open([&](frmCommission& w) {
        const QList<QLabel*> tabs = {w.lbl1000, w.lbl1001, w.lbl1002};
        const QList<QWidget*> panels = {w.pic1, w.pic2, w.pic3};
        EXPECT_EQ(w.lbl1000->text(), "   New");
        EXPECT_EQ(w.lbl1001->text(), "   Reprint");
        EXPECT_EQ(w.lbl1002->text(), "   Unpaid");
        for (int selected : {0, 1, 2, 0}) {
            QTest::mouseClick(tabs[selected], Qt::LeftButton);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(panels[i]->isVisible(), i == selected);
                EXPECT_EQ(tabs[i]->palette().color(QPalette::Window), i == selected ? QColor(192, 192, 192) : QColor(128, 128, 128));
                if (i != selected) EXPECT_EQ(tabs[i]->palette().color(QPalette::WindowText), QColor(192, 192, 192));
            }
        }
        EXPECT_EQ(w.Combo1->count(), 2);
        EXPECT_EQ(w.Combo1->itemText(0), "X-Ray (XR)");
        EXPECT_EQ(w.Combo2->itemText(1), "Ultrasound (US)");
    });
}

TEST_F(CommissionTest, ReprintFindsARunAndPrintsItAgain) {
    db.Run("INSERT INTO Billing..tbVelkCommissionRun (CommissionNum, StartDate, EndingDate, RunDate, RunTime, RevenueID) "
           "VALUES ('0000000042', '11/01/2026', '11/30/2026', '12/01/2026', '02:05 pm', 'US')");
    open([&](frmCommission& w) {
        QTest::mouseClick(w.lbl1001, Qt::LeftButton);
        EXPECT_EQ(w.cmdPrint->text(), "&Find");
        EXPECT_EQ(w.txtControlNum->maxLength(), 10);
        QTest::keyClicks(w.txtControlNum, "4a2-");
        EXPECT_EQ(w.txtControlNum->text(), "42");
        QTest::keyClick(w.txtControlNum, Qt::Key_Return);
        EXPECT_EQ(w.cmdPrint->text(), "&Reprint");
        EXPECT_FALSE(w.txtControlNum->isEnabled());
        EXPECT_EQ(w.txtControlNum->text(), "0000000042");  // found without its zeros, shown as the run holds it
        EXPECT_EQ(w.lblIssueDate->text(), "12/01/2026");
        EXPECT_EQ(w.lblIssueTime->text(), "02:05 pm");
        EXPECT_EQ(w.lblDepartment->text(), "ULTRASOUND");
        EXPECT_EQ(w.lblDateRange->text(), "11/01/2026 - 11/30/2026");
        w.cmdPrint->click();
        w.cmdPrint->click();
        w.cmdCancel->click();
        EXPECT_EQ(w.cmdPrint->text(), "&Find");
        EXPECT_TRUE(w.txtControlNum->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.txtControlNum);
        EXPECT_TRUE(w.txtControlNum->text().isEmpty());
        EXPECT_TRUE(w.lblDateRange->text().isEmpty());
        EXPECT_TRUE(w.pic2->isVisible());
        w.cmdCancel->click();  // nothing on display: back to New
        EXPECT_TRUE(w.pic1->isVisible());
        EXPECT_FALSE(w.pic2->isVisible());
    });
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].values, QVariantList({"12/01/2026", "02:05 pm", "11/01/2026 - 11/30/2026", "ULTRASOUND COMMISSION REPORT", "0000000042"}));
    EXPECT_EQ(reports[1].values, reports[0].values);
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(CommissionTest, ARunThatDoesNotExistIsNotPrinted) {
    open([&](frmCommission& w) {
        QTest::mouseClick(w.lbl1001, Qt::LeftButton);
        QTest::keyClicks(w.txtControlNum, "77");
        w.cmdPrint->click();
        EXPECT_EQ(w.cmdPrint->text(), "&Find");
        EXPECT_TRUE(w.txtControlNum->isEnabled());
        EXPECT_TRUE(w.lblDateRange->text().isEmpty());
        w.PrintCommissionReport("0000000077");
    });
    EXPECT_TRUE(reports.isEmpty());
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(scripted->messages()[0].text, "Control No. does not exist.");
    EXPECT_EQ(scripted->messages()[0].title, "Notification");
    EXPECT_EQ(scripted->messages()[0].icon(), 0);
}

TEST_F(CommissionTest, TheUnpaidReportTakesItsFiveValuesReversedPeriodIncluded) {
    open([&](frmCommission& w) {
        QTest::mouseClick(w.lbl1002, Qt::LeftButton);
        w.Combo2->setCurrentIndex(1);
        w.DTPicker3->setDate(QDate(2026, 3, 1));
        w.DTPicker4->setDate(QDate(2026, 3, 31));
        w.cmdLook->click();
        w.Combo2->setCurrentIndex(0);
        w.DTPicker3->setDate(QDate(2026, 11, 30));
        w.DTPicker4->setDate(QDate(2026, 11, 1));
        w.cmdLook->click();
    });
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "commissionunpaid.rpt");
    EXPECT_EQ(reports[0].caption, "Commission (Unpaid) Report");
    EXPECT_EQ(reports[0].values, QVariantList({"03/01/2026 - 03/31/2026", "ULTRASOUND COMMISSION (UNPAID) REPORT", "US", "03/01/2026", "03/31/2026"}));
    EXPECT_EQ(reports[1].values, QVariantList({"11/30/2026 - 11/01/2026", "X-RAY COMMISSION (UNPAID) REPORT", "XR", "11/30/2026", "11/01/2026"}));
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(CommissionTest, TheExamsReportOpensWithoutValues) {
    open([&](frmCommission& w) { w.cmdExams->click(); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "examswithoutcommission.rpt");
    EXPECT_EQ(reports[0].caption, "Exams Without Commission");
    EXPECT_TRUE(reports[0].values.isEmpty());
}

// The report files on the server's rows: what each lists and adds up.
TEST_F(CommissionTest, TheReportFilesListAndAddUpTheExaminations) {
    db.Run("UPDATE Billing..tbBillDailyBill SET CommissionNum = '0000000042' WHERE IDNum IN ('27001', '27005') AND RevenueID = 'XR'");
    struct Case {
        const char* file;
        QVariantList values;
        int rows;
        double total;
    };
    const Case cases[] = {
        {"commission", {"12/12/2026", "10:00 am", "11/01/2026 - 11/30/2026", "X-RAY COMMISSION REPORT", "42"}, 4, 750},
        {"commission", {"12/12/2026", "10:00 am", "11/01/2026 - 11/30/2026", "X-RAY COMMISSION REPORT", "0000000042"}, 4, 750},
        {"commission", {"", "", "", " COMMISSION REPORT", "0000000043"}, 0, 0},
        {"commissionunpaid", {"", "", "XR", "11/01/2026", "11/30/2026"}, 3, 1350},
        {"commissionunpaid", {"", "", "US", "11/01/2026", "11/30/2026"}, 1, 1200},
        {"commissionunpaid", {"", "", "XR", "11/30/2026", "11/01/2026"}, 0, 0},
        {"examswithoutcommission", {}, 5, 3000},
    };
    for (const Case& c : cases) {
        OpenReportFile(gReportFolder + "/" + c.file + ".rpt", c.values);
        const auto& content = gReport->Content();
        EXPECT_EQ(content.recordCount, c.rows) << c.file;
        int column = -1;
        for (int i = 0; i < int(content.columns.size()); ++i)
            if (content.columns[i].field == "Amount") column = i;
        ASSERT_GE(column, 0) << c.file;
        double total = 0;
        for (const auto& line : content.lines)
            if (line.kind == report::LineKind::Detail) total += line.cells[column].value.toDouble();
        EXPECT_DOUBLE_EQ(total, c.total) << c.file;
    }
}

TEST_F(CommissionTest, TheMenuCommandOpensTheWindow) {
    RegisterDoctors();
    scripted->onModal("frmCommission", [](QWidget* w) { EXPECT_EQ(w->windowTitle(), " Doctors' Commission"); });
    frmMain::instance().menuItem("mnuCommission")->trigger();
    EXPECT_EQ(scripted->modalsShown(), QStringList({"frmCommission"}));
}

}  // namespace
}  // namespace ar::test
