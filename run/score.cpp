// The weighted percentage over the positions reached and the mark from the grade scale.

#include "content/number_text.h"
#include "run/mark_text.h"
#include "run/orders.h"
#include "run/test_nach.h"

#include <cmath>

namespace veriton {

void TestNach::SetDefaultGrade()
{
    veriton::SetDefaultGrade(grades);
}

void TestNach::ComputeScore(int quiet)
{
    const int position = navigation.position();
    if (position < 1)
        return;
    const int upper = position < ObligatoryCount ? ObligatoryCount : position;

    // The sum of the weights is kept in double precision, the score in single precision, as
    // the percentages of earlier results were computed: with a 30 % hint penalty five correct
    // answers of weight 1 give 93 %, not 94 %.
    double total = 0;
    float score = 0;
    for (int i = 1; i <= upper; ++i) {
        const int q = questionAtPosition(i, OrderStep, OrderOffset, QuestionCount);
        const double weight = content.number(WeightList(), q);
        total += weight;
        if (questions[q].UserMarks != Unanswered && questions[q].UserMarks == questions[q].DisplayKeys) {
            const double penalty = double(questions[q].HintUsed) * 0.01 * double(setting(HintPenaltyPercent));
            const float credit = float(weight * (1.0 - penalty));
            score = float(double(score) + double(credit));
        }
    }
    // A content whose counted weights add up to nothing has earned nothing.
    const float hundredfold = float(double(score) * 100.0);
    Percent = total == 0 ? 0 : int16_t(std::floor(double(hundredfold) / total));

    float &scoreStepDrawn = bars[ProgressBars::ScoreStepDrawn];
    if (scoreStepDrawn < 1 && setting(AnswersBar) > 0) {
        scoreStepDrawn = 1;
        UpdateAnswerBars();
    } else {
        scoreStepDrawn = 0;
    }

    const bool shown = setting(Evaluation) > 0;
    form.Text_Dru[PercentBox].visible = shown;
    form.Text_Dru[MarkBox].visible = shown;

    if (position < ObligatoryCount && quiet == 0)
        Greska_Otgowor1(25);
    if (position >= ObligatoryCount) {
        form.Text_Dru[PercentBox].text = percentText(Percent);
        ShowMark();
    }

    if (questions[navigation.questionIndex()].UserMarks != Unanswered) {
        navigation.LockAnswers();
        form.Text_otg[HelpBox].locked = true;
    }
}

void TestNach::ShowMark()
{
    form.Text_Dru[MarkBox].text = markText(grades, Percent);
}

} // namespace veriton
