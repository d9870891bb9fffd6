#pragma once

namespace testsupport {

// Runs reset before and after every test of the program, so no test sees what an earlier one left in the
// process-wide state. Each test program calls it once, from a static initialiser, with the reset of the top
// library it links.
bool ResetStateAroundEachTest(void (*reset)());

}  // namespace testsupport
