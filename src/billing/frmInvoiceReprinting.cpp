#include "billing/frmInvoiceReprinting.h"

#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModAccounts.h"
#include "shell/ReportOutput.h"
#include "shell/TextBox.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

namespace ar {

ReprintLayout ChooseReprintLayout(const ReprintChoice& c) {
    if (c.businessClass) return c.hasReprintRecord ? ReprintLayout::ClassReprint : ReprintLayout::ClassStatement;
    if (c.hmoFormat) return ReprintLayout::Hmo;
    if (c.site == QLatin1String("YQRT") && c.patientType == QLatin1String("O")) return ReprintLayout::Form3;
    return c.hasReprintRecord ? ReprintLayout::StatementReprint : ReprintLayout::Statement;
}

QString ReprintReportFile(ReprintLayout layout) {
    switch (layout) {
    case ReprintLayout::StatementReprint: return QStringLiteral("\\OriginalBillingStatementReprint.rpt");
    case ReprintLayout::ClassStatement: return TransmittalReportFile(TransmittalReport::ClassStatement);
    case ReprintLayout::ClassReprint: return QStringLiteral("\\OriginalBillingStatement_ClassReprint.rpt");
    case ReprintLayout::Form3: return TransmittalReportFile(TransmittalReport::Form3);
    case ReprintLayout::Hmo: return TransmittalReportFile(TransmittalReport::Hmo);
    case ReprintLayout::Statement: break;
    }
    return TransmittalReportFile(TransmittalReport::Statement);
}

QVariantList ReprintReportValues(ReprintLayout layout, const ReprintPrint& p) {
    const TransmittalAccount& a = p.account;
    switch (layout) {
    case ReprintLayout::Hmo:
        return {p.accountNum, p.hospitalAddress, a.company, a.address, a.officer, a.position, p.invoiceNum, p.patientType};
    case ReprintLayout::Form3:
        return {p.hospitalAddress, a.company, a.address, a.officer, a.position, p.userName, p.collectionHead, p.accountNum,
                p.invoiceNum, p.patientType};
    case ReprintLayout::Statement:
    case ReprintLayout::StatementReprint:
    case ReprintLayout::ClassStatement:
    case ReprintLayout::ClassReprint: break;
    }
    // The class layouts take the statement's ten values too, so that the class files read
    // the number and the class where the generation's print puts them.
    return {p.hospitalAddress, a.company, a.address, a.officer, a.position, p.sender, p.collectionHead, p.patientType,
            p.invoiceNum, p.accountNum};
}

QString SaveReceiptStatement(const QString& invoiceNum, const QString& receiver, const QString& firstDate,
                             const QString& secondDate, const QString& text) {
    const auto date = [](const QString& listed) {
        return vb::IsDate(listed) ? vb::CDate(listed).date().toString(QStringLiteral("MM/dd/yyyy")) : listed;
    };
    return "Billing..spVelk_SaveReceivedInvoice '" + EscapeQuotes(invoiceNum) + "', '" + EscapeQuotes(receiver) + "','" +
           EscapeQuotes(date(firstDate)) + "', '" + EscapeQuotes(date(secondDate)) + "', '" + EscapeQuotes(text) + "'";
}

frmInvoiceReprinting& frmInvoiceReprinting::instance() {
    return OneWindow<frmInvoiceReprinting>([] { return new frmInvoiceReprinting; });
}

frmInvoiceReprinting* frmInvoiceReprinting::existing() { return WindowSlot<frmInvoiceReprinting>().data(); }

frmInvoiceReprinting::frmInvoiceReprinting()
    : InvoiceListWindow(QStringLiteral("frmInvoiceReprinting"), QStringLiteral("Invoicing - Reprinting")) {
    Frame2 = new QGroupBox(QStringLiteral("Report Options"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optPrintStat[0] = new QRadioButton(QStringLiteral("Original"));
    optPrintStat[0]->setObjectName(QStringLiteral("optPrintStat_0"));
    optPrintStat[1] = new QRadioButton(QStringLiteral("Updated"));
    optPrintStat[1]->setObjectName(QStringLiteral("optPrintStat_1"));
    optPrintStat[1]->setChecked(true);
    auto* options = new QHBoxLayout(Frame2);
    options->addWidget(optPrintStat[0]);
    options->addWidget(optPrintStat[1]);
    Frame2->hide();
    AddToLayout(Frame2);
    chkHMOFormat = new QCheckBox(QStringLiteral("Out-Patient Format"));
    chkHMOFormat->setObjectName(QStringLiteral("chkHMOFormat"));
    chkHMOFormat->hide();
    AddToLayout(chkHMOFormat);

    txtEntry = new QLineEdit(grdInvoices->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->hide();
    txtEntry->installEventFilter(this);
    connect(txtEntry, &QLineEdit::returnPressed, this, [this] { entryCommitted(); });
    connect(grdInvoices, &QTableWidget::cellClicked, this, [this](int row, int column) { cellEntered(row, column); });
    connect(grdInvoices, &QTableWidget::currentCellChanged, this, [this](int row, int column) { cellEntered(row, column); });
    connect(grdInvoices->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { hideEntry(); });
    connect(grdInvoices->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { hideEntry(); });
}

void frmInvoiceReprinting::ClearWindow() {
    hideEntry();
    chkHMOFormat->setVisible(gClientName == QLatin1String("ZEPT"));
    Frame2->setVisible(gClientName == QLatin1String("TOBEX") || gClientName == QLatin1String("GOZMC"));
    InvoiceListWindow::ClearWindow();
}

void frmInvoiceReprinting::SetupInvoiceGrid() {
    hideEntry();
    SetUpColumns({0, 1500, 1500, 3000, 3000, 1000, 700, 1500, 1800, 5000});
}

void frmInvoiceReprinting::EmptyCodeFind() {
    ui().MsgBox(QStringLiteral("Enter Invoice Number / Company Name to search!"), vbInformation);
}

void frmInvoiceReprinting::cellEntered(int row, int column) {
    const bool receipt = column == ReceiverAt || column == FirstDateAt || column == SecondDateAt || column == ReceiptTextAt;
    if (row < 0 || !receipt || !grdInvoices->isEnabled() || column >= grdInvoices->columnCount()) {
        hideEntry();
        return;
    }
    m_entryRow = row;
    m_entryColumn = column;
    const QRect cell = grdInvoices->visualRect(grdInvoices->model()->index(row, column));
    txtEntry->setGeometry(cell.adjusted(0, 0, -1, -1));
    // The receiver and the remark are held to what the receipt's statement takes; the
    // dates are checked as dates.
    SetBoxLength(txtEntry, column == ReceiverAt ? 100 : column == ReceiptTextAt ? 255 : 0);
    txtEntry->setText(ListedText(row, column));
    txtEntry->selectAll();
    txtEntry->show();
    txtEntry->setFocus(Qt::OtherFocusReason);
}

void frmInvoiceReprinting::hideEntry() {
    HideCellEditor(txtEntry, grdInvoices);
    m_entryRow = m_entryColumn = -1;
}

bool frmInvoiceReprinting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            entryCommitted();
            return true;
        }
        return false;
    }
    return InvoiceListWindow::eventFilter(watched, event);
}

void frmInvoiceReprinting::entryCommitted() {
    const int row = m_entryRow;
    const int column = m_entryColumn;
    if (row < 0) return;
    const QString text = txtEntry->text();
    if (QTableWidgetItem* item = grdInvoices->item(row, column)) item->setText(text);
    else grdInvoices->setItem(row, column, new QTableWidgetItem(text));
    if ((column == FirstDateAt || column == SecondDateAt) && !vb::IsDate(text)) {
        ui().MsgBox(QStringLiteral("Invalid Date!"), vbCritical);
        txtEntry->clear();
        txtEntry->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        SaveReceipt(column, vb::Trim(text));
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    hideEntry();
}

void frmInvoiceReprinting::SaveReceipt(int editedPosition, const QString& edited) {
    const int row = grdInvoices->currentRow() >= 0 ? grdInvoices->currentRow() : m_entryRow;
    const auto value = [&](int position) { return position == editedPosition ? edited : ListedText(row, position); };
    SQLConnection()->Execute(SaveReceiptStatement(vb::Trim(ListedText(row, 2)), value(ReceiverAt), value(FirstDateAt),
                                                  value(SecondDateAt), value(ReceiptTextAt)));
}

void frmInvoiceReprinting::GetSender(const QString& invoiceNumber) {
    // A number without a master row has no sender to print.
    Recordset rs = SQLConnection()->Execute("Select * from  Billing..tbVelkInvoiceMaster where InvoiceNumber = '" +
                                            EscapeQuotes(invoiceNumber) + "'");
    const QVariant sender = rs.Eof() ? QVariant() : rs.Fields(QStringLiteral("Sender"));
    m_invoiceSender = sender.isValid() && !sender.isNull() ? vb::CStr(sender) : QString();
    rs.Close();
}

void frmInvoiceReprinting::LoadReprintFlag() {
    Recordset rs = SQLConnection()->Execute("select * from billing..tbEndorsementReprint where InvoiceNumber = '" + EscapeQuotes(m_invoiceNum) + "'");
    m_hasReprintRecord = !rs.Eof();
    rs.Close();
}

bool frmInvoiceReprinting::GetSelectedInvoice() {
    m_invoiceNum.clear();
    m_accountNum.clear();
    m_invoicePatientType.clear();
    const int row = SelectedRow();
    if (row < 0) return false;
    m_invoiceNum = ListedText(row, 2);
    m_accountNum = ListedText(row, 5);
    m_invoicePatientType = ListedText(row, 6);
    return true;
}

TransmittalAccount frmInvoiceReprinting::lookUpAccount() const {
    Recordset rs = SQLConnection()->Execute(AccountNameStatement(m_accountNum));
    const TransmittalAccount account = AccountOfLookUp(rs);
    rs.Close();
    return account;
}

void frmInvoiceReprinting::RunCommand(bool fromOk) {
    hideEntry();
    try {
        if (fromOk && !Frame2->isHidden() && optPrintStat[0]->isChecked()) PrintOriginalStatement();
        else ProcessSelectedInvoice();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void frmInvoiceReprinting::PrintOriginalStatement() {
    if (!GetSelectedInvoice()) return;
    {
        HourglassGuard hourglass;
        ReprintPrint print;
        print.account = lookUpAccount();
        LoadHeadInfo();
        GetSender(m_invoiceNum);
        print.sender = m_invoiceSender;
        print.collectionHead = gCollectionHead;
        print.hospitalAddress = gAddress1;
        print.invoiceNum = m_invoiceNum;
        print.accountNum = m_accountNum;
        print.patientType = m_invoicePatientType;
        OpenReportFile(gReportFolder + ReprintReportFile(ReprintLayout::Statement), ReprintReportValues(ReprintLayout::Statement, print));
    }
    ShowReport(false, QStringLiteral("Billing Statement"), false, true);
}

void frmInvoiceReprinting::ProcessSelectedInvoice() {
    if (!GetSelectedInvoice()) return;
    ReprintLayout layout;
    ReprintPrint print;
    {
        HourglassGuard hourglass;
        Recordset classes = SQLConnection()->Execute("Select * from Build_File..tbCoBusinessClass where Code = '" +
                                                     EscapeQuotes(vb::Trim(ListedText(5))) + "'");
        const bool businessClass = !classes.Eof();
        classes.Close();
        print.account = businessClass ? TransmittalAccount{} : lookUpAccount();
        if (m_reportType == QLatin1String("UNPAID BILLS")) {
            m_accountName = print.account.company;
            accept();
            return;
        }
        LoadHeadInfo();
        GetSender(m_invoiceNum);
        LoadReprintFlag();
        layout = ChooseReprintLayout({gClientName, businessClass, m_hasReprintRecord, chkHMOFormat->isChecked(), m_invoicePatientType});
        print.sender = m_invoiceSender;
        print.userName = gCurrentUser ? gCurrentUser->employeename() : QString();
        print.collectionHead = gCollectionHead;
        print.hospitalAddress = gAddress1;
        print.invoiceNum = m_invoiceNum;
        print.accountNum = m_accountNum;
        print.patientType = m_invoicePatientType;
        OpenReportFile(gReportFolder + ReprintReportFile(layout), ReprintReportValues(layout, print));
    }
    ShowReport(false, QStringLiteral("Original Billing Statement"), false, true);
}

void mnuInvoicingReprint_Click() {
    frmInvoiceReprinting& window = frmInvoiceReprinting::instance();
    window.ReportType(QString());
    ui().showModal(&window);
}

}  // namespace ar
