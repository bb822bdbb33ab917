#pragma once
// What navigation sees of the main window's run: the modes of the question on screen and the
// routines it runs on a move.

#include "run/navigation.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::NavigationLink : public NavigationHost {
public:
    explicit NavigationLink(TestNach &run) : run_(run) {}

    int argumentMode() const override { return run_.presentation.argumentMode(); }
    int singleAnswerMode() const override { return run_.presentation.singleAnswerMode(); }
    QString message(int code) override { return run_.Greska_Otgowor1(code); }
    [[noreturn]] void endTest() override { run_.EndTest(); }
    void presentQuestion() override { run_.presentation.PresentQuestion(); }
    void restoreAnswerMarks() override { run_.presentation.RestoreAnswerMarks(); }
    void showAnswerKey(int mode) override { run_.presentation.ShowAnswerKey(mode); }
    void updateQuestionHelp() override { run_.help.UpdateQuestionHelp(); }
    void updateAnswerBars() override { run_.UpdateAnswerBars(); }
    void resetTimeBar() override { run_.ResetTimeBar(); }

private:
    TestNach &run_;
};

} // namespace veriton
