#include "gHelp.h"

namespace ar {

clsHELP& gHelp() {
    static clsHELP help;
    return help;
}

}  // namespace ar
