// The shared pieces of the report windows: the code and name pair with its look-ups and
// numeric rules, the period check, month bounds, the run guard, the direct export offer and
// the amount box's leading number.
#include "ReportsTestSupport.h"

#include "accounts/AccountCommands2.h"
#include "reports/ReportWindowKit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace ar::test {
namespace {

class ReportWindowKitTest : public ReportsTest {};

TEST(ReportPeriod, ComparesByCalendarDayAndAgainstToday) {
    vb::setClockOverride(QDateTime(kToday, QTime(10, 0)));
    EXPECT_TRUE(PeriodInOrder(QDate(2026, 12, 1), QDate(2026, 12, 12), true));
    EXPECT_TRUE(PeriodInOrder(kToday, kToday, true));
    EXPECT_FALSE(PeriodInOrder(QDate(2026, 12, 2), QDate(2026, 12, 1), false));
    EXPECT_FALSE(PeriodInOrder(QDate(2026, 12, 1), QDate(2026, 12, 13), true));
    EXPECT_TRUE(PeriodInOrder(QDate(2026, 12, 1), QDate(2027, 1, 13), false));
    EXPECT_EQ(PeriodText(QDate(2026, 3, 9)), "2026/03/09");
    vb::clearClockOverride();
}

TEST(MonthBounds, FirstAndLastDayOfTheMonth) {
    EXPECT_EQ(MonthFirstDay(QDate(2024, 2, 17)), QDate(2024, 2, 1));
    EXPECT_EQ(MonthLastDay(QDate(2024, 2, 17)), QDate(2024, 2, 29));
    EXPECT_EQ(MonthLastDay(QDate(2026, 2, 1)), QDate(2026, 2, 28));
    EXPECT_EQ(MonthLastDay(QDate(2026, 12, 31)), QDate(2026, 12, 31));
}

TEST_F(ReportWindowKitTest, AnInvalidPeriodIsSaidWithoutIconOrTitle) {
    EXPECT_FALSE(CheckReportPeriod(QDate(2026, 12, 5), QDate(2026, 12, 4)));
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "Invalid Report Period...");
    EXPECT_EQ(scripted->lastMessage().buttons, vbOKOnly);
    EXPECT_EQ(scripted->lastMessage().title, ui().appTitle());
}

// A window with a company pair and a section-head pair, as the report windows wire them.
struct PairWindow {
    QWidget window;
    QLineEdit* code = new QLineEdit(&window);
    QLineEdit* name = new QLineEdit(&window);
    QPushButton* find = new QPushButton("...", &window);
    QLineEdit* headCode = new QLineEdit(&window);
    QLineEdit* headName = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QString title;
    FocusLeaveChecks* checks = new FocusLeaveChecks(&window);

    PairWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{code, name, find, headCode, headName, other}) layout->addWidget(w);
        find->setFocusPolicy(Qt::NoFocus);
        WireCodeNamePair(*checks, {code, name, CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing}, find);
        CodeNamePair head{headCode, headName, CodeLookUp::SectionHead, NumericCode::None, QString()};
        head.title = &title;
        WireCodeNamePair(*checks, head, nullptr);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types the text into the box and leaves it with Tab, as a person does.
    void leave(QLineEdit* box, const QString& text) {
        window.activateWindow();  // back from a pick list
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
};

TEST_F(ReportWindowKitTest, TheCompanyPairLooksUpNamesAndKeepsTheFocusWhenNotFound) {
    db.Run("INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH01', 'ROSARIO VILLAR', 'SUPERVISOR', 'Y')");
    PairWindow w;
    w.leave(w.code, "co0101");
    EXPECT_EQ(w.code->text(), "CO0101");
    EXPECT_EQ(w.name->text(), "BATANGAS POWER CORP.");
    EXPECT_TRUE(scripted->messages().isEmpty());

    // A numeric code is taken as typed; the name found for the earlier code goes with it.
    w.leave(w.code, "123");
    EXPECT_EQ(w.code->text(), "123");
    EXPECT_EQ(w.name->text(), "");
    EXPECT_TRUE(scripted->modalsShown().isEmpty());

    // Nothing picked from the component's list: both boxes empty, the message, focus kept.
    w.name->setText("OLD NAME");
    w.leave(w.code, "NO SUCH CO");
    EXPECT_EQ(w.code->text(), "");
    EXPECT_EQ(w.name->text(), "");
    EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(w.window.focusWidget(), w.code);

    // The section head: its title too, and no message when not found.
    w.leave(w.code, "123");
    scripted->clearMessages();
    w.leave(w.headCode, "SH01");
    EXPECT_EQ(w.headName->text(), "ROSARIO VILLAR");
    EXPECT_EQ(w.title, "SUPERVISOR");
    w.leave(w.headCode, "SH99");
    EXPECT_EQ(w.headName->text(), "");
    EXPECT_EQ(w.title, "");
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(w.window.focusWidget(), w.headCode);
}

