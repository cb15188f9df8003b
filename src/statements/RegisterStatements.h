#pragma once

namespace ar {

// Puts the statement of account on the main window's "Statement of Account" and on the
// patient's ledger's "Statement of Account" option. Called once, before the main window
// is made.
void RegisterStatementCommands();

// The main window's "Statement of Account": the patient selected in the search window,
// shown beside the other windows.
void mnuSOA_Click();

}  // namespace ar
