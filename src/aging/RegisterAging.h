#pragma once

namespace ar {

// Puts the aging windows on their menu commands and gives the main window the layout of the
// summary of accounts.
void RegisterAging();

}  // namespace ar