// A refusal is said once: the box that the refusal emptied, left again empty, lets the focus
// go, and the focus going to Close or Cancel runs no look-up at all.
TEST_F(ReportWindowKitTest, ARefusedLookUpNeverKeepsTheClerkFromLeaving) {
    PairWindow w;
    auto* close = new QPushButton("&Close", &w.window);
    w.window.layout()->addWidget(close);
    scripted->onModal("frmSearchCompanyAccount", [](QWidget*) {});  // nothing picked
    w.leave(w.code, "ZZ'9");
    EXPECT_EQ(scripted->modalsShown().size(), 1);
    EXPECT_EQ(w.window.focusWidget(), w.code);

    QTest::keyClick(w.code, Qt::Key_Tab);  // left again, still empty
    EXPECT_EQ(scripted->modalsShown().size(), 1);
    EXPECT_NE(w.window.focusWidget(), w.code);

    w.leave(w.code, "NO SUCH CO");  // a new text is looked up again
    EXPECT_EQ(scripted->modalsShown().size(), 2);
    EXPECT_EQ(w.window.focusWidget(), w.code);

    int closes = 0;
    QObject::connect(close, &QPushButton::clicked, [&closes] { ++closes; });
    w.code->setText("OTHER");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(scripted->modalsShown().size(), 2);
    EXPECT_EQ(closes, 1);
}

TEST_F(ReportWindowKitTest, TheFindButtonRunsTheLookUpAtOnce) {
    PairWindow w;
    scripted->onModal("frmSearchCompanyAccount", [](QWidget*) {});  // the list closed without a pick
    w.code->setText("");
    w.find->click();
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmSearchCompanyAccount"});
    EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
}

TEST_F(ReportWindowKitTest, TheRunGuardShowsAFailureAndRestoresThePointer) {
    ui().setHourglass(false);
    bool sawHourglass = false;
    EXPECT_TRUE(RunGuarded([&] { sawHourglass = ui().hourglassOn(); }));
    EXPECT_TRUE(sawHourglass);
    EXPECT_FALSE(ui().hourglassOn());
    EXPECT_FALSE(RunGuarded([] { SQLConnection()->Execute("Billing..sp_NoSuchProcedure"); }));
    EXPECT_FALSE(ui().hourglassOn());
    EXPECT_EQ(scripted->lastMessage().text, "Could not find stored procedure 'Billing..sp_NoSuchProcedure'.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
}

TEST_F(ReportWindowKitTest, TheDirectOfferAsksWithoutTitleAndWritesExcelFive) {
    OpenReportFile(gReportFolder + "/ReceivableDischarges.rpt", {"12/01/2026", "12/03/2026"});
    scripted->pushAnswer(vbYes);
    const QString written = OfferDirectExport(gReportFolder + "/ReceivableDischarges.rpt");
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(scripted->messages()[0].text, "Do you want to export the file?");
    EXPECT_EQ(scripted->messages()[0].buttons, vbYesNo | vbInformation);
    EXPECT_EQ(scripted->messages()[0].title, ui().appTitle());
    EXPECT_EQ(gReport->GetExportOptions().FormatType, crEFTExcel50);
    EXPECT_TRUE(QFileInfo(written).fileName().startsWith("ReceivableDischarges.2026.12.12.10.00.00"));
    EXPECT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(scripted->messages()[1].text, "Report was successfully exported to " + QDir::toNativeSeparators(written));

    scripted->clearMessages();
    scripted->pushAnswer(vbNo);
    EXPECT_EQ(OfferDirectExport(gReportFolder + "/ReceivableDischarges.rpt"), QString());
    EXPECT_EQ(scripted->messages().size(), 1);
}

}  // namespace
}  // namespace ar::test
