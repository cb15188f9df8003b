#pragma once
// The main-window commands that restructure the account of the patient selected in the
// patient search window. The main window wires them to their menu items and buttons.
namespace ar {

// File > Confinement/consultation > Partition Account, and the toolbar's "Transfer": the
// partition window of the selected admission, shown modally.
void mnuPartitionAccount_Click();

// File > Confinement/consultation > Update of Account Number, and the toolbar's
// "UpdateAccount": refuses an invoiced account, then an admission with several paying
// accounts; otherwise the account-number window without waiting.
void mnuUpdateOfAccountNumber_Click();

}  // namespace ar
