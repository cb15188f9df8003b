#pragma once

namespace ar {

// Begins a clerk action (see ClerkAction) at each key the clerk presses and each click, so
// that everything one key or click sets off waits for other copies no longer, in all, than
// the lock wait its line states. An answer to a message box or an input box continues the
// action that asked: the box telling a refusal, once closed, brings back the window behind
// it, whose reads then wait only for what the action has left. Once for the run.
void InstallClerkActions();

}  // namespace ar
