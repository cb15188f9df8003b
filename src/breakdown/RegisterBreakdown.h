#pragma once

namespace ar {

// Gives the statement window its breakdown windows.
void RegisterBreakdown();

}  // namespace ar
