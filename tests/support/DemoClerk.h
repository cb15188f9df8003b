#pragma once
// Tests on the demo database sign in as a clerk of their own, as the program stands after
// its sign-in window.
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>
#include <memory>

namespace ar::test {

// DEMOCLERK (password "pw") added to the demo's users and signed in as the program's user.
// Call through ASSERT_NO_FATAL_FAILURE: a refused sign-in ends the set-up.
inline void SignInDemoClerk(const std::shared_ptr<EmbeddedServer>& demo) {
    demo->Execute("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID) "
                  "VALUES ('DEMOCLERK', 'CLERK', 'DEMO', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
    gCurrentUser = std::make_shared<clsCurrentUser>();
    ASSERT_EQ(gCurrentUser->SignIn("DEMOCLERK", "pw", demo->ConnectionString()), QString());
}

}  // namespace ar::test
