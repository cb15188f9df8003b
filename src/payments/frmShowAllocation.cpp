/*
 * Lets the user pick a lumpsum receipt and then one patient under its account, and hands the pair
 * to frmAllocationPayment. Opening runs showEvent, Activate and LoadData, which fill the upper
 * list; choosing a row there copies it into member fields through ReadSelectedReceipt. The patient
 * search sends the account and OR number held in those fields, so a receipt has to be read before
 * it. Select reads both rows again, fills the allocation window, shows it modally and then reloads
 * the receipts. A disabled list means that its last search found nothing, and the reading methods
 * test for that.
 */
#include "payments/frmShowAllocation.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/GridDataSource.h"
#include "payments/frmAllocationPayment.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/GridColumns.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/Twips.h"
#include "shell/modStartup.h"
#include "shell/ValueSortedItem.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

// The receipt list's columns: heading, width in twips, result column.
struct ReceiptColumn {
    const char* heading;
    int width;
    const char* field;
};
// The order is relied on elsewhere: ReadSelectedReceipt takes the OR number from column 0, the
// account from 1, the date from 3, the check from 4, the collector from 6 and the company ID from
// 7, and kAmountColumn points at "Amount". Moving an entry means changing those numbers too.
constexpr ReceiptColumn kReceiptColumns[] = {
    {"OR #", 1500, "ORNum"},          {"Account #", 1500, "AccountNum"}, {"Company", 3000, "Company"},
    {"Date", 1500, "TransDate"},      {"Check #", 1500, "CheckNum"},     {"Amount", 1500, "Amount"},
    {"Collector ID", 1500, "CollectorID"}, {"Company ID", 1000, "CompanyID"},
};
constexpr int kAmountColumn = 5;
// Widths in twips by position. Their count is also the least number of columns SetListColumns
// gives the patient grid, which keeps columns 1 to 7 in place for ReadSelectedPatient.
constexpr int kPatientWidths[] = {1, 1000, 3000, 1200, 1200, 1200, 1000, 1200, 1000};

const QString kSelectReceipt = QStringLiteral("Please select Allocated Payment above!\r\nNote: Be sure you have searched records");

// Accepts the main Return key and the keypad's Enter, on the press alone. The type is tested first
// because the cast to QKeyEvent is valid only for key events.
bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Makes a text literal for a statement. The procedure calls below are built by joining strings, so
// a text argument has to pass through here; empty text still yields a pair of quotes and so keeps
// its place among the positional arguments.
QString quoted(const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; }

// A field as the list shows it: the text form of the server's value, empty for null.
QString fieldText(const Recordset& rs, const char* field) {
    const QVariant value = rs.Fields(QString::fromLatin1(field));
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

}  // namespace

frmShowAllocation& frmShowAllocation::instance() {
    return OneWindow<frmShowAllocation>([] { return new frmShowAllocation; });
}

frmShowAllocation* frmShowAllocation::existing() { return WindowSlot<frmShowAllocation>().data(); }

