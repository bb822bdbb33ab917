/*
 * Sets the bottom entry of a grade scale and picks the mark text that a percentage earns.
 */
#include "run/mark_text.h"

namespace veriton {

void SetDefaultGrade(GradeScale &grades)
{
    grades.texts[0] = QStringLiteral("Слаб (2.00)");
    grades.thresholds[0] = 0;
}

QString markText(const GradeScale &grades, int percent)
{
    QString mark = grades.texts[grades.count];
    // Lower entries overwrite higher picks: with thresholds 0, 50, 75 and 60 %, the pick is
    // texts[1].
    for (int a = grades.count; a >= 1; --a) {
        if (percent < grades.thresholds[a])
            mark = grades.texts[a - 1];
    }
    return mark;
}

} // namespace veriton
