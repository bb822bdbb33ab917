#pragma once
// The evaluation of the run: the weighted percentage over the positions reached, less the
// penalty for the hints used, and the mark that the percentage earns on the grade scale, both
// shown in their boxes of the window.

#include "content/test_content.h"
#include "model/form_model.h"
#include "run/progress_bars.h"
#include "run/orders.h"
#include "run/question_record.h"
#include "run/test_setup.h"

#include <cstdint>

namespace veriton {

// What the evaluation needs of the run around it; the main window's logic provides it.
class ScoreHost {
public:
    virtual ~ScoreHost() = default;
    virtual int position() const = 0;
    virtual int questionIndex() const = 0;  // the question on screen
    virtual void updateAnswerBars() = 0;
    virtual void showMessage(int code) = 0; // a catalogue message of the window
    virtual void lockAnswers() = 0;
};

class ScoreAndMark {
public:
    ScoreAndMark(FormModel &form, const TestContent &content, const TestSetup &setup,
                 const AskingOrder &order, const QuestionRecords &questions, ProgressBars &bars,
                 ScoreHost &host);

    // The percentage of the last evaluation.
    int16_t percent() const { return Percent; }

    // Computes the percentage over the positions up to the obligatory count or the position
    // reached, and shows it with the mark from the obligatory position on; before it, "Оцени"
    // (quiet 0) tells the learner so. An answered question on screen is locked.
    void ComputeScore(int quiet);
    // The mark of the percentage on the setup's grade scale.
    void ShowMark();

    // Sets the percentage that an earlier evaluation left, for setting up a run without it.
    void restorePercent(int percent) { Percent = int16_t(percent); }

private:

    FormModel &form_;
    const TestContent &content_;
    const TestSetup &setup_;
    const AskingOrder &order_;
    const QuestionRecords &questions_;
    ProgressBars &bars_;
    ScoreHost &host_;

    int16_t Percent = 0;
};

} // namespace veriton
