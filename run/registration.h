#pragma once
// The learner's registration: the "Въведи" button before the first question checks the
// entries, freezes them, prepares the run, writes the header of the results file and moves to
// the first question.

#include "model/form_model.h"
#include "run/test_setup.h"

namespace veriton {

// What registration needs of the run around it; the main window's logic provides it.
class LearnerRegistrationHost {
public:
    virtual ~LearnerRegistrationHost() = default;
    virtual void showMessage(int code) = 0; // a message box of the window
    virtual void prepareRun() = 0;          // the settings of a new run: orders, records, caption
    // The header line of the results file: false when it could not be written (the learner
    // has been told).
    virtual bool writeResultsHeader() = 0;
    virtual void moveToFirstQuestion() = 0; // the next button's move
};

class LearnerRegistration {
public:
    LearnerRegistration(FormModel &form, const TestSetup &setup, LearnerRegistrationHost &host);

    // Registers the learner. An entry left empty where registration is required, or a
    // results file that cannot be kept, leaves the window as it was.
    void StartTest();
    // 0 when every combo box and text box of the window holds text; else 1 or 2 for the kind
    // (combo box, text box) of the last empty one in the window's order of controls.
    int FindEmptyField() const;

private:
    int setting(SettingRecord record) const { return setup_.setting(record); }

    FormModel &form_;
    const TestSetup &setup_;
    LearnerRegistrationHost &host_;
};

} // namespace veriton
