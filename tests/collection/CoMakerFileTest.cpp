// The co-maker file: searching, choosing a co-maker with his patients, the zip code's
// address look-up, and the statements of saving and deleting with their refusals.
#include "CollectionTestSupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace ar::test {
namespace {

class CoMakerFile : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        db.Run("INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4027', 'CALAMBA CITY', 'LAGUNA')");
        storeNote("PnNumber, MakerCode", "'00000001', 'CM0001'");
    }

    void openFile(const std::function<void(frmCoMakerEntry&)>& whileOpen) {
        scripted->onModal("frmCoMakerEntry", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmCoMakerEntry*>(w)); });
        mnuBuildCoMaker_Click();
    }

    static QStringList column(const QTableWidget* grid, int col) {
        QStringList texts;
        for (int r = 0; r < grid->rowCount(); ++r) texts << (grid->item(r, col) ? grid->item(r, col)->text() : QString());
        return texts;
    }
};

TEST_F(CoMakerFile, SearchingListsAndChoosingShowsTheCoMakerAndHisPatients) {
    openFile([this](frmCoMakerEntry& file) {
        EXPECT_EQ(file.mshFileValue->rowCount(), 0) << "no list before a search";
        EXPECT_FALSE(file.cmdFileValue[4]->isEnabled());
        EXPECT_FALSE(file.cmdFileValue[3]->isEnabled());
        QTest::keyClicks(file.txtFileValue[0], "b");
        EXPECT_EQ(file.txtFileValue[0]->text(), "B");
        EXPECT_EQ(column(file.mshFileValue, 1), QStringList{"CM0001"});
        EXPECT_TRUE(file.mshFileValue->isColumnHidden(5)) << "the street is not shown";
        QTest::mouseClick(file.mshFileValue->viewport(), Qt::LeftButton, {},
                          file.mshFileValue->visualRect(file.mshFileValue->model()->index(0, 1)).center());
        EXPECT_EQ(file.txtFileValue[2]->text(), "CM0001");
        EXPECT_EQ(file.txtFileValue[6]->text(), "14 MAHOGANY ST.");
        EXPECT_EQ(file.txtFileValue[7]->text(), "4217");
        EXPECT_EQ(file.txtFileValue[1]->text(), "LIPA CITY, BATANGAS");
        EXPECT_EQ(file.txtFileValue[12]->text(), "756-1100");
        EXPECT_EQ(column(file.mshFlexPx, 1), QStringList{"26001"});
        EXPECT_EQ(column(file.mshFlexPx, 2), QStringList{"DELA CRUZ , JUAN SANTOS"});
        EXPECT_TRUE(file.cmdFileValue[4]->isEnabled());
        EXPECT_TRUE(file.cmdFileValue[3]->isEnabled());

        // A co-maker without patients and a search without matches leave no rows behind.
        file.txtFileValue[2]->setText("CM0002");
        file.mshFileValue->setCurrentCell(-1, -1);
        QTest::keyClicks(file.txtFileValue[0], "X");
        EXPECT_EQ(file.mshFileValue->rowCount(), 0);
        file.txtFileValue[0]->clear();
        EXPECT_EQ(column(file.mshFileValue, 1), (QStringList{"CM0001", "CM0002"})) << "an empty search lists all";
        file.mshFileValue->setFocus();
        file.mshFileValue->setCurrentCell(1, 1);
        EXPECT_EQ(file.txtFileValue[2]->text(), "CM0002");
        EXPECT_EQ(file.mshFlexPx->rowCount(), 0);
    });
}

TEST_F(CoMakerFile, AddingSavesUnderTheNextCodeWithTheClerksCodeEighth) {
    openFile([this](frmCoMakerEntry& file) {
        file.cmdFileValue[2]->click();
        EXPECT_EQ(file.txtFileValue[2]->text(), "NEW");
        EXPECT_FALSE(file.cmdFileValue[2]->isEnabled());
        file.txtFileValue[3]->setText("REYES");
        file.txtFileValue[4]->setText("ANTONIO");
        file.txtFileValue[6]->setText("3 LUNA ST.");
        file.txtFileValue[7]->setText("4027");
        file.txtFileValue[9]->setText("FATHER'S BROTHER");
        scripted->pushAnswer(vbYes);
        db.ClearLog();
        file.cmdFileValue[4]->click();
        const QStringList saves = sentStarting("Billing..sp_Velk_Save_CoMaker");
        ASSERT_EQ(saves.size(), 1);
        EXPECT_EQ(saves[0], "Billing..sp_Velk_Save_CoMaker 'NEW','REYES','ANTONIO','','3 LUNA ST.','4027','','CLERK1',"
                            "'FATHER''S BROTHER','','',''");
        EXPECT_EQ(scripted->lastMessage().text, "Data succesfully saved.");
        EXPECT_EQ(scripted->lastMessage().title, "Message");
        EXPECT_TRUE(file.txtFileValue[2]->text().isEmpty());
        EXPECT_FALSE(file.cmdFileValue[4]->isEnabled());
        EXPECT_TRUE(file.cmdFileValue[2]->isEnabled());
    });
    EXPECT_EQ(db.Scalar("SELECT Relationship FROM Billing..tbVelkCoMaker WHERE Code = 'CM0003'").toString(), "FATHER'S BROTHER");
}

