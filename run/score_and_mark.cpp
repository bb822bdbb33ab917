// The weighted percentage over the positions reached and the mark from the grade scale.

#include "run/score_and_mark.h"

#include "content/number_text.h"
#include "run/mark_text.h"
#include "run/orders.h"

#include <algorithm>
#include <cmath>

namespace veriton {

ScoreAndMark::ScoreAndMark(FormModel &form, const TestContent &content, const TestSetup &setup,
                           const AskingOrder &order, const QuestionRecords &questions,
                           ProgressBars &bars, ScoreHost &host)
    : form_(form), content_(content), setup_(setup), order_(order), questions_(questions),
      bars_(bars), host_(host)
{
}

void ScoreAndMark::ComputeScore(int quiet)
{
    if (host_.position() < 1)
        return;
    const int upper = std::max(host_.position(), int(setup_.ObligatoryCount));

    // The sum of the weights is kept in double precision, the score in single precision, as
    // the percentages of earlier results were computed: with a 30 % hint penalty five correct
    // answers of weight 1 give 93 %, not 94 %.
    double total = 0;
    float score = 0;
    for (int i = 1; i <= upper; ++i) {
        const int q = order_.questionAt(i, setup_.QuestionCount);
        const double weight = content_.number(WeightList(), q);
        total += weight;
        if (questions_[q].isCorrect()) {
            const double penalty = double(questions_[q].HintUsed) * 0.01 * double(setup_.setting(HintPenaltyPercent));
            const float credit = float(weight * (1.0 - penalty));
            score = float(double(score) + double(credit));
        }
    }
    // A content whose counted weights add up to nothing has earned nothing.
    const float hundredfold = float(double(score) * 100.0);
    Percent = total == 0 ? 0 : int16_t(std::floor(double(hundredfold) / total));

    float &scoreStepDrawn = bars_[ProgressBars::ScoreStepDrawn];
    if (scoreStepDrawn < 1 && setup_.setting(AnswersBar) > 0) {
        scoreStepDrawn = 1;
        host_.updateAnswerBars();
    } else {
        scoreStepDrawn = 0;
    }

    const bool shown = setup_.setting(Evaluation) > 0;
    form_.Text_Dru[PercentBox].visible = shown;
    form_.Text_Dru[MarkBox].visible = shown;

    if (host_.position() < setup_.ObligatoryCount && quiet == 0)
        host_.showMessage(25);
    if (host_.position() >= setup_.ObligatoryCount) {
        form_.Text_Dru[PercentBox].text = percentText(Percent);
        ShowMark();
    }

    if (questions_[host_.questionIndex()].isAnswered()) {
        host_.lockAnswers();
        form_.Text_otg[HelpBox].locked = true;
    }
}

void ScoreAndMark::ShowMark()
{
    form_.Text_Dru[MarkBox].text = markText(setup_.grades, Percent);
}

} // namespace veriton
