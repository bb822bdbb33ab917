#pragma once
// Moving through the asking order, the lock of the answers, the explanation of a question and
// what the help box holds: the position reached, the furthest position and the question on
// screen, and whether the box holds the learner's justification, which is stored in its slot
// before the box shows anything else.

#include "content/test_content.h"
#include "display/picture_panel.h"
#include "display/picture_reveal.h"
#include "model/form_model.h"
#include "run/progress_bars.h"
#include "run/orders.h"
#include "run/question_record.h"
#include "run/test_clock.h"
#include "run/test_setup.h"

#include <QString>
#include <cstdint>
#include <algorithm>

namespace veriton {

// What navigation needs of the run around it; the main window's logic provides it.
class NavigationHost {
public:
    virtual ~NavigationHost() = default;
    // The modes of the question last presented.
    virtual int argumentMode() const = 0;
    virtual int singleAnswerMode() const = 0;
    // Shows message `code`; "Yes" or "No".
    virtual QString message(int code) = 0;
    [[noreturn]] virtual void endTest() = 0;
    // The question at the position, then the learner's earlier marks on it.
    virtual void presentQuestion() = 0;
    virtual void restoreAnswerMarks() = 0;
    virtual void showAnswerKey(int mode) = 0;
    virtual void updateQuestionHelp() = 0;
    virtual void updateAnswerBars() = 0;
    virtual void resetTimeBar() = 0;
};

class Navigation {
public:
    // The picture panel and the reveal may be constructed after the navigation: it uses them
    // only once the run is under way.
    Navigation(FormModel &form, TestContent &content, const TestSetup &setup, const AskingOrder &order,
               QuestionRecords &questions, TestClock &clock, ProgressBars &bars, PicturePanel &pictures,
               PictureReveal &reveal, NavigationHost &host);

    // What the help box holds: program text (a Help page, the hint line; never stored as a
    // justification), the current question's justification as the presentation put it there
    // and the learner typed it, or that justification followed by the explanation.
    enum class HelpBoxText { Program, Justification, ExplainedJustification };

    // The buttons "next", "back" and "explanation".
    void NextQuestion();
    void PreviousQuestion();
    void ExplainQuestion();
    // The answer boxes, the hint button and the help box can no longer be changed.
    void LockAnswers();
    // Help box -> row 7 of Distrak(q), when it holds the learner's justification.
    void saveJustification();
    // The picture of the question now on screen. A reveal still running ends first, so that
    // no tile of the previous explanation is painted over it.
    void ShowQuestionPicture();

    // The presentation has filled the help box.
    void helpBoxNowHolds(HelpBoxText text) { helpBoxHolds = text; }
    // Program text (a Help page) replaces the help box's whole text.
    void showProgramText(const QString &text);

    int16_t position() const { return Position; }
    int16_t maxPosition() const { return MaxPosition; }
    // The question on screen by content number, 0 before the first question. The reference
    // stays valid: the picture panel and the reveal read it afresh.
    const int16_t &questionIndex() const { return QuestionIndex; }
    // The presentation selects the question of the position; the results report walks through
    // the questions; start-up stands before the first.
    void setQuestionIndex(int q) { QuestionIndex = int16_t(q); }
    // Stands the run at `position`, showing content question `question` with the help box
    // holding `holds`, as moving there leaves it; for setting up a run without its earlier steps.
    void placeAt(int position, int question, HelpBoxText holds)
    {
        Position = int16_t(position);
        MaxPosition = std::max(MaxPosition, Position);
        QuestionIndex = int16_t(question);
        helpBoxHolds = holds;
    }

private:

    void UnlockAnswers();
    void ClearScore();
    void applyLockDecision(bool revisiting);
    int setting(SettingRecord record) const { return setup_.setting(record); }
    bool isAnswered(int q) const { return questions_[size_t(q)].isAnswered(); }

    FormModel &form_;
    TestContent &content_;
    const TestSetup &setup_;
    const AskingOrder &order_;
    QuestionRecords &questions_;
    TestClock &clock_;
    ProgressBars &bars_;
    PicturePanel &pictures_;
    PictureReveal &reveal_;
    NavigationHost &host_;

    int16_t Position = 0;
    int16_t MaxPosition = 0;
    int16_t QuestionIndex = 0;
    HelpBoxText helpBoxHolds = HelpBoxText::Program;
};

} // namespace veriton
