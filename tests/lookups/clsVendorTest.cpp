// The vendor record and its picker, driven headless, and the vendor search procedure.
#include "shell/GridColumns.h"
#include "LookupTestSupport.h"
#include "lookups/clsVendor.h"
#include "lookups/frmSearchVend.h"
#include "shell/Twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ar::test {
namespace {

class clsVendorTest : public LookupTest {
protected:
    frmSearchVend& picker = frmSearchVend::instance();

    void SetUp() override {
        LookupTest::SetUp();
        gCompany = "TARVEN DEMO MEDICAL CENTER";
        db.Run(R"(
            INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX,
                CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
            VALUES ('V0001', 'SANTIAGO, RAMON L. MD', '12 MABINI ST.', 'POBLACION', '0917', 'V1', 'LIPA CITY', 'BATANGAS', '4217',
                    '123', 'DR. SANTIAGO', '2010-01', 'F1', 'D', 'W10', 'SANTIAGO', 'RAMON', 'L', 1, 1, 30, 10, 12, 0.5),
                   ('V0002', 'SANTOS, JOSE R. MD', NULL, NULL, NULL, NULL, 'CALAMBA', NULL, NULL, NULL, NULL, NULL, NULL,
                    'D', NULL, 'SANTOS', 'JOSE', 'R', NULL, NULL, NULL, NULL, NULL, NULL),
                   ('V0003', 'SANTOS MEDICAL SUPPLY', 'HIGHWAY', '', '', '', 'LIPA CITY', '', '', '', '', '', '', 'S', '', '', '', '',
                    1, 2, 60, 1, 12, 0),
                   ('DO001', 'SANTOS, MARIBEL A.', '', '', '', '', '', '', '', '', '', '', '', 'C', '', 'SANTOS', 'MARIBEL', 'A',
                    1, 0, 0, 0, 0, 0),
                   ('V0004', 'O''BRIEN, PATRICK J. MD', '', '', '', '', '', '', '', '', '', '', '', 'D', '', 'O''BRIEN', 'PATRICK', 'J',
                    1, 0, 0, 0, 0, 0);
        )");
        db.ClearLog();
    }

    QStringList codesListed() const {
        QStringList codes;
        for (int r = 1; r <= picker.DataRows(); ++r) codes << picker.GridText(r, 2);
        return codes;
    }

