// The doctor window on the demo database, as a person uses it: find a doctor by part of
// the name, save new rental figures and see them again, add a doctor with a looked-up
// specialisation and category, and change another doctor's name.
#include "DoctorTestSupport.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "support/DemoClerk.h"

namespace ar::test {
namespace {

// Runs one long session in the doctor window against an embedded database filled with demo data.
// SetUp connects and signs in the demo clerk, the test then works through the window inside a
// modal hook, and scalar reads the tables directly to confirm what was saved. The steps build on
// each other in one database, so their order matters.
class DoctorDemo : public ::testing::Test {
protected:
    // Googletest makes a new fixture for each test, so each one gets its own server. The fixture
    // keeps its share of it for the direct queries in scalar.
    std::shared_ptr<EmbeddedServer> demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    ScriptedUi* scripted = nullptr;

    // The scripted user interface comes first because TearDown dereferences its pointer even when
    // a later step fails. A fatal failure in the sign-in ends SetUp, and googletest then skips the
    // test body.
    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        ASSERT_NO_FATAL_FAILURE(SignInDemoClerk(demo));
        gEmployeeCode = "DEMOCLERK";
    }

    void TearDown() override { CloseWindowsAndReset(*scripted); }

    // Gives the first column of the first row, or an invalid QVariant when there is no row. That
    // turns into "" or 0, so a missing doctor fails the comparison.
    QVariant scalar(const QString& sql) {
        Recordset rs = demo->Execute(sql);
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }
};

TEST_F(DoctorDemo, APersonFindsSavesAddsAndEditsDoctors) {
    // Registered before the menu call, which does not return until the window is done. An ASSERT
    // in here leaves only the hook; the queries after the menu call still run.
    scripted->onModal("frmDoctorBF", [this](QWidget* window) {
        auto& w = *static_cast<frmDoctorBF*>(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // A lower bound, so the demo data can gain doctors without breaking the test.
        EXPECT_GE(w.Grid1->rowCount(), 12);
        EXPECT_FALSE(w.txtName->text().isEmpty());

        // Found by part of the name.
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, "aqu");
        EXPECT_EQ(w.txtDoctorID->text(), "D002");
        EXPECT_EQ(w.txtName->text(), "AQUINO, TERESA M");

        // New rental figures, seen again after Refresh.
        QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
        w.txtGrossRental->setText("9750.25");
        w.txtRoomID->setText("M-300");
        QTest::mouseClick(w.cmdRentalSave, Qt::LeftButton);
        EXPECT_TRUE(scripted->messages().isEmpty());
        // Emptied so that the figure seen after Refresh must come from the database and not from
        // what was typed.
        w.txtGrossRental->setText("");
        QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
        EXPECT_EQ(w.txtGrossRental->text(), "9750.25");
        EXPECT_EQ(w.txtRoomID->text(), "M-300");

        // A new doctor with a looked-up specialisation and category.
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        QTest::keyClicks(w.txtDoctorID, "d900");
        QTest::keyClick(w.txtDoctorID, Qt::Key_Return);
        EXPECT_TRUE(w.txtLastName->hasFocus());
        QTest::keyClicks(w.txtLastName, "rivera");
        QTest::keyClick(w.txtLastName, Qt::Key_Return);
        QTest::keyClicks(w.txtFirstName, "paolo");
        w.optMale->setChecked(true);
        w.txtSpCode[0]->setFocus();
        QTest::keyClicks(w.txtSpCode[0], "CAR");
        QTest::keyClick(w.txtSpCode[0], Qt::Key_Return);
        EXPECT_EQ(w.txtspecialization[0]->text(), "CARDIOLOGY");
        w.txtCategoryID->setFocus();
        QTest::keyClicks(w.txtCategoryID, "3");
        QTest::keyClick(w.txtCategoryID, Qt::Key_Return);
        EXPECT_EQ(w.txtCategory->text(), "SURGEON");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(scripted->lastMessage().text, "Doctor Information was registered in the build file.");
        // The blank at the end separates the first name from the middle name, which was left
        // empty.
        EXPECT_EQ(w.txtName->text(), "RIVERA, PAOLO ");
        EXPECT_EQ(w.txtspecialization[0]->text(), "CARDIOLOGY");

        // Another doctor's name changed.
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, "garcia");
        EXPECT_EQ(w.txtLastName->text(), "GARCIA");
        const QString code = w.txtDoctorID->text();
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        w.txtFirstName->setText("FERNANDO");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_EQ(scripted->lastMessage().text, "Doctor information was updated in the build file.");
        EXPECT_EQ(scalar("SELECT FirstName FROM Build_File..tbCoDoctor WHERE DoctorID = '" + code + "'").toString(), "FERNANDO");
    });
    mnuDoctor_Click();
    // In SQL, adding NULL to text gives NULL, so one unsaved column spoils the whole result. The
    // test never sets the status: "A" is what a new doctor gets.
    EXPECT_EQ(scalar("SELECT CategoryID + '|' + SpecializationID + '|' + Status FROM Build_File..tbCoDoctor "
                     "WHERE DoctorID = 'D900'").toString(),
              "3|CAR|A");
    EXPECT_DOUBLE_EQ(scalar("SELECT GrossRental FROM Build_File..tbCoDoctor WHERE DoctorID = 'D002'").toDouble(), 9750.25);
}

}  // namespace
}  // namespace ar::test
