// The patient search window inside the main window: docked at the main window's load,
// switching the patient commands by mode, and the user's rights over both.
#include "SearcherTestSupport.h"
#include "lookups/frmSearcher.h"
#include "shell/ModAccounts.h"
#include "shell/frmMain.h"
#include "platform/ui/QtUi.h"
#include "ui/ModalDriver.h"

#include <QDialog>
#include <QMessageBox>
#include <QVBoxLayout>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>

using namespace ar;
using namespace ar::test;

namespace {

// The twelve commands, in the order the expectations below spell them (1 enabled, 0 not).
const char* const kCommands[] = {
    "UpdateAccount", "Zoning", "PxLedger", "PatientProfileSelect", "ManualPostingSelect", "ConsolidatedAR", "CIFile",
    "mnuUpdateOfAccountNumber", "mnuPatientsLedger", "mnuCompanyProfileSelect", "mnuManualPostingSelect",
    "mnuConsolidatedPatientsAR",
};

class SearcherMenusTest : public LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        addSearchPatients(db);
        RegisterPatientSearch();
    }

    void TearDown() override {
        delete frmMain::existing();
        SetPatientSearchReader({});
        LookupTest::TearDown();
    }

    // The clerk's rights row in this program, every right but those named.
    void grantAllBut(const QStringList& denied) {
        QStringList columns{"UpdateAccount", "PatientLedger", "MasterFile", "ManualAR", "CIFile", "PartitionAccount",
                            "SOA", "Verify", "Reports", "BuildFile", "Allocation", "Blocklist"};
        QStringList values;
        for (const QString& column : columns) values << (denied.contains(column) ? "0" : "1");
        db.Run("INSERT INTO tbFinancialUserSettings (UserID, FormType, " + columns.join(", ") + ") VALUES ('CLERK', '3', " +
               values.join(", ") + ")");
    }

    static frmMain& shownMain() {
        frmMain& main = frmMain::instance();
        main.show();
        return main;
    }

    static void activate(frmMain& main) {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main, &activation);
    }

    static QString states(frmMain& main) {
        QString text;
        for (const char* name : kCommands) {
            QAction* item = main.menuItem(name);
            if (!item) item = main.toolbarButton(QString::fromLatin1(name));
            if (!item) item = main.findChild<QAction*>(name);
            text += !item ? '?' : item->isEnabled() ? '1' : '0';
        }
        return text;
    }
};

// For each user: the commands after the main window's load, after its first activation
// (the rights), and after each click on a mode. A mode never enables what the rights deny.
struct RightsCase {
    const char* user;
    bool hasRow;
    QStringList denied;
    const char* loaded;
    const char* activated;
    const char* inPatient;
    const char* outPatient;
    const char* masterFile;
    const char* both;
};

const RightsCase kRightsCases[] = {
    {"every right", true, {}, "111010111010", "111010111110", "111010111010", "111010111010", "000101000101",
     "111010111010"},
    {"ledger denied", true, {"PatientLedger"}, "110010110010", "110010110110", "110010110010", "110010110010",
     "000101000101", "110010110010"},
    // The toolbar's "Select" entries take the rights of the menu items that run their commands.
    {"master file and account denied", true, {"MasterFile", "UpdateAccount"}, "011010101010", "011010101010",
     "011010101010", "011010101010", "000001000001", "011010101010"},
    {"no rights row", false, {}, "010000000000", "010000000000", "010000000000", "010000000000", "000001000001",
     "010000000000"},
};

TEST_F(SearcherMenusTest, CommandsFollowTheModeWithinTheUsersRights) {
    for (const RightsCase& c : kRightsCases) {
        SCOPED_TRACE(c.user);
        db.Run("DELETE FROM tbFinancialUserSettings");
        if (c.hasRow) grantAllBut(c.denied);
        frmMain& main = shownMain();
        // A hidden action always reports itself disabled: shown, Zoning tells its state.
        main.toolbarButton("Zoning")->setVisible(true);
        EXPECT_EQ(states(main), QString(c.loaded));
        activate(main);
        EXPECT_EQ(states(main), QString(c.activated));
        frmSearcher& searcher = frmSearcher::instance();
        searcher.txtSearch->clear();  // a mode change without text only switches the commands
        QTest::mouseClick(searcher.optPatientType[frmSearcher::InPatient], Qt::LeftButton);
        EXPECT_EQ(states(main), QString(c.inPatient));
        QTest::mouseClick(searcher.optPatientType[frmSearcher::OutPatient], Qt::LeftButton);
        EXPECT_EQ(states(main), QString(c.outPatient));
        searcher.optPatientType[frmSearcher::MasterFile]->click();  // hidden from the user
        EXPECT_EQ(states(main), QString(c.masterFile));
        QTest::mouseClick(searcher.optPatientType[frmSearcher::Both], Qt::LeftButton);
        EXPECT_EQ(states(main), QString(c.both));
        delete &main;
        EXPECT_FALSE(frmSearcher::existing());
    }
}

