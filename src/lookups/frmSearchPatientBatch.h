#pragma once
// The patient picker of the company lump-sum batch: lists the rows of its caller's
// statement (the patients of the user's batch) and hands back the admission number (the
// first column) and the invoice number (the fifth) of the row the user confirms.
#include "GridPickerWindow.h"

namespace ar {

class frmSearchPatientBatch : public CountedGridPickerWindow {
    Q_OBJECT

public:
    static frmSearchPatientBatch& instance();

    // The invoice number of the row last chosen.
    QString InvoiceNum() const { return m_invoiceNum; }

    QLabel* lblTitle = nullptr;

protected:
    void Form_Load() override;
    void Choose(int row) override;

private:
    frmSearchPatientBatch();

    QString m_invoiceNum;
};

}  // namespace ar
