#include "ModTestFixture.h"
#include "shell/frmMasterSearch.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace ar;
using namespace ar::test;

namespace {

class MasterSearch : public SignedInTest {
protected:
    frmMasterSearch* form = nullptr;

    void SetUp() override {
        SignedInTest::SetUp();
        vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
        addPatient("100001", "DELA CRUZ", "JUAN", "SANTOS", "M", "'03/15/1980'");
        addPatient("100002", "DELA CRUZ", "MARIA", "REYES", "F", "'07/04/1975'");
        addPatient("100007", "O'BRIEN", "PATRICK", "MERCADO", "M", "'02/28/1972'");
        addPatient("100008", "O'BRIEN", "KATHLEEN", "SANTOS", "F", "'06/06/1999'");
        addPatient("100020", "DEL PILAR", "GREGORIO", "RIZAL", "M", "'11/14/1938'");
        form = &frmMasterSearch::instance();
        form->LastName = form->FirstName = form->MiddleName = form->Sex = form->BirthDate = QString();
        form->ReturnColumn = 3;
    }

    void TearDown() override {
        delete frmMasterSearch::existing();
        SignedInTest::TearDown();
    }

    // Shows the window modally; `drive` acts on it as a person would.
    void open(const std::function<void(frmMasterSearch&)>& drive) {
        scripted->onModal("frmMasterSearch", [drive](QWidget* w) { drive(*static_cast<frmMasterSearch*>(w)); });
        ui().showModal(form);
    }

    QStringList searches() const {
        QStringList out;
        for (const QString& sql : db.Log())
            if (sql.startsWith("Patient_Data..sp_Adm_MasterPatientSearch")) out << sql;
        return out;
    }

    // Brings a tab forward as a click on it would, its controls laid out.
    static void showTab(frmMasterSearch& f, int index) {
        f.tabSearch->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }

