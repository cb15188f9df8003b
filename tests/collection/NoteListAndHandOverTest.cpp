// The promissory-note list and the ledger's hand-over of the note.
#include "CollectionTestSupport.h"

#include <QAction>
#include <QRadioButton>

namespace ar::test {
namespace {

class NoteList : public CollectionTest {
protected:
    frmPromisoryNoteReport& openList() {
        mnuPromisoryNote_Click();
        return frmPromisoryNoteReport::instance();
    }
};

TEST_F(NoteList, OKPassesTheFiveValuesAndShowsTheList) {
    frmPromisoryNoteReport& list = openList();
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmPromisoryNoteReport"});
    EXPECT_TRUE(list.optSorting[0]->isChecked());
    EXPECT_TRUE(list.optReportOption[1]->isChecked());
    EXPECT_EQ(list.dtpPeriod[0]->date(), kToday) << "a one-day period is accepted";
    gClientName = "ZKP";
    list.optSorting[1]->setChecked(true);
    list.cmdOK_Click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("ListOfPromisory.rpt"));
    EXPECT_EQ(reports[0].caption, "Report Viewing");  // shown without a caption of its own
    EXPECT_EQ(reports[0].values, (QVariantList{"12/12/2026", "12/12/2026", "D", "123 Demo Avenue, Sample City", "N"}));
    EXPECT_TRUE(scripted->messages().isEmpty()) << "no export offer away from QTN";
}

// The two dates go to the report in both modes: reversed, they are refused with "All" chosen
// too, though its pickers are disabled.
TEST_F(NoteList, AReversedPeriodIsRefusedInEitherMode) {
    gClientName = "ZKP";
    frmPromisoryNoteReport& list = openList();
    list.dtpPeriod[0]->setDate(QDate(2026, 12, 31));
    for (int option : {1, 0}) {
        SCOPED_TRACE(option);
        scripted->clearMessages();
        list.optReportOption[size_t(option)]->setChecked(true);
        list.cmdOK_Click();
        EXPECT_EQ(scripted->lastMessage().text, "Invalid Report Period...");
        EXPECT_EQ(scripted->lastMessage().icon(), 0);
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_TRUE(list.isVisible()) << "the window keeps its options";
    }
    EXPECT_FALSE(list.dtpPeriod[0]->isEnabled());
    list.dtpPeriod[1]->setDate(QDate(2027, 1, 15));
    list.cmdOK_Click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values[0], "12/31/2026");
    EXPECT_EQ(reports[0].values[1], "01/15/2027");
    EXPECT_EQ(reports[0].values[4], "Y");
}

TEST_F(NoteList, AtQTNTheExportIsOfferedBeforeThePreview) {
    frmPromisoryNoteReport& list = openList();
    scripted->pushAnswer(vbNo);
    list.cmdOK_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Do you wish to export the report?");
    EXPECT_EQ(scripted->lastMessage().title, "Export Report to Disk");
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(NoteList, TheReportListsTheNotesOfThePeriodOrAll) {
    storeNote("PnNumber, PromisoryDate, Amount", "'00000001', '12/01/2026', 1500");
    storeNote("PnNumber, PromisoryDate, Amount", "'00000002', '03/01/2026', 800", "P0000101");
    for (const auto& [all, count] : {std::pair{"N", 1}, std::pair{"Y", 2}}) {
        OpenReportFile(gReportFolder + "\\ListOfPromisory.rpt", {"11/01/2026", "12/31/2026", "P", gAddress1, all});
        gReport->SetConnection(db.connection());
        EXPECT_EQ(gReport->Content().recordCount, count) << all;
    }
}

// The ledger's two commands: the window opened with the account in view.
class HandOver : public CollectionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HandOver, TheLedgerHandsTheAccountToTheNote) {
    const bool reprint = GetParam();
    QString admission, patient, confinement;
    bool employee = true, reprinting = !reprint, saveShown = false, reprintShown = false;
    scripted->onModal("frmPromisory", [&](QWidget* w) {
        auto& note = *static_cast<frmPromisory*>(w);
        admission = note.AdmissionNumber;
        patient = note.PatientName;
        confinement = note.ConfinementDate;
        employee = note.isWithEmployeeAccount;
        reprinting = note.isReprint;
        saveShown = note.cmdOptions[0]->isVisible();
        reprintShown = note.cmdOptions[2]->isVisible();
    });
    openLedger("100001", "26001", "CO0101", [reprint](frmPatientsLedger& ledger) {
        (reprint ? ledger.mnuPromisoryReprint : ledger.mnuPromisory)->trigger();
    });
    EXPECT_EQ(admission, "26001");
    EXPECT_EQ(patient, "Mr. JUAN DELA CRUZ");
    EXPECT_EQ(confinement, "01/05/2026 - 01/07/2026");
    EXPECT_FALSE(employee);
    EXPECT_EQ(reprinting, reprint);
    EXPECT_EQ(saveShown, !reprint);
    EXPECT_EQ(reprintShown, reprint);
}

INSTANTIATE_TEST_SUITE_P(Ledger, HandOver, ::testing::Bool());

TEST_F(CollectionTest, AnEmployeeAccountInTheSixthSlotIsFound) {
    bool employee = false;
    scripted->onModal("frmPromisory", [&](QWidget* w) { employee = static_cast<frmPromisory*>(w)->isWithEmployeeAccount; });
    openLedger("100001", "26001", "CO0101", [](frmPatientsLedger& ledger) {
        ledger.txtAccountTransfer[5]->setText("EMP001");
        ledger.mnuPromisory->trigger();
    });
    EXPECT_TRUE(employee);
}

TEST_F(CollectionTest, ANonReceivableGetsTheManualPostingQuestionInstead) {
    scripted->pushAnswer(vbNo);
    openLedger("100002", "26002", "100002", [](frmPatientsLedger& ledger) { ledger.mnuPromisory->trigger(); });
    EXPECT_FALSE(scripted->modalsShown().contains("frmPromisory"));
    EXPECT_EQ(scripted->lastMessage().title, "Notification");
}

}  // namespace
}  // namespace ar::test
