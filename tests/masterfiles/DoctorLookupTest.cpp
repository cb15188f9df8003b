// The doctor record's look-ups and keys, the rental page, the print panel and the menu
// command.
#include "DoctorTestSupport.h"

#include "lookups/frmHelpSearch.h"
#include "lookups/frmSearchVend.h"
#include "masterfiles/RegisterMasterFiles.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "shell/NumberBox.h"
#include "shell/frmMain.h"

#include <QImage>
#include <QTemporaryDir>

namespace ar::test {
namespace {

class DoctorLookups : public DoctorTest {
protected:
    void SetUp() override {
        DoctorTest::SetUp();
        db.Run("INSERT INTO Build_File..tbCoSpecialization (SpecializationID, Specialization) VALUES "
               "('IM', 'INTERNAL MEDICINE'), ('CAR', 'CARDIOLOGY'), ('CAP', 'CARDIAC PATHOLOGY'), ('PED', 'PEDIATRICS')");
        db.Run("INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('1', 'ATTENDING PHYSICIAN'), "
               "('3', 'SURGEON')");
        db.Run("INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, LASTNAME, CLASS) VALUES "
               "('V0001', 'SANTIAGO, RAMON L. MD', 'SANTIAGO', 'D')");
        addDoctor("D001", "SANTIAGO", "RAMON", "L", "Sex = 'M', CategoryID = '1', RoomId = 'M-1', GrossRental = 8500");
        addDoctor("D002", "TAN", "ANA", "C", "Sex = 'F'");
        db.ClearLog();
    }

