#pragma once

namespace ar {

// Wires the doctors' fee commands of the main window to their windows.
void RegisterDoctors();

}  // namespace ar
