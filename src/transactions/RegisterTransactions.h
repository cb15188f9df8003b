#pragma once

namespace ar {

// The transaction entry window's ways in: the ledger's "Transaction Entry" and
// "Trans. Correction" options and the consultation look-up's two transaction choices; the
// account restructuring windows; the main window's verification, charge-slip reprint and
// charge-slip account commands.
void RegisterTransactions();

}  // namespace ar
