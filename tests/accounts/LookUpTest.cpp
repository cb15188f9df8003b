// The consultation look-up: searching by hospital number or by name, and what a choice opens.
#include "LedgerTestSupport.h"

#include "accounts/AccountCommands2.h"
#include "accounts/RegisterAccounts.h"
#include "accounts/frmPatientProfile.h"
#include "accounts/frmManualPosting.h"
#include "accounts/frmZoningEntry.h"
#include "lookups/frmLookUp.h"
#include "platform/components/clsBilling.h"

#include <QTableWidget>

using namespace ar;
using namespace ar::test;

namespace {

class LookUpTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES ('100003', 'DELA PAZ', 'ROSA', 'CRUZ', 'F');"
               "INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('P0000107', '100003', '05/05/2026', '100003')");
    }

    // Shows the look-up for the form type and search text and runs `whileOpen` on it.
    void showLookUp(const QString& formType, const QString& criteria, const std::function<void(frmLookUp&)>& whileOpen) {
        frmLookUp& lookUp = frmLookUp::instance();
        scripted->onModal("frmLookUp", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmLookUp*>(w)); });
        lookUp.FormType(formType);
        lookUp.SearchCriteria(criteria);
        ui().showModal(&lookUp);
    }

    // The texts of the messages shown so far, and forgets them.
    QStringList shown() {
        const QStringList texts = messageTexts(*scripted);
        scripted->clearMessages();
        return texts;
    }

    static QStringList column(const frmLookUp& lookUp, int c) {
        QStringList texts;
        for (int r = 0; r < lookUp.grdLookup->rowCount(); ++r) texts << lookUp.grdLookup->item(r, c)->text();
        return texts;
    }
};

TEST_F(LookUpTest, ANameSearchListsThePatientsThenAChoiceListsThatPatientsVisits) {
    QStringList opened;
    scripted->onModal("frmPatientsLedger", [&](QWidget* w) { opened << static_cast<frmPatientsLedger*>(w)->txtIDNum->text(); });
    showLookUp("Patient's Ledger", "", [&](frmLookUp& l) {
        EXPECT_EQ(l.grdLookup->rowCount(), 0);
        EXPECT_FALSE(l.cmdSelect->isEnabled());
        // Enter in an empty box searches nothing; letters are upper-cased, and a name's
        // apostrophe is kept and quoted.
        QTest::keyClick(l.txtSearch, Qt::Key_Return);
        EXPECT_TRUE(sent().filter("sp_VELK_Load_AllConsultationsInAndOut").isEmpty());
        QTest::keyClicks(l.txtSearch, "o'brien");
        EXPECT_EQ(l.txtSearch->text(), "O'BRIEN");
        QTest::keyClick(l.txtSearch, Qt::Key_Return);
        EXPECT_TRUE(sent().contains("Billing..sp_VELK_Load_AllConsultationsInAndOut 'O''BRIEN'"));
        l.txtSearch->clear();
        QTest::keyClicks(l.txtSearch, "dela");
        EXPECT_EQ(l.txtSearch->text(), "DELA");
        QTest::keyClick(l.txtSearch, Qt::Key_Return);
        EXPECT_EQ(l.lblTotal->text(), "3");
        EXPECT_EQ(column(l, 1), (QStringList{"100001", "100001", "100003"}));
        // The first choice lists the chosen patient's visits by the hospital number.
        l.grdLookup->setCurrentCell(2, 1);
        QTest::mouseClick(l.cmdSelect, Qt::LeftButton);
        EXPECT_EQ(l.txtSearch->text(), "100003");
        EXPECT_EQ(column(l, 9), QStringList{"P0000107"});
        EXPECT_TRUE(opened.isEmpty());
        // The second opens the ledger of the visit, the look-up closed first.
        QTest::keyClick(l.grdLookup, Qt::Key_Return);
        EXPECT_FALSE(l.isVisible());
    });
    EXPECT_EQ(opened, QStringList{"P0000107"});
    EXPECT_TRUE(db.Log().contains("Billing..sp_VELK_Load_AllConsultationsInAndOut '100003'"));
}

