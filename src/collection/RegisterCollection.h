#pragma once

namespace ar {

// Puts credit and collection on the main window (Maintenance > Build File > Co Maker,
// Reports > Others > Promisory Note) and gives the patient's ledger its promissory note.
// Called once, before the main window is made.
void RegisterCollection();

// Maintenance > Build File > Co Maker: the co-maker file, modally.
void mnuBuildCoMaker_Click();
// Reports > Others > Promisory Note: the promissory-note list, beside the other windows.
void mnuPromisoryNote_Click();

}  // namespace ar
