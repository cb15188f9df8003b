// The clinic-rental windows on a test server: the charges and balances lists, the site's
// light bill, the individual assessment, and the payment and revocation of lines.
#include "shell/ModTestFixture.h"
#include "support/AmountFigures.h"
#include "support/QtPrinting.h"

#include "masterfiles/frmIndividualAssess.h"
#include "masterfiles/frmPayment.h"
#include "masterfiles/frmQTNRentals.h"
#include "masterfiles/frmRentals.h"
#include "masterfiles/RentalPayments.h"
#include "masterfiles/RentalStatements.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Clock.h"
#include "shell/ctlGrid.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <ostream>


namespace ar::test {
namespace {

class RentalWindows : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        vb::setClockOverride(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        gClientName = "TEST";
        db.Run(R"(
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, GrossRental, RentalWTax, RentalVAT, LightBill, ElectricRate, TelBill, WaterBill, Cable, RoomId) VALUES
    ('D002', 'AQUINO', 'TERESA', 'M', 8500, 5, 12, 1350, 11.25, 450, 180, 350, 'R201'),
    ('D003', 'O''BRIEN', 'PAT', 'J', 12000, 5, 12, 0, 10, 600, 250, 0, 'R305');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D009', 'NO', 'CLINIC', 'X'), ('123', 'REYES', 'JOSE', 'C');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('13', 'ELECTRIC'), ('MC', 'MEDICARE');
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, Amount, Status) VALUES ('OR1', '11/05/2026', '0D005R', 5000, NULL),
    ('OR2', '11/06/2026', '0D005R', NULL, NULL), ('OR3', '11/07/2026', '0D002R', 10000, NULL), ('OR5', '11/08/2026', 'D005', 9000, NULL),
    ('ORX', '11/09/2026', 'CO0101', 8000, NULL), ('ORC', '11/10/2026', '0D005R', 1000, 'C');
)");
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        SignedInTest::TearDown();
    }

    // One assessment line.
    void line(const QString& doctor, const QString& ref, const QString& code, const QString& date, double amount,
              const QString& orNumber = "NULL", const QString& status = "NULL") {
        db.Run(QString("INSERT INTO Billing..tbCashassessment (HospNum, IDNum, Occupant, OccupantName, Refnum, RevenueID, "
                       "TransDate, Amount, ORNumber, RecordStatus, isPartial) VALUES ('0%1R', '0%1B', '%1', 'TENANT %1', "
                       "'%2', '%3', '%4', %5, %6, %7, 0)")
                   .arg(doctor, ref, code, date)
                   .arg(amount)
                   .arg(orNumber, status));
    }

    QStringList sentWith(const QString& part) {
        QStringList out;
        for (const QString& s : db.Log())
            if (s.contains(part, Qt::CaseInsensitive)) out << s;
        db.ClearLog();
        return out;
    }

    QStringList shown() {
        QStringList out;
        for (const auto& m : scripted->messages()) out << QString("%1|%2|%3").arg(m.text).arg(m.buttons).arg(m.title);
        scripted->clearMessages();
        return out;
    }

    template <class W>
    void open(const char* name, void (*command)(), const std::function<void(W&)>& steps) {
        bool ran = false;
        scripted->onModal(name, [&](QWidget* w) {
            ran = true;
            steps(*static_cast<W*>(w));
        });
        command();
        ASSERT_TRUE(ran);
    }

    static void period(QList<QDateEdit*>& pickers, const QDate& from, const QDate& to) {
        pickers[0]->setDate(from);
        pickers[1]->setDate(to);
    }

    int lines(const QString& where) { return db.Count("Billing..tbCashassessment WHERE " + where); }

    void refuseInsertsOf(const QString& code) {
        const QByteArray sql = "CREATE TRIGGER Billing.trRefuse BEFORE INSERT ON tbCashassessment WHEN NEW.RevenueID = '" +
                               code.toLatin1() + "' BEGIN SELECT RAISE(ABORT, 'Line refused.'); END";
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db.server().Handle(), sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }
};

const QString kSaved = QString("Data was successfully saved.|%1|Information").arg(vbInformation);
const QString kNothing = QString("There are no entries to save.|%1|Information").arg(vbInformation);

