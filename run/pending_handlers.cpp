// Handlers whose behaviour is still being built; each moves to its own file when it is.

#include "run/test_nach.h"

namespace veriton {

void TestNach::Timer1_Timer() {}

} // namespace veriton
