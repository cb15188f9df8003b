#include "RefundTestSupport.h"
#include "support/AmountFigures.h"

#include "payments/RegisterPayments.h"
#include "shell/MaskedDateEdit.h"
#include "shell/frmMain.h"

#include <QAction>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QRadioButton>

using namespace ar;
using namespace ar::test;

namespace {

// ---- official-receipt correction ---------------------------------------------------------

class ORDataCorrection : public RefundTest {
protected:
    void SetUp() override {
        RefundTest::SetUp();
        db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('1234', 'FOUR DIGIT TRADING')");
        db.ClearLog();
    }

    void open(const std::function<void(frmORDataCorrection&)>& drive) {
        scripted->onModal("frmORDataCorrection", [drive](QWidget* w) { drive(*static_cast<frmORDataCorrection*>(w)); });
        mnuORCollectionEntry_Click();
    }

    QString stored(const char* column) {
        return db.Scalar(QStringLiteral("SELECT %1 FROM Billing..tbCashORMaster WHERE RefNum = 'OR300001'").arg(column)).toString();
    }
};

TEST_F(ORDataCorrection, TheReceiptIsReadCorrectedAndSavedInATransaction) {
    bool closed = false;
    open([&](frmORDataCorrection& f) {
        EXPECT_EQ(f.txtORDate->DateText(), "12/12/2026");
        f.txtORNum->setText("OR300001 ");
        ASSERT_TRUE(f.ORNumberLeft());
        EXPECT_EQ(f.txtCollector[1]->text(), "RODEL T. ANDAYA");
        EXPECT_EQ(f.txtAccount[0]->text(), "HMO001");
        EXPECT_EQ(f.txtAccount[1]->text(), "MEDICARD HEALTH PLANS INC.");
        EXPECT_EQ(f.txtORDate->DateText(), "11/20/2026");
        f.txtCollector[0]->setText("AR02");
        f.txtORDate->SetText("12/01/2026");
        db.ClearLog();
        f.Save();
        closed = !f.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(scripted->lastMessage().text, "OR data successfully updated!");
    EXPECT_TRUE(db.Log().contains("Billing..sp_VELK_UpdateORData  'OR300001 ',  'HMO001',  'AR02',  '12/01/2026'"));
    EXPECT_TRUE(db.Log().contains("BEGIN TRANSACTION") || db.Log().filter("TRANSACTION").size() >= 2);
    EXPECT_EQ(stored("CollectorID"), "AR02");
    EXPECT_EQ(vb::Format(db.Scalar("SELECT TransDate FROM Billing..tbCashORMaster WHERE RefNum = 'OR300001'"), "mm/dd/yyyy"), "12/01/2026");
}

TEST_F(ORDataCorrection, AnAccountCodeIsTakenAsTypedOnlyWhenItsFirstSixCharactersFormANumber) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"1234", true, "1234", "FOUR DIGIT TRADING"},   // four digits are looked up
        {"123456", true, "123456", ""},                  // taken as typed, the old name gone
        {"12345A", false, "", ""},                       // not a number: looked up, not found
        {"HMO001", true, "HMO001", "MEDICARD HEALTH PLANS INC."},
    };
    open([&](frmORDataCorrection& f) {
        for (const Case& c : cases) {
            f.txtAccount[1]->setText("EARLIER COMPANY");
            f.txtAccount[0]->setText(c.typed);
            scripted->clearMessages();
            EXPECT_EQ(f.AccountLeft(), c.accepted) << c.typed;
            EXPECT_EQ(f.txtAccount[0]->text(), c.code) << c.typed;
            EXPECT_EQ(f.txtAccount[1]->text(), c.name) << c.typed;
            EXPECT_EQ(scripted->messages().isEmpty(), c.accepted) << c.typed;
        }
    });
}

