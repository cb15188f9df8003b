// The windows over the transmittals already generated: the code box's rule, the receipt
// columns, the reprint layouts, the picker's hand-back and the cancellation.
#include "BillingTestSupport.h"

#include "billing/frmInvoiceCancellation.h"
#include "billing/frmInvoiceReprinting.h"
#include "billing/frmUnpaidbyInvoice.h"
#include "support/BoxLengthCheck.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QAction>
#include <QKeyEvent>

namespace ar::test {
namespace {

// Four transmittals: 00000120 (Medicard, in-patients, endorsed), 00000121 (Medicard,
// out-patients), 00000119 (the business class CORP) and 00000118 (Medicard, cancelled).
class InvoiceListTest : public BillingTest {
protected:
    // The base fixture is set up first, then the rows go in. The detail amounts add up to their
    // master's: 1000 + 1250.75 = 2250.75 for 00000120. The master of 00000119 carries the class
    // code CORP, while its line carries the account CO0101, so the two tables answer differently
    // for that transmittal.
    void SetUp() override {
        BillingTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, Status) VALUES ('00000120', '05/02/2024', 'LIZA SANTOS', 'JUAN P. REYES', 'HMO001', 'I', 2250.75, 'A');
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, Status) VALUES ('00000121', '05/05/2024', 'ANA CRUZ', 'JUAN P. REYES', 'HMO001', 'O', 300, 'A');
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, Status) VALUES ('00000119', '04/30/2024', 'ANA CRUZ', '', 'CORP', 'I', 800, 'A');
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, Status) VALUES ('00000118', '04/01/2024', 'ANA CRUZ', '', 'HMO001', 'I', 100, 'C');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000120', '26001', 'HMO001', 1000);
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000120', '26002', 'HMO001', 1250.75);
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000121', 'P0001', 'HMO001', 300);
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000119', '26004', 'CO0101', 800);
INSERT INTO Billing..tbEndorsementReprint (EndorsementKey, InvoiceNumber, EndorsementDate) VALUES ('HMO001-00000120', '00000120', '05/02/2024');
)");
        // Drops the seeding statements from the log, so that the tests look at statements sent
        // after this point.
        db.ClearLog();
    }

    // The windows are single instances that outlive the test body, so they are deleted here;
    // otherwise texts, rows and picks would carry over into the next test. Deleting a null pointer
    // does nothing.
    void TearDown() override {
        delete frmInvoiceReprinting::existing();
        delete frmInvoiceCancellation::existing();
        BillingTest::TearDown();
    }

    // Runs `work` inside a modal window. The handler must be registered under the window's object
    // name before `opener` is called, because the opener shows the window and the handler runs
    // during that call. Without the `ran` check a window that never appeared would skip the
    // expectations in `work` and the test would still pass.
    template <class Window>
    void inList(void (*opener)(), const std::function<void(Window&)>& work) {
        bool ran = false;
        scripted->onModal(Window::instance().objectName(), [&](QWidget* w) {
            ran = true;
            work(*static_cast<Window*>(w));
        });
        opener();
        EXPECT_TRUE(ran) << "the window was not shown";
    }
    void inReprint(const std::function<void(frmInvoiceReprinting&)>& work) { inList<frmInvoiceReprinting>(mnuInvoicingReprint_Click, work); }
    void inCancellation(const std::function<void(frmInvoiceCancellation&)>& work) {
        inList<frmInvoiceCancellation>(mnuInvoiceCancellation_Click, work);
    }

    // Puts the code in the box and calls the validation directly, with no focus change. The result
    // is dropped, so a test that cares about a refusal has to call txtAccount_Validate itself.
    static void find(InvoiceListWindow& w, const QString& code) {
        w.txtAccount[0]->setText(code);
        w.txtAccount_Validate();
    }
    // Reads column 2, the invoice number, from top to bottom. Comparing the result therefore
    // checks the order of the rows as well as which ones are listed.
    static QStringList numbers(const InvoiceListWindow& w) {
        QStringList out;
        for (int r = 0; r < w.grdInvoices->rowCount(); ++r) out << w.ListedText(r, 2);
        return out;
    }
    // Makes the row with this number current. Column 1 is the invoice date, which has no receipt
    // editor, so choosing a row does not open one. A number that is not listed leaves the current
    // cell as it was.
    static void choose(InvoiceListWindow& w, const QString& number) {
        for (int r = 0; r < w.grdInvoices->rowCount(); ++r)
            if (w.ListedText(r, 2) == number) w.grdInvoices->setCurrentCell(r, 1);
    }
    // A missing row and a null column both come back as an empty string. `column` is pasted in as
    // it stands, so an expression such as a Convert works too; `number` goes between quotes
    // unescaped and must hold no apostrophe.
    QString masterField(const QString& number, const QString& column) {
        Recordset rs = db.connection()->Execute("SELECT " + column + " FROM Billing..tbVelkInvoiceMaster WHERE InvoiceNumber = '" + number + "'");
        return rs.Eof() || rs.Fields(0).isNull() ? QString() : rs.Fields(0).toString();
    }
};

