#pragma once
// What the help menu sees of the main window's run besides its setup: the question on screen,
// its mode, and the help box's hold on the learner's justification.

#include "run/help_menu.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::HelpLink : public HelpMenuHost {
public:
    explicit HelpLink(TestNach &run) : run_(run) {}

    int questionIndex() const override { return run_.navigation.questionIndex(); }
    int argumentMode() const override { return run_.presentation.argumentMode(); }
    void showProgramText(const QString &text) override { run_.navigation.showProgramText(text); }

private:
    TestNach &run_;
};

} // namespace veriton