    static QString call(int mode, const QString& criteria, const QString& vendClass = {}) {
        return QString("ACCOUNTING..sp_Search_Vend '%1','%2','%3'").arg(mode).arg(criteria, vendClass);
    }
};

TEST_F(clsVendorTest, TheSearchProcedureLooksUpListsAndCounts) {
    struct Case { const char* call; QStringList codes; } cases[] = {
        {"ACCOUNTING..sp_Search_Vend '1','V0001',''", {"V0001"}},
        {"ACCOUNTING..sp_Search_Vend '1','santos medical supply',''", {"V0003"}},  // the whole name, any case
        {"ACCOUNTING..sp_Search_Vend '1','SANTOS',''", {"V0002"}},                 // the last name; not the officer
        {"ACCOUNTING..sp_Search_Vend '1','SANTOS','C'", {"DO001"}},
        {"ACCOUNTING..sp_Search_Vend '0','SANTOS',''", {"SANTOS MEDICAL SUPPLY", "SANTOS, JOSE R. MD"}},
        {"ACCOUNTING..sp_Search_Vend '0','',''", {"O'BRIEN, PATRICK J. MD", "SANTIAGO, RAMON L. MD", "SANTOS MEDICAL SUPPLY",
                                                  "SANTOS, JOSE R. MD"}},
        {"ACCOUNTING..sp_Search_Vend '0','SANT_',''", {}},  // pattern characters stand for themselves
        {"ACCOUNTING..sp_Search_Vend '2','SANT',''", {"3"}},
        {"ACCOUNTING..sp_Search_Vend '2','SANT','C'", {"1"}},
    };
    for (const auto& c : cases) {
        Recordset rs = db.Execute(c.call);
        QStringList codes;  // the code of the look-up's rows, the name of the list's, the count
        for (; !rs.Eof(); rs.MoveNext()) codes << rs.Fields(0).toString();
        EXPECT_EQ(codes, c.codes) << c.call;
    }
}

TEST_F(clsVendorTest, ACriteriaNamingOneVendorFillsTheRecordWithoutAWindow) {
    scripted->onAnyModal([](QWidget*) { ADD_FAILURE() << "the picker was shown"; });
    clsVendor vendor;
    ASSERT_TRUE(vendor.Validate("V0001", ""));
    EXPECT_EQ(sent(), QStringList{call(1, "V0001")});
    EXPECT_EQ((QStringList{vendor.VendorID(), vendor.Company(), vendor.Address1(), vendor.Address2(), vendor.Phone(), vendor.VAT(),
                           vendor.City(), vendor.Province(), vendor.ZipCode(), vendor.TIN(), vendor.Contact(), vendor.AccountCode(),
                           vendor.Fax(), vendor.ClassificationID(), vendor.WithholdingTax(), vendor.LastName(), vendor.FirstName(),
                           vendor.MiddleName()}),
              (QStringList{"V0001", "SANTIAGO, RAMON L. MD", "12 MABINI ST.", "POBLACION", "0917", "V1", "LIPA CITY", "BATANGAS",
                           "4217", "123", "DR. SANTIAGO", "2010-01", "F1", "D", "W10", "SANTIAGO", "RAMON", "L"}));
    EXPECT_TRUE(vendor.Active());
    EXPECT_EQ(vendor.APType(), 1);
    EXPECT_EQ(vendor.APTerm(), 30);
    EXPECT_DOUBLE_EQ(vendor.WTXRate(), 10);
    EXPECT_DOUBLE_EQ(vendor.VATRate(), 12);
    EXPECT_DOUBLE_EQ(vendor.INRate(), 0.5);
    EXPECT_FALSE(vendor.Found());  // Validate leaves it alone

    // Nulls read as empty texts, false and zero.
    ASSERT_TRUE(vendor.Validate("V0002", ""));
    EXPECT_EQ(vendor.Address1(), "");
    EXPECT_FALSE(vendor.Active());
    EXPECT_EQ(vendor.APTerm(), 0);
    EXPECT_DOUBLE_EQ(vendor.INRate(), 0);
}

TEST_F(clsVendorTest, SeveralMatchesOpenThePickerWhichReloadsAsTheUserTypes) {
    QStringList reloads;
    scripted->onModal("frmSearchVend", [&](QWidget*) {
        EXPECT_EQ(picker.windowTitle(), "Vendors");
        EXPECT_EQ(picker.lblSTitle->text(), "Vendors");
        EXPECT_EQ(picker.lblHospital->text(), "Tarven Demo Medical Center");
        EXPECT_EQ(picker.txtSearchStr->text(), "");  // loading does not fill the box
        EXPECT_EQ(codesListed(), (QStringList{"V0003", "V0002"}));
        EXPECT_EQ(picker.lblTotal->text(), "2");
        EXPECT_EQ(picker.GridText(0, 1), "Company");
        EXPECT_EQ(picker.grdDispWindow->columnWidth(1), ColumnPixels(picker.grdDispWindow, 5500));
        sent();
        picker.txtSearchStr->clear();
        QTest::keyClicks(picker.txtSearchStr, "sa");
        reloads = sent();
        EXPECT_EQ(picker.txtSearchStr->text(), "SA");
        EXPECT_EQ(codesListed(), (QStringList{"V0001", "V0003", "V0002"}));
        // Moving through the list shows the row's first column in the box, without a reload.
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Down);
        QTest::keyClick(picker.grdDispWindow, Qt::Key_Down);
        EXPECT_EQ(picker.txtSearchStr->text(), "SANTOS MEDICAL SUPPLY");
        EXPECT_TRUE(sent().isEmpty());
        QTest::keyClick(picker.grdDispWindow, Qt::Key_Return);
    });
    clsVendor vendor;
    ASSERT_TRUE(vendor.Validate("SANTO", ""));
    EXPECT_EQ(reloads, (QStringList{call(0, "S"), call(0, "SA")}));
    EXPECT_EQ(picker.ResultCode(), "V0003");
    EXPECT_EQ(vendor.VendorID(), "V0003");
    EXPECT_EQ(vendor.Company(), "SANTOS MEDICAL SUPPLY");
    EXPECT_EQ(sent(), QStringList{call(1, "V0003")});
}

