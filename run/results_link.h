#pragma once
// What the results file sees of the main window's run besides its setup and order: the
// question on screen, the message boxes, the evaluation, and the walk over the questions that
// the report makes.

#include "run/results_file.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::ResultsLink : public ResultsHost {
public:
    explicit ResultsLink(TestNach &run) : run_(run) {}

    int questionIndex() const override { return run_.navigation.questionIndex(); }
    int percent() const override { return run_.score.percent(); }
    int showMessageBox(const MessageRequest &request) override { return run_.showMessageBox(request); }
    [[noreturn]] void showFatalMessage(int code) override { run_.ShowFatalMessage(code); }
    void computeScore(int quiet) override { run_.score.ComputeScore(quiet); }
    void showMark() override { run_.score.ShowMark(); }
    void placeQuestion(int q) override { run_.navigation.setQuestionIndex(int16_t(q)); }
    void stepSaveBar() override { run_.StepSaveBar(); }
    bool asksJustification(int q) override
    {
        run_.presentation.SetArgumentMode(q);
        return run_.presentation.argumentMode() != 0;
    }

private:
    TestNach &run_;
};

} // namespace veriton
