#pragma once
// Character access to the per-question digit strings (marks, keys, help usage), counted from 1
// as their definitions count them.

#include <QString>

namespace veriton {

// Character `position` (1-based) of text, or a blank when the text is shorter.
inline QChar charAt(const QString &text, int position)
{
    return position >= 1 && position <= text.size() ? text[position - 1] : QLatin1Char(' ');
}

// Sets character `position` (1-based); a shorter text is first filled with "0".
inline void setCharAt(QString &text, int position, QChar c)
{
    if (text.size() < position)
        text = text.leftJustified(position, QLatin1Char('0'));
    text[position - 1] = c;
}

} // namespace veriton