// ---------------------------------------------------------------------------------------
// The code box

struct CodeCase {
    // Becomes the end of the test's name, where GoogleTest accepts letters and digits but no
    // spaces or punctuation.
    const char* name;
    const char* typed;
    QStringList listed;    // the transmittals listed afterwards
    bool listEnabled;
    QStringList searched;  // texts the company search was opened with
    const char* code;      // the code box afterwards
    const char* nameBox;   // the name box afterwards ("OLD" before)
    bool refused;          // "Account Code does not exist..."
};

class CodeBox : public InvoiceListTest, public ::testing::WithParamInterface<CodeCase> {};

// Runs one case through both windows, since they share the code box's rule through
// InvoiceListWindow.
TEST_P(CodeBox, FindsTransmittalsOrTheCompany) {
    const CodeCase& c = GetParam();
    QStringList searched;
    // Notes the text the company search opened with and picks nothing. That is how "Z" ends in a
    // refusal: the search comes back without a company, so the code is rejected and both boxes are
    // emptied.
    scripted->onModal("frmSearchCompanyAccount", [&](QWidget* list) { searched << list->findChild<QLineEdit*>("txtSearch")->text(); });
    for (int window = 0; window < 2; ++window) {
        // The search list and the messages start afresh for each window, or the second round would
        // also count what the first one left.
        searched.clear();
        scripted->clearMessages();
        // Takes the common base class, so the same expectations serve both windows. "OLD" in the
        // name box shows whether validation touched it.
        const auto check = [&](InvoiceListWindow& w) {
            w.txtAccount[1]->setText("OLD");
            w.txtAccount[0]->setText(c.typed);
            EXPECT_EQ(w.txtAccount_Validate(), !c.refused);
            EXPECT_EQ(numbers(w), c.listed);
            EXPECT_EQ(w.grdInvoices->isEnabled(), c.listEnabled);
            EXPECT_EQ(w.txtAccount[0]->text(), c.code);
            EXPECT_EQ(w.txtAccount[1]->text(), c.nameBox);
        };
        if (window == 0) inReprint([&](frmInvoiceReprinting& w) { check(w); });
        else inCancellation([&](frmInvoiceCancellation& w) { check(w); });
        EXPECT_EQ(searched, c.searched) << window;
        EXPECT_EQ(messageTexts(), c.refused ? QStringList{"Account Code does not exist..."} : QStringList()) << window;
    }
}