TEST_F(RentalWindows, ChargesAreListedRecomputedOnEditAndAssessedInOneRun) {
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        EXPECT_EQ(w.windowTitle(), "Charge Electric Bill");
        EXPECT_EQ(w.dtpPeriod[0]->date(), QDate(2026, 12, 10));  // the workstation's day
        EXPECT_EQ(w.grdCharges->Rows(), 2);
        EXPECT_EQ(w.grdCharges->GetText(0, 8), "Per KwHrs");
        EXPECT_EQ(w.grdCharges->GetColWidth(12), 0);  // the balance is hidden
        EXPECT_EQ(w.grdBalances->Cols(), 14);

        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
        ctlGrid* g = w.grdCharges;
        ASSERT_EQ(g->Rows(), 3);
        EXPECT_EQ(g->GetText(1, 1), "D0021226R");
        EXPECT_EQ(g->GetText(1, 2), "AQUINO, TERESA M");
        EXPECT_EQ(g->GetText(1, 3), "8,500.00");
        EXPECT_EQ(g->GetText(1, 10), "1,350.00");
        EXPECT_EQ(g->GetText(1, 9), "120.00");
        EXPECT_EQ(g->GetText(1, 13), "0D002B");
        EXPECT_EQ(g->GetText(1, 14), "0D002R");

        // Editing Misc. alone puts rate × consumption into Light.
        g->SetRow(1);
        g->SetText(1, 9, "100.00");
        g->SetText(1, 11, "250.00");
        w.grdCharges_AfterValidate();
        EXPECT_EQ(g->GetText(1, 10), "1,125.00");
        // The product is exact to the centavo at sixteen digits and more.
        const QString rate = g->GetText(1, 8);
        const struct {
            const char* rate;
            const char* watts;
            const char* light;
        } products[] = {{"9,223,372,036.85", "99999.99", "922,337,111,451,279.63"}, {"0.125", "3", "0.39"},
                        {"1234567890123456789012345678901", "2", "2,469,135,780,246,913,578,024,691,357,802.00"}};
        for (const auto& p : products) {
            g->SetText(1, 8, p.rate);
            g->SetText(1, 9, p.watts);
            w.grdCharges_AfterValidate();
            EXPECT_EQ(g->GetText(1, 10), p.light) << p.rate << " x " << p.watts;
        }
        g->SetText(1, 8, rate);
        g->SetText(1, 9, "100.00");
        w.grdCharges_AfterValidate();
        db.ClearLog();
        w.fltAssess_Click();
        EXPECT_EQ(shown(), QStringList{kSaved});
        EXPECT_FALSE(w.isVisible());
    });
    const QStringList saved = sentWith("sp_Velk_SaveBill");
    EXPECT_EQ(saved, (QStringList{
                         "BILLING..sp_Velk_SaveBill '0D002R', '0D002B', 'AQUINO, TERESA M', 'D0021226R', '13', '12/31/2026', "
                         "'E042', 1125, 100,'',''",
                         "BILLING..sp_Velk_SaveBill '0D002R', '0D002B', 'AQUINO, TERESA M', 'D0021226R', 'MC', '12/31/2026', "
                         "'E042', 250,'',''"}));
    EXPECT_EQ(lines("Refnum = 'D0021226R' AND Occupant = 'D002'"), 2);
    EXPECT_EQ(db.Scalar("SELECT Quantity FROM Billing..tbCashassessment WHERE RevenueID = '13'").toDouble(), 100);
}

// A figure still open in its cell when Assess is pressed by its shortcut is assessed; a Per
// KwHrs that would make the Light more than money holds is refused in its cell, in a
// sentence naming it, never met as an overflow at Assess.
TEST_F(RentalWindows, AssessByItsShortcutTakesTheOpenCellAndALightPastMoneyIsRefused) {
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
        ctlGrid* g = w.grdCharges;
        ASSERT_EQ(g->Rows(), 3);
        const auto typeInto = [&](int col, const QString& text) {
            g->SetRow(1);
            g->SetCol(col);
            g->ShowEntry();
            g->txtEntry->selectAll();
            QTest::keyClicks(g->txtEntry, text);
        };
        typeInto(8, "10000000000000");
        QTest::keyClick(g->txtEntry, Qt::Key_Tab);
        const QStringList told = shown();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith("Light (Per KwHrs times Watts) cannot be more than 922,337,203,685,477.58!|")) << told[0].toStdString();
        EXPECT_EQ(g->GetText(1, 8), "11.25");
        EXPECT_EQ(g->GetText(1, 10), "1,350.00");
        QTest::keyClick(g->txtEntry, Qt::Key_Escape);

        typeInto(11, "5,000.00");
        db.ClearLog();
        QTest::keyClick(g->txtEntry, Qt::Key_A, Qt::AltModifier);
        QTest::qWaitFor([&] { return !w.isVisible(); }, 1000);
        EXPECT_EQ(shown(), QStringList{kSaved});
    });
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbCashassessment WHERE RevenueID = 'MC'").toDouble(), 5000);
}

TEST_F(RentalWindows, AnOpenEarlierAssessmentIsCarriedAsTheBalanceOnce) {
    line("D003", "D0031026R", "28", "10/31/2026", 12000);
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
        EXPECT_EQ(w.grdCharges->GetText(2, 12), "12,000.00");
        w.fltAssess_Click();
    });
    EXPECT_EQ(lines("RevenueID = 'BB' AND Amount = 12000"), 1);
    EXPECT_EQ(lines("Refnum = 'D0031026R' AND RecordStatus = 'C'"), 1);
    // The next period finds nothing left to carry.
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        period(w.dtpPeriod, QDate(2027, 1, 1), QDate(2027, 1, 31));
        w.cmdGenerate_Click();
        EXPECT_EQ(w.grdCharges->GetText(2, 12), "12,000.00");  // the BB line itself, still open
    });
}

TEST_F(RentalWindows, EveryListedBalanceIsReAssessedAndListedOnce) {
    for (const char* d : {"D002", "D003", "D009"}) {
        const QString ref = QString(d) + "1026R";
        line(d, ref, "28", "10/31/2026", 1000, "'OR1'", "'1'");
        line(d, ref, "13", "10/31/2026", 300);
        line(d, ref, "MC", "10/31/2026", 50);
    }
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        period(w.dtpPeriod, QDate(2026, 11, 1), QDate(2026, 11, 30));
        w.cmdGenerate_Click();
        ASSERT_EQ(w.grdBalances->Rows(), 4);  // three balances
        EXPECT_EQ(w.grdBalances->GetText(1, 10), "300.00");
        EXPECT_EQ(w.grdBalances->GetText(1, 5), "1,000.00");
        db.ClearLog();
        w.fltReAssess_Click();
        EXPECT_EQ(shown(), QStringList{kSaved});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.grdBalances->Rows(), 2);
        EXPECT_EQ(w.grdBalances->GetText(1, 1), "");
    });
    const QStringList re = sentWith("sp_Velk_SaveReAssessBill");
    ASSERT_EQ(re.size(), 6);
    EXPECT_TRUE(re[0].endsWith("'13', '11/30/2026', 'E042', 300")) << re[0].toStdString();
    EXPECT_TRUE(re[1].endsWith("'MC', '11/30/2026', 'E042', 50"));
    EXPECT_EQ(lines("RecordStatus = 'C'"), 6);
    EXPECT_EQ(lines("TransDate = '11/30/2026' AND IsNull(ORNumber, '') = ''"), 6);
    // Later, the re-assessed lines are the balance, listed once.
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
        EXPECT_EQ(w.grdBalances->Rows(), 4);
        EXPECT_EQ(w.grdBalances->GetText(1, 10), "300.00");
    });
}