TEST_F(SearcherMenusTest, DockedMaximizedInTheMainWindowForTheWholeRun) {
    grantAllBut({});
    frmMain& main = shownMain();
    activate(main);
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmSearcher"});
    frmSearcher* searcher = frmSearcher::existing();
    ASSERT_TRUE(searcher);
    auto* frame = qobject_cast<QMdiSubWindow*>(searcher->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->mdiArea(), main.mdiArea());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(searcher->isVisible());

    // Closing it is refused: the patient commands read its list.
    searcher->close();
    EXPECT_TRUE(searcher->isVisible());

    // Activations make sure of the window and leave it the same one.
    activate(main);
    EXPECT_EQ(&frmSearcher::instance(), searcher);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
}

TEST_F(SearcherMenusTest, TheSearchBoxHasTheFocusFirstAndTheFilledListAfterwards) {
    grantAllBut({});
    frmMain& main = shownMain();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    frmSearcher& searcher = frmSearcher::instance();
    EXPECT_TRUE(searcher.txtSearch->hasFocus());
    EXPECT_EQ(searcher.txtSearch->selectedText(), searcher.txtSearch->text());  // typing replaces it

    QTest::keyClicks(searcher.txtSearch, "santos");
    QTest::keyClick(searcher.txtSearch, Qt::Key_Return);
    EXPECT_TRUE(searcher.lvwLookUp->hasFocus());
    // Back from another window, the main window gives the list the focus again.
    searcher.txtSearch->setFocus();
    activate(main);
    EXPECT_TRUE(searcher.lvwLookUp->hasFocus());
}

// A message box or a dialog opened from a child window of the main window gives the focus
// back to that window, not to the patient list that the main window otherwise focuses when
// it becomes active: the registration stays in front after each of its questions.
TEST_F(SearcherMenusTest, BoxesAndDialogsGiveTheFocusBackToTheWindowThatOpenedThem) {
    grantAllBut({});
    frmMain& main = shownMain();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    frmSearcher& searcher = frmSearcher::instance();
    QTest::keyClicks(searcher.txtSearch, "santos");
    QTest::keyClick(searcher.txtSearch, Qt::Key_Return);
    ASSERT_TRUE(searcher.lvwLookUp->hasFocus());

    auto* child = new QWidget;
    child->setObjectName("frmChild");
    auto* layout = new QVBoxLayout(child);
    auto* first = new QLineEdit;
    auto* box = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(box);
    ui().showChild(child);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QMdiSubWindow* frame = main.mdiArea()->activeSubWindow();
    ASSERT_TRUE(frame && frame->widget() == child);

    // The program's own boxes and dialogs, answered from inside their loops.
    setUi(std::make_unique<QtUi>());
    const auto backInTheChild = [&](const char* after) {
        SCOPED_TRACE(after);
        QCoreApplication::processEvents();
        activate(main);  // the desktop activates the main window again
        QCoreApplication::processEvents();
        EXPECT_EQ(main.mdiArea()->activeSubWindow(), frame);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_FALSE(searcher.lvwLookUp->hasFocus());
    };
    whenModal<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m, Qt::Key_Return); });
    EXPECT_EQ(ui().MsgBox("The last name ' DELA PAZ ' may not be spelled correctly.", vbYesNo), vbYes);
    backInTheChild("a question");

    // A modal window: its own box has the focus again after a message, and the child
    // window after it closes.
    QDialog dialog;
    auto* entry = new QLineEdit(&dialog);
    new QLineEdit(&dialog);
    whenModal<QDialog>([&](QDialog* d) {
        entry->setFocus();
        whenModal<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m, Qt::Key_Return); });
        ui().MsgBox("Invalid date...");
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        EXPECT_TRUE(entry->hasFocus());
        d->accept();
    });
    ui().showModal(&dialog);
    backInTheChild("a modal window");
    scripted = &ScriptedUi::install();
}

TEST_F(SearcherMenusTest, RightClickOnTheListPopsUpTheModesMenu) {
    grantAllBut({});
    frmMain& main = shownMain();
    activate(main);
    frmSearcher& searcher = frmSearcher::instance();
    searcher.txtSearch->setText("SANTOS");
    QTest::keyClick(searcher.txtSearch, Qt::Key_Return);
    QWidget* viewport = searcher.lvwLookUp->viewport();

    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_EQ(QApplication::activePopupWidget(), main.menuItem("mnuConfinement")->menu());
    main.menuItem("mnuConfinement")->menu()->close();

    searcher.optPatientType[frmSearcher::MasterFile]->click();
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_EQ(QApplication::activePopupWidget(), main.menuItem("mnuMasterFile")->menu());
    main.menuItem("mnuMasterFile")->menu()->close();
}

}  // namespace