// Builds and wires the controls without reading any data; the first read waits for showEvent.
frmShowAllocation::frmShowAllocation() {
    setObjectName(QStringLiteral("frmShowAllocation"));
    setWindowTitle(QStringLiteral("List of Lumpsum Payments"));

    label2[0] = NewTitleLabel(QStringLiteral("List of Lumpsum Payments"), this);
    label2[0]->setObjectName(QStringLiteral("label2_0"));
    label2[1] = NewHeadingLabel(QStringLiteral("List of Lumpsum Payments"));
    label2[1]->setObjectName(QStringLiteral("label2_1"));

    Frame1 = new QGroupBox(QStringLiteral("List of Payments"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label3 = new QLabel(QStringLiteral("OR #:"));
    txtORNum = NewLineEdit(this, QStringLiteral("txtORNum"));
    // The index runs against the layout: cmdFind[1] belongs to the receipts above and cmdFind[0]
    // to the patients below.
    for (int i = 0; i < 2; ++i) {
        cmdFind[size_t(i)] = new QPushButton(QStringLiteral("Find"));
        cmdFind[size_t(i)]->setObjectName(QStringLiteral("cmdFind_%1").arg(i));
        // In a dialog an auto-default button would be clicked by Enter pressed in a text box.
        // Enter is given its own meaning for each control in eventFilter, so that is turned off
        // here and for the command buttons.
        cmdFind[size_t(i)]->setAutoDefault(false);
    }
    lvwLookUp = new QTreeWidget;
    lvwLookUp->setObjectName(QStringLiteral("lvwLookUp"));
    lvwLookUp->setRootIsDecorated(false);
    lvwLookUp->setAllColumnsShowFocus(true);
    lvwLookUp->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The header emits sectionClicked only for clickable sections, and sortBy depends on that
    // signal.
    lvwLookUp->header()->setSectionsClickable(true);
    auto* receipts = new QGridLayout(Frame1);
    receipts->addWidget(Label3, 0, 0);
    receipts->addWidget(txtORNum, 0, 1);
    receipts->addWidget(cmdFind[1], 0, 2);
    receipts->addWidget(lvwLookUp, 1, 0, 1, 4);
    receipts->setColumnStretch(3, 1);

    Frame2 = new QGroupBox(QStringLiteral("List of Patients"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label4 = new QLabel(QStringLiteral("Search by"));
    cboSearch = new QComboBox;
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    // LoadAccountPatients compares the chosen text with these same words. A caption changed here
    // alone would match none of them, and the typed value would then be sent in no argument.
    cboSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Hospital #"), QStringLiteral("Admission #"),
                         QStringLiteral("Invoice #")});
    cboSearch->setCurrentIndex(1);
    txtLastName = NewLineEdit(this, QStringLiteral("txtLastName"));
    lvwPatients = new QTableWidget;
    lvwPatients->setObjectName(QStringLiteral("lvwPatients"));
    PrepareListGrid(lvwPatients);
    auto* patients = new QGridLayout(Frame2);
    patients->addWidget(Label4, 0, 0);
    patients->addWidget(cboSearch, 0, 1);
    patients->addWidget(txtLastName, 0, 2);
    patients->addWidget(cmdFind[0], 0, 3);
    patients->addWidget(lvwPatients, 1, 0, 1, 5);
    patients->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> commands = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Select"), QStringLiteral("&Cancel")});
    cmdSelect = commands[0];
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = commands[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : commands) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(label2[0], label2[1]));
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame2, 1);
    layout->addLayout(buttons);
    resize(900, 700);

    KeyRules rules;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, rules);
    for (QWidget* w : {static_cast<QWidget*>(txtORNum), static_cast<QWidget*>(txtLastName), static_cast<QWidget*>(lvwLookUp),
                       static_cast<QWidget*>(lvwPatients), static_cast<QWidget*>(cboSearch)})
        w->installEventFilter(this);
    for (QPushButton* b : {cmdFind[0], cmdFind[1], cmdSelect, cmdCancel}) b->installEventFilter(this);

    connect(cmdFind[1], &QPushButton::clicked, this, [this] { searchReceipts(); });
    connect(cmdFind[0], &QPushButton::clicked, this, [this] { searchPatients(); });
    connect(lvwLookUp, &QTreeWidget::itemClicked, this, [this] { receiptClicked(); });
    connect(lvwLookUp->header(), &QHeaderView::sectionClicked, this, [this](int column) { sortBy(column); });
    connect(lvwPatients, &QTableWidget::cellDoubleClicked, this, [this] { Select(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { Select(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmShowAllocation::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    // The patients found at an earlier opening belong to its receipt, not to the ones about
    // to be read: the list opens empty, as the first time.
    lvwPatients->clearContents();
    lvwPatients->setRowCount(0);
    lvwPatients->setEnabled(true);
    Activate();
}

void frmShowAllocation::done(int result) {
    // Makes the next showing count as a first one, so that a window kept between openings empties
    // its patients and reads the receipts again.
    m_loaded = false;
    QDialog::done(result);
}

// Runs at opening and again when the allocation window has closed. The OR number box is not
// emptied: after Select it holds the chosen receipt's number, and the new read asks for that
// number.
void frmShowAllocation::Activate() {
    lvwLookUp->setEnabled(false);
    SetListColumns(QString());
    LoadData();
}

// An empty name prepares the receipt list and any other name the patient grid. The two differ in
// effect: the receipt branch also removes the rows, while the patient branch keeps them and only
// sets columns and widths, so it can be called on a filled grid.
void frmShowAllocation::SetListColumns(const QString& list) {
    if (list.isEmpty()) {
        lvwLookUp->clear();
        QStringList headings;
        for (const ReceiptColumn& c : kReceiptColumns) headings << QString::fromLatin1(c.heading);
        lvwLookUp->setColumnCount(int(headings.size()));
        lvwLookUp->setHeaderLabels(headings);
        lvwLookUp->headerItem()->setTextAlignment(kAmountColumn, Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 0; c < int(std::size(kReceiptColumns)); ++c) lvwLookUp->setColumnWidth(c, TwipsToPixels(kReceiptColumns[c].width));
        return;
    }
    // Columns are added up to nine but never taken away, so a result with more columns keeps them.
    if (lvwPatients->columnCount() < int(std::size(kPatientWidths))) lvwPatients->setColumnCount(int(std::size(kPatientWidths)));
    for (int c = 0; c < int(std::size(kPatientWidths)); ++c) lvwPatients->setColumnWidth(c, TwipsToPixels(kPatientWidths[c]));
    // Each column at least as wide as its heading and its values.
    FitColumnsToContent(lvwPatients);
}

// Both database reads run through here, so that a failure ends in a message instead of an
// exception leaving a Qt slot or event handler. The hourglass is switched off before the message,
// which waits for the user. Only exceptions derived from std::exception are caught.
bool frmShowAllocation::guarded(const std::function<void()>& search) {
    try {
        search();
        return true;
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbOKOnly);
        return false;
    }
}

void frmShowAllocation::LoadData() {
    guarded([this] {
        HourglassGuard hourglass;
        lvwLookUp->setEnabled(true);
        lvwLookUp->clear();
        Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_SearchAllocatedPayments " + quoted(txtORNum->text()) + ", " +
                                                quoted(m_formType) + " ");
        // No receipt found leaves the list disabled. searchReceipts then skips choosing a row, and
        // ReadSelectedReceipt answers with its message.
        if (rs.Eof()) {
            lvwLookUp->clear();
            lvwLookUp->setEnabled(false);
        } else {
            lvwLookUp->setEnabled(true);
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList values;
                for (const ReceiptColumn& c : kReceiptColumns) values << fieldText(rs, c.field);
                auto* item = new ValueSortedItem(values);
                // The amount shows in the amount format; the receipt is handed on with the
                // server's own figure.
                item->setData(kAmountColumn, Qt::UserRole, values[kAmountColumn]);
                item->setText(kAmountColumn, accounts::AmountText(rs.Fields(QStringLiteral("Amount"))));
                item->setTextAlignment(kAmountColumn, Qt::AlignRight | Qt::AlignVCenter);
                lvwLookUp->addTopLevelItem(item);
            }
            FitColumnsToContent(lvwLookUp);
            // This branch has at least one row, so item 0 exists. Making it current lets
            // searchReceipts read a receipt straight away without a click.
            lvwLookUp->setCurrentItem(lvwLookUp->topLevelItem(0));
            lvwLookUp->setFocus(Qt::OtherFocusReason);
        }
        rs.Close();
    });
    // Stands outside the guarded read so that it also runs after a failure. With the flag still
    // set, leaving the box by Tab or mouse would repeat the search for the same number.
    txtORNum->setModified(false);
}

void frmShowAllocation::searchReceipts() {
    lvwPatients->clearContents();
    // One blank row stays in place of the old patients. If Select is used on it in a grid that
    // already has its columns, the row check passes, column 6 reads as empty text, and the user
    // gets "No patient was selected."
    lvwPatients->setRowCount(1);
    lvwLookUp->setEnabled(false);
    SetListColumns(QString());
    LoadData();
    if (lvwLookUp->isEnabled()) {
        receiptClicked();
        txtLastName->setFocus(Qt::OtherFocusReason);
    }
}

// Patients shown for the previous receipt are emptied from the grid, since they were found with
// another account and OR number. Only the cells go; the row count and the headings remain.
void frmShowAllocation::receiptClicked() {
    if (!ReadSelectedReceipt()) return;
    if (txtLastName->isVisible()) {
        if (lvwPatients->isEnabled()) lvwPatients->clearContents();
        txtLastName->setFocus(Qt::OtherFocusReason);
    }
}

// Copies the current receipt into the fields used by the patient search and by Select. On false
// just four of them have been emptied and the others still hold the previous receipt, so a caller
// has to stop there, as receiptClicked and Select do.
bool frmShowAllocation::ReadSelectedReceipt() {
    m_searchAccount.clear();
    m_amount.clear();
    m_checkNum.clear();
    m_orNum.clear();
    QTreeWidgetItem* row = lvwLookUp->isEnabled() ? lvwLookUp->currentItem() : nullptr;
    if (!row) {
        ui().MsgBox(kSelectReceipt, vbInformation);
        return false;
    }
    m_searchAccount = row->text(1);
    // The account is kept twice because ReadSelectedPatient overwrites m_searchAccount with the
    // patient row's own value. This copy stays the receipt's and is the one given to the
    // allocation window.
    m_receiptAccount = row->text(1);
    m_companyID = row->text(7);
    m_amount = row->data(kAmountColumn, Qt::UserRole).toString();
    m_checkNum = row->text(4);
    txtORNum->setText(row->text(0));
    txtORNum->setModified(false);
    m_orNum = row->text(0);
    m_collectorID = row->text(6);
    m_paymentDate = row->text(3);
    return true;
}

// Uses the account and OR number left by ReadSelectedReceipt and does not read the receipt list
// itself.
void frmShowAllocation::searchPatients() {
    LoadAccountPatients(m_searchAccount);
    if (lvwPatients->isEnabled()) lvwPatients->setFocus(Qt::OtherFocusReason);
}

void frmShowAllocation::LoadAccountPatients(const QString& account) {
    // Sets up the columns before the read, so that the grid has them even when the statement
    // fails.
    SetListColumns(QStringLiteral("Patients"));
    guarded([this, &account] {
        HourglassGuard hourglass;
        lvwPatients->setEnabled(true);
        const QString field = cboSearch->currentText();
        const QString typed = txtLastName->text();
        // Gives the typed text to the chosen kind of search and empty text to the rest. With
        // "Hospital #" chosen and 1234 typed, the last name goes as '', the hospital number as
        // '1234', and the admission and invoice numbers as ''.
        const auto value = [&](const char* name) { return field == QLatin1String(name) ? typed : QString(); };
        // The arguments are positional, and the invoice number comes last, after the form type and
        // OR number, apart from the other three search values.
        const QString sql = "Billing..sp_VELK_ListOfPatientsForAllocatedAccount " + quoted(account) + ", " +
                            quoted(value("Last Name")) + ", " + quoted(value("Hospital #")) + ", " +
                            quoted(value("Admission #")) + ",  " + quoted(m_formType) + ", " + quoted(m_orNum) + ", " +
                            quoted(value("Invoice #"));
        Recordset rs = SQLConnection()->Execute(sql);
        if (rs.Eof()) {
            // No patient, but the columns keep their headings (not the grid's numbers).
            SetDataSource(lvwPatients, rs);
            SetListColumns(QStringLiteral("Patients"));
            // ReadSelectedPatient takes the disabled grid as a search without result and refuses
            // before looking at any row.
            lvwPatients->setEnabled(false);
        } else {
            lvwPatients->setEnabled(true);
            lvwPatients->clearContents();
            SetDataSource(lvwPatients, rs);
            // Repeated after filling because the widths are fitted to the values now in the grid.
            SetListColumns(QStringLiteral("Patients"));
            lvwPatients->setFocus(Qt::OtherFocusReason);
        }
        rs.Close();
    });
}

// The fields are emptied before any check, so a refusal cannot leave an earlier patient's data
// behind.
bool frmShowAllocation::ReadSelectedPatient() {
    m_admissionNumber.clear();
    m_hospNum.clear();
    m_searchAccount.clear();
    m_patientName.clear();
    m_admDate.clear();
    if (!lvwPatients->isEnabled()) {
        ui().MsgBox(kSelectReceipt, vbInformation);
        return false;
    }
    // Qt gives -1 when no cell is current; that becomes 0, so the first patient is taken when none
    // was picked.
    const int row = std::max(lvwPatients->currentRow(), 0);
    // Column 7 is the highest one read below, hence at least eight columns. A grid without rows is
    // refused here as well, before row 0 is used.
    if (lvwPatients->rowCount() == 0 || lvwPatients->columnCount() < 8) {
        ui().MsgBox(QStringLiteral("Please select patient's record from the grid!\r\nNote: Be sure you have searched records"),
                    vbInformation);
        return false;
    }
    const auto cell = [&](int column) {
        const QTableWidgetItem* item = lvwPatients->item(row, column);
        // A cell that was never filled, or was cleared, has no item and reads as empty text.
        return item ? item->text() : QString();
    };
    m_admissionNumber = cell(6);
    m_hospNum = cell(1);
    m_searchAccount = cell(5);
    m_patientName = cell(2);
    m_admDate = cell(7);
    return true;
}

// Nothing is handed over unless both rows can be read and the admission number is not empty. The
// two reading methods show their own messages, so a false answer from them just ends the command.
void frmShowAllocation::Select() {
    if (!ReadSelectedReceipt()) return;
    if (!ReadSelectedPatient()) return;
    if (m_admissionNumber.isEmpty()) {
        ui().MsgBox(QStringLiteral("No patient was selected."), vbInformation, QStringLiteral("MESSAGE"));
        return;
    }
    // The values have to be set before showModal, which returns only after the window has closed.
    // All of them are set on every run, so none is carried over from an earlier patient.
    frmAllocationPayment& allocation = frmAllocationPayment::instance();
    allocation.AdmissionNumber(m_admissionNumber);
    allocation.HospNum(m_hospNum);
    allocation.AccountNum(m_receiptAccount);
    allocation.CompanyID(m_companyID);
    allocation.PxName(m_patientName);
    allocation.AdmDate(m_admDate);
    allocation.Remittance(m_amount);
    allocation.CheckNum(m_checkNum);
    allocation.DocNum(m_orNum);
    allocation.FormType(m_formType);
    allocation.CollectorID(m_collectorID);
    allocation.PaymentDate(m_paymentDate);
    ui().showModal(&allocation);
    // Back from the allocation window, this window is active again and reads its receipts.
    Activate();
}

void frmShowAllocation::sortBy(int column) {
    // One direction serves all columns and flips with each click, whichever heading it is on.
    // After an ascending sort by "OR #", a click on "Date" sorts descending.
    m_descending = !m_descending;
    lvwLookUp->sortItems(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool frmShowAllocation::eventFilter(QObject* watched, QEvent* event) {
    // Every path in this branch answers true, so Enter reaches neither the control nor the
    // dialog's own key handling.
    if (isEnter(event)) {
        if (watched == lvwLookUp) {
            receiptClicked();
            return true;
        }
        if (watched == lvwPatients) {
            Select();
            return true;
        }
        if (watched == txtLastName) {
            searchPatients();
            return true;
        }
        if (watched == txtORNum) {
            searchReceipts();
            return true;
        }
        // Enter moves on as Tab does, after a button's own click.
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            // The focus moves before the command runs. A search that places the focus itself, such
            // as the patient search on its grid, therefore has the last word.
            focusNextChild();
            button->click();
            return true;
        }
        focusNextChild();
        return true;
    }
    // Moving in the receipt list with the keyboard shows the OR number of the row reached.
    if (watched == lvwLookUp && event->type() == QEvent::KeyRelease && lvwLookUp->currentItem())
        txtORNum->setText(lvwLookUp->currentItem()->text(0));
    // Typing an OR number and leaving the box narrows the list.
    if (watched == txtORNum && event->type() == QEvent::FocusOut && txtORNum->isModified()) {
        // Only a leave by Tab, Shift+Tab or mouse starts the search. LoadData moves the focus to
        // the list with OtherFocusReason while the box may still be marked as modified, and
        // accepting that reason would start a second search inside the first. The mark is removed
        // before searching for the same reason. Numbers put in by setText do not count as
        // modified, so walking through the list never triggers a search.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason) {
            txtORNum->setModified(false);
            searchReceipts();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ar
