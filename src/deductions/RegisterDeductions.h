#pragma once

namespace ar {

// Puts the payroll-deduction windows on the main window's menus, and the salary-deduction
// window on the patient's ledger's options 16 and 17.
void RegisterDeductions();

}  // namespace ar
