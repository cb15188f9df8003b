#pragma once
// "Invoice Cancellation": the transmittals of an account (or the one of a typed number); the
// one chosen is cancelled after a question, so that its admissions leave the ledger as
// billed and may be billed again. The window stays open for the next one.
#include "billing/InvoiceListWindow.h"

namespace ar {

class frmInvoiceCancellation : public InvoiceListWindow {
    Q_OBJECT

public:
    static frmInvoiceCancellation& instance();
    static frmInvoiceCancellation* existing();

    const QString& SelectedInvoiceNum() const { return m_selectedInvoiceNum; }
    // Takes the current row's number; false (after the choosing message) when no list is loaded.
    bool GetSelectedInvoice();

protected:
    void SetupInvoiceGrid() override;
    void RunCommand(bool fromOk) override;

private:
    frmInvoiceCancellation();

    QString m_selectedInvoiceNum;
};

// Transmittal > Cancellation.
void mnuInvoiceCancellation_Click();

}  // namespace ar
