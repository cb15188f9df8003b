// Amounts as a clerk enters them on the demo database, in the windows that take one: the
// promissory note's boxes, Transaction Entry's amount and the batch allocation grid. Each
// takes the figure typed to the centavo, refuses a third decimal in a sentence naming the
// box or column (the note's boxes before its save), and takes "1e3" for no amount, rather
// than reading another figure than the one the clerk sees.
#include "transactions/DemoDatabaseTestSupport.h"

#include "collection/frmPromisory.h"
#include "lookups/frmLookupDocBill.h"
#include "payments/BatchAllocation.h"
#include "payments/frmBatchAllocation.h"
#include "payments/frmBatchInvoiceProf.h"
#include "shell/NumberBox.h"
#include "shell/ctlGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace ar::test {
namespace {

using AmountEntry = DemoDatabaseTest;

enum class Place { LoaHB, CreditCard, Schedule, TransactionAmount, BatchPayment };

const char* nameOf(Place p) {
    switch (p) {
    case Place::LoaHB: return "promissory note, LOA HB";
    case Place::CreditCard: return "promissory note, Credit Card";
    case Place::Schedule: return "promissory note, schedule amount";
    case Place::TransactionAmount: return "Transaction Entry, Amount";
    case Place::BatchPayment: return "batch allocation, HB Payment";
    }
    return "";
}

// Text with other characters than digits, commas and a point is pasted (the keys alone
// would drop them); a figure is typed key by key.
void enter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    static const QRegularExpression figure(QStringLiteral("^[0-9.,]*$"));
    if (figure.match(text).hasMatch()) {
        QTest::keyClicks(box, text);
    } else {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QApplication::processEvents();
}

TEST_F(AmountEntry, EachAmountIsTakenToTheCentavoAndTheRestIsRefusedAloud) {
    struct Case {
        Place place;
        QString typed;
        QString shown;  // what the box or cell holds afterwards; "=" for what it held before
        QString told;   // the one message shown; empty for none
    };
    const QString before = "=";
    const Case cases[] = {
        // The note's boxes keep what is typed or pasted whole; its check before the save
        // takes it or refuses it.
        {Place::LoaHB, "100.12", "100.12", ""},
        {Place::LoaHB, "100.125", "100.125", "LOA HB cannot have more than 2 decimals!"},
        {Place::LoaHB, "1e3", "1e3", "Please enter a numeric value for LOA HB!"},
        {Place::CreditCard, "0.005", "0.005", "Credit Card cannot have more than 2 decimals!"},
        {Place::CreditCard, "922337203685477.59", "922337203685477.59",
         "Credit Card cannot be more than 922,337,203,685,477.58!"},
        {Place::Schedule, "3261.755", "3261.755", "Payment 1 Amount cannot have more than 2 decimals!"},
        {Place::TransactionAmount, "12.34", "12.34", ""},
        {Place::TransactionAmount, "12.345", before, "Amount cannot have more than 2 decimals!"},
        {Place::TransactionAmount, "1e3", before, "Please enter a numeric value for Amount!"},
        {Place::TransactionAmount, "1,2,3", before, "Please enter a numeric value for Amount!"},
        {Place::TransactionAmount, "922337203685477.59", before, "Amount cannot be more than 922,337,203,685,477.58!"},
        // A text that is no amount is refused, never read as the 0.00 of its leading digits.
        {Place::TransactionAmount, "abc", before, "Please enter a numeric value for Amount!"},
        {Place::TransactionAmount, "(100.00)", before, "Please enter a numeric value for Amount!"},
        {Place::BatchPayment, "1,000.5", "1,000.50", ""},
        {Place::BatchPayment, "100.125", before, "HB Payment cannot have more than 2 decimals!"},
        {Place::BatchPayment, "1e3", before, "Please enter a numeric value for HB Payment!"},
        {Place::BatchPayment, "922337203685477.59", before, "HB Payment cannot be more than 922,337,203,685,477.58!"},
    };

    scripted->onModal("frmLookupDocBill", [](QWidget* w) { QTest::keyClick(static_cast<frmLookupDocBill*>(w)->grdLookup, Qt::Key_Return); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.place)) + ": " + c.typed.toStdString());
        scripted->clearMessages();
        QString held, shown;
        switch (c.place) {
        case Place::LoaHB:
        case Place::CreditCard:
        case Place::Schedule: {
            frmPromisory& note = frmPromisory::instance();
            note.AdmissionNumber = "26001";
            note.HospNum = "100001";
            note.isReprint = false;
            scripted->onModal("frmPromisory", [&](QWidget*) {
                QLineEdit* box = c.place == Place::LoaHB ? note.txtLOA : c.place == Place::CreditCard ? note.txtCreditCard : note.txtSAmount[0];
                held = box->text();
                enter(box, c.typed);
                shown = box->text();
                NumberBoxesAccept(&note);  // the check before the note's save
                note.cmdOptions[1]->click();
            });
            ui().showModal(&note);
            break;
        }
        case Place::TransactionAmount:
            scripted->onModal("frmPatientsLedger", [&](QWidget* w) {
                scripted->onModal("frmTransactionEntry", [&](QWidget* e) {
                    ChargeLineGrid& lines = static_cast<frmTransactionEntry*>(e)->Lines();
                    for (const char* typed : {"MD", "D001", "CONSULTATION"}) {
                        lines.PlaceEditor();
                        lines.Enter(typed);
                    }
                    ASSERT_EQ(lines.Col, colAmount);
                    held = lines.Text(1, colAmount);
                    scripted->clearMessages();
                    lines.PlaceEditor();
                    lines.Enter(c.typed);
                    shown = lines.Text(1, colAmount);
                    e->close();
                });
                static_cast<frmPatientsLedger*>(w)->cmdOptions_Click(3);
            });
            OpenLedger("100001", "26001", "");
            break;
        case Place::BatchPayment: {
            frmBatchAllocation& batch = frmBatchAllocation::instance();
            batch.show();
            batch.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&batch));
            batch.txtInvoiceNumber->setText("00004730");
            batch.cmdLoad_Click();
            batch.txtORNumber->setText("OR200130");
            batch.cmdReceipt_Click();
            scripted->clearMessages();
            ctlGrid& grid = *batch.grdPatient;
            held = grid.GetText(1, BatchCol::Payment);
            grid.SetRow(1);
            grid.SetCol(BatchCol::Payment);
            grid.ShowEntry();
            enter(grid.txtEntry, c.typed);
            QTest::keyClick(grid.txtEntry, Qt::Key_Return);
            QApplication::processEvents();
            shown = grid.GetText(1, BatchCol::Payment);
            delete frmBatchInvoiceProf::existing();
            delete frmBatchAllocation::existing();
            break;
        }
        }
        EXPECT_EQ(shown, c.shown == before ? held : c.shown);
        QStringList told;
        for (const auto& m : scripted->messages()) told << m.text;
        EXPECT_EQ(told, c.told.isEmpty() ? QStringList{} : QStringList{c.told});
    }
    delete frmPromisory::existing();
}

}  // namespace
}  // namespace ar::test
