// Lock-key states from X11's keyboard extension; nothing when the program
// does not run on X11 or was built without it.
#pragma once

#include <optional>

namespace arvel {

std::optional<bool> X11LockKeyState(int virtualKey);

}  // namespace arvel