TEST_F(clsVendorTest, TheOfficersClassTitlesThePickerAndDoubleClickSelects) {
    db.Run("INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, LASTNAME, CLASS) VALUES ('DO002', 'SANTOS, ERNESTO', 'SANTOS', 'C')");
    db.ClearLog();
    scripted->onModal("frmSearchVend", [&](QWidget*) {
        EXPECT_EQ(picker.windowTitle(), "Disbursing Officers");
        EXPECT_EQ(codesListed(), (QStringList{"DO002", "DO001"}));
        doubleClickRow(picker.grdDispWindow, 1, 1);
    });
    clsVendor vendor;
    ASSERT_TRUE(vendor.Validate("SANTOS", "C"));
    EXPECT_EQ(vendor.VendorID(), "DO001");
    EXPECT_EQ(sent(), (QStringList{call(1, "SANTOS", "C"), call(2, "SANTOS", "C"), call(0, "SANTOS", "C"), call(1, "DO001", "C")}));
}

TEST_F(clsVendorTest, NothingMatchingIsToldAndNothingChangesWithoutAWindow) {
    scripted->onAnyModal([](QWidget*) { ADD_FAILURE() << "the picker was shown"; });
    clsVendor vendor;
    vendor.VendorID("KEEP");
    EXPECT_FALSE(vendor.Validate("ZZZ", ""));
    EXPECT_EQ(vendor.VendorID(), "KEEP");
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "Item does not exists.");
    EXPECT_EQ(scripted->lastMessage().buttons, vbExclamation);
    EXPECT_EQ(scripted->lastMessage().title, ui().appTitle());
}

TEST_F(clsVendorTest, LeavingThePickerWithoutSelectIsNoVendor) {
    scripted->onModal("frmSearchVend", [&](QWidget*) { QTest::keyClick(picker.grdDispWindow, Qt::Key_Return); });
    clsVendor vendor;
    ASSERT_TRUE(vendor.Validate("SANT", ""));
    ASSERT_TRUE(picker.Valid());

    // Esc, Cancel and the close box: Valid false, no message, the record as it was.
    const std::function<void()> leave[] = {
        [&] { QTest::keyClick(picker.txtSearchStr, Qt::Key_Escape); },
        [&] { QTest::mouseClick(picker.cmdCancel, Qt::LeftButton); },
        [] {},  // the scripted Ui closes the window as its close box would
    };
    for (const auto& how : leave) {
        scripted->onModal("frmSearchVend", [&](QWidget*) { how(); });
        EXPECT_FALSE(vendor.Validate("SANT", ""));
        EXPECT_FALSE(picker.Valid());
        EXPECT_EQ(vendor.VendorID(), "V0001");
    }
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(picker.SearchCaption(), "");
    EXPECT_EQ(picker.Query(), "");
    EXPECT_EQ(picker.Criteria(), "");
}

TEST_F(clsVendorTest, AnEmptyListLeavesOnlyCancel) {
    scripted->onModal("frmSearchVend", [&](QWidget*) {
        QTest::keyClicks(picker.txtSearchStr, "X");
        EXPECT_EQ(picker.lblTotal->text(), "0");
        EXPECT_EQ(picker.grdDispWindow->rowCount(), 1);  // the heading and one blank row
        EXPECT_FALSE(picker.cmdSelect->isEnabled());
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
        doubleClickRow(picker.grdDispWindow, 0, 1);
        EXPECT_TRUE(picker.isVisible());
        QTest::mouseClick(picker.cmdCancel, Qt::LeftButton);
    });
    clsVendor vendor;
    EXPECT_FALSE(vendor.Validate("SANT", ""));
}

TEST_F(clsVendorTest, AChosenVendorThatItsCodeNoLongerFindsIsRefused) {
    scripted->onModal("frmSearchVend", [&](QWidget*) {
        // Removed by someone else while the list was open.
        db.Run("DELETE FROM ACCOUNTING..VEND WHERE VENDORID = 'V0003'");
        QTest::keyClick(picker.grdDispWindow, Qt::Key_Return);
    });
    clsVendor vendor;
    vendor.Company("KEEP");
    EXPECT_FALSE(vendor.Validate("SANTO", ""));
    EXPECT_EQ(vendor.Company(), "KEEP");
    EXPECT_EQ(scripted->lastMessage().text, "Item does not exists.");
}

