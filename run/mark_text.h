#pragma once
// The mark that a percentage earns on the grade scale.

#include "content/grade_scale.h"

#include <QString>

namespace veriton {

// Entry 0 of the scale: "Слаб (2.00)" from 0 %.
void SetDefaultGrade(GradeScale &grades);

// The text of the highest entry whose threshold the percentage reaches, looking down from the
// last entry: each entry a whose threshold lies above the percentage gives way to entry a - 1.
QString markText(const GradeScale &grades, int percent);

} // namespace veriton