// Balances keep their centavos, in the list and in what is re-assessed: a rental paid in
// part by a receipt, and electricity and other charges left open beside a paid rental.
TEST_F(RentalWindows, BalancesAreListedAndReAssessedToTheCentavo) {
    line("D002", "D0021026R", "28", "10/31/2026", 9500.50);
    line("D002", "D0021026R", "WT", "10/31/2026", 475.03);
    db.Run("INSERT INTO Billing..tbCashAssessPayment (AssessID, Refnum, RevenueID, ORNumber, Amount) SELECT AssessID, Refnum, "
           "RevenueID, 'OR3', 4000 FROM Billing..tbCashassessment WHERE Refnum = 'D0021026R' AND RevenueID = '28'");
    line("D003", "D0031026R", "28", "10/31/2026", 8500, "'OR1'", "'1'");
    line("D003", "D0031026R", "13", "10/31/2026", 1912.50);
    line("D003", "D0031026R", "MC", "10/31/2026", 250.25);
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        period(w.dtpPeriod, QDate(2026, 11, 1), QDate(2026, 11, 30));
        w.cmdGenerate_Click();
        ASSERT_EQ(w.grdBalances->Rows(), 3);
        // Total, payment, rental, light, misc., and the three balances.
        const struct {
            int row;
            QStringList figures;
        } listed[] = {
            {1, {"9,025.47", "4,000.00", "9,500.50", "0.00", "0.00", "5,025.47", "0.00", "0.00"}},
            {2, {"10,662.75", "8,500.00", "8,500.00", "1,912.50", "250.25", "0.00", "1,912.50", "250.25"}},
        };
        const int columns[] = {3, 5, 6, 7, 8, 9, 10, 11};
        for (const auto& l : listed)
            for (int k = 0; k < 8; ++k) EXPECT_EQ(w.grdBalances->GetText(l.row, columns[k]), l.figures[k]) << l.row << " " << columns[k];
        db.ClearLog();
        w.fltReAssess_Click();
    });
    const QStringList re = sentWith("sp_Velk_SaveReAssessBill");
    ASSERT_EQ(re.size(), 3);
    EXPECT_TRUE(re[0].endsWith("'28', '11/30/2026', 'E042', 5025.47")) << re[0].toStdString();
    EXPECT_TRUE(re[1].endsWith("'13', '11/30/2026', 'E042', 1912.5")) << re[1].toStdString();
    EXPECT_TRUE(re[2].endsWith("'MC', '11/30/2026', 'E042', 250.25")) << re[2].toStdString();
    EXPECT_EQ(lines("TransDate = '11/30/2026' AND Amount IN (5025.47, 1912.5, 250.25)"), 3);
}

TEST_F(RentalWindows, AnEmptyListOrAFailingLineKeepsTheWindowAndRecordsNothing) {
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        w.fltAssess_Click();
        w.fltReAssess_Click();
        EXPECT_EQ(shown(), (QStringList{kNothing, kNothing}));
        EXPECT_TRUE(w.isVisible());

        refuseInsertsOf("MC");
        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
        w.grdCharges->SetText(1, 11, "10.00");
        w.fltAssess_Click();
        const QStringList messages = shown();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("Line refused.")) << messages[0].toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.grdCharges->GetText(1, 11), "10.00");
    });
    EXPECT_EQ(lines("1 = 1"), 0);  // the electricity line before it was rolled back
    EXPECT_EQ(db.connection()->TransactionLevel(), 0);
}

TEST_F(RentalWindows, TheSiteLightBillRecordsElectricityBeforeGoodWill) {
    open<frmQTNRentals>("frmQTNRentals", mnuElectric_Click, [&](frmQTNRentals& w) {
        EXPECT_EQ(w.grdCharges->Cols(), 16);
        EXPECT_EQ(w.grdCharges->GetText(0, 15), "GoodWill");
        EXPECT_EQ(w.grdCharges->GetText(0, 13), "");
        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
        ctlGrid* g = w.grdCharges;
        ASSERT_EQ(g->Rows(), 3);
        EXPECT_EQ(g->GetText(1, 4), "1,020.00");  // EVAT
        EXPECT_EQ(g->GetText(1, 13), "0D002R");
        g->SetText(1, 15, "500.00");
        g->SetText(2, 11, "");      // an emptied Light: no electricity line
        // A good will that is no figure stops the whole run before any line is written.
        g->SetText(2, 15, "12 34");
        db.ClearLog();
        w.fltAssess_Click();
        const QStringList refused = shown();
        ASSERT_EQ(refused.size(), 1);
        EXPECT_TRUE(refused[0].startsWith("Please enter a numeric value for GoodWill!|48|")) << refused[0].toStdString();
        EXPECT_TRUE(sentWith("sp_Velk_SaveLightBill").isEmpty());
        if (g->txtEntry->isVisible()) QTest::keyClick(g->txtEntry, Qt::Key_Escape);
        g->SetText(2, 15, "0.00");
        db.ClearLog();
        w.fltAssess_Click();
        EXPECT_EQ(shown(), QStringList{kSaved});
    });
    EXPECT_EQ(sentWith("sp_Velk_SaveLightBill"),
              (QStringList{"BILLING..sp_Velk_SaveLightBill '0D002R', '0D002B', 'AQUINO, TERESA M', 'D0021226R', '13', "
                           "'12/31/2026', 'E042', 1350, 120",
                           "BILLING..sp_Velk_SaveLightBill '0D002R', '0D002B', 'AQUINO, TERESA M', 'D0021226R', 'MH', "
                           "'12/31/2026', 'E042', 500"}));
}

