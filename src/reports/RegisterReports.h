#pragma once

namespace ar {

// Puts the report windows' commands on the main window's menu items, and gives the statement
// of account its report date dialog. Called once, before the main window is made.
void RegisterReports();

}  // namespace ar
