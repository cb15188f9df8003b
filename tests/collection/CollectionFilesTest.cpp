// The collectors' and section heads' files, and the schedule of collection by area.
#include "CollectionTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ar::test {
namespace {

struct FileCase {
    const char* window;
    void (*open)();
    const char* existingCode;   // a code the file holds
    const char* inactiveCode;   // one of status "N"
    const char* saveStart;
    const char* storedName;     // select of the name stored under 'NEW1'
    const char* thirdLabel;
};

class CollectionFiles : public CollectionTest, public ::testing::WithParamInterface<FileCase> {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        db.Run(R"(
DELETE FROM Billing..tbCashCollector;
DELETE FROM Build_File..tbCoSectionHead;
INSERT INTO Billing..tbCashCollector (CollectorID, Name, ShortName, Status) VALUES ('AR01', 'RODEL T. ANDAYA', 'RODEL', 'Y');
INSERT INTO Billing..tbCashCollector (CollectorID, Name, ShortName, Status) VALUES ('AR02', 'MILA S. CORPUZ', 'MILA', 'N');
INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH01', 'ROSARIO M. VILLAR', 'SUPERVISOR', 'Y');
INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH03', 'CORAZON D. LEGARDA', 'FINANCE MANAGER', 'N');
)");
        db.ClearLog();
    }

    void openFile(const FileCase& c, const std::function<void(CollectionFileWindow&)>& whileOpen) {
        scripted->onModal(c.window, [whileOpen](QWidget* w) { whileOpen(*static_cast<CollectionFileWindow*>(w)); });
        c.open();
    }

    static int rowOf(const QTableWidget* grid, const QString& code) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 1) && grid->item(r, 1)->text() == code) return r;
        return -1;
    }
};

TEST_P(CollectionFiles, ListsAndTakesAPickedEntry) {
    const FileCase c = GetParam();
    openFile(c, [&](CollectionFileWindow& file) {
        EXPECT_EQ(scripted->modalsShown().last(), c.window);
        EXPECT_EQ(file.grdSection->rowCount(), 2);
        bool labelled = false;
        for (const QLabel* label : file.findChildren<QLabel*>()) labelled = labelled || label->text() == c.thirdLabel;
        EXPECT_TRUE(labelled) << c.thirdLabel;
        const int row = rowOf(file.grdSection, c.inactiveCode);
        ASSERT_GE(row, 0);
        file.chkStatus->setChecked(true);
        file.grdSection->setCurrentCell(row, 1);
        file.grdSection_DblClick();
        EXPECT_EQ(file.txtCode->text(), c.inactiveCode);
        EXPECT_FALSE(file.txtCode->isEnabled());
        EXPECT_FALSE(file.chkStatus->isChecked()) << "status N";
        EXPECT_FALSE(file.txtName->text().isEmpty());
        file.cmdAdd->click();
        EXPECT_TRUE(file.txtCode->isEnabled());
        EXPECT_EQ(file.txtCode->text() + file.txtName->text() + file.txtTitle->text(), "");
        EXPECT_FALSE(file.chkStatus->isChecked()) << "the status keeps its state";
    });
}

TEST_P(CollectionFiles, AnExistingCodeIsRefusedOnLeaving) {
    const FileCase c = GetParam();
    openFile(c, [&](CollectionFileWindow& file) {
        file.txtCode->setText(c.existingCode);
        EXPECT_FALSE(file.txtCode_Check());
        EXPECT_EQ(scripted->lastMessage().text, "Code already exists!\nPlease use another code");
        EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
        EXPECT_EQ(file.txtCode->text(), "");
        file.txtCode->setText("NEW1");
        EXPECT_TRUE(file.txtCode_Check());
    });
}

TEST_P(CollectionFiles, SavesTheEntryEscapedAndReloads) {
    const FileCase c = GetParam();
    openFile(c, [&](CollectionFileWindow& file) {
        file.cmdSave->click();
        EXPECT_EQ(scripted->lastMessage().text, "Please enter the code.") << "an entry without a code is not saved";
        EXPECT_TRUE(sentStarting(c.saveStart).isEmpty());

        file.txtCode->setText("NEW1");
        file.txtName->setText("LINA D'CRUZ");  // pasted past the key filter
        file.txtTitle->setText("LINA");
        file.chkStatus->setChecked(true);
        db.ClearLog();
        file.cmdSave->click();
        EXPECT_EQ(sentStarting(c.saveStart), QStringList{QString(c.saveStart) + "'NEW1', 'LINA D''CRUZ', 'LINA', 'Y'"});
        EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
        EXPECT_EQ(file.grdSection->rowCount(), 3) << "the list reloaded";
        EXPECT_EQ(file.txtCode->text(), "");
        EXPECT_TRUE(file.chkStatus->isChecked());

        // A picked entry is saved under its own code: replaced, not added.
        file.grdSection->setCurrentCell(rowOf(file.grdSection, "NEW1"), 1);
        file.grdSection_DblClick();
        file.txtName->setText("LINA DELA CRUZ");
        file.chkStatus->setChecked(false);
        file.cmdSave->click();
        EXPECT_EQ(file.grdSection->rowCount(), 3);
    });
    EXPECT_EQ(db.Scalar(c.storedName).toString(), "LINA DELA CRUZ|N");
}

INSTANTIATE_TEST_SUITE_P(
    Twins, CollectionFiles,
    ::testing::Values(FileCase{"frmCollectors", mnuCollectors_Click, "AR01", "AR02", "Billing..sp_VELK_UpdateCollectors ",
                               "SELECT Name + '|' + Status FROM Billing..tbCashCollector WHERE CollectorID = 'NEW1'", " Short Name"},
                      FileCase{"frmSectionHeads", mnuSectionHeads_Click, "SH01", "SH03", "Billing..sp_VELK_UpdateSectionHeads ",
                               "SELECT Name + '|' + Status FROM Build_File..tbCoSectionHead WHERE Code = 'NEW1'", " Title"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.window); });

