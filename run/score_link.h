#pragma once
// What the evaluation sees of the main window's run besides its setup and order: the position
// and the question on screen, the answers bar, the catalogue messages and the lock of the
// answers.

#include "run/score_and_mark.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::ScoreLink : public ScoreHost {
public:
    explicit ScoreLink(TestNach &run) : run_(run) {}

    int position() const override { return run_.navigation.position(); }
    int questionIndex() const override { return run_.navigation.questionIndex(); }
    void updateAnswerBars() override { run_.UpdateAnswerBars(); }
    void showMessage(int code) override { run_.Greska_Otgowor1(code); }
    void lockAnswers() override { run_.navigation.LockAnswers(); }

private:
    TestNach &run_;
};

} // namespace veriton
