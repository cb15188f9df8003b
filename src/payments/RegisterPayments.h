#pragma once

namespace ar {

class frmPatientsLedger;

// Registers the payment-allocation and refund commands with the main window, and the
// refund voucher with the ledger's option "Refund &Voucher".
void RegisterPayments();

// The two commands of "&Payment Allocation": the receipt list in mode "P" or "A".
void mnuSubAllocationOfPayment_Click();
void mnuAdjustmentCorrection_Click();
// The receipt correction ("OR Collection Entry" and the toolbar's "OR Data Correction"),
// the lump-sum amount update and the refund report options, each shown modally.
void mnuORCollectionEntry_Click();
void mnuUpdateLumpsumPayment_Click();
void mnuRefund_Click();
// The batch allocation of a company's lump sum, shown modally, and the hidden command of
// the deposits applied to fees: the deposit list in mode "P", shown modally.
void mnuBatchPayment_Click();
void mnuDepositToPF_Click();
// The ledger's refund voucher: the account in view, its trimmed paying account and its
// total bill handed over, the voucher shown modally.
void OpenRefundVoucherFromLedger(frmPatientsLedger& ledger);

}  // namespace ar
