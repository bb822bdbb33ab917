#pragma once
// The numbering label in front of an answer text.

#include <QString>

namespace veriton {

// The label of display position 1..7 in numbering style 0..10 (settings record 41): a blank,
// then "- ", "* ", "1. ", "1) ", "A. ", "a) ", "А. ", "а) ", "I.  " or "i)  ", cut or filled
// with blanks to five characters. Style 0 and unknown styles give five blanks.
QString AnswerLabel(int style, int position);

} // namespace veriton
