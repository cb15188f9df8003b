#pragma once

namespace ar {

// Puts the report windows' commands on the main window's menu items. Called once, before
// the main window is made.
void RegisterReports();

}  // namespace ar