TEST_F(clsVendorTest, QuotesInTheCriteriaAndTheTypedTextStayValues) {
    scripted->onAnyModal([](QWidget*) { ADD_FAILURE() << "the picker was shown"; });
    clsVendor vendor;
    ASSERT_TRUE(vendor.Validate("O'BRIEN", ""));  // one match: no window
    EXPECT_EQ(sent(), QStringList{call(1, "O''BRIEN")});
    scripted->onAnyModal(nullptr);

    QStringList typed;
    scripted->onModal("frmSearchVend", [&](QWidget*) {
        EXPECT_EQ(sent(), QStringList{call(0, "O''BRIEN")});
        QTest::keyClicks(picker.txtSearchStr, "'");
        EXPECT_EQ(sent(), QStringList{call(0, "''")});
        EXPECT_EQ(picker.DataRows(), 0);
        picker.txtSearchStr->selectAll();
        QTest::keyClicks(picker.txtSearchStr, "o'b");
        typed = sent();
        EXPECT_EQ(codesListed(), QStringList{"V0004"});
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
    });
    picker.SearchCaption("Vendors");
    picker.Criteria("O'BRIEN");
    picker.Query(call(0, "##"));
    picker.Show();
    EXPECT_EQ(typed, (QStringList{call(0, "O"), call(0, "O''"), call(0, "O''B")}));
    EXPECT_TRUE(picker.Valid());
    EXPECT_EQ(picker.ResultCode(), "V0004");
}

TEST_F(clsVendorTest, UpdateTableInsertsOrUpdatesByTheFirstEightCharacters) {
    clsVendor vendor;
    const QString longName = QString(60, 'N');
    vendor.UpdateTable("V0099XXYY", longName, "D'ANGELO", "MARCO", "C", "CONTACT", "PHONE", "TIN", "VAT", "ADDR 1", "ADDR 2", "CITY",
                       "FAX", "ACCOUNT", "DX");
    QStringList log = sent();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "select * from VEND where VENDORID = 'V0099XXY'");
    EXPECT_EQ(log[1], "INSERT INTO VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, "
                      "class, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME) VALUES ('V0099XXY','" + QString(50, 'N') +
                      "','ADDR 1','ADDR 2','PHONE','VAT','CITY','','','TIN','CONTACT','ACCOUNT','FAX','D','','D`ANGELO','MARCO','C' )");

    db.Run("UPDATE ACCOUNTING..VEND SET PROV = 'LAGUNA', ZIP = '4027', WTAX = 'W10' WHERE VENDORID = 'V0099XXY'");
    db.ClearLog();
    vendor.UpdateTable("V0099XXY", "NEW CO", "O'HARA", "ANN", "", "", "", "", "", "", "", "", "", "", "");
    log = sent();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1], "UPDATE VEND SET COMPANY = 'NEW CO', ADDR1 = '', ADDR2 = '', PHONE = '', VAT = '', CITY = '', TIN = '', "
                      "CONTACT = '', ACCT = '', FAX = '', CLASS = '', LASTNAME = 'O`HARA', FIRSTNAME = 'ANN', MIDDLENAME = '' "
                      "WHERE VENDORID = 'V0099XXY' ");

    vendor.Search("V0099XXY-EXTRA");
    EXPECT_TRUE(vendor.Found());
    EXPECT_EQ(vendor.Company(), "NEW CO");
    EXPECT_EQ((QStringList{vendor.Province(), vendor.ZipCode(), vendor.WithholdingTax()}), (QStringList{"LAGUNA", "4027", "W10"}));
    vendor.Search("O'NONE");
    EXPECT_FALSE(vendor.Found());
    EXPECT_EQ(vendor.Company(), "NEW CO");
    EXPECT_EQ(sent().last(), "select * from VEND where VENDORID = 'O''NONE'");
}

}  // namespace
}  // namespace ar::test
