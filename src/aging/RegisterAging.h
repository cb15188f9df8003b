#pragma once

namespace ar {

// Wires the receivable and aging report windows to the main window's commands and the
// patient's ledger.
void RegisterAging();

}  // namespace ar
