#pragma once
// Keys and marks between content order and display order under the run's answer order.

#include "model/form_model.h"
#include "run/question_record.h"

#include <QString>

namespace veriton {

// Direction "1" takes a content-order key ("1010") to display order; direction "2" takes
// display-order marks back to content order.
inline const QString KeyToDisplay = QStringLiteral("1");
inline const QString DisplayToContent = QStringLiteral("2");

// A six-character digit string: for each display position i (1..answerCount) with digit d of
// `order`, direction "1" puts source[d] at i, and the other direction puts source[i] at d.
// Positions no digit reaches, and digits outside 1..6, leave "0".
QString PermuteAnswerKey(const QString &order, const QString &source, const QString &direction,
                         int answerCount);

// The key on the answer texts 1..answerCount. Mode 1: the correct answers (by the display
// key) bold, marked answers that are not correct underlined; earlier bold and underline stay.
// Mode 2: bold and underline off. Other modes change nothing.
void ShowAnswerKey(FormModel &form, int answerCount, const QString &displayKey,
                   const QString &marks, int mode);

} // namespace veriton
