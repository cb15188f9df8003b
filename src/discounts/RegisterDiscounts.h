#pragma once

namespace ar {

// Makes the discount windows reachable from the ledger: its "Discount Entry" option opens
// the discount computation and its "Package Entry" option the package deal for the account
// in view. Called once, before the main window.
void RegisterDiscounts();

}  // namespace ar