TEST_F(RentalWindows, AnIndividualAssessment) {
    gClientName = "NWF";
    open<frmIndividualAssess>("frmIndividualAssess", mnuIndividualAssess_Click, [&](frmIndividualAssess& w) {
        EXPECT_EQ(w.windowTitle(), "Rental Assessment Entry");
        EXPECT_TRUE(w.txtKWH->isVisible());
        EXPECT_EQ(w.dtpPeriodEnd->date(), QDate(2026, 12, 10));

        // A number stays only beside the name its look-up found: one typed and left without
        // a look-up goes, without a look-up or a word.
        w.txtDoctorID->setText("D002");
        db.ClearLog();
        w.txtDoctorID_LostFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.txtDoctorID->text(), "");
        EXPECT_TRUE(db.Log().isEmpty()) << db.Log().join('\n').toStdString();
        EXPECT_TRUE(shown().isEmpty());
        w.txtDoctorID->setText("123");
        w.cmdSearchDoctor_Click();
        EXPECT_EQ(w.txtOccupant->text(), "REYES, JOSE C");
        w.txtDoctorID_LostFocus();
        EXPECT_EQ(w.txtDoctorID->text(), "123") << "found: it stays";
        QTest::keyClicks(w.txtDoctorID, "X");  // changed by hand: the name found before goes
        EXPECT_EQ(w.txtOccupant->text(), "");
        w.txtDoctorID_LostFocus();
        EXPECT_EQ(w.txtDoctorID->text(), "");

        // Nothing to record is refused before the question.
        w.cmdSave_Click();
        EXPECT_EQ(shown(), QStringList{QString("Please enter the occupant, revenue and amount.|%1|").arg(vbInformation) +
                                       scripted->appTitle()});

        w.txtDoctorID->setText("123");
        w.cmdSearchDoctor_Click();
        EXPECT_EQ(w.txtOccupant->text(), "REYES, JOSE C");
        w.txtRevenueID->setText("13");
        w.cmdSearchRevenue_Click();
        EXPECT_EQ(w.txtRevenueName->text(), "ELECTRIC");
        w.dtpPeriodStart->setDate(QDate(2026, 1, 1));
        w.dtpPeriodEnd->setDate(QDate(2026, 1, 31));
        w.txtAmount->setText("1,250.50");  // read whole
        w.txtQuantity->setText("110");
        w.txtKWH->setText("42");
        scripted->pushAnswer(vbNo);  // "Please check entries": nothing is written
        w.cmdSave_Click();
        EXPECT_EQ(w.txtOccupant->text(), "REYES, JOSE C");
        scripted->pushAnswer(vbYes);
        scripted->pushAnswer(vbNo);  // "New Assessment?": cleared all the same
        db.ClearLog();
        w.cmdSave_Click();
        EXPECT_EQ(w.txtDoctorID->text(), "");
        EXPECT_EQ(w.txtAmount->text(), "0");
        EXPECT_EQ(w.txtKWH->text(), "42");
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(sentWith("sp_Velk_SaveBill"),
              QStringList{"Billing..sp_Velk_SaveBill '0123R', '0123B', 'REYES, JOSE C', '123126R', '13', '01/01/2026', "
                          "'E042', 1250.5, 110,'01/31/2026','42'"});
    EXPECT_EQ(lines("Refnum = '123126R' AND Amount = 1250.5 AND Occupant = '123'"), 1);
}

// Any revenue code of the code table is found, by its code or the beginning of its name; a
// charge is above zero.
TEST_F(RentalWindows, TheIndividualAssessmentTakesAnyRevenueCodeAndRefusesANegativeCharge) {
    db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY')");
    open<frmIndividualAssess>("frmIndividualAssess", mnuIndividualAssess_Click, [&](frmIndividualAssess& w) {
        const struct {
            const char* typed;
            const char* code;
            const char* name;
        } codes[] = {{"13", "13", "ELECTRIC"}, {"medi", "MC", "MEDICARE"}, {"LAB", "LB", "LABORATORY"}};
        for (const auto& c : codes) {
            w.txtRevenueID->setText(c.typed);
            w.cmdSearchRevenue_Click();
            EXPECT_EQ(w.txtRevenueID->text(), c.code) << c.typed;
            EXPECT_EQ(w.txtRevenueName->text(), c.name) << c.typed;
        }
        w.txtDoctorID->setText("D002");
        w.txtOccupant->setText("AQUINO, TERESA M");
        w.txtAmount->setText("-500");
        scripted->clearMessages();
        w.cmdSave_Click();
        EXPECT_EQ(scripted->lastMessage().text, "The amount must be above zero. A charge is taken back by revoking it.");
        EXPECT_EQ(scripted->messages().size(), 1);  // refused before the question
    });
    EXPECT_EQ(lines("1 = 1"), 0);
}

// The amount and the watts take numbers only: typed letters are not taken, and a text that
// is not a number (pasted, say) is refused at the save with the field's name, before any
// other check, so that the box never shows other than what would be saved.
TEST_F(RentalWindows, TheIndividualAssessmentsNumberBoxesShowOnlyWhatIsSaved) {
    const struct {
        const char* box;
        const char* typed;
        const char* shows;      // after typing
        const char* set;        // put in whole
        const char* refusal;    // at the save
    } cases[] = {
        {"txtQuantity", "12.5kw", "12.5kw", "12.5kw", "Please enter a numeric value for Watts!"},
        {"txtAmount", "abc", "abc", "abc", "Please enter a numeric value for Amount!"},
        {"txtQuantity", "-3", "-3", "-3", "Watts cannot be less than zero!"},
    };
    open<frmIndividualAssess>("frmIndividualAssess", mnuIndividualAssess_Click, [&](frmIndividualAssess& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.set);
            auto* box = w.findChild<QLineEdit*>(c.box);
            ASSERT_NE(box, nullptr);
            w.txtDoctorID->setText("D002");
            w.txtOccupant->setText("AQUINO, TERESA M");
            w.txtRevenueID->setText("13");
            w.txtRevenueName->setText("ELECTRICITY");
            w.txtAmount->setText("100");
            w.txtQuantity->clear();
            box->clear();
            QTest::keyClicks(box, c.typed);
            EXPECT_EQ(box->text(), c.shows);
            box->setText(c.set);
            scripted->clearMessages();
            w.cmdSave_Click();
            ASSERT_EQ(scripted->messages().size(), 1);
            EXPECT_EQ(scripted->lastMessage().text, c.refusal);
            EXPECT_EQ(box->text(), c.set);
        }
    });
    EXPECT_EQ(lines("1 = 1"), 0);
}

