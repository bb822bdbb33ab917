#include "run/answer_label.h"

namespace veriton {

namespace {

// The letter of code page 1251 with the given code, 192..255: the Cyrillic capitals А..Я and
// small letters а..я lie there in alphabetical order.
QChar cp1251Letter(int code)
{
    return QChar(0x0410 + (code - 192));
}

} // namespace

QString AnswerLabel(int style, int position)
{
    static const char *const upperRoman[7] = {"I.  ", "II. ", "III.", "IV. ", "V.  ", "VI. ", "VII."};
    static const char *const lowerRoman[7] = {"i)  ", "ii) ", "iii)", "iv) ", "v)  ", "vi) ", "vii)"};
    const int i = position;
    QString label = QStringLiteral(" ");
    switch (style) {
    case 1: label += QStringLiteral("- "); break;
    case 2: label += QStringLiteral("* "); break;
    case 3: label += QChar(48 + i) + QStringLiteral(". "); break;
    case 4: label += QChar(48 + i) + QStringLiteral(") "); break;
    case 5: label += QChar(64 + i) + QStringLiteral(". "); break;
    case 6: label += QChar(96 + i) + QStringLiteral(") "); break;
    case 7: label += cp1251Letter(191 + i) + QStringLiteral(". "); break;
    case 8: label += cp1251Letter(223 + i) + QStringLiteral(") "); break;
    case 9:
        if (i >= 1 && i <= 7)
            label += QLatin1String(upperRoman[i - 1]);
        break;
    case 10:
        if (i >= 1 && i <= 7)
            label += QLatin1String(lowerRoman[i - 1]);
        break;
    default: break; // style 0 and unknown styles: a blank label
    }
    return label.leftJustified(5, QLatin1Char(' '), true);
}

} // namespace veriton