TEST_F(ORDataCorrection, SaveWritesNothingUnchecked) {
    open([&](frmORDataCorrection& f) {
        // A receipt never read.
        f.txtORNum->setText("OR999999");
        f.Save();
        EXPECT_EQ(scripted->lastMessage().text, "OR Number does not exist!");
        f.txtORNum->setText("OR300001");
        ASSERT_TRUE(f.ORNumberLeft());
        // A date after today; today passes.
        f.txtORDate->SetText("12/13/2026");
        f.Save();
        EXPECT_EQ(scripted->lastMessage().text, "Please enter OR Date not later than today!");
        EXPECT_EQ(scripted->lastMessage().title, "Warning");
        f.txtORDate->SetText("");
        EXPECT_FALSE(f.ORDateLeft());
        EXPECT_EQ(scripted->lastMessage().text, "Please enter OR Date!");
        f.txtORDate->SetText("02/30/2026");  // typed, but no such day
        EXPECT_FALSE(f.ORDateLeft());
        EXPECT_EQ(scripted->lastMessage().text, "Invalid Date!");
        f.txtORDate->SetText("12/12/2026");
        EXPECT_TRUE(f.ORDateLeft());
        // A collector that does not exist.
        f.txtCollector[0]->setText("ZZ99");
        f.Save();
        EXPECT_EQ(scripted->lastMessage().text, "Collector does not exist...");
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_TRUE(db.Log().filter("sp_VELK_UpdateORData").isEmpty());
    EXPECT_EQ(stored("CollectorID"), "AR01");
}

TEST_F(ORDataCorrection, AFailedUpdateIsRolledBackAndTheWindowStays) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_UpdateORData @r varchar(20), @a varchar(20), @c varchar(10), @d datetime AS "
                         "BEGIN UPDATE tbCashORMaster SET CollectorID = @c WHERE RefNum = @r SELECT * FROM tbNoSuchTable END");
    open([&](frmORDataCorrection& f) {
        f.txtORNum->setText("OR300001");
        ASSERT_TRUE(f.ORNumberLeft());
        f.txtCollector[0]->setText("AR02");
        f.Save();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtCollector[0]->text(), "AR02");
    });
    EXPECT_EQ(scripted->lastMessage().title, "Error in Saving");
    EXPECT_TRUE(scripted->lastMessage().text.contains("tbNoSuchTable"));
    EXPECT_EQ(stored("CollectorID"), "AR01");
}

// Cancel asks before the entries are lost; Esc closes the window at once, without the question.
TEST_F(ORDataCorrection, CancelAsksAndEscClosesAtOnce) {
    bool open1 = false, open2 = true;
    open([&](frmORDataCorrection& f) {
        scripted->pushAnswer(vbNo);
        f.CancelEntry();
        open1 = f.isVisible();
        QTest::keyClick(f.txtORNum, Qt::Key_Escape);
        open2 = f.isVisible();
    });
    EXPECT_TRUE(open1);
    EXPECT_FALSE(open2);
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages().first().text, "Are you sure you want to exit w/o saving?");
}

// ---- lump-sum amount -------------------------------------------------------------------------

class UpdateLumpsum : public RefundTest {
protected:
    void open(const std::function<void(frmUpdateLumpsum&)>& drive) {
        scripted->onModal("frmUpdateLumpsum", [drive](QWidget* w) { drive(*static_cast<frmUpdateLumpsum*>(w)); });
        mnuUpdateLumpsumPayment_Click();
    }
};

TEST_F(UpdateLumpsum, TheReceiptReadGetsTheAmountTyped) {
    open([&](frmUpdateLumpsum& f) {
        f.txtRefNum->setText(" OR300001");
        ASSERT_TRUE(f.RefNumLeft());
        EXPECT_EQ(f.txtRefNum->text(), "OR300001");
        EXPECT_EQ(f.txtAmount->text(), "10000");
        f.txtAmount->clear();
        QTest::keyClicks(f.txtAmount, "7.50");
        EXPECT_EQ(f.txtAmount->text(), "7.50");
        EXPECT_EQ(f.AmountArgument(), " 7.5");
        db.ClearLog();
        f.OK();
    });
    EXPECT_EQ(db.Log(), QStringList{"Billing..sp_VELK_UpdateLumpsum 'OR300001',  ' 7.5'"});
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbCashORMaster WHERE RefNum = 'OR300001'").toDouble(), 7.5);
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
}

