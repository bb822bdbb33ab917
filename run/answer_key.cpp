#include "run/answer_key.h"

#include "run/question_text.h"

namespace veriton {

QString PermuteAnswerKey(const QString &order, const QString &source, const QString &direction,
                         int answerCount)
{
    QString result = Unanswered;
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

void ShowAnswerKey(FormModel &form, int answerCount, const QString &displayKey,
                   const QString &marks, int mode)
{
    for (int i = 1; i <= answerCount; ++i) {
        Control &answer = form.Text_otg[i];
        if (mode == 1) {
            const QChar k = charAt(displayKey, i);
            const QChar m = charAt(marks, i);
            if (k == QLatin1Char('1'))
                answer.bold = true;
            if (m == QLatin1Char('1') && m != k)
                answer.underline = true;
        } else if (mode == 2) {
            answer.bold = false;
            answer.underline = false;
        }
    }
}

} // namespace veriton
