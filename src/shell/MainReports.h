#pragma once
// The main window's own reports and the blocklist command: menu commands that do their work
// without an option window of their own. The main window connects its menu items and
// toolbar buttons to these; none of them catches a failure, which is the running
// command's to show.
#include <QString>

namespace ar {

class clsSearch;

// File > Masterfile > "Blocklist/Revoke Blocklisting" (toolbar Blocklist).
void mnuBlocklist_Click();
// File > Masterfile > "Consolidated Patient's AR" (toolbar ConsolidatedAR).
void mnuConsolidatedPatientsAR_Click();
// Reports > Others > "Co-Maker".
void mnuCoMakerReport_Click();
// Reports > Others > "List of Blocklisted Patients".
void mnuBlocklistedPatients_Click();
// Maintenance > "Inquiry of Guarantor".
void mnuInquiryOfGuarantor_Click();
// Maintenance > "Receivables W/ no Account #".
void mnuReceivablesWNoAccountNumber_Click();
// Reports > Doctor Reports > WithHolding Tax Report > "FORM 2307".
void mnuForm2307_Click();
// The quarterly withholding-tax report: the quarter picker, then the report.
void PrintWithholdingTaxQuarterReport();

// Starts the suite's separate monthly receivable generator, prjGarnock.exe of the program's
// own folder, without waiting and reading nothing back. No command calls it. A missing
// program fails as "File not found".
void StartMonthlyReceivableGenerator();

// The billing component's look-up object these commands use.
clsSearch& BillingSearch();

}  // namespace ar
