// The patient search window driven as a person drives it: typing, Enter, the options,
// heading clicks, double-clicks; what it sends to the server and what it lists.
#include "SearcherTestSupport.h"
#include "lookups/frmSearcher.h"
#include "shell/ModAccounts.h"

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

using namespace ar;
using namespace ar::test;

namespace {

const QString kInitialText =
    "Enter the Name (Last, First, Middle), Admission No. OR Hospital No. (prefixed by an H)";

class SearcherTest : public LookupTest {
protected:
    frmSearcher* window = nullptr;
    QStringList ledgersOpened;  // the admission selected when the ledger was asked for

    void SetUp() override {
        LookupTest::SetUp();
        addSearchPatients(db);
        RegisterPatientSearch();
        SetOpenLedgerHandler([this] {
            ledgersOpened << (GetSelectedPatient() ? gSelIDNum : QStringLiteral("(none)"));
        });
        window = &frmSearcher::instance();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        db.ClearLog();
    }

    void TearDown() override {
        delete frmSearcher::existing();
        SetOpenLedgerHandler({});
        SetPatientSearchReader({});
        LookupTest::TearDown();
    }

    // Chooses a mode with the search box empty, so that the click does not search.
    void chooseMode(int mode) {
        window->txtSearch->clear();
        window->optPatientType[mode]->click();
        sent();
    }

    // Types `text` into the emptied search box as a person does and presses Enter.
    void typeAndEnter(const QString& text, const QString& searchBy = "Advanced") {
        window->cboSearch->setCurrentText(searchBy);
        window->txtSearch->clear();
        QTest::keyClicks(window->txtSearch, text);
        QTest::keyClick(window->txtSearch, Qt::Key_Return);
    }

    // The texts of one column, top to bottom.
    QStringList column(int c) const {
        QStringList texts;
        for (int i = 0; i < window->lvwLookUp->topLevelItemCount(); ++i) texts << window->lvwLookUp->topLevelItem(i)->text(c);
        return texts;
    }

    QStringList headings() const {
        QStringList texts;
        for (int i = 0; i < window->lvwLookUp->columnCount(); ++i) texts << window->lvwLookUp->headerItem()->text(i);
        return texts;
    }

    void clickHeading(int section) {
        QHeaderView* header = window->lvwLookUp->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    }

