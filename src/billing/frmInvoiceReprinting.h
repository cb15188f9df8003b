#pragma once
// "Invoicing - Reprinting": the transmittals of an account (or the one of a typed number).
// The clerk records in the list who received a transmittal and on which dates (saved row by
// row as each cell is entered), and prints a transmittal again in its billing-statement
// layout. Opened by the unpaid-bills window with ReportType "UNPAID BILLS", the window is
// the picker of one transmittal instead: the pick closes it and the opener reads InvoiceNum,
// AccountNum and AccountName.
#include "billing/InvoiceListWindow.h"
#include "billing/TransmittalStatements.h"

#include <QVariantList>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace ar {

// The layouts a transmittal prints again in.
enum class ReprintLayout { Statement, StatementReprint, ClassStatement, ClassReprint, Form3, Hmo };

// What decides the layout of the updated print.
struct ReprintChoice {
    QString site;              // gClientName
    bool businessClass = false;
    bool hasReprintRecord = false;
    bool hmoFormat = false;    // "Out-Patient Format"
    QString patientType;       // the transmittal's patient class
};

ReprintLayout ChooseReprintLayout(const ReprintChoice& choice);
// The file of a layout, with its leading "\".
QString ReprintReportFile(ReprintLayout layout);

// What the reprint prints besides the transmittal's lines.
struct ReprintPrint {
    TransmittalAccount account;  // empty texts for a business class
    QString sender;              // the transmittal's sender
    QString userName;            // the signed-in user's name
    QString collectionHead;
    QString hospitalAddress;
    QString invoiceNum;
    QString accountNum;
    QString patientType;
};
// The values of a layout in order (10, or 8 for the HMO transmittal).
QVariantList ReprintReportValues(ReprintLayout layout, const ReprintPrint& print);

// The receipt columns' positions in the list.
enum ReceiptPosition { ReceiverAt = 4, FirstDateAt = 7, SecondDateAt = 8, ReceiptTextAt = 9 };

// "Billing..spVelk_SaveReceivedInvoice" with the number and the four receipt texts, each
// escaped; a text that reads as a date goes as mm/dd/yyyy.
QString SaveReceiptStatement(const QString& invoiceNum, const QString& receiver, const QString& firstDate,
                             const QString& secondDate, const QString& text);

class frmInvoiceReprinting : public InvoiceListWindow {
    Q_OBJECT

public:
    static frmInvoiceReprinting& instance();
    static frmInvoiceReprinting* existing();

    void InvoiceNum(const QString& value) { m_invoiceNum = value; }
    const QString& InvoiceNum() const { return m_invoiceNum; }
    void AccountNum(const QString& value) { m_accountNum = value; }
    const QString& AccountNum() const { return m_accountNum; }
    void AccountName(const QString& value) { m_accountName = value; }
    const QString& AccountName() const { return m_accountName; }
    // "UNPAID BILLS" makes the window a picker; anything else prints.
    void ReportType(const QString& value) { m_reportType = value; }
    const QString& ReportType() const { return m_reportType; }
    const QString& InvoiceSender() const { return m_invoiceSender; }
    bool HasReprintRecord() const { return m_hasReprintRecord; }
    const QString& InvoicePatientType() const { return m_invoicePatientType; }

    // Reads the transmittal's sender (empty when it has no master row).
    void GetSender(const QString& invoiceNumber);
    // Whether the transmittal has an endorsement record.
    void LoadReprintFlag();
    // Takes the current row's number, account and patient class; false (after the choosing
    // message) when no list is loaded.
    bool GetSelectedInvoice();
    // Saves the receipt columns of the current row, the edited position taking `edited`.
    void SaveReceipt(int editedPosition, const QString& edited);
    void PrintOriginalStatement();
    void ProcessSelectedInvoice();

    QLineEdit* txtEntry = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> optPrintStat{};
    QCheckBox* chkHMOFormat = nullptr;

protected:
    void SetupInvoiceGrid() override;
    void RunCommand(bool fromOk) override;
    void EmptyCodeFind() override;
    void ClearWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmInvoiceReprinting();
    // Places the editor over a receipt cell, or hides it for any other.
    void cellEntered(int row, int column);
    void hideEntry();
    void entryCommitted();
    TransmittalAccount lookUpAccount() const;

    QString m_invoiceNum;
    QString m_accountNum;
    QString m_accountName;
    QString m_reportType;
    QString m_invoiceSender;
    QString m_invoicePatientType;
    bool m_hasReprintRecord = false;
    int m_entryRow = -1;
    int m_entryColumn = -1;
};

// Transmittal > Reprint.
void mnuInvoicingReprint_Click();

}  // namespace ar
