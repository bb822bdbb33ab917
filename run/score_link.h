#pragma once
// What the evaluation sees of the main window's run: its settings, position and order, the
// answers bar, the catalogue messages and the lock of the answers.

#include "run/score_and_mark.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::ScoreLink : public ScoreHost {
public:
    explicit ScoreLink(TestNach &run) : run_(run) {}

    int setting(SettingRecord record) const override { return run_.setting(record); }
    int position() const override { return run_.navigation.position(); }
    int obligatoryCount() const override { return run_.ObligatoryCount; }
    int questionCount() const override { return run_.QuestionCount; }
    int questionIndex() const override { return run_.navigation.questionIndex(); }
    int orderStep() const override { return run_.OrderStep; }
    int orderOffset() const override { return run_.OrderOffset; }
    void updateAnswerBars() override { run_.UpdateAnswerBars(); }
    void showMessage(int code) override { run_.Greska_Otgowor1(code); }
    void lockAnswers() override { run_.navigation.LockAnswers(); }

private:
    TestNach &run_;
};

} // namespace veriton