    qint64 headingIcon(int section) const { return window->lvwLookUp->headerItem()->icon(section).cacheKey(); }
    qint64 image(const char* key) const { return window->ImageList1.value(key).cacheKey(); }
};

TEST_F(SearcherTest, OpensInModeBothWithAnEmptyDisabledList) {
    EXPECT_TRUE(window->optPatientType[frmSearcher::Both]->isChecked());
    EXPECT_FALSE(window->optPatientType[frmSearcher::MasterFile]->isVisible());
    EXPECT_TRUE(window->optPatientType[frmSearcher::InPatient]->isVisible());
    EXPECT_EQ(window->cboSearch->currentText(), "Advanced");
    EXPECT_EQ(window->cboSearch->count(), 4);
    // Every choice shows whole beside the arrow, "Admission #" the longest.
    for (int i = 0; i < window->cboSearch->count(); ++i)
        EXPECT_GE(window->cboSearch->width(),
                  window->cboSearch->fontMetrics().horizontalAdvance(window->cboSearch->itemText(i)) +
                      window->cboSearch->style()->pixelMetric(QStyle::PM_ScrollBarExtent))
            << window->cboSearch->itemText(i).toStdString();
    EXPECT_EQ(window->txtSearch->text(), kInitialText);
    EXPECT_FALSE(window->lvwLookUp->isEnabled());
    EXPECT_EQ(window->lvwLookUp->topLevelItemCount(), 0);
    EXPECT_EQ(headings(), QStringList({"Hosp #", "Adm #", "Last Name", "First Name", "Middle Name", "Adm Date", "Disc. Date",
                                       "Billing Date", "Acct #"}));
    EXPECT_FALSE(window->pbProgress->isVisible());
    EXPECT_EQ(window->windowTitle(), "Patient Search");

    // Enter on the untouched box searches the initial text as a name.
    QTest::keyClick(window->txtSearch, Qt::Key_Return);
    EXPECT_EQ(sent(), QStringList{"Billing..sp_VELK_LoadAllAdmissions '" + kInitialText.toUpper() + "','',''"});
    EXPECT_EQ(scripted->lastMessage().text, "No patient match was found.");
    EXPECT_EQ(scripted->lastMessage().title, "Patient Search");
    EXPECT_EQ(scripted->lastMessage().buttons, vbOKOnly);
}

TEST_F(SearcherTest, ClickingAModeBeforeTypingSearchesTheInitialTextInThatMode) {
    QTest::mouseClick(window->optPatientType[frmSearcher::InPatient], Qt::LeftButton);
    EXPECT_TRUE(window->optPatientType[frmSearcher::InPatient]->isChecked());
    EXPECT_EQ(sent(), QStringList{"Billing..sp_VELK_LoadInPatients '" + kInitialText.toUpper() + "','',''"});
    EXPECT_EQ(scripted->lastMessage().text, "No patient match was found.");
}

// Each mode and search kind: the statement sent and the rows listed (column 1 for the
// admission modes, sorted by it; the hospital numbers in Master File mode).
struct SearchCase {
    const char* what;
    int mode;
    const char* searchBy;
    const char* typed;
    const char* statement;
    QStringList rows;
};

const SearchCase kSearchCases[] = {
    {"name, both", frmSearcher::Both, "Advanced", "santos", "Billing..sp_VELK_LoadAllAdmissions 'SANTOS','',''",
     {"27001", "27002", "P0000901"}},
    {"name with first name", frmSearcher::Both, "Advanced", "santos, maria",
     "Billing..sp_VELK_LoadAllAdmissions 'SANTOS, MARIA','',''", {"27001", "P0000901"}},
    {"hospital number, key upper-cased", frmSearcher::Both, "Advanced", "h200001",
     "Billing..sp_VELK_LoadAllAdmissions '','200001',''", {"27001", "P0000901"}},
    {"admission number", frmSearcher::Both, "Advanced", "00123", "Billing..sp_VELK_LoadAllAdmissions '','','00123'", {}},
    {"admission number ending in B", frmSearcher::OutPatient, "Advanced", "2005123b",
     "Billing..sp_VELK_LoadOutPatients '','','2005123B'", {}},
    {"H and letters is a name", frmSearcher::InPatient, "Advanced", "hx12", "Billing..sp_VELK_LoadInPatients 'HX12','',''", {}},
    {"name, in-patients", frmSearcher::InPatient, "Advanced", "SANTOS", "Billing..sp_VELK_LoadInPatients 'SANTOS','',''",
     {"27001", "27002"}},
    {"name, out-patients", frmSearcher::OutPatient, "Advanced", "SANTOS",
     "Billing..sp_VELK_LoadOutPatients 'SANTOS','',''", {"P0000901"}},
    {"Last Name, trimmed", frmSearcher::Both, "Last Name", "  santos  ",
     "Billing..sp_VELK_LoadAllAdmissions 'SANTOS','',''", {"27001", "27002", "P0000901"}},
    {"Hospital #", frmSearcher::Both, "Hospital #", "200002", "Billing..sp_VELK_LoadAllAdmissions '','200002',''",
     {"27002"}},
    {"Admission #", frmSearcher::OutPatient, "Admission #", "P0000902",
     "Billing..sp_VELK_LoadOutPatients '','','P0000902'", {"P0000902"}},
    {"master file", frmSearcher::MasterFile, "Advanced", "SANTOS", "Billing..sp_VELK_LoadMasterFile 'SANTOS','',''",
     {"200001", "200002", "200005"}},
    {"master file by admission", frmSearcher::MasterFile, "Advanced", "27003",
     "Billing..sp_VELK_LoadMasterFile '','','27003'", {"200003"}},
};

TEST_F(SearcherTest, EachModeAndSearchKindSendsItsStatementAndListsTheRows) {
    for (const SearchCase& c : kSearchCases) {
        SCOPED_TRACE(c.what);
        chooseMode(c.mode);
        scripted->clearMessages();
        typeAndEnter(c.typed, c.searchBy);
        EXPECT_EQ(sent(), QStringList{c.statement});
        const bool master = c.mode == frmSearcher::MasterFile;
        if (c.rows.isEmpty()) {
            EXPECT_EQ(scripted->lastMessage().text, "No patient match was found.");
            EXPECT_FALSE(window->lvwLookUp->isEnabled());
            EXPECT_EQ(window->lvwLookUp->topLevelItemCount(), 0);
        } else {
            EXPECT_TRUE(scripted->messages().isEmpty());
            EXPECT_TRUE(window->lvwLookUp->isEnabled());
            EXPECT_EQ(column(master ? 0 : 1), c.rows);
            EXPECT_EQ(window->lvwLookUp->columnCount(), master ? 6 : 9);
        }
        EXPECT_FALSE(window->pbProgress->isVisible());
    }
}

TEST_F(SearcherTest, RowsShowEveryColumnAsTextWithTheirIcon) {
    typeAndEnter("H200001");
    ASSERT_EQ(window->lvwLookUp->topLevelItemCount(), 2);
    QTreeWidgetItem* confined = window->lvwLookUp->topLevelItem(0);
    QStringList cells;
    for (int c = 0; c < 9; ++c) cells << confined->text(c);
    // Dates without their time; every column holds its heading and its values, and the
    // last one takes the rest of the list's width.
    EXPECT_EQ(cells, QStringList({"200001", "27001", "SANTOS", "MARIA", "LOPEZ", "1/5/2026", "1/7/2026", "1/7/2026",
                                  "PERSONAL"}));
    const QFontMetrics metrics = window->lvwLookUp->fontMetrics();
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(c);
        const int iconRoom = c == 0 ? window->lvwLookUp->iconSize().width() : 0;
        EXPECT_GE(window->lvwLookUp->columnWidth(c), metrics.horizontalAdvance(cells[c]) + iconRoom);
        EXPECT_GE(window->lvwLookUp->columnWidth(c),
                  window->lvwLookUp->header()->fontMetrics().horizontalAdvance(headings().value(c)));
    }
    EXPECT_TRUE(window->lvwLookUp->header()->stretchLastSection());
    EXPECT_EQ(confined->icon(0).cacheKey(), image("In"));
    QTreeWidgetItem* visit = window->lvwLookUp->topLevelItem(1);
    EXPECT_EQ(visit->text(6), "");  // not discharged
    EXPECT_EQ(visit->text(7), "");
    EXPECT_EQ(visit->icon(0).cacheKey(), image("Out"));

