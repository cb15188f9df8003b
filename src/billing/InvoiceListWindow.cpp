/*
 * Finds transmittals for a typed code and hands the current one to the command of a derived
 * window. Leaving the code box runs txtAccount_Validate, which sets the list up, loads it and,
 * where the text may be a company, searches and loads once more. The enabled state of the list
 * doubles as the record of whether anything was found: LoadInvoices sets it and SelectedRow tests
 * it. Derived windows supply the columns through SetupInvoiceGrid and the action through
 * RunCommand.
 */
#include "billing/InvoiceListWindow.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "billing/CodePairCheck.h"
#include "lookups/GridDataSource.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "platform/vb/Vb.h"
#include "shell/GridColumns.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

// The list gets no columns here, because a virtual call from a base constructor would not reach
// the derived SetupInvoiceGrid; ClearWindow makes that call when the window is shown. Widgets made
// without a parent get one when their layout is attached to the window.
InvoiceListWindow::InvoiceListWindow(const QString& name, const QString& title) {
    setObjectName(name);
    setWindowTitle(title);
    lblTitle = NewTitleLabel(title, this);
    lblSTitle = new QLabel(title);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));

    Label2 = new QLabel(QStringLiteral("Company/Invoice #"));
    Label2->setObjectName(QStringLiteral("Label2"));
    txtAccount[0] = NewLineEdit(this, QStringLiteral("txtAccount_0"));
    txtAccount[1] = NewLookUpResultBox(this, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));

    Frame1 = new QGroupBox(QStringLiteral("List Of Invoices"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    grdInvoices = new QTableWidget;
    grdInvoices->setObjectName(QStringLiteral("grdInvoices"));
    PrepareListGrid(grdInvoices);
    (new QVBoxLayout(Frame1))->addWidget(grdInvoices);

    auto* code = new QHBoxLayout;
    code->addWidget(Label2);
    code->addWidget(txtAccount[0]);
    code->addWidget(cmdFind);
    code->addWidget(txtAccount[1], 1);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("fltOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        fltOptions[size_t(i)] = row[i];
        // Without this, a push button in a dialog is an automatic default, and Enter in another
        // control could press it.
        fltOptions[size_t(i)]->setAutoDefault(false);
        connect(fltOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { fltOptions_Click(i); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(lblTitle, lblSTitle));
    layout->addLayout(code);
    layout->addWidget(Frame1, 1);
    m_body = new QVBoxLayout;
    layout->addLayout(m_body);
    layout->addLayout(buttons);
    resize(900, 480);

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    m_checks->add({txtAccount[0], txtAccount[1]}, [this] { return txtAccount_Validate(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(grdInvoices, &QTableWidget::cellDoubleClicked, this, [this] { RunCommand(false); });
    grdInvoices->installEventFilter(this);
}

void InvoiceListWindow::AddToLayout(QWidget* widget) { m_body->addWidget(widget); }

void InvoiceListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { ClearWindow(); });
}

void InvoiceListWindow::done(int result) {
    // Closing can take the focus from the code box, so the checks are suspended first; otherwise a
    // half-typed code could start a search on the way out.
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
}

void InvoiceListWindow::ClearWindow() {
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    SetupInvoiceGrid();
    grdInvoices->setEnabled(false);
    txtAccount[0]->setFocus(Qt::OtherFocusReason);
}

bool InvoiceListWindow::eventFilter(QObject* watched, QEvent* event) {
    // A character typed in the list (Enter too) runs the command on its current row.
    if (watched == grdInvoices && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys carry no text and Esc carries an unprintable character, so both go on to the
        // base class. Enter is unprintable too and is therefore named by its key. A key that runs
        // the command is consumed here.
        if (!key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            RunCommand(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InvoiceListWindow::SetUpColumns(std::initializer_list<int> widths) {
    // Every column the list procedure answers has a heading of its own: the account code is
    // headed as such, and the receipt columns after it are named, not left with the
    // procedure's column names.
    m_headings = QStringList{QString(),
                             QStringLiteral("INVOICE DATE"),
                             QStringLiteral("INVOICE #"),
                             QStringLiteral("SENDER"),
                             QStringLiteral("RECEIVER"),
                             QStringLiteral("ACCT. #"),
                             QStringLiteral("CLASS"),
                             QStringLiteral("DATE RECEIVED"),
                             QStringLiteral("2ND DATE RECEIVED"),
                             QStringLiteral("REMARKS")};
    // clear() drops items and headings but keeps the dimensions, so rows and columns are set
    // afterwards, and the headings go on once the columns exist.
    grdInvoices->clear();
    grdInvoices->setRowCount(0);
    grdInvoices->setColumnCount(int(widths.size()));
    int c = 0;
    for (int width : widths) {
        grdInvoices->setColumnWidth(c, ColumnPixels(grdInvoices, width));
        // Set for both outcomes, since a column hidden by an earlier set-up or load would
        // otherwise stay hidden.
        grdInvoices->setColumnHidden(c, width == 0);
        ++c;
    }
    applyHeadings();
}

void InvoiceListWindow::applyHeadings() {
    // Position 0 has no heading and is skipped. The shorter of the two counts ends the loop: with
    // eight columns the headings stop at "DATE RECEIVED", position 7.
    for (int c = 1; c < m_headings.size() && c < grdInvoices->columnCount(); ++c)
        grdInvoices->setHorizontalHeaderItem(c, new QTableWidgetItem(m_headings[c]));
}

bool InvoiceListWindow::LoadInvoices() {
    // The text goes untrimmed, with its quotes escaped because it stands inside a quoted SQL
    // literal.
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadInvoices '" + EscapeQuotes(txtAccount[0]->text()) + "'");
    grdInvoices->setRowCount(0);
    const bool found = !rs.Eof();
    grdInvoices->setEnabled(found);
    if (found) {
        SetDataSource(grdInvoices, rs);
        // Repeated after the rows are bound, so that position 0 is hidden and the window's own
        // headings stand whatever the binding did to the columns.
        grdInvoices->setColumnHidden(0, true);
        applyHeadings();
        // Column 1 is used because column 0 is hidden; with a current row set, OK works without a
        // further click.
        grdInvoices->setCurrentCell(0, 1);
    }
    rs.Close();
    return found;
}

// Example: "10234A" with nothing listed leaves "10234", a number, so the check passes with an
// empty list. A single letter leaves an empty text and goes on to the company search.
bool InvoiceListWindow::txtAccount_Validate() {
    const QString text = txtAccount[0]->text();
    if (text.isEmpty()) return true;
    SetupInvoiceGrid();
    if (LoadInvoices()) {
        grdInvoices->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // A transmittal number with its series letter that lists nothing is not a company.
    if (vb::IsNumeric(vb::Left(text, int(text.size()) - 1))) return true;
    // Success puts the chosen company's code in the code box, and the second load below reads it
    // from there. A company with no transmittals still passes; the focus is then not moved to the
    // list.
    if (!CheckCodePair(txtAccount[0], txtAccount[1], NumericCode::None, CompanySearch())) return false;
    SetupInvoiceGrid();
    if (LoadInvoices()) grdInvoices->setFocus(Qt::OtherFocusReason);
    return true;
}

void InvoiceListWindow::cmdFind_Click() {
    // The hook does not replace the find: control goes on to the next line after it returns.
    if (txtAccount[0]->text().isEmpty()) EmptyCodeFind();
    m_checks->find(txtAccount[0], true);
}

void InvoiceListWindow::fltOptions_Click(int index) {
    if (index == 1) {
        // reject() leads to done(), where the checks are suspended and the window is marked for a
        // fresh load.
        reject();
        return;
    }
    RunCommand(true);
}

QString InvoiceListWindow::ListedText(int row, int position) const {
    const QTableWidgetItem* item = grdInvoices->item(row, position);
    // A position without an item, or a row of -1 when nothing is current, gives an empty text.
    return item ? item->text() : QString();
}

QString InvoiceListWindow::ListedText(int position) const { return ListedText(grdInvoices->currentRow(), position); }

int InvoiceListWindow::SelectedRow() {
    const int row = grdInvoices->currentRow();
    // The row alone is not enough: a disabled list means that the last load found nothing or none
    // has run since opening. Callers must stop on -1, as the user has already been told.
    if (grdInvoices->isEnabled() && row >= 0 && row < grdInvoices->rowCount()) return row;
    ui().MsgBox(QStringLiteral("Please select invoice number from the grid!\r\nNote: Be sure you have searched records"), vbInformation);
    return -1;
}

}  // namespace ar
