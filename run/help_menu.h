#pragma once
// The Help menu of the main window: the pages it shows in the help box (the test's
// instructions, the description of the test's mode, the whole-test lists and the helps of the
// question on screen), and the offer of the per-question helps with the record of their use
// in the question's HelpUsage.

#include "content/test_content.h"
#include "model/form_model.h"
#include "run/question_record.h"
#include "run/test_setup.h"

#include <QString>

namespace veriton {

// What the help menu needs of the run around it; the main window's logic provides it.
class HelpMenuHost {
public:
    virtual ~HelpMenuHost() = default;
    virtual int questionIndex() const = 0;  // the question on screen, 0 before the first
    virtual int argumentMode() const = 0;   // of the question last presented
    // Puts program text into the help box: a justification it holds is stored in its slot
    // first, and from then on the box counts as holding program text, which moving on must not
    // store as a justification.
    virtual void showProgramText(const QString &text) = 0;
};

class HelpMenu {
public:
    HelpMenu(FormModel &form, const TestContent &content, const TestSetup &setup,
             QuestionRecords &questions, HelpMenuHost &host);

    // Each page of the menu replaces the help box's whole text through the host's showProgramText.
    // Page 0: all rows of the whole-test list; else row 0 of the list of question `page`.
    void ShowQuestionHelp(int page);
    void ShowAnswersHelp(int page);
    void ShowOtherHelp(int page);

    // "Общи положения": the instructions of the test.
    void showInstructions();
    // "Описание режима на теста": the mode of the test as the settings make it.
    void showTestMode();
    // The helps of the question on screen, each recorded as used in its HelpUsage.
    void useQuestionHelp();
    void useAnswersHelp();
    void useOtherHelp();

    // On each move to a question: records which helps the question offers and shows the
    // per-question items of the menu and the help button for those it has.
    void UpdateQuestionHelp();

private:
    int setting(SettingRecord record) const { return setup_.setting(record); }

    FormModel &form_;
    const TestContent &content_;
    const TestSetup &setup_;
    QuestionRecords &questions_;
    HelpMenuHost &host_;
};

} // namespace veriton
