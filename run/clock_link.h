#pragma once
// What the test clock sees of the main window's run besides its setup: the position, the form,
// the bars, and the routines a tick may run.

#include "run/test_clock.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::ClockLink : public ClockHost {
public:
    explicit ClockLink(TestNach &run) : run_(run) {}

    int maxPosition() const override { return run_.navigation.maxPosition(); }
    int questionIndex() const override { return run_.navigation.questionIndex(); }
    int16_t &questionSeconds() override { return run_.questions[size_t(run_.navigation.questionIndex())].QuestionSeconds; }
    FormModel &form() override { return run_.form; }
    bool modalWindowOpen() const override { return run_.openModalWindows_ > 0; }
    void stepTimeBar() override { run_.StepTimeBar(); }
    void resetTimeBar() override { run_.ResetTimeBar(); }
    Random &random() override { return *run_.svc.random; }
    WindowSurface *surface() override { return run_.svc.surface; }
    bool askToMoveOn() override { return run_.Greska_Otgowor1(8) == QLatin1String("Yes"); }
    void moveOn() override { run_.navigation.NextQuestion(); }
    void endTest() override { run_.endTestByTime(); }

private:
    TestNach &run_;
};

} // namespace veriton
