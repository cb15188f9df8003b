#pragma once

namespace ar {

// The transaction entry window's ways in: the ledger's "Transaction Entry" and
// "Trans. Correction" options and the consultation look-up's two transaction choices.
void RegisterTransactions();

}  // namespace ar