// HMO001 lists 00000121 before 00000120 and leaves out 00000118, whose status is C. "12345A" finds
// nothing, yet it opens no search and is not refused. "co0101" matches a company exactly: the code
// returns in upper case with its name and no search opens. The grid is enabled just in the cases
// that list something.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeBox,
    ::testing::Values(CodeCase{"Number", "00000120", {"00000120"}, true, {}, "00000120", "OLD", false},
                      CodeCase{"Account", "HMO001", {"00000121", "00000120"}, true, {}, "HMO001", "OLD", false},
                      CodeCase{"DigitsAndALetter", "12345A", {}, false, {}, "12345A", "OLD", false},
                      CodeCase{"OneLetterNotChosen", "Z", {}, false, {"Z"}, "", "", true},
                      CodeCase{"CompanyChosen", "co0101", {}, false, {}, "CO0101", "BATANGAS POWER CORP.", false},
                      CodeCase{"Empty", "", {}, false, {}, "", "OLD", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvoiceListTest, TheListShowsLiveTransmittalsUnderItsHeadings) {
    // The receipt goes on 00000121 because that transmittal comes first for HMO001, so row 0 below
    // has a receiver and a date to show.
    db.Run("UPDATE Billing..tbVelkInvoiceMaster SET Receiver = 'MARIA LOPEZ', DateReceived = '05/07/2024' WHERE InvoiceNumber = '00000121'");
    // Every column under its own heading: the account code as such, the receipt after it.
    const QStringList headings = {"INVOICE DATE", "INVOICE #", "SENDER", "RECEIVER", "ACCT. #", "CLASS", "DATE RECEIVED", "2ND DATE RECEIVED", "REMARKS"};
    // Starts at column 1, as column 0 has no entry in the expected headings. A column without a
    // header item gives an empty string, which then fails the comparison instead of dereferencing
    // null.
    const auto headed = [](const QTableWidget* grid) {
        QStringList out;
        for (int c = 1; c < grid->columnCount(); ++c) out << (grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString());
        return out;
    };
    inReprint([&](frmInvoiceReprinting& w) {
        EXPECT_EQ(w.windowTitle(), "Invoicing - Reprinting");
        EXPECT_EQ(w.lblTitle->text(), "Invoicing - Reprinting");
        EXPECT_FALSE(w.grdInvoices->isEnabled());
        find(w, "HMO001");
        EXPECT_EQ(headed(w.grdInvoices), headings);
        EXPECT_EQ(w.ListedText(0, 1), "05/05/2024");
        EXPECT_EQ(w.ListedText(0, 3), "ANA CRUZ");
        EXPECT_EQ(w.ListedText(0, 5), "HMO001");
        EXPECT_EQ(w.ListedText(0, 6), "O");
        EXPECT_EQ(w.ListedText(0, 7), "05/07/2024");
        EXPECT_FALSE(w.grdInvoices->isColumnHidden(7));
        // Measured with the grid's own font, so the check holds whatever font the test machine
        // uses.
        EXPECT_GE(w.grdInvoices->columnWidth(7), w.grdInvoices->fontMetrics().horizontalAdvance("05/07/2024")) << "the date shows whole";
    });
    inCancellation([&](frmInvoiceCancellation& w) {
        EXPECT_EQ(w.lblTitle->text(), "Invoice Cancellation");
        find(w, "HMO001");
        // The cancellation list may have fewer columns than the reprint list. Its headings have to
        // be the leading part of the same sequence; the 1 taken off is column 0, which `headed`
        // skips.
        EXPECT_EQ(headed(w.grdInvoices), headings.mid(0, w.grdInvoices->columnCount() - 1));
        EXPECT_EQ(w.grdInvoices->horizontalHeaderItem(5)->text(), "ACCT. #");
    });
    EXPECT_TRUE(sentStarting("Billing..sp_VELK_LoadInvoices").contains("Billing..sp_VELK_LoadInvoices 'HMO001'"));
}

// Covers two ways of having no row to act on: no search at all in the reprint, and a search that
// found nothing in the cancellation. Both must ask in the same words, and neither may print.
TEST_F(InvoiceListTest, ChoosingBeforeASearchAsksForOne) {
    inReprint([&](frmInvoiceReprinting& w) { w.fltOptions[0]->click(); });
    inCancellation([&](frmInvoiceCancellation& w) {
        find(w, "12345");  // a number without transmittals
        w.fltOptions[0]->click();
    });
    const QString asked = "Please select invoice number from the grid!\r\nNote: Be sure you have searched records";
    EXPECT_EQ(messageTexts(), QStringList({asked, asked}));
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(InvoiceListTest, FindWithAnEmptyCodeAsksForOneInTheReprintOnly) {
    inReprint([&](frmInvoiceReprinting& w) { w.cmdFind->click(); });
    inCancellation([&](frmInvoiceCancellation& w) { w.cmdFind->click(); });
    // One message for two clicks: the reprint asks, and the cancellation stays silent on the same
    // empty box.
    EXPECT_EQ(messageTexts(), QStringList{"Enter Invoice Number / Company Name to search!"});
}

// ---------------------------------------------------------------------------------------
// The receipt

void typeInto(QWidget* box, const QString& text, bool enter = true) {
    auto* edit = static_cast<QLineEdit*>(box);
    edit->setText(text);
    if (enter) QTest::keyClick(edit, Qt::Key_Return);
}

// Enter saves the whole receipt of the row, not just the edited cell. The second statement
// therefore repeats the date entered first, next to the new receiver.
TEST_F(InvoiceListTest, EnteringAReceiptCellSavesTheRowsFourReceiptTexts) {
    inReprint([&](frmInvoiceReprinting& w) {
        find(w, "00000120");
        // Column 7 is the first receipt date. Moving to a receipt column is what brings up the
        // shared editor `txtEntry`.
        w.grdInvoices->setCurrentCell(0, 7);
        ASSERT_TRUE(w.txtEntry->isVisible());
        typeInto(w.txtEntry, "5/3/2024");
        EXPECT_FALSE(w.txtEntry->isVisible());
        w.grdInvoices->setCurrentCell(0, ReceiverAt);
        // The editor must load the text of the cell it moved to; the date typed a moment ago must
        // not remain in it.
        EXPECT_EQ(w.txtEntry->text(), "");
        // The outer blanks and the apostrophe are deliberate: the saved text is trimmed, and the
        // apostrophe is doubled inside the SQL literal but stored as a single one.
        typeInto(w.txtEntry, " MA. O'HARA ");
        w.grdInvoices->setCurrentCell(0, 1);
        EXPECT_FALSE(w.txtEntry->isVisible()) << "another column hides the editor";
    });
    // The values after the number are the receiver, the first date, the second date and the
    // remark. "5/3/2024" is sent as "05/03/2024", with month and day padded to two digits.
    EXPECT_EQ(sentStarting("Billing..spVelk_SaveReceivedInvoice"),
              QStringList({"Billing..spVelk_SaveReceivedInvoice '00000120', '','05/03/2024', '', ''",
                           "Billing..spVelk_SaveReceivedInvoice '00000120', 'MA. O''HARA','05/03/2024', '', ''"}));
    EXPECT_EQ(masterField("00000120", "Receiver"), "MA. O'HARA");
    EXPECT_EQ(masterField("00000120", "Convert(varchar(10), DateReceived, 101)"), "05/03/2024");
    EXPECT_EQ(masterField("00000120", "DateReceived2"), "") << "an empty date is stored as null";
    // Opens the list again to show that the receipt comes back from the database. The search by
    // account puts 00000120 in row 1, below 00000121.
    inReprint([&](frmInvoiceReprinting& w) {
        find(w, "HMO001");
        EXPECT_EQ(w.ListedText(1, ReceiverAt), "MA. O'HARA");
        EXPECT_EQ(w.ListedText(1, FirstDateAt), "05/03/2024");
    });
}

// Tries an empty text, a month that does not exist and a plain word. Pressing Enter on an empty
// date cell is refused, although a date left untouched is saved as empty when another cell of the
// row is entered.
TEST_F(InvoiceListTest, AReceiptDateThatIsNoDateIsRefusedAndNothingSaved) {
    for (const char* typed : {"", "31/31/2024", "SOON"}) {
        // Each round expects exactly one message, so those of the previous round are cleared.
        scripted->clearMessages();
        inReprint([&](frmInvoiceReprinting& w) {
            find(w, "00000120");
            w.grdInvoices->setCurrentCell(0, SecondDateAt);
            typeInto(w.txtEntry, typed);
            EXPECT_TRUE(w.txtEntry->isVisible());
            EXPECT_EQ(w.txtEntry->text(), "");
            EXPECT_EQ(w.ListedText(0, SecondDateAt), typed) << "the cell keeps what was typed";
        });
        EXPECT_EQ(messageTexts(), QStringList{"Invalid Date!"});
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    }
    EXPECT_TRUE(sentStarting("Billing..spVelk_SaveReceivedInvoice").isEmpty());
}

// The boxes whose text is saved hold no more than the columns they go to: the transmittal's
// account and remarks, and the receipt's receiver and remark typed in the reprint list (its
// dates are checked as dates and take any length).
TEST_F(InvoiceListTest, EachSavedBoxHoldsItsColumn) {
    const char* const invoices = "Billing..tbVelkInvoiceMaster";
    // The window lookup ignores the name it is given because both boxes belong to the same window.
    ExpectBoxesHoldTheirColumns([](const QString&) -> QWidget* { return &frmInvoicing::instance(); },
                                {{"frmInvoicing", "txtAccount_0", invoices, "AccountNum"},
                                 {"frmInvoicing", "txtRemarks", "Billing..tbVelkTransmittalRemarks", "Remarks"}});
    inReprint([&](frmInvoiceReprinting& w) {
        find(w, "00000120");
        // One editor serves all these cells, so its limit has to change with the column. The date
        // sits between two limited columns: its turn shows that the receiver's limit is lifted
        // again, and a fresh QLineEdit supplies Qt's default length to compare with.
        const struct {
            int column;
            int length;
        } cells[] = {{ReceiverAt, ColumnLength(invoices, "Receiver")},
                     {FirstDateAt, QLineEdit().maxLength()},
                     {ReceiptTextAt, ColumnLength(invoices, "ReceiptRemarks")}};
        for (const auto& c : cells) {
            SCOPED_TRACE(c.column);
            w.grdInvoices->setCurrentCell(0, c.column);
            // A failed ASSERT returns from this lambda alone; the test function goes on after the
            // window is closed.
            ASSERT_TRUE(w.txtEntry->isVisible());
            EXPECT_EQ(w.txtEntry->maxLength(), c.length);
        }
    });
}

// ---------------------------------------------------------------------------------------
// The prints

struct LayoutCase {
    const char* name;
    const char* site;
    // Searched by its number, so that the list has one row and row 0 is the transmittal meant.
    const char* number;
    bool hmoFormat;
    bool original;  // "Original" chosen and OK pressed (else a double-click)
    const char* file;
    const char* caption;
    // The report's parameters in the order they are passed. The order differs between layouts, so
    // it is compared along with the values.
    QVariantList values;
};

class Layouts : public InvoiceListTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, PrintTheirFileWithItsValues) {
    const LayoutCase& c = GetParam();
    // Set before the window opens, since the site decides which layout is printed.
    gClientName = c.site;
    inReprint([&](frmInvoiceReprinting& w) {
        find(w, c.number);
        if (c.hmoFormat) w.chkHMOFormat->setChecked(true);
        if (c.original) {
            w.optPrintStat[0]->setChecked(true);
            w.fltOptions[0]->click();
        } else {
            // Emits the grid's signal directly, which stands in for a double-click on the first
            // row without needing screen positions.
            w.grdInvoices->cellDoubleClicked(0, 1);
        }
        EXPECT_TRUE(w.isVisible()) << "the window stays open after a print";
    });
    // An ASSERT, because reports[0] below would be out of range if nothing had been printed.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_EQ(reports[0].values, c.values);
}

// The four values that describe the account: name, address, officer and the officer's title. They
// go into the parameters as one block.
const QVariantList kMedicard = {"MEDICARD", "MAKATI CITY", "JUAN P. REYES", "CLAIMS MANAGER"};

// Builds the parameter order shared by most of the layouts: hospital address, the account's four
// values, sender, the second signatory, patient type, number and code. Form3 and the HMO format
// order theirs differently and are spelled out in their cases.
QVariantList statement(const QVariantList& account, const char* sender, const char* type, const char* number, const char* code) {
    return QVariantList{"12 Main St."} + account + QVariantList{sender, "ERLINDA MACARAEG", type, number, code};
}

// At QTN the endorsed 00000120 prints the Reprint file and 00000121, which has no endorsement row,
// the plain one. Choosing "Original" at TOBEX gives 00000120 the plain file despite its
// endorsement and shortens the caption. A business class has no account of its own to describe, so
// its four account values are empty strings.
INSTANTIATE_TEST_SUITE_P(
    Prints, Layouts,
    ::testing::Values(
        LayoutCase{"Endorsed", "QTN", "00000120", false, false, "OriginalBillingStatementReprint.rpt", "Original Billing Statement",
                   statement(kMedicard, "LIZA SANTOS", "I", "00000120", "HMO001")},
        LayoutCase{"NotEndorsed", "QTN", "00000121", false, false, "OriginalBillingStatement.rpt", "Original Billing Statement",
                   statement(kMedicard, "ANA CRUZ", "O", "00000121", "HMO001")},
        LayoutCase{"OriginalAtTobex", "TOBEX", "00000120", false, true, "OriginalBillingStatement.rpt", "Billing Statement",
                   statement(kMedicard, "LIZA SANTOS", "I", "00000120", "HMO001")},
        LayoutCase{"UpdatedAtGozmc", "GOZMC", "00000120", false, false, "OriginalBillingStatementReprint.rpt",
                   "Original Billing Statement", statement(kMedicard, "LIZA SANTOS", "I", "00000120", "HMO001")},
        LayoutCase{"Form3", "YQRT", "00000121", false, false, "OriginalBillingStatement_Form3.rpt", "Original Billing Statement",
                   QVariantList{"12 Main St."} + kMedicard + QVariantList{"LIZA SANTOS", "ERLINDA MACARAEG", "HMO001", "00000121", "O"}},
        LayoutCase{"HmoFormat", "ZEPT", "00000120", true, false, "Transmittal_HMO.rpt", "Original Billing Statement",
                   QVariantList{"HMO001", "12 Main St."} + kMedicard + QVariantList{"00000120", "I"}},
        LayoutCase{"BusinessClass", "QTN", "00000119", false, false, "OriginalBillingStatement_Class.rpt", "Original Billing Statement",
                   statement({"", "", "", ""}, "ANA CRUZ", "I", "00000119", "CORP")}),
    [](const auto& info) { return std::string(info.param.name); });

// With the choice hidden, the state of its button must not count. "Original" is checked from code
// here and OK still prints the Reprint file for the endorsed transmittal.
TEST_F(InvoiceListTest, OkPrintsTheUpdatedLayoutWhereThereIsNoChoice) {
    inReprint([&](frmInvoiceReprinting& w) {
        EXPECT_TRUE(w.Frame2->isHidden());
        EXPECT_TRUE(w.chkHMOFormat->isHidden());
        w.optPrintStat[0]->setChecked(true);
        find(w, "00000120");
        w.fltOptions[0]->click();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("OriginalBillingStatementReprint.rpt"));
}

TEST_F(InvoiceListTest, TheEndorsedClassLayoutAndTheReportsRowsPrint) {
    // The endorsement is entered without a date; the row alone is enough to switch the class
    // layout to its Reprint file.
    db.Run("INSERT INTO Billing..tbEndorsementReprint (EndorsementKey, InvoiceNumber) VALUES ('CORP-00000119', '00000119')");
    inReprint([&](frmInvoiceReprinting& w) {
        // The test makes no row current itself, so the search has to leave the found row ready for
        // the key press.
        find(w, "00000119");
        QTest::keyClick(w.grdInvoices, Qt::Key_P);  // any character key prints
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("OriginalBillingStatement_ClassReprint.rpt"));
}

// The known number goes first: the empty results that follow then prove that an earlier sender is
// cleared, not merely that none was ever set. The number with an apostrophe must behave like any
// unknown number and not break the query.
TEST_F(InvoiceListTest, ASenderOfANumberWithoutAMasterIsEmpty) {
    frmInvoiceReprinting& w = frmInvoiceReprinting::instance();
    w.GetSender("00000120");
    EXPECT_EQ(w.InvoiceSender(), "LIZA SANTOS");
    w.GetSender("99999999");
    EXPECT_EQ(w.InvoiceSender(), "");
    w.GetSender("X'Y");
    EXPECT_EQ(w.InvoiceSender(), "");
}

// ---------------------------------------------------------------------------------------
// The picker

TEST_F(InvoiceListTest, ThePickerHandsBackThePickAndKeepsItAfterCancel) {
    frmInvoiceReprinting& picker = frmInvoiceReprinting::instance();
    const auto pick = [&](const QString& code, const QString& number, bool cancel) {
        // Setting a report type turns the reprint window into a picker: a double-click then closes
        // it and keeps the row's values, and nothing is printed.
        picker.ReportType("UNPAID BILLS");
        scripted->onModal("frmInvoiceReprinting", [&](QWidget*) {
            find(picker, code);
            choose(picker, number);
            if (cancel) picker.fltOptions[1]->click();
            else picker.grdInvoices->cellDoubleClicked(picker.grdInvoices->currentRow(), 1);
            EXPECT_FALSE(picker.isVisible());
        });
        // Returns after the handler has closed the window, so the three values are read from a
        // hidden window that still holds them.
        ui().showModal(&picker);
        return QStringList{picker.AccountNum(), picker.AccountName(), picker.InvoiceNum()};
    };
    EXPECT_EQ(pick("HMO001", "00000121", false), QStringList({"HMO001", "MEDICARD", "00000121"}));
    EXPECT_EQ(pick("HMO001", "00000120", true), QStringList({"HMO001", "MEDICARD", "00000121"}));
    EXPECT_EQ(pick("00000119", "00000119", false), QStringList({"CORP", "", "00000119"})) << "a business class has no name";
    EXPECT_TRUE(reports.isEmpty());
}

// ---------------------------------------------------------------------------------------
// The cancellation

TEST_F(InvoiceListTest, YesCancelsTheTransmittalAndItsLinesLeaveTheLedger) {
    // Checked beforehand, so that the false result at the end can be put down to the cancellation.
    ASSERT_TRUE(IsAccountInvoiced("26001", "HMO001"));
    inCancellation([&](frmInvoiceCancellation& w) {
        find(w, "HMO001");
        choose(w, "00000120");
        // The answer is queued before the click because the question is asked and answered while
        // click() is still running.
        scripted->pushAnswer(vbYes);
        w.fltOptions[0]->click();
        // Read while the window is still open: the list has to drop the cancelled row by itself,
        // without another search.
        EXPECT_EQ(numbers(w), QStringList{"00000121"});
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(messageTexts(), QStringList({"Are you sure you want to cancel invoice #: 00000120?",
                                           "Invoice # 00000120 was successfully cancelled"}));
    EXPECT_EQ(scripted->messages().first().buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(masterField("00000120", "Status"), "C");
    EXPECT_FALSE(IsAccountInvoiced("26001", "HMO001"));
    // The line of the other transmittal of the same account must stay in the ledger.
    EXPECT_TRUE(IsAccountInvoiced("P0001", "HMO001"));
}

TEST_F(InvoiceListTest, NoOrAnUnknownNumberCancelsNothing) {
    inCancellation([&](frmInvoiceCancellation& w) {
        find(w, "00000120");
        scripted->pushAnswer(vbNo);
        // Enter on the grid starts the same cancellation as the OK button, question included.
        QTest::keyClick(w.grdInvoices, Qt::Key_Return);
        EXPECT_EQ(numbers(w), QStringList{"00000120"});
        // Cancelled elsewhere meanwhile: the server refuses, and the clerk is told.
        db.Run("UPDATE Billing..tbVelkInvoiceMaster SET Status = 'C' WHERE InvoiceNumber = '00000120'");
        scripted->pushAnswer(vbYes);
        w.fltOptions[0]->click();
        EXPECT_EQ(numbers(w), QStringList{"00000120"}) << "the list stays as it was";
    });
    // Two questions and one refusal. The "No" adds no message of its own.
    ASSERT_EQ(scripted->messages().size(), 3);
    EXPECT_EQ(scripted->lastMessage().text, "Invoice # 00000120 does not exist or is already cancelled.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    // A single statement for two attempts: the one answered "No" never reached the server.
    EXPECT_EQ(sentStarting("Billing..sp_VELK_CancelInvoiceMaster"), QStringList{"Billing..sp_VELK_CancelInvoiceMaster '00000120'"});
    // The update above changed the master row alone, and the refused call left the lines as they
    // were, so the account still counts as invoiced.
    EXPECT_TRUE(IsAccountInvoiced("26001", "HMO001"));
}

TEST_F(InvoiceListTest, TheMenuCommandsOpenTheWindowsModally) {
    RegisterBilling();
    frmMain& main = frmMain::instance();
    for (const char* name : {"mnuInvoicingReprint", "mnuInvoiceCancellation", "mnuUnpaidbyInvoice"}) {
        QAction* action = main.menuItem(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // The order follows the loop, and the third command is missing here because its window is
    // shown as a child and not as a modal.
    EXPECT_EQ(scripted->modalsShown(), QStringList({"frmInvoiceReprinting", "frmInvoiceCancellation"}));
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmUnpaidbyInvoice"}) << "shown without waiting";
    // The fixture's TearDown deletes just the reprint and cancellation windows, so this one has to
    // go here.
    delete frmUnpaidbyInvoice::existing();
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// ---------------------------------------------------------------------------------------
// Unpaid bills by transmittal

class UnpaidByInvoice : public InvoiceListTest {
protected:
    // Deletes the extra window first and leaves the other two to the base fixture.
    void TearDown() override {
        delete frmUnpaidbyInvoice::existing();
        InvoiceListTest::TearDown();
    }
    // Picks `number` of HMO001 in the picker, or closes it with Cancel when empty.
    void pickerPicks(const QString& number) {
        // `number` is captured by value because the handler runs later, when a click opens the
        // picker. By then a string built from a literal argument no longer exists, and a reference
        // to it would dangle.
        scripted->onModal("frmInvoiceReprinting", [this, number](QWidget* w) {
            auto& picker = *static_cast<frmInvoiceReprinting*>(w);
            EXPECT_EQ(picker.ReportType(), "UNPAID BILLS");
            EXPECT_EQ(picker.InvoiceNum(), "") << "the picker starts empty";
            if (number.isEmpty()) {
                picker.fltOptions[1]->click();
                return;
            }
            find(picker, "HMO001");
            choose(picker, number);
            picker.fltOptions[0]->click();
        });
    }
};

// Prints twice from the same window, first by number and then for all. The second round starts
// with the first one's pick still in place and so also checks that the menu command puts the
// choice back to "All".
TEST_F(UnpaidByInvoice, ThePickGoesToTheReportAndAllSendsNoNumber) {
    frmUnpaidbyInvoice& w = frmUnpaidbyInvoice::instance();
    const auto print = [&](bool all) {
        mnuUnpaidbyInvoice_Click();
        EXPECT_EQ(scripted->childrenShown().last(), "frmUnpaidbyInvoice");
        EXPECT_TRUE(w.optAll->isChecked());
        EXPECT_FALSE(w.txtInvoice->isEnabled());
        // Must come before the click below, which opens the picker at once.
        pickerPicks("00000121");
        w.optByInvoice->click();
        EXPECT_EQ(w.txtAccountNum->text(), "HMO001");
        EXPECT_EQ(w.txtAccountName->text(), "MEDICARD");
        EXPECT_EQ(w.txtInvoice->text(), "00000121");
        EXPECT_FALSE(w.cmdFind->isEnabled());
        if (all) {
            // Going back to "All" leaves the number visible in the box, so the report has to take
            // its empty number from the choice and not from the box.
            w.optAll->click();
            EXPECT_EQ(w.txtInvoice->text(), "00000121") << "the box keeps the pick";
        }
        w.cmdAccountOK->click();
    };
    print(false);
    print(true);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].file.endsWith("UnpaidBillsInvoice.rpt"));
    EXPECT_EQ(reports[0].caption, "Summary of Unpaid Bills");
    EXPECT_EQ(reports[0].values, QVariantList({"HMO001", "00000121", "Test Hospital", "12 Main St.", "MEDICARD"}));
    EXPECT_EQ(reports[1].values, QVariantList({"HMO001", "", "Test Hospital", "12 Main St.", "MEDICARD"}));
}

// The reprint window keeps its last pick after a Cancel, so this window has to empty it before
// opening the picker; otherwise 00000120 would return as if it had been chosen again.
TEST_F(UnpaidByInvoice, ACancelledPickBringsBackNoEarlierOne) {
    frmUnpaidbyInvoice& w = frmUnpaidbyInvoice::instance();
    mnuUnpaidbyInvoice_Click();
    pickerPicks("00000120");
    w.optByInvoice->click();
    EXPECT_EQ(w.txtInvoice->text(), "00000120");
    // Returns to "All" so that the next click is a real change of choice.
    w.optAll->click();
    pickerPicks(QString());
    w.optByInvoice->click();
    EXPECT_EQ(w.txtAccountNum->text(), "");
    EXPECT_EQ(w.txtInvoice->text(), "");
}

TEST_F(UnpaidByInvoice, TheAccountBoxTakesANumberAsTypedAndLooksUpAnyOtherText) {
    frmUnpaidbyInvoice& w = frmUnpaidbyInvoice::instance();
    mnuUnpaidbyInvoice_Click();
    // "KEPT" is a marker: an all-digit account is accepted without a lookup, so the name must
    // survive. The code HMO001 is looked up and replaces it.
    w.txtAccountName->setText("KEPT");
    w.txtAccountNum->setText("100001");
    EXPECT_TRUE(w.txtAccountNum_Validate());
    EXPECT_EQ(w.txtAccountName->text(), "KEPT");
    w.txtAccountNum->setText("HMO001");
    EXPECT_TRUE(w.txtAccountNum_Validate());
    EXPECT_EQ(w.txtAccountName->text(), "Medicard");
    w.cmdAccountOK->click();
    ASSERT_EQ(reports.size(), 1);
    // The name is printed as the lookup wrote it, in mixed case, where the picker hands it over in
    // capitals. The number is empty because "All" is still chosen.
    EXPECT_EQ(reports[0].values, QVariantList({"HMO001", "", "Test Hospital", "12 Main St.", "Medicard"}));
}

}  // namespace
}  // namespace ar::test
