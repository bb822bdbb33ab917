// The main window's proportional layout and its three bars, as the handlers and routines of
// the run use them: the capture at start-up, the Resize event, and the bar steps.

#include "run/test_nach.h"

namespace veriton {

void TestNach::CaptureLayoutRatios()
{
    layout.capture(form, setup.AnswerCount, setting(SingleAnswerButtons));
    bars.seed(layout, setup.QuestionCount, setup.TimeLimit);
}

void TestNach::Form_Resize()
{
    layout.resize(form);
    reveal.panelResized();
}

void TestNach::UpdateAnswerBars()
{
    bars.updateAnswerBars(form, navigation.position(), setup.ObligatoryCount,
                          ProgressBars::correctAnswers(questions, setup.QuestionCount));
}

void TestNach::ResetTimeBar()
{
    bars.resetTimeBar(layout, setting(TimeForTestMinutes), setup.TimeLimit);
}

void TestNach::StepTimeBar()
{
    bars.stepTimeBar(form, setting(TimeBar), setup.TimeLimit);
}

void TestNach::StepSaveBar()
{
    bars.stepSaveBar(form);
    // The learner sees the bar fill while the report is written.
    if (svc.surface)
        svc.surface->showNow();
}

} // namespace veriton