// The receipt's amount is written as the box shows it, every digit, up to money's largest
// figure; what money cannot hold, or more decimals than the centavo, is refused naming the
// box and nothing is written. (One amount, no total of its own.)
TEST_F(UpdateLumpsum, TheAmountIsWrittenAsItShows) {
    const QString pastTop = QStringLiteral("Current Amount cannot be more than 922,337,203,685,477.58!");
    const std::vector<figures::FigureCase> cases = {
        {"a figure past a double's centavos", figures::kLarge, {}, figures::kLargeWritten, {}},
        {"money's top figure", figures::kTop, {}, figures::kTopWritten, {}},
        {"one centavo past it", figures::kAboveTop, {}, {}, pastTop},
        {"31 digits", figures::k31Digits, {}, {}, pastTop},
        {"12 decimals", figures::k12Decimals, {}, {}, QStringLiteral("Current Amount cannot have more than 2 decimals!")},
    };
    figures::ExpectFiguresWritten(cases, [&](const figures::FigureCase& c) {
        db.Run("UPDATE Billing..tbCashORMaster SET Amount = 10000 WHERE RefNum = 'OR300001'");
        scripted->clearMessages();
        open([&](frmUpdateLumpsum& f) {
            f.txtRefNum->setText("OR300001");
            ASSERT_TRUE(f.RefNumLeft());
            f.txtAmount->setText(c.typed);
            f.OK();
            f.close();
        });
        figures::FigureOutcome out;
        for (const auto& m : scripted->messages()) out.told << m.text;
        const QString amount = vb::CStr(db.Scalar("SELECT Amount FROM Billing..tbCashORMaster WHERE RefNum = 'OR300001'"));
        if (amount != QLatin1String("10000")) out.written = amount;
        return out;
    });
}

