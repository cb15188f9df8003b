#pragma once
// The program-wide code-help instance: made on first use and kept for the run. Callers
// set its statements anew before every look-up.
#include "clsHELP.h"

namespace ar {

clsHELP& gHelp();

}  // namespace ar
