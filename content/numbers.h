#pragma once
// Numbers read from texts and rounded as the classic runtime does it.

#include <QString>

namespace veriton {

// Value of the leading number of a text, as the classic Val() reads it: leading blanks skipped,
// an optional sign, digits with an optional decimal point; 0 when there is none.
double leadingNumber(const QString &text);
// Rounds to the nearest integer, halves to even.
double roundHalfEven(double value);

} // namespace veriton