TEST_F(UpdateLumpsum, NoReceiptReadAndNoAmountTypedAsANumberAreRefused) {
    open([&](frmUpdateLumpsum& f) {
        f.txtRefNum->setText("OR300001");
        f.txtAmount->setText("500");
        f.OK();  // never read: read now, nothing written
        EXPECT_EQ(f.txtAmount->text(), "10000");
        for (const char* amount : {"", "12.5.3", "."}) {
            f.txtAmount->setText(amount);
            f.OK();
            EXPECT_EQ(scripted->lastMessage().text, "Please enter a valid amount!") << amount;
        }
        f.txtRefNum->setText("OR999999");
        EXPECT_FALSE(f.RefNumLeft());
        EXPECT_EQ(scripted->lastMessage().text, "Document doesn't exist!");
        f.txtAmount->setText("15");
        f.OK();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_TRUE(db.Log().filter("sp_VELK_UpdateLumpsum").isEmpty());
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbCashORMaster WHERE RefNum = 'OR300001'").toDouble(), 10000);
}

// ---- list of lump-sum payments ---------------------------------------------------------------

TEST_F(RefundTest, TheLumpSumListPassesItsLettersAndTellsAReportThatCannotOpen) {
    const auto run = [&](int type, int order) {
        bool closed = false;
        scripted->onModal("frmListOfLumpsumPayments", [&](QWidget* w) {
            auto& f = *static_cast<frmListOfLumpsumPayments*>(w);
            if (type >= 0) f.optOption[size_t(type)]->setChecked(true);
            f.OptReportOrder[size_t(order)]->setChecked(true);
            f.OK();
            closed = !f.isVisible();
        });
        OpenListOfLumpsumPayments();
        return closed;
    };
    EXPECT_TRUE(run(-1, 0));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values, (QVariantList{"D", "A", "123 Demo Avenue"}));
    EXPECT_EQ(reports[0].caption, "List Of Lumpsum Payments");
    run(3, 1);
    EXPECT_EQ(reports[1].values, (QVariantList{"A", "D", "123 Demo Avenue"}));
    run(2, 0);
    EXPECT_EQ(reports[2].values.mid(0, 2), (QVariantList{"C", "A"}));

    QFile broken(gReportFolder + "/ListOfLumpsumPayments.json");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not a report");
    broken.close();
    EXPECT_FALSE(run(-1, 0));
    EXPECT_EQ(reports.size(), 3);
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_TRUE(scripted->lastMessage().text.contains("ListOfLumpsumPayments"));
}

// ---- refund report options -------------------------------------------------------------------

TEST_F(RefundTest, TheRefundReportTakesTheAccountItsNameTheSortAndTheRange) {
    db.Run("UPDATE Build_File..tbCoCompany SET Address = 'Makati City' WHERE AccountNum = 'HMO001'");
    scripted->onModal("frmRefund", [&](QWidget* w) {
        auto& f = *static_cast<frmRefund*>(w);
        EXPECT_FALSE(f.dtpPeriod[0]->isEnabled());
        EXPECT_EQ(f.dtpPeriod[0]->date(), QDate(2026, 12, 12));
        f.txtAccount[0]->setText(" HMO001 ");
        f.chkSort->setChecked(true);
        f.PrintReport();
        f.chkDateRange->click();
        EXPECT_TRUE(f.dtpPeriod[1]->isEnabled());
        f.dtpPeriod[0]->setDate(QDate(2025, 1, 5));
        f.dtpPeriod[1]->setDate(QDate(2025, 1, 31));
        f.chkSort->setChecked(false);
        f.PrintReport();
        f.txtAccount[0]->setText("999999");
        f.PrintReport();
        EXPECT_TRUE(f.isVisible());
    });
    mnuRefund_Click();
    ASSERT_EQ(reports.size(), 3);
    EXPECT_TRUE(reports[0].file.endsWith("/ReportRefund.rpt"));
    EXPECT_EQ(reports[0].caption, "Refund");
    EXPECT_EQ(reports[0].values, (QVariantList{"HMO001", "123 Demo Avenue", "MEDICARD HEALTH PLANS INC.", "MAKATI CITY", "2"}));
    EXPECT_TRUE(reports[1].file.endsWith("/ReportRefundWD.rpt"));
    // The two dates are the report's date fields.
    const auto texts = [](QVariantList values) {
        for (int i : {1, 2}) values[i] = vb::Format(values[i], "mm/dd/yyyy");
        return values;
    };
    EXPECT_EQ(texts(reports[1].values), (QVariantList{"HMO001", "01/05/2025", "01/31/2025", "123 Demo Avenue",
                                                      "MEDICARD HEALTH PLANS INC.", "MAKATI CITY", "1"}));
    EXPECT_EQ(texts(reports[2].values), (QVariantList{"999999", "01/05/2025", "01/31/2025", "123 Demo Avenue", "", "", "1"}));
}

}  // namespace

namespace {

TEST_F(RefundTest, TheMainWindowOpensTheRefundReportTheReceiptCorrectionAndTheLumpSumUpdate) {
    static const bool registered = [] {
        RegisterPayments();
        return true;
    }();
    ASSERT_TRUE(registered);
    frmMain& main = frmMain::instance();
    const std::pair<QAction*, const char*> commands[] = {
        {main.menuItem("mnuRefund"), "frmRefund"},
        {main.toolbarButton("ORDataCorrection"), "frmORDataCorrection"},
        {main.menuItem("mnuORCollectionEntry"), "frmORDataCorrection"},
        {main.menuItem("mnuUpdateLumpsumPayment"), "frmUpdateLumpsum"},
    };
    QStringList expected;
    for (const auto& [action, window] : commands) {
        ASSERT_NE(action, nullptr) << window;
        action->setEnabled(true);
        action->trigger();
        expected << window;
    }
    EXPECT_FALSE(main.menuItem("mnuORCollectionEntry")->isVisible());
    EXPECT_FALSE(main.menuItem("mnuUpdateLumpsumPayment")->isVisible());
    delete frmMain::existing();
    EXPECT_EQ(scripted->modalsShown(), expected);
}

}  // namespace
