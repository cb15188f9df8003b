#pragma once

namespace ar {

// Puts credit and collection on the main window (Maintenance > Build File > Co Maker,
// Collectors and Section Heads; Reports > Others > Promisory Note and Collector's Assigned
// Area) and gives the patient's ledger its promissory note and collection letters.
// Called once, before the main window is made.
void RegisterCollection();

// Maintenance > Build File > Co Maker: the co-maker file, modally.
void mnuBuildCoMaker_Click();
// Maintenance > Build File > Collectors and Section Heads, modally.
void mnuCollectors_Click();
void mnuSectionHeads_Click();
// Reports > Others > Collector's Assigned Area (a hidden item), modally.
void mnuCollectorsArea_Click();
// Reports > Others > Promisory Note: the promissory-note list, beside the other windows.
void mnuPromisoryNote_Click();

}  // namespace ar
