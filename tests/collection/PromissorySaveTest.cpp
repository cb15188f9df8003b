// Saving the promissory note and printing it: the saving statement at each site, the
// collateral flags in the note's transaction, refused numbers, the note's values and the
// doctors' note after Save/Print and Reprint.
#include "CollectionTestSupport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/vb/Vb.h"
#include "support/AmountFigures.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QRegularExpression>

namespace ar::test {
namespace {

// Fills a new note of 26001 as a clerk would, with a maker and a co-maker.
void fillNote(frmPromisory& note) {
    // The blanks around the remarks tell two paths apart: the saved value is trimmed, the printed
    // one keeps them.
    note.txtRemarks->setPlainText("  PAY MONTHLY  ");
    note.txtCollateral->setText("CAR");
    note.txtApprovedBy->setText(" LUZ ");
    note.txtDescription[0]->setText("FIRST");
    // The comma matters: a reading that stops at the first non-digit would save 1 instead of 1500.
    note.txtSAmount[0]->setText("1,500");
    note.txtAddVal[2]->setText("125.00");
    note.txtAdd[2]->setText("PHILHEALTH");
    // The grid is filled directly, with code and name set separately, because the save sends the
    // codes and the names as arguments of their own. Row 3 is left blank and must go out as an
    // empty code.
    note.grdMaker->SetText(1, 1, "CM0001");
    note.grdMaker->SetText(1, 2, "BAUTISTA, RICARDO SANTOS");
    note.grdMaker->SetText(1, 3, "14 MAHOGANY ST. 4217");
    note.grdMaker->SetText(2, 1, "CM0002");
    note.grdMaker->SetText(2, 2, "DELA CRUZ, TERESITA ");
}

// `values` is the number of arguments the site's call carries, `flags` whether the site also sends
// a separate update for the check boxes.
struct SaveSiteCase {
    const char* site;
    int values;
    bool flags;
};

class SaveAtSite : public CollectionTest, public ::testing::WithParamInterface<SaveSiteCase> {};

TEST_P(SaveAtSite, TheCallCarriesTheNoteAndIsStored) {
    const SaveSiteCase& c = GetParam();
    gClientName = c.site;
    QString call;
    openNote("26001", false, [&](frmPromisory& note) {
        fillNote(note);
        note.chkTCT->setChecked(true);
        note.chkOthers->setChecked(true);
        // The statement is taken from the same filled window just before the save, so the
        // arguments checked below are those of an unsaved note. The log is then cleared so that
        // the flag update found later can come from the save alone.
        call = note.UpdateStatement();
        db.ClearLog();
        EXPECT_TRUE(note.UpdatePromisory());
    });
    const QStringList v = callValues(call);
    // The size is asserted first because the checks below index up to 70, and an index past the
    // end of a QStringList is undefined.
    ASSERT_EQ(v.size(), c.values) << call.toStdString();
    EXPECT_TRUE(call.startsWith("Billing..sp_VELK_UpdatePromisory '26001',"));
    EXPECT_EQ(v[1], "'12/12/2026'");
    EXPECT_EQ(v[2], "'00000001'");
    EXPECT_EQ(v[3], "'BAUTISTA, RICARDO SANTOS'");
    EXPECT_EQ(v[4], "'DELA CRUZ, TERESITA '") << "grid texts untrimmed";
    EXPECT_EQ(v[5], "9000");
    EXPECT_EQ(v[6], "'PAY MONTHLY'") << "remarks trimmed";
    // The hospital part of 6,000 and the fees of 3,000 add up to the 9000 at index 5. The boxes
    // hold formatted texts such as 3000.00; the call carries bare numbers.
    EXPECT_EQ(v[13], "6000");
    EXPECT_EQ(v[14], "3000") << "05.00-style texts go as plain numbers";
    EXPECT_EQ(v[19], "'100001'");
    EXPECT_EQ(v[20], "''");
    EXPECT_EQ(v[21], "'12/12/2026'");
    EXPECT_EQ(v[22], "'LUZ'");
    EXPECT_EQ(v[28], "'CM0001'");
    EXPECT_EQ(v[29], "'CM0002'");
    EXPECT_EQ(v[30], "''");
    EXPECT_EQ(v[35], "'PHILHEALTH'");
    EXPECT_EQ(v[41], "125");
    EXPECT_EQ(v[56], "1500") << "a grouped schedule amount is read whole";
    EXPECT_EQ(v[57], "0");
    EXPECT_EQ(v[70], "0");
    // With 71 arguments the last index is 70, so index 73 exists just at the sites with 77. The
    // six extra start at 71, which puts txtAddVal[2] at 73; the same box also goes out as the
    // number 125 at index 41.
    if (c.values == 77) EXPECT_EQ(v[73], "'125.00'") << "the additional value as typed";

    // Reading the row back shows that the procedure put the arguments in the right columns, which
    // the text of the call cannot show.
    EXPECT_EQ(db.Count("Billing..tbVelkPromisory"), 1);
    EXPECT_EQ(db.Scalar("SELECT SAmount1 FROM Billing..tbVelkPromisory").toDouble(), 1500.0);
    EXPECT_EQ(db.Scalar("SELECT Remarks FROM Billing..tbVelkPromisory").toString(), "PAY MONTHLY");
    const QStringList flags = sentStarting("Update Billing..tbVelkPromisory set TCT");
    if (c.flags) {
        ASSERT_EQ(flags.size(), 1);
        // The update writes all five flags, cleared ones as '0', so a box unticked on a later save
        // does not keep its old value.
        EXPECT_EQ(flags[0], "Update Billing..tbVelkPromisory set TCT = '1', RCM = '0', CHM = '0', PostDated = '0', Others = '1' "
                            "where IDNum = '26001' ");
        EXPECT_TRUE(db.Scalar("SELECT TCT FROM Billing..tbVelkPromisory").toBool());
        EXPECT_FALSE(db.Scalar("SELECT RCM FROM Billing..tbVelkPromisory").toBool());
    } else {
        EXPECT_TRUE(flags.isEmpty());
    }
}

const SaveSiteCase kSaveSites[] = {{"QTN", 71, false}, {"DEFAULT", 77, false}, {"RVW", 77, false}, {"YQRT", 71, true}};
INSTANTIATE_TEST_SUITE_P(Note, SaveAtSite, ::testing::ValuesIn(kSaveSites),
                         [](const ::testing::TestParamInfo<SaveSiteCase>& info) { return std::string(info.param.site); });

TEST_F(CollectionTest, ASavedNoteOpensAsSavedAtTheSitesThatShowAdditionalValues) {
    gClientName = "DEFAULT";
    openNote("26001", false, [](frmPromisory& note) {
        fillNote(note);
        ASSERT_TRUE(note.UpdatePromisory());
    });
    openNote("26001", false, [](frmPromisory& note) {
        EXPECT_EQ(note.txtAdd[2]->text(), "PHILHEALTH");
        // The value comes back with its decimals because this site also stores it as typed; the
        // schedule amount is stored as a number and returns as 1500 without the comma.
        EXPECT_EQ(note.txtAddVal[2]->text(), "125.00");
        EXPECT_EQ(note.txtSAmount[0]->text(), "1500");
        EXPECT_EQ(note.grdMaker->GetText(2, 1), "CM0002");
    });
}

// A name pasted (Ctrl+V) into a box that refuses a typed apostrophe keeps its apostrophe's
// place as a backtick, not dropped: O'NEIL is not stored ONEIL.
TEST_F(CollectionTest, APastedApostropheReachesTheSaveAsABacktick) {
    openNote("26001", false, [](frmPromisory& note) {
        // Pasting goes through the box's key handling, which setText would bypass. The box needs
        // the focus first and is emptied so that the pasted text stands alone.
        const auto paste = [](QLineEdit* box, const QString& text) {
            box->setFocus();
            box->clear();
            QApplication::clipboard()->setText(text);
            QTest::keySequence(box, QKeySequence::Paste);
        };
        paste(note.txtCollateral, "O'Neil's car");
        paste(note.txtDescription[1], "D'SOUZA");
        EXPECT_EQ(note.txtCollateral->text().toStdString(), "O`NEIL`S CAR");
        ASSERT_TRUE(note.UpdatePromisory());
    });
    EXPECT_EQ(db.Scalar("SELECT Collateral FROM Billing..tbVelkPromisory").toString(), "O`NEIL`S CAR");
    EXPECT_EQ(db.Scalar("SELECT Description2 FROM Billing..tbVelkPromisory").toString(), "D`SOUZA");
}

// A save that fails takes the whole note back and keeps the window; a full disk is said in
// the clerk's words, any other failure only as a failed save.
TEST_F(CollectionTest, FlagsThatCannotBeWrittenTakeTheNoteBack) {
    const struct {
        const char* refusal;
        const char* message;
    } cases[] = {
        {"row locked", "An error occured while saving the data!"},
        {"database or disk is full",
         "An error occured while saving the data!\n\nNothing was saved: the disk that holds the data folder is full. "
         "What you entered is still in the window; try again when this is mended."},
    };
    // YQRT saves in two steps, the procedure and then the flag update. The trigger refuses
    // updates, so the flags fail after the note has been written; a count of zero shows that both
    // steps share one transaction.
    gClientName = "YQRT";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // The trigger outlives a round, so the previous one has to go before the next message is
        // installed; IF EXISTS covers the first round, which has none.
        ASSERT_EQ(sqlite3_exec(db.server().Handle(), "DROP TRIGGER IF EXISTS Billing.trRefusetbVelkPromisory", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        refuseUpdates("Billing", "tbVelkPromisory", c.refusal);
        scripted->clearMessages();
        openNote("26001", false, [](frmPromisory& note) {
            note.cmdOptions[0]->click();
            EXPECT_TRUE(note.isVisible()) << "the window stays with what was entered";
        });
        EXPECT_EQ(db.Count("Billing..tbVelkPromisory"), 0);
        ASSERT_FALSE(scripted->messages().isEmpty());
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_EQ(scripted->lastMessage().title, "Error");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_TRUE(reports.isEmpty());
    }
}

TEST_F(CollectionTest, ANumberAnotherAdmissionsNoteHoldsIsRefused) {
    storeNote("PnNumber", "'00000001'", "26099");
    openNote("26001", false, [](frmPromisory& note) {
        // The window would propose 00000002 here, so the taken number has to be put in by hand.
        // The count stays at one, the note of 26099.
        note.txtPN->setText("00000001");
        note.cmdOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "An error occured while saving the data!");
    EXPECT_EQ(db.Count("Billing..tbVelkPromisory"), 1);
}

TEST_F(CollectionTest, SavePrintPrintsTheNoteAndTheDoctorsNote) {
    openNote("26001", false, [this](frmPromisory& note) {
        fillNote(note);
        // Index 0 is the blank doctor; index 1 is the one with the fee, whose name must reach
        // value 5 of the doctors' note.
        note.cboMD->setCurrentIndex(1);
        note.chkCHM->setCheckState(Qt::PartiallyChecked);
        scripted->pushAnswer(vbYes);  // the schedule of 1,500.00 is short of the 9,000.00 due
        note.cmdOptions[0]->click();
        EXPECT_FALSE(note.isVisible());
    });
    // Two messages: the question about the short schedule, answered by the queued Yes, and the
    // confirmation.
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(scripted->messages().last().text, "Data successfully saved");
    ASSERT_EQ(reports.size(), 2);
    const ShownReport& pn = reports[0];
    EXPECT_TRUE(pn.file.endsWith("PromissoryNote.rpt"));
    EXPECT_EQ(pn.caption, "Promissory Note");
    ASSERT_EQ(pn.values.size(), 78);
    EXPECT_EQ(pn.values[0], "26001");
    EXPECT_EQ(pn.values[1], "Mr. JUAN DELA CRUZ");
    EXPECT_EQ(pn.values[2].toDouble(), 9000.0);
    EXPECT_EQ(pn.values[3], "12/12/2026");
    EXPECT_EQ(pn.values[5].toDouble(), 6000.0);
    EXPECT_EQ(pn.values[12], "BAUTISTA, RICARDO SANTOS");
    EXPECT_EQ(pn.values[13], "14 MAHOGANY ST. 4217");
    EXPECT_EQ(pn.values[19], "  PAY MONTHLY  ");
    // This value is the reprint mark: empty after Save/Print, and REPRINT when the stored note is
    // printed again.
    EXPECT_EQ(pn.values[21], "");
    EXPECT_EQ(pn.values[22], "TEST HOSPITAL");
    EXPECT_EQ(pn.values[24], "00000001");
    EXPECT_EQ(pn.values[27], false) << "a greyed box prints as not checked";
    EXPECT_EQ(pn.values[32], "PHILHEALTH");
    EXPECT_EQ(pn.values[38].toDouble(), 125.0);
    EXPECT_EQ(pn.values[46], "FIRST");
    EXPECT_EQ(pn.values[53].toDouble(), 1500.0) << "a grouped schedule amount prints whole";
    EXPECT_EQ(pn.values[60], "12/12/2026");
    EXPECT_EQ(pn.values[67], "01/05/2026 - 01/07/2026");
    EXPECT_EQ(pn.values[68], false);
    // Site QTN too: the fees' subreport gets the admission.
    EXPECT_EQ(pn.subreports.value("ProfessionalFees"), QVariantList{"26001"});
    const ShownReport& dn = reports[1];
    EXPECT_TRUE(dn.file.endsWith("DoctorsNote.rpt"));
    EXPECT_EQ(dn.caption, "Doctors Note");
    // The fee is handed as money, every digit of it.
    EXPECT_EQ(dn.values, (QVariantList{"26001", "Mr. JUAN DELA CRUZ", "12/12/2026", "ANA REYES", QVariant::fromValue(Currency::parse("3000")),
                                       "DR. RAMON SANTIAGO", "01/05/2026 - 01/07/2026"}));
}

TEST_F(CollectionTest, ReprintPrintsTheStoredNoteAsShownWithEveryDoctorsNoteValue) {
    storeNote("PnNumber, MakerCode", "'00000005', 'CM0001'");
    openNote("26001", true, [](frmPromisory& note) {
        // Terms is changed in the window but not stored, so the printed value WEEKLY together with
        // the null column shows that the reprint takes the window's texts and writes nothing.
        note.txtTermofPayment->setText("WEEKLY");
        note.cmdOptions[2]->click();
    });
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_TRUE(db.Scalar("SELECT Terms FROM Billing..tbVelkPromisory").isNull()) << "a reprint saves nothing";
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].values[21], "REPRINT");
    EXPECT_EQ(reports[0].values[20], "WEEKLY");
    EXPECT_EQ(reports[0].values[24], "00000005");
    EXPECT_EQ(reports[0].values[12], "BAUTISTA, RICARDO SANTOS");
    EXPECT_EQ(reports[0].subreports.value("ProfessionalFees"), QVariantList{"26001"});
    ASSERT_EQ(reports[1].values.size(), 7);
    EXPECT_EQ(reports[1].values[4].toDouble(), 3000.0);
    EXPECT_EQ(reports[1].values[6], "01/05/2026 - 01/07/2026");
}

// A note signed by co-makers alone: every co-maker is printed, and no Maker line stands
// empty.
TEST_F(CollectionTest, EveryCoMakerIsPrintedAndNoMakerLineStandsEmpty) {
    db.Run("INSERT INTO Billing..tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo) "
           "VALUES ('CM0003', 'O''CONNOR', 'MARGARET', 'REYES', '5 ACACIA AVE.', '4027', '0918-555-2003')");
    // MakerCode is left out, so row 1 of the grid stays blank while the co-makers fill rows 2 and
    // 3. Row 2 prints from index 15, row 3 from index 69.
    storeNote("PnNumber, CoMakerCode, CoMaker3", "'00000002', 'CM0001', 'CM0003'");
    QStringList printed;
    // This handler records the report itself, since the printed lines have to be read while
    // gReport is set. The empty check keeps the lines of the first report, the promissory note,
    // and leaves the doctors' note out.
    scripted->onModal("frmReportViewervbModal", [&](QWidget* viewer) {
        ShownReport shown = OpenReportNow();
        shown.caption = viewer->windowTitle();
        reports << shown;
        if (printed.isEmpty() && gReport)
            for (const report::Line& line : gReport->Content().lines)
                if (line.cells.size() > 1) printed << line.cells[0].text + "|" + line.cells[1].text;
    });
    openNote("26001", true, [](frmPromisory& note) { note.cmdOptions[2]->click(); });
    ASSERT_FALSE(reports.isEmpty());
    const QVariantList& values = reports[0].values;
    ASSERT_EQ(values.size(), 78);
    EXPECT_EQ(values[12], "") << "no maker in row 1";
    EXPECT_EQ(values[15], "BAUTISTA, RICARDO SANTOS");
    EXPECT_EQ(values[69], "O'CONNOR, MARGARET REYES");
    EXPECT_EQ(values[70], "5 ACACIA AVE. 4027");
    EXPECT_EQ(values[71], "0918-555-2003");
    // The anchor matters: without ^ the pattern would also find the tail of the Co-Maker lines.
    // The bar is escaped because it means "or" in a regular expression.
    EXPECT_EQ(printed.filter(QRegularExpression("^Maker\\|")), QStringList{}) << printed.join("\n").toStdString();
    EXPECT_EQ(printed.filter(QRegularExpression("^Co-Maker\\|")),
              (QStringList{"Co-Maker|BAUTISTA, RICARDO SANTOS  14 MAHOGANY ST. 4217  0918-555-2001",
                           "Co-Maker|O'CONNOR, MARGARET REYES  5 ACACIA AVE. 4027  0918-555-2003"}));
}

TEST_F(CollectionTest, ReprintWithoutAStoredNoteDoesNothing) {
    openNote("P0000101", true, [](frmPromisory& note) {
        // Nothing is said and the window stays open: with no note stored, the click ends before
        // any report or message.
        note.cmdOptions[2]->click();
        EXPECT_TRUE(note.isVisible());
        EXPECT_FALSE(note.NoteExists);
    });
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(CollectionTest, ANoteWithoutFeesPrintsAloneAndEmptyAmountsPrintZero) {
    openNote("P0000101", false, [](frmPromisory& note) {
        // setText emits textChanged, so without the blockers the window's handlers could
        // recalculate the amounts and overwrite the blank texts. They last until the callback
        // ends, so the save below still sees the blanks.
        const QSignalBlocker quietTotal(note.txtTotal);
        const QSignalBlocker quietAmount(note.txtAmount);
        note.txtTotal->setText(" ");
        note.txtAmount->setText("");
        const QVariantList values = note.NoteValues(false);
        EXPECT_EQ(values[2].toDouble(), 0.0);
        EXPECT_EQ(values[5].toDouble(), 0.0);
        note.cmdOptions[0]->click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("PromissoryNote.rpt"));
}

// A schedule of payment that falls short of the amount due is saved only when the clerk
// says so; refused, the focus goes back to the schedule's first open line.
struct ShortScheduleCase {
    const char* name;
    const char* description;
    const char* amount;
    int answer;  // 0: no question expected
    bool saved;
};

class ShortSchedule : public CollectionTest, public ::testing::WithParamInterface<ShortScheduleCase> {};

TEST_P(ShortSchedule, IsSavedOnlyOnceConfirmed) {
    const ShortScheduleCase& c = GetParam();
    QWidget* focused = nullptr;
    QLineEdit* openLine = nullptr;
    openNote("26001", false, [&](frmPromisory& note) {
        ASSERT_EQ(note.txtAmount->text(), "9000");
        note.txtDescription[0]->setText(c.description);
        note.txtSAmount[0]->setText(c.amount);
        // The answer has to be queued before the click, because the question is asked and answered
        // inside it. Rows without a question queue none.
        if (c.answer) scripted->pushAnswer(c.answer);
        note.cmdOptions[0]->click();
        focused = note.focusWidget();
        openLine = QString(c.amount).isEmpty() ? note.txtSAmount[0] : note.txtSAmount[1];
        EXPECT_EQ(note.isVisible(), !c.saved);
    });
    EXPECT_EQ(db.Count("Billing..tbVelkPromisory"), c.saved ? 1 : 0);
    const QStringList texts = messageTexts(*scripted);
    if (c.answer) {
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts[0], QStringLiteral("The schedule of payment totals %1, less than the amount due of 9,000.00.\n\n"
                                           "Save the note anyway?")
                                .arg(QString(c.amount).isEmpty() ? "0.00" : "1,500.00"));
        EXPECT_EQ(scripted->messages()[0].icon(), vbExclamation);
    } else {
        // The whole list is compared, so a question that came before the confirmation would fail
        // here.
        EXPECT_EQ(texts, QStringList{"Data successfully saved"});
    }
    // The two pointers are compared and not followed, so it does not matter what the window has
    // done since the callback.
    if (!c.saved) EXPECT_EQ(focused, openLine);
}

// 9,000.00 equals the amount due and counts as covering it. A line with a description but no
// amount makes a schedule with a total of 0.00, which is short, while no line at all raises no
// question.
const ShortScheduleCase kShortSchedules[] = {
    {"NoScheduleIsNotAsked", "", "", 0, true},
    {"ACoveringScheduleIsNotAsked", "FULL PAYMENT", "9,000.00", 0, true},
    {"AShortScheduleConfirmed", "FIRST", "1500", vbYes, true},
    {"AShortScheduleRefused", "FIRST", "1500", vbNo, false},
    {"ALineWithoutAmountIsShort", "FIRST", "", vbNo, false},
};
INSTANTIATE_TEST_SUITE_P(Note, ShortSchedule, ::testing::ValuesIn(kShortSchedules),
                         [](const ::testing::TestParamInfo<ShortScheduleCase>& info) { return std::string(info.param.name); });

TEST_F(CollectionTest, CancelClosesWithoutSaving) {
    openNote("26001", false, [](frmPromisory& note) { note.cmdOptions[1]->click(); });
    EXPECT_EQ(db.Count("Billing..tbVelkPromisory"), 0);
    EXPECT_TRUE(reports.isEmpty());
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// A number of the note that is no number, or one beyond what its column holds, is refused
// naming its box before anything is written, rather than saved as the number it begins
// with or failing with the server's words.
TEST_F(CollectionTest, ANumberBoxTheColumnCannotHoldIsRefusedBeforeTheSave) {
    // `box` is the widget's object name, by which findChild reaches it; txtSAmount_0 is the first
    // schedule line.
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    // 12a34.5b begins with a readable 12, the figure that must not be saved. The figure with 16
    // whole digits passes both the rate's limit of 100 and money's top of 922,337,203,685,477.58,
    // so each box answers with its own limit.
    const Case cases[] = {
        {"txtInterestRate", "12a34.5b", "Please enter a numeric value for Interest Rate!"},
        {"txtInterestRate", "1234567890123456.78", "Interest Rate cannot be more than 100!"},
        {"txtSAmount_0", "1234567890123456.78", "Payment 1 Amount cannot be more than 922,337,203,685,477.58!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        scripted->clearMessages();
        QWidget* focused = nullptr;
        QLineEdit* box = nullptr;
        openNote("26001", false, [&](frmPromisory& note) {
            box = note.findChild<QLineEdit*>(c.box);
            ASSERT_TRUE(box);
            box->setText(c.text);
            note.cmdOptions[0]->click();
            focused = note.focusWidget();
            EXPECT_TRUE(note.isVisible());
        });
        EXPECT_EQ(messageTexts(*scripted), QStringList{c.message});
        EXPECT_EQ(focused, box);
        EXPECT_EQ(db.Count("Billing..tbVelkPromisory"), 0);
    }
}

// A schedule amount is saved as the figure typed, to the centavo, at any size money holds
// (the amount due set to the same figure, which a schedule may not pass); one past it, or an
// amount due past it, is refused naming its box, nothing written.
TEST_F(CollectionTest, TheNoteSavesTheFigureTyped) {
    using namespace figures;
    const QString past = QStringLiteral("Payment 1 Amount cannot be more than 922,337,203,685,477.58!");
    const std::vector<FigureCase> cases = {
        {"an ordinary figure", "10,234.56", "", "10234.56", ""},
        {"past a double", kLarge, "", kLargeWritten, ""},
        {"the top figure", kTop, "", kTopWritten, ""},
        {"one centavo past it", kAboveTop, "", "", past},
        {"31 digits", k31Digits, "", "", past},
        {"12 decimals", k12Decimals, "", "", "Payment 1 Amount cannot have more than 2 decimals!"},
        {"an amount due past it", "1", kTop, "", "Amount Due cannot be more than 922,337,203,685,477.58!"},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        // Each round starts with no note, since 26001 would otherwise open with the one saved in
        // the round before.
        db.Run("DELETE FROM Billing..tbVelkPromisory");
        scripted->clearMessages();
        openNote("26001", false, [&](frmPromisory& note) {
            note.txtSAmount[0]->setText(c.typed);
            // For a figure that should be saved the amount due is set to the same text: a larger
            // schedule is refused and a smaller one raises a question.
            if (!c.written.isEmpty()) note.txtAmount->setText(c.typed);
            // The second figure goes into the fees. Money's top there plus the 6,000.00 of the
            // hospital part passes the range, so Amount Due is refused although the schedule's 1
            // is fine.
            if (!c.second.isEmpty()) note.txtPF->setText(c.second);
            note.cmdOptions[0]->click();
        });
        FigureOutcome outcome;
        if (db.Count("Billing..tbVelkPromisory") > 0) outcome.written = vb::CStr(db.Scalar("SELECT SAmount1 FROM Billing..tbVelkPromisory"));
        for (const auto& m : scripted->messages()) outcome.told << m.text;
        return outcome;
    });
}

// What no note may be is refused before anything is written, in a sentence naming the box,
// which takes the focus. Admission 26001: AR Balance 6,000.00, PF 3,000.00, amount due
// 9,000.00. Each text is typed key by key into its box, as a clerk types it.
TEST_F(CollectionTest, AFigureBeyondWhatTheNoteAllowsIsRefusedNamingItsBox) {
    struct Case {
        const char* box;
        const char* typed;
        const char* told;  // empty: saved
        const char* stored;  // the column and the figure it holds once saved
    };
    // The limits themselves are allowed: 6,000.00 is saved as the LOA HB and 6000.01 is refused;
    // 9,000.00 fits the schedule and 9,000.01 does not.
    const Case cases[] = {
        // The box keeps every key: a date is no figure, never the 12319999 of its digits.
        {"txtLOA", "12/31/9999", "Please enter a numeric value for LOA HB!", ""},
        {"txtLOA", "922,337,203,685,477.58", "LOA HB cannot be more than the AR Balance of 6,000.00!", ""},
        {"txtLOA", "6000.01", "LOA HB cannot be more than the AR Balance of 6,000.00!", ""},
        {"txtLOA", "6,000.00", "", "loa 6000"},
        {"txtLOAPF", "3000.01", "LOA PF cannot be more than the PF of 3,000.00!", ""},
        {"txtCreditCard", "-5", "Credit Card cannot be less than zero!", ""},
        {"txtGuarantee1", "-0.01", "PCSO cannot be less than zero!", ""},
        {"txtAmount", "-0.01", "Amount Due cannot be less than zero!", ""},
        {"txtInterestRate", "922,337,203,685,477.6", "Interest Rate cannot be more than 100!", ""},
        {"txtInterestRate", "12.12345", "Interest Rate cannot have more than 4 decimals!", ""},
        {"txtInterestRate", "12.5", "", "InterestRate 12.5"},
        {"txtSAmount_0", "9,000.01", "The Schedule of Payment totals 9,000.01, more than the Amount Due of 9,000.00!", ""},
        {"txtSAmount_0", "9,000.00", "", "SAmount1 9000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        db.Run("DELETE FROM Billing..tbVelkPromisory");
        scripted->clearMessages();
        QWidget* focused = nullptr;
        QLineEdit* box = nullptr;
        openNote("26001", false, [&](frmPromisory& note) {
            // Keyboard focus exists in the active window alone, and the check below asks
            // QApplication for it, so the window has to be active before any key is sent.
            note.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&note));
            box = note.findChild<QLineEdit*>(c.box);
            ASSERT_TRUE(box);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, c.typed);
            EXPECT_EQ(box->text(), c.typed);
            // What was said while typing is dropped, so the list compared below holds the save's
            // messages alone.
            scripted->clearMessages();
            note.cmdOptions[0]->click();
            focused = QApplication::focusWidget();
        });
        if (QString(c.told).isEmpty()) {
            EXPECT_EQ(scripted->messages().value(0).text, "Data successfully saved");
            // `stored` is a column name and a figure split at the blank: "loa 6000" reads column
            // loa and expects 6000.
            const QStringList stored = QString(c.stored).split(' ');
            EXPECT_EQ(db.Scalar("SELECT " + stored[0] + " FROM Billing..tbVelkPromisory").toDouble(), stored[1].toDouble());
        } else {
            EXPECT_EQ(messageTexts(*scripted), QStringList{c.told});
            EXPECT_EQ(focused, box);
            EXPECT_EQ(db.Count("Billing..tbVelkPromisory"), 0);
        }
    }
}

}  // namespace
}  // namespace ar::test