TEST_F(LookUpTest, EscClosesAndOpensNothing) {
    bool ledger = false;
    scripted->onModal("frmPatientsLedger", [&](QWidget*) { ledger = true; });
    showLookUp("Patient's Ledger", "100001", [](frmLookUp& l) {
        EXPECT_EQ(l.lblTotal->text(), "2");
        EXPECT_TRUE(l.cmdNew->isHidden());
        QTest::keyClick(l.grdLookup, Qt::Key_Escape);
        EXPECT_FALSE(l.isVisible());
    });
    EXPECT_FALSE(ledger);
}

// What Select opens for each form type, on a visit that is a receivable (26001) and on one
// that is not (26002): the window with the chosen visit, or nothing with the look-up open.
TEST_F(LookUpTest, ASelectionOpensTheWindowOfTheFormTypeForReceivablesAndOthers) {
    RegisterAccountCommands();
    gBilling = std::make_shared<clsBilling>();
    gBilling->InitConnection(db.connection()->ConnectionString());
    struct Case {
        const char* formType;
        const char* hospNum;
        const char* opens;    // "window hospital number admission number", or "" for nothing
        const char* message;  // "" for none
    };
    const Case cases[] = {
        {"MANUAL POSTING", "100001", "frmManualPosting 100001 26001", ""},
        {"manual posting", "100002", "frmManualPosting 100002 26002", ""},
        {"ZONING ENTRY", "100001", "frmZoningEntry 100001 26001", ""},
        {"Zoning Entry", "100002", "frmZoningEntry 100002 26002", ""},
        {"TRANSACTION ENTRY", "100002", "", "Sorry you can't post charges to non-AR patients!"},
        {"TRANSACTION CORRECTION ENTRY", "100002", "", "Sorry you can't post charges to non-AR patients!"},
        {"TRANSACTION ENTRY", "100001", "", ""},  // a receivable: its window is not part of the program yet
        {"UPDATE ACCOUNT NUMBER", "100001", "", ""},
        {"SOMETHING ELSE", "100001", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formType) + " " + c.hospNum);
        QString opened;
        scripted->onModal("frmManualPosting", [&](QWidget* w) {
            auto* posting = static_cast<frmManualPosting*>(w);
            opened = "frmManualPosting " + posting->HospNum() + " " + posting->AdmissionNumber();
        });
        scripted->onModal("frmZoningEntry", [&](QWidget* w) {
            auto* zoning = static_cast<frmZoningEntry*>(w);
            opened = "frmZoningEntry " + zoning->HospNum + " " + zoning->AdmissionNumber;
        });
        bool stayedOpen = false;
        const QString admission = c.hospNum == QLatin1String("100001") ? "26001" : "26002";
        showLookUp(c.formType, c.hospNum, [&](frmLookUp& l) {
            const int row = int(column(l, 9).indexOf(admission));
            ASSERT_GE(row, 0);
            l.grdLookup->setCurrentCell(row, 1);
            QTest::mouseClick(l.cmdSelect, Qt::LeftButton);
            stayedOpen = l.isVisible();
        });
        EXPECT_EQ(opened.toStdString(), c.opens);
        EXPECT_EQ(stayedOpen, !*c.opens);
        EXPECT_EQ(shown(), *c.message ? QStringList{c.message} : QStringList());
        EXPECT_EQ(sent().filter("tbVelkMaster where IDNum").size(),
                  QString(c.formType).startsWith("TRANSACTION") ? 1 : 0);
    }
}

