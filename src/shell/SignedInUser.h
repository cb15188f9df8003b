#pragma once
// The employee code the statements of the signed-in user carry.
#include <QString>

namespace ar {

// The current-user component's employee code, or the one read at sign-in while there is
// no component.
QString SignedInEmployeeCode();

}  // namespace ar