TEST_F(CollectionTest, ANewCollectorIsOfferedInTheLedger) {
    scripted->onModal("frmCollectors", [](QWidget* w) {
        auto& file = *static_cast<CollectionFileWindow*>(w);
        file.txtCode->setText("AR09");
        file.txtName->setText("NOEL B. TUAZON");
        file.chkStatus->setChecked(true);
        file.cmdSave->click();
    });
    mnuCollectors_Click();
    QStringList collectors;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& ledger) {
        for (int i = 0; i < ledger.cboCollector->count(); ++i) collectors << ledger.cboCollector->itemText(i);
    });
    EXPECT_TRUE(collectors.contains("AR09 - NOEL B. TUAZON")) << collectors.join('|').toStdString();
}

// --- The schedule of collection by area ------------------------------------------------------

class CollectorArea : public CollectionTest {
protected:
    void openArea(const std::function<void(frmReportCollectorArea&)>& whileOpen) {
        scripted->onModal("frmReportCollectorArea", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmReportCollectorArea*>(w)); });
        mnuCollectorsArea_Click();
    }
};

TEST_F(CollectorArea, ThePeriodMayEndTodayButNotLater) {
    struct Case {
        QDate from, to;
        bool accepted;
    };
    for (const Case& c : {Case{kToday, kToday, true}, Case{kToday.addDays(-30), kToday, true},
                          Case{kToday, kToday.addDays(1), false}, Case{kToday.addDays(-1), kToday.addDays(-2), false}}) {
        reports.clear();
        scripted->clearMessages();
        bool open = false;
        openArea([&](frmReportCollectorArea& area) {
            EXPECT_EQ(area.dtpPeriod[0]->date(), kToday);
            area.dtpPeriod[0]->setDate(c.from);
            area.dtpPeriod[1]->setDate(c.to);
            area.cmdOK_Click();
            open = area.isVisible();
        });
        EXPECT_EQ(reports.size(), c.accepted ? 1 : 0) << c.to.toString().toStdString();
        EXPECT_EQ(open, !c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(scripted->lastMessage().text, "Invalid Report Period...");
            EXPECT_EQ(scripted->lastMessage().icon(), 0);
        }
    }
}

TEST_F(CollectorArea, PassesTheFiveValues) {
    struct Case {
        QString zone, limit;
        QVariantList values;
    };
    const QString from = kToday.addDays(-10).toString("MM/dd/yyyy"), to = kToday.toString("MM/dd/yyyy");
    for (const Case& c : {Case{"", "", {from, to, "", 0.0, "123 Demo Avenue, Sample City"}},
                          Case{" Z02 ", "1500.75", {from, to, "Z02", 1500.75, "123 Demo Avenue, Sample City"}},
                          // Grouped, the limit is every digit of it, never the 1 before its comma.
                          Case{"", "1,000.00", {from, to, "", 1000.0, "123 Demo Avenue, Sample City"}}}) {
        reports.clear();
        openArea([&](frmReportCollectorArea& area) {
            area.dtpPeriod[0]->setDate(kToday.addDays(-10));
            area.txtBarangay[0]->setText(c.zone);
            area.txtBalanceLimit->setText(c.limit);
            area.cmdOK_Click();
        });
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].file.endsWith("\\CollectorsAssignedArea.rpt"));
        EXPECT_EQ(reports[0].caption, "Schedule of Collection");
        EXPECT_EQ(reports[0].values, c.values);
    }
}

TEST_F(CollectorArea, TheBarangayAndLimitChecks) {
    db.Run("INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z02', 'SAN JOSE')");
    openArea([this](frmReportCollectorArea& area) {
        area.txtBarangay[0]->setText(" z02 ");
        EXPECT_TRUE(area.txtBarangay_Check());
        EXPECT_EQ(area.txtBarangay[0]->text() + "|" + area.txtBarangay[1]->text(), "Z02|SAN JOSE");
        for (const char* text : {"", "ABC"}) {
            area.txtBalanceLimit->setText(text);
            EXPECT_FALSE(area.txtBalanceLimit_Check()) << text;
            EXPECT_EQ(scripted->lastMessage().text, "Please enter a numeric value!");
            EXPECT_EQ(scripted->lastMessage().title, "Warning");
        }
        area.txtBalanceLimit->setText("250.50");
        EXPECT_TRUE(area.txtBalanceLimit_Check());
    });
}

TEST_F(CollectorArea, TheScheduleListsTheZonesAccountsAboveTheLimit) {
    db.Run(R"(
INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z02', 'SAN JOSE');
INSERT INTO Billing..tbVelkZoning (IDNum, Zone, DcrDate, HospitalBill, MedicalFee) VALUES ('26001', 'Z02', '12/01/2026', 8000, 3000);
INSERT INTO Billing..tbVelkZoning (IDNum, Zone, DcrDate, HospitalBill, MedicalFee) VALUES ('P0000101', 'Z02', '12/02/2026', 800, 0);
)");
    for (const auto& [limit, count] : {std::pair{0.0, 2}, std::pair{1000.0, 1}}) {
        OpenReportFile(gReportFolder + "\\CollectorsAssignedArea.rpt", {"12/01/2026", "12/12/2026", "Z02", limit, gAddress1});
        gReport->SetConnection(db.connection());
        EXPECT_EQ(gReport->Content().recordCount, count) << limit;
    }
}

}  // namespace
}  // namespace ar::test