// "Add/New", for manual posting only: a hospital number of the master file opens a new
// posting for it; another is refused.
TEST_F(LookUpTest, AddNewPostsANewVisitForAKnownHospitalNumber) {
    RegisterAccountCommands();
    QString opened;
    scripted->onModal("frmManualPosting", [&](QWidget* w) {
        auto* posting = static_cast<frmManualPosting*>(w);
        opened = posting->HospNum() + " " + posting->AdmissionNumber();
    });
    showLookUp("MANUAL POSTING", "", [&](frmLookUp& l) {
        EXPECT_FALSE(l.cmdNew->isHidden());
        QTest::keyClicks(l.txtSearch, "DELA");
        EXPECT_FALSE(l.cmdNew->isEnabled());
        l.txtSearch->setText("999999");
        EXPECT_TRUE(l.cmdNew->isEnabled());
        QTest::mouseClick(l.cmdNew, Qt::LeftButton);
        EXPECT_EQ(scripted->lastMessage().title, "Warning");
        EXPECT_EQ(shown(), QStringList{"Hospital Number doesn't exist in the masterfile.\r\nPlease type another Hosp. Number"});
        EXPECT_TRUE(l.isVisible());
        l.txtSearch->setText(" 100003 ");
        QTest::mouseClick(l.cmdNew, Qt::LeftButton);
        EXPECT_FALSE(l.isVisible());
    });
    EXPECT_EQ(opened, "100003 NEW");
}

TEST_F(LookUpTest, ListOfAREntriesPrintsTheChosenAdmission) {
    showLookUp("List Of AR Entries", "100001", [](frmLookUp& l) {
        l.grdLookup->setCurrentCell(1, 1);
        l.cmdSelect_Click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values, (QVariantList{"26001", "123 Demo Avenue, Sample City"}));
    EXPECT_EQ(reports[0].caption, "List of AR Entries");
}

}  // namespace

namespace {

// The main window's routines that no command calls: each opens the look-up for its form
// type with nothing searched yet (an earlier search text is not kept).
TEST_F(LookUpTest, TheUnreferencedRoutinesOpenTheLookUpForTheirFormType) {
    struct Case {
        void (*open)();
        const char* hospNum;
        const char* message;  // what a choice of the patient's visit says; "" for none
        const char* report;   // the caption of the report a choice prints; "" for none
    };
    const Case cases[] = {
        {OpenListOfAREntries, "100001", "", "List of AR Entries"},
        {OpenTransactionEntryLookup, "100002", "Sorry you can't post charges to non-AR patients!", ""},
        {OpenTransactionCorrectionLookup, "100002", "Sorry you can't post charges to non-AR patients!", ""},
        {OpenReceivableLedgerLookup, "100001", "", ""},
    };
    for (const Case& c : cases) {
        frmLookUp::instance().SearchCriteria("100001");
        reports.clear();
        int listedAtOpening = -1;
        scripted->onModal("frmLookUp", [&](QWidget* w) {
            auto& l = *static_cast<frmLookUp*>(w);
            listedAtOpening = l.grdLookup->rowCount();
            l.txtSearch->setText(c.hospNum);
            QTest::keyClick(l.txtSearch, Qt::Key_Return);
            const int row = int(column(l, 9).indexOf(QString(c.hospNum) == "100001" ? "26001" : "26002"));
            ASSERT_GE(row, 0);
            l.grdLookup->setCurrentCell(row, 1);
            l.cmdSelect_Click();
            if (l.isVisible()) l.close();
        });
        c.open();
        EXPECT_EQ(listedAtOpening, 0) << c.hospNum;
        EXPECT_EQ(shown(), *c.message ? QStringList{c.message} : QStringList());
        EXPECT_EQ(reports.isEmpty() ? QString() : reports[0].caption, QString(c.report));
    }
}

}  // namespace

namespace {

// The routine no command calls opens the profile window for a new patient, whatever
// patient it showed before.
TEST_F(LookUpTest, TheNewPatientProfileRoutineOpensAnEmptyProfile) {
    frmPatientProfile::instance().HospNum = "100001";
    QString hospNum = "unset";
    scripted->onModal("frmPatientProfile", [&](QWidget* w) { hospNum = static_cast<frmPatientProfile*>(w)->HospNum; });
    OpenNewPatientProfile();
    EXPECT_EQ(hospNum, "");
}

}  // namespace
