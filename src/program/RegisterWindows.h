#pragma once
// Every folder's windows, registered with the shell before the main window is made. The
// program calls it once at start; a test that walks the whole main window calls it too.

namespace ar {

void RegisterProgramWindows();

}  // namespace ar
