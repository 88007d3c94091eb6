// A reset that runs before every test of the program, fixture or not, so no
// test sees what an earlier one left in run-wide state.
#pragma once

namespace testsupport {

// Answers true, so a file can register at start: `const bool k = beforeEachTest(f);`
bool beforeEachTest(void (*reset)());

}  // namespace testsupport
