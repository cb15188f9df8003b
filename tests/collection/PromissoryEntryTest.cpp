// The promissory note as a person types into it: keys, the checks on leaving a box, the
// guarantee total, and the maker grid's look-up and typed codes.
#include "CollectionTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

namespace ar::test {
namespace {

void typeInto(QWidget* box, const QString& keys) {
    box->setFocus();
    QTest::keyClicks(box, keys);
}

TEST_F(CollectionTest, KeysAreCapitalsWithoutApostrophesAndAmountsAreTakenWhole) {
    openNote("26001", false, [](frmPromisory& note) {
        typeInto(note.txtCollateral, "o'neil car");
        EXPECT_EQ(note.txtCollateral->text(), "ONEIL CAR");
        note.txtMBF->clear();
        typeInto(note.txtMBF, "1a 2.5.");
        EXPECT_EQ(note.txtMBF->text(), "1a 2.5.") << "an amount box takes every key as typed; the save refuses the text";
        note.txtPN->clear();
        typeInto(note.txtPN, "12a.3");
        EXPECT_EQ(note.txtPN->text(), "123") << "note numbers are digits only";
    });
}

TEST_F(CollectionTest, TypedLOAHBComputesTheAmountsThroughTheBoxes) {
    openNote("26001", false, [](frmPromisory& note) {
        typeInto(note.txtLOAPF, "500");
        EXPECT_EQ(note.txtDeduction->text(), "500.00");
        EXPECT_EQ(note.txtAmount->text(), "8500");
        typeInto(note.txtLOA, "1000");
        EXPECT_EQ(note.txtTotal->text(), "5000");
        EXPECT_EQ(note.txtDeduction->text(), "1500.00");
        EXPECT_EQ(note.txtAmount->text(), "7500");
    });
}

TEST_F(CollectionTest, TheGuaranteeTotalFollowsEachKey) {
    gClientName = "CALOZ";
    openNote("26001", false, [](frmPromisory& note) {
        QStringList totals;
        note.txtGuarantee1->setFocus();
        for (const char* key : {"1", "0", "0"}) {
            QTest::keyClicks(note.txtGuarantee1, key);
            totals << note.txtGuaranteeTotal->text();
        }
        EXPECT_EQ(totals, (QStringList{"1", "10", "100"}));
        typeInto(note.txtGuarantee2, "25");
        EXPECT_EQ(note.txtGuaranteeTotal->text(), "125");
    });
}

struct LeaveCase {
    const char* name;
    bool amountBox;
    const char* text;
    const char* message;  // empty: the box may be left
};

// Pasting into the remarks again and again, beyond what they hold: the text is cut to the
// column's length, each paste that went beyond says so once, and the window stays.
TEST_F(CollectionTest, RemarksPastedBeyondTheirLengthAreCutOncePerPaste) {
    const QString pasted = (QStringLiteral("O'BRIEN \"QUOTE\" ") + QString(300, QLatin1Char('X'))).left(300);
    openNote("26001", false, [&](frmPromisory& note) {
        note.txtRemarks->setFocus();
        QApplication::clipboard()->setText(pasted);
        scripted->clearMessages();
        for (int i = 1; i <= 20; ++i) {
            QTest::keyClick(note.txtRemarks, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            ASSERT_LE(note.txtRemarks->toPlainText().size(), 1000) << "paste " << i;
            EXPECT_EQ(scripted->messages().size(), std::max(0, i - 3)) << "paste " << i;  // the fourth is the first beyond 1000
        }
        EXPECT_EQ(note.txtRemarks->toPlainText(), (pasted + pasted + pasted + pasted).left(1000));
        EXPECT_EQ(scripted->lastMessage().text, "This box holds at most 1000 characters; what was typed beyond them was not taken.");
        scripted->clearMessages();
        QTest::keyClick(note.txtRemarks, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(note.txtRemarks, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(note.txtRemarks->toPlainText(), pasted);
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_TRUE(note.isVisible());
    });
}

class LeavingABox : public CollectionTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingABox, KeepsTheFocusUntilTheTextIsAccepted) {
    const LeaveCase& c = GetParam();
    openNote("26001", false, [&](frmPromisory& note) {
        QLineEdit* box = c.amountBox ? note.txtAmount : note.txtPN;
        box->setFocus();
        {
            const QSignalBlocker quiet(box);
            box->setText(c.text);
        }
        scripted->clearMessages();
        note.txtRemarks->setFocus();
        if (*c.message) {
            EXPECT_EQ(scripted->lastMessage().text, c.message);
            EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
            EXPECT_TRUE(box->hasFocus());
        } else {
            EXPECT_TRUE(scripted->messages().isEmpty());
            EXPECT_TRUE(note.txtRemarks->hasFocus());
        }
    });
}

const LeaveCase kLeaves[] = {
    {"EmptyAmount", true, "", "Please enter a valid amount"},
    {"TwoPointAmount", true, "1.2.3", "Please enter a valid amount"},
    {"Amount", true, "12.50", ""},
    {"EmptyNumber", false, "", "Please enter PN Number"},
    {"Number", false, "00000009", ""},
};
INSTANTIATE_TEST_SUITE_P(Note, LeavingABox, ::testing::ValuesIn(kLeaves),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// Clicks a grid cell's "..." button, row and column as the grid counts them.
void browseCell(ctlGrid* grid, int row, int col) {
    grid->setFocus();
    grid->SetRow(row);
    grid->SetCol(col);
    grid->ShowEntry();
    QTest::mouseClick(grid->cmdEntry, Qt::LeftButton);
}

TEST_F(CollectionTest, TheLookUpFillsTheRowAndACancelledOneChangesNothing) {
    scripted->onModal("frmSearchCoMaker", [](QWidget* w) {
        auto* list = w->findChild<QTableWidget*>("grdList");
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, 0)->text() == "CM0001") list->selectRow(r);
        QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    openNote("26001", false, [&](frmPromisory& note) {
        browseCell(note.grdMaker, 2, 1);
        EXPECT_EQ(note.grdMaker->GetText(2, 1), "CM0001");
        EXPECT_EQ(note.grdMaker->GetText(2, 2), "BAUTISTA, RICARDO SANTOS");
        EXPECT_EQ(note.grdMaker->GetText(2, 4), "0918-555-2001");
        EXPECT_EQ(note.grdMaker->GetText(2, 6), "LIPA FEEDMILLS INC.");
        scripted->onModal("frmSearchCoMaker", [](QWidget*) {});
        browseCell(note.grdMaker, 3, 1);
        EXPECT_EQ(scripted->lastMessage().text, "Co-Maker Code does not exist...");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_EQ(note.grdMaker->GetText(3, 1), "");
        EXPECT_EQ(note.grdMaker->GetText(3, 2), "");
    });
}

TEST_F(CollectionTest, ATypedCodeMustNameACoMakerAndFillsItsRow) {
    openNote("26001", false, [&](frmPromisory& note) {
        ctlGrid* grid = note.grdMaker;
        grid->setFocus();
        grid->SetRow(1);
        grid->SetCol(1);
        grid->ShowEntry();
        QTest::keyClicks(grid->txtEntry, "CM9");
        QTest::keyClick(grid->txtEntry, Qt::Key_Return);
        EXPECT_EQ(scripted->lastMessage().text, "Co-Maker Code does not exist...");
        EXPECT_EQ(grid->GetText(1, 1), "") << "an unknown code is not stored";
        grid->txtEntry->setText("CM0002");
        QTest::keyClick(grid->txtEntry, Qt::Key_Return);
        EXPECT_EQ(grid->GetText(1, 1), "CM0002");
        EXPECT_EQ(grid->GetText(1, 2), "DELA CRUZ, TERESITA ");
        EXPECT_EQ(grid->GetText(1, 5), "SPOUSE");
    });
}

TEST_F(CollectionTest, CoMakerDetailsOfAnUnknownCodeAreEmpty) {
    openNote("26001", false, [](frmPromisory& note) {
        EXPECT_TRUE(note.LoadCoMakerDetails("CM0001"));
        EXPECT_EQ(note.CoMakerDetails.Remarks, "RELIABLE");
        EXPECT_FALSE(note.LoadCoMakerDetails("BAUTISTA"));
        EXPECT_EQ(note.CoMakerDetails.Name, "");
        EXPECT_EQ(note.CoMakerDetails.Remarks, "");
    });
}

TEST_F(CollectionTest, InfoCountTellsWhetherANoteIsStored) {
    storeNote("PnNumber", "'00000001'");
    openNote("P0000101", false, [](frmPromisory& note) {
        note.InfoCount("P0000101");
        EXPECT_FALSE(note.NoteExists);
        note.InfoCount("26001");
        EXPECT_TRUE(note.NoteExists);
    });
}

}  // namespace
}  // namespace ar::test