    // A click on an option's round button (its label may be narrower than the control).
    static void clickOption(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    static QStringList column(const QTableWidget* grid, int col) {
        QStringList out;
        for (int row = 0; row < grid->rowCount(); ++row) out << grid->item(row, col)->text();
        return out;
    }
};

TEST_F(MasterSearch, OpeningWithALastNameSearchesAtOnceAndADoubleClickChoosesTheRow) {
    form->LastName = "DELA CRUZ";
    form->FirstName = "MARIA";
    open([this](frmMasterSearch& f) {
        EXPECT_EQ(searches(), QStringList({"Patient_Data..sp_Adm_MasterPatientSearch 'DELA CRUZ','MARIA','','','','',0,0"}));
        ASSERT_EQ(f.grdPatient->rowCount(), 1);
        EXPECT_TRUE(f.grdPatient->isEnabled());
        EXPECT_FALSE(f.Command1[0]->isEnabled());
        EXPECT_TRUE(f.lblGuide->text().startsWith("Computer records indicate that the following patient may have"));
        EXPECT_TRUE(f.lblGuide->text().contains("on the list,  highlight"));
        const QRect cell = f.grdPatient->visualItemRect(f.grdPatient->item(0, 0));
        QTest::mouseClick(f.grdPatient->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(f.grdPatient->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(form->HospNumber.toStdString(), "100002");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MasterSearch, OpeningWithoutALastNameWaitsForSearchAndEnterChooses) {
    form->FirstName = "PATRICK";
    form->HospNumber = "stale";
    open([this](frmMasterSearch& f) {
        EXPECT_TRUE(f.HospNumber.isEmpty());
        EXPECT_TRUE(searches().isEmpty());
        EXPECT_EQ(f.grdPatient->rowCount(), 0);
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
        EXPECT_EQ(searches().value(0).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch '','PATRICK','','','','',0,0");
        ASSERT_EQ(f.grdPatient->rowCount(), 1);
        EXPECT_TRUE(f.grdPatient->hasFocus());
        // Every shown column holds its heading and its value whole.
        const QFontMetrics metrics = f.grdPatient->fontMetrics();
        for (int col = 0; col < f.grdPatient->columnCount(); ++col) {
            if (f.grdPatient->isColumnHidden(col)) continue;
            SCOPED_TRACE(col);
            EXPECT_GE(f.grdPatient->columnWidth(col), metrics.horizontalAdvance(f.grdPatient->item(0, col)->text()));
            EXPECT_GE(f.grdPatient->columnWidth(col),
                      f.grdPatient->horizontalHeader()->fontMetrics().horizontalAdvance(f.grdPatient->horizontalHeaderItem(col)->text()));
        }
        QTest::keyClick(f.grdPatient, Qt::Key_Return);
    });
    EXPECT_EQ(form->HospNumber.toStdString(), "100007");
}

TEST_F(MasterSearch, EscClosesWithoutAnAnswer) {
    form->LastName = "O'BRIEN";
    open([](frmMasterSearch& f) {
        ASSERT_EQ(f.grdPatient->rowCount(), 2);
        QTest::keyClick(f.grdPatient, Qt::Key_Escape);
    });
    EXPECT_TRUE(form->HospNumber.isEmpty());
    // The last name pasted with its apostrophe reached the server as one literal.
    EXPECT_EQ(searches().value(0).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch 'O''BRIEN','','','','','',0,0");
}

TEST_F(MasterSearch, BirthAndAgeCriteria) {
    struct Case {
        const char* name;
        const char* year;
        const char* month;
        const char* day;
        int ageOption;  // -1 none, 0 equal to, 1 between
        const char* ages[3];
        const char* sent;
        const char* found;  // hospital numbers found, "|"-joined
    };
    const Case cases[] = {
        {"year alone", "1975", "", "", -1, {"", "", ""}, "'','','','','','1975',0,0", "100002"},
        {"year and month", "1972", "2", "", -1, {"", "", ""}, "'','','','','','1972.02',0,0", "100007"},
        {"full date", "1980", "3", "15", -1, {"", "", ""}, "'','','','','','1980.03.15',0,0", "100001"},
        {"day without month", "1980", "", "15", -1, {"", "", ""}, "'','','','','','1980',0,0", "100001"},
        {"equal to", "", "", "", 0, {"54", "", ""}, "'','','','','','',54,54", "100007"},
        {"negative age", "", "", "", 0, {"-54", "", ""}, "'','','','','','',54,54", "100007"},
        {"between", "", "", "", 1, {"", "27", "51"}, "'','','','','','',27,51", "100001|100002|100008"},  // 46, 51 and 27 years old
        // An age that is no whole number is refused naming the box; nothing is searched.
        {"age not a number", "", "", "", 0, {"5y", "", ""}, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.ClearLog();
        open([&c, this](frmMasterSearch& f) {
            f.txtHospNum->setText("100020");  // typed on the other tab: not sent
            showTab(f, 2);
            EXPECT_TRUE(f.fraSearcher[2]->isVisible());
            EXPECT_FALSE(f.fraSearcher[0]->isVisible());
            f.txtBirthYear->setText(c.year);
            f.cboBirthMonth->setEditText(c.month);
            f.cboBirthDay->setEditText(c.day);
            if (c.ageOption >= 0) clickOption(f.optAge[c.ageOption]);
            for (int i = 0; i < 3; ++i) f.txtAge[i]->setText(c.ages[i]);
            scripted->clearMessages();
            QTest::mouseClick(f.Command1[0], Qt::LeftButton);
            if (!c.sent) {
                EXPECT_TRUE(searches().isEmpty());
                EXPECT_EQ(scripted->lastMessage().text, "Please enter a numeric value for Age!");
                return;
            }
            EXPECT_EQ(searches().value(0).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch " + std::string(c.sent));
            EXPECT_EQ(column(f.grdPatient, 3).join("|").toStdString(), c.found);
        });
    }
}

TEST_F(MasterSearch, HospitalNumberTab) {
    open([this](frmMasterSearch& f) {
        showTab(f, 1);
        f.txtHospNum->setFocus();
        QTest::keyClicks(f.txtHospNum, "100020");
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
        EXPECT_EQ(searches().value(0).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch '','','','','100020','',0,0");
        EXPECT_EQ(column(f.grdPatient, 0).join("|").toStdString(), "DEL PILAR");
        // Back on the first tab the number is no criterion.
        showTab(f, 0);
        f.txtName[0]->setFocus();
        QTest::keyClicks(f.txtName[0], "ZZZ");
        scripted->pushAnswer(vbYes);  // the spelling question of an unknown last name
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
        EXPECT_EQ(searches().value(1).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch 'ZZZ','','','','','',0,0");
        EXPECT_EQ(f.grdPatient->rowCount(), 0);
        EXPECT_FALSE(f.grdPatient->isEnabled());
    });
}

TEST_F(MasterSearch, NewSearchClearsTheCriteriaAndTheSexSentIsTheOneChecked) {
    form->Sex = "M";
    open([this](frmMasterSearch& f) {
        EXPECT_TRUE(f.Option1[0]->isChecked());
        f.txtName[0]->setText("DELA CRUZ");
        clickOption(f.Option1[1]);  // Female
        EXPECT_TRUE(f.Command1[0]->isEnabled());
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
        EXPECT_EQ(searches().value(0).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch 'DELA CRUZ','','','F','','',0,0");
        EXPECT_EQ(column(f.grdPatient, 3).join("|").toStdString(), "100002");

        QTest::mouseClick(f.Command1[1], Qt::LeftButton);  // New Search
        EXPECT_TRUE(f.txtName[0]->text().isEmpty());
        EXPECT_FALSE(f.Option1[0]->isChecked());
        EXPECT_FALSE(f.Option1[1]->isChecked());
        EXPECT_EQ(f.grdPatient->rowCount(), 1);  // the previous result stays until the next search
        f.txtName[0]->setFocus();
        QTest::keyClicks(f.txtName[0], "DELA CRUZ");
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
        EXPECT_EQ(searches().value(1).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch 'DELA CRUZ','','','','','',0,0");
        EXPECT_EQ(column(f.grdPatient, 3).join("|").toStdString(), "100001|100002");
    });
}

TEST_F(MasterSearch, KeysAndChecksOfTheBoxes) {
    open([this](frmMasterSearch& f) {
        f.txtName[0]->setFocus();
        QTest::keyClicks(f.txtName[0], "dela cruz jr");
        EXPECT_EQ(f.txtName[0]->text().toStdString(), "DELA CRUZ JR");
        EXPECT_TRUE(f.Command1[0]->isEnabled());
        QTest::keyClick(f.txtName[0], Qt::Key_Return);  // Enter moves on; the check refuses
        EXPECT_EQ(scripted->lastMessage().text.toStdString(),
                  "Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname...");
        EXPECT_TRUE(f.txtName[0]->hasFocus());

        // A refused box stops the search button as well.
        scripted->clearMessages();
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
        EXPECT_EQ(scripted->messages().size(), 1);
        EXPECT_TRUE(searches().isEmpty());
        EXPECT_TRUE(f.txtName[0]->hasFocus());

        // A name's apostrophe is kept, typed as pasted: a name the file holds asks nothing.
        f.txtName[0]->clear();
        QTest::keyClicks(f.txtName[0], "o'brien");
        EXPECT_EQ(f.txtName[0]->text().toStdString(), "O'BRIEN");
        scripted->clearMessages();
        QTest::keyClick(f.txtName[0], Qt::Key_Tab);
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_TRUE(f.txtName[1]->hasFocus());

        f.txtName[0]->setFocus();
        f.txtName[0]->clear();
        QTest::keyClicks(f.txtName[0], "obrien");
        EXPECT_EQ(f.txtName[0]->text().toStdString(), "OBRIEN");
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);  // "OBRIEN" is no known name: spelled as meant
        QTest::keyClick(f.txtName[0], Qt::Key_Tab);
        EXPECT_EQ(scripted->lastMessage().text.toStdString(),
                  "The last name ' OBRIEN ' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' botton if not...");
        EXPECT_TRUE(f.txtName[1]->hasFocus());
        EXPECT_EQ(f.txtName[0]->text().toStdString(), "OBRIEN");  // the box is not padded

        showTab(f, 2);
        f.txtBirthYear->setFocus();
        for (const char* year : {"2027", "1800"}) {
            scripted->clearMessages();
            f.txtBirthYear->setText(year);
            QTest::keyClick(f.txtBirthYear, Qt::Key_Return);
            EXPECT_EQ(scripted->lastMessage().text.toStdString(), "Invalid year of birth...") << year;
            EXPECT_TRUE(f.txtBirthYear->hasFocus()) << year;
        }
        scripted->clearMessages();
        f.txtBirthYear->setText("2026");
        QTest::keyClick(f.txtBirthYear, Qt::Key_Return);
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_FALSE(f.txtBirthYear->hasFocus());
    });
}

TEST_F(MasterSearch, BirthDateTextOfTheSearch) {
    struct Case { const char* year; const char* month; const char* day; const char* expected; };
    const Case cases[] = {
        {"1975", "3", "7", "1975.03.07"}, {"1975", "", "", "1975"}, {"1975", "3", "", "1975.03"},
        {"", "3", "7", ".03.07"}, {" 1975 ", "12", "31", "1975.12.31"}, {"1975", "13", "7", "1975"},
        {"1975", "10", "32", "1975.10"}, {"1975", "0", "7", "1975"},
    };
    for (const Case& c : cases) EXPECT_EQ(form->ConvertToDate(c.year, c.month, c.day).toStdString(), c.expected);
}

TEST_F(MasterSearch, ABirthDateInputFillsTheBirthTab) {
    form->BirthDate = "07/04/1975";
    open([this](frmMasterSearch& f) {
        EXPECT_EQ(f.txtBirthYear->text().toStdString(), "1975");
        EXPECT_EQ(f.cboBirthMonth->currentText().toStdString(), "7");
        EXPECT_EQ(f.cboBirthDay->currentText().toStdString(), "4");
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
        EXPECT_EQ(searches().value(0).toStdString(), "Patient_Data..sp_Adm_MasterPatientSearch '','','','','','1975.07.04',0,0");
    });
}

}  // namespace
