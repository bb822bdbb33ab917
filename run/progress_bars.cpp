#include "run/progress_bars.h"

#include "content/numbers.h"
#include "display/layout.h"
#include "run/saturated.h"

namespace veriton {

namespace {

constexpr int TimeLeftShape = 0;
constexpr int UsedTimeShape = 1;
constexpr int WrongShape = 2;
constexpr int CorrectShape = 3;
constexpr int RemainingShape = 4;
constexpr int SaveRemainingShape = 5;
constexpr int SaveDoneShape = 6;

// A size rounded to the nearest whole twip (halves to even), then divided without remainder.
float stepOf(float size, int count)
{
    return float(static_cast<long long>(roundHalfEven(size)) / count);
}

// The place or size of a bar shape at the layout capture: at(shape, column).
auto capturedMeasure(const ProportionalLayout &layout)
{
    return [&layout](int shape, int column) {
        return layout.measureAtCapture(ProportionalLayout::BarRowFirst + shape, column);
    };
}

} // namespace

void ProgressBars::seed(const ProportionalLayout &layout, int questionCount, int timeLimit)
{
    const auto at = capturedMeasure(layout);
    using L = ProportionalLayout;
    auto &g = *this;
    g[WrongTop] = at(WrongShape, L::Top);
    g[CorrectTop] = at(CorrectShape, L::Top);
    g[WrongHeight] = at(WrongShape, L::Height);
    g[CorrectHeight] = at(CorrectShape, L::Height);
    g[RemainingHeight] = at(RemainingShape, L::Height);
    g[AnswersStep] = stepOf(at(RemainingShape, L::Height), questionCount);
    g[CorrectDrawn] = 0;
    startTimeBar(layout, timeLimit);
    g[SaveLeft] = at(SaveRemainingShape, L::Left);
    g[SaveRemainingWidth] = at(SaveRemainingShape, L::Width);
    g[SaveDoneWidth] = at(SaveDoneShape, L::Width);
    g[SaveStepsDone] = 0;
    g[SaveStep] = stepOf(at(SaveRemainingShape, L::Width), questionCount);
    SaveStepLimit = int16_t(questionCount);
}

void ProgressBars::resetTimeBar(const ProportionalLayout &layout, int wholeTestMinutes, int timeLimit)
{
    if (wholeTestMinutes > 0)
        return;
    startTimeBar(layout, timeLimit);
}

void ProgressBars::startTimeBar(const ProportionalLayout &layout, int timeLimit)
{
    const auto at = capturedMeasure(layout);
    using L = ProportionalLayout;
    auto &g = *this;
    g[UsedTimeTop] = at(UsedTimeShape, L::Top);
    g[TimeLeftHeight] = at(TimeLeftShape, L::Height);
    g[UsedTimeHeight] = at(UsedTimeShape, L::Height);
    g[TimeStepsDone] = 0;
    g[TimeStep] = stepOf(at(TimeLeftShape, L::Height), timeLimit);
}

void ProgressBars::stepTimeBar(FormModel &form, int timeBarSetting, int timeLimit)
{
    const bool seen = timeBarSetting > 0 && timeLimit > 2;
    form.Shape_Lenta[TimeLeftShape].visible = seen;
    form.Shape_Lenta[UsedTimeShape].visible = seen;

    auto &g = *this;
    if (g[TimeStepsDone] > float(timeLimit - 1))
        return;
    g[TimeStepsDone] += 1;
    g[UsedTimeTop] -= g[TimeStep];
    g[TimeLeftHeight] -= g[TimeStep];
    if (g[TimeLeftHeight] < 1)
        g[TimeLeftHeight] = 0;
    g[UsedTimeHeight] += g[TimeStep];

    form.Shape_Lenta[TimeLeftShape].rect.height = g[TimeLeftHeight];
    form.Shape_Lenta[UsedTimeShape].rect.top = g[UsedTimeTop];
    form.Shape_Lenta[UsedTimeShape].rect.height = g[UsedTimeHeight];
}

void ProgressBars::updateAnswerBars(FormModel &form, int position, int obligatoryCount, int correctCount)
{
    BarUpdates = saturated16(BarUpdates + 1LL);
    if (BarUpdates > position)
        return;

    const bool seen = position >= obligatoryCount;
    for (int shape : {WrongShape, CorrectShape, RemainingShape})
        form.Shape_Lenta[shape].visible = seen;
    if (seen)
        form.Label1[2].visible = true;

    auto &g = *this;
    const bool correctStep = float(correctCount) > g[CorrectDrawn];
    if (correctStep)
        g[CorrectDrawn] += 1;

    // The seeded stubs of the red and green parts give way once real steps are drawn.
    if (g[WrongHeight] < g[CorrectDrawn]) {
        g[WrongTop] += g[WrongHeight];
        g[WrongHeight] = 0;
    }
    if (g[CorrectHeight] < g[CorrectDrawn]) {
        g[CorrectTop] += g[CorrectHeight];
        g[CorrectHeight] = 0;
    }

    Control &wrong = form.Shape_Lenta[WrongShape];
    Control &correct = form.Shape_Lenta[CorrectShape];
    g[CorrectTop] -= g[AnswersStep];
    g[CorrectHeight] += g[AnswersStep];
    correct.rect.top = g[CorrectTop];
    correct.rect.height = g[CorrectHeight];

    g[RemainingHeight] -= g[AnswersStep];
    if (g[RemainingHeight] >= 0)
        form.Shape_Lenta[RemainingShape].rect.height = g[RemainingHeight];

    if (!correctStep) {
        // A wrong step lengthens the red part at the bottom and shifts the green part up.
        g[CorrectHeight] -= g[AnswersStep];
        correct.rect.height = g[CorrectHeight];
        g[WrongTop] -= g[AnswersStep];
        g[WrongHeight] += g[AnswersStep];
        wrong.rect.top = g[WrongTop];
        wrong.rect.height = g[WrongHeight];
    }
}

void ProgressBars::stepSaveBar(FormModel &form)
{
    form.Shape_Lenta[SaveRemainingShape].visible = true;
    form.Shape_Lenta[SaveDoneShape].visible = true;

    auto &g = *this;
    if (g[SaveStepsDone] >= float(SaveStepLimit))
        return;
    g[SaveStepsDone] += 1;
    g[SaveLeft] += g[SaveStep];
    g[SaveRemainingWidth] -= g[SaveStep];
    if (g[SaveRemainingWidth] < 1)
        g[SaveRemainingWidth] = 0;
    g[SaveDoneWidth] += g[SaveStep];

    form.Shape_Lenta[SaveRemainingShape].rect.left = g[SaveLeft];
    form.Shape_Lenta[SaveRemainingShape].rect.width = g[SaveRemainingWidth];
    form.Shape_Lenta[SaveDoneShape].rect.width = g[SaveDoneWidth];
}

int ProgressBars::correctAnswers(const QuestionRecords &questions, int questionCount)
{
    int count = 0;
    for (int k = 1; k <= questionCount; ++k) {
        if (questions[size_t(k)].isCorrect())
            ++count;
    }
    return count;
}

} // namespace veriton
