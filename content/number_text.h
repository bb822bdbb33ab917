#pragma once
// Numbers as the results file and the percentage box write them.

#include <QString>

namespace veriton {

// The decimal text of a number with a blank in front when it is not negative and the minus
// sign in that place when it is: 3 gives " 3", -1 gives "-1", 1.5 gives " 1.5", 0.5 gives " .5".
// No thousands separators.
QString numberText(double value);

// The percentage box's text for a percentage: " 70%".
QString percentText(int percent);

} // namespace veriton