// The payment's OR amount keeps what is typed or put there whole, and what is no number is
// refused at the save, before any receipt is looked up.
TEST_F(RentalWindows, ThePaymentsOrAmountShowsOnlyWhatIsSaved) {
    open<frmPayment>("frmPayment", mnuPayment_Click, [&](frmPayment& w) {
        w.txtORAmount->clear();
        QTest::keyClicks(w.txtORAmount, "1,2x0.5");
        EXPECT_EQ(w.txtORAmount->text(), "1,2x0.5");
        w.txtRevenueID->setText("13");
        w.txtORNumber->setText("OR3");
        w.txtORAmount->setText("12.5kw");
        scripted->clearMessages();
        db.ClearLog();
        w.cmdSave_Click();
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().text, "Please enter a numeric value for OR Amount!");
        EXPECT_TRUE(sentWith("tbCashORMaster").isEmpty());
    });
}

// Electricity and good will of a month are charged once: a saved tenant is offered no
// light bill again, and a second line of them under the month's reference is refused.
TEST_F(RentalWindows, AMonthsLightBillAndGoodWillAreChargedOnce) {
    auto generate = [&](frmQTNRentals& w) {
        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
    };
    open<frmQTNRentals>("frmQTNRentals", mnuElectric_Click, [&](frmQTNRentals& w) {
        generate(w);
        w.grdCharges->SetText(1, 15, "500.00");
        w.fltAssess_Click();
    });
    EXPECT_EQ(lines("Refnum = 'D0021226R'"), 2);
    scripted->clearMessages();
    open<frmQTNRentals>("frmQTNRentals", mnuElectric_Click, [&](frmQTNRentals& w) {
        generate(w);
        EXPECT_EQ(w.grdCharges->GetText(1, 11), "0.00");
        EXPECT_EQ(w.grdCharges->GetText(1, 12), "0.00");
        w.fltAssess_Click();
        EXPECT_EQ(shown(), QStringList{kNothing});
        // Typed again: refused whole, nothing of the run recorded.
        w.grdCharges->SetText(1, 11, "1,350.00");
        w.grdCharges->SetText(2, 15, "100.00");
        w.fltAssess_Click();
        const QStringList messages = shown();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("Revenue 13 of assessment D0021226R has already been charged.")) << messages[0].toStdString();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(lines("Refnum LIKE 'D00%1226R'"), 2);
    // A revoked charge may be made again.
    db.Run("UPDATE Billing..tbCashassessment SET ORNumber = 'REVOKED', RecordStatus = 'R' WHERE RevenueID = '13'");
    open<frmRentals>("frmRentals", mnuElectric2_Click, [&](frmRentals& w) {
        period(w.dtpPeriod, QDate(2026, 12, 1), QDate(2026, 12, 31));
        w.cmdGenerate_Click();
        EXPECT_EQ(w.grdCharges->GetText(1, 10), "1,350.00");
        w.fltAssess_Click();
    });
    EXPECT_EQ(lines("Refnum = 'D0021226R' AND RevenueID = '13' AND RecordStatus IS NULL"), 1);
}

TEST_F(RentalWindows, ThePaymentWindowsTwoModes) {
    open<frmPayment>("frmPayment", mnuRevoke_Click, [&](frmPayment& w) {
        EXPECT_EQ(w.windowTitle(), "Revoke Assessment");
        EXPECT_TRUE(w.cmdRevoke->isVisible());
        EXPECT_FALSE(w.cmdSave->isVisible());
        EXPECT_FALSE(w.txtORNumber->isVisible());
        EXPECT_FALSE(w.lblORAmount->isVisible());
        EXPECT_TRUE(w.txtRevenueID->isReadOnly());
        EXPECT_FALSE(w.cmdSearchRevenue->isEnabled());
    });
    open<frmPayment>("frmPayment", mnuPayment_Click, [&](frmPayment& w) {
        EXPECT_EQ(w.windowTitle(), "Post Payment");
        EXPECT_FALSE(w.cmdRevoke->isVisible());
        EXPECT_TRUE(w.cmdSave->isVisible());
        EXPECT_TRUE(w.txtORNumber->isVisible());
        EXPECT_FALSE(w.txtRevenueID->isReadOnly());
        EXPECT_FALSE(w.cmdSearchRevenue->isVisible());
        EXPECT_EQ(w.txtORAmount->text(), "0");
        EXPECT_EQ(w.grdCharges->GetText(0, 5), "OR Number");

        w.txtORNumber->setText("OR1");
        w.LoadORAmount();
        EXPECT_EQ(w.txtORAmount->text(), "5,000.00");
        w.txtORNumber->setText("OR2");
        w.LoadORAmount();
        EXPECT_EQ(w.txtORAmount->text(), "0.00");
        w.txtORNumber->setText("NONE");
        w.LoadORAmount();
        EXPECT_EQ(w.txtORAmount->text(), "0");
    });
}

// The list of an assessment's lines shows its seven columns (the first hidden) whole, the
// line's status last, without scrolling sideways.
TEST_F(RentalWindows, ThePaymentListShowsEveryColumn) {
    line("D002", "A1", "28", "12/01/2026", 8500);
    line("D002", "A1", "WT", "12/01/2026", 425);
    open<frmPayment>("frmPayment", mnuPayment_Click, [&](frmPayment& w) {
        w.txtAssessmentNum->setText("A1");
        w.LoadGridData();
        QApplication::processEvents();
        QTableView* view = w.grdCharges->grdGrid;
        EXPECT_EQ(w.grdCharges->Cols(), 7);
        const QStringList headings{"RevenueID", "Description", "Quantity", "Amount", "OR Number", "Status"};
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(w.grdCharges->GetText(0, c), headings[c - 1]) << c;
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(view->viewport()->width(), view->horizontalHeader()->length());
        // Set up and loaded again, as after a posting, the window keeps its width.
        const int width = w.width();
        for (int reload = 1; reload <= 2; ++reload) {
            w.InitializeGrid();
            w.txtAssessmentNum->setText("A1");
            w.LoadGridData();
            QApplication::processEvents();
            EXPECT_EQ(w.width(), width) << reload;
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << reload;
        }
    });
}

// The entry's amount box is what a payment pays, the receipt's box what the receipt has left;
// after a payment in part the entry stays on show owing the rest.
TEST_F(RentalWindows, TheEntrysAmountIsWhatIsPaidAndThenWhatIsStillOwed) {
    line("D005", "E1", "13", "12/01/2026", 1640);
    open<frmPayment>("frmPayment", mnuPayment_Click, [&](frmPayment& w) {
        w.txtAssessmentNum->setText("E1");
        w.LoadGridData();
        w.grdCharges->SetRow(1);
        w.grdCharges_EnterCell();
        EXPECT_EQ(w.txtRevenueAmount->text(), "1,640.00");
        w.txtORNumber->setText("OR5");
        w.LoadORAmount();
        EXPECT_EQ(w.txtORAmount->text(), "9,000.00");
        w.txtRevenueAmount->setText("700");
        scripted->pushAnswer(vbYes);
        w.cmdSave_Click();
        EXPECT_EQ(scripted->lastMessage().text, "Payment has been successfully allocated.\n\n940.00 of the entry is still owing.");
        EXPECT_EQ(w.txtAssessmentNum->text(), "E1");
        EXPECT_EQ(w.txtRevenueID->text(), "13");
        EXPECT_EQ(w.txtRevenueAmount->text(), "940.00");
        EXPECT_EQ(w.txtORAmount->text(), "8,300.00");
        // The rest, as the box offers it, pays the entry off and the window empties.
        scripted->pushAnswer(vbYes);
        w.cmdSave_Click();
        EXPECT_EQ(scripted->lastMessage().text, "Payment has been successfully allocated.");
        EXPECT_TRUE(w.txtAssessmentNum->text().isEmpty());
    });
    EXPECT_EQ(db.Scalar("SELECT Sum(Amount) FROM Billing..tbCashAssessPayment WHERE Refnum = 'E1'").toDouble(), 1640.0);
    EXPECT_EQ(FindRentalReceipt("OR5")->left, 736000);
}

// The entry's amount is paid to the centavo as typed: a third decimal is refused naming the
// box, never posted rounded (12.345 as 12.35), and nothing is paid; a figure to the centavo
// is paid as typed, grouped or not.
TEST_F(RentalWindows, ThePaymentTakesTheAmountTypedToTheCentavoOrRefusesIt) {
    line("D005", "E1", "13", "12/01/2026", 1640);
    const struct {
        const char* typed;
        const char* told;
        double paid;
    } cases[] = {
        {"12.345", "Amount cannot have more than 2 decimals!", 0},
        {"1e3", "Please enter a numeric value for Amount!", 0},
        {"1,2,3", "Please enter a numeric value for Amount!", 0},
        {"1,000.05", "Payment has been successfully allocated.\n\n639.95 of the entry is still owing.", 1000.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        db.Run("DELETE FROM Billing..tbCashAssessPayment");
        open<frmPayment>("frmPayment", mnuPayment_Click, [&](frmPayment& w) {
            w.txtAssessmentNum->setText("E1");
            w.LoadGridData();
            w.grdCharges->SetRow(1);
            w.grdCharges_EnterCell();
            w.txtORNumber->setText("OR5");
            w.LoadORAmount();
            w.txtRevenueAmount->setFocus();
            w.txtRevenueAmount->selectAll();
            QTest::keyClicks(w.txtRevenueAmount, c.typed);
            EXPECT_EQ(w.txtRevenueAmount->text(), c.typed);
            scripted->clearMessages();
            if (c.paid != 0) scripted->pushAnswer(vbYes);  // asked only of an amount taken
            w.cmdSave_Click();
            EXPECT_EQ(scripted->lastMessage().text, c.told);
        });
        EXPECT_EQ(db.Scalar("SELECT IsNull(Sum(Amount), 0) FROM Billing..tbCashAssessPayment WHERE Refnum = 'E1'").toDouble(), c.paid);
    }
}

// Each state of a line against payment and revocation.
TEST_F(RentalWindows, PaymentAndRevocationByTheLinesState) {
    line("D002", "A1", "13", "12/01/2026", 900);                    // open
    line("D002", "A1", "MC", "12/01/2026", 50, "'OR1'", "'1'");     // processed
    line("D002", "A1", "BB", "12/01/2026", 70, "'REVOKED'", "'R'");  // revoked
    line("D002", "A1", "XX", "12/01/2026", 20, "'OR9'");             // a receipt without status: open
    const QString processed = "Selected entry has already been processed.";
    const struct {
        int row;
        bool pay;
        const char* message;
        bool asks;  // the question comes before the statement
        bool changes;
    } cases[] = {
        {1, true, "Payment has been successfully allocated.", true, true},
        {2, true, "Selected entry has already been processed.", false, false},
        {3, true, "Selected entry has been revoked.", false, false},
        {4, true, "Selected entry has already been processed.", false, false},  // it holds a receipt number
        {1, false, "Entry has been successfully revoked.", true, true},
        {2, false, "Can't revoke selected entry. It's already been processed.", false, false},
        {3, false, "Entry has already been revoked.", false, false},
        {4, false, "Can't revoke selected entry. It's already been processed.", false, false},
    };
    for (const auto& c : cases) {
        db.Run("UPDATE Billing..tbCashassessment SET ORNumber = NULL, RecordStatus = NULL WHERE RevenueID = '13'");
        db.Run("UPDATE Billing..tbCashassessment SET ORNumber = 'OR9', RecordStatus = NULL WHERE RevenueID = 'XX'");
        db.Run("DELETE FROM Billing..tbCashAssessPayment");
        open<frmPayment>("frmPayment", c.pay ? mnuPayment_Click : mnuRevoke_Click, [&](frmPayment& w) {
            w.txtAssessmentNum->setText(" A1 ");
            w.LoadGridData();
            EXPECT_EQ(w.txtOccupant->text(), "TENANT D002");
            ASSERT_EQ(w.grdCharges->Rows(), 5);
            w.grdCharges->SetRow(c.row);
            w.grdCharges_EnterCell();
            if (c.pay) {
                w.txtORNumber->setText("OR3");
                w.txtRevenueAmount->setText("900");
            }
            if (c.asks) scripted->pushAnswer(vbYes);
            scripted->clearMessages();
            if (c.pay) w.cmdSave_Click();
            else w.cmdRevoke_Click();
            EXPECT_EQ(scripted->lastMessage().text, c.message) << c.row << c.pay;
            // A completed posting empties the window for the next assessment.
            EXPECT_EQ(w.txtAssessmentNum->text().isEmpty(), c.changes) << c.row << c.pay;
        });
    }
    // The processed and revoked lines were never touched.
    EXPECT_EQ(lines("RevenueID = 'MC' AND ORNumber = 'OR1'"), 1);
    EXPECT_EQ(lines("RevenueID = 'BB' AND ORNumber = 'REVOKED'"), 1);
}

// A payment records its amount: the entry stays owing the rest until its payments reach
// it. Rental owes its amount less the tax withheld, and is paid with that tax together.
TEST_F(RentalWindows, APartPaymentLeavesTheRestOwingUntilPaymentsReachIt) {
    line("D005", "R1", "28", "12/01/2026", 9500);
    line("D005", "R1", "WT", "12/01/2026", 475);
    line("D005", "R1", "13", "12/01/2026", 900);
    line("D005", "M1", "MC", "12/01/2026", 8500);
    // Pays revenue `code` of `ref` with `receipt` and `amount` (Yes to the question when the
    // payment is not refused first), answering the last message.
    auto pay = [&](const char* ref, const char* code, const char* receipt, const char* amount, bool asked = true) {
        QString said;
        open<frmPayment>("frmPayment", mnuPayment_Click, [&](frmPayment& w) {
            w.txtAssessmentNum->setText(ref);
            w.LoadGridData();
            w.txtRevenueID->setText(code);
            w.txtORNumber->setText(receipt);
            w.txtRevenueAmount->setText(amount);
            scripted->clearMessages();
            if (asked) scripted->pushAnswer(vbYes);
            w.cmdSave_Click();
            said = scripted->lastMessage().text;
        });
        return said;
    };
    const QString allocated = "Payment has been successfully allocated.";

    // 4,000 of an 8,500 charge: 4,500 owing, the line still open.
    EXPECT_EQ(pay("M1", "MC", "OR3", "4,000.00", false), "Receipt OR3 was issued to 0D002R, not to this occupant. "
                                                  "Only the occupant's own receipts pay the rental.");
    EXPECT_EQ(pay("M1", "MC", "OR1", "4000"), allocated + "\n\n4,500.00 of the entry is still owing.");
    EXPECT_EQ(lines("Refnum = 'M1' AND ORNumber IS NULL AND isPartial = 1"), 1);

    // Refusals leave everything as it was.
    const struct {
        const char* receipt;
        const char* amount;
        const char* message;
    } refused[] = {
        {"ORX", "4000", "Receipt ORX was issued to CO0101, not to this occupant. Only the occupant's own receipts pay the rental."},
        {"ORC", "500", "Receipt ORC has been cancelled."},
        {"OR404", "500", "Receipt Number not found."},
        {"OR5", "0", "Please enter the amount of the receipt to allocate."},
        {"OR1", "1500", "Receipt OR1 has only 1,000.00 left to allocate."},  // 4,000 of its 5,000 went to M1
        {"OR5", "9100", "Receipt OR5 has only 9,000.00 left to allocate."},
    };
    for (const auto& c : refused) EXPECT_EQ(pay("R1", "28", c.receipt, c.amount, false), c.message) << c.receipt;
    EXPECT_EQ(db.Count("Billing..tbCashAssessPayment WHERE Refnum = 'R1'"), 0);

    // Rental: 9,500 less 475 withheld is 9,025 owing; paid by two receipts of the tenant
    // (one issued to the doctor's code).
    EXPECT_EQ(pay("R1", "28", "OR1", "1000"), allocated + "\n\n8,025.00 of the entry is still owing.");
    EXPECT_EQ(pay("R1", "28", "OR5", "6000"), allocated + "\n\n2,025.00 of the entry is still owing.");
    open<frmPayment>("frmPayment", mnuPayment_Click, [&](frmPayment& w) {
        w.txtAssessmentNum->setText("R1");
        w.LoadGridData();
        EXPECT_EQ(w.grdCharges->Cols(), 7);
        const QStringList rental{"28", "CLINIC RENTAL", "0.00", "9,500.00", "", "PARTIAL"};
        const QStringList tax{"WT", "WITHHOLDING TAX", "0.00", "475.00", "", "OPEN"};
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(w.grdCharges->GetText(1, c), rental[c - 1]) << c;
            EXPECT_EQ(w.grdCharges->GetText(2, c), tax[c - 1]) << c;
        }
        // The rental's amount is what it still owes: what it comes to less the tax withheld,
        // less what was paid; the tax goes with it and owes nothing of its own.
        for (const auto& [row, amount] : {std::pair{1, "2,025.00"}, std::pair{2, "0.00"}}) {
            w.grdCharges->SetRow(row);
            w.grdCharges_EnterCell();
            EXPECT_EQ(w.txtRevenueAmount->text(), amount) << row;
        }
        // What a receipt paid in part is not revoked, nor the tax withheld on it.
        w.SetMode(frmPayment::Mode::Revocation);
        for (int row : {1, 2}) {
            w.grdCharges->SetRow(row);
            w.grdCharges_EnterCell();
            scripted->clearMessages();
            w.cmdRevoke_Click();
            EXPECT_EQ(scripted->lastMessage().text, "Can't revoke selected entry. Part of it has already been paid.") << row;
        }
    });
    EXPECT_EQ(lines("Refnum = 'R1' AND ORNumber = 'REVOKED'"), 0);
    // Nor by the statement, whatever the window let through.
    long long changed = -1;
    db.connection()->Execute(RentalRevocationStatement("R1", "WT"), &changed);
    EXPECT_EQ(changed, 0);
    // The reports count what was paid of the rental and leave the rest open.
    Recordset report = db.connection()->Execute("Billing..sp_VELK_RepRentals '12/01/2026', '12/31/2026', 0");
    QStringList rows;
    for (; !report.Eof(); report.MoveNext())
        rows << report.Text("Refnum") + " " + report.Text("Revenue") + " " + vb::FormatNumber(report.Fields("Paid"), 2) + " " +
                    vb::FormatNumber(report.Fields("Unpaid"), 2);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"M1 MISCELLANEOUS CHARGES 4,000.00 4,500.00", "R1 CLINIC RENTAL 7,000.00 2,500.00",
                                 "R1 ELECTRICITY 0.00 900.00", "R1 WITHHOLDING TAX 0.00 -475.00"}));

    EXPECT_EQ(pay("R1", "28", "OR5", "2025.01", false), "The amount is more than the 2,025.00 still owing on the selected entry.");
    EXPECT_EQ(pay("R1", "28", "OR5", "2025"), allocated);
    EXPECT_EQ(lines("Refnum = 'R1' AND ORNumber = 'OR5' AND RecordStatus = '1' AND isPartial = 1"), 2);
    EXPECT_EQ(lines("Refnum = 'R1' AND RevenueID = '13' AND ORNumber IS NULL"), 1);
    EXPECT_EQ(pay("R1", "WT", "OR5", "1", false), "Selected entry has already been processed.");
    // What each receipt has left: OR1 5,000 - 4,000 - 1,000; OR5 9,000 - 6,000 - 2,025.
    EXPECT_EQ(FindRentalReceipt("OR1")->left, 0);
    EXPECT_EQ(FindRentalReceipt("OR5")->left, 97500);
    EXPECT_EQ(FindRentalReceipt("OR3")->left, 1000000);
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// The individual assessment writes the amount it shows, every digit, up to money's largest
// figure; one it cannot hold, or more decimals than the centavo, is refused naming the box.
// (One amount, no total of its own.)
TEST_F(RentalWindows, TheIndividualAssessmentWritesTheAmountItShows) {
    using namespace figures;
    const QString pastTop = QStringLiteral("Amount cannot be more than 922,337,203,685,477.58!");
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLarge, {}, kLargeWritten, {}},
        {"money's top figure", kTop, {}, kTopWritten, {}},
        {"one centavo past it", kAboveTop, {}, {}, pastTop},
        {"31 digits", k31Digits, {}, {}, pastTop},
        {"12 decimals", k12Decimals, {}, {}, QStringLiteral("Amount cannot have more than 2 decimals!")},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        db.Run("DELETE FROM Billing..tbCashassessment");
        scripted->clearMessages();
        open<frmIndividualAssess>("frmIndividualAssess", mnuIndividualAssess_Click, [&](frmIndividualAssess& w) {
            w.txtDoctorID->setText("D002");
            w.txtOccupant->setText("AQUINO, TERESA M");
            w.txtRevenueID->setText("28");
            w.txtRevenueName->setText("CLINIC RENTAL");
            w.txtAmount->setText(c.typed);
            w.cmdSave_Click();  // "Please check entries" and "New Assessment?" answered Yes
            w.close();
        });
        FigureOutcome out;
        for (const auto& m : scripted->messages()) out.told << m.text;
        Recordset rs = db.Execute("SELECT Amount FROM Billing..tbCashassessment");
        if (!rs.Eof()) out.written = vb::CStr(rs.Fields("Amount"));
        return out;
    });
}

}  // namespace
}  // namespace ar::test