struct RefusalCase {
    const char* name;
    const char* last;
    const char* first;
    const char* street;
    const char* message;
    int focusBox;
};

class SaveRefusal : public CoMakerFile, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveRefusal, NamesAndStreetMustBeGiven) {
    const RefusalCase& c = GetParam();
    openFile([&](frmCoMakerEntry& file) {
        file.cmdFileValue[2]->click();
        file.txtFileValue[3]->setText(c.last);
        file.txtFileValue[4]->setText(c.first);
        file.txtFileValue[6]->setText(c.street);
        db.ClearLog();
        file.cmdFileValue[4]->click();
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        EXPECT_EQ(scripted->lastMessage().title, "Important");
        EXPECT_TRUE(file.txtFileValue[size_t(c.focusBox)]->hasFocus());
        EXPECT_TRUE(sentStarting("Billing..sp_Velk_Save_CoMaker").isEmpty());
    });
}

const RefusalCase kRefusals[] = {
    {"NoLastName", "", "ANA", "X ST.", "Please Enter Last Name and First Name.", 3},
    {"NoFirstName", "CRUZ", "", "X ST.", "Please Enter Last Name and First Name.", 3},
    {"NoStreet", "CRUZ", "ANA", "", "Please Enter Street and Barangay.", 6},
};
INSTANTIATE_TEST_SUITE_P(CoMaker, SaveRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(CoMakerFile, ACoMakerWhoSignedANoteIsNotDeleted) {
    openFile([this](frmCoMakerEntry& file) {
        file.txtFileValue[2]->setText("CM0001");
        scripted->pushAnswer(vbYes);
        file.cmdFileValue_Click(3);
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_TRUE(scripted->lastMessage().text.contains("promissory note")) << scripted->lastMessage().text.toStdString();
        file.txtFileValue[2]->setText("CM0002");
        scripted->pushAnswer(vbYes);
        file.cmdFileValue_Click(3);
        EXPECT_EQ(scripted->lastMessage().text, "Co-Maker was successfully deleted");
        EXPECT_EQ(file.txtFileValue[2]->text(), "NEW");
        EXPECT_FALSE(file.cmdFileValue[3]->isEnabled());
    });
    EXPECT_EQ(db.Count("Billing..tbVelkCoMaker"), 1);
}

TEST_F(CoMakerFile, TheZipCodeLooksUpItsAddress) {
    scripted->onModal("frmListAddress", [](QWidget*) {});
    openFile([this](frmCoMakerEntry& file) {
        file.txtFileValue[7]->setText("4027");
        file.cmdFileValue[1]->click();
        EXPECT_EQ(file.txtFileValue[1]->text(), "CALAMBA CITY, LAGUNA");
        // Leaving the box with a code the listing does not know keeps the focus there.
        file.txtFileValue[7]->setFocus();
        file.txtFileValue[7]->setText("9999");
        file.txtFileValue[8]->setFocus();
        EXPECT_EQ(file.txtFileValue[1]->text(), "");
        EXPECT_EQ(file.focusWidget(), file.txtFileValue[7]);
        // An empty box is left without a look-up.
        file.txtFileValue[7]->clear();
        file.txtFileValue[8]->setFocus();
        EXPECT_EQ(file.focusWidget(), file.txtFileValue[8]);
    });
}

// Back from a message (a box refusing what was typed beyond its length, say) the focus is
// where the clerk was; come back to from another window, the file starts at its search box.
TEST_F(CoMakerFile, BackFromAMessageTheFocusStaysComeBackToTheSearchBoxHasIt) {
    openFile([](frmCoMakerEntry& file) {
        const auto activate = [](QWidget* w) {
            w->activateWindow();
            return QTest::qWaitForWindowActive(w);
        };
        ASSERT_TRUE(activate(&file));
        file.cmdFileValue[2]->click();  // Add New: the last name is next
        ASSERT_EQ(file.focusWidget(), file.txtFileValue[3]);
        {
            QMessageBox message(QMessageBox::Warning, QString(), QStringLiteral("Too long."), QMessageBox::Ok);
            message.setWindowModality(Qt::ApplicationModal);
            message.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
            message.close();
        }
        ASSERT_TRUE(activate(&file));
        EXPECT_EQ(file.focusWidget(), file.txtFileValue[3]);

        QWidget other;
        other.show();
        ASSERT_TRUE(activate(&other));
        other.close();
        ASSERT_TRUE(activate(&file));
        EXPECT_EQ(file.focusWidget(), file.txtFileValue[0]);
    });
}

TEST_F(CoMakerFile, CloseAsksFirst) {
    openFile([this](frmCoMakerEntry& file) {
        scripted->pushAnswer(vbNo);
        file.cmdFileValue[5]->click();
        EXPECT_TRUE(file.isVisible());
        scripted->pushAnswer(vbYes);
        file.cmdFileValue[5]->click();
        EXPECT_FALSE(file.isVisible());
        EXPECT_EQ(scripted->lastMessage().text, "Are you sure?");
    });
}

}  // namespace
}  // namespace ar::test
