// Question presentation: the answer key between content order and display order, and the
// justification mode of a question.

#include "run/test_nach.h"

#include <algorithm>

namespace veriton {

QString TestNach::PermuteAnswerKey(const QString &order, const QString &source,
                                   const QString &direction) const
{
    QString result = QStringLiteral("000000");
    const bool toDisplay = direction == QLatin1String("1");
    for (int i = 1; i <= AnswerCount && i <= order.size(); ++i) {
        const int d = order[i - 1].digitValue();
        if (d < 1 || d > 6)
            continue;
        const int from = toDisplay ? d : i;
        const int to = toDisplay ? i : d;
        if (from <= source.size())
            result[to - 1] = source[from - 1];
    }
    return result;
}

void TestNach::SetArgumentMode(int question)
{
    const QString key = content.row(KeyList(), question).leftJustified(7, QLatin1Char(' '), true);
    if (key[6] == QLatin1Char('0'))
        ArgumentMode = uint8_t(std::clamp<int>(setting(21), 0, 255));
    else
        ArgumentMode = 1;
}

} // namespace veriton
