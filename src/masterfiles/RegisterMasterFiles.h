#pragma once

namespace ar {

// Puts the master-file windows' commands on the main window's menu items. Called once,
// before the main window is made.
void RegisterMasterFiles();

}  // namespace ar