    chooseMode(frmSearcher::MasterFile);
    typeAndEnter("REYES");
    ASSERT_EQ(window->lvwLookUp->topLevelItemCount(), 1);
    cells.clear();
    for (int c = 0; c < 6; ++c) cells << window->lvwLookUp->topLevelItem(0)->text(c);
    EXPECT_EQ(cells, QStringList({"200004", "REYES", "ANA", "VILLANUEVA", "", "PERSONAL"}));
    EXPECT_TRUE(window->lvwLookUp->topLevelItem(0)->icon(0).isNull());
    EXPECT_EQ(headings(), QStringList({"Hosp #", "Last Name", "First Name", "Middle Name", "Birth Date", "Acct #"}));
}

// A name with an apostrophe is found however it reaches the search box, typed, pasted or put
// there: the apostrophe keeps its place and the statement quotes it.
TEST_F(SearcherTest, ANameWithAnApostropheIsFoundTypedOrPasted) {
    const struct {
        const char* name;
        std::function<void()> enter;
    } cases[] = {
        {"typed", [&] { QTest::keyClicks(window->txtSearch, "o'brien"); }},
        {"pasted", [&] {
             QApplication::clipboard()->setText("o'brien");
             window->txtSearch->paste();
         }},
        {"put in the box", [&] { window->txtSearch->setText("O'BRIEN"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->txtSearch->clear();
        window->txtSearch->setFocus();
        c.enter();
        EXPECT_EQ(window->txtSearch->text(), "O'BRIEN");
        QTest::keyClick(window->txtSearch, Qt::Key_Return);
        EXPECT_EQ(sent(), QStringList{"Billing..sp_VELK_LoadAllAdmissions 'O''BRIEN','',''"});
        EXPECT_EQ(column(1), QStringList{"27003"});
    }
    EXPECT_TRUE(scripted->messages().isEmpty());

    // Text meant to end the statement stays a name that nobody has.
    window->cboSearch->setCurrentText("Last Name");
    window->txtSearch->setText("X','',''; DELETE FROM Patient_Data..tbMaster --");
    QTest::keyClick(window->txtSearch, Qt::Key_Return);
    EXPECT_EQ(scripted->lastMessage().text, "No patient match was found.");
    EXPECT_EQ(db.Count("Patient_Data..tbMaster"), 6);
}

TEST_F(SearcherTest, OneAdmissionFoundOpensItsLedgerAtOnce) {
    typeAndEnter("27003");
    EXPECT_EQ(ledgersOpened, QStringList{"27003"});

    // Two rows: nothing opens until the user picks one.
    ledgersOpened.clear();
    typeAndEnter("SANTOS");
    EXPECT_TRUE(ledgersOpened.isEmpty());
    EXPECT_TRUE(window->lvwLookUp->hasFocus());
    QTreeWidgetItem* visit = window->lvwLookUp->topLevelItem(2);
    doubleClickRow(window->lvwLookUp, 2);
    EXPECT_EQ(ledgersOpened, QStringList{"P0000901"});
    window->lvwLookUp->setCurrentItem(window->lvwLookUp->topLevelItem(0));
    QTest::keyClick(window->lvwLookUp, Qt::Key_Return);
    EXPECT_EQ(ledgersOpened, QStringList({"P0000901", "27001"}));
    EXPECT_EQ(visit->text(1), "P0000901");

    // In Master File mode neither a single row nor a double-click opens a ledger.
    ledgersOpened.clear();
    chooseMode(frmSearcher::MasterFile);
    typeAndEnter("REYES");
    doubleClickRow(window->lvwLookUp, 0);
    QTest::keyClick(window->lvwLookUp, Qt::Key_Return);
    EXPECT_TRUE(ledgersOpened.isEmpty());
}

TEST_F(SearcherTest, SortingByHeadingsAlternatesAndEachSearchClearsTheFirstFlag) {
    typeAndEnter("SANTOS");
    EXPECT_EQ(column(1), QStringList({"27001", "27002", "P0000901"}));  // by Adm #, ascending
    clickHeading(1);  // Adm #: its flag is still false, so descending
    EXPECT_EQ(column(1), QStringList({"P0000901", "27002", "27001"}));
    EXPECT_EQ(headingIcon(1), image("ArrowDown"));
    EXPECT_EQ(headingIcon(0), image("Blank"));
    clickHeading(1);
    EXPECT_EQ(column(1), QStringList({"27001", "27002", "P0000901"}));
    EXPECT_EQ(headingIcon(1), image("ArrowUp"));
    clickHeading(3);  // First Name, descending
    EXPECT_EQ(column(3), QStringList({"PEDRO", "MARIA", "MARIA"}));

    clickHeading(0);  // Hosp #: descending, then its flag is set
    EXPECT_EQ(column(0), QStringList({"200002", "200001", "200001"}));
    typeAndEnter("SANTOS");
    EXPECT_EQ(headingIcon(0), 0);  // new headings, no arrows
    clickHeading(0);  // the search cleared the flag: descending again
    EXPECT_EQ(column(0).first(), "200002");
    clickHeading(3);  // First Name kept its flag: ascending now
    EXPECT_EQ(column(3), QStringList({"MARIA", "MARIA", "PEDRO"}));
}

TEST_F(SearcherTest, SearchesAndModeChangesEmptyTheSelectedPatient) {
    auto select = [] {
        gSelHospNum = "H";
        gSelIDNum = "I";
        gSelAccountNum = "A";
        gSelDischargeDate = "D";
    };
    select();
    typeAndEnter("SANTOS");
    sent();
    EXPECT_EQ(gSelHospNum, "");
    EXPECT_EQ(gSelIDNum, "");
    EXPECT_EQ(gSelAccountNum, "A");
    EXPECT_EQ(gSelDischargeDate, "D");

    select();
    QTest::mouseClick(window->optPatientType[frmSearcher::InPatient], Qt::LeftButton);
    EXPECT_EQ(sent(), QStringList{"Billing..sp_VELK_LoadInPatients 'SANTOS','',''"});
    EXPECT_EQ(gSelHospNum, "");
    EXPECT_EQ(gSelIDNum, "");
    EXPECT_EQ(gSelAccountNum, "A");

    // A refused search (nothing to search for) has emptied them too.
    select();
    window->cboSearch->setCurrentText("Hospital #");
    window->txtSearch->clear();
    QTest::mouseClick(window->cmdFind, Qt::LeftButton);
    EXPECT_EQ(scripted->lastMessage().text, "Please enter Patient's Last Name, Admission Number or Hospital Number!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(gSelHospNum, "");
    EXPECT_EQ(column(1), QStringList({"27001", "27002"}));  // the list as it was

    // The selection the patient commands take from the list.
    window->lvwLookUp->setCurrentItem(window->lvwLookUp->topLevelItem(0));
    ASSERT_TRUE(GetSelectedPatient());
    EXPECT_EQ(gSelHospNum, "200001");
    EXPECT_EQ(gSelIDNum, "27001");
    EXPECT_EQ(gSelAccountNum, "PERSONAL");
    EXPECT_EQ(gSelDischargeDate, "01/07/2026");
    EXPECT_TRUE(gSelIsDischarged);
    window->lvwLookUp->setCurrentItem(window->lvwLookUp->topLevelItem(1));
    ASSERT_TRUE(GetSelectedPatient());
    EXPECT_EQ(gSelIDNum, "27002");
    EXPECT_EQ(gSelAccountNum, "");
    EXPECT_FALSE(gSelIsDischarged);

    // A search that finds nobody leaves nothing to select.
    typeAndEnter("NOBODY");
    scripted->clearMessages();
    EXPECT_FALSE(GetSelectedPatient());
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Please select patient's record from the grid!"));
}

TEST_F(SearcherTest, ModeChangeWithoutTextKeepsTheListAndSearchesTheCategoryBoxesOtherwise) {
    typeAndEnter("SANTOS");
    sent();
    window->txtSearch->clear();
    window->optPatientType[frmSearcher::MasterFile]->click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(column(1), QStringList({"27001", "27002", "P0000901"}));  // old rows under the old headings
    EXPECT_EQ(window->lvwLookUp->columnCount(), 9);

    // The hidden category boxes, trimmed, when the search box is empty.
    window->txtSearchCategory[1]->setText(" 200004 ");
    window->optPatientType[frmSearcher::OutPatient]->click();
    EXPECT_EQ(sent(), QStringList{"Billing..sp_VELK_LoadOutPatients '','200004',''"});
    QTest::keyClick(window->txtSearchCategory[0], Qt::Key_Return);
    EXPECT_EQ(sent(), QStringList{"Billing..sp_VELK_LoadOutPatients '','200004',''"});
}

TEST_F(SearcherTest, FailingSearchIsToldAndLeavesTheList) {
    typeAndEnter("SANTOS");
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_LoadAllAdmissions @a varchar(10), @b varchar(10), @c varchar(10) AS "
                         "SELECT * FROM tbNoSuchTable");
    scripted->clearMessages();
    typeAndEnter("REYES");
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->lastMessage().text.contains("tbNoSuchTable")) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(column(1), QStringList({"27001", "27002", "P0000901"}));
    EXPECT_TRUE(window->lvwLookUp->isEnabled());
    EXPECT_FALSE(scripted->hourglassOn());
}

TEST(SearcherClassify, SearchTextKinds) {
    const std::pair<const char*, SearchTextKind> cases[] = {
        {"123456", SearchTextKind::AdmissionNumber}, {"00123", SearchTextKind::AdmissionNumber},
        {"123456B", SearchTextKind::AdmissionNumber}, {"H00123", SearchTextKind::HospitalNumber},
        {"H", SearchTextKind::Name}, {"B", SearchTextKind::Name}, {"HX12", SearchTextKind::Name},
        {"ABC, DEF", SearchTextKind::Name}, {"", SearchTextKind::Name}, {"P0000901", SearchTextKind::Name},
        {"1,234", SearchTextKind::AdmissionNumber},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(ClassifySearchText(text), kind) << text;
}

}  // namespace
