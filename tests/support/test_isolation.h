// Every test of a test program starts from the same state, whatever ran
// before it in the same process: a configuration folder of its own (so a
// profile and a type library of its own), the current folder the program
// started in, the environment, the umask and the installed desktop services
// as they were, and every further kind of process-wide state that a layer's
// test entry adds with AddIsolation. A test that ends the program (a crash,
// an abort, a sanitizer's report, exit) is named on stderr with the order's
// seed.
#pragma once

#include <functional>

namespace arvel::test {

// Installs the isolation for every test of the program; call once, after
// InitGoogleTest.
void InstallTestIsolation();

// Adds a kind of process-wide state: `atStart` runs before each test (before
// its fixture is made), `atEnd` after it (after its fixture is gone), the
// kinds added last ending first. Either may be empty.
void AddIsolation(std::function<void()> atStart, std::function<void()> atEnd);

}  // namespace arvel::test
