#pragma once

namespace ar {

// Puts the payroll-deduction windows on the main window's menus.
void RegisterDeductions();

}  // namespace ar
