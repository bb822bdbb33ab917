#pragma once
// What the presentation of a question sees of the main window's run besides its setup, order
// and navigation: the window's message boxes.

#include "run/question_presentation.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::PresentationLink : public PresentationHost {
public:
    explicit PresentationLink(TestNach &run) : run_(run) {}

    QString message(int code) override { return run_.Greska_Otgowor1(code); }

private:
    TestNach &run_;
};

} // namespace veriton
