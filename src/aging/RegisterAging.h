#pragma once

namespace ar {

// Wires the aging and receivable report windows to the main window's commands and the
// patient's ledger, and gives the main window the layout of the summary of accounts.
void RegisterAging();

}  // namespace ar
