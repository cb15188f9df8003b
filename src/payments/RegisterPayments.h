#pragma once

namespace ar {

// Registers the payment-allocation commands with the main window.
void RegisterPayments();

// The two commands of "&Payment Allocation": the receipt list in mode "P" or "A".
void mnuSubAllocationOfPayment_Click();
void mnuAdjustmentCorrection_Click();

}  // namespace ar
