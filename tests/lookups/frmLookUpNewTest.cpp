// The look-up window of doctors, revenue codes and doctors' categories with its classes.
#include "LookupTestSupport.h"
#include "lookups/clsDocCategory.h"
#include "lookups/clsDoctor.h"
#include "lookups/clsRevenue.h"
#include "lookups/frmLookUpNew.h"
#include "lookups/RecordsetModel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace ar::test {
namespace {

TEST(frmLookUpNewStatement, ANumberIsACodeAnythingElseTheBeginningOfAName) {
    const QString doctors = "Select RTrim(isnull(LastName,'') + ', ' + isnull(FirstName,'') + ' ' + isnull(MiddleName, '')) as "
                            "DoctorName, DoctorID as Code From Build_File..tbCoDoctor";
    const QString revenues = "Select isnull(ItemName,'') as ItemName, RevenueID as Code From Build_File..tbCoRevenueCode";
    const QString categories = "Select isnull(Category,'') as ItemName, CategoryID as Code From Build_File..tbCoDocCategory";
    struct Case { qint16 type; const char* text; QString sql; } cases[] = {
        {1, "0012", doctors + " Where DoctorID = '0012' ORDER by LastName"},
        {1, " rey ", doctors + " Where LastName Like 'REY%' ORDER by LastName"},
        {1, "", doctors + " Where LastName Like '%' ORDER by LastName"},
        {1, "o'br", doctors + " Where LastName Like 'O''BR%' ORDER by LastName"},
        {1, "50%_x", doctors + " Where LastName Like '50\\%\\_X%' ESCAPE '\\' ORDER by LastName"},
        {1, "[a]", doctors + " Where LastName Like '\\[A]%' ESCAPE '\\' ORDER by LastName"},
        {2, "lb", revenues + " Where ItemName Like 'LB%' ORDER by ItemName"},
        {2, "12", revenues + " Where RevenueID = '12' ORDER by ItemName"},
        {3, "2", categories + " Where CategoryID = '2' ORDER by Category"},
        {3, "sur", categories + " Where Category Like 'SUR%' ORDER by Category"},
        {4, "x", ""},
        {0, "x", ""},
        {5, "x", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(frmLookUpNew::BuildStatement(c.type, c.text), c.sql) << c.type << " " << c.text;
}

class frmLookUpNewTest : public LookupTest {
protected:
    frmLookUpNew& window = frmLookUpNew::instance();

    void SetUp() override {
        LookupTest::SetUp();
        db.Run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
               "('0012', 'REYES', 'ANTONIO', 'CRUZ'), ('12', 'ZAMORA', 'PEDRO', NULL), "
               "('0101', 'SANTOS', 'JOSE', 'RAMOS'), ('0150', 'SANTIAGO', 'MARIA', 'LOPEZ'), ('0200', 'O''BRIEN', 'ANN', '')");
        db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES "
               "('LB', 'LABORATORY'), ('XR', 'X-RAY'), ('RN', 'LB RENTAL')");
        db.Run("INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('1', 'ATTENDING'), ('3', 'SURGEON')");
        db.ClearLog();
        gLookupResult = "stale";
    }

    QStringList codesListed() const {
        QStringList codes;
        for (int r = 0; r < window.Rows().rowCount(); ++r) codes << window.Rows().Text(r, 1);
        return codes;
    }

    static QString doctorLoad(const QString& id) {
        return "Select DoctorID, isnull(LastName,'') + ', ' + isnull(FirstName,'') +  ' ' + isnull(MiddleName, '') as "
               "DoctorName From Build_File..tbCoDoctor Where DoctorID = '" + id + "'";
    }
};

TEST_F(frmLookUpNewTest, ADoctorIdMatchingOneRowIsTakenWithoutTheWindow) {
    scripted->onModal("frmLookUpNew", [](QWidget*) { ADD_FAILURE() << "shown"; });
    clsDoctor doctor;
    ASSERT_TRUE(doctor.SearchDoctor("0012"));
    EXPECT_EQ(doctor.code(), "0012");  // the leading zeros stay
    EXPECT_EQ(doctor.Description(), "REYES, ANTONIO CRUZ");
    EXPECT_EQ(gLookupResult.toString(), "0012");
    EXPECT_EQ(sent(), (QStringList{frmLookUpNew::BuildStatement(1, "0012"), doctorLoad("0012")}));
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_TRUE(scripted->modalsShown().isEmpty());
}

TEST_F(frmLookUpNewTest, AnEmptyTextListsEveryDoctorAndCancelChangesNothing) {
    scripted->onModal("frmLookUpNew", [&](QWidget*) {
        EXPECT_EQ(window.windowTitle(), "Rental Account");
        EXPECT_EQ(window.txtSearch->text(), "");
        EXPECT_EQ(codesListed(), (QStringList{"0200", "0012", "0150", "0101", "12"}));
        EXPECT_EQ(window.Rows().Text(0, 0), "O'BRIEN, ANN");
        EXPECT_EQ(window.Rows().Text(1, 0), "REYES, ANTONIO CRUZ");  // first and middle names apart
        EXPECT_EQ(window.Rows().Text(4, 0), "ZAMORA, PEDRO");
        EXPECT_EQ(window.Rows().headerData(0, Qt::Horizontal).toString(), "Name");
        EXPECT_EQ(window.grdLookup->currentIndex().row(), 0);
        QTest::mouseClick(window.cmdOptions[0], Qt::LeftButton);
    });
    clsDoctor doctor;
    doctor.code("KEEP");
    doctor.Description("KEPT");
    EXPECT_FALSE(doctor.SearchDoctor(""));
    EXPECT_EQ(doctor.code(), "KEEP");
    EXPECT_EQ(doctor.Description(), "KEPT");
    EXPECT_EQ(gLookupResult.toString(), "");
    EXPECT_EQ(sent(), QStringList{frmLookUpNew::BuildStatement(1, "")});
}

TEST_F(frmLookUpNewTest, EnterDoubleClickAndSelectTakeTheCurrentRowsCode) {
    const std::function<void()> picks[] = {
        [&] { QTest::keyClick(window.grdLookup, Qt::Key_Return); },
        [&] { doubleClickRow(window.grdLookup, 1); },
        [&] {
            window.grdLookup->setCurrentIndex(window.grdLookup->model()->index(1, 0));
            QTest::mouseClick(window.cmdOptions[1], Qt::LeftButton);
        },
    };
    const char* expected[] = {"0150", "0101", "0101"};
    for (int i = 0; i < 3; ++i) {
        scripted->onModal("frmLookUpNew", [&](QWidget*) {
            EXPECT_EQ(codesListed(), (QStringList{"0150", "0101"}));
            picks[i]();
        });
        clsDoctor doctor;
        ASSERT_TRUE(doctor.SearchDoctor("sant")) << i;
        EXPECT_EQ(scripted->modalsShown().size(), i + 1);
        EXPECT_EQ(doctor.code(), expected[i]);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(frmLookUpNewTest, TheSameCodeAgainIsNotReadAgain) {
    scripted->onModal("frmLookUpNew", [&](QWidget*) { QTest::keyClick(window.grdLookup, Qt::Key_Return); });
    clsDoctor doctor;
    ASSERT_TRUE(doctor.SearchDoctor("santo"));
    sent();
    doctor.Description("UNTOUCHED");
    EXPECT_TRUE(doctor.SearchDoctor("0101"));
    EXPECT_EQ(doctor.Description(), "UNTOUCHED");
    EXPECT_EQ(sent(), QStringList{frmLookUpNew::BuildStatement(1, "0101")});
    // An empty code clears; an unknown one clears and fails.
    doctor.Status("X");
    EXPECT_TRUE(doctor.LoadDoctor(""));
    EXPECT_EQ(doctor.Status(), "");
    doctor.code("A");
    EXPECT_FALSE(doctor.LoadDoctor("9999"));
    EXPECT_EQ(doctor.code(), "");
}

TEST_F(frmLookUpNewTest, RevenueCodesOfLettersAreSearchedAsNames) {
    scripted->onModal("frmLookUpNew", [&](QWidget*) {
        EXPECT_EQ(window.windowTitle(), "Revenue Codes");
        EXPECT_EQ(window.Rows().headerData(0, Qt::Horizontal).toString(), "Description");
        EXPECT_EQ(codesListed(), QStringList{"RN"});  // "LB RENTAL", not the code LB
    });
    clsRevenue revenue;
    // One row: taken without the window.
    ASSERT_TRUE(revenue.SearchRevenue("lb r"));
    EXPECT_EQ(revenue.code(), "RN");
    EXPECT_EQ(revenue.Description(), "LB RENTAL");
    EXPECT_EQ(sent().last(),
              "Select RevenueID, isnull(ItemName,'') as ItemName From Build_File..tbCoRevenueCode Where RevenueID = 'RN'");
    scripted->onModal("frmLookUpNew", [&](QWidget*) {
        EXPECT_EQ(window.windowTitle(), "Revenue Codes");
        EXPECT_EQ(codesListed(), (QStringList{"LB", "RN"}));
        QTest::keyClick(window.grdLookup, Qt::Key_Escape);
    });
    EXPECT_FALSE(revenue.SearchRevenue("l"));
    EXPECT_EQ(revenue.code(), "RN");
}

TEST_F(frmLookUpNewTest, KeysOfTheSearchBoxAndTheGrid) {
    scripted->onModal("frmLookUpNew", [&](QWidget*) {
        sent();
        // Backspace in the grid shortens the trimmed text; nothing is searched.
        struct Case { const char* before; const char* after; } cases[] = {{"AB ", "A"}, {"  ", "  "}, {"", ""}, {" AB", " "}};
        for (const auto& c : cases) {
            window.txtSearch->setText(c.before);
            window.grdLookup->setFocus();
            QTest::keyClick(window.grdLookup, Qt::Key_Backspace);
            EXPECT_EQ(window.txtSearch->text(), c.after) << c.before;
        }
        // A letter in the grid starts a new text in the box.
        QTest::keyClick(window.grdLookup, Qt::Key_S, Qt::ShiftModifier);
        EXPECT_EQ(window.txtSearch->text(), "S");
        EXPECT_EQ(window.focusWidget(), window.txtSearch);
        EXPECT_EQ(window.txtSearch->cursorPosition(), 1);
        EXPECT_TRUE(sent().isEmpty());
        // Enter in the box searches, typed text upper-cased and quoted safely.
        window.txtSearch->clear();
        QTest::keyClicks(window.txtSearch, "O'B");
        QTest::keyClick(window.txtSearch, Qt::Key_Return);
        EXPECT_EQ(sent(), QStringList{frmLookUpNew::BuildStatement(1, "O'B")});
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_EQ(codesListed(), QStringList{"0200"});
        EXPECT_EQ(window.focusWidget(), window.grdLookup);
        // Down goes to the grid; Enter there selects.
        window.txtSearch->setFocus();
        QTest::keyClick(window.txtSearch, Qt::Key_Down);
        EXPECT_EQ(window.focusWidget(), window.grdLookup);
        QTest::keyClick(window.grdLookup, Qt::Key_Return);
    });
    EXPECT_EQ(frmLookUpNew::Run(1, "san"), "0200");
}

TEST_F(frmLookUpNewTest, AFailingSearchIsToldAndTheWindowStaysUsable) {
    scripted->onModal("frmLookUpNew", [&](QWidget*) {
        EXPECT_EQ(window.Rows().rowCount(), 0);
        QTest::mouseClick(window.cmdOptions[1], Qt::LeftButton);  // no row: ignored
        EXPECT_TRUE(window.isVisible());
        window.txtSearch->setText("X");
        QTest::mouseClick(window.cmdSearch, Qt::LeftButton);
        EXPECT_EQ(scripted->messages().size(), 2);
        QTest::mouseClick(window.cmdOptions[0], Qt::LeftButton);
    });
    EXPECT_EQ(frmLookUpNew::Run(7, "x"), "");
    ASSERT_FALSE(scripted->messages().isEmpty());
    EXPECT_EQ(scripted->messages().first().text, "Command text was not set for the command object.");
    EXPECT_EQ(scripted->messages().first().buttons, vbOKOnly);
}

TEST_F(frmLookUpNewTest, NothingFoundDisablesTheGridAndSelect) {
    scripted->onModal("frmLookUpNew", [&](QWidget*) {
        EXPECT_FALSE(window.grdLookup->isEnabled());
        EXPECT_FALSE(window.cmdOptions[1]->isEnabled());
        QTest::keyClick(window.txtSearch, Qt::Key_Down);
        EXPECT_EQ(window.focusWidget(), window.txtSearch);
    });
    clsDocCategory category;
    EXPECT_FALSE(category.SearchDoctorCategory("nothing"));  // closed by the scripted Ui: no choice

    scripted->onModal("frmLookUpNew", [&](QWidget*) {
        window.txtSearch->setText("REY");
        QTest::keyClick(window.txtSearch, Qt::Key_Return);
        EXPECT_TRUE(window.grdLookup->isEnabled());
        EXPECT_TRUE(window.cmdOptions[1]->isEnabled());
        QTest::keyClick(window.grdLookup, Qt::Key_Return);
    });
    clsDoctor doctor;
    EXPECT_TRUE(doctor.SearchDoctor("nobody"));
    EXPECT_EQ(doctor.code(), "0012");
}

TEST_F(frmLookUpNewTest, CategoriesAndAFailedRead) {
    clsDocCategory category;
    ASSERT_TRUE(category.SearchDoctorCategory("3"));
    EXPECT_EQ(category.code(), "3");
    EXPECT_EQ(category.Description(), "SURGEON");
    EXPECT_EQ(sent().last(), "Select CategoryID, Category From Build_File..tbCoDocCategory Where CategoryID = '3'");
    db.Run("DROP TABLE Build_File..tbCoDocCategory");
    EXPECT_FALSE(category.LoadDoctorCategory("1"));  // the failure is kept to itself
    EXPECT_TRUE(scripted->messages().isEmpty());
}

}  // namespace
}  // namespace ar::test
