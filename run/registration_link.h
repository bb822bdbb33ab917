#pragma once
// What registration sees of the main window's run besides its setup: the message boxes, the
// preparation of a new run, the results file's header and the move to the first question.

#include "run/registration.h"
#include "run/test_nach.h"

namespace veriton {

class TestNach::RegistrationLink : public LearnerRegistrationHost {
public:
    explicit RegistrationLink(TestNach &run) : run_(run) {}

    void showMessage(int code) override { run_.Greska_Otgowor1(code); }
    void prepareRun() override { run_.Poema_Nastrojki(); }
    bool writeResultsHeader() override { return run_.results.WriteResultsHeader(); }
    void moveToFirstQuestion() override { run_.navigation.NextQuestion(); }

private:
    TestNach &run_;
};

} // namespace veriton
