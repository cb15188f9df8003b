// The message box as VB shows it: which buttons a flag value gives, which answer Enter and
// Esc give, and that the scripted and the real box agree on all of it.
#include "ModalDriver.h"
#include "platform/ui/QtUi.h"
#include "support/ScriptedUi.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ar {
namespace {

struct BoxCase {
    const char* name;
    int flags;
    QList<int> answers;                  // in button order
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::Icon icon;
    int enterAnswer;
    int escapeAnswer;                    // 0: Esc and the close box do nothing
};

const BoxCase boxCases[] = {
    {"OkOnly", vbOKOnly, {vbOK}, QMessageBox::Ok, QMessageBox::NoIcon, vbOK, vbOK},
    {"OkOnlyDefault2HasNoSecond", vbOKOnly | vbInformation | vbDefaultButton2, {vbOK}, QMessageBox::Ok,
     QMessageBox::Information, vbOK, vbOK},
    {"OkCancel", vbOKCancel | vbQuestion, {vbOK, vbCancel}, QMessageBox::Ok | QMessageBox::Cancel,
     QMessageBox::Question, vbOK, vbCancel},
    {"OkCancelDefault2", vbOKCancel | vbDefaultButton2, {vbOK, vbCancel}, QMessageBox::Ok | QMessageBox::Cancel,
     QMessageBox::NoIcon, vbCancel, vbCancel},
    {"AbortRetryIgnore", vbAbortRetryIgnore | vbCritical, {vbAbort, vbRetry, vbIgnore},
     QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Critical, vbAbort, 0},
    {"AbortRetryIgnoreDefault3", vbAbortRetryIgnore | vbDefaultButton3, {vbAbort, vbRetry, vbIgnore},
     QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoIcon, vbIgnore, 0},
    {"YesNoCancel", vbYesNoCancel | vbExclamation, {vbYes, vbNo, vbCancel},
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning, vbYes, vbCancel},
    {"YesNoCancelDefault2", vbYesNoCancel | vbDefaultButton2, {vbYes, vbNo, vbCancel},
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoIcon, vbNo, vbCancel},
    {"YesNoCancelDefault3", vbYesNoCancel | vbDefaultButton3, {vbYes, vbNo, vbCancel},
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoIcon, vbCancel, vbCancel},
    {"YesNo", vbYesNo, {vbYes, vbNo}, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon, vbYes, vbNo},
    {"YesNoQuestionDefaultNo", vbYesNo | vbQuestion | vbDefaultButton2, {vbYes, vbNo},
     QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, vbNo, vbNo},
    {"YesNoDefault3HasNoThird", vbYesNo | vbDefaultButton3, {vbYes, vbNo}, QMessageBox::Yes | QMessageBox::No,
     QMessageBox::NoIcon, vbYes, vbNo},
    {"RetryCancel", vbRetryCancel | vbInformation, {vbRetry, vbCancel}, QMessageBox::Retry | QMessageBox::Cancel,
     QMessageBox::Information, vbRetry, vbCancel},
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MsgBoxCases : public ::testing::TestWithParam<BoxCase> {};

INSTANTIATE_TEST_SUITE_P(Flags, MsgBoxCases, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// -------------------------------------------------------------------------------------------
// Scripted

TEST_P(MsgBoxCases, ScriptedUnansweredBoxGetsTheEnterAnswer) {
    const BoxCase& c = GetParam();
    ScriptedUi& s = ScriptedUi::install();
    EXPECT_EQ(s.MsgBox("Proceed?", c.flags, "Title"), c.enterAnswer);
    ASSERT_EQ(s.messages().size(), 1);
    EXPECT_EQ(s.lastMessage().buttons, c.flags);
    EXPECT_EQ(s.lastMessage().answer, c.enterAnswer);
}

TEST_P(MsgBoxCases, ScriptedAnswersAreTakenInOrderWhenTheBoxHasThem) {
    const BoxCase& c = GetParam();
    ScriptedUi& s = ScriptedUi::install();
    for (int answer : c.answers) s.pushAnswer(answer);
    for (int answer : c.answers) EXPECT_EQ(s.MsgBox("Proceed?", c.flags), answer);
    // The script is used up: back to Enter.
    EXPECT_EQ(s.MsgBox("Proceed?", c.flags), c.enterAnswer);
}

TEST_P(MsgBoxCases, ScriptedAnswerTheBoxDoesNotOfferFailsTheTest) {
    const BoxCase& c = GetParam();
    ScriptedUi& s = ScriptedUi::install();
    const int foreign = c.answers.contains(vbYes) ? vbOK : vbYes;
    s.pushAnswer(foreign);
    int answer = 0;
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        answer = s.MsgBox("Delete the line?", c.flags);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Delete the line?"), std::string::npos);
    EXPECT_EQ(answer, c.enterAnswer);
}

// -------------------------------------------------------------------------------------------
// Real boxes, driven from inside their loop

class QtMsgBox : public MsgBoxCases {
protected:
    void SetUp() override {
        setUi(std::make_unique<QtUi>());
        ui().setAppTitle("Receivables");
    }
    void TearDown() override { setUi(nullptr); }
};

INSTANTIATE_TEST_SUITE_P(Flags, QtMsgBox, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QtMsgBox, ShowsButtonsIconAndTitleAndEnterGivesTheDefault) {
    const BoxCase& c = GetParam();
    whenModal<QMessageBox>([&c](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Receivables");
        EXPECT_EQ(box->text(), "Post the charges?");
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.qtButtons);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ui().MsgBox("Post the charges?", c.flags), c.enterAnswer);
}

TEST_P(QtMsgBox, EscapeAnswersCancelOrNoAndCannotLeaveAbortRetryIgnore) {
    const BoxCase& c = GetParam();
    whenModal<QMessageBox>([&c](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        if (c.escapeAnswer) return;
        EXPECT_TRUE(box->isVisible()) << "Esc left the box";
        box->close();
        EXPECT_TRUE(box->isVisible()) << "the close box left the box";
        box->button(QMessageBox::Retry)->click();
    });
    EXPECT_EQ(ui().MsgBox("Post the charges?", c.flags), c.escapeAnswer ? c.escapeAnswer : vbRetry);
}

} // namespace
} // namespace ar

namespace ar {
namespace {

// An echoed text of 5,000 characters keeps its beginning and end; what a person reads
// around it stays whole, and a short message is left as it is.
TEST(FitMessageText, LongEchoedTextIsShortenedToFitTheScreen) {
    const QString folder = "/home/clerk/" + QString(5000, QLatin1Char('x')) + "/demo";
    const QString fitted = FitMessageText("Cannot open the data folder '" + folder + "'.");
    EXPECT_LE(fitted.size(), 120);
    EXPECT_TRUE(fitted.startsWith("Cannot open the data folder '/home/clerk/xxx"));
    EXPECT_TRUE(fitted.endsWith("xxx/demo'."));
    EXPECT_TRUE(fitted.contains("..."));

    const QString plain = "Please enter Patient's Last Name, Admission Number or Hospital Number!";
    EXPECT_EQ(FitMessageText(plain), plain);

    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QString("line %1").arg(i);
    const QStringList shown = FitMessageText(lines.join('\n')).split('\n');
    EXPECT_LE(shown.size(), 30);
    EXPECT_EQ(shown.first(), "line 1");
    EXPECT_EQ(shown.last(), "line 200");
}

}  // namespace
}  // namespace ar
