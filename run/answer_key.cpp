#include "run/answer_key.h"

#include "run/question_text.h"

namespace veriton {

QString PermuteAnswerKey(const QString &order, const QString &source, const QString &direction,
                         int answerCount)
{
    QString result = QStringLiteral("000000");
    for (int i = 1; i <= answerCount; ++i) {
        const int d = charAt(order, i).digitValue();
        if (d < 1 || d > 6)
            continue;
        if (direction == KeyToDisplay) {
            if (d <= source.size())
                result[i - 1] = source[d - 1];
        } else {
            if (i <= source.size())
                result[d - 1] = source[i - 1];
        }
    }
    return result;
}

} // namespace veriton
