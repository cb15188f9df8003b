#pragma once

namespace ar {

// Wires the company-billing windows to the main window's menu commands.
void RegisterBilling();

}  // namespace ar
