// The weighted percentage over the positions reached and the mark from the grade scale.

#include "content/number_text.h"
#include "run/mark_text.h"
#include "run/orders.h"
#include "run/test_nach.h"

#include <cmath>

namespace veriton {

namespace {

const QString Unanswered = QStringLiteral("000000");

} // namespace

void TestNach::SetDefaultGrade()
{
    veriton::SetDefaultGrade(grades);
}

void TestNach::ComputeScore(int quiet)
{
    if (Position < 1)
        return;
    const int upper = Position < ObligatoryCount ? ObligatoryCount : Position;

    // The sum of the weights is kept in double precision, the score in single precision, as
    // the percentages of earlier results were computed: with a 30 % hint penalty five correct
    // answers of weight 1 give 93 %, not 94 %.
    double total = 0;
    float score = 0;
    for (int i = 1; i <= upper; ++i) {
        const int q = questionAtPosition(i, OrderStep, OrderOffset, QuestionCount);
        const double weight = content.number(WeightList(), q);
        total += weight;
        if (UserMarks[q] != Unanswered && UserMarks[q] == DisplayKeys[q]) {
            const double penalty = double(HintUsed[q]) * 0.01 * double(setting(HintPenaltyPercent));
            const float credit = float(weight * (1.0 - penalty));
            score = float(double(score) + double(credit));
        }
    }
    // A content whose counted weights add up to nothing has earned nothing.
    const float hundredfold = float(double(score) * 100.0);
    Percent = total == 0 ? 0 : int16_t(std::floor(double(hundredfold) / total));

    if (ScoreStepDrawn < 1 && setting(AnswersBar) > 0) {
        ScoreStepDrawn = 1;
        UpdateAnswerBars();
    } else {
        ScoreStepDrawn = 0;
    }

    const bool shown = setting(Evaluation) > 0;
    form.Text_Dru[2].visible = shown;
    form.Text_Dru[3].visible = shown;

    if (Position < ObligatoryCount && quiet == 0)
        Greska_Otgowor1(25);
    if (Position >= ObligatoryCount) {
        form.Text_Dru[2].text = percentText(Percent);
        ShowMark();
    }

    if (UserMarks[QuestionIndex] != Unanswered) {
        LockAnswers();
        form.Text_otg[7].locked = true;
    }
}

void TestNach::ShowMark()
{
    form.Text_Dru[3].text = markText(grades, Percent);
}

} // namespace veriton