    // The item picker's next showing chooses the row of `code`, or closes without a choice.
    QStringList pickerTexts;
    void pickOnShowing(const QString& code) {
        scripted->onModal("frmHelpSearch", [this, code](QWidget*) {
            frmHelpSearch& p = frmHelpSearch::instance();
            pickerTexts << p.txtSearch->text();
            if (code.isEmpty()) return;
            for (int r = 0; r < p.gridRecord->rowCount(); ++r)
                if (p.gridRecord->item(r, 0) && p.gridRecord->item(r, 0)->text() == code) p.gridRecord->selectRow(r);
            for (int r = 0; r < p.gridRecord->rowCount(); ++r)
                for (int c = 0; c < p.gridRecord->columnCount(); ++c)
                    if (p.gridRecord->item(r, c) && p.gridRecord->item(r, c)->text() == code) p.gridRecord->setCurrentCell(r, c);
            QTest::mouseClick(p.cmdSelect, Qt::LeftButton);
        });
    }
};

TEST_F(DoctorLookups, SpecialisationsAreFoundAtOncePickedOrLeftAlone) {
    open([this](frmDoctorBF& w) {
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        scripted->onModal("frmHelpSearch", [](QWidget*) { ADD_FAILURE() << "picker shown"; });
        // Found at once; only the third moves on.
        typeInto(w.txtSpCode[0], "im");
        QTest::keyClick(w.txtSpCode[0], Qt::Key_Return);
        EXPECT_EQ(w.txtSpCode[0]->text(), "IM");
        EXPECT_EQ(w.txtspecialization[0]->text(), "INTERNAL MEDICINE");
        EXPECT_TRUE(w.txtSpCode[0]->hasFocus());
        typeInto(w.txtSpCode1[2], "PED");
        QTest::keyClick(w.txtSpCode1[2], Qt::Key_Return);
        EXPECT_EQ(w.txtspecialization[2]->text(), "PEDIATRICS");
        EXPECT_TRUE(w.txtCategoryID->hasFocus());
        // Picked from the list of those beginning with the text.
        pickOnShowing("CAP");
        typeInto(w.txtSpCode[1], "CA");
        sent();
        QTest::mouseClick(w.cmdHelp[1], Qt::LeftButton);
        EXPECT_EQ(pickerTexts, QStringList{"CA"});
        EXPECT_EQ(w.txtSpCode[1]->text(), "CAP");
        EXPECT_EQ(w.txtspecialization[1]->text(), "CARDIAC PATHOLOGY");
        const QStringList log = sent();
        EXPECT_TRUE(log.contains("Build_file.dbo.Help_SearchSpecialization '1', 'CA'"));
        EXPECT_TRUE(log.contains("build_file..sp_bui_search_Doctor '','','','3'"));  // active again
        // Closed without a choice.
        pickOnShowing("");
        typeInto(w.txtSpCode[0], "ZZ");
        QTest::keyClick(w.txtSpCode[0], Qt::Key_Return);
        EXPECT_EQ(w.txtSpCode[0]->text(), "ZZ");
        EXPECT_EQ(w.txtspecialization[0]->text(), "INTERNAL MEDICINE");
        EXPECT_EQ(w.lblMode->text(), "( ADD ) ");
    });
}

TEST_F(DoctorLookups, TheCategoryIsLookedUpByTheTypedCode) {
    open([this](frmDoctorBF& w) {
        EXPECT_EQ(w.txtCategory->text(), "ATTENDING PHYSICIAN");
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        typeInto(w.txtCategoryID, "3");
        sent();
        QTest::keyClick(w.txtCategoryID, Qt::Key_Return);
        EXPECT_EQ(sentWith("Help_SearchDoctorsCategory"), QStringList{"Build_file.dbo.Help_SearchDoctorsCategory '1', '3'"});
        EXPECT_EQ(w.txtCategoryID->text(), "3");
        EXPECT_EQ(w.txtCategory->text(), "SURGEON");
        EXPECT_TRUE(w.txtTitle->hasFocus());
        // Without a code, the description shown beside it.
        w.txtCategoryID->clear();
        w.txtCategory->setText("attending physician");
        QTest::mouseClick(w.cmdCat, Qt::LeftButton);
        EXPECT_EQ(w.txtCategoryID->text(), "1");
    });
}

TEST_F(DoctorLookups, TheVendorIsLookedUpByTheLastNameAndEmptiedWhenNotFound) {
    open([this](frmDoctorBF& w) {
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        w.VendorLookUp();
        EXPECT_EQ(w.txtVendorID->text(), "V0001");
        EXPECT_EQ(w.txtVendor->text(), "SANTIAGO, RAMON L. MD");
        EXPECT_TRUE(w.txtTelephone->hasFocus());
        w.txtVendorID->clear();
        w.txtLastName->setText("o'neil");
        w.VendorLookUp();
        EXPECT_EQ(shown(), QStringList{QString("Item does not exists.|%1|%2").arg(vbExclamation).arg(ui().appTitle())});
        EXPECT_EQ(w.txtVendorID->text() + w.txtVendor->text(), "");
    });
}

TEST_F(DoctorLookups, TheRecordsKeysMoveFilterAndSkipTheVendorBox) {
    open([](frmDoctorBF& w) {
        QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        typeInto(w.txtLastName, "o'neil");
        EXPECT_EQ(w.txtLastName->text(), "O`NEIL");
        typeInto(w.txtTelephone, "o'neil");
        EXPECT_EQ(w.txtTelephone->text(), "o'neil");
        const struct {
            QLineEdit* from;
            Qt::Key key;
            QWidget* to;
        } moves[] = {{w.txtLastName, Qt::Key_Return, w.txtFirstName}, {w.txtFirstName, Qt::Key_Down, w.txtMiddleName},
                     {w.txtMiddleName, Qt::Key_Up, w.txtFirstName},    {w.txtAddress, Qt::Key_Return, w.txtPMCC},
                     {w.txtPMCC, Qt::Key_Return, w.txtSpCode[0]},      {w.txtTitle, Qt::Key_Return, w.txtTelephone},
                     {w.txtTelephone, Qt::Key_Up, w.txtTitle},         {w.txtTaxNum, Qt::Key_Down, w.txtBankAccount},
                     {w.txtBankAccount, Qt::Key_Up, w.txtTaxNum},      {w.txtDocClinic, Qt::Key_Return, w.optMale},
                     {w.txtLastName, Qt::Key_Up, w.txtDoctorID}};
        for (const auto& m : moves) {
            m.from->setFocus();
            QTest::keyClick(m.from, m.key);
            EXPECT_TRUE(m.to->hasFocus()) << m.from->objectName().toStdString() << " " << m.key;
        }
        w.optFemale->setChecked(true);
        w.txtDocClinic->setFocus();
        QTest::keyClick(w.txtDocClinic, Qt::Key_Return);
        EXPECT_TRUE(w.optFemale->hasFocus());
        // The whole text is selected when a box gets the focus.
        w.txtFirstName->setText("MARIA");
        w.txtFirstName->setFocus();
        EXPECT_EQ(w.txtFirstName->selectedText(), "MARIA");
        EXPECT_EQ(w.txtLastName->maxLength(), 30);
        EXPECT_EQ(w.txtDoctorID->maxLength(), 10);
        // Up in the last name stays put in EDIT mode.
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        w.txtLastName->setFocus();
        QTest::keyClick(w.txtLastName, Qt::Key_Up);
        EXPECT_TRUE(w.txtLastName->hasFocus());
    });
}

TEST_F(DoctorLookups, TheSignatureIsChosenInAnOpenFileDialog) {
    QTemporaryDir dir;
    const QString file = dir.filePath("sig.bmp");
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(file));
    open([&](frmDoctorBF& w) {
        EXPECT_FALSE(w.fraSignature->isVisible());
        EXPECT_FALSE(w.cmdSig->isEnabled());
        scripted->pushFileName(QString());
        w.cmdSig_Click();
        EXPECT_TRUE(w.imgSig->pixmap().isNull());
        scripted->pushFileName(file);
        w.cmdSig_Click();
        EXPECT_EQ(w.imgSig->pixmap().width(), 20);
        EXPECT_EQ(w.SignatureFile(), file);
        ASSERT_EQ(scripted->dialogs().size(), 2);
        EXPECT_EQ(scripted->dialogs()[0].title, "Open Doctor's Signature");
        EXPECT_EQ(scripted->dialogs()[0].filter,
                  "Bitmap Image (*.bmp) | *.bmp|JPEG Image (*.jpg) | *.jpg|GIF Image (*.gif)| *.gif|AllFiles (*.*)|*.*");
    });
}

TEST_F(DoctorLookups, TheBuildFileChecksSetTheListTypeOrCloseTheWindow) {
    open([this](frmDoctorBF& w) {
        w.CheckZipCodeList();
        EXPECT_EQ(shown(), QStringList{"The zip code build file has no record. Please contact your local EDP for "
                                       "support.|0|Notification"});
        EXPECT_FALSE(w.isVisible());
    });
    db.Run("INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA CITY', 'BATANGAS')");
    db.Run("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('01', 'BANKS')");
    open([this](frmDoctorBF& w) {
        w.CheckZipCodeList();
        EXPECT_EQ(gUtilityListType, 4001);
        w.CheckBusinessClassList();
        EXPECT_EQ(gUtilityListType, 4000);
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(DoctorLookups, RentalFiguresAreSavedAsNumbersAndShownAgainAfterRefresh) {
    open([this](frmDoctorBF& w) {
        EXPECT_FALSE(w.txtGrossRental->isEnabled());
        EXPECT_EQ(w.txtGrossRental->text(), "8500");
        QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
        EXPECT_TRUE(w.txtRentalVat->isEnabled());
        EXPECT_FALSE(w.txtCode->isEnabled());
        // Cancel keeps what was typed.
        w.txtGrossRental->setText("1");
        QTest::mouseClick(w.cmdRentalCancel, Qt::LeftButton);
        EXPECT_FALSE(w.txtGrossRental->isEnabled());
        EXPECT_EQ(w.txtGrossRental->text(), "1");
        QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
        w.txtGrossRental->setText("15.50");
        w.txtLightBill->setText("abc");
        w.txtTelBill->setText("12.5kw");
        w.txtRoomID->setText("  ");
        sent();
        // A figure that is not a number is refused by name before anything is written.
        QTest::mouseClick(w.cmdRentalSave, Qt::LeftButton);
        EXPECT_EQ(sent(), QStringList{});
        EXPECT_EQ(shown().join("|").section('|', 0, 0), "Please enter a numeric value for Light Bill!");
        EXPECT_TRUE(w.txtLightBill->hasFocus());
        EXPECT_TRUE(w.cmdRentalSave->isEnabled());
        w.txtLightBill->clear();  // a blank figure is none
        QTest::mouseClick(w.cmdRentalSave, Qt::LeftButton);
        EXPECT_EQ(shown().join("|").section('|', 0, 0), "Please enter a numeric value for Telephone Bill!");
        w.txtTelBill->setText("12.5");
        sent();
        QTest::mouseClick(w.cmdRentalSave, Qt::LeftButton);
        EXPECT_EQ(sent(), QStringList{"Billing..VELK_Update_Doctor 'D001', '15.5', '0', '12.5', '0', '0', '', '0', '0', '0'"});
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(w.txtGrossRental->text(), "15.50");
        EXPECT_FALSE(w.cmdRentalSave->isEnabled());
        EXPECT_TRUE(w.cmdRentalEdit->isEnabled());
        QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
        EXPECT_EQ(w.txtGrossRental->text(), "15.5");
        EXPECT_EQ(w.txtTelBill->text(), "12.5");
    });
    EXPECT_DOUBLE_EQ(column("D001", "GrossRental").toDouble(), 15.5);
}

// Each rental figure is saved as typed, every digit of it ("1,234.56" is 1234.56, never the 1
// of its leading digit), or refused naming its box with nothing written. The figures are kept
// in float columns: a rate runs from 0 to 100 and no figure is larger than a float gives back
// whole, so that a saved doctor opens with figures its save takes again.
TEST_F(DoctorLookups, EachRentalFigureIsSavedAsTypedOrRefusedNamingItsBox) {
    const struct {
        const char* box;
        const char* typed;
        const char* told;     // empty: saved
        const char* column;   // the column and the figure it holds once saved
        double stored;
    } cases[] = {
        {"txtGrossRental", "1,234.56", "", "GrossRental", 1234.56},
        {"txtGrossRental", "922,337,203,685,477.58", "Gross Rental cannot be more than 999,999,999,999.99!", "", 0},
        {"txtGrossRental", "12.345", "Gross Rental cannot have more than 2 decimals!", "", 0},
        {"txtLightBill", "1e3", "Please enter a numeric value for Light Bill!", "", 0},
        {"txtTaxPercent", "922337203685477.58", "Withholding Tax % cannot be more than 100!", "", 0},
        {"txtTaxPercent", "12.5", "", "RentalWTax", 12.5},
        {"txtRentalVat", "-12", "VAT % cannot be less than zero!", "", 0},
        {"txtRate", "12.3456", "", "ElectricRate", 12.3456},
        {"txtRate", "12.34567", "Electric Rate cannot have more than 4 decimals!", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        open([&](frmDoctorBF& w) {
            QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
            auto* box = w.findChild<QLineEdit*>(c.box);
            ASSERT_TRUE(box);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, c.typed);
            EXPECT_EQ(box->text(), c.typed);
            sent();
            shown();
            QTest::mouseClick(w.cmdRentalSave, Qt::LeftButton);
            if (QString(c.told).isEmpty()) {
                EXPECT_TRUE(shown().isEmpty());
                EXPECT_EQ(sent().size(), 1);
            } else {
                EXPECT_EQ(shown().join("|").section('|', 0, 0), c.told);
                EXPECT_EQ(sent(), QStringList{});
                EXPECT_TRUE(box->hasFocus());
                QTest::mouseClick(w.cmdRentalCancel, Qt::LeftButton);
            }
        });
        if (!QString(c.told).isEmpty()) continue;
        EXPECT_DOUBLE_EQ(column("D001", c.column).toDouble(), c.stored);
        // Opened again, the stored figure is shown as a figure the save takes.
        open([&](frmDoctorBF& w) {
            QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
            EXPECT_EQ(NumberBoxRefusal(w.findChild<QLineEdit*>(c.box)), QString());
            QTest::mouseClick(w.cmdRentalCancel, Qt::LeftButton);
        });
    }
}

TEST_F(DoctorLookups, ARentalSaveForAnUnknownCodeFailsAndKeepsTheDoctorsSaveInEdit) {
    open([this](frmDoctorBF& w) {
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
        w.txtGrossRental->setText("900");
        QTest::mouseClick(w.cmdRentalSave, Qt::LeftButton);
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.cmdCancel->isEnabled());
        EXPECT_EQ(w.lblMode->text(), "( EDIT )");
        // A code the build file does not hold.
        QTest::mouseClick(w.cmdRentalEdit, Qt::LeftButton);
        w.txtDoctorID->setEnabled(true);
        w.txtDoctorID->setText("D999");
        QTest::mouseClick(w.cmdRentalSave, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{QString("Error saving data.|%1|ERROR SAVING").arg(vbInformation)});
        EXPECT_TRUE(w.cmdRentalSave->isEnabled());
        EXPECT_TRUE(w.txtGrossRental->isEnabled());
        QTest::mouseClick(w.cmdRentalExit, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_DOUBLE_EQ(column("D001", "GrossRental").toDouble(), 900);
}

TEST_F(DoctorLookups, EachPrintOptionOpensItsReportInANewViewer) {
    open([this](frmDoctorBF& w) {
        EXPECT_FALSE(w.pictPrintOption->isVisible());
        QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(w.pictPrintOption->isVisible());
        EXPECT_TRUE(w.optAll->isChecked());
        const struct {
            QRadioButton* option;
            const char* file;
            int records;
        } cases[] = {{w.optAll, "\\listdoctors.rpt", 2}, {w.optAllActive, "\\listdoctors_Active.rpt", 1},
                     {w.optAllInactive, "\\listdoctors_InActive.rpt", 1}};
        db.Run("UPDATE Build_File..tbCoDoctor SET Status = 'A' WHERE DoctorID = 'D001'");
        for (const auto& c : cases) {
            c.option->setChecked(true);
            QTest::mouseClick(w.cmdPrintOption, Qt::LeftButton);
            EXPECT_TRUE(shown().isEmpty());
            ASSERT_TRUE(gReport);
            EXPECT_TRUE(gReport->FileName().endsWith(c.file)) << gReport->FileName().toStdString();
            QStringList values;
            for (auto& p : gReport->ParameterFields()) values << p.CurrentValue().toString();
            EXPECT_EQ(values, QStringList({"", "1", "1", "1", "4", "123 Demo Avenue, Sample City", ""}));
            EXPECT_EQ(gReport->Content().recordCount, c.records);
        }
        QTest::mouseClick(w.cmdPrintOption, Qt::LeftButton);  // twice in a row: two viewers
        EXPECT_EQ(scripted->childrenShown().size(), 4);
        QTest::mouseClick(w.cmdCancelPrint, Qt::LeftButton);
        EXPECT_FALSE(w.pictPrintOption->isVisible());
    });
    EXPECT_EQ(remarks().count("Click Print;"), 4);
}

TEST_F(DoctorLookups, TheMenuCommandOpensTheWindowModally) {
    RegisterMasterFiles();
    frmMain& main = frmMain::instance();
    QAction* item = main.menuItem("mnuDoctor");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Doctor");
    scripted->onModal("frmDoctorBF", [](QWidget*) {});
    item->trigger();
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmDoctorBF"});
}

}  // namespace
}  // namespace ar::test
